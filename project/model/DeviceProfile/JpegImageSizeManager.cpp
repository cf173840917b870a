/*
 * Keeps the JPEG output size in two parallel forms, percentages and pixel counts, with
 * percentageFlag choosing which pair counts. Settings live in one locked State: readers take a
 * copy, writers change it in place. The plain setters go through Change(), which also saves, while
 * SetWidth() and SetHeight() clamp, snap and link the edges in memory only, so their result
 * reaches the file with the next save. The capture side asks GetResizeWidth() and
 * GetResizeHeight(), which turn the active pair into final edges.
 */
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
// Both pixel limits are multiples of 4, so snapping a clamped value cannot push it out of the
// range.
constexpr int kMinPixels = 8;
constexpr int kMaxPixels = 10000;

// frameOther x value / frameEdge in double precision, truncated; the
// caller has checked frameEdge > 0.
int Proportional(int frameOther, int value, int frameEdge)
{
    const int product = frameOther * value;
    // For a 1920 x 1080 frame set to width 1000, the height is 1080 x 1000 / 1920 = 562.5,
    // truncated to 562.
    return static_cast<int>(std::trunc(static_cast<double>(product) / frameEdge));
}
} // namespace

JpegImageSizeManager* JpegImageSizeManager::GetInstance()
{
    static JpegImageSizeManager* const instance = new JpegImageSizeManager();
    return instance;
}

void JpegImageSizeManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

template <typename F>
void JpegImageSizeManager::Change(F&& change)
{
    // The save comes after With() has returned, since SaveConfig() reads the state through Get()
    // itself and the file should not be written under the state's lock.
    state.With([&](State& st) { change(st); });
    SaveConfig();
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
    // Starting from the current state lets each missing key keep its present value.
    State loaded = state.Get();
    settings.beginGroup(kJpegImageSizeGroup);
    loaded.resizeFlag = settings.value("resizeFlag", loaded.resizeFlag).toBool();
    loaded.keepAspectRatioFlag = settings.value("keepAspectRatioFlag", loaded.keepAspectRatioFlag).toBool();
    loaded.percentageFlag = settings.value("percentageFlag", loaded.percentageFlag).toBool();
    loaded.widthPercentage = settings.value("widthPercentage", loaded.widthPercentage).toInt();
    loaded.heightPercentage = settings.value("heightPercentage", loaded.heightPercentage).toInt();
    loaded.widthPixels = settings.value("widthPixels", loaded.widthPixels).toInt();
    loaded.heightPixels = settings.value("heightPixels", loaded.heightPixels).toInt();
    settings.endGroup();
    state.With([&](State& st) {
        // The path is taken from the live state, not from the earlier copy, so a SetConfigPath()
        // that ran during the file read is not undone.
        loaded.configPath = st.configPath;
        st = loaded;
    });
}

void JpegImageSizeManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    // One copy supplies all the keys, so the file never mixes two states. The path itself is not
    // stored.
    const State now = state.Get();
    QSettings& settings = *opened;
    settings.beginGroup(kJpegImageSizeGroup);
    settings.setValue("resizeFlag", now.resizeFlag);
    settings.setValue("keepAspectRatioFlag", now.keepAspectRatioFlag);
    settings.setValue("percentageFlag", now.percentageFlag);
    settings.setValue("widthPercentage", now.widthPercentage);
    settings.setValue("heightPercentage", now.heightPercentage);
    settings.setValue("widthPixels", now.widthPixels);
    settings.setValue("heightPixels", now.heightPixels);
    settings.endGroup();
}

void JpegImageSizeManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

void JpegImageSizeManager::SetDefault()
{
    // Only the path is passed on; the remaining members fall back to their initialisers. Without
    // it the save that follows would find an empty path and write nothing.
    Change([](State& st) { st = State{st.configPath}; });
}

int JpegImageSizeManager::Snap4(int value)
{
    // Adding 0.5 before truncating rounds to the nearest step: 9 gives 2.75, so 8, while 10 gives
    // 3.0, so 12. A value of 1 would give 0, which the lower bound raises to 4.
    const int snapped = static_cast<int>(std::trunc(value * 0.25 + 0.5)) * 4;
    return std::max(snapped, 4);
}

int JpegImageSizeManager::CheckValue(const State& st, int value)
{
    // The unit depends on the active form: 250 becomes 200 as a percentage but stays 250 as
    // pixels. A typed 0 becomes 8 pixels, so it cannot turn into the stored 0 that stands for the
    // frame's own size.
    return st.percentageFlag ? std::clamp(value, kMinPercentage, kMaxPercentage)
                             : std::clamp(value, kMinPixels, kMaxPixels);
}

void JpegImageSizeManager::SetResizeChecked(bool checked)
{
    Change([&](State& st) { st.resizeFlag = checked; });
}

void JpegImageSizeManager::SetPercentageResize(bool percentage)
{
    // Only the choice changes; nothing is converted, and both pairs keep their values.
    Change([&](State& st) { st.percentageFlag = percentage; });
}

void JpegImageSizeManager::SetKeepAspectRatio(bool keep)
{
    Change([&](State& st) {
        st.keepAspectRatioFlag = keep;
        if (keep) {
            st.heightPercentage = st.widthPercentage;
            st.heightPixels = st.widthPixels;
        }
    });
}

void JpegImageSizeManager::SetWidthPercentage(int value)
{
    Change([&](State& st) { st.widthPercentage = value; });
}

void JpegImageSizeManager::SetHeightPercentage(int value)
{
    Change([&](State& st) { st.heightPercentage = value; });
}

void JpegImageSizeManager::SetWidthPixels(int value)
{
    // Stored without clamping or snapping, which is how 0, the frame's own width, can be set.
    Change([&](State& st) { st.widthPixels = value; });
}

void JpegImageSizeManager::SetHeightPixels(int value)
{
    Change([&](State& st) { st.heightPixels = value; });
}

int JpegImageSizeManager::GetWidthPixels(int frameWidth) const
{
    const int pixels = state.Get().widthPixels;
    return pixels == 0 ? frameWidth : pixels;
}

int JpegImageSizeManager::GetHeightPixels(int frameHeight) const
{
    const int pixels = state.Get().heightPixels;
    return pixels == 0 ? frameHeight : pixels;
}

int JpegImageSizeManager::GetWidth(int frameWidth) const
{
    // A single copy keeps the flag and the value in step; two Get() calls could pair a new flag
    // with an old number.
    const State now = state.Get();
    return now.percentageFlag ? now.widthPercentage : (now.widthPixels == 0 ? frameWidth : now.widthPixels);
}

int JpegImageSizeManager::GetHeight(int frameHeight) const
{
    const State now = state.Get();
    return now.percentageFlag ? now.heightPercentage : (now.heightPixels == 0 ? frameHeight : now.heightPixels);
}

void JpegImageSizeManager::SetWidth(int value, int frameWidth, int frameHeight)
{
    state.With([&](State& st) {
        if (st.percentageFlag) {
            st.widthPercentage = CheckValue(st, value);
            if (st.keepAspectRatioFlag)
                st.heightPercentage = st.widthPercentage;
            return;
        }
        // The typed edge is snapped first and the other is derived from the snapped value. At 1920
        // x 1080, a width of 1001 becomes 1000, the height comes out as 562 and snaps to 564. The
        // derived edge is not clamped, only kept at 4 or more.
        st.widthPixels = Snap4(CheckValue(st, value));
        // Without a frame width there is no ratio to keep.
        if (st.keepAspectRatioFlag && frameWidth > 0)
            st.heightPixels = Snap4(Proportional(frameHeight, st.widthPixels, frameWidth));
    });
}

void JpegImageSizeManager::SetHeight(int value, int frameWidth, int frameHeight)
{
    state.With([&](State& st) {
        if (st.percentageFlag) {
            st.heightPercentage = CheckValue(st, value);
            if (st.keepAspectRatioFlag)
                st.widthPercentage = st.heightPercentage;
            return;
        }
        // Mirrors SetWidth() with the edges swapped: at 1920 x 1080, a height of 540 gives a width
        // of 960.
        st.heightPixels = Snap4(CheckValue(st, value));
        if (st.keepAspectRatioFlag && frameHeight > 0)
            st.widthPixels = Snap4(Proportional(frameWidth, st.heightPixels, frameHeight));
    });
}

int JpegImageSizeManager::ResizeEdge(const State& st, int frameEdge, int percentage, int pixels)
{
    // The integer division truncates before snapping: 33 % of 1920 is 633, which becomes 632.
    // Pixel values are returned as stored, without snapping.
    if (st.percentageFlag)
        return Snap4(frameEdge * percentage / 100);
    // 0 (and any value that is no size at all) means the frame's own edge.
    return pixels > 0 ? pixels : frameEdge;
}

int JpegImageSizeManager::GetResizeWidth(int frameWidth) const
{
    // resizeFlag is not consulted here, so callers have to check IsResize() themselves.
    const State now = state.Get();
    return ResizeEdge(now, frameWidth, now.widthPercentage, now.widthPixels);
}

int JpegImageSizeManager::GetResizeHeight(int frameHeight) const
{
    const State now = state.Get();
    return ResizeEdge(now, frameHeight, now.heightPercentage, now.heightPixels);
}
