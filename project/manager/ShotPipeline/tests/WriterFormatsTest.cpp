// Every format of the image writer read back by an independent reader:
// raw sequences by a numpy reader written from the file format's table,
// TIFF by tifffile and tiffinfo, PNG and JPEG by imageio, DICOM by pydicom;
// and the raw-sequence stream's pace against the disk, and the syncing of
// written files behind the writer.
#include "FileSyncer.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "HvrStream.h"
#include "PythonReader.h"
#include "WriterFixture.h"
#include "UseAreaManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A 16-bit mono block whose pixels depend on the frame number.
TestBlock MonoFrame(int n, int width = 64, int height = 48, int depth = 16)
{
    TestBlock b(width, height, 1, 2, depth);
    for (int i = 0; i < width * height; ++i)
        b.Pixels<uint16_t>()[i] = uint16_t((i * 7 + n * 131) % 4096);
    b.Image()->frame.frameIndex = quint32(100 + n);
    b.Image()->timeStamp = 1000.0 + 10.0 * n;
    return b;
}

qint64 Sum16(TestBlock& b)
{
    qint64 s = 0;
    for (size_t i = 0; i < (b.bytes.size() - 1024) / 2; ++i)
        s += b.Pixels<uint16_t>()[i];
    return s;
}

} // namespace

TEST_F(WriterTest, RawSequenceStartsANewFileEveryFramesPerStack)
{
    Choose(1);
    settings->SetFramesPerStack(10);
    std::vector<qint64> sums;
    for (int n = 0; n < 25; ++n) {
        TestBlock b = MonoFrame(n);
        sums.push_back(Sum16(b));
        ASSERT_TRUE(writer.SaveFile(b.data(), false)) << n;
    }
    writer.ReleaseSave();
    QStringList files = Files("*.hvr");
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(settings->nameList.size(), 3);

    // A truncated block at the end of the last file is not a frame.
    {
        QFile last(files[2]);
        ASSERT_TRUE(last.open(QIODevice::Append));
        last.write(QByteArray(1024 + 100, '\x01'));
    }
    const QStringList out = RunPython(kHvrReaderScript, files).split('\n');
    ASSERT_FALSE(out.isEmpty()) << out.join('\n').toStdString();
    ASSERT_FALSE(out[0].startsWith("ERROR")) << out.join('\n').toStdString();
    int line = 0, frame = 0;
    for (int expected : {10, 10, 5}) {
        const QStringList head = out.value(line++).split(' ');
        ASSERT_EQ(head.value(0).toInt(), expected) << out.join('\n').toStdString();
        EXPECT_EQ(head.mid(1), (QStringList{"64", "48", "1", "2"}));
        for (int i = 0; i < expected; ++i, ++frame) {
            const QStringList f = out.value(line++).split(' ');
            EXPECT_EQ(f.value(0).toInt(), i) << "index relative to the file's first frame";
            EXPECT_DOUBLE_EQ(f.value(1).toDouble(), 10.0 * i) << "time relative to the file's first frame";
            EXPECT_EQ(f.value(2).toLongLong(), sums[size_t(frame)]) << frame;
        }
    }

    // Converted back to TIFF: one file per whole frame, pixel-equal.
    QTemporaryDir tif;
    int counter = 1;
    EXPECT_EQ(FrameSaveManager::GetInstance()->ExtractHvrToTif(files[2], tif.path(), counter), 5);
    EXPECT_EQ(counter, 6);
    const QString check = RunPython(R"PY(
import sys, tifffile, numpy as np
a = tifffile.imread(sys.argv[1] + '/1.tif'); b = tifffile.imread(sys.argv[1] + '/5.tif')
print(a.dtype, a.shape, int(a.astype(np.int64).sum()), int(b.astype(np.int64).sum()))
)PY", {tif.path()});
    EXPECT_EQ(check, QString("uint16 (48, 64) %1 %2").arg(sums[20]).arg(sums[24]));
}

TEST_F(WriterTest, TiffSingleAndMultiPageInRedGreenBlueOrder)
{
    Choose(2);
    TestBlock grey = MonoFrame(3);
    ASSERT_TRUE(writer.SaveFile(grey.data(), false));
    ASSERT_EQ(settings->nameList.size(), 1);
    const QString single = settings->nameList[0];
    EXPECT_TRUE(single.endsWith(".tif"));
    EXPECT_EQ(RunPython("import sys,tifffile,numpy as np; a=tifffile.imread(sys.argv[1]); "
                        "print(a.dtype, a.shape, int(a.astype(np.int64).sum()))",
                        {single}),
              QString("uint16 (48, 64) %1").arg(Sum16(grey)));
    const QString info = RunTool("tiffinfo", {single});
    EXPECT_TRUE(info.contains("Bits/Sample: 16")) << info.toStdString();
    EXPECT_TRUE(info.contains("Image Width: 64 Image Length: 48")) << info.toStdString();

    // Stacks of framesPerStack 10, the first capped by a total of 4 frames:
    // 6 colour frames give files of 4 and 2 pages.
    settings->nameList.clear();
    settings->SetFramesPerStack(10);
    settings->SetTotalFrameChecked(true);
    settings->totalFrame = 4;
    writer.PrepareSave();
    for (int n = 0; n < 6; ++n) {
        TestBlock colour(40, 30, 3, 1, 8);
        for (int i = 0; i < 40 * 30; ++i) {
            colour.Pixels<uint8_t>()[3 * i] = 10;          // blue
            colour.Pixels<uint8_t>()[3 * i + 1] = uint8_t(n); // green
            colour.Pixels<uint8_t>()[3 * i + 2] = 200;     // red
        }
        ASSERT_TRUE(writer.SaveFile(colour.data(), false)) << n;
    }
    writer.ReleaseSave();
    const QStringList stacks = Files("*.tif");
    ASSERT_EQ(stacks.size(), 3); // the single grey file and two stack files
    EXPECT_EQ(settings->nameList.size(), 1) << "the first stack file is listed";
    QStringList pages;
    for (const QString& f : stacks)
        if (f != single)
            pages << RunPython(R"PY(
import sys, tifffile
with tifffile.TiffFile(sys.argv[1]) as t:
    p = t.pages
    print(len(p), p[0].shape, int(p[0].asarray()[0, 0, 0]), int(p[-1].asarray()[0, 0, 1]), int(p[0].asarray()[0, 0, 2]))
)PY", {f});
    pages.sort();
    EXPECT_EQ(pages, (QStringList{"2 (30, 40, 3) 200 5 10", "4 (30, 40, 3) 200 3 10"}));
    const QString stackInfo = RunTool("tiffinfo", {stacks.last()});
    EXPECT_TRUE(stackInfo.contains("RGB color")) << stackInfo.toStdString();
}

TEST_F(WriterTest, TwelveBitFramesExpandForPngAndDicomAndScaleBackForJpeg)
{
    Choose(4 | 8 | 32);
    camera->depth = 12;
    settings->SetDepthConvert(true);
    TestBlock b(64, 48, 1, 2, 12);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            b.Pixels<uint16_t>()[y * 64 + x] = uint16_t(x * 60); // smooth: JPEG keeps it
    const qint64 sum = Sum16(b);
    ASSERT_TRUE(writer.SaveFile(b.data(), false));
    EXPECT_EQ(b.Image()->hvrHeader.depth, 16) << "the record marks the expanded samples";
    ASSERT_EQ(settings->nameList.size(), 3) << settings->nameList.join(' ').toStdString();
    QString png, jpg, dcm;
    for (const QString& f : settings->nameList)
        (f.endsWith(".png") ? png : f.endsWith(".jpg") ? jpg : dcm) = f;
    EXPECT_EQ(RunPython("import sys,imageio as io,numpy as np; a=io.imread(sys.argv[1]); "
                        "print(a.dtype, a.shape, int(a.astype(np.int64).sum()))",
                        {png}),
              QString("uint16 (48, 64) %1").arg(sum * 16));
    // JPEG: 8-bit samples of the 12-bit values (x 60 / 16), lossy.
    EXPECT_EQ(RunPython(R"PY(
import sys, imageio as io, numpy as np
a = io.imread(sys.argv[1]).astype(int)
if a.ndim == 3: a = a[:, :, 0]
want = (np.arange(64) * 60 // 16)[None, :]
print(a.shape, int(np.abs(a - want).max() <= 6))
)PY", {jpg}),
              "(48, 64) 1");
    EXPECT_EQ(RunPython(R"PY(
import sys, pydicom, numpy as np
d = pydicom.dcmread(sys.argv[1])
print(d.Rows, d.Columns, d.BitsAllocated, d.PhotometricInterpretation, d.ManufacturerModelName != '',
      int(d.pixel_array.astype(np.int64).sum()))
)PY", {dcm}),
              QString("48 64 16 MONOCHROME2 True %1").arg(sum * 16));
    const QString dump = RunTool("dcmdump", {dcm});
    EXPECT_TRUE(dump.contains("(0028,0010) US 48")) << dump.toStdString();
}

TEST_F(WriterTest, ColourDicomIsRedGreenBlue)
{
    Choose(32);
    TestBlock b(20, 10, 3, 1, 8);
    for (int i = 0; i < 200; ++i) {
        b.Pixels<uint8_t>()[3 * i] = 1;
        b.Pixels<uint8_t>()[3 * i + 1] = 2;
        b.Pixels<uint8_t>()[3 * i + 2] = 3;
    }
    ASSERT_TRUE(writer.SaveFile(b.data(), false));
    ASSERT_EQ(settings->nameList.size(), 1);
    EXPECT_EQ(RunPython("import sys,pydicom; d=pydicom.dcmread(sys.argv[1]); "
                        "print(d.PhotometricInterpretation, d.SamplesPerPixel, d.BitsAllocated, list(d.pixel_array[0,0]))",
                        {settings->nameList[0]}),
              "RGB 3 8 [3, 2, 1]");
}

TEST_F(WriterTest, AFailedFormatFailsTheFrameButKeepsWrittenFiles)
{
    Choose(4 | 32);
    // A fixed name (the Save As path), whose DICOM file cannot be created.
    settings->SetUseDialogChecked(true);
    settings->SetDialogPath(folder.filePath("shot.png"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shot.dcm")));
    TestBlock b(16, 8, 1, 1, 8);
    EXPECT_FALSE(writer.SaveFile(b.data(), false));
    settings->SetUseDialogChecked(false);
    ASSERT_EQ(settings->nameList.size(), 1);
    EXPECT_EQ(settings->nameList[0], folder.filePath("shot.png"));
    EXPECT_TRUE(QFileInfo::exists(settings->nameList[0]));
    EXPECT_FALSE(writer.SaveFile(nullptr, false));
}

// The disk takes the frames of a raw sequence or a multi-page stack and
// refuses them only at the end (the final sync fails, as on a full or
// failing device): the close says so and names the file instead of ending
// as if everything were written.
TEST_F(WriterTest, AFileTheDiskRefusesAtItsCloseIsReportedAsFailed)
{
    const struct
    {
        const char* name;
        int format;
    } cases[] = {{"raw sequence", 1}, {"multi-page stack", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings->nameList.clear();
        writer.PrepareSave();
        Choose(c.format);
        settings->SetFramesPerStack(10);
        TestBlock b = MonoFrame(1);
        ASSERT_TRUE(writer.SaveFile(b.data(), false));
        ASSERT_EQ(settings->nameList.size(), 1);
        const QString path = settings->nameList[0];
        RefusedSync refused(path);
        ASSERT_TRUE(refused.made) << "the file is open while the capture runs";
        EXPECT_FALSE(writer.ReleaseSave());
        EXPECT_EQ(writer.GetFailedPath(), path);
        EXPECT_TRUE(writer.FailedFileKeepsFrames());
        // A capture closed cleanly reports nothing.
        settings->nameList.clear();
        writer.PrepareSave();
        ASSERT_TRUE(writer.SaveFile(b.data(), false));
        EXPECT_TRUE(writer.ReleaseSave());
    }
}

// Extended-range results of two one-frame captures whose names come up
// again (numbered names start again with every capture; two frames taken
// in the same millisecond get the same date-time name): the second gets a
// name of its own, and every file of the first stays as it was written;
// the 32-bit TIFF alone as well as beside the raw file, whose name would
// move the second capture on by itself.
TEST_F(WriterTest, ExtendedRangeResultsOfALaterCaptureNeverOverwriteAnEarlierOnes)
{
    // A monochrome camera of the physics area.
    UseAreaManager* area = UseAreaManager::GetInstance();
    BinningManager* binning = BinningManager::GetInstance();
    const int areaBefore = area->GetUseArea();
    const auto restore = qScopeGuard([&] {
        binning->SetExtendDynamicRange(false);
        area->SetUseArea(areaBefore);
        settings->SetFileNameFormatIndex(1);
    });
    area->SetUseArea(1);
    binning->SetExtendDynamicRange(true);
    ASSERT_TRUE(binning->IsExtendDynamicRange());
    const QDateTime taken(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
    const struct
    {
        const char* name;
        int nameFormat;
        int formats; // 2 TIFF, 1 raw
    } rows[] = {
        {"numbered, TIFF and raw", 4, 2 | 1},
        {"same millisecond, TIFF and raw", 1, 2 | 1},
        {"numbered, TIFF alone", 4, 2},
        {"same millisecond, TIFF alone", 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Choose(row.formats);
        const bool raw = row.formats & 1;
        QTemporaryDir rowFolder;
        settings->SetSavePath(rowFolder.path());
        settings->SetFileNameFormatIndex(row.nameFormat);
        QList<QStringList> captures;
        QList<qint64> sums;
        for (int n = 0; n < 2; ++n) {
            settings->UpdateActualSavePath(1); // a capture of one frame
            settings->nameList.clear();
            writer.PrepareSave();
            TestBlock b = MonoFrame(n);
            sums << Sum16(b);
            ASSERT_TRUE(writer.SaveFile(b.data(), false, taken));
            ASSERT_TRUE(writer.ReleaseSave());
            ASSERT_EQ(settings->nameList.size(), raw ? 2 : 1) << settings->nameList.join(", ").toStdString();
            captures << settings->nameList;
        }
        EXPECT_EQ(QDir(rowFolder.path()).entryList({"*-Mono32.tif"}, QDir::Files).size(), 2);
        EXPECT_EQ(QDir(rowFolder.path()).entryList({"*-Mono32.hvr"}, QDir::Files).size(), raw ? 2 : 0);
        for (int n = 0; n < 2; ++n) {
            const QString tif = captures[n].filter("-Mono32.tif").value(0);
            EXPECT_EQ(RunPython("import sys,tifffile,numpy as np; "
                                "print(int(tifffile.imread(sys.argv[1]).astype(np.int64).sum()))",
                                {tif}),
                      QString::number(sums[n]))
                << tif.toStdString();
            if (!raw)
                continue;
            const QString rawFile = captures[n].filter("-Mono32.hvr").value(0);
            EXPECT_EQ(RunPython("import sys,numpy as np; "
                                "print(int(np.fromfile(sys.argv[1], np.uint32, offset=1024).astype(np.int64).sum()))",
                                {rawFile}),
                      QString::number(sums[n]))
                << rawFile.toStdString();
        }
    }
}

TEST(ExtendedRange, ThirtyTwoBitSumsReadBack)
{
    TestBlock b(8, 6, 1, 2, 16);
    for (int i = 0; i < 48; ++i)
        b.Pixels<uint16_t>()[i] = uint16_t(60000 + i);
    std::vector<quint32> sums(4 * 3);
    HVCAM_FRAME frame = b.Image()->frame;
    ASSERT_TRUE(FormatBridge::ImageAnyBin(&frame, 2, 2, 4, 3, sums.data()));
    EXPECT_EQ(sums[0], quint32(60000 + 60001 + 60008 + 60009));
    QTemporaryDir dir;
    const QString path = dir.filePath("sums-Mono32.tif");
    ASSERT_TRUE(FormatBridge::Save32BitMat(sums.data(), 4, 3, 1, path));
    qint64 total = 0;
    for (quint32 s : sums)
        total += s;
    EXPECT_EQ(RunPython("import sys,tifffile,numpy as np; a=tifffile.imread(sys.argv[1]); "
                        "print(a.dtype, a.shape, int(a.astype(np.int64).sum()))",
                        {path}),
              QString("uint32 (3, 4) %1").arg(total));
    EXPECT_TRUE(RunTool("tiffinfo", {path}).contains("Sample Format: unsigned integer"));
}

TEST(HvrStream, ALongSequenceStreamsToTheDiskAsItGrowsAndClosesWhole)
{
    // 48 blocks of a 1024 x 1024 16-bit frame (about 100 MB): the stream
    // hands all but the last few MB to the disk as it grows, and the file
    // holds every byte in order once closed (the record's pointers as 0).
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int frames = 48;
    const qint64 blockBytes = 1024 + 1024 * 1024 * 2;
    std::vector<unsigned char> block(static_cast<size_t>(blockBytes));
    HVCAM_FRAME record{};
    record.headerSize = 1024;
    record.imageSize = quint32(blockBytes - 1024);
    record.buffer = block.data();
    HvrStream stream;
    OpenHvrStream(stream, dir.filePath("long"));
    ASSERT_FALSE(stream.failed);
    qint64 mostWaiting = 0;
    for (int n = 0; n < frames; ++n) {
        std::fill(block.begin(), block.end(), static_cast<unsigned char>(n + 1));
        ASSERT_TRUE(WriteHvrFrame(stream, record)) << n;
        mostWaiting = std::max(mostWaiting, stream.written - stream.started);
    }
    EXPECT_EQ(stream.written, frames * blockBytes);
    EXPECT_LT(mostWaiting, qint64(8) << 20);
    CloseHvrStream(stream);
    EXPECT_FALSE(stream.failed);
    QFile file(dir.filePath("long.hvr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(file.size(), frames * blockBytes);
    const int pointers = hvimg::kPointersEnd - hvimg::kPointers;
    for (int n = 0; n < frames; ++n) {
        const QByteArray got = file.read(blockBytes);
        const QByteArray expected =
            QByteArray(int(blockBytes), char(n + 1)).replace(hvimg::kPointers, pointers, QByteArray(pointers, '\0'));
        ASSERT_EQ(got, expected) << "block " << n;
    }
}

namespace {

// Bytes of the file now held in the page cache.
qint64 CachedBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return -1;
    const size_t length = size_t(file.size());
    void* map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, file.handle(), 0);
    if (map == MAP_FAILED)
        return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((length + size_t(page) - 1) / size_t(page));
    const bool ok = ::mincore(map, length, resident.data()) == 0;
    ::munmap(map, length);
    if (!ok)
        return -1;
    return qint64(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; })) * page;
}

} // namespace

TEST(FileSyncer, SyncsBehindTheWriterAndLetsTheSyncedDataLeaveMemory)
{
    // A 32 MB file grows by 4 MB steps, each followed by a request: once
    // Wait returns, every byte is synced and out of the page cache (the
    // next writes reuse those pages), and the file is whole. A file removed
    // before its turn needs no sync and is no failure.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("growing.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray step(4 << 20, 'v');
    FileSyncer syncer;
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(file.write(step), step.size());
        syncer.Request(file.handle());
    }
    const QString gone = dir.filePath("gone.tif");
    {
        QFile g(gone);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("II*\0", 4);
    }
    syncer.Request(gone);
    QFile::remove(gone);
    EXPECT_TRUE(syncer.Wait());
    file.close();
    EXPECT_EQ(QFileInfo(path).size(), 8 * step.size());
    const qint64 cached = CachedBytes(path);
    ASSERT_GE(cached, 0);
    EXPECT_LT(cached, step.size()) << "synced data stay in memory";
    EXPECT_TRUE(syncer.Wait()); // nothing asked for since: at once

    // A file whose sync fails (a device that cannot be synced stands for a
    // disk refusing the data) is named, once.
    syncer.Request(path);
    syncer.Request(QStringLiteral("/dev/null"));
    QString failed;
    EXPECT_FALSE(syncer.Wait(&failed));
    EXPECT_EQ(failed, QStringLiteral("/dev/null"));
    EXPECT_TRUE(syncer.Wait(&failed));
    EXPECT_EQ(failed, QString());
}

// Two files whose syncs fail in one wait (a full disk refuses every file
// after the first): the first asked for by its path is named, as the
// capture's message names the first file that failed; a descriptor asked
// for before them names no file.
TEST(FileSyncer, TwoFilesWhoseSyncsFailInOneWaitNameTheFirst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Images of a capture that stand on a device which cannot be synced.
    const QString first = dir.filePath("frame001.tif");
    const QString second = dir.filePath("frame002.tif");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), first));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), second));
    QFile device(QStringLiteral("/dev/null"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    FileSyncer syncer;
    syncer.Request(device.handle());
    syncer.Request(first);
    syncer.Request(second);
    QString failed;
    EXPECT_FALSE(syncer.Wait(&failed));
    EXPECT_EQ(failed, first);
}
