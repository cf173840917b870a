// The trigger output pane on simulated cameras: refreshes that write
// nothing, the port and kind lists of the models, delay and width limits
// through the manager, the controls each kind enables, port records, the
// Enable box (camera capability 53) and the camera log lines.
#include "camera/TriggerOutUI.h"

#include "CameraLogManager.h"
#include "Orvek3150DeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "OwnedPaneFixture.h"
#include "PanelDeck.h"
#include "TriggerOutManager.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Drives the trigger output pane through its named child widgets and compares what they show with
// what the simulated camera reports back, so both the display and the writing path are checked. A
// template fixture holds the helpers, and small fixtures on top of it choose a device core and a
// simulated camera. The pane has to be refreshed with UpdatePanelDeck before its lists are used,
// because entries are picked by their text. Where a step must send nothing, the simulator's call
// counts are reset just before it and read just after.
QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The base class depends on Camera, so inherited members are reached through this-> or a using
// declaration, and Find needs the template keyword to have its < read as the start of template
// arguments.
template <typename Camera> class TriggerOutTestOf : public OwnedPaneFixture<TriggerOutUI, Camera>
{
protected:
    using Base = OwnedPaneFixture<TriggerOutUI, Camera>;
    explicit TriggerOutTestOf(const char* cameras)
        : Base(cameras, &PanelDeck::GetTriggerOutUI, QSize(380, 180))
    {
    }

    using Base::pane;

    // Reads the three boxes that share a prefix: "spnbW" leads to spnbWSec, spnbWMS and spnbWUS,
    // and a width of 5 ms comes back as "0 5 0".
    QString Split(const char* prefix) const
    {
        const QString p(prefix);
        // The pointer from qPrintable is valid only until the end of the full expression, so it is
        // passed straight to Find and must not be kept in a variable.
        return QString("%1 %2 %3")
            .arg(this->template Find<QSpinBox>(qPrintable(p + "Sec"))->value())
            .arg(this->template Find<QSpinBox>(qPrintable(p + "MS"))->value())
            .arg(this->template Find<QSpinBox>(qPrintable(p + "US"))->value());
    }
    // Picks an entry by text because the order of the kinds differs between cameras. Setting the
    // index emits the change signal only if the index really changes, so choosing the current
    // entry again sends nothing.
    void Choose(const char* combo, const QString& text)
    {
        auto* box = this->template Find<QComboBox>(combo);
        const int index = box->findText(text);
        // A missing entry gives index -1; the assertion leaves this helper before that would clear
        // the selection, while the calling test goes on and is marked as failed.
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    // Asks the camera through its C interface and not the manager, so a value that the pane shows
    // but did not send is noticed. The ASSERT macros need a void function, hence EXPECT here.
    HLCAM_TRGOUT_ATTR SimTriggerOut() const
    {
        HLCAM_TRGOUT_ATTR attr{};
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_GetTriggerOut(this->Handle(), &attr));
        return attr;
    }
};

class TriggerOutTest : public TriggerOutTestOf<Probe<Orvek880DeviceCore>>
{
protected:
    TriggerOutTest() : TriggerOutTestOf("orvek880:256x256") {}

    // The pane's current settings against the camera's trigger output.
    void ExpectPaneMatchesTheCamera() const
    {
        // The camera answers for the port that is selected now, so one call compares one port's
        // record and has to be repeated after a port change.
        const HLCAM_TRGOUT_ATTR sim = SimTriggerOut();
        // The camera counts ports from zero and the list from one: the text "2" is index 1 and
        // nTgrOutPort 1.
        EXPECT_EQ(sim.nTgrOutPort, Find<QComboBox>("comboBoxPort")->currentIndex());
        EXPECT_EQ(sim.nEdgeMode, Find<QComboBox>("comboBoxOutputEdge")->currentIndex());
        // Joins the three boxes into microseconds: 10 s, 0 ms and 0 us give (10 * 1000 + 0) * 1000
        // + 0 = 10000000.
        const int delay =
            (Find<QSpinBox>("spnbDSec")->value() * 1000 + Find<QSpinBox>("spnbDMS")->value()) * 1000 +
            Find<QSpinBox>("spnbDUS")->value();
        const int width =
            (Find<QSpinBox>("spnbWSec")->value() * 1000 + Find<QSpinBox>("spnbWMS")->value()) * 1000 +
            Find<QSpinBox>("spnbWUS")->value();
        EXPECT_EQ(sim.nDelayTm, delay);
        EXPECT_EQ(sim.nWidth, width);
        // The camera's mode numbers do not follow the list order: row 0 is mode 3 and row 3 is
        // mode 0. The table fits this camera's five kinds and no other list.
        static const int kinds[] = {3, 5, 4, 0,
                                    1}; // "Exposure Start", "Readout End", "Global Exposure", "Low", "High"
        // An empty combo box returns index -1, which lies outside the table, so the pane must have
        // been refreshed before.
        EXPECT_EQ(sim.nTgrOutMode, kinds[Find<QComboBox>("comboBoxOutputKind")->currentIndex()]);
    }
};

TEST_F(TriggerOutTest, RefreshFillsTheListsMatchesTheCameraAndWritesNothing)
{
    // Drops whatever was counted earlier, so the zero below speaks for the three refreshes alone.
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    // The second refresh meets lists that are already filled, where refilling them could emit
    // change signals and so write to the camera.
    pane->UpdatePanelDeck();
    pane->sltUpdate();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();

    EXPECT_EQ(DockShell::PANE_TRIGGER_OUT, pane->GetPanelDeckType());
    EXPECT_EQ("Trigger Out", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(QStringList({"1", "2", "3"}), Items(Find<QComboBox>("comboBoxPort")));
    EXPECT_EQ(QStringList({"Exposure Start", "Readout End", "Global Exposure", "Low", "High"}),
              Items(Find<QComboBox>("comboBoxOutputKind")));
    EXPECT_EQ(QStringList({"Rising", "Falling"}), Items(Find<QComboBox>("comboBoxOutputEdge")));
    // isHidden reports the state of the control itself, while isVisible would also depend on its
    // parents being shown.
    EXPECT_FALSE(Find<QCheckBox>("checkBoxEnable")->isHidden());
    EXPECT_FALSE(Find<QComboBox>("comboBoxPort")->isHidden());
    EXPECT_FALSE(Find<QSpinBox>("spnbWSec")->isHidden());
    EXPECT_TRUE(Find<QPushButton>("pushButtonTriggerReady")->isHidden());
    // The camera starts on "Readout End", 5 ms wide.
    EXPECT_EQ("Readout End", Find<QComboBox>("comboBoxOutputKind")->currentText());
    EXPECT_EQ("0 5 0", Split("spnbW"));
    ExpectPaneMatchesTheCamera();
}

TEST_F(TriggerOutTest, WidthAndDelayAreLimitedAndShownAsStored)
{
    pane->UpdatePanelDeck();
    // The width starts at 0 s, 5 ms, 0 us, so clearing the milliseconds makes the sum 0, below the
    // smallest width.
    Find<QSpinBox>("spnbWMS")->setValue(0);
    EXPECT_EQ("0 0 1", Split("spnbW")) << "a zero width is stored as 1 us";
    EXPECT_EQ(1, SimTriggerOut().nWidth);
    // 12 s is 12000000 us; the stored value stops at 10000000 and the seconds box is set back from
    // 12 to 10.
    Find<QSpinBox>("spnbDSec")->setValue(12);
    EXPECT_EQ("10 0 0", Split("spnbD"));
    EXPECT_EQ(10000000, SimTriggerOut().nDelayTm);
    Find<QSpinBox>("spnbDMS")->setValue(250); // 10.25 s: limited again
    EXPECT_EQ("10 0 0", Split("spnbD"));
    // The rejected 250 ms must not come back here: the milliseconds box was reset to 0, so the sum
    // is exactly 3 s.
    Find<QSpinBox>("spnbDSec")->setValue(3);
    EXPECT_EQ("3 0 0", Split("spnbD"));
    Find<QSpinBox>("spnbWUS")->setValue(999);
    EXPECT_EQ("0 0 999", Split("spnbW"));
    ExpectPaneMatchesTheCamera();
}

TEST_F(TriggerOutTest, KindChoosesWhichControlsApply)
{
    pane->UpdatePanelDeck();
    struct Case
    {
        const char* kind;
        bool edge, delay, width;
    } cases[] = {
        {"Low", false, false, false},           {"High", false, false, false},
        {"Global Exposure", true, true, false}, {"Exposure Start", true, true, true},
        {"Readout End", true, true, true},
    };
    // The cases share one pane, so controls are also seen coming back: edge and delay return from
    // "High" to "Global Exposure", and the width returns with "Exposure Start".
    for (const Case& c : cases) {
        Choose("comboBoxOutputKind", c.kind);
        EXPECT_EQ(c.edge, Find<QComboBox>("comboBoxOutputEdge")->isEnabled()) << c.kind;
        EXPECT_EQ(c.edge, Find<QLabel>("labelOutputEdge")->isEnabled()) << c.kind;
        EXPECT_EQ(c.delay, Find<QSpinBox>("spnbDMS")->isEnabled()) << c.kind;
        EXPECT_EQ(c.delay, Find<QLabel>("labnDelay")->isEnabled()) << c.kind;
        EXPECT_EQ(c.width, Find<QSpinBox>("spnbWUS")->isEnabled()) << c.kind;
        EXPECT_EQ(c.width, Find<QLabel>("labnWidth")->isEnabled()) << c.kind;
        // Disabled controls still have to show the stored values, so the comparison also runs for
        // kinds that do not use them.
        ExpectPaneMatchesTheCamera();
    }
}

TEST_F(TriggerOutTest, EachPortShowsItsOwnRecord)
{
    pane->UpdatePanelDeck();
    // Port 1 gets settings that differ from those port 2 shows below, so a record carried over
    // from one port to the other would be seen.
    Choose("comboBoxOutputKind", "Exposure Start");
    Choose("comboBoxOutputEdge", "Falling");
    Find<QSpinBox>("spnbDMS")->setValue(7);

    Choose("comboBoxPort", "2");
    EXPECT_EQ(1, SimTriggerOut().nTgrOutPort);
    EXPECT_EQ("Global Exposure", Find<QComboBox>("comboBoxOutputKind")->currentText()) << "port 2's own kind";
    EXPECT_EQ("0 0 0", Split("spnbD"));
    ExpectPaneMatchesTheCamera();
    // Gives port 2 a delay of its own; with one record for both ports, the 7 ms of port 1 would be
    // lost below.
    Find<QSpinBox>("spnbDUS")->setValue(40);

    Choose("comboBoxPort", "1");
    EXPECT_EQ("Exposure Start", Find<QComboBox>("comboBoxOutputKind")->currentText());
    EXPECT_EQ("Falling", Find<QComboBox>("comboBoxOutputEdge")->currentText());
    EXPECT_EQ("0 7 0", Split("spnbD"));
    ExpectPaneMatchesTheCamera();
    Choose("comboBoxPort", "2");
    EXPECT_EQ("0 0 40", Split("spnbD"));
    ExpectPaneMatchesTheCamera();

    QStringList lines;
    for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
        lines << entry.description;
    // The list's contains compares whole entries, so the wording and the value must match exactly.
    for (const char* line : {"Set Trigger Output Port To 2", "Set Trigger Output Kind To Exposure Start",
                             "Set Trigger Output Edge To Falling"})
        EXPECT_TRUE(lines.contains(line)) << line << ": " << lines.join(" | ").toStdString();
}

TEST_F(TriggerOutTest, WheelNeverChangesAnOutput)
{
    pane->UpdatePanelDeck();
    HLCAM_Sim_ResetCallCounts();
    // Qt combo boxes and spin boxes step on a wheel event by default, which here would send a new
    // setting to the camera.
    for (const char* name : {"comboBoxPort", "comboBoxOutputKind", "comboBoxOutputEdge"})
        WheelOver(Find<QComboBox>(name));
    for (const char* name : {"spnbDSec", "spnbDMS", "spnbDUS", "spnbWSec", "spnbWMS", "spnbWUS"})
        WheelOver(Find<QSpinBox>(name));
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    ExpectPaneMatchesTheCamera();
}

TEST_F(TriggerOutTest, EnableBoxSwitchesTheCameraOutput)
{
    pane->UpdatePanelDeck();
    auto* enable = Find<QCheckBox>("checkBoxEnable");
    EXPECT_EQ(SimCapa(HLCAM_CAPA_TRIGGER_OUT) != 0, enable->isChecked());
    const bool before = enable->isChecked();
    // click() emits clicked as a user's press does, which setChecked would not. The results are
    // compared with the opposite of the first state, so the test works from either one.
    enable->click();
    EXPECT_EQ(!before, SimCapa(HLCAM_CAPA_TRIGGER_OUT) != 0);
    EXPECT_EQ(!before, enable->isChecked());
}

TEST_F(TriggerOutTest, WithoutCameraNothingRunsAndThePaneIsSupported)
{
    Probe<Orvek880DeviceCore>::MakeCurrent(nullptr);
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    pane->sltUpdate();
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(0, Find<QComboBox>("comboBoxPort")->count());
    // Counts reads as well as setters: without a camera the refresh must not even ask for a value.
    EXPECT_EQ(0, HLCAM_Sim_GetTotalCallCount());
}

class Orvek3150OutTest : public TriggerOutTestOf<Probe<Orvek3150DeviceCore>>
{
protected:
    Orvek3150OutTest() : TriggerOutTestOf("orvek3150:256x256") {}
};

TEST_F(Orvek3150OutTest, TwoPortsTwoKindsNoEdgeAndNoWholeSeconds)
{
    // The pane counts as not supported on this model, yet a refresh still fills and arranges it;
    // the two are separate.
    EXPECT_FALSE(pane->IsSupport());
    pane->UpdatePanelDeck();
    EXPECT_EQ(QStringList({"1", "2"}), Items(Find<QComboBox>("comboBoxPort")));
    EXPECT_EQ(QStringList({"Exposure Start", "Readout End"}), Items(Find<QComboBox>("comboBoxOutputKind")));
    EXPECT_TRUE(Find<QComboBox>("comboBoxOutputEdge")->isHidden());
    EXPECT_TRUE(Find<QSpinBox>("spnbDSec")->isHidden());
    EXPECT_TRUE(Find<QSpinBox>("spnbWSec")->isHidden());
    EXPECT_FALSE(Find<QSpinBox>("spnbWMS")->isHidden());
    EXPECT_FALSE(Find<QSpinBox>("spnbDMS")->isHidden());
    EXPECT_TRUE(Find<QPushButton>("pushButtonTriggerReady")->isHidden());
}

class VantorOutTest : public TriggerOutTestOf<Probe<Vantor23V2DeviceCore>>
{
protected:
    VantorOutTest() : TriggerOutTestOf("vantor23v2:128x96") {}
};

TEST_F(VantorOutTest, OnePortNoPortRowAndItsOwnKindOrder)
{
    EXPECT_TRUE(pane->IsSupport());
    pane->UpdatePanelDeck();
    // The list keeps its single entry although the row and its label are hidden.
    EXPECT_EQ(QStringList({"1"}), Items(Find<QComboBox>("comboBoxPort")));
    EXPECT_TRUE(Find<QComboBox>("comboBoxPort")->isHidden());
    EXPECT_TRUE(Find<QLabel>("labelPort")->isHidden());
    // "Trigger Ready" stands at row 2 and the other kinds are in another order, so the mode table
    // used for the Orvek 880 does not apply.
    EXPECT_EQ(
        QStringList({"Low", "High", "Trigger Ready", "Exposure Start", "Readout End", "Global Exposure"}),
        Items(Find<QComboBox>("comboBoxOutputKind")));
    // Its output switch is a GenICam feature this camera lacks: no "Enable".
    EXPECT_TRUE(Find<QCheckBox>("checkBoxEnable")->isHidden());
    // Trigger Ready is a kind here, never the button.
    EXPECT_TRUE(Find<QPushButton>("pushButtonTriggerReady")->isHidden());
}

// A colour camera without trigger output (no capability 53): the host hides
// the pane, and a refresh shows no "Enable" box.
class ColourOutTest : public TriggerOutTestOf<Probe<USBDeviceCore>>
{
protected:
    ColourOutTest() : TriggerOutTestOf("vantor8:256x192") {}
};

TEST_F(ColourOutTest, WithoutCapability53ThereIsNoEnableBox)
{
    EXPECT_FALSE(pane->IsSupport());
    HLCAM_Sim_ResetCallCounts();
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_TRUE(Find<QCheckBox>("checkBoxEnable")->isHidden());
    // The port list is filled even here; it is the box that depends on the capability.
    EXPECT_EQ(QStringList({"1", "2", "3"}), Items(Find<QComboBox>("comboBoxPort")));
}

TEST_F(TriggerOutTest, Screenshot)
{
    pane->UpdatePanelDeck();
    // This kind disables the width but leaves edge and delay enabled, so the picture shows both
    // states.
    Choose("comboBoxOutputKind", "Global Exposure");
    if (!WriteScreenshot(pane.get(), "trigger-out-orvek880"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
