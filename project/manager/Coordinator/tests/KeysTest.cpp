// Keys and mouse presses of the live view, and whether the view may be dragged.
#include "Soon.h"
#include "ViewFixture.h"

#include "CalculateROIManager.h"
#include "CanvasShapes.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "../../ShotPipeline/tests/WriterFixture.h"

#include "ZoneShapes.h"

#include <QMouseEvent>

namespace {

// Hands the press straight to the coordinator, with one point serving as both the event's position
// and the position argument. No real mouse moves, so tests that need an item under the mouse set
// its hover flag themselves.
void Press(Coordinator* coordinator, QPointF at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    coordinator->MousePressEvent(&event, at);
}

TEST_F(CoordinatorViewTest, EndFinishesADrawingWithoutACameraAndTheFKeysNeedOne)
{
    GaugeDesk::Init();
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetCurrentGraphicsPlugin(-1);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::POLYLINE);
    // The scene passed here decides which view the coordinator treats as current: views[0] is the
    // live view, views[1] an image view.
    coordinator->slotSetGraphicsScene(views[0]->scene());
    ASSERT_TRUE(coordinator->IsCameraView());
    GaugeDesk* desk = coordinator->GetGaugeDesk();
    // The presses reach the current measurement manager (no region is under
    // the mouse or checked).
    Press(coordinator, {5, 5});
    // A second point does not complete the polyline; it stays in drawing until the End key
    // finishes it.
    Press(coordinator, {30, 20});
    ASSERT_TRUE(desk->GetCurrentGraphics());
    EXPECT_TRUE(desk->IsGraphicsDrawing());
    EXPECT_FALSE(coordinator->IsDrawViewCanMove()) << "a measurement is being drawn";
    coordinator->CameraShortcut(Qt::Key_End);
    EXPECT_TRUE(desk->GetCurrentGraphics()->IsFinished());
    EXPECT_FALSE(desk->IsGraphicsDrawing());
    // The tool is switched off first, so that the refusal checked next comes from the missing
    // camera and not from the measurement.
    GaugeDesk::SetGraphicsToolState(false);

    // Without a camera the live view may not be dragged and F7 does nothing.
    EXPECT_FALSE(coordinator->IsDrawViewCanMove());
    coordinator->CameraShortcut(Qt::Key_F7);
    EXPECT_FALSE(LiveView::GetInstance()->IsFrozen());
    // An image view may always be dragged when nothing is drawn or pressed.
    coordinator->slotSetGraphicsScene(views[1]->scene());
    EXPECT_TRUE(coordinator->IsDrawViewCanMove());
    // Each obstacle is set and taken back on its own, so that every refusal has a single cause.
    coordinator->GetSheetWriter()->SetItemIsPressed(true);
    EXPECT_FALSE(coordinator->IsDrawViewCanMove());
    coordinator->GetSheetWriter()->SetItemIsPressed(false);
    coordinator->GetSheetWriter()->SetLineProfileChecked(true);
    EXPECT_FALSE(coordinator->IsDrawViewCanMove());
    coordinator->GetSheetWriter()->SetLineProfileChecked(false);

    OpenInitially();
    // Back to the live view: the image view current until now may be dragged anyway, and the next
    // check would prove nothing about the open camera.
    coordinator->slotSetGraphicsScene(views[0]->scene());
    EXPECT_TRUE(coordinator->IsDrawViewCanMove());
    CalculateROIManager::GetExposureTimeROI()->SetROIChecked(true);
    EXPECT_FALSE(coordinator->IsDrawViewCanMove()) << "a region tool is active";
    CalculateROIManager::GetExposureTimeROI()->SetROIChecked(false);
    // F7 toggles: the first press freezes the preview, the second releases it.
    coordinator->CameraShortcut(Qt::Key_F7);
    EXPECT_TRUE(LiveView::GetInstance()->IsFrozen());
    coordinator->CameraShortcut(Qt::Key_F7);
    EXPECT_FALSE(LiveView::GetInstance()->IsFrozen());
    coordinator->CameraShortcut(Qt::Key_A); // other keys: nothing
    EXPECT_FALSE(LiveView::GetInstance()->IsFrozen());
}

TEST_F(CoordinatorViewTest, PressesCheckAndMoveTheRegionsFirst)
{
    CalculateROIManager* exposure = CalculateROIManager::GetExposureTimeROI();
    CalculateROIManager* focus = CalculateROIManager::GetFocusROI();
    coordinator->slotUpdateAreaExposureItem(true);
    coordinator->slotUpdateAreaFocusItem(true);
    // The casts give access to the `checked` and `mouseHover` fields set below; they yield null
    // for an item of another type, which the assertion catches.
    auto* exposureItem = qobject_cast<ZoneShapes*>(exposure->GetRegionItem());
    auto* focusItem = qobject_cast<ZoneShapes*>(focus->GetRegionItem());
    ASSERT_TRUE(exposureItem && focusItem);
    EXPECT_EQ(views[0]->scene(), exposureItem->scene());
    EXPECT_TRUE(exposureItem->isVisible());

    // Hovering the exposure region: it is checked, the others are not.
    focusItem->checked = true;
    // The focus region starts out checked, so this press has to clear it as well as check the
    // hovered one.
    exposureItem->mouseHover = true;
    Press(coordinator, {1, 1});
    EXPECT_TRUE(exposure->IsChecked());
    EXPECT_FALSE(focus->IsChecked());
    // The hover ends here so that the next press depends on the checked state alone.
    exposureItem->mouseHover = false;

    // A checked region moves to the press.
    Press(coordinator, {20, 15});
    EXPECT_EQ(QPointF(20, 15), exposureItem->pos());

    // A press over the camera view manager's own item unchecks them all.
    coordinator->GetCameraSheetWriter()->SetMouseHover(true);
    // The exposure region is still checked, and a plain press would move it to (30, 30). That it
    // stays at (20, 15) shows that the hover over the manager's item is handled before the move.
    Press(coordinator, {30, 30});
    EXPECT_FALSE(exposure->IsChecked());
    EXPECT_EQ(QPointF(20, 15), exposureItem->pos());
    coordinator->GetCameraSheetWriter()->SetMouseHover(false);

    coordinator->slotUpdateAreaExposureItem(false);
    // The item is hidden, not destroyed, so the pointer taken at the start may still be used.
    EXPECT_FALSE(exposureItem->isVisible());
}

TEST_F(CoordinatorViewTest, F10CapturesIntoFilesWithACameraOpen)
{
    FileSaveManager* settings = FileSaveManager::GetInstance();
    QTemporaryDir folder;
    coordinator->CameraShortcut(Qt::Key_F10);
    EXPECT_FALSE(FrameSaveManager::GetInstance()->IsSaving()) << "no camera: nothing";

    OpenInitially();
    // The 2 passed here comes back as the number of .tif files awaited at the end.
    LiveTiffCaptureSettings(settings, folder.path(), "key", 2);
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    // A fixed answer keeps the capture independent of the space left on the machine's disk.
    capture->SetDiskFreeSpaceQuery([](const QString&) { return 100000; });
    coordinator->CameraShortcut(Qt::Key_F10);
    // IsSaving() is also false before a capture begins, so the finished flag is needed to tell the
    // end from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !capture->IsSaving() && capture->IsSaveFinished(); }, 60000));
    ASSERT_SOON((FilesBelow(folder.path(), "*.tif").size()) == (2), 20000);
}

} // namespace
