// The white balance pane on simulated colour cameras: gains and their
// halved labels, automatic and area white balance with the status poller's
// refresh and the coordinator's OK, defaults, black balance, the Talsi
// 4518 C without gain rows, and handlers without a camera.
#include "camera/WhiteBalanceUI.h"

#include "CalculateROIManager.h"
#include "CameraManager.h"
#include "Coordinator.h"
#include "NodeWorker.h"
#include "Orvek520DCDeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "Soon.h"
#include "Talsi4518CMainManager.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <thread>

namespace {

// Channel numbers passed with HLCAM_PROP_CHANNEL_GAIN. They must stay consecutive from 1, because
// the defaults test below turns a channel into an array index by subtracting one.
constexpr int kRed = 1, kGreen = 2, kBlue = 3;

// Common base of the four camera fixtures below. A derived class chooses the device class and the
// simulator's camera string; the pane itself comes from PanelDeck::GetWhiteBalanceUI. Since the
// base class depends on Camera, its members are reached through this->.
template <typename Camera>
class BalancePane : public ShownPaneFixture<Probe<Camera>, WhiteBalanceUI>
{
protected:
    explicit BalancePane(const char* cameras)
        : ShownPaneFixture<Probe<Camera>, WhiteBalanceUI>(cameras, &PanelDeck::GetWhiteBalanceUI)
    {
    }
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the pane is used. The update then loads the camera's values into the
        // controls that the tests read.
        ShownPaneFixture<Probe<Camera>, WhiteBalanceUI>::SetUp();
        if (!this->HasFatalFailure())
            this->pane->UpdatePanelDeck();
    }
    // The word template is needed because Find belongs to a base that depends on Camera; without
    // it the < would be read as a comparison.
    QSlider* Slider(const char* name) const { return this->template Find<QSlider>(name); }
    QString Label(const char* name) const { return this->template Find<QLabel>(name)->text(); }
    QCheckBox* Auto() const { return this->template Find<QCheckBox>("checkBoxAutoWhiteBalance"); }
    QPushButton* Button(const char* name) const { return this->template Find<QPushButton>(name); }
};

class Vantor8Balance : public BalancePane<USBDeviceCore>
{
protected:
    Vantor8Balance() : BalancePane("vantor8:512x384") {}
};

// The camera gets the slider's full value while the label shows half of it with one decimal: 128
// is written as 128 and shown as 64.0.
TEST_F(Vantor8Balance, GainsAreWrittenAndShownHalved)
{
    EXPECT_EQ(DockShell::PANE_WHITE_BALANCE, pane->GetPanelDeckType());
    EXPECT_EQ("White Balance", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(1, Slider("horizontalSliderRed")->minimum());
    EXPECT_EQ(1024, Slider("horizontalSliderRed")->maximum());

    Slider("horizontalSliderRed")->setValue(128);
    EXPECT_EQ(128, SimProp(HLCAM_PROP_CHANNEL_GAIN, kRed));
    EXPECT_EQ("64.0", Label("labelRed"));
    // An odd value shows that the half is not lost to integer division: 301 / 2 must read 150.5,
    // not 150.0.
    Slider("horizontalSliderBlue")->setValue(301);
    EXPECT_EQ(301, SimProp(HLCAM_PROP_CHANNEL_GAIN, kBlue));
    EXPECT_EQ("150.5", Label("labelBlue"));
    // The colour temperature is written as the slider's position, here 2, and its label shows the
    // text for that position, not a halved number.
    Slider("horizontalSliderColorTemp")->setValue(2);
    EXPECT_EQ(2, SimProp(HLCAM_PROP_COLOR_TEMPERATURE));
    EXPECT_EQ("4000K", Label("labelColorTemp"));

    // The wheel over a slider changes nothing.
    HLCAM_Sim_ResetCallCounts();
    // The counters were cleared just before, so any setter counted here comes from the wheel. On
    // failure the message lists the setters that ran.
    TurnWheel(Slider("horizontalSliderGreen"), 2);
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

TEST_F(Vantor8Balance, AutoDisablesTheRowsWhichFollowThePoller)
{
    // Cleared first, so that finding it true afterwards shows that switching to automatic asked
    // the worker for an update.
    NodeWorker::GetInstance()->updateRequest = false;
    Auto()->click();
    EXPECT_NE(0, SimCapa(HLCAM_CAPA_AUTO_WHITE_BALANCE));
    EXPECT_TRUE(NodeWorker::GetInstance()->updateRequest.load());
    for (const char* name : {"horizontalSliderRed", "horizontalSliderGreen", "horizontalSliderBlue",
                             "horizontalSliderColorTemp"})
        EXPECT_FALSE(Slider(name)->isEnabled()) << name;
    EXPECT_FALSE(Button("pushButtonBlackBalance")->isEnabled());

    // The camera finds new gains; the poll on its own thread refreshes the pane.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(Handle(), HLCAM_PROP_CHANNEL_GAIN, 400, kRed));
    // Joining proves that the poll has ended, not that the pane has been refreshed: widgets change
    // on the GUI thread. That is why the slider is waited for instead of being compared at once.
    std::thread poll([] { CameraManager::GetInstance()->PollOnce(); });
    poll.join();
    ASSERT_SOON(Slider("horizontalSliderRed")->value() == 400, 10000);
    EXPECT_EQ("200.0", Label("labelRed"));

    // The second click leaves automatic mode, which must also give the rows back to the user.
    Auto()->click();
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_WHITE_BALANCE));
    EXPECT_TRUE(Slider("horizontalSliderRed")->isEnabled());
}

TEST_F(Vantor8Balance, AreaWhiteBalanceRunsUntilTheCoordinatorsOk)
{
    // The region object is shared through a static getter, so its state could carry over from
    // elsewhere; the test insists that it starts switched off.
    CalculateROIManager* region = CalculateROIManager::GetWhiteBalanceROI();
    ASSERT_FALSE(region->IsROIChecked());
    QPushButton* area = Button("pushButtonAreaWhiteBalance");
    ASSERT_FALSE(area->isHidden());
    area->click();
    EXPECT_TRUE(region->IsROIChecked());
    // Starting the area mode also turns on the camera's automatic balance and ticks its box,
    // although only the area button was clicked.
    EXPECT_NE(0, SimCapa(HLCAM_CAPA_AUTO_WHITE_BALANCE));
    EXPECT_TRUE(Auto()->isChecked());
    // The structure starts zeroed, so the enable flag of 1 and the size of 150 by 150 can only
    // have come from the call. The zero offsets would look the same if nothing had been filled in.
    HLCAM_CALC_ROI_ATTR written{};
    written.nType = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Calc_GetROI(Handle(), &written));
    EXPECT_EQ(1, written.bEnable);
    EXPECT_EQ(0, written.nHOffset);
    EXPECT_EQ(0, written.nVOffset);
    EXPECT_EQ(150, written.nWidth);
    EXPECT_EQ(150, written.nHeight);

    // A second click while the region is on changes nothing.
    HLCAM_Sim_ResetCallCounts();
    area->click();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    // Emitting the signal stands for the OK. Region, camera capability and check box must all go
    // back together, or the pane would show a mode that the camera has left.
    emit Coordinator::GetInstance()->signalStopAreaWhiteBalance();
    EXPECT_FALSE(region->IsROIChecked());
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_WHITE_BALANCE));
    EXPECT_FALSE(Auto()->isChecked());

    // Switching the automatic mode by hand also ends the region.
    area->click();
    // The area mode has ticked the box, so the click that follows unticks it. This second start
    // also shows that the region can be used again after a stop.
    ASSERT_TRUE(region->IsROIChecked());
    Auto()->click();
    EXPECT_FALSE(region->IsROIChecked());
}

TEST_F(Vantor8Balance, DefaultOnAManualDefaultCameraWritesTheFourDefaults)
{
    // The expectations below, with automatic mode off and four written values, hold only for a
    // camera whose default is manual, so the test stops here for any other.
    ASSERT_FALSE(camera->GetDefaultAutoWhiteBalance());
    // The camera's own defaults.
    camera->SetDefaultRedGain();
    camera->SetDefaultGreenGain();
    camera->SetDefaultBlueGain();
    camera->SetDefaultColorTemperature();
    // The camera has just been set to its defaults and is read back, so no default value is
    // written into the test. Entries 0 to 2 are channels 1 to 3, and entry 3 is the colour
    // temperature.
    const double defaults[] = {SimProp(HLCAM_PROP_CHANNEL_GAIN, kRed), SimProp(HLCAM_PROP_CHANNEL_GAIN, kGreen),
                               SimProp(HLCAM_PROP_CHANNEL_GAIN, kBlue), SimProp(HLCAM_PROP_COLOR_TEMPERATURE)};
    Slider("horizontalSliderRed")->setValue(100);
    Slider("horizontalSliderGreen")->setValue(200);
    Slider("horizontalSliderBlue")->setValue(300);
    Slider("horizontalSliderColorTemp")->setValue(1);
    // Automatic mode is switched on after the four values are set, so the Default button has to
    // end the mode as well as restore the values.
    Auto()->click();
    Button("pushButtonDefault")->click();
    EXPECT_EQ(0, SimCapa(HLCAM_CAPA_AUTO_WHITE_BALANCE));
    for (int channel : {kRed, kGreen, kBlue})
        EXPECT_EQ(defaults[channel - 1], SimProp(HLCAM_PROP_CHANNEL_GAIN, channel)) << channel;
    EXPECT_EQ(defaults[3], SimProp(HLCAM_PROP_COLOR_TEMPERATURE));
    // The pane must follow the camera, too: the slider takes the whole default and the label half
    // of it.
    EXPECT_EQ(int(defaults[0]), Slider("horizontalSliderRed")->value());
    EXPECT_EQ(QString::number(defaults[0] / 2, 'f', 1), Label("labelRed"));
}

// The pane was built with a camera that is then taken away. Its support answer stays true, so its
// controls can still be used and each handler has to cope with a null camera.
TEST_F(Vantor8Balance, WithoutACameraNothingRuns)
{
    Probe<USBDeviceCore>::MakeCurrent(nullptr);
    EXPECT_TRUE(pane->IsSupport());
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    Auto()->click();
    Button("pushButtonAreaWhiteBalance")->click();
    Button("pushButtonBlackBalance")->click();
    Button("pushButtonDefault")->click();
    // QSlider reports only a real change of value, hence the step of one. At the maximum the value
    // would be clamped and the handler would not run.
    Slider("horizontalSliderRed")->setValue(Slider("horizontalSliderRed")->value() + 1);
    emit Coordinator::GetInstance()->signalStopAreaWhiteBalance();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    // The click on the area button must not leave the region marked as on when there was no camera
    // to use it.
    EXPECT_FALSE(CalculateROIManager::GetWhiteBalanceROI()->IsROIChecked());
}

class CustomBalance : public BalancePane<Vantor23V2DeviceCore>
{
protected:
    CustomBalance() : BalancePane("vantor23v2:128x96") {}
};

TEST_F(CustomBalance, GainsShowAsTheyAreAndDefaultIsHidden)
{
    ASSERT_TRUE(pane->IsSupport());
    EXPECT_TRUE(Button("pushButtonDefault")->isHidden());
    // The gain is set on the camera object and not with the slider, so the label shows it only
    // after the update. This camera's gain is not halved: 128 reads 128.0, where the
    // Vantor8Balance pane would show 64.0.
    camera->SetRedGain(128);
    pane->UpdatePanelDeck();
    EXPECT_EQ(QString::number(camera->GetRedGain(), 'f', 1), Label("labelRed"));
    EXPECT_EQ("128.0", Label("labelRed"));
}

class BlackBalance : public BalancePane<Orvek520DCDeviceCore>
{
protected:
    BlackBalance() : BalancePane("orvek520dcx100:128x96") {}
};

TEST_F(BlackBalance, BlackBalanceWritesItsCapability)
{
    QPushButton* black = Button("pushButtonBlackBalance");
    // isHidden tells whether the button itself was hidden, not whether it can be seen on the
    // screen at the moment.
    ASSERT_FALSE(black->isHidden());
    // Checked before the click, so that the 1 read afterwards is the button's doing.
    ASSERT_EQ(0, SimCapa(HLCAM_CAPA_BLACK_BALANCE));
    black->click();
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_BLACK_BALANCE));
}

class TalsiBalance : public BalancePane<Talsi4518CMainManager>
{
protected:
    TalsiBalance() : BalancePane("talsi4518c:128x96") {}
};

TEST_F(TalsiBalance, GainRowsAreHiddenButTheButtonsStay)
{
    EXPECT_TRUE(Find<QWidget>("widget")->isHidden());
    EXPECT_FALSE(Button("pushButtonDefault")->isHidden());
    // The box is compared with the camera's own answer, so the check holds whether or not this
    // camera offers automatic balance.
    EXPECT_EQ(camera->IsSupportAutoWhiteBalance(), !Auto()->isHidden());
}

// A monochrome camera has no channel gains and does not offer the pane.
TEST(BalancePaneSupport, MonochromeCameraHidesIt)
{
    SimSdkOf<Probe<USBDeviceCore>> sdk("orvek880:128x96");
    auto mono = sdk.Open(0);
    ASSERT_TRUE(mono);
    Probe<USBDeviceCore>::MakeCurrent(mono.get());
    // Made without a parent, so the test owns the pane and deletes it at the end.
    std::unique_ptr<QWidget> pane(PanelDeck::GetWhiteBalanceUI(nullptr));
    EXPECT_FALSE(static_cast<WhiteBalanceUI*>(pane.get())->IsSupport());
    // The camera is deleted when the test ends, so it must stop being the current one before that.
    Probe<USBDeviceCore>::MakeCurrent(nullptr);
}

} // namespace
