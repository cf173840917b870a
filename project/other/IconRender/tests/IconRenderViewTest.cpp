// The thumbnail grid: loading, layout, selection and keyboard commands, and
// the file operations with their failure reports.

#include "../tests/BrowserFixture.h"
#include "BrowserTest.h"
#include "CommonKit.h"
#include "DialogAnswer.h"
#include "GridTestUtil.h"
#include "IconRenderMenu.h"

#include <QAction>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace gridtest;

// Fixture for tests of a view over files written under dir. Each test creates its files first,
// then the view, and waits with WaitLoaded before it touches tiles, because a loader thread
// delivers them.
class GridTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // The tile width belongs to the class, not to one view, and SetIconSize changes it in a
        // later test. Setting 80 here gives every test the same start.
        IconRenderControl::SetTileWidth(80);
    }
    // Images(4) writes img0.png to img3.png; another prefix keeps the names of two groups apart.
    void Images(int n, const QString& prefix = "img")
    {
        for (int i = 0; i < n; ++i)
            browserfixture::WritePicture(P(QString("%1%2.png").arg(prefix).arg(i)));
    }
    // Calls the click slot directly, with the modifier keys simulated around the call. The index
    // must lie within the loaded tiles, since at() does not accept one outside the list.
    void Click(IconRenderView& view, int index, bool ctrl = false, bool shift = false)
    {
        WithModifiers(ctrl, shift, [&] { view.slotThumbnailClicked(view.GetTiles().at(index), QPoint()); });
    }
};

// Expects folders first, then the png, jpeg and bmp pictures as one group, then tif, hvr and spe
// files, and the video last. Inside the picture group the names run without regard to case, and
// d.bmp comes before damaged.png because a dot sorts before a letter.
TEST_F(GridTest, LoadingAFolderShowsItsEntriesInLoaderOrder)
{
    browserfixture::Populate(QDir(dir.path()));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    EXPECT_EQ(TileNames(view.GetTiles()),
              QStringList({"A_sub", "b_sub", "link_sub", "A.jpeg", "a.jpg", "c.png", "d.bmp", "damaged.png", "B.TIF",
                           "seq.hvr", "spectrum.spe", "clip.avi"}));
    // The first tile is the folder A_sub and the last is clip.avi, so type 0 stands for a folder
    // and type 2 for a video.
    EXPECT_EQ(view.GetTiles().first()->GetType(), 0);
    EXPECT_EQ(view.GetTiles().last()->GetType(), 2);

    // Loading another folder replaces every tile.
    QDir(dir.path()).mkdir("A_sub/inner");
    view.LoadFolder(P("A_sub"));
    ASSERT_TRUE(WaitLoaded(view));
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"inner"}));
}

// The second LoadFolder follows the first at once, with no events processed between them. The 25
// pictures give the first loader work that the switch has to cut off.
TEST_F(GridTest, SwitchingFoldersWhileLoadingKeepsOnlyTheNewFolder)
{
    Images(25, "a");
    QDir(dir.path()).mkdir("other");
    browserfixture::WritePicture(P("other/only.png"));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    view.LoadFolder(P("other")); // the first loader is stopped, its entries dropped
    ASSERT_TRUE(WaitLoaded(view));
    // Gives late signals of the first loader time to arrive and be delivered. Without this pause a
    // stale tile could turn up after the check and go unnoticed.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"only.png"}));
}

// Checks the column count at two tile widths and in a window too narrow for a single tile.
TEST_F(GridTest, ColumnsFollowTheWidthAndTilesShareRowHeights)
{
    Images(10);
    IconRenderView view(dir.path(), nullptr);
    view.resize(700, 500);
    // Qt holds back the resize event of a hidden widget until it is shown, so the view has to be
    // shown and events processed before the columns can be read.
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.GetColumns(), 8); // 700 / (80 + 5)
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    ASSERT_EQ(view.GetTiles().size(), 10);
    EXPECT_EQ(view.GetTiles().first()->width(), 82); // 700 / 8 - 5
    const int h = view.GetTiles().at(0)->height();
    // With 8 columns, tiles 0 to 7 form the first row. Tiles 8 and 9 are in the next row and may
    // have another height.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(view.GetTiles().at(i)->height(), h);

    // Size 2 means a tile width of 150 after scaling by GetActualSize. If the scaling leaves 150
    // unchanged, 700 / 155 gives 4 columns.
    view.SetIconSize(2);
    EXPECT_EQ(IconRenderControl::GetTileWidth(), CommonKit::GetActualSize(150));
    EXPECT_EQ(view.GetColumns(), 700 / (5 + CommonKit::GetActualSize(150)));
    view.resize(40, 500); // narrower than one tile: one column remains
    QCoreApplication::processEvents();
    EXPECT_EQ(view.GetColumns(), 1);
}

// Follows one selection through a chain of clicks, so every step depends on the one before. The
// lists are compared in order, which also checks the order in which tiles entered the selection.
TEST_F(GridTest, ClickCtrlAndShiftSelection)
{
    Images(9);
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    Click(view, 3);
    Click(view, 5, true);
    EXPECT_EQ(SelectedIndices(view), QList<int>({3, 5}));
    // The range starts at tile 3, the first one selected, and not at tile 5, which was clicked
    // last.
    Click(view, 7, false, true);
    EXPECT_EQ(SelectedIndices(view), QList<int>({3, 4, 5, 6, 7}));
    // The range still starts at 3 but now runs backwards. It replaces the earlier range, so 4 to 7
    // are dropped and the order is 3, 2, 1.
    Click(view, 1, false, true);
    EXPECT_EQ(SelectedIndices(view), QList<int>({3, 2, 1}));
    EXPECT_FALSE(view.GetTiles().at(5)->IsSelected());
    Click(view, 2, true); // Ctrl on a selected tile takes it out
    EXPECT_EQ(SelectedIndices(view), QList<int>({3, 1}));
    // A click without modifiers replaces the whole selection.
    Click(view, 8);
    EXPECT_EQ(SelectedIndices(view), QList<int>({8}));
    view.slotDeselectAll();
    EXPECT_TRUE(view.GetSelection().isEmpty());
}

// The folder holds 2 folders, 4 pictures and 1 video, which makes 7 tiles. Ctrl+A takes the 5
// files, and the image paths among them are the 4 pictures.
TEST_F(GridTest, SelectAllLeavesOutFoldersAndImagePathsLeaveOutVideos)
{
    QDir(dir.path()).mkdir("f1");
    QDir(dir.path()).mkdir("f2");
    Images(4);
    browserfixture::WriteVideo(P("clip.avi"));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    ASSERT_EQ(view.GetTiles().size(), 7);
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.GetSelection().size(), 5);
    QStringList images;
    view.GetSelectedImagePaths(images);
    EXPECT_EQ(images.size(), 4);

    // Unlike Ctrl+A, the rubber band takes folders too, hence 7 instead of 5.
    view.slotSelectArea(QRect(0, 0, 100000, 100000)); // a rubber band over everything
    EXPECT_EQ(view.GetSelection().size(), 7);
    view.slotSelectArea(QRect()); // a click on the empty area
    EXPECT_TRUE(view.GetSelection().isEmpty());
}

// Drives UpdateStates directly with made-up counts, so no folder needs to be loaded. The first
// count governs SelectAll, the second the commands that work on a selection, and the third Paste.
TEST_F(GridTest, MenuStatesFollowTheCounts)
{
    IconRenderView view(dir.path(), nullptr);
    IconRenderMenu* menu = view.GetMenu();
    auto enabled = [menu](IconRenderMenu::ActionIndex i) { return menu->GetAction(i)->isEnabled(); };
    menu->UpdateStates(0, 0, 0);
    EXPECT_FALSE(enabled(IconRenderMenu::SelectAll));
    EXPECT_FALSE(enabled(IconRenderMenu::Paste));
    EXPECT_TRUE(enabled(IconRenderMenu::NewFolder));
    menu->UpdateStates(5, 0, 1);
    EXPECT_TRUE(enabled(IconRenderMenu::SelectAll));
    EXPECT_FALSE(enabled(IconRenderMenu::Open));
    EXPECT_TRUE(enabled(IconRenderMenu::Paste));
    // Rename needs exactly one selected entry: it is enabled for 1 here and disabled for 2 below,
    // while Copy stays enabled for 2.
    menu->UpdateStates(5, 1, 0);
    EXPECT_TRUE(enabled(IconRenderMenu::Rename));
    EXPECT_TRUE(enabled(IconRenderMenu::Delete));
    menu->UpdateStates(5, 2, 0);
    EXPECT_FALSE(enabled(IconRenderMenu::Rename));
    EXPECT_TRUE(enabled(IconRenderMenu::Copy));
}

// The copy list has to survive both the change of folder and the first paste, because the second
// Ctrl+V uses it again.
TEST_F(GridTest, CopyAndPasteTwiceGivesUniqueNames)
{
    QDir(dir.path()).mkpath("A");
    QDir(dir.path()).mkpath("B");
    browserfixture::WriteTiff(P("A/x.tif"));
    browserfixture::WriteTiff(P("A/y.tif"));
    IconRenderView view(P("A"), nullptr);
    view.LoadFolder(P("A"));
    ASSERT_TRUE(WaitLoaded(view));
    Click(view, 0);
    Click(view, 1, true);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(view.GetCopyList().size(), 2);
    view.LoadFolder(P("B"));
    ASSERT_TRUE(WaitLoaded(view));
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    // The first paste finds B empty and keeps the names; the second meets x.tif and y.tif and adds
    // _1. Pasted tiles are appended at the end, so y.tif stands before x_1.tif. No wait is needed,
    // as the tiles are there when the key call returns.
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"x.tif", "y.tif", "x_1.tif", "y_1.tif"}));
    for (const char* name : {"B/x.tif", "B/y.tif", "B/x_1.tif", "B/y_1.tif"})
        EXPECT_TRUE(QFileInfo::exists(P(name))) << name;
}

// Copies Data and tries to paste it into Data/inner, a folder inside the copied one. Such a copy
// would keep meeting its own output.
TEST_F(GridTest, PastingAFolderIntoItselfIsRefusedAndReported)
{
    QDir(dir.path()).mkpath("Data/inner");
    browserfixture::WritePicture(P("Data/inner/a.png"));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    // Data is the single entry of the folder, so it is tile 0.
    Click(view, 0);
    view.slotCopy();
    view.LoadFolder(P("Data/inner"));
    ASSERT_TRUE(WaitLoaded(view));
    // The answer must be set up before slotPaste, since the report dialog opens inside that call
    // and would otherwise wait for a user.
    auto seen = dialoganswer::AnswerNext(true);
    view.slotPaste();
    EXPECT_TRUE(seen->opened);
    EXPECT_FALSE(QFileInfo::exists(P("Data/inner/Data")));
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"a.png"}));

    // Into its own parent it is an ordinary copy.
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    // The refused paste has left the copy list in place. Data already exists here, so the copy
    // becomes Data_1.
    view.slotPaste();
    EXPECT_TRUE(QFileInfo::exists(P("Data_1/inner/a.png")));
}

// With an empty folder path, a target built from it could end up in the file system root or in the
// current directory. The test looks in both places.
TEST_F(GridTest, PasteWithNoFolderShownChangesNothing)
{
    QDir(dir.path()).mkpath("A");
    QDir(dir.path()).mkpath("cwd");
    browserfixture::WriteTiff(P("A/pasted-nowhere-7f3c.tif"));
    IconRenderView view(P("A"), nullptr);
    view.LoadFolder(P("A"));
    ASSERT_TRUE(WaitLoaded(view));
    Click(view, 0);
    view.slotCopy();
    ASSERT_EQ(view.GetCopyList().size(), 1);

    // The path field emptied: the view shows no folder.
    const QString before = QDir::currentPath();
    // Makes an empty folder the current directory, so that a file written through a relative path
    // would show up there.
    QDir::setCurrent(P("cwd"));
    view.LoadFolder(QString());
    ASSERT_TRUE(WaitLoaded(view));
    auto seen = dialoganswer::AnswerNext(true);
    // Tries the slot and the keyboard shortcut, as both lead to a paste.
    view.slotPaste();
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    // The current directory belongs to the whole process, so it is put back before the results are
    // checked.
    QDir::setCurrent(before);
    EXPECT_FALSE(seen->opened) << "nothing to report: nothing was tried";
    EXPECT_TRUE(view.GetTiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists("/pasted-nowhere-7f3c.tif"));
    QFile::remove("/pasted-nowhere-7f3c.tif"); // only there if the paste went wrong
    // The prepared answer was not used. It is dropped here so that it cannot answer a dialog of a
    // later test.
    dialoganswer::Reset();
    EXPECT_TRUE(QDir(P("cwd")).isEmpty());
    // The source folder still holds just its one file, so the paste did not fall back to the
    // folder shown before.
    EXPECT_EQ(QDir(P("A")).entryList(QDir::Files), QStringList{"pasted-nowhere-7f3c.tif"});
}

// Each key press has to see the folders made by the earlier ones, or the names would collide. The
// suffix starts at _1 with the second folder.
TEST_F(GridTest, NewFolderThreeTimes)
{
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"newfolder", "newfolder_1", "newfolder_2"}));
    EXPECT_TRUE(QFileInfo(P("newfolder_2")).isDir());
}

// The deleted folder contains a link to a folder outside the shown one. Removing the tree must
// remove the link and leave the files it points to.
TEST_F(GridTest, DeleteAsksOnceAndNeverFollowsLinksOutOfTheTree)
{
    QDir(dir.path()).mkpath("outside");
    browserfixture::WritePicture(P("outside/keep.png"));
    QDir(dir.path()).mkpath("shown/folder");
    browserfixture::WritePicture(P("shown/folder/in.png"));
    ASSERT_TRUE(QFile::link(P("outside"), P("shown/folder/link")));
    browserfixture::WritePicture(P("shown/a.png"));
    browserfixture::WritePicture(P("shown/b.png"));
    IconRenderView view(P("shown"), nullptr);
    view.LoadFolder(P("shown"));
    ASSERT_TRUE(WaitLoaded(view));
    ASSERT_EQ(TileNames(view.GetTiles()), QStringList({"folder", "a.png", "b.png"}));
    Click(view, 0);
    Click(view, 1, true);

    // Answers the confirmation with no: files, tiles and selection must stay as they were.
    auto declined = dialoganswer::AnswerNext(false);
    QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(declined->opened);
    EXPECT_TRUE(QFileInfo::exists(P("shown/a.png")));
    EXPECT_EQ(view.GetTiles().size(), 3);

    // Nothing is clicked again, so this also shows that the selection survived the refusal. One
    // prepared answer covers both selected entries, because the question comes once for the whole
    // selection.
    auto accepted = dialoganswer::AnswerNext(true);
    QTest::keyClick(&view, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(accepted->opened);
    EXPECT_FALSE(QFileInfo::exists(P("shown/folder")));
    EXPECT_FALSE(QFileInfo::exists(P("shown/a.png")));
    EXPECT_TRUE(QFileInfo::exists(P("outside/keep.png")));
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"b.png"}));
}

// One of two selected entries can be deleted and the other cannot, so the test covers a delete
// that succeeds in part.
TEST_F(GridTest, FailedDeleteIsReportedAndKeepsTheTile)
{
    // A folder holding a hidden file keeps that file, so the folder stays.
    QDir(dir.path()).mkpath("shown/data");
    browserfixture::WritePicture(P("shown/data/seen.png"));
    browserfixture::WriteBytes(P("shown/data/.hidden"), "h");
    browserfixture::WritePicture(P("shown/a.png"));
    IconRenderView view(P("shown"), nullptr);
    view.LoadFolder(P("shown"));
    ASSERT_TRUE(WaitLoaded(view));
    Click(view, 0);
    Click(view, 1, true);
    // Two dialogs open one after the other inside slotDelete, so both answers are queued before
    // the call, in the order in which they will be used.
    auto confirm = dialoganswer::AnswerNext(true);
    auto report = dialoganswer::AnswerNext(true); // the report follows the confirmation
    view.slotDelete();
    EXPECT_TRUE(confirm->opened);
    EXPECT_TRUE(report->opened);
    // The failure of the folder, which is tile 0, does not stop the deletion of a.png after it.
    EXPECT_FALSE(QFileInfo::exists(P("shown/a.png")));
    EXPECT_TRUE(QFileInfo::exists(P("shown/data/.hidden")));
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"data"}));
    // The entry that could not be deleted stays selected; the deleted one has left the selection.
    EXPECT_EQ(view.GetSelection().size(), 1);
}

// The typed name has no extension and the old one is kept: b means b.tif, which exists, and c
// becomes c.tif.
TEST_F(GridTest, RenameRefusesSeparatorsAndExistingNames)
{
    QDir(dir.path()).mkpath("shown");
    browserfixture::WriteTiff(P("shown/img.tif"));
    browserfixture::WriteTiff(P("shown/b.tif"));
    IconRenderView view(P("shown"), nullptr);
    view.LoadFolder(P("shown"));
    ASSERT_TRUE(WaitLoaded(view));
    IconRenderControl* img = Tile(view, "img.tif");
    ASSERT_TRUE(img);
    view.slotThumbnailClicked(img, QPoint());

    struct Case { const char* typed; bool renamed; };
    // The refused names come first, because img.tif has to exist for each of them. The accepted
    // name ends the list, as it moves the file away.
    const Case cases[] = {{"../escaped", false}, {"sub/x", false}, {"..", false}, {"b", false}, {"c", true}};
    for (const Case& c : cases) {
        auto dialog = dialoganswer::AnswerNext(true, dialoganswer::TypeText(c.typed));
        std::shared_ptr<dialoganswer::Seen> report;
        // A refused name opens a second dialog with the report, so its answer is queued too. For
        // the accepted name report stays null and must not be read.
        if (!c.renamed)
            report = dialoganswer::AnswerNext(true);
        QTest::keyClick(&view, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(dialog->opened) << c.typed;
        if (!c.renamed) {
            EXPECT_TRUE(report->opened) << c.typed;
            EXPECT_TRUE(QFileInfo::exists(P("shown/img.tif"))) << c.typed;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(P("escaped.tif")));
    EXPECT_FALSE(QFileInfo::exists(P("shown/img.tif")));
    EXPECT_TRUE(QFileInfo::exists(P("shown/c.tif")));
    EXPECT_TRUE(QFileInfo::exists(P("shown/b.tif")));
    // The renamed tile is the same object with a new path, so the pointer taken before the rename
    // remains usable.
    EXPECT_EQ(img->GetPath(), P("shown/c.tif"));
}

// A file is announced for the film strip and leaves the grid as it is; a folder replaces the
// grid's content and announces a new current directory.
TEST_F(GridTest, DoubleClickOnAFolderOpensItAndFilesGoToTheStrip)
{
    QDir(dir.path()).mkpath("sub");
    browserfixture::WritePicture(P("sub/in.png"));
    browserfixture::WritePicture(P("top.png"));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    QSignalSpy current(&view, &IconRenderView::sglSetCurrentDirectory);
    QSignalSpy open(&view, &IconRenderView::sglAddToFilmStripAndOpen);
    IconRenderControl* top = Tile(view, "top.png");
    view.slotDoubleClickThumbnail(top, top->GetPath());
    // The signal comes later from the event loop and not inside the slot call. wait() sees only
    // signals emitted after it starts, so a direct emission would make this fail.
    EXPECT_TRUE(open.wait(2000));
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().toString(), P("top.png"));
    IconRenderControl* sub = Tile(view, "sub");
    view.slotDoubleClickThumbnail(sub, sub->GetPath());
    ASSERT_TRUE(WaitLoaded(view));
    ASSERT_EQ(current.size(), 1);
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"in.png"}));
}

// A report about a known file or about another folder must not start a reload, while a new file in
// the shown folder must.
TEST_F(GridTest, TheStripsReportReloadsTheShownFolderOnlyForNewOrGoneFiles)
{
    browserfixture::WritePicture(P("a.png"));
    IconRenderView view(dir.path(), nullptr);
    view.LoadFolder(dir.path());
    ASSERT_TRUE(WaitLoaded(view));
    // The loader serves as a marker: as long as GetLoader returns the same pointer, no new load
    // has begun.
    ThumbnailLoadThread* loader = view.GetLoader();
    view.slotUpdateIconRender(P("a.png")); // a file with a tile already
    view.slotUpdateIconRender("/elsewhere/b.png"); // another folder
    EXPECT_EQ(view.GetLoader(), loader);
    browserfixture::WritePicture(P("b.png"));
    view.slotUpdateIconRender(P("b.png"));
    ASSERT_TRUE(WaitLoaded(view));
    EXPECT_EQ(TileNames(view.GetTiles()), QStringList({"a.png", "b.png"}));
}

// Nothing calls LoadFolder here; both the first load and the reload have to come from the polling.
TEST_F(GridTest, FolderPollReloadsWhenTheEntryCountChanges)
{
    browserfixture::WritePicture(P("one.png"));
    IconRenderView view(dir.path(), nullptr);
    view.StartFolderChecked(dir.path());
    QElapsedTimer timer;
    timer.start();
    // Processes events until the grid has n tiles. The timer is started once, so the 10 seconds
    // are shared by both waits.
    auto waitFor = [&](int n) {
        while (timer.elapsed() < 10000 && view.GetTiles().size() != n) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return view.GetTiles().size() == n;
    };
    EXPECT_TRUE(waitFor(1)) << "the first tick loads the folder";
    browserfixture::WritePicture(P("two.png"));
    EXPECT_TRUE(waitFor(2));
    view.StopFolderChecked();
}

} // namespace
