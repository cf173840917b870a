// The histogram, levels, statistics and grey values of the current image,
// the colouring of the still images, and the deconvolution run from a worker
// thread while another thread polls and stops it.
#include "PictureStore.h"

#include "BoxShapes.h"
#include "LargestAllocation.h"
#include "PixelModel.h"

#include <QCoreApplication>
#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>

namespace {

// The scene is declared before the store that is built on its address, so it is constructed first
// and, as members are destroyed in reverse order, it outlives the store.
class PictureStoreLevels : public ::testing::Test
{
protected:
    // The by-value parameter copies only the matrix header, so the pixels are shared with the
    // caller's matrix until SetImage does something with them.
    bool Open(cv::Mat image) { return store.SetImage(QString(), nullptr, &image); }
    PixelModel* Model() { return store.pixelModel; }

    QGraphicsScene scene;
    PictureStore store{&scene};
};

// The values run from 48 to 208 (128 plus or minus 80), so the cast to uchar never wraps. The
// waves repeat about every 31 pixels across and 44 down.
cv::Mat Smooth(int size)
{
    cv::Mat image(size, size, CV_8UC1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.at<uchar>(y, x) = uchar(128 + 80 * std::sin(x / 5.0) * std::cos(y / 7.0));
    return image;
}

} // namespace

TEST_F(PictureStoreLevels, WithoutAnImageEveryQueryIsEmpty)
{
    // Starting at -1 proves that the queries write zeros themselves instead of leaving the
    // arguments untouched.
    int min = -1, max = -1, count = -1;
    const int* bars = store.GetHistogramData(min, max);
    ASSERT_TRUE(bars);
    EXPECT_EQ(0, min);
    EXPECT_EQ(0, max);
    EXPECT_TRUE(store.GetStaticsDataList().isEmpty());
    EXPECT_TRUE(store.GetAllGrayValue(count).isEmpty());
    EXPECT_EQ(0, count);
    EXPECT_EQ(8, store.GetActualDepth());
    store.SetLeftLevel(10); // nothing to do
    store.SetDye();
    EXPECT_FALSE(store.DoDeconcolution(3, 7));
}

TEST_F(PictureStoreLevels, HistogramIsScaledToThousandthsOfTheHighestBar)
{
    cv::Mat image(10, 10, CV_16UC1, cv::Scalar(7));
    // Two rows of ten give 20 pixels against the remaining 80, so the lower bar is 20 * 1000 / 80
    // = 250.
    image.rowRange(0, 2).setTo(40000); // 20 of 40000, 80 of 7
    ASSERT_TRUE(Open(image));
    int min = 0, max = 0;
    const int* bars = store.GetHistogramData(min, max);
    EXPECT_EQ(1000, bars[7]);
    EXPECT_EQ(250, bars[40000]);
    EXPECT_EQ(0, bars[8]);
    EXPECT_EQ(0, min);
    // The maximum is the pixel count of the highest bar before scaling, 80, and not its scaled
    // height of 1000.
    EXPECT_EQ(80, max);
}

TEST_F(PictureStoreLevels, StatisticsAndGreyValuesFollowTheSelectedChannel)
{
    cv::Mat image(2, 3, CV_8UC3, cv::Scalar(10, 20, 30));
    // Row 1, column 2 is the last of the six pixels, so it comes out at index 5 of the grey
    // values. The triple is in blue, green, red order.
    image.at<cv::Vec3b>(1, 2) = cv::Vec3b(50, 60, 70);
    ASSERT_TRUE(Open(image));
    store.SetSelectedChannel(3); // red
    const QStringList red = store.GetStaticsDataList();
    ASSERT_EQ(5, red.size());
    // The list holds pixel count, minimum, maximum, mean and deviation, in that order, all of the
    // selected channel.
    EXPECT_EQ((QStringList{"6", "30", "70"}), red.mid(0, 3));
    const double mean = (5 * 30 + 70) / 6.0;
    EXPECT_NEAR(mean, red[3].toDouble(), 1e-4);
    // Dividing by all 6 pixels gives about 14.91; the sample form, dividing by 5, would give about
    // 16.33 and fail the tolerance.
    const double deviation = std::sqrt((5 * (30 - mean) * (30 - mean) + (70 - mean) * (70 - mean)) / 6.0);
    EXPECT_NEAR(deviation, red[4].toDouble(), 1e-4) << "population form";

    int count = 0;
    const QVector<double> grey = store.GetAllGrayValue(count);
    ASSERT_EQ(6, count);
    // The weights add up to 128, hence the shift by 7: 2790 >> 7 is 21 here and 7910 >> 7 is 61
    // for the last pixel. The grey mixes all three channels even though red is selected.
    EXPECT_EQ((15 * 10 + 75 * 20 + 38 * 30) >> 7, int(grey[0])) << "the grey of a colour pixel";
    EXPECT_EQ((15 * 50 + 75 * 60 + 38 * 70) >> 7, int(grey[5])) << "row by row";
    EXPECT_EQ(QSize(3, 2), store.GetImageSize());
}

TEST_F(PictureStoreLevels, ShownBitsStayBetweenFourAndTheActualDepth)
{
    ASSERT_TRUE(Open(cv::Mat(4, 4, CV_16UC1, cv::Scalar(1))));
    EXPECT_EQ(16, store.GetActualDepth());
    // 12 lies inside the range and is kept, 2 is raised to 4 and 20 is lowered to the image's 16.
    for (auto c : {std::make_pair(12, 12), std::make_pair(2, 4), std::make_pair(20, 16)}) {
        store.SetShowBit(c.first);
        EXPECT_EQ(c.second, store.showBit) << c.first;
    }
}

// Each image shown gets the histogram of its whole depth, whatever the image
// before was shown at: a 16-bit image at 8 bits would show only the values
// 0 to 255 and leave its white level (65535) outside the chart.
TEST_F(PictureStoreLevels, EachImageIsShownAtItsWholeDepth)
{
    const struct
    {
        int type;
        int bits;
    } rows[] = {{CV_16UC1, 16}, {CV_8UC1, 8}, {CV_16UC3, 16}, {CV_8UC3, 8}, {CV_32SC1, 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // Set before every opening, so a shown depth carried over from the image before would
        // appear as 5.
        store.SetShowBit(5);
        ASSERT_TRUE(Open(cv::Mat(4, 4, row.type, cv::Scalar::all(1))));
        EXPECT_EQ(row.bits, store.showBit);
    }
    // The 32-bit image of the last row is still open, so the limit met here is the histogram's 16
    // bits and not the depth of the pixels.
    store.SetShowBit(20);
    EXPECT_EQ(16, store.showBit) << "the histogram holds no more than 16 bits";
}

// A region of a 32-bit or floating-point still may span up to the whole int
// range (values beyond it read as its ends; NaN and infinities read 0). Its histogram has
// at most as many bins as a 16-bit one, of equal width, counting every pixel
// once; a range that fits keeps one bin per value.
TEST_F(PictureStoreLevels, TheRegionHistogramOfADeepStillHasBoundedBinsThatCountEveryPixel)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr int kIntMax = std::numeric_limits<int>::max();
    const struct
    {
        int type;
        // Ground fills the image, while high and odd each replace one pixel. The fields on the
        // next line are the results expected for that mix.
        double ground, high, odd; // odd: one more pixel
        int minimum, maximum, bins;
    } rows[] = {
        {CV_32SC1, 0, 1e9, 0, 0, 1000000000, 65536},
        {CV_32FC1, 0, 1e9, kNaN, 0, 1000000000, 65536},
        {CV_32SC1, kIntMin, kIntMax, kIntMin, kIntMin, kIntMax, 65536},
        {CV_32FC1, -3e38, 3e38, kInf, kIntMin, kIntMax, 65536},
        {CV_64FC1, -3e12, 3e12, 0, kIntMin, kIntMax, 65536},
        {CV_32SC1, -7, 65528, -7, -7, 65528, 65536}, // 65536 values: one bin each
        {CV_16UC1, 0, 65535, 0, 0, 65535, 65536},
        {CV_8UC1, 10, 12, 11, 10, 12, 3},
    };
    // One rectangle over the whole image, chosen as the pane chooses it.
    scene.setSceneRect(0, 0, 64, 64);
    store.AddROIItem();
    BoxShapes* boxes = store.GetROIItems();
    ASSERT_EQ(1, boxes->GetItems().size());
    boxes->changedRoi(boxes->GetItems().at(0), QRectF(0, 0, 64, 64));
    store.SelectCurrentROIItem(0);
    ASSERT_EQ(QRectF(0, 0, 64, 64), boxes->GetSelectedRectf());
    ROI_ANALYSIS_INFO info;
    QObject::connect(&store, &PictureStore::signalROIAnalysisInfoUpdate, [&](ROI_ANALYSIS_INFO sent) { info = sent; });
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "type " << row.type << " up to " << row.high);
        cv::Mat image(64, 64, row.type, cv::Scalar(row.ground));
        image(cv::Rect(5, 7, 1, 1)).setTo(row.high);
        image(cv::Rect(9, 9, 1, 1)).setTo(row.odd);
        ASSERT_TRUE(Open(image));
        // Cleared for each row, so that a signal that fails to arrive cannot pass on the values of
        // the row before.
        info = ROI_ANALYSIS_INFO();
        std::size_t largest = 0;
        {
            // The tracker lives only around the analysis call, and its figure has to be read
            // before the block ends.
            LargestAllocation allocations;
            ASSERT_TRUE(store.SetROIAnalysisInfo(0, 0));
            largest = allocations.Bytes();
        }
        // 65536 bins of eight bytes take 512 KiB, well under the 2 MiB limit, whereas one bin per
        // value over a range of 1e9 would need gigabytes.
        if (LargestAllocation::Available()) {
            EXPECT_LT(largest, std::size_t(2) << 20) << "the histogram holds no more than 65536 bins";
        }
        EXPECT_EQ(row.minimum, info.minimum);
        EXPECT_EQ(row.maximum, info.maximum);
        EXPECT_EQ(row.bins, info.binCount);
        ASSERT_EQ(row.bins, info.histogram.size());
        EXPECT_EQ(64 * 64, std::accumulate(info.histogram.cbegin(), info.histogram.cend(), 0.0));
        EXPECT_EQ(1, info.histogram.last()) << "the highest value in the last bin";
        const int odd = std::isfinite(row.odd) ? int(row.odd) : 0;
        const qint64 ground = qint64(std::clamp(row.ground, double(kIntMin), double(kIntMax)));
        // Computed in 64 bits because the full int range holds 2^32 values, which an int cannot
        // express.
        const qint64 span = qint64(row.maximum) - row.minimum + 1;
        const int groundBin = int((ground - row.minimum) * row.bins / span);
        // The same formula places every value: with the full int range, 0 falls into bin 2^31 *
        // 65536 / 2^32 = 32768; with 10 to 12 in three bins, 11 falls into bin 1.
        const int oddBin = int((qint64(odd) - row.minimum) * row.bins / span);
        // Of the 4096 pixels one is the high one. If odd shares the ground's bin, that bin holds
        // 4095; otherwise the ground keeps 4094 and odd stands alone.
        EXPECT_EQ(groundBin == oddBin ? 64 * 64 - 1 : 64 * 64 - 2, info.histogram[groundBin]);
        EXPECT_EQ(groundBin == oddBin ? 64 * 64 - 1 : 1, info.histogram[oddBin]);
    }
}

TEST_F(PictureStoreLevels, ADyeColoursTheImageAndUndyeShowsItGreyAgain)
{
    const cv::Mat grey(4, 4, CV_8UC1, cv::Scalar(200));
    ASSERT_TRUE(Open(grey));
    DyeConfigManager* record = Model()->GetDyeConfigManager();
    record->SetDyeMode(DyeConfigManager::FluorescenceMode);
    record->SetDyeColor(QColor(255, 0, 0));
    record->SetDyeChecked(true);
    // The setters above only fill the record; the shown image changes when SetDye applies it.
    store.SetDye();
    const cv::Mat dyed = Model()->GetMat();
    ASSERT_EQ(CV_8UC3, dyed.type());
    EXPECT_EQ(0, dyed.at<cv::Vec3b>(0, 0)[0]);
    // Index 2 is red in the blue, green, red order: full red at grey 200 gives 200, and blue stays
    // 0.
    EXPECT_EQ(200, dyed.at<cv::Vec3b>(0, 0)[2]);
    store.SetUndye();
    EXPECT_EQ(0, cv::norm(grey, Model()->GetMat(), cv::NORM_INF));
    record->SetDyeChecked(false);
    store.SetDye(); // not applied: uncoloured
    EXPECT_EQ(CV_8UC1, Model()->GetMat().type());
}

TEST_F(PictureStoreLevels, DeconvolutionOnAWorkerIsPolledAndPreviewedOnTheGuiThread)
{
    const cv::Mat original = Smooth(128);
    ASSERT_TRUE(Open(original));
    std::atomic<bool> done{false};
    bool result = false;
    std::thread worker([&] {
        // The plain bool is written before the atomic flag and read only after the join, so the
        // two threads do not race on it.
        result = store.DoDeconcolution(3, 7);
        done = true;
    });
    while (!done) {
        const float progress = store.GetDeconcolutionProgress();
        // Expectations that let the test go on are used while the worker runs: an early return
        // would destroy a joinable thread and terminate the program.
        EXPECT_GE(progress, 0.0f);
        EXPECT_LE(progress, 1.0f);
        std::this_thread::yield();
    }
    worker.join();
    ASSERT_TRUE(result);
    EXPECT_EQ(0, cv::norm(original, Model()->GetMat(), cv::NORM_INF)) << "not before the GUI thread takes it";
    // The preview waits for this thread's event loop, which has not run since the worker started;
    // until then the shown image is still the original.
    QCoreApplication::processEvents();
    EXPECT_NE(0, cv::norm(original, Model()->GetMat(), cv::NORM_INF)) << "previewed";
    EXPECT_EQ(0, cv::norm(original, *Model()->GetBakMat(), cv::NORM_INF)) << "the base is kept";
    store.ResetCurImage(6);
    EXPECT_EQ(0, cv::norm(original, Model()->GetMat(), cv::NORM_INF));
}

TEST_F(PictureStoreLevels, AStoppedDeconvolutionPreviewsNothing)
{
    const cv::Mat original = Smooth(192);
    ASSERT_TRUE(Open(original));
    std::atomic<bool> finished{false};
    // Starts as true, so the false expected below can only come from the worker.
    bool result = true;
    std::thread worker([&] {
        result = store.DoDeconcolution(3, 7);
        finished = true;
    });
    float progress = 0;
    // Waits until the run reports progress, so that the stop meets a computation under way; the
    // finished flag ends the loop if the run is over first.
    while (!finished && (progress = store.GetDeconcolutionProgress()) <= 0)
        std::this_thread::yield();
    const bool stoppedInTime = !finished && progress < 1;
    store.StopDeconcolution();
    // Polling goes on after the stop, until the worker has returned.
    while (!finished) {
        store.GetDeconcolutionProgress();
        std::this_thread::yield();
    }
    worker.join();
    // Skipping returns from the test, so it has to come after the join.
    if (!stoppedInTime)
        GTEST_SKIP() << "the run ended before it could be stopped";
    EXPECT_FALSE(result) << "stopped";
    // Delivers whatever the worker may have queued; without it the comparison below would pass
    // even if a preview were pending.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, cv::norm(original, Model()->GetMat(), cv::NORM_INF)) << "nothing previewed";
}
