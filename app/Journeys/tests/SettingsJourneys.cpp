// Settings journeys: the camera's parameter groups ("User Parameters
// Group" on the Camera page) saved, loaded and reset while the live image
// runs, checked by the frame size the live view shows and by frames still
// arriving; the camera setting panes locked while a capture, live stitching,
// trigger mode or free binning forbid them, also after the user switched
// views or loaded a group.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys stop and
// restart the preview thread and are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SettingsJourneys : public Journey
{
protected:
    // The panes of `names` that are shown and enabled.
    QStringList EnabledPanes(const QStringList& names) const
    {
        QStringList enabled;
        for (const QString& name : names)
            if (DockShell* pane = Pane(name); pane && pane->isEnabled())
                enabled << name;
        return enabled;
    }

    // To the file view and back, with the buttons of the "File Preview" tab.
    void SwitchToTheFileViewAndBack()
    {
        ShowBottomTab("File Preview");
        Click(Find<QPushButton>("pushButtonShowFileDirTreeView"));
        Click(Find<QPushButton>("pushButtonReturn"));
        EXPECT_SOON(LiveView() && LiveView()->isVisible(), 10000) << "back in the camera view";
    }
};

const QStringList kSettingPanes = {"Exposure Control", "ROI", "Binning", "User Parameters Group"};

} // namespace

TEST_F(SettingsJourneys, ParameterGroupsChangeTheGeometryUnderARunningPreview)
{
    StartProgram("orvek880:640x480");
    ShowCameraPage("Camera");
    DockShell* groups = Pane("User Parameters Group");
    ASSERT_TRUE(groups);

    // A group with 2 x 2 binning and a smaller region.
    Click(Find<QRadioButton>("radioButtonBin2", Pane("Binning")));
    ExpectLive({320, 240});
    auto* preset = Find<QComboBox>("comboBoxPresetSize", Pane("ROI"));
    ASSERT_TRUE(preset);
    ASSERT_GE(preset->count(), 2);
    Choose(preset, preset->itemText(preset->count() - 1));
    WaitForLiveImages(3);
    const QSize small = LiveImageSize();
    ASSERT_LT(small.width(), 320) << preset->currentText();
    TypeInto(Find<QLineEdit>("lineEditGroupName", groups), "small");
    Click(Find<QPushButton>("pushButtonSave", groups));
    auto* list = Find<QComboBox>("comboBoxGroup", groups);
    ASSERT_SOON(list->findText("small") >= 0, 5000);

    // Reset All goes back to the full frame, loading the group to the
    // small one, and again: the live image follows every time.
    Click(Find<QPushButton>("pushButtonResetAll", groups));
    ExpectLive({640, 480});
    Choose(list, "small");
    Click(Find<QPushButton>("pushButtonLoad", groups));
    ExpectLive(small);
    Click(Find<QPushButton>("pushButtonResetAll", groups));
    ExpectLive({640, 480});
    EXPECT_TRUE(Find<QRadioButton>("radioButtonBin1", Pane("Binning"))->isChecked());
}

TEST_F(SettingsJourneys, CameraPanesStayLockedWhileACaptureOrLiveStitchingRuns)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "1000");
    TypeInto(Find<QSpinBox>("spinBoxIntervalTimeSecond"), "1");
    auto* timeLapse = Find<QPushButton>("pushButtonCaptureAsFrames");
    ShowCameraPage("Camera");
    ASSERT_EQ(kSettingPanes, EnabledPanes(kSettingPanes));

    // A long time-lapse, a frame a second: locked, also after a trip to the
    // file view.
    ShowCameraPage("Acquisition");
    Click(timeLapse);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes).isEmpty(), 10000) << EnabledPanes(kSettingPanes);
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(EnabledPanes(kSettingPanes).isEmpty(), 1500) << "while the capture runs: " << EnabledPanes(kSettingPanes);
    ShowCameraPage("Acquisition");
    Click(timeLapse);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes) == kSettingPanes, 30000) << "the capture ended";

    // Live stitching: the same.
    ShowCameraPage("Adjustment");
    auto* stitch = Find<QPushButton>("pushButtonStitch", Pane("Post Processing"));
    Click(stitch);
    ASSERT_SOON(stitch->text() == "Stop", 10000);
    ShowCameraPage("Camera");
    EXPECT_SOON(EnabledPanes(kSettingPanes).isEmpty(), 10000) << EnabledPanes(kSettingPanes);
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(EnabledPanes(kSettingPanes).isEmpty(), 1500) << "while live stitching runs: " << EnabledPanes(kSettingPanes);
    ShowCameraPage("Adjustment");
    Click(stitch);
    EXPECT_SOON(stitch->text() == "Start", 20000);
    EXPECT_SOON(EnabledPanes(kSettingPanes) == kSettingPanes, 30000) << "live stitching ended";
}

TEST_F(SettingsJourneys, TheRegionPaneStaysLockedInTriggerModeAndWithFreeBinning)
{
    StartProgram("orvek880:320x240");
    // Trigger mode: the region cannot change, also after loading a group
    // saved in trigger mode.
    ShowCameraPage("Hardware");
    auto* kind = Find<QComboBox>("comboBoxKind", Pane("Trigger In"));
    ASSERT_TRUE(kind);
    ASSERT_GE(kind->count(), 2);
    const QString free = kind->itemText(0);
    const QString triggered = kind->itemText(1);
    Choose(kind, triggered);
    ShowCameraPage("Camera");
    EXPECT_FALSE(Pane("ROI")->isEnabled()) << "in trigger mode " << triggered;
    DockShell* groups = Pane("User Parameters Group");
    TypeInto(Find<QLineEdit>("lineEditGroupName", groups), "triggered");
    Click(Find<QPushButton>("pushButtonSave", groups));
    Choose(Find<QComboBox>("comboBoxGroup", groups), "triggered");
    Click(Find<QPushButton>("pushButtonLoad", groups));
    EXPECT_SOON(Find<QPushButton>("pushButtonLoad", groups)->isEnabled(), 10000) << "the group is loaded";
    EXPECT_EQ(triggered, kind->currentText());
    EXPECT_STAYS(!Pane("ROI")->isEnabled(), 1500) << "still in trigger mode";
    ShowCameraPage("Hardware");
    Choose(kind, free);
    ShowCameraPage("Camera");
    EXPECT_SOON(Pane("ROI")->isEnabled(), 10000) << "free running again";

    // Free binning: the same.
    DockShell* binning = Pane("Binning");
    auto* horizontal = Find<QSpinBox>("spinBoxHorizontal", binning);
    ASSERT_TRUE(horizontal);
    TypeInto(horizontal, "3");
    EXPECT_SOON(!Pane("ROI")->isEnabled(), 10000) << "with free binning";
    SwitchToTheFileViewAndBack();
    EXPECT_STAYS(!Pane("ROI")->isEnabled(), 1500) << "still with free binning";
}
