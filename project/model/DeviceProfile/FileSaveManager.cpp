// Lifetime, persistence, formats and the video-encoder forwarding of the file
// saving settings.
#include "FileSaveManager.h"

#include "BinningManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "ProfileEnvironment.h"
#include "VideoRecordManager.h"

#include <QSettings>
#include <QStandardPaths>

#include <utility>

FileSaveManager* FileSaveManager::instance = nullptr;

namespace {
bool IsColorCamera()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsColorCamera();
}

void ReadTime(QSettings& settings, const QString& key, FileSaveManager::TIME_MIN_S_MS& time)
{
    time.minute = settings.value(key + ".minute", time.minute).toInt();
    time.second = settings.value(key + ".second", time.second).toInt();
    time.millisecond = settings.value(key + ".millisecond", time.millisecond).toInt();
}

void WriteTime(QSettings& settings, const QString& key, const FileSaveManager::TIME_MIN_S_MS& time)
{
    settings.setValue(key + ".minute", time.minute);
    settings.setValue(key + ".second", time.second);
    settings.setValue(key + ".millisecond", time.millisecond);
}
} // namespace

FileSaveManager* FileSaveManager::GetInstance()
{
    if (!instance)
        instance = new FileSaveManager();
    return instance;
}

FileSaveManager::FileSaveManager()
{
    Init();
}

FileSaveManager::~FileSaveManager() = default;

FileSaveManager::FileSaveManager(const FileSaveManager& other)
{
    CopyFrom(other);
}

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

    nameList = other.nameList;
    configPath = other.configPath;
    useDialogFlag = other.useDialogFlag;
    dialogPath = other.dialogPath;
    fileNamePrefix = other.fileNamePrefix;
    fileNameFormatIndex = other.fileNameFormatIndex;
    fileIndex = other.fileIndex;
    jpgFormatFlag = other.jpgFormatFlag;
    tifFormatFlag = other.tifFormatFlag;
    pngFormatFlag = other.pngFormatFlag;
    dicomFormatFlag = other.dicomFormatFlag;
    pagedRasterFormatFlag = other.pagedRasterFormatFlag;
    hvrFormatFlag = other.hvrFormatFlag;
    timeStampFlag = other.timeStampFlag;
    savePath = other.savePath;
    actualSavePath = other.actualSavePath;
    saveWithTimeFormatFlag = other.saveWithTimeFormatFlag;
    timeFormatString = other.timeFormatString;
    totalFrameFlag = other.totalFrameFlag;
    totalFrame = other.totalFrame;
    totalTime = other.totalTime;
    delayTime = other.delayTime;
    intervalTime = other.intervalTime;
    saveAdjustedImageFlag = other.saveAdjustedImageFlag;
    keepPreviewFlag = other.keepPreviewFlag;
    depthConvertFlag = other.depthConvertFlag;
    videoFormat = other.videoFormat;
    autoStopFlag = other.autoStopFlag;
    ramSaveFlag = other.ramSaveFlag;
    framesPerStack = other.framesPerStack;
    ramBufferSetType = other.ramBufferSetType;
    writeBufferFrames = other.writeBufferFrames;
    acquireBufferCapacity = other.acquireBufferCapacity;
    writeBufferCapacity = other.writeBufferCapacity;
    convertHvrToTifFlag = other.convertHvrToTifFlag;
    convertHvrToPagedRasterFlag = other.convertHvrToPagedRasterFlag;
}

void FileSaveManager::Init()
{
    QMutexLocker lock(&mutex);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    useDialogFlag = false;
    dialogPath = desktop;
    fileNamePrefix = "HAL";
    fileNameFormatIndex = 1;
    fileIndex = 1;
    jpgFormatFlag = false;
    tifFormatFlag = true;
    pngFormatFlag = false;
    dicomFormatFlag = false;
    pagedRasterFormatFlag = false;
    hvrFormatFlag = true;
    timeStampFlag = false;
    savePath = desktop + "//Image";
    actualSavePath.clear();
    saveWithTimeFormatFlag = false;
    totalFrameFlag = true;
    totalFrame = 1;
    totalTime = {0, 1, 0};
    delayTime = {0, 0, 0};
    intervalTime = {0, 0, 0};
    saveAdjustedImageFlag = false;
    keepPreviewFlag = true;
    depthConvertFlag = false;
    videoFormat = 0;
    autoStopFlag = true;
    ramSaveFlag = true;
    framesPerStack = 1;
    ramBufferSetType = 0;
    writeBufferFrames = 2;
    writeBufferCapacity = static_cast<int>(ProfileEnvironment::GetSystemFreeMemoryMB() * 0.6);
    acquireBufferCapacity = writeBufferCapacity / 2;
    convertHvrToTifFlag = false;
    convertHvrToPagedRasterFlag = false;
}

void FileSaveManager::SetConfigPath(const QString& path)
{
    {
        QMutexLocker lock(&mutex);
        configPath = path;
    }
    VideoRecordManager::GetInstance()->SetConfigPath(path);
}

void FileSaveManager::LoadConfig(const QString& path)
{
    QString folder;
    {
        QMutexLocker lock(&mutex);
        Init();
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup("FileSaveManager");
        useDialogFlag = settings.value("useDialogFlag", useDialogFlag).toBool();
        dialogPath = settings.value("dialogPath", dialogPath).toString();
        fileNamePrefix = settings.value("fileNamePrefix", fileNamePrefix).toString();
        fileNameFormatIndex = settings.value("fileNameFormatIndex", fileNameFormatIndex).toInt();
        jpgFormatFlag = settings.value("jpgFormatFlag", jpgFormatFlag).toBool();
        tifFormatFlag = settings.value("tifFormatFlag", tifFormatFlag).toBool();
        pngFormatFlag = settings.value("pngFormatFlag", pngFormatFlag).toBool();
        dicomFormatFlag = settings.value("dicomFormatFlag", dicomFormatFlag).toBool();
        pagedRasterFormatFlag = settings.value("pagedRasterFormatFlag", pagedRasterFormatFlag).toBool();
        hvrFormatFlag = settings.value("hvrFormatFlag", hvrFormatFlag).toBool();
        timeStampFlag = settings.value("timeStampFlag", timeStampFlag).toBool();
        savePath = settings.value("savePath", savePath).toString();
        saveWithTimeFormatFlag = settings.value("saveWithTimeFormatFlag", saveWithTimeFormatFlag).toBool();
        totalFrameFlag = settings.value("totalFrameFlag", totalFrameFlag).toBool();
        totalFrame = settings.value("totalFrame", totalFrame).toInt();
        ReadTime(settings, "totalTime", totalTime);
        ReadTime(settings, "delayTime", delayTime);
        ReadTime(settings, "intervalTime", intervalTime);
        saveAdjustedImageFlag = settings.value("saveAdjustedImageFlag", saveAdjustedImageFlag).toBool();
        depthConvertFlag = settings.value("depthConvertFlag", depthConvertFlag).toBool();
        videoFormat = settings.value("videoFormat", videoFormat).toInt();
        autoStopFlag = settings.value("autoStopFlag", autoStopFlag).toBool();
        ramSaveFlag = settings.value("ramSaveFlag", ramSaveFlag).toBool();
        framesPerStack = settings.value("framesPerStack", framesPerStack).toInt();
        ramBufferSetType = settings.value("ramBufferSetType", ramBufferSetType).toInt();
        writeBufferFrames = settings.value("writeBufferFrames", writeBufferFrames).toInt();
        convertHvrToTifFlag = settings.value("convertHvrToTifFlag", convertHvrToTifFlag).toBool();
        convertHvrToPagedRasterFlag =
            settings.value("convertHvrToPagedRasterFlag", convertHvrToPagedRasterFlag).toBool();
        settings.endGroup();
        // Indexes of the pane's lists: values that name no entry behave as
        // the defaults they fall back to.
        if (fileNameFormatIndex < 0 || fileNameFormatIndex > 5)
            fileNameFormatIndex = 1;
        if (videoFormat < 0 || videoFormat > 3)
            videoFormat = 0;
        folder = savePath;
    }
    VideoRecordManager::GetInstance()->LoadConfig(path);
    CommonKit::SetGlobalDirectory(folder);
}

void FileSaveManager::SaveConfig(const QString& path)
{
    QMutexLocker lock(&mutex);
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup("FileSaveManager");
    settings.setValue("useDialogFlag", useDialogFlag);
    settings.setValue("dialogPath", dialogPath);
    settings.setValue("fileNamePrefix", fileNamePrefix);
    settings.setValue("fileNameFormatIndex", fileNameFormatIndex);
    settings.setValue("jpgFormatFlag", jpgFormatFlag);
    settings.setValue("tifFormatFlag", tifFormatFlag);
    settings.setValue("pngFormatFlag", pngFormatFlag);
    settings.setValue("dicomFormatFlag", dicomFormatFlag);
    settings.setValue("pagedRasterFormatFlag", pagedRasterFormatFlag);
    settings.setValue("hvrFormatFlag", hvrFormatFlag);
    settings.setValue("timeStampFlag", timeStampFlag);
    settings.setValue("savePath", savePath);
    settings.setValue("saveWithTimeFormatFlag", saveWithTimeFormatFlag);
    settings.setValue("totalFrameFlag", totalFrameFlag);
    settings.setValue("totalFrame", totalFrame);
    WriteTime(settings, "totalTime", totalTime);
    WriteTime(settings, "delayTime", delayTime);
    WriteTime(settings, "intervalTime", intervalTime);
    settings.setValue("saveAdjustedImageFlag", saveAdjustedImageFlag);
    settings.setValue("depthConvertFlag", depthConvertFlag);
    settings.setValue("videoFormat", videoFormat);
    settings.setValue("autoStopFlag", autoStopFlag);
    settings.setValue("ramSaveFlag", ramSaveFlag);
    settings.setValue("framesPerStack", framesPerStack);
    settings.setValue("ramBufferSetType", ramBufferSetType);
    settings.setValue("writeBufferFrames", writeBufferFrames);
    settings.setValue("convertHvrToTifFlag", convertHvrToTifFlag);
    settings.setValue("convertHvrToPagedRasterFlag", convertHvrToPagedRasterFlag);
    settings.endGroup();
}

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
    if (GetSaveFormat() == 0) {
        tifFormatFlag = true;
        return true;
    }
    return tifFormatFlag;
}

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
    if (BinningManager::GetInstance()->IsExtendDynamicRange() && !hvrFormatFlag)
        tifFormatFlag = true;
    if (GetSaveFormat() == 0)
        tifFormatFlag = true;
    SaveConfig();
}

void FileSaveManager::Set32BitFormatChecked()
{
    QMutexLocker lock(&mutex);
    if (!hvrFormatFlag && !tifFormatFlag)
        hvrFormatFlag = true;
    jpgFormatFlag = false;
    pngFormatFlag = false;
    dicomFormatFlag = false;
}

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
    return GetImageSuffixList().value(0);
}

QStringList FileSaveManager::GetImageSuffixList()
{
    QMutexLocker lock(&mutex);
    QStringList list;
    if (jpgFormatFlag)
        list << ".jpg";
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
    if (format >= 1 && format <= 3)
        return video->GetEncoder(1);
    return video->GetEncoder();
}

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
void FileSaveManager::SetVideoConfigDefault()
{
    VideoRecordManager::GetInstance()->SetVideoConfigDefault();
}
