// The live stack on simulated cameras, offscreen: placement of its overlays,
// the camera-dependent toolbar and read-out, the read-out's choice of view
// manager, zoom and close-compare, the selection overlay's ties to the ROI
// and cover settings, the live stream and the rotate button, and the
// spectrometer guides (focus assistance, FVB band lines, multi-track shade).
#include "CameraStackedWidget.h"

#include "AcquireProgressUI.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "CoverConfigManager.h"
#include "DrawViewBase.h"
#include "FileSaveManager.h"
#include "GPUDrawFrame.h"
#include "ImageInfoUI.h"
#include "LiveView.h"
#include "OKCancelUI.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "ROIManager.h"
#include "SettingsHub.h"
#include "SharpnessMeter.h"
#include "SheetWriter.h"
#include "StackLookup.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "TrackItems.h"
#include "TrimOverlay.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"
#include "ViewToolBar.h"
#include "WaveDesk.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"
#include "../../../other/WaveCalc/tests/FrameBlock.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Soon.h"

#include <opencv2/imgproc.hpp>

#include <memory>

namespace {

// A simulated camera that the tests can make current. MakeCurrent writes the static `instance`
// inherited from the base and takes no ownership, so the pointer has to be cleared before the
// camera it names is destroyed.
class StackCamera : public USBDeviceCore
{
public:
    explicit StackCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

// Counts the notifications of one id.
class NotifyCounter : public HVObserver
{
public:
    // Registers itself for the whole of its life; the destructor must detach, or the global list
    // would keep a pointer to a dead local object.
    explicit NotifyCounter(int id) : id(id) { GlobalAttachObserver(this); }
    ~NotifyCounter() override { GlobalDetachObserver(this); }
    // Observers receive every id that is sent out, so other messages add 0.
    void UpdateObserver(int message, void*) override { count += message == id ? 1 : 0; }
    const int id;
    int count = 0;
};

// Owns a simulation, one camera opened from it and the widget under test. A test calls
// OpenCamera() first, then Build(), and only then uses `view`; Show() and ItemsOfScene() depend on
// that order.
class CameraStack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The managers are singletons that keep their state between tests, so the spectrometer
        // features are switched off before a stack is built.
        SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
        spectrum->SetFVBOnFlag(0);
        spectrum->SetMultiTrackOnFlag(false);
        spectrum->SetFocusAssitanceFlag(false);
        SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    }
    void TearDown() override
    {
        // The order matters: the stream stops while its view and camera still exist, the widget
        // goes before the camera, the current pointer is cleared before the camera is freed, and
        // the simulation goes last because the camera was opened from it.
        LiveView::GetInstance()->StopPreview();
        stack.reset();
        StackCamera::MakeCurrent(nullptr);
        camera.reset();
        sdk.reset();
        // The variable belongs to the process, so a capability removed by one test would otherwise
        // be missing in the next.
        qunsetenv("HLCAM_SIM_WITHOUT_CAPAS");
    }
    // Starts the simulation with `cameras` and makes its first camera current.
    void OpenCamera(const char* cameras)
    {
        // May be called again within a test, so the old camera is released in the same order as in
        // TearDown.
        StackCamera::MakeCurrent(nullptr);
        camera.reset();
        // make_unique alone would start the new simulation while the old one was still alive; the
        // reset ends the old one first.
        sdk.reset();
        sdk = std::make_unique<SimSdkOf<StackCamera>>(cameras);
        camera = sdk->Open(0);
        // A failed ASSERT returns from this helper only, not from the test that called it. The
        // same holds for Build() and Show().
        ASSERT_TRUE(camera);
        StackCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RefreshOwnFrame();
    }
    void Build(int width = 1000, int height = 700)
    {
        stack = std::make_unique<CameraStackedWidget>();
        stack->resize(width, height);
        stack->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
        // Borrowed from the stack, so it dangles as soon as the stack is reset.
        view = stack->GetDrawFrame()->GetDrawView();
    }
    QPushButton* Button(const char* name) const { return stacklookup::Button(stack.get(), name); }
    QString ReadOut(const char* name) const { return stacklookup::ReadOut(stack.get(), name); }
    // Hands an image over as the acquisition loop does and lets it be drawn.
    void Show(const QImage& image)
    {
        // The image is drawn some time after the slot returns, so the count is taken beforehand
        // and then awaited. The wait wants exactly one more image, so Show() does not suit a
        // running live stream, which could step past that number.
        const int drawn = view->GetDrawnImageCount();
        view->slotPaintPreview(image);
        ASSERT_SOON(view->GetDrawnImageCount() == drawn + 1, 5000);
        QApplication::processEvents();
    }
    // A detection of one upright spectral line at rows 10..89 through the
    // program's spectrum engine, with its 500 ms throttle passed.
    void DetectOneLine()
    {
        // Static, so the clock keeps rising across tests in the same process. Each call adds 1000
        // ms, more than the 500 ms throttle, so no detection is skipped. A clock that began again
        // at 0 would run backwards for the shared WaveDesk.
        static qint64 now = 0;
        WaveDesk* desk = WaveDesk::GetInstance();
        // True only on the first call in the process, because `now` is at least 1000 afterwards;
        // the clock is therefore installed once. The lambda needs no capture since `now` is
        // static.
        if (now == 0)
            desk->SetClock([] { return now; }); // the throttle starts at 0
        now += 1000;
        SpectrumUIManager::GetInstance()->SetThresholdValue(3);
        FrameBlock frame(200, 100);
        // OpenCV includes both corners of a filled rectangle, so the line covers columns 50 to 64
        // and rows 10 to 89. The tests below expect exactly these rows as the detected band.
        cv::rectangle(frame.Pixels(), cv::Point(50, 10), cv::Point(64, 89), cv::Scalar::all(255), cv::FILLED);
        desk->DoSpectralineAutoDetect(frame.Frame());
    }
    // Counts all items in the scene, children included. Comparing the number before and after
    // shows that an overlay has taken every one of its items away.
    int ItemsOfScene() const { return view->scene()->items().size(); }

    // Members are destroyed in reverse order of declaration, which gives stack, camera,
    // simulation, the same order as TearDown.
    std::unique_ptr<SimSdkOf<StackCamera>> sdk;
    std::unique_ptr<StackCamera> camera;
    std::unique_ptr<CameraStackedWidget> stack;
    DrawViewBase* view = nullptr;
};

} // namespace

TEST_F(CameraStack, ReadOutToolbarAndProgressPanelSitAtTheirPlaces)
{
    OpenCamera("orvek880:256x256");
    Build(1000, 700);
    ImageInfoUI* info = stack->GetImageInfoUI();
    ViewToolBar* bar = stack->GetViewToolBar();
    // The read-out sits at the left edge, 5 pixels above the bottom. The toolbar keeps a scaled
    // gap of 30 to the right edge and is centred vertically. Both use their current size, so the
    // rule still holds after the toolbar collapses.
    auto expectPlaced = [&](int w, int h) {
        EXPECT_EQ(info->geometry(), QRect(0, h - info->height() - 5, info->width(), info->height())) << w << "x" << h;
        EXPECT_EQ(bar->geometry(), QRect(w - CommonKit::GetActualSize(30) - bar->width(), h / 2 - bar->height() / 2,
                                         bar->width(), bar->height()))
            << w << "x" << h;
    };
    expectPlaced(1000, 700);

    // The progress panel goes to the top left corner when it is shown.
    AcquireProgressUI* progress = stack->GetAcquireProgressUI();
    // Moved away first, so that finding it at (0, 0) later proves it was placed there and had not
    // simply stayed put.
    progress->move(40, 50);
    progress->show();
    // Odd sizes pin down the rounding of the centring: 555 / 2 is 277 in integer division.
    stack->resize(801, 555);
    QApplication::processEvents();
    expectPlaced(801, 555);
    EXPECT_EQ(progress->pos(), QPoint(0, 0));

    // Collapsing the toolbar changes its height; it is centred again.
    const int expanded = bar->height();
    Button("pushButtonHide")->click();
    // If the height did not change, the placement check below would pass without any centring
    // having happened.
    ASSERT_NE(expanded, bar->height());
    expectPlaced(801, 555);
}

TEST_F(CameraStack, CameraDependentButtonsAndRotationFollowTheCamera)
{
    struct Row {
        const char* without; // capabilities the camera lacks
        // Switches on the ROI and 2x2 binning together. The row that does so expects the rotate
        // button to stay visible but disabled.
        bool roiAndBinning;
        int viewType;
        bool rotateVisible, rotateEnabled, horizontalVisible, verticalVisible, closeCompareVisible;
        QString rotation; // the read-out's rotation row, empty when hidden
    };
    // The first row is the reference; each of the others removes one capability and so loses one
    // button. The close-compare button depends on the view type instead, and shows only in the
    // camera-compare row.
    const Row rows[] = {
        {"", false, SettingsHub::CameraView, true, true, true, true, false, "90°"},
        {"26", false, SettingsHub::CameraView, false, true, true, true, false, ""},
        {"4", false, SettingsHub::CameraCompareView, true, true, false, true, true, "90°"},
        {"5", true, SettingsHub::CameraView, true, false, true, false, false, "90°"},
    };
    // The stack is built once, for the first camera, and kept for the rest. Later rows therefore
    // also check that UpdateUI() follows a change of camera under an existing widget.
    bool built = false;
    for (const Row& row : rows) {
        // Set before OpenCamera() because that call starts the simulation the row is meant for.
        qputenv("HLCAM_SIM_WITHOUT_CAPAS", row.without);
        OpenCamera("orvek880:256x256");
        if (!built) {
            Build();
            built = true;
        }
        camera->SetRightRotate(); // a camera without rotation keeps 0
        // Only the enable flag is changed; the stored rectangle is read and written back as it
        // was.
        HLCAM_ROI_ATTR region = ROIManager::GetInstance()->GetStoredROIAttr();
        region.bEnable = row.roiAndBinning ? 1 : 0;
        ROIManager::GetInstance()->SetROIRect(region);
        camera->SetAnyBin({row.roiAndBinning ? 1 : 0, 0, 2, 2});
        // Makes sure that the camera took the binning, since the expected state of the rotate
        // button rests on it.
        ASSERT_EQ(row.roiAndBinning, camera->IsAnyBinOpen());
        SettingsHub::GetInstance()->viewType = row.viewType;
        // The camera, region, binning and view type are all set by now, so one refresh has to
        // bring every button into line.
        stack->UpdateUI();
        const std::string label = std::string("without ") + row.without;
        EXPECT_TRUE(stack->GetDrawFrame()->isEnabled()) << label;
        EXPECT_TRUE(stack->GetViewToolBar()->isEnabled()) << label;
        EXPECT_EQ(row.rotateVisible, !Button("pushButtonRotate90")->isHidden()) << label;
        EXPECT_EQ(row.rotateEnabled, Button("pushButtonRotate90")->isEnabled()) << label;
        EXPECT_EQ(row.horizontalVisible, !Button("pushButtonHorizontalMirror")->isHidden()) << label;
        EXPECT_EQ(row.verticalVisible, !Button("pushButtonVerticalMirror")->isHidden()) << label;
        EXPECT_EQ(row.closeCompareVisible, !Button("pushButtonCloseCompare")->isHidden()) << label;
        auto* rotateRow = stack->GetImageInfoUI()->findChild<QLabel*>("labelRotateValue");
        EXPECT_EQ(!row.rotation.isEmpty(), !rotateRow->isHidden()) << label;
        if (!row.rotation.isEmpty())
            EXPECT_EQ(row.rotation, rotateRow->text()) << label;
    }
    // The stored region outlives the camera, so the last row's enabled ROI is switched off for the
    // tests that follow.
    HLCAM_ROI_ATTR region = ROIManager::GetInstance()->GetStoredROIAttr();
    region.bEnable = 0;
    ROIManager::GetInstance()->SetROIRect(region);

    // Without a camera the view and the toolbar are disabled; the buttons
    // keep what the last camera showed.
    StackCamera::MakeCurrent(nullptr);
    stack->UpdateUI();
    EXPECT_FALSE(stack->GetDrawFrame()->isEnabled());
    EXPECT_FALSE(stack->GetViewToolBar()->isEnabled());
    EXPECT_TRUE(Button("pushButtonHorizontalMirror")->isHidden() == false);
    // The last row lacked the vertical mirror, so that button is still hidden while the horizontal
    // one is still shown.
    EXPECT_TRUE(Button("pushButtonVerticalMirror")->isHidden());
}

TEST_F(CameraStack, ToolbarAndReadOutFollowTheUseAreaFlags)
{
    OpenCamera("orvek880:256x256");
    Build();
    UseAreaManager* area = UseAreaManager::GetInstance();
    // All four combinations are run, so a flag that moved the wrong widget or both widgets would
    // show. The last one leaves both visible, which suits the tests that follow.
    for (bool tool : {false, true})
        for (bool status : {false, true}) {
            area->SetShortCutToolVisible(tool);
            area->SetStatusModuleVisible(status);
            stack->UpdateUI();
            EXPECT_EQ(tool, stack->GetViewToolBar()->isVisible());
            EXPECT_EQ(status, stack->GetImageInfoUI()->isVisible());
        }
}

TEST_F(CameraStack, ReadOutFollowsTheCameraManagerWhenCurrentOrInCameraCompare)
{
    OpenCamera("orvek880:256x256");
    Build();
    Coordinator* coordinator = Coordinator::GetInstance();
    SheetWriter* cameraWriter = coordinator->GetCameraSheetWriter();
    ASSERT_EQ(cameraWriter, view->GetSheetWriter());
    // A second manager on a scene of its own stands for another pane. Both are locals, so the
    // coordinator must point back at the camera's manager before the test returns.
    QGraphicsScene otherScene;
    SheetWriter other(&otherScene);
    auto* zoom = stack->GetImageInfoUI()->findChild<QLineEdit*>("lineEditZoom");

    // Values that are easy to recognise in the read-out: the position reads "(12, 34)" and the
    // scale 0.5 reads "50.00%".
    cameraWriter->pos = QPoint(12, 34);
    cameraWriter->scale = 0.5f;
    coordinator->sheetWriter = &other;
    SettingsHub::GetInstance()->viewType = SettingsHub::ImageView;
    SettingsHub::GetInstance()->NotifyImageInfoChanged();
    // In the image view with another manager current, the refresh must not pick up the camera
    // manager's position.
    EXPECT_NE("(12, 34)", ReadOut("labelPos"));

    // In the camera-compare view the live pane's read-out keeps following
    // the camera manager while the other pane's manager is current.
    SettingsHub::GetInstance()->viewType = SettingsHub::CameraCompareView;
    SettingsHub::GetInstance()->NotifyImageInfoChanged();
    EXPECT_EQ("(12, 34)", ReadOut("labelPos"));
    EXPECT_EQ("50.00%", zoom->text());

    cameraWriter->pos = QPoint(7, 8);
    SettingsHub::GetInstance()->viewType = SettingsHub::CameraView;
    // Makes the camera's manager current again, which the read-out follows in the camera view, and
    // also drops the pointer to the local `other`.
    coordinator->sheetWriter = cameraWriter;
    SettingsHub::GetInstance()->NotifyImageInfoChanged();
    EXPECT_EQ("(7, 8)", ReadOut("labelPos"));
}

TEST_F(CameraStack, ZoomButtonsActOnlyOnTheViewOfTheCurrentManager)
{
    OpenCamera("orvek880:256x256");
    Build();
    // An image has to be drawn first so that there is a scale to compare with.
    Show(QImage(256, 256, QImage::Format_Grayscale8));
    Coordinator* coordinator = Coordinator::GetInstance();
    const double fitted = view->GetScale();
    QGraphicsScene otherScene;
    SheetWriter other(&otherScene);
    coordinator->sheetWriter = &other;
    Button("pushButtonZoomIn")->click();
    // The click reached the button but the other manager was current, so the camera view must keep
    // its scale.
    EXPECT_DOUBLE_EQ(fitted, view->GetScale());
    coordinator->sheetWriter = coordinator->GetCameraSheetWriter();
    Button("pushButtonZoomIn")->click();
    EXPECT_GT(view->GetScale(), fitted);
    // A typed zoom goes the same way.
    auto* zoom = stack->GetImageInfoUI()->findChild<QLineEdit*>("lineEditZoom");
    zoom->setText("100%");
    // The text takes effect on Return; "100%" stands for a scale of 1.0.
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(1.0, view->GetScale());
}

TEST_F(CameraStack, CloseCompareEndsAnAutomaticCountingOrLeavesTheCompareView)
{
    OpenCamera("orvek880:256x256");
    Build();
    Coordinator* coordinator = Coordinator::GetInstance();
    QGraphicsScene imageScene;
    PictureStore main(&imageScene);
    main.SetProcessType(3);
    // Lends a local object to the coordinator; the pointer is cleared at the end, before `main` is
    // destroyed.
    coordinator->mainPictureStore = &main;
    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetViewType(SettingsHub::CameraCompareView);

    // With a step other than 0 an automatic counting is under way. Closing then ends the counting,
    // seen as a process type of 0, and stays in the compare view.
    ObjectTally::GetInstance()->SetAutoCountStep(2);
    stack->slotCloseCompare();
    EXPECT_EQ(0, main.GetProcessType());
    EXPECT_EQ(SettingsHub::CameraCompareView, hub->GetViewType());

    // With the step at 0 the same slot takes the other branch: it leaves the compare view and does
    // not touch the process type, which is why 3 is set again to be compared.
    ObjectTally::GetInstance()->SetAutoCountStep(0);
    main.SetProcessType(3);
    stack->slotCloseCompare();
    EXPECT_EQ(3, main.GetProcessType());
    EXPECT_EQ(SettingsHub::CameraView, hub->GetViewType());
    coordinator->mainPictureStore = nullptr;
}

TEST_F(CameraStack, ADragOverTheManualRoiFrameBecomesTheCamerasRoi)
{
    OpenCamera("orvek880:512x512");
    Build();
    Show(QImage(512, 512, QImage::Format_Grayscale8));
    // At scale 1 one overlay pixel is one image pixel, so the drag can be compared directly with
    // the camera's region.
    view->slotSetScaleFactor(1.0);
    TrimOverlay* overlay = view->GetTrimOverlay();
    ROIManager::GetInstance()->SetManualOperationIndex(0);
    ROIManager::GetInstance()->SetManualROIChecked(true);
    ASSERT_TRUE(overlay->isVisible());

    // Builds the events as Qt does: a move names no button of its own but lists the held ones, and
    // a release names the left button while the held set is already empty.
    auto send = [overlay](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, overlay->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(overlay, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(60, 35), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(110, 60), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(110, 60), Qt::NoButton);
    // The drag only draws the frame; the finish button is what hands it to the camera.
    overlay->GetOKCancelUI()->FinishButton()->click();

    HLCAM_ROI_ATTR roi{};
    ASSERT_TRUE(camera->GetROI(&roi));
    // The drag covers 100 x 50 pixels from (10, 10). The camera reports values on multiples of 4:
    // the offsets 10 become 8, the width 100 stays and the height 50 becomes 48.
    EXPECT_EQ((std::vector<int>{8, 8, 100, 48}), (std::vector<int>{roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight}));
    // Finishing also ends the manual operation, so the next drag would not start another region by
    // itself.
    EXPECT_FALSE(ROIManager::GetInstance()->IsStartManualROI());
}

TEST_F(CameraStack, ATypedMaskIsSnappedAndTheViewIsDarkenedOutsideIt)
{
    OpenCamera("orvek880:256x256");
    Build();
    Show(QImage(2048, 2048, QImage::Format_Grayscale8));
    QImage white(2048, 2048, QImage::Format_Grayscale8);
    white.fill(255);
    Show(white);
    view->slotSetScaleFactor(1.0);
    CoverConfigManager* cover = CoverConfigManager::GetInstance();
    const float opacity = 0.6f;
    cover->SetOpacity(opacity);
    cover->SetFillCoverFinished(QRect(5, 7, 30, 101));
    // Each value lands on a multiple of 4: the offsets 5 and 7 both go down to 4, the width 30
    // becomes 32 and the height 101 becomes 100.
    EXPECT_EQ(QRect(4, 4, 32, 100), cover->GetCoverRect());
    ASSERT_TRUE(view->GetTrimOverlay()->isVisible());

    // The view shows the image's top left corner at scale 1.
    const QImage grab = view->grab().toImage();
    // Turns the scene's origin into a view pixel, so the sample points below can be given in image
    // coordinates.
    const QPoint origin = view->mapFromScene(QPointF(0, 0));
    // The mask covers columns 4 to 35 and rows 4 to 103. The point (20, 50) is inside it and stays
    // white.
    EXPECT_EQ(255, qGray(grab.pixel(origin + QPoint(20, 50))));
    // The point (100, 50) lies right of the mask and (20, 120) below it. An opacity of 0.6 leaves
    // 255 * 0.4 = 102, and the tolerance of 4 allows for rounding while blending.
    EXPECT_NEAR(255 * (1 - opacity), qGray(grab.pixel(origin + QPoint(100, 50))), 4);
    EXPECT_NEAR(255 * (1 - opacity), qGray(grab.pixel(origin + QPoint(20, 120))), 4);
    // The mask is held by a singleton and would otherwise darken the views of later tests.
    cover->ResetCover();
}

TEST_F(CameraStack, TheSimulatedCamerasStreamIsDrawnAndTheRotateButtonTurnsIt)
{
    OpenCamera("orvek880:256x192");
    Build(800, 600);
    LiveView* live = LiveView::GetInstance();
    ASSERT_TRUE(live->StartPreview());
    // Waits for a second image, so the stream is seen to continue and not just to start.
    ASSERT_SOON(view->GetDrawnImageCount() >= 2, 20000);
    EXPECT_EQ(QSize(256, 192), view->GetImageSize());
    EXPECT_EQ("256x192", ReadOut("labelSizeValue"));
    const QImage shown = view->grab().toImage();
    const QPoint centre = view->mapFromScene(QPointF(128, 96));
    // Two points are added up, so one dark pixel does not fail the check; only black at both does.
    EXPECT_GT(qGray(shown.pixel(centre)) + qGray(shown.pixel(centre + QPoint(20, 10))), 0) << "a black view";

    Button("pushButtonRotate90")->click();
    EXPECT_EQ(90, camera->GetRotateDegree());
    ASSERT_SOON(ReadOut("labelRotateValue") == "90°", 5000);
    // A quarter turn swaps the sides, 256x192 to 192x256. Images arrive asynchronously, so the new
    // size is awaited, while the camera's own angle is checked straight after the click.
    ASSERT_SOON(view->GetImageSize() == QSize(192, 256), 20000);
}

TEST(CameraStackBand, TheAutomaticBandSpansTheFirstTwoEndPoints)
{
    struct Row {
        QList<QPointF> points;
        bool set;
        int top, bottom;
    };
    // Only the y values of the first two points count, cut to whole rows and put in order: 412.7
    // and 380.2 give 380 to 412. In the second row the later points at 0 and 500 must not widen
    // the band. With fewer than two points the result is false and the outputs keep their -1.
    const Row rows[] = {
        {{QPointF(3, 412.7), QPointF(3, 380.2)}, true, 380, 412},
        {{QPointF(3, 10.9), QPointF(4, 89.1), QPointF(0, 0), QPointF(0, 500)}, true, 10, 89},
        {{QPointF(3, 50)}, false, -1, -1},
        {{}, false, -1, -1},
    };
    for (const Row& row : rows) {
        int top = -1;
        int bottom = -1;
        EXPECT_EQ(row.set, CameraStackedWidget::FVBBandOf(row.points, top, bottom)) << row.points.size();
        EXPECT_EQ(row.top, top);
        EXPECT_EQ(row.bottom, bottom);
    }
}

TEST_F(CameraStack, AutomaticFvbSetsTheBandOnceConnectedAndModeAllRemovesTheLines)
{
    OpenCamera("spectra2048:256x128");
    Build();
    Show(QImage(200, 100, QImage::Format_Grayscale8));
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // A stored band wholly above the detected one: the new top lies below
    // the old bottom.
    spectrum->SetTop(0);
    spectrum->SetBottom(5);
    spectrum->SetManualFlag(false);
    spectrum->SetSpeedingUpFlag(false);
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAuto();
    // Attached after the settings are made, so their own notifications are not counted.
    NotifyCounter band(NotifyId::FvbAreaChanged);
    const int before = ItemsOfScene();

    DetectOneLine();
    ASSERT_TRUE(stack->GetFVBOverlay());
    EXPECT_EQ(10, spectrum->GetTop());
    EXPECT_EQ(89, spectrum->GetBottom());
    // Top and bottom both change, but the observers are told once for the pair.
    EXPECT_EQ(1, band.count);
    ASSERT_EQ(1, stack->GetFVBOverlay()->LineItems().size());
    auto* line = qobject_cast<LineItem*>(stack->GetFVBOverlay()->GetFVBLineObject());
    ASSERT_TRUE(line);
    EXPECT_GT(ItemsOfScene(), before);

    // The next detection updates the same lines without a second connection:
    // one drag of a line stores the band once.
    DetectOneLine();
    // The second detection finds the same rows and still notifies once more.
    EXPECT_EQ(2, band.count);
    // The same object has to survive; a rebuilt line would lose its place in a drag and need
    // connecting again.
    ASSERT_EQ(line, stack->GetFVBOverlay()->GetFVBLineObject());
    emit line->SignalTopBottomChanged(20, 70);
    // Emitting the signal stands for one drag. Had the second detection connected the line again,
    // the count would be 4 here and not 3.
    EXPECT_EQ(3, band.count);
    EXPECT_EQ(20, spectrum->GetTop());
    EXPECT_EQ(70, spectrum->GetBottom());
    // The settings' band moves the lines (connected once as well).
    spectrum->SetBottom(80);
    // The opposite direction: a band changed in the settings reaches the line without another
    // detection.
    EXPECT_EQ(80, line->Bottom().y());

    spectrum->SetFVBModeAll();
    EXPECT_FALSE(stack->GetFVBOverlay());
    // Back to the count from before the first detection, so no line stays behind in the scene.
    EXPECT_EQ(before, ItemsOfScene());
    // In mode All a detection draws nothing.
    stack->SlotSpectralineFVB();
    EXPECT_FALSE(stack->GetFVBOverlay());
}

TEST_F(CameraStack, AManualFvbBandShowsTheStoredRowsOnceTheOverlayIsMade)
{
    OpenCamera("spectra2048:256x128");
    Build();
    Show(QImage(200, 100, QImage::Format_Grayscale8));
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The band left by an earlier test is unknown here. Lowering the top to 0 first, then setting
    // the bottom to 60 and only then the top to 30 keeps the top above the bottom in the image at
    // each step.
    spectrum->SetTop(0);
    spectrum->SetBottom(60);
    spectrum->SetTop(30);
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAuto();
    spectrum->SetManualFlag(true);
    NotifyCounter band(NotifyId::FvbAreaChanged);
    // The overlay comes into being with a detection, even for a manual band; the detected rows 10
    // to 89 must not replace the stored 30 to 60.
    DetectOneLine();
    ASSERT_TRUE(stack->GetFVBOverlay());
    auto* line = qobject_cast<LineItem*>(stack->GetFVBOverlay()->GetFVBLineObject());
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsManual());
    EXPECT_EQ(30, line->Top().y());
    EXPECT_EQ(60, line->Bottom().y());
    EXPECT_EQ(30, spectrum->GetTop()) << "the detection does not move a band set by hand";
    // The detection notifies once although the stored rows stay as they were.
    EXPECT_EQ(1, band.count);

    spectrum->SetFVBOnFlag(0);
    // Switching the feature off removes the overlay in manual mode as well.
    EXPECT_FALSE(stack->GetFVBOverlay());
}

TEST_F(CameraStack, FocusAndMultiTrackGuidesComeAndGoWithTheirFeatures)
{
    OpenCamera("spectra2048:256x128");
    Build();
    Show(QImage(200, 100, QImage::Format_Grayscale8));
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const int before = ItemsOfScene();

    spectrum->SetFocusAssitanceFlag(true);
    DetectOneLine();
    ASSERT_TRUE(stack->GetFocusOverlay());
    // One detected line gives one rectangle.
    EXPECT_EQ(1, stack->GetFocusOverlay()->RectItems().size());
    EXPECT_TRUE(stack->GetFocusOverlay()->GetCrossLineObject());
    spectrum->SetFocusAssitanceFlag(false);
    EXPECT_FALSE(stack->GetFocusOverlay());
    // The focus guides add rectangles and a cross line to the scene; the count proves that both
    // kinds are gone.
    EXPECT_EQ(before, ItemsOfScene());

    // The frame size and track layout are given before the feature is switched on, so the overlay
    // can be made from complete settings.
    spectrum->SetFrameSize(200, 100);
    spectrum->SetMultiTrackModeStandard();
    spectrum->SetStandardTrackStart(10);
    spectrum->SetStandardTrackHeight(8);
    spectrum->SetStandardTrackCycle(20);
    spectrum->SetStandardTrackNumber(3);
    spectrum->SetMultiTrackOnFlag(true);
    // Here the switch alone makes the overlay, with no detection needed, unlike the focus guides
    // above.
    ASSERT_TRUE(stack->GetMultiTrackOverlay());
    EXPECT_FALSE(stack->GetMultiTrackOverlay()->MultiTrackItems().isEmpty());
    spectrum->SetMultiTrackOnFlag(false);
    EXPECT_FALSE(stack->GetMultiTrackOverlay());
    EXPECT_EQ(before, ItemsOfScene());
}
