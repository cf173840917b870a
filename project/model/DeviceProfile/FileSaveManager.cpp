// Lifetime, persistence, formats and the video-encoder forwarding of the file
// saving settings.
#include "FileSaveManager.h"

#include "BinningManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "ProfileEnvironment.h"
#include "SettingsFileCheck.h"
#include "VideoRecordManager.h"

#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {
// Without a DeviceCore instance the answer is false, so the HVR choice is treated as it is for a
// monochrome camera.
bool IsColorCamera()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsColorCamera();
}

// The field's current value doubles as the fallback, so a key missing from the file leaves the
// field as it was. LoadConfig relies on this: it fills in the defaults first and then reads over
// them.
void ReadField(QSettings& settings, const QString& key, bool& field)
{
    field = settings.value(key, field).toBool();
}

void ReadField(QSettings& settings, const QString& key, int& field)
{
    field = settings.value(key, field).toInt();
}

void ReadField(QSettings& settings, const QString& key, QString& field)
{
    field = settings.value(key, field).toString();
}

// A duration takes three keys, such as "totalTime.minute", "totalTime.second" and
// "totalTime.millisecond", and each falls back on its own. With the default of 0:1:0, a file that
// holds only a second of 5 yields 0 min 5 s 0 ms.
void ReadField(QSettings& settings, const QString& key, FileSaveManager::TIME_MIN_S_MS& time)
{
    time.minute = settings.value(key + ".minute", time.minute).toInt();
    time.second = settings.value(key + ".second", time.second).toInt();
    time.millisecond = settings.value(key + ".millisecond", time.millisecond).toInt();
}

template <typename T>
void WriteField(QSettings& settings, const QString& key, const T& field)
{
    settings.setValue(key, field);
}

// For a duration this overload and the template above match equally well, and C++ then prefers the
// non-template. The keys must stay the same as those in the matching ReadField.
void WriteField(QSettings& settings, const QString& key, const FileSaveManager::TIME_MIN_S_MS& time)
{
    settings.setValue(key + ".minute", time.minute);
    settings.setValue(key + ".second", time.second);
    settings.setValue(key + ".millisecond", time.millisecond);
}
} // namespace

FileSaveManager* FileSaveManager::GetInstance()
{
    // The local static is initialised once even when several threads call first. The object is
    // never deleted, so it stays usable during static destruction.
    static FileSaveManager* const instance = new FileSaveManager();
    return instance;
}

FileSaveManager::FileSaveManager()
{
    Init();
}

FileSaveManager::~FileSaveManager() = default;

// The new object has its own unlocked mutex; only the data is taken over, under both locks.
FileSaveManager::FileSaveManager(const FileSaveManager& other)
{
    CopyFrom(other);
}

// A move is a plain copy: the source keeps its values and stays fully usable.
FileSaveManager::FileSaveManager(FileSaveManager&& other)
{
    CopyFrom(other);
}

FileSaveManager& FileSaveManager::operator=(const FileSaveManager& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

FileSaveManager& FileSaveManager::operator=(FileSaveManager&& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void FileSaveManager::CopyFrom(const FileSaveManager& other)
{
    // Both locks, always taken in address order so that two copies running
    // in opposite directions cannot deadlock.
    QRecursiveMutex* first = &mutex;
    QRecursiveMutex* second = &other.mutex;
    if (second < first)
        std::swap(first, second);
    QMutexLocker lockFirst(first);
    QMutexLocker lockSecond(second);

    // Assigns just the FileSaveSettings part, so a field added to that struct is copied without
    // further work. Members declared in FileSaveManager itself have to be listed one by one below.
    static_cast<FileSaveSettings&>(*this) = other;
    askedTotalFrame = other.askedTotalFrame;
    totalFrameCap = other.totalFrameCap;
    nameList = other.nameList;
    configPath = other.configPath;
    dialogPath = other.dialogPath;
    fileNamePrefix = other.fileNamePrefix;
    fileIndex = other.fileIndex;
    savePath = other.savePath;
    actualSavePath = other.actualSavePath;
    timeFormatString = other.timeFormatString;
}

FileSaveSettings FileSaveManager::GetSettingsSnapshot() const
{
    QMutexLocker lock(&mutex);
    // The return value is sliced to the FileSaveSettings base and is built before the lock is
    // released, so its fields belong together. Paths, prefix and running number are not part of
    // it.
    return *this;
}

// The strings are the key names in the INI file, so renaming one abandons the values already
// stored under it. The generic visitor lets each field's type pick its ReadField or WriteField
// overload. keepPreviewFlag and the two buffer capacities are left out, so they take their Init
// values on every load. Callers hold the mutex.
template <typename Visit>
void FileSaveManager::VisitStoredFields(Visit&& visit)
{
    visit("useDialogFlag", useDialogFlag);
    visit("dialogPath", dialogPath);
    visit("fileNamePrefix", fileNamePrefix);
    visit("fileNameFormatIndex", fileNameFormatIndex);
    visit("jpgFormatFlag", jpgFormatFlag);
    visit("tifFormatFlag", tifFormatFlag);
    visit("pngFormatFlag", pngFormatFlag);
    visit("dicomFormatFlag", dicomFormatFlag);
    visit("pagedRasterFormatFlag", pagedRasterFormatFlag);
    visit("hvrFormatFlag", hvrFormatFlag);
    visit("timeStampFlag", timeStampFlag);
    visit("savePath", savePath);
    visit("saveWithTimeFormatFlag", saveWithTimeFormatFlag);
    visit("totalFrameFlag", totalFrameFlag);
    visit("totalFrame", totalFrame);
    visit("totalTime", totalTime);
    visit("delayTime", delayTime);
    visit("intervalTime", intervalTime);
    visit("saveAdjustedImageFlag", saveAdjustedImageFlag);
    visit("depthConvertFlag", depthConvertFlag);
    visit("videoFormat", videoFormat);
    visit("autoStopFlag", autoStopFlag);
    visit("ramSaveFlag", ramSaveFlag);
    visit("framesPerStack", framesPerStack);
    visit("ramBufferSetType", ramBufferSetType);
    visit("writeBufferFrames", writeBufferFrames);
    visit("convertHvrToTifFlag", convertHvrToTifFlag);
    visit("convertHvrToPagedRasterFlag", convertHvrToPagedRasterFlag);
}

// Leaves configPath alone, so SetDefault can still write to the current camera's file afterwards.
void FileSaveManager::Init()
{
    QMutexLocker lock(&mutex);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Resets the whole base struct, so it has to come before the two buffer capacities below,
    // which are fields of it.
    static_cast<FileSaveSettings&>(*this) = FileSaveSettings{};
    askedTotalFrame = -1;
    dialogPath = desktop;
    fileNamePrefix = "HAL";
    fileIndex = 1;
    savePath = desktop + "//Image";
    // Empty means not chosen yet: FileSavePath then falls back to savePath.
    actualSavePath.clear();
    // 60 % of the free memory, with the fraction cut off, and half of that for acquisition: 8000
    // MB free gives 4800 and 2400.
    writeBufferCapacity = static_cast<int>(ProfileEnvironment::GetSystemFreeMemoryMB() * 0.6);
    acquireBufferCapacity = writeBufferCapacity / 2;
}

void FileSaveManager::SetConfigPath(const QString& path)
{
    {
        QMutexLocker lock(&mutex);
        configPath = path;
    }
    // Called after the lock's scope has ended, so this class's mutex is not held while the other
    // manager works.
    VideoRecordManager::GetInstance()->SetConfigPath(path);
}

void FileSaveManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    // Leaves before Init, so a file that cannot be opened keeps the current settings instead of
    // resetting them.
    if (!opened)
        return;
    QString folder;
    {
        QMutexLocker lock(&mutex);
        // Clears what the previous camera left behind; otherwise keys missing from this file would
        // keep that camera's values. Locking again inside Init works because the mutex is
        // recursive.
        Init();
        QSettings& settings = *opened;
        settings.beginGroup("FileSaveManager");
        VisitStoredFields([&settings](const char* key, auto& field) { ReadField(settings, key, field); });
        settings.endGroup();
        // Indexes of the pane's lists: values that name no entry behave as
        // the defaults they fall back to.
        if (fileNameFormatIndex < 0 || fileNameFormatIndex > 5)
            fileNameFormatIndex = 1;
        if (videoFormat < 0 || videoFormat > 3)
            videoFormat = 0;
        // Copied under the lock so that the folder can be published after the lock is released.
        folder = savePath;
    }
    VideoRecordManager::GetInstance()->LoadConfig(path);
    CommonKit::SetGlobalDirectory(folder);
}

void FileSaveManager::SaveConfig(const QString& path)
{
    // Held for the whole write, so no setter can change a field between two keys. When the file
    // does not open, the change stays in memory only.
    QMutexLocker lock(&mutex);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("FileSaveManager");
    VisitStoredFields([&settings](const char* key, const auto& field) { WriteField(settings, key, field); });
    settings.endGroup();
}

// The setters call this with the mutex already held, which only a recursive mutex permits.
void FileSaveManager::SaveConfig()
{
    QMutexLocker lock(&mutex);
    SaveConfig(configPath);
}

void FileSaveManager::SetDefault()
{
    Init();
    SaveConfig();
    VideoRecordManager::GetInstance()->SetDefault();
}

void FileSaveManager::SetSaveAdjustedImageChecked(bool checked)
{
    QMutexLocker lock(&mutex);
    saveAdjustedImageFlag = checked;
    SaveConfig();
}

// ---- formats ----------------------------------------------------------------------

bool FileSaveManager::IsHvrFormatChecked()
{
    // Asking can change the settings: under extended dynamic range with neither HVR nor TIFF
    // chosen, HVR is switched on and saved. Otherwise a colour camera gets false while the stored
    // flag stays as it is.
    QMutexLocker lock(&mutex);
    if (BinningManager::GetInstance()->IsExtendDynamicRange() && !hvrFormatFlag && !tifFormatFlag) {
        hvrFormatFlag = true;
        SaveConfig();
        return true;
    }
    return hvrFormatFlag && !IsColorCamera();
}

int FileSaveManager::GetSaveFormat()
{
    // Each format adds its own bit at most once, so the sum works as a bit mask: the default TIFF
    // plus HVR gives 2 + 1 = 3 on a monochrome camera and 2 on a colour one. Through
    // IsHvrFormatChecked this call may also switch HVR on.
    QMutexLocker lock(&mutex);
    int bits = 0;
    if (jpgFormatFlag)
        bits += 8;
    if (tifFormatFlag)
        bits += 2;
    if (pngFormatFlag)
        bits += 4;
    if (dicomFormatFlag)
        bits += 32;
    if (IsHvrFormatChecked())
        bits += 1;
    return bits;
}

// Replaces the whole choice: 10 (8 + 2) turns JPEG and TIFF on and the other formats off.
void FileSaveManager::SetSaveFormat(int bits)
{
    QMutexLocker lock(&mutex);
    jpgFormatFlag = bits & 8;
    tifFormatFlag = bits & 2;
    pngFormatFlag = bits & 4;
    dicomFormatFlag = bits & 32;
    hvrFormatFlag = bits & 1;
    pagedRasterFormatFlag = bits & 64;
}

bool FileSaveManager::IsTifFormatChecked()
{
    QMutexLocker lock(&mutex);
    // TIFF is the fallback when no format counts. This also happens on a colour camera whose only
    // flag is HVR, since HVR adds no bit there.
    if (GetSaveFormat() == 0) {
        tifFormatFlag = true;
        return true;
    }
    return tifFormatFlag;
}

// Also withdraws a multi-page choice that the present camera cannot honour, and does so when there
// is no device. The lock covers only that write, not the question to DeviceCore.
bool FileSaveManager::IsSupportPagedRaster()
{
    DeviceCore* c = DeviceCore::GetInstance();
    const bool supported = c && c->IsOrvek520DCX100();
    if (!supported) {
        QMutexLocker lock(&mutex);
        pagedRasterFormatFlag = false;
    }
    return supported;
}

void FileSaveManager::SetJpgFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    jpgFormatFlag = on;
    // The last remaining format cannot be switched off: with only JPEG chosen, turning it off
    // makes the sum 0 and the flag is set again. The test must follow the assignment to see the
    // new state. The PNG, DICOM and HVR setters work the same way.
    if (GetSaveFormat() == 0)
        jpgFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::SetPngFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    pngFormatFlag = on;
    if (GetSaveFormat() == 0)
        pngFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::SetDicomFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    dicomFormatFlag = on;
    if (GetSaveFormat() == 0)
        dicomFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::SetHvrFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    hvrFormatFlag = on;
    // Under extended dynamic range without TIFF, GetSaveFormat itself turns HVR back on, so the
    // sum is not 0 and HVR still stays chosen.
    if (GetSaveFormat() == 0)
        hvrFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::SetPagedRasterFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    pagedRasterFormatFlag = on;
    if (GetSaveFormat() == 0)
        pagedRasterFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::SetTifFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    tifFormatFlag = on;
    // Extended dynamic range needs HVR or TIFF, so with HVR off TIFF cannot be switched off. This
    // has to run before GetSaveFormat, which would otherwise find neither chosen and switch on HVR
    // instead.
    if (BinningManager::GetInstance()->IsExtendDynamicRange() && !hvrFormatFlag)
        tifFormatFlag = true;
    if (GetSaveFormat() == 0)
        tifFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::Set32BitFormatChecked()
{
    QMutexLocker lock(&mutex);
    // An existing HVR or TIFF choice is kept, both if both are set; HVR is added only when neither
    // is.
    if (!hvrFormatFlag && !tifFormatFlag)
        hvrFormatFlag = true;
    jpgFormatFlag = false;
    pngFormatFlag = false;
    dicomFormatFlag = false;
}

// Expects a single bit. A combined value such as 3 matches no case and gives an empty string.
QString FileSaveManager::GetImageSuffix(int bit)
{
    switch (bit) {
    case 8:
        return ".jpg";
    case 2:
    case 64:
        return ".tif";
    case 4:
        return ".png";
    case 32:
        return ".dcm";
    case 1:
        return ".hvr";
    default:
        return QString();
    }
}

QString FileSaveManager::GetImageSuffix()
{
    // value(0) returns an empty string for an empty list, where indexing would be out of bounds.
    return GetImageSuffixList().value(0);
}

QStringList FileSaveManager::GetImageSuffixList()
{
    QMutexLocker lock(&mutex);
    QStringList list;
    if (jpgFormatFlag)
        list << ".jpg";
    // One entry for both TIFF kinds matters for numbering too: FileSavePath uses up one number per
    // entry, so JPEG with both TIFF kinds takes two numbers, not three.
    if (tifFormatFlag || pagedRasterFormatFlag)
        list << ".tif";
    if (pngFormatFlag)
        list << ".png";
    if (dicomFormatFlag)
        list << ".dcm";
    if (IsHvrFormatChecked())
        list << ".hvr";
    return list;
}

void FileSaveManager::SetVideoFormat(int format)
{
    QMutexLocker lock(&mutex);
    videoFormat = format;
    SaveConfig();
}

// The numbers must follow the order of kVideoChoices, because SetSavedVideoFormat stores the index
// found there as the format. Any value outside 1 to 3 is written as AVI.
QString FileSaveManager::GetVideoSuffix(int format)
{
    switch (format) {
    case 1:
        return ".mp4";
    case 2:
        return ".wma";
    case 3:
        return ".mov";
    default:
        return ".avi";
    }
}

// ---- video encoder ------------------------------------------------------------------

unsigned long FileSaveManager::GetEncoder() const
{
    VideoRecordManager* video = VideoRecordManager::GetInstance();
    // Only AVI (and a container value that names none, which is written as
    // AVI) takes the chosen encoder; the other containers need MPEG-4.
    const int format = videoFormat;
    // The same range that GetVideoSuffix gives a suffix other than ".avi"; the two have to change
    // together when a container is added.
    if (format >= 1 && format <= 3)
        return video->GetEncoder(1);
    return video->GetEncoder();
}

// From here on the methods only forward: VideoRecordManager holds these values, so neither this
// class's mutex nor its SaveConfig is involved.
int FileSaveManager::GetEncoderIndex() const
{
    return VideoRecordManager::GetInstance()->GetEncoderIndex();
}
void FileSaveManager::SetEncoderIndex(int index)
{
    VideoRecordManager::GetInstance()->SetEncoderIndex(index);
}
QStringList FileSaveManager::GetEncoderList() const
{
    return VideoRecordManager::GetInstance()->GetEncoderList();
}
int FileSaveManager::GetPlayFps() const
{
    return VideoRecordManager::GetInstance()->GetPlayFps();
}
void FileSaveManager::SetPlayFps(int fps)
{
    VideoRecordManager::GetInstance()->SetPlayFps(fps);
}
void FileSaveManager::GetPlayFpsRange(int& minimum, int& maximum) const
{
    VideoRecordManager::GetInstance()->GetPlayFpsRange(minimum, maximum);
}
bool FileSaveManager::IsPlayFpsChecked() const
{
    return VideoRecordManager::GetInstance()->IsPlayFpsChecked();
}
void FileSaveManager::SetPlayFpsChecked(bool checked)
{
    VideoRecordManager::GetInstance()->SetPlayFpsChecked(checked);
}
bool FileSaveManager::GetRecordVoiceFlag() const
{
    return VideoRecordManager::GetInstance()->GetRecordVoiceFlag();
}
void FileSaveManager::SetRecordVoiceFlag(bool flag)
{
    VideoRecordManager::GetInstance()->SetRecordVoiceFlag(flag);
}
// Leaves the fields of this class untouched, unlike SetDefault, which resets and saves them before
// calling VideoRecordManager's own SetDefault.
void FileSaveManager::SetVideoConfigDefault()
{
    VideoRecordManager::GetInstance()->SetVideoConfigDefault();
}
