// Photon counting parameters and frame accumulation.
#include "TestEnv.h"

#include <PhotonCountingUIManager.h>

#include <QSettings>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A frame block: the record's header bytes, then the pixels.
struct FrameBlock
{
    // Allocates header and pixels as one block and fills every pixel with the same value. A 4 by 2
    // frame with 2 bytes per pixel takes 64 + 16 = 80 bytes. The header bytes stay zero, as the
    // vector clears them.
    FrameBlock(int width, int height, int elementBytes, uint16_t value)
        : bytes(kHeader + size_t(width) * height * elementBytes)
    {
        // Clears the whole record first, so that fields not set below are zero instead of
        // indeterminate.
        std::memset(&frame, 0, sizeof frame);
        frame.headerSize = kHeader;
        frame.width = uint16_t(width);
        frame.height = uint16_t(height);
        frame.elementBytes = uint8_t(elementBytes);
        // Points into this object's own vector. The block must outlive any use of the frame, the
        // vector must not be resized, and a copied block would still point at the original's
        // bytes.
        frame.buffer = bytes.data();
        for (int i = 0; i < width * height; ++i) {
            if (elementBytes == 1) {
                bytes[kHeader + i] = uint8_t(value);
            } else {
                // Two-byte pixels are stored low byte first: 441 is 0x01B9, so 0xB9 comes before
                // 0x01.
                bytes[kHeader + 2 * i] = uint8_t(value & 0xff);
                bytes[kHeader + 2 * i + 1] = uint8_t(value >> 8);
            }
        }
    }
    static constexpr uint16_t kHeader = 64;
    std::vector<uint8_t> bytes;
    HVCAM_FRAME frame;
};

} // namespace

TEST(PhotonCountingUIManager, ParametersAreClampedAndSaved)
{
    PhotonCountingUIManager* p = PhotonCountingUIManager::GetInstance();
    struct Case
    {
        double energy, storedEnergy, range, storedRange;
        int target, storedTarget;
    };
    // The first two rows go beyond the limits. Energy is held between 1 and 100000, the range
    // between 0 and 100000, and a target of 1 is raised to 2.
    for (const Case& c : {Case{0.5, 1.0, -3, 0.0, 1, 2}, Case{200000, 100000.0, 200000, 100000.0, 9, 9},
                          Case{36.5, 36.5, 50, 50.0, 2, 2}}) {
        p->SetPhotonEnergy(c.energy);
        p->SetRecognitionRange(c.range);
        p->SetTargetFrameCount(c.target);
        EXPECT_DOUBLE_EQ(p->GetPhotonEnergy(), c.storedEnergy);
        EXPECT_DOUBLE_EQ(p->GetRecognitionRange(), c.storedRange);
        EXPECT_EQ(p->GetTargetFrameCount(), c.storedTarget);
    }
    // The file is read after the loop, so it must hold the values of the last row.
    QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(s.value("PhotonCountingUIManager/photonEnergy").toDouble(), 36.5);
    EXPECT_EQ(s.value("PhotonCountingUIManager/targetFrameCount").toInt(), 2);
}

TEST(PhotonCountingUIManager, ThresholdsAndCountsOfTheWorkedExample)
{
    PhotonCountingUIManager* p = PhotonCountingUIManager::GetInstance();
    p->SetPhotonEnergy(36.5); // gain 7, thresholds 420 and 427
    p->SetRecognitionRange(50);
    // With a target of 3, the single frame added below does not end the run.
    p->SetTargetFrameCount(3);
    p->StartOverlap();
    FrameBlock f(4, 2, 2, 441);
    p->Overlap(f.frame); // first frame of the run fixes the thresholds
    struct Case
    {
        unsigned short grey;
        short count;
    };
    // Up to 420 the count is 0, and above it up to 427 it is 2. From there each full gain step of
    // 7 adds one: 434 gives (434 - 427) / 7 + 2 = 3 and 441 gives 4.
    for (const Case& c :
         {Case{441, 4}, Case{420, 0}, Case{0, 0}, Case{421, 2}, Case{426, 2}, Case{427, 2}, Case{434, 3}}) {
        EXPECT_EQ(p->Grayscale2PhotonCount(c.grey), c.count) << c.grey;
    }
}

TEST(PhotonCountingUIManager, DefaultEnergyCountsWithoutDividingByZero)
{
    PhotonCountingUIManager* p = PhotonCountingUIManager::GetInstance();
    EXPECT_DOUBLE_EQ(p->GetPhotonEnergy(), 3.65); // gain would truncate to 0
    p->StartOverlap();
    FrameBlock f(3, 3, 2, 4000);
    p->Overlap(f.frame);
    // Gain 1: thresholds 120 and 121.
    EXPECT_EQ(p->Grayscale2PhotonCount(4000), short(4000 - 121 + 2));
    EXPECT_EQ(p->Grayscale2PhotonCount(120), 0);
}

TEST(PhotonCountingUIManager, RunEndsAtTheTargetAndIgnoresMismatchedFrames)
{
    PhotonCountingUIManager* p = PhotonCountingUIManager::GetInstance();
    p->SetPhotonEnergy(36.5);
    p->SetTargetFrameCount(2);

    // This frame has 16 bytes of pixels, against 512 for the large one used later in the run.
    FrameBlock small(4, 4, 1, 200);
    p->Overlap(small.frame); // flag off: nothing
    EXPECT_FALSE(p->GetOverlapFlag());

    p->StartOverlap();
    p->Overlap(small.frame);
    EXPECT_TRUE(p->GetOverlapFlag());
    FrameBlock large(16, 16, 2, 900); // larger than the run's buffer: skipped
    p->Overlap(large.frame);
    // Had the large frame been counted, it would have been the second one and ended the run here.
    EXPECT_TRUE(p->GetOverlapFlag());
    // Pausing goes through the flag and not StartOverlap, so the frame already counted is kept
    // when the run resumes.
    p->SetOverlapFlag(false); // pause
    p->Overlap(small.frame);
    p->SetOverlapFlag(true);
    p->Overlap(small.frame);
    EXPECT_FALSE(p->GetOverlapFlag()); // second frame of the run ends it

    // A new run may use another frame size.
    p->StartOverlap();
    // Now the large frame comes first and sets the size of the run, so both calls count and the
    // target of 2 is reached.
    p->Overlap(large.frame);
    p->Overlap(large.frame);
    EXPECT_FALSE(p->GetOverlapFlag());
}

TEST(PhotonCountingUIManager, LoweredTargetStillEndsTheRun)
{
    PhotonCountingUIManager* p = PhotonCountingUIManager::GetInstance();
    p->SetTargetFrameCount(5);
    p->StartOverlap();
    FrameBlock f(2, 2, 2, 1000);
    for (int i = 0; i < 3; ++i)
        p->Overlap(f.frame);
    // Three frames are already in, more than the new target. An end test for equality would miss
    // it, as the next frame makes four; the run must end at or above the target.
    p->SetTargetFrameCount(2);
    p->Overlap(f.frame);
    EXPECT_FALSE(p->GetOverlapFlag());
}
