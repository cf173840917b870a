// The trigger pane on simulated cameras: refreshes that write nothing, the
// trigger kinds and the rows each mode shows, the exposure delay split into
// seconds / milliseconds / microseconds with its 10 s limit, the frames
// field, the software trigger's Snap and the camera log lines.
#include "camera/TriggerUI.h"

#include "CameraLogManager.h"
#include "KR38BWDeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "OwnedPaneFixture.h"
#include "PanelDeck.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <vector>

namespace {

// An Orvek 880 whose trigger level list and exposure-width capability a test
// chooses.
class LevelCamera : public Probe<Orvek880DeviceCore>
{
public:
    using Probe::Probe;
    // Derived from the list, so a test sets the levels alone and the two answers cannot disagree.
    bool IsSupportTriggerLevelSelect() override { return !levels.empty(); }
    // Copies the pointers and not the texts, so the strings must live as long as anyone uses the
    // list.
    void GetTriggerLevelSelectList(std::vector<char*>& list) override { list = levels; }
    bool IsSupportTriggerExposureWidth() override { return exposureWidth; }

    std::vector<char*> levels;
    // When true, the exposure list has a second entry besides "Timed".
    bool exposureWidth = true;
};

// Helpers for one camera type: some read the pane's boxes, others the simulated camera, so a test
// can compare both ends. Members of the dependent base need this-> or a using declaration.
template <typename Camera> class TriggerPaneTestOf : public OwnedPaneFixture<TriggerUI, Camera>
{
protected:
    using Base = OwnedPaneFixture<TriggerUI, Camera>;
    explicit TriggerPaneTestOf(const char* cameras) : Base(cameras, &PanelDeck::GetTriggerUI, QSize(380, 220))
    {
    }

    using Base::pane;

    QComboBox* Kind() const { return this->template Find<QComboBox>("comboBoxKind"); }
    // The three delay boxes as "s ms us".
    QString Delay() const
    {
        // The numbers are not padded with zeros: 1234567 us reads "1 234 567" and 7 us reads "0 0
        // 7".
        return QString("%1 %2 %3")
            .arg(this->template Find<QSpinBox>("spinBoxSecond")->value())
            .arg(this->template Find<QSpinBox>("spinBoxMillisecond")->value())
            .arg(this->template Find<QSpinBox>("spinBoxMicrosecond")->value());
    }
    HLCAM_TRIGGER_ATTR SimTrigger() const
    {
        // Read from the camera and not from TriggerManager, so a test can check the stored value
        // and the sent value separately.
        HLCAM_TRIGGER_ATTR attr{};
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(this->Handle(), &attr));
        return attr;
    }
    void ChooseKind(const QString& text)
    {
        const int index = Kind()->findText(text);
        // findText gives -1 for a kind the camera does not offer; the assertion leaves before that
        // would clear the selection.
        ASSERT_GE(index, 0) << text.toStdString();
        Kind()->setCurrentIndex(index);
    }
    // True only if both the field and its label are unhidden, so false means that at least one of
    // them is hidden.
    bool FilterRowShown() const
    {
        return !this->template Find<QWidget>("widgetFilter")->isHidden() &&
               !this->template Find<QLabel>("labelSignalFilter")->isHidden();
    }
};

class TriggerPaneTest : public TriggerPaneTestOf<LevelCamera>
{
protected:
    TriggerPaneTest() : TriggerPaneTestOf("orvek880:256x256") {}
};

TEST_F(TriggerPaneTest, RefreshFillsTheListsAndWritesNothing)
{
    // Cleared before the refreshes, so that the zero below covers nothing else.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->UpdatePanelDeck();
    pane->sltUpdate();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    EXPECT_EQ(DockShell::PANE_TRIGGER_IN, pane->GetPanelDeckType());
    EXPECT_EQ("Trigger In", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    QStringList kinds;
    for (int i = 0; i < Kind()->count(); ++i)
        kinds << Kind()->itemText(i);
    EXPECT_EQ(QStringList({"Internal", "Standard", "Software Trigger"}), kinds);
    EXPECT_EQ(0, Kind()->currentIndex());
    EXPECT_EQ(2, Find<QComboBox>("comboBoxExposure")->count());
    EXPECT_EQ("Falling", Find<QComboBox>("comboBoxEdge")->itemText(0));
    EXPECT_EQ("Rising", Find<QComboBox>("comboBoxEdge")->itemText(1));
    // Free run: no Snap, no filter, no edge or delay to set.
    EXPECT_TRUE(Find<QPushButton>("pushButtonSnap")->isHidden());
    EXPECT_FALSE(FilterRowShown());
    EXPECT_FALSE(Find<QComboBox>("comboBoxEdge")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>("spinBoxMillisecond")->isEnabled());
    EXPECT_FALSE(Find<QSpinBox>("spinBoxMillisecond")->isHidden());
    EXPECT_TRUE(Find<QWidget>("widgetLevelSelect")->isHidden()) << "the camera has no level selection";
    // The cast is unchecked and relies on the field having a QIntValidator. Its top of 99999 lies
    // above the 65535 that the manager stores at most, so the validator alone does not set the
    // limit.
    EXPECT_EQ(99999,
              static_cast<const QIntValidator*>(Find<QLineEdit>("lineEditFrames")->validator())->top());

    // A stored delay shows split into its three boxes.
    ChooseKind("Standard");
    // Stored through the manager and not through the boxes, so it takes the next refresh to be
    // sure of the display. The counts are reset afterwards because this call may itself write to
    // the camera.
    TriggerManager::GetInstance()->SetDelayTime(1234567);
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    EXPECT_EQ("1 234 567", Delay());
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
}

TEST_F(TriggerPaneTest, DelayBoxesPassTheirSumAndStopAtTenSeconds)
{
    pane->UpdatePanelDeck();
    // The delay boxes are disabled in "Internal", so the kind has to change before they can be
    // used.
    ChooseKind("Standard");
    ASSERT_TRUE(Find<QSpinBox>("spinBoxSecond")->isEnabled());
    // shown is the text of the boxes after the last change, and passed is the stored number of
    // microseconds. 9 s, 999 ms, 999 us is 9999999 and just fits, while 10 s and 1 us is 10000001
    // and stops at 10000000.
    struct Case
    {
        int seconds, milliseconds, microseconds;
        const char* shown;
        int passed;
    } cases[] = {
        {9, 999, 999, "9 999 999", 9999999}, {11, 0, 0, "10 0 0", 10000000},
        {10, 0, 1, "10 0 0", 10000000},      {0, 0, 7, "0 0 7", 7},
        {99, 999, 999, "10 0 0", 10000000},
    };
    for (const Case& c : cases) {
        pane->UpdatePanelDeck(); // boxes from the stored value, signals quiet
        // The boxes change one after another, so sums in between are sent too. In the second case
        // the boxes start at 9 999 999, and 11 s makes 11999999 us, which is limited to "10 0 0"
        // before the zeros are set.
        Find<QSpinBox>("spinBoxSecond")->setValue(c.seconds);
        Find<QSpinBox>("spinBoxMillisecond")->setValue(c.milliseconds);
        Find<QSpinBox>("spinBoxMicrosecond")->setValue(c.microseconds);
        EXPECT_EQ(c.shown, Delay()) << c.seconds << " " << c.milliseconds << " " << c.microseconds;
        // The limited value must have reached both the manager and the camera, not just the
        // display.
        EXPECT_EQ(c.passed, TriggerManager::GetInstance()->GetDelayTime());
        EXPECT_EQ(c.passed, SimTrigger().nDelayTm);
    }
}

TEST_F(TriggerPaneTest, ModesShowTheirRowsAndSnapDeliversExactlyOneFrame)
{
    pane->UpdatePanelDeck();
    auto* snap = Find<QPushButton>("pushButtonSnap");

    ChooseKind("Standard");
    EXPECT_EQ(1, SimTrigger().nTgrMode);
    EXPECT_TRUE(FilterRowShown());
    EXPECT_EQ(0, Find<QSpinBox>("spinBoxSignalFilter")->minimum());
    EXPECT_EQ(SimCapa(HLCAM_CAPA_SIGNAL_FILTER), Find<QSpinBox>("spinBoxSignalFilter")->value());
    EXPECT_TRUE(snap->isHidden());
    EXPECT_TRUE(Find<QComboBox>("comboBoxEdge")->isEnabled());
    // The filter is a capability of the camera and not read from the trigger structure, so it is
    // checked with SimCapa.
    Find<QSpinBox>("spinBoxSignalFilter")->setValue(2);
    EXPECT_EQ(2, SimCapa(HLCAM_CAPA_SIGNAL_FILTER));

    ChooseKind("Internal");
    EXPECT_EQ(0, SimTrigger().nTgrMode);
    EXPECT_FALSE(FilterRowShown());
    EXPECT_TRUE(snap->isHidden());

    ChooseKind("Software Trigger");
    // The camera's mode number is not the list row: "Software Trigger" is row 2 but mode 4.
    EXPECT_EQ(4, SimTrigger().nTgrMode);
    EXPECT_FALSE(FilterRowShown());
    EXPECT_FALSE(snap->isHidden());

    _tagHLCAM_FRAME frame{};
    frame.nFormat = HLCAM_FORMAT_PROCESSED;
    ASSERT_TRUE(camera->AllocBuffer(&frame));
    ASSERT_TRUE(camera->StartCapture(4));
    // This wait is meant to run out. If frames came without a trigger, the one after the click
    // would prove nothing.
    EXPECT_FALSE(camera->WaitForFrame(&frame, 50)) << "no trigger, no frame";
    HLCAM_Sim_ResetCallCounts();
    QTest::mouseClick(snap, Qt::LeftButton);
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Cap_DoSoftwareTrigger"));
    EXPECT_TRUE(camera->WaitForFrame(&frame, 3000));
    // No second click came, so a further frame would mean a double trigger or a camera running
    // freely.
    EXPECT_FALSE(camera->WaitForFrame(&frame, 200)) << "one trigger, one frame";
    // The capture ends before the buffer is released, so no running capture can still be using it.
    camera->StopCapture();
    camera->ReleaseBuffer();
}

TEST_F(TriggerPaneTest, ExposureAndEdgeApplyAndAreLogged)
{
    pane->UpdatePanelDeck();
    ChooseKind("Standard");
    // Row 0 is "Falling", and the camera's edge number is the same 0.
    Find<QComboBox>("comboBoxEdge")->setCurrentIndex(0);
    EXPECT_EQ(0, SimTrigger().nEdgeMode);
    // Row 1 is there because LevelCamera reports the exposure width capability unless a test turns
    // it off.
    Find<QComboBox>("comboBoxExposure")->setCurrentIndex(1);
    EXPECT_EQ(1, SimTrigger().nExpMode);
    // Exposure by trigger width: no delay.
    EXPECT_FALSE(Find<QSpinBox>("spinBoxSecond")->isEnabled());

    QStringList lines;
    for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
        lines << entry.description;
    // Whole log entries are compared, so the text must match exactly; a failure prints the full
    // log.
    EXPECT_TRUE(lines.contains("Set Trigger Mode To Standard")) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.contains("Set Edge To Falling")) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.contains("Set Exposure Mode To Width")) << lines.join(" | ").toStdString();
}

TEST_F(TriggerPaneTest, LevelRowNeedsTwoLevelsAndWidthNeedsTheCapability)
{
    // The list takes char pointers that are not const, so writable arrays are used instead of
    // literals, and static keeps them alive after the test returns.
    static char high[] = "High";
    static char low[] = "Low";
    camera->exposureWidth = false;
    // With one level the camera already reports level selection as supported, yet there is nothing
    // to choose, so the row stays hidden.
    camera->levels = {high};
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Find<QWidget>("widgetLevelSelect")->isHidden());
    EXPECT_TRUE(Find<QLabel>("labelLevelSelect")->isHidden());
    auto* exposure = Find<QComboBox>("comboBoxExposure");
    ASSERT_EQ(1, exposure->count());
    EXPECT_EQ("Timed", exposure->itemText(0));

    // The same pane is refreshed again, which shows that a row hidden earlier can come back.
    camera->levels = {high, low};
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QWidget>("widgetLevelSelect")->isHidden());
    EXPECT_EQ(2, Find<QComboBox>("comboBoxLevelSelect")->count());
    Find<QComboBox>("comboBoxLevelSelect")->setCurrentIndex(1);
    // The manager keeps the row number, 1 for "Low", and not the text.
    EXPECT_EQ(1, TriggerManager::GetInstance()->GetLevelSelect());
}

TEST_F(TriggerPaneTest, WheelNeverChangesTheTrigger)
{
    pane->UpdatePanelDeck();
    // "Standard" enables the edge box; a disabled box ignores the wheel anyway and would prove
    // nothing.
    ChooseKind("Standard");
    HLCAM_Sim_ResetCallCounts();
    for (const char* name : {"comboBoxKind", "comboBoxExposure", "comboBoxEdge"})
        WheelOver(Find<QComboBox>(name));
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ("Standard", Kind()->currentText());
}

TEST_F(TriggerPaneTest, WithoutCameraNothingRunsAndThePaneIsSupported)
{
    LevelCamera::MakeCurrent(nullptr);
    // Reset after the camera is taken away, so calls made while doing so are not counted.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->sltUpdate();
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(0, Kind()->count());
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
}

// The KR38 BW counts frames per trigger signal in standard mode.
class TriggerFramesTest : public TriggerPaneTestOf<Probe<KR38BWDeviceCore>>
{
protected:
    TriggerFramesTest() : TriggerPaneTestOf("kr38bw:256x256") {}
};

TEST_F(TriggerFramesTest, FramesFieldIsLimitedByTheManagerAndEmptySendsNothing)
{
    pane->UpdatePanelDeck();
    auto* frames = Find<QLineEdit>("lineEditFrames");
    EXPECT_TRUE(frames->isHidden()) << "free run counts no frames";
    ChooseKind("Standard");
    ASSERT_FALSE(frames->isHidden());
    frames->setFocus();
    struct Case
    {
        const char* typed;
        int stored;
    } cases[] = {{"0", 1}, {"70000", 65535}, {"12", 12}};
    // 0 is raised to 1, 70000 is cut to 65535 and 12 passes unchanged. The field must then show
    // the stored number and not the typed one.
    for (const Case& c : cases) {
        // keyClicks inserts at the cursor, so the previous number has to go first.
        frames->clear();
        QTest::keyClicks(frames, c.typed);
        QTest::keyClick(frames, Qt::Key_Return);
        EXPECT_EQ(c.stored, TriggerManager::GetInstance()->GetFrames()) << c.typed;
        EXPECT_EQ(c.stored, SimTrigger().nFrames) << c.typed;
        EXPECT_EQ(QString::number(c.stored), frames->text()) << c.typed;
    }
    // Stop applies the trigger settings to the camera again.
    HLCAM_Sim_ResetCallCounts();
    QTest::mouseClick(Find<QPushButton>("pushButtonFramesStop"), Qt::LeftButton);
    EXPECT_EQ(1, HLCAM_Sim_GetCallCount("HLCAM_Cap_SetTrigger"));
    // An empty field is not a number: finishing the edit sends nothing.
    frames->clear();
    HLCAM_Sim_ResetCallCounts();
    QTest::keyClick(frames, Qt::Key_Return);
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount());
    // 12 is the last case of the loop, so the cleared field left the stored value alone.
    EXPECT_EQ(12, TriggerManager::GetInstance()->GetFrames());
}

TEST_F(TriggerPaneTest, Screenshot)
{
    pane->UpdatePanelDeck();
    ChooseKind("Standard");
    TriggerManager::GetInstance()->SetDelayTime(1234567);
    // SetDelayTime does not go through the pane, so the boxes are refreshed before the picture is
    // taken.
    pane->sltUpdate();
    if (!WriteScreenshot(pane.get(), "trigger-in-orvek880"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    // GTEST_SKIP returns from the test, so the second picture is taken only if the first was
    // written.
    ChooseKind("Software Trigger");
    WriteScreenshot(pane.get(), "trigger-in-software-orvek880");
}

} // namespace
