/*
 * Keeps the region settings in one locked state and carries changes to the camera. A setter
 * changes the state under the lock, copies out what it needs, and only then calls the camera,
 * emits signals or writes the file. SetROIAttr is the junction: presets, closing, defaults and the
 * switch between single and multiple regions all pass through it. It sends a single region
 * directly, or hands over to the multi-region helpers, which fit the rectangle to the frame, send
 * its position and then switch it on or off. Loading fills the state alone; SetROI sends a stored
 * single region afterwards.
 */
#include "ROIManager.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "NoticeBox.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"
#include "SettingsLink.h"

#include <QApplication>
#include <QSettings>

#include <algorithm>

namespace {
// Results of DeviceCore::SetMultiROI that SetMultiROIPos turns into messages. The values are above
// the largest positive int, so the cast makes them negative, matching the signed result they are
// compared with.
constexpr int kMultiRoiCount = static_cast<int>(0x80000311);
constexpr int kMultiRoiOverlap = static_cast<int>(0x80000312);
constexpr int kMinimumSize = 8;

// Rounds towards zero: 1539 to a multiple of 4 gives 1536, but -5 would give -4. Clamp to 0 first
// where the result must not exceed the value.
int AlignDown(int value, int multiple)
{
    return value - value % multiple;
}
} // namespace

ROIManager* ROIManager::GetInstance()
{
    // Never deleted, so the pointer stays valid until the process ends; the language makes the
    // first call safe to race from several threads.
    static ROIManager* const instance = new ROIManager();
    return instance;
}

ROIManager::ROIManager()
{
    Init();
}

// Resets the stored state alone. The camera still holds its old region until SetDefault sends the
// new one.
void ROIManager::Init()
{
    QStringList sizes;
    // The order is fixed: a position in this list is also the shift count in SetPresetSizeIndex,
    // so 1/4 at index 2 means a size shifted right by 2.
    sizes << tr("Full Size") << tr("1/2") << tr("1/4") << tr("1/8");
    State fresh;
    fresh.roiAttr = HLCAM_ROI_ATTR{0, 0, 0, 200, 200};
    fresh.presetSizeList = sizes;
    // The defaults replace the settings, not the file they are saved to.
    state.With([&](State& st) {
        fresh.configPath = st.configPath;
        st = fresh;
    });
}

ROIManager::State ROIManager::Snapshot() const
{
    return state.Get();
}

QStringList ROIManager::GetPresetSizeList() const
{
    return state.With([](const State& st) { return st.presetSizeList; });
}

HLCAM_ROI_ATTR ROIManager::GetStoredROIAttr() const
{
    return Snapshot().roiAttr;
}

bool ROIManager::GetROIMode() const
{
    return Snapshot().roiMode;
}

int ROIManager::GetPresetSizeIndex() const
{
    return Snapshot().presetSizeIndex;
}

int ROIManager::GetManualOperationIndex() const
{
    return Snapshot().manualOpIndex;
}

bool ROIManager::IsStartManualROI() const
{
    return Snapshot().manualROIFlag == 1;
}

QStringList ROIManager::GetManualOpList()
{
    QStringList list;
    list << tr("Single");
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsSupportMultiROI())
        list << tr("Multi");
    return list;
}

// Merges two sources in single-region mode: the size comes from the camera, the on/off state from
// the store, and each offset is the smaller of both. The camera is not asked in multi-region mode.
HLCAM_ROI_ATTR ROIManager::GetROIAttr()
{
    const State now = Snapshot();
    const HLCAM_ROI_ATTR& stored = now.roiAttr;
    if (now.manualOpIndex != 0)
        return stored;
    // Zeroed first, so with no device an active region reads as size 0 x 0 rather than as random
    // values.
    HLCAM_ROI_ATTR camera{};
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->GetROI(&camera);
    camera.bEnable = stored.bEnable;
    if (stored.bEnable == 0)
        return stored;
    // A stored offset of 600 against 592 from the camera gives 592, and against 640 gives 600. A
    // negative stored offset counts as 0.
    camera.nHOffset = std::min(camera.nHOffset, std::max(0, stored.nHOffset));
    camera.nVOffset = std::min(camera.nVOffset, std::max(0, stored.nVOffset));
    return camera;
}

bool ROIManager::IsROIChecked()
{
    return GetROIAttr().bEnable != 0;
}

// Presets need every other use of the region to be off. In single-region mode, picking 1/2
// switches the region on, so this turns false until the region is closed.
bool ROIManager::GetPresetSizeEnable()
{
    const State now = Snapshot();
    DeviceCore* c = DeviceCore::GetInstance();
    return now.roiAttr.bEnable == 0 && now.manualOpIndex != 1 && !now.roiMode && !(c && c->IsAnyBinOpen()) &&
           now.manualROIFlag != 1;
}

// Needs the manual switch on, where GetPresetSizeEnable needs it off, so for one state the two are
// never both offered.
bool ROIManager::IsEnableManualROI()
{
    const bool off = GetROIAttr().bEnable == 0;
    const State now = Snapshot();
    return off && now.roiMode && now.manualROIFlag != 1;
}

// Follows IsEnableManualROI except on one model, where the start row stays locked whatever the
// state.
bool ROIManager::IsEnableManualStartY()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsOrvek3150())
        return false;
    return IsEnableManualROI();
}

bool ROIManager::IsEnableROI()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return !(c && c->IsAnyBinOpen());
}

bool ROIManager::IsSupportFastROI()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return !(c && c->IsOrvek3150());
}

// The order of the tests matters: a camera with the GenICam custom UI keeps the setting even if it
// also reports TDI or GenICam support, which would otherwise hide it.
bool ROIManager::IsSupportROISetting()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return true;
    if (c->IsGenICamCustomUI())
        return true;
    return !(c->IsSupportTDI() || c->IsSupportGenicamCamera());
}

// Stores and applies a region in the current mode. Only single-region mode stores attr here as
// given; in multi-region mode the rectangle is first fitted to the frame by SetMultiROIManulAttr.
// resetManual ends drawing by hand and, in multi-region mode, also decides whether the on/off
// state is applied.
void ROIManager::SetROIAttr(HLCAM_ROI_ATTR attr, bool resetManual)
{
    const bool single = state.With([&](State& st) {
        // No region means the full frame, which is preset 0, so the preset choice follows.
        if (attr.bEnable == 0)
            st.presetSizeIndex = 0;
        if (resetManual)
            st.manualROIFlag = 0;
        const bool one = st.manualOpIndex == 0;
        if (one)
            st.roiAttr = attr;
        return one;
    });
    // The mode was read in the same locked step as the store, so the path taken here matches what
    // was stored. The multi-region path ends here, before the save and the operation log below.
    if (!single) {
        SetMultiROIManulAttr(attr, resetManual);
        return;
    }
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetROI(attr);
    emit signalUpdateROIUI();
    SaveConfig();
    if (attr.bEnable) {
        CameraLogManager::GetInstance()->AddStringLog(
            tr("Set ROI ") +
            QString::asprintf("[%d,%d,%d,%d]", attr.nHOffset, attr.nVOffset, attr.nWidth, attr.nHeight));
    } else {
        SettingsLink::ClearSpectrumSpeedingUp();
        CameraLogManager::GetInstance()->AddStringLog(tr("Set ROI Full"));
    }
}

// Replaces the whole stored struct, bEnable included. Nothing is sent, signalled or saved, and the
// values are not fitted to the frame.
void ROIManager::SetROIRect(const HLCAM_ROI_ATTR attr)
{
    state.With([&](State& st) { st.roiAttr = attr; });
}

// In single-region mode the stored region goes to the camera unchanged. In multi-region mode it is
// only marked as off and the camera is not called.
void ROIManager::SetROI()
{
    HLCAM_ROI_ATTR attr{};
    const bool multi = state.With([&](State& st) {
        if (st.manualOpIndex == 1) {
            st.roiAttr.bEnable = 0;
            return true;
        }
        attr = st.roiAttr;
        return false;
    });
    if (multi)
        return;
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetROI(attr);
}

// Does nothing when the region is already off, which avoids a needless camera call, save and log
// entry. The rectangle is kept; only bEnable is cleared.
void ROIManager::CloseROI()
{
    HLCAM_ROI_ATTR attr{};
    const bool wasOn = state.With([&](State& st) {
        PROFILE_DEBUG("%d roiAttr.bEnable", st.roiAttr.bEnable);
        if (!st.roiAttr.bEnable)
            return false;
        st.roiAttr.bEnable = 0;
        attr = st.roiAttr;
        return true;
    });
    if (!wasOn)
        return;
    SetROIAttr(attr, true);
}

// Both sizes stay 0 without a device. The callers' limits then reduce any rectangle to offset 0
// and the minimum size of 8 x 8.
void ROIManager::CurrentFrameSize(int& width, int& height)
{
    width = 0;
    height = 0;
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        const int resolution = c->GetResolution();
        width = c->GetWidth(resolution);
        height = c->GetHeight(resolution);
    }
}

// Fits the rectangle to the frame, stores it and sends it. On a 5472 x 3648 frame, offset 5000,3
// with size 1001 x 1001 becomes size 1000 x 1000 at 4472,0: the values are rounded down, then the
// horizontal offset is pulled back so that the right edge stays inside.
void ROIManager::SetMultiROIManulAttr(HLCAM_ROI_ATTR attr, bool apply)
{
    int W = 0, H = 0;
    CurrentFrameSize(W, H);
    // std::clamp needs its upper limit not to lie below the lower one, so the frame size is held
    // at 0 or more.
    int v = std::clamp(attr.nVOffset, 0, std::max(0, H));
    int h = std::clamp(attr.nHOffset, 0, std::max(0, W));
    int w = std::max(kMinimumSize, std::min(attr.nWidth, W));
    int ht = std::max(kMinimumSize, std::min(attr.nHeight, H));
    v = AlignDown(v, 4);
    h = AlignDown(h, 4);
    ht = AlignDown(ht, 4);
    w = AlignDown(w, 8);
    // Must follow the rounding, because the room left for the offset depends on the final size.
    v = std::max(0, std::min(v, H - ht));
    h = std::max(0, std::min(h, W - w));
    // The rectangle is replaced only when attr is on, so switching off keeps the last one. With
    // attr on but apply false it is stored as off, and only its position goes to the camera.
    state.With([&](State& st) {
        if (attr.bEnable)
            st.roiAttr = HLCAM_ROI_ATTR{0, h, v, w, ht};
        if (apply)
            st.roiAttr.bEnable = attr.bEnable;
    });
    // The position is sent before the switch, so the camera has the new rectangle when the regions
    // are turned on.
    if (attr.bEnable)
        SetMultiROIPos(h, v, w, ht);
    if (apply)
        SetMultiROI(attr.bEnable != 0);
}

void ROIManager::SetMultiROIPos(int h, int v, int w, int ht)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    const int result = c->SetMultiROI(HLCAM_MULTIROI_ATTR{1, 1, h, v, w, ht});
    QString text;
    if (result == kMultiRoiCount)
        text = tr("It can support to select no more than 256 ROIs!");
    else if (result == kMultiRoiOverlap)
        text = tr("The ROIs you selected are overlapped!");
    // Any other result shows nothing, and without an application object there is no event loop to
    // post the message to.
    if (text.isEmpty() || !qApp)
        return;
    // Told from the GUI thread's event loop once the change is over: the
    // live view changes regions with its lifecycle lock held (from the
    // camera update thread too), and a message box's event loop under that
    // lock would hold up every worker that stops the preview meanwhile (the
    // camera list opened again for a camera that went) until it is answered.
    QMetaObject::invokeMethod(
        qApp, [text] { NoticeBox::about(QApplication::activeWindow(), tr("MultiROI"), text); },
        Qt::QueuedConnection);
}

// Switches the camera's regions without touching the stored state; callers set bEnable themselves.
// A camera without multi-region support gets neither the call nor the signal.
void ROIManager::SetMultiROI(bool on)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportMultiROI())
        return;
    c->SetMultiROI(HLCAM_MULTIROI_ATTR{0, on ? 2 : 0, 0, 0, 0, 0});
    emit signalUpdateROIUI();
}

// Has no effect in single-region mode, where SetROIAttr does the switching. The change is not
// saved here.
void ROIManager::SetMultiROIFastEnable(bool on)
{
    const bool multi = state.With([&](State& st) {
        if (st.manualOpIndex == 0)
            return false;
        st.roiAttr.bEnable = on ? 1 : 0;
        return true;
    });
    if (multi)
        SetMultiROI(on);
}

// Limits each value on its own, without the rounding and edge fit of SetMultiROIManulAttr, and
// does not store the rectangle. It leaves the stored region marked as off;
// SetMultiROIFastEnable(true) is the call that switches it on.
void ROIManager::SetMultiROIFastAttr(HLCAM_ROI_ATTR attr)
{
    int W = 0, H = 0;
    CurrentFrameSize(W, H);
    const int v = std::clamp(attr.nVOffset, 0, std::max(0, H));
    const int h = std::clamp(attr.nHOffset, 0, std::max(0, W));
    const int w = std::max(kMinimumSize, std::min(attr.nWidth, W));
    const int ht = std::max(kMinimumSize, std::min(attr.nHeight, H));
    const bool multi = state.With([&](State& st) {
        if (st.manualOpIndex == 0)
            return false;
        st.roiAttr.bEnable = 0;
        return true;
    });
    if (multi)
        SetMultiROIPos(h, v, w, ht);
}

void ROIManager::SetPresetSizeIndex(int index, int frameWidth, int frameHeight)
{
    PROFILE_DEBUG("SetPresetSizeIndex %d %d", frameWidth, frameHeight);
    // Only the four presets exist; anything else is the full frame.
    if (index < 0 || index > 3)
        index = 0;
    // Each step halves the frame and centres the result. For 5472 x 3648 and index 3 the size is
    // 684 x 456; the horizontal offset (5472 - 684) / 2 = 2394 is rounded down to 2392, and the
    // vertical one is 1596.
    const int shiftedWidth = frameWidth >> index;
    const int shiftedHeight = frameHeight >> index;
    HLCAM_ROI_ATTR attr{};
    // Index 0 is the full frame, so it switches the region off instead of setting one of full
    // size.
    attr.bEnable = index != 0 ? 1 : 0;
    attr.nWidth = AlignDown(shiftedWidth, 4);
    attr.nHeight = AlignDown(shiftedHeight, 4);
    attr.nHOffset = AlignDown((frameWidth - shiftedWidth) / 2, 4);
    attr.nVOffset = AlignDown((frameHeight - shiftedHeight) / 2, 4);
    state.With([&](State& st) {
        st.presetSizeIndex = index;
        st.roiAttr = attr;
    });
    PROFILE_DEBUG("roi %d %d %d %d", frameWidth, frameHeight, attr.nWidth, attr.nHeight);
    SetROIAttr(attr, true);
    // Needed in multi-region mode, where SetROIAttr returns before its own save.
    SaveConfig();
}

void ROIManager::SetROIMode(bool on)
{
    state.With([&](State& st) { st.roiMode = on; });
    emit signalUpdateROIUI();
    SaveConfig();
}

// Only marks the drawing state and tells the views; it is not a saved setting. The first signal
// argument tells them whether the frame belongs to a single region.
void ROIManager::SetManualROIChecked(bool flag)
{
    const bool single = state.With([&](State& st) {
        st.manualROIFlag = flag ? 1 : 0;
        return st.manualOpIndex == 0;
    });
    emit signalSetROIFrameVisible(single, flag);
    emit signalUpdateROIUI();
}

void ROIManager::slotStopManualROI()
{
    state.With([](State& st) { st.manualROIFlag = 0; });
    emit signalUpdateROIUI();
}

void ROIManager::slotScaleFactorChanged(double) {}

void ROIManager::SetManualOperationIndex(int index)
{
    const HLCAM_ROI_ATTR attr = state.With([](State& st) {
        st.roiAttr.bEnable = 0;
        return st.roiAttr;
    });
    // Must run before the index changes: SetROIAttr picks its path by the stored mode, so the
    // region is switched off in the mode it was set in. The other way round, the old mode's region
    // would stay on in the camera.
    SetROIAttr(attr, true);
    state.With([&](State& st) { st.manualOpIndex = index; });
    // Saves again because the save inside SetROIAttr still wrote the old index.
    SaveConfig();
}

// Init puts the mode back to single, so SetROIAttr takes the single-region path. The separate
// SetMultiROI(false) is therefore what switches multiple regions off in the camera.
void ROIManager::SetDefault()
{
    Init();
    SetROIAttr(GetStoredROIAttr(), true);
    SetMultiROI(false);
    SaveConfig();
}

void ROIManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

// Changes the stored state only: no camera call and no signal. Each current value serves as the
// default, so a key absent from the file leaves its setting alone.
void ROIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // Read whole, then stored in one step: a reader on another thread sees
    // either the old settings or the loaded ones.
    State loaded = Snapshot();
    settings.beginGroup("ROIManager");
    loaded.roiMode = settings.value("roiMode", loaded.roiMode).toBool();
    loaded.presetSizeIndex = settings.value("presetSizeIndex", loaded.presetSizeIndex).toInt();
    loaded.manualOpIndex = settings.value("manualOpIndex", loaded.manualOpIndex).toInt();
    HLCAM_ROI_ATTR& attr = loaded.roiAttr;
    attr.bEnable = settings.value("roiAttr.bEnable", attr.bEnable).toInt();
    attr.nHOffset = settings.value("roiAttr.nHOffset", attr.nHOffset).toInt();
    attr.nVOffset = settings.value("roiAttr.nVOffset", attr.nVOffset).toInt();
    attr.nWidth = settings.value("roiAttr.nWidth", attr.nWidth).toInt();
    attr.nHeight = settings.value("roiAttr.nHeight", attr.nHeight).toInt();
    settings.endGroup();
    state.With([&](State& st) {
        // Indexes into the pane's lists: a value from an edited file that
        // names no entry falls back to the first one.
        if (loaded.presetSizeIndex < 0 || loaded.presetSizeIndex >= st.presetSizeList.size())
            loaded.presetSizeIndex = 0;
        if (loaded.manualOpIndex != 0 && loaded.manualOpIndex != 1)
            loaded.manualOpIndex = 0;
        // Drawing a region by hand is not a setting, nor is the file the
        // settings are saved to: a load leaves both as they are.
        loaded.manualROIFlag = st.manualROIFlag;
        // Taken from the live state, not from the snapshot made before the file was read, so a
        // path set by another thread meanwhile is not undone.
        loaded.presetSizeList = st.presetSizeList;
        loaded.configPath = st.configPath;
        st = loaded;
    });
}

void ROIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    // One snapshot for all keys, so the file never mixes values from before and after a change on
    // another thread.
    const State now = Snapshot();
    QSettings& settings = *opened;
    settings.beginGroup("ROIManager");
    settings.setValue("roiMode", now.roiMode);
    settings.setValue("presetSizeIndex", now.presetSizeIndex);
    settings.setValue("manualOpIndex", now.manualOpIndex);
    settings.setValue("roiAttr.bEnable", now.roiAttr.bEnable);
    settings.setValue("roiAttr.nHOffset", now.roiAttr.nHOffset);
    settings.setValue("roiAttr.nVOffset", now.roiAttr.nVOffset);
    settings.setValue("roiAttr.nWidth", now.roiAttr.nWidth);
    settings.setValue("roiAttr.nHeight", now.roiAttr.nHeight);
    settings.endGroup();
}

// Until SetConfigPath gives a path, changes are not written anywhere. The path is copied out so
// the file is written without the lock.
void ROIManager::SaveConfig()
{
    const QString path = state.With([](const State& st) { return st.configPath; });
    if (!path.isEmpty())
        SaveConfig(path);
}
