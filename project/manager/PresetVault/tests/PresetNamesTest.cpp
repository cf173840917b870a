// Preset file names and the refusal of names that would leave the folder.
#include "PresetFixture.h"
#include "UseAreaManager.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Pins down how a preset's file name is built from the camera's identity and the group, and that a
// name holding a separator, NUL or parent step cannot reach a file outside the preset folder. The
// first tests call static functions of the vault with plain values and need no camera. The later
// ones use the fixture's current camera and folder, run save, load and delete with such names, and
// then look at the disk. The use area and the vault are shared by the whole process, so a test
// that changes the area puts the old one back.
struct NameCase
{
    // When false, the identity fields are ignored and the name shrinks to "config", the group and
    // ".ini".
    bool camera;
    const char* cameraName;
    // Appears as uppercase hex without padding: 0x5 gives "PID=0x5", not "PID=0x0005".
    int pid;
    int vid;
    // Stands directly before "config" with no separator of its own, so an empty serial leaves
    // "_config.ini" after the VID.
    const char* serial;
    const char* group;
    const char* expected;
};

TEST(PresetFileNames, FollowTheCameraIdentityAndTheGroup)
{
    const NameCase cases[] = {
        {true, "Orvek 880", 0x1A2B, 0x3C4D, "SN42", "", "Orvek 880_PID=0x1A2B_VID=0x3C4D_SN42config.ini"},
        {true, "Orvek 880", 0x1A2B, 0x3C4D, "SN42", "Lab", "Orvek 880_PID=0x1A2B_VID=0x3C4D_SN42configLab.ini"},
        {true, "", 0xE40E, 0xEBA0, "", "", "_PID=0xE40E_VID=0xEBA0_config.ini"},
        {true, "Cam", 0x5, 0xABC, "1", "x", "Cam_PID=0x5_VID=0xABC_1configx.ini"},
        {false, "ignored", 1, 2, "3", "", "config.ini"},
        {false, "ignored", 1, 2, "3", "Lab", "configLab.ini"},
        // Device texts are reduced to plain names.
        {true, "../../etc", 1, 2, "a/b", "", "____etc_PID=0x1_VID=0x2_a_bconfig.ini"},
        {true, "C:\\cam", 1, 2, "x", "", "C:_cam_PID=0x1_VID=0x2_xconfig.ini"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(c.expected,
                  PresetVault::MakeConfigFileName(c.camera, c.cameraName, c.pid, c.vid, c.serial, c.group))
            << c.cameraName << " / " << c.group;
}

TEST(PresetFileNames, PlainNamesHaveNoSeparatorNulOrParentStep)
{
    // Joined from pieces because a NUL inside a plain string literal would end the conversion
    // there and the "b" would be lost.
    const QString nul = QString("a") + QChar(0) + "b";
    for (const QString& hostile : {QString("../x"), QString("a/b"), nul, QString(".."), QString("a\\b")}) {
        EXPECT_FALSE(PresetVault::IsPlainName(hostile)) << qPrintable(hostile);
        // Refusal and reduction are separate steps: group names are tested with IsPlainName, while
        // device texts are reduced so that a file can still be written.
        const QString plain = PresetVault::PlainName(hostile);
        EXPECT_FALSE(plain.contains('/') || plain.contains('\\') || plain.contains(QChar(0))
                     || plain.contains(".."))
            << qPrintable(plain);
    }
    // A single dot, a space and letters beyond ASCII must pass; only the pair ".." counts as a
    // parent step.
    for (const char* plain : {"Lab", "Lab 2", "Fluorescence", "a.b", "Ünïcode"})
        EXPECT_TRUE(PresetVault::IsPlainName(QString::fromUtf8(plain))) << plain;
}

TEST(PresetFileNames, WithoutACameraTheNameHasNoCameraPart)
{
    EXPECT_EQ("configLab.ini", PresetVault::GetCameraConfigFileName("Lab"));
    EXPECT_EQ("config.ini", PresetVault::GetCameraConfigFileName(QString()));
}

// Each use area keeps its presets in a folder of its own beside the
// program's other settings.
TEST(PresetFileNames, EachUseAreaHasItsOwnPresetFolder)
{
    UseAreaManager* areas = UseAreaManager::GetInstance();
    // The area lives in a singleton that other tests read too, hence the restore after the loop.
    const int before = areas->GetUseArea();
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const struct
    {
        int area;
        const char* folder;
    } cases[] = {{0, "/CamConfig_General"}, {1, "/CamConfig_Physics"}, {2, "/CamConfig"}};
    for (const auto& c : cases) {
        areas->SetUseArea(c.area);
        // Makes sure the area was really taken over, otherwise the path below would be compared
        // for the wrong one.
        ASSERT_EQ(c.area, areas->GetUseArea());
        EXPECT_EQ(settings + c.folder, PresetVault::GetCameraConfigPath()) << c.area;
    }
    areas->SetUseArea(before);
}

// Every file below `root`, relative to it.
QStringList FilesBelow(const QString& root)
{
    QStringList files;
    // Hidden files and subfolders are included so that a stray file shows up wherever it lands
    // below the root.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, and callers compare two listings as lists.
    files.sort();
    return files;
}

class PresetHostileNames : public PresetTest
{
};

TEST_F(PresetHostileNames, GroupNamesThatLeaveTheFolderAreRefusedBySaveLoadAndDelete)
{
    const QString nul = QString("x") + QChar(0) + "y";
    // The parent of the preset folder, so the listing covers the presets as well as their
    // surroundings.
    const QString outside = QFileInfo(folder).absolutePath();
    for (const QString& hostile : {QString("../x"), QString("a/b"), nul, QString("..")}) {
        // Taken anew for each name, so a difference belongs to this name alone.
        const QStringList before = FilesBelow(outside);
        Vault()->SaveParameter(hostile);
        Vault()->LoadParameter(hostile);
        Vault()->DeleteParameter(hostile);
        EXPECT_EQ(before, FilesBelow(outside)) << qPrintable(hostile);
        EXPECT_FALSE(Vault()->GetParameterGroupNameList().contains(hostile)) << qPrintable(hostile);
    }
}

TEST_F(PresetHostileNames, ACameraNameWithSeparatorsStillWritesInsideTheFolder)
{
    // SetUp pointed the vault at the folder under the old camera name, so the path is set and the
    // list read again after the change.
    camera->name = "../../escape/cam";
    Vault()->SetConfigPath(folder);
    Vault()->GetParameterGroupNameList();
    Vault()->SaveParameter("Lab");
    const QStringList files = FilesBelow(QFileInfo(folder).absolutePath());
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        // Only the INI files must lie in the preset folder; the simulated SDK may keep files of
        // its own beside it.
        if (file.endsWith(".ini")) {
            EXPECT_TRUE(file.startsWith("CamConfig_General/")) << qPrintable(file);
        }
    }
    // Each ".." and each separator becomes one underscore: "../../escape/cam" turns into
    // "____escape_cam".
    EXPECT_TRUE(QFile::exists(folder + "/____escape_cam_PID=0xE40E_VID=0xEBA0_"
                              + QString::fromUtf8(camera->GetSN()) + "configLab.ini"));
}

TEST_F(PresetHostileNames, ImportedGroupNamesAreCheckedWhenUsed)
{
    // An imported base file lists a hostile name; loading and deleting it by
    // index or by name touches nothing outside the folder.
    {
        // The settings object is destroyed at the end of this block, which writes the file before
        // the vault reads it.
        QSettings ini(PresetPath(QString()), QSettings::IniFormat);
        ini.setValue("PresetVault/groupNameListSize", 1);
        ini.setValue("PresetVault/groupName0", "../../victim");
        ini.setValue("PresetVault/currentGroupIndex", 1);
    }
    const QString outside = QFileInfo(folder).absolutePath();
    QFile victim(outside + "/victim.ini");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.close();
    // "Default" plus the imported entry: the list keeps the hostile name, so index 1 below really
    // selects it.
    ASSERT_EQ(2, Vault()->GetParameterGroupNameList().size());
    Vault()->LoadParameterID(1);
    Vault()->DeleteParameter("../../victim");
    EXPECT_TRUE(QFile::exists(outside + "/victim.ini"));
}

} // namespace
