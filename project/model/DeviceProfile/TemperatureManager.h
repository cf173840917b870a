#pragma once
// Cooling of the open camera: the target temperature (persisted as
// "coolingTemperature" in group "TemperatureManager"), the fan gear
// (capability 7) and the TEC gear (both held by the camera), the last sensor
// temperature reported and the FPGA over-temperature flag.
//
// Singleton. Derives from QThread but is never started: it is used as a
// QObject. Init() must run after a camera is opened. The setters run on the
// GUI thread, Init and the loads also on the camera update thread (camera
// switch, hot plug): the target, the flags and the file are stored whole
// under a lock. SetCurrentTemperature() runs on the coordinator's poll
// thread, so the current temperature and the FPGA flag are atomics, and the
// signal reaches GUI receivers queued.

#include "deviceprofile_export.h"

#include "LockedState.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class DEVICEPROFILE_EXPORT TemperatureManager : public QThread
{
    Q_OBJECT

public:
    static TemperatureManager* GetInstance();

    void Init();

    void SetConfigPath(const QString& path);
    // Writes nothing to the camera (the preset component calls
    // SetTemperature() afterwards).
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    int GetTargrtTemperature() const { return state.Get().coolingTemperature; }
    double GetCurrentTemperature() const { return currentTemperature.load(); }
    bool IsShowTemperatureUI() const { return state.Get().showTemperatureUI; }
    bool IsTemperatureMonitoring() const { return state.Get().temperatureMonitoring; }
    bool IsFPGATemperatureTooHigh() const { return fpgaTemperatureTooHigh.load(); }

    void GetTemperatureRange(double& min, double& max);
    // Limited to the camera's cooling range, applied, saved.
    void SetTemperature(int target);
    // Stored without limiting, applied when the UI is shown, saved.
    void SetTargrtTemperature(int target);
    // Re-applies the stored target.
    void SetTemperature();
    // Poll thread.
    void SetCurrentTemperature(double temperature, double fpgaTemperature);

    bool IsSupportspinBoxCool();
    int GetFan();
    void SetFan(int gear);
    bool GetFanStatus();
    void SetFanStatus(bool on);
    QStringList GetFanGearList();
    // The fan gear texts for a capability-7 maximum; `cameraTexts` are the
    // camera's own texts, used for the maxima without a fixed list.
    static QStringList BuildFanGearList(int max, const QStringList& cameraTexts);
    bool IsFanTipCamera(int gear);
    bool IsCoolEnable();
    bool IsFanEnable() { return IsCoolEnable(); }
    int GetTec();
    void SetTec(int gear);
    // Switches the fan back on when it is off on a warm camera of the models
    // without their own protection; true when it did.
    bool highTemperatureProtect();

signals:
    void signalUpdateCurrentTemperature(double temperature);

private:
    TemperatureManager() = default;
    void SaveConfig();
    // The camera's default target; `fallback` without a camera.
    static int DefaultCoolingTemperature(int fallback);

    struct State {
        QString configPath;
        int coolingTemperature = -10;
        bool showTemperatureUI = false;
        bool temperatureMonitoring = false;
    };
    LockedState<State> state;
    std::atomic<double> currentTemperature{0.0};
    std::atomic<bool> fpgaTemperatureTooHigh{false};
};
