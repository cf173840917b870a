// The live adjustment pane on simulated cameras: camera ranges and values in
// the slider rows, the image enhancement, grey mode with the white balance
// pane following it, the custom GenICam camera's preview restart and hidden
// Default, which cameras offer the pane, and handlers without a camera.
#include "camera/CameraAdjustUI.h"
#include "camera/WhiteBalanceUI.h"

#include "DeviceProfile.h"
#include "ImageProcessManager.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "Talsi4518CMainManager.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

namespace {

// A colour USB camera whose contrast range may be replaced by a fractional one.
class AdjustCamera : public Probe<USBDeviceCore>
{
public:
    using Probe::Probe;
    // Takes the camera's real range first and replaces it if the flag is set, so the other tests
    // see the simulated values. The upper bound 2.9 tells truncation from rounding: the slider
    // must end at 2, not 3.
    void GetContrastRange(double& min, double& max) override
    {
        Probe::GetContrastRange(min, max);
        if (fractional) {
            min = 0.4;
            max = 2.9;
        }
    }
    // Has an effect once the pane asks for the range again, so a test sets it and then calls
    // UpdatePanelDeck.
    bool fractional = false;
};

class AdjustPane : public ShownPaneFixture<AdjustCamera, CameraAdjustUI>
{
protected:
    AdjustPane() : ShownPaneFixture("vantor8:128x96", &PanelDeck::GetCameraAdjustUI) {}
    void SetUp() override
    {
        ShownPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The manager is a singleton and would carry enhancement settings over from an earlier
        // test. It is reset before the refresh so that the rows start from the defaults.
        ImageProcessManager::GetInstance()->SetDefault();
        pane->UpdatePanelDeck();
    }
    QSlider* Slider(const char* name) const { return Find<QSlider>(name); }
    QString Label(const char* name) const { return Find<QLabel>(name)->text(); }
};

// Checks both directions. Moving a slider must reach the simulated camera, and a value changed in
// the camera must reach the slider and its label after an update signal.
TEST_F(AdjustPane, CameraRangesAndValuesFillTheRows)
{
    EXPECT_EQ(DockShell::PANE_CAMERA_ADJUST, pane->GetPanelDeckType());
    EXPECT_EQ("Basic", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    QSlider* hue = Slider("horizontalSliderHue");
    EXPECT_EQ(-180, hue->minimum());
    EXPECT_EQ(180, hue->maximum());

    camera->fractional = true;
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, Slider("horizontalSliderContrast")->minimum());
    EXPECT_EQ(2, Slider("horizontalSliderContrast")->maximum());

    // Each row reads the camera back after writing to it.
    struct Row {
        const char* slider;
        const char* label;
        int value;
        int property;
    } rows[] = {
        {"horizontalSliderHue", "labelHue", -45, HLCAM_PROP_HUE},
        {"horizontalSliderSaturation", "labelSaturation", 100, HLCAM_PROP_SATURATION},
        {"horizontalSliderLight", "labelLight", 12, HLCAM_PROP_BRIGHTNESS},
        {"horizontalSliderSharpness", "labelSharpness", 7, HLCAM_PROP_SHARPNESS},
        {"horizontalSliderBlacklevel", "labelBlacklevel", 30, HLCAM_PROP_OFFSET},
    };
    for (const Row& row : rows) {
        // setValue clamps to the slider's range, so a row whose range was filled too narrowly
        // fails here as well. SimProp asks the simulated SDK, not the pane, for what arrived.
        Slider(row.slider)->setValue(row.value);
        EXPECT_EQ(row.value, SimProp(row.property)) << row.slider;
        EXPECT_EQ(QString::number(row.value), Label(row.label)) << row.slider;
    }

    // Gamma in hundredths: 180 reads 1.80.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_GAMMA, 180, 0));
    emit DeviceProfile::GetInstance()->signalUpdateAdjustUI();
    EXPECT_EQ(180, Slider("horizontalSliderGamma")->value());
    EXPECT_EQ("1.80", Label("labelValueGamma"));
    Slider("horizontalSliderGamma")->setValue(125);
    EXPECT_EQ(125, SimProp(HLCAM_PROP_GAMMA));
    EXPECT_EQ("1.25", Label("labelValueGamma"));
}

// The amount slider counts in tenths: 1.0 in the manager is position 10, position 25 is 2.5, and
// the maximum of 40 stands for 4.0. The threshold is carried over as a whole number.
TEST_F(AdjustPane, EnhancementRowsFollowTheManager)
{
    ImageProcessManager* process = ImageProcessManager::GetInstance();
    QSlider* amount = Slider("horizontalSliderAmount");
    EXPECT_EQ(40, amount->maximum());
    EXPECT_EQ(63, Slider("horizontalSliderThreshold")->maximum());
    process->SetUSMAmount(1.0f);
    process->SetUSMThreshold(9);
    // The manager was changed directly, so the pane has to be told to read it again.
    pane->sltUpdate();
    EXPECT_EQ(10, amount->value());
    EXPECT_EQ("1.0", Label("labelAmount"));
    EXPECT_EQ("9", Label("labelThreshold"));
    // Unchecked: the rows show the stored values but are disabled.
    EXPECT_FALSE(amount->isEnabled());
    EXPECT_FALSE(Find<QLabel>("labelThresholdText")->isEnabled());

    Find<QCheckBox>("checkBoxUSM")->click();
    EXPECT_TRUE(process->IsUSMChecked());
    EXPECT_TRUE(amount->isEnabled());
    amount->setValue(25);
    EXPECT_FLOAT_EQ(2.5f, process->GetUSMAmount());
    EXPECT_EQ("2.5", Label("labelAmount"));
    Slider("horizontalSliderThreshold")->setValue(20);
    EXPECT_EQ(20, process->GetUSMThreshold());

    // Default clears the check box as well as the values; the amount returns from 2.5 to 1.0,
    // which is position 10.
    Find<QPushButton>("pushButtonDefault")->click();
    EXPECT_FALSE(process->IsUSMChecked());
    EXPECT_FLOAT_EQ(1.0f, process->GetUSMAmount());
    EXPECT_EQ(10, amount->value());
}

TEST_F(AdjustPane, GrayDisablesHueAndSaturationAndTheWhiteBalancePane)
{
    // Created without a parent, so the test owns it through the smart pointer. After its first
    // refresh the test calls nothing on it; the changes checked below come from the grey switch in
    // the other pane.
    std::unique_ptr<QWidget> balance(PanelDeck::GetWhiteBalanceUI(nullptr));
    static_cast<WhiteBalanceUI*>(balance.get())->UpdatePanelDeck();
    EXPECT_TRUE(balance->isEnabled());
    // Connected before the click, so that exactly one signal per switch can be checked.
    QSignalSpy mono(DeviceProfile::GetInstance(), &DeviceProfile::signalMonoChanged);

    QSlider* hue = Slider("horizontalSliderHue");
    hue->setValue(30);
    Find<QCheckBox>("checkBoxMono")->click();
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_GRAY));
    EXPECT_EQ(1, mono.count());
    EXPECT_FALSE(hue->isEnabled());
    EXPECT_FALSE(Slider("horizontalSliderSaturation")->isEnabled());
    EXPECT_FALSE(balance->isEnabled());
    // The rows keep the values last shown while grey.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_HUE, -90, 0));
    pane->sltUpdate();
    EXPECT_EQ(30, hue->value());

    Find<QCheckBox>("checkBoxMono")->click();
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_GRAY));
    EXPECT_TRUE(hue->isEnabled());
    EXPECT_EQ(-90, hue->value());
    EXPECT_TRUE(balance->isEnabled());
}

TEST_F(AdjustPane, DefaultRestoresTheCameraAndTheWheelChangesNothing)
{
    Slider("horizontalSliderHue")->setValue(60);
    Find<QCheckBox>("checkBoxNegative")->click();
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_NEGATIVE));
    // isHidden asks whether the button itself was hidden, whatever the state of its parents. The
    // custom camera's pane below expects the opposite.
    EXPECT_FALSE(Find<QPushButton>("pushButtonDefault")->isHidden());
    Find<QPushButton>("pushButtonDefault")->click();
    EXPECT_EQ(0, SimProp(HLCAM_PROP_HUE));
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_NEGATIVE));
    EXPECT_FALSE(Find<QCheckBox>("checkBoxNegative")->isChecked());

    // Clears the calls made by the slider and Default above, so that the count covers the wheel
    // alone.
    HLCAM_Sim_ResetCallCounts();
    // Hue and gamma belong to the camera, the amount to the image process manager. A change to the
    // amount would not show in the SDK's setter count, so the slider values are compared too.
    for (const char* name : {"horizontalSliderHue", "horizontalSliderGamma", "horizontalSliderAmount"}) {
        const int before = Slider(name)->value();
        TurnWheel(Slider(name), 3);
        EXPECT_EQ(before, Slider(name)->value()) << name;
    }
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

TEST_F(AdjustPane, WithoutACameraNothingRuns)
{
    // Takes away the current camera while the pane stays open, as when a camera is closed under
    // it. The counters are reset afterwards, so calls from the set-up do not count.
    AdjustCamera::MakeCurrent(nullptr);
    HLCAM_Sim_ResetCallCounts();
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    Find<QCheckBox>("checkBoxMono")->click();
    Find<QCheckBox>("checkBoxHDR")->click();
    Find<QPushButton>("pushButtonDefault")->click();
    // One step up from the present value: a slider set to the value it already has emits no
    // signal, and the handler would not run.
    Slider("horizontalSliderHue")->setValue(Slider("horizontalSliderHue")->value() + 1);
    Slider("horizontalSliderGamma")->setValue(Slider("horizontalSliderGamma")->value() + 1);
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

// The custom GenICam camera: no Default button, and grey mode is switched
// with the live preview stopped.
class CustomAdjustCamera : public Probe<Vantor23V2DeviceCore>
{
public:
    using Probe::Probe;
    // Notes whether the preview is running before passing the change on, which is the one moment
    // that can show whether the pane stopped it first.
    void SetMono(bool on) override
    {
        previewRanDuringChange = LiveView::GetInstance()->IsPreviewRunning();
        Probe::SetMono(on);
    }
    // Starts as true so that the check also fails if SetMono is never called.
    bool previewRanDuringChange = true;
};

class CustomAdjustPane : public ShownPaneFixture<CustomAdjustCamera, CameraAdjustUI>
{
protected:
    CustomAdjustPane() : ShownPaneFixture("vantor23v2:128x96", &PanelDeck::GetCameraAdjustUI) {}
};

TEST_F(CustomAdjustPane, GrayRestartsThePreviewAndDefaultIsHidden)
{
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Find<QPushButton>("pushButtonDefault")->isHidden());
    // The preview has to be running beforehand; otherwise finding it stopped during the change
    // would prove nothing.
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    // Attached after the start, so the signals counted come from the restart caused by the click.
    QSignalSpy previewState(DeviceProfile::GetInstance(), &DeviceProfile::signalPreviewStateChanged);
    QCheckBox* gray = Find<QCheckBox>("checkBoxMono");
    ASSERT_FALSE(gray->isHidden());
    gray->click();
    // The three checks belong together: stopped while the mode changed, the mode really set, and
    // running again afterwards.
    EXPECT_FALSE(camera->previewRanDuringChange);
    EXPECT_TRUE(camera->GetMono());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_GE(previewState.count(), 1);
}

// The GigE colour camera without the custom interface does not offer the
// pane; a monochrome GigE camera does.
TEST(AdjustPaneSupport, ColourGenICamCameraWithoutCustomInterfaceHidesIt)
{
    {
        SimSdkOf<Probe<Talsi4518CMainManager>> sdk("talsi4518c:128x96");
        auto colour = sdk.Open(0);
        ASSERT_TRUE(colour);
        Probe<Talsi4518CMainManager>::MakeCurrent(colour.get());
        std::unique_ptr<QWidget> pane(PanelDeck::GetCameraAdjustUI(nullptr));
        EXPECT_TRUE(colour->IsSupportGenicamCamera());
        EXPECT_FALSE(static_cast<CameraAdjustUI*>(pane.get())->IsSupport());
        // The current camera is a plain pointer to an object this scope owns, so it is cleared
        // before that object is destroyed.
        Probe<Talsi4518CMainManager>::MakeCurrent(nullptr);
    }
    SimSdkOf<Probe<Talsi4518CMainManager>> sdk("talsi4518m:128x96");
    auto mono = sdk.Open(0);
    ASSERT_TRUE(mono);
    Probe<Talsi4518CMainManager>::MakeCurrent(mono.get());
    std::unique_ptr<QWidget> pane(PanelDeck::GetCameraAdjustUI(nullptr));
    EXPECT_TRUE(static_cast<CameraAdjustUI*>(pane.get())->IsSupport());
    Probe<Talsi4518CMainManager>::MakeCurrent(nullptr);
}

} // namespace
