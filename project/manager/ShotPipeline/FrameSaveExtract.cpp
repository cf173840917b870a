// Conversion of the raw sequences of a finished capture into TIFF files.
#include "FrameSaveManager.h"

#include "CHVPagedRasterSave.h"
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "HvImage.h"
#include "ShotPipelineLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Geometry of a raw sequence, checked before anything is read: 1024-byte
// records, a non-empty image of widthStep x height bytes and at least one
// whole block in the file.
struct HvrFile
{
    qint64 blockSize = 0;
    qint64 frames = 0;
};

bool OpenHvr(QFile& file, HvrFile& info)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    HVCAM_FRAME record;
    if (file.read(reinterpret_cast<char*>(&record), sizeof record) != qint64(sizeof record))
        return false;
    const quint64 pixels = quint64(record.widthStep) * record.height;
    const quint64 rowBytes = quint64(record.width) * record.channels * record.elementBytes;
    if (record.headerSize != hvimg::kRecordSize || record.imageSize == 0 || pixels != record.imageSize ||
        record.width == 0 || record.widthStep < rowBytes || (record.elementBytes != 1 && record.elementBytes != 2))
        return false;
    info.blockSize = qint64(record.headerSize) + qint64(record.imageSize);
    info.frames = file.size() / info.blockSize;
    return info.frames > 0;
}

} // namespace

int FrameSaveManager::FramesPerPagedRasterFile(qint64 blockSize, double kilobytes)
{
    if (blockSize <= 0)
        return 1;
    return std::max(1, int(kilobytes / double(blockSize) * 1024.0));
}

void FrameSaveManager::ReportExtractProgress(int counter)
{
    if (!progressTimer.isValid() || progressTimer.elapsed() > 300) {
        progressTimer.restart();
        emit signalUpdateHvrExtractNumber(counter - 1);
    }
}

bool FrameSaveManager::ExtractHvrToTif(QString* failedFile)
{
    FileSaveManager* settings = FileSaveManager::GetInstance();
    if (!settings->IsHvrFormatChecked() || !settings->convertHvrToTifFlag || settings->nameList.isEmpty())
        return true;
    emit signalSetTotalSaveNumber(obtainedCount);
    const QFileInfo first(settings->nameList.first());
    const QString folder = obtainedCount == 1 ? first.dir().filePath("TIF_" + first.completeBaseName())
                                              : first.dir().filePath("TIF");
    QDir().mkpath(folder);
    int counter = 1;
    progressTimer.start();
    const QStringList files = settings->nameList;
    for (const QString& file : files) {
        if (QFileInfo(file).suffix() != QLatin1String("hvr"))
            continue;
        // A full disk fails every file after the first that failed: the
        // conversion ends there.
        QString failed;
        if (settings->convertHvrToPagedRasterFlag)
            ExtractHvrToPagedRaster(file, folder, counter, &failed);
        else
            ExtractHvrToTif(file, folder, counter, &failed);
        if (!failed.isEmpty()) {
            if (failedFile)
                *failedFile = failed;
            return false;
        }
    }
    return true;
}

int FrameSaveManager::ExtractHvrToTif(const QString& path, const QString& folder, int& counter,
                                      QString* failedFile)
{
    QFile file(path);
    HvrFile info;
    if (!OpenHvr(file, info)) {
        SHOT_WARN("not a raw sequence: %s", qPrintable(path));
        return 0;
    }
    QByteArray block;
    int converted = 0;
    for (qint64 i = 0; i < info.frames; ++i) {
        if (!file.seek(i * info.blockSize))
            break;
        block = file.read(info.blockSize);
        if (block.size() != info.blockSize)
            break;
        const QString name = QDir(folder).filePath(QString::number(counter) + ".tif");
        ++counter;
        SHOT_LOG("tif path:%s", qPrintable(name));
        // A file that cannot be written whole is not left behind.
        if (!FormatBridge::SaveHvrToTif(reinterpret_cast<const unsigned char*>(block.constData()), name)) {
            SHOT_WARN("could not write %s", qPrintable(name));
            if (failedFile)
                *failedFile = name;
            break;
        }
        ++converted;
        ReportExtractProgress(counter);
    }
    return converted;
}

int FrameSaveManager::ExtractHvrToPagedRaster(const QString& path, const QString& folder, int& counter,
                                              QString* failedFile)
{
    QFile file(path);
    HvrFile info;
    if (!OpenHvr(file, info)) {
        SHOT_WARN("not a raw sequence: %s", qPrintable(path));
        return 0;
    }
    const int maxFrames = FramesPerPagedRasterFile(info.blockSize, pagedRasterKilobytes);
    SHOT_LOG("maxFrames: %d size: %lld.", maxFrames, info.blockSize);
    const QString base = QFileInfo(path).completeBaseName();
    CHVPagedRasterSave writer;
    QString name;         // the multi-page file written now
    FileState nameBefore; // ... as it was before it was opened
    bool failed = false;
    // Ends the file written now: a file the disk did not take whole keeps
    // its whole pages, and one without a page is removed (an earlier file at
    // its name that the writer never reached stays).
    const auto closeFile = [&] {
        if (name.isEmpty())
            return;
        if (!writer.Close())
            failed = true;
        if (failed && writer.Pages() == 0 && (!nameBefore.exists || FileState::Of(name) != nameBefore))
            QFile::remove(name);
        if (failed) {
            SHOT_WARN("could not write %s (%d whole pages)", qPrintable(name), writer.Pages());
            if (failedFile)
                *failedFile = name;
        }
        name.clear();
    };
    QByteArray block;
    int converted = 0;
    for (qint64 i = 0; i < info.frames && !failed; ++i) {
        if (i % maxFrames == 0) {
            closeFile();
            if (failed)
                break;
            const qint64 part = i / maxFrames;
            name = QDir(folder).filePath(part == 0 ? base + ".tif"
                                                   : base + "_" + QString::number(part + 1) + ".tif");
            nameBefore = FileState::Of(name);
            writer.Open(name);
            if (!writer.IsOpen()) {
                failed = true;
                break;
            }
        }
        if (!file.seek(i * info.blockSize))
            break;
        block = file.read(info.blockSize);
        if (block.size() != info.blockSize)
            break;
        HVCAM_FRAME record;
        std::memcpy(&record, block.constData(), sizeof record);
        HVCAM_FRAME page{};
        page.headerSize = record.headerSize;
        page.width = record.width;
        page.height = record.height;
        page.channels = record.channels;
        page.elementBytes = record.elementBytes;
        page.imageSize = record.imageSize;
        page.widthStep = record.widthStep;
        page.buffer = reinterpret_cast<uint8_t*>(block.data());
        ++counter;
        if (writer.AddPage(page))
            ++converted;
        else
            failed = true;
        ReportExtractProgress(counter);
    }
    closeFile();
    return converted;
}
