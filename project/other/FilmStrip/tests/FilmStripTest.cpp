// The thumbnail strip: adding files and in-memory images, selection, the
// menu, and delete and rename with their failure reports.

#include "../../IconRender/tests/BrowserFixture.h"
#include "../../IconRender/tests/BrowserTest.h"
#include "../../IconRender/tests/DialogAnswer.h"
#include "CommonKit.h"
#include "FilmStrip.h"
#include "FilmStripMenu.h"
#include "ThumbnailFrame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fixture for the strip tests. Tiles are addressed by their index in GetTiles, which is the order
// of adding and not the order on screen: index 0 is the first file added, even though newer tiles
// stand to its left.
class StripTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // The mode is a static of ThumbnailFrame and so outlives the strip that switched it on.
        // Without this reset, a test that ends in select mode would change the tiles of the tests
        // run after it.
        ThumbnailFrame::SetSelectButtonMode(false);
    }
    // Writes the picture first and then returns its path, so that a call can stand directly as an
    // argument of AddThumbnail, which reports a missing file and adds no tile for it.
    QString Picture(const QString& name, int w = 60, int h = 40)
    {
        browserfixture::WritePicture(P(name), w, h);
        return P(name);
    }
    // Calls the click slot directly, without a mouse event, so the strip need not be shown or laid
    // out. The index must be valid, since at() asserts on a bad one.
    void Click(FilmStrip& strip, int index, bool ctrl = false, bool shift = false)
    {
        WithModifiers(ctrl, shift, [&] { strip.slotThumbnailClicked(strip.GetTiles().at(index)); });
    }
};

// The second argument of AddThumbnail decides between the two still kinds: 0 gives a plain image,
// 25 a continuous capture with that number on its badge. The video is recognised although its
// count is 0 as well.
TEST_F(StripTest, FilesAreAddedNewestLeftWithTheirKinds)
{
    FilmStrip strip;
    QSignalSpy updates(&strip, &FilmStrip::signalUpdateIconRender);
    strip.AddThumbnail(Picture("a.png", 400, 200), 0);
    strip.AddThumbnail(Picture("b.png"), 25);
    browserfixture::WriteVideo(P("c.avi"));
    strip.AddThumbnail(P("c.avi"), 0);
    ASSERT_EQ(strip.GetTiles().size(), 3);
    EXPECT_EQ(strip.GetTiles()[0]->GetKind(), ThumbnailFrame::PlainImage);
    EXPECT_EQ(strip.GetTiles()[1]->GetKind(), ThumbnailFrame::ContinuousCapture);
    EXPECT_EQ(strip.GetTiles()[2]->GetKind(), ThumbnailFrame::Video);
    EXPECT_EQ(updates.size(), 3);
    // The newest tile's background frame stands first in the row.
    auto* row = qobject_cast<QHBoxLayout*>(strip.GetContents()->layout());
    EXPECT_EQ(row->itemAt(0)->widget(), strip.GetTiles()[2]->parentWidget());
    // Landscape 400 x 200 scales to 160 x 80 (no screen scaling offscreen).
    const QPixmap pm = strip.GetTiles()[0]->GetPictureLabel()->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(pm.size(), QSize(CommonKit::GetActualSize(160), CommonKit::GetActualSize(160) / 2));
    // Badges: the count of the continuous capture, none but a play badge for the video.
    EXPECT_EQ(strip.GetTiles()[1]->findChild<QPushButton*>("pushButtonContinueCapture")->text(), "25");
    EXPECT_TRUE(strip.GetTiles()[2]->findChild<QPushButton*>("pushButtonVideo"));
    EXPECT_FALSE(strip.GetTiles()[2]->GetSelectButton());
}

// A spectrum (an SPE file of one row) is a hairline as a picture: its tile
// draws the curve of its values. An SPE image of many rows shows itself.
TEST_F(StripTest, ASpectrumTileDrawsItsCurveAnSpeImageItsPicture)
{
    FilmStrip strip;
    browserfixture::WriteSpe(P("spectrum"), 200, 1);
    browserfixture::WriteSpe(P("image"), 40, 20);
    strip.AddThumbnail(P("spectrum.spe"), 0);
    strip.AddThumbnail(P("image.spe"), 0);
    ASSERT_EQ(strip.GetTiles().size(), 2);
    const QImage curve = strip.GetTiles()[0]->GetPictureLabel()->pixmap(Qt::ReturnByValue).toImage();
    // Start values that a hit replaces. If no curve pixel is found, bottom - top is -1 minus the
    // height, which is negative, so the check below fails instead of passing by accident.
    int top = curve.height(), bottom = -1;
    // A pixel counts as part of the curve when its blue exceeds its red by more than 60; white,
    // grey and black have equal channels and are skipped. In a picture 80 rows high the hits must
    // then span more than 60 rows.
    for (int y = 0; y < curve.height(); ++y)
        for (int x = 0; x < curve.width(); ++x)
            if (QColor c = curve.pixelColor(x, y); c.blue() > c.red() + 60) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The ramp 0..199 climbs from the bottom of the tile to its top.
    EXPECT_GT(bottom - top, curve.height() * 3 / 4) << "rows " << top << " to " << bottom << " of " << curve.height();
    const QPixmap picture = strip.GetTiles()[1]->GetPictureLabel()->pixmap(Qt::ReturnByValue);
    // 40 x 20 has a 2:1 shape, so this small image is enlarged to 160 x 80 before any screen
    // scaling.
    EXPECT_EQ(picture.size(), QSize(CommonKit::GetActualSize(160), CommonKit::GetActualSize(160) / 2));
}

TEST_F(StripTest, AFileThatCannotBeDecodedIsReportedAndTheOpenImagesStay)
{
    FilmStrip strip;
    strip.AddThumbnail(Picture("good.png"), 0);
    strip.slotAddThumbnail(QImage(30, 20, QImage::Format_RGB32));
    // Eighty x bytes lack the II or MM byte order mark that a TIFF file starts with, so decoding
    // fails although the file exists.
    browserfixture::WriteBytes(P("bad.tif"), QByteArray(80, 'x'));
    QSignalSpy closeAll(&strip, &FilmStrip::signalCloseAllOpenedImage);
    // The answer has to be armed before the call that opens the dialog, because the dialog is
    // opened and dismissed inside that call. What it showed is read from the returned record
    // afterwards.
    auto report = dialoganswer::AnswerNext(true);
    strip.AddThumbnail(P("bad.tif"), 0);
    EXPECT_TRUE(report->opened);
    EXPECT_TRUE(report->texts.join(" ").contains("Image open failed."));
    EXPECT_EQ(closeAll.size(), 0);
    ASSERT_EQ(strip.GetTiles().size(), 2);
    EXPECT_TRUE(strip.GetTiles()[1]->IsOpened());

    auto missing = dialoganswer::AnswerNext(true);
    strip.AddThumbnail(P("nothing.png"), 0);
    EXPECT_TRUE(missing->texts.join(" ").contains("File does not exist."));
    EXPECT_EQ(strip.GetTiles().size(), 2);
}

TEST_F(StripTest, InMemoryImagesBecomeCurrentAndDrawImageNumbers)
{
    FilmStrip strip;
    strip.slotAddThumbnail(QImage(30, 20, QImage::Format_RGB32));
    ThumbnailFrame* first = strip.GetTiles().last();
    EXPECT_EQ(strip.GetCurrentThumbnail(), first);
    EXPECT_TRUE(first->IsOpened());
    strip.AddThumbnailAndSetCurrent(QImage(30, 20, QImage::Format_RGB32));
    ThumbnailFrame* second = strip.GetTiles().last();
    EXPECT_EQ(strip.GetCurrentThumbnail(), second);
    EXPECT_EQ(strip.GetSelection(), QList<ThumbnailFrame*>({second}));
    // Compared with the first number rather than with a constant, so the test does not depend on
    // where the numbering starts.
    EXPECT_EQ(second->GetImageNumber(), first->GetImageNumber() + 1);

    strip.slotSetCurrentImageThumbnail(first->GetImageNumber());
    EXPECT_EQ(strip.GetCurrentThumbnail(), first);
    strip.slotSetImageClosedState(first->GetImageNumber());
    EXPECT_FALSE(first->IsOpened());
    strip.CloseNonExistThumbnail(); // the current in-memory tile stays
    // The second tile is the one that was closed: it has no file and stopped being current when
    // the first was made current.
    EXPECT_EQ(strip.GetTiles(), QList<ThumbnailFrame*>({first}));
    strip.slotRemoveThumbnail(first->GetImageNumber());
    EXPECT_TRUE(strip.GetTiles().isEmpty());
    EXPECT_EQ(strip.GetCurrentThumbnail(), nullptr);
}

// Walks one strip of p0 to p4 through the click rules. The steps build on each other: each starts
// from the selection the one before left, with tile 1 as the fixed start of the ranges.
TEST_F(StripTest, PlainCtrlAndShiftClicks)
{
    FilmStrip strip;
    for (int i = 0; i < 5; ++i)
        strip.AddThumbnail(Picture(QString("p%1.png").arg(i)), 0);
    QSignalSpy open(&strip, &FilmStrip::signalOpenImage);
    Click(strip, 1);
    EXPECT_EQ(strip.GetCurrentThumbnail(), strip.GetTiles()[1]);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().toString(), P("p1.png"));
    Click(strip, 4, false, true);
    EXPECT_EQ(SelectedIndices(strip), QList<int>({1, 2, 3, 4}));
    // A new range replaces the old one and runs backwards from the current tile, so the clicked
    // tile 0 comes last and 2, 3 and 4 drop out.
    Click(strip, 0, false, true);
    EXPECT_EQ(SelectedIndices(strip), QList<int>({1, 0}));
    Click(strip, 0, true);
    EXPECT_EQ(SelectedIndices(strip), QList<int>({1}));
    Click(strip, 3, true);
    EXPECT_EQ(SelectedIndices(strip), QList<int>({1, 3}));
    EXPECT_EQ(strip.GetCurrentThumbnail(), strip.GetTiles()[1]) << "Ctrl and Shift keep the current tile";

    // Select mode: a checked tile stays selected on Ctrl-click.
    strip.slotSetSelectButtonVisible(true);
    // Without the check mark this Ctrl-click would take tile 3 out, as it did with tile 0 above.
    strip.GetTiles()[3]->SetChecked(true);
    Click(strip, 3, true);
    EXPECT_EQ(SelectedIndices(strip), QList<int>({1, 3}));

    // Select all wants exactly Ctrl+A. With Shift added, the key press leaves the two selected
    // tiles as they are.
    QTest::keyClick(&strip, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(strip.GetSelection().size(), 2);
    QTest::keyClick(&strip, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(strip.GetSelection().size(), 5);
}

TEST_F(StripTest, TheSelectedFilesAreSentInSelectingOrderWhenTheyChange)
{
    FilmStrip strip;
    for (int i = 0; i < 4; ++i)
        strip.AddThumbnail(Picture(QString("s%1.png").arg(i)), 0);
    strip.AddThumbnail(Picture("burst.png"), 5); // a capture series, not an image
    QSignalSpy selection(&strip, &FilmStrip::signalSelectionChanged);
    // Takes the file list from the latest signal, or an empty list when none was sent, so a
    // missing signal shows up as a failed comparison and not as a read from an empty spy.
    auto last = [&selection] { return selection.isEmpty() ? QStringList() : selection.last().first().toStringList(); };
    Click(strip, 2);
    EXPECT_EQ(last(), QStringList({P("s2.png")}));
    Click(strip, 0, true);
    Click(strip, 3, true);
    Click(strip, 4, true);
    EXPECT_EQ(last(), QStringList({P("s2.png"), P("s0.png"), P("s3.png")})) << "the series is left out";
    const int sent = selection.size();
    // This takes the capture series out of the selection again. The list of image files was s2,
    // s0, s3 before and still is, so no signal is due.
    Click(strip, 4, true);
    EXPECT_EQ(sent, selection.size()) << "nothing sent while the files stay the same";
    // Closing a selected tile takes its file out.
    strip.CloseThumbnail(strip.GetTiles()[0]);
    EXPECT_EQ(last(), QStringList({P("s2.png"), P("s3.png")}));
}

TEST_F(StripTest, ClickOnATileWhoseFileVanishedClosesIt)
{
    FilmStrip strip;
    strip.AddThumbnail(Picture("gone.png"), 0);
    strip.AddThumbnail(Picture("kept.png"), 0);
    QFile::remove(P("gone.png"));
    // signalCloseImage is overloaded; qOverload selects the QObject* form, without which the
    // signal pointer would be ambiguous.
    QSignalSpy closed(&strip, qOverload<QObject*>(&FilmStrip::signalCloseImage));
    auto report = dialoganswer::AnswerNext(true);
    Click(strip, 0);
    EXPECT_TRUE(report->texts.join(" ").contains("File does not exist."));
    EXPECT_EQ(closed.size(), 1);
    ASSERT_EQ(strip.GetTiles().size(), 1);
    EXPECT_EQ(strip.GetTiles()[0]->GetPath(), P("kept.png"));
}

TEST_F(StripTest, MenuStatesFollowTheSelectionAndCompare)
{
    FilmStrip strip;
    FilmStripMenu* menu = strip.GetStripMenu();
    auto enabled = [menu](FilmStripMenu::ActionIndex i) { return menu->GetAction(i)->isEnabled(); };
    // Starting point for the four calls below. Against this one they change the second argument to
    // 2, the fifth to false, the third and fourth to true, and the sixth to true, so each
    // difference in the menu can be put down to that change.
    menu->UpdateStates(2, 1, false, false, true, false);
    EXPECT_TRUE(enabled(FilmStripMenu::Rename));
    EXPECT_FALSE(enabled(FilmStripMenu::ImageInfo));
    menu->UpdateStates(2, 2, false, false, true, false);
    EXPECT_FALSE(enabled(FilmStripMenu::Rename));
    EXPECT_TRUE(enabled(FilmStripMenu::Delete));
    menu->UpdateStates(2, 1, false, false, false, false);
    EXPECT_FALSE(enabled(FilmStripMenu::Rename)) << "an in-memory image has no file";
    menu->UpdateStates(2, 1, true, true, true, false);
    EXPECT_TRUE(enabled(FilmStripMenu::ExtractHvr));
    EXPECT_TRUE(enabled(FilmStripMenu::ImageInfo));
    menu->UpdateStates(2, 1, false, false, true, true);
    EXPECT_TRUE(enabled(FilmStripMenu::ImageInfo));
    EXPECT_FALSE(enabled(FilmStripMenu::ExtractTif));

    strip.SetCompareSubMenuChecked(true);
    EXPECT_FALSE(enabled(FilmStripMenu::Rename));
    EXPECT_FALSE(enabled(FilmStripMenu::CloseAll));
    EXPECT_TRUE(enabled(FilmStripMenu::SaveCompare));
    strip.slotSetCompareMenuState(true, false);
    EXPECT_TRUE(enabled(FilmStripMenu::Delete));
    EXPECT_FALSE(enabled(FilmStripMenu::SaveCompare));
    EXPECT_FALSE(menu->GetAction(FilmStripMenu::SelectAll)->isVisible());

    // The flags of a right click come from the first selected tile.
    hvrfixture::WriteFile(P("seq.hvr"), {hvrfixture::MakeRecord(8, 8), hvrfixture::MakeRecord(8, 8, 1, 1, 1)});
    strip.AddThumbnail(P("seq.hvr"), 0);
    Click(strip, 0);
    bool isHvr, multi, hasFile, isSpe;
    strip.GetMenuFlags(isHvr, multi, hasFile, isSpe);
    EXPECT_TRUE(isHvr && multi && hasFile && !isSpe);
    EXPECT_EQ(strip.GetTiles()[0]->findChild<QPushButton*>("pushButtonStack")->text(), "2");
}

TEST_F(StripTest, DeleteRemovesFilesAndTilesAfterConfirmation)
{
    FilmStrip strip;
    for (const char* name : {"a.png", "b.png", "c.png"})
        strip.AddThumbnail(Picture(name), 0);
    Click(strip, 0);
    Click(strip, 2, false, true);
    // Both spies are created after the tiles, because adding a file also sends
    // signalUpdateIconRender. Created earlier, the second would end at 6 instead of 3.
    QSignalSpy closed(&strip, qOverload<QObject*>(&FilmStrip::signalCloseImage));
    QSignalSpy updates(&strip, &FilmStrip::signalUpdateIconRender);
    auto no = dialoganswer::AnswerNext(false);
    strip.slotDelete();
    EXPECT_TRUE(no->opened);
    EXPECT_EQ(strip.GetTiles().size(), 3);
    auto yes = dialoganswer::AnswerNext(true);
    strip.slotDelete();
    EXPECT_TRUE(strip.GetTiles().isEmpty());
    EXPECT_EQ(closed.size(), 3);
    EXPECT_EQ(updates.size(), 3);
    for (const char* name : {"a.png", "b.png", "c.png"})
        EXPECT_FALSE(QFileInfo::exists(P(name))) << name;
}

TEST_F(StripTest, RenameKeepsTheSuffixAndRefusesSeparatorsAndExistingNames)
{
    FilmStrip strip;
    strip.AddThumbnail(Picture("a.b.png"), 0);
    Picture("taken.png");
    Click(strip, 0);
    QSignalSpy renamed(&strip, &FilmStrip::signalRename);
    // Two names with a separator, one whose result taken.png already exists, and an empty one. For
    // each the rename must fail and leave a.b.png alone.
    for (const char* bad : {"../up", "x/y", "taken", ""}) {
        // Two dialogs open in one slotRename call, first the name input and then the failure
        // report, so two answers are armed in that order.
        auto dialog = dialoganswer::AnswerNext(true, dialoganswer::TypeText(bad));
        auto report = dialoganswer::AnswerNext(true);
        strip.slotRename();
        EXPECT_TRUE(report->texts.join(" ").contains("Rename Failed.")) << bad;
    }
    EXPECT_TRUE(QFileInfo::exists(P("a.b.png")));
    EXPECT_EQ(renamed.size(), 0);

    auto dialog = dialoganswer::AnswerNext(true, [](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>();
        // ASSERT_TRUE leaves just this lambda, and keeps the next lines from using a null edit
        // field.
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "a"); // the name up to its first dot
        edit->setText("c");
    });
    strip.slotRename();
    ASSERT_EQ(renamed.size(), 1);
    // The typed name replaces everything before the last suffix: a.b.png with c typed in becomes
    // c.png, not c.b.png.
    EXPECT_EQ(renamed.first().at(1).toString(), P("c.png"));
    EXPECT_TRUE(QFileInfo::exists(P("c.png")));
    EXPECT_EQ(strip.GetTiles()[0]->toolTip(), P("c.png"));
}

TEST_F(StripTest, CloseAllAsksOnlyWhenThereAreTiles)
{
    FilmStrip strip;
    QSignalSpy closeAll(&strip, &FilmStrip::signalCloseAllOpenedImage);
    strip.slotCloseAll(); // nothing to ask
    EXPECT_EQ(closeAll.size(), 0);
    strip.AddThumbnail(Picture("a.png"), 0);
    strip.AddThumbnail(Picture("b.png"), 0);
    auto yes = dialoganswer::AnswerNext(true);
    strip.slotCloseAll();
    EXPECT_TRUE(yes->opened);
    EXPECT_TRUE(strip.GetTiles().isEmpty());
    EXPECT_EQ(closeAll.size(), 1);
}

TEST_F(StripTest, ImageMapLeavesOutVideosAndCapturesAndKeepsTheLastOfAPath)
{
    FilmStrip strip;
    strip.AddThumbnail(Picture("a.png"), 0);
    // Gives a second tile for the same path. The map has one entry per path, so the tile added
    // later, index 1, is the one kept.
    strip.AddThumbnail(P("a.png"), 0);
    // A count of 4 makes this a capture, which keeps it out of the map although the file is an
    // ordinary PNG.
    strip.AddThumbnail(Picture("seq.png"), 4);
    QMap<QString, QObject*> map;
    strip.GetImageThumbnailMap(map);
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.value(P("a.png")), strip.GetTiles()[1]);
}

TEST_F(StripTest, SelectButtonModeAppliesToLaterTilesToo)
{
    FilmStrip strip;
    strip.slotSetSelectButtonVisible(true);
    strip.AddThumbnail(Picture("a.png"), 0);
    // isHidden is asked instead of isVisible because the strip is never shown; a child of a hidden
    // window reports isVisible as false whatever its own state.
    EXPECT_FALSE(strip.GetTiles()[0]->GetSelectButtonHolder()->isHidden());
    QSignalSpy all(&strip, &FilmStrip::signalSetAllImageChecked);
    strip.slotSelectAll();
    EXPECT_TRUE(strip.GetTiles()[0]->IsChecked());
    EXPECT_EQ(strip.GetTiles()[0]->GetSelectButton()->objectName(), "pushButtonSelectThumbnailChecked");
    strip.slotSetSelectButtonVisible(false);
    EXPECT_FALSE(strip.GetTiles()[0]->IsChecked());
    EXPECT_TRUE(strip.GetTiles()[0]->GetSelectButtonHolder()->isHidden());
    EXPECT_EQ(all.size(), 1);
}

} // namespace

namespace {

// Renders a strip of every tile kind (to VISTRAND_SCREENSHOT_DIR when set);
// every name field shows its whole name.
TEST_F(StripTest, StripRendersTilesWithWholeNames)
{
    FilmStrip strip;
    strip.resize(700, 260);
    strip.show();
    strip.AddThumbnail(Picture("first.png", 400, 200), 0);
    strip.AddThumbnail(Picture("a_rather_long_image_name.png", 100, 200), 12);
    hvrfixture::WriteFile(P("seq.hvr"), {hvrfixture::MakeRecord(64, 48), hvrfixture::MakeRecord(64, 48, 1, 1, 1)});
    strip.AddThumbnail(P("seq.hvr"), 0);
    QImage memory(80, 60, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill makes the picture the same on each run.
    memory.fill(Qt::darkGray);
    strip.slotAddThumbnail(memory);
    // Lets the pending layout and resize events run, without which the heights read below could be
    // those before layout.
    QCoreApplication::processEvents();
    for (ThumbnailFrame* tile : strip.GetTiles()) {
        QTextEdit* name = tile->GetNameField();
        EXPECT_GE(name->viewport()->height(), int(name->document()->size().height())) << qPrintable(tile->GetPath());
    }
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (!out.isEmpty())
        strip.grab().save(out + "/film_strip.png");
}

} // namespace

namespace {

// Presses reach the strip through its viewport and find the tile under them.
TEST_F(StripTest, MousePressesAndDoubleClicksOnTheViewport)
{
    FilmStrip strip;
    strip.resize(700, 260);
    strip.show();
    strip.AddThumbnail(Picture("plain.png"), 0);
    strip.AddThumbnail(Picture("capture.png"), 5);
    QCoreApplication::processEvents();
    // Centre of the background frame that holds the tile, in viewport coordinates, since the mouse
    // events are sent to the viewport. It is meaningful only after the layout has run, hence the
    // processEvents call before it.
    auto centre = [&strip](ThumbnailFrame* tile) {
        QWidget* bg = tile->parentWidget();
        return bg->mapTo(strip.viewport(), bg->rect().center());
    };
    ThumbnailFrame* plain = strip.GetTiles()[0];
    ThumbnailFrame* capture = strip.GetTiles()[1];
    QSignalSpy open(&strip, &FilmStrip::signalOpenImage);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, Qt::NoModifier, centre(plain));
    EXPECT_EQ(strip.GetSelection(), QList<ThumbnailFrame*>({plain}));
    EXPECT_EQ(open.size(), 1);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(capture));
    EXPECT_EQ(strip.GetSelection().size(), 2);
    // A press on empty space with exactly Ctrl keeps the selection; without, it clears.
    const QPoint empty(strip.viewport()->width() - 5, 5);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, Qt::ControlModifier, empty);
    EXPECT_EQ(strip.GetSelection().size(), 2);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, empty);
    EXPECT_TRUE(strip.GetSelection().isEmpty());

    QSignalSpy showFolder(&strip, &FilmStrip::sglShowIconRender);
    QSignalSpy fileView(&strip, &FilmStrip::signalSetFileView);
    QTest::mouseDClick(strip.viewport(), Qt::LeftButton, Qt::NoModifier, centre(capture));
    ASSERT_EQ(showFolder.size(), 1);
    EXPECT_EQ(showFolder.first().first().toString(), QFileInfo(P("capture.png")).absolutePath());
    EXPECT_EQ(fileView.size(), 1);
}

} // namespace

namespace {

// Contrast to the click on a tile whose file vanished, which reports and closes. Here the tile was
// never opened, and pressing its button just hides the button: no report is expected, so no answer
// is armed.
TEST_F(StripTest, SelectButtonOfAVanishedClosedFileHidesItselfSilently)
{
    FilmStrip strip;
    strip.slotSetSelectButtonVisible(true);
    strip.AddThumbnail(Picture("gone.png"), 0);
    ThumbnailFrame* tile = strip.GetTiles()[0];
    QFile::remove(P("gone.png"));
    QSignalSpy checked(&strip, &FilmStrip::signalSetImageChecked);
    QSignalSpy opened(&strip, &FilmStrip::signalOpenImage);
    tile->GetSelectButton()->click();
    EXPECT_TRUE(tile->GetSelectButtonHolder()->isHidden());
    EXPECT_EQ(checked.size(), 0);
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(StripTest, OnlyMultiFrameRawSequencesGetAStackBadgeAndInfoNeedsALowerCaseSuffix)
{
    FilmStrip strip;
    hvrfixture::WriteFile(P("one.hvr"), {hvrfixture::MakeRecord(8, 8)});
    strip.AddThumbnail(P("one.hvr"), 0);
    EXPECT_FALSE(strip.GetTiles()[0]->findChild<QPushButton*>("pushButtonStack"));
    // Two records, but an upper-case suffix. The suffix test behind isHvr is case-sensitive, so
    // the flag comes out false although the content is the same kind of file.
    hvrfixture::WriteFile(P("x.HVR"), {hvrfixture::MakeRecord(8, 8), hvrfixture::MakeRecord(8, 8)});
    strip.AddThumbnail(P("x.HVR"), 0);
    strip.slotThumbnailClicked(strip.GetTiles()[1]);
    strip.slotImageInfo(); // no dialog for an upper-case suffix: returns at once
    bool isHvr, multi, hasFile, isSpe;
    strip.GetMenuFlags(isHvr, multi, hasFile, isSpe);
    EXPECT_FALSE(isHvr);
    EXPECT_TRUE(hasFile);
}

} // namespace
