/*
 * Keeps the stitching and focus-merging settings as one locked state that is copied or replaced as
 * a whole. Setters change it in one step and then save it to the configured path. Pointing to
 * another file and loading it are separate calls.
 */
#include "ImageStitchManager.h"
#include "SettingsFileCheck.h"

#include <QSettings>

ImageStitchManager* ImageStitchManager::GetInstance()
{
    static ImageStitchManager* instance = new ImageStitchManager();
    return instance;
}

template <typename F>
void ImageStitchManager::Change(F&& change)
{
    // The lambda returns a copy of the changed state, so the file work runs after the locked step;
    // SaveConfig fetches the state again itself.
    const State now = state.With([&](State& st) {
        change(st);
        return st;
    });
    SaveConfig(now.configPath);
}

void ImageStitchManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void ImageStitchManager::SetSpeed(int value)
{
    Change([value](State& st) { st.speed = value; });
}

void ImageStitchManager::GetBackgroundColor(int& r, int& g, int& b) const
{
    // One snapshot, so the three parts belong to the same colour.
    const State now = state.Get();
    r = now.red;
    g = now.green;
    b = now.blue;
}

void ImageStitchManager::SetBackgroundColor(int r, int g, int b)
{
    Change([=](State& st) {
        st.red = r;
        st.green = g;
        st.blue = b;
    });
}

void ImageStitchManager::SetEDFPyramidLayerIndex(int index)
{
    // The index counts from 0 and the layers from 1: index 2 stores 3, the default.
    Change([index](State& st) { st.pyramidLayer = index + 1; });
}

void ImageStitchManager::SetDefault()
{
    Change([](State& st) {
        st.speed = 0;
        st.red = st.green = st.blue = 0;
        st.pyramidLayer = 3;
    });
}

void ImageStitchManager::LoadConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    // Starts from fixed defaults, not the current values, so a key missing in one camera's file
    // does not keep the previous camera's setting.
    State loaded;
    s.beginGroup("ImageStitchManager");
    loaded.speed = s.value("speed", 0).toInt();
    loaded.red = s.value("red", 0).toInt();
    loaded.green = s.value("green", 0).toInt();
    loaded.blue = s.value("blue", 0).toInt();
    loaded.pyramidLayer = s.value("pyramidLayer", 3).toInt();
    s.endGroup();
    state.With([&](State& st) {
        // Without this the assignment would clear the path that setters save to.
        loaded.configPath = st.configPath;
        st = loaded;
    });
}

void ImageStitchManager::SaveConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    const State now = state.Get();
    QSettings& s = *opened;
    s.beginGroup("ImageStitchManager");
    s.setValue("speed", now.speed);
    s.setValue("red", now.red);
    s.setValue("green", now.green);
    s.setValue("blue", now.blue);
    s.setValue("pyramidLayer", now.pyramidLayer);
    s.endGroup();
}
