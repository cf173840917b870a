// Several stills into one: focus stacking of a shifted stack, exposure
// fusion of three exposures and stitching of overlapping crops, checked
// against the scene they were made from; then the document's multi-image
// mode: the selection bar, Escape, the result opened as a new image, the
// files that cannot be merged and a Cancel that leaves nothing.
#include "MultiImageMerge.h"
#include "PanoJoin.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include "MediaCodecs.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <functional>

namespace {

using multiimage::Control;
using multiimage::Outcome;
using multiimage::Problem;

// Smooth random texture in [-1, 1] (blobs and corners at every scale the
// matchers use), the same for one seed.
cv::Mat Texture(cv::Size size, int seed, double sigma)
{
    cv::RNG rng{uint64(seed)};
    cv::Mat noise(size, CV_32F);
    rng.fill(noise, cv::RNG::UNIFORM, -1.0, 1.0);
    cv::GaussianBlur(noise, noise, cv::Size(), sigma);
    cv::normalize(noise, noise, -1.0, 1.0, cv::NORM_MINMAX);
    return noise;
}

// An 8-bit colour scene from texture.
cv::Mat Scene(cv::Size size, int seed)
{
    std::vector<cv::Mat> planes;
    for (int c = 0; c < 3; ++c) {
        cv::Mat plane;
        Texture(size, seed + c, 1.5 + c).convertTo(plane, CV_8U, 110.0, 128.0);
        planes.push_back(plane);
    }
    cv::Mat scene;
    cv::merge(planes, scene);
    return scene;
}

cv::Mat Grey32(const cv::Mat& image)
{
    cv::Mat grey = image, out;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    grey.convertTo(out, CV_32F);
    return out;
}

// Focus measure: the variance of the Laplacian.
double Sharpness(const cv::Mat& image)
{
    cv::Mat lap;
    cv::Laplacian(Grey32(image), lap, CV_32F);
    cv::Scalar mean, deviation;
    cv::meanStdDev(lap, mean, deviation);
    return deviation[0] * deviation[0];
}

// The shift of `image` against `truth` (phase correlation), in pixels.
double Misalignment(const cv::Mat& image, const cv::Mat& truth)
{
    const cv::Point2d shift = cv::phaseCorrelate(Grey32(truth), Grey32(image));
    return std::hypot(shift.x, shift.y);
}

// Pearson correlation of two single-channel float images.
double Correlation(const cv::Mat& a, const cv::Mat& b)
{
    cv::Scalar ma, sa, mb, sb;
    cv::meanStdDev(a, ma, sa);
    cv::meanStdDev(b, mb, sb);
    if (sa[0] == 0.0 || sb[0] == 0.0)
        return 0.0;
    const cv::Mat centredA = a - ma[0], centredB = b - mb[0];
    return cv::mean(centredA.mul(centredB))[0] / (sa[0] * sb[0]);
}

} // namespace

TEST(PictureStoreMultiImage, AFocusStackIsSharperThanEverySliceAndRegisteredOntoTheFirst)
{
    // Three slices of one scene, each sharp in one horizontal band and
    // blurred elsewhere; the second and third moved by a few pixels as a
    // stereo microscope's stage does between focus steps.
    const cv::Size size(288, 288);
    const cv::Mat truth = Scene(size, 7);
    cv::Mat blurred;
    cv::GaussianBlur(truth, blurred, cv::Size(), 3.0);
    const cv::Point shifts[] = {{0, 0}, {4, -3}, {-3, 5}};
    std::vector<cv::Mat> slices;
    for (int k = 0; k < 3; ++k) {
        cv::Mat slice = blurred.clone();
        const cv::Rect band(0, k * size.height / 3, size.width, size.height / 3);
        truth(band).copyTo(slice(band));
        const cv::Mat move = (cv::Mat_<double>(2, 3) << 1, 0, shifts[k].x, 0, 1, shifts[k].y);
        cv::warpAffine(slice, slice, move, size, cv::INTER_NEAREST, cv::BORDER_REFLECT);
        slices.push_back(slice);
    }

    Control control;
    const Outcome merged = multiimage::FocusStack(slices, false, control);
    ASSERT_TRUE(merged.Done());
    ASSERT_EQ(truth.size(), merged.image.size());
    ASSERT_EQ(CV_8UC3, merged.image.type());

    const double sharpness = Sharpness(merged.image);
    for (size_t k = 0; k < slices.size(); ++k)
        EXPECT_GT(sharpness, 1.3 * Sharpness(slices[k])) << "slice " << k;
    // Every band lies where the first slice has it, within a pixel (inside
    // a margin that the moved borders do not reach).
    for (int k = 0; k < 3; ++k) {
        const cv::Rect band(16, k * size.height / 3 + 8, size.width - 32, size.height / 3 - 16);
        EXPECT_LT(Misalignment(merged.image(band), truth(band)), 1.0) << "band " << k;
        EXPECT_GT(Correlation(Grey32(merged.image(band)), Grey32(truth(band))), 0.9) << "band " << k;
    }
}

TEST(PictureStoreMultiImage, ThreeOverlappingCropsAreStitchedBackIntoTheirImage)
{
    const cv::Mat scene = Scene(cv::Size(720, 320), 21);
    std::vector<cv::Mat> crops;
    for (int x : {0, 200, 400})
        crops.push_back(scene(cv::Rect(x, 0, 320, 320)).clone());
    Control control;
    const Outcome joined = multiimage::Stitch(crops, {"a.tif", "b.tif", "c.tif"}, control);
    ASSERT_TRUE(joined.Done()) << int(joined.problem) << " " << joined.file.toStdString();
    ASSERT_EQ(scene.size(), joined.image.size());
    cv::Mat difference;
    cv::absdiff(joined.image, scene, difference);
    EXPECT_LT(cv::mean(difference.reshape(1))[0], 2.0);

    // A field that shares nothing with the others is named, nothing joined.
    crops[2] = Scene(cv::Size(320, 320), 99);
    const Outcome refused = multiimage::Stitch(crops, {"a.tif", "b.tif", "c.tif"}, control);
    EXPECT_EQ(Problem::NotJoined, refused.problem);
    EXPECT_EQ("c.tif", refused.file.toStdString());
    EXPECT_TRUE(refused.image.empty());

    // While live stitching holds the engine, a still stitching waits its turn.
    ASSERT_TRUE(PanoJoin::ClaimEngine());
    EXPECT_EQ(Problem::StitchingBusy, multiimage::Stitch(crops, {}, control).problem);
    PanoJoin::ReleaseEngine();
}

TEST(PictureStoreMultiImage, ExposureFusionKeepsDetailInTheDarkestAndTheBrightestRegion)
{
    // A scene whose left half is 100 times darker than its right half, with
    // texture in both, taken at three exposures: the short one crushes the
    // dark half, the long ones clip the bright half.
    const cv::Size size(256, 192);
    const cv::Mat texture = Texture(size, 5, 2.5);
    cv::Mat radiance(size, CV_32F);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            radiance.at<float>(y, x) = (x < size.width / 2 ? 0.01f : 1.0f) * (1.0f + 0.5f * texture.at<float>(y, x));
    std::vector<cv::Mat> exposures;
    for (float exposure : {0.5f, 4.0f, 32.0f}) {
        cv::Mat grey, colour;
        radiance.convertTo(grey, CV_8U, 200.0 * exposure);
        cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGR);
        exposures.push_back(colour);
    }
    const cv::Rect dark(16, 16, size.width / 2 - 32, size.height - 32);
    const cv::Rect bright(size.width / 2 + 16, 16, size.width / 2 - 32, size.height - 32);
    auto detail = [&](const cv::Mat& image, const cv::Rect& region) {
        return Correlation(Grey32(image(region)), texture(region));
    };

    Control control;
    const Outcome fused = multiimage::HighDynamicRange(exposures, control);
    ASSERT_TRUE(fused.Done());
    ASSERT_EQ(CV_8UC3, fused.image.type());
    EXPECT_GT(detail(fused.image, dark), 0.8);
    EXPECT_GT(detail(fused.image, bright), 0.8);
    for (size_t i = 0; i < exposures.size(); ++i)
        EXPECT_GT(std::min(detail(fused.image, dark), detail(fused.image, bright)),
                  std::min(detail(exposures[i], dark), detail(exposures[i], bright)) + 0.1)
            << "exposure " << i;

    // Grey stills give a grey result.
    std::vector<cv::Mat> grey;
    for (const cv::Mat& e : exposures) {
        cv::Mat g;
        cv::cvtColor(e, g, cv::COLOR_BGR2GRAY);
        grey.push_back(g);
    }
    EXPECT_EQ(CV_8UC1, multiimage::HighDynamicRange(grey, control).image.type());
}

TEST(PictureStoreMultiImage, StillsOfThirtyTwoPixelsASideAreStacked)
{
    // The smallest stills the focus engine takes; one pixel less on either
    // side is refused (the document's table of refusals below).
    const cv::Mat scene = Scene(cv::Size(32, 32), 11);
    cv::Mat blurred;
    cv::GaussianBlur(scene, blurred, cv::Size(), 2.0);
    Control control;
    const Outcome merged = multiimage::FocusStack({scene, blurred}, false, control);
    EXPECT_NE(Problem::TooSmall, merged.problem);
    EXPECT_TRUE(merged.Done()) << int(merged.problem);
    EXPECT_EQ(cv::Size(32, 32), merged.image.size());
}

TEST(PictureStoreMultiImage, DeeperStillsAreScaledAlikeSoThatTheirBrightnessOrderStays)
{
    const cv::Mat dim(4, 4, CV_16UC1, cv::Scalar(1000));
    const cv::Mat full(4, 4, CV_16UC1, cv::Scalar(4000));
    const std::vector<cv::Mat> eight = multiimage::ToCommon8Bit({dim, full});
    EXPECT_EQ(CV_8UC1, eight[0].type());
    EXPECT_EQ(64, eight[0].at<uchar>(0, 0));
    EXPECT_EQ(255, eight[1].at<uchar>(0, 0));
    // The brightest still sets the factor wherever it stands in the list.
    const std::vector<cv::Mat> brightFirst = multiimage::ToCommon8Bit({full, dim});
    EXPECT_EQ(255, brightFirst[0].at<uchar>(0, 0));
    EXPECT_EQ(64, brightFirst[1].at<uchar>(0, 0));
}

namespace {

// Runs `action`, closing every modal message it shows (passing over progress
// dialogs); their texts.
QStringList ClosingMessagesPastProgress(const std::function<void()>& action)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog*>(dialog))
            return;
        QStringList shown;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << label->text();
        texts << shown.join('\n');
        dialog->reject();
    });
    poll.start(0);
    action();
    return texts;
}

class PictureStoreMultiImageDocument : public ::testing::Test
{
protected:
    QString Write(const QString& name, const cv::Mat& image)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(mediacodecs::WriteImage(QFile::encodeName(path).toStdString(), image, {}));
        return path;
    }
    // Runs the merge and waits for its end, closing its messages.
    bool RunToEnd(QStringList& told)
    {
        QSignalSpy finished(&store, &PictureStore::signalMultiImageFinished);
        bool started = false;
        told = ClosingMessagesPastProgress([&] {
            started = store.RunMultiImage();
            if (started) {
                EXPECT_TRUE(finished.wait(120000));
            }
            QTest::qWait(50); // a message after the end
        });
        return started && finished.size() == 1 && finished.at(0).at(0).toBool();
    }
    QLabel* BarLabel() const
    {
        return store.GetMultiImageBar() ? store.GetMultiImageBar()->findChild<QLabel*>("labelMultiImage") : nullptr;
    }

    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store{&scene};
};

} // namespace

TEST_F(PictureStoreMultiImageDocument, TheBarCountsTheChosenImagesAndEscapeOrLeavingTheModeCancels)
{
    store.SetMultiImageSelection({"a.tif"});
    store.SetAdvancedProcessType(multiimage::kFocusStack);
    ASSERT_TRUE(store.GetMultiImageBar());
    EXPECT_TRUE(store.GetMultiImageBar()->isVisible());
    EXPECT_TRUE(BarLabel()->text().endsWith("1")) << BarLabel()->text().toStdString();
    store.SetMultiImageSelection({"a.tif", "b.tif", "c.tif"});
    EXPECT_TRUE(BarLabel()->text().endsWith("3")) << BarLabel()->text().toStdString();

    QWidget* bar = store.GetMultiImageBar();
    bar->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bar));
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(0, store.GetAdvancedProcessType());
    EXPECT_FALSE(bar->isVisible());

    store.SetAdvancedProcessType(multiimage::kStitching);
    EXPECT_TRUE(bar->isVisible());
    QTest::mouseClick(bar->findChild<QPushButton*>("pushButtonMultiImageCancel"), Qt::LeftButton);
    EXPECT_EQ(0, store.GetAdvancedProcessType());
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(PictureStoreMultiImageDocument, TheMergedImageOpensAsANewUnsavedImageAndTheModeEnds)
{
    // 16-bit grey exposures of one scene: the result is an 8-bit image of
    // their size.
    cv::Mat base;
    Texture(cv::Size(96, 64), 3, 2.0).convertTo(base, CV_16U, 1500.0, 2000.0);
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        cv::Mat exposure = base * (i + 1);
        files << Write(QStringLiteral("exposure%1.tif").arg(i), exposure);
    }
    // The image shown before stays opened beside the result.
    ASSERT_TRUE(store.SetImage(files[0], nullptr, nullptr));
    const int models = store.GetPixelModelList().size();
    QSignalSpy thumbnails(&store, &PictureStore::sglAddThumbnail);
    store.SetAdvancedProcessType(multiimage::kHighDynamicRange);
    store.SetMultiImageSelection(files);
    // The panes that describe the shown image are asked to read it anew
    // once the result is shown: its statistics are the 8-bit result's.
    QSignalSpy panes(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck);
    QStringList statisticsAsked;
    QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck, &store,
                     [&] { statisticsAsked = store.GetStaticsDataList(); });
    QStringList told;
    ASSERT_TRUE(RunToEnd(told)) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
    EXPECT_EQ(models + 1, store.GetPixelModelList().size());
    EXPECT_EQ(1, thumbnails.size());
    EXPECT_EQ(1, panes.size());
    ASSERT_EQ(5, statisticsAsked.size());
    EXPECT_EQ("6144", statisticsAsked[0].toStdString());
    EXPECT_LE(statisticsAsked[2].toInt(), 255) << "the 8-bit result's, not an input's";
    EXPECT_EQ("96x64", store.GetImageSizeString().toStdString());
    EXPECT_TRUE(store.GetFileName().isEmpty()) << "a new image has no file yet";
    EXPECT_EQ(0, store.GetAdvancedProcessType());
    EXPECT_FALSE(store.GetMultiImageBar()->isVisible());
}

TEST_F(PictureStoreMultiImageDocument, ImagesThatCannotBeMergedAreToldAndChangeNothing)
{
    const cv::Mat eight(64, 64, CV_8UC1, cv::Scalar(90));
    const QString a = Write("a.png", eight);
    const QString b = Write("b.png", eight);
    const QString narrow = Write("narrow.png", cv::Mat(64, 63, CV_8UC1, cv::Scalar(90)));
    const QString low = Write("low.png", cv::Mat(63, 64, CV_8UC1, cv::Scalar(90)));
    // As many pixels, the sides swapped.
    const QString wide = Write("wide.png", cv::Mat(32, 64, CV_8UC1, cv::Scalar(90)));
    const QString tall = Write("tall.png", cv::Mat(64, 32, CV_8UC1, cv::Scalar(90)));
    // Alike, but under the focus engine's 32 pixels on one side.
    const QString tinyA = Write("tiny-a.png", cv::Mat(64, 31, CV_8UC1, cv::Scalar(90)));
    const QString tinyB = Write("tiny-b.png", cv::Mat(64, 31, CV_8UC1, cv::Scalar(60)));
    const QString flatA = Write("flat-a.png", cv::Mat(31, 64, CV_8UC1, cv::Scalar(90)));
    const QString flatB = Write("flat-b.png", cv::Mat(31, 64, CV_8UC1, cv::Scalar(60)));
    const QString deep = Write("deep.tif", cv::Mat(64, 64, CV_16UC1, cv::Scalar(900)));
    const QString colour = Write("colour.png", cv::Mat(64, 64, CV_8UC3, cv::Scalar(1, 2, 3)));
    const QString broken = dir.filePath("broken.tif");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("II*\0 not a picture", 18);
    }
    const struct
    {
        QStringList files;
        const char* told;
    } rows[] = {
        {{a}, "Please choose two or more than two images."},
        {{a, narrow}, "Image size mismatch. Please reselect the same size image."},
        {{a, low}, "Image size mismatch. Please reselect the same size image."},
        {{wide, tall}, "Image size mismatch. Please reselect the same size image."},
        {{tinyA, tinyB}, "The images are too small: each side needs at least 32 pixels."},
        {{flatA, flatB}, "The images are too small: each side needs at least 32 pixels."},
        {{a, broken, b}, "The image broken.tif cannot be read."},
        {{a, deep}, "The images differ in bit depth or colour. Please choose images of one kind."},
        {{a, colour}, "The images differ in bit depth or colour. Please choose images of one kind."},
    };
    ASSERT_TRUE(store.SetImage(a, nullptr, nullptr));
    const int models = store.GetPixelModelList().size();
    store.SetAdvancedProcessType(multiimage::kFocusStack);
    for (const auto& row : rows) {
        store.SetMultiImageSelection(row.files);
        QStringList told;
        EXPECT_FALSE(RunToEnd(told)) << row.told;
        EXPECT_TRUE(told.size() == 1 && told[0].contains(row.told)) << told.join(" | ").toStdString();
        EXPECT_EQ(models, store.GetPixelModelList().size()) << row.told;
        EXPECT_EQ("a.png", store.GetFileName().toStdString()) << row.told;
        EXPECT_EQ(multiimage::kFocusStack, store.GetAdvancedProcessType()) << "the mode stays for another try";
    }
}

TEST_F(PictureStoreMultiImageDocument, ACancelledMergeLeavesNothingBehind)
{
    QStringList files;
    for (int i = 0; i < 3; ++i)
        files << Write(QStringLiteral("slice%1.tif").arg(i), Scene(cv::Size(512, 512), 40 + i));
    const int models = store.GetPixelModelList().size();
    QSignalSpy thumbnails(&store, &PictureStore::sglAddThumbnail);
    QSignalSpy finished(&store, &PictureStore::signalMultiImageFinished);
    store.SetAdvancedProcessType(multiimage::kFocusStack);
    store.SetMultiImageSelection(files);
    ASSERT_TRUE(store.RunMultiImage());
    EXPECT_TRUE(store.IsMultiImageRunning());
    auto* progress = QApplication::activeModalWidget()
                         ? qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())
                         : nullptr;
    if (!progress)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(top))
                progress = dialog;
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->isVisible());
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(store.IsMultiImageRunning());
    EXPECT_EQ(models, store.GetPixelModelList().size());
    EXPECT_EQ(0, thumbnails.size());
    QTest::qWait(20);
    EXPECT_EQ(multiimage::kFocusStack, store.GetAdvancedProcessType()) << "the choice stays for another run";
}
