// File-system work of the grid: free names, plain-name checks, and removal and
// copying that never reach outside the selected tree.

#include "FileOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    // A failed ASSERT leaves only Touch, not the calling test, which carries on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class FileOps : public ::testing::Test {
protected:
    QString P(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The counter goes after the part before the first dot, and only the last suffix is kept:
// scan.raw.tif becomes scan_1.tif, then scan_2.tif. A free name comes back unchanged, and a folder
// without a suffix just gets _1.
TEST_F(FileOps, UniquePathCountsUpFromTheBaseName)
{
    EXPECT_EQ(FileOperations::GetUniquePath(P("scan.raw.tif")), P("scan.raw.tif"));
    Touch(P("scan.raw.tif"));
    EXPECT_EQ(FileOperations::GetUniquePath(P("scan.raw.tif")), P("scan_1.tif"));
    Touch(P("scan_1.tif"));
    EXPECT_EQ(FileOperations::GetUniquePath(P("scan.raw.tif")), P("scan_2.tif"));
    QDir(dir.path()).mkdir("newfolder");
    EXPECT_EQ(FileOperations::GetUniquePath(P("newfolder")), P("newfolder_1"));
}

// A backslash is refused along with the slash, whatever the platform's own separator is. The empty
// name and the two dot names are refused because they name no new entry.
TEST_F(FileOps, PlainNamesHaveNoSeparatorsOrParentSteps)
{
    const struct { const char* name; bool plain; } cases[] = {
        {"b", true}, {"my image 2", true}, {"", false}, {".", false}, {"..", false},
        {"../x", false}, {"a/b", false}, {"a\\b", false}, {"/etc/passwd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileOperations::IsPlainName(QString::fromUtf8(c.name)), c.plain) << c.name;
}

TEST_F(FileOps, RemovingAFolderRemovesItsLinksButNotWhatTheyPointTo)
{
    QDir root(dir.path());
    root.mkpath("outside/deep");
    Touch(P("outside/keep.txt"));
    Touch(P("outside/deep/keep2.txt"));
    root.mkpath("tree/sub");
    Touch(P("tree/sub/a.png"));
    ASSERT_TRUE(QFile::link(P("outside"), P("tree/sub/link_to_outside")));
    ASSERT_TRUE(QFile::link(P("outside/keep.txt"), P("tree/file_link")));
    // QFileInfo::exists() follows links and reports false for this one, so removal has to
    // recognise links themselves. A dangling link left behind would keep the folder from being
    // removed.
    ASSERT_TRUE(QFile::link(P("nowhere"), P("tree/dangling")));
    EXPECT_TRUE(FileOperations::RemoveEntry(P("tree")));
    EXPECT_FALSE(QFileInfo::exists(P("tree")));
    EXPECT_TRUE(QFileInfo::exists(P("outside/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(P("outside/deep/keep2.txt")));

    // A selected link to a folder: the link goes, the folder stays.
    ASSERT_TRUE(QFile::link(P("outside"), P("top_link")));
    EXPECT_TRUE(FileOperations::RemoveEntry(P("top_link")));
    EXPECT_TRUE(QFileInfo::exists(P("outside/keep.txt")));
}

TEST_F(FileOps, FolderWithHiddenContentStays)
{
    QDir(dir.path()).mkpath("data");
    Touch(P("data/seen.txt"));
    Touch(P("data/.hidden"));
    // A false result does not mean that nothing happened: the visible file is already gone, and
    // only the hidden one keeps the folder in place.
    EXPECT_FALSE(FileOperations::RemoveEntry(P("data")));
    EXPECT_FALSE(QFileInfo::exists(P("data/seen.txt")));
    EXPECT_TRUE(QFileInfo::exists(P("data/.hidden")));
}

TEST_F(FileOps, CopyingAFolderIntoItselfIsRefusedAndLinksAreNotFollowed)
{
    QDir root(dir.path());
    root.mkpath("Data/inner");
    Touch(P("Data/inner/x.tif"));
    Touch(P("Data/.hidden"));
    ASSERT_TRUE(QFile::link(P("Data"), P("Data/inner/loop"))); // a link back up the tree
    // The target lies inside the source, so a copy would keep meeting its own output. The refusal
    // comes before anything is created, as the next check shows.
    EXPECT_FALSE(FileOperations::CopyEntry(P("Data"), P("Data/inner/Data")));
    EXPECT_FALSE(QFileInfo::exists(P("Data/inner/Data")));
    EXPECT_TRUE(FileOperations::IsInsideTree(P("Data/inner/new"), P("Data")));
    // Data_1 begins with the same characters as Data but is its sibling, so a bare string prefix
    // test would give the wrong answer here.
    EXPECT_FALSE(FileOperations::IsInsideTree(P("Data_1"), P("Data")));

    EXPECT_TRUE(FileOperations::CopyEntry(P("Data"), P("Data_1")));
    EXPECT_TRUE(QFileInfo::exists(P("Data_1/inner/x.tif")));
    // Hidden entries are left out of a copy, and the copy still reports success.
    EXPECT_FALSE(QFileInfo::exists(P("Data_1/.hidden")));
    // The link is copied as a link. Following it would lead back to Data and never end.
    EXPECT_TRUE(QFileInfo(P("Data_1/inner/loop")).isSymLink());
    EXPECT_FALSE(FileOperations::CopyEntry(P("Data"), P("Data_1"))) << "an existing target is never overwritten";
}

TEST_F(FileOps, RenameStaysInTheFolderAndNeverOverwrites)
{
    Touch(P("img.tif"));
    Touch(P("b.tif"));
    EXPECT_FALSE(FileOperations::RenameEntry(P("img.tif"), P("b.tif")));
    // The path resolves to c.tif in the same folder, yet the form with a parent step is refused.
    // The next line succeeds with the plain form of the same target.
    EXPECT_FALSE(FileOperations::RenameEntry(P("img.tif"), P("sub/../c.tif")));
    EXPECT_TRUE(FileOperations::RenameEntry(P("img.tif"), P("c.tif")));
    EXPECT_TRUE(QFileInfo::exists(P("c.tif")));
    EXPECT_TRUE(QFileInfo::exists(P("b.tif")));
}

} // namespace
