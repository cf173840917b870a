// The spectral focusing pane on the simulated spectrograph camera: the camera
// prepared when focus assistance goes on, the crosshair lines and spectral
// selection clearing each other, and the threshold shown beside its slider.
#include "spectrum/SpectrumFocusUI.h"

#include "PanelDeck.h"
#include "SettingsHub.h"
#include "SpectrumPaneFixture.h"
#include "WaveDesk.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

namespace {

class SpectrumFocusPane : public SpectrumPaneTest<SpectrumFocusUI>
{
protected:
    // The base calls this factory in SetUp and casts the result to SpectrumFocusUI without a
    // check, so the two must match.
    SpectrumFocusPane() : SpectrumPaneTest(&PanelDeck::GetSpectrumFocusUI) {}

    QCheckBox* Assistance() const { return Find<QCheckBox>("checkBoxFocusAssistance"); }
    QCheckBox* Lines() const { return Find<QCheckBox>("checkBoxCrosshairLines"); }
    QCheckBox* Selection() const { return Find<QCheckBox>("checkBoxSpectralSelection"); }
    QRadioButton* All() const { return Find<QRadioButton>("radioButtonAll"); }
    QRadioButton* Manual() const { return Find<QRadioButton>("radioButtonManual"); }
};

// Offsets and size as text for comparing: a region of 512 by 128 at the origin gives "0 0 512
// 128". The enable flag is left out because focus assistance switches the region off but must keep
// its numbers.
QString Roi(const HLCAM_ROI_ATTR& r)
{
    return QString("%1 %2 %3 %4").arg(r.nHOffset).arg(r.nVOffset).arg(r.nWidth).arg(r.nHeight);
}

TEST_F(SpectrumFocusPane, SwitchingOnPreparesTheCameraAndOffDropsTheLines)
{
    EXPECT_EQ(DockShell::PANE_SPECTRUM_FOCUS, pane->GetPanelDeckType());
    EXPECT_EQ("Spectral Focusing", pane->GetPanelDeckTitle());
    EXPECT_TRUE(Find<QWidget>("widgetFocusAssistance")->isHidden());

    // The camera starts binned and cropped, and full vertical binning, 2D display and selection
    // mode 1 are set below, so that the checks after the click see real changes and not values
    // that were there before.
    BinAndCrop();
    const HLCAM_ROI_ATTR region = ROIManager::GetInstance()->GetROIAttr();
    Spectrum()->SetFVBOnFlag(1);
    Spectrum()->SetDisplayMode2D();
    Spectrum()->SetSpectrumSelectionMode(1);
    // The spy must exist before the first click, as its count runs over both: 0 after switching
    // on, 1 after switching off.
    QSignalSpy sharpness(WaveDesk::GetInstance(), &WaveDesk::SignalSpectralineAutoDetectFinish);
    Assistance()->click();
    EXPECT_EQ("1 x 1", CameraBinning());
    EXPECT_FALSE(ROIManager::GetInstance()->IsROIChecked());
    EXPECT_EQ(Roi(region), Roi(ROIManager::GetInstance()->GetROIAttr())) << "size and offsets kept";
    EXPECT_TRUE(LogHas("Set ROI Full"));
    EXPECT_TRUE(Spectrum()->IsDisplayModeGeneral());
    EXPECT_TRUE(Spectrum()->GetFocusAssitanceFlag());
    EXPECT_FALSE(Spectrum()->GetFVBOnFlag()) << "the modes exclude each other";
    EXPECT_TRUE(Spectrum()->GetAssitanceLinesFlag());
    EXPECT_EQ(0, Spectrum()->GetSpectrumSelectionMode());
    EXPECT_FALSE(Find<QWidget>("widgetFocusAssistance")->isHidden());
    EXPECT_TRUE(Lines()->isChecked());
    EXPECT_TRUE(All()->isChecked());
    EXPECT_FALSE(Selection()->isEnabled()) << "disabled under All";
    EXPECT_EQ(0, sharpness.count());

    Assistance()->click();
    EXPECT_FALSE(Spectrum()->GetFocusAssitanceFlag());
    EXPECT_FALSE(Spectrum()->GetAssitanceLinesFlag());
    EXPECT_EQ(1, sharpness.count()) << "the overlay is told the assistance closed";
    EXPECT_TRUE(Find<QWidget>("widgetFocusAssistance")->isHidden());
}

TEST_F(SpectrumFocusPane, WithoutACameraOnlyTheSettingsChange)
{
    SpectraCamera::MakeCurrent(nullptr);
    // Clears the calls made while the camera was opened and set up, so the count below holds only
    // what the click caused.
    HLCAM_Sim_ResetCallCounts();
    Assistance()->click();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_TRUE(Spectrum()->GetFocusAssitanceFlag());
    EXPECT_TRUE(Spectrum()->IsDisplayModeGeneral());
    // Made current again before TearDown runs. The checks above are EXPECTs, which do not leave
    // the test, so this line is reached even when one of them fails.
    SpectraCamera::MakeCurrent(camera.get());
}

// Manual goes with selection mode 1 and All with mode 0. The selection box is enabled under Manual
// but not under All, so Manual is clicked before each use of it.
TEST_F(SpectrumFocusPane, CrosshairLinesAndSpectralSelectionClearEachOther)
{
    Assistance()->click();
    Manual()->click();
    EXPECT_EQ(1, Spectrum()->GetSpectrumSelectionMode());
    EXPECT_TRUE(Spectrum()->GetSpeSelectionFlag());
    EXPECT_FALSE(Spectrum()->GetAssitanceLinesFlag());
    EXPECT_TRUE(Selection()->isEnabled());
    EXPECT_TRUE(Selection()->isChecked());
    EXPECT_FALSE(Lines()->isChecked());

    // Switching the lines on does more than clear the selection: it moves the choice back to All,
    // which disables the selection box.
    Lines()->click();
    EXPECT_TRUE(Spectrum()->GetAssitanceLinesFlag());
    EXPECT_FALSE(Spectrum()->GetSpeSelectionFlag());
    EXPECT_EQ(0, Spectrum()->GetSpectrumSelectionMode());
    EXPECT_TRUE(All()->isChecked());
    EXPECT_FALSE(Selection()->isEnabled());

    Manual()->click();
    Selection()->click(); // off
    EXPECT_FALSE(Spectrum()->GetSpeSelectionFlag());
    Selection()->click(); // on again
    EXPECT_TRUE(Spectrum()->GetSpeSelectionFlag());
    Lines()->click();
    EXPECT_TRUE(Lines()->isChecked());
    EXPECT_FALSE(Selection()->isChecked());
    Manual()->click();
    Selection()->click(); // off, then on: the lines go off
    Selection()->click();
    EXPECT_FALSE(Spectrum()->GetAssitanceLinesFlag());
    EXPECT_FALSE(Lines()->isChecked());

    All()->click();
    EXPECT_EQ(0, Spectrum()->GetSpectrumSelectionMode());
    EXPECT_FALSE(Spectrum()->GetSpeSelectionFlag());
}

TEST_F(SpectrumFocusPane, TheSliderAndPositionAreKeptAndShown)
{
    Assistance()->click();
    auto* slider = Find<QSlider>("horizontalSliderThreshold");
    auto* value = Find<QLabel>("labelThreadValue");
    EXPECT_EQ(QString::number(Spectrum()->GetThresholdValue()), value->text());
    // QSlider clamps setValue to its range, so reading back 0 and 255 unchanged shows that both
    // lie inside it.
    for (int threshold : {0, 77, 255}) {
        slider->setValue(threshold);
        EXPECT_EQ(threshold, Spectrum()->GetThresholdValue());
        EXPECT_EQ(QString::number(threshold), value->text());
    }
    // End and Home jump to the ends of the range: 255 after End means the maximum is no higher,
    // and Home must bring 0.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(255, Spectrum()->GetThresholdValue());
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ("0", value->text());

    auto* position = Find<QSpinBox>("spinBoxMeasurementPosition");
    EXPECT_EQ(49, position->maximum());
    Type(position, 40);
    EXPECT_EQ(40, Spectrum()->GetMeasurementPosition());
    // The other direction: a value changed in the settings, not in the box, must show once the
    // pane is updated.
    Spectrum()->SetMeasurementPosition(12);
    pane->UpdatePanelDeck();
    EXPECT_EQ(12, position->value());
}

} // namespace

namespace {

// Unlike SpectrumPaneTest it builds no pane itself, because the test puts three on one desk.
class SpectrumPanesScreenshot : public SpectrumPaneFixture
{
};

TEST(SpectrumPanesSupport, FocusPhotonCountingAndSaveApplyToTheCameraViewOnly)
{
    // Parent of the panes made below, so they are deleted with it when the test ends.
    QWidget parent;
    SettingsHub* hub = SettingsHub::GetInstance();
    for (auto factory : {&PanelDeck::GetSpectrumFocusUI, &PanelDeck::GetPhotonCountingUI,
                         &PanelDeck::GetSpectrumSaveUI}) {
        auto* shell = static_cast<DockShell*>(factory(&parent));
        // Steps through the view types as numbers, so it relies on CameraView being the first and
        // ImageCompareView the last, with no gaps between.
        for (int view = SettingsHub::CameraView; view <= SettingsHub::ImageCompareView; ++view) {
            hub->SetViewType(view);
            EXPECT_EQ(view == SettingsHub::CameraView, shell->IsSupport())
                << shell->metaObject()->className() << " in view " << view;
        }
    }
    // The hub outlives this test, so it is left on the camera view for the tests that follow.
    hub->SetViewType(SettingsHub::CameraView);
}

// With VISTRAND_SCREENSHOT_DIR set (under Xvfb): the three panes side by
// side, focus assistance and photon counting on, for a person to look at.
TEST_F(SpectrumPanesScreenshot, FocusPhotonCountingAndSavePanes)
{
    // Both flags are set before the panes are made, so that UpdatePanelDeck finds them on.
    Spectrum()->SetFocusAssitanceFlag(true);
    Spectrum()->SetPhotonCountingOnFlag(true);
    QWidget desk;
    auto* row = new QHBoxLayout(&desk);
    for (auto factory : {&PanelDeck::GetSpectrumFocusUI, &PanelDeck::GetPhotonCountingUI,
                         &PanelDeck::GetSpectrumSaveUI}) {
        auto* shell = static_cast<DockShell*>(factory(&desk));
        shell->UpdatePanelDeck();
        row->addWidget(shell, 0, Qt::AlignTop);
    }
    desk.resize(1100, 320);
    // Without a picture the test counts as skipped, not as passed.
    if (!WriteScreenshot(&desk, "spectrum-focus-photon-save"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
