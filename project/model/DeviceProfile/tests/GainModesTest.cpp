// Gain, bit depth and sensor modes of the exposure manager, on the ordinary
// cameras and on the bit-shift model.
#include "ExposureControlManager.h"
#include "FakeCamera.h"
#include "FedFrameRate.h"
#include "FpsCalculateManager.h"

#include <QSignalSpy>

namespace {

// Sets up a fake camera field by field and checks what the exposure manager makes of it: gain
// index and text, ranges, and the lists of modes, depths and shutters. Values pass both ways,
// since setters of the manager end in fields or write lists of the fake camera, which the tests
// read back. The product id decides which rules apply, so it is set before the manager is asked.
// The manager is a singleton shared by the tests, while the bit-shift tests turn the fixture's
// camera into that model through a helper.
constexpr int kBitShiftPid = 0xEC03;

class GainModesTest : public FakeCameraTest
{
protected:
    // Turns the fixture's camera into the bit-shift model. The release number matters too: with
    // gain on, release 0 adds 5 to the shift, while 0x100 limits it to 4.
    void BitShiftModel(int bcd)
    {
        camera->pid = kBitShiftPid;
        camera->bcd = bcd;
    }
    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
};

TEST_F(GainModesTest, BitShiftModelCombinesShiftAndGainIntoOneIndex)
{
    struct Case {
        int bcd;
        int shift;
        int gain;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, 1, 7, "8"},     // release 0, gain 1: shift + 5
        {0, 2, 0, 2, "3"},     // gain 0: the shift itself
        {0x100, 3, 1, 3, "4"}, // newer release: at most 4
        {0x100, 7, 1, 4, "5"},
    };
    for (const Case& c : cases) {
        // Works from its arguments alone, with no camera involved. Shift 7 with gain 1 on release
        // 0x100 is cut to index 4, and the text is one higher, "5".
        const int index = ExposureControlManager::ShiftGainIndex(c.shift, c.gain, c.bcd);
        EXPECT_EQ(c.index, index) << c.bcd << " " << c.shift << " " << c.gain;
        EXPECT_EQ(QString(c.text), ExposureControlManager::ShiftGainText(index));
    }
    // The text stops at "10": index 12 would otherwise read "13".
    EXPECT_EQ(QString("10"), ExposureControlManager::ShiftGainText(12));
}

TEST_F(GainModesTest, BitShiftModelWithoutAGainCapabilityKeepsTheText)
{
    BitShiftModel(0);
    // States the precondition: without this capability the gain reads as 0.
    ASSERT_FALSE(camera->IsSupportCapa(9));
    exposure->SetGlobalGain(4);
    camera->bitDepth = 8;
    // The gain is read before the text on purpose: the reading of 0 must not replace the "5" that
    // belongs to the index 4 set above.
    EXPECT_EQ(0, exposure->GetGlobalGain());
    EXPECT_EQ(QString("5"), exposure->GetGainTxt());
    EXPECT_TRUE(exposure->GetGlobalGainEnable());
}

TEST_F(GainModesTest, BitShiftModelAtSixteenBitsDisablesGainAndClearsTheShift)
{
    BitShiftModel(0x100);
    camera->bitDepth = 16;
    // A shift left over from a lower bit depth. No setter is called after this, so it is the
    // reading of the gain state that writes 0 back to the camera.
    camera->shiftValue = 5;
    EXPECT_EQ(0, exposure->GetGlobalGain());
    EXPECT_EQ(QString("1"), exposure->GetGainTxt());
    EXPECT_FALSE(exposure->GetGlobalGainEnable());
    EXPECT_EQ(0, camera->shiftValue);
    EXPECT_EQ(0, exposure->GetShift());
}

TEST_F(GainModesTest, BitShiftModelGainWritesTheShiftAndRangeEndsAtFourWithGain)
{
    BitShiftModel(0x100);
    // On this model the gain value goes to the camera as its shift: 9 is written, and shown as
    // "10".
    exposure->SetGlobalGain(9);
    EXPECT_EQ(QString("10"), exposure->GetGainTxt());
    EXPECT_EQ(9, camera->shiftValue);

    // Starts from values outside the range, so a result that was not filled in would fail the
    // check.
    double min = -1;
    double max = -1;
    camera->globalGain = 1;
    exposure->GetGlobalGainRange(min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(4, max);
    // Without gain the upper end is the camera's own largest shift instead of 4.
    camera->globalGain = 0;
    exposure->GetGlobalGainRange(min, max);
    EXPECT_EQ(camera->shiftMax, max);
    EXPECT_TRUE(exposure->IsSupportShift());
    EXPECT_FALSE(exposure->IsSupportUpdateGain());
}

TEST_F(GainModesTest, SliderReleasedRestartsAutomaticExposureOnlyWhenItIsOn)
{
    BitShiftModel(0x100);
    exposure->SetShift(3);
    // Forgets the write made by SetShift, so the list below holds only what releasing the slider
    // sends.
    camera->shiftWrites.clear();
    camera->autoExposure = 0;
    exposure->SliderReleased();
    EXPECT_EQ(std::vector<int>{3}, camera->shiftWrites);
    EXPECT_TRUE(camera->autoExposureWrites.empty());

    // The rate measured before is not one of the short exposure that
    // automatic exposure starts again from: it is measured anew.
    camera->autoExposure = 1;
    FedFrameRate fed;
    // Frames 40 ms apart give 25 per second. A measured rate is needed first, or the 0 expected at
    // the end would prove nothing.
    ASSERT_FLOAT_EQ(25.0f, fed.Stream(40, 1100, StreamPace::Of(camera.get())));
    exposure->SliderReleased();
    // Automatic exposure is restarted by switching it off and on again, hence the writes 0 and
    // then 1.
    EXPECT_EQ((std::vector<int>{0, 1}), camera->autoExposureWrites);
    EXPECT_DOUBLE_EQ(0.06, camera->lastExposureWrite);
    EXPECT_EQ(0.0f, fed.fps->GetFps()) << "the rate at the exposure before";
}

TEST_F(GainModesTest, OrdinaryCameraGainFollowsTheCameraAndAutoExposure)
{
    // A fractional gain is cut, not rounded: 3.9 is reported as 3.
    camera->globalGain = 3.9;
    camera->autoExposure = 1;
    EXPECT_EQ(3, exposure->GetGlobalGain());
    EXPECT_EQ(QString("3"), exposure->GetGainTxt());
    EXPECT_FALSE(exposure->GetGlobalGainEnable());
    // Automatic exposure only marks the control as disabled; a gain set from code still reaches
    // the camera.
    exposure->SetGlobalGain(5);
    EXPECT_DOUBLE_EQ(5.0, camera->globalGain);
    EXPECT_EQ(QString("5"), exposure->GetGainTxt());

    // A largest gain of exactly 6 does not yet bring the slider, 6.5 does.
    camera->gainMax = 6.0;
    EXPECT_FALSE(exposure->IsSupportHorizontalSliderGain());
    camera->gainMax = 6.5;
    EXPECT_TRUE(exposure->IsSupportHorizontalSliderGain());
}

TEST_F(GainModesTest, KnownGainModesAreTranslatedAndOthersListedAsReported)
{
    camera->imageModeGain = true;
    camera->imageModeGainNames = {"High Gain_12bit", "Vendor Special"};
    camera->imageModeGainIndex = 1;
    // The mode list is held by the manager and refreshed by this call, so the camera's names have
    // to be set before it.
    exposure->UpdateExposureControlRange();
    EXPECT_EQ((QStringList{"High Gain_12bit", "Vendor Special"}), exposure->GetGainModeList());
    EXPECT_EQ(QString("Vendor Special"), exposure->GetGainModeString());

    QSignalSpy changed(exposure, &ExposureControlManager::signalImageModeChanged);
    // With named gain modes the choice goes to the gain mode index and is announced once.
    exposure->SetGainMode(0);
    EXPECT_EQ(0, camera->imageModeGainIndex);
    EXPECT_EQ(1, changed.count());

    // Without named gain modes the same setter writes to the camera's image mode instead. The old
    // names disappear from the list after the next range update.
    camera->imageModeGain = false;
    exposure->SetGainMode(2);
    EXPECT_EQ(std::vector<int>{2}, camera->imageModeWrites);
    exposure->UpdateExposureControlRange();
    EXPECT_TRUE(exposure->GetGainModeList().isEmpty());
}

TEST_F(GainModesTest, ModeDepthAndShutterListsFollowTheCameraCounts)
{
    // One depth leaves nothing to choose, so the control is disabled; a second one enables it.
    EXPECT_EQ(QStringList{"16bit"}, exposure->GetDepthList());
    EXPECT_FALSE(exposure->GetDepthEnable());
    camera->depthNames = {"8bit", "16bit"};
    EXPECT_EQ((QStringList{"8bit", "16bit"}), exposure->GetDepthList());
    EXPECT_TRUE(exposure->GetDepthEnable());

    // Exactly two modes are shown under fixed names whatever the camera calls them. With three,
    // the camera's own names are used.
    camera->imageModeNames = {"a", "b"};
    EXPECT_EQ((QStringList{"Standard", "Low Noise"}), exposure->GetCamModeList());
    camera->imageModeNames = {"a", "b", "c"};
    EXPECT_EQ((QStringList{"a", "b", "c"}), exposure->GetCamModeList());

    // Two shutter modes get fixed names in the same way.
    camera->shutterNames = {"x", "y"};
    EXPECT_EQ((QStringList{"Rolling", "Global Reset"}), exposure->GetShutterList());
}

TEST_F(GainModesTest, PembaGainListReplacesTheCameraNames)
{
    camera->pid = 0xE425;
    // The gain value serves as a zero-based index into the fixed list, so 2 selects "LowGain".
    camera->globalGain = 2;
    EXPECT_EQ((QStringList{"HDR", "HighGain", "LowGain", "Low Noise"}), exposure->GetGainList());
    EXPECT_EQ(QString("LowGain"), exposure->GetGainModeString());
    EXPECT_TRUE(exposure->IsSupportCamGain());
}

} // namespace
