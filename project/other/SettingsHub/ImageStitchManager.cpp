#include "ImageStitchManager.h"
#include "SettingsFileCheck.h"

#include <QSettings>

ImageStitchManager* ImageStitchManager::GetInstance()
{
    static ImageStitchManager* instance = new ImageStitchManager();
    return instance;
}

void ImageStitchManager::SetSpeed(int value)
{
    speed = value;
    SaveConfig(configPath);
}

void ImageStitchManager::GetBackgroundColor(int& r, int& g, int& b) const
{
    r = red;
    g = green;
    b = blue;
}

void ImageStitchManager::SetBackgroundColor(int r, int g, int b)
{
    red = r;
    green = g;
    blue = b;
    SaveConfig(configPath);
}

void ImageStitchManager::SetEDFPyramidLayerIndex(int index)
{
    pyramidLayer = index + 1;
    SaveConfig(configPath);
}

void ImageStitchManager::SetDefault()
{
    speed = 0;
    red = green = blue = 0;
    pyramidLayer = 3;
    SaveConfig(configPath);
}

void ImageStitchManager::LoadConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("ImageStitchManager");
    speed = s.value("speed", 0).toInt();
    red = s.value("red", 0).toInt();
    green = s.value("green", 0).toInt();
    blue = s.value("blue", 0).toInt();
    pyramidLayer = s.value("pyramidLayer", 3).toInt();
    s.endGroup();
}

void ImageStitchManager::SaveConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("ImageStitchManager");
    s.setValue("speed", speed);
    s.setValue("red", red);
    s.setValue("green", green);
    s.setValue("blue", blue);
    s.setValue("pyramidLayer", pyramidLayer);
    s.endGroup();
}
