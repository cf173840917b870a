// Live pseudo colour, line intensity and ROI analysis: palette mapping of
// mono, colour and 16-bit frames in place, the refusal when three channels
// would not fit, palettes, anchors, the ROI statistics and histogram, and
// the curve buffers being released while views may still look.
#include "IntensityManager.h"

#include "FrameBlock.h"

#include "DyeManager.h"
#include "SpectrumUIManager.h"
#include "USBDeviceCore.h"
#include "UseAreaManager.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

class DepthCamera : public USBDeviceCore
{
public:
    explicit DepthCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    int GetBitOfDepth() override { return depth; }
    int depth = 8;
};

// Blocks with room for three channels behind the record.
struct Block : FrameBlock
{
    Block(int w, int h, int channels, int bytes) : FrameBlock(w, h, channels, bytes, 3) {}
};

// Palette entry i = (i, 255 - i, i / 2).
QVector<QColor> Ramp(int count)
{
    QVector<QColor> colors;
    for (int i = 0; i < count; ++i)
        colors.append(QColor(i % 256, 255 - i % 256, (i % 256) / 2));
    return colors;
}

// Fills a 16 x 8 8-bit frame: left half 10, right half 30.
void FillHalves(Block& block)
{
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            block.Pixels()[y * 16 + x] = x < 8 ? 10 : 30;
}

class IntensityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        DepthCamera::MakeCurrent(camera.get());
        manager.SetClock([this] { return now; });
        Pseudo(true);
    }
    void TearDown() override
    {
        Pseudo(false);
        UseAreaManager::GetInstance()->SetUseArea(0);
        DepthCamera::MakeCurrent(nullptr);
    }
    static DyeConfigManager* dye() { return DyeManager::GetInstance()->GetDyeConfigManager(); }
    static void Pseudo(bool on)
    {
        dye()->SetDyeMode(DyeConfigManager::PseudoMode);
        dye()->SetDyeChecked(on);
        if (on)
            dye()->SetPseudoIndex(1);
    }

    SimSdkOf<DepthCamera> sdk{"orvek880:64x48"};
    std::unique_ptr<DepthCamera> camera;
    IntensityManager manager;
    qint64 now = 0;
};

} // namespace

TEST_F(IntensityTest, PseudoColourMapsMonoColourAndDeepFramesInPlace)
{
    ASSERT_TRUE(DyeManager::GetInstance()->IsPseudoChecked());
    manager.ChangedColors(Ramp(256));

    // 8-bit mono: grey g takes entry g; the frame becomes blue, green, red.
    Block mono(4, 2, 1, 1);
    for (int i = 0; i < 8; ++i)
        mono.Pixels()[i] = uint8_t(i * 36);
    manager.DoImagePseudo(mono.frame, mono.Size());
    ASSERT_EQ(3, mono.frame.channels);
    EXPECT_EQ(12u, mono.frame.widthStep);
    EXPECT_EQ(24u, mono.frame.imageSize);
    EXPECT_EQ(3, mono.Head()->channels) << "the record in the block says the same";
    EXPECT_EQ(24u, mono.Head()->imageSize);
    for (int i = 0; i < 8; ++i) {
        const int g = i * 36;
        const uint8_t* p = mono.Pixels() + 3 * i;
        EXPECT_EQ(g / 2, p[0]) << i;
        EXPECT_EQ(255 - g, p[1]) << i;
        EXPECT_EQ(g, p[2]) << i;
    }

    // Colour: a white pixel has grey 255, so green 0 in this palette; the
    // grey of (10, 20, 30) is (150 + 1500 + 1140) >> 7 = 21.
    Block colour(2, 1, 3, 1);
    const uint8_t bgr[] = {255, 255, 255, 10, 20, 30};
    std::memcpy(colour.Pixels(), bgr, 6);
    manager.DoImagePseudo(colour.frame, colour.Size());
    EXPECT_EQ((std::vector<int>{127, 0, 255, 10, 234, 21}),
              std::vector<int>(colour.Pixels(), colour.Pixels() + 6));

    // 16-bit on a 12-bit camera: the range is 0..4095; each output sample
    // is the palette byte shifted up by 4; above the range takes entry 255.
    camera->depth = 12;
    Block deep(3, 1, 1, 2);
    deep.Deep()[0] = 0;
    deep.Deep()[1] = 4095;
    deep.Deep()[2] = 60000;
    // The guard skips the first frame after the element width changed.
    manager.DoImagePseudo(deep.frame, deep.Size());
    EXPECT_EQ(1, deep.frame.channels);
    manager.DoImagePseudo(deep.frame, deep.Size());
    ASSERT_EQ(3, deep.frame.channels);
    const uint16_t* d = deep.Deep();
    EXPECT_EQ((std::vector<int>{0, 255 << 4, 0, 127 << 4, 0, 255 << 4, 127 << 4, 0, 255 << 4}),
              std::vector<int>(d, d + 9));
}

TEST_F(IntensityTest, AMonoFrameStaysMonoWhenThreeChannelsWouldNotFit)
{
    Block mono(8, 4, 1, 1);
    std::memset(mono.Pixels(), 7, 32);
    manager.DoImagePseudo(mono.frame, 1024 + 8 * 4 * 3 - 1);
    EXPECT_EQ(1, mono.frame.channels);
    EXPECT_EQ(std::vector<uint8_t>(32, 7), std::vector<uint8_t>(mono.Pixels(), mono.Pixels() + 32));

    // Pseudo colour off and not in the spectrometer area: nothing happens.
    Pseudo(false);
    manager.DoImagePseudo(mono.frame, mono.Size());
    EXPECT_EQ(1, mono.frame.channels);
}

TEST_F(IntensityTest, PalettesTakeAtMost256ColoursAndShorterListsKeepTheRest)
{
    manager.ChangedColors(Ramp(300));
    Block mono(1, 1, 1, 1);
    manager.DoImagePseudo(mono.frame, mono.Size());
    std::vector<uint8_t> palette = manager.GetPaletteInUse();
    EXPECT_EQ(255, palette[255 * 3]);
    EXPECT_EQ(0, palette[255 * 3 + 1]);

    QVector<QColor> few(3, QColor(1, 2, 3));
    QSignalSpy spy(&manager, &IntensityManager::SignalPseudoColorsUpdate);
    manager.ChangedColors(few);
    EXPECT_EQ(1, spy.count());
    Block again(1, 1, 1, 1);
    manager.DoImagePseudo(again.frame, again.Size());
    palette = manager.GetPaletteInUse();
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 1, 2, 3, 1, 2, 3, 3, 252, 1}),
              std::vector<uint8_t>(palette.begin(), palette.begin() + 12));

    // Given while pseudo colour is off, a palette waits for a later change.
    Pseudo(false);
    manager.ChangedColors(QVector<QColor>(1, QColor(9, 9, 9)));
    Pseudo(true);
    Block third(1, 1, 1, 1);
    manager.DoImagePseudo(third.frame, third.Size());
    EXPECT_EQ(1, manager.GetPaletteInUse()[0]);
}

TEST_F(IntensityTest, LineIntensityFollowsTheAnchorAndReleaseLeavesNullCurves)
{
    UseAreaManager::GetInstance()->SetUseArea(1);
    SpectrumUIManager::GetInstance()->SetDisplayModePhysics();
    SpectrumUIManager::GetInstance()->SetFVBOnFlag(0);
    SpectrumUIManager::GetInstance()->SetMultiTrackOnFlag(false);
    manager.InitSize(QSize(10, 6));
    INTENSITY_INFO& info = manager.GetIntensityInfo();
    ASSERT_NE(nullptr, info.horizontal);
    manager.ResetAnchorPoint(5, 3, QRectF(0, 0, 1, 1));
    EXPECT_EQ(5, info.anchorX);
    manager.ResetAnchorPoint(1, 1, QRectF(0, 0, 1, 1));
    EXPECT_EQ(5, info.anchorX) << "only after a new size";
    manager.SetAnchorPoint(-5, 99, QRectF(0, 0, 1, 1));
    EXPECT_EQ(0, info.anchorX);
    EXPECT_EQ(5, info.anchorY);
    manager.SetAnchorPoint(2, 4, QRectF(0, 0, 1, 1));

    // An 8-bit 10 x 6 frame whose pixel (x, y) holds 10 y + x.
    Block block(10, 6, 1, 1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            block.Pixels()[y * 10 + x] = uint8_t(10 * y + x);
    QSignalSpy curves(&manager, &IntensityManager::SignalUpdateCurve);
    manager.DoImageIntensityInfo(block.frame);
    EXPECT_EQ(0, curves.count()) << "within 500 ms";
    now = 500;
    manager.DoImageIntensityInfo(block.frame);
    ASSERT_EQ(1, curves.count());
    EXPECT_EQ(&info, curves.at(0).at(0).value<void*>());
    EXPECT_EQ(10, info.horizontalCount);
    EXPECT_EQ(6, info.verticalCount);
    QMutexLocker lock(info.mutex);
    if (!SpectrumUIManager::GetInstance()->IsDirectionHorinzontal())
        EXPECT_EQ((std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}),
                  std::vector<int>(info.horizontal, info.horizontal + 10));
    else
        EXPECT_EQ((std::vector<int>{2, 12, 22, 32, 42, 52}), std::vector<int>(info.vertical, info.vertical + 6));
    lock.unlock();

    // A view takes both curves with the display levels they were made with;
    // the same result is taken once.
    LINE_CURVE_COPY taken;
    ASSERT_TRUE(TakeLineCurves(&info, taken));
    EXPECT_EQ(10, taken.horizontal.size());
    EXPECT_EQ(6, taken.vertical.size());
    EXPECT_EQ(0, taken.leftLevel);
    EXPECT_EQ(255, taken.rightLevel);
    EXPECT_FALSE(TakeLineCurves(&info, taken));

    manager.Release();
    EXPECT_EQ(nullptr, info.horizontal);
    EXPECT_EQ(nullptr, info.vertical);
    EXPECT_FALSE(TakeLineCurves(&info, taken)) << "a delivery after the release finds nothing";
    now = 1000;
    manager.DoImageIntensityInfo(block.frame);
    EXPECT_EQ(1, curves.count()) << "no buffers, no curves";
}

TEST_F(IntensityTest, RoiStatisticsAndHistogramOfTheSelectedRegion)
{
    Block block(16, 8, 1, 1);
    FillHalves(block);
    const QRectF roi(4, 2, 8, 4);
    manager.SetRoiRect(2, &roi, 0);
    EXPECT_TRUE(manager.GetROIAnalysisFlag());
    QSignalSpy spy(&manager, &IntensityManager::SignalROIAnalysisUpdate);
    now = 300;
    manager.DoImageIntensityInfo(block.frame);
    ASSERT_EQ(1, spy.count());
    ROI_ANALYSIS_INFO& info = manager.GetROIAnalysisInfo();
    EXPECT_EQ(QRect(4, 2, 8, 4), info.rect);
    EXPECT_EQ(2, info.index);
    EXPECT_EQ(16, info.width);
    EXPECT_EQ(10, info.minimum);
    EXPECT_EQ(30, info.maximum);
    EXPECT_DOUBLE_EQ(20.0, info.mean);
    EXPECT_DOUBLE_EQ(10.0, info.standardDeviation);
    EXPECT_DOUBLE_EQ(2.0, info.noise);
    ASSERT_EQ(21, info.binCount);
    QVector<double> expected(21, 0.0);
    expected[0] = 16;
    expected[20] = 16;
    EXPECT_EQ(expected, info.histogram);
    // The signal carries its own copy of the record.
    const auto sent = spy.at(0).at(0).value<ROI_ANALYSIS_INFO>();
    EXPECT_EQ(expected, sent.histogram);
    EXPECT_EQ(2, sent.index);

    // A flat region: the deviation is 0, the noise keeps its value.
    const QRectF flat(0, 0, 4, 4);
    manager.SetRoiRect(1, &flat, 0);
    now = 600;
    manager.DoImageIntensityInfo(block.frame);
    EXPECT_DOUBLE_EQ(0.0, info.standardDeviation);
    EXPECT_DOUBLE_EQ(2.0, info.noise);

    // Every 300 ms at most; switched off by a negative index.
    now = 700;
    manager.DoImageIntensityInfo(block.frame);
    EXPECT_EQ(2, spy.count());
    manager.SetRoiRect(-1, &flat, 3);
    EXPECT_FALSE(manager.GetROIAnalysisFlag());
    now = 2000;
    manager.DoImageIntensityInfo(block.frame);
    EXPECT_EQ(2, spy.count());

    QSignalSpy cleared(&manager, &IntensityManager::SignalClearROIItems);
    manager.SetROIAnalysisFlag(true);
    manager.ResetROIAnalysis();
    EXPECT_FALSE(manager.GetROIAnalysisFlag());
    EXPECT_EQ(1, cleared.count());
}

// A 16-bit region spanning thousands of grey levels has one bin per level
// from its minimum to its maximum, up to the whole 16-bit range: each bin
// holds the count of its level's pixels.
TEST_F(IntensityTest, RoiHistogramOfADeepRegionHasOneBinPerGreyLevel)
{
    const struct
    {
        const char* region;
        std::function<uint16_t(int i)> value; // of pixel i of a 100 x 100 frame
        int minimum;
        int maximum;
    } rows[] = {
        {"a ramp of 10,000 levels", [](int i) { return uint16_t(100 + i); }, 100, 10099},
        {"black and white, 3 to 1", [](int i) { return uint16_t(i % 4 == 3 ? 65535 : 0); }, 0, 65535},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.region);
        IntensityManager analysis;
        qint64 at = 0;
        analysis.SetClock([&at] { return at; });
        Block block(100, 100, 1, 2);
        std::vector<double> expected(size_t(row.maximum - row.minimum + 1), 0.0);
        for (int i = 0; i < 100 * 100; ++i) {
            block.Deep()[i] = row.value(i);
            expected[size_t(block.Deep()[i] - row.minimum)] += 1.0;
        }
        const QRectF whole(0, 0, 100, 100);
        analysis.SetRoiRect(0, &whole, 0);
        at = 300;
        analysis.DoImageIntensityInfo(block.frame);
        const ROI_ANALYSIS_INFO info = analysis.GetROIAnalysisSnapshot();
        EXPECT_EQ(row.minimum, info.minimum);
        EXPECT_EQ(row.maximum, info.maximum);
        ASSERT_EQ(int(expected.size()), info.binCount);
        ASSERT_EQ(int(expected.size()), info.histogram.size());
        const auto differs = std::mismatch(expected.begin(), expected.end(), info.histogram.begin());
        EXPECT_TRUE(differs.first == expected.end())
            << "the bin of level " << row.minimum + (differs.first - expected.begin()) << " holds "
            << *differs.second << ", not " << *differs.first;
    }
}

TEST_F(IntensityTest, CurvesMayBeReleasedAndReallocatedWhileFramesRun)
{
    UseAreaManager::GetInstance()->SetUseArea(1);
    SpectrumUIManager::GetInstance()->SetDisplayModePhysics();
    std::atomic<qint64> clock{0};
    manager.SetClock([&] { return clock.load(); });
    Block block(32, 16, 1, 1);
    std::atomic<bool> stop{false};
    std::thread preview([&] {
        for (int turn = 0; turn < 300 && !stop; ++turn) {
            clock += 500;
            manager.InitSize(QSize(32, 16));
            manager.ResetAnchorPoint(16, 8, QRectF(0, 0, 1, 1));
            manager.DoImagePseudo(block.frame, block.Size());
            block.frame.channels = 1;
            block.frame.widthStep = 32;
            manager.DoImageIntensityInfo(block.frame);
        }
    });
    INTENSITY_INFO& info = manager.GetIntensityInfo();
    for (int i = 0; i < 200; ++i) {
        {
            // A view takes the published curve under the mutex.
            QMutexLocker lock(info.mutex);
            if (info.horizontal)
                (void)info.horizontal[info.horizontalCount > 0 ? info.horizontalCount - 1 : 0];
        }
        if (i % 20 == 0)
            manager.Release();
        const QRectF roi(0, 0, 4 + i % 8, 4);
        manager.SetRoiRect(i % 3, &roi, 0);
        manager.ChangedColors(Ramp(i % 300));
    }
    stop = true;
    preview.join();
    SUCCEED();
}

// The ROI record is filled by the preview thread while the GUI takes it:
// a snapshot holds the statistics of one analysis of the one frame geometry.
TEST_F(IntensityTest, RoiSnapshotsTakenWhileThePreviewAnalyses)
{
    std::atomic<qint64> clock{0};
    manager.SetClock([&] { return clock.fetch_add(300); });
    Block block(16, 8, 1, 1);
    FillHalves(block);
    const QRectF roi(4, 2, 8, 4);
    manager.SetRoiRect(2, &roi, 0);
    std::atomic<bool> done{false};
    std::thread preview([&] {
        for (int turn = 0; turn < 300; ++turn)
            manager.DoImageIntensityInfo(block.frame);
        done = true;
    });
    int torn = 0;
    for (int i = 0; i < 300 && !done; ++i) {
        const ROI_ANALYSIS_INFO info = manager.GetROIAnalysisSnapshot();
        if (info.width != 0 && (info.width != 16 || info.height != 8))
            ++torn;
        if (info.minimum >= 0 && (info.minimum != 10 || info.maximum != 30 || info.binCount != 21))
            ++torn;
    }
    preview.join();
    EXPECT_EQ(0, torn);
    const ROI_ANALYSIS_INFO last = manager.GetROIAnalysisSnapshot();
    EXPECT_EQ(QRect(4, 2, 8, 4), last.rect);
    EXPECT_DOUBLE_EQ(20.0, last.mean);
}
