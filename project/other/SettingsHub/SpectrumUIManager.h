#pragma once
// The one entry point of the spectrometer-mode settings. Forwards to the
// eight settings objects (display mode, FVB, multi-track, photon counting,
// focus assistance, curve appearance, spectrum saving, stitching) and adds
// the change signals, the rule that FVB, multi-track and focus assistance
// exclude one another, the order of the FVB band, resetting and restoring
// defaults, the track list by mode, the calibration coefficients of the
// selected formula, and loading or saving all eight groups with one file.
//
// One instance, never deleted, no state of its own and no lock. Signals are
// emitted on the calling thread.
#include "settingshub_export.h"

#include "HvCamFrame.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class SETTINGSHUB_EXPORT SpectrumUIManager : public QObject
{
    Q_OBJECT
public:
    static SpectrumUIManager* GetInstance();

    // ---- display mode and conversion
    QObject* GetDisplayModeManager();
    int GetDisplayMode();
    bool IsDisplayModeGeneral();
    bool IsDisplayModePhysics();
    bool IsDisplayMode2DPeak();
    bool IsDisplayMode2D();
    bool IsDisplayMode3D();
    void SetDisplayModeGeneral();
    void SetDisplayModePhysics();
    void SetDisplayMode2DPeak();
    void SetDisplayMode2D();
    void SetDisplayMode3D();
    void SetXAxisMode(int mode);
    int GetXAxisMode();
    void SetUnit(int unit);
    int GetUnit();
    QStringList GetUnitList();
    QString GetTitleName();
    void SetPeakNumber(int number);
    int GetPeakNumber();
    void SetDirection(int direction);
    void SetDirectionHorizontal();
    void SetDirectionVertical();
    int GetDirection();
    bool IsDirectionHorinzontal();
    void SetZoomAutoFlag(bool flag);
    bool GetZoomAutoFlag();
    void SetImageExpansionAreaFlag(bool flag);
    void AddConversation(QString formula);
    void DeleteConversation(int index);
    QStringList getConversationList();
    void SetSelectedConversationIndex(int index);
    int GetSelectedConversationIndex();
    QString GetSelectedUnitRules();
    bool IsValidConversation(QString* text);
    double CalculateConversation(QString* text);
    bool Calculate(int pixel, double& value);
    bool Calculate(QVector<double>& values);
    void CalculateImageArea();
    void UpdateDisplayModeProperty();
    // Coefficients of the selected formula by power, for the calibration of
    // SPE files. An entry that does not evaluate, or whose power lies beyond
    // the caller's vector, leaves the vector as it was. Always true.
    bool GetConversationCoeff(std::vector<double>& coefficients);

    // ---- full vertical binning
    bool GetFVBOnFlag();
    bool GetManualFlag();
    bool GetSpeedingUpFlag();
    int GetTop();
    int GetBottom();
    bool IsFVBModeAll();
    bool IsFVBModeAuto();
    void SetFVBOnFlag(int value);
    void SetFVBModeAll();
    void SetFVBModeAuto();
    // Keep top <= bottom: a row on the wrong side is ignored.
    void SetTop(int row);
    void SetBottom(int row);
    void SetManualFlag(bool flag);
    void SetSpeedingUpFlag(bool flag);

    // ---- multi-track
    bool GetMultiTrackOnFlag();
    bool IsMultiTrackModeCustom();
    bool IsMultiTrackModeStandard();
    int GetStandardTrackStart();
    int GetStandardTrackHeight();
    int GetStandardTrackCycle();
    int GetStandardTrackNumber();
    int GetCustomTrackStart();
    int GetCustomTrackEnd();
    int GetCustomTrackHeight();
    void SetMultiTrackOnFlag(bool on);
    void SetMultiTrackModeCustom();
    void SetMultiTrackModeStandard();
    void SetStandardTrackStart(int value);
    void SetStandardTrackHeight(int value);
    void SetStandardTrackCycle(int value);
    void SetStandardTrackNumber(int value);
    void SetCustomTrackStart(int value);
    void SetCustomTrackEnd(int value);
    void SetCustomTrackHeight(int value);
    void AddCustomTrack();
    void ClearCustomTrack();
    void DeleteCustomTrack(int index);
    QStringList GetCustomTrackStringList();
    QList<QRectF> GetCustomMultiTrackList();
    // The tracks of the current mode; any thread.
    QList<QRectF> GetMultiTrackList();
    void SetFrameSize(int width, int height);

    // ---- photon counting
    bool GetPhotonCountingOnFlag();
    void SetPhotonCountingOnFlag(bool on);
    int GetTargetFrameCount();
    void SetTargetFrameCount(int count);
    double GetPhotonEnergy();
    void SetPhotonEnergy(double energy);
    double GetRecognitionRange();
    void SetRecognitionRange(double range);
    bool GetOverlapFlag();
    void SetOverlapFlag(bool on);
    void StartSuperposition();
    void Superposition(_tagHVCAM_FRAME& frame);

    // ---- focus assistance
    bool GetFocusAssitanceFlag();
    bool GetAssitanceLinesFlag();
    bool GetSpeSelectionFlag();
    int GetSpectrumSelectionMode();
    int GetMeasurementPosition();
    int GetThresholdValue();
    void SetFocusAssitanceFlag(bool on);
    void SetAssitanceLinesFlag(bool on);
    void SetSpeSelectionFlag(bool on);
    void SetSpectrumSelectionMode(int mode);
    void SetSpectrumSelectionModeAll();
    void SetSpectrumSelectionModeManual();
    void SetMeasurementPosition(int position);
    void SetThresholdValue(int value);

    // ---- curve appearance
    void SetLineColor(const QColor& color);
    void SetLineStyle(int style);
    void SetLineWidth(double width);
    void SetPeakColor(const QColor& color);
    void SetPeakSize(double size);
    void SetBackgroundColor(const QColor& color);
    void SetBlankRatio(double ratio);
    void SetSpectralFocusFont(QFont font);
    void SetPropertyDefault();
    QColor GetLineColor();
    QPen GetLinePen();
    int GetLineStyle();
    double GetLineWidth();
    QColor GetPeakColor();
    QPen GetPeakPen();
    double GetPeakSize();
    QColor GetBackgroundColor();
    double GetBlankRatio();
    QFont GetSpectralFocusFont();
    QStringList GetLineStyleStringlist();

    // ---- spectrum saving and subtraction
    void SetBackgroundPath(const QString& path);
    void SetReferencePath(const QString& path);
    void SetSaveNumber(int number);
    void SetSaveTIFFlag(bool on);
    void SetSaveCSVFlag(bool on);
    int SetBackgroundFlag(bool on);
    int SetReferenceFlag(bool on);
    // Any thread.
    void CalculateBackground(int* data, int length);
    int GetSaveNumber();
    bool GetSaveTIFFlag();
    bool GetSaveCSVFlag();
    bool GetBackgroundFlag();
    bool GetReferenceFlag();
    QString GetBackgroundPath();
    QString GetReferencePath();

    // ---- spectral stitching
    void SetOverlapWidth(int width);
    void SetOverlapDataRatio(int ratio);
    void SetStitchFilePath(const QString& path);
    int GetOverlapWidth();
    int GetOverlapDataRatio();
    QString GetStitchFilePath();
    QVector<QStringList> GetStitchParamVector();
    bool StartSpectrumStitch(QString outputPath);
    void AddSpectrumStitchParam();
    void Delete(int index);

    // ---- whole file
    void SetDefault();
    void ResetSpectrumModeState();
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(QString path);

signals:
    void signalDisplayModeChange();
    void signalDisplayModePropertyChange();
    void SignalFocusOnChanged(bool);
    void SignalAssitanceFocusClose();
    void SignalTopBottomChanged(QPointF top, QPointF bottom);
    void SignalFVBManualFlagChanged(bool value);
    void SignalFVBSpeedingFlagChanged(bool value);
    void SignalFVBOnFlagChanged(bool value);
    void SignalFVBClose();
    void SignalFVBModeAll();
    void SignalFocusCrossLineFlagChanged(bool value);
    void SignalMultiTrackOnFlagChanged();
    void SignalSpectralPropertyChanged();
    void SignalSpectralSaveUpdate();
    void SignalUnitRulesChanged();
    void SignalZoomAutoFlagChange();

public slots:
    void SlotNewArea(double xmin, double xmax, double ymin, double ymax);
    void SlotImageNewArea(double xmin, double xmax, double ymin, double ymax);

private:
    SpectrumUIManager() = default;
    void SetDirectionAndNotify(int direction);
};
