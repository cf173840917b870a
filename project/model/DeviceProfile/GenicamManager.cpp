/*
 * Reads and writes the GenICam nodes of the current camera by name, saves them to a settings file
 * and restores them, and limits buffer heights to what free memory allows. Node access goes
 * through GetNode, which fills an element, and SetNode, which writes the changed element back.
 * Saving walks the whole camera tree and stores the nodes that IsLoadableNode accepts; loading
 * starts from the stored keys, applies the same filter and writes the nodes in a fixed order,
 * because some depend on others. The height limits work on the grabber's tree instead.
 */
#include "GenicamManager.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "ProfileEnvironment.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"

#include <QSettings>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const char kGenicamGroup[] = "GenicamManager";
constexpr HLXML_DEVICE kCameraTree = static_cast<HLXML_DEVICE>(0);
constexpr HLXML_DEVICE kGrabberTree = static_cast<HLXML_DEVICE>(1);
// An enumeration longer than this is not a real list of choices.
constexpr qint64 kMaxEnumEntries = 4096;
// Camera trees have a few thousand nodes at most.
constexpr int kMaxWalkedNodes = 100000;

bool IsIntegerLike(int type)
{
    return type == HLCAM_ELEM_INTEGER || type == HLCAM_ELEM_BOOLEAN || type == HLCAM_ELEM_ENUMERATION;
}

// A null name becomes an empty string, which matches none of the node names compared here.
QString NodeName(const HLCAM_ELEMENT& e)
{
    return QString::fromLocal8Bit(e.pName ? e.pName : "");
}
} // namespace

GenicamManager* GenicamManager::GetInstance()
{
    static GenicamManager* const instance = new GenicamManager();
    return instance;
}

GenicamManager::GenicamManager()
{
    Init();
}

void GenicamManager::Init()
{
    state.With([](State& st) {
        st.visibilityCheck = true;
        st.visibilityList = QStringList{"Beginner", "Expert", "Guru"};
    });
}

// Restores the visibility settings only; configPath keeps its value.
void GenicamManager::SetDefault()
{
    Init();
}

// The element's pName points into nameCopy, so the caller has to keep that array alive and
// unchanged for as long as it uses the element. This is why callers declare the two side by side.
bool GenicamManager::GetNode(HLCAM_ELEMENT& element, QByteArray& nameCopy, const QString& name,
                             HLXML_DEVICE device)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    nameCopy = name.toLocal8Bit();
    element = HLCAM_ELEMENT{};
    element.pName = nameCopy.constData();
    return c->GetGenicamElementAttr(&element, device) == 1;
}

// Hands over the whole element, so callers first fill it with GetNode and then change only the
// value.
void GenicamManager::SetNode(HLCAM_ELEMENT& element, HLXML_DEVICE device)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetGenicamElement(&element, device);
}

// Returns 0 for a node that can't be read, which looks the same as a real 0. A float is clamped
// before the cast, since casting an out-of-range double to int is undefined: 3e9 gives 2147483647,
// and -2.7 is cut to -2.
int GenicamManager::GetCurrentValue(const QString& name)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    if (!GetNode(e, copy, name, kCameraTree))
        return 0;
    // A float node gives its value, not the bits of the double.
    if (e.nType == HLCAM_ELEM_FLOAT)
        return std::isfinite(e.vValue.d) ? static_cast<int>(std::clamp(e.vValue.d, double(INT_MIN), double(INT_MAX)))
                                         : 0;
    return static_cast<int>(e.vValue.n);
}

double GenicamManager::GetCurrentdbValue(const QString& name)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    if (!GetNode(e, copy, name, kCameraTree))
        return 0.0;
    return e.nType == HLCAM_ELEM_FLOAT ? e.vValue.d : static_cast<double>(e.vValue.n);
}

void GenicamManager::SetCurrentValue(int value, const QString& name)
{
    // Every int is exact as a double, so both node kinds get the same value.
    SetCurrentdbValue(value, name);
}

// The node is read first because its type decides which member of vValue takes the value. For a
// node that isn't a float the fraction is cut toward zero, so 2.9 is written as 2.
void GenicamManager::SetCurrentdbValue(double value, const QString& name)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    if (!GetNode(e, copy, name, kCameraTree))
        return;
    if (e.nType == HLCAM_ELEM_FLOAT)
        e.vValue.d = value;
    else
        e.vValue.n = static_cast<int64_t>(value);
    SetNode(e, kCameraTree);
}

// Enabled means writable; a node that can't be read counts as disabled.
bool GenicamManager::GetNodeEnable(const QString& name)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    if (!GetNode(e, copy, name, kCameraTree))
        return false;
    return e.nAccess == HLCAM_ACCESS_WO || e.nAccess == HLCAM_ACCESS_RW;
}

QStringList GenicamManager::GetEnumNameList(const QString& name)
{
    QStringList list;
    HLCAM_ELEMENT e;
    QByteArray copy;
    if (!GetNode(e, copy, name, kCameraTree) || e.nType != HLCAM_ELEM_ENUMERATION || !e.ppEntries)
        return list;
    // The node's maximum is taken as the last index, hence the inclusive loop; a negative maximum
    // gives an empty list. A null entry is added as an empty string, so that positions in the list
    // still match the entry indexes.
    const qint64 last = std::min<qint64>(e.vMax.n, kMaxEnumEntries - 1);
    for (qint64 i = 0; i <= last; ++i)
        list << QString::fromLocal8Bit(e.ppEntries[i] ? e.ppEntries[i] : "");
    return list;
}

QString GenicamManager::GetDeviceVIDPID()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return QString();
    // Lowercase hex without padding: 0x0ab1 and 0x0012 give "vid_ab1&pid_12".
    return QString("vid_%1&pid_%2").arg(uint(c->GetVID()), 0, 16).arg(uint(c->GetPID()), 0, 16);
}

// Returns the height that fits into 70 % of free memory, or -1 when there is no camera or no
// width. With 1001 MB free, a width of 4096 and 2 bytes per pixel, the budget is 700 MB or
// 734003200 bytes; divided by 2, 4096 and 16 that gives 5600.
int GenicamManager::GetMaxHeight()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return -1;
    HLCAM_ROI_ATTR roi{};
    c->GetROI(&roi);
    const qint64 width = roi.nWidth;
    // Also keeps the division below from dividing by zero.
    if (width <= 0)
        return -1;
    // A bit depth other than 8 counts as two bytes per pixel.
    const qint64 bytesPerPixel = c->GetBitOfDepth() == 8 ? 1 : 2;
    const qint64 freeMB = std::max(0, ProfileEnvironment::GetSystemFreeMemoryMB());
    const qint64 budget = static_cast<qint64>(std::trunc(freeMB * 0.7)) * 1048576;
    const qint64 limit = budget / bytesPerPixel / width / 16;
    return static_cast<int>(std::min<qint64>(limit, INT_MAX));
}

// Returns true only when the node was lowered. A missing node and one already within the limit
// both give false; exists tells them apart.
bool GenicamManager::LimitGrabberNode(const char* name, int limit, bool& exists)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    exists = GetNode(e, copy, name, kGrabberTree);
    if (!exists)
        return false;
    PROFILE_DEBUG("[LimitBufferHeight] %s maxHeight = %d, height = %lld", name, limit,
                  static_cast<long long>(e.vValue.n));
    if (e.vValue.n <= limit)
        return false;
    e.vValue.n = limit;
    SetNode(e, kGrabberTree);
    return true;
}

void GenicamManager::LimitBufferHeight()
{
    DeviceCore* c = DeviceCore::GetInstance();
    // Cameras other than these four models keep their buffer height as it is.
    if (!c || !(c->IsOrvek5KTDI() || c->IsOrvek5KTDILT() || c->IsRundo12KTDI() || c->IsRundo6KTDI()))
        return;
    const int limit = GetMaxHeight();
    if (limit < 0)
        return;
    bool exists = false;
    // BufferHeight is tried whenever SegmentsPerBuffer was not lowered, so also when that node
    // exists but is already within the limit.
    if (LimitGrabberNode("SegmentsPerBuffer", limit, exists))
        return;
    LimitGrabberNode("BufferHeight", limit, exists);
}

// Changes only the element passed in and writes nothing to the device; elements with other names
// are left alone.
void GenicamManager::LimitHeight(HLCAM_ELEMENT& element)
{
    const QString name = NodeName(element);
    if (name != "SegmentsPerBuffer" && name != "BufferHeight")
        return;
    const int limit = GetMaxHeight();
    int value = static_cast<int>(element.vValue.n);
    if (limit >= 0)
        value = std::min(value, limit);
    // The result is at least 1, even when the limit is 0 or the value is negative. With a limit of
    // 5600, 8000 becomes 5600; with an unknown limit (-1) only this lower bound applies.
    element.vValue.n = std::max(value, 1);
    PROFILE_DEBUG("[LimitHeight] maxFrames = %d", limit);
}

void GenicamManager::SetVisibilityCheck(bool check)
{
    state.With([check](State& st) { st.visibilityCheck = check; });
    SaveConfig();
}

// Only remembers the path for the SaveConfig without arguments; nothing is read or written here.
void GenicamManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void GenicamManager::LoadConfig()
{
    // The path comes from CommonKit and not from configPath.
    LoadConfig(CommonKit::GetConfigurePath(kGenicamGroup));
}

void GenicamManager::SaveConfig()
{
    // Until a path has been set, saving does nothing.
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

// Used for both saving and loading, so a key already in a file is still skipped on load if its
// node fails these tests on the current camera.
bool GenicamManager::IsLoadableNode(const HLCAM_ELEMENT& element)
{
    const QString name = NodeName(element);
    if (name.contains("Gev"))
        return false;
    if (element.nVisibility >= 3)
        return false;
    if (element.nAccess == HLCAM_ACCESS_RO) {
        // Read-only nodes are dropped except for these four, which are stored and also written
        // back on load.
        static const QStringList kReadOnlyKept{"ExposureTime", "Gain", "BalanceRatio", "BalanceWhiteTemperature"};
        if (!kReadOnlyKept.contains(name))
            return false;
    }
    // Other node types have no number that could be stored through vValue.n or vValue.d.
    return IsIntegerLike(element.nType) || element.nType == HLCAM_ELEM_FLOAT;
}

void GenicamManager::SaveConfig(const QString& path)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsGenICamCustomUI())
        return;
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    ConfigSetting(settings, true);
}

void GenicamManager::LoadConfig(const QString& path)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsGenICamCustomUI())
        return;
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    ConfigSetting(settings, false);
}

// Uses the camera without a null check, so both callers make sure there is one before they get
// here.
void GenicamManager::ConfigSetting(QSettings& settings, bool save)
{
    DeviceCore* c = DeviceCore::GetInstance();
    settings.beginGroup(kGenicamGroup);
    if (save) {
        HLCAM_ELEMENT e{};
        // The name in the element tells the walk where it stands: it starts at "Root", and each
        // call replaces the element with the node that follows.
        QByteArray current("Root");
        e.pName = current.constData();
        // Bounded, in case a tree ever leads the walk in a circle.
        for (int visited = 0; visited < kMaxWalkedNodes && c->GetGenicamElementNext(&e, kCameraTree) == 1;
             ++visited) {
            // Keep our own copy of the name for the next step of the walk.
            current = QByteArray(e.pName ? e.pName : "");
            // Has to come before the filter, because a skipped node is still the starting point of
            // the next step.
            e.pName = current.constData();
            if (!IsLoadableNode(e))
                continue;
            const QString name = QString::fromLocal8Bit(current);
            if (e.nType == HLCAM_ELEM_FLOAT) {
                settings.setValue(name, e.vValue.d);
                PROFILE_DEBUG("name = %s, db val = %f", current.constData(), e.vValue.d);
            } else {
                settings.setValue(name, static_cast<qint64>(e.vValue.n));
                PROFILE_DEBUG("name = %s, val = %lld", current.constData(), static_cast<long long>(e.vValue.n));
            }
        }
    } else {
        const QStringList keys = settings.childKeys();
        PROFILE_DEBUG("allkeys %s", qUtf8Printable(keys.join(", ")));
        QStringList enumNodes;
        QStringList valueNodes;
        CollectLoadNodeGroups(keys, enumNodes, valueNodes);
        // Enumerations are written before the other values, so that a number meets the modes
        // already restored.
        ApplyLoadNodeGroup(settings, enumNodes);
        ApplyLoadNodeGroup(settings, valueNodes);
    }
    settings.endGroup();
}

void GenicamManager::CollectLoadNodeGroups(const QStringList& keys, QStringList& enumNodes,
                                           QStringList& valueNodes)
{
    enumNodes.clear();
    valueNodes.clear();
    for (const QString& key : keys) {
        HLCAM_ELEMENT e;
        QByteArray copy;
        // Keys that the current camera doesn't have, or that fail the filter, are dropped here
        // without an error.
        if (!GetNode(e, copy, key, kCameraTree) || !IsLoadableNode(e))
            continue;
        if (e.nType == HLCAM_ELEM_ENUMERATION)
            enumNodes << key;
        else
            valueNodes << key;
    }
    // Binning changes the ranges of other nodes; the frame rate depends on
    // everything before it.
    if (enumNodes.removeOne("SensorBinning"))
        enumNodes.prepend("SensorBinning");
    if (valueNodes.removeOne("AcquisitionFrameRate"))
        valueNodes.append("AcquisitionFrameRate");
}

void GenicamManager::ApplyLoadNodeGroup(QSettings& settings, const QStringList& names)
{
    for (const QString& name : names)
        ApplyNodeFromSettings(settings, name);
}

void GenicamManager::ApplyNodeFromSettings(QSettings& settings, const QString& name)
{
    HLCAM_ELEMENT e;
    QByteArray copy;
    // Read again just before the write, since nodes written earlier in the load may have changed
    // this one. Its present value is also the fallback when the key is missing.
    if (!GetNode(e, copy, name, kCameraTree))
        return;
    if (e.nType == HLCAM_ELEM_FLOAT) {
        e.vValue.d = settings.value(name, e.vValue.d).toDouble();
        SetNode(e, kCameraTree);
        // GainSelector decides which gain the name "Gain" refers to. With 1 selected, the stored
        // value has just gone to that gain; the selector then moves to 0 to write 23.27 there and
        // returns to 1, so the selection ends as it was. GainSelector must therefore already be
        // restored when Gain is written.
        if (name == "Gain" && GetCurrentValue("GainSelector") == 1) {
            SetCurrentValue(0, "GainSelector");
            SetCurrentdbValue(23.27, "Gain");
            SetCurrentValue(1, "GainSelector");
        }
        return;
    }
    e.vValue.n = settings.value(name, static_cast<qint64>(e.vValue.n)).toLongLong();
    SetNode(e, kCameraTree);
}
