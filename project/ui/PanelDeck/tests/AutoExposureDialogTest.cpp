// The automatic-exposure dialogs: the metering dialog on a colour USB camera
// with a metering level, the Vantor dialog on the Vantor 23 V2 and, without
// its metering rows, on a USB camera with an exposure limit.
#include "camera/ExposureUI.h"
#include "camera/MeteringAutoExposureConfigDialog.h"
#include "camera/VantorAutoExposureConfigDialog.h"

#include "DeviceProfile.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

// ---- metering dialog -----------------------------------------------------------------------------

class MeteringDialogTest : public PaneFixture<Probe<USBDeviceCore>>
{
protected:
    MeteringDialogTest() : PaneFixture("vantor8:128x96") {}
};

// The camera is given values other than the defaults first, and then each direction is checked:
// camera to dialog, slider to camera, and the Default button to both.
TEST_F(MeteringDialogTest, ShowsTheLevelsAndWritesThemBack)
{
    // 5000 and 100 differ from the 2500 and 120 that the Default button writes further down, so
    // the dialog can show them only if it read the camera.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_METERING_LEVEL, 5000, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_TARGET, 100, 0));
    // Clears the two writes above from the count. The zero expected after construction then means
    // that opening the dialog only reads and does not write the shown values back.
    HLCAM_Sim_ResetCallCounts();
    MeteringAutoExposureConfigDialog dialog;
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ("Auto Exposure Config", dialog.FrameTitle());
    auto* metering = Child<QSlider>(&dialog, "horizontalSliderMeteringLevel");
    auto* targeting = Child<QSlider>(&dialog, "horizontalSliderTargetingLevel");
    // The metering slider carries the property value unchanged, in hundredths of a percent: 5000
    // is labelled "50.00%" and the maximum 10000 stands for 100%.
    EXPECT_EQ(1, metering->minimum());
    EXPECT_EQ(10000, metering->maximum());
    EXPECT_EQ(16, targeting->minimum());
    EXPECT_EQ(240, targeting->maximum());
    EXPECT_EQ(5000, metering->value());
    EXPECT_EQ("50.00%", Child<QLabel>(&dialog, "labelValueMeteringLevel")->text());
    EXPECT_EQ(100, targeting->value());
    // The target label, unlike the metering label, does no scaling: the value 100 is shown as
    // "100%".
    EXPECT_EQ("100%", Child<QLabel>(&dialog, "labelValueBrightness")->text());

    // Moving the slider has to write the camera and renew the label in one step: 1234 / 100 gives
    // "12.34%".
    metering->setValue(1234);
    EXPECT_NEAR(1234, SimProp(HLCAM_PROP_METERING_LEVEL), 1e-9);
    EXPECT_EQ("12.34%", Child<QLabel>(&dialog, "labelValueMeteringLevel")->text());
    targeting->setValue(200);
    EXPECT_NEAR(200, SimProp(HLCAM_PROP_TARGET), 1e-9);

    // Both sliders were moved away from the defaults above (1234 and 200), so a Default button
    // that updated only the camera or only the widgets would fail here.
    QTest::mouseClick(Child<QPushButton>(&dialog, "pushButtonDefault"), Qt::LeftButton);
    EXPECT_NEAR(2500, SimProp(HLCAM_PROP_METERING_LEVEL), 1e-9);
    EXPECT_NEAR(120, SimProp(HLCAM_PROP_TARGET), 1e-9);
    EXPECT_EQ(2500, metering->value());
    EXPECT_EQ(120, targeting->value());
    EXPECT_EQ("25.00%", Child<QLabel>(&dialog, "labelValueMeteringLevel")->text());
}

TEST_F(MeteringDialogTest, PaneOpensItFromTheConfigButton)
{
    ExposureUI pane;
    pane.UpdatePanelDeck();
    auto* config = Child<QPushButton>(&pane, "pushButtonAutoExposureConfig");
    // isHidden looks at the button's own flag, so the pane need not be shown; isVisible would be
    // false here in either case. The assertion stops the test before a hidden button is used to
    // open a dialog.
    ASSERT_FALSE(config->isHidden());
    EXPECT_EQ("MeteringAutoExposureConfigDialog", ClassOfDialogOpenedBy(config));
}

TEST_F(MeteringDialogTest, Screenshot)
{
    MeteringAutoExposureConfigDialog dialog;
    // A false result skips the test rather than failing it, so ordinary runs without an output
    // directory stay green.
    if (!WriteScreenshot(&dialog, "metering-dialog-vantor8"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

TEST_F(MeteringDialogTest, CloseAndEscapeEndTheDialog)
{
    // Each pass builds its own dialog, because the first pass leaves its dialog closed.
    for (bool escape : {false, true}) {
        MeteringAutoExposureConfigDialog dialog;
        dialog.show();
        // Without this check the later expectation would also hold for a dialog that had not been
        // shown at all.
        ASSERT_TRUE(dialog.isVisible());
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(Child<QPushButton>(&dialog, "pushButtonClose"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << escape;
    }
}

// ---- Vantor dialog ---------------------------------------------------------------------------------

using VantorCamera = Probe<Vantor23V2DeviceCore>;

class VantorDialogTest : public PaneFixture<VantorCamera>
{
protected:
    VantorDialogTest() : PaneFixture("vantor23v2:128x96") {}

    // The dialog is built after the base set-up, so its constructor already finds the simulated
    // camera, and it is shown so that tests can check whether it stays open.
    void SetUp() override
    {
        PaneFixture::SetUp();
        dialog = std::make_unique<VantorAutoExposureConfigDialog>();
        dialog->show();
    }
    void TearDown() override
    {
        // The dialog goes first, while what the base fixture provides still exists; the reverse
        // order would leave it alive on a camera that is already torn down.
        dialog.reset();
        PaneFixture::TearDown();
    }
    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(dialog.get(), name);
    }
    // Looking the widget up as QAbstractButton lets one helper serve radio and push buttons.
    // QAbstractButton::click does nothing on a disabled button.
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    std::unique_ptr<VantorAutoExposureConfigDialog> dialog;
};

TEST_F(VantorDialogTest, PaneOpensItFromTheConfigButton)
{
    // Removes the dialog that SetUp opened, so the one found after the click is the one the pane
    // created.
    dialog.reset();
    camera->SetAutoExposureAjustType(0);
    ExposureUI pane;
    pane.UpdatePanelDeck();
    auto* config = Child<QPushButton>(&pane, "pushButtonAutoExposureConfig");
    ASSERT_FALSE(config->isHidden());
    EXPECT_EQ("VantorAutoExposureConfigDialog", ClassOfDialogOpenedBy(config));
}

TEST_F(VantorDialogTest, ShowsTheMeteringRowsAndRangesOfThe23V2)
{
    EXPECT_FALSE(Find<QWidget>("horizontalSliderMeteringLevel")->isHidden());
    EXPECT_FALSE(Find<QWidget>("labelTargetingLevel")->isHidden());
    // Default is hidden where the metering rows are shown; the other USB camera below has it the
    // other way round.
    EXPECT_TRUE(Find<QWidget>("pushButtonDefault")->isHidden());
    EXPECT_FALSE(Find<QWidget>("radioButtonAutoAdjustGain")->isHidden());
    EXPECT_FALSE(Find<QWidget>("spinBoxGainUpperLimit")->isHidden());
    auto* exposureLimit = Find<QSpinBox>("spinBoxExposureUpperLimit");
    EXPECT_EQ(1000, exposureLimit->minimum());
    EXPECT_EQ(1000000, exposureLimit->maximum());
    // The comparison is exact: the unit uses the Greek letter U+03BC, not the micro sign U+00B5,
    // and the numbers repeat the spin box limits.
    EXPECT_EQ(QString::fromUtf8("Range :[1000, 1000000]\u03bcs"), Find<QLabel>("label")->text());
    EXPECT_EQ("Range : [0, 51]", Find<QLabel>("labelGainRange")->text());
    // Slider steps are tenths, so 10 to 1000 means 1.0 to 100.0, and the target maximum 2400 means
    // 240.0.
    EXPECT_EQ(10, Find<QSlider>("horizontalSliderMeteringLevel")->minimum());
    EXPECT_EQ(1000, Find<QSlider>("horizontalSliderMeteringLevel")->maximum());
    EXPECT_EQ(2400, Find<QSlider>("horizontalSliderTargetingLevel")->maximum());
}

TEST_F(VantorDialogTest, SlidersWorkInTenths)
{
    // 125 / 10 = 12.5 reaches the camera. The target slider's 1000 becomes 100.0, and its label
    // drops the empty decimal.
    Find<QSlider>("horizontalSliderMeteringLevel")->setValue(125);
    EXPECT_DOUBLE_EQ(12.5, camera->GetPixelRatio());
    EXPECT_EQ("12.5", Find<QLabel>("labelValueMeteringLevel")->text());
    Find<QSlider>("horizontalSliderTargetingLevel")->setValue(1000);
    EXPECT_DOUBLE_EQ(100.0, camera->GetAutoTargetGray());
    EXPECT_EQ("100", Find<QLabel>("labelValueBrightness")->text());

    // Set behind the dialog's back with a value finer than a slider step. On reading back, 3.14 *
    // 10 is cut to 31 for the slider, while the label keeps the camera's 3.14 instead of 31 / 10 =
    // 3.1.
    camera->SetPixelRatio(3.14);
    Click("radioButtonFullyAuto"); // any change reads everything back
    EXPECT_EQ(31, Find<QSlider>("horizontalSliderMeteringLevel")->value());
    EXPECT_EQ("3.14", Find<QLabel>("labelValueMeteringLevel")->text());
}

TEST_F(VantorDialogTest, AdjustTypeChoosesWhichLimitIsOpen)
{
    QSignalSpy refreshes(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateExposureUI);
    // One row per radio button: the type it must write and which limit boxes are then enabled.
    // Type 1 opens only the exposure limit, 2 only the gain limit, 0 both.
    struct Case {
        const char* radio;
        int type;
        bool exposureLimit;
        bool gainLimit;
    } cases[] = {
        {"radioButtonAutoAdjustExposure", 1, true, false},
        {"radioButtonAutoAdjustGain", 2, false, true},
        {"radioButtonFullyAuto", 0, true, true},
    };
    for (const Case& c : cases) {
        Click(c.radio);
        EXPECT_EQ(c.type, camera->GetAutoExposureAjustType()) << c.radio;
        EXPECT_TRUE(Find<QRadioButton>(c.radio)->isChecked());
        EXPECT_EQ(c.exposureLimit, Find<QSpinBox>("spinBoxExposureUpperLimit")->isEnabled()) << c.radio;
        EXPECT_EQ(c.gainLimit, Find<QSpinBox>("spinBoxGainUpperLimit")->isEnabled()) << c.radio;
    }
    // A lower bound, since one click may emit the signal more than once; three clicks need at
    // least three refreshes.
    EXPECT_GE(refreshes.count(), 3); // the pane behind the dialog refreshes
}

TEST_F(VantorDialogTest, SwitchingFromAutoToGainPriorityKeepsExposureAndTruncatedGain)
{
    Click("radioButtonFullyAuto");
    // What automatic exposure had chosen meanwhile.
    camera->SetExposureTime(37.5);
    camera->SetGlobalGain(123.0);
    // Gain is compared as a whole number because the switch may drop its fraction, while exposure
    // must survive within 1e-6.
    const int gain = static_cast<int>(camera->GetGlobalGain());
    // Read back instead of taken as 37.5, so rounding by the camera does not count as a change
    // caused by the switch. The looser 1e-3 check below ties the result to the requested time.
    const double exposure = camera->GetExposureTime();
    Click("radioButtonAutoAdjustGain");
    EXPECT_EQ(2, camera->GetAutoExposureAjustType());
    EXPECT_NEAR(exposure, camera->GetExposureTime(), 1e-6);
    EXPECT_NEAR(37.5, camera->GetExposureTime(), 1e-3);
    EXPECT_EQ(gain, static_cast<int>(camera->GetGlobalGain()));
}

TEST_F(VantorDialogTest, ExposureLimitAppliesAtOnceGainLimitOnlyOnOk)
{
    // Fully automatic is the type that enables both limit boxes.
    Click("radioButtonFullyAuto");
    auto* exposureLimit = Find<QSpinBox>("spinBoxExposureUpperLimit");
    auto* gainLimit = Find<QSpinBox>("spinBoxGainUpperLimit");
    exposureLimit->setValue(200000);
    EXPECT_EQ(200000, camera->GetExposureAdjustUpperLimit());
    const double gainBefore = SimProp(HLCAM_PROP_MAX_GAIN);
    // Picks a number that differs from the present one (30 becomes 31, anything else becomes 30).
    // An equal value would emit no change, and the next check would prove nothing.
    gainLimit->setValue(gainBefore == 30 ? 31 : 30);
    EXPECT_NEAR(gainBefore, SimProp(HLCAM_PROP_MAX_GAIN), 1e-9);
    // Here the close button applies the gain limit and leaves the exposure limit, written earlier,
    // as it was.
    Click("pushButtonClose");
    EXPECT_NEAR(gainLimit->value(), SimProp(HLCAM_PROP_MAX_GAIN), 1e-9);
    EXPECT_EQ(200000, camera->GetExposureAdjustUpperLimit());
    EXPECT_TRUE(dialog->isVisible()); // "OK" leaves the dialog open
}

// A USB camera with an exposure limit but not the 23 V2.
class VantorDialogOtherCameraTest : public PaneFixture<Probe<Orvek880DeviceCore>>
{
protected:
    VantorDialogOtherCameraTest() : PaneFixture("orvek880:128x128") {}
};

TEST_F(VantorDialogOtherCameraTest, HidesTheMeteringRowsAndShowsDefault)
{
    VantorAutoExposureConfigDialog dialog;
    dialog.show();
    // The rows mix labels and sliders, so they are looked up as plain QWidget; the streamed name
    // tells which one failed.
    for (const char* name : {"labelMeteringLevel", "labelTargetingLevel", "horizontalSliderMeteringLevel",
                             "horizontalSliderTargetingLevel", "labelValueMeteringLevel", "labelValueBrightness"})
        EXPECT_TRUE(Child<QWidget>(&dialog, name)->isHidden()) << name;
    EXPECT_FALSE(Child<QWidget>(&dialog, "pushButtonDefault")->isHidden());
    QTest::mouseClick(Child<QPushButton>(&dialog, "pushButtonClose"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()); // "OK" applies and stays
}

} // namespace
