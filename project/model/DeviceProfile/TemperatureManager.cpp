/*
 * Keeps the cooling target in a locked State record and passes it, with the fan and TEC gears, to
 * the camera through DeviceCore. A target setter changes the record under the lock, uses the copy
 * it gets back for the camera call and then writes the file, so the lock is not held during camera
 * or file access. The target goes to the camera only while showTemperatureUI is set. Init()
 * derives that flag from the open camera, so it has to run before a target can get through.
 */
#include "TemperatureManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"

#include <QObject>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const char kTemperatureGroup[] = "TemperatureManager";
constexpr int kFanCapa = 7;
// Inclusive limit: a reading of exactly 90.0 already raises the flag.
constexpr double kFpgaTooHigh = 90.0;
constexpr int kFanOffGear = 3;
} // namespace

TemperatureManager* TemperatureManager::GetInstance()
{
    // Created on the first call, with the thread-safe initialisation C++11 gives a local static.
    // As only the pointer is static, the object is not destroyed at exit.
    static TemperatureManager* const instance = new TemperatureManager();
    return instance;
}

// The camera is queried before the lock is taken; only the swap of the finished record happens
// under it. Without a camera both flags stay false and the target is the struct's -10.
void TemperatureManager::Init()
{
    currentTemperature = 0.0;
    fpgaTemperatureTooHigh = false;
    State fresh;
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        // The UI flag also demands an area-scan camera outside GenICam, while monitoring needs
        // cooling alone. A GenICam camera with cooling is therefore monitored but gets no target
        // from this class.
        fresh.showTemperatureUI = c->IsSupportCooling() && c->IsAreaScanCamera() && !c->IsSupportGenicamCamera();
        fresh.temperatureMonitoring = c->IsSupportCooling();
        fresh.coolingTemperature = DefaultCoolingTemperature(fresh.coolingTemperature);
    }
    state.With([&](State& st) {
        // The path must outlive the reset: with an empty one SaveConfig() would silently stop
        // writing after a camera switch.
        fresh.configPath = st.configPath;
        st = fresh;
    });
}

int TemperatureManager::DefaultCoolingTemperature(int fallback)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return fallback;
    const double def = c->GetDefaultCoolingTemperature();
    // Cuts toward zero, so a default of -10.7 becomes -10.
    const int target = static_cast<int>(std::trunc(def));
    PROFILE_DEBUG("InitCoolingTemperature DeviceCore::GetInstance()->GetDefaultCoolingTemperature(): %lf "
                  "coolingTemperature: %d",
                  def, target);
    return target;
}

void TemperatureManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void TemperatureManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // The present target serves as the default of the read, so a file without the key changes
    // nothing. The value read is stored without the range limit of SetTemperature(int).
    const int current = GetTargrtTemperature();
    settings.beginGroup(kTemperatureGroup);
    const int loaded = settings.value("coolingTemperature", current).toInt();
    settings.endGroup();
    state.With([&](State& st) { st.coolingTemperature = loaded; });
}

void TemperatureManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kTemperatureGroup);
    settings.setValue("coolingTemperature", GetTargrtTemperature());
    settings.endGroup();
}

void TemperatureManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

// Without a camera both arguments are left untouched, so the caller has to initialise them.
void TemperatureManager::GetTemperatureRange(double& min, double& max)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->GetCoolingRange(min, max);
}

// With a cooling range of -20 to 20, a request of -35 is stored and sent as -20. Without a camera
// there is no range and the request is stored as it is.
void TemperatureManager::SetTemperature(int target)
{
    DeviceCore* c = DeviceCore::GetInstance();
    double value = target;
    if (c) {
        double min = 0;
        double max = 0;
        c->GetCoolingRange(min, max);
        // Raised to the minimum, then lowered to the maximum: the maximum
        // decides when the range is empty.
        value = std::min(std::max(value, min), max);
    }
    const State now = state.With([&](State& st) {
        // Limits that are not finite could make the value infinite, and casting that to int is
        // undefined. In that case the old target stays and is the one sent below.
        if (std::isfinite(value))
            st.coolingTemperature = static_cast<int>(std::trunc(value));
        return st;
    });
    if (c && now.showTemperatureUI)
        c->SetCoolingTemperature(now.coolingTemperature);
    SaveConfig();
}

void TemperatureManager::SetTargrtTemperature(int target)
{
    const State now = state.With([&](State& st) {
        st.coolingTemperature = target;
        return st;
    });
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && now.showTemperatureUI)
        c->SetCoolingTemperature(now.coolingTemperature);
    SaveConfig();
}

void TemperatureManager::SetTemperature()
{
    DeviceCore* c = DeviceCore::GetInstance();
    const State now = state.Get();
    if (c && now.showTemperatureUI)
        c->SetCoolingTemperature(now.coolingTemperature);
}

void TemperatureManager::SetCurrentTemperature(double temperature, double fpgaTemperature)
{
    currentTemperature = temperature;
    fpgaTemperatureTooHigh = fpgaTemperature >= kFpgaTooHigh;
    // Emitted after both atomics are stored, so a slot that reads them back gets the new values.
    // The signal carries no FPGA state; receivers have to ask IsFPGATemperatureTooHigh().
    emit signalUpdateCurrentTemperature(temperature);
}

bool TemperatureManager::IsSupportspinBoxCool()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || c->IsSupportGenicamCamera() || c->IsOrvek307D() || c->IsOrvek521D())
        return false;
    return c->IsSupportCooling();
}

// Returns 0 without a camera, which GetFanStatus() then reports as the fan being on.
int TemperatureManager::GetFan()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c ? c->GetCapaValue(kFanCapa) : 0;
}

void TemperatureManager::SetFan(int gear)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kFanCapa, gear);
    SaveConfig();
}

bool TemperatureManager::GetFanStatus()
{
    return GetFan() == 0;
}

void TemperatureManager::SetFanStatus(bool on)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kFanCapa, on ? 0 : kFanOffGear);
}

// The fixed lists hold one text per gear from 0 to `max`: a maximum of 2 gives three texts, and 5
// gives "Fan 1" to "Fan 6" for gears 0 to 5. A maximum of 0 gives an empty list.
QStringList TemperatureManager::BuildFanGearList(int max, const QStringList& cameraTexts)
{
    QStringList list;
    switch (max) {
    case 0:
        break;
    case 2:
        list << QObject::tr("High") << QObject::tr("Medium") << QObject::tr("Low");
        break;
    case 3:
        list << QObject::tr("High") << QObject::tr("Medium") << QObject::tr("Low")
             << QObject::tr("Off(Water Cooling)");
        break;
    case 5:
        for (int i = 1; i <= 6; ++i)
            list << QObject::tr("Fan %1").arg(i);
        break;
    default:
        list = cameraTexts;
        break;
    }
    return list;
}

QStringList TemperatureManager::GetFanGearList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return {};
    int min = 0;
    int max = 0;
    c->GetCapaRange(kFanCapa, min, max);
    QStringList cameraTexts;
    // These must be the same maxima as the cases in BuildFanGearList(); one that falls to its
    // default branch without being asked for here would get an empty list.
    if (max != 0 && max != 2 && max != 3 && max != 5) {
        std::vector<char*> texts;
        c->GetCapaTextList(texts, kFanCapa);
        // A null text becomes an empty entry instead of being skipped, so the later positions
        // still match their gears.
        for (const char* text : texts)
            cameraTexts << QString::fromLocal8Bit(text ? text : "");
    }
    return BuildFanGearList(max, cameraTexts);
}

// Gear 3 means off only where the maximum is 3; with a maximum of 5 it is "Fan 4".
bool TemperatureManager::IsFanTipCamera(int gear)
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->GetCapaMaxValue(kFanCapa) == 3 && gear == 3;
}

// No camera, or one without TEC gears, counts as enabled; only a reported gear of 0 disables.
bool TemperatureManager::IsCoolEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportTecGear())
        return true;
    return c->GetTecGear() != 0;
}

int TemperatureManager::GetTec()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c ? c->GetTecGear() : 0;
}

void TemperatureManager::SetTec(int gear)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetTecGear(gear);
    SaveConfig();
}

bool TemperatureManager::highTemperatureProtect()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || c->IsOrvek520BSIV3New() || c->IsOrvek73V2New())
        return false;
    // Acts from 0.0 degrees upward. Once the camera has taken gear 0 the middle test fails, so the
    // next call returns false and a caller is told once per switch-on.
    if (c->IsOrvekTemperatureCombox() && c->GetCapaValue(kFanCapa) == kFanOffGear
        && GetCurrentTemperature() >= 0.0) {
        SetFan(0);
        return true;
    }
    return false;
}

void TemperatureManager::SetDefault()
{
    // Without a camera the current target comes back as the fallback and is kept. The camera's
    // default passes through the range limit like any other request.
    const int target = DefaultCoolingTemperature(GetTargrtTemperature());
    SetTemperature(target);
    SaveConfig();
    PROFILE_DEBUG("coolingTemperature %d", GetTargrtTemperature());
}
