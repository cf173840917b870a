#pragma once
// Everything that decides what a capture writes and where: image formats,
// video container, file-name prefix and name format, save folder and the
// per-capture folder below it, the optional "Save As" dialog, time-lapse
// timing, frame counts with their memory and disk limits, buffer capacities
// and the image options of saved frames. Turns these settings into the base
// path (without suffix) of the next output file.
//
// Singleton; every setter writes the group "FileSaveManager" of the current
// camera's INI file at once.
//
// Threads: the panes change the settings on the GUI thread while the capture
// pipeline's save thread asks for paths and formats, and the camera update
// thread loads the settings of another camera. One recursive mutex guards
// every member; the setters write the plain fields and the getters read
// them under it. The
// save thread takes GetSettingsSnapshot() (taken under the lock) at capture
// start and reads the plain settings only from that copy; copying the whole
// manager also takes the source's lock. `nameList` belongs to the capture
// pipeline.

#include "deviceprofile_export.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

// The plain capture settings of FileSaveManager, with their defaults: a
// value type, copied whole (a snapshot for the save thread, the copies of
// the manager).
struct FileSaveSettings
{
    // A duration: minutes, seconds, milliseconds.
    struct TIME_MIN_S_MS
    {
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    bool useDialogFlag = false;
    int fileNameFormatIndex = 1;
    bool jpgFormatFlag = false;
    bool tifFormatFlag = true;
    bool pngFormatFlag = false;
    bool dicomFormatFlag = false;
    bool pagedRasterFormatFlag = false;
    bool hvrFormatFlag = true;
    bool timeStampFlag = false;
    bool saveWithTimeFormatFlag = false;
    bool totalFrameFlag = true;
    int totalFrame = 1;
    TIME_MIN_S_MS totalTime{0, 1, 0};
    TIME_MIN_S_MS delayTime{};
    TIME_MIN_S_MS intervalTime{};
    bool saveAdjustedImageFlag = false;
    bool keepPreviewFlag = true;
    bool depthConvertFlag = false;
    int videoFormat = 0;
    bool autoStopFlag = true;
    bool ramSaveFlag = true;
    int framesPerStack = 1;
    int ramBufferSetType = 0;
    int writeBufferFrames = 0; // 0: not chosen, sized from free memory (ShotStore)
    int acquireBufferCapacity = 0;
    int writeBufferCapacity = 0;
    bool convertHvrToTifFlag = false;
    bool convertHvrToPagedRasterFlag = false;
};

class DEVICEPROFILE_EXPORT FileSaveManager : public FileSaveSettings
{
public:

    static FileSaveManager* GetInstance();

    ~FileSaveManager();
    FileSaveManager(const FileSaveManager& other);
    FileSaveManager(FileSaveManager&& other);
    FileSaveManager& operator=(const FileSaveManager& other);
    FileSaveManager& operator=(FileSaveManager&& other);

    // ---- persistence --------------------------------------------------------
    // Also hands the path to VideoRecordManager.
    void SetConfigPath(const QString& path);
    // Starts from the defaults, reads the group, then the video-encoder group
    // of the same file, then publishes the save folder.
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();
    void SetSaveAdjustedImageChecked(bool checked);

    // ---- formats (bits: 1 HVR, 2 TIFF, 4 PNG, 8 JPEG, 32 DICOM, 64 multi-page TIFF)
    int GetSaveFormat();
    void SetSaveFormat(int bits);
    bool IsJpgFormatChecked() const { return Read(jpgFormatFlag); }
    bool IsPngFormatChecked() const { return Read(pngFormatFlag); }
    bool IsDicomFormatChecked() const { return Read(dicomFormatFlag); }
    bool IsTifFormatChecked();
    // The effective HVR choice (monochrome cameras; forced under extended
    // dynamic range when neither HVR nor TIFF is chosen).
    bool IsHvrFormatChecked();
    bool IsPagedRasterFormatChecked() const
    {
        QMutexLocker lock(&mutex);
        return tifFormatFlag && framesPerStack > 1;
    }
    bool IsSupportPagedRaster();
    void SetJpgFormatChecked(bool on);
    void SetPngFormatChecked(bool on);
    void SetDicomFormatChecked(bool on);
    void SetHvrFormatChecked(bool on);
    void SetPagedRasterFormatChecked(bool on);
    void SetTifFormatChecked(bool on);
    void Set32BitFormatChecked();
    static QString GetImageSuffix(int bit);
    // Suffixes of every chosen image format in the order JPEG, TIFF, PNG,
    // DICOM, HVR (TIFF once, also when both TIFF kinds are chosen).
    QStringList GetImageSuffixList();
    int GetVideoFormat() const { return Read(videoFormat); }
    void SetVideoFormat(int format);
    static QString GetVideoSuffix(int format);

    // ---- names and folders ----------------------------------------------------
    static QStringList GetNameFormatList();
    int GetFileNameFormatIndex() const { return Read(fileNameFormatIndex); }
    void SetFileNameFormatIndex(int index);
    QString GetFileNamePrefix() const;
    void SetFileNamePrefix(const QString& prefix);
    // The next free numbered name "<actual folder>/<prefix><number>".
    QString GetNumberFormatFileName(const QString& prefix, const QString& suffix, const QString& pattern);
    // The same with the process-wide running number of name format 5.
    QString GetNumberFormatFileNameExtend(const QString& prefix, const QString& suffix,
                                          const QString& pattern);
    // Base path (no suffix) of the next image (image true) or video file,
    // named at the current time.
    QString GetFileSavePath(bool image, const QString& subFolder);
    // The same, whose name is also free of files with `otherSuffixes`: the
    // files a caller writes beside the chosen image formats (a spectrum's
    // ".spe" and ".csv"), which a later name must not overwrite.
    QString GetFileSavePath(bool image, const QString& subFolder, const QStringList& otherSuffixes);
    // The same, named at `frameTime`, the moment the frame was taken; the
    // time text to burn into that frame is stored in `timeText` when given
    // (it is also kept for GetTimeFormatString()); the name is also free of
    // files with `otherSuffixes` when given.
    QString GetFileSavePath(bool image, const QString& subFolder, const QDateTime& frameTime,
                            QString* timeText = nullptr, const QStringList& otherSuffixes = QStringList());
    // Chooses the folder of a new capture and restarts the running number.
    void UpdateActualSavePath(int frameCount);
    QString GetActualSavePath() const;
    // The save folder, created with its parents when missing.
    QString GetSavePath();
    void SetSavePath(const QString& path);
    QString GetTimeFormatString() const;
    // The capture time printed as it is burnt into saved images.
    static QString FormatFrameTime(const QDateTime& time);
    bool IsSaveWithTimeFormat() const { return Read(saveWithTimeFormatFlag); }
    void SetSaveWithTimeFormatChecked(bool on);
    bool IsUseDialog() const { return Read(useDialogFlag); }
    QString GetDialogPath() const;
    void SetDialogPath(const QString& path);
    // On: the capture writes one frame.
    void SetUseDialogChecked(bool on);
    // Runs the "Save As" dialog when it is switched on; false only when the
    // user cancels.
    bool UpdateDialogSaveFilePath(bool video);

    // ---- video encoder (forwarded to VideoRecordManager) ----------------------------
    // MPEG-4 for every container but AVI; for AVI the chosen encoder.
    unsigned long GetEncoder() const;
    int GetEncoderIndex() const;
    void SetEncoderIndex(int index);
    QStringList GetEncoderList() const;
    int GetPlayFps() const;
    void SetPlayFps(int fps);
    void GetPlayFpsRange(int& minimum, int& maximum) const;
    bool IsPlayFpsChecked() const;
    void SetPlayFpsChecked(bool checked);
    bool GetRecordVoiceFlag() const;
    void SetRecordVoiceFlag(bool flag);
    void SetVideoConfigDefault();

    // ---- time-lapse, frame counts, buffers ----------------------------------------
    static int GetTimeInMs(const TIME_MIN_S_MS& time);
    TIME_MIN_S_MS GetTotalTime() const { return Read(totalTime); }
    TIME_MIN_S_MS GetDelayTime() const { return Read(delayTime); }
    TIME_MIN_S_MS GetIntervalTime() const { return Read(intervalTime); }
    int GetTotalTimeInMs() const { return GetTimeInMs(Read(totalTime)); }
    int GetDelayTimeInMs() const { return GetTimeInMs(Read(delayTime)); }
    int GetIntervalTimeInMs() const { return GetTimeInMs(Read(intervalTime)); }
    void SetTotalTime(const TIME_MIN_S_MS& time);
    void SetDelayTime(const TIME_MIN_S_MS& time);
    void SetIntervalTime(const TIME_MIN_S_MS& time);
    int GetTotalFrame() const { return Read(totalFrame); }
    // Lowered to what free memory (RAM saving) and the save disk allow, at
    // least 1: SetTotalFrame(count, bytesPerFrame, bytesPerFrame).
    void SetTotalFrame(int count, int bytesPerFrame);
    // What lowered the count of the last SetTotalFrame.
    enum class FrameCap
    {
        None,   // nothing: the count is the one asked for
        Memory, // the frame blocks of a capture to memory
        Disk,   // the files on the save disk (500 MB stay free)
    };
    // Stores `count`, lowered to the frames whose blocks of `memoryBytes`
    // fit into 90 % of the free memory (RAM saving only) and whose files of
    // `diskBytes` fit onto the save disk less 500 MB; at least 1. A size of
    // 0 or less sets no limit.
    void SetTotalFrame(int count, qint64 memoryBytes, qint64 diskBytes);
    // The count the last SetTotalFrame was asked for (the stored count when
    // it was set otherwise since: loaded, or one frame for "Save As"), and
    // what lowered it.
    int GetAskedTotalFrame() const;
    FrameCap GetTotalFrameCap() const;
    int GetMaxFrames(int bytesPerFrame);
    bool IsTotalFrameChecked();
    void SetTotalFrameChecked(bool on);
    int GetProgressBarMaxValue();
    int GetFramesPerStack() const { return Read(framesPerStack); }
    void SetFramesPerStack(int frames);
    bool IsRamSave() const { return Read(ramSaveFlag); }
    void SetRamSaveChecked(bool on);
    bool IsAutoStop() const { return Read(autoStopFlag); }
    void SetAutoStopChecked(bool on);
    int GetRAMBufferSetType() const { return Read(ramBufferSetType); }
    void SetRAMBufferSetType(int type);
    int GetWriteBufferFrames() const { return Read(writeBufferFrames); }
    void SetWriteBufferFrames(int frames);
    int GetWriteBufferCapacity() const { return Read(writeBufferCapacity); }
    int GetAcquireBufferCapacity() const { return Read(acquireBufferCapacity); }
    // The preview thread asks with every frame while the panes set it.
    bool IsKeepPreviewChecked() const;
    void SetKeepPreviewChecked(bool on);
    bool IsDepthConvert() const { return Read(depthConvertFlag); }
    void SetDepthConvert(bool on);
    bool IsTimeStampChecked() const { return Read(timeStampFlag); }
    void SetTimeStampChecked(bool on);
    bool IsConvertHvrToTif() const { return Read(convertHvrToTifFlag); }
    void SetConvertHvrToTifChecked(bool on);
    bool IsConvertHvrToPagedRaster() const { return Read(convertHvrToPagedRasterFlag); }
    void SetConvertHvrToPagedRasterChecked(bool on);
    bool IsImageMetadataVisible();
    bool IsImageMetadataChecked();
    bool IsSaveAdjustedImageVisible();
    bool IsSaveAdjustedImageChecked();
    bool IsNeedSwapRedBlueChannel();

    // ---- fields read by the capture pipeline and the panes ------------------------------
    // The plain settings are the public fields of FileSaveSettings (the base
    // class), written under the lock; read them through the getters above,
    // which take it. The save thread does not read them
    // here: it takes GetSettingsSnapshot() when a capture starts and reads
    // only that copy.
    FileSaveSettings GetSettingsSnapshot() const;

    // Paths written by the current capture; the pipeline's own list.
    QStringList nameList;

private:
    FileSaveManager();
    void Init();
    void SaveConfig();
    void CopyFrom(const FileSaveManager& other);
    // Calls visit(key, field) for every field stored in the group
    // "FileSaveManager": the one list that loading and saving share.
    template <typename Visit>
    void VisitStoredFields(Visit&& visit);
    QString GetImageSuffix();
    // The format of the first matching bit, for the dialog.
    QString GetNameFilter(bool video, int format);
    QStringList GetNameFilterList(bool video);
    void SetSavedImageFormat(const QString& filter, QString& suffix);
    void SetSavedVideoFormat(const QString& filter, QString& suffix);
    static QString GetNameFormatString(int index);
    QString FileSavePath(bool image, const QString& subFolder, const QDateTime& frameTime, QString* timeText,
                         const QStringList& otherSuffixes);
    // The next numbered name whose file exists for none of `suffixes`,
    // counted with `counter`, which ends one past the number used.
    QString NextNumberedName(const QString& prefix, const QStringList& suffixes, const QString& pattern,
                             int& counter);
    // Whether `base` + any of `suffixes` exists.
    static bool AnyExists(const QString& base, const QStringList& suffixes);
    // A file-name part without path separators.
    static QString SafeNamePart(const QString& text);

    // A plain setting, read under the lock: the camera update thread loads
    // them all on a camera switch while the panes read them.
    template <typename T>
    T Read(const T& field) const
    {
        QMutexLocker lock(&mutex);
        return field;
    }

    // Guards every member; recursive because setters save the whole group.
    mutable QRecursiveMutex mutex;
    // The count asked of the last SetTotalFrame (-1: the count was set
    // otherwise since), and what lowered it; not stored.
    int askedTotalFrame = -1;
    FrameCap totalFrameCap = FrameCap::None;
    QString configPath;
    QString dialogPath;
    QString fileNamePrefix;
    int fileIndex = 1;
    QString savePath;
    QString actualSavePath;
    QString timeFormatString;
};
