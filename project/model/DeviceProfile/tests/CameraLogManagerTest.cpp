// Camera log texts, the logging rules, the entry bound, the CSV export and
// the log file.
#include "CameraLogManager.h"
#include "ProfileEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One row of the text table: a message in the list form ConvertMsg takes, and the exact sentence
// expected for it. An empty description stands for a message that yields no text.
struct TextCase
{
    QStringList message;
    QString description;
};

// Starts from a fresh LogModel on each call, so a description left over from an earlier message
// cannot pass for the result of this one.
QString Describe(const QStringList& message)
{
    CameraLogManager::LogModel entry;
    CameraLogManager::GetInstance()->ConvertMsg(message, entry);
    return entry.description;
}

// The id travels as hexadecimal text without a prefix, the value as decimal text: Capability(28,
// 2) gives {"0", "1c", "2"}. The leading "0" marks a capability.
QStringList Capability(int id, int value)
{
    return {"0", QString::number(id, 16), QString::number(value)};
}

// The leading "1" marks a property, and the channel is a fourth field. The value is taken as text
// so that rows can hold fractions: Property(25, "30.5") gives {"1", "19", "30.5", "0"}.
QStringList Property(int id, const QString& value, int channel = 0)
{
    return {"1", QString::number(id, 16), value, QString::number(channel)};
}

TEST(CameraLogTextTest, MessagesBecomeTheSentencesOfTheOperationLog)
{
    // Several ids have wording that depends on the value, and a value without wording of its own
    // falls back to "Set" and the name, as 9 does for id 15 and 7 for id 8. For id 8 the values 1,
    // 2 and 3 mean left, right and both. Property 42 counts in hundredths of a percent, so "150"
    // reads 1.50%, while the fractional text "1.5" reads 0.00%. Property 12 is worded by channel
    // only, and channel 0 yields nothing. The last row shows that an unknown leading field gives
    // an empty text.
    const QList<TextCase> cases = {
        {Capability(6, 1), "Set Auto White Balance Enable"},
        {Capability(6, 0), "Set Auto White Balance Disable"},
        {Capability(28, 2), "Set HDR Enable"},
        {Capability(2, 12), "Set Bit Of depth To 12"},
        {Capability(15, 1), "Set Flat Field Calibration Grab Frame,"},
        {Capability(15, 3), "Set Flat Field Calibration Correction"},
        {Capability(15, 9), "Set Flat Field Calibration"},
        {Capability(8, 0), "Set Auto Levels Disable"},
        {Capability(8, 1), "Set Auto Left Levels Enable"},
        {Capability(8, 2), "Set Auto Right Levels Enable"},
        {Capability(8, 3), "Set Auto Levels Enable"},
        {Capability(8, 7), "Set Auto Levels"},
        {Capability(25, 1), "Set Rotate 90 Degree to right"},
        {Capability(26, 1), "Set Rotate 90 Degree to right"},
        {Capability(9, 2), "Set Global Gain"},
        {Capability(74, 1), "Set Low Power Mode To 1"},
        {Capability(37, 2), "Set The Summation Binning To 2"},
        {Capability(19, 1), ""},
        {Capability(75, 1), ""},
        {Property(25, "30.5"), "Set Frame Rate To 30.5"},
        {Property(1, "12.5"), "Set Exposure Time"},
        {Property(42, "150"), "Set Auto Levels Ignore Percentage To 1.50%"},
        {Property(42, "1.5"), "Set Auto Levels Ignore Percentage To 0.00%"},
        {Property(12, "300", 0), ""},
        {Property(12, "300", 1), "Change The Red Channel For White Balance"},
        {Property(12, "300", 2), "Change The Green Channel For White Balance"},
        {Property(12, "300", 3), "Change The Blue Channel For White Balance"},
        {Property(44, "3"), "Set Metering Level"},
        {Property(45, "3"), ""},
        {{"2", "Acquisition finished."}, "Acquisition finished."},
        {{"7", "x"}, ""},
    };
    // A failing row does not stop the loop, and the joined message fields printed with it tell
    // which row it was.
    for (const TextCase& c : cases)
        EXPECT_EQ(c.description, Describe(c.message)) << c.message.join(' ').toStdString();
}

TEST(CameraLogTextTest, NamesAndChannelTexts)
{
    // The second argument of FindCodeDesc picks the table: false for capabilities, true for
    // properties. The same number means different things in the two, so a wrong flag gives a
    // plausible but wrong name.
    CameraLogManager* log = CameraLogManager::GetInstance();
    EXPECT_EQ("Resolution", log->FindCodeDesc(0, false));
    EXPECT_EQ("Histogram ", log->FindCodeDesc(10, false));
    EXPECT_EQ("", log->FindCodeDesc(19, false));
    EXPECT_EQ("Low Power Mode", log->FindCodeDesc(74, false));
    EXPECT_EQ("Metering Level", log->FindCodeDesc(44, true));
    EXPECT_EQ("Defect Points Calibration Level", log->FindCodeDesc(16, true));
    EXPECT_EQ("", CameraLogManager::GetSpecialResult(11, 1, "1"));
}

// Each id names what the camera's tables say it is: a name given to the
// wrong id reads as a change the camera never made. Capability 19 has no
// name (it never yields an entry); 25 and 26 share one text.
TEST(CameraLogTextTest, EveryCapabilityAndPropertyIdHasTheNameOfTheCamerasTables)
{
    // The ids run from 0 to 74 without 19, which makes 74 names. The texts are compared exactly,
    // spelling and the trailing space of id 10 included, so a changed name has to be changed here
    // too.
    const QMap<int, QString> capabilities = {
        {0, "Resolution"}, {1, "PixelClock"}, {2, "Bit Of depth"}, {3, "Auto Exposure"}, {4, "Horizontal"},
        {5, "Vertical"}, {6, "Auto White Balance"}, {7, "Fan Gear"}, {8, "Auto Levels"}, {9, "Global Gain"},
        {10, "Histogram "}, {11, "Current Channel"}, {12, "Enhance"}, {13, "Defect Calibration"}, {14, "Denoise"},
        {15, "Flat Field Calibration"}, {16, "Restart Long Exposure Time"}, {17, "The Data Format"},
        {18, "Dynamic Range Of Correction"}, {20, "Gray"}, {21, "Black Balance"}, {22, "Image Mode Select"},
        {23, "Multiple Cameras"}, {24, "Enable Power Frequency"}, {25, "Rotate 90 Degree to right"},
        {26, "Rotate 90 Degree to right"}, {27, "Negative"}, {28, "HDR"}, {29, "Image Process"}, {30, "USB led"},
        {31, "Time Stamp"}, {32, "Black Level Offset"}, {33, "Auto Focus"}, {34, "Auto Focus Status"},
        {35, "Sensor pga Gain"}, {36, "Automatic Exposure Time Mode"}, {37, "The Summation Binning"},
        {38, "The Average Binning"}, {39, "Focus c-mount Mode"}, {40, "PI enable"}, {41, "Auto Exposure Status"},
        {42, "Auto White Balance Status"}, {43, "Test Image Mode Select"}, {44, "Sensor Reset"},
        {45, "pga High Hain"}, {46, "pga Low Gain"}, {47, "Pix1 Clock"}, {48, "Pix2 Clock"}, {49, "Auto Level Gear"},
        {50, "DSNU"}, {51, "Exposure Time Overlap Mode"}, {52, "Camera State"}, {53, "Trigger Out"},
        {54, "Rolling Scan Mode"}, {55, "Rolling Scan Line Time Delay"}, {56, "Rolling Scan Slit Height"},
        {57, "Rolling Scan Direction"}, {58, "Rolling Scan Direction Reset"}, {59, "TEC"},
        {60, "Backlight Compensation"}, {61, "Electronic Through Fog"}, {62, "Gamma"}, {63, "Filter"},
        {64, "Strong Light Inhibition"}, {65, "Save Camera Parameter"}, {66, "Load Camera Parameter"},
        {67, "Camera isp"}, {68, "Buffer"}, {69, "Visibility"}, {70, "Shutter"}, {71, "Signal Filter"},
        {72, "Automatic Exposure Type"}, {73, "Automatic White Balance Type"}, {74, "Low Power Mode"}};
    // These ids run from 0 to 44 without a gap. Ids 6 and 16 share one text, so a name does not
    // lead back to a single id.
    const QMap<int, QString> properties = {
        {0, "Global Gain"}, {1, "Exposure Time"}, {2, "Target"}, {3, "Offset"}, {4, "Temperature Control"},
        {5, "Sharpness"}, {6, "Defect Points Calibration Level"}, {7, "The HDR K Value"}, {8, "Gamma"},
        {9, "Contrast"}, {10, "Left Levels"}, {11, "Right Levels"}, {12, "Channel Gain"}, {13, "Saturation"},
        {14, "Color Temperature"}, {15, "Color Matrix Setting"}, {16, "Defect Points Calibration Level"},
        {17, "Black Level High Gain"}, {18, "Black Level Low Gain"}, {19, "Light Frequency"}, {20, "Hue"},
        {21, "Brightness"}, {22, "Permeability"}, {23, "The 3D Noise Level"}, {24, "Focus Position"},
        {25, "Frame Rate"}, {26, "Start Time"}, {27, "Frame Number"}, {28, "Interval Time"}, {29, "GPS Apply"},
        {30, "Ambient Temperature"}, {31, "Ambient Humidity"}, {32, "Auto Control Temperature"},
        {33, "Average Gray Setting"}, {34, "Average Gray Threshold Setting"}, {35, "Enhance Threshold"},
        {36, "Enhance Parameter"}, {37, "Max Exposure Time"}, {38, "Min Exposure Time"}, {39, "Max Gain"},
        {40, "Min Gain"}, {41, "Through Fog Parameter"}, {42, "Auto Levels Ignore Percentage"}, {43, "Property End"},
        {44, "Metering Level"}};
    // The key lists are compared first, so an id that is missing or extra fails even when all
    // shared names agree. QMap returns its keys in ascending order, so the order of insertion
    // plays no part. For a missing id value() gives an empty string, which then shows up as a
    // mismatch.
    const auto compare = [](const QMap<int, QString>& expected, const QMap<int, QString>& names) {
        EXPECT_EQ(expected.keys(), names.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(it.value().toStdString(), names.value(it.key()).toStdString()) << "id " << it.key();
    };
    {
        // The two tables use overlapping id numbers, so a failure reported as "id 6" could mean
        // either one without this trace.
        SCOPED_TRACE("capabilities");
        compare(capabilities, CameraLogManager::CapabilityNames());
    }
    {
        SCOPED_TRACE("properties");
        compare(properties, CameraLogManager::PropertyNames());
    }
}

// The log is one shared object that keeps its entries from test to test, so the tests compare
// against a count taken at their start or look at the last entries. Time comes from a clock the
// fixture owns, which makes the merge window exact without any sleeping.
class CameraLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda reads the member on every call, so a later Advance takes effect at once.
        ProfileEnvironment::SetClock([this] { return now; });
        // A free text between tests keeps merges of one test from reaching
        // into the next.
        log->AddStringLog("test start");
    }
    // The installed clock refers to this fixture object, so it has to be taken out before the
    // object is destroyed; a later log call would otherwise read a dead member.
    void TearDown() override { ProfileEnvironment::SetClock({}); }
    void Advance(int ms) { now = now.addMSecs(ms); }
    // Includes entries of earlier tests. A difference from a stored start value is meaningful only
    // while the list is below its bound of 1001 entries, since after that each new entry pushes an
    // old one out.
    int Count() const { return log->GetLogMessages().size(); }

    CameraLogManager* log = CameraLogManager::GetInstance();
    // The 45 milliseconds are there on top of whole seconds: the entry keeps them, while the CSV
    // line shows only 14:07:09.
    QDateTime now{QDate(2026, 3, 5), QTime(14, 7, 9, 45)};
};

TEST_F(CameraLogTest, RepeatsOfOnePropertyWithinTwoSecondsOfTheNewestEntryMerge)
{
    // The call at 1500 ms merges into the entry stored at 0 ms. The one at 2100 ms comes only 600
    // ms after that merged call but is still stored anew, so a merge does not extend the window.
    // That leaves two entries.
    const int start = Count();
    log->slotAddPropertyLog(25, 10.0, 0);
    Advance(1500);
    log->slotAddPropertyLog(25, 11.0, 0);
    Advance(600); // 2100 ms after the stored entry
    log->slotAddPropertyLog(25, 12.0, 0);
    EXPECT_EQ(start + 2, Count());

    // Another entry between restarts the comparison.
    log->slotAddPropertyLog(25, 10.0, 0);
    // The property call just before this came without any time passing, so it merged into the
    // entry of 12.0 and the count is still start + 2.
    Advance(1000);
    log->AddStringLog("between");
    Advance(500);
    log->slotAddPropertyLog(25, 11.0, 0);
    // The last property call is 1500 ms after the previous one of its kind, inside two seconds,
    // yet it gets its own entry because "between" is now the newest. The free text and this entry
    // make start + 4.
    EXPECT_EQ(start + 4, Count());
    // A whole number loses its decimals in the text: 11.0 is written as 11.
    EXPECT_EQ("Set Frame Rate To 11", log->GetLogMessages().last().description);
}

TEST_F(CameraLogTest, CapabilitiesAndExcludedIdsAreNeverMerged)
{
    const int start = Count();
    // Connected before the first call, so the count checked below covers all five calls: two
    // stored entries give two signals, and the two excluded ids and the empty text give none.
    QSignalSpy updates(log, &CameraLogManager::SignalUpdateLogUI);
    log->slotAddCapabilityLog(6, 1);
    // Same id, same value and same clock time as the call before: the strongest case for a merge,
    // and still a separate entry.
    log->slotAddCapabilityLog(6, 1);
    EXPECT_EQ(start + 2, Count());
    log->slotAddCapabilityLog(3, 1);   // excluded capability
    log->slotAddPropertyLog(10, 5, 0); // excluded property
    log->AddStringLog("");
    EXPECT_EQ(start + 2, Count());
    EXPECT_EQ(2, updates.count());
    const CameraLogManager::LogModel last = log->GetLogMessages().last();
    EXPECT_EQ(6, last.code);
    EXPECT_EQ(1, last.value);
    EXPECT_EQ(0, last.logType);
    // Equality holds to the millisecond because the entry is stamped from the fixture's clock,
    // which has not moved.
    EXPECT_EQ(now, last.dateTime);
}

TEST_F(CameraLogTest, TheListHoldsAtMost1001EntriesDroppingTheOldest)
{
    for (int i = 0; i < 1100; ++i)
        log->AddStringLog(QString("entry %1").arg(i));
    // 1100 additions against a bound of 1001 push out everything older and also the first 99 of
    // this loop, entries 0 to 98, so "entry 99" is the oldest left.
    const auto entries = log->GetLogMessages();
    ASSERT_EQ(1001, entries.size());
    EXPECT_EQ("entry 1099", entries.last().description);
    EXPECT_EQ("entry 99", entries.first().description);
}

TEST_F(CameraLogTest, CsvExportHasAHeaderAndEveryLineEndsWithAComma)
{
    log->AddStringLog("Set ROI [0,0,8,8]");
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    ASSERT_TRUE(log->ExportLogMessage(path));
    QFile file(path);
    // Text mode turns line ends into a plain '\n' on reading, so a carriage return cannot hide the
    // closing comma from the checks below.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // One header line plus one line per entry, including entries of earlier tests. The count works
    // because no description here contains a line break; the empty piece after the last line end
    // is dropped by the split.
    ASSERT_EQ(log->GetLogMessages().size() + 1, lines.size());
    EXPECT_EQ("DateTime,Description,", lines.first());
    EXPECT_EQ("2026-03-05 14:07:09,\"Set ROI [0,0,8,8]\",", lines.last()) << "a description with commas is one cell";
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(',')) << line.toStdString();
    // The folder "missing" does not exist, so the file cannot be created, and this must come back
    // as false.
    EXPECT_FALSE(log->ExportLogMessage(dir.filePath("missing/log.csv")));
}

TEST_F(CameraLogTest, CsvExportOntoAFullDeviceReportsFailure)
{
    // /dev/full opens for writing but refuses every byte, as a full disc does.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    log->AddStringLog("Set ROI [0,0,8,8]");
    // QFile buffers small writes, so opening and writing can both appear to succeed here and the
    // refusal surfaces only when the buffer is flushed. The export has to take that late error
    // into its result.
    EXPECT_FALSE(log->ExportLogMessage("/dev/full"));
}

TEST(CameraLogFileTest, OnlyAFileLargerThanTenMebibytesIsRemoved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    // The limit itself and one byte more: the comparison is strict, so a file of exactly the limit
    // stays.
    for (qint64 size : {CameraLogManager::kMaxLogFileBytes, CameraLogManager::kMaxLogFileBytes + 1}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing the content, which keeps the test quick for a large
        // file.
        ASSERT_TRUE(file.resize(size));
        // Closed before the check, because some platforms refuse to remove a file that is still
        // open.
        file.close();
        const bool removed = CameraLogManager::RemoveOversizedLog(path);
        EXPECT_EQ(size > CameraLogManager::kMaxLogFileBytes, removed);
        // The return value and the disc must agree: true only with the file gone, false only with
        // it still there.
        EXPECT_EQ(!removed, QFile::exists(path));
    }
}

TEST(CameraLogFileTest, MessagesOfEveryThreadReachTheLogFileLineByLine)
{
    // Called for its effect alone, since the result is dropped: the manager has to exist before
    // the threads send messages that are to land in its file.
    CameraLogManager::GetInstance();
    const QString path = CameraLogManager::GetLogFilePath();
    // The log file may already hold lines of other tests and runs; the time in the marker picks
    // out the ones written here.
    const QString marker = QString("log file marker %1").arg(QDateTime::currentMSecsSinceEpoch());
    std::vector<std::thread> threads;
    // Four threads with 50 messages each give the 200 lines expected below. The thread number is
    // captured by value because the loop variable changes, while the marker can go by reference
    // since all threads are joined before it leaves scope.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i)
                qDebug("%s %d %d", qUtf8Printable(marker), t, i);
        });
    for (std::thread& thread : threads)
        thread.join();
    QFile file(path);
    // Opened without text mode so the carriage return before each '\n' survives and can be
    // checked.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int lines = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.contains(marker.toUtf8()))
            continue;
        ++lines;
        // Two messages written into each other would leave a piece without the opening bracket or
        // without the final '\r', or change the number of lines.
        EXPECT_TRUE(line.startsWith('[')) << line.constData();
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
    }
    EXPECT_EQ(200, lines);
}

TEST(CameraLogFileTest, IntakeLinesCarryTheSourcePrefix)
{
    CameraLogManager* log = CameraLogManager::GetInstance();
    // The id 0x3b is 59, and the log line repeats it in hexadecimal while the value is decimal.
    log->slotAddCapabilityLog(0x3b, 1);
    QFile file(CameraLogManager::GetLogFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read straight after the slot returns, so the line must have reached the file by then and not
    // wait in a buffer.
    const QByteArray text = file.readAll();
    // The text stops at the colon, which leaves the source line number open, so edits to the
    // source file do not break the test.
    EXPECT_TRUE(text.contains("] [CameraLogManager.cpp:"));
    EXPECT_TRUE(text.contains(" CameraLogManager::slotAddCapabilityLog] capabilityID: 0x3b value: 1\r\n"));
}

} // namespace
