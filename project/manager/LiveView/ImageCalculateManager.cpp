/*
 * Builds one background record for the camera from two image paths and two switches, and edits the
 * camera's image math. The path and switch setters store their value under the lock and then run
 * SetSubtractBackground, which works on a snapshot of that state, fills the buffer from the files,
 * hands over the record and writes back the switches that survived. The record holds a pointer
 * into the buffer, so the two are changed together. The math getters ask the camera, not the
 * members the setters leave behind.
 */
#include "ImageCalculateManager.h"

#include "DeviceCore.h"
#include "FormatBridge.h"
#include "LiveView.h"
#include "SettingsFileCheck.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int kInfoChannels = 12;

} // namespace

ImageCalculateManager* ImageCalculateManager::GetInstance()
{
    static ImageCalculateManager* instance = new ImageCalculateManager();
    return instance;
}

ImageCalculateManager::ImageCalculateManager() = default;

void ImageCalculateManager::Init()
{
    mathApply = false;
    mathMode = mathValue = 0;
    // A fresh State with only the config path carried over: both switches go off and both image
    // paths become empty.
    state.With([](State& st) { st = State{st.configPath}; });
    buffer.clear();
    record = HLCAM_IMG_BACKGROUND{};
}

void ImageCalculateManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void ImageCalculateManager::SetApply(bool background, bool reference)
{
    state.With([&](State& st) {
        st.backgroundApply = background;
        st.referenceApply = reference;
    });
}

int ImageCalculateManager::SetBackgroundApply(bool on)
{
    state.With([&](State& st) { st.backgroundApply = on; });
    return SetSubtractBackground();
}

int ImageCalculateManager::SetReferenceApply(bool on)
{
    state.With([&](State& st) { st.referenceApply = on; });
    return SetSubtractBackground();
}

int ImageCalculateManager::SetBackgroundPath(const QString& path)
{
    state.With([&](State& st) { st.backgroundPath = path; });
    // Saved before the image is tried, so the path is kept in the settings even when the file
    // turns out to be unreadable.
    SaveConfig();
    return SetSubtractBackground();
}

int ImageCalculateManager::SetReferencePath(const QString& path)
{
    state.With([&](State& st) { st.referencePath = path; });
    SaveConfig();
    return SetSubtractBackground();
}

int ImageCalculateManager::SetSubtractBackground()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // Without a running preview there is no frame geometry to load an image for; the switches are
    // put off rather than left waiting for the next start.
    if (!LiveView::GetInstance()->IsPreviewRunning() || !camera) {
        SetApply(false, false);
        return PreviewStopped;
    }
    const State now = state.Get();
    bool backgroundApply = now.backgroundApply;
    bool referenceApply = now.referenceApply;
    const QString& backgroundPath = now.backgroundPath;
    const QString& referencePath = now.referencePath;
    if (!backgroundApply && !referenceApply) {
        record.bEnable = 0;
        camera->SetBackGround(record);
        return Applied;
    }
    // The geometry of the running preview, as its start set it up (the
    // preview thread rewrites its live record with every frame).
    const HVCAM_FRAME live = LiveView::GetInstance()->GetStartFrame();
    record.nWidth = live.width;
    record.nHeight = live.height;
    record.nElemBytes = live.elementBytes == 1 ? 1 : 2;
    // Three channels only for a camera value of 3 or more; 2 counts as one channel.
    record.nChannels = uint8_t(std::clamp(camera->GetIntInfo(kInfoChannels), 1, 3) == 3 ? 3 : 1);
    // A 1920 x 1080 mono frame with 2-byte elements needs 1920 x 2 x 1080 x 1 = 4147200 bytes.
    const size_t size = size_t(record.nWidth) * record.nElemBytes * record.nHeight * record.nChannels;
    if (size != buffer.size())
        buffer.assign(size, 0);
    record.nImageSize = uint32_t(size);
    record.pBuffer = buffer.data();

    // The file readers take the buffer as a frame record of this geometry.
    HVCAM_FRAME image{};
    image.width = record.nWidth;
    image.height = record.nHeight;
    image.channels = record.nChannels;
    image.elementBytes = record.nElemBytes;
    image.widthStep = uint32_t(record.nWidth) * record.nChannels * record.nElemBytes;
    image.imageSize = record.nImageSize;
    image.buffer = buffer.data();

    // The last failure wins: with both files missing the caller gets ReferenceMissing. A missing
    // background with a good reference returns BackgroundMissing although the reference is in use.
    int result = Applied;
    if (backgroundApply) {
        if (!QFileInfo::exists(backgroundPath)) {
            result = BackgroundMissing;
            backgroundApply = false;
        } else if (!FormatBridge::ReadHVImage(backgroundPath, image)) {
            result = BackgroundUnreadable;
            backgroundApply = false;
        }
    }
    if (referenceApply) {
        if (!QFileInfo::exists(referencePath)) {
            result = ReferenceMissing;
            referenceApply = false;
        } else {
            // With both in use ImageAdd combines the two files into the buffer that the background
            // was just read into; if the background dropped out, the reference is loaded alone.
            const bool read = backgroundApply ? FormatBridge::ImageAdd(backgroundPath, referencePath, image)
                                              : FormatBridge::ReadHVImage(referencePath, image);
            if (!read) {
                result = ReferenceUnreadable;
                referenceApply = false;
            }
        }
    }
    record.bEnable = (backgroundApply || referenceApply) ? 1 : 0;
    // A refusal counts as an error only for an enabled record; for a disabled one the earlier
    // reason stands. Either way both switches go off.
    if (!camera->SetBackGround(record)) {
        if (record.bEnable)
            result = BackgroundUnreadable;
        backgroundApply = referenceApply = false;
    }
    SetApply(backgroundApply, referenceApply);
    return result;
}

void ImageCalculateManager::StopSubtractBackground()
{
    SetApply(false, false);
    record.bEnable = 0;
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetBackGround(record);
}

void ImageCalculateManager::WriteMath(int field, int value)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    HLCAM_IMG_MATH math{};
    // The camera takes the record as a whole, so the present one is fetched first and only the
    // chosen field is changed.
    camera->GetMath(&math);
    if (field == 0)
        math.bEnable = value ? 1 : 0;
    else if (field == 1)
        math.nMode = value;
    else
        math.nValue = value;
    camera->SetMath(math);
}

void ImageCalculateManager::SetMathApply(bool on)
{
    mathApply = on;
    WriteMath(0, on);
}

void ImageCalculateManager::SetMathMode(int mode)
{
    mathMode = mode;
    WriteMath(1, mode);
}

void ImageCalculateManager::SetMathValue(int value)
{
    // Held to the 16-bit range: 70000 becomes 65535 and -5 becomes 0.
    mathValue = std::clamp(value, 0, 65535);
    WriteMath(2, mathValue);
}

bool ImageCalculateManager::GetMathApply()
{
    HLCAM_IMG_MATH math{};
    DeviceCore* camera = DeviceCore::GetInstance();
    return camera && camera->GetMath(&math) && math.bEnable != 0;
}

int ImageCalculateManager::GetMathMode()
{
    HLCAM_IMG_MATH math{};
    DeviceCore* camera = DeviceCore::GetInstance();
    return camera && camera->GetMath(&math) ? math.nMode : 0;
}

int ImageCalculateManager::GetMathValue()
{
    HLCAM_IMG_MATH math{};
    DeviceCore* camera = DeviceCore::GetInstance();
    return camera && camera->GetMath(&math) ? math.nValue : 0;
}

void ImageCalculateManager::SetDefault()
{
    // Init zeroes the record, so the call at the end hands the camera a disabled background. The
    // camera's math mode and value are left alone, and nothing is saved.
    Init();
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        HLCAM_IMG_MATH math{};
        camera->GetMath(&math);
        math.bEnable = 0;
        camera->SetMath(math);
        camera->SetBackGround(record);
    }
}

void ImageCalculateManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    const State current = state.Get();
    s.beginGroup("ImageCalculateManager");
    const QString background = s.value("backgroundPath", current.backgroundPath).toString();
    const QString reference = s.value("referencePath", current.referencePath).toString();
    s.endGroup();
    // Both paths are stored under one lock, so a snapshot never pairs a new background with an old
    // reference. Loading doesn't apply them.
    state.With([&](State& st) {
        st.backgroundPath = background;
        st.referencePath = reference;
    });
}

void ImageCalculateManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    const State now = state.Get();
    s.beginGroup("ImageCalculateManager");
    s.setValue("backgroundPath", now.backgroundPath);
    s.setValue("referencePath", now.referencePath);
    s.endGroup();
}
