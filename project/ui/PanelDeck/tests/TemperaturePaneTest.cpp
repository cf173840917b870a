// The cooling pane: what a refresh shows (and that it writes nothing), the
// read-out, the target with its fogging warning, the TEC and fan controls
// with their confirmations, and the latched over-temperature alarm.
#include "camera/TemperatureUI.h"

#include "CameraLogManager.h"
#include "KR14BWDeviceCore.h"
#include "Orvek880BSIZDZGDeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "Pemba14DeviceCore.h"
#include "PanelDeck.h"
#include "TemperaturePaneFixture.h"
#include "USBDeviceCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

constexpr int kFanCapa = 7;
constexpr int kTecCapa = 59;
// The tests expect this property to hold 200 + 10 * degrees: a target of -15 reads back as 50, and
// -50 as -300.
constexpr int kTargetProp = 43; // the cooling target as written reads back here

// The pane as the pane plug-in builds it, refreshed once.
std::unique_ptr<TemperatureUI> NewPane()
{
    // The unique_ptr owns the pane, so it is destroyed when the test body ends, before the
    // fixture's TearDown. The static_cast is not checked at run time: GetTemperatureUI has to
    // return a TemperatureUI.
    std::unique_ptr<TemperatureUI> pane(static_cast<TemperatureUI*>(PanelDeck::GetTemperatureUI(nullptr)));
    pane->UpdatePanelDeck();
    return pane;
}

// ---- a cooled camera with three fan gears and a TEC ----------------------------------------------

class CooledPaneTest : public CoolingPaneFixture<Orvek880DeviceCore>
{
protected:
    // The template argument picks the device class and the string the simulated model. The two
    // vary independently: further down the same class runs with another model, and one model runs
    // under two classes.
    CooledPaneTest() : CoolingPaneFixture("orvek880:256x256") {}
};

TEST_F(CooledPaneTest, RefreshShowsTheCameraAndWritesNothing)
{
    // Built by hand instead of through NewPane, because the read-out is checked before any refresh
    // has run.
    std::unique_ptr<TemperatureUI> pane(static_cast<TemperatureUI*>(PanelDeck::GetTemperatureUI(nullptr)));
    EXPECT_EQ(DockShell::PANE_TEMPERATURE, pane->GetPanelDeckType());
    EXPECT_EQ("Temperature Control", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ("0", Child<QLabel>(pane.get(), "labelValueTemp")->text());

    // Reset after construction, so the count covers just the two refreshes. The second one meets
    // widgets that are already filled; a change signal fired while refilling them must not reach
    // the camera as a write.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    auto* target = Child<QSpinBox>(pane.get(), "spinBoxCool");
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    EXPECT_EQ(-20, target->minimum());
    EXPECT_EQ(40, target->maximum());
    EXPECT_EQ(5, target->singleStep());
    EXPECT_EQ(temperature->GetTargrtTemperature(), target->value());
    EXPECT_FALSE(target->isHidden());
    EXPECT_FALSE(Child<QCheckBox>(pane.get(), "checkBoxTec")->isHidden());
    EXPECT_TRUE(Child<QCheckBox>(pane.get(), "checkBoxTec")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(pane.get(), "checkBoxFan")->isHidden());
    EXPECT_FALSE(fan->isHidden());
    EXPECT_EQ((QStringList{"High", "Medium", "Low"}),
              (QStringList{fan->itemText(0), fan->itemText(1), fan->itemText(2)}));
    EXPECT_EQ(3, fan->count());
    // The list index is the gear number the camera holds, with no mapping between them; the later
    // fan tests rely on this too.
    EXPECT_EQ(SimCapa(kFanCapa), fan->currentIndex());
}

TEST_F(CooledPaneTest, ReadOutShowsTwoDecimals)
{
    auto pane = NewPane();
    // Rounded, not cut off: -9.999 carries over to -10.00, and -50.0 is padded to two decimals.
    const struct {
        double reading;
        const char* shown;
    } cases[] = {{23.456, "23.46"}, {-9.999, "-10.00"}, {-50.0, "-50.00"}};
    for (const auto& c : cases) {
        Reading(c.reading);
        EXPECT_EQ(c.shown, Child<QLabel>(pane.get(), "labelValueTemp")->text()) << c.reading;
    }
}

TEST_F(CooledPaneTest, TecAsksOnlyWhenSwitchedOnAndOffGreysTargetAndFan)
{
    auto pane = NewPane();
    auto* tec = Child<QCheckBox>(pane.get(), "checkBoxTec");
    auto* target = Child<QSpinBox>(pane.get(), "spinBoxCool");
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    {
        // Accepting answerer although no dialog is expected: an unexpected question would be
        // recorded and fail the check below instead of blocking the test.
        DialogAnswerer answerer;
        tec->click(); // off: no question
        EXPECT_TRUE(answerer.shown.isEmpty());
    }
    EXPECT_EQ(0, SimCapa(kTecCapa));
    EXPECT_FALSE(tec->isChecked());
    EXPECT_FALSE(target->isEnabled());
    EXPECT_FALSE(Child<QLabel>(pane.get(), "labelCoolT")->isEnabled());
    EXPECT_FALSE(fan->isEnabled());

    {
        DialogAnswerer no(false);
        // click() flips the box before the pane asks, so a No has to flip it back. The answerer's
        // timer fires only inside an event loop, so the question has to run its own loop within
        // click(); the dialog is therefore already answered on the next line.
        tec->click();
        ASSERT_EQ(1, no.shown.size());
        EXPECT_TRUE(no.shown[0].contains("Please confirm whether to place the camera in the vacuum chamber"));
    }
    EXPECT_EQ(0, SimCapa(kTecCapa));
    EXPECT_FALSE(tec->isChecked());
    EXPECT_FALSE(fan->isEnabled());

    {
        // The refusing answerer is out of scope by now. Two alive at once would both poll the same
        // dialog, and either might answer it first.
        DialogAnswerer yes(true);
        tec->click();
        EXPECT_EQ(1, yes.shown.size());
    }
    EXPECT_EQ(1, SimCapa(kTecCapa));
    EXPECT_TRUE(tec->isChecked());
    EXPECT_TRUE(target->isEnabled());
    EXPECT_TRUE(fan->isEnabled());
}

TEST_F(CooledPaneTest, TargetIsAppliedAndGearsOfAThreeGearFanAskNothing)
{
    auto pane = NewPane();
    DialogAnswerer answerer;
    Child<QSpinBox>(pane.get(), "spinBoxCool")->setValue(-15);
    EXPECT_EQ(-15, temperature->GetTargrtTemperature());
    EXPECT_DOUBLE_EQ(200 - 150, SimProp(kTargetProp)) << "tenths of a degree above the zero offset";
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    // setCurrentIndex emits no change signal for the index already shown, so starting on gear 1
    // would make the next step prove nothing.
    ASSERT_NE(1, fan->currentIndex());
    fan->setCurrentIndex(1);
    EXPECT_EQ(1, SimCapa(kFanCapa));
    EXPECT_TRUE(answerer.shown.isEmpty()) << answerer.shown.join("; ").toStdString();

    QStringList logged;
    // The comparison is exact: any further entry of type 2, or the same two in another order,
    // fails the test.
    for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
        if (entry.logType == 2)
            logged << entry.description;
    EXPECT_EQ((QStringList{"Set Temperature Control", "Set Fan Status To Medium"}), logged);
}

TEST_F(CooledPaneTest, WheelOverTheFanGearChangesNothing)
{
    auto pane = NewPane();
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    const int gear = fan->currentIndex();
    HLCAM_Sim_ResetCallCounts();
    const QPoint at(fan->width() / 2, fan->height() / 2);
    // The steps do not cancel out: from gear 0 a working wheel would end on 2. From gear 2 it
    // would go 1, 2, 2 and end where it began, which only the setter count below reveals.
    for (int delta : {120, -120, -120}) {
        QWheelEvent wheel(at, fan->mapToGlobal(at), QPoint(0, delta), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fan, &wheel);
    }
    EXPECT_EQ(gear, fan->currentIndex());
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

// ---- the over-temperature alarm -------------------------------------------------------------------

TEST_F(CooledPaneTest, AlarmShowsOncePerEpisode)
{
    auto pane = NewPane();
    DialogAnswerer answerer;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetHighTemperatureAlarm(Handle(), 1));
    // Same alarm state on all ten readings: the first opens the dialog and returns once it is
    // answered, the other nine must stay quiet.
    for (int i = 0; i < 10; ++i)
        Reading(30.0);
    ASSERT_EQ(1, answerer.shown.size());
    EXPECT_TRUE(answerer.shown[0].contains("Camera temperature is too high"));

    HLCAM_Sim_SetHighTemperatureAlarm(Handle(), 0);
    // The pane learns of the cleared alarm through a reading. This one re-arms the latch and opens
    // nothing itself.
    Reading(30.0);
    EXPECT_EQ(1, answerer.shown.size());
    HLCAM_Sim_SetHighTemperatureAlarm(Handle(), 1);
    Reading(30.0);
    Reading(30.0);
    EXPECT_EQ(2, answerer.shown.size());

    // The FPGA's own temperature raises it just as well.
    HLCAM_Sim_SetHighTemperatureAlarm(Handle(), 0);
    // Re-arms the latch again, with the alarm flag off and the FPGA at its default 40.0. Without
    // this step the 95.0 below would fall into the running episode and open no dialog.
    Reading(30.0);
    Reading(30.0, 95.0);
    EXPECT_EQ(3, answerer.shown.size());
}

TEST_F(CooledPaneTest, ReadingsWhileTheAlarmIsOpenRaiseNothingMore)
{
    auto pane = NewPane();
    DialogAnswerer answerer;
    // The readings are deferred to the dialog's event loop. Qt does not fire a timer again while
    // its slot is still running, so a second dialog opened directly from this callback would never
    // be answered and the test would hang.
    answerer.whileOpen = [this] {
        // The condition clears and returns while the message is still open.
        QTimer::singleShot(0, [this] {
            Reading(30.0, 40.0);
            Reading(30.0, 95.0);
            Reading(30.0, 95.0);
        });
    };
    // Returns after the message is closed, so the deferred readings have run inside this call,
    // nested in the handling of this very reading.
    Reading(30.0, 95.0);
    EXPECT_EQ(1, answerer.shown.size()) << answerer.shown.join("; ").toStdString();
}

TEST_F(CooledPaneTest, Screenshot)
{
    auto pane = NewPane();
    Reading(-9.87);
    pane->resize(380, pane->sizeHint().height());
    // There is no expectation here, the picture is the result. Without an output directory the
    // test counts as skipped, not passed.
    if (!WriteScreenshot(pane.get(), "TemperatureUI"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

// ---- the alarm of a camera without the read-out -------------------------------------------------

class UncooledPaneTest : public CoolingPaneFixture<USBDeviceCore>
{
protected:
    UncooledPaneTest() : CoolingPaneFixture("vantor8:160x120") {}
};

TEST_F(UncooledPaneTest, AlarmWorksWithTheReadOutHidden)
{
    ASSERT_FALSE(temperature->IsShowTemperatureUI());
    auto pane = NewPane();
    EXPECT_FALSE(pane->IsSupport());
    DialogAnswerer answerer;
    HLCAM_Sim_ResetCallCounts();
    // 31.0 degrees alone raises nothing. The same value does so below once the camera's alarm flag
    // is set, so the flag decides and not the sensor value.
    Reading(31.0);
    EXPECT_TRUE(answerer.shown.isEmpty());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetHighTemperatureAlarm(Handle(), 1));
    Reading(31.0);
    Reading(31.0);
    EXPECT_EQ(1, answerer.shown.size());
    // Still the text from construction after three readings of 31.0: the alarm path runs, but the
    // hidden read-out is not updated.
    EXPECT_EQ("0", Child<QLabel>(pane.get(), "labelValueTemp")->text());
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

// ---- fractional cooling range and the fogging warning --------------------------------------------

class FogPaneTest : public CoolingPaneFixture<KR14BWDeviceCore>
{
protected:
    FogPaneTest() : CoolingPaneFixture("kr14bw:256x256") {}
};

TEST_F(FogPaneTest, FractionalRangeGivesWholeDegreesInStepsOfFive)
{
    auto pane = NewPane();
    double min = 0;
    double max = 0;
    temperature->GetTemperatureRange(min, max);
    EXPECT_NEAR(-50.7, min, 1e-9);
    EXPECT_NEAR(20.9, max, 1e-9);
    auto* target = Child<QSpinBox>(pane.get(), "spinBoxCool");
    // The limits are cut toward zero, which keeps both inside the camera's range. Rounding -50.7
    // and 20.9 would give -51 and 21, targets the camera does not offer.
    EXPECT_EQ(-50, target->minimum());
    EXPECT_EQ(20, target->maximum());
    EXPECT_EQ(5, target->singleStep());
}

TEST_F(FogPaneTest, BelowMinus25TheTargetIsAppliedThenWarned)
{
    auto pane = NewPane();
    auto* target = Child<QSpinBox>(pane.get(), "spinBoxCool");
    // -26 and -25 pin the limit: the warning comes strictly below -25. Neighbouring values differ,
    // because setValue with the value already shown emits no signal.
    const struct {
        int value;
        bool warns;
    } cases[] = {{-26, true}, {-25, false}, {-50, true}, {10, false}};
    for (const auto& c : cases) {
        DialogAnswerer answerer;
        // Neither warning case expects 0 (-26 gives -60, -50 gives -300), so a callback that never
        // ran cannot pass as a match.
        double appliedWhenWarned = 0;
        answerer.whileOpen = [&] { appliedWhenWarned = SimProp(kTargetProp); };
        target->setValue(c.value);
        EXPECT_DOUBLE_EQ(200 + c.value * 10, SimProp(kTargetProp)) << c.value;
        ASSERT_EQ(c.warns ? 1 : 0, answerer.shown.size()) << c.value;
        if (c.warns) {
            EXPECT_TRUE(answerer.shown[0].contains("There is a risk of fogging.")) << c.value;
            EXPECT_DOUBLE_EQ(200 + c.value * 10, appliedWhenWarned) << "applied before the warning";
        }
    }
}

// The same deep-cooling camera under a class without the warning.
class NoFogPaneTest : public CoolingPaneFixture<USBDeviceCore>
{
protected:
    NoFogPaneTest() : CoolingPaneFixture("kr14bw:256x256") {}
};

TEST_F(NoFogPaneTest, OtherModelsNeverWarn)
{
    auto pane = NewPane();
    DialogAnswerer answerer;
    Child<QSpinBox>(pane.get(), "spinBoxCool")->setValue(-50);
    // Shows that the spin box did not clamp the value. Otherwise the missing warning could simply
    // mean that the target never got below -25.
    EXPECT_EQ(-50, temperature->GetTargrtTemperature());
    EXPECT_TRUE(answerer.shown.isEmpty());
}

// ---- a four-gear fan whose last gear stops it for water cooling ----------------------------------

class WaterCoolingPaneTest : public CoolingPaneFixture<Orvek880DeviceCore>
{
protected:
    // Same device class as the three-gear tests with another model, so the number of gears follows
    // from the camera and not from the class.
    WaterCoolingPaneTest() : CoolingPaneFixture("orvek880v2:256x256") {}
};

TEST_F(WaterCoolingPaneTest, FanOffGearAsksFirstAndNoKeepsThePreviousGear)
{
    auto pane = NewPane();
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    ASSERT_EQ(4, fan->count());
    EXPECT_EQ("Off(Water Cooling)", fan->itemText(3));
    // Moves to a gear other than 0 first, so that falling back to the first entry cannot pass for
    // restoring the previous one. No answerer lives here: this change must open no dialog.
    fan->setCurrentIndex(1);
    ASSERT_EQ(1, SimCapa(kFanCapa));

    {
        DialogAnswerer no(false);
        HLCAM_Sim_ResetCallCounts();
        fan->setCurrentIndex(3);
        ASSERT_EQ(1, no.shown.size());
        EXPECT_TRUE(no.shown[0].contains("Water Cooling"));
        EXPECT_TRUE(no.shown[0].contains("water circulator"));
    }
    EXPECT_EQ(1, fan->currentIndex());
    EXPECT_EQ(1, SimCapa(kFanCapa));
    // Putting the list back on gear 1 is itself an index change. If it wrote gear 1 to the camera
    // again, the gear check above would still pass and only this count would show it.
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    {
        DialogAnswerer yes(true);
        fan->setCurrentIndex(3);
        EXPECT_EQ(1, yes.shown.size());
    }
    EXPECT_EQ(3, fan->currentIndex());
    EXPECT_EQ(3, SimCapa(kFanCapa));
}

TEST_F(WaterCoolingPaneTest, WarmSensorSwitchesTheStoppedFanBackOnAndTheListFollows)
{
    auto pane = NewPane();
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    {
        DialogAnswerer yes(true);
        fan->setCurrentIndex(3);
    }
    ASSERT_EQ(3, SimCapa(kFanCapa));
    Reading(-0.1);
    EXPECT_EQ(3, fan->currentIndex());
    // The limit includes zero: -0.1 left the fan stopped, 0.0 brings back gear 0. The list has to
    // follow within the reading, as no refresh is called, and without a question, as no answerer
    // lives here.
    Reading(0.0);
    EXPECT_EQ(0, SimCapa(kFanCapa));
    EXPECT_EQ(0, fan->currentIndex());
}

class SixGearPaneTest : public CoolingPaneFixture<Pemba14DeviceCore>
{
protected:
    SixGearPaneTest() : CoolingPaneFixture("pemba14:256x256") {}
};

TEST_F(SixGearPaneTest, GearThreeIsAnOrdinaryGear)
{
    auto pane = NewPane();
    auto* fan = Child<QComboBox>(pane.get(), "comboBoxFan");
    ASSERT_EQ(6, fan->count());
    EXPECT_EQ("Fan 4", fan->itemText(3));
    DialogAnswerer answerer;
    // Index 3 is the stop gear of the four-gear list above, but here it must neither ask nor be
    // treated as off.
    fan->setCurrentIndex(3);
    EXPECT_TRUE(answerer.shown.isEmpty());
    EXPECT_EQ(3, SimCapa(kFanCapa));
}

// ---- a fan that is only switched on and off -----------------------------------------------------

class FanSwitchPaneTest : public CoolingPaneFixture<Orvek880BSIZDZGDeviceCore>
{
protected:
    FanSwitchPaneTest() : CoolingPaneFixture("orvekzd880bsi:256x256") {}
};

TEST_F(FanSwitchPaneTest, SwitchingOffAsksAndSwitchingOnDoesNot)
{
    auto pane = NewPane();
    auto* fanOn = Child<QCheckBox>(pane.get(), "checkBoxFan");
    EXPECT_FALSE(fanOn->isHidden());
    EXPECT_TRUE(Child<QComboBox>(pane.get(), "comboBoxFan")->isHidden());
    EXPECT_TRUE(Child<QLabel>(pane.get(), "labelFanstatus")->isHidden());
    ASSERT_TRUE(fanOn->isChecked());

    {
        DialogAnswerer no(false);
        // The box is already unchecked when the question appears, so No has to check it again and
        // leave the gear at 0.
        fanOn->click();
        ASSERT_EQ(1, no.shown.size());
        EXPECT_TRUE(no.shown[0].contains("water circulator"));
    }
    EXPECT_TRUE(fanOn->isChecked());
    EXPECT_EQ(0, SimCapa(kFanCapa));

    {
        DialogAnswerer yes(true);
        fanOn->click();
        EXPECT_EQ(1, yes.shown.size());
    }
    EXPECT_FALSE(fanOn->isChecked());
    // Off is stored as gear 3, the value the four-gear list uses for its stopped fan, and on as
    // gear 0.
    EXPECT_EQ(3, SimCapa(kFanCapa));

    {
        DialogAnswerer answerer;
        fanOn->click();
        EXPECT_TRUE(answerer.shown.isEmpty());
    }
    EXPECT_TRUE(fanOn->isChecked());
    EXPECT_EQ(0, SimCapa(kFanCapa));
}

// ---- no camera ------------------------------------------------------------------------------------

TEST_F(CooledPaneTest, WithoutACameraNothingHappens)
{
    auto pane = NewPane();
    // Taken away after the pane was built and refreshed, so its widgets still carry the state of a
    // connected camera.
    Probe<Orvek880DeviceCore>::MakeCurrent(nullptr);
    HLCAM_Sim_ResetCallCounts();
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    Reading(12.0);
    Child<QCheckBox>(pane.get(), "checkBoxTec")->click();
    // Counts all calls, reads included, where the other tests count setters: without a camera even
    // the refresh must not query anything.
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
    // Only rules out that the reading was shown; which text the label keeps is left open.
    EXPECT_NE("12.00", Child<QLabel>(pane.get(), "labelValueTemp")->text());
}

} // namespace
