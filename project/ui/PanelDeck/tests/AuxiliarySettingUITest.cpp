// The auxiliary settings pane on simulated cameras: the test image, indicator
// light and window heating switches by camera support, the light frequency
// as hertz (50/60/DC) and as a 0/1 choice, automatic focus, C-mount and the
// focus position, and the measurement question before a focus change.
#include "Soon.h"
#include "camera/AuxiliarySettingUI.h"
#include "camera/FocusUI.h"
#include "camera/LightFrequencyUI.h"

#include "CalculateROIManager.h"
#include "CameraLogManager.h"
#include "CameraManager.h"
#include "CanvasShapes.h"
#include "Coordinator.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "HardwareManager.h"
#include "LayerManager.h"
#include "OwnedPaneFixture.h"
#include "PanelDeck.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace {

using UsbCamera = Probe<USBDeviceCore>;

// Compares the whole text of the newest entry, so the expected message must be the last thing
// logged. An empty log gives false instead of reading a missing entry.
bool LogEndsWith(const QString& text)
{
    const auto entries = CameraLogManager::GetInstance()->GetLogMessages();
    return !entries.isEmpty() && entries.last().description == text;
}

// The pane on one simulated USB camera.
class AuxiliaryPaneTest : public OwnedPaneFixture<AuxiliarySettingUI, UsbCamera>
{
protected:
    // Derived fixtures pass another simulated camera here and keep the pane, its size and the
    // helpers.
    explicit AuxiliaryPaneTest(const char* cameras = "vantoraf12:160x120")
        : OwnedPaneFixture(cameras, &PanelDeck::GetAuxiliarySettingUI, QSize(380, 520))
    {
    }

    QSlider* Position() const { return Find<QSlider>("horizontalSliderPosition"); }
    QCheckBox* Continuous() const { return Find<QCheckBox>("checkBoxContinuousFocus"); }
    QCheckBox* OneShot() const { return Find<QCheckBox>("checkBoxOneShotAutoFocus"); }
    QCheckBox* CMount() const { return Find<QCheckBox>("checkBoxCMount"); }
    // This state belongs to the shared focus region, not to the pane, so it shows what the pane
    // did beyond its own widgets.
    static bool FocusRegionOn() { return CalculateROIManager::GetFocusROI()->IsROIChecked(); }
    // The five position controls are enabled together.
    bool PositionControlsEnabled() const
    {
        // The slider's state is the reference for the four labels. A label that disagrees fails
        // the test here, whichever result the caller expected.
        const bool enabled = Position()->isEnabled();
        for (const char* name : {"labelPositionText", "label0", "labelLeftPosition", "labelRightPosition"})
            EXPECT_EQ(enabled, Find<QLabel>(name)->isEnabled()) << name;
        return enabled;
    }
    // ASSERT_EQ needs a function returning void and leaves only this helper: after a failure the
    // calling test is marked failed but carries on.
    void SetSimCapa(int id, int value) { ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(Handle(), id, value)); }
    void SetSimProp(int id, double value) { ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), id, value, 0)); }
};

// Checks that a plain refresh hardly writes, that each switch reaches its capability, and that
// changes made outside the pane come back into its check boxes.
TEST_F(AuxiliaryPaneTest, SwitchesWriteTheCameraAndFollowTheHardwareShortcuts)
{
    EXPECT_EQ(DockShell::PANE_AUXILIARY_SETTING, pane->GetPanelDeckType());
    EXPECT_EQ("Auxiliary Setting", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    // Reset right before the refresh, so the list of setters below holds nothing from building the
    // pane.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    // The only write: the focus region follows the automatic-focus mode.
    EXPECT_EQ("HLCAM_Calc_SetROI", CalledSetters());

    auto* testImage = Find<QComboBox>("comboBoxImageMode");
    EXPECT_FALSE(Find<QWidget>("widget")->isHidden());
    EXPECT_EQ(QStringList({"Off", "Gradient", "Bars"}),
              QStringList({testImage->itemText(0), testImage->itemText(1), testImage->itemText(2)}));
    // The combo index is the value written: index 2, "Bars", becomes 2 in capability 43, and the
    // log line ends with the item's text.
    testImage->setCurrentIndex(2);
    EXPECT_EQ(2, SimCapa(43));
    EXPECT_TRUE(LogEndsWith("Test Image Mode Select Bars"));

    auto* light = Find<QCheckBox>("checkBoxWorkIndicatorLight");
    auto* heating = Find<QCheckBox>("checkBoxWindowsHeating");
    ASSERT_FALSE(light->isHidden());
    ASSERT_FALSE(heating->isHidden());
    EXPECT_TRUE(light->isChecked()) << "the camera's LED starts on";
    // The light starts on, so the first click switches it off and writes 0; the heating starts off
    // and goes to 1.
    light->click();
    EXPECT_EQ(0, SimCapa(30));
    EXPECT_FALSE(light->isChecked());
    heating->click();
    EXPECT_EQ(1, SimCapa(40));
    EXPECT_TRUE(heating->isChecked());

    // The keyboard shortcuts toggle through the hardware manager.
    HardwareManager::GetInstance()->SetLed();
    // The click above left the light at 0, so the toggle gives 1. The box has to follow although
    // it was not clicked; the heating goes from on to off in the same way.
    EXPECT_EQ(1, SimCapa(30));
    EXPECT_TRUE(light->isChecked());
    HardwareManager::GetInstance()->SetPI();
    EXPECT_FALSE(heating->isChecked());
}

// Two camera values make up the three choices: capability 24 switches the power frequency on or
// off, and property 19 holds the hertz. DC means that capability 24 is 0.
TEST_F(AuxiliaryPaneTest, LightFrequencyInHertzOffersDcWhileThePowerFrequencyIsOff)
{
    pane->UpdatePanelDeck();
    auto* group = pane->findChild<LightFrequencyUI*>();
    auto* dc = Find<QRadioButton>("radioButtonDC");
    auto* hz50 = Find<QRadioButton>("radioButton50Hz");
    auto* hz60 = Find<QRadioButton>("radioButton60Hz");
    ASSERT_FALSE(group->isHidden());
    EXPECT_FALSE(dc->isHidden());
    EXPECT_EQ(0, SimCapa(24));
    EXPECT_TRUE(dc->isChecked());

    // Choosing a frequency from DC has to write both values, 1 to the switch and 60 to the
    // property.
    hz60->click();
    EXPECT_EQ(1, SimCapa(24));
    EXPECT_EQ(60, SimProp(19));
    EXPECT_TRUE(LogEndsWith("Set Light Frequency To 60HZ"));
    hz50->click();
    EXPECT_EQ(50, SimProp(19));
    // The refresh reads the camera again, so the checked button afterwards comes from the stored
    // 50 and not just from the click.
    pane->UpdatePanelDeck();
    EXPECT_TRUE(hz50->isChecked());
    // Only the switch goes back to 0. Property 19 stays at 50, so its value alone does not say
    // whether DC is chosen.
    dc->click();
    EXPECT_EQ(0, SimCapa(24));
    EXPECT_EQ(50, SimProp(19)) << "DC leaves the frequency";
}

class ChoiceFrequencyPaneTest : public AuxiliaryPaneTest
{
protected:
    // On this camera property 19 holds a choice, 0 for 50 Hz and 1 for 60 Hz, instead of the
    // hertz.
    ChoiceFrequencyPaneTest() : AuxiliaryPaneTest("orvek307d:128x128") {}
};

TEST_F(ChoiceFrequencyPaneTest, LightFrequencyAsAChoiceHasNoDcAndIgnoresThePowerSwitch)
{
    pane->UpdatePanelDeck();
    ASSERT_FALSE(pane->findChild<LightFrequencyUI*>()->isHidden());
    EXPECT_TRUE(Find<QRadioButton>("radioButtonDC")->isHidden());
    struct Case {
        int value;
        bool is50;
        bool is60;
    } cases[] = {{0, true, false}, {1, false, true}};
    for (const Case& c : cases) {
        // Capability 24 is put to 0 for both rows, the state that shows as DC on the hertz camera.
        // The checked button must therefore come from property 19 alone.
        SetSimCapa(24, 0);
        SetSimProp(19, c.value);
        pane->UpdatePanelDeck();
        EXPECT_EQ(c.is50, Find<QRadioButton>("radioButton50Hz")->isChecked()) << c.value;
        EXPECT_EQ(c.is60, Find<QRadioButton>("radioButton60Hz")->isChecked()) << c.value;
    }
    // The last row left property 19 at 1, so reading 0 proves that the click wrote it; the click
    // also turns capability 24 on.
    Find<QRadioButton>("radioButton50Hz")->click();
    EXPECT_EQ(0, SimProp(19));
    EXPECT_EQ(1, SimCapa(24));
    // No automatic focus on this camera.
    EXPECT_TRUE(pane->findChild<FocusUI*>()->isHidden());
}

// Capability 33 holds the focus mode: 0 for none, 1 for continuous, 2 for one-shot. An automatic
// mode or C-mount locks the position, and the focus region is on only with an automatic mode and
// without C-mount.
TEST_F(AuxiliaryPaneTest, AutomaticFocusModesAndCMountLockThePosition)
{
    SetSimCapa(33, 2);
    pane->UpdatePanelDeck();
    ASSERT_FALSE(pane->findChild<FocusUI*>()->isHidden());
    EXPECT_EQ(0, Position()->minimum());
    EXPECT_EQ(1000, Position()->maximum());
    EXPECT_TRUE(OneShot()->isChecked());
    EXPECT_FALSE(Continuous()->isChecked());
    EXPECT_FALSE(PositionControlsEnabled());
    EXPECT_TRUE(FocusRegionOn());

    // Clicking the checked box clears it: the mode goes from 2 to 0, the focus region turns off
    // and the position opens for manual use.
    OneShot()->click();
    EXPECT_EQ(0, SimCapa(33));
    EXPECT_FALSE(FocusRegionOn());
    EXPECT_TRUE(PositionControlsEnabled());

    // The slider writes the position while no automatic mode is on.
    Position()->setValue(321);
    EXPECT_EQ(321, SimProp(24));
    // The status poll's position moves the slider and writes nothing.
    auto* poll = qobject_cast<CameraManager*>(Coordinator::GetInstance()->GetCameraManager());
    // The cast gives null if the coordinator holds another type, and the emit below would then go
    // through a null pointer.
    ASSERT_TRUE(poll);
    // The property stays at 321 while the slider shows 123. If showing a polled position wrote it
    // back, the display would move the lens.
    emit poll->signalUpdateFocusPosition(123);
    EXPECT_EQ(123, Position()->value());
    EXPECT_EQ(321, SimProp(24));

    // C-mount: both automatic boxes and the position are locked, a mode the
    // camera reports still shows, and the focus region ends off.
    SetSimCapa(33, 1);
    SetSimCapa(39, 1);
    pane->UpdatePanelDeck();
    EXPECT_TRUE(CMount()->isChecked());
    EXPECT_TRUE(Continuous()->isChecked());
    EXPECT_FALSE(Continuous()->isEnabled());
    EXPECT_FALSE(OneShot()->isEnabled());
    EXPECT_FALSE(PositionControlsEnabled());
    EXPECT_FALSE(FocusRegionOn());

    // The mode is cleared before C-mount is switched off. With mode 1 still set, the automatic
    // focus would keep the position locked and hide the effect of the click.
    SetSimCapa(33, 0);
    CMount()->click();
    EXPECT_EQ(0, SimCapa(39));
    EXPECT_TRUE(Continuous()->isEnabled());
    EXPECT_TRUE(PositionControlsEnabled());
}

// Answers every modal while the test runs, each with `result`, and keeps
// what each said.
void AnswerEveryModalWith(int result, std::shared_ptr<QStringList> said)
{
    // One call handles one modal, so the handler arms itself again after answering. The list is
    // shared because the last armed handler can outlive the test body that created it.
    AnswerNextModal([result, said](QWidget* modal) {
        QStringList texts;
        for (QLabel* label : modal->findChildren<QLabel*>())
            texts << label->text();
        *said << texts.join(' ');
        // The texts are collected before done() ends the dialog. A modal that is not a QDialog is
        // recorded but gets no answer.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(result);
        AnswerEveryModalWith(result, said);
    });
}

// A measurement graphic that needs no tool plug-in.
class Mark : public CanvasShapes
{
public:
    Mark() : CanvasShapes(1) {}
};

// The pane with the live view's scene and its measurement manager, holding
// two graphics.
class MeasuredFocusPaneTest : public AuxiliaryPaneTest
{
protected:
    // The steps build on each other: the base fixture first, then the scene, then the desk fetched
    // once the coordinator has that scene, and a layer before anything is added to it.
    void SetUp() override
    {
        AuxiliaryPaneTest::SetUp();
        // The view is the scene's parent, so the scene and the marks added to it are deleted
        // together with the view.
        view.setScene(new QGraphicsScene(0, 0, 160, 120, &view));
        Coordinator::GetInstance()->SetCameraGraphicsScene(view.scene());
        desk = Coordinator::GetInstance()->GetCameraGaugeDesk();
        ASSERT_TRUE(desk);
        desk->CreateLayer("Layer 1");
        for (int i = 0; i < 2; ++i) {
            auto* mark = new Mark;
            view.scene()->addItem(mark);
            // Each mark goes into the scene and into the current layer's list; adding it to the
            // scene alone would not enter it in that list.
            desk->GetLayerManager()->Current()->graphics.append(mark);
        }
        // The tests need graphics to be present, since without them no question is asked before a
        // focus change.
        ASSERT_EQ(2, desk->GetGraphicsCount());
        pane->UpdatePanelDeck();
        ASSERT_TRUE(Position()->isEnabled());
    }
    void TearDown() override
    {
        FrameSaveManager* save = FrameSaveManager::GetInstance();
        if (save->isRunning()) {
            // A save started by answering the question may still be running after this call, so
            // the test waits for it to end before the base fixture takes the camera away.
            save->StopSaving();
            EXPECT_SOON(!save->isRunning(), 10000);
        }
        AuxiliaryPaneTest::TearDown();
    }
    // Moves the slider through `values` in one drag.
    void Drag(std::initializer_list<int> values)
    {
        // Holding the slider down makes the values one gesture: {400, 410, 420} is one press,
        // three value changes and one release.
        Position()->setSliderDown(true);
        for (int value : values)
            Position()->setValue(value);
        Position()->setSliderDown(false);
    }

    QGraphicsView view;
    GaugeDesk* desk = nullptr;
};

TEST_F(MeasuredFocusPaneTest, AnsweringNoDeletesTheGraphicsBeforeTheFirstNewPosition)
{
    auto said = std::make_shared<QStringList>();
    // Result 0 stands for "No" and is given to any modal that appears, so a second question would
    // show up as a second entry in the list.
    AnswerEveryModalWith(0, said);
    Drag({400, 410, 420});
    ASSERT_EQ(1, said->size()) << qPrintable(said->join(" / "));
    EXPECT_TRUE(said->first().contains("Whether to save current measurements?"));
    EXPECT_EQ(0, desk->GetGraphicsCount());
    EXPECT_EQ(420, SimProp(24));
    // With the graphics gone, neither another drag nor a value set without pressing the slider may
    // ask again, yet both still move the focus; the last value is 440.
    Drag({430});
    Position()->setValue(440);
    EXPECT_EQ(1, said->size()) << "without graphics nothing is asked";
    EXPECT_EQ(440, SimProp(24));
}

TEST_F(MeasuredFocusPaneTest, ADragAsksOnceSoTheCaptureItStartsKeepsTheGraphics)
{
    auto said = std::make_shared<QStringList>();
    // Result 1 keeps the two graphics, so they are still there at 410 and 420. Asking once must
    // therefore come from the drag being one gesture, not from an empty layer.
    AnswerEveryModalWith(1, said);
    Drag({400, 410, 420});
    EXPECT_EQ(1, said->size()) << qPrintable(said->join(" / "));
    EXPECT_EQ(2, desk->GetGraphicsCount());
    EXPECT_EQ(420, SimProp(24));
}

class TestImagelessPaneTest : public PaneFixture<Probe<Vantor23V2DeviceCore>>
{
protected:
    TestImagelessPaneTest() : PaneFixture("vantor23v2:128x96") {}
};

TEST_F(TestImagelessPaneTest, ACameraWithoutTestImagesHidesTheWholeRow)
{
    AuxiliarySettingUI pane;
    pane.UpdatePanelDeck();
    // The container and the combo box are checked separately, because hiding a parent does not set
    // a child's own hidden flag.
    EXPECT_TRUE(pane.findChild<QWidget*>("widget")->isHidden());
    EXPECT_TRUE(pane.findChild<QComboBox*>("comboBoxImageMode")->isHidden());
    EXPECT_TRUE(pane.findChild<LightFrequencyUI*>()->isHidden());
}

// A plain TEST without the camera fixture. The handlers for the refresh, the slider and the radio
// button have to return before they reach the camera library.
TEST(AuxiliaryPaneWithoutCamera, DoesNothing)
{
    AuxiliarySettingUI pane;
    // Placed after construction, so only the refresh and the two user actions are counted. The
    // total includes reads, which makes this stricter than counting setters.
    HLCAM_Sim_ResetCallCounts();
    pane.UpdatePanelDeck();
    pane.findChild<QSlider*>("horizontalSliderPosition")->setValue(5);
    pane.findChild<QRadioButton*>("radioButton60Hz")->click();
    EXPECT_TRUE(pane.IsSupport());
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
}

TEST_F(AuxiliaryPaneTest, Screenshot)
{
    // The refresh comes first so that the picture shows the camera's values and not the freshly
    // built widgets.
    pane->UpdatePanelDeck();
    if (!WriteScreenshot(pane.get(), "auxiliary-vantoraf12"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
