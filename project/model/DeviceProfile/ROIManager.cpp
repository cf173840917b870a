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
constexpr int kMultiRoiCount = static_cast<int>(0x80000311);
constexpr int kMultiRoiOverlap = static_cast<int>(0x80000312);
constexpr int kMinimumSize = 8;

int AlignDown(int value, int multiple)
{
    return value - value % multiple;
}
} // namespace

ROIManager* ROIManager::instance = nullptr;

ROIManager* ROIManager::GetInstance()
{
    if (!instance)
        instance = new ROIManager();
    return instance;
}

ROIManager::ROIManager()
{
    Init();
}

void ROIManager::Init()
{
    presetSizeList.clear();
    presetSizeList << tr("Full Size") << tr("1/2") << tr("1/4") << tr("1/8");
    roiMode = false;
    presetSizeIndex = 0;
    manualOpIndex = 0;
    roiAttr.bEnable = 0;
    roiAttr.nHOffset = 0;
    roiAttr.nVOffset = 0;
    roiAttr.nWidth = 200;
    roiAttr.nHeight = 200;
    manualROIFlag = 0;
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

HLCAM_ROI_ATTR ROIManager::GetROIAttr()
{
    if (manualOpIndex != 0)
        return roiAttr;
    HLCAM_ROI_ATTR camera{};
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->GetROI(&camera);
    camera.bEnable = roiAttr.bEnable;
    if (roiAttr.bEnable == 0) {
        HLCAM_ROI_ATTR stored = roiAttr;
        stored.bEnable = 0;
        return stored;
    }
    camera.nHOffset = std::min(camera.nHOffset, std::max(0, roiAttr.nHOffset));
    camera.nVOffset = std::min(camera.nVOffset, std::max(0, roiAttr.nVOffset));
    return camera;
}

bool ROIManager::IsROIChecked()
{
    return GetROIAttr().bEnable != 0;
}

bool ROIManager::GetPresetSizeEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return roiAttr.bEnable == 0 && manualOpIndex != 1 && !roiMode && !(c && c->IsAnyBinOpen()) &&
           manualROIFlag != 1;
}

bool ROIManager::IsEnableManualROI()
{
    return GetROIAttr().bEnable == 0 && roiMode && manualROIFlag != 1;
}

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

bool ROIManager::IsSupportROISetting()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return true;
    if (c->IsGenICamCustomUI())
        return true;
    return !(c->IsSupportTDI() || c->IsSupportGenicamCamera());
}

void ROIManager::SetROIAttr(HLCAM_ROI_ATTR attr, bool resetManual)
{
    if (attr.bEnable == 0)
        presetSizeIndex = 0;
    if (resetManual)
        manualROIFlag = 0;
    if (manualOpIndex != 0) {
        SetMultiROIManulAttr(attr, resetManual);
        return;
    }
    roiAttr = attr;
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

void ROIManager::SetROIRect(const HLCAM_ROI_ATTR attr)
{
    roiAttr = attr;
}

void ROIManager::SetROI()
{
    if (manualOpIndex == 1) {
        roiAttr.bEnable = 0;
        return;
    }
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        HLCAM_ROI_ATTR attr = roiAttr;
        c->SetROI(attr);
    }
}

void ROIManager::CloseROI()
{
    PROFILE_DEBUG("%d roiAttr.bEnable", roiAttr.bEnable);
    if (roiAttr.bEnable) {
        roiAttr.bEnable = 0;
        SetROIAttr(roiAttr, true);
    }
}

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

void ROIManager::SetMultiROIManulAttr(HLCAM_ROI_ATTR attr, bool apply)
{
    int W = 0, H = 0;
    CurrentFrameSize(W, H);
    int v = std::clamp(attr.nVOffset, 0, std::max(0, H));
    int h = std::clamp(attr.nHOffset, 0, std::max(0, W));
    int w = std::max(kMinimumSize, std::min(attr.nWidth, W));
    int ht = std::max(kMinimumSize, std::min(attr.nHeight, H));
    v = AlignDown(v, 4);
    h = AlignDown(h, 4);
    ht = AlignDown(ht, 4);
    w = AlignDown(w, 8);
    v = std::max(0, std::min(v, H - ht));
    h = std::max(0, std::min(h, W - w));
    if (attr.bEnable) {
        roiAttr = HLCAM_ROI_ATTR{0, h, v, w, ht};
        SetMultiROIPos(h, v, w, ht);
    }
    if (apply) {
        roiAttr.bEnable = attr.bEnable;
        SetMultiROI(attr.bEnable != 0);
    }
}

void ROIManager::SetMultiROIPos(int h, int v, int w, int ht)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    const int result = c->SetMultiROI(HLCAM_MULTIROI_ATTR{1, 1, h, v, w, ht});
    if (result == kMultiRoiCount)
        NoticeBox::about(QApplication::activeWindow(), tr("MultiROI"),
                         tr("It can support to select no more than 256 ROIs!"));
    else if (result == kMultiRoiOverlap)
        NoticeBox::about(QApplication::activeWindow(), tr("MultiROI"),
                         tr("The ROIs you selected are overlapped!"));
}

void ROIManager::SetMultiROI(bool on)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportMultiROI())
        return;
    c->SetMultiROI(HLCAM_MULTIROI_ATTR{0, on ? 2 : 0, 0, 0, 0, 0});
    emit signalUpdateROIUI();
}

void ROIManager::SetMultiROIFastEnable(bool on)
{
    if (manualOpIndex == 0)
        return;
    roiAttr.bEnable = on ? 1 : 0;
    SetMultiROI(on);
}

void ROIManager::SetMultiROIFastAttr(HLCAM_ROI_ATTR attr)
{
    if (manualOpIndex == 0)
        return;
    int W = 0, H = 0;
    CurrentFrameSize(W, H);
    const int v = std::clamp(attr.nVOffset, 0, std::max(0, H));
    const int h = std::clamp(attr.nHOffset, 0, std::max(0, W));
    const int w = std::max(kMinimumSize, std::min(attr.nWidth, W));
    const int ht = std::max(kMinimumSize, std::min(attr.nHeight, H));
    roiAttr.bEnable = 0;
    SetMultiROIPos(h, v, w, ht);
}

void ROIManager::SetPresetSizeIndex(int index, int frameWidth, int frameHeight)
{
    PROFILE_DEBUG("SetPresetSizeIndex %d %d", frameWidth, frameHeight);
    // Only the four presets exist; anything else is the full frame.
    if (index < 0 || index > 3)
        index = 0;
    presetSizeIndex = index;
    roiAttr.bEnable = index != 0 ? 1 : 0;
    const int shiftedWidth = frameWidth >> index;
    const int shiftedHeight = frameHeight >> index;
    roiAttr.nWidth = AlignDown(shiftedWidth, 4);
    roiAttr.nHeight = AlignDown(shiftedHeight, 4);
    roiAttr.nHOffset = AlignDown((frameWidth - shiftedWidth) / 2, 4);
    roiAttr.nVOffset = AlignDown((frameHeight - shiftedHeight) / 2, 4);
    PROFILE_DEBUG("roi %d %d %d %d", frameWidth, frameHeight, roiAttr.nWidth, roiAttr.nHeight);
    SetROIAttr(roiAttr, true);
    SaveConfig();
}

void ROIManager::SetROIMode(bool on)
{
    roiMode = on;
    emit signalUpdateROIUI();
    SaveConfig();
}

void ROIManager::SetManualROIChecked(bool flag)
{
    manualROIFlag = flag ? 1 : 0;
    emit signalSetROIFrameVisible(manualOpIndex == 0, flag);
    emit signalUpdateROIUI();
}

void ROIManager::slotStopManualROI()
{
    manualROIFlag = 0;
    emit signalUpdateROIUI();
}

void ROIManager::slotScaleFactorChanged(double) {}

void ROIManager::SetManualOperationIndex(int index)
{
    roiAttr.bEnable = 0;
    SetROIAttr(roiAttr, true);
    manualOpIndex = index;
    SaveConfig();
}

void ROIManager::SetDefault()
{
    Init();
    SetROIAttr(roiAttr, true);
    SetMultiROI(false);
    SaveConfig();
}

void ROIManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void ROIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("ROIManager");
    roiMode = settings.value("roiMode", roiMode).toBool();
    presetSizeIndex = settings.value("presetSizeIndex", presetSizeIndex).toInt();
    manualOpIndex = settings.value("manualOpIndex", manualOpIndex).toInt();
    roiAttr.bEnable = settings.value("roiAttr.bEnable", roiAttr.bEnable).toInt();
    roiAttr.nHOffset = settings.value("roiAttr.nHOffset", roiAttr.nHOffset).toInt();
    roiAttr.nVOffset = settings.value("roiAttr.nVOffset", roiAttr.nVOffset).toInt();
    roiAttr.nWidth = settings.value("roiAttr.nWidth", roiAttr.nWidth).toInt();
    roiAttr.nHeight = settings.value("roiAttr.nHeight", roiAttr.nHeight).toInt();
    settings.endGroup();
    // Indexes into the pane's lists: a value from an edited file that names
    // no entry falls back to the first one.
    if (presetSizeIndex < 0 || presetSizeIndex >= presetSizeList.size())
        presetSizeIndex = 0;
    if (manualOpIndex != 0 && manualOpIndex != 1)
        manualOpIndex = 0;
}

void ROIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("ROIManager");
    settings.setValue("roiMode", roiMode);
    settings.setValue("presetSizeIndex", presetSizeIndex);
    settings.setValue("manualOpIndex", manualOpIndex);
    settings.setValue("roiAttr.bEnable", roiAttr.bEnable);
    settings.setValue("roiAttr.nHOffset", roiAttr.nHOffset);
    settings.setValue("roiAttr.nVOffset", roiAttr.nVOffset);
    settings.setValue("roiAttr.nWidth", roiAttr.nWidth);
    settings.setValue("roiAttr.nHeight", roiAttr.nHeight);
    settings.endGroup();
}

void ROIManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}
