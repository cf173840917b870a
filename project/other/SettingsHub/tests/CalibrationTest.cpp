// Calibrations: start-up, name order, units, scale factor, the INI layout and
// import, and reads from another thread while the list is edited.
#include "TestEnv.h"

#include <CalibrationManager.h>

#include <QFile>
#include <QSettings>
#include <QSignalSpy>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Cal = CalibrationManager::HVCALIBRATION;

// The names in list order, so that one comparison checks the content and the sorting together.
QStringList Names(CalibrationManager* m)
{
    QStringList names;
    for (int i = 0; i < m->GetCalibrationCount(); ++i)
        names << m->GetCalibration(i)->Name;
    return names;
}

// Length and pixel count are not zero because AddCalibration refuses such entries; 100 mm over 50
// pixels matches the 2 passed as unit per pixel. An accepted entry belongs to the manager from
// then on and becomes the current one.
void Add(CalibrationManager* m, const QString& name, const QString& resolution = QString())
{
    m->AddCalibration(m->CreateCalibration(name, 100, 50, "mm", 2, resolution, QString()));
}

} // namespace

TEST(CalibrationManager, FirstStartWritesTheDefaultEntryReadableByAnIndependentIniReader)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    EXPECT_EQ(Names(m), QStringList{"default"});
    EXPECT_EQ(m->GetCurrentCalibrationIndex(), 0);
    EXPECT_EQ(m->GetScaleUnit(), "pixel");
    EXPECT_EQ(m->GetScaleUnitPixel(), 1.0);
    EXPECT_EQ(m->GetPrecision(), 3);

    // Reads the file with Python's configparser, so that the layout is not checked with the same
    // QSettings code that wrote it. The option names keep their case through optionxform=str,
    // since the parser would otherwise turn them to lower case, and the raw parser leaves percent
    // signs alone. The repr calls make empty values visible as ''.
    const QString out = TestEnv::RunPython(
        "import configparser,sys\n"
        "c=configparser.RawConfigParser(strict=False)\n"
        "c.optionxform=str\n"
        "c.read(sys.argv[1])\n"
        "g=c['Calibration']; e=c['Calibration1']; s=c['Scale1']\n"
        "print(g['number'],g['Current'],g['Precision'])\n"
        "print(e['Name'],e['Length'],e['TotalPixel'],e['Unit'],e['UnitPixel'],repr(e['Resolution']),repr(e['Magnification']))\n"
        "print(s['Type'],s['TextAlign'],s['Orientation'],s['Length'],s['ScaleWidth'],s['BorderWidth'],s['NoBackground'])\n"
        "print(sorted(s.keys()))\n",
        {TestEnv::ConfigFile("calibration")});
    ASSERT_FALSE(out.startsWith("ERROR")) << out.toStdString();
    const QStringList lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    // The stored current index counts from 0 while the sections count from 1, so Current 0 means
    // section Calibration1.
    EXPECT_EQ(lines[0], "1 0 3");
    EXPECT_EQ(lines[1], "default 1 1 pixel 1 '' ''");
    // Qt writes booleans to INI files as the words true and false.
    EXPECT_EQ(lines[2], "0 1 0 100 5 1 true");
    // The complete key list is compared, so adding, renaming or dropping a key of the scale
    // section fails here.
    EXPECT_EQ(lines[3], "['BackgroundColor', 'BorderColor', 'BorderWidth', 'Length', 'Name', 'NoBackground', "
                        "'Orientation', 'ScaleColor', 'ScaleWidth', 'TextAlign', 'TextColor', 'TextFont', 'Type']");

    // Colours, the font and the position come back through Qt's own encoding.
    QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Scale1/TextColor").value<QColor>(), QColor(255, 190, 0));
    EXPECT_EQ(s.value("Scale1/BackgroundColor").value<QColor>(), QColor(255, 255, 255));
    const QFont font = s.value("Scale1/TextFont").value<QFont>();
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSize(), 28);
    EXPECT_EQ(s.value("Calibration/ScalePosition").toPointF(), QPointF(0, 0));
}

TEST(CalibrationManager, AFileWithoutTheDefaultEntryGetsItInFrontAndItsStateReset)
{
    {
        // The inner block matters: the QSettings destructor writes pending changes to the file,
        // which has to happen before the manager reads it.
        QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        s.setValue("Calibration/number", 1);
        s.setValue("Calibration/Current", 0);
        s.setValue("Calibration/Precision", 5);
        s.setValue("Calibration/ScalePosition", QPointF(7, 8));
        s.setValue("Calibration1/Name", "10X");
        s.setValue("Calibration1/Length", 10.0);
        s.setValue("Calibration1/TotalPixel", 100.0);
        s.setValue("Calibration1/Unit", "mm");
        s.setValue("Calibration1/UnitPixel", 0.1);
    }
    CalibrationManager* m = CalibrationManager::GetInstance();
    // The built-in entry takes index 0 and moves 10X to index 1. The stored precision 5 and
    // position (7, 8) give way to the defaults 3 and (0, 0).
    EXPECT_EQ(Names(m), (QStringList{"default", "10X"}));
    EXPECT_EQ(m->GetCurrentCalibrationIndex(), 0);
    EXPECT_EQ(m->GetPrecision(), 3);
    EXPECT_EQ(m->GetScalePosition(), QPointF(0, 0));
    // The repaired list is written back at once, so 10X is now found in the second section.
    QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Calibration/number").toInt(), 2);
    EXPECT_EQ(s.value("Calibration2/Name").toString(), "10X");
}

// Names that differ in a number are ordered by its value, where plain text order would put 10X
// before 4X. Names that cannot be ranked this way compare as equal and go to the end in the order
// they were added.
TEST(CalibrationManager, NamesDifferingInNumbersSortNumericallyAndLettersAppend)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    TestEnv::NotifyRecorder notes;
    for (const char* name : {"40X", "4X", "10X", "Alpha", "Beta"})
        Add(m, name);
    // Adding 40X, 4X, 10X gives 40X, then 4X 40X, then 4X 10X 40X, each time behind the default
    // entry; Alpha and Beta follow.
    EXPECT_EQ(Names(m), (QStringList{"default", "4X", "10X", "40X", "Alpha", "Beta"}));
    EXPECT_EQ(notes.Count(10), 5);
    EXPECT_EQ(m->GetCurrentCalibration().Name, "Beta");
    // Each addition became current and was stored.
    QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Calibration/number").toInt(), 6);
    // Beta was added last and is the sixth entry, so its index from 0 is 5.
    EXPECT_EQ(s.value("Calibration/Current").toInt(), 5);

    EXPECT_LT(CalibrationManager::Compare("4X", "10X"), 0);
    EXPECT_GT(CalibrationManager::Compare("10X", "4X"), 0);
    EXPECT_EQ(CalibrationManager::Compare("Alpha", "Beta"), 0);
    EXPECT_GT(CalibrationManager::Compare("abc", "ab"), 0);
    // An empty name has nothing to compare and counts as equal.
    EXPECT_EQ(CalibrationManager::Compare("", "x"), 0);
}

TEST(CalibrationManager, ZeroLengthOrPixelsIsNotTakenOver)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    TestEnv::NotifyRecorder notes;
    Cal* zeroLength = m->CreateCalibration("a", 0, 10, "mm", 0, "", "");
    Cal* zeroPixels = m->CreateCalibration("b", 10, 0, "mm", 0, "", "");
    m->AddCalibration(zeroLength);
    m->AddCalibration(zeroPixels);
    EXPECT_EQ(m->GetCalibrationCount(), 1);
    EXPECT_EQ(notes.ids.size(), 0);
    // A refused entry is not owned by the manager and has to be freed here. Doing the same with an
    // accepted one would free it twice.
    delete zeroLength; // still the caller's
    delete zeroPixels;
}

TEST(CalibrationManager, DeletingKeepsTheCurrentCalibrationAndNeverTheDefault)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    Add(m, "4X");
    Add(m, "10X");
    Add(m, "40X");
    // The list is now default, 4X, 10X, 40X. Removing 4X moves 10X from index 2 to 1, and the
    // current index has to follow it, both in memory and in the file; otherwise 40X would become
    // current.
    m->SetCurrentCalibration(2); // 10X
    m->DeleteCalibration(1);     // 4X, before the current one
    EXPECT_EQ(m->GetCurrentCalibration().Name, "10X");
    EXPECT_EQ(m->GetCurrentCalibrationIndex(), 1);
    {
        QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        EXPECT_EQ(s.value("Calibration/Current").toInt(), 1);
        EXPECT_EQ(s.value("Calibration/number").toInt(), 3);
    }
    m->DeleteCalibration(1); // the current one
    // Deleting the current entry falls back to the default one and not to a neighbour.
    EXPECT_EQ(m->GetCurrentCalibration().Name, "default");
    {
        QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        EXPECT_EQ(s.value("Calibration/Current").toInt(), 0);
    }
    // The built-in entry stays, also when it is the last one.
    m->DeleteCalibration(1);
    m->DeleteCalibration(0);
    m->DeleteCalibration(0);
    m->DeleteCalibration(5);
    EXPECT_EQ(Names(m), QStringList{"default"});
    EXPECT_EQ(m->GetScaleUnit(), "pixel");
    EXPECT_EQ(m->GetCalibration(3), nullptr);
}

TEST(CalibrationManager, UnitConversionTable)
{
    // The factor is the number of target units in one source unit: 1/100 inch is 0.01 * 25.4 =
    // 0.254 mm. A pair with a pixel or an unknown unit gives 1, and upper case is accepted. The
    // micro prefix here is the Greek letter U+03BC, not the separate micro sign U+00B5.
    const struct { const char* from; const char* to; double factor; } table[] = {
        {"\u03bcm", "mm", 0.001}, {"inch", "mil", 1000}, {"pixel", "mm", 1}, {"mm", "\u03bcm", 1000},
        {"nm", "\u03bcm", 0.001}, {"1/10inch", "inch", 0.1}, {"1/100inch", "mm", 0.254},
        {"mil", "mm", 0.0254}, {"MM", "nm", 1e6}, {"furlong", "pixel", 1},
    };
    for (const auto& row : table)
        EXPECT_NEAR(CalibrationManager::UnitsConvert(QString::fromUtf8(row.from), QString::fromUtf8(row.to)),
                    row.factor, row.factor * 1e-12)
            << row.from << " -> " << row.to;
}

TEST(CalibrationManager, ResolutionScaleFactorIsNeutralWhereNoRatioExists)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    EXPECT_EQ(m->GetResolutionScaleFactor(QSize(1024, 1024)), 1.0); // empty resolution
    Add(m, "binned", "2048x2048");
    // The factor is the calibrated size divided by the frame size, 2048 / 1024 = 2, and uses the
    // calibration just added, which is current.
    EXPECT_DOUBLE_EQ(m->GetResolutionScaleFactor(QSize(1024, 1024)), 2.0);
    // Here the width gives 2 but the height 2048 / 768 = 2.67; with no common ratio the factor
    // stays 1.
    EXPECT_EQ(m->GetResolutionScaleFactor(QSize(1024, 768)), 1.0);
    // A frame size with a zero side must not lead to a division by zero and gives the neutral
    // factor as well.
    EXPECT_EQ(m->GetResolutionScaleFactor(QSize(0, 0)), 1.0);
    EXPECT_EQ(m->GetResolutionScaleFactor(QSize(0, 1024)), 1.0);
    Add(m, "broken", "abc");
    EXPECT_EQ(m->GetResolutionScaleFactor(QSize(1024, 1024)), 1.0);
}

TEST(CalibrationManager, ScalePositionIsRoundedOnLoad)
{
    {
        QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        s.setValue("Calibration/number", 1);
        s.setValue("Calibration/Current", 0);
        s.setValue("Calibration/Precision", 4);
        s.setValue("Calibration/ScalePosition", QPointF(10.6, 20.2));
        // With the default entry present the stored state is kept instead of being reset, so
        // precision 4 and the position survive the start. The position is only rounded to whole
        // numbers: 10.6 becomes 11 and 20.2 becomes 20.
        s.setValue("Calibration1/Name", "default");
        s.setValue("Calibration1/Unit", "pixel");
        s.setValue("Calibration1/Length", 1.0);
        s.setValue("Calibration1/TotalPixel", 1.0);
        s.setValue("Calibration1/UnitPixel", 1.0);
    }
    CalibrationManager* m = CalibrationManager::GetInstance();
    EXPECT_EQ(m->GetScalePosition(), QPointF(11, 20));
    EXPECT_EQ(m->GetPrecision(), 4);
}

TEST(CalibrationManager, CurrentIndexOutsideTheStoredListSelectsTheDefault)
{
    {
        QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        s.setValue("Calibration/number", 1);
        // One entry is stored, so 0 is the only valid index.
        s.setValue("Calibration/Current", 9);
        s.setValue("Calibration1/Name", "default");
        s.setValue("Calibration1/Unit", "pixel");
    }
    EXPECT_EQ(CalibrationManager::GetInstance()->GetCurrentCalibrationIndex(), 0);
}

TEST(CalibrationManager, ListRowsUseThePrecisionAndMagnificationSelects)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    Cal* c = m->CreateCalibration("10X", 100, 400, "\u03bcm", 0.25, "2048x1536", "10X");
    m->AddCalibration(c);
    m->SetPrecision(2);
    QList<QStringList> rows;
    m->GetCalibrationList(rows);
    ASSERT_EQ(rows.size(), 2);
    // The numbers are formatted with the two digits set above. The resolution is shown as given,
    // and the magnification has no column.
    EXPECT_EQ(rows[1], (QStringList{"10X", "100.00", "400.00", "\u03bcm", "0.25", "2048x1536"}));

    TestEnv::NotifyRecorder notes;
    m->SetCurrentCalibration(0);
    m->SetCurrentCalibration(QString("10X"));
    EXPECT_EQ(m->GetCurrentCalibrationIndex(), 1);
    m->SetCurrentCalibration(QString("10X")); // already current: nothing
    m->SetCurrentCalibration(QString("63X")); // no match: nothing
    m->SetCurrentCalibration(7);              // outside: nothing
    // Only two of the five calls change the selection: index 0, then back to 10X.
    EXPECT_EQ(notes.Count(10), 2);
    EXPECT_TRUE(m->IsCalibrationNameExist("10X"));
    EXPECT_FALSE(m->IsCalibrationNameExist("10x"));
}

TEST(CalibrationManager, ScaleLooksEditApplyToAllAndRestoreDefaults)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    Add(m, "4X");
    SCALE_DRAW_PROPERTY look = m->GetScaleDrawProperty();
    look.Orientation = 1;
    look.TextColor = QColor(1, 2, 3);
    // The edit reaches the current entry 4X alone, so the default entry is still horizontal until
    // the look is applied to all.
    m->EditScaleDrawProperty(look);
    EXPECT_FALSE(m->IsHorizontalScaleGraphics());
    EXPECT_EQ(m->GetCalibration(0)->ScaleDrawProperty.Orientation, 0);
    m->ApplyToAllScaleDrawProperty();
    EXPECT_EQ(m->GetCalibration(0)->ScaleDrawProperty.TextColor, QColor(1, 2, 3));

    QSignalSpy precision(m, &CalibrationManager::signalPrecisionChanged);
    m->SetScalePosition(QPointF(40, 50));
    m->SetPrecision(6);
    m->SetDefaultScaleDrawProperty();
    // One signal for the change to 6 and one for the return to 3, because restoring the default
    // look also resets the precision and the scale position.
    EXPECT_EQ(precision.count(), 2);
    EXPECT_EQ(m->GetPrecision(), 3);
    EXPECT_EQ(m->GetScalePosition(), QPointF(0, 0));
    EXPECT_TRUE(m->IsHorizontalScaleGraphics());
    EXPECT_EQ(m->GetScaleDrawProperty().TextColor, QColor(255, 190, 0));

    TestEnv::NotifyRecorder notes;
    m->SetDefaultCalibration();
    EXPECT_EQ(m->GetCurrentCalibrationIndex(), 0);
    EXPECT_EQ(notes.Count(10), 1);
}

TEST(CalibrationManager, ImportMergesByNameAndStoresTheMergedList)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    Add(m, "4X");
    const QString profile = TestEnv::ScratchFolder() + "/profile.ini";
    {
        QSettings s(profile, QSettings::IniFormat);
        s.setValue("Calibration/number", 2);
        // The file itself holds two entries, so index 2 lies beyond its own list; in the merged
        // list default, 4X, 20X it is 20X.
        s.setValue("Calibration/Current", 2);
        s.setValue("Calibration/Precision", 5);
        s.setValue("Calibration1/Name", "4X");
        s.setValue("Calibration1/Length", 999.0); // known name: only its look is taken
        s.setValue("Scale1/Orientation", 1);
        s.setValue("Scale1/TextColor", QColor(9, 9, 9));
        s.setValue("Calibration2/Name", "20X");
        s.setValue("Calibration2/Length", 10.0);
        s.setValue("Calibration2/TotalPixel", 20.0);
        s.setValue("Calibration2/Unit", "mm");
        s.setValue("Calibration2/UnitPixel", 0.5);
    }
    TestEnv::NotifyRecorder notes;
    m->LoadSetting(profile);
    EXPECT_EQ(Names(m), (QStringList{"default", "4X", "20X"}));
    // The known entry keeps its own length of 100, not the 999 of the file, while its scale look
    // is replaced.
    EXPECT_EQ(m->GetCalibration(1)->Length, 100.0);
    EXPECT_EQ(m->GetCalibration(1)->ScaleDrawProperty.Orientation, 1);
    EXPECT_EQ(m->GetCalibration(1)->ScaleDrawProperty.TextColor, QColor(9, 9, 9));
    EXPECT_EQ(m->GetCurrentCalibration().Name, "20X");
    EXPECT_EQ(m->GetPrecision(), 5);
    // The whole import posts a single notification, however many entries it brings.
    EXPECT_EQ(notes.Count(10), 1);
    // The stored current index and the stored list agree.
    QSettings s(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Calibration/number").toInt(), 3);
    EXPECT_EQ(s.value("Calibration/Current").toInt(), 2);
    EXPECT_EQ(s.value("Calibration3/Name").toString(), "20X");

    // Export and read back through the same format.
    const QString exported = TestEnv::ScratchFolder() + "/export.ini";
    // The export holds the merged list, so 4X is in the second section with the orientation it
    // took from the import.
    m->SaveSetting(exported);
    QSettings e(exported, QSettings::IniFormat);
    EXPECT_EQ(e.value("Calibration/number").toInt(), 3);
    EXPECT_EQ(e.value("Calibration2/Name").toString(), "4X");
    EXPECT_EQ(e.value("Scale2/Orientation").toInt(), 1);
}

// Importing a calibration table (the list alone, as "Save Calibration Table"
// writes it; the import dialog lists it with the measurement settings) made
// "default" current, the precision 0 and the scale bar sit in the corner, and
// an entry whose scale-bar keys the file lacked lost its colours and widths.
// Now what a file lacks stays as it was, a new entry starts from the default
// look, and a file without any calibration key changes nothing, posts
// nothing, leaves the own file alone and says so.
TEST(CalibrationManager, AnImportTakesOnlyWhatTheFileHoldsAndAFileWithoutAnyChangesNothing)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    Add(m, "4X");
    SCALE_DRAW_PROPERTY look = m->GetScaleDrawProperty();
    // Colour and width are set away from the defaults, so a value that was kept can be told from
    // one that was reset.
    look.ScaleColor = QColor(1, 2, 3);
    look.ScaleWidth = 7;
    m->EditScaleDrawProperty(look);
    m->SetPrecision(5);
    m->SetScalePosition(QPointF(7, 8));
    const QString folder = TestEnv::ScratchFolder();
    const QString table = folder + "/table.ini";
    m->SaveCalibrationList(table);
    {
        QSettings s(table, QSettings::IniFormat);
        ASSERT_EQ(s.value("Calibration2/Name").toString(), "4X");
        ASSERT_FALSE(s.contains("Calibration/Current"));
        // Takes one key out of the 4X section and changes another: the first has to stay as it is
        // in memory, the second has to come from the file.
        s.remove("Scale2/ScaleColor");
        s.setValue("Scale2/TextColor", QColor(9, 9, 9));
        // The count has to be raised too, since it tells the reader how many numbered sections to
        // expect.
        s.setValue("Calibration/number", 3);
        s.setValue("Calibration3/Name", "20X"); // no scale-bar keys
        s.setValue("Calibration3/Length", 10.0);
        s.setValue("Calibration3/TotalPixel", 20.0);
        s.setValue("Calibration3/Unit", "mm");
        s.setValue("Calibration3/UnitPixel", 0.5);
    }
    {
        TestEnv::NotifyRecorder notes;
        EXPECT_TRUE(m->LoadSetting(table));
        EXPECT_EQ(notes.Count(10), 1);
    }
    EXPECT_EQ(Names(m), (QStringList{"default", "4X", "20X"}));
    EXPECT_EQ(m->GetCurrentCalibration().Name, "4X");
    EXPECT_EQ(m->GetPrecision(), 5);
    EXPECT_EQ(m->GetScalePosition(), QPointF(7, 8));
    const SCALE_DRAW_PROPERTY kept = m->GetCalibration(1)->ScaleDrawProperty;
    EXPECT_EQ(kept.ScaleColor, QColor(1, 2, 3));
    EXPECT_EQ(kept.ScaleWidth, 7);
    EXPECT_EQ(kept.TextColor, QColor(9, 9, 9)) << "what the file holds is taken";
    const SCALE_DRAW_PROPERTY added = m->GetCalibration(2)->ScaleDrawProperty;
    const SCALE_DRAW_PROPERTY standard = CalibrationManager::DefaultScaleDrawProperty();
    EXPECT_EQ(added.ScaleColor, standard.ScaleColor);
    EXPECT_EQ(added.ScaleWidth, standard.ScaleWidth);
    EXPECT_EQ(added.TextColor, standard.TextColor);
    EXPECT_EQ(added.TextFont, standard.TextFont);
    {
        QSettings own(TestEnv::ConfigFile("calibration"), QSettings::IniFormat);
        // Index 1 is 4X, which was current before the import and stays so because the table has no
        // current index.
        EXPECT_EQ(own.value("Calibration/Current").toInt(), 1) << "the next start keeps 4X";
        EXPECT_EQ(own.value("Calibration/Precision").toInt(), 5);
        EXPECT_EQ(own.value("Scale2/ScaleColor").value<QColor>(), QColor(1, 2, 3));
    }

    const QString empty = folder + "/empty.ini";
    // Opening for writing creates the file, and the temporary closes it again at once, leaving it
    // empty.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString foreign = folder + "/foreign.ini";
    {
        QSettings s(foreign, QSettings::IniFormat);
        s.setValue("Data/PenWidth", 2); // another manager's key
        // This section name differs from the real one by a single letter, so a loose comparison of
        // key names would take the file for a calibration file.
        s.setValue("Calibrations/number", 4);
    }
    QFile ownFile(TestEnv::ConfigFile("calibration"));
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    // The bytes are kept to show that a refused import does not rewrite the file at all, not even
    // with equal values.
    const QByteArray own = ownFile.readAll();
    ownFile.close();
    for (const QString& file : {empty, foreign}) {
        TestEnv::NotifyRecorder notes;
        EXPECT_FALSE(m->LoadSetting(file)) << file.toStdString();
        EXPECT_EQ(notes.Count(10), 0);
        EXPECT_EQ(Names(m), (QStringList{"default", "4X", "20X"}));
        EXPECT_EQ(m->GetCurrentCalibration().Name, "4X");
        EXPECT_EQ(m->GetPrecision(), 5);
        EXPECT_EQ(m->GetScalePosition(), QPointF(7, 8));
        ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(ownFile.readAll(), own) << file.toStdString();
        ownFile.close();
    }
}

// A precision of a file the user imports beyond the digits the scale pane
// offers was taken as it was: a precision of 99999999 makes every scale
// and ruler label that many digits long.
TEST(CalibrationManager, AnImportedPrecisionBeyondTheOfferedDigitsKeepsThePrecision)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    // Digits 0 to 6 are taken over, both ends included; 7, -1 and the huge value leave the
    // precision at the 2 set before each import. Zero is a valid setting and must not be treated
    // as missing.
    const struct
    {
        int stored;
        int expected;
    } rows[] = {{6, 6}, {0, 0}, {7, 2}, {-1, 2}, {99999999, 2}};
    int k = 0;
    for (const auto& row : rows) {
        // Set anew for every row, so a refused value cannot pass by keeping the result of the row
        // before.
        m->SetPrecision(2);
        const QString profile = TestEnv::ScratchFolder() + QString("/precision%1.ini").arg(k++);
        {
            QSettings s(profile, QSettings::IniFormat);
            // The file holds no list at all; the precision alone is enough for it to count as a
            // calibration file.
            s.setValue("Calibration/Precision", row.stored);
        }
        m->LoadSetting(profile);
        EXPECT_EQ(m->GetPrecision(), row.expected) << row.stored;
    }
}

TEST(CalibrationManager, ReadersOnAnotherThreadSurviveListEdits)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    // The thread uses the locals by reference and has to be joined before they go out of scope.
    // Avoid ASSERT macros before the join: they return early, and destroying a joinable
    // std::thread ends the program.
    std::thread reader([&] {
        while (!stop) {
            // The volatile targets keep the compiler from dropping reads whose results are not
            // used.
            volatile bool horizontal = m->IsHorizontalScaleGraphics();
            (void)horizontal;
            volatile double upp = m->GetCurrentCalibration().UnitPixel;
            (void)upp;
            ++reads;
        }
    });
    // Each added entry becomes current and is deleted straight away, so the reader keeps meeting a
    // current entry that is about to disappear, and only the default one is left at the end.
    for (int i = 0; i < 20; ++i) {
        Add(m, QString("%1X").arg(i + 1));
        m->DeleteCalibration(m->GetCurrentCalibrationIndex());
    }
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(Names(m), QStringList{"default"});
}

TEST(CalibrationManager, ADamagedListCountLoadsNothingInsteadOfLooping)
{
    CalibrationManager* m = CalibrationManager::GetInstance();
    int k = 0;
    // The list covers counts that are too large, from 1001 up to the largest int, a negative one
    // and one that is not a number. None may be used as a loop limit.
    for (const char* count : {"1001", "10001", "2147483647", "-3", "many"}) {
        const QString profile = TestEnv::ScratchFolder() + QStringLiteral("/damaged%1.ini").arg(++k);
        {
            QSettings s(profile, QSettings::IniFormat);
            s.setValue("Calibration/number", count);
            // The first entry is valid by itself, with length and pixels above zero, so its
            // absence afterwards shows that the count was refused and not the entry.
            s.setValue("Calibration1/Name", "10X");
            s.setValue("Calibration1/Length", 10.0);
            s.setValue("Calibration1/TotalPixel", 20.0);
        }
        m->LoadCalibrationList(profile);
        EXPECT_EQ(Names(m), QStringList{"default"}) << count;
    }
}
