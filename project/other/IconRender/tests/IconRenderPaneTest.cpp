// The browser pane and the folder tree: the remembered path, favourites,
// merge checks, and a picture of the pane with thumbnails.

#include "BrowserFixture.h"
#include "CommonKit.h"
#include "DialogAnswer.h"
#include "FileSystemView.h"
#include "GridTestUtil.h"
#include "IconRender.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <QTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test process gets its own settings folder: tests run in parallel.
        qputenv("HOME", home.path().toLocal8Bit());
        // The redirection comes before the first use of FavoritesFilePath(), so that the removal
        // below acts on the test's settings and not on the user's.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(IconRender::FavoritesFilePath());
        // The width is static, so the value left by another case would change the tile sizes here.
        IconRenderControl::SetTileWidth(80);
    }
    void TearDown() override
    {
        // Answers left over from a case that failed early would otherwise be given to the first
        // dialog of a later case.
        dialoganswer::Reset();
        QFile::remove(IconRender::FavoritesFilePath());
    }
    QString P(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QTemporaryDir home;
};

TEST_F(PaneTest, PathFieldIsRememberedAndReturnLoadsIt)
{
    {
        // The inner block ends the life of this QSettings object, whose destructor writes pending
        // changes out, before the pane reads the path.
        QSettings s(IconRender::FavoritesFilePath(), QSettings::IniFormat);
        s.setValue("path", dir.path());
    }
    browserfixture::WritePicture(P("a.png"));
    IconRender pane(nullptr);
    auto* edit = pane.findChild<QLineEdit*>("lineEdit");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), dir.path());
    EXPECT_TRUE(pane.GetView()->GetTiles().isEmpty()) << "nothing loads before the first poll";
    EXPECT_EQ(pane.findChild<QComboBox*>("comboBox")->currentIndex(), 0);
    EXPECT_TRUE(pane.findChild<QPushButton*>("pushButtonMerge")->isHidden());

    // The path is stored on every change of the text, without Return and even if no such folder
    // exists. Only Return, further down, starts a load.
    edit->setText(P("su"));
    // A new QSettings object is used for the check, so the value comes from the settings and not
    // from the pane.
    EXPECT_EQ(QSettings(IconRender::FavoritesFilePath(), QSettings::IniFormat).value("path").toString(), P("su"));
    edit->setText(dir.path());
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(gridtest::WaitLoaded(*pane.GetView()));
    EXPECT_EQ(pane.GetView()->GetTiles().size(), 1);
}

TEST_F(PaneTest, FolderUpGoesToTheParentAndStopsAtTheRoot)
{
    QDir(dir.path()).mkpath("x/y");
    IconRender pane(nullptr);
    pane.OpenFileDirectory(P("x/y"));
    auto* edit = pane.findChild<QLineEdit*>("lineEdit");
    // click() runs the connected slots before it returns, so the field can be read straight away.
    pane.findChild<QPushButton*>("pushButtonDirCdUp")->click();
    EXPECT_EQ(edit->text(), P("x"));
    // The root has no parent, so going up must leave the field at "/" and not empty it.
    pane.OpenFileDirectory("/");
    pane.findChild<QPushButton*>("pushButtonDirCdUp")->click();
    EXPECT_EQ(edit->text(), "/");
}

TEST_F(PaneTest, FavouritesButtonIgnoresTheFixedEntries)
{
    IconRender pane(nullptr);
    QSignalSpy spy(&pane, &IconRender::sglAddFavoritesItem);
    auto* edit = pane.findChild<QLineEdit*>("lineEdit");
    auto* button = pane.findChild<QPushButton*>("pushButtonFavorites");
    // value(0) gives an empty string when the system reports no desktop folder; the loop then
    // simply tests the empty text twice.
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    for (const QString& text : {QString(), QString("Favorites"), QString("Desktop"), desktop}) {
        edit->setText(text);
        button->click();
    }
    EXPECT_EQ(spy.size(), 0);
    // "This Computer" is accepted although it is a fixed root of the tree, unlike "Favorites" and
    // "Desktop". Two clicks therefore give two signals.
    for (const QString& text : {QString("This Computer"), dir.path()}) {
        edit->setText(text);
        button->click();
    }
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), "This Computer");
}

TEST_F(PaneTest, MergeNeedsTwoEquallySizedImages)
{
    QDir(dir.path()).mkdir("folder");
    browserfixture::WritePicture(P("a.png"), 60, 40);
    browserfixture::WritePicture(P("b.png"), 60, 40);
    browserfixture::WritePicture(P("c.png"), 61, 40);
    IconRender pane(nullptr);
    // The merge button starts hidden, so it is switched on the way a user of the pane would have
    // it.
    pane.slotSetMergeButtonVisible(true);
    QSignalSpy merged(&pane, &IconRender::signalMergeImages);
    IconRenderView* view = pane.GetView();
    view->LoadFolder(dir.path());
    ASSERT_TRUE(gridtest::WaitLoaded(*view));
    // Selects exactly the named tiles, in the given order: the old selection is dropped first,
    // then Ctrl is held so that each click adds a tile and does not replace the last one. Names
    // must exist in the grid, since Tile() returns null for others.
    auto select = [view](std::initializer_list<const char*> names) {
        view->slotDeselectAll();
        CommonKit::SetCtrlKeyPressed(true);
        for (const char* name : names)
            view->slotThumbnailClicked(gridtest::Tile(*view, name), QPoint());
        CommonKit::SetCtrlKeyPressed(false);
    };
    auto* merge = pane.findChild<QPushButton*>("pushButtonMerge");

    // Two tiles are selected but only one is an image, so folders do not count towards the two
    // that a merge needs.
    select({"folder", "a.png"});
    // The answer has to be queued before the click: the dialog is modal, and click() does not
    // return until the dialog is closed.
    auto tooFew = dialoganswer::AnswerNext(true);
    merge->click();
    EXPECT_TRUE(tooFew->texts.join(" ").contains("Please choose two or more than two images."));

    // The widths differ by a single pixel, 60 against 61, which is enough to refuse the merge.
    select({"a.png", "c.png"});
    auto mismatch = dialoganswer::AnswerNext(true);
    merge->click();
    EXPECT_TRUE(mismatch->texts.join(" ").contains("Image size mismatch."));

    // b.png is clicked before a.png, and the signal must carry the paths in that click order, not
    // in name order. No answer is queued, as a valid pair opens no dialog.
    select({"b.png", "a.png"});
    merge->click();
    ASSERT_EQ(merged.size(), 1);
    const auto paths = merged.at(0).at(0).value<QList<QString>>();
    EXPECT_EQ(paths, QList<QString>({P("b.png"), P("a.png")}));
}

TEST_F(PaneTest, TreeHasItsThreeRootsAndKeepsFavourites)
{
    QDir(dir.path()).mkpath("A/inner");
    QDir(dir.path()).mkpath("B");
    {
        // This block destroys the first tree and the pane before the settings are read back, so
        // the checks after it see only what was stored.
        FileSystemView tree(nullptr);
        QTreeWidget* w = tree.GetTree();
        ASSERT_EQ(w->topLevelItemCount(), 3);
        EXPECT_EQ(w->topLevelItem(0)->toolTip(0), "Favorites");
        EXPECT_EQ(w->topLevelItem(2)->toolTip(0), "This Computer");
        // The number of entries depends on the machine, so only a minimum is checked.
        EXPECT_GE(w->topLevelItem(2)->childCount(), 1);
        EXPECT_EQ(w->topLevelItem(0)->childCount(), 0);

        IconRender pane(nullptr);
        tree.BindingConnectionsWithWidget(&pane);
        QSignalSpy open(&tree, &FileSystemView::sglOpenFileDirectory);
        tree.slotAddFavoritesItem(P("A"));
        tree.slotAddFavoritesItem(P("A"));
        tree.slotAddFavoritesItem(P("B"));
        // Four calls give three entries. The second A is dropped as a duplicate, but A with a
        // trailing slash counts as a different one, so paths are compared as written.
        tree.slotAddFavoritesItem(P("A") + "/");
        EXPECT_EQ(w->topLevelItem(0)->childCount(), 3);
        EXPECT_EQ(w->topLevelItem(0)->child(0)->childCount(), 1) << "sub-folders are read";
        tree.slotItemPressed(w->topLevelItem(0)->child(1), 0);
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open.first().first().toString(), P("B"));
        // The binding made above carries the tree's signal to the pane, which puts the pressed
        // path in its field.
        EXPECT_EQ(pane.findChild<QLineEdit*>("lineEdit")->text(), P("B"));
        tree.slotItemPressed(w->topLevelItem(2), 0);
        // A root has no path of its own, so pressing it sends its fixed name instead.
        EXPECT_EQ(open.last().first().toString(), "This Computer");
    }
    QSettings s(IconRender::FavoritesFilePath(), QSettings::IniFormat);
    EXPECT_EQ(s.value("Number").toInt(), 3);
    // Stored keys count from 1 while tree children count from 0: Favorites1 is child(0) and
    // Favorites2 is child(1).
    EXPECT_EQ(s.value("Favorites1").toString(), P("A"));
    EXPECT_EQ(s.value("Favorites2").toString(), P("B"));
    FileSystemView again(nullptr);
    QTreeWidgetItem* favourites = again.GetTree()->topLevelItem(0);
    ASSERT_EQ(favourites->childCount(), 3);
    EXPECT_EQ(favourites->child(1)->toolTip(0), P("B"));
    // The label shows only the last part of the path; the tooltip holds the whole of it.
    EXPECT_EQ(favourites->child(0)->text(0), "A");
}

// Renders the pane with thumbnails of every kind to a PNG for a look by eye
// (written to VISTRAND_SCREENSHOT_DIR when that is set).
TEST_F(PaneTest, PaneWithThumbnailsRendersEveryTile)
{
    browserfixture::Populate(QDir(dir.path()));
    IconRender pane(nullptr);
    pane.resize(760, 520);
    pane.show();
    pane.OpenFileDirectory(dir.path());
    ASSERT_TRUE(gridtest::WaitLoaded(*pane.GetView()));
    // The tiles have arrived, but their layout may still wait in the event queue, and the heights
    // below are right only after it has run.
    QCoreApplication::processEvents();
    // Every name is shown whole: its area is as tall as its wrapped text.
    for (IconRenderControl* tile : pane.GetView()->GetTiles()) {
        auto* name = tile->findChild<QTextEdit*>("textEdit");
        // The viewport must be at least as tall as the laid-out text. The scroll position is
        // checked too, since a scrolled text would hide its first line even in a tall enough area.
        EXPECT_GE(name->viewport()->height(), int(name->document()->size().height())) << qPrintable(tile->GetPath());
        EXPECT_EQ(name->verticalScrollBar()->value(), 0);
    }
    const QImage shot = pane.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(760, 520));
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (!out.isEmpty())
        shot.save(out + "/browser_pane.png");
    // Populate lists 14 paths and the grid shows 12 tiles, so being listed does not guarantee a
    // tile. A change to the sample files has to be reflected in this number.
    EXPECT_EQ(pane.GetView()->GetTiles().size(), 12);
}

} // namespace
