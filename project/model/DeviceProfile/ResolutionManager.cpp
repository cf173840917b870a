/*
 * Builds the list of resolutions from the open camera and translates between positions in that
 * list and the camera's own indexes. Init collects everything in a local copy and stores it in one
 * step, so readers never see a half-built list. SetResolution then either picks a camera
 * resolution, which also resets the region of interest, or picks the extra interpolated entry, for
 * which the camera runs at index 0. LoadConfig restores the stored choice without writing to the
 * camera.
 */
#include "ResolutionManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "ROIManager.h"
#include "SettingsFileCheck.h"
#include "TriggerManager.h"

#include <QSettings>
#include <QThread>

#include <vector>

namespace {
const char kResolutionGroup[] = "ResolutionManager";
const char kInterpolateKey[] = "currentInterpolateResolutionIndex";
constexpr int kResolutionBinningCapa = 37;
constexpr int kResolutionCapa = 0;
constexpr int kInterpolateWidth = 3264;
constexpr int kInterpolateHeight = 1836;
// Entries up to this list index are the camera's own on the fixed lists.
constexpr int kLastDirectIndex = 2;
} // namespace

ResolutionManager* ResolutionManager::GetInstance()
{
    // Made once, also when the live-view thread and the save thread ask for
    // it first at the same time.
    static ResolutionManager* const instance = new ResolutionManager();
    return instance;
}

bool ResolutionManager::IsFixedListModel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && (c->IsKR32BW() || c->IsVantor23BW());
}

// On fixed-list models, positions 0 to 2 are the same on both sides and later ones are shifted.
// With the initial offset of 3, list index 4 is camera index 7, and FromCameraIndex turns 7 back
// into 4.
int ResolutionManager::ToCameraIndex(int index) const
{
    return IsFixedListModel() && index > kLastDirectIndex ? index + GetBinIndexOffset() : index;
}

// Takes the state as an argument so that Init can use an offset it has just found but not yet
// stored.
int ResolutionManager::FromCameraIndex(const State& st, int cameraIndex)
{
    return IsFixedListModel() && cameraIndex > kLastDirectIndex ? cameraIndex - st.binIndexOffset : cameraIndex;
}

int ResolutionManager::FromCameraIndex(int cameraIndex) const
{
    return FromCameraIndex(state.Get(), cameraIndex);
}

QSize ResolutionManager::GetMaxFrameSize() const
{
    const State now = state.Get();
    return QSize(now.maxWidth, now.maxHeight);
}

// Three bytes per pixel: 5472 x 3648 gives 59885568. The product is an int, so it must stay below
// 2^31.
int ResolutionManager::GetMaxSize() const
{
    const State now = state.Get();
    return now.maxWidth * now.maxHeight * 3;
}

void ResolutionManager::Init()
{
    // Built from the camera first, then stored in one step.
    State fresh = state.Get();
    fresh.resolutionList.clear();
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c) {
        // Without a device only the list is emptied; the sizes and the current choice stay as they
        // were.
        state.Set(fresh);
        return;
    }
    std::vector<char*> texts;
    c->GetResolutionList(texts);
    if (IsFixedListModel()) {
        fresh.resolutionList << "5472x3648" << "2736x1824(2x2Bin_High Speed)" << "1824x1216(3x3Bin_High Speed)"
                             << "2736x1824(2x2Bin)" << "1368x912(4x4Bin)" << "684x456(8x8Bin)";
        // The matching camera entry belongs at list position 3, so its index minus 3 is the
        // offset: found at 6, the offset is 3. With no match the earlier offset stays.
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            const QString text = QString::fromLatin1(texts[i] ? texts[i] : "");
            if (text.contains("2736x1824") && text.contains("Sum")) {
                fresh.binIndexOffset = i - 3;
                break;
            }
        }
        fresh.maxWidth = 5472;
        fresh.maxHeight = 3648;
    } else if (texts.empty()) {
        fresh.maxWidth = c->GetMaxWidth();
        fresh.maxHeight = c->GetMaxHeight();
    } else {
        const bool skipBinned = !c->IsKR38BW() && c->IsSupportCapa(kResolutionBinningCapa);
        // Starting at -1 lets the first entry win even with area 0, and the strict comparison
        // below keeps the earliest of equal areas. The area is 64-bit so that large frames cannot
        // overflow it.
        qint64 largestArea = -1;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            const QString text = QString::fromLatin1(texts[i] ? texts[i] : "");
            if (skipBinned && text.contains("Bin"))
                continue;
            fresh.resolutionList << text;
            const int w = c->GetWidth(i);
            const int h = c->GetHeight(i);
            PROFILE_DEBUG("resolution %d: %d %d ", i, w, h);
            const qint64 area = qint64(w) * h;
            if (area > largestArea) {
                largestArea = area;
                fresh.maxWidth = w;
                fresh.maxHeight = h;
            }
        }
    }
    fresh.lastCameraIndex = c->GetCapaMaxValue(kResolutionCapa);
    // Must come after the search for the offset, which this call uses to translate the camera's
    // index.
    fresh.currentResolution = CurrentResolution(fresh);
    // The two last indexes start equal and differ only when the interpolated entry is added below.
    // SetResolution and IsInterpolateResolution use that difference as the sign that the entry
    // exists.
    fresh.lastListIndex = fresh.lastCameraIndex;
    fresh.interpolateWidth = 0;
    fresh.interpolateHeight = 0;
    if (c->IsBriselII() || c->IsBriselIIS() || c->IsBriselMetrics() || c->IsBriselAF()) {
        fresh.resolutionList << QString("%1x%2").arg(kInterpolateWidth).arg(kInterpolateHeight);
        fresh.interpolateWidth = kInterpolateWidth;
        fresh.interpolateHeight = kInterpolateHeight;
        ++fresh.lastListIndex;
    }
    state.With([&](State& st) {
        // Read again under the lock, since SetConfigPath may have run during the camera calls
        // above.
        fresh.configPath = st.configPath;
        st = fresh;
    });
}

int ResolutionManager::CurrentResolution(const State& st)
{
    // The interpolated choice comes first because the camera itself runs at index 0 then and could
    // not report it.
    if (st.currentInterpolateResolutionIndex != -1)
        return st.currentInterpolateResolutionIndex;
    if (DeviceCore* c = DeviceCore::GetInstance())
        return FromCameraIndex(st, c->GetResolution());
    return st.currentResolution;
}

void ResolutionManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void ResolutionManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    State loaded = state.Get();
    settings.beginGroup(kResolutionGroup);
    loaded.currentInterpolateResolutionIndex =
        settings.value(kInterpolateKey, loaded.currentInterpolateResolutionIndex).toInt();
    settings.endGroup();
    const int current = CurrentResolution(loaded);
    // Writes back just the two fields concerned, so a list that Init rebuilt while the file was
    // being read is not overwritten.
    state.With([&](State& st) {
        st.currentInterpolateResolutionIndex = loaded.currentInterpolateResolutionIndex;
        st.currentResolution = current;
    });
}

void ResolutionManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kResolutionGroup);
    settings.setValue(kInterpolateKey, state.Get().currentInterpolateResolutionIndex);
    settings.endGroup();
}

void ResolutionManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

void ResolutionManager::SetResolution(int index)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    const State now = state.Get();
    const bool interpolated = now.lastListIndex != now.lastCameraIndex;
    int interpolateIndex = -1;
    // With a last camera index of 2 and a last list index of 3, only index 3 is the interpolated
    // entry. Every other index goes to the camera, and -1 is stored to mean no interpolation.
    if (interpolated && index > now.lastCameraIndex && index <= now.lastListIndex) {
        interpolateIndex = index;
        // The camera delivers the full frame; the pipeline interpolates.
        c->SetResolution(0);
    } else {
        c->SetResolution(ToCameraIndex(index));
        if (c->IsBrisel5KRTSP())
            QThread::msleep(1000);
        // Returns the region to its defaults for the new frame size. The interpolated branch
        // leaves the region as it is.
        ROIManager::GetInstance()->SetDefault();
    }
    // Stored after the camera calls, so other threads read the old choice until the switch,
    // including the wait above, is over.
    state.With([&](State& st) {
        st.currentInterpolateResolutionIndex = interpolateIndex;
        st.currentResolution = index;
    });
    SaveConfig();
}

bool ResolutionManager::IsInterpolateResolution() const
{
    const State now = state.Get();
    // Both tests are needed: a loaded choice must not count on a camera whose list has no
    // interpolated entry.
    return now.lastListIndex != now.lastCameraIndex && now.currentInterpolateResolutionIndex != -1;
}

// Changing the resolution is allowed only in trigger mode 0 and with no binning open.
bool ResolutionManager::IsEnableResolution()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return TriggerManager::GetInstance()->GetTriggerMode() == 0 && !(c && c->IsAnyBinOpen());
}

bool ResolutionManager::IsShowResolution()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek3150();
}

// Shows the size of the region the camera reports, not a list entry; without a device the text is
// "0x0".
QString ResolutionManager::ShowResolution()
{
    HLCAM_ROI_ATTR roi{};
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->GetROI(&roi);
    return QString("%1x%2").arg(roi.nWidth).arg(roi.nHeight);
}

// GenICam cameras show their binning text instead of a list entry, and a null text becomes an
// empty string.
QString ResolutionManager::GetResolutionString()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsSupportGenicamCamera()) {
        const char* text = c->GetBinningString();
        return QString::fromLatin1(text ? text : "");
    }
    const State now = state.Get();
    return now.resolutionList.value(now.currentResolution);
}

// Resets the stored choice without writing to the camera. For one camera family the index the
// camera reports is kept as current instead of 0.
void ResolutionManager::SetDefault()
{
    DeviceCore* c = DeviceCore::GetInstance();
    const int current = (c && c->IsTalsi12_18_19()) ? c->GetResolution() : 0;
    state.With([&](State& st) {
        st.currentResolution = current;
        st.currentInterpolateResolutionIndex = -1;
    });
    SaveConfig();
}
