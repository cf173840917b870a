// A folder of real images browsed in the pane, opened into the strip,
// renamed, deleted and inspected, with the pane and the strip wired as the
// main window wires them.

#include "../../IconRender/tests/BrowserFixture.h"
#include "../../IconRender/tests/BrowserTest.h"
#include "../../IconRender/tests/DialogAnswer.h"
#include "../../IconRender/tests/GridTestUtil.h"
#include "CommonKit.h"
#include "FilmStrip.h"
#include "IconRender.h"
#include "MetaViewer.h"
#include "ThumbnailFrame.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace gridtest;

using BrowseTest = BrowserTest;

TEST_F(BrowseTest, OpenRenameDeleteAndInspectThroughTheStrip)
{
    browserfixture::Populate(QDir(dir.path()));
    IconRender pane(nullptr);
    FilmStrip strip;
    pane.ConnectWithFilmStrip(&strip);
    IconRenderView* grid = pane.GetView();
    pane.OpenFileDirectory(dir.path());
    ASSERT_TRUE(WaitLoaded(*grid));

    // Double-click opens an image; Open hands the selected images on.
    QSignalSpy opened(&strip, &FilmStrip::signalOpenImage);
    IconRenderControl* png = Tile(*grid, "c.png");
    grid->slotDoubleClickThumbnail(png, png->GetPath());
    ASSERT_TRUE(opened.wait(3000));
    ASSERT_EQ(strip.GetTiles().size(), 1);
    EXPECT_EQ(strip.GetCurrentThumbnail(), strip.GetTiles()[0]);
    grid->slotThumbnailClicked(Tile(*grid, "seq.hvr"), QPoint());
    CommonKit::SetCtrlKeyPressed(true);
    grid->slotThumbnailClicked(Tile(*grid, "B.TIF"), QPoint());
    grid->slotThumbnailClicked(Tile(*grid, "spectrum.spe"), QPoint());
    CommonKit::SetCtrlKeyPressed(false);
    grid->slotOpen();
    ASSERT_EQ(strip.GetTiles().size(), 4);
    EXPECT_EQ(strip.GetTiles()[3]->GetPath(), P("spectrum.spe"));

    // Header information of the raw sequence.
    strip.slotThumbnailClicked(strip.GetTiles()[1]);
    ASSERT_EQ(strip.GetSelection().first()->GetPath(), P("seq.hvr"));
    auto info = dialoganswer::AnswerNext(true);
    strip.slotImageInfo();
    EXPECT_TRUE(info->opened);
    EXPECT_TRUE(info->texts.contains("Image Info"));

    // Rename in the strip: the grid reloads and shows the new name.
    strip.slotThumbnailClicked(strip.GetTiles()[0]);
    auto rename = dialoganswer::AnswerNext(true, dialoganswer::TypeText("renamed"));
    strip.slotRename();
    EXPECT_TRUE(QFileInfo::exists(P("renamed.png")));
    ASSERT_TRUE(WaitLoaded(*grid));
    EXPECT_TRUE(Tile(*grid, "renamed.png"));
    EXPECT_FALSE(Tile(*grid, "c.png"));

    // Delete in the strip: the file and both tiles go.
    strip.slotThumbnailClicked(strip.GetTiles()[2]);
    auto confirm = dialoganswer::AnswerNext(true);
    strip.slotDelete();
    EXPECT_FALSE(QFileInfo::exists(P("B.TIF")));
    ASSERT_TRUE(WaitLoaded(*grid));
    EXPECT_FALSE(Tile(*grid, "B.TIF"));
    EXPECT_EQ(strip.GetTiles().size(), 3);
}

} // namespace
