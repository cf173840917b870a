/*
 * Holds the trigger record, the level selection and the map from list position to camera mode in
 * one locked State, and brings the camera and the settings file in line with it. Setters such as
 * SetExposureMode() edit the record through Change(); SetTriggerAndSaveConfig() then sends the
 * whole record, emits signalTriggerModeChanged() and writes the file. A preset load fills only the
 * State, and InitTrigger() applies it afterwards. Calls that work with list positions need the
 * map, which Init() and LoadConfig() empty, so GetTriggerKindList() has to run before them.
 */
#include "TriggerManager.h"

#include "DeviceCore.h"
#include "SettingsFileCheck.h"

#include <QSettings>

#include <algorithm>

namespace {
constexpr int kSignalFilterCapa = 71;
constexpr int kTransportInfo = 3;
constexpr int kTransportCoaXPress = 6;
constexpr int kCameraLink = 2;
} // namespace

TriggerManager* TriggerManager::GetInstance()
{
    static TriggerManager* const instance = new TriggerManager();
    return instance;
}

TriggerManager::TriggerManager()
{
    Init();
}

// Members not named here take their initialisers: the rest of the record is zero, the flags are
// false, the remembered mode is 0 and the mode map is empty.
TriggerManager::State TriggerManager::Defaults(const QString& configPath)
{
    State fresh;
    fresh.configPath = configPath;
    fresh.trigger.nTgrMode = 0;
    fresh.trigger.nExpMode = 0;
    fresh.trigger.nEdgeMode = 1;
    fresh.trigger.nDelayTm = 0;
    fresh.trigger.nFrames = 1;
    fresh.trigger.nBufferFrames = 2;
    return fresh;
}

// The returned copy is made inside the lock, so the caller sees the result of its own change and
// not one that another thread makes just afterwards.
template <typename F>
TriggerManager::State TriggerManager::Change(F&& change)
{
    return state.With([&](State& st) {
        change(st);
        return st;
    });
}

void TriggerManager::Init()
{
    // Defaults() copies the path into a new State before `st` is overwritten, so passing a member
    // of `st` itself works.
    Change([](State& st) { st = Defaults(st.configPath); });
}

void TriggerManager::StoreTrigger(const HLCAM_TRIGGER_ATTR& record)
{
    Change([&](State& st) { st.trigger = record; });
}

void TriggerManager::StoreTriggerMode(int mode)
{
    Change([mode](State& st) { st.trigger.nTgrMode = mode; });
}

// On these models the standard kind is split in two: mode 1 is the overlap variant and mode 17 the
// non-overlap one.
bool TriggerManager::IsNewStandardModel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c &&
           (c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsOrvek73V2New() || c->IsOrvek520BSIV3New());
}

bool TriggerManager::IsSupportSynchronization()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    // The last model loses the synchronization kind in image mode 4, so the list of kinds can
    // change without a camera switch.
    return c->IsOrvek73V2() || c->IsOrvekZD73() || c->IsOrvekZD520BSI() || c->IsOrvek520BSIV2() ||
           c->IsOrvek520D() || (c->IsOrvek520BSIV3() && c->GetImageMode() != 4);
}

bool TriggerManager::IsCameraLinkCC1()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek880Series() && c->GetCommunicationInterfaceID() == kCameraLink;
}

// Position is the only link between a text and its mode, so the order and conditions here have to
// match TriggerModeMap(). A kind added in one place must be added in the other.
QStringList TriggerManager::GetTriggerKindList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    QStringList list;
    list << tr("Internal");
    if (IsNewStandardModel())
        list << tr("Standard(Overlap)") << tr("Standard(Non-Overlap)");
    else
        list << tr("Standard");
    if (IsSupportSynchronization())
        list << tr("Synchronization");
    if (c && c->IsOrvek73V2())
        list << tr("Global");
    // CC1 and synchronization share camera mode 2; the flag stored below lets GetDelayTimeEnable()
    // and GetExposureModeEnable() tell them apart.
    const bool cc1 = IsCameraLinkCC1();
    if (cc1)
        list << tr("CC1");
    list << tr("Software Trigger");
    // Built before the lock is taken because it queries the camera; flag and map are then stored
    // in one step.
    const QMap<int, int> map = TriggerModeMap();
    Change([&](State& st) {
        st.cc1Flag = cc1;
        st.modeMap = map;
    });
    return list;
}

void TriggerManager::InitTriggerModeMap()
{
    const QMap<int, int> map = TriggerModeMap();
    Change([&](State& st) { st.modeMap = map; });
}

// A camera that meets none of the conditions gets 0→0, 1→1, 2→4. A new standard model without
// further kinds gets 0→0, 1→1, 2→17, 3→4, so software trigger moves from position 2 to 3.
QMap<int, int> TriggerManager::TriggerModeMap()
{
    DeviceCore* c = DeviceCore::GetInstance();
    QMap<int, int> modeMap;
    int index = 0;
    modeMap[index++] = 0;
    modeMap[index++] = 1;
    if (IsNewStandardModel())
        modeMap[index++] = 17;
    if (IsSupportSynchronization() || IsCameraLinkCC1())
        modeMap[index++] = 2;
    if (c && c->IsOrvek73V2())
        modeMap[index++] = 3;
    modeMap[index++] = 4;
    return modeMap;
}

// Searches the map backwards, from mode to position. A mode the camera does not offer, or a map
// not yet built, gives 0, the internal kind.
int TriggerManager::GetTriggerIndex() const
{
    const State now = state.Get();
    for (auto it = now.modeMap.cbegin(); it != now.modeMap.cend(); ++it) {
        if (it.value() == now.trigger.nTgrMode)
            return it.key();
    }
    return 0;
}

void TriggerManager::SetTriggerIndex(int index)
{
    // A position missing from the map selects mode 0, and so does every position while the map is
    // empty.
    Change([index](State& st) { st.trigger.nTgrMode = st.modeMap.value(index, 0); });
    SetTriggerAndSaveConfig();
}

QString TriggerManager::GetTriggerModeString()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsSupportGenicamCamera()) {
        const char* text = c->GetElementString("TriggerMode");
        return QString::fromLatin1(text ? text : "");
    }
    // Has to come before GetTriggerIndex(), as it rebuilds the map that the index is looked up in;
    // text and index then belong to the same camera.
    const QStringList list = GetTriggerKindList();
    return list.value(GetTriggerIndex());
}

QStringList TriggerManager::GetTriggerLevelList()
{
    QStringList list;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return list;
    std::vector<char*> texts;
    c->GetTriggerLevelSelectList(texts);
    for (const char* text : texts)
        list << QString::fromLatin1(text ? text : "");
    return list;
}

// The level is not part of the trigger record, so it has a camera call of its own and does not
// raise signalTriggerModeChanged().
void TriggerManager::SetLevelSelect(int value)
{
    Change([value](State& st) { st.levelSelect = value; });
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetTriggerLevelSelect(value);
    SaveConfig();
}

void TriggerManager::SetExposureMode(int value)
{
    Change([value](State& st) { st.trigger.nExpMode = value; });
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetEdgeMode(int value)
{
    Change([value](State& st) { st.trigger.nEdgeMode = value; });
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetDelayTime(int value)
{
    Change([value](State& st) { st.trigger.nDelayTm = value; });
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetFrames(int value)
{
    // 0 becomes 1 and 70000 becomes 65535. LoadConfig() takes the file's count without this limit.
    Change([value](State& st) { st.trigger.nFrames = std::clamp(value, 1, 65535); });
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetSoftwareTriggerChecked(bool on)
{
    Change([on](State& st) {
        if (on) {
            // The mode is remembered only on entering mode 4. A second switch-on would otherwise
            // remember 4 itself, and switching off would stay there. From mode 1, on gives 4 and
            // off gives 1 again.
            if (st.trigger.nTgrMode != 4) {
                st.modeBeforeSoftwareTrigger = st.trigger.nTgrMode;
                st.trigger.nTgrMode = 4;
            }
        } else {
            // The remembered mode is 0, internal, when no switch-on came first; Init() and
            // LoadConfig() also reset it to that.
            st.trigger.nTgrMode = st.modeBeforeSoftwareTrigger;
        }
        // Set in both directions; switching off does not bring back the earlier count.
        st.trigger.nBufferFrames = 1;
    });
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetAcquireBufferFrames(int value)
{
    // The copy returned by Change() is sent, so the camera gets the record that holds this buffer
    // count. No signal is emitted here.
    const State now = Change([value](State& st) { st.trigger.nBufferFrames = value; });
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetAcquireBufferFrames(now.trigger);
}

// Changes no field: the stored record is sent again, the signal raised and the file rewritten.
void TriggerManager::StopFrames()
{
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetTrigger()
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetTrigger(GetTrigger());
    // Comes after the camera call, so a receiver that queries the camera finds the record already
    // sent. It is emitted without a camera too.
    emit signalTriggerModeChanged();
}

void TriggerManager::SetTriggerAndSaveConfig()
{
    SetTrigger();
    SaveConfig();
}

int TriggerManager::GetTriggerSignalFilter()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportCapa(kSignalFilterCapa) ? c->GetCapaValue(kSignalFilterCapa) : 0;
}

// Goes to the camera only; the filter is neither kept in State nor written to the file.
void TriggerManager::SetTriggerSignalFilter(int value)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kSignalFilterCapa, value);
}

bool TriggerManager::IsSupportTriggerSignalFilter()
{
    const int mode = GetTriggerMode();
    // Internal and software trigger use no trigger input, so there is no signal to filter.
    if (mode == 0 || mode == 4)
        return false;
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportCapa(kSignalFilterCapa);
}

bool TriggerManager::IsSupportDelayTime()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportTriggerDelayTime();
}

bool TriggerManager::GetEdgeModeEnable() const
{
    const int m = GetTriggerMode();
    return m == 1 || m == 2 || m == 3 || m == 17;
}

// Delay needs exposure mode 0 and a standard kind, or mode 2 when that means CC1 and not
// synchronization. Mode, exposure mode and flag come from one snapshot, so they belong together.
bool TriggerManager::GetDelayTimeEnable() const
{
    const State now = state.Get();
    const int m = now.trigger.nTgrMode;
    if (now.trigger.nExpMode != 0)
        return false;
    return m == 1 || m == 17 || (m == 2 && now.cc1Flag);
}

bool TriggerManager::GetExposureModeEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsPemba14Series())
        return false;
    // Unlike the delay, this also admits mode 3. The CC1 flag is set by GetTriggerKindList()
    // alone, so after Init() or a load the list must be fetched before mode 2 can count here.
    const State now = state.Get();
    const int m = now.trigger.nTgrMode;
    return m == 1 || m == 3 || m == 17 || (m == 2 && now.cc1Flag);
}

// True for internal and software trigger, and for the standard kinds while exposure mode is 0.
// Modes 2 and 3 give false whatever the exposure mode.
bool TriggerManager::IsCommandExposureTimeValid() const
{
    const HLCAM_TRIGGER_ATTR t = GetTrigger();
    const int m = t.nTgrMode;
    return m == 0 || m == 4 || ((m == 1 || m == 17) && t.nExpMode == 0);
}

bool TriggerManager::IsFrameHeaderExposureTimeValid()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->GetTimeStampEnable() != 0;
}

// This query also writes: on the listed models it recomputes the flag from the current mode and
// stores it. Other models get the stored flag, which is false after Init() or a load.
bool TriggerManager::IsSupportTriggerStartMode()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && (c->IsOrvek520BSIV3() || c->IsOrvekZD520BSI() || c->IsKR14BWAll() || c->IsKR38BW() ||
              c->IsOrvek73V2New() || c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsTalsi12_18_19() ||
              c->IsGenICamCustomUI())) {
        return Change([](State& st) {
                   st.triggerStartModeFlag =
                       (st.trigger.nTgrMode == 1 || st.trigger.nTgrMode == 17) && st.trigger.nExpMode == 0;
               })
            .triggerStartModeFlag;
    }
    return state.Get().triggerStartModeFlag;
}

void TriggerManager::InitTrigger()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    // A copy, so the camera can fill the record below while no lock is held.
    State now = state.Get();
    if (DeviceCore::GetIntInfo(c->GetCameraHandle(), kTransportInfo, -1) == kTransportCoaXPress) {
        // On CoaXPress the camera's own record wins: it replaces the stored one before anything is
        // written, so a preset's trigger values are not applied there. On other transports the
        // stored record goes to the camera.
        c->GetTrigger(&now.trigger);
        StoreTrigger(now.trigger);
    }
    if (c->IsSupportTrigger())
        c->SetTrigger(now.trigger);
    if (c->IsSupportTriggerLevelSelect()) {
        c->SetTriggerLevelSelect(now.levelSelect);
        SaveConfig();
    }
}

void TriggerManager::SetDefault()
{
    Init();
    // The filter is not part of the record that Init() resets, so its default is taken from the
    // camera.
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kSignalFilterCapa, c->GetCapaDefaultValue(kSignalFilterCapa));
    SetTriggerAndSaveConfig();
    // Init() emptied the map, so it is rebuilt last. A receiver of the signal above that asks for
    // the index meanwhile gets 0, which fits the default mode 0.
    InitTriggerModeMap();
}

void TriggerManager::SetConfigPath(const QString& path)
{
    Change([&](State& st) { st.configPath = path; });
}

// A key missing from the file gives the default, not the present value. The buffer frame count is
// not in the file, so each successful load returns it to 2.
void TriggerManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    // The defaults with the file's values over them, stored in one step: a
    // reader never sees the defaults in between.
    State loaded = Defaults(QString());
    HLCAM_TRIGGER_ATTR& trigger = loaded.trigger;
    QSettings& settings = *opened;
    settings.beginGroup("TriggerManager");
    trigger.nTgrMode = settings.value("trigger.nTgrMode", trigger.nTgrMode).toInt();
    trigger.nExpMode = settings.value("trigger.nExpMode", trigger.nExpMode).toInt();
    trigger.nEdgeMode = settings.value("trigger.nEdgeMode", trigger.nEdgeMode).toInt();
    trigger.nDelayTm = settings.value("trigger.nDelayTm", trigger.nDelayTm).toInt();
    trigger.nFrames = settings.value("trigger.nFrames", trigger.nFrames).toInt();
    loaded.levelSelect = settings.value("levelSelect", loaded.levelSelect).toInt();
    settings.endGroup();
    Change([&](State& st) {
        // The path is taken inside the lock, so one set by another thread during the read is not
        // lost.
        loaded.configPath = st.configPath;
        st = loaded;
    });
}

void TriggerManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    // One snapshot for all keys, so the file cannot mix values from before and after a concurrent
    // change.
    const State now = state.Get();
    const HLCAM_TRIGGER_ATTR& trigger = now.trigger;
    QSettings& settings = *opened;
    settings.beginGroup("TriggerManager");
    settings.setValue("trigger.nTgrMode", trigger.nTgrMode);
    settings.setValue("trigger.nExpMode", trigger.nExpMode);
    settings.setValue("trigger.nEdgeMode", trigger.nEdgeMode);
    settings.setValue("trigger.nDelayTm", trigger.nDelayTm);
    settings.setValue("trigger.nFrames", trigger.nFrames);
    settings.setValue("levelSelect", now.levelSelect);
    settings.endGroup();
}

void TriggerManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}
