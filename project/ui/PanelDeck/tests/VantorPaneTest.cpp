// The exposure pane on the GenICam cameras: the Vantor 23 V2, whose
// automatic-exposure adjust type chooses between gain and exposure by hand,
// and a GigE Vision camera, for which the pane is not shown at all.
#include "camera/ExposureUI.h"
#include "camera/VantorAutoExposureConfigDialog.h"

#include "NewGenIDeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "Vantor23V2DeviceCore.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// Checks which exposure controls a refresh enables and which lists it fills on two camera types.
// Settings are mostly made on the camera first and then brought into the pane with
// UpdatePanelDeck, so the widgets show what the refresh read; one slider move at the end tests the
// way back to the camera. Child controls are found by their object names.
class VantorPaneTest : public PaneFixture<Probe<Vantor23V2DeviceCore>>
{
protected:
    VantorPaneTest() : PaneFixture("vantor23v2:128x96") {}
};

TEST_F(VantorPaneTest, AdjustTypeChoosesWhichControlIsByHand)
{
    // Created without a parent, so the unique_ptr is the owner; the cast below relies on the
    // widget being an ExposureUI.
    std::unique_ptr<QWidget> widget(PanelDeck::GetExposureUI(nullptr));
    auto* pane = static_cast<ExposureUI*>(widget.get());
    EXPECT_TRUE(pane->IsSupport());
    auto* gain = pane->findChild<QSlider*>("horizontalSliderGain");
    auto* exposure = pane->findChild<QSlider*>("horizontalSliderExposureTime");
    auto* milliseconds = pane->findChild<QSpinBox*>("spinBoxMillisecond");
    auto* config = pane->findChild<QPushButton*>("pushButtonAutoExposureConfig");
    ASSERT_TRUE(gain && exposure && milliseconds && config);

    // Type 1 leaves the gain by hand, type 2 the exposure, and type 0 neither of them.
    struct Case {
        int type;
        bool gainByHand;
        bool exposureByHand;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        camera->SetAutoExposureAjustType(c.type);
        // Reset after the type is set, so that call is not counted as part of the refresh.
        HLCAM_Sim_ResetCallCounts();
        pane->UpdatePanelDeck();
        ExpectNoSetterButTheTargetReapplied(1);
        EXPECT_FALSE(gain->isHidden());
        EXPECT_FALSE(config->isHidden()) << c.type;
        EXPECT_EQ(c.gainByHand, gain->isEnabled()) << c.type;
        EXPECT_EQ(c.exposureByHand, exposure->isEnabled()) << c.type;
        EXPECT_EQ(c.exposureByHand, milliseconds->isEnabled()) << c.type;
    }

    EXPECT_EQ(2, pane->findChild<QComboBox*>("comboBoxResolution")->count());

    // Manual exposure: the configuration button goes, both are by hand.
    camera->SetAutoExposure(0);
    pane->UpdatePanelDeck();
    EXPECT_TRUE(config->isHidden());
    EXPECT_TRUE(gain->isEnabled());
    EXPECT_TRUE(exposure->isEnabled());
    // Counted from the slider's minimum, so the value does not depend on a range that starts at
    // zero.
    gain->setValue(gain->minimum() + 50);
    EXPECT_EQ(gain->minimum() + 50, static_cast<int>(camera->GetGlobalGain()));
}

class GigEPaneTest : public PaneFixture<Probe<NewGenIDeviceCore>>
{
protected:
    GigEPaneTest() : PaneFixture("ze990gige:320x256") {}
};

TEST_F(GigEPaneTest, IsNotSupportedAndItsRefreshDoesNothing)
{
    std::unique_ptr<QWidget> widget(PanelDeck::GetExposureUI(nullptr));
    auto* pane = static_cast<ExposureUI*>(widget.get());
    EXPECT_FALSE(pane->IsSupport());
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());
    // Empty lists show that the refresh filled nothing, beyond sending nothing to the camera.
    EXPECT_EQ(0, pane->findChild<QComboBox*>("comboBoxExposureMode")->count());
    EXPECT_EQ(0, pane->findChild<QComboBox*>("comboBoxResolution")->count());
}

TEST_F(VantorPaneTest, Screenshot)
{
    ExposureUI pane;
    pane.resize(584, 400);
    // Type 1 gives a picture with the gain enabled and the exposure disabled.
    camera->SetAutoExposureAjustType(1);
    pane.UpdatePanelDeck();
    if (!WriteScreenshot(&pane, "exposure-vantor23v2"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    VantorAutoExposureConfigDialog dialog(&pane);
    WriteScreenshot(&dialog, "vantor-dialog-vantor23v2");
}

} // namespace
