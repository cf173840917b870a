#pragma once
// The model behind the exposure pane: the list of exposure-slider positions
// (fine linear steps at the short end, geometric steps up to the maximum),
// conversions between slider positions, milliseconds and microseconds, the
// ranges of the seconds / milliseconds / microseconds input boxes, and the
// switch between manual, automatic and area (region-metered) exposure.
//
// Singleton; GUI thread, except GetExpTime(), which only reads the camera and
// is called by the capture pipeline's save thread. Nothing is persisted: the
// camera holds exposure and gain.

#include "deviceprofile_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT ExposureControlManager : public QObject
{
    Q_OBJECT

public:
    static ExposureControlManager* GetInstance();

    // Rebuilds the exposure list and the input-box ranges for the current
    // camera (after opening it or changing its resolution or sensor mode).
    void UpdateExposureControlRange();

    // The slider positions in milliseconds, ascending, for a camera range;
    // the last entry is `max`, no entry exceeds it.
    static QList<double> BuildExposureTimeList(double min, double max, double step);
    // Sizes the input boxes from the largest exposure in microseconds
    // (`minimum` is not used).
    void UpdateSpinBoxRange(quint64 minimum, quint64 maximum);

    bool IsExpTimeVisible() const { return !exposureTimeList.isEmpty(); }
    int GetSliderExposureTimeRangeMax() const { return exposureTimeList.size() - 1; }
    const QList<double>& GetExposureTimeList() const { return exposureTimeList; }
    bool GetSEnable() const { return sEnable; }
    bool GetMsEnable() const { return msEnable; }
    bool GetUsEnable() const { return usEnable; }
    int GetSExpTimeMax() const { return sMax; }
    int GetMsExpTimeMax() const { return msMax; }
    int GetUsExpTimeMax() const { return usMax; }
    bool IsGlobalGainEnabled() const { return globalGainEnabled; }

    // The camera's exposure in whole microseconds, within its own limits.
    quint64 GetExpTime();
    // Clamped to the list's first and last entry.
    void SetExpTime(double milliseconds);
    int GetSliderExpTime();
    void SetSliderExpTime(int position);

    QStringList GetExposureModeList();
    // 0 manual, 1 automatic, 2 area.
    int GetExposureMode();
    void SetExposureMode(int mode);
    bool GetExposureModeEnable();
    bool IsAllAutoExposure();
    bool IsSupportAutoAE();
    bool IsSupportOnceAE();
    bool IsSupportExposureControl();
    bool IsSupportExposureCustom();
    bool IsSupportMeteringLevel();
    bool IsSupportTargetingLevel();
    bool IsSupportBrightness();
    bool BrightnessEnable();
    void SetDefaultBrightness();

    // Gain, bit depth and sensor modes (ExposureGainModes.cpp).
    QStringList GetGainModeList() const { return gainModeList; }
    int GetGainMode();
    // Writes the gain / image mode and emits signalImageModeChanged.
    void SetGainMode(int index);
    // The gain mode text for image metadata (also the save thread).
    QString GetGainModeString();
    QStringList GetGainList();
    QString GetGainTxt() const { return gainText; }
    bool GetGlobalGainEnable() const { return globalGainEnabled; }
    // Refreshes the gain text and the gain-enabled flag. On the bit-shift
    // model the value is the combined shift/gain index 0..9.
    int GetGlobalGain();
    void SetGlobalGain(int value);
    void GetGlobalGainRange(double& min, double& max);
    void SetDefaultGlobalGain();
    bool IsSupportUpdateGain();
    bool IsSupportHorizontalSliderGain();
    bool IsGlobalGainVisible();
    bool IsSupportCamGain();
    bool GetCamGainEnable();
    bool GetCamGainModeEnable();
    int GetShift() const { return shift; }
    void SetShift(int value);
    bool IsSupportShift();
    // The user let go of the gain slider (bit-shift model: writes the shift
    // and restarts automatic exposure from a short exposure).
    void SliderReleased();
    QStringList GetDepthList();
    int GetDepth();
    bool GetDepthEnable();
    bool IsSupportDepth() const { return true; }
    bool IsRefreshDepth();
    QStringList GetCamModeList();
    bool IsSupportCamMode();
    QStringList GetShutterList();
    // The texts of the bit-shift model's ten gain indexes ("1" to "10").
    static QString ShiftGainText(int index);
    // The bit-shift model's combined index from the camera's shift, its
    // truncated gain and its release number.
    static int ShiftGainIndex(int shift, int gain, int releaseNumber);

signals:
    void signalImageModeChanged();

private:
    ExposureControlManager() = default;
    void InitExposureTimeList();
    void InitGainModeList();
    static bool IsBitShiftModel();
    // Maximum of capability 3's attribute, or -1 when it cannot be read.
    static int AutoExposureAttrMax();

    int shift = 0;
    bool globalGainEnabled = true;
    QString gainText;
    QStringList gainModeList;
    QList<double> exposureTimeList;
    bool sEnable = false;
    bool msEnable = false;
    bool usEnable = false;
    int sMax = 0;
    int msMax = 0;
    int usMax = 0;
};
