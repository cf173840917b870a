// Measurement settings: vocabulary, units, prefixes per language and the
// metrics-flow templates.
#include "TestEnv.h"

#include <CalibrationManager.h>
#include <LanguageManager.h>
#include <MeasureConfigManager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Checks the measurement settings by driving the MeasureConfigManager singleton and comparing its
// getters with the ini files it keeps. Tests about stored state write the ini files first and
// fetch the manager afterwards, since the values are expected to come from what was on disk at
// that point. Tests about setters go the other way: they change a value, then open the file with a
// separate QSettings object. Template tests build sample rows with Rows, save them under a name
// and load them back, or check that a bad name or row count is refused. LanguageManager selects
// the group the prefixes are stored in, and CalibrationManager supplies the unit in the column
// titles.
void UseMillimetres()
{
    CalibrationManager* cal = CalibrationManager::GetInstance();
    cal->AddCalibration(cal->CreateCalibration("mm cal", 10, 100, "mm", 0.1, "", ""));
}

// Builds n rows whose fields differ by index, so that swapped or repeated rows show up in a
// comparison. Row 2, for example, gets type "Line2", typeNo and dataType 4, standard "12.5" and a
// tolerance of about 0.3. With n = 0 the list is empty.
QList<METRICS_FLOW_DATA*> Rows(int n)
{
    QList<METRICS_FLOW_DATA*> rows;
    for (int i = 0; i < n; ++i) {
        auto* r = new METRICS_FLOW_DATA;
        r->type = QString("Line%1").arg(i);
        r->typeNo = 2 + i;
        r->dataType = 2 + i;
        r->standard = QString::number(10.5 + i);
        r->tolerance = 0.1 * (i + 1);
        rows << r;
    }
    return rows;
}

} // namespace

// Pins the values that hold when no settings file has been written by the test. The other tests
// build on them, for instance the precision of 3 that SetDefault must return to.
TEST(MeasureConfigManager, FirstStartGivesTheInitialValues)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    EXPECT_EQ(m->GetDataPrecision(), 3);
    EXPECT_EQ(m->GetScalePrecision(), 3);
    EXPECT_TRUE(m->IsDataTypeNameVisible());
    EXPECT_FALSE(m->IsGraphicsNameVisible());
    EXPECT_FALSE(m->IsLinkLineVisible());
    EXPECT_TRUE(m->GetMetricsFlowTemplateNameList().isEmpty());
    EXPECT_EQ(m->GetMetricsFlowNewTemplateName(), "MetricsFlow");
    EXPECT_FALSE(m->IsMeasureToolChecked());
    EXPECT_TRUE(m->IsMetricsFlowNone());
}

// The index positions checked here are part of the stored format, because the prefix keys in the
// ini file end in the same numbers. Inserting a name in the middle of a table would shift the
// meaning of files already saved.
TEST(MeasureConfigManager, VocabularyTablesAndPrefixes)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    const char* graphics[] = {"Calibration", "Dot", "Line", "Parallel", "Perpendicular", "Polyline",
                              "Rectangle", "Polygon", "RadiusCircle", "3PointCircle", "DiameterCircle",
                              "ConcentricCircles", "Arc", "3PointAngle", "4PointAngle", "4PointDoubleCircle",
                              "6PointDoubleCircle", "Ellipse", "Arrow", "Text", "HShapedLine", "3PointLine",
                              "MultiPointLine", "Pen", "Roundness"};
    // The bound equals the number of names in the array above, so a new graphics type needs both
    // changed. Without stored prefixes, the prefix of a type is expected to be its own name.
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(m->GetGraphicsTypeName(k), graphics[k]) << k;
        EXPECT_EQ(m->GetGraphicsNamePrefix(k), graphics[k]) << k;
    }
    // One past the last type: an index outside the table gives an empty string.
    EXPECT_EQ(m->GetGraphicsTypeName(25), "");
    EXPECT_EQ(m->GetCalibrationNamePrefix(), "Calibration");
    EXPECT_EQ(m->GetDataTypeName(1), "Name");
    EXPECT_EQ(m->GetDataTypeName(17), "Roundness");
    // Name has no prefix, while Length, the next type, is the first one that has.
    EXPECT_EQ(m->GetDataTypeNamePrefix(1), "");
    EXPECT_EQ(m->GetDataTypeNamePrefix(2), "Length");
    EXPECT_EQ(m->GetDataTypeNameIndex("Area"), 6);
    // An unknown name gives 0, which is also the position of "Type" in the column list, so the
    // result alone does not tell the two apart.
    EXPECT_EQ(m->GetDataTypeNameIndex("Volume"), 0);
    EXPECT_EQ(m->GetDataTypeNameEnIndex("YCoordinate"), 16);
    EXPECT_TRUE(m->IsDateTypeNameEnExisted("Slope"));
    // The lookup is case sensitive: "Slope" exists, "slope" does not.
    EXPECT_FALSE(m->IsDateTypeNameEnExisted("slope"));
    const QList<QStringList> gTable = m->GetGraphicsNamePrefixModifyTable();
    // Asserted rather than expected, because the next line indexes into the table and would read
    // out of range if it were empty.
    ASSERT_EQ(gTable.size(), 2);
    EXPECT_EQ(gTable[0].size(), 25);
    const QList<QStringList> dTable = m->GetDataTypeNamePrefixModifyTable();
    ASSERT_EQ(dTable.size(), 2);
    // There are 18 data types but 16 editable prefixes: the table leaves out Type and Name and so
    // starts at Length.
    EXPECT_EQ(dTable[0].size(), 16);
    EXPECT_EQ(dTable[0].first(), "Length");
    EXPECT_EQ(m->GetDataTypeNameList().size(), 18);
}

TEST(MeasureConfigManager, ColumnTitlesCarryTheCalibrationUnit)
{
    // The calibration has to be in place before the titles are read, since its unit "mm" is what
    // they carry.
    UseMillimetres();
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // Character 178 is the superscript two for areas and 176 below is the degree sign. Building
    // them from code points keeps the test independent of the source file's encoding.
    const QString sq = QString(QChar(178));
    const QString deg = QString(QChar(176));
    const QStringList expected{"Type", "Name", "Length_mm", "Width_mm", "Height_mm", "Perimeter_mm",
                               "Area_mm" + sq, "Radius_mm", "Diameter_mm", "Angle_" + deg, "Slope",
                               "Distance_mm", "LongAxis_mm", "ShortAxis_mm", "Eccentricity", "XCoordinate_mm",
                               "YCoordinate_mm", "Roundness_mm"};
    // The unit is joined to the name with an underscore. Area takes the squared unit, Angle takes
    // degrees whatever the calibration, and Slope and Eccentricity have no unit and therefore no
    // underscore either.
    EXPECT_EQ(m->GetDataTypeNameAndUnitList(), expected);
    EXPECT_EQ(m->GetDataTypeUnit(1), "mm");
    // Index 14 is Eccentricity, which has no unit.
    EXPECT_EQ(m->GetDataTypeUnit(14), "");
    // An index outside the table falls back to the plain calibration unit, unlike the name lookup,
    // which gives an empty string.
    EXPECT_EQ(m->GetDataTypeUnit(99), "mm");
}

TEST(MeasureConfigManager, PrefixesAreStoredInTheGroupOfTheCurrentLanguage)
{
    // The language is set before any prefix changes, because its number, 225, becomes part of the
    // group name the prefixes are saved under.
    LanguageManager::GetInstance()->SetLanguage(QLocale::UnitedStates, false);
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // The setter counts from the first editable prefix, the getter from the first data type.
    // Position 0 here is therefore data type 2, Length, and the stored key also ends in 2.
    m->SetDataTypeNamePrefix(0, "L");
    EXPECT_EQ(m->GetDataTypeNamePrefix(2), "L");
    // Here the type is chosen by name; "Rectangle" is number 6 in the vocabulary, which gives the
    // key checked below.
    m->SetGraphicsNamePrefixByTypeName("Rectangle", "Box");
    EXPECT_EQ(m->GetGraphicsNamePrefix(6), "Box");
    QSettings s(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
    EXPECT_EQ(s.value("language225/dataTypeNamePrefix/2").toString(), "L");
    // One prefix was changed, yet the count is 16: a save writes the whole table, not just the
    // changed entry. The graphics table does the same with its 25 entries.
    EXPECT_EQ(s.value("language225/dataTypeNamePrefix/count").toInt(), 16);
    EXPECT_EQ(s.value("language225/graphicsNamePrefix/6").toString(), "Box");
    EXPECT_EQ(s.value("language225/graphicsNamePrefix/count").toInt(), 25);
    // The precision sits outside the language group, so it is shared between languages. It was not
    // set in this test, which shows that a prefix setter saves the other settings too.
    EXPECT_EQ(s.value("dataPrecision").toInt(), 3);
}

TEST(MeasureConfigManager, PrefixesOfAnotherLanguageAreNotRead)
{
    {
        // Both QSettings objects live in this block so that their destructors write the files out
        // before a manager reads them.
        QSettings s(TestEnv::ConfigFolder() + "/language.ini", QSettings::IniFormat);
        s.setValue("currentLanguage", 82);
        QSettings m(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
        // This group is a decoy. If the current language were ignored, type 2 would come back as
        // "L" instead of "Lg".
        m.setValue("language225/dataTypeNamePrefix/count", 1);
        m.setValue("language225/dataTypeNamePrefix/2", "L");
        // The count is a number of entries, not a last index. Keys start at 2 for data types, so a
        // count of 2 covers the keys 2 and 3 and leaves 4 to the built-in prefix.
        m.setValue("language82/dataTypeNamePrefix/count", 2);
        m.setValue("language82/dataTypeNamePrefix/2", "Lg");
        m.setValue("language82/dataTypeNamePrefix/3", "Br");
        // Graphics keys start at 0, so a count of 1 covers just the calibration prefix.
        m.setValue("language82/graphicsNamePrefix/count", 1);
        m.setValue("language82/graphicsNamePrefix/0", "Kal");
    }
    LanguageManager::GetInstance(); // the shell installs the translation first
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    EXPECT_EQ(m->GetDataTypeNamePrefix(2), "Lg");
    EXPECT_EQ(m->GetDataTypeNamePrefix(3), "Br");
    EXPECT_EQ(m->GetDataTypeNamePrefix(4), "Height"); // beyond the stored count
    EXPECT_EQ(m->GetCalibrationNamePrefix(), "Kal");
    // The names themselves come from the installed translation.
    EXPECT_EQ(m->GetDataTypeName(2), QString::fromUtf8("L\u00e4nge"));
}

TEST(MeasureConfigManager, UnknownTypeNameChangesAndSavesNothing)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // Removed after GetInstance, so that a file found at the end can only come from the setter
    // call and not from the manager's start.
    QFile::remove(TestEnv::ConfigFile("MeasureConfigManager"));
    m->SetGraphicsNamePrefixByTypeName("Hexagon", "H");
    EXPECT_FALSE(QFileInfo::exists(TestEnv::ConfigFile("MeasureConfigManager")));
}

TEST(MeasureConfigManager, SettersSaveSignalAndSetDefaultKeepsScalePrecision)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // Both precision setters emit this one signal, so one call to each makes the count 2.
    QSignalSpy spy(m, &MeasureConfigManager::signalPrecisionChanged);
    m->SetDataPrecision(5);
    m->SetScalePrecision(1);
    EXPECT_EQ(spy.count(), 2);
    m->SetScaleVisible(true);
    m->SetCombineGraphics(true);
    m->SetRealtimeSave(true);
    // The fields are read directly to show that the setters write to the struct itself, whose
    // member names also appear in the ini keys.
    EXPECT_TRUE(m->measureToolParameter.scaleVisible);
    EXPECT_TRUE(m->measureToolParameter.combineGraphicsFlag);
    m->SetGraphicsSelectChecked(true);
    EXPECT_TRUE(m->IsGraphicsSelectChecked());
    m->SetMetricsFlowApply(true);
    EXPECT_TRUE(m->IsMetricsFlowApply());
    {
        // A block of its own, so that this object is gone before SetDefault rewrites the file and
        // a new one is opened to look at the result.
        QSettings s(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
        EXPECT_EQ(s.value("dataPrecision").toInt(), 5);
        EXPECT_TRUE(s.value("measureToolParameter.scaleVisible").toBool());
        EXPECT_TRUE(s.value("measureToolParameter.combineGraphicsFlag").toBool());
        EXPECT_TRUE(s.value("realtimeSaveFlag").toBool());
    }
    // The reset takes the data precision from 5 back to 3 but leaves the scale precision at 1. It
    // emits no precision signal, so the count stays at 2 and a listener has to be refreshed in
    // another way.
    m->SetDefault();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(m->GetDataPrecision(), 3);
    EXPECT_EQ(m->GetScalePrecision(), 1);
    EXPECT_FALSE(m->IsScaleVisible());
    EXPECT_FALSE(m->IsMeasureToolChecked());
    EXPECT_TRUE(m->IsMetricsFlowNone());
    // Opened again to show that the reset is saved and not just applied in memory.
    QSettings s(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
    EXPECT_FALSE(s.value("measureToolParameter.scaleVisible").toBool());
}

// The precision of the measured values travels with the saved measurement
// settings (a group or an exported file) under the own file's key: Load
// takes the precisions the drawing properties offer, keeps it in the own
// file and signals it; a file from before it was saved there, or one with
// another value, keeps the precision as it is and says that it took none.
TEST(MeasureConfigManager, DataPrecisionTravelsWithTheSavedMeasurementSettings)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    const QString folder = TestEnv::ScratchFolder();
    m->SetDataPrecision(6);
    m->SaveDataPrecision(folder + "/exported.ini");
    // The exported file is read with Python's configparser, so the check does not depend on
    // QSettings reading back its own output. The key has to be in the General section, which is
    // where QSettings puts ini keys without a group.
    EXPECT_EQ("6", TestEnv::RunPython("import sys, configparser\n"
                                      "c = configparser.RawConfigParser()\n"
                                      "c.read(sys.argv[1])\n"
                                      "print(c.get('General', 'dataPrecision'))\n",
                                      {folder + "/exported.ini"})
                       .trimmed());

    // The value 2 has a double role: it is the precision set before each load and so also marks a
    // refused file. A row for an accepted precision of 2 could not be told from a refusal, so
    // there is none. The rows show 0, 1 and 6 taken, and 7, negative, huge, non-numeric and absent
    // values refused.
    const struct
    {
        const char* line;
        int expected;
    } rows[] = {{"dataPrecision=0", 0}, {"dataPrecision=6", 6}, {"dataPrecision=1", 1},
                {"dataPrecision=7", 2}, {"dataPrecision=-1", 2}, {"dataPrecision=99999999", 2},
                {"dataPrecision=two", 2}, {"other=3", 2}};
    int k = 0;
    for (const auto& row : rows) {
        // Resets the precision before the spy exists, so that this call's own signal is not
        // counted.
        m->SetDataPrecision(2);
        const QString file = folder + QString("/settings%1.ini").arg(k++);
        // Written as raw text so that the malformed values reach the loader exactly as listed.
        // Each row gets its own file name, so no row sees another's content.
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        text.write(QByteArray("[General]\n") + row.line + "\n");
        text.close();
        QSignalSpy spy(m, &MeasureConfigManager::signalPrecisionChanged);
        // Told to the import, which refuses a file that none of the
        // managers took anything from.
        EXPECT_EQ(m->LoadDataPrecision(file), row.expected != 2) << row.line;
        EXPECT_EQ(m->GetDataPrecision(), row.expected) << row.line;
        // A refused file must not emit, so listeners are not told of a change that did not happen.
        EXPECT_EQ(spy.count(), row.expected == 2 ? 0 : 1) << row.line;
        QSettings own(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
        // An accepted value must also reach the manager's own file; after a refusal that file
        // still holds the 2 set at the start of the round.
        EXPECT_EQ(own.value("dataPrecision").toInt(), row.expected) << row.line;
    }
}

TEST(MeasureConfigManager, TemplatesSaveLoadAndList)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    QList<METRICS_FLOW_DATA*> rows = Rows(3);
    ASSERT_TRUE(m->SaveMetricsFlowTemplate("A", rows));
    ASSERT_TRUE(m->SaveMetricsFlowTemplate("b", Rows(1)));
    // The dot in the name checks that listing strips just the ".ini" ending. Cutting at the first
    // dot would turn this into "v1".
    ASSERT_TRUE(m->SaveMetricsFlowTemplate("v1.2", Rows(1)));
    QSettings f(MeasureConfigManager::MetricsFlowFolder() + "/A.ini", QSettings::IniFormat);
    EXPECT_EQ(f.value("Number").toInt(), 3);
    // Row groups are numbered from 0, so Number2 is the third and last row, with 10.5 + 2 = 12.5.
    EXPECT_EQ(f.value("Number2/Standard").toString(), "12.5");

    QList<METRICS_FLOW_DATA*> loaded;
    ASSERT_TRUE(m->LoadMetricsFlowTemplate("A", loaded));
    // The size is asserted because the loop below indexes into the list.
    ASSERT_EQ(loaded.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The item pointer is not restored from the file; a loaded row starts with it null.
        EXPECT_EQ(loaded[i]->item, nullptr);
        EXPECT_EQ(loaded[i]->type, rows[i]->type);
        EXPECT_EQ(loaded[i]->typeNo, rows[i]->typeNo);
        EXPECT_EQ(loaded[i]->dataType, rows[i]->dataType);
        EXPECT_EQ(loaded[i]->standard, rows[i]->standard);
        EXPECT_DOUBLE_EQ(loaded[i]->tolerance, rows[i]->tolerance);
    }
    // The two lists point to separate heap objects, the loaded ones and those from Rows, and a
    // QList of pointers does not delete what it points to.
    qDeleteAll(loaded);
    qDeleteAll(rows);

    // The name list is refreshed explicitly after the saves, before it is compared.
    m->RefreshMetricsFlowTemplateNameList();
    EXPECT_EQ(m->GetMetricsFlowTemplateNameList(), (QStringList{"A", "b", "v1.2"}));
    // This empty list is first the input of a save that must fail for lack of rows, then the
    // output of loads that must fail without adding any.
    QList<METRICS_FLOW_DATA*> none;
    EXPECT_FALSE(m->SaveMetricsFlowTemplate("", Rows(1)));
    EXPECT_FALSE(m->SaveMetricsFlowTemplate("C", none));
    EXPECT_FALSE(m->LoadMetricsFlowTemplate("", none));
    EXPECT_FALSE(m->LoadMetricsFlowTemplate("missing", none));
    EXPECT_TRUE(none.isEmpty());

    m->SetMetricsFlowNewTemplateName("A");
    EXPECT_TRUE(m->IsMetricsFlowNewTemplateExists());
    m->SetMetricsFlowNewTemplateName("Z");
    EXPECT_FALSE(m->IsMetricsFlowNewTemplateExists());
    // An empty name counts as not existing, even though template files are present in the folder.
    m->SetMetricsFlowNewTemplateName("");
    EXPECT_FALSE(m->IsMetricsFlowNewTemplateExists());
}

TEST(MeasureConfigManager, ATemplateWithADamagedRowCountIsRefused)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // Starts from a valid file with two rows, so that the count overwritten below is the one thing
    // wrong with it.
    ASSERT_TRUE(m->SaveMetricsFlowTemplate("T", Rows(2)));
    // The cases are a count just above ten thousand, the largest 32-bit int, a negative number and
    // text. A loader that trusted the count would loop or allocate far beyond the two rows
    // present.
    for (const char* count : {"10001", "2147483647", "-2", "two"}) {
        {
            // The block makes sure the damaged count is written out before the load.
            QSettings f(MeasureConfigManager::MetricsFlowFolder() + "/T.ini", QSettings::IniFormat);
            f.setValue("Number", count);
        }
        QList<METRICS_FLOW_DATA*> loaded;
        EXPECT_FALSE(m->LoadMetricsFlowTemplate("T", loaded)) << count;
        // A refusal must leave the output list empty and not hand back the rows that were
        // readable.
        EXPECT_TRUE(loaded.isEmpty()) << count;
        qDeleteAll(loaded);
    }
}

TEST(MeasureConfigManager, TemplateNamesCannotLeaveTheTemplateFolder)
{
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    // The template folder lies directly inside the config folder, so this is where "../escaped"
    // would end up.
    const QString outside = TestEnv::ConfigFolder() + "/escaped.ini";
    // The names cover climbing to the parent, a subfolder, the two special directory entries, a
    // hidden file, a backslash and an absolute path.
    for (const char* name : {"../escaped", "sub/x", "..", ".", ".hidden", "a\\b", "/tmp/abs"}) {
        QList<METRICS_FLOW_DATA*> rows = Rows(1);
        EXPECT_FALSE(m->SaveMetricsFlowTemplate(name, rows)) << name;
        QList<METRICS_FLOW_DATA*> loaded;
        EXPECT_FALSE(m->LoadMetricsFlowTemplate(name, loaded)) << name;
        qDeleteAll(rows);
    }
    // Checked apart from the return values, to catch a save that reports failure but has already
    // written the file.
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists("/tmp/abs.ini"));
    // A file outside the folder is not read through such a name either.
    {
        // The file now exists and has a row count, so the refusal below cannot be put down to a
        // missing file.
        QSettings s(outside, QSettings::IniFormat);
        s.setValue("Number", 1);
    }
    QList<METRICS_FLOW_DATA*> loaded;
    EXPECT_FALSE(m->LoadMetricsFlowTemplate("../escaped", loaded));
    m->SetMetricsFlowNewTemplateName("../escaped");
    EXPECT_FALSE(m->IsMetricsFlowNewTemplateExists());
}

TEST(MeasureConfigManager, AMissingCurrentTemplateIsReplacedAtStartAndPrefixesSurvive)
{
    // The path is spelled out here because the files must be in place before the manager is first
    // fetched.
    const QString folder = TestEnv::ConfigFolder() + "/metricsFlow";
    QDir().mkpath(folder);
    // The names differ in the case of their first letter: a plain character comparison puts "Zeta"
    // first, while the expected order ignores case.
    for (const char* name : {"Zeta", "beta"}) {
        QSettings s(folder + "/" + name + ".ini", QSettings::IniFormat);
        s.setValue("Number", 1);
    }
    {
        QSettings s(TestEnv::ConfigFolder() + "/language.ini", QSettings::IniFormat);
        s.setValue("currentLanguage", 225);
        QSettings m(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
        // No template of this name is created, so the manager has to choose another at start.
        m.setValue("metricsFlowCurrentTemplateName", "deleted");
        m.setValue("language225/graphicsNamePrefix/count", 1);
        m.setValue("language225/graphicsNamePrefix/0", "Cal");
    }
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    EXPECT_EQ(m->GetMetricsFlowTemplateNameList(), (QStringList{"beta", "Zeta"}));
    // The replacement is the first name of the sorted list.
    EXPECT_EQ(m->GetMetricsFlowCurrentTemplateName(), "beta");
    QSettings s(TestEnv::ConfigFile("MeasureConfigManager"), QSettings::IniFormat);
    EXPECT_EQ(s.value("metricsFlowCurrentTemplateName").toString(), "beta");
    // Replacing the template name rewrites the settings file. If that save ran before the prefixes
    // were loaded, it would put the built-in "Calibration" over the stored "Cal".
    EXPECT_EQ(s.value("language225/graphicsNamePrefix/0").toString(), "Cal");
}
