// The spectral image view on the live side: hand-over records of the row
// and column curves, and the simulated spectrograph camera's stream with
// the view wired as the camera's spectrum stack wires it.
#include "SpectrumViewFixture.h"

#include "spectrum/SpectrumItems.h"

#include "DisplayModeUIManager.h"
#include "component/GradientColorLayoutItem.h"
#include "component/IntensityCurveLayoutItem.h"
#include "IntensityManager.h"
#include "component/RulerBarLayoutItem.h"
#include "SpectrographSim.h"
#include "SpectrumCurveBuffers.h"

#include <QMutexLocker>

#include <numeric>
#include <vector>

namespace {

// A row and column record with arrays of its own, published the way the
// intensity manager does it.
class HandMadeLineCurves
{
public:
    // The brackets after each new zero the arrays, so a reader that looks before the first
    // publication finds zeros. The record points at this object's own mutex, so the object must
    // stay where it is and outlive every use of its record.
    HandMadeLineCurves(int width, int height)
    {
        info.mutex = &mutex;
        info.horizontalWork = new int[size_t(width)]();
        info.horizontal = new int[size_t(width)]();
        info.horizontalSpare = new int[size_t(width)]();
        info.verticalWork = new int[size_t(height)]();
        info.vertical = new int[size_t(height)]();
        info.verticalSpare = new int[size_t(height)]();
        info.horizontalSize = width;
        info.verticalSize = height;
    }
    // Publishing only exchanges pointers among these six arrays, so each one is still held by
    // exactly one field and is freed once, whatever number of swaps came before.
    ~HandMadeLineCurves()
    {
        for (int* array : {info.horizontalWork, info.horizontal, info.horizontalSpare, info.verticalWork,
                           info.vertical, info.verticalSpare})
            delete[] array;
    }
    // Row and column may not be longer than the width and height given to the constructor, because
    // the copies take their length from the vectors. The region is given as fractions of the
    // image: left, top, right, bottom.
    void Publish(const std::vector<int>& row, const std::vector<int>& column, QRectF region, int left, int right)
    {
        std::copy(row.begin(), row.end(), info.horizontalWork);
        std::copy(column.begin(), column.end(), info.verticalWork);
        // Filling the work arrays needs no lock, as readers use the published ones. The swap,
        // counts, region, levels and sequence number change together under the mutex, so a reader
        // that locks it gets one complete result.
        QMutexLocker lock(&mutex);
        std::swap(info.horizontalWork, info.horizontal);
        std::swap(info.verticalWork, info.vertical);
        info.horizontalCount = int(row.size());
        info.verticalCount = int(column.size());
        info.anchorRect = region;
        info.leftLevel = left;
        info.rightLevel = right;
        ++info.sequence;
    }

    QMutex mutex;
    INTENSITY_INFO info;
};

std::vector<int> Iota(int n, int first)
{
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), first);
    return v;
}

class SpectrumViewLive : public SpectrumViewTest
{
protected:
    // Opens the named simulated camera, then builds the view and connects it. The preview does not
    // run yet, so a test can still prepare things before the first image.
    void Open(const char* cameras)
    {
        live = sim.Open(cameras);
        ASSERT_TRUE(live);
        Build(1200, 800);
        // As the camera's spectrum stack connects its spectral image page.
        QObject::connect(live, &LiveView::signalPreviewImage, draw, &SpectrumDrawViewBase::slotPaintPreview);
        QObject::connect(live, &LiveView::signalSetUpdatesEnabled, draw, &SpectrumDrawViewBase::slotSetUpdatesEnabled);
        // Queued, so the slot runs from the event loop and not inside the emitting call. A test
        // sees new curves only after events have been processed.
        QObject::connect(IntensityManager::GetInstance(), &IntensityManager::SignalUpdateCurve, view.get(),
                         &SpectrumView::SlotUpdateCurve, Qt::QueuedConnection);
        QObject::connect(draw, &SpectrumDrawViewBase::SignalPressPosChange, view.get(),
                         &SpectrumView::SlotPressPosChange);
        QObject::connect(draw, &SpectrumDrawViewBase::SignalNewRect, spectrum, &SpectrumUIManager::SlotNewArea);
        view->ConnectPreviewRanges(spectrum->GetDisplayModeManager());
    }
    // The stream stops first, then the view goes, and only then is the simulator closed, so no
    // image is delivered to a view that is being torn down. The live pointer is null when a test
    // was skipped before opening a camera. The base class resets the already empty view pointer
    // again, which does nothing.
    void TearDown() override
    {
        if (live)
            live->StopPreview();
        view.reset();
        sim.Close();
        SpectrumViewTest::TearDown();
    }
    // Returns with the stream still running; a test that needs a fixed picture or fixed levels
    // stops it itself.
    void StartAndWaitForTheFirstImage()
    {
        ASSERT_TRUE(live->StartPreview());
        ASSERT_SOON(draw->IsRealImageShown(), 30000);
        ASSERT_EQ(QSize(2048, 512), draw->GetImageSize());
    }
    // Copies both coordinates under the record's mutex, so that x and y belong to the same
    // selection.
    static QPoint Anchor()
    {
        INTENSITY_INFO& info = IntensityManager::GetInstance()->GetIntensityInfo();
        QMutexLocker lock(info.mutex);
        return QPoint(info.anchorX, info.anchorY);
    }

    SpectrographSim sim;
    LiveView* live = nullptr;
};

} // namespace

TEST_F(SpectrumViewTest, ALineCurveRecordDrawsTheVisiblePartOfRowAndColumnWithItsLevels)
{
    Build(1200, 800);
    draw->slotPaintPreview(RampImage(800, 400));
    HandMadeLineCurves curves(800, 400);
    // Of 800 columns the fractions 0.25 to 0.75 leave 200 to 599, which is 400 samples. Of 400
    // rows 0.5 to 1.0 leaves 200 to 399, and as the column starts at 1000 its first visible sample
    // is 1200.
    curves.Publish(Iota(800, 0), Iota(400, 1000), QRectF(0.25, 0.5, 0.75, 1.0), 10, 900);
    view->SlotUpdateCurve(&curves.info);

    IntensityCurveHorizontal* row = view->GetHorizontalCurve();
    ASSERT_EQ(400, row->GetSampleCount());
    EXPECT_EQ(200, row->GetSamples()[0]);
    EXPECT_EQ(599, row->GetSamples()[399]);
    IntensityCurveVertical* column = view->GetVerticalCurve();
    ASSERT_EQ(200, column->GetSampleCount());
    EXPECT_EQ(1200, column->GetSamples()[0]);
    EXPECT_FALSE(row->GetSegments().isEmpty());
    // The colour ruler carries the record's levels.
    EXPECT_EQ(10, view->GetColorRuler()->GetValueMinimum());
    EXPECT_EQ(900, view->GetColorRuler()->GetValueMaximum());

    // The same result again is not taken twice; a region beyond the image
    // is kept inside it; outside display mode Physics nothing is taken.
    view->SlotUpdateCurve(&curves.info);
    // The region runs from -0.5 to 1.5 across the image and is cut to 0 to 1, so all 800 samples
    // show, starting with the new value 5.
    curves.Publish(Iota(800, 5), Iota(400, 5), QRectF(-0.5, 0, 1.5, 1), 0, 255);
    view->SlotUpdateCurve(&curves.info);
    ASSERT_EQ(800, row->GetSampleCount());
    EXPECT_EQ(5, row->GetSamples()[0]);
    spectrum->SetDisplayMode2D();
    // The values starting at 7 are published but must not arrive: the row still starts with 5 from
    // the record before.
    curves.Publish(Iota(800, 7), Iota(400, 7), QRectF(0, 0, 1, 1), 0, 255);
    view->SlotUpdateCurve(&curves.info);
    EXPECT_EQ(5, row->GetSamples()[0]);
    view->SlotUpdateCurve(nullptr);

    // Equal levels give the strips no scale: nothing is drawn, nothing breaks.
    spectrum->SetDisplayModePhysics();
    // The samples are still taken, so the row starts with 7, but no segments are made from them.
    // The colour ruler keeps a usable range by starting 5 below the shared level: 95 to 100.
    curves.Publish(Iota(800, 7), Iota(400, 7), QRectF(0, 0, 1, 1), 100, 100);
    view->SlotUpdateCurve(&curves.info);
    EXPECT_EQ(7, row->GetSamples()[0]);
    EXPECT_TRUE(row->GetSegments().isEmpty());
    EXPECT_TRUE(column->GetSegments().isEmpty());
    EXPECT_EQ(95, view->GetColorRuler()->GetValueMinimum());
    EXPECT_EQ(100, view->GetColorRuler()->GetValueMaximum());
}

TEST_F(SpectrumViewTest, TheCurvePensFollowTheSpectrumProperties)
{
    Build();
    spectrum->SetLineColor(QColor(200, 10, 30));
    // A width below one still gives a pen of width 1.
    spectrum->SetLineWidth(0.4);
    // The property counts line styles from 0 for a solid line, while Qt's pen styles have 0 for no
    // pen and 1 for solid. Style 4 therefore becomes pen style 5, dash dot dot.
    spectrum->SetLineStyle(4);
    view->SlotSpectralPropertyChanged();
    // The casts give both list entries the same type, which the braced list needs.
    for (IntensityCurveLayoutItem* curve :
         {static_cast<IntensityCurveLayoutItem*>(view->GetHorizontalCurve()),
          static_cast<IntensityCurveLayoutItem*>(view->GetVerticalCurve())}) {
        EXPECT_EQ(QColor(200, 10, 30), curve->GetLineColor());
        EXPECT_EQ(1, curve->GetPenWidth());
        EXPECT_EQ(int(Qt::DashDotDotLine), curve->GetPenStyle());
    }
    QVector<QColor> palette(256, Qt::red);
    view->SlotPseudoColorsChanged(palette);
    EXPECT_EQ(palette, view->GetColorBar()->GetColors());
}

TEST_F(SpectrumViewLive, AClickAnchorsTheLiveCurvesAndTheRulersFollowTheFormula)
{
    Open("spectra2048");
    StartAndWaitForTheFirstImage();
    EXPECT_TRUE(view->GetImageFrame()->isVisible());
    EXPECT_TRUE(view->GetHorizontalRuler()->isVisible());

    // A click selects the row and column of the next curves.
    Drag(QPointF(530, 132), QPointF(530, 132));
    // The 2048 pixel row is fitted into 1060 view pixels, a scale of about 0.5176. The click at
    // (530, 132) therefore lands on image pixel (1024, 255), with the fractions cut off.
    const QPointF scene = QPointF(530, 132) / draw->GetScale();
    EXPECT_EQ(QPoint(int(scene.x()), int(scene.y())), Anchor());
    // A point outside the frame is clamped into it.
    view->SlotPressPosChange(QPointF(5000, 900), QRectF(0, 0, 1, 1));
    EXPECT_EQ(QPoint(2047, 511), Anchor());
    // Clicks again because the clamped point has moved the anchor to the image's last corner.
    Drag(QPointF(530, 132), QPointF(530, 132));

    // The next record draws the whole row and column under the rulers.
    IntensityCurveHorizontal* row = view->GetHorizontalCurve();
    IntensityCurveVertical* column = view->GetVerticalCurve();
    ASSERT_SOON(row->GetSampleCount() == 2048 && column->GetSampleCount() == 512, 30000);
    EXPECT_FALSE(row->GetSegments().isEmpty());
    EXPECT_FALSE(column->GetSegments().isEmpty());
    // The strips keep the anchor in view pixels, so it is 530 and 132 here and not the image pixel
    // 1024 and 255.
    EXPECT_EQ(530, row->GetAnchor());
    EXPECT_EQ(132, column->GetAnchor());
    // With the stream stopped and the queued updates delivered, the ruler and the record hold the
    // same last result. While images still came in, the levels could change between the two reads.
    live->StopPreview();
    QApplication::processEvents();
    {
        INTENSITY_INFO& info = IntensityManager::GetInstance()->GetIntensityInfo();
        QMutexLocker lock(info.mutex);
        EXPECT_EQ(info.leftLevel, view->GetColorRuler()->GetValueMinimum());
        EXPECT_EQ(info.rightLevel, view->GetColorRuler()->GetValueMaximum());
    }

    // Labels in converted units: x * 0.5 + 400 over the whole frame.
    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    display->AddConversation(QStringLiteral("x*0.5+400"));
    // The new formula is the last in the list. Taking its index from the size keeps this right
    // however many formulas are there already.
    display->setSelectedConversationIndex(display->getConversationList().size() - 1);
    display->SetXAxisMode(1);
    view->SlotDisplayModeUpdate();
    EXPECT_EQ(display->GetTitleName(), view->GetHorizontalRuler()->GetTitle());
    EXPECT_EQ(400.0, view->GetHorizontalRuler()->GetValueMinimum());
    // Pixel 2048 gives 1424 and pixel 0 gives 400. The ticks stay at round pixel numbers and only
    // their labels are converted, as with pixel 500, which reads 650.
    EXPECT_EQ(2048 * 0.5 + 400, view->GetHorizontalRuler()->GetValueMaximum());
    // Major ticks every 500 pixels: pixels 500, 1000, 1500 and 2000.
    EXPECT_EQ(QVector<QString>({"650", "900", "1150", "1400"}), view->GetHorizontalRuler()->GetLabelTexts());
    // The display mode manager is shared by all tests, so the axis mode and the selected formula
    // are put back. The added formula stays in the list.
    display->SetXAxisMode(0);
    display->setSelectedConversationIndex(0);
}

TEST_F(SpectrumViewLive, OutsideThePhysicsAreaTheImageIsNotPaintedAndTheModeFallsBack)
{
    Open("spectra2048");
    StartAndWaitForTheFirstImage();
    live->StopPreview();
    QApplication::processEvents();

    area->useArea = 0;
    // The size stays that of the camera's image, which shows that the 640 x 480 picture was
    // dropped.
    draw->slotPaintPreview(RampImage(640, 480));
    EXPECT_EQ(QSize(2048, 512), draw->GetImageSize());
    view->SlotSpectrumUIChange();
    EXPECT_TRUE(spectrum->IsDisplayModeGeneral());
    EXPECT_FALSE(view->GetHorizontalRuler()->isVisible());
    EXPECT_FALSE(view->GetColorBar()->isVisible());

    // Back in the physics area the display mode stays as it is set.
    area->useArea = 1;
    // The fallback above has changed the mode, so it must be set again before the update can show
    // that it is left alone.
    spectrum->SetDisplayModePhysics();
    view->SlotSpectrumUIChange();
    EXPECT_TRUE(spectrum->IsDisplayModePhysics());
    EXPECT_TRUE(view->GetHorizontalRuler()->isVisible());

    // Without a camera every part is hidden.
    SpectrographCamera::MakeCurrent(nullptr);
    view->SlotSpectrumUIChange();
    EXPECT_FALSE(view->GetImageFrame()->isVisible());
    EXPECT_FALSE(view->GetHorizontalRuler()->isVisible());
    EXPECT_FALSE(view->GetVerticalCurve()->isVisible());
    EXPECT_FALSE(view->GetColorRuler()->isVisible());
    EXPECT_FALSE(view->GetCross()->isVisible());
    // The simulator's camera becomes the current one again before the teardown closes it.
    SpectrographCamera::MakeCurrent(sim.camera.get());
}

TEST_F(SpectrumViewTest, WithoutACameraEveryPartStaysHidden)
{
    Build();
    // This fixture opens no camera and leaves the view in its live mode, so the update has nothing
    // to show.
    view->SlotSpectrumUIChange();
    EXPECT_FALSE(view->GetImageFrame()->isVisible());
    EXPECT_FALSE(view->GetHorizontalRuler()->isVisible());
    EXPECT_FALSE(view->GetHorizontalCurve()->isVisible());
    EXPECT_FALSE(view->GetColorBar()->isVisible());
}

// With VISTRAND_SCREENSHOT_DIR set the physics view of the spectrograph's
// stream, with a point selected, is written as a PNG for a person to look at.
TEST_F(SpectrumViewLive, ScreenshotOfThePhysicsView)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    // An unset and an empty variable are treated alike, and the test is skipped before any camera
    // is opened.
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    Open("spectra2048");
    StartAndWaitForTheFirstImage();
    Drag(QPointF(700, 150), QPointF(700, 150));
    // Waits for a record drawn after the click: the anchor must be the clicked x and the curve
    // must hold the whole row.
    ASSERT_SOON(view->GetHorizontalCurve()->GetAnchor() == 700 && view->GetHorizontalCurve()->GetSampleCount() == 2048,
                30000);
    QVector<QColor> heat;
    for (int i = 0; i < 256; ++i)
        heat.append(QColor::fromHsv((255 - i) * 240 / 255, 255, 255));
    view->SlotPseudoColorsChanged(heat);
    live->StopPreview();
    QApplication::processEvents();
    // The directory must already exist, as saving does not create it and a failed save fails the
    // test.
    EXPECT_TRUE(view->grab().save(out + QStringLiteral("/spectral-image-spectra2048.png")));
}
