// Rows of the raw-sequence and SPE header dialogs, their CSV export, and
// the time-stamp text.

#include "../../../../platform/FormatBridge/tests/HvrFixture.h"
#include "HeaderRows.h"
#include "MetaViewer.h"
#include "PrismDoc.h"
#include "PrismDocHeaderInfoDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace hvrfixture;

// The value following `name` in a flat row list; "<none>" when absent.
QString Value(const QStringList& rows, const QString& name)
{
    // Names sit at even positions and values at odd ones, so stepping by 2 keeps a value that
    // happens to equal `name` from matching. The i + 1 bound keeps a trailing name without a value
    // from reading past the end.
    for (int i = 0; i + 1 < rows.size(); i += 2) {
        if (rows[i] == name)
            return rows[i + 1];
    }
    return "<none>";
}

// Keeps the even entries, so a test can check which rows exist and in what order without fixing
// their values: {"A", "1", "B", "2"} gives {"A", "B"}.
QStringList Names(const QStringList& rows)
{
    QStringList names;
    for (int i = 0; i < rows.size(); i += 2)
        names << rows[i];
    return names;
}

// Starts from MakeRecord and overwrites fields at fixed byte offsets. The expected texts in the
// tests below come from these values: 12.5 at 836 shows as "12.500ms", and 0.015 at 820 shows as
// "15μs". Frames built here differ only in `index`, which drives the numbering and lost-frame
// checks.
QByteArray AreaCameraRecord(quint32 index)
{
    QByteArray r = MakeRecord(2048, 1536, 1, 2, index);
    PutText(r, 408, 24, "Orvek 520");
    PutText(r, 432, 24, "SN-0042");
    PutText(r, 456, 24, "2.0.0");
    PutText(r, 480, 24, "2026-12-13 10:00:00");
    PutText(r, 504, 24, "2048x1536");
    PutText(r, 528, 24, "HDR");
    PutText(r, 552, 24, "Software");
    PutText(r, 720, 100, "/data/run");
    // The time-stamp flag. The time stamp, sequence numbering and interval rows depend on it, so
    // clearing it would remove them from the area-camera rows.
    PutU8(r, 849, 1);
    // Both times are in milliseconds: this one shows as "01:01:234.567", and the interval on the
    // next line as "00:01:250.499".
    PutF64(r, 320, 61234.5678);
    PutF64(r, 328, 1250.5);
    PutF32(r, 404, -10.0f);
    PutF32(r, 836, 12.5f);
    PutF32(r, 820, 0.015f);
    PutI32(r, 392, 2);
    PutI32(r, 396, 2);
    PutI32(r, 400, 1);
    PutText(r, 841, 8, "Level2");
    PutU8(r, 840, 12);
    return r;
}

// Gives each test one temporary folder for its data files and another that stands in for the home
// folder. Both are removed with the fixture, so nothing carries over to the next test.
class HeaderRowsTest : public ::testing::Test {
protected:
    void SetUp() override { // Each test process gets its own settings folder: tests run in parallel.
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true); }
    QString P(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QTemporaryDir home;
};

// The input is in milliseconds and the text is minutes:seconds:milliseconds.microseconds.
// 61234.5678 is 1 min, 1 s, 234 ms and 567.8 µs, and the last part is cut rather than rounded,
// giving "01:01:234.567".
TEST(TimeStamp, MinutesSecondsMillisecondsMicroseconds)
{
    EXPECT_EQ(HeaderRows::TimeStampString(61234.5678), "01:01:234.567");
    // There is no hour field, so one hour reads as 60 minutes.
    EXPECT_EQ(HeaderRows::TimeStampString(3600000.0), "60:00:000.000");
    // The half millisecond is expected as 499, not 500. Changing the arithmetic behind it fails
    // here and in the Interval Time row of the area-camera test.
    EXPECT_EQ(HeaderRows::TimeStampString(1250.5), "00:01:250.499");
    EXPECT_EQ(HeaderRows::TimeStampString(0.0), "00:00:000.000");
    // Damaged records: no unrepresentable conversion, a zero time instead.
    EXPECT_EQ(HeaderRows::TimeStampString(-5.0), "00:00:000.000");
    EXPECT_EQ(HeaderRows::TimeStampString(std::nan("")), "00:00:000.000");
    EXPECT_EQ(HeaderRows::TimeStampString(1e300), "00:00:000.000");
}

// Goes through a real file and the dialog. The name list is compared as a whole, so adding,
// dropping or moving a row fails the test even when all values are right.
TEST_F(HeaderRowsTest, AreaCameraFrameShowsItsRowsInOrder)
{
    ASSERT_TRUE(WriteFile(P("run.hvr"), {AreaCameraRecord(0), AreaCameraRecord(1), AreaCameraRecord(2)}));
    MetaViewer dialog(P("run.hvr"), nullptr);
    const QStringList rows = dialog.GetShownRows();
    EXPECT_EQ(Names(rows), QStringList({"File Name", "Camera Model", "Camera SN", "Software Version", "Date and Time",
                                        "Time Stamp", "Sequence Numbering", "Image Size", "Gain Mode", "Resolution",
                                        "Depth", "Exposure Time", "Interval Time", "Line Time", "Trigger Mode",
                                        "DPC", "Horizontal Binning", "Vertical Binning", "Temperature", "Save To",
                                        "Lost Frames"}));
    EXPECT_EQ(Value(rows, "File Name"), "run.hvr");
    EXPECT_EQ(Value(rows, "Time Stamp"), "01:01:234.567");
    // The dialog opens on the first frame. The record's index counts from 0 and the row from 1, so
    // index 0 of three frames reads "1/3".
    EXPECT_EQ(Value(rows, "Sequence Numbering"), "1/3");
    EXPECT_EQ(Value(rows, "Image Size"), "2048x1536");
    EXPECT_EQ(Value(rows, "Depth"), "12bit");
    EXPECT_EQ(Value(rows, "Exposure Time"), "12.500ms");
    EXPECT_EQ(Value(rows, "Interval Time"), "00:01:250.499");
    EXPECT_EQ(Value(rows, "Line Time"), QString::fromUtf8("15μs"));
    EXPECT_EQ(Value(rows, "DPC"), "Level2");
    EXPECT_EQ(Value(rows, "Temperature"), QString::fromUtf8("-10.00\u2103"));
    EXPECT_EQ(Value(rows, "Save To"), "/data/run");
    // The indexes 0, 1 and 2 leave no gap, hence no lost frames.
    EXPECT_EQ(Value(rows, "Lost Frames"), "0");
}

// Starts from the full area-camera record, so the image size, interval and flag fields are still
// filled. The hidden rows are therefore absent because of the camera kind, not for want of data.
TEST_F(HeaderRowsTest, TdiCameraShowsItsOwnFieldsOnly)
{
    QByteArray r = AreaCameraRecord(0);
    PutText(r, 408, 24, "Orvek 5KTDI");
    PutText(r, 576, 24, "TDI");
    PutText(r, 696, 24, "Mono12");
    // The vector holds plain pointers into the byte array, so `r` must outlive it and must not be
    // resized while it is in use.
    std::vector<unsigned char*> headers{reinterpret_cast<unsigned char*>(r.data())};
    QStringList rows;
    HeaderRows::AppendHvrFrameRows(rows, headers, 0, "t.hvr");
    const QStringList names = Names(rows);
    for (const char* shown : {"Operation Mode", "Scan Direction", "TDIStagesP1", "Digital Gain", "Analog Gain",
                              "Pixel Format"})
        EXPECT_TRUE(names.contains(shown)) << shown;
    for (const char* hidden : {"Image Size", "Gain Mode", "Resolution", "Depth", "Sequence Numbering",
                               "Interval Time", "Line Time", "Trigger Mode"})
        EXPECT_FALSE(names.contains(hidden)) << hidden;
    EXPECT_EQ(Value(rows, "Pixel Format"), "Mono12");
}

// Covers the special values of the exposure field at 836. With -2 the double at 136 is used
// instead, so 33.25 gives "33.250ms"; with -1 the row is left out; 0 is a real exposure, shown as
// "0.000ms" with the 5.0 at 136 ignored.
TEST_F(HeaderRowsTest, ExposureFieldAndOptionalRows)
{
    struct Case { float field; double at136; const char* shown; };
    const Case cases[] = {{-2.0f, 33.25, "33.250ms"}, {-1.0f, 5.0, "<none>"}, {0.0f, 5.0, "0.000ms"}};
    for (const Case& c : cases) {
        QByteArray r = MakeRecord(4, 4);
        PutF32(r, 836, c.field);
        PutF64(r, 136, c.at136);
        std::vector<unsigned char*> headers{reinterpret_cast<unsigned char*>(r.data())};
        QStringList rows;
        HeaderRows::AppendHvrFrameRows(rows, headers, 0, "x.hvr");
        EXPECT_EQ(Value(rows, "Exposure Time"), c.shown) << c.field;
        // No time-stamp flag: no time stamp, numbering or interval; DPC off.
        EXPECT_EQ(Value(rows, "Time Stamp"), "<none>");
        EXPECT_EQ(Value(rows, "Sequence Numbering"), "<none>");
        EXPECT_EQ(Value(rows, "DPC"), "Off");
        EXPECT_EQ(Value(rows, "Horizontal Binning"), "<none>");
        EXPECT_EQ(Value(rows, "Offset"), "<none>");
    }
}

// With a single header the total comes from the record's field at 828, not from the number of
// headers. Index 7 with a total of 5 is clamped to 4, shown as "5/5".
TEST_F(HeaderRowsTest, OneFrameFileTakesItsTotalFromTheRecordAndCorrectsIt)
{
    QByteArray r = MakeRecord(4, 4, 1, 1, 7);
    PutU8(r, 849, 1);
    PutI32(r, 828, 5);
    std::vector<unsigned char*> headers{reinterpret_cast<unsigned char*>(r.data())};
    QStringList rows;
    HeaderRows::AppendHvrFrameRows(rows, headers, 0, "x.hvr");
    EXPECT_EQ(Value(rows, "Sequence Numbering"), "5/5"); // an index past the end reads as the last frame
    // The clamped index is also written back into the caller's record, so AppendHvrFrameRows
    // changes the buffer it is given. memcpy reads the field without assuming alignment.
    quint32 index;
    std::memcpy(&index, r.constData() + 28, 4);
    EXPECT_EQ(index, 4u);

    // Without a usable total the frame counts as the only one: the total becomes 1, and index 3 is
    // clamped to 0, giving "1/1".
    QByteArray none = MakeRecord(4, 4, 1, 1, 3);
    PutU8(none, 849, 1); // the total field holds -1
    headers = {reinterpret_cast<unsigned char*>(none.data())};
    // AppendHvrFrameRows adds to the list, and Value returns the first match, so rows left from
    // the first half would hide the new result.
    rows.clear();
    HeaderRows::AppendHvrFrameRows(rows, headers, 0, "x.hvr");
    EXPECT_EQ(Value(rows, "Sequence Numbering"), "1/1");
}

// The table shows one frame at a time, while the export covers all of them. Each CSV line is name,
// value and a closing comma, and the lost-frames line appears once, after the last frame.
TEST_F(HeaderRowsTest, ExportWritesEveryFrameThenTheLostFrames)
{
    ASSERT_TRUE(WriteFile(P("run.hvr"), {AreaCameraRecord(0), AreaCameraRecord(1), AreaCameraRecord(2)}));
    MetaViewer dialog(P("run.hvr"), nullptr);
    ASSERT_TRUE(dialog.ExportTo(P("out.csv")));
    QFile f(P("out.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList numbering;
    for (const QString& line : lines) {
        // Field 1 of the split line is the value; collecting it per frame proves both the count
        // and the order of the exported frames.
        if (line.startsWith("Sequence Numbering,"))
            numbering << line.section(',', 1, 1);
    }
    EXPECT_EQ(numbering, QStringList({"1/3", "2/3", "3/3"}));
    EXPECT_EQ(lines.last(), "Lost Frames,0,");
    EXPECT_EQ(lines.first(), "File Name,run.hvr,");
}

// A file of 100 filler bytes must neither crash the dialog nor show rows. The export list still
// carries its lost-frames entry, with an empty value.
TEST_F(HeaderRowsTest, UnreadableSequenceGivesAnEmptyTable)
{
    QFile f(P("bad.hvr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    MetaViewer dialog(P("bad.hvr"), nullptr);
    EXPECT_TRUE(dialog.GetShownRows().isEmpty());
    EXPECT_EQ(dialog.GetExportRows(), QStringList({"Lost Frames", QString()}));
}

// Writes a small SPE file with PrismDoc and reads it back through the dialog. The frame size comes
// first, then the metadata and the frame, and the document is closed before the dialog opens the
// file.
TEST_F(HeaderRowsTest, SpeDialogRowsAndExport)
{
    PrismDoc doc;
    ASSERT_TRUE(doc.CreatePrismDoc(P("spectrum")));
    ASSERT_TRUE(doc.SetMetadata(16, 1));
    PrismDoc::METADATA meta;
    // Stored in microseconds but shown in milliseconds: 12500 becomes "12.500ms".
    meta.exposureTime = 12500.0f; // microseconds
    meta.detectorTemperature = -15.25f;
    meta.systemGainK = 0.5;
    meta.readoutString = "Low Noise";
    meta.cameraSN = "SN9";
    meta.cameraModel = "Orvek 520";
    meta.softwareVersion = "2.0.0";
    doc.SetMetaData(meta);
    // One value for each pixel of the 16 x 1 frame set above.
    std::vector<int> values(16, 3);
    ASSERT_TRUE(doc.AddFrame(values.data()));
    ASSERT_TRUE(doc.ClosePrismDoc());

    // CreatePrismDoc was given the name without a suffix; the file is opened here as
    // "spectrum.spe".
    PrismDocHeaderInfoDialog dialog(P("spectrum.spe"), nullptr);
    const QStringList rows = dialog.GetRows();
    EXPECT_EQ(Names(rows), QStringList({"File Name", "Camera Model", "Camera SN", "Software Version",
                                        "Date and Time", "Exposure Time", "Signal Gain", "Gain Mode", "Temperature"}));
    EXPECT_EQ(Value(rows, "Exposure Time"), "12.500ms");
    EXPECT_EQ(Value(rows, "Signal Gain"), "0.500");
    EXPECT_EQ(Value(rows, "Gain Mode"), "Low Noise");
    EXPECT_EQ(Value(rows, "Camera Model"), "Orvek 520");
    ASSERT_TRUE(dialog.ExportTo(P("spe.csv")));
    QFile f(P("spe.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("File Name,spectrum.spe,\n"));

    // A file that does not exist still yields the File Name row, taken from the path, while the
    // exposure and gain rows are left out rather than shown as zero.
    PrismDocHeaderInfoDialog missing(P("none.spe"), nullptr);
    const QStringList few = missing.GetRows();
    EXPECT_EQ(Value(few, "Exposure Time"), "<none>");
    EXPECT_EQ(Value(few, "Signal Gain"), "<none>");
    EXPECT_EQ(Value(few, "File Name"), "none.spe");
}

} // namespace

namespace {

// Renders the raw-sequence header dialog (to VISTRAND_SCREENSHOT_DIR when set).
TEST_F(HeaderRowsTest, DialogShowsTheTableAboveTheExportButton)
{
    // The indexes jump from 0 to 2, so one frame, index 1, is missing and the lost-frames row
    // reads "1 (1)".
    ASSERT_TRUE(WriteFile(P("run.hvr"), {AreaCameraRecord(0), AreaCameraRecord(2)}));
    MetaViewer dialog(P("run.hvr"), nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    // Found by object name, which ties this test to the name given in the dialog's form. isVisible
    // holds only once the dialog itself has been shown.
    auto* button = dialog.findChild<QWidget*>("pushButtonExportImageHeaderInfo");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(Value(dialog.GetShownRows(), "Lost Frames"), "1 (1)");
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (!out.isEmpty())
        dialog.grab().save(out + "/meta_viewer.png");
}

} // namespace
