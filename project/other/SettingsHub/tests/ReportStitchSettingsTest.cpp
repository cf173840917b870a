// Report settings and templates, and the live stitching settings.
#include "TestEnv.h"

#include <ImageStitchManager.h>
#include <ReportConfigManager.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A file in the templates folder that this test process owns.
QString OwnTemplate(const QString& stem)
{
    // The process id in the name keeps test processes running at the same time from touching each
    // other's files in a shared folder.
    return QStringLiteral("%1_%2.xlsx").arg(stem).arg(QCoreApplication::applicationPid());
}

// Creates a one-byte file along with any missing parent folders. An existing file at the path is
// truncated, so callers check first where the original matters.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
}

} // namespace

TEST(ReportConfigManager, FieldsPersistAndCarryTheirLabels)
{
    ReportConfigManager* r = ReportConfigManager::GetInstance();
    EXPECT_TRUE(r->IsImageInfoExport());
    EXPECT_TRUE(r->IsMeasureDataExport());
    EXPECT_TRUE(r->IsClassCountExport());
    // With no notes stored, the label stands alone. Label and value are joined without a space
    // after the colon, as the two checks further down show.
    EXPECT_EQ(r->GetNotesWithTitle(), QString("Notes :"));
    r->SetProjectName("Cells");
    r->SetUserName("Ada");
    r->SetClassCountChecked(false);
    r->SetSavePath("/data/reports");
    EXPECT_EQ(r->GetProjectNameWithTitle(), QString("Project Name :Cells"));
    EXPECT_EQ(r->GetUserNameWithTitle(), QString("User Name :Ada"));
    QSettings s(TestEnv::ConfigFile("ReportConfigManager"), QSettings::IniFormat);
    // The file holds the bare value; the label is added when the text is read through the getter.
    EXPECT_EQ(s.value("projectName").toString(), QString("Cells"));
    EXPECT_FALSE(s.value("classCountExportFlag").toBool());
    // This flag was not touched in the test, so its presence shows that untouched settings are
    // saved as well.
    EXPECT_TRUE(s.value("imageInfoExportFlag").toBool());
    EXPECT_EQ(s.value("savePath").toString(), QString("/data/reports"));
}

TEST(ReportConfigManager, TemplatesAddListAndDelete)
{
    ReportConfigManager* r = ReportConfigManager::GetInstance();
    QSignalSpy changed(r, &ReportConfigManager::signalTemplateChanged);
    const QString name = OwnTemplate("custom");
    const QString source = TestEnv::ScratchFolder() + "/" + name;
    Touch(source);
    // Makes sure the target folder exists before the template is added to it.
    QDir().mkpath(ReportConfigManager::GetTemplateFolder());
    r->AddTemplate(source);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(QFileInfo::exists(ReportConfigManager::GetTemplatePath(name)));
    r->AddTemplate(TestEnv::ScratchFolder() + "/missing.xlsx"); // still signals
    EXPECT_EQ(changed.count(), 2);

    // The list starts with an entry to show that GetTemplateList appends and does not clear what
    // the caller passes in.
    QStringList list{"kept"};
    r->GetTemplateList(list);
    EXPECT_EQ(list.first(), QString("kept"));
    EXPECT_TRUE(list.contains(name));

    EXPECT_TRUE(r->DeleteTemplate(name));
    EXPECT_FALSE(QFileInfo::exists(ReportConfigManager::GetTemplatePath(name)));
    // The three signals are the successful add, the add with a missing source and the delete.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(r->DeleteTemplate(name)); // nothing there: still true
}

TEST(ReportConfigManager, BuiltInAndOutsideNamesAreNotDeleted)
{
    ReportConfigManager* r = ReportConfigManager::GetInstance();
    const QString builtIn = ReportConfigManager::GetTemplatePath("report_template2.xlsx");
    // Remembers whether the built-in template was already there, so that a placeholder made here
    // is removed again and a real file is left alone.
    const bool existed = QFileInfo::exists(builtIn);
    if (!existed)
        Touch(builtIn);
    // The name is refused although the file exists, so it is the name and not a missing file that
    // blocks the delete.
    EXPECT_FALSE(r->DeleteTemplate("report_template2.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(builtIn));
    if (!existed)
        QFile::remove(builtIn);

    // A file beside the templates folder must survive names that climb out.
    const QString outside = QDir(QCoreApplication::applicationDirPath()).filePath(OwnTemplate("outside"));
    Touch(outside);
    QSignalSpy changed(r, &ReportConfigManager::signalTemplateChanged);
    // Covers a relative path upwards, an absolute path, the parent folder itself and an empty
    // name. Opening has to refuse the same names as deleting.
    for (const QString& name : {"../" + OwnTemplate("outside"), outside, QString(".."), QString()}) {
        EXPECT_FALSE(r->DeleteTemplate(name)) << name.toStdString();
        EXPECT_FALSE(r->OpenTemplate(name)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(outside));
    // A refused delete emits nothing, unlike an add whose source is missing.
    EXPECT_EQ(changed.count(), 0);
    QFile::remove(outside);
}

TEST(ImageStitchManager, DerivedValuesAndPerCameraFile)
{
    ImageStitchManager* m = ImageStitchManager::GetInstance();
    struct Case
    {
        int speed, match, mode;
    };
    // Speeds 0 and 1 give a match factor of 8, and 2 and 5 give 15. The mode changes one step
    // earlier, at speed 1, so the two values cannot be derived from each other.
    for (const Case& c : {Case{0, 8, 0}, Case{1, 8, 1}, Case{2, 15, 1}, Case{5, 15, 1}}) {
        m->SetSpeed(c.speed);
        EXPECT_EQ(m->GetMatchFactor(), c.match) << c.speed;
        EXPECT_EQ(m->GetStitchMode(), c.mode) << c.speed;
        EXPECT_EQ(m->GetStitchScale(), 1);
    }
    m->SetEDFPyramidLayerIndex(0);
    // The layer is the index plus one, so index 0 means one layer.
    EXPECT_EQ(m->GetEDFPyramidLayer(), 1);
    EXPECT_EQ(m->GetEDFPyramidLayerIndex(), 0);

    // Without a camera file the setters write nothing anywhere.
    EXPECT_TRUE(QDir(TestEnv::ConfigFolder()).entryList(QDir::Files).filter("ImageStitch").isEmpty());

    const QString camera = TestEnv::ScratchFolder() + "/camera.ini";
    m->SetConfigPath(camera);
    m->SetBackgroundColor(10, 20, 30);
    QSettings s(camera, QSettings::IniFormat);
    EXPECT_EQ(s.value("ImageStitchManager/green").toInt(), 20);
    // Only the colour was set after the path was given, yet the layer set earlier is in the file:
    // a setter saves the other values too. What is stored is the layer, 1, and not the index, 0.
    EXPECT_EQ(s.value("ImageStitchManager/pyramidLayer").toInt(), 1);

    const QString other = TestEnv::ScratchFolder() + "/other.ini";
    {
        // The block writes this file out before LoadConfig reads it. It holds just the speed, so
        // that the other values have to come from the fallbacks.
        QSettings o(other, QSettings::IniFormat);
        o.setValue("ImageStitchManager/speed", 2);
    }
    m->LoadConfig(other); // absent keys give 0 and 3 layers
    // Starting at -1 shows that the 0 checked below was written by GetBackgroundColor.
    int r = -1, g = -1, b = -1;
    m->GetBackgroundColor(r, g, b);
    EXPECT_EQ(m->GetSpeed(), 2);
    EXPECT_EQ(g, 0);
    // Absent keys replace the values in memory: the layer goes from 1 to 3 and green from 20 to 0,
    // with nothing kept from the camera loaded before.
    EXPECT_EQ(m->GetEDFPyramidLayer(), 3);
    m->SetDefault();
    EXPECT_EQ(m->GetSpeed(), 0);
}
