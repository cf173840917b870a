// The exposure pane on a simulated Orvek 880: refreshes that write nothing,
// the exposure slider over the exposure table, the seconds / milliseconds /
// microseconds split with its carries and borrows, the automatic states, the
// wheel guard, the save lock-out and the bit depth.
#include "Soon.h"
#include "camera/ExposureUI.h"

#include "CameraManager.h"
#include "CustomSlider.h"
#include "FedFrameRate.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "HVQLineEdit.h"
#include "Orvek880DeviceCore.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"
#include "PWDeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

using OrvekCamera = Probe<Orvek880DeviceCore>;

// Drives the exposure pane through its own widgets and then checks two sides: what the widgets
// show and what reached the simulated camera. A fixture opens the camera first and builds the pane
// after it, and takes them down in reverse. Most tests refresh the pane once, act on a box,
// slider, list or button, and compare both sides. The first fixture has a camera with one-shot
// automatic exposure, the later ones a camera with continuous automatic exposure and one with a
// single bit depth. Managers are singletons shared by the tests, so a test or fixture that changes
// a mode there sets it back.
class ExposurePaneTest : public PaneFixture<OrvekCamera>
{
protected:
    ExposurePaneTest() : PaneFixture("orvek880:256x256") {}

    void SetUp() override
    {
        PaneFixture::SetUp();
        // The null parent makes the test the owner, through the unique_ptr. The cast is unchecked
        // and relies on the factory returning an ExposureUI.
        pane.reset(static_cast<ExposureUI*>(PanelDeck::GetExposureUI(nullptr)));
        pane->resize(584, 644);
        pane->show();
    }
    void TearDown() override
    {
        // The pane is destroyed before the base fixture takes the camera down, so no pane outlives
        // the camera it shows.
        pane.reset();
        PaneFixture::TearDown();
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }
    QSpinBox* Seconds() const { return Find<QSpinBox>("spinBoxSecond"); }
    QSpinBox* Milliseconds() const { return Find<QSpinBox>("spinBoxMillisecond"); }
    QSpinBox* Microseconds() const { return Find<QSpinBox>("spinBoxMicrosecond"); }
    QSlider* ExposureSlider() const { return Find<QSlider>("horizontalSliderExposureTime"); }
    // In milliseconds, read from the simulator and not from the pane, so that a wrong display
    // cannot hide a wrong camera value.
    double SimExposureMs() const { return SimProp(HLCAM_PROP_EXPOSURE_TIME); }
    // The three boxes as "s ms us".
    QString Split() const
    {
        return QString("%1 %2 %3").arg(Seconds()->value()).arg(Milliseconds()->value()).arg(Microseconds()->value());
    }
    // Sets the exposure on the camera object, past the pane's widgets, and then refreshes so that
    // the boxes show it. Tests use it to choose a starting point.
    void SetExposure(double ms)
    {
        camera->SetExposureTime(ms);
        pane->UpdatePanelDeck();
    }

    std::unique_ptr<ExposureUI> pane;
};

TEST_F(ExposurePaneTest, RefreshFillsListsAndRangesAndCallsNoSetter)
{
    // Taken before the refreshes, because a refresh may write the target again. The comparison
    // below shows that the value written is the one already there.
    const double target = SimProp(HLCAM_PROP_TARGET);
    // Forgets the calls made while the fixture was set up, so that the counts belong to the two
    // refreshes alone.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    ExpectNoSetterButTheTargetReapplied(2);
    // A refresh that did nothing would also call no setter. Reads must therefore be seen as well.
    EXPECT_GT(HLCAM_Sim_GetCallCount("HLCAM_Prop_GetValue"), 0);
    EXPECT_EQ(target, SimProp(HLCAM_PROP_TARGET));

    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(DockShell::PANE_EXPOSURE, pane->GetPanelDeckType());
    EXPECT_EQ("Exposure Control", pane->GetPanelDeckTitle());

    auto* resolution = Find<QComboBox>("comboBoxResolution");
    ASSERT_EQ(3, resolution->count());
    for (int i = 0; i < resolution->count(); ++i)
        EXPECT_EQ(resolution->itemText(i), resolution->itemData(i, Qt::ToolTipRole).toString());
    EXPECT_FALSE(resolution->isHidden());
    // One-shot automatic exposure: "AE Once", no continuous mode.
    EXPECT_EQ(1, Find<QComboBox>("comboBoxExposureMode")->count());
    EXPECT_FALSE(Find<QPushButton>("pushButtonOnceAE")->isHidden());
    auto* depth = Find<QComboBox>("comboBoxDepth");
    EXPECT_EQ(2, depth->count());
    EXPECT_FALSE(depth->isHidden());
    EXPECT_TRUE(Find<QLabel>("labelDepthValue")->isHidden());

    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
    EXPECT_EQ(exposure->GetSliderExposureTimeRangeMax(), ExposureSlider()->maximum());
    EXPECT_EQ(exposure->GetSExpTimeMax(), Seconds()->maximum());
    // The range is wider than 0 to 999 on purpose: a step to -1 or 1000 has to be a legal box
    // value before it can be turned into a borrow or a carry. With keyboard tracking off,
    // half-typed numbers are not reported.
    for (QSpinBox* box : {Milliseconds(), Microseconds()}) {
        EXPECT_EQ(-100, box->minimum());
        EXPECT_EQ(1500, box->maximum());
        EXPECT_FALSE(box->keyboardTracking());
    }
    // The boxes show the camera's exposure.
    SetExposure(1234.567);
    EXPECT_EQ("1 234 567", Split());
}

// The slider holds an index into the exposure table and not a time, so the expected exposure is
// looked up at the same position.
TEST_F(ExposurePaneTest, SliderPositionSetsThatEntryOfTheExposureTable)
{
    pane->UpdatePanelDeck();
    const QList<double> table = ExposureControlManager::GetInstance()->GetExposureTimeList();
    ASSERT_GT(table.size(), 10);
    for (int position : {3, table.size() / 2, table.size() - 40}) {
        ExposureSlider()->setValue(position);
        // The tolerance of 0.001 ms is one microsecond, which leaves room for table entries that
        // are not whole microseconds.
        EXPECT_NEAR(table[position], SimExposureMs(), 1e-3) << position;
        // The boxes follow, the slider stays where it was put.
        const quint64 us = ExposureControlManager::GetInstance()->GetExpTime();
        // The manager's time is in whole microseconds: 1234567 / 1000000 gives 1 s, and 1234567 /
        // 1000 % 1000 gives 234 ms.
        EXPECT_EQ(int(us / 1000000), Seconds()->value());
        EXPECT_EQ(int(us / 1000 % 1000), Milliseconds()->value());
        // Filling the boxes must not feed back and move the slider to a neighbouring entry.
        EXPECT_EQ(position, ExposureSlider()->value());
    }
}

// A box may step outside 0 to 999, and the refresh then spreads the total over the three boxes
// again. From 5.0 ms the microsecond box goes from 0 to -1, the total is 5000 - 1 = 4999 us, and
// the boxes read "0 4 999". From 1999.0 ms one second less leaves 999 ms.
TEST_F(ExposurePaneTest, BoxStepsCarryAndBorrowThroughTheRefresh)
{
    pane->UpdatePanelDeck();
    struct Case {
        double startMs;
        const char* box;
        int steps;
        const char* split;
    } cases[] = {
        {999.0, "spinBoxMillisecond", 1, "1 0 0"},
        {1000.0, "spinBoxMillisecond", -1, "0 999 0"},
        {5.0, "spinBoxMicrosecond", -1, "0 4 999"},
        {2.999, "spinBoxMicrosecond", 1, "0 3 0"},
        {1999.0, "spinBoxSecond", -1, "0 999 0"},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, so no case depends on the result of the one before.
        SetExposure(c.startMs);
        Find<QSpinBox>(c.box)->stepBy(c.steps);
        EXPECT_EQ(c.split, Split()) << c.startMs << " " << c.box;
        const QStringList parts = QString(c.split).split(' ');
        // Puts the expected split together again, for example "0 4 999" as 0 * 1000 + 4 + 0.999 =
        // 4.999 ms, and holds the camera to it. Boxes that only looked right would fail here.
        EXPECT_NEAR(parts[0].toInt() * 1000 + parts[1].toInt() + parts[2].toInt() / 1000.0, SimExposureMs(), 1e-6);
    }
}

TEST_F(ExposurePaneTest, TypedMillisecondsApplyOnEnterAndSplit)
{
    pane->UpdatePanelDeck();
    SetExposure(200.0);
    QSpinBox* box = Milliseconds();
    box->setFocus();
    // With the old 200 selected, the typed digits replace it instead of being inserted into it.
    box->selectAll();
    QTest::keyClicks(box, "1500");
    EXPECT_NEAR(200.0, SimExposureMs(), 1e-6); // keyboard tracking is off
    QTest::keyClick(box, Qt::Key_Return);
    // 1500 is the upper limit of the box, so it is accepted whole. With the seconds at 0 the total
    // is 1500 ms, which the refresh splits into 1 s and 500 ms.
    EXPECT_NEAR(1500.0, SimExposureMs(), 1e-6);
    EXPECT_EQ("1 500 0", Split());
}

// The exposure step in milliseconds becomes the step of the microsecond box, cut to a whole
// number: 0.0257 ms is 25.7 us and gives 25. From a step of 1 ms upward the box and its label are
// disabled, while the millisecond box stays usable even at 2.5 ms.
TEST_F(ExposurePaneTest, MicrosecondStepFollowsTheExposureStep)
{
    QLabel* usLabel = Find<QLabel>("labelMicrosecond");
    struct Case {
        double step;
        int usStep;
        bool usEnabled;
    } cases[] = {{0.001, 1, true}, {0.0257, 25, true}, {0.5, 500, true}, {1.0, 1000, false}, {2.5, 2500, false}};
    for (const Case& c : cases) {
        // The step is changed on the probe itself, so the pane learns of it only through the
        // refresh that follows.
        camera->step = c.step;
        pane->UpdatePanelDeck();
        EXPECT_EQ(c.usStep, Microseconds()->singleStep()) << c.step;
        EXPECT_EQ(c.usEnabled, Microseconds()->isEnabled()) << c.step;
        EXPECT_EQ(c.usEnabled, usLabel->isEnabled()) << c.step;
        EXPECT_TRUE(Milliseconds()->isEnabled());
    }
}

TEST_F(ExposurePaneTest, OnceButtonRunsOneShotUntilTheCameraSettles)
{
    pane->UpdatePanelDeck();
    auto* once = Find<QPushButton>("pushButtonOnceAE");
    ASSERT_TRUE(once->isEnabled());
    // A dark start, so that the camera has something to settle.
    SetExposure(0.05);
    LiveView* live = LiveView::GetInstance();
    ASSERT_TRUE(live->StartPreview());
    CameraManager* poll = CameraManager::GetInstance();
    poll->SetRoundPauseMs(20);
    // A rate measured at the exposure set is not one of the exposures the
    // camera chooses from the click on: it is measured anew.
    FedFrameRate fed;
    // There must be a measured rate before the click. Otherwise the 0 expected after it would
    // prove nothing.
    ASSERT_GT(fed.Stream(40, 1100, StreamPace::Of(camera.get())), 0.0f);

    QTest::mouseClick(once, Qt::LeftButton);
    EXPECT_EQ(0.0f, fed.fps->GetFps()) << "the rate at the exposure before the click";
    // The option reads 2 while a one-shot run is under way and 0 once it has ended. The continuous
    // mode tested further down reads 1.
    EXPECT_EQ(2, SimCapa(HLCAM_CAPA_AUTO_EXPOSURE));
    EXPECT_TRUE(poll->IsAEOncePending());
    // While the camera is choosing the exposure, neither a second click nor a slider move may
    // interfere with it.
    EXPECT_FALSE(once->isEnabled());
    EXPECT_FALSE(ExposureSlider()->isEnabled());

    // The status poll sees the camera back at 0 and reports it once.
    QSignalSpy reports(poll, &CameraManager::signalUpdateAEOnce);
    // Started only after the spy is connected, so that a report from the very first round is
    // counted too.
    poll->Start();
    ASSERT_SOON(once->isEnabled(), 30000);
    // The poll is stopped before the reports are counted, so the count of one covers the whole
    // run.
    poll->Stop();
    live->StopPreview();
    EXPECT_EQ(1, reports.count());
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_EXPOSURE));
    EXPECT_FALSE(poll->IsAEOncePending());
    EXPECT_TRUE(ExposureSlider()->isEnabled());
    EXPECT_GT(SimExposureMs(), 0.05); // the camera brightened the image
    EXPECT_EQ(int(ExposureControlManager::GetInstance()->GetExpTime() / 1000 % 1000), Milliseconds()->value());

    // Not in a trigger mode; the trigger manager's change refreshes the pane.
    TriggerManager* trigger = TriggerManager::GetInstance();
    trigger->StoreTriggerMode(4);
    // Storing the mode and announcing it are separate calls here. The pane is refreshed by the
    // signal, so the button is checked after it.
    emit trigger->signalTriggerModeChanged();
    EXPECT_FALSE(once->isEnabled());
    // Besides checking that the button comes back, this returns the shared trigger manager to mode
    // 0 for the tests that follow.
    trigger->StoreTriggerMode(0);
    emit trigger->signalTriggerModeChanged();
    EXPECT_TRUE(once->isEnabled());
}

TEST_F(ExposurePaneTest, WheelOverWatchedControlsChangesNothing)
{
    pane->UpdatePanelDeck();
    SetExposure(250.0);
    // SetExposure itself calls a setter, so the counts are cleared after it and before the wheel
    // events.
    HLCAM_Sim_ResetCallCounts();
    for (const char* name : {"spinBoxSecond", "spinBoxMillisecond", "spinBoxMicrosecond", "horizontalSliderBrightness",
                             "horizontalSliderExposureTime", "horizontalSliderGain"}) {
        QWidget* widget = Find<QWidget>(name);
        // A disabled widget ignores the wheel by itself. Enabling each one makes sure that the
        // guard is what stops the event.
        widget->setEnabled(true);
        const QPoint at(widget->width() / 2, widget->height() / 2);
        // An angle delta of 120 is one notch of an ordinary mouse wheel, enough to step an
        // unguarded spin box or slider.
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(0, 120), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_NEAR(250.0, SimExposureMs(), 1e-6);
}

TEST_F(ExposurePaneTest, SaveRunningDisablesThePaneUntilItEnds)
{
    pane->UpdatePanelDeck();
    ASSERT_TRUE(pane->isEnabled());
    // No save is run: the signal alone has to disable the pane. The state is waited for instead of
    // being read at once, so a queued delivery passes as well.
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(true);
    ASSERT_SOON(!pane->isEnabled(), 5000);
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(false);
    ASSERT_SOON(pane->isEnabled(), 5000);
}

TEST_F(ExposurePaneTest, DepthChangeSetsTheCameraAroundARestoredPreview)
{
    pane->UpdatePanelDeck();
    LiveView* live = LiveView::GetInstance();
    ASSERT_TRUE(live->StartPreview());
    auto* depth = Find<QComboBox>("comboBoxDepth");
    // Picks the entry that is not current, because setting the current index again would emit no
    // change and leave the camera untouched.
    const int other = depth->currentIndex() == 0 ? 1 : 0;
    const int before = camera->GetBitOfDepth();
    depth->setCurrentIndex(other);
    EXPECT_NE(before, camera->GetBitOfDepth());
    EXPECT_EQ(camera->GetBitOfDepth(), SimCapa(HLCAM_CAPA_BIT_DEPTH));
    // The preview was running before the change, so it has to be running after it too, whatever
    // was done to it in between.
    EXPECT_TRUE(live->IsPreviewRunning());
    live->StopPreview();
}

TEST_F(ExposurePaneTest, NoCameraLeavesThePaneAsItIs)
{
    // Only the current camera is cleared. The fixture still holds the camera object, which is made
    // current again at the end so that the teardown finds what the set-up left.
    OrvekCamera::MakeCurrent(nullptr);
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    // The slots are called directly, since each of them has to cope with no current camera. The
    // pane stays enabled although a running save is reported to it.
    pane->onFrameSaveThreadRunningChanged(true);
    pane->slotMouseMoveOnLineEditFrameRate();
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_TRUE(pane->isEnabled());
    // No refresh with a camera has run in this test, so the list is still as the constructor left
    // it.
    EXPECT_EQ(0, Find<QComboBox>("comboBoxResolution")->count());
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
    OrvekCamera::MakeCurrent(camera.get());
}

TEST_F(ExposurePaneTest, FrameRateEditShowsTheLimitAndAppliesOnEnter)
{
    pane->UpdatePanelDeck();
    auto* edit = Find<HVQLineEdit>("lineEditFrameRate");
    if (!edit->isHidden()) {
        edit->setText("12.5");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_NEAR(12.5, camera->GetFrameRate(), 0.05);
        // After Enter the edit shows the rate the camera reports, with two decimals, and not the
        // typed text: exactly 12.5 would read "12.50".
        EXPECT_EQ(QString::number(camera->GetFrameRate(), 'f', 2), edit->text());
    }
    QSignalSpy moves(edit, &HVQLineEdit::signalMouseMove);
    // A move with no button held, as when the pointer only passes over the edit. This is what
    // brings up the limit as a tooltip.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &move);
    EXPECT_EQ(1, moves.count());
    if (camera->IsSupportMaxFrameRate()) {
        EXPECT_TRUE(edit->toolTip().startsWith("Parameter max: "));
    }
}

// A new exposure time or frame rate set in the pane: the frames come at
// another pace from then on, and the rate is measured anew from them (0
// until they give one). It used to stay at the pace before until a window
// of the new frames closed, and a capture started meanwhile was sized and
// its video played by it (50 times too fast once 10 ms became 500 ms). A
// refresh, which sets nothing, keeps the rate.
TEST_F(ExposurePaneTest, ANewExposureOrFrameRateIsMeasuredAnewFromTheFramesAfterIt)
{
    pane->UpdatePanelDeck();
    SetExposure(10.0);
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    // Frames 10 ms apart give 1000 / 10 = 100 frames per second, and 1100 ms of them are enough
    // for a rate to be there.
    const auto measureAHundredFps = [&fed] {
        ASSERT_FLOAT_EQ(100.0f, fed.Stream(10, 1100));
        fed.RealClock();
    };
    measureAHundredFps();
    pane->UpdatePanelDeck();
    EXPECT_FLOAT_EQ(100.0f, fps->GetFps()) << "a refresh";

    QSpinBox* box = Milliseconds();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "500");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_NEAR(500.0, SimExposureMs(), 1e-6);
    EXPECT_EQ(0.0f, fps->GetFps()) << "the new exposure";

    // The exposure change has already cleared the rate. It is measured again so that the 0 after
    // the frame rate edit can come from that edit alone.
    measureAHundredFps();
    auto* edit = Find<HVQLineEdit>("lineEditFrameRate");
    ASSERT_TRUE(edit && !edit->isHidden());
    edit->setText("2");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_NEAR(2.0, camera->GetFrameRate(), 0.05);
    EXPECT_EQ(0.0f, fps->GetFps()) << "the new frame rate";
}

// A camera with continuous automatic exposure only and no metering level,
// in the industry use area, where the pane offers the target.
class ContinuousCamera : public Probe<USBDeviceCore>
{
public:
    using Probe::Probe;
    bool IsSupportPixelRatio() override { return false; }
};

// Differs from the first fixture in building the pane directly instead of through the factory, and
// in switching the use area. Industry mode is set before the pane is constructed and reset after
// it is gone, because the manager is shared with the other tests.
class ContinuousExposurePaneTest : public PaneFixture<ContinuousCamera>
{
protected:
    ContinuousExposurePaneTest() : PaneFixture("vantoraf12:160x120") {}
    void SetUp() override
    {
        PaneFixture::SetUp();
        UseAreaManager::GetInstance()->SetIndustryMode(true);
        pane = std::make_unique<ExposureUI>();
        pane->show();
    }
    void TearDown() override
    {
        pane.reset();
        UseAreaManager::GetInstance()->SetIndustryMode(false);
        PaneFixture::TearDown();
    }
    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }

    std::unique_ptr<ExposureUI> pane;
};

TEST_F(ContinuousExposurePaneTest, AutoSwapsTheExposureControlsForTheTarget)
{
    pane->UpdatePanelDeck();
    auto* mode = Find<QComboBox>("comboBoxExposureMode");
    auto* exposure = Find<QSlider>("horizontalSliderExposureTime");
    auto* target = Find<QSlider>("horizontalSliderBrightness");
    // Guards the uses of index 1 below. Index 0 is the manual mode and index 1 the automatic one.
    ASSERT_GE(mode->count(), 2);
    EXPECT_EQ("Auto", mode->itemText(1));
    EXPECT_TRUE(Find<QPushButton>("pushButtonOnceAE")->isHidden());
    EXPECT_FALSE(target->isHidden());
    EXPECT_EQ(16, target->minimum());
    EXPECT_EQ(240, target->maximum());
    EXPECT_TRUE(exposure->isEnabled());
    EXPECT_FALSE(target->isEnabled());

    // Automatic exposure and the target trade places: the exposure slider, the boxes and their
    // label are disabled and the target slider is enabled. Going back to index 0 reverses this.
    mode->setCurrentIndex(1);
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_AUTO_EXPOSURE));
    for (const char* name : {"horizontalSliderExposureTime", "spinBoxSecond", "spinBoxMillisecond", "spinBoxMicrosecond",
                             "labelExposureTime"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(target->isEnabled());
    EXPECT_TRUE(Find<QLabel>("labelValueBrightness")->isEnabled());
    target->setValue(100);
    EXPECT_NEAR(100, SimProp(HLCAM_PROP_TARGET), 1e-9);
    EXPECT_EQ("100", Find<QLabel>("labelValueBrightness")->text());

    mode->setCurrentIndex(0);
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_EXPOSURE));
    EXPECT_TRUE(exposure->isEnabled());
    EXPECT_FALSE(target->isEnabled());
}

// A unit can be used only if the longest exposure reaches it: 900 ms is less than a second, so the
// seconds go, and 0.9 ms leaves the microseconds alone. The labels follow their boxes.
TEST_F(ContinuousExposurePaneTest, ShortLongestExposuresDisableTheLargerUnits)
{
    struct Case {
        double maxMs;
        bool seconds;
        bool milliseconds;
    } cases[] = {{5000.0, true, true}, {900.0, false, true}, {0.9, false, false}};
    for (const Case& c : cases) {
        camera->maxExposure = c.maxMs;
        pane->UpdatePanelDeck();
        EXPECT_EQ(c.seconds, Find<QSpinBox>("spinBoxSecond")->isEnabled()) << c.maxMs;
        EXPECT_EQ(c.seconds, Find<QLabel>("labelSecond")->isEnabled()) << c.maxMs;
        EXPECT_EQ(c.milliseconds, Find<QSpinBox>("spinBoxMillisecond")->isEnabled()) << c.maxMs;
        EXPECT_EQ(c.milliseconds, Find<QLabel>("labelMillisecond")->isEnabled()) << c.maxMs;
        EXPECT_TRUE(Find<QSpinBox>("spinBoxMicrosecond")->isEnabled()) << c.maxMs;
    }
}

TEST_F(ContinuousExposurePaneTest, StatusPollShowsWhatAutomaticExposureChose)
{
    pane->UpdatePanelDeck();
    Find<QComboBox>("comboBoxExposureMode")->setCurrentIndex(1);
    // The camera chose another exposure and gain by itself.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_EXPOSURE_TIME, 1234.5, 0));
    // Written through the SDK handle, past the camera object and the pane, so that only a poll can
    // carry the new values to the widgets.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_GLOBAL_GAIN, 77, 0));
    auto* gain = Find<QSlider>("horizontalSliderGain");
    // A disabled gain slider is taken as gain under automatic control. Only then is the pane
    // expected to follow the gain.
    const bool gainAutomatic = !gain->isEnabled();
    CameraManager::GetInstance()->PollOnce();
    ASSERT_SOON((Find<QSpinBox>("spinBoxSecond")->value()) == (1), 5000);
    EXPECT_EQ(234, Find<QSpinBox>("spinBoxMillisecond")->value());
    EXPECT_EQ(500, Find<QSpinBox>("spinBoxMicrosecond")->value());
    const QList<double> table = ExposureControlManager::GetInstance()->GetExposureTimeList();
    const int position = Find<QSlider>("horizontalSliderExposureTime")->value();
    // The exposure manager's slider position: the last entry not above it.
    EXPECT_LE(table[position], 1234.5);
    // Together with the check above, this places 1234.5 between two neighbouring entries. The last
    // position is tested first because it has no next entry to read.
    EXPECT_TRUE(position == table.size() - 1 || table[position + 1] > 1234.5);
    if (gainAutomatic) {
        EXPECT_EQ(77, gain->value());
        EXPECT_EQ("77", Find<QLabel>("labelValueGain")->text());
    }
}

TEST_F(ExposurePaneTest, Screenshot)
{
    pane->UpdatePanelDeck();
    SetExposure(1234.5);
    // A false return skips the test instead of failing it, so runs without a screenshot directory
    // still pass.
    if (!WriteScreenshot(pane.get(), "exposure-orvek880"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

// A 16-bit-only camera: one depth, shown as a text instead of a list.
class SingleDepthPaneTest : public PaneFixture<Probe<PWDeviceCore>>
{
protected:
    SingleDepthPaneTest() : PaneFixture("pw7362mcl:128x128") {}
};

TEST_F(SingleDepthPaneTest, ShowsTheOnlyDepthAsText)
{
    // The pane is a local, so it is destroyed at the end of the test body, before the fixture
    // takes the camera down.
    ExposureUI pane;
    pane.UpdatePanelDeck();
    EXPECT_TRUE(pane.findChild<QComboBox*>("comboBoxDepth")->isHidden());
    auto* depth = pane.findChild<QLabel*>("labelDepthValue");
    EXPECT_FALSE(depth->isHidden());
    EXPECT_EQ("16bit", depth->text());
}

} // namespace
