// Conversion of the raw sequences of a finished capture into TIFF files.
#include "FrameSaveManager.h"

#include "CHVPagedRasterSave.h"
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "HvImage.h"
#include "HvrLayout.h"
#include "ShotPipelineLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

using formatbridge::HvrLayout;

// Opens the raw sequence `path` and reads its layout from its first record
// as the strip's conversions do (the capture's records are 1024 bytes, and
// their rows fill the pixels). False when it is not converted: an
// extended-range result (4-byte samples) is left as it is; a sequence that
// cannot be read so (cut within its first block, a first record out of
// range) is named in `failedFile`.
bool OpenSequence(QFile& file, HvrLayout& layout, const QString& path, QString* failedFile)
{
    HVCAM_FRAME record;
    if (file.open(QIODevice::ReadOnly) &&
        file.read(reinterpret_cast<char*>(&record), sizeof record) == qint64(sizeof record) &&
        record.elementBytes == 4)
        return false;
    if (file.isOpen() && formatbridge::ReadHvrLayout(file, layout) &&
        layout.headerSize == hvimg::kRecordSize &&
        quint64(layout.widthStep) * layout.height == layout.imageSize)
        return true;
    SHOT_WARN("not a raw sequence: %s", qPrintable(path));
    if (failedFile)
        *failedFile = path;
    return false;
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
    HvrLayout layout;
    if (!OpenSequence(file, layout, path, failedFile))
        return 0;
    // A block that cannot be read, or whose record gives another frame than
    // the first, ends the conversion: the sequence is named.
    return formatbridge::WriteHvrFrames(
        file, layout, path, failedFile, [&](const QByteArray& block, qint64) -> QString {
            if (!formatbridge::IsHvrBlockOf(block, layout))
                return path;
            const QString name = QDir(folder).filePath(QString::number(counter) + ".tif");
            ++counter;
            SHOT_LOG("tif path:%s", qPrintable(name));
            // A file that cannot be written whole is not left behind.
            if (!FormatBridge::SaveHvrToTif(reinterpret_cast<const unsigned char*>(block.constData()),
                                            name)) {
                SHOT_WARN("could not write %s", qPrintable(name));
                return name;
            }
            ReportExtractProgress(counter);
            return QString();
        });
}

int FrameSaveManager::ExtractHvrToPagedRaster(const QString& path, const QString& folder, int& counter,
                                              QString* failedFile)
{
    QFile file(path);
    HvrLayout layout;
    if (!OpenSequence(file, layout, path, failedFile))
        return 0;
    const int maxFrames = FramesPerPagedRasterFile(layout.blockSize, pagedRasterKilobytes);
    SHOT_LOG("maxFrames: %d size: %lld.", maxFrames, layout.blockSize);
    const QString base = QFileInfo(path).completeBaseName();
    const std::unique_ptr<CHVPagedRasterSave> writer =
        pagedRasterWriter ? pagedRasterWriter() : std::make_unique<CHVPagedRasterSave>();
    QString name;         // the multi-page file written now
    FileState nameBefore; // ... as it was before it was opened
    QString failed;       // the first file that failed: a TIFF file or the sequence
    // Ends the file written now: a file the disk did not take whole keeps
    // its whole pages, as one does whose sequence failed; one without a page
    // is removed (an earlier file at its name that the writer never reached
    // stays).
    const auto closeFile = [&] {
        if (name.isEmpty())
            return;
        if (!writer->Close() && failed.isEmpty())
            failed = name;
        if (!failed.isEmpty() && writer->Pages() == 0 &&
            (!nameBefore.exists || FileState::Of(name) != nameBefore))
            QFile::remove(name);
        if (failed == name)
            SHOT_WARN("could not write %s (%d whole pages)", qPrintable(name), writer->Pages());
        name.clear();
    };
    // A block that cannot be read, or whose record gives another frame than
    // the first, ends the conversion: the sequence is named.
    const int converted = formatbridge::WriteHvrFrames(
        file, layout, path, &failed, [&](const QByteArray& block, qint64 i) -> QString {
            if (!formatbridge::IsHvrBlockOf(block, layout))
                return path;
            if (i % maxFrames == 0) {
                closeFile();
                if (!failed.isEmpty())
                    return failed;
                const qint64 part = i / maxFrames;
                name = QDir(folder).filePath(part == 0 ? base + ".tif"
                                                       : base + "_" + QString::number(part + 1) + ".tif");
                nameBefore = FileState::Of(name);
                writer->Open(name);
                if (!writer->IsOpen())
                    return failed = name;
            }
            HVCAM_FRAME page{};
            page.headerSize = layout.headerSize;
            page.width = layout.width;
            page.height = layout.height;
            page.channels = layout.channels;
            page.elementBytes = layout.elementBytes;
            page.imageSize = layout.imageSize;
            page.widthStep = layout.widthStep;
            page.buffer = reinterpret_cast<uint8_t*>(const_cast<char*>(block.constData()));
            ++counter;
            if (!writer->AddPage(page))
                return failed = name;
            ReportExtractProgress(counter);
            return QString();
        });
    closeFile();
    if (!failed.isEmpty() && failedFile)
        *failedFile = failed;
    return converted;
}
