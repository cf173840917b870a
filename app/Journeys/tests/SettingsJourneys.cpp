// Settings journeys: the camera's parameter groups ("User Parameters
// Group" on the Camera page) saved, loaded and reset while the live image
// runs, checked by the frame size the live view shows and by frames still
// arriving.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys stop and
// restart the preview thread and are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SettingsJourneys : public Journey
{
protected:
    // The live view shows `size` and keeps drawing new frames of it.
    void ExpectLive(QSize size)
    {
        EXPECT_SOON(LiveImageSize() == size, 20000) << "the live view shows " << LiveImageSize().width() << "x"
                                                     << LiveImageSize().height();
        WaitForLiveImages(3);
        EXPECT_EQ(size, LiveImageSize());
    }
};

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
