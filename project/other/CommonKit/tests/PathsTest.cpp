/*
 * Exercises CommonKit's path, settings, copy, listing and trash helpers on real files in a
 * temporary folder. The fixture points the XDG configuration and data variables there before each
 * test and restores them afterwards, so settings and trashed files land in that folder. Tests lay
 * out their input with WriteFile and compare the outcome with FileBytes. Steps inside a test often
 * build on files left by the steps before, so their order matters.
 */
#include "CommonKit.h"
#include "FileContents.h"
#include "PlainFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates missing parent folders first. A failed ASSERT leaves only this function, not the calling
// test. The file is closed on return, so the caller can read the bytes at once.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Points the user's configuration and data folders at a temporary folder.
class CommonKitPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    }
    void TearDown() override
    {
        // A variable that was unset before comes back empty, which the XDG rules treat as unset.
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_HOME", oldData);
    }
    QString path(const QString& name) const { return home.filePath(name); }

    QTemporaryDir home;
    QByteArray oldConfig, oldData;
};

} // namespace

TEST_F(CommonKitPaths, ConfigurePathIsTheAppConfigFolderTwoSlashesAndTheName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(folder.startsWith(path("config")));
    EXPECT_EQ(CommonKit::GetConfigurePath("IconRender"), folder + "//IconRender.ini");
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "the folder is created";

    // False because the configuration folder is new and holds no stored value yet.
    EXPECT_FALSE(CommonKit::IsSupportLargeImageOpen());
    CommonKit::SetSupportLargeImageOpen(true);
    EXPECT_TRUE(CommonKit::IsSupportLargeImageOpen());
    // One slash here names the same file as the two in the path above, since the system reads
    // repeated slashes as one.
    QSettings stored(folder + "/IconRender.ini", QSettings::IniFormat);
    EXPECT_TRUE(stored.value("supportLargeImage").toBool());

    CommonKit::WriteIniFile(path("x.ini"), "count", 42);
    EXPECT_EQ(QSettings(path("x.ini"), QSettings::IniFormat).value("count").toInt(), 42);

    const QString measure = CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, "/measure");
    EXPECT_EQ(measure, folder + "/measure");
    EXPECT_TRUE(QFileInfo(measure).isDir());
}

TEST_F(CommonKitPaths, FixedNamesAndVideoSuffixes)
{
    EXPECT_EQ(CommonKit::GetCustomINIPath(CUSTOM_INI_COMPANY), ":/company.ini");
    EXPECT_EQ(CommonKit::GetCustomINIPath(CUSTOM_INI_CAMERA), ":/camera.ini");
    // A number cast to the enum gives an empty base name instead of a failure.
    EXPECT_EQ(CommonKit::GetCustomINIPath(static_cast<CUSTOM_INI_TYPE>(2)), ":/.ini");
    EXPECT_EQ(CommonKit::GetCustomFileBaseName(), "vistrand");
    for (const char* suffix : {"avi", "mp4", "wma", "mov"})
        EXPECT_TRUE(CommonKit::IsVideoFormat(suffix)) << suffix;
    // The comparison is case-sensitive and expects the suffix without its dot.
    for (const char* suffix : {"AVI", ".avi", "mkv", "tif", ""})
        EXPECT_FALSE(CommonKit::IsVideoFormat(suffix)) << suffix;
}

TEST_F(CommonKitPaths, PlainFileNamesStayInsideTheirFolder)
{
    for (const char* name : {"lab", "plate.2", "v1.2.ini", "a b", "x..y", "Ünïcode"})
        EXPECT_TRUE(CommonKitFileName::IsPlainFileName(QString::fromUtf8(name))) << name;
    // A leading dot is refused even when the name would stay in the folder, as with ".hidden",
    // while dots further in are fine. Backslashes are refused like slashes.
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "/tmp/abs", ".hidden", "..x"})
        EXPECT_FALSE(CommonKitFileName::IsPlainFileName(name)) << name;
    // The null character is added as a QChar because a C string literal would end at it.
    EXPECT_FALSE(CommonKitFileName::IsPlainFileName(QString("ab") + QChar(0) + "c"));
    // Every accepted name is a file of the folder itself.
    const QDir folder(home.filePath("names"));
    // The folder need not exist, as only the paths are compared.
    for (const char* name : {"lab", "plate.2", "x..y"})
        EXPECT_EQ(folder.absolutePath(), QFileInfo(folder.filePath(name)).absolutePath()) << name;
}

TEST_F(CommonKitPaths, GlobalDirectoryFallsBackToTheDesktopUnlessItExists)
{
    // Nothing creates this folder, so the getter has to take its fallback.
    CommonKit::SetGlobalDirectory(path("gone"));
    EXPECT_EQ(CommonKit::GetGlobalDirectory(),
              QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0));
    CommonKit::SetGlobalDirectory(home.path());
    EXPECT_EQ(CommonKit::GetGlobalDirectory(), home.path());
    // Cleared so that no later test is handed a folder that is deleted with this fixture.
    CommonKit::SetGlobalDirectory(QString());
}

TEST_F(CommonKitPaths, CopyFileToTurnsBackSlashesAndRespectsOverwrite)
{
    QString from = path("missing.txt").replace('/', '\\');
    QString to = path("target.txt").replace('/', '\\');
    WriteFile(path("target.txt"), "keep");
    // CopyFileTo takes the paths by reference and rewrites them, even when the copy itself fails,
    // as the next two checks show.
    EXPECT_FALSE(CommonKit::CopyFileTo(from, to, true));
    EXPECT_FALSE(from.contains('\\'));
    EXPECT_FALSE(to.contains('\\'));
    // Overwrite was asked for, but a missing source must not cost the existing target its
    // contents.
    EXPECT_EQ(FileBytes(path("target.txt")), "keep");

    WriteFile(path("source.txt"), "new");
    QString source = path("source.txt");
    QString target = path("target.txt");
    EXPECT_FALSE(CommonKit::CopyFileTo(source, target, false)) << "an existing target without overwrite";
    EXPECT_EQ(FileBytes(target), "keep");
    EXPECT_TRUE(CommonKit::CopyFileTo(source, target, true));
    EXPECT_EQ(FileBytes(target), "new");
}

TEST_F(CommonKitPaths, CopyDirectoryFilesCopiesNestedFoldersAndStopsOnExistingFiles)
{
    WriteFile(path("src/a.txt"), "a");
    WriteFile(path("src/deep/b.txt"), "b");
    WriteFile(path("src/deep/deeper/c.txt"), "c");
    EXPECT_TRUE(CommonKit::CopyDirectoryFiles(path("src"), path("dst"), false));
    EXPECT_EQ(FileBytes(path("dst/a.txt")), "a");
    EXPECT_EQ(FileBytes(path("dst/deep/deeper/c.txt")), "c");

    // Only the source changes, so the contents of the copy tell whether it was overwritten.
    WriteFile(path("src/a.txt"), "changed");
    EXPECT_FALSE(CommonKit::CopyDirectoryFiles(path("src"), path("dst"), false));
    EXPECT_EQ(FileBytes(path("dst/a.txt")), "a");
    EXPECT_TRUE(CommonKit::CopyDirectoryFiles(path("src"), path("dst"), true));
    EXPECT_EQ(FileBytes(path("dst/a.txt")), "changed");

    // A missing source folder counts as success and the target is still created.
    EXPECT_TRUE(CommonKit::CopyDirectoryFiles(path("no-source"), path("made"), false));
    EXPECT_TRUE(QFileInfo(path("made")).isDir());
    // The target's parent must exist: missing levels above it are not created.
    EXPECT_FALSE(CommonKit::CopyDirectoryFiles(path("src"), path("no/such/parent"), false));
}

TEST_F(CommonKitPaths, CopyDirectoryFilesStopsAtALinkBackToAnOuterFolder)
{
    WriteFile(path("loop/a.txt"), "a");
    // The link points to the folder that holds it, so following it blindly would descend through
    // again/again without end.
    ASSERT_TRUE(QFile::link(path("loop"), path("loop/again")));
    EXPECT_FALSE(CommonKit::CopyDirectoryFiles(path("loop"), path("copy"), false));
    EXPECT_EQ(FileBytes(path("copy/a.txt")), "a");
}

TEST_F(CommonKitPaths, FileCountsPathListsAndFolderLists)
{
    WriteFile(path("f/b.tif"), "");
    WriteFile(path("f/A.tif"), "");
    WriteFile(path("f/c.png"), "");
    WriteFile(path("f/.hidden.tif"), "");
    QDir().mkpath(path("f/sub1"));
    QDir().mkpath(path("f/sub2.tif"));
    // The three are A.tif, b.tif and the folder sub2.tif; c.png fails the filter.
    EXPECT_EQ(CommonKit::GetFileCount(path("f"), {"*.tif"}), 3) << "files and folders, hidden ones excluded";
    EXPECT_EQ(CommonKit::GetFilePathList(path("f"), {"*.tif"}),
              QStringList({path("f/A.tif"), path("f/b.tif"), path("f/sub2.tif")}));

    QStringList folders{"kept"};
    CommonKit::GetFolderList(path("f"), "/sub*", folders);
    // Sorted because the order in which folders are appended is not part of the check.
    folders.sort();
    EXPECT_EQ(folders, QStringList({path("f") + "/sub1", path("f") + "/sub2.tif", "kept"}));
    CommonKit::GetFolderList(path("f"), "/nothing*", folders);
    EXPECT_EQ(folders.size(), 3) << "the list is never cleared";

    // Wildcards in the folder itself are taken literally.
    QDir().mkpath(path("we[ir]d/x"));
    QStringList literal;
    CommonKit::GetFolderList(path("we[ir]d"), "/*", literal);
    // Read as a pattern, "[ir]" would stand for a single i or r and miss this folder.
    EXPECT_EQ(literal, QStringList{path("we[ir]d") + "/x"});
}

TEST_F(CommonKitPaths, MovePathToRecycleBinMovesFilesIntoTheUsersTrash)
{
    EXPECT_FALSE(CommonKit::MovePathToRecycleBin(path("not-there")));
    // Placed under the redirected data folder, where the trash is expected too, so the move stays
    // within one folder tree.
    WriteFile(path("data/doomed.txt"), "bye");
    EXPECT_TRUE(CommonKit::MovePathToRecycleBin(path("data/doomed.txt")));
    EXPECT_FALSE(QFileInfo::exists(path("data/doomed.txt")));
    // The test never creates the Trash folder, so the helper has to, and the file keeps its name
    // and contents there.
    EXPECT_EQ(FileBytes(path("data/Trash/files/doomed.txt")), "bye");
}
