// Live dye: table values, mono and colour frames at 8 and 16 bits, the
// frame record updates, the hand-over of new tables while frames run, and
// the settings around it.
#include "DyeManager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Distance in bytes from the start of the block to the first pixel. The constructor stores the
// same number in headerSize, and the two have to agree.
constexpr int kHeader = 1024;

// A frame block: header copy, then room for three times the mono pixels.
struct FrameBlock {
    // The room is for three channels whatever the channel count, because a mono frame grows in
    // place: 4 x 2 pixels at 8 bits take 1024 + 24 bytes though only 8 hold input. The frame
    // points into the vector of this object, so a copied FrameBlock would still point at the
    // original's pixels.
    FrameBlock(int width, int height, int channels, int elementBytes)
        : block(size_t(kHeader) + size_t(width) * height * 3 * elementBytes, 0)
    {
        frame = HVCAM_FRAME{};
        frame.headerSize = kHeader;
        frame.width = uint16_t(width);
        frame.height = uint16_t(height);
        frame.channels = uint8_t(channels);
        frame.elementBytes = uint8_t(elementBytes);
        // Rows are packed without padding, so a step is exactly width x channels x bytes.
        frame.widthStep = uint32_t(width * channels * elementBytes);
        frame.imageSize = frame.widthStep * uint32_t(height);
        frame.buffer = block.data();
        // Comes last so that the copy at the head of the block holds all the fields. From here on
        // there are two records, and the tests check that dyeing updates both.
        std::memcpy(block.data(), &frame, sizeof frame);
    }
    // The type must match the element size the block was built with; nothing checks it.
    template <typename T>
    T* Pixels()
    {
        return reinterpret_cast<T*>(block.data() + kHeader);
    }
    // Copies the record out of the raw bytes as it is now, so a test calls it after Dye to see the
    // updated values.
    HVCAM_FRAME Header() const
    {
        HVCAM_FRAME h;
        std::memcpy(&h, block.data(), sizeof h);
        return h;
    }
    std::vector<uint8_t> block;
    HVCAM_FRAME frame;
};

class DyeManagerTest : public ::testing::Test
{
protected:
    // Puts the dye in force: mode, switch, colour and element size are set first because
    // SetImageDye builds the tables from them. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    void Colour(const QColor& colour, int elementBytes)
    {
        DyeConfigManager* config = dye.GetDyeConfigManager();
        config->SetDyeMode(DyeConfigManager::FluorescenceMode);
        config->SetDyeChecked(true);
        config->SetDyeColor(colour);
        dye.SetElemBytes(elementBytes);
        ASSERT_TRUE(dye.SetImageDye());
    }
    DyeManager dye;
};

TEST_F(DyeManagerTest, MonoEightBitFrameBecomesThreeChannelsOfTheDye)
{
    Colour(QColor(255, 0, 0), 1);
    FrameBlock f(4, 2, 1, 1);
    const uint8_t values[8] = {0, 1, 100, 200, 255, 128, 64, 7};
    std::memcpy(f.Pixels<uint8_t>(), values, 8);
    dye.Dye(f.frame);
    for (int i = 0; i < 8; ++i) {
        // Pixels lie in the order blue, green, red, so a pure red dye shows up at offset 2 only.
        const uint8_t* p = f.Pixels<uint8_t>() + 3 * i;
        EXPECT_EQ(0, p[0]) << i;
        EXPECT_EQ(0, p[1]) << i;
        EXPECT_EQ((values[i] * 255) >> 8, p[2]) << i;
    }
    // The fourth input is 200: 200 x 255 = 51000, shifted by 8 gives 199. The shift divides by
    // 256, so even a full colour component comes out slightly darker.
    EXPECT_EQ(199, f.Pixels<uint8_t>()[3 * 3 + 2]);
    EXPECT_EQ(3, f.frame.channels);
    // 4 pixels x 3 channels x 1 byte make a step of 12, and two rows make 24. The same numbers
    // must stand in the frame and in the header copy.
    EXPECT_EQ(12u, f.frame.widthStep);
    EXPECT_EQ(24u, f.frame.imageSize);
    EXPECT_EQ(3, f.Header().channels);
    EXPECT_EQ(12u, f.Header().widthStep);
    EXPECT_EQ(24u, f.Header().imageSize);
}

TEST_F(DyeManagerTest, MonoSixteenBitFullScaleWhiteGivesTheShiftedMaximum)
{
    Colour(QColor(255, 255, 255), 2);
    FrameBlock f(3, 1, 1, 2);
    const uint16_t values[3] = {65535, 0, 1000};
    std::memcpy(f.Pixels<uint16_t>(), values, sizeof values);
    dye.Dye(f.frame);
    const uint16_t* p = f.Pixels<uint16_t>();
    for (int c = 0; c < 3; ++c) {
        // 65535 x 255 = 16711425, shifted by 8 gives 65279; full scale is never reached. The input
        // 1000 becomes 996 in the same way.
        EXPECT_EQ(65279, p[c]);
        EXPECT_EQ(0, p[3 + c]);
        EXPECT_EQ((1000u * 255) >> 8, p[6 + c]);
    }
    EXPECT_EQ(18u, f.frame.widthStep);
    EXPECT_EQ(18u, f.Header().imageSize);
}

TEST_F(DyeManagerTest, ColourFramesAreDyedByTheirWeightedBrightness)
{
    Colour(QColor(0, 255, 128), 1);
    FrameBlock f(1, 1, 3, 1);
    const uint8_t pixel[3] = {10, 20, 30}; // y = (150 + 1500 + 1140) >> 7 = 21
    std::memcpy(f.Pixels<uint8_t>(), pixel, 3);
    dye.Dye(f.frame);
    const uint8_t* p = f.Pixels<uint8_t>();
    // Blue is 21 x 128 = 2688, shifted to 10, and green is 21 x 255 = 5355, shifted to 20. The
    // brightness weights 15, 75 and 38 apply to blue, green and red and add up to 128, so a grey
    // pixel keeps its value under the shift by 7.
    EXPECT_EQ((21 * 128) >> 8, p[0]);
    EXPECT_EQ((21 * 255) >> 8, p[1]);
    EXPECT_EQ(0, p[2]);
    EXPECT_EQ(3u, f.frame.widthStep);
}

TEST_F(DyeManagerTest, SixteenBitColourFramesUseTheWideTables)
{
    Colour(QColor(255, 255, 0), 2);
    FrameBlock f(2, 1, 3, 2);
    // Full white times the weight sum of 128 still fits 32 bits and comes back as 65535. The
    // second pixel has blue only, and its brightness of 150 ends as 149 in green and red.
    const uint16_t pixels[6] = {65535, 65535, 65535, 1280, 0, 0}; // y = 65535, then (1280 x 15) >> 7 = 150
    std::memcpy(f.Pixels<uint16_t>(), pixels, sizeof pixels);
    dye.Dye(f.frame);
    const uint16_t* p = f.Pixels<uint16_t>();
    EXPECT_EQ(0, p[0]);
    EXPECT_EQ(65279, p[1]);
    EXPECT_EQ(65279, p[2]);
    EXPECT_EQ(0, p[3]);
    EXPECT_EQ((150u * 255) >> 8, p[4]);
    EXPECT_EQ((150u * 255) >> 8, p[5]);
    EXPECT_EQ(12u, f.frame.widthStep); // colour frames keep their record
}

TEST_F(DyeManagerTest, ADepthChangeBetweenFramesDyesEachFrameByItsOwnDepth)
{
    // Tables built while the camera ran at 8 bits; it then switches to 16
    // bits (and back) with no new build in between.
    for (int builtFor : {1, 2}) {
        // Builds for one depth only, and then both depths are dyed without another build, so the
        // frame's own element size has to decide which table is used.
        Colour(QColor(255, 255, 255), builtFor);
        FrameBlock wide(2, 1, 1, 2);
        // Both values lie above the 8-bit range, so treating them by 8-bit rules would show: 40000
        // must become 39843 and 512 must become 510.
        const uint16_t values[2] = {40000, 512};
        std::memcpy(wide.Pixels<uint16_t>(), values, sizeof values);
        dye.Dye(wide.frame);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ((40000u * 255) >> 8, wide.Pixels<uint16_t>()[c]) << builtFor;
            EXPECT_EQ((512u * 255) >> 8, wide.Pixels<uint16_t>()[3 + c]) << builtFor;
        }
        FrameBlock narrow(1, 1, 1, 1);
        narrow.Pixels<uint8_t>()[0] = 200;
        dye.Dye(narrow.frame);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ((200 * 255) >> 8, narrow.Pixels<uint8_t>()[c]) << builtFor;
    }
}

// Frames large enough to be spread over threads, with sizes that leave odd
// runs: every pixel must still be (value x colour) >> 8 of its own input. The
// block ends right after the three-channel image, so the sanitizer tree
// catches a write past it.
TEST_F(DyeManagerTest, LargeFramesGiveThePixelsOfTheTableFormulaAtEveryDepth)
{
    // Three different components, so two swapped channels cannot give the right pixels by chance.
    const QColor colour(255, 128, 3);
    const uint32_t rgb[3] = {3, 128, 255}; // blue, green, red
    uint32_t state = 12345;
    auto next = [&state] {
        // A generator with a fixed start value, so a failure repeats with the same pixels.
        // Unsigned overflow wraps by definition. The shift drops the low bits, which vary least in
        // this kind of generator, and leaves 24, enough for a 16-bit sample.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int bytes : {1, 2}) {
        for (int channels : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << 8 * bytes << "-bit, " << channels << " channel(s)");
            Colour(colour, bytes);
            // 613 x 311 = 190643 pixels; width, height and product are all odd, so no even split
            // into blocks or threads comes out without a rest.
            const int width = 613, height = 311;
            const size_t n = size_t(width) * height;
            const uint32_t mask = bytes == 1 ? 0xFFu : 0xFFFFu;
            // Dye overwrites the frame in place, so the input is kept here to work out the
            // expected pixels afterwards.
            std::vector<uint32_t> input(n * channels);
            for (auto& v : input)
                v = next() & mask;
            FrameBlock f(width, height, channels, bytes);
            for (size_t i = 0; i < input.size(); ++i) {
                if (bytes == 1)
                    f.Pixels<uint8_t>()[i] = uint8_t(input[i]);
                else
                    f.Pixels<uint16_t>()[i] = uint16_t(input[i]);
            }
            dye.Dye(f.frame);
            size_t wrong = 0;
            for (size_t i = 0; i < n; ++i) {
                // A mono sample is its own brightness. For colour the largest sum, 65535 x 128,
                // and the later product with 255 both fit 32 bits, so the check itself cannot
                // overflow.
                const uint32_t y = channels == 1
                                       ? input[i]
                                       : (input[3 * i] * 15 + input[3 * i + 1] * 75 + input[3 * i + 2] * 38) >> 7;
                for (int c = 0; c < 3; ++c) {
                    const uint32_t got = bytes == 1 ? f.Pixels<uint8_t>()[3 * i + c] : f.Pixels<uint16_t>()[3 * i + c];
                    // Counted, not expected one by one: a broken table would otherwise print up to
                    // 571929 failures per case.
                    wrong += got != ((y * rgb[c]) >> 8);
                }
            }
            EXPECT_EQ(wrong, 0u);
        }
    }
}

TEST_F(DyeManagerTest, PseudoColourModeLeavesFramesUntouched)
{
    DyeConfigManager* config = dye.GetDyeConfigManager();
    config->SetDyeChecked(true);
    config->SetDyeMode(DyeConfigManager::PseudoMode);
    // Index 0 counts as no pseudo colour chosen, even with the mode and the switch on.
    config->SetPseudoIndex(0);
    EXPECT_FALSE(dye.IsPseudoChecked());
    config->SetPseudoIndex(2);
    EXPECT_TRUE(dye.IsPseudoChecked());
    EXPECT_TRUE(dye.IsApply());
    FrameBlock f(2, 2, 1, 1);
    f.Pixels<uint8_t>()[0] = 77;
    // The whole block is compared, so a changed header copy or a write into the spare room would
    // be noticed as well as a changed pixel.
    const std::vector<uint8_t> before = f.block;
    dye.Dye(f.frame);
    EXPECT_EQ(before, f.block);
    EXPECT_EQ(1, f.frame.channels);
}

TEST_F(DyeManagerTest, FirstFrameBuildsTheTablesItself)
{
    // Neither SetElemBytes nor SetImageDye is called here, so Dye has to notice the missing tables
    // and build them. Blue then gives 255 x 255 >> 8 = 254 at offset 0.
    DyeConfigManager* config = dye.GetDyeConfigManager();
    config->SetDyeMode(DyeConfigManager::FluorescenceMode);
    config->SetDyeChecked(true);
    config->SetDyeColor(QColor(0, 0, 255));
    FrameBlock f(1, 1, 1, 1);
    f.Pixels<uint8_t>()[0] = 255;
    dye.Dye(f.frame);
    EXPECT_EQ(254, f.Pixels<uint8_t>()[0]);
    EXPECT_EQ(0, f.Pixels<uint8_t>()[2]);
}

TEST_F(DyeManagerTest, ColourChangesWhileStreamingNeverShowAHalfBuiltTable)
{
    // Two colours whose tables differ in every non-zero entry: a frame of
    // all values must come out entirely in one colour or the other.
    Colour(QColor(255, 0, 0), 1);
    std::atomic<bool> stop{false};
    // Plays the part of the settings side: it switches between blue and red and rebuilds the
    // tables while the main thread is dyeing frames.
    std::thread gui([&] {
        for (int i = 0; i < 200; ++i) {
            dye.GetDyeConfigManager()->SetDyeColor(i % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
            dye.SetImageDye();
        }
        stop = true;
    });
    int frames = 0;
    int torn = 0;
    // Runs until the other thread is done but for at least 50 frames, so the test still checks
    // something if the 200 changes finish early.
    while (!stop || frames < 50) {
        // A new block for each pass, because the previous one was turned into a three-channel
        // frame.
        FrameBlock f(256, 1, 1, 1);
        for (int v = 0; v < 256; ++v)
            f.Pixels<uint8_t>()[v] = uint8_t(v);
        dye.Dye(f.frame);
        const uint8_t* p = f.Pixels<uint8_t>();
        // The brightest pixel decides which colour the frame should have; every other pixel must
        // then agree with it.
        const bool red = p[3 * 255 + 2] != 0;
        // Inputs 0 and 1 come out black in both colours, as 1 x 255 >> 8 is 0, and would be
        // counted as torn. From 2 on the result is at least 1.
        for (int v = 2; v < 256; ++v) {
            const bool pixelRed = p[3 * v + 2] != 0 && p[3 * v] == 0;
            const bool pixelBlue = p[3 * v] != 0 && p[3 * v + 2] == 0;
            if (red ? !pixelRed : !pixelBlue)
                ++torn;
        }
        ++frames;
    }
    // Joined before the check, since the thread uses the fixture's dye object and the local stop
    // flag.
    gui.join();
    EXPECT_EQ(0, torn);
}

TEST_F(DyeManagerTest, SettingsGoToTheirOwnGroupOfTheGivenFile)
{
    QTemporaryDir dir;
    const QString camera = dir.filePath("camera.ini");
    const QString preset = dir.filePath("preset.ini");
    // The camera file is the attached one, while SaveConfig gets another path, so the group found
    // in the preset proves that the argument decides where the settings go.
    dye.SetConfigPath(camera);
    dye.GetDyeConfigManager()->SetDyeChecked(true);
    dye.GetDyeConfigManager()->SetDyeColor(QColor(1, 2, 3));
    dye.SaveConfig(preset);
    QSettings presetFile(preset, QSettings::IniFormat);
    EXPECT_TRUE(presetFile.childGroups().contains("DyeConfigManager"));

    // Switches the dye off, so the switch and the colour seen after loading can only come from the
    // preset file.
    dye.SetDefault();
    EXPECT_FALSE(dye.IsApply());
    dye.LoadConfig(preset);
    EXPECT_TRUE(dye.IsApply());
    EXPECT_EQ(QColor(1, 2, 3), dye.GetDyeConfigManager()->GetDyeColor());
}

} // namespace
