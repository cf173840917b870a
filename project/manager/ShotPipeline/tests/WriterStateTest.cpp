// Lost-frame counting, the conversion of finished raw sequences and the
// burnt-in measurement overlay.
#include "ExtractManager.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "PythonReader.h"
#include "SheetWriter.h"
#include "WriterFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

TEST_F(WriterTest, LostFramesAreCountedAndTheListIsBounded)
{
    camera->timeStamps = true;
    // The first index seen becomes the baseline. Going from 6 to 9 skips 7 and 8, so two frames
    // are lost; the list gives their positions counted from the baseline 5, hence 2 and 3.
    for (quint32 index : {5u, 6u, 9u, 10u})
        writer.TrackFrameIndex(index);
    EXPECT_EQ(writer.GetLostFrameCount(), 2);
    EXPECT_EQ(writer.GetLostFrameList(), (QList<int>{2, 3}));
    EXPECT_EQ(writer.LostFrameText(), "Lost frame: 2(2, 3)");

    // Starts a new count, so the step from 10 back to 0 is not taken for a gap.
    writer.PrepareSave();
    writer.TrackFrameIndex(0);
    // From 0 to 2^31 exactly 2^31 - 1 indices are missing, and the next index adds none. The count
    // holds them all while the list stops at kMaxLostList, so a jump cannot fill the memory.
    writer.TrackFrameIndex(1u << 31); // a counter jump
    writer.TrackFrameIndex((1u << 31) + 1);
    EXPECT_EQ(writer.GetLostFrameCount(), (qint64(1) << 31) - 1) << "the count keeps the whole gap";
    EXPECT_EQ(writer.GetLostFrameList().size(), ImageSaveManager::kMaxLostList);

    writer.PrepareSave();
    writer.TrackFrameIndex(7);
    writer.TrackFrameIndex(8);
    EXPECT_EQ(writer.LostFrameText(), "No lost frame.");
    camera->timeStamps = false;
    EXPECT_EQ(writer.LostFrameText(), QString());
}

TEST_F(WriterTest, FinishedCaptureConvertsIntoItsTifFolder)
{
    Choose(1);
    settings->SetFramesPerStack(10);
    TestBlock b(32, 16, 1, 2, 16);
    // The pixels run from 0 to 511 without a repeat, so the comparison with arange below also
    // catches swapped rows or a wrong stride, which a sum would miss.
    for (int i = 0; i < 32 * 16; ++i)
        b.Pixels<uint16_t>()[i] = uint16_t(i);
    ASSERT_TRUE(writer.SaveFile(b.data(), false));
    writer.ReleaseSave();
    ASSERT_EQ(settings->nameList.size(), 1);
    const QFileInfo raw(settings->nameList[0]);
    settings->SetConvertHvrToTifChecked(true);
    FrameSaveManager* manager = FrameSaveManager::GetInstance();
    // The count selects the folder: 1 gives a folder named after the raw file, 2 the common TIF
    // folder, though the list still holds one file.
    manager->obtainedCount = 1;
    manager->ExtractHvrToTif();
    const QString one = raw.dir().filePath("TIF_" + raw.completeBaseName() + "/1.tif");
    ASSERT_TRUE(QFileInfo::exists(one)) << one.toStdString();
    EXPECT_EQ(RunPython("import sys,tifffile,numpy as np; a=tifffile.imread(sys.argv[1]); "
                        "print(a.shape, int((a == np.arange(512).reshape(16, 32)).all()))",
                        {one}),
              "(16, 32) 1");
    manager->obtainedCount = 2;
    manager->ExtractHvrToTif();
    EXPECT_TRUE(QFileInfo::exists(raw.dir().filePath("TIF/1.tif")));
    settings->SetConvertHvrToTifChecked(false);
}

TEST(PagedRasterConversion, FramesPerFileAndARealSplit)
{
    // The argument is the block size in bytes, and the limit is 4100000 KB. Blocks of 2097152
    // bytes fit 2001.95 times, rounded down; a block above the limit still gets a file of its own.
    EXPECT_EQ(FrameSaveManager::FramesPerPagedRasterFile(4100000), 1024);
    EXPECT_EQ(FrameSaveManager::FramesPerPagedRasterFile(2097152), 2001);
    EXPECT_EQ(FrameSaveManager::FramesPerPagedRasterFile(qint64(1) << 40), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("run.hvr");
    ASSERT_TRUE(WriteBlocks(path, 7, [](int n) {
        TestBlock b(12, 10, 3, 1, 8);
        std::memset(b.Pixels<uint8_t>(), n, 360);
        return b;
    }));
    FrameSaveManager* manager = FrameSaveManager::GetInstance();
    // A block is 1024 + 12 * 10 * 3 = 1384 bytes. The extra half kilobyte makes room for about 3.4
    // blocks, so rounding cannot drop the result to 2.
    manager->SetPagedRasterFileKilobytes(3 * (1024 + 360) / 1024.0 + 0.5); // 3 frames per file
    int counter = 1;
    EXPECT_EQ(manager->ExtractHvrToPagedRaster(path, dir.path(), counter), 7);
    // The manager is a singleton, so the limit is put back for whatever converts next.
    manager->SetPagedRasterFileKilobytes(4100000.0);
    EXPECT_EQ(counter, 8);
    const QString pages = RunPython(R"PY(
import sys, tifffile
for name in ('run.tif', 'run_2.tif', 'run_3.tif'):
    with tifffile.TiffFile(sys.argv[1] + '/' + name) as t:
        print(len(t.pages), int(t.pages[-1].asarray()[0, 0, 0]), end=' ')
)PY", {dir.path()});
    // Pairs of page count and last page's pixel: seven frames split 3, 3, 1, ending with frames 2,
    // 5 and 6.
    EXPECT_EQ(pages, "3 2 3 5 1 6");

    // A file that is not a raw sequence converts nothing.
    const QString bad = dir.filePath("bad.hvr");
    ASSERT_TRUE(WriteBlocks(bad, 1, [](int) {
        TestBlock b(12, 10, 1, 1, 8);
        b.Frame().imageSize = 1u << 30; // more than the file holds
        return b;
    }));
    counter = 1;
    EXPECT_EQ(manager->ExtractHvrToTif(bad, dir.path(), counter), 0);
    EXPECT_EQ(manager->ExtractHvrToPagedRaster(bad, dir.path(), counter), 0);
    EXPECT_EQ(counter, 1);
}

TEST_F(WriterTest, MeasureOverlayIsBurntIntoAnEightBitColourFrame)
{
    Choose(2);
    camera->depth = 12;
    QGraphicsScene scene(0, 0, 64, 48);
    SheetWriter view(&scene);
    // Without a pen only the fill is drawn. Pixel [12, 15] (row, column) lies inside the rectangle
    // and [40, 40] outside; there 2048 of 4096 levels becomes 128 of 256.
    auto* mark = scene.addRect(10, 10, 20, 5, QPen(Qt::NoPen), QBrush(QColor(255, 0, 0)));
    ASSERT_TRUE(mark);
    writer.SetViewManager(&view);
    TestBlock b(64, 48, 1, 2, 12);
    for (int i = 0; i < 64 * 48; ++i)
        b.Pixels<uint16_t>()[i] = 2048; // mid grey at 12 bits
    ASSERT_TRUE(writer.SaveFile(b.data(), true));
    ASSERT_EQ(settings->nameList.size(), 1);
    EXPECT_EQ(RunPython(R"PY(
import sys, tifffile
a = tifffile.imread(sys.argv[1])
print(a.dtype, a.shape, list(a[12, 15]), list(a[40, 40]))
)PY", {settings->nameList[0]}),
              "uint8 (48, 64, 3) [255, 0, 0] [128, 128, 128]");
    // The view is a local of this test, so the writer must drop its pointer before the view is
    // destroyed.
    writer.SetViewManager(nullptr);
}

TEST(ExtractThread, ConvertsARawSequenceInTheBackground)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("strip.hvr");
    ASSERT_TRUE(WriteBlocks(path, 2, [](int) { return TestBlock(6, 4, 1, 1, 8); }));
    ExtractManager* thread = ExtractManager::GetInstance();
    thread->slotExtractHvrToTif(path);
    // The slot only starts the work; the count and files are read after the thread ends.
    ASSERT_TRUE(thread->wait(30000));
    EXPECT_EQ(thread->GetConvertedCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("strip/2.tif")));
    thread->slotExtractMPHvr(path);
    ASSERT_TRUE(thread->wait(30000));
    // Still 2, not 4: each conversion counts from zero.
    EXPECT_EQ(thread->GetConvertedCount(), 2);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("strip_HVR/2.hvr")));
}
