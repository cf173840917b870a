// The image document manager: its models, the current one and the view image.
#include "Soon.h"
#include "PictureStore.h"

#include "CanvasShapes.h"
#include "GaugeDesk.h"
#include "PixelModel.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Saves a one-colour 32x24 picture under dir and returns its path. The size matches the scenes of
// these tests, so a rendered scene and a picture compare pixel for pixel. The check is an EXPECT
// because an ASSERT cannot return from a function with a result, so the path comes back even when
// the save failed.
QString Picture(const QTemporaryDir& dir, const QString& name, QColor colour)
{
    QImage picture(32, 24, QImage::Format_RGB888);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

// Follows the model list through its life: one empty model, two pictures with a thumbnail each,
// reuse, closing one, closing all. The list size is checked along the way because it never drops
// to zero here; an empty model stands in when nothing is open.
TEST(PictureStore, ModelsAreKeptPerThumbnailAndTheCurrentOneIsShown)
{
    QTemporaryDir dir;
    QGraphicsScene scene(0, 0, 32, 24);
    PictureStore store(&scene);
    QObject first;
    QObject second;
    EXPECT_TRUE(store.IsNonImage());
    store.SavePreviousImage(); // nothing open: the empty model stays current
    EXPECT_EQ(1, store.GetPixelModelList().size());

    ASSERT_TRUE(store.SetImage(Picture(dir, "red.png", Qt::red), nullptr, nullptr));
    // SetImage got no thumbnail, so the tie is made on the model. NewPixelModel, SetFilePath and
    // CloseImage below find their model through such a tie.
    store.GetCurrentPixelModel()->SetThumbnail(&first);
    EXPECT_TRUE(store.IsThumbnailOpened(&first));
    EXPECT_TRUE(store.IsSupportRedGain());
    EXPECT_FALSE(store.GetPicture().isNull());

    // Red's model stays in the list and an empty one becomes current. The next SetImage fills that
    // empty one, which is why the count below is 2 and not 3.
    store.SavePreviousImage();
    EXPECT_TRUE(store.IsNonImage()) << "a new empty model is current";
    ASSERT_TRUE(store.SetImage(Picture(dir, "blue.png", Qt::blue), nullptr, nullptr));
    store.GetCurrentPixelModel()->SetThumbnail(&second);
    EXPECT_EQ(2, store.GetPixelModelList().size());
    // Red's model is still in the list here, so the question is about the current model and not
    // about every open one.
    EXPECT_FALSE(store.IsThumbnailOpened(&first));

    // A model for an existing thumbnail is reused and becomes current.
    PixelModel* model = store.NewPixelModel(dir.filePath("red.png"), &first);
    EXPECT_EQ(model, store.GetCurrentPixelModel());
    EXPECT_EQ(2, store.GetPixelModelList().size());
    // Only the model's path changes. No file is renamed on disk, and the model is reached through
    // its thumbnail, not its old path.
    store.SetFilePath(&first, dir.filePath("renamed.png"));
    EXPECT_EQ(dir.filePath("renamed.png"), model->GetImageFilePath());

    // The model closed here is not the current one, which is red's since the reuse above; only the
    // list shrinks, from 2 to 1.
    store.CloseImage(&second);
    EXPECT_EQ(1, store.GetPixelModelList().size());
    store.CloseAllImage();
    EXPECT_TRUE(store.IsNonImage());
    EXPECT_EQ(1, store.GetPixelModelList().size());
    EXPECT_FALSE(store.GetCurrentPixelModel()->GetThumbnail());
    EXPECT_FALSE(store.SetImage(dir.filePath("missing.png"), nullptr, nullptr));
}

// The model a thumbnail makes current is the one the view shows: its
// picture is painted in place of the picture of the image shown before,
// whether the thumbnail's file is read for it now (checking all images) or
// its image was open already (a click on its tile).
TEST(PictureStore, AnImageMadeCurrentThroughItsThumbnailIsPaintedInPlaceOfTheOneBefore)
{
    QTemporaryDir dir;
    QGraphicsScene scene(0, 0, 32, 24);
    PictureStore store(&scene);
    QObject redTile;
    QObject blueTile;
    const QString red = Picture(dir, "red.png", Qt::red);
    const QString blue = Picture(dir, "blue.png", Qt::blue);
    // The rows share one store and build on each other: the first two open red and blue, the last
    // two find those models again. Reordering them would change what each row tests.
    const struct
    {
        const char* how;
        std::function<void()> show;
        QRgb shown;
    } rows[] = {
        {"a file read for its thumbnail", [&] { store.NewPixelModel(red, &redTile); }, qRgb(255, 0, 0)},
        {"another file read for its thumbnail",
         [&] {
             // Here the file is read beforehand and its content handed over by pointer; the local
             // object lives until the call has returned.
             PixelFile content = PixelModel::ReadFile(blue);
             store.NewPixelModel(blue, &blueTile, &content);
         },
         qRgb(0, 0, 255)},
        {"an open image shown again", [&] { store.NewPixelModel(red, &redTile, nullptr); }, qRgb(255, 0, 0)},
        {"the other one shown again", [&] { store.NewPixelModel(blue, &blueTile); }, qRgb(0, 0, 255)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        row.show();
        // The size must hold before a pixel is read, since pixel() on a null or smaller image
        // gives no usable colour.
        ASSERT_EQ(QSize(32, 24), store.GetPicture().size());
        EXPECT_EQ(row.shown, store.GetPicture().pixel(10, 10));
    }
    // Four rows but two thumbnails, so a count above 2 would mean that a shown model was
    // duplicated instead of reused.
    EXPECT_EQ(2, store.GetPixelModelList().size());
}

// A plain std::thread asks for the view image while the test's own thread, which owns the scene,
// keeps its event loop turning. If that thread blocked in join() at once, the request could not be
// served.
TEST(PictureStore, TheViewImageIsRenderedOnTheGuiThreadForAWorker)
{
    QTemporaryDir dir;
    QGraphicsScene scene(0, 0, 32, 24);
    scene.addRect(QRectF(2, 2, 10, 10), QPen(Qt::green), QBrush(Qt::green));
    PictureStore store(&scene);
    ASSERT_TRUE(store.SetImage(Picture(dir, "red.png", Qt::red), nullptr, nullptr));
    QImage fromWorker;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = store.GetGraphicsViewImageSynchronous();
        done = true;
    });
    // The GUI thread keeps serving events while the worker waits for it.
    ASSERT_SOON(done.load(), 5000);
    // fromWorker is a plain QImage written by the other thread; it may be read only after the
    // join.
    worker.join();
    ASSERT_EQ(QSize(32, 24), fromWorker.size());
    // The green rectangle spans 2 to 12 both ways, so (5, 5) lies inside it, while (25, 20) lies
    // outside and shows the red picture.
    EXPECT_EQ(qRgb(0, 255, 0), fromWorker.pixel(5, 5)) << "the graphics over the picture";
    EXPECT_EQ(qRgb(255, 0, 0), fromWorker.pixel(25, 20));

    // A plain view manager without a picture renders its scene.
    SheetWriter plain(&scene);
    const QImage scenePicture = plain.GetGraphicsViewImageSynchronous();
    ASSERT_EQ(QSize(32, 24), scenePicture.size());
    EXPECT_EQ(qRgb(0, 255, 0), scenePicture.pixel(5, 5));
}

TEST(SheetWriter, SelectionLineProfileAndClearAll)
{
    QGraphicsScene scene(0, 0, 32, 24);
    SheetWriter writer(&scene);
    int indexChanges = 0;
    int profiles = 0;
    QObject::connect(&writer, &SheetWriter::signalROIAnalysisIndexChange, [&] { ++indexChanges; });
    QObject::connect(&writer, &SheetWriter::signalFinishLineProfileGraphics, [&] { ++profiles; });
    // Setting the rectangles raises no index change: the total of 2 checked below comes from the
    // two SetSelectedIndex calls alone.
    writer.SetROIRectVector({QRectF(1, 1, 4, 4), QRectF(5, 5, 2, 2)});
    writer.SetSelectedIndex(1);
    int index = -1;
    QRectF rect;
    int value = 0;
    EXPECT_TRUE(writer.GetSelectedItemInfo(index, rect, value));
    EXPECT_EQ(1, index);
    EXPECT_EQ(QRectF(5, 5, 2, 2), rect);
    // Index 7 is past the two rectangles. It still counts as a change, but there is no item to
    // describe, so the query returns false.
    writer.SetSelectedIndex(7);
    EXPECT_FALSE(writer.GetSelectedItemInfo(index, rect, value));
    EXPECT_EQ(2, indexChanges);
    writer.SetLineProfileLine(QLineF(0, 0, 10, 10));
    EXPECT_EQ(1, profiles);
    // A valid selection is made first, so that the -1 after ClearAll proves a reset and is not
    // left over from the index 7.
    writer.SetSelectedIndex(0);
    writer.ClearAll();
    EXPECT_TRUE(writer.GetROIRectVector().isEmpty());
    EXPECT_EQ(-1, writer.GetSelectedIndex());
    EXPECT_TRUE(writer.GetLineProfileLine().isNull());
    writer.slotFinishSetBrush();
    EXPECT_EQ(1, writer.GetFinishedBrushCount());
}

// A measurement begun on the image shown (a line tool's first click) and not
// finished is dropped when another image takes its place, whichever way it
// comes and from whichever thread; the finished ones are kept.
TEST(PictureStore, AMeasurementBegunOnOneImageIsDroppedWhenAnotherIsShown)
{
    QTemporaryDir dir;
    const QString red = Picture(dir, "red.png", Qt::red);
    const QString blue = Picture(dir, "blue.png", Qt::blue);
    QObject redTile;
    QObject blueTile;
    // Each way takes the store as an argument because the loop builds a new scene and store for
    // every row.
    const struct
    {
        const char* how;
        std::function<void(PictureStore&)> show;
    } ways[] = {
        {"a merge's result", [](PictureStore& store) {
             // cv::Mat takes rows before columns, so this is 32x24 like the files, but with a
             // single grey channel.
             cv::Mat merged(24, 32, CV_8UC1, cv::Scalar(90));
             store.slotNewImageCopy(&merged);
         }},
        {"another file opened", [&](PictureStore& store) { store.NewPixelModel(blue, &blueTile); }},
        {"another file opened by the camera update thread",
         [&](PictureStore& store) { std::thread([&] { store.NewPixelModel(blue, &blueTile); }).join(); }},
        {"the image closed", [&](PictureStore& store) { store.CloseImage(&redTile); }},
    };
    GaugeDesk::Init(); // the measuring tools, as the measurement panes load them
    // The tool and its state are static, so they are set once for the desks of all rows and
    // switched off again after the loop.
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
    GaugeDesk::SetGraphicsToolState(true);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QGraphicsScene scene(0, 0, 32, 24);
        PictureStore store(&scene);
        store.NewPixelModel(red, &redTile);
        ASSERT_FALSE(store.IsNonImage());
        GaugeDesk* desk = store.GetGaugeDesk();
        ASSERT_TRUE(desk);
        // One click is a press and a release at the same point, so nothing is dragged. The release
        // carries NoButton as its held buttons, since Qt reports the state after the event.
        const auto click = [&store](QPointF at) {
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            store.slotMousePressEvent(&press, at);
            QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            store.slotMouseReleaseEvent(&release);
        };
        click({2, 2});
        click({20, 2});
        ASSERT_FALSE(desk->IsGraphicsDrawing());
        ASSERT_EQ(1, desk->GetGraphicsCount()) << "the finished line";
        click({4, 10});
        ASSERT_TRUE(desk->IsGraphicsDrawing()) << "a line begun with one click";

        way.show(store);
        QCoreApplication::processEvents(); // news from another thread
        EXPECT_FALSE(desk->IsGraphicsDrawing());
        EXPECT_EQ(1, desk->GetGraphicsCount()) << "only the line begun goes";
        // Had the start at (4, 10) survived, this click would have finished that line and drawing
        // would be over. Still drawing means it began a new one, which the click at (26, 12)
        // completes as the second line.
        click({6, 12});
        EXPECT_TRUE(desk->IsGraphicsDrawing()) << "the next click begins a line of its own";
        click({26, 12});
        EXPECT_EQ(2, desk->GetGraphicsCount());
    }
    GaugeDesk::SetGraphicsToolState(false);
}

} // namespace
