// Adjustments, levels, commit and undo, and the other per-image processing.
#include "PixelModel.h"

#include "ModelTestSupport.h"

#include "FormatBridge.h"
#include "ImageAdjust.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Checks the processing of PixelModel against results computed directly with ImageAdjust,
// FormatBridge or OpenCV. The model keeps a current picture and a backup: adjustments write the
// current one, MatCurCloneToBak commits it and MatBakCloneToCur goes back to the backup. Many
// tests therefore run several operations in a row and check which of the two pictures each one
// started from. Load puts a matrix into a model through SetImage with an empty path, then clears
// the changed flag that this sets, so that a later IsImageChanged reflects the processing alone.
// The deconvolution tests also share a progress value and a stop request that belong to the whole
// process.
void Load(PixelModel& model, const cv::Mat& image)
{
    cv::Mat copy = image;
    model.SetImage(QString(), QImage(), &copy);
    model.SetImageChanged(false);
}

// Computes the expected picture for a brightness and a contrast without going through a model, so
// 0 stands for leaving that part alone.
cv::Mat Light(int brightness, int contrast, const cv::Mat& src)
{
    cv::Mat out;
    ImageAdjust::LightEx(brightness, contrast, src, out);
    return out;
}

} // namespace

TEST(Adjustments, EditsOfOneKindStartFromOneBaseAndSwitchingKindBuildsOnTheResult)
{
    const cv::Mat original = Pattern(16, 10, CV_8UC3);
    PixelModel model;
    Load(model, original);

    EXPECT_TRUE(model.Bright(10));
    EXPECT_TRUE(model.IsImageChanged());
    EXPECT_TRUE(SameMat(*model.GetCurMat(), Light(10, 0, original)));
    EXPECT_FALSE(model.Bright(10)); // already set: nothing recomputed
    EXPECT_TRUE(model.Bright(-30));
    EXPECT_TRUE(SameMat(*model.GetCurMat(), Light(-30, 0, original))); // not -30 on top of +10

    // A clone is needed because GetCurMat points at the model's own matrix, which the next
    // adjustment overwrites.
    const cv::Mat brightened = model.GetCurMat()->clone();
    EXPECT_TRUE(model.Contrast(40));
    // The contrast base is the brightened picture with the stored brightness applied.
    const cv::Mat contrastBase = Light(-30, 0, brightened);
    // The brightness of -30 counts twice here: once in the brightened picture and once more when
    // the contrast base is built from it.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), Light(0, 40, contrastBase)));
    EXPECT_TRUE(model.Contrast(-20));
    // The second contrast starts from the same base again, not from the result of the first one.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), Light(0, -20, contrastBase)));
    EXPECT_EQ(model.GetImageParameter().brightness.value, -30);
    EXPECT_EQ(model.GetImageParameter().contrast.value, -20);

    // Commit: the result becomes the backup and the values reset.
    const cv::Mat committed = model.GetCurMat()->clone();
    model.MatCurCloneToBak();
    EXPECT_TRUE(SameMat(*model.GetBakMat(), committed));
    const ADJUST_PARAM reset = model.GetImageParameter();
    EXPECT_EQ(reset.brightness.value, 0);
    EXPECT_EQ(reset.contrast.value, 0);
    // The neutral gamma is stored as 100, meaning 1.0, while the neutral value of the other
    // adjustments is 0.
    EXPECT_EQ(reset.gamma.value, 100);
    EXPECT_TRUE(model.Saturate(90));
    EXPECT_TRUE(model.Sharpen(5));
    // Undo goes back to the committed picture and resets the values again.
    model.MatBakCloneToCur();
    EXPECT_TRUE(SameMat(*model.GetCurMat(), committed));
    EXPECT_EQ(model.GetImageParameter().saturation.value, 0);
    EXPECT_EQ(model.GetImageParameter().sharpness.value, 0);
    EXPECT_TRUE(model.Bright(10));
    // Brightness is computed from the committed picture, which shows that the undo also dropped
    // the base left by saturation and sharpening.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), Light(10, 0, committed)));
}

TEST(Adjustments, GammaIsStoredInHundredthsAndComparedWithTheStoredValue)
{
    PixelModel model;
    Load(model, Pattern(8, 8, CV_8UC1));
    // 1.0 equals the stored default of 100 hundredths, so there is nothing to do and the call
    // returns false.
    EXPECT_FALSE(model.Gamma(1.0f));
    EXPECT_TRUE(model.Gamma(1.235f));
    // 1.235 * 100 = 123.5 is cut to 123, not rounded to 124.
    EXPECT_EQ(model.GetImageParameter().gamma.value, 123);
    EXPECT_TRUE(model.Gamma(1.235f)); // 1.23 differs from 1.235: the work repeats
    EXPECT_TRUE(model.Gamma(2.0f));
    // 2.0 is kept exactly as 200, so this repeat is recognised, unlike the one with 1.235.
    EXPECT_FALSE(model.Gamma(2.0f));
    cv::Mat expected;
    ImageAdjust::GammaEx(2.0f, Pattern(8, 8, CV_8UC1), expected);
    // The expected picture is made from the untouched pattern: a new gamma replaces the earlier
    // one and isn't applied on top of it.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), expected));
    // Brighter shadows for gamma 2: 64 -> 255 * sqrt(64 / 255).
    cv::Mat one(1, 1, CV_8UC1, cv::Scalar(64));
    // Source and destination are the same matrix, so this also covers work in place. 255 * sqrt(64
    // / 255) is about 127.7, which rounds to 128.
    ImageAdjust::GammaEx(2.0f, one, one);
    EXPECT_EQ(one.at<uchar>(0, 0), 128);
}

TEST(Adjustments, AdjustmentPrimitivesFollowTheirDefinitions)
{
    cv::Mat grey(1, 4, CV_8UC1);
    grey.at<uchar>(0) = 0;
    grey.at<uchar>(1) = 100;
    grey.at<uchar>(2) = 128;
    grey.at<uchar>(3) = 250;
    const cv::Mat bright = Light(20, 0, grey);
    EXPECT_EQ(bright.at<uchar>(0), 20);
    EXPECT_EQ(bright.at<uchar>(3), 255); // saturated
    const cv::Mat contrast = Light(0, 50, grey); // gain 2 around 128
    // (100 - 128) * 2 + 128 = 72. The middle value 128 is the fixed point and stays where it is.
    EXPECT_EQ(contrast.at<uchar>(1), 72);
    EXPECT_EQ(contrast.at<uchar>(2), 128);
    // At -100 the gain is 0, so every sample falls onto 128.
    const cv::Mat flat = Light(0, -100, grey);
    EXPECT_EQ(cv::countNonZero(flat != 128), 0);

    cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(50, 100, 200));
    cv::Mat grey3;
    // The lowest saturation leaves three equal channels but keeps the three-channel type.
    ImageAdjust::AdjustSaturation(-255, colour, grey3);
    const cv::Vec3b g = grey3.at<cv::Vec3b>(0, 0);
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);
    cv::Mat copy;
    // A strength of 0 succeeds and hands back the picture unchanged.
    ASSERT_TRUE(ImageAdjust::UnsharpMaskOpenCV(0, colour, copy));
    EXPECT_TRUE(SameMat(copy, colour));

    cv::Mat out;
    // A refused run returns false, leaves the output empty and the progress at 0.
    EXPECT_FALSE(ImageAdjust::Deconcolution(colour, out, 10, 3));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(PixelModel::GetDeconcolutionProgress(), 0.0f);
    PixelModel model;
    Load(model, colour);
    // The model passes the refusal on and keeps its current picture.
    EXPECT_FALSE(model.Deconcolution(10, 3));
    EXPECT_TRUE(SameMat(*model.GetCurMat(), colour));
}

TEST(Levels, ColourLevelsFollowTheSelectedChannel)
{
    // Each of the channels 1 to 3 has its own pair of levels. Channel 0 stands for all of them:
    // setting a level there writes every pair, and reading takes the pair of the channel selected
    // before.
    PixelModel model;
    Load(model, Pattern(10, 10, CV_8UC3));
    model.SetLeftLevel(20); // channel 0: every pair
    EXPECT_EQ(model.GetLeftLevel(), 20); // read from the previous channel, 3
    model.SetSelectedChannel(2);
    EXPECT_EQ(model.GetLeftLevel(), 20);
    // With channel 2 selected only its pair changes, so channel 1 still reports 20 below.
    model.SetLeftLevel(50);
    model.SetRightLevel(200);
    model.SetSelectedChannel(1);
    EXPECT_EQ(model.GetLeftLevel(), 20);
    model.SetSelectedChannel(0); // previous is now 1
    // Channel 0 now reads through channel 1 and gives 20. Through channel 2 it would have given
    // 50.
    EXPECT_EQ(model.GetLeftLevel(), 20);
    model.SetSelectedChannel(2);
    EXPECT_EQ(model.GetLeftLevel(), 50);
    EXPECT_EQ(model.GetRightLevel(), 200);

    // Pair 2 stretches plane 1 only.
    model.AdjustLevels(0, 0, false);
    std::vector<cv::Mat> before, after;
    cv::split(*model.GetBakMat(), before);
    cv::split(*model.GetCurMat(), after);
    EXPECT_TRUE(SameMat(FormatBridge::AdjustLevelsPhotoshopStyle(before[0], 0, 20, 255), after[0]));
    EXPECT_TRUE(SameMat(FormatBridge::AdjustLevelsPhotoshopStyle(before[1], 0, 50, 200), after[1]));
    cv::Mat stretched(1, 3, CV_8UC1);
    stretched.at<uchar>(0) = 40;
    stretched.at<uchar>(1) = 125;
    stretched.at<uchar>(2) = 210;
    // 40 lies below the left level and becomes 0, 210 lies above the right one and becomes 255. In
    // between, (125 - 50) / 150 * 255 = 127.5 is rounded up to 128.
    const cv::Mat levelled = FormatBridge::AdjustLevelsPhotoshopStyle(stretched, 0, 50, 200);
    EXPECT_EQ(levelled.at<uchar>(0), 0);
    EXPECT_EQ(levelled.at<uchar>(1), 128);
    EXPECT_EQ(levelled.at<uchar>(2), 255);

    // A mono picture uses the first pair and AdjustLevels needs force.
    PixelModel mono;
    Load(mono, Pattern(10, 10, CV_8UC1));
    mono.SetSelectedChannel(2);
    mono.SetLeftLevel(30);
    EXPECT_EQ(mono.GetLeftLevel(), 30);
    mono.AdjustLevels(0, 0, false);
    EXPECT_FALSE(mono.IsImageChanged());
    mono.AdjustLevels(0, 0, true);
    EXPECT_TRUE(mono.IsImageChanged());
    EXPECT_TRUE(SameMat(*mono.GetCurMat(), FormatBridge::AdjustLevelsPhotoshopStyle(*mono.GetBakMat(), 0, 30, 255)));
}

TEST(Geometry, OffsetClampAndCropBounds)
{
    PixelModel model;
    Load(model, Pattern(1000, 50, CV_8UC1));
    model.SetOffsetPoint(QPoint(5000, -5000));
    // The offset is limited to one pixel less than the picture's size in either direction: 1000
    // columns allow -999 to 999 and 50 rows allow -49 to 49.
    EXPECT_EQ(model.GetOffsetPoint(), QPoint(999, -49));
    model.SetOffsetPoint(QPoint(-5000, 7));
    EXPECT_EQ(model.GetOffsetPoint(), QPoint(-999, 7));
    EXPECT_EQ(model.GetImageStructure()->offset, QPoint(-999, 7));

    struct Case
    {
        int x, y, w, h;
        cv::Rect expected;
    };
    // The cases are a rectangle inside the picture, one over the top left corner, one over the
    // bottom right corner, and one wider than the picture. Starting at (-5, -3), a size of 20 x 10
    // loses 5 columns and 3 rows, which leaves 15 x 7.
    const Case cases[] = {
        {10, 5, 20, 10, cv::Rect(10, 5, 20, 10)},   {-5, -3, 20, 10, cv::Rect(0, 0, 15, 7)},
        {990, 45, 50, 20, cv::Rect(990, 45, 10, 5)}, {-10, 0, 2000, 50, cv::Rect(0, 0, 1000, 50)},
    };
    for (const Case& c : cases) {
        const cv::Mat crop = model.CropImage(c.x, c.y, c.w, c.h);
        ASSERT_EQ(crop.cols, c.expected.width) << c.x;
        ASSERT_EQ(crop.rows, c.expected.height) << c.x;
        // The crop is a view into the current matrix, so writing to it would change the model.
        // Adding x as a byte offset works only because a pixel here is one byte.
        EXPECT_EQ(crop.data, model.GetCurMat()->ptr(c.expected.y) + c.expected.x); // shared pixels
    }
    // A rectangle wholly outside gives an empty matrix.
    EXPECT_TRUE(model.CropImage(2000, 0, 10, 10).empty());
}

TEST(Processing, RotationTurnsTheBackupAndMirrorsKeepTheProcessingShown)
{
    const cv::Mat original = Pattern(7, 4, CV_8UC3);
    PixelModel model;
    Load(model, original);
    model.Bright(40);
    model.RotateImage(0); // from the backup: the brightness is dropped
    cv::Mat turned;
    // A transpose followed by a flip of the columns is a quarter turn clockwise, so 7 x 4 becomes
    // 4 x 7.
    cv::transpose(original, turned);
    cv::flip(turned, turned, 1);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), turned));
    EXPECT_TRUE(SameMat(*model.GetBakMat(), turned));

    Load(model, original);
    model.Bright(40);
    const cv::Mat shown = model.GetCurMat()->clone();
    // Mirroring takes the current picture, brightness included, and writes it to the backup too.
    // The adjustment thus becomes part of the picture and can't be undone afterwards.
    model.RotateImage(1);
    cv::Mat mirrored;
    cv::flip(shown, mirrored, 1);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), mirrored));
    EXPECT_TRUE(SameMat(*model.GetBakMat(), mirrored));
    model.RotateImage(2);
    cv::flip(mirrored, mirrored, 0);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), mirrored));
}

TEST(Processing, ThresholdReturnsOpenCvsAutomaticLevel)
{
    cv::Mat image(30, 30, CV_8UC3);
    // The background stays below 90 and the rectangle is near 200, which gives the automatic
    // threshold two clearly separate groups.
    cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(90));
    cv::rectangle(image, cv::Rect(5, 5, 12, 12), cv::Scalar(200, 210, 190), cv::FILLED);
    PixelModel model;
    Load(model, image);
    cv::Mat grey, expected;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    // With THRESH_OTSU OpenCV ignores the level passed in, here 0, and returns the one it found.
    const double level = cv::threshold(grey, expected, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    EXPECT_EQ(model.Threshold(0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU), double(int(level)));
    // The binary mask has one channel, while the model's result keeps the three channels of its
    // picture.
    cv::cvtColor(expected, expected, cv::COLOR_GRAY2BGR);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), expected));
    EXPECT_EQ(model.Threshold(100, 255, cv::THRESH_BINARY), 100.0);

    // A 16-bit grey picture comes back as 16-bit grey.
    PixelModel deep;
    Load(deep, Pattern(20, 20, CV_16UC1));
    // Level and top value are given on the 8-bit scale even for a 16-bit picture: the top value
    // 255 comes back as 65535, which is 255 * 257.
    deep.Threshold(128, 255, cv::THRESH_BINARY);
    EXPECT_EQ(deep.GetCurMat()->type(), CV_16UC1);
    double lo = 0, hi = 0;
    cv::minMaxLoc(*deep.GetCurMat(), &lo, &hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 65535.0);
}

TEST(Processing, ColourDecompositionSmoothingAndSubtraction)
{
    const cv::Mat colour = Pattern(9, 6, CV_8UC3);
    PixelModel model;
    Load(model, colour);
    // With 0 as the first argument the plane named by the second is cleared. With 1 it is the one
    // that stays, and with 2 the picture is inverted.
    model.ColorDecomposition(0, 2);
    std::vector<cv::Mat> planes;
    cv::split(*model.GetCurMat(), planes);
    EXPECT_EQ(cv::countNonZero(planes[2]), 0);
    EXPECT_GT(cv::countNonZero(planes[0]), 0);
    model.ColorDecomposition(1, 2);
    cv::split(*model.GetCurMat(), planes);
    EXPECT_EQ(cv::countNonZero(planes[0]) + cv::countNonZero(planes[1]), 0);
    model.ColorDecomposition(2, 0);
    // The result is the inverse of the full colour picture, so the planes cleared by the two calls
    // before were not carried over.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), cv::Scalar::all(255) - colour));

    PixelModel mono;
    Load(mono, Pattern(9, 6, CV_8UC1));
    const cv::Mat before = mono.GetCurMat()->clone();
    mono.ColorDecomposition(0, 1);
    // The flag is set although the samples of a mono picture stay the same.
    EXPECT_TRUE(mono.IsImageChanged());
    EXPECT_TRUE(SameMat(*mono.GetCurMat(), before));
    mono.ColorDecomposition(5, 0);
    EXPECT_TRUE(SameMat(*mono.GetCurMat(), cv::Scalar::all(255) - before));

    Load(model, colour);
    // 1 gives a 3 x 3 box and 2 below gives a median of width 5, that is 2 * n + 1. The median is
    // taken from the original colours, not from the box result.
    model.Smooth(1, 1);
    cv::Mat box;
    cv::blur(colour, box, cv::Size(3, 3));
    EXPECT_TRUE(SameMat(*model.GetCurMat(), box));
    model.Smooth(2, 2);
    cv::Mat median;
    cv::medianBlur(colour, median, 5);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), median));
    // Clearing the flag first makes sure that a set flag could only come from GaussianBlur.
    model.SetImageChanged(false);
    model.GaussianBlur(1);
    EXPECT_FALSE(model.IsImageChanged());

    // Saturating subtraction of every background in turn.
    Load(model, colour);
    const cv::Mat a(colour.size(), colour.type(), cv::Scalar::all(30));
    const cv::Mat b(colour.size(), colour.type(), cv::Scalar::all(20));
    // The third background differs in size and type and is skipped. The subtraction stops at 0: a
    // sample of 40 becomes 10 and then 0.
    model.SubtractBackgroundImage(QVector<cv::Mat>{a, b, cv::Mat(3, 3, CV_8UC1)});
    EXPECT_TRUE(SameMat(*model.GetCurMat(), colour - a - b));
    EXPECT_TRUE(SameMat(*model.GetBakMat(), colour));
    model.SetImageChanged(false);
    model.SubtractReferenceImage(a);
    // The reference is taken off the current picture and the result also goes to the backup,
    // whereas the backgrounds above left the backup alone. The changed flag stays clear.
    EXPECT_TRUE(SameMat(*model.GetBakMat(), colour - a - b - a));
    EXPECT_FALSE(model.IsImageChanged());
}

// A blurred bar pattern: something for the point-spread estimate to find.
cv::Mat BlurredBars(int size, int type)
{
    // Bars 5 pixels wide repeat every 12 columns inside a margin of 8. The peaks of 200 and 50000
    // stay below the limit of their types, so the blur isn't distorted by clipping.
    cv::Mat sharp(size, size, type, cv::Scalar::all(0));
    const double top = CV_MAT_DEPTH(type) == CV_8U ? 200.0 : 50000.0;
    for (int x = 8; x < size - 8; x += 12)
        cv::rectangle(sharp, cv::Rect(x, 8, 5, size - 16), cv::Scalar::all(top), cv::FILLED);
    cv::Mat blurred;
    // With an empty kernel size OpenCV derives the size from the sigma of 1.5.
    cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 1.5);
    return blurred;
}

TEST(Deconvolution, StillImagesAreDeconvolvedByTheDeblurringEngine)
{
    for (const int type : {CV_8UC1, CV_16UC3}) {
        const cv::Mat blurred = BlurredBars(64, type);
        PixelModel model;
        Load(model, blurred);
        ASSERT_TRUE(model.Deconcolution(1, 5)) << "type " << type;
        const cv::Mat* result = model.GetCurMat();
        ASSERT_EQ(result->size(), blurred.size());
        ASSERT_EQ(result->type(), blurred.type());
        EXPECT_GT(cv::norm(*result, blurred, cv::NORM_L1), 0.0) << "the image was not changed";
        EXPECT_FLOAT_EQ(PixelModel::GetDeconcolutionProgress(), 1.0f);
    }
}

TEST(Deconvolution, AStopFromAnotherThreadLeavesTheImageAsItWas)
{
    // The engine's progress is process-wide and stays at 1 after a finished
    // run (whichever case ran one): the stopper waits for a run under way,
    // whose progress lies strictly between 0 and 1.
    PixelModel warmUp;
    const cv::Mat tiny = BlurredBars(32, CV_8UC1);
    Load(warmUp, tiny);
    // A finished run leaves the progress at 1, the stale value that the stopper must not take for
    // a run under way.
    ASSERT_TRUE(warmUp.Deconcolution(1, 3));
    const cv::Mat blurred = BlurredBars(256, CV_16UC1);
    PixelModel model;
    Load(model, blurred);
    // Atomic because this thread writes it while the stopper reads it.
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        auto underWay = [] {
            const float progress = PixelModel::GetDeconcolutionProgress();
            return progress > 0.0f && progress < 1.0f;
        };
        // Bounded: 60 s at most, then the deconvolution is left to finish.
        for (int i = 0; i < 60000 && !done && !underWay(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PixelModel::StopDeconcolution();
    });
    const bool ok = model.Deconcolution(3, 7);
    // Setting the flag lets the stopper leave its loop if it never saw a run under way. The join
    // has to come before any return from the test, since destroying a joinable std::thread
    // terminates the program.
    done = true;
    stopper.join();
    EXPECT_FALSE(ok);
    // A stopped run discards its partial result.
    EXPECT_TRUE(SameMat(*model.GetCurMat(), blurred));
    // The next run starts without the old stop request.
    PixelModel small;
    const cv::Mat little = BlurredBars(48, CV_8UC1);
    Load(small, little);
    EXPECT_TRUE(small.Deconcolution(1, 3));
}

// The saturation slider's -180 .. 180 maps onto the adjustment's -255 .. 255:
// 90 is AdjustSaturation(127), and -180 takes every colour out.
TEST(Adjustments, SaturationScalesTheSliderOntoTheAdjustmentsRange)
{
    const cv::Mat original = Pattern(16, 10, CV_8UC3);
    PixelModel model;
    Load(model, original);
    ASSERT_TRUE(model.Saturate(90));
    cv::Mat expected;
    // 90 * 255 / 180 = 127.5, cut to 127.
    ImageAdjust::AdjustSaturation(127, original, expected);
    EXPECT_TRUE(SameMat(*model.GetCurMat(), expected));

    ASSERT_TRUE(model.Saturate(-180));
    std::vector<cv::Mat> channels;
    cv::split(*model.GetCurMat(), channels);
    // The checks below index three channels, so a wrong count has to end the test here.
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(cv::countNonZero(channels[0] != channels[1]) + cv::countNonZero(channels[1] != channels[2]), 0)
        << "grey";
    // The pattern has colour to begin with, so equal channels can't come from an input that was
    // already grey.
    EXPECT_FALSE(SameMat(*model.GetCurMat(), original));
}
