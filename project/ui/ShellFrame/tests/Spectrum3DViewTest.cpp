// The 3D multi-track view: axis steps, scale labels, and the view's answer
// to hand-over records, empty track lists, reset and the zoom buttons.
#include "SpectrumFixture.h"

#include "spectrum/LinePlot3D.h"
#include "spectrum/Spectrum3DDrawViewBase.h"
#include "spectrum/Spectrum3DScales.h"
#include "spectrum/SpectrumZoomUI.h"

#include "DisplayModeUIManager.h"
#include "MultiTrackUIManager.h"

#include <QAbstractButton>
#include <QTest>

namespace {

// The expected spacing is a twentieth of the track width, cut down to its leading digit and never
// below 20: 7000 / 20 = 350 gives 300, while 100 / 20 = 5 is raised to 20. The divisor stays at
// 500 until the spread of values reaches 2,500,000; from there it is the spread / 5000.
TEST(Spectrum3DSteps, SpacingFollowsTheFirstTrackAndTheDivisorTheValueSpread)
{
    struct Row
    {
        int width, minimum, maximum, spacing, divisor;
    };
    // The rows sit on both sides of each limit. A negative minimum counts towards the spread:
    // -2000000 to 4000000 is 6,000,000, and / 5000 that is 1200. In the last row the maximum lies
    // below the minimum, which must end in the default divisor and not in a negative one.
    const Row rows[] = {
        {2048, 0, 60000, 100, 500},       // 2048 / 20 = 102 -> 100
        {400, 0, 1000, 20, 500},          // 20 stays 20
        {100, 0, 1000, 20, 500},          // at least 20
        {20000, 0, 1000, 1000, 500},      // 1000
        {7000, 0, 1000, 300, 500},        // 350 -> 300
        {2048, 0, 2499999, 100, 500},     // a spread below 2,500,000 -> 500
        {2048, 100, 5000100, 100, 1000},  // 5,000,000 / 5000
        {2048, -2000000, 4000000, 100, 1200},
        {2048, 50, 10, 100, 500},         // no spread at all
    };
    for (const Row& r : rows) {
        const auto steps = Spectrum3DDrawViewBase::ComputeAxisSteps(r.width, r.minimum, r.maximum);
        EXPECT_EQ(r.spacing, steps.spacing) << r.width;
        EXPECT_EQ(r.divisor, steps.divisor) << r.minimum << ".." << r.maximum;
    }
}

// The mode decides how a tic value becomes its label. Mode 1 divides by the factor (500 / 100 =
// 5), mode 0 multiplies and keeps one digit (200 x 600 = 120000, shown as 1e+05), and mode 2 shows
// the tic value itself, whatever the factor.
TEST(Spectrum3DSteps, CustomScaleLabelsUndoTheAxisFactor)
{
    struct Row
    {
        double factor;
        int mode;
        QStringList labels;
    };
    const Row rows[] = {
        {100, 1, {"0", "1", "2", "3", "4", "5"}},
        {600, 0, {"0e+00", "6e+04", "1e+05", "2e+05", "2e+05", "3e+05"}},
        {7, 2, {"0", "100", "200", "300", "400", "500"}},
    };
    for (const Row& r : rows) {
        CustomScale scale(r.factor, r.mode);
        scale.setLimits(0, 500);
        scale.setMajorLimits(0, 500);
        scale.setMajors(5);
        scale.setMinors(1);
        scale.calculate();
        // Five major intervals from 0 to 500 have six tics, both ends included. The check has to
        // stop the test here because the loop below reads exactly six labels.
        ASSERT_EQ(6u, scale.MajorValues().size());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(r.labels.at(i), scale.ticLabel(unsigned(i))) << r.mode << " " << i;
        // Past the majors there is no label.
        EXPECT_EQ(QString(""), scale.ticLabel(6));
        EXPECT_EQ(QString(""), scale.ticLabel(1000));
        // The axes copy their scale: factor and mode travel with it.
        std::unique_ptr<CustomScale> copy(dynamic_cast<CustomScale*>(scale.clone()));
        // clone() hands over a new object through a base class pointer, so the unique_ptr takes
        // charge of it. A clone of the base type only would make the cast null, and the test must
        // stop before reading from it.
        ASSERT_TRUE(copy);
        EXPECT_EQ(r.factor, copy->GetFactor());
        EXPECT_EQ(r.mode, copy->GetMode());
    }
}

// `count` tracks `width` pixels wide, one above the other.
QList<QRectF> Tracks(int count, int width)
{
    QList<QRectF> list;
    // Tops are 20 apart and heights are 8, so neighbouring tracks never touch. A count of 0 gives
    // the empty list.
    for (int i = 0; i < count; ++i)
        list.append(QRectF(0, 10 + 20 * i, width, 8));
    return list;
}

// Track t holds (t + 1) x 1000 + x at x.
std::vector<int> Ramps(int width, int rows)
{
    // Rows lie one after another with `width` as the stride, so a record allocated with the same
    // width finds track t at t x width. With a width of 2048, track 7 ends in 8 x 1000 + 2047 =
    // 10047.
    std::vector<int> values(size_t(width) * size_t(rows));
    for (int t = 0; t < rows; ++t)
        for (int x = 0; x < width; ++x)
            values[size_t(t) * size_t(width) + size_t(x)] = (t + 1) * 1000 + x;
    return values;
}

// The managers behind this fixture are singletons that outlive each test, so SetUp and TearDown
// both put the mode and the track list into a known state. The view is built anew for every test
// and therefore starts without axes or lines.
class Spectrum3DView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = SpectrumUIManager::GetInstance();
        settings->SetDefault();
        settings->SetMultiTrackModeStandard();
        settings->SetDisplayMode3D();
        SetTracks(Tracks(8, 2048));
        view = std::make_unique<Spectrum3DDrawViewBase>();
        view->resize(800, 600);
        // The view has to be shown: a hidden one leaves records untaken, and every test that
        // expects lines would fail.
        view->show();
    }
    void TearDown() override
    {
        // The view goes first, so that it no longer exists when the track list and the display
        // mode change below.
        view.reset();
        SetTracks({});
        settings->SetDisplayModeGeneral();
    }
    static void SetTracks(const QList<QRectF>& tracks) { MultiTrackUIManager::GetInstance()->SetMultiTrackList(tracks); }
    LinePlot3D* Plot() const { return view->GetPlot(); }

    SpectrumUIManager* settings = nullptr;
    std::unique_ptr<Spectrum3DDrawViewBase> view;
};

TEST_F(Spectrum3DView, TracksBecomeLinesAtTheirSeriesPositionsWithTrackZeroInRed)
{
    // The record's stride is wider than the tracks and than the frame the
    // spectra were made from: every track is read at t x stride, and no
    // line runs past the track or the frame.
    HandMadeSpectrum record(3000, Spectrum3DDrawViewBase::kMaxTracks);
    std::vector<int> values = Ramps(3000, Spectrum3DDrawViewBase::kMaxTracks);
    // Three widths are in play: stride 3000, frame 2500 and tracks 2048. The smallest one ends the
    // lines, so 2048 vertices are expected.
    record.Publish(values, 2500);
    {
        // These limits, not the samples, set the divisor and the z range. The spread of 29000
        // keeps the divisor at 500. The lock ends with the block, before the slot works on the
        // same record.
        QMutexLocker lock(&record.set.mutex);
        record.set.minimum = 1000;
        record.set.maximum = 30000;
    }
    view->SlotUpdateMultiTrack(&record.set);

    ASSERT_TRUE(view->HasAxes());
    const std::vector<Line3D>& lines = Plot()->Lines();
    ASSERT_EQ(8u, lines.size());
    for (size_t t = 0; t < lines.size(); ++t) {
        const auto& v = lines[t].vertices();
        ASSERT_EQ(2048u, v.size()) << t;
        EXPECT_EQ(3.0, lines[t].width());
        EXPECT_TRUE(lines[t].smooth());
        // Spacing 100 between the series, counts divided (integer) by 500.
        EXPECT_EQ(100.0 * double(t), v[0].y);
        EXPECT_EQ(0.0, v[0].x);
        EXPECT_EQ(2047.0, v[2047].x);
        // The division is done in integers before the conversion to double: track 0 holds 2999 at
        // x = 1999, which gives 5 and not 5.998.
        EXPECT_EQ(double(((int(t) + 1) * 1000 + 1999) / 500), v[1999].z) << t;
    }
    EXPECT_EQ(1.0, lines[0].color().r);
    EXPECT_EQ(0.0, lines[0].color().g);
    EXPECT_EQ(0.0, lines[0].color().b);
    const QColor line = settings->GetLineColor();
    EXPECT_EQ(QColor(233, 131, 0), line);
    EXPECT_DOUBLE_EQ(line.redF(), lines[5].color().r);
    EXPECT_DOUBLE_EQ(line.greenF(), lines[5].color().g);
    EXPECT_DOUBLE_EQ(1.0, lines[5].color().a);

    // The placeholder surface spans the first track and eight spacings.
    Qwt3D::ParallelEpiped hull = Plot()->hull();
    EXPECT_DOUBLE_EQ(0, hull.minVertex.x);
    EXPECT_DOUBLE_EQ(2048, hull.maxVertex.x);
    EXPECT_DOUBLE_EQ(0, hull.minVertex.y);
    // Eight tracks x spacing 100 = 800, one spacing beyond the last line at 700. In z the record's
    // limits are divided by 500: 1000 gives 2, and 30000 gives 60 plus a tenth of headroom.
    EXPECT_DOUBLE_EQ(800, hull.maxVertex.y);
    EXPECT_DOUBLE_EQ(2, hull.minVertex.z);
    EXPECT_DOUBLE_EQ(60 * 1.1, hull.maxVertex.z);

    // A frame narrower than the tracks ends every line at its width; more
    // tracks than the record holds draw the twenty it has.
    SetTracks(Tracks(25, 2048));
    record.Publish(values, 1000);
    view->SlotUpdateMultiTrack(&record.set);
    ASSERT_EQ(20u, Plot()->Lines().size());
    EXPECT_EQ(1000u, Plot()->Lines()[19].vertices().size());
    // The last of the twenty lines is at 19 x 100: the spacing follows the track width of 2048,
    // not the 1000 pixels of the frame.
    EXPECT_EQ(1900.0, Plot()->Lines()[19].vertices()[0].y);
}

TEST_F(Spectrum3DView, AFewTracksStillGetFiveSeriesPositions)
{
    SetTracks(Tracks(3, 2048));
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    // The ramps do vary, but the z range comes from the record's minimum and maximum, which this
    // test does not set.
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_EQ(3u, Plot()->Lines().size());
    // Three tracks alone would need 300; the floor of five positions x 100 makes it 500.
    EXPECT_DOUBLE_EQ(500, Plot()->hull().maxVertex.y);
    // A flat spectrum (all values equal) still gets a z range.
    EXPECT_DOUBLE_EQ(0, Plot()->hull().minVertex.z);
    EXPECT_DOUBLE_EQ(1, Plot()->hull().maxVertex.z);
}

TEST_F(Spectrum3DView, AHiddenViewLeavesTheRecordToTheShownOne)
{
    // Both stacks' 3D pages receive every record; only the shown one takes it.
    Spectrum3DDrawViewBase hidden;
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    hidden.SlotUpdateMultiTrack(&record.set);
    // Differing sequence numbers mean that a published result is still waiting. The shown view
    // below can thus take the same result without another Publish.
    EXPECT_NE(record.set.sequence, record.set.takenSequence);
    EXPECT_TRUE(hidden.GetPlot()->Lines().empty());
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_EQ(record.set.sequence, record.set.takenSequence);
    EXPECT_EQ(8u, Plot()->Lines().size());
}

TEST_F(Spectrum3DView, SpectraOfAnotherDisplayModeLeaveTheRecordAsItWas)
{
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    // Taking a result swaps buffers, so unchanged pointers together with an untaken sequence prove
    // that the record was left alone.
    int* front = record.set.front;
    int* spare = record.set.spare;
    for (int mode : {DisplayModeUIManager::Mode2D, DisplayModeUIManager::Physics, DisplayModeUIManager::General}) {
        DisplayModeUIManager::GetInstance()->setDisplayMode(mode);
        view->SlotUpdateMultiTrack(&record.set);
        EXPECT_EQ(front, record.set.front);
        EXPECT_EQ(spare, record.set.spare);
        EXPECT_NE(record.set.sequence, record.set.takenSequence);
        EXPECT_FALSE(view->HasAxes());
        EXPECT_TRUE(Plot()->Lines().empty());
    }
    // A null record, or one without arrays, is ignored in 3D too.
    settings->SetDisplayMode3D();
    view->SlotUpdateMultiTrack(nullptr);
    HandMadeSpectrum freed(2048, 1);
    freed.Free();
    view->SlotUpdateMultiTrack(&freed.set);
    EXPECT_TRUE(Plot()->Lines().empty());
}

TEST_F(Spectrum3DView, AnEmptyTrackListHidesThePlotAndTheNextListBuildsFreshAxes)
{
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    ASSERT_TRUE(view->HasAxes());
    EXPECT_DOUBLE_EQ(800, Plot()->hull().maxVertex.y);

    // A turned view and new track count keep the axes as they are.
    Plot()->setRotation(60, 10, 5);
    SetTracks(Tracks(12, 2048));
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_DOUBLE_EQ(800, Plot()->hull().maxVertex.y);
    EXPECT_DOUBLE_EQ(60, Plot()->xRotation());

    SetTracks({});
    // Nothing was published since the last update: the empty list must hide the plot and drop the
    // axes even without a new result to take.
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_TRUE(Plot()->isHidden());
    EXPECT_FALSE(view->HasAxes());

    SetTracks(Tracks(12, 2048));
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_FALSE(Plot()->isHidden());
    ASSERT_TRUE(view->HasAxes());
    // Fresh axes are measured for the current list, 12 x 100, and the rotation of 60 set above
    // gives way to the default of 20.
    EXPECT_DOUBLE_EQ(1200, Plot()->hull().maxVertex.y);
    EXPECT_DOUBLE_EQ(20, Plot()->xRotation());
    EXPECT_EQ(12u, Plot()->Lines().size());
}

TEST_F(Spectrum3DView, ZoomButtonsScaleAndResetRestoresTheViewAtTheNextUpdate)
{
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_DOUBLE_EQ(0.9, Plot()->zoom());

    // The zoom column's buttons: z x 1.1 and x 0.9, x x 1.1 and x 0.9.
    SpectrumZoomUI* buttons = view->GetZoomUI();
    // The steps build on each other, so their order matters: z goes 1.1, 1.21, then 1.21 x 0.9 =
    // 1.089. One step in and one out do not cancel: x ends at 1.1 x 0.9 = 0.99.
    const struct
    {
        const char* button;
        double x, z;
    } steps[] = {
        {"pushButton2DZoomIn", 1.0, 1.1},
        {"pushButton2DZoomIn", 1.0, 1.21},
        {"pushButton2DZoomOut", 1.0, 1.089},
        {"pushButton2DHZoomIn", 1.1, 1.089},
        {"pushButton2DHZoomOut", 0.99, 1.089},
    };
    for (const auto& step : steps) {
        auto* button = buttons->findChild<QAbstractButton*>(step.button);
        ASSERT_TRUE(button) << step.button;
        button->click();
        EXPECT_NEAR(step.x, Plot()->xScale(), 1e-9) << step.button;
        EXPECT_NEAR(1.0, Plot()->yScale(), 1e-9);
        EXPECT_NEAR(step.z, Plot()->zScale(), 1e-9) << step.button;
    }
    // Values far from the defaults, so that a restored view can be told from one that was never
    // changed.
    Plot()->setRotation(45, 5, 90);
    Plot()->setZoom(2.0);

    buttons->findChild<QAbstractButton*>("pushButton2DScaleReset")->click();
    // The button only discards the axes. The rotation stays at 45 until the next update builds new
    // axes and restores rotation, zoom and scales along with them.
    EXPECT_FALSE(view->HasAxes());
    EXPECT_DOUBLE_EQ(45, Plot()->xRotation());
    record.Publish(Ramps(2048, Spectrum3DDrawViewBase::kMaxTracks));
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_DOUBLE_EQ(20, Plot()->xRotation());
    EXPECT_DOUBLE_EQ(0, Plot()->yRotation());
    EXPECT_DOUBLE_EQ(32, Plot()->zRotation());
    EXPECT_DOUBLE_EQ(0.9, Plot()->zoom());
    EXPECT_DOUBLE_EQ(1, Plot()->xScale());
    EXPECT_DOUBLE_EQ(1, Plot()->yScale());
    EXPECT_DOUBLE_EQ(1, Plot()->zScale());
}

} // namespace
