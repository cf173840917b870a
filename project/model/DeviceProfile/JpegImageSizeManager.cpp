#include "JpegImageSizeManager.h"

#include "CommonKit.h"
#include "SettingsFileCheck.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {
const char kJpegImageSizeGroup[] = "JpegImageSizeManager";
constexpr int kMinPercentage = 1;
constexpr int kMaxPercentage = 200;
constexpr int kMinPixels = 8;
constexpr int kMaxPixels = 10000;

// frameOther x value / frameEdge in double precision, truncated; the
// caller has checked frameEdge > 0.
int Proportional(int frameOther, int value, int frameEdge)
{
    const int product = frameOther * value;
    return static_cast<int>(std::trunc(static_cast<double>(product) / frameEdge));
}
} // namespace

JpegImageSizeManager* JpegImageSizeManager::instance = nullptr;

JpegImageSizeManager* JpegImageSizeManager::GetInstance()
{
    if (!instance)
        instance = new JpegImageSizeManager();
    return instance;
}

void JpegImageSizeManager::Init()
{
    resizeFlag = false;
    keepAspectRatioFlag = false;
    percentageFlag = false;
    widthPercentage = 100;
    heightPercentage = 100;
    widthPixels = 0;
    heightPixels = 0;
}

void JpegImageSizeManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void JpegImageSizeManager::LoadConfig()
{
    LoadConfig(CommonKit::GetConfigurePath(kJpegImageSizeGroup));
}

void JpegImageSizeManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kJpegImageSizeGroup);
    resizeFlag = settings.value("resizeFlag", resizeFlag).toBool();
    keepAspectRatioFlag = settings.value("keepAspectRatioFlag", keepAspectRatioFlag).toBool();
    percentageFlag = settings.value("percentageFlag", percentageFlag).toBool();
    widthPercentage = settings.value("widthPercentage", widthPercentage).toInt();
    heightPercentage = settings.value("heightPercentage", heightPercentage).toInt();
    widthPixels = settings.value("widthPixels", widthPixels).toInt();
    heightPixels = settings.value("heightPixels", heightPixels).toInt();
    settings.endGroup();
}

void JpegImageSizeManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kJpegImageSizeGroup);
    settings.setValue("resizeFlag", resizeFlag);
    settings.setValue("keepAspectRatioFlag", keepAspectRatioFlag);
    settings.setValue("percentageFlag", percentageFlag);
    settings.setValue("widthPercentage", widthPercentage);
    settings.setValue("heightPercentage", heightPercentage);
    settings.setValue("widthPixels", widthPixels);
    settings.setValue("heightPixels", heightPixels);
    settings.endGroup();
}

void JpegImageSizeManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

void JpegImageSizeManager::SetDefault()
{
    Init();
    SaveConfig();
}

int JpegImageSizeManager::Snap4(int value)
{
    const int snapped = static_cast<int>(std::trunc(value * 0.25 + 0.5)) * 4;
    return std::max(snapped, 4);
}

int JpegImageSizeManager::CheckValue(int value) const
{
    return percentageFlag ? std::clamp(value, kMinPercentage, kMaxPercentage)
                          : std::clamp(value, kMinPixels, kMaxPixels);
}

void JpegImageSizeManager::SetResizeChecked(bool checked)
{
    resizeFlag = checked;
    SaveConfig();
}

void JpegImageSizeManager::SetPercentageResize(bool percentage)
{
    percentageFlag = percentage;
    SaveConfig();
}

void JpegImageSizeManager::SetKeepAspectRatio(bool keep)
{
    keepAspectRatioFlag = keep;
    if (keep) {
        heightPercentage = widthPercentage;
        heightPixels = widthPixels;
    }
    SaveConfig();
}

void JpegImageSizeManager::SetWidthPercentage(int value)
{
    widthPercentage = value;
    SaveConfig();
}

void JpegImageSizeManager::SetHeightPercentage(int value)
{
    heightPercentage = value;
    SaveConfig();
}

void JpegImageSizeManager::SetWidthPixels(int value)
{
    widthPixels = value;
    SaveConfig();
}

void JpegImageSizeManager::SetHeightPixels(int value)
{
    heightPixels = value;
    SaveConfig();
}

int JpegImageSizeManager::GetWidthPixels(int frameWidth) const
{
    return widthPixels == 0 ? frameWidth : widthPixels;
}

int JpegImageSizeManager::GetHeightPixels(int frameHeight) const
{
    return heightPixels == 0 ? frameHeight : heightPixels;
}

int JpegImageSizeManager::GetWidth(int frameWidth) const
{
    return percentageFlag ? widthPercentage : GetWidthPixels(frameWidth);
}

int JpegImageSizeManager::GetHeight(int frameHeight) const
{
    return percentageFlag ? heightPercentage : GetHeightPixels(frameHeight);
}

void JpegImageSizeManager::SetWidth(int value, int frameWidth, int frameHeight)
{
    if (percentageFlag) {
        widthPercentage = CheckValue(value);
        if (keepAspectRatioFlag)
            heightPercentage = widthPercentage;
        return;
    }
    widthPixels = Snap4(CheckValue(value));
    // Without a frame width there is no ratio to keep.
    if (keepAspectRatioFlag && frameWidth > 0)
        heightPixels = Snap4(Proportional(frameHeight, widthPixels, frameWidth));
}

void JpegImageSizeManager::SetHeight(int value, int frameWidth, int frameHeight)
{
    if (percentageFlag) {
        heightPercentage = CheckValue(value);
        if (keepAspectRatioFlag)
            widthPercentage = heightPercentage;
        return;
    }
    heightPixels = Snap4(CheckValue(value));
    if (keepAspectRatioFlag && frameHeight > 0)
        widthPixels = Snap4(Proportional(frameWidth, heightPixels, frameHeight));
}

int JpegImageSizeManager::ResizeEdge(int frameEdge, int percentage, int pixels) const
{
    if (percentageFlag)
        return Snap4(frameEdge * percentage / 100);
    // 0 (and any value that is no size at all) means the frame's own edge.
    return pixels > 0 ? pixels : frameEdge;
}

int JpegImageSizeManager::GetResizeWidth(int frameWidth) const
{
    return ResizeEdge(frameWidth, widthPercentage, widthPixels);
}

int JpegImageSizeManager::GetResizeHeight(int frameHeight) const
{
    return ResizeEdge(frameHeight, heightPercentage, heightPixels);
}
