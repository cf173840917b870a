// The ROI statistics table: its lines byte for byte, frame numbering, the
// open file across frames, the dialog export; read back by Python's csv.
#include "DeskFixture.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <thread>

namespace {

// 50 x 20, flat 90; rows 5..14 of columns 10..29 hold 100 (left half) and
// 180 (right half).
FrameBlock TwoRegionFrame()
{
    FrameBlock frame(50, 20, 2);
    cv::Mat pixels = frame.Pixels();
    pixels.setTo(90);
    pixels(cv::Rect(10, 5, 10, 10)).setTo(100);
    pixels(cv::Rect(20, 5, 10, 10)).setTo(180);
    return frame;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

const QVector<QRectF> kRects{QRectF(10, 5, 20, 10), QRectF(40, 5, 10, 10)};

const QByteArray kFrameBlock = "No.,X,Y,Counts,Minimum,Maximum,Mean,StdDev,SNR,\n"
                               "ROI1,10 to 29,5 to 14,200,100,180,140.00,40.000,3.50000,\n"
                               "ROI2,40 to 49,5 to 14,100,90,90,90.00,0.000,-\n"
                               "\n\n";

} // namespace

class RoiTableTest : public DeskTest
{
};

TEST_F(RoiTableTest, FramesAppendToOneTableUntilItIsClosed)
{
    FrameBlock frame = TwoRegionFrame();
    const QString named = dir.filePath("named.csv");
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), named);
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), dir.filePath("ignored.csv"));
    desk.CloseROIFile();
    EXPECT_EQ("Frame0\n" + kFrameBlock + "Frame1\n" + kFrameBlock, ReadAll(named));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ignored.csv"))) << "an open table takes every frame";

    // After closing, a new table (at the next save path) starts at frame 0.
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), QString());
    desk.CloseROIFile();
    const QStringList tables = QDir(dir.path()).entryList({"shot*.csv"});
    ASSERT_EQ(1, tables.size());
    EXPECT_EQ("Frame0\n" + kFrameBlock, ReadAll(dir.filePath(tables.first())));

    // Python's csv reader sees the header's nine cells plus the trailing empty one.
    const QString out = Python(QStringLiteral("import csv, sys\n"
                                              "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                              "print(len(rows[1]), rows[2][6], rows[3][-1])\n"),
                               {named});
    EXPECT_EQ(QStringLiteral("10 140.00 -"), out);
}

TEST_F(RoiTableTest, NoRectanglesOrAnUnwritableFileWriteNothing)
{
    FrameBlock frame = TwoRegionFrame();
    desk.ExportROIAnalysisInfo({}, frame.Frame(), dir.filePath("none.csv"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.csv")));
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), dir.filePath("no/such/folder.csv"));
    // The failed open leaves no table open: the next name is used.
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), dir.filePath("next.csv"));
    desk.CloseROIFile();
    EXPECT_EQ("Frame0\n" + kFrameBlock, ReadAll(dir.filePath("next.csv")));
}

TEST_F(RoiTableTest, TheDialogExportWritesTheLastDetectedFrameIntoTheChosenFile)
{
    int asked = 0;
    QString answer = dir.filePath("chosen.csv");
    QString filter;
    desk.SetSaveFileQuestion([&](QWidget*, const QString&, const QString& proposed, const QString& f) {
        ++asked;
        filter = f;
        EXPECT_TRUE(proposed.endsWith("/ROI Analysis.csv"));
        return answer;
    });
    desk.ExportROIAnalysisInfo(QVector<QRectF>{});
    EXPECT_EQ(0, asked) << "no rectangles: no dialog";
    desk.ExportROIAnalysisInfo(kRects);
    EXPECT_EQ(1, asked);
    EXPECT_FALSE(QFileInfo::exists(answer)) << "no frame seen yet";

    FrameBlock frame = TwoRegionFrame();
    desk.DoSpectralineAutoDetect(frame.Frame()); // keeps the frame record
    desk.ExportROIAnalysisInfo(kRects);
    EXPECT_EQ("csv File(*.csv)", filter);
    EXPECT_EQ("Frame0\n" + kFrameBlock, ReadAll(answer));
    // Closed at once: a second export starts again at frame 0 in a new file.
    answer = dir.filePath("second.csv");
    desk.ExportROIAnalysisInfo(kRects);
    EXPECT_EQ("Frame0\n" + kFrameBlock, ReadAll(answer));
    // Cancelled: nothing.
    answer.clear();
    desk.ExportROIAnalysisInfo(kRects);
    EXPECT_EQ(4, asked);

    // While a capture's table is open the dialog export neither joins nor closes it.
    const QString capture = dir.filePath("capture.csv");
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), capture);
    answer = dir.filePath("third.csv");
    desk.ExportROIAnalysisInfo(kRects);
    desk.ExportROIAnalysisInfo(kRects, frame.Frame(), QString());
    desk.CloseROIFile();
    EXPECT_FALSE(QFileInfo::exists(answer));
    EXPECT_EQ("Frame0\n" + kFrameBlock + "Frame1\n" + kFrameBlock, ReadAll(capture));
}

// A capture's table written on the save thread while the user exports from
// the dialog: the capture's table gets its own frames only, in order, and is
// never closed under it; a dialog export is either refused or complete.
TEST_F(RoiTableTest, TheDialogExportDuringACaptureNeitherJoinsNorClosesItsTable)
{
    FrameBlock frame = TwoRegionFrame();
    desk.DoSpectralineAutoDetect(frame.Frame());
    int exports = 0;
    desk.SetSaveFileQuestion([&](QWidget*, const QString&, const QString&, const QString&) {
        return dir.filePath(QStringLiteral("dialog%1.csv").arg(exports++));
    });
    const QString capture = dir.filePath("capture.csv");
    constexpr int kFrames = 150;
    std::atomic<bool> done{false};
    std::thread save([&] {
        for (int i = 0; i < kFrames; ++i)
            desk.ExportROIAnalysisInfo(kRects, frame.Frame(), capture);
        desk.CloseROIFile();
        done = true;
    });
    while (!done)
        desk.ExportROIAnalysisInfo(kRects);
    save.join();

    QByteArray expected;
    for (int i = 0; i < kFrames; ++i)
        expected += "Frame" + QByteArray::number(i) + "\n" + kFrameBlock;
    EXPECT_EQ(expected, ReadAll(capture));
    for (int i = 0; i < exports; ++i) {
        const QString path = dir.filePath(QStringLiteral("dialog%1.csv").arg(i));
        if (QFileInfo::exists(path))
            EXPECT_EQ("Frame0\n" + kFrameBlock, ReadAll(path)) << i;
    }
}
