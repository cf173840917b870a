#include "CalculateROIManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"
#include "ZoneShapes.h"

#include <QGraphicsScene>
#include <QSettings>

namespace {
constexpr int kWhiteBalance = 0;
constexpr int kBlackBalanceOffset = 2;
constexpr int kFocus = 3;
constexpr int kExposure = 4;
constexpr int kRoiAutoFocusCapa = 33;
constexpr int kAutoFocusStatusCapa = 34;
constexpr int kDefaultSize = 150;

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

CalculateROIManager::CalculateROIManager(int type)
{
    roi.nType = type;
    CalculateROIManager::Init();
}

void CalculateROIManager::Init()
{
    roi.bEnable = 0;
    roi.nHOffset = 0;
    roi.nVOffset = 0;
    roi.nWidth = kDefaultSize;
    roi.nHeight = kDefaultSize;
    if (roi.nType == kFocus) {
        if (DeviceCore* camera = DeviceCore::GetInstance())
            camera->GetCalcROI(&roi);
    }
}

void CalculateROIManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void CalculateROIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(GroupName(roi.nType));
    roi.bEnable = settings.value("roi.bEnable", roi.bEnable).toInt();
    roi.nHOffset = settings.value("roi.nHOffset", roi.nHOffset).toInt();
    roi.nVOffset = settings.value("roi.nVOffset", roi.nVOffset).toInt();
    roi.nWidth = settings.value("roi.nWidth", roi.nWidth).toInt();
    roi.nHeight = settings.value("roi.nHeight", roi.nHeight).toInt();
    settings.endGroup();
    qCDebug(lcDeviceProfile, "[CalculateROIManager::LoadConfig] type:%d roi enable:%d, [%d %d %d %d] %s",
            roi.nType, roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight,
            qUtf8Printable(path));
}

void CalculateROIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(GroupName(roi.nType));
    settings.setValue("roi.bEnable", roi.bEnable);
    settings.setValue("roi.nHOffset", roi.nHOffset);
    settings.setValue("roi.nVOffset", roi.nVOffset);
    settings.setValue("roi.nWidth", roi.nWidth);
    settings.setValue("roi.nHeight", roi.nHeight);
    settings.endGroup();
    qCDebug(lcDeviceProfile, "[CalculateROIManager::SaveConfig] type:%d roi enable:%d, [%d %d %d %d]",
            roi.nType, roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
}

void CalculateROIManager::SaveConfig()
{
    // A manager that has not been given a camera file yet has nothing to
    // write to.
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

void CalculateROIManager::WriteToCamera()
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCalcROI(roi);
}

bool CalculateROIManager::IsROIChecked()
{
    return roi.bEnable != 0;
}

void CalculateROIManager::SetROIChecked(bool checked)
{
    roi.bEnable = checked ? 1 : 0;
    qCDebug(lcDeviceProfile, "[CalculateROIManager::SetROIChecked] type:%d roi enable:%d, [%d %d %d %d]",
            roi.nType, roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
    WriteToCamera();
    emit signalUpdateRegionItem(checked);
    SaveConfig();
}

void CalculateROIManager::RemoveRegionItem()
{
    emit signalUpdateRegionItem(false);
}

QRect CalculateROIManager::GetROI()
{
    return QRect(roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
}

void CalculateROIManager::SetROI(const QRect& rect)
{
    roi.bEnable = 1;
    roi.nHOffset = rect.left();
    roi.nVOffset = rect.top();
    roi.nWidth = rect.width();
    roi.nHeight = rect.height();
    WriteToCamera();
    SaveConfig();
}

void CalculateROIManager::SetROI()
{
    WriteToCamera();
}

void CalculateROIManager::SetDefault()
{
    Init();
    WriteToCamera();
    SaveConfig();
}

void CalculateROIManager::SetStartPoint()
{
    roi.nHOffset = 0;
    roi.nVOffset = 0;
    WriteToCamera();
    SaveConfig();
}

void CalculateROIManager::SetCenter(int frameWidth, int frameHeight)
{
    // Arithmetic shift: an odd negative difference rounds downwards.
    roi.nHOffset = (frameWidth - roi.nWidth) >> 1;
    roi.nVOffset = (frameHeight - roi.nHeight) >> 1;
}

void CalculateROIManager::SetSize(int width, int height)
{
    roi.nWidth = width;
    roi.nHeight = height;
}

void CalculateROIManager::AddRegionItem(QGraphicsScene* scene)
{
    if (!regionItem) {
        regionItem = new ZoneShapes(scene, roi.nType);
        connect(regionItem, &ZoneShapes::signalRegionChanged, this, &CalculateROIManager::slotRegionChanged);
    }
    regionItem->regionRect = QRectF(GetROI());
    regionItem->Update(true);

    // Only one of the exposure, white-balance and focus overlays is the
    // selected one.
    for (CalculateROIManager* other : {GetExposureTimeROI(), GetWhiteBalanceROI(), GetFocusROI()}) {
        if (other != this && other->regionItem)
            other->regionItem->checked = false;
    }
}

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

QObject* CalculateROIManager::GetRegionItem()
{
    return regionItem;
}

void CalculateROIManager::slotRegionChanged(QRectF rect)
{
    qCDebug(lcDeviceProfile, "[CalculateROIManager::slotRegionChanged] type: %d roi enable:%d, [%d %d %d %d]",
            roi.nType, roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
    SetROI(rect.toRect());
}

// ---- SDKCalculateROIManager ------------------------------------------------------

SDKCalculateROIManager::SDKCalculateROIManager(int type) : CalculateROIManager(type) {}

void SDKCalculateROIManager::SetROIChecked(bool checked)
{
    roi.bEnable = checked ? 1 : 0;
    emit signalUpdateRegionItem(checked);
    WriteToCamera();
    qCDebug(lcDeviceProfile, "[SDKCalculateROIManager] SetROIChecked roi enable:%d, [%d %d %d %d]",
            roi.bEnable, roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
    SaveConfig();
}

void SDKCalculateROIManager::SetROI(const QRect& rect)
{
    CalculateROIManager::SetROI(rect);
    WriteToCamera();
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !camera->IsSupportCapa(kRoiAutoFocusCapa))
        return;
    const int autoFocus = camera->GetCapaValue(kRoiAutoFocusCapa);
    if (autoFocus != 1 && autoFocus != 2)
        return;
    // Restart the automatic focus on the new region; a focus run in progress
    // (status 1) picks the region up by itself.
    if (camera->GetCapaValue(kAutoFocusStatusCapa) != 1)
        camera->SetCapaValue(kRoiAutoFocusCapa, 0);
    camera->SetCapaValue(kRoiAutoFocusCapa, autoFocus);
}
