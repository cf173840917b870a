/*
 * Keeps one rectangle per calculation type and carries it between the camera, a settings file and
 * an overlay in the graphics scene. Setters edit the record through ChangeRecord under the lock,
 * then usually send it with WriteToCamera and store it with SaveConfig. SetSize, SetCenter and
 * LoadConfig change only the record, so SetROI without arguments must follow for the camera to see
 * it. A region dragged in the scene comes back through slotRegionChanged and ends in SetROI. The
 * SDK subclass adds a second camera write and an autofocus restart.
 */
#include "CalculateROIManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"
#include "ZoneShapes.h"

#include <QGraphicsScene>
#include <QSettings>

namespace {
// These type numbers go to the camera as nType and also form the settings group names, so changing
// one would lose the regions saved under the old number.
constexpr int kWhiteBalance = 0;
constexpr int kBlackBalanceOffset = 2;
constexpr int kFocus = 3;
constexpr int kExposure = 4;
constexpr int kRoiAutoFocusCapa = 33;
constexpr int kAutoFocusStatusCapa = 34;
constexpr int kDefaultSize = 150;

// Type 4 gives "CalculateROIManager4", so the regions can share one file without overwriting each
// other.
QString GroupName(int type)
{
    return QStringLiteral("CalculateROIManager") + QString::number(type);
}
} // namespace

CalculateROIManager* CalculateROIManager::GetWhiteBalanceROI()
{
    static CalculateROIManager* region = new CalculateROIManager(kWhiteBalance);
    return region;
}

CalculateROIManager* CalculateROIManager::GetBlackBalanceOffsetROI()
{
    static CalculateROIManager* region = new SDKCalculateROIManager(kBlackBalanceOffset);
    return region;
}

// Built on the first call and never deleted. As Init asks the camera for the focus region, a
// camera present at that first call already shapes the starting record.
CalculateROIManager* CalculateROIManager::GetFocusROI()
{
    static CalculateROIManager* region = new SDKCalculateROIManager(kFocus);
    return region;
}

CalculateROIManager* CalculateROIManager::GetExposureTimeROI()
{
    static CalculateROIManager* region = new CalculateROIManager(kExposure);
    return region;
}

CalculateROIManager::CalculateROIManager(int type) : type(type)
{
    // Named with its class because a constructor runs this class's Init in any case; a subclass is
    // not yet built at this point.
    CalculateROIManager::Init();
}

// Returns a copy made under the same lock, so a caller can log exactly what it stored even if
// another thread changes the record next.
template <typename F>
HLCAM_CALC_ROI_ATTR CalculateROIManager::ChangeRecord(F&& change)
{
    return state.With([&](State& st) {
        change(st.roi);
        return st.roi;
    });
}

void CalculateROIManager::LogRecord(const char* where, const HLCAM_CALC_ROI_ATTR& roi) const
{
    qCDebug(lcDeviceProfile, "[%s] type:%d roi enable:%d, [%d %d %d %d]", where, type, roi.bEnable, roi.nHOffset,
            roi.nVOffset, roi.nWidth, roi.nHeight);
}

void CalculateROIManager::Init()
{
    HLCAM_CALC_ROI_ATTR fresh{};
    fresh.nType = type;
    fresh.bEnable = 0;
    fresh.nHOffset = 0;
    fresh.nVOffset = 0;
    fresh.nWidth = kDefaultSize;
    fresh.nHeight = kDefaultSize;
    // The focus region starts from what the camera reports. The record is filled with defaults
    // first, so without a camera it stays disabled, 150 by 150 at the origin, like the others.
    if (type == kFocus) {
        if (DeviceCore* camera = DeviceCore::GetInstance())
            camera->GetCalcROI(&fresh);
    }
    ChangeRecord([&](HLCAM_CALC_ROI_ATTR& roi) { roi = fresh; });
}

void CalculateROIManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

// A file that cannot be opened changes nothing, and missing keys keep their current values. The
// type is not read from the file, so it stays the one given at construction. Neither the camera
// nor the overlay is told.
void CalculateROIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // Read whole, then stored in one step.
    HLCAM_CALC_ROI_ATTR loaded = GetRecord();
    settings.beginGroup(GroupName(type));
    loaded.bEnable = settings.value("roi.bEnable", loaded.bEnable).toInt();
    loaded.nHOffset = settings.value("roi.nHOffset", loaded.nHOffset).toInt();
    loaded.nVOffset = settings.value("roi.nVOffset", loaded.nVOffset).toInt();
    loaded.nWidth = settings.value("roi.nWidth", loaded.nWidth).toInt();
    loaded.nHeight = settings.value("roi.nHeight", loaded.nHeight).toInt();
    settings.endGroup();
    ChangeRecord([&](HLCAM_CALC_ROI_ATTR& roi) { roi = loaded; });
    qCDebug(lcDeviceProfile, "[CalculateROIManager::LoadConfig] type:%d roi enable:%d, [%d %d %d %d] %s", type,
            loaded.bEnable, loaded.nHOffset, loaded.nVOffset, loaded.nWidth, loaded.nHeight, qUtf8Printable(path));
}

void CalculateROIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    const HLCAM_CALC_ROI_ATTR roi = GetRecord();
    QSettings& settings = *opened;
    settings.beginGroup(GroupName(type));
    settings.setValue("roi.bEnable", roi.bEnable);
    settings.setValue("roi.nHOffset", roi.nHOffset);
    settings.setValue("roi.nVOffset", roi.nVOffset);
    settings.setValue("roi.nWidth", roi.nWidth);
    settings.setValue("roi.nHeight", roi.nHeight);
    settings.endGroup();
    LogRecord("CalculateROIManager::SaveConfig", roi);
}

void CalculateROIManager::SaveConfig()
{
    // A manager that has not been given a camera file yet has nothing to
    // write to.
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

// Sends the record as it is at the moment of the call. Without a camera the stored record simply
// waits for a later write.
void CalculateROIManager::WriteToCamera()
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCalcROI(GetRecord());
}

bool CalculateROIManager::IsROIChecked()
{
    return GetRecord().bEnable != 0;
}

// Here the camera gets the new flag before the signal goes out, so a slot runs with the camera
// already updated. The rectangle is kept when the region is switched off.
void CalculateROIManager::SetROIChecked(bool checked)
{
    const HLCAM_CALC_ROI_ATTR roi = ChangeRecord([&](HLCAM_CALC_ROI_ATTR& r) { r.bEnable = checked ? 1 : 0; });
    LogRecord("CalculateROIManager::SetROIChecked", roi);
    WriteToCamera();
    emit signalUpdateRegionItem(checked);
    SaveConfig();
}

// Asks for the overlay to go through the signal alone; the stored enable flag does not change, so
// the region stays active on the camera.
void CalculateROIManager::RemoveRegionItem()
{
    emit signalUpdateRegionItem(false);
}

QRect CalculateROIManager::GetROI()
{
    const HLCAM_CALC_ROI_ATTR roi = GetRecord();
    return QRect(roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
}

// Setting a rectangle also enables the region, even if it was switched off before.
void CalculateROIManager::SetROI(const QRect& rect)
{
    ChangeRecord([&](HLCAM_CALC_ROI_ATTR& roi) {
        roi.bEnable = 1;
        roi.nHOffset = rect.left();
        roi.nVOffset = rect.top();
        roi.nWidth = rect.width();
        roi.nHeight = rect.height();
    });
    WriteToCamera();
    SaveConfig();
}

// Pushes the stored record without saving it, which suits a call after LoadConfig or after SetSize
// and SetCenter.
void CalculateROIManager::SetROI()
{
    WriteToCamera();
}

// The reset is also written to the file. For the focus region Init reads the camera's own region
// when there is one, so that region, not the 150 by 150 square, is what gets sent and saved.
void CalculateROIManager::SetDefault()
{
    Init();
    WriteToCamera();
    SaveConfig();
}

// Moves the region to the origin; its size and enable flag stay.
void CalculateROIManager::SetStartPoint()
{
    ChangeRecord([](HLCAM_CALC_ROI_ATTR& roi) {
        roi.nHOffset = 0;
        roi.nVOffset = 0;
    });
    WriteToCamera();
    SaveConfig();
}

// Uses the stored size, so SetSize has to come first. A frame 1920 wide with a region of 150 gives
// offset 885. A region of 151 in a frame of 100 gives -51, which shifts to -26, where division by
// 2 would give -25.
void CalculateROIManager::SetCenter(int frameWidth, int frameHeight)
{
    ChangeRecord([&](HLCAM_CALC_ROI_ATTR& roi) {
        // Arithmetic shift: an odd negative difference rounds downwards.
        roi.nHOffset = (frameWidth - roi.nWidth) >> 1;
        roi.nVOffset = (frameHeight - roi.nHeight) >> 1;
    });
}

// The offsets stay as they were, so a centred region is no longer centred until SetCenter is
// called again.
void CalculateROIManager::SetSize(int width, int height)
{
    ChangeRecord([&](HLCAM_CALC_ROI_ATTR& roi) {
        roi.nWidth = width;
        roi.nHeight = height;
    });
}

void CalculateROIManager::AddRegionItem(QGraphicsScene* scene)
{
    // The overlay is made once and then reused. Connecting inside this block keeps repeated calls
    // from adding connections, which would run the slot several times per drag. The scene argument
    // matters only on that first call.
    if (!regionItem) {
        regionItem = new ZoneShapes(scene, type);
        connect(regionItem, &ZoneShapes::signalRegionChanged, this, &CalculateROIManager::slotRegionChanged);
    }
    // Refreshed on every call, since the record may have changed while the overlay was hidden.
    regionItem->regionRect = QRectF(GetROI());
    regionItem->Update(true);

    // Only one of the exposure, white-balance and focus overlays is the
    // selected one.
    for (CalculateROIManager* other : {GetExposureTimeROI(), GetWhiteBalanceROI(), GetFocusROI()}) {
        // A region that has not been shown yet has no overlay, hence the null check.
        if (other != this && other->regionItem)
            other->regionItem->checked = false;
    }
}

// Hides the overlay but keeps the object, so a later AddRegionItem can show it again.
void CalculateROIManager::RemoveRegionItem(QGraphicsScene*)
{
    if (regionItem)
        regionItem->Update(false);
}

bool CalculateROIManager::IsChecked()
{
    return regionItem && regionItem->checked;
}

bool CalculateROIManager::IsMouseHover()
{
    return regionItem && regionItem->mouseHover;
}

// Has no effect before the overlay exists; the request is not remembered for later.
void CalculateROIManager::SetChecked(bool checked)
{
    if (regionItem)
        regionItem->checked = checked;
}

void CalculateROIManager::MoveTo(const QPointF& pos)
{
    if (regionItem)
        regionItem->SetPos(pos);
}

// Null until AddRegionItem has run once, so callers must check it.
QObject* CalculateROIManager::GetRegionItem()
{
    return regionItem;
}

void CalculateROIManager::slotRegionChanged(QRectF rect)
{
    // Logs the record before SetROI replaces it, so the line shows the region the drag started
    // from.
    LogRecord("CalculateROIManager::slotRegionChanged", GetRecord());
    // The scene works in fractions while the record holds whole pixels; toRect rounds, so a left
    // edge of 10.6 becomes 11.
    SetROI(rect.toRect());
}

// ---- SDKCalculateROIManager ------------------------------------------------------

SDKCalculateROIManager::SDKCalculateROIManager(int type) : CalculateROIManager(type) {}

void SDKCalculateROIManager::SetROIChecked(bool checked)
{
    const HLCAM_CALC_ROI_ATTR roi = ChangeRecord([&](HLCAM_CALC_ROI_ATTR& r) { r.bEnable = checked ? 1 : 0; });
    // The signal goes out before the camera write here, the reverse of the base class, so slots
    // run while the camera still has the old flag.
    emit signalUpdateRegionItem(checked);
    WriteToCamera();
    LogRecord("SDKCalculateROIManager::SetROIChecked", roi);
    SaveConfig();
}

void SDKCalculateROIManager::SetROI(const QRect& rect)
{
    // The base version stores, sends and saves the region, so all of that is done even when the
    // autofocus part below returns early.
    CalculateROIManager::SetROI(rect);
    WriteToCamera();
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !camera->IsSupportCapa(kRoiAutoFocusCapa))
        return;
    // Read before the restart writes 0, as this is the mode that has to be put back afterwards.
    const int autoFocus = camera->GetCapaValue(kRoiAutoFocusCapa);
    // Modes other than 1 and 2 need no restart, so the new region is all they get.
    if (autoFocus != 1 && autoFocus != 2)
        return;
    // Restart the automatic focus on the new region; a focus run in progress
    // (status 1) picks the region up by itself.
    if (camera->GetCapaValue(kAutoFocusStatusCapa) != 1)
        camera->SetCapaValue(kRoiAutoFocusCapa, 0);
    // With mode 2 and no run in progress the camera gets 0 and then 2; during a run it gets just
    // the 2.
    camera->SetCapaValue(kRoiAutoFocusCapa, autoFocus);
}
