// File names, folders and the "Save As" dialog of the file saving settings.
#include "FileSaveManager.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ProfileEnvironment.h"
#include "SaveFileDialog.h"
#include "VideoRecordManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>

namespace {
// The running number of name format "1-nnnn": one for the process, starting
// at 1, never reset; guarded by its own mutex.
int g_extendedNumber = 1;
QMutex g_extendedNumberMutex;

// The path without the suffix of its file name (dots in folder names stay).
QString StripSuffix(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    const int separator = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return dot > separator ? path.left(dot) : path;
}

QString FormatNumber(const QString& pattern, int number)
{
    return QString::asprintf(pattern.toLatin1().constData(), number);
}

// The filters of the "Save As" dialog and the suffix of the file each writes.
struct FormatChoice
{
    const char* filter;
    const char* suffix;
};
constexpr FormatChoice kImageChoices[] = {
    {"TIFF(*.tif *.tiff)", ".tif"}, {"JPG(*.jpg *.jpeg)", ".jpg"},        {"PNG(*.png)", ".png"},
    {"DICOM(*.dcm)", ".dcm"},       {"PAGEDRASTER(*.tif *.tiff)", ".tif"}, {"HVR(*.hvr)", ".hvr"},
};
constexpr FormatChoice kVideoChoices[] = {
    {"AVI(*.avi)", ".avi"}, {"MP4(*.mp4)", ".mp4"}, {"WMA(*.wma)", ".wma"}, {"MOV(*.mov)", ".mov"}};

// The index of `filter` among the choices, -1 for none.
template <size_t N>
int ChoiceOf(const FormatChoice (&choices)[N], const QString& filter)
{
    for (size_t i = 0; i < N; ++i)
        if (filter == QLatin1String(choices[i].filter))
            return int(i);
    return -1;
}

// Whether the name of `path` ends in the suffix of one of the choices.
template <size_t N>
bool HasSuffixOf(const FormatChoice (&choices)[N], const QString& path)
{
    for (const FormatChoice& choice : choices)
        if (SaveFileDialog::MatchesFilter(path, QLatin1String(choice.filter)))
            return true;
    return false;
}

// The capture's "Save As" dialog: the capture writes the chosen name with
// the suffix of the chosen format in place of the suffix of any format the
// dialog offers, so that is the name the dialog asks about when it exists
// ("cells", "cells.tiff" and "cells.jpg" with PNG chosen all write
// cells.png). Any other dot is part of the name: "beads_0.5um" writes
// beads_0.5um.png.
class CaptureSaveAsDialog : public SaveFileDialog
{
public:
    explicit CaptureSaveAsDialog(bool video)
        : SaveFileDialog(nullptr, QCoreApplication::translate("FileSaveManager", "Save As")), video(video)
    {
    }

protected:
    QString FileToWrite(const QString& typed) const override
    {
        const QString filter = selectedNameFilter();
        const int choice = video ? ChoiceOf(kVideoChoices, filter) : ChoiceOf(kImageChoices, filter);
        const bool formatSuffix = video ? HasSuffixOf(kVideoChoices, typed) : HasSuffixOf(kImageChoices, typed);
        QString base = formatSuffix ? StripSuffix(typed) : typed;
        if (base.endsWith('.'))
            base.chop(1);
        if (choice < 0)
            return base + ".tif"; // a filter of none of the formats changes nothing
        return base + (video ? kVideoChoices : kImageChoices)[choice].suffix;
    }

private:
    bool video;
};
} // namespace

QStringList FileSaveManager::GetNameFormatList()
{
    return {"yymmddHHMMSS", "yyyymmddHHMMSS", "yy-mm-dd-HH-MM-SS", "yyyy-mm-dd-HH-MM-SS", "nnnn", "1-nnnn"};
}

QString FileSaveManager::GetNameFormatString(int index)
{
    switch (index) {
    case 0:
        return "%02d%02d%02d%02d%02d%02d%03d";
    case 2:
        return "%02d-%02d-%02d-%02d-%02d-%02d-%03d";
    case 3:
        return "%04d-%02d-%02d %02d-%02d-%02d-%03d";
    default:
        return "%04d%02d%02d%02d%02d%02d%03d";
    }
}

void FileSaveManager::SetFileNameFormatIndex(int index)
{
    QMutexLocker lock(&mutex);
    fileNameFormatIndex = index;
    SaveConfig();
}

QString FileSaveManager::GetFileNamePrefix() const
{
    QMutexLocker lock(&mutex);
    return fileNamePrefix;
}

void FileSaveManager::SetFileNamePrefix(const QString& prefix)
{
    QMutexLocker lock(&mutex);
    fileNamePrefix = prefix;
    SaveConfig();
}

QString FileSaveManager::SafeNamePart(const QString& text)
{
    // A prefix or sub-folder name is one path component: separators would
    // move the output out of the save folder.
    QString safe = text;
    safe.replace('/', '_');
    safe.replace('\\', '_');
    return safe;
}

bool FileSaveManager::AnyExists(const QString& base, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes) {
        if (QFileInfo::exists(base + suffix))
            return true;
    }
    return false;
}

QString FileSaveManager::NextNumberedName(const QString& prefix, const QStringList& suffixes,
                                          const QString& pattern, int& counter)
{
    QMutexLocker lock(&mutex);
    QString name = actualSavePath + "/" + prefix + FormatNumber(pattern, counter);
    while (AnyExists(name, suffixes)) {
        ++counter;
        name = actualSavePath + "/" + prefix + FormatNumber(pattern, counter);
    }
    ++counter;
    return name;
}

QString FileSaveManager::GetNumberFormatFileName(const QString& prefix, const QString& suffix,
                                                 const QString& pattern)
{
    QMutexLocker lock(&mutex);
    return NextNumberedName(prefix, QStringList{suffix}, pattern, fileIndex);
}

QString FileSaveManager::GetNumberFormatFileNameExtend(const QString& prefix, const QString& suffix,
                                                       const QString& pattern)
{
    // Lock order everywhere: the manager's mutex, then the number's.
    QMutexLocker lock(&mutex);
    QMutexLocker numberLock(&g_extendedNumberMutex);
    return NextNumberedName(prefix, QStringList{suffix}, pattern, g_extendedNumber);
}

QString FileSaveManager::FormatFrameTime(const QDateTime& time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    return QString::asprintf("%04d-%02d-%02d %02d-%02d-%02d-%03d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second(), t.msec());
}

QString FileSaveManager::GetFileSavePath(bool image, const QString& subFolder)
{
    return FileSavePath(image, subFolder, ProfileEnvironment::Now(), nullptr, QStringList());
}

QString FileSaveManager::GetFileSavePath(bool image, const QString& subFolder, const QStringList& otherSuffixes)
{
    return FileSavePath(image, subFolder, ProfileEnvironment::Now(), nullptr, otherSuffixes);
}

QString FileSaveManager::GetFileSavePath(bool image, const QString& subFolder, const QDateTime& frameTime,
                                         QString* timeText, const QStringList& otherSuffixes)
{
    return FileSavePath(image, subFolder, frameTime, timeText, otherSuffixes);
}

QString FileSaveManager::FileSavePath(bool image, const QString& subFolder, const QDateTime& frameTime,
                                      QString* timeText, const QStringList& otherSuffixes)
{
    QMutexLocker lock(&mutex);
    const QDate d = frameTime.date();
    const QTime t = frameTime.time();

    if (image && saveWithTimeFormatFlag)
        timeFormatString = FormatFrameTime(frameTime);
    const auto result = [&](const QString& path) {
        if (timeText)
            *timeText = timeFormatString;
        return path;
    };

    if (useDialogFlag) {
        return result(StripSuffix(dialogPath));
    }

    if (actualSavePath.isEmpty())
        actualSavePath = savePath;
    if (!QDir(actualSavePath).exists()) {
        fileIndex = 1;
        QDir().mkdir(savePath);
        QDir().mkdir(actualSavePath);
    }

    QString folder = actualSavePath;
    QString safeSubFolder = SafeNamePart(subFolder);
    if (!safeSubFolder.isEmpty() && safeSubFolder.count('.') == safeSubFolder.size())
        safeSubFolder.clear(); // "." or ".." names no folder of its own
    if (!safeSubFolder.isEmpty()) {
        folder += "//" + safeSubFolder;
        QDir().mkdir(folder);
    }

    const QString prefix = SafeNamePart(fileNamePrefix);
    const QString namePrefix = prefix.isEmpty() ? QString() : prefix + "-";

    // A name is free only when no file of any suffix the caller writes
    // exists for it (the chosen formats, and the caller's own files such as
    // a spectrum's); one number is used up per chosen format, and at least
    // one for a caller's own files.
    const QStringList chosen = image ? GetImageSuffixList() : QStringList{GetVideoSuffix(videoFormat)};
    QStringList suffixes = chosen;
    for (const QString& suffix : otherSuffixes)
        if (!suffixes.contains(suffix))
            suffixes << suffix;
    const int namesUsed = otherSuffixes.isEmpty() ? chosen.size() : std::max<int>(1, chosen.size());

    if (fileNameFormatIndex == 4 || fileNameFormatIndex == 5) {
        const bool extended = fileNameFormatIndex == 5;
        const QString pattern = extended ? "%04d" : "%03d";
        QString name;
        QMutexLocker numberLock(extended ? &g_extendedNumberMutex : nullptr);
        int& counter = extended ? g_extendedNumber : fileIndex;
        for (int i = 0; i < namesUsed; ++i)
            name = NextNumberedName(namePrefix, suffixes, pattern, counter);
        return result(name);
    }

    const int year = (fileNameFormatIndex == 0 || fileNameFormatIndex == 2) ? d.year() % 100 : d.year();
    timeFormatString =
        QString::asprintf(GetNameFormatString(fileNameFormatIndex).toLatin1().constData(), year, d.month(),
                          d.day(), t.hour(), t.minute(), t.second(), t.msec());
    const QString base = folder + "/" + namePrefix + timeFormatString;
    if (!image)
        return result(base);
    if (!AnyExists(base, suffixes))
        return result(base);
    fileIndex = 1;
    QString name;
    for (int i = 0; i < namesUsed; ++i)
        name = NextNumberedName(namePrefix + timeFormatString, suffixes, "_%d", fileIndex);
    return result(name);
}

void FileSaveManager::UpdateActualSavePath(int frameCount)
{
    QMutexLocker lock(&mutex);
    fileIndex = 1;
    if (frameCount != 1 && fileNameFormatIndex != 5)
        actualSavePath = savePath + "//" + ProfileEnvironment::Now().toString("yyyyMMdd-hhmmsszzz");
    else
        actualSavePath = savePath;
}

QString FileSaveManager::GetActualSavePath() const
{
    QMutexLocker lock(&mutex);
    return actualSavePath;
}

QString FileSaveManager::GetSavePath()
{
    QMutexLocker lock(&mutex);
    if (!savePath.isEmpty() && !QDir(savePath).exists())
        QDir().mkpath(savePath);
    return savePath;
}

void FileSaveManager::SetSavePath(const QString& path)
{
    {
        QMutexLocker lock(&mutex);
        // A new folder is where the next file goes, also for the writers
        // that take the current folder without starting a capture of their own.
        if (path != savePath)
            actualSavePath.clear();
        savePath = path;
        SaveConfig();
    }
    CommonKit::SetGlobalDirectory(path);
}

QString FileSaveManager::GetTimeFormatString() const
{
    QMutexLocker lock(&mutex);
    return timeFormatString;
}

void FileSaveManager::SetSaveWithTimeFormatChecked(bool on)
{
    QMutexLocker lock(&mutex);
    saveWithTimeFormatFlag = on;
    SaveConfig();
}

QString FileSaveManager::GetDialogPath() const
{
    QMutexLocker lock(&mutex);
    return dialogPath;
}

void FileSaveManager::SetDialogPath(const QString& path)
{
    QMutexLocker lock(&mutex);
    dialogPath = path;
    SaveConfig();
}

void FileSaveManager::SetUseDialogChecked(bool on)
{
    QMutexLocker lock(&mutex);
    useDialogFlag = on;
    if (on) {
        totalFrameFlag = true;
        totalFrame = 1;
        askedTotalFrame = -1;
    }
    SaveConfig();
}

QString FileSaveManager::GetNameFilter(bool video, int format)
{
    if (video) {
        switch (format) {
        case 1:
            return "MP4(*.mp4)";
        case 2:
            return "WMA(*.wma)";
        case 3:
            return "MOV(*.mov)";
        default:
            return "AVI(*.avi)";
        }
    }
    if (format & 1)
        return "HVR(*.hvr)";
    if (format & 2)
        return "TIFF(*.tif *.tiff)";
    if (format & 4)
        return "PNG(*.png)";
    if (format & 8)
        return "JPG(*.jpg *.jpeg)";
    if (format & 32)
        return "DICOM(*.dcm)";
    if (format & 64)
        return "PAGEDRASTER(*.tif *.tiff)";
    return "TIFF(*.tif *.tiff)";
}

QStringList FileSaveManager::GetNameFilterList(bool video)
{
    if (video)
        return {"AVI(*.avi)", "MP4(*.mp4)", "WMA(*.wma)"};
    QStringList list{"TIFF(*.tif *.tiff)", "JPG(*.jpg *.jpeg)", "PNG(*.png)", "DICOM(*.dcm)",
                     "PAGEDRASTER(*.tif *.tiff)"};
    DeviceCore* c = DeviceCore::GetInstance();
    if (!(c && c->IsColorCamera()))
        list << "HVR(*.hvr)";
    return list;
}

void FileSaveManager::SetSavedImageFormat(const QString& filter, QString& suffix)
{
    // In the order of kImageChoices.
    bool FileSaveManager::*const flags[] = {&FileSaveManager::tifFormatFlag,   &FileSaveManager::jpgFormatFlag,
                                            &FileSaveManager::pngFormatFlag,   &FileSaveManager::dicomFormatFlag,
                                            &FileSaveManager::pagedRasterFormatFlag, &FileSaveManager::hvrFormatFlag};
    const int choice = ChoiceOf(kImageChoices, filter);
    if (choice < 0)
        return;
    for (bool FileSaveManager::*flag : flags)
        this->*flag = false;
    this->*flags[choice] = true;
    suffix = kImageChoices[choice].suffix;
}

void FileSaveManager::SetSavedVideoFormat(const QString& filter, QString& suffix)
{
    const int format = ChoiceOf(kVideoChoices, filter);
    if (format < 0)
        return;
    videoFormat = format;
    suffix = GetVideoSuffix(format);
    SaveConfig();
}

bool FileSaveManager::UpdateDialogSaveFilePath(bool video)
{
    QString prefix, folder;
    int format = 0;
    {
        QMutexLocker lock(&mutex);
        if (!useDialogFlag)
            return true;
        prefix = fileNamePrefix;
        folder = dialogPath;
        format = video ? videoFormat : GetSaveFormat();
    }

    // The dialog runs without the lock: the save thread may ask for paths
    // meanwhile.
    CaptureSaveAsDialog dialog(video);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QFileInfo(folder).absolutePath());
    dialog.selectFile(prefix);
    QString selectedFilter;
    {
        QMutexLocker lock(&mutex);
        dialog.setNameFilters(GetNameFilterList(video));
        selectedFilter = GetNameFilter(video, format);
    }
    dialog.selectNameFilter(selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    {
        QMutexLocker lock(&mutex);
        QString suffix = ".tif";
        if (video)
            SetSavedVideoFormat(dialog.selectedNameFilter(), suffix);
        else
            SetSavedImageFormat(dialog.selectedNameFilter(), suffix);
        const QString file = dialog.selectedFiles().value(0);
        dialogPath = StripSuffix(file) + suffix;
        SaveConfig();
    }
    // The chosen format is now the only one: the acquisition page shows it.
    DeviceProfile::GetInstance()->UpdateAcquireUI();
    return true;
}
