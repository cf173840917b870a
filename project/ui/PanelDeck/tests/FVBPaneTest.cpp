// The full vertical binning pane on the simulated spectrograph camera: the
// camera prepared when FVB goes on (and left alone when it goes off), the
// sped-up readout of whole groups of four band rows, and the refresh rules.
#include "spectrum/FVBUI.h"

#include "PanelDeck.h"
#include "SettingsHub.h"
#include "SignalHub.h"
#include "SpectrumPaneFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

class FVBPaneTest : public SpectrumPaneTest<FVBUI>
{
protected:
    FVBPaneTest() : SpectrumPaneTest(&PanelDeck::GetFVBUI) {}

    QSpinBox* Top() const { return Find<QSpinBox>("spinBoxTop"); }
    QSpinBox* Bottom() const { return Find<QSpinBox>("spinBoxBottom"); }
    QCheckBox* On() const { return Find<QCheckBox>("checkBoxOn"); }
    QCheckBox* SpeedingUp() const { return Find<QCheckBox>("checkBoxSpeedingUp"); }
    // FVB on, band found automatically but typed by hand.
    void ManualBand(int top, int bottom)
    {
        if (!On()->isChecked())
            On()->click();
        Find<QRadioButton>("radioButtonAutoFVB")->click();
        if (!Find<QCheckBox>("checkBoxManualFVB")->isChecked())
            Find<QCheckBox>("checkBoxManualFVB")->click();
        Type(Bottom(), bottom);
        Type(Top(), top);
        Type(Bottom(), bottom);
        ASSERT_EQ(top, Spectrum()->GetTop());
        ASSERT_EQ(bottom, Spectrum()->GetBottom());
    }
};

TEST_F(FVBPaneTest, SwitchingOnPreparesTheCameraAndOffChangesNothing)
{
    EXPECT_EQ(DockShell::PANE_FVB, pane->GetPanelDeckType());
    EXPECT_EQ("Full Vertical Binning", pane->GetPanelDeckTitle());
    EXPECT_TRUE(Find<QWidget>("widgetAreaSelection")->isHidden());

    // Each mode that FVB excludes is switched off by it.
    for (const char* other : {"multi-track", "focus assistance"}) {
        BinAndCrop();
        Spectrum()->SetDirectionVertical();
        if (QByteArray(other) == "multi-track")
            Spectrum()->SetMultiTrackOnFlag(true);
        else
            Spectrum()->SetFocusAssitanceFlag(true);

        On()->click();
        EXPECT_EQ("1 x 1", CameraBinning()) << other;
        EXPECT_FALSE(camera->IsAnyBinOpen());
        EXPECT_EQ(1, BinningManager::GetInstance()->GetAnyBinVertical());
        EXPECT_TRUE(CameraROI().startsWith("(0, ")) << CameraROI().toStdString();
        EXPECT_FALSE(ROIManager::GetInstance()->IsROIChecked());
        EXPECT_TRUE(LogHas("Set ROI Full"));
        EXPECT_TRUE(Spectrum()->IsDirectionHorinzontal());
        EXPECT_TRUE(Spectrum()->GetFVBOnFlag());
        EXPECT_FALSE(Spectrum()->GetMultiTrackOnFlag()) << other;
        EXPECT_FALSE(Spectrum()->GetFocusAssitanceFlag()) << other;
        EXPECT_TRUE(On()->isChecked());
        EXPECT_FALSE(Find<QWidget>("widgetAreaSelection")->isHidden());

        // Off: binning, region and direction stay as the user leaves them.
        BinAndCrop();
        Spectrum()->SetDirectionVertical();
        HLCAM_Sim_ResetCallCounts();
        On()->click();
        EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
        EXPECT_EQ("2 x 2", CameraBinning());
        EXPECT_TRUE(ROIManager::GetInstance()->IsROIChecked());
        EXPECT_FALSE(Spectrum()->IsDirectionHorinzontal());
        EXPECT_FALSE(Spectrum()->GetFVBOnFlag());
        EXPECT_TRUE(Find<QWidget>("widgetAreaSelection")->isHidden());
        LiveView::GetInstance()->SetAnyBin(1, 1);
    }
}

TEST_F(FVBPaneTest, SpeedingUpReadsWholeGroupsOfFourBandRows)
{
    ManualBand(100, 301);
    EXPECT_TRUE(Top()->isEnabled() && Bottom()->isEnabled());
    ASSERT_TRUE(SpeedingUp()->isEnabled());

    SpeedingUp()->click();
    EXPECT_TRUE(Spectrum()->GetSpeedingUpFlag());
    EXPECT_EQ(299, Spectrum()->GetBottom());
    EXPECT_EQ(299, Bottom()->value());
    EXPECT_EQ("(1, 0, 100, 2048, 200)", CameraROI());
    EXPECT_TRUE(SpeedingUp()->isChecked());
    EXPECT_FALSE(Find<QGroupBox>("groupBoxAreaSelection")->isEnabled());
    EXPECT_FALSE(Top()->isEnabled());

    SpeedingUp()->click();
    EXPECT_FALSE(Spectrum()->GetSpeedingUpFlag());
    EXPECT_TRUE(CameraROI().startsWith("(0, ")) << CameraROI().toStdString();
    EXPECT_TRUE(Find<QGroupBox>("groupBoxAreaSelection")->isEnabled());
    EXPECT_TRUE(Top()->isEnabled());

    // Three rows make no group of four: refused with a message, nothing
    // reaches the camera and the band stays as typed.
    Type(Bottom(), 102);
    ASSERT_EQ(102, Spectrum()->GetBottom());
    HLCAM_Sim_ResetCallCounts();
    const QStringList message = MessageOf([this] { SpeedingUp()->click(); });
    EXPECT_TRUE(message.contains("Speeding up needs a band of at least 4 rows.")) << message.join(" | ").toStdString();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_FALSE(SpeedingUp()->isChecked());
    EXPECT_FALSE(Spectrum()->GetSpeedingUpFlag());
    EXPECT_EQ(102, Spectrum()->GetBottom());
    EXPECT_TRUE(CameraROI().startsWith("(0, ")) << CameraROI().toStdString();
}

TEST_F(FVBPaneTest, RefreshBoundsTheBandAndFollowsModeAndMessages)
{
    On()->click();
    EXPECT_EQ(kHeight - 1, Bottom()->maximum());

    Find<QRadioButton>("radioButtonFVB")->click();
    EXPECT_TRUE(Spectrum()->IsFVBModeAll());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxManualFVB")->isEnabled());
    EXPECT_FALSE(Top()->isEnabled());
    Find<QRadioButton>("radioButtonAutoFVB")->click();
    EXPECT_TRUE(Find<QCheckBox>("checkBoxManualFVB")->isEnabled());
    EXPECT_FALSE(Top()->isEnabled()) << "rows are typed only with Manual";
    Find<QCheckBox>("checkBoxManualFVB")->click();
    EXPECT_TRUE(Spectrum()->GetManualFlag());
    EXPECT_TRUE(Top()->isEnabled() && Bottom()->isEnabled());

    // A top row below the bottom is ignored and shown back as stored.
    Type(Top(), 400);
    EXPECT_EQ(100, Spectrum()->GetTop());
    EXPECT_EQ(100, Top()->value());

    // The band moved elsewhere: message 90 refreshes, any other does not.
    Spectrum()->SetTop(150);
    GlobalNotifyObserver(NotifyId::FvbAreaChanged + 1, nullptr);
    EXPECT_EQ(100, Top()->value());
    GlobalNotifyObserver(NotifyId::FvbAreaChanged, nullptr);
    EXPECT_EQ(150, Top()->value());

    // Free binning on: no speeding up.
    EXPECT_TRUE(SpeedingUp()->isEnabled());
    LiveView::GetInstance()->SetAnyBin(2, 2);
    EXPECT_FALSE(SpeedingUp()->isEnabled());

    EXPECT_TRUE(pane->IsSupport());
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
    EXPECT_FALSE(pane->IsSupport());
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);

    // No camera: no frame record to bound the bottom row, no speeding up.
    SpectraCamera::MakeCurrent(nullptr);
    std::unique_ptr<QWidget> bare(PanelDeck::GetFVBUI(nullptr));
    static_cast<FVBUI*>(bare.get())->UpdatePanelDeck();
    EXPECT_EQ(10000, Child<QSpinBox>(bare.get(), "spinBoxBottom")->maximum());
    EXPECT_FALSE(Child<QCheckBox>(bare.get(), "checkBoxSpeedingUp")->isEnabled());
    pane->UpdatePanelDeck();
    EXPECT_EQ(kHeight - 1, Bottom()->maximum());
    SpectraCamera::MakeCurrent(camera.get());
}

} // namespace
