/*
 * Holds the multi-frame and unsharp-mask settings as atomics and derives from them what the
 * capture path should do. A setter stores its value and calls SaveConfig(), which copies the path
 * under the mutex and rewrites the whole group; until SetConfigPath() has supplied a path, changes
 * stay in memory only. The rules combine the mode, the flags and frame counts with the trigger
 * mode asked from TriggerManager, and IsTimeIntegral() is the one rule that can itself change and
 * save a setting.
 */
#include "ImageProcessManager.h"

#include "SettingsFileCheck.h"
#include "TriggerManager.h"

#include <QSettings>

namespace {
const char kImageProcessGroup[] = "ImageProcessManager";
}

ImageProcessManager* ImageProcessManager::GetInstance()
{
    // Initialisation of a local static is thread-safe, which matters because several threads call
    // this. The object is never deleted, so a thread still running at exit can go on using it.
    static ImageProcessManager* const instance = new ImageProcessManager();
    return instance;
}

// These values repeat the member initialisers in the header, so change both together. configPath
// is left alone because SetDefault() saves to it right afterwards.
void ImageProcessManager::Init()
{
    mode = 0;
    timeIntegralFlag = false;
    integralTime = 30;
    realTimeDisplayFlag = false;
    imageAverageFlag = false;
    averageNumber = 10;
    imageIntegralFlag = false;
    integralNumber = 1;
    usmFlag = false;
    usmThreshold = 1;
    usmAmount = 1.0f;
}

void ImageProcessManager::SetConfigPath(const QString& path)
{
    QMutexLocker lock(&saveMutex);
    configPath = path;
}

// A key missing from the file keeps the value now in memory, not the default, and a file that
// cannot be opened changes nothing. Values are taken as they stand, without a range check.
void ImageProcessManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kImageProcessGroup);
    mode = settings.value("mode", mode.load()).toInt();
    imageAverageFlag = settings.value("imageAverageFlag", imageAverageFlag.load()).toBool();
    averageNumber = settings.value("averageNumber", averageNumber.load()).toInt();
    imageIntegralFlag = settings.value("imageIntegralFlag", imageIntegralFlag.load()).toBool();
    integralNumber = settings.value("integralNumber", integralNumber.load()).toInt();
    timeIntegralFlag = settings.value("timeIntegralFlag", timeIntegralFlag.load()).toBool();
    integralTime = settings.value("integralTime", integralTime.load()).toInt();
    realTimeDisplayFlag = settings.value("realTimeDisplayFlag", realTimeDisplayFlag.load()).toBool();
    usmFlag = settings.value("usmFlag", usmFlag.load()).toBool();
    usmThreshold = settings.value("usmThreshold", usmThreshold.load()).toInt();
    usmAmount = settings.value("usmAmount", usmAmount.load()).toFloat();
    settings.endGroup();
}

void ImageProcessManager::SaveConfig(const QString& path)
{
    // Held until the last key is set, so two threads saving at once cannot interleave their
    // groups.
    QMutexLocker lock(&saveMutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kImageProcessGroup);
    settings.setValue("mode", mode.load());
    settings.setValue("imageAverageFlag", imageAverageFlag.load());
    settings.setValue("averageNumber", averageNumber.load());
    settings.setValue("imageIntegralFlag", imageIntegralFlag.load());
    settings.setValue("integralNumber", integralNumber.load());
    settings.setValue("timeIntegralFlag", timeIntegralFlag.load());
    settings.setValue("integralTime", integralTime.load());
    settings.setValue("realTimeDisplayFlag", realTimeDisplayFlag.load());
    settings.setValue("usmFlag", usmFlag.load());
    settings.setValue("usmThreshold", usmThreshold.load());
    settings.setValue("usmAmount", usmAmount.load());
    settings.endGroup();
}

void ImageProcessManager::SaveConfig()
{
    // The path is copied in an inner scope because SaveConfig(path) locks saveMutex again. QMutex
    // is not recursive by default, so calling it with the lock still held would deadlock.
    QString path;
    {
        QMutexLocker lock(&saveMutex);
        path = configPath;
    }
    if (!path.isEmpty())
        SaveConfig(path);
}

void ImageProcessManager::SetDefault()
{
    Init();
    SaveConfig();
}

int ImageProcessManager::TriggerMode()
{
    return TriggerManager::GetInstance()->GetTriggerMode();
}

bool ImageProcessManager::IsImageAverage() const
{
    // Averaging fewer than two frames would change nothing, so a count of 1 reads as off.
    // imageAverageFlag plays no part here.
    return mode == 1 && averageNumber >= 2;
}

bool ImageProcessManager::IsImageIntegral() const
{
    // With the defaults (mode 0, one frame, no time span) this is false; a count of 4 or the time
    // flag makes it true. The flag is read directly and not through IsTimeIntegral(), so this rule
    // never clears or saves anything.
    return mode != 1 && (timeIntegralFlag.load() || integralNumber != 1);
}

bool ImageProcessManager::IsRealTimeDisplay() const
{
    return TriggerMode() == 0 && realTimeDisplayFlag && mode == 0;
}

bool ImageProcessManager::IsTimeIntegral()
{
    // In trigger mode 0 the flag is returned untouched. In any other mode it is dropped for good:
    // going back to mode 0 does not bring it back, it has to be set again.
    if (TriggerMode() == 0)
        return timeIntegralFlag.load();
    // Only the call that actually clears the flag writes the file.
    if (timeIntegralFlag.exchange(false))
        SaveConfig();
    return false;
}

int ImageProcessManager::GetFrames() const
{
    // Each mode keeps its own count, so with the defaults mode 1 gives 10 and mode 0 gives 1.
    return mode == 1 ? averageNumber : integralNumber;
}

void ImageProcessManager::SetMode(int value)
{
    mode = value;
    // Cleared before the save so that the mode and the flag reach the file in one write. Returning
    // to mode 0 does not restore the flag.
    if (value == 1)
        timeIntegralFlag = false;
    SaveConfig();
}

void ImageProcessManager::SetFrames(int frames)
{
    // The count of the other mode is kept, so switching modes back and forth loses neither.
    if (mode == 1)
        averageNumber = frames;
    else
        integralNumber = frames;
    SaveConfig();
}

void ImageProcessManager::SetImageAverageChecked(bool checked)
{
    imageAverageFlag = checked;
    SaveConfig();
}

void ImageProcessManager::SetImageAverageNumber(int frames)
{
    averageNumber = frames;
    SaveConfig();
}

void ImageProcessManager::SetImageIntegralChecked(bool checked)
{
    imageIntegralFlag = checked;
    SaveConfig();
}

void ImageProcessManager::SetImageIntegralNumber(int frames)
{
    // Outside mode 1, any value other than 1 turns IsImageIntegral() on.
    integralNumber = frames;
    SaveConfig();
}

void ImageProcessManager::SetTimeIntegralChecked(bool checked)
{
    // Accepted under any trigger mode; if that mode is not 0, the next IsTimeIntegral() call
    // clears it again.
    timeIntegralFlag = checked;
    SaveConfig();
}

void ImageProcessManager::SetIntegralTime(int milliseconds)
{
    integralTime = milliseconds;
    SaveConfig();
}

void ImageProcessManager::SetRealTimeDisplayChecked(bool checked)
{
    realTimeDisplayFlag = checked;
    SaveConfig();
}

void ImageProcessManager::SetUSMChecked(bool checked)
{
    usmFlag = checked;
    SaveConfig();
}

void ImageProcessManager::SetUSMThreshold(int threshold)
{
    usmThreshold = threshold;
    SaveConfig();
}

void ImageProcessManager::SetUSMAmount(float amount)
{
    usmAmount = amount;
    SaveConfig();
}
