/*
 * Sets up the camera's trigger outputs with two levels of state: `attr` is the working record of
 * the selected port, and `ports` remembers the settings of each port. Setters edit `attr` and call
 * SetTrigger(), which copies it into the port's record, sends it and reads it back from the
 * camera. Choosing a port goes the other way, from record to `attr`. Loading fills the records but
 * does not touch `attr` or the camera. Kind positions go through a map that GetKindList() builds,
 * so it has to run before the index calls; cameras matching IsOrvek3150() use neither map nor
 * records.
 */
#include "TriggerOutManager.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"

#include <QObject>
#include <QSettings>

#include <algorithm>

namespace {
const char kTriggerOutGroup[] = "TriggerOutManager";
// The records of ports 1 to 3 are persisted.
constexpr int kPersistedPorts = 3;

// False without a camera, so callers then follow the path of the ordinary models.
bool IsOrvek3150()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek3150();
}

bool IsVantor23V2()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsVantor23V2();
}
} // namespace

TriggerOutManager* TriggerOutManager::GetInstance()
{
    static TriggerOutManager* const instance = new TriggerOutManager();
    return instance;
}

TriggerOutManager::TriggerOutManager()
{
    Init();
}

// Gives the records their modes only; edge, delay and width stay as they were. The fourth port
// gets a mode too, although it is not among the persisted ones.
void TriggerOutManager::SetVantor23V2Defaults()
{
    attr = HLCAM_TRGOUT_ATTR{0, 5, 0, 0, 5000};
    ports[0].nTgrOutMode = 0;
    ports[1].nTgrOutMode = 5;
    ports[2].nTgrOutMode = 3;
    ports[3].nTgrOutMode = 6;
}

void TriggerOutManager::Init()
{
    storedPort = 0;
    ports[0].nTgrOutMode = 5;
    ports[1].nTgrOutMode = 4;
    ports[2].nTgrOutMode = 3;
    // Fixed values first, so they stand when there is no camera to read from.
    attr = HLCAM_TRGOUT_ATTR{0, 5, 0, 0, 5000};
    DeviceCore* c = DeviceCore::GetInstance();
    if (c)
        c->GetTriggerOut(&attr);
    // The camera's report supplies edge, delay and width for the first three ports alike; the
    // modes 5, 4 and 3 set above do not come from it.
    for (int p = 0; p < kPersistedPorts; ++p) {
        ports[p].nEdgeMode = attr.nEdgeMode;
        ports[p].nDelayTm = attr.nDelayTm;
        ports[p].nWidth = attr.nWidth;
    }
    modeMap.clear();
    kindEnabled = false;
    // Has to come last, since it replaces both the record read from the camera and the modes set
    // above.
    if (c && c->IsVantor23V2())
        SetVantor23V2Defaults();
}

// Ports count from 0 here, so port 0 is the "1" of GetPortList(). Outside the array the result is
// null and the caller must test it.
TriggerOutManager::PortRecord* TriggerOutManager::PortRecordAt(int port)
{
    return port >= 0 && port < kPortCount ? &ports[port] : nullptr;
}

const TriggerOutManager::PortRecord* TriggerOutManager::GetPortRecord(int port) const
{
    return port >= 0 && port < kPortCount ? &ports[port] : nullptr;
}

void TriggerOutManager::SetConfigPath(const QString& path)
{
    configPath.Set(path);
}

// Reads from the general configuration path of the group, not from the one given to
// SetConfigPath(), which only SaveConfig() uses.
void TriggerOutManager::LoadConfig()
{
    LoadConfig(CommonKit::GetConfigurePath(kTriggerOutGroup));
}

void TriggerOutManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kTriggerOutGroup);
    const int port = settings.value("triggerout.nTgrOutPort", storedPort).toInt();
    // A port outside the records would later select no record at all.
    storedPort = (port >= 0 && port < kPortCount) ? port : 0;
    for (int p = 0; p < kPersistedPorts; ++p) {
        // The file counts ports from 1: ports[0] is kept under "triggerout.TgrPort1Para.". Keys
        // missing from the file leave the record's present values.
        const QString prefix = QString("triggerout.TgrPort%1Para.").arg(p + 1);
        PortRecord& r = ports[p];
        r.nTgrOutMode = settings.value(prefix + "nTgrOutMode", r.nTgrOutMode).toInt();
        r.nEdgeMode = settings.value(prefix + "nEdgeMode", r.nEdgeMode).toInt();
        r.nDelayTm = settings.value(prefix + "nDelayTm", r.nDelayTm).toInt();
        r.nWidth = settings.value(prefix + "nWidth", r.nWidth).toInt();
    }
    settings.endGroup();
}

// Writes the records and not `attr`, so a change gets here only after SetTrigger() has copied it
// into its record. The setters do not save by themselves.
void TriggerOutManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kTriggerOutGroup);
    settings.setValue("triggerout.nTgrOutPort", storedPort);
    for (int p = 0; p < kPersistedPorts; ++p) {
        const QString prefix = QString("triggerout.TgrPort%1Para.").arg(p + 1);
        const PortRecord& r = ports[p];
        settings.setValue(prefix + "nTgrOutMode", r.nTgrOutMode);
        settings.setValue(prefix + "nEdgeMode", r.nEdgeMode);
        settings.setValue(prefix + "nDelayTm", r.nDelayTm);
        settings.setValue(prefix + "nWidth", r.nWidth);
    }
    settings.endGroup();
}

void TriggerOutManager::SaveConfig()
{
    const QString path = configPath.Get();
    if (!path.isEmpty())
        SaveConfig(path);
}

// More than a query: it also decides whether the kind can be chosen and may rewrite port modes, so
// calling it after a load can replace loaded values.
QStringList TriggerOutManager::GetPortList()
{
    QStringList list;
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && (c->IsOrvek307D() || c->IsOrvek521D() || c->IsKR32BW())) {
        list << "1" << "2";
        kindEnabled = false;
        // On these models port "1" is set to Readout End (5) and port "2" to Exposure Start (3).
        // The modes reach `attr` when SetTriggerPort() selects the port.
        ports[0].nTgrOutMode = 5;
        ports[1].nTgrOutMode = 3;
    } else if (c && c->IsOrvek3150()) {
        list << "1" << "2";
        kindEnabled = true;
    } else if (c && c->IsVantor23V2()) {
        list << "1";
        kindEnabled = true;
    } else {
        list << "1" << "2" << "3";
        kindEnabled = true;
    }
    // Kept after the chain because it may have to undo the false set in the first branch.
    if (c && (c->IsOrvek521DNew() || c->IsOrvek307DNew()))
        kindEnabled = true;
    return list;
}

// Zero-based and the same for every model, including those that list fewer ports. A null pointer
// skips that limit.
void TriggerOutManager::GetPortRange(int* min, int* max) const
{
    if (min)
        *min = 0;
    if (max)
        *max = 2;
}

QStringList TriggerOutManager::GetKindList()
{
    struct Kind {
        const char* text;
        int mode;
    };
    // The macro only marks the text for translation in the QObject context; QObject::tr() below
    // translates it on each call, so a changed language takes effect.
    static const Kind kExposureStart{QT_TRANSLATE_NOOP("QObject", "Exposure Start"), 3};
    static const Kind kReadoutEnd{QT_TRANSLATE_NOOP("QObject", "Readout End"), 5};
    static const Kind kGlobalExposure{QT_TRANSLATE_NOOP("QObject", "Global Exposure"), 4};
    static const Kind kTriggerReady{QT_TRANSLATE_NOOP("QObject", "Trigger Ready"), 6};
    static const Kind kLow{QT_TRANSLATE_NOOP("QObject", "Low"), 0};
    static const Kind kHigh{QT_TRANSLATE_NOOP("QObject", "High"), 1};

    DeviceCore* c = DeviceCore::GetInstance();
    QList<Kind> kinds;
    if (c && c->IsVantor23V2()) {
        kinds = {kLow, kHigh, kTriggerReady, kExposureStart, kReadoutEnd, kGlobalExposure};
    } else if (c && (c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsOrvek73V2New() || c->IsOrvek520BSIV3New())) {
        kinds = {kExposureStart, kReadoutEnd, kGlobalExposure, kTriggerReady, kLow, kHigh};
    } else {
        kinds = {kExposureStart, kReadoutEnd, kGlobalExposure, kLow, kHigh};
    }
    // Map and texts come from the same sequence, so positions agree. Position 2 is Trigger Ready
    // (6) in the first sequence but Global Exposure (4) in the other two.
    modeMap.clear();
    for (int i = 0; i < kinds.size(); ++i)
        modeMap.insert(i, kinds[i].mode);

    QStringList list;
    if (c && c->IsOrvek3150()) {
        // The list index is the camera's own mode here.
        list << QObject::tr(kExposureStart.text) << QObject::tr(kReadoutEnd.text);
        return list;
    }
    for (const Kind& k : kinds)
        list << QObject::tr(k.text);
    return list;
}

// Finds the position whose mode equals the current one: mode 4 gives 2 in the ordinary list.
// Without a match, or before GetKindList() has run, the result is 0.
int TriggerOutManager::GetTriggerOutIndex()
{
    if (IsOrvek3150())
        return attr.nTgrOutMode;
    QStringList pairs;
    for (auto it = modeMap.cbegin(); it != modeMap.cend(); ++it)
        pairs << QString("%1:%2").arg(it.key()).arg(it.value());
    PROFILE_DEBUG("nTgrOutMode %d map = %s", attr.nTgrOutMode, qUtf8Printable(pairs.join(' ')));
    for (auto it = modeMap.cbegin(); it != modeMap.cend(); ++it)
        if (it.value() == attr.nTgrOutMode)
            return it.key();
    return 0;
}

void TriggerOutManager::SetTriggerIndex(int index)
{
    // A position missing from the map selects mode 0, Low; with the map still empty that happens
    // for every position.
    attr.nTgrOutMode = IsOrvek3150() ? index : modeMap.value(index, 0);
    SetTrigger();
}

bool TriggerOutManager::IsSupportTriggerOutPort()
{
    return !IsVantor23V2();
}

bool TriggerOutManager::IsSupportEdge()
{
    return !IsOrvek3150();
}

bool TriggerOutManager::IsEnableDelayaTime()
{
    if (IsOrvek3150() || IsVantor23V2())
        return true;
    // False only for Low (0) and High (1), the constant levels. The cast turns a negative mode
    // into a large number, so it counts as enabled.
    return static_cast<unsigned>(attr.nTgrOutMode) > 1;
}

bool TriggerOutManager::IsEnableEdge()
{
    if (IsOrvek3150())
        return false;
    return static_cast<unsigned>(attr.nTgrOutMode) > 1;
}

bool TriggerOutManager::IsEnableWidth()
{
    if (IsOrvek3150())
        return true;
    // Of the kinds in GetKindList() this leaves Exposure Start (3) and Readout End (5) with an
    // adjustable width. A mode outside that list also counts as adjustable.
    switch (attr.nTgrOutMode) {
    case 0:
    case 1:
    case 4:
    case 6:
        return false;
    default:
        return true;
    }
}

void TriggerOutManager::GetWidthRange(int* min, int* max) const
{
    if (min)
        *min = 0;
    if (max)
        *max = kMaxTime;
}

void TriggerOutManager::SetTriggerPort(int port)
{
    const PortRecord* record = PortRecordAt(port);
    if (!record || port == attr.nTgrOutPort)
        return;
    attr.nTgrOutPort = port;
    // The new port's settings must be in `attr` before SetTrigger(), which writes `attr` back into
    // that port's record; otherwise the previous port's values would overwrite them.
    if (!IsOrvek3150()) {
        attr.nTgrOutMode = record->nTgrOutMode;
        attr.nEdgeMode = record->nEdgeMode;
        attr.nDelayTm = record->nDelayTm;
        attr.nWidth = record->nWidth;
    }
    SetTrigger();
}

void TriggerOutManager::SetEdgeMode(int edge)
{
    if (edge == attr.nEdgeMode)
        return;
    attr.nEdgeMode = edge;
    SetTrigger();
}

void TriggerOutManager::SetDelayTime(int delay)
{
    attr.nDelayTm = std::clamp(delay, 0, kMaxTime);
    SetTrigger();
}

void TriggerOutManager::SetWidth(int width)
{
    // The lower limit is 1, not 0 as for the delay, so a request of 0 is sent as 1.
    attr.nWidth = std::clamp(width, 1, kMaxTime);
    SetTrigger();
}

void TriggerOutManager::SetTriggerOut()
{
    SetTrigger();
}

// Refreshes `attr` alone; the port's record follows with the next SetTrigger().
void TriggerOutManager::UpdateTriggerOutAttribute()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsGenICamCustomUI())
        c->GetTriggerOut(&attr);
}

// Apart from the Vantor23V2 case, the records of ports other than the selected one keep their
// values. The file is not written.
void TriggerOutManager::SetDefault()
{
    attr = HLCAM_TRGOUT_ATTR{0, 5, 0, 0, 5000};
    if (IsVantor23V2())
        SetVantor23V2Defaults();
    SetTrigger();
}

void TriggerOutManager::SetTrigger()
{
    // The record takes the requested values before the camera is involved, so they are kept even
    // without a camera.
    if (!IsOrvek3150()) {
        // A port the camera reports outside the records keeps no record.
        if (PortRecord* r = PortRecordAt(attr.nTgrOutPort)) {
            r->nTgrOutMode = attr.nTgrOutMode;
            r->nEdgeMode = attr.nEdgeMode;
            r->nDelayTm = attr.nDelayTm;
            r->nWidth = attr.nWidth;
        }
    }
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    c->SetTriggerOut(attr);
    // Reads back what the camera now reports. If it adjusted a value, `attr` shows the adjusted
    // one while the port's record still holds the request.
    c->GetTriggerOut(&attr);
}
