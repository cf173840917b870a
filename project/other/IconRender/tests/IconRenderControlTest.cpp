// One tile of the grid: sizes, looks, mouse signals, and the fit of its picture.

#include "IconRenderControl.h"
#include "ImageControl.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class TileTest : public ::testing::Test {
protected:
    // The tile width is static and shared by all tiles, so a case that changes it would otherwise
    // alter the sizes seen by the next one.
    void TearDown() override { IconRenderControl::SetTileWidth(80); }
};

TEST_F(TileTest, PictureAndIconSizesFollowTheTileWidth)
{
    // Picture height is 3/4 of the tile width, the folder icon 3/5 and the badge 1/2, with
    // fractions cut off: 150 gives 112 (from 112.5), 90 and 75.
    const struct { int w; int picture; int folder; int badge; } cases[] = {
        {80, 60, 48, 40}, {120, 90, 72, 60}, {150, 112, 90, 75}};
    for (const auto& c : cases) {
        IconRenderControl::SetTileWidth(c.w);
        IconRenderControl tile("/data/folder", nullptr, 0, nullptr);
        EXPECT_EQ(tile.GetPicture()->height(), c.picture) << c.w;
        const QString style = tile.GetPicture()->styleSheet();
        EXPECT_TRUE(style.contains(QString("icon-size: %1px %1px").arg(c.folder))) << qPrintable(style);
        EXPECT_TRUE(style.contains(QString("icon-size: %1px %1px").arg(c.badge))) << qPrintable(style);
        // The image area adds a fixed 15 pixels to the picture height, so a tile width of 80 gives
        // 75.
        EXPECT_EQ(tile.GetImageAreaHeight(), 9 + 0 + 6 + c.picture);
    }
}

TEST_F(TileTest, LooksAndMouseSignals)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The picture is a local object here, so the tile must not delete the image it is given.
    IconRenderControl tile("/data/a.png", &image, 1, nullptr);
    tile.resize(90, 120);
    tile.show();
    EXPECT_EQ(tile.toolTip(), "/data/a.png");
    QSignalSpy clicked(&tile, &IconRenderControl::sglThumbnailClicked);
    QSignalSpy doubled(&tile, &IconRenderControl::sglDoubleClickThumbnail);
    // The press alone selects the tile and emits the signal; no release is needed.
    QTest::mousePress(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(tile.IsSelected());
    EXPECT_EQ(tile.styleSheet(), IconRenderControl::SelectedStyle());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&tile, &leave);
    EXPECT_EQ(tile.styleSheet(), IconRenderControl::SelectedStyle()) << "leaving keeps the selected look";
    tile.SetSelected(false);
    // Deselecting restores the plain look at once, without waiting for another mouse event.
    EXPECT_EQ(tile.styleSheet(), IconRenderControl::PlainStyle());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&tile, &enter);
    EXPECT_EQ(tile.styleSheet(), IconRenderControl::HoverStyle());

    // A press on the name text is one click, not two.
    auto* name = tile.findChild<QTextEdit*>("textEdit");
    // Mouse events of a text edit go to its viewport, so the press is sent there. The tile has to
    // pass it on exactly once: the count goes from 1 to 2, not 3.
    QTest::mousePress(name->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(clicked.size(), 2);
    QTest::mouseDClick(&tile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(doubled.size(), 1);
    // The path is the second argument of the signal, hence index 1.
    EXPECT_EQ(doubled.first().at(1).toString(), "/data/a.png");
}

TEST_F(TileTest, FolderButtonPressesReachTheTileOnce)
{
    // A folder tile (type 0) takes no image and shows a button instead. The button receives the
    // mouse press itself, so the tile learns of it only if it is passed on.
    IconRenderControl tile("/data/sub", nullptr, 0, nullptr);
    tile.show();
    QSignalSpy clicked(&tile, &IconRenderControl::sglThumbnailClicked);
    auto* button = tile.findChild<QPushButton*>("pushButtonFolder");
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(TileTest, PictureIsFittedWholeAndCentred)
{
    double scale = 0;
    QPoint offset;
    // The smaller ratio wins so that the whole picture fits: 140 / 100 = 1.4 against 112 / 75 =
    // 1.49. The fitted height is 75 * 1.4 = 105, which leaves 7 spare pixels, and half of that,
    // rounded down, is the offset 3.
    ImageControl::FitGeometry(140, 112, 100, 75, scale, offset);
    EXPECT_DOUBLE_EQ(scale, 1.4);
    EXPECT_EQ(offset, QPoint(0, 3));
    ImageControl control(nullptr);
    EXPECT_FALSE(control.SetImage(QImage(), 1.0));
    // A null image is refused, and the control still has a valid 80 x 50 pixmap to show.
    EXPECT_EQ(control.GetPixmap().size(), QSize(80, 50));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_TRUE(control.SetImage(image, 500.0));
    // The pixmap keeps the size of the image whatever the scale is; applying 500 to it would need
    // 5000 x 5000 pixels.
    EXPECT_EQ(control.GetPixmap().size(), QSize(10, 10));
}

} // namespace
