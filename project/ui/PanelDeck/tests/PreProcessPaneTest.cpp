// The pre-processing pane on simulated cameras: the DPC slider with its extra
// "off" position on the Vantor 23 V2, the dark-field frame count, the image
// math value as the manager clamps it, background subtraction with the
// preview stopped and with a missing file, the wizard buttons that follow
// the preview, and the dark-field controls that leave the pane's width as
// it was.
#include "Soon.h"
#include "camera/PreProcessUI.h"

#include "DarkFieldCorrectManager.h"
#include "DeviceProfile.h"
#include "HLCamIds.h"
#include "ImageCalculateManager.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "Vantor23V2DeviceCore.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

template <typename Camera>
class PreProcessPane : public ShownPaneFixture<Probe<Camera>, PreProcessUI>
{
protected:
    explicit PreProcessPane(const char* cameras)
        : ShownPaneFixture<Probe<Camera>, PreProcessUI>(cameras, &PanelDeck::GetPreProcessUI)
    {
    }
    void SetUp() override
    {
        ShownPaneFixture<Probe<Camera>, PreProcessUI>::SetUp();
        if (this->HasFatalFailure())
            return;
        DarkFieldCorrectManager::GetInstance()->SetDefault();
        ImageCalculateManager::GetInstance()->SetDefault();
        this->pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        DarkFieldCorrectManager::GetInstance()->SetDefault();
        ImageCalculateManager::GetInstance()->SetDefault();
        ShownPaneFixture<Probe<Camera>, PreProcessUI>::TearDown();
    }
};

class VantorPreProcess : public PreProcessPane<Vantor23V2DeviceCore>
{
protected:
    VantorPreProcess() : PreProcessPane("vantor23v2:128x96") {}
};

class OrvekPreProcess : public PreProcessPane<Orvek880DeviceCore>
{
protected:
    OrvekPreProcess() : PreProcessPane("orvek880:128x128") {}
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
};

} // namespace

TEST_F(VantorPreProcess, DpcSliderHasOneMorePositionThatSwitchesTheCorrectionOff)
{
    ASSERT_TRUE(camera->IsGenICamCustomUI());
    ASSERT_TRUE(camera->IsSupportDPCLevel());
    auto* slider = Find<QSlider>("horizontalSliderDPC");
    double min = 0, max = 0;
    camera->GetDPCLevelRange(min, max);
    EXPECT_FALSE(slider->isHidden());
    EXPECT_EQ(int(min), slider->minimum());
    EXPECT_EQ(int(max) + 1, slider->maximum());

    for (int position = slider->maximum(); position >= 0; --position) {
        SCOPED_TRACE(position);
        slider->setValue(position);
        EXPECT_EQ(position != 0, camera->GetDPC());
        EXPECT_EQ(position == 0 ? 0 : position - 1, camera->GetDPCLevel());
        EXPECT_EQ(position, slider->value()) << "the refresh shows the camera's state at the same position";
        EXPECT_EQ(QString::number(position), Find<QLabel>("labelDPC")->text());
    }
}

TEST_F(OrvekPreProcess, FrameCountAndMathValueShowWhatTheManagersKeep)
{
    // The dark-field controls below the switch show only while it is on.
    auto* frames = Find<QSpinBox>("spinBoxDarkfieldCorrectFrameNumber");
    EXPECT_TRUE(frames->isHidden());
    DarkFieldCorrectManager::GetInstance()->SetDarkfieldCorrectChecked(true);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(frames->isHidden());
    frames->setValue(0);
    EXPECT_EQ(1, DarkFieldCorrectManager::GetInstance()->GetTotalFrameNumber());
    EXPECT_EQ(1, frames->value());
    frames->setValue(42);
    EXPECT_EQ(42, DarkFieldCorrectManager::GetInstance()->GetTotalFrameNumber());

    ASSERT_TRUE(camera->IsSupportMath());
    auto* value = Find<QSpinBox>("spinBoxMath");
    EXPECT_FALSE(value->isHidden());
    value->selectAll();
    QTest::keyClicks(value, "70000");
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(65535, ImageCalculateManager::GetInstance()->GetMathValue());
    EXPECT_EQ(65535, value->value());

    // The 3D noise level goes to the camera and comes back clamped.
    ASSERT_TRUE(camera->IsSupportProp(HLCAM_PROP_3D_NOISE));
    auto* noise = Find<QSlider>("horizontalSliderNoise3D");
    EXPECT_FALSE(noise->isHidden());
    noise->setValue(3);
    EXPECT_EQ(3.0, SimProp(HLCAM_PROP_3D_NOISE));
    EXPECT_EQ("3", Find<QLabel>("labelNoise3D")->text());

    // The wheel over the slider rows and the frame box changes nothing.
    TurnWheel(frames, 3);
    EXPECT_EQ(42, frames->value());
    TurnWheel(noise, 3);
    EXPECT_EQ(3, noise->value());
    EXPECT_EQ(3.0, SimProp(HLCAM_PROP_3D_NOISE));
}

// The pane shares the side panel's fixed width with every other pane: the
// frame count, Import and Export that the dark-field switch brings in fit
// the columns its switches and wizard buttons already take (Import and
// Export beside each other made the pane wider than the panel, and the
// page scrolled sideways).
TEST_F(OrvekPreProcess, TheDarkFieldCorrectionControlsMakeThePaneNoWider)
{
    auto* dark = Find<QCheckBox>("checkBoxDarkfieldCorrect");
    ASSERT_FALSE(dark->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int off = pane->minimumSizeHint().width();
    QTest::mouseClick(dark, Qt::LeftButton, Qt::NoModifier, QPoint(8, dark->height() / 2));
    ASSERT_TRUE(DarkFieldCorrectManager::GetInstance()->IsApplyChecked());
    for (const char* name : {"spinBoxDarkfieldCorrectFrameNumber", "pushButtonImport", "pushButtonExport"})
        ASSERT_FALSE(Find<QWidget>(name)->isHidden()) << name;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(off, pane->minimumSizeHint().width());
}

TEST_F(OrvekPreProcess, BackgroundSubtractionWarnsOnlyOfRealProblems)
{
    auto* background = Find<QCheckBox>("checkBoxBackground");
    auto* reference = Find<QCheckBox>("checkBoxReference");
    ASSERT_TRUE(camera->IsSupportBackGround());
    EXPECT_FALSE(background->isHidden());

    // Preview stopped: no message, both switches stay off.
    // A message box would run its own loop inside the click, where this
    // timer meets it.
    bool messageShown = false;
    QTimer::singleShot(0, [&messageShown] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            messageShown = true;
            modal->reject();
        }
    });
    background->click();
    QApplication::processEvents();
    EXPECT_FALSE(messageShown) << "no message while the preview is stopped";
    EXPECT_FALSE(background->isChecked());
    EXPECT_FALSE(reference->isChecked());

    // A stored path whose file is gone.
    QTemporaryDir folder;
    const QString gone = folder.filePath("gone.tif");
    ImageCalculateManager::GetInstance()->SetBackgroundPath(gone);
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    pane->UpdatePanelDeck();
    EXPECT_EQ(gone, Find<QLineEdit>("lineEditBackground")->text());
    QString texts;
    auto answered = AnswerNextModalWith(0, &texts);
    background->click();
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(texts.contains("Background image file does not exist!")) << texts.toStdString();
    EXPECT_FALSE(background->isChecked());
    EXPECT_FALSE(ImageCalculateManager::GetInstance()->GetBackgroundApply());
    EXPECT_TRUE(Find<QPushButton>("pushButtonBackground")->isEnabled());
}

TEST_F(OrvekPreProcess, WizardButtonsFollowThePreview)
{
    QPushButton* flat = Button("pushButtonFlatFieldCorrectWizard");
    QPushButton* dark = Button("pushButtonDarkfieldCorrect");
    EXPECT_FALSE(flat->isHidden());
    EXPECT_FALSE(dark->isHidden());
    EXPECT_FALSE(flat->isEnabled());
    EXPECT_FALSE(dark->isEnabled());
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    EXPECT_TRUE(flat->isEnabled());
    EXPECT_TRUE(dark->isEnabled());
    DarkFieldCorrectManager::GetInstance()->SetDarkfieldCorrectChecked(true);
    pane->UpdatePanelDeck();
    WriteScreenshot(pane.get(), "PreProcessUI");
    DarkFieldCorrectManager::GetInstance()->SetDarkfieldCorrectChecked(false);
    // A stop from the capture bar announces itself.
    ASSERT_TRUE(LiveView::GetInstance()->StopPreview());
    DeviceProfile::GetInstance()->NotifyPreviewStateChanged();
    EXPECT_FALSE(flat->isEnabled());
    EXPECT_FALSE(dark->isEnabled());
}

TEST(PreProcessPaneWithoutCamera, IsSupportedAndItsRefreshChangesNothing)
{
    std::unique_ptr<QWidget> widget(PanelDeck::GetPreProcessUI(nullptr));
    auto* pane = static_cast<PreProcessUI*>(widget.get());
    EXPECT_EQ(DockShell::PANE_PRE_PROCESS, pane->GetPanelDeckType());
    EXPECT_EQ("Pre-Processing", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    auto* slider = pane->findChild<QSlider*>("horizontalSliderDPC");
    const int before = slider->value();
    pane->UpdatePanelDeck();
    emit pane->sglUpdate();
    EXPECT_EQ(before, slider->value());
}

TEST_F(OrvekPreProcess, AChosenBackgroundOfTheFrameSizeAppliesAndLocksItsRow)
{
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    const HVCAM_FRAME live = LiveView::GetInstance()->GetStartFrame();
    QTemporaryDir folder;
    const QString path = folder.filePath("dark.tif");
    // An image of the frame's size and sample width, written by tifffile.
    const QString written = RunPython("import numpy,tifffile,sys\n"
                                      "w,h,b=int(sys.argv[2]),int(sys.argv[3]),int(sys.argv[4])\n"
                                      "tifffile.imwrite(sys.argv[1],numpy.full((h,w),7,"
                                      "dtype=numpy.uint16 if b==2 else numpy.uint8))\n"
                                      "print('ok')",
                                      {path, QString::number(live.width), QString::number(live.height),
                                       QString::number(live.elementBytes)});
    ASSERT_EQ("ok", written.toStdString());

    // A cancelled chooser changes nothing.
    auto* chooser = Find<QPushButton>("pushButtonBackground");
    AnswerNextFileDialog(QString());
    chooser->click();
    EXPECT_TRUE(ImageCalculateManager::GetInstance()->GetBackgroundPath().isEmpty());

    AnswerNextFileDialog(path);
    chooser->click();
    EXPECT_EQ(path, ImageCalculateManager::GetInstance()->GetBackgroundPath());
    EXPECT_EQ(path, Find<QLineEdit>("lineEditBackground")->text());

    Find<QCheckBox>("checkBoxBackground")->click(); // no message: the image fits
    EXPECT_TRUE(ImageCalculateManager::GetInstance()->GetBackgroundApply());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxBackground")->isChecked());
    EXPECT_EQ(1, ImageCalculateManager::GetInstance()->GetBackgroundRecord().bEnable);
    EXPECT_FALSE(chooser->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("lineEditBackground")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("pushButtonReference")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("lineEditReference")->isEnabled());
}
