/*
 * Holds the binning settings, applies them to the camera and keeps them in a settings file. Most
 * changes go through Change, which edits the state under the lock and returns a copy for the
 * camera calls that follow. Free-binning edits from the user meet in the private SetAnyBin, which
 * writes the record, reads back what the camera took, stores that and saves. CloseAnyBin,
 * SetDefault and the SetBinning without arguments write to the camera directly and skip that
 * read-back. IsCapabilityBinningCamera decides which of the two binning routes a re-apply takes.
 */
#include "BinningManager.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "ROIManager.h"
#include "SettingsFileCheck.h"
#include "SettingsLink.h"

#include <QSettings>

#include <algorithm>

namespace {
constexpr int kBinningCapa = 37;
}

// The local static is built once even when threads race for the first call. The object is never
// deleted, so the pointer stays valid until the process ends.
BinningManager* BinningManager::GetInstance()
{
    static BinningManager* const instance = new BinningManager();
    return instance;
}

BinningManager::BinningManager()
{
    // Must run before LoadConfig: the values set here are the fallbacks for missing keys, and the
    // mode list must be filled or the range check there would reset every index to 0.
    Init();
    LoadConfig();
}

void BinningManager::Init()
{
    State fresh;
    fresh.binningModeList << tr("Sum") << tr("Average");
    state.With([&](State& st) {
        // The path survives the reset, so later saves still reach the file that was chosen before.
        fresh.configPath = st.configPath;
        st = fresh;
    });
}

// The copy is taken under the same lock as the change, so a caller acts on exactly the state it
// produced, even if another thread changes the settings right after.
template <typename F>
BinningManager::State BinningManager::Change(F&& change)
{
    return state.With([&](State& st) {
        change(st);
        return st;
    });
}

bool BinningManager::GetVerticalEnable() const
{
    // One snapshot serves both flags, so they belong to the same moment. With square binning the
    // vertical factor follows the horizontal one and is not edited by itself.
    const State now = state.Get();
    return !now.anybinExtend && !now.anybinSquare;
}

// Looks at the stored factors alone; the enable flag plays no part.
bool BinningManager::IsOriginBin() const
{
    const State now = state.Get();
    return now.anybinHorizontal == 1 && now.anybinVertical == 1;
}

void BinningManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

// Reads the application-level file but does not remember its path, so SaveConfig without arguments
// writes nothing until SetConfigPath has been called.
void BinningManager::LoadConfig()
{
    LoadConfig(CommonKit::GetConfigurePath("BinningManager"));
}

// A file that cannot be opened leaves the settings untouched, and a missing key keeps its current
// value. The camera is not written here; SetBinning without arguments does that.
void BinningManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // Read whole, then stored in one step.
    State loaded = state.Get();
    settings.beginGroup("BinningManager");
    loaded.sumBinning = settings.value("sumBinning", loaded.sumBinning).toInt();
    loaded.anybinExtend = settings.value("anybinExtend", loaded.anybinExtend).toBool();
    loaded.anybinEnable = settings.value("anybinEnable", loaded.anybinEnable).toBool();
    loaded.anybinSquare = settings.value("anybinSquare", loaded.anybinSquare).toBool();
    loaded.anybinVertical = settings.value("anybinVertical", loaded.anybinVertical).toInt();
    loaded.anybinHorizontal = settings.value("anybinHorizontal", loaded.anybinHorizontal).toInt();
    loaded.binModeIndex = settings.value("binModeIndex", loaded.binModeIndex).toInt();
    settings.endGroup();
    // The mode indexes the two-entry mode list.
    if (loaded.binModeIndex < 0 || loaded.binModeIndex >= loaded.binningModeList.size())
        loaded.binModeIndex = 0;
    state.With([&](State& st) {
        // Takes the path from the live state, so one set while the file was being read is not
        // replaced by the older copy.
        loaded.configPath = st.configPath;
        st = loaded;
    });
}

void BinningManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    const State now = state.Get();
    QSettings& settings = *opened;
    settings.beginGroup("BinningManager");
    settings.setValue("sumBinning", now.sumBinning);
    settings.setValue("anybinExtend", now.anybinExtend);
    settings.setValue("anybinEnable", now.anybinEnable);
    settings.setValue("anybinSquare", now.anybinSquare);
    settings.setValue("anybinVertical", now.anybinVertical);
    settings.setValue("anybinHorizontal", now.anybinHorizontal);
    settings.setValue("binModeIndex", now.binModeIndex);
    settings.endGroup();
}

void BinningManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

bool BinningManager::IsPhysicsMono()
{
    return SettingsLink::IsPhysicsArea();
}

bool BinningManager::IsCapabilityBinningCamera()
{
    DeviceCore* c = DeviceCore::GetInstance();
    // The limit must be below 5: a camera whose maximum is 4 uses the index list, one with 5 does
    // not.
    return c && c->IsSupportCapa(kBinningCapa) && c->GetCapaMaxValue(kBinningCapa) < 5 &&
           !c->IsTalsi12_18_19();
}

bool BinningManager::IsSupportAnyBin()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportAnyBin();
}

bool BinningManager::IsSupportBinning()
{
    return IsCapabilityBinningCamera();
}

bool BinningManager::IsSupportBinningVisible()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    if (c->IsSupportGenicamCamera() && !c->IsGenICamCustomUI())
        return false;
    // Either route is enough to show the controls; the limit below 5 is not asked for here.
    return c->IsSupportCapa(kBinningCapa) ? true : c->IsSupportAnyBin();
}

bool BinningManager::IsSupportExtendDynamicRange()
{
    return IsPhysicsMono() && IsSupportAnyBin();
}

// The stored flag counts only while the camera and use area support it, so a flag loaded from a
// file has no effect elsewhere.
bool BinningManager::IsExtendDynamicRange()
{
    return state.Get().anybinExtend && IsSupportExtendDynamicRange();
}

void BinningManager::SetBinning(int index)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    // Caps the index at the camera's maximum, so 6 on a camera with maximum 4 is stored and sent
    // as 4.
    index = std::min(index, c->GetCapaMaxValue(kBinningCapa));
    Change([index](State& st) { st.sumBinning = index; });
    ROIManager::GetInstance()->CloseROI();
    c->SetResolution(c->GetResolution());
    c->SetBinning(index);
    // Index 1 and below leave the exposure mode and the save option as they are.
    if (index > 1) {
        ExposureControlManager::GetInstance()->SetExposureMode(0);
        if (c->IsGenICamCustomUI())
            FileSaveManager::GetInstance()->SetSaveAdjustedImageChecked(true);
    }
    emit signalBinningChanged();
}

void BinningManager::SetBinning()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    const bool physicsMono = IsPhysicsMono();
    // Extended dynamic range cannot stay on outside the mono use area, so the flag is cleared
    // before the snapshot is used.
    const State now = Change([physicsMono](State& st) {
        if (!physicsMono)
            st.anybinExtend = false;
    });
    if ((c->IsKR14BWAll() || c->IsKR38BW()) && c->GetBinning() != 0)
        c->SetBinning(0);
    if (IsCapabilityBinningCamera()) {
        c->SetBinning(now.sumBinning);
        // Leaves here so that an index-list camera is not also sent a free-binning record.
        return;
    }
    c->SetAnyBin(HLCAM_BIN_ATTR{now.anybinEnable ? 1 : 0, now.binModeIndex, now.anybinHorizontal, now.anybinVertical});
}

void BinningManager::SetAnyBin(HLCAM_BIN_ATTR& record)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    // While extended dynamic range is on, the record is written disabled whatever the caller asked
    // for.
    if (state.Get().anybinExtend)
        record.bEnable = 0;
    c->SetAnyBin(record);
    // The camera may adjust the request: if 3 was asked for and it reports 2, then 2 is what the
    // caller, the settings and the file get.
    c->GetAnyBin(&record);
    Change([&record](State& st) {
        st.binModeIndex = record.nMode;
        st.anybinEnable = record.bEnable != 0;
        st.anybinHorizontal = record.nHorizontal;
        st.anybinVertical = record.nVertical;
    });
    SaveConfig();
}

void BinningManager::SetAnyBin(int horizontal, int vertical)
{
    const State now = state.Get();
    HLCAM_BIN_ATTR record{};
    record.nMode = now.binModeIndex;
    record.nHorizontal = horizontal;
    // With square set, a request of 2 by 1 becomes 2 by 2.
    record.nVertical = now.anybinSquare ? horizontal : vertical;
    // 1 by 1 means no binning, so it is sent as disabled.
    record.bEnable = (horizontal == 1 && vertical == 1) ? 0 : 1;
    SetAnyBin(record);
    emit signalBinningChanged();
}

void BinningManager::SetBinModeIndex(int mode)
{
    Change([mode](State& st) { st.binModeIndex = mode; });
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    // Starts from the camera's own record so that only the mode changes and the factors and enable
    // flag are kept.
    c->GetAnyBin(&record);
    record.nMode = mode;
    SetAnyBin(record);
    DeviceProfile::GetInstance()->SetDefaultLevel();
    SaveConfig();
}

void BinningManager::SetSquare(bool square)
{
    Change([square](State& st) { st.anybinSquare = square; });
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        HLCAM_BIN_ATTR record{};
        c->GetAnyBin(&record);
        // A camera binning 4 by 2 goes to 4 by 4. Equal factors or disabled binning need no camera
        // write.
        if (record.bEnable && record.nVertical != record.nHorizontal) {
            record.nVertical = record.nHorizontal;
            SetAnyBin(record);
        }
    }
    SaveConfig();
}

void BinningManager::SetExtendDynamicRange(bool on)
{
    const bool extend = on && IsPhysicsMono();
    // The flag has to be stored before SetAnyBin runs, because that method reads it to decide
    // whether to force the record to disabled.
    const State now = Change([extend](State& st) { st.anybinExtend = extend; });
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    c->GetAnyBin(&record);
    // Switching off brings free binning back with the stored factors, for example 2 by 2.
    if (!on) {
        record.bEnable = 1;
        record.nHorizontal = now.anybinHorizontal;
        record.nVertical = now.anybinVertical;
    }
    SetAnyBin(record);
    DeviceProfile::GetInstance()->SetDefaultLevel();
}

// Changes the camera but not the stored settings, so SetBinning without arguments can restore the
// binning later.
void BinningManager::CloseAnyBin()
{
    if (IsCapabilityBinningCamera())
        return;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    c->GetAnyBin(&record);
    record.bEnable = 0;
    record.nHorizontal = 1;
    record.nVertical = 1;
    c->SetAnyBin(record);
}

// Resets settings and camera without saving, so the file keeps its old values until the next save.
void BinningManager::SetDefault()
{
    Init();
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        c->SetAnyBin(HLCAM_BIN_ATTR{0, 0, 1, 1});
        c->SetDefaultBinning();
    }
}
