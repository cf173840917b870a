// Camera journeys: switching between two simulated cameras from the menu
// bar's camera list, and a camera unplugged and plugged back while the
// program runs (the simulated SDK's plug calls stand for the cable), each
// checked by the live view's frame size, frames arriving and the camera
// panes being usable exactly while a camera is there.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys run the
// coordinator's camera thread and the hot-plug watching and are named in
// THREAD_TESTS.
#include "JourneyFixture.h"

#include "HLCam.h"

#include <QComboBox>

namespace {

class CameraJourneys : public Journey
{
protected:
    // The camera setting panes that are enabled.
    QStringList EnabledPanes() const
    {
        QStringList enabled;
        for (const char* name : {"Exposure Control", "ROI", "Binning", "User Parameters Group"})
            if (DockShell* pane = Pane(name); pane && pane->isEnabled())
                enabled << name;
        return enabled;
    }
};

const QStringList kAllPanes = {"Exposure Control", "ROI", "Binning", "User Parameters Group"};

} // namespace

TEST_F(CameraJourneys, SwitchingBetweenTwoCameras)
{
    StartProgram("orvek880:640x480,vantor8:320x240");
    ExpectLive({640, 480});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString first = cameras->itemText(0);
    const QString second = cameras->itemText(1);

    Choose(cameras, second);
    ExpectLive({320, 240});
    EXPECT_EQ(second, cameras->currentText());
    Choose(cameras, first);
    ExpectLive({640, 480});
    EXPECT_EQ(first, cameras->currentText());
    ShowCameraPage("Camera");
    EXPECT_EQ(kAllPanes, EnabledPanes());
}

TEST_F(CameraJourneys, ACameraUnpluggedAndPluggedBack)
{
    StartProgram("orvek880:640x480");
    ShowCameraPage("Camera");
    ASSERT_EQ(kAllPanes, EnabledPanes());
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));

    // The cable comes out: no live image, no usable setting pane.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    EXPECT_SOON(EnabledPanes().isEmpty(), 60000) << EnabledPanes();
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    EXPECT_SOON(cameras->currentText() == "No Camera", 30000) << cameras->currentText();
    const int drawn = LiveImagesDrawn();
    QTest::qWait(1000);
    EXPECT_LE(LiveImagesDrawn(), drawn + 1) << "no frames without a camera";

    // Back in: the live image and the panes return.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:640x480", &unit));
    ExpectLive({640, 480});
    EXPECT_SOON(EnabledPanes() == kAllPanes, 30000) << EnabledPanes();
    EXPECT_NE("No Camera", cameras->currentText());
}
