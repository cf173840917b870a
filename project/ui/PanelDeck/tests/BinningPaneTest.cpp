// The binning pane on simulated cameras: which groups a camera shows, the
// summation factors as the camera holds them, the free-binning factors with
// square and extended dynamic range read back from the camera's record, and
// the guards (wheel, unfinished typing, capture running).
#include "camera/BinningUI.h"

#include "BinningManager.h"
#include "FrameSaveManager.h"
#include "KR38BWDeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Shared base for tests that drive the binning pane's widgets and compare the result with what the
// simulated camera holds. The pane, the camera and its handle come from ShownPaneFixture, and a
// derived fixture passes the camera description. A test normally calls UpdatePanelDeck first, so
// that the widgets carry the camera's state, then operates a widget and reads the camera back
// through SimBin or SimCapa. The accessors look widgets up by object name, so renaming one in the
// form breaks them. The base depends on the template parameter, which is why its members need
// this->.
template <typename Camera>
class BinningPane : public ShownPaneFixture<Probe<Camera>, BinningUI>
{
protected:
    explicit BinningPane(const char* cameras)
        : ShownPaneFixture<Probe<Camera>, BinningUI>(cameras, &PanelDeck::GetBinningUI)
    {
    }

    QSpinBox* Horizontal() const { return this->template Find<QSpinBox>("spinBoxHorizontal"); }
    QSpinBox* Vertical() const { return this->template Find<QSpinBox>("spinBoxVertical"); }
    QComboBox* Mode() const { return this->template Find<QComboBox>("comboBoxBinningMode"); }
    QCheckBox* Extended() const { return this->template Find<QCheckBox>("checkBoxExtendDynamicRange"); }
    // The camera's free-binning record, as the simulated SDK holds it.
    HLCAM_BIN_ATTR SimBin() const
    {
        HLCAM_BIN_ATTR bin{};
        // A fatal assertion cannot stand in a function that returns a value. A failed read is
        // therefore recorded and the zeroed record is returned, so the factor checks that follow
        // fail as well.
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_GetBIN(this->Handle(), &bin));
        return bin;
    }
    // The radio buttons that are checked, by text.
    QStringList CheckedRadios() const
    {
        QStringList checked;
        for (QRadioButton* radio : this->pane->template findChildren<QRadioButton*>())
            if (radio->isChecked())
                checked << radio->text();
        return checked;
    }
    // Types `text` into `box` over its current text, without Enter.
    static void Type(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        // Without the selection the digit would join the old text, so that "3" typed into a box
        // showing 1 would give 13 or 31.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

// At 1 x 1 this camera delivers 256 x 256 frames, the size from which the capture test derives its
// expected sides.
class Orvek880Binning : public BinningPane<Orvek880DeviceCore>
{
protected:
    Orvek880Binning() : BinningPane("orvek880:256x256") {}
};

TEST_F(Orvek880Binning, ShowsBothMechanismsAndARefreshWritesNothing)
{
    EXPECT_EQ(DockShell::PANE_BINNING, pane->GetPanelDeckType());
    EXPECT_EQ("Binning", pane->GetPanelDeckTitle());
    EXPECT_EQ(0, pane->GetUIGroup());
    EXPECT_TRUE(pane->IsSupport());

    // Clearing the counters here keeps calls made while the fixture was being set up out of the
    // result.
    HLCAM_Sim_ResetCallCounts();
    // Filling widgets from the camera can fire their change signals, and a handler that reacted
    // would write the value straight back. The second call covers a refresh of widgets that are
    // already filled.
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    for (const char* name : {"radioButtonBin1", "radioButtonBin2", "radioButtonBin3", "radioButtonBin4",
                             "spinBoxHorizontal", "spinBoxVertical", "checkBoxSquare", "comboBoxBinningMode"})
        EXPECT_TRUE(Find<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(QStringList({"Sum", "Average"}), QStringList({Mode()->itemText(0), Mode()->itemText(1)}));
    EXPECT_EQ(2, Mode()->count());
    // Outside the physics area there is no extended dynamic range.
    EXPECT_FALSE(Extended()->isVisible());
    EXPECT_TRUE(Extended()->toolTip().startsWith("When Extended Dynamic Range is enabled,\n"));
    EXPECT_EQ(QStringList({"1x1"}), CheckedRadios());
    for (QSpinBox* box : {Horizontal(), Vertical()}) {
        EXPECT_EQ(1, box->minimum());
        EXPECT_EQ(65535, box->maximum());
        // With keyboard tracking off, a spin box reports a typed value when editing ends and not
        // at each digit. WheelAndUnfinishedTypingChangeNothing relies on this.
        EXPECT_FALSE(box->keyboardTracking());
    }
}

TEST_F(Orvek880Binning, SummationButtonsSetTheFactorTheCameraCanAndShowWhatItHolds)
{
    // A camera whose summation binning stops at 2.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(Handle(), HLCAM_CAPA_BINNING, 0, 2));
    pane->UpdatePanelDeck();
    for (const char* name : {"radioButtonBin1", "radioButtonBin2", "radioButtonBin3", "radioButtonBin4"})
        EXPECT_TRUE(Find<QRadioButton>(name)->isVisible()) << name;
    // With the range ending at 2, the buttons for 4 and 3 both come out as 2, and the checked
    // button follows the camera's value, not the click. Going through 1 x 1 in between makes the
    // third click a real change from 1 to 2.
    struct Case {
        const char* button;
        int factor;
        const char* checked;
    } cases[] = {{"radioButtonBin4", 2, "2x2"}, {"radioButtonBin1", 1, "1x1"}, {"radioButtonBin3", 2, "2x2"}};
    for (const Case& c : cases) {
        QTest::mouseClick(Find<QRadioButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(c.factor, SimCapa(HLCAM_CAPA_BINNING)) << c.button;
        EXPECT_EQ(QStringList({c.checked}), CheckedRadios()) << c.button;
    }
}

// End to end on the simulated camera: the button's factor is the binning of
// the frames the camera then delivers.
TEST_F(Orvek880Binning, SummationButtonsBinTheCapturedFrames)
{
    pane->UpdatePanelDeck();
    // The one buffer is allocated before a button is clicked and serves all four captures.
    _tagHLCAM_FRAME frame{};
    frame.nFormat = HLCAM_FORMAT_PROCESSED;
    ASSERT_TRUE(camera->AllocBuffer(&frame));
    // The side is 256 divided by the factor and rounded down: 128 for 2, 64 for 4, and 85 for 3,
    // since 256 / 3 is 85.33. Ending with 1 x 1 shows that the full size comes back after binning.
    struct Case {
        const char* button;
        int side;
    } cases[] = {{"radioButtonBin2", 128}, {"radioButtonBin4", 64}, {"radioButtonBin3", 85}, {"radioButtonBin1", 256}};
    for (const Case& c : cases) {
        QTest::mouseClick(Find<QRadioButton>(c.button), Qt::LeftButton);
        ASSERT_TRUE(camera->StartCapture(0)) << c.button;
        ASSERT_TRUE(camera->WaitForFrame(&frame, 3000)) << c.button;
        // The capture ends before the next click, so each factor is set on an idle camera and its
        // frame comes from a new run.
        camera->StopCapture();
        EXPECT_EQ(c.side, frame.nWidth) << c.button;
        EXPECT_EQ(c.side, frame.nHeight) << c.button;
    }
    camera->ReleaseBuffer();
}

TEST_F(Orvek880Binning, ASummationRangeBeyondFourShowsNoButtons)
{
    // The four buttons reach up to 4, and a maximum of 8 hides the whole group. The pane remains
    // supported because free binning is still there.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(Handle(), HLCAM_CAPA_BINNING, 0, 8));
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QWidget>("widget")->isVisible());
    EXPECT_FALSE(Find<QRadioButton>("radioButtonBin2")->isVisible());
    EXPECT_TRUE(Horizontal()->isVisible());
}

TEST_F(Orvek880Binning, SquareCouplesTheVerticalFactorToTheHorizontalOne)
{
    pane->UpdatePanelDeck();
    // stepBy takes effect at once, unlike typing. From 1 x 1 the two steps lead to 2 and 4,
    // unequal on purpose so that the coupling below has something to change.
    Horizontal()->stepBy(1);
    Vertical()->stepBy(3);
    HLCAM_BIN_ATTR bin = SimBin();
    EXPECT_EQ(1, bin.bEnable);
    EXPECT_EQ(2, bin.nHorizontal);
    EXPECT_EQ(4, bin.nVertical);
    EXPECT_TRUE(Horizontal()->isEnabled());
    EXPECT_TRUE(Vertical()->isEnabled());

    // Ticking the box copies the horizontal factor to the vertical one, turning 2 x 4 into 2 x 2,
    // and writes it to the camera without a further step.
    QTest::mouseClick(Find<QCheckBox>("checkBoxSquare"), Qt::LeftButton);
    bin = SimBin();
    EXPECT_EQ(2, bin.nHorizontal);
    EXPECT_EQ(2, bin.nVertical);
    EXPECT_EQ(2, Vertical()->value());
    EXPECT_FALSE(Vertical()->isEnabled());

    // While square, the horizontal box sets both.
    Horizontal()->stepBy(1);
    bin = SimBin();
    EXPECT_EQ(3, bin.nHorizontal);
    EXPECT_EQ(3, bin.nVertical);
    EXPECT_EQ(3, Vertical()->value());
    EXPECT_TRUE(Horizontal()->isEnabled());

    // Back to 1 x 1 switches the camera's free binning off.
    QTest::mouseClick(Find<QCheckBox>("checkBoxSquare"), Qt::LeftButton);
    EXPECT_TRUE(Vertical()->isEnabled());
    // Both boxes stand at 3, so two steps down bring each to 1. Enabling follows from the factors:
    // the record is switched off once both are 1.
    Horizontal()->stepBy(-2);
    Vertical()->stepBy(-2);
    bin = SimBin();
    EXPECT_EQ(0, bin.bEnable);
    EXPECT_EQ(1, Horizontal()->value());
    EXPECT_EQ(1, Vertical()->value());
}

TEST_F(Orvek880Binning, WheelAndUnfinishedTypingChangeNothing)
{
    pane->UpdatePanelDeck();
    HLCAM_Sim_ResetCallCounts();
    TurnWheel(Horizontal());
    TurnWheel(Vertical());
    // The digit is in the box but not committed, so the camera must still hold 1. Return commits
    // it below.
    Type(Horizontal(), "3");
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ(1, SimBin().nHorizontal);

    QTest::keyClick(Horizontal(), Qt::Key_Return);
    EXPECT_EQ(3, SimBin().nHorizontal);
    // The manager keeps its own copy of the factor, which has to agree with the camera's record.
    EXPECT_EQ(3, BinningManager::GetInstance()->GetAnyBinHorizontal());
}

TEST_F(Orvek880Binning, ExtendedDynamicRangeHoldsTheFactorsAndNeedsSumMode)
{
    // The switch appears for a monochrome camera in use area 1. Both settings must be in place
    // before UpdatePanelDeck, which decides what is visible.
    UseAreaManager::GetInstance()->SetColorCamera(false);
    UseAreaManager::GetInstance()->SetUseArea(1);
    pane->UpdatePanelDeck();
    // Free binning has to be active at 2 x 2 first, otherwise the switch would have nothing to
    // turn off and nothing to restore.
    Horizontal()->stepBy(1);
    Vertical()->stepBy(1);
    ASSERT_EQ(1, SimBin().bEnable);
    ASSERT_TRUE(Extended()->isVisible());
    ASSERT_TRUE(Extended()->isEnabled());

    QTest::mouseClick(Extended(), Qt::LeftButton);
    EXPECT_TRUE(Extended()->isChecked());
    // While the switch is on, the camera's free binning is disabled and the factor boxes are
    // locked, so the factors cannot change before they are restored.
    EXPECT_EQ(0, SimBin().bEnable);
    EXPECT_FALSE(Horizontal()->isEnabled());
    EXPECT_FALSE(Vertical()->isEnabled());
    EXPECT_FALSE(Mode()->isEnabled());

    // Off again: the stored factors come back.
    QTest::mouseClick(Extended(), Qt::LeftButton);
    const HLCAM_BIN_ATTR bin = SimBin();
    EXPECT_EQ(1, bin.bEnable);
    EXPECT_EQ(2, bin.nHorizontal);
    EXPECT_EQ(2, bin.nVertical);
    EXPECT_TRUE(Mode()->isEnabled());

    // "Average" makes the switch unavailable.
    Mode()->setCurrentIndex(1);
    // The list index is the mode value written to the camera: 0 for "Sum", 1 for "Average".
    EXPECT_EQ(1, SimBin().nMode);
    EXPECT_FALSE(Extended()->isEnabled());
}

TEST_F(Orvek880Binning, ARunningCaptureDisablesThePane)
{
    pane->UpdatePanelDeck();
    ASSERT_TRUE(pane->isEnabled());
    // The signal reaches the pane through the event loop. Until processEvents runs, the pane keeps
    // its old state, which the check straight after the emit pins down.
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(true);
    EXPECT_TRUE(pane->isEnabled()); // queued
    QApplication::processEvents();
    EXPECT_FALSE(pane->isEnabled());
    emit FrameSaveManager::GetInstance()->signalSaveThreadRunningChanged(false);
    QApplication::processEvents();
    EXPECT_TRUE(pane->isEnabled());
}

TEST_F(Orvek880Binning, Screenshot)
{
    pane->UpdatePanelDeck();
    // A fixed size keeps the picture independent of the size the fixture gave the pane.
    pane->resize(380, 140);
    if (!WriteScreenshot(pane.get(), "BinningUI"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

// The Talsi 18 reports the summation capability but bins through the free
// record: only the free-binning group.
class TalsiBinning : public BinningPane<KR38BWDeviceCore>
{
protected:
    TalsiBinning() : BinningPane("talsi18:256x256") {}
};

TEST_F(TalsiBinning, ShowsOnlyFreeBinning)
{
    // These two conditions show that the summation group is hidden because of the camera model,
    // although the capability itself is reported.
    ASSERT_TRUE(camera->IsTalsi12_18_19());
    ASSERT_TRUE(camera->IsSupportCapa(HLCAM_CAPA_BINNING));
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QWidget>("widget")->isVisible());
    EXPECT_FALSE(Find<QRadioButton>("radioButtonBin1")->isVisible());
    EXPECT_TRUE(Horizontal()->isVisible());
    EXPECT_TRUE(Mode()->isVisible());
}

// A colour camera with neither mechanism: the pane is not offered, and its
// entry points leave it alone.
class ColourBinning : public BinningPane<USBDeviceCore>
{
protected:
    ColourBinning() : BinningPane("vantor8:256x192") {}
};

TEST_F(ColourBinning, NeitherMechanismHidesThePane)
{
    EXPECT_FALSE(pane->IsSupport());
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());
    // Having no camera is treated differently from having one without binning: IsSupport then
    // answers true. The two calls after it have to get through without a current camera.
    Probe<USBDeviceCore>::MakeCurrent(nullptr);
    EXPECT_TRUE(pane->IsSupport());
    pane->sltUpdate();
    pane->UpdatePanelDeck();
}

} // namespace
