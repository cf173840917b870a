// The rolling scan pane on a simulated Orvek 520 BSI V3: which controls each
// mode leaves enabled, the slider and typed values as the camera derives and
// limits them, the image-mode rules, and that neither a refresh nor the
// mouse wheel writes to the camera.
#include "camera/RollingScanUI.h"

#include "ExposureControlManager.h"
#include "Orvek520BSIV3DeviceCore.h"
#include "PaneFixture.h"
#include "PanelDeck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

class RollingScanPane : public ShownPaneFixture<Probe<Orvek520BSIV3DeviceCore>, RollingScanUI>
{
protected:
    RollingScanPane() : ShownPaneFixture("orvek520bsiv3:256x256", &PanelDeck::GetRollingScanUI) {}

    void SetUp() override
    {
        ShownPaneFixture::SetUp();
        pane->UpdatePanelDeck();
    }
    QComboBox* Mode() const { return Find<QComboBox>("comboBoxRollingScanMode"); }
    QComboBox* Direction() const { return Find<QComboBox>("comboBoxReadoutDirection"); }
    QComboBox* Reset() const { return Find<QComboBox>("comboBoxReadoutDirectionReset"); }
    QSlider* DelaySlider() const { return Find<QSlider>("horizontalSliderLineTimeDelay"); }
    QSlider* SlitSlider() const { return Find<QSlider>("horizontalSliderSlitHeight"); }
    QLineEdit* DelayEdit() const { return Find<QLineEdit>("lineEditLineTimeDelay"); }
    QLineEdit* SlitEdit() const { return Find<QLineEdit>("lineEditSlitHeight"); }
    QString Speed() const { return Find<QLabel>("labelLineIntervalTimeValue")->text(); }
    // Enabled state of the line-delay and slit-height controls as "dd ss"
    // (1 enabled, 0 disabled; slider, box, label each).
    QString DelayAndSlitEnabled() const
    {
        auto bits = [](std::initializer_list<QWidget*> widgets) {
            QString text;
            for (QWidget* w : widgets)
                text += w->isEnabled() ? '1' : '0';
            return text;
        };
        return bits({DelaySlider(), DelayEdit(), Find<QLabel>("labelLineTimeDelay")}) + " " +
               bits({SlitSlider(), SlitEdit(), Find<QLabel>("labelSlitHeight")});
    }
};

TEST_F(RollingScanPane, ListsRangesAndARefreshThatWritesNothing)
{
    EXPECT_EQ(DockShell::PANE_ROLLING_SCAN, pane->GetPanelDeckType());
    EXPECT_EQ("Rollingshutter Control", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    // Refill and refresh with a mode, a direction and a reset choice that
    // clearing the lists would have reported as -1 and 0.
    camera->SetRollingScanMode(1);
    camera->SetReadoutDirection(2);
    camera->SetReadoutDirectionReset(1);

    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdateRollingScanUI();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_ROLLING_SCAN_MODE));
    EXPECT_EQ(2, SimCapa(HLCAM_CAPA_ROLLING_SCAN_DIRECTION));
    EXPECT_EQ(1, SimCapa(HLCAM_CAPA_ROLLING_SCAN_DIRECTION_RESET));

    EXPECT_EQ(3, Mode()->count());
    EXPECT_EQ("Line Time Delay", Mode()->currentText());
    EXPECT_EQ(3, Direction()->count());
    EXPECT_EQ("Down-Up Cycle", Direction()->currentText());
    EXPECT_EQ("No", Reset()->currentText());
    EXPECT_EQ(camera->GetMinLineTimeDelay(), DelaySlider()->minimum());
    EXPECT_EQ(camera->GetMaxLineTimeDelay(), DelaySlider()->maximum());
    EXPECT_EQ(camera->GetMaxSlitHeight(), SlitSlider()->maximum());
    // A typed number beyond the camera's range is brought into it on Enter
    // and applied.
    DelayEdit()->setFocus();
    DelayEdit()->selectAll();
    QTest::keyClicks(DelayEdit(), "99999");
    QTest::keyClick(DelayEdit(), Qt::Key_Return);
    EXPECT_EQ(camera->GetMaxLineTimeDelay(), SimCapa(HLCAM_CAPA_ROLLING_SCAN_LINE_DELAY));
    EXPECT_EQ(QString::number(camera->GetMaxLineTimeDelay()), DelayEdit()->text());
}

TEST_F(RollingScanPane, ModeDecidesWhichValueCanBeSet)
{
    struct Case {
        int mode;
        const char* enabled;
    } cases[] = {{1, "111 000"}, {2, "000 111"}, {0, "000 000"}};
    for (const Case& c : cases) {
        Mode()->setCurrentIndex(c.mode);
        EXPECT_EQ(c.mode, SimCapa(HLCAM_CAPA_ROLLING_SCAN_MODE));
        EXPECT_EQ(c.mode, camera->GetRollingScanMode());
        EXPECT_EQ(c.enabled, DelayAndSlitEnabled()) << c.mode;
        // The rolling speed shows the camera's value in every mode.
        EXPECT_EQ(QString::number(camera->GetLineIntervalTime(), 'f', 2), Speed()) << c.mode;
    }
}

TEST_F(RollingScanPane, DelaySliderDerivesSlitHeightAndSpeedFromTheCamera)
{
    Mode()->setCurrentIndex(1);
    const QString slowSpeed = Speed();
    for (int delay : {10, 200, 37}) {
        DelaySlider()->setValue(delay);
        EXPECT_EQ(delay, SimCapa(HLCAM_CAPA_ROLLING_SCAN_LINE_DELAY));
        EXPECT_EQ(QString::number(delay), DelayEdit()->text());
        EXPECT_EQ(camera->GetSlitHeight(), SlitSlider()->value()) << delay;
        EXPECT_EQ(QString::number(camera->GetSlitHeight()), SlitEdit()->text());
        EXPECT_EQ(QString::number(camera->GetLineIntervalTime(), 'f', 2), Speed()) << delay;
    }
    EXPECT_NE(slowSpeed, Speed());
}

TEST_F(RollingScanPane, TypedValuesApplyOnEnterOnly)
{
    Mode()->setCurrentIndex(1);
    DelaySlider()->setValue(20);
    HLCAM_Sim_ResetCallCounts();
    DelayEdit()->setFocus();
    DelayEdit()->selectAll();
    QTest::keyClicks(DelayEdit(), "5");
    QTest::keyClicks(DelayEdit(), "0");
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ("50", DelayEdit()->text()); // not rewritten under the typing
    QTest::keyClick(DelayEdit(), Qt::Key_Return);
    EXPECT_EQ(50, SimCapa(HLCAM_CAPA_ROLLING_SCAN_LINE_DELAY));
    EXPECT_EQ(50, DelaySlider()->value());

    // The slit height in its own mode, from its box.
    Mode()->setCurrentIndex(2);
    SlitEdit()->setFocus();
    SlitEdit()->selectAll();
    QTest::keyClicks(SlitEdit(), "12");
    QTest::keyClick(SlitEdit(), Qt::Key_Enter);
    EXPECT_EQ(12, SimCapa(HLCAM_CAPA_ROLLING_SCAN_SLIT_HEIGHT));
    EXPECT_EQ(12, SlitSlider()->value());
}

TEST_F(RollingScanPane, ImageModeRulesForSlitStepsAndGlobalReset)
{
    // Image-mode gain 1 ("High Speed"): the slit slider moves in steps of 2.
    camera->SetImageModeGain(1);
    ASSERT_EQ(1, camera->GetImageModeGain());
    emit ExposureControlManager::GetInstance()->signalImageModeChanged();
    EXPECT_EQ(2, SlitSlider()->singleStep());
    camera->SetImageModeGain(0);
    pane->UpdateRollingScanUI();
    EXPECT_EQ(1, SlitSlider()->singleStep());

    // Image mode 4 (global reset): mode, speed and direction are disabled;
    // the reset choice stays available for the up-and-down cycle only.
    Direction()->setCurrentIndex(2);
    EXPECT_EQ(2, SimCapa(HLCAM_CAPA_ROLLING_SCAN_DIRECTION));
    camera->SetImageModeGain(3);
    ASSERT_EQ(4, camera->GetImageMode());
    emit ExposureControlManager::GetInstance()->signalImageModeChanged();
    for (const char* name : {"comboBoxRollingScanMode", "labelRollingScanMode", "labelLineIntervalTimeValue",
                             "labelLineIntervalTimeUnit", "labelLineIntervalTime", "comboBoxReadoutDirection",
                             "labelReadoutDirection"})
        EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(Reset()->isEnabled());
    EXPECT_TRUE(Find<QLabel>("labelReadoutDirectionReset")->isEnabled());

    camera->SetImageModeGain(0);
    Direction()->setCurrentIndex(0);
    EXPECT_FALSE(Reset()->isEnabled());
    EXPECT_FALSE(Find<QLabel>("labelReadoutDirectionReset")->isEnabled());
    EXPECT_TRUE(Mode()->isEnabled());
}

TEST_F(RollingScanPane, WheelOverTheListsChangesNothing)
{
    HLCAM_Sim_ResetCallCounts();
    for (QComboBox* list : {Mode(), Direction(), Reset()}) {
        const int before = list->currentIndex();
        TurnWheel(list, -1);
        EXPECT_EQ(before, list->currentIndex()) << list->objectName().toStdString();
    }
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

TEST_F(RollingScanPane, WithoutACameraNothingIsReached)
{
    Probe<Orvek520BSIV3DeviceCore>::MakeCurrent(nullptr);
    EXPECT_TRUE(pane->IsSupport());
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    Mode()->setCurrentIndex(2);
    DelaySlider()->setValue(5);
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
}

TEST_F(RollingScanPane, Screenshot)
{
    Mode()->setCurrentIndex(1);
    pane->resize(380, 200);
    if (!WriteScreenshot(pane.get(), "RollingScanUI"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
