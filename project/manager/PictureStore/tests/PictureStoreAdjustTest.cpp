// The still-image panes' operations on the document: adjustments read back
// as set, the previewed modes and their end, binarization's threshold in
// force, an empty document that ignores them all, and the film strip's
// select buttons that follow the composite's source selection.
#include "PictureStore.h"
#include "PictureStoreTestImages.h"

#include "NotifyCounter.h"
#include "NotifyIds.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

namespace {

// A 8-bit grey ramp with two populations (dark left half, bright right).
cv::Mat TwoLevels()
{
    cv::Mat image(16, 32, CV_8UC1);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            image.at<uchar>(y, x) = uchar(x < 16 ? 30 + (x + y) % 7 : 200 + (x + y) % 9);
    return image;
}

class PictureStoreAdjust : public ::testing::Test
{
protected:
    void Open(const cv::Mat& image)
    {
        cv::Mat copy = image.clone();
        ASSERT_TRUE(store.SetImage(QString(), nullptr, &copy));
    }
    cv::Mat Shown() { return *store.pixelModel->GetCurMat(); }
    cv::Mat Committed() { return *store.pixelModel->GetBakMat(); }

    QGraphicsScene scene{0, 0, 32, 16};
    PictureStore store{&scene};
};

TEST_F(PictureStoreAdjust, AnEmptyDocumentIgnoresEveryOperation)
{
    QSignalSpy painted(&store, &PictureStore::signalPaintQImage);
    store.thresholdValue = 17;
    store.SetBrightVal(20);
    store.SetGammaVal(150);
    store.SetContrastVal(20);
    store.SetSaturateVal(20);
    store.SetSharpenVal(20);
    store.SetAdjustDefault();
    EXPECT_EQ(90.0, store.Threshold(90, 255, 0));
    store.Threshold(100, 255, 8);
    store.ColorDecomposition(2, 0);
    store.Smooth(2, 3);
    store.SetProcessType(5);
    store.SetProcessType(0);
    store.ResetCurImage(7);
    store.SetAdjustApply(0);
    EXPECT_TRUE(store.IsNonImage());
    EXPECT_EQ(0, painted.count());
    EXPECT_EQ(17, store.thresholdValue);
    EXPECT_EQ(0, store.processType);
    EXPECT_EQ(100, store.GetAdjustParameter().gamma.value);
}

TEST_F(PictureStoreAdjust, EveryGammaOfTheSliderReadsBackAsSet)
{
    // The model keeps gamma x 100 truncated: 0.53f x 100 alone would come
    // back as 52 and move the slider.
    Open(TwoLevels());
    for (int gamma = 1; gamma <= 200; ++gamma) {
        store.SetGammaVal(gamma);
        ASSERT_EQ(gamma, store.GetAdjustParameter().gamma.value) << gamma;
    }
}

TEST_F(PictureStoreAdjust, AdjustmentsPreviewUntilDefaultGivesBackTheCommittedImage)
{
    Open(TwoLevels());
    const cv::Mat opened = Shown().clone();
    store.SetBrightVal(40);
    store.SetContrastVal(30);
    store.SetSharpenVal(10);
    const ADJUST_PARAM values = store.GetAdjustParameter();
    EXPECT_EQ(40, values.brightness.value);
    EXPECT_EQ(30, values.contrast.value);
    EXPECT_EQ(10, values.sharpness.value);
    EXPECT_FALSE(Same(opened, Shown()));
    EXPECT_TRUE(Same(opened, Committed())) << "adjustments are previewed";

    store.SetAdjustDefault();
    EXPECT_TRUE(Same(opened, Shown()));
    EXPECT_EQ(0, store.GetAdjustParameter().brightness.value);
}

TEST_F(PictureStoreAdjust, ThresholdInForceIsKeptForThePanes)
{
    Open(TwoLevels());
    const double otsu = store.Threshold(100, 255, 8);
    EXPECT_EQ(int(otsu), store.thresholdValue);
    EXPECT_GE(store.thresholdValue, 36) << "between the two populations";
    EXPECT_LT(store.thresholdValue, 200);
    store.Threshold(90, 255, 0);
    EXPECT_EQ(90, store.thresholdValue);
    const cv::Mat shown = Shown();
    EXPECT_EQ(CV_8UC1, shown.type());
    EXPECT_EQ(0, shown.at<uchar>(0, 0));
    EXPECT_EQ(255, shown.at<uchar>(0, 31));
}

TEST_F(PictureStoreAdjust, LeavingAPreviewedModeWithoutApplyShowsTheCommittedImage)
{
    Open(TwoLevels());
    const cv::Mat opened = Shown().clone();
    QSignalSpy painted(&store, &PictureStore::signalPaintQImage);

    // Binarization left for nothing, smoothing left for binarization.
    store.SetProcessType(5);
    store.Threshold(90, 255, 0);
    store.SetProcessType(0);
    EXPECT_TRUE(Same(opened, Shown()));
    store.SetProcessType(7);
    store.Smooth(0, 3);
    EXPECT_FALSE(Same(opened, Shown()));
    store.SetProcessType(5);
    EXPECT_TRUE(Same(opened, Shown()));
    EXPECT_EQ(5, store.processType);
    EXPECT_EQ(4, painted.count()) << "each preview and each drop is shown";

    // Modes that preview nothing of their own leave the shown image alone.
    store.SetProcessType(0);
    store.SetBrightVal(50);
    const cv::Mat bright = Shown().clone();
    store.SetProcessType(9);
    store.SetProcessType(0);
    EXPECT_TRUE(Same(bright, Shown()));
}

TEST_F(PictureStoreAdjust, ApplyCommitsEndsTheModeAndTellsThePanes)
{
    Open(TwoLevels());
    store.SetBrightVal(30);
    store.SetProcessType(7);
    store.Smooth(1, 2);
    const cv::Mat smoothed = Shown().clone();
    NotifyCounter notified;
    store.SetAdjustApply(0);
    EXPECT_EQ(0, store.processType);
    EXPECT_TRUE(Same(smoothed, Committed()));
    EXPECT_TRUE(Same(smoothed, Shown()));
    EXPECT_EQ(0, store.GetAdjustParameter().brightness.value) << "adjustments start again from the result";
    EXPECT_EQ(1, notified.Count(NotifyId::ImageProcessingChanged));

    // The committed result stays when the next preview is dropped.
    store.SetProcessType(5);
    store.Threshold(90, 255, 0);
    store.ResetCurImage(7);
    EXPECT_TRUE(Same(smoothed, Shown()));
}

// The sources of a colour composite are checked on the film strip's
// select buttons, shown while the source selection (mode 3) is on. Any
// other mode set on either manager ends the selection: the pane's box
// unticked, the composite made, another processing mode, the compare view,
// automatic counting and notification 2 all reset the mode. The buttons then
// go, and the images checked through them are unchecked with the tiles.
TEST_F(PictureStoreAdjust, EndingTheCompositeSourceSelectionHidesTheStripsSelectButtonsAndUnchecksTheImages)
{
    Open(TwoLevels());
    PixelModel* model = store.pixelModel;
    QGraphicsScene compareScene;
    PictureStore compare(&compareScene);
    QSignalSpy buttons(SettingsHub::GetInstance(), &SettingsHub::signalSetSelectButtonVisible);
    const struct
    {
        PictureStore* ending;
        int mode;
    } rows[] = {{&store, 0}, {&store, 5}, {&store, 6}, {&store, 7}, {&store, 9}, {&compare, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        buttons.clear();
        store.SetProcessType(3);
        store.SetProcessType(3);
        ASSERT_EQ(1, buttons.count()) << "shown once";
        EXPECT_TRUE(buttons.takeFirst().at(0).toBool());
        model->SetImageChecked(true);

        row.ending->SetProcessType(row.mode);
        row.ending->SetProcessType(row.mode);
        EXPECT_FALSE(PictureStore::GetFluorescenceSynthesisState());
        ASSERT_EQ(1, buttons.count()) << "hidden once";
        EXPECT_FALSE(buttons.takeFirst().at(0).toBool());
        EXPECT_FALSE(model->IsImageChecked());
        store.SetProcessType(0);
    }
}

// The composite opens as a merge's result does: a new image whose picture is
// announced for the film strip, which gives it a tile of its own (without
// one, the image panes stay disabled while it is shown and nothing shows it
// again); the sources stay open.
TEST_F(PictureStoreAdjust, TheCompositeOpensAsANewImageWhosePictureIsAnnouncedForTheStrip)
{
    Open(cv::Mat(16, 32, CV_8UC1, cv::Scalar(40)));
    PixelModel* first = store.pixelModel;
    store.SavePreviousImage();
    Open(cv::Mat(16, 32, CV_8UC1, cv::Scalar(70)));
    PixelModel* second = store.pixelModel;
    store.SetProcessType(3);
    first->SetImageChecked(true);
    second->SetImageChecked(true);
    QSignalSpy thumbnails(&store, &PictureStore::sglAddThumbnail);

    ASSERT_TRUE(store.FluorescenceSynthesis());
    ASSERT_EQ(1, thumbnails.count());
    const QImage announced = thumbnails.at(0).at(0).value<QImage>();
    EXPECT_EQ(QSize(32, 16), announced.size());
    EXPECT_EQ(qRgb(110, 110, 110), announced.pixel(3, 3));
    EXPECT_TRUE(Same(cv::Mat(16, 32, CV_8UC3, cv::Scalar::all(110)), Shown()));
    EXPECT_EQ(3, store.GetPixelModelList().size()) << "the sources stay open beside it";
    EXPECT_FALSE(PictureStore::GetFluorescenceSynthesisState());
}

} // namespace
