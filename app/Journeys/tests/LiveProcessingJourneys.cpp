// Live processing journeys: live focus merging and live stitching started
// and stopped from the "Post Processing" pane of the Adjustment page, with
// the camera's automatics, the result's thumbnail and file and the
// stitching overlay checked as the user meets them; the live histogram's
// statistics following the camera while the user goes through the bottom
// tabs.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys run threads
// of the program's own (the live-processing worker) and are named in
// THREAD_TESTS.
#include "JourneyFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

class LiveProcessingJourneys : public Journey
{
protected:
    // The pane's start button of one process, once the pane shows it.
    QPushButton* StartButton(const char* name)
    {
        ShowCameraPage("Adjustment");
        return Find<QPushButton>(name, Pane("Post Processing"));
    }

    // The file of the newest tile of the strip, once one more than `tiles`
    // is there.
    QString NewTile(int tiles)
    {
        EXPECT_SOON(StripFiles().size() == tiles + 1, 30000) << StripFiles();
        return StripFiles().value(0);
    }
};

// The image's size and depth as imageio reads it: "WxH dtype".
QString ImageShape(const QString& path)
{
    const ReaderResult read = RunPython("import sys, imageio\n"
                                        "a = imageio.imread(sys.argv[1])\n"
                                        "print('%dx%d %s' % (a.shape[1], a.shape[0], a.dtype))",
                                        {path});
    EXPECT_EQ(0, read.exitCode) << read.err;
    return read.out;
}

} // namespace

TEST_F(LiveProcessingJourneys, LiveStitchingRestoresTheAutomaticsAndShowsItsOverlayAndResult)
{
    qputenv("HLCAM_SIM_DRIFT", "40"); // the stage moves under the camera
    StartProgram("vantoraf12:640x480");

    // Automatic exposure and white balance on, as the user had them.
    ShowCameraPage("Camera");
    auto* exposureMode = Find<QComboBox>("comboBoxExposureMode");
    Choose(exposureMode, "Auto");
    ShowCameraPage("Adjustment");
    auto* autoWhite = Find<QCheckBox>("checkBoxAutoWhiteBalance", Pane("White Balance"));
    ASSERT_TRUE(autoWhite);
    if (!autoWhite->isChecked())
        Click(autoWhite);
    ASSERT_TRUE(autoWhite->isChecked());
    const int tiles = StripFiles().size();

    QPushButton* stitch = StartButton("pushButtonStitch");
    Click(stitch);
    ASSERT_SOON(stitch->text() == "Stop", 10000);
    // While the panorama grows the overlay tells whether the field was placed.
    EXPECT_SOON(TextsOnViews().contains("Succeed") || TextsOnViews().contains("Failed"), 20000)
        << "no stitching overlay on " << ShownViews().size() << " views: " << TextsOnViews();
    Screenshot("journey-live-stitching");
    Click(stitch);
    EXPECT_SOON(stitch->text() == "Start", 20000);

    const QString result = NewTile(tiles);
    EXPECT_EQ("stitching", QFileInfo(result).dir().dirName()) << result;
    const QStringList size = ImageShape(result).split(' ').value(0).split('x');
    EXPECT_GE(size.value(0).toInt(), 640) << "the panorama at least one field wide: " << ImageShape(result);
    EXPECT_FALSE(TextsOnViews().contains("Succeed") || TextsOnViews().contains("Failed")) << "the overlay goes";

    // The automatics the run switched off are on again.
    ShowCameraPage("Adjustment");
    EXPECT_SOON(autoWhite->isChecked(), 5000);
    ShowCameraPage("Camera");
    EXPECT_SOON(exposureMode->currentText() == "Auto", 5000);
}

TEST_F(LiveProcessingJourneys, LiveFocusMergingAddsItsResultToTheStrip)
{
    StartProgram("orvek880:512x512");
    const int tiles = StripFiles().size();
    QPushButton* merge = StartButton("pushButtonEDF");
    Click(merge);
    ASSERT_SOON(merge->text() == "Stop", 10000);
    WaitForLiveImages(10);
    Click(merge);
    EXPECT_SOON(merge->text() == "Start", 20000);

    const QString result = NewTile(tiles);
    EXPECT_EQ("edf", QFileInfo(result).dir().dirName()) << result;
    EXPECT_EQ("512x512 uint16", ImageShape(result));
    // Back to the live image, still moving.
    WaitForLiveImages(3);
}

TEST_F(LiveProcessingJourneys, TheLiveHistogramKeepsUpdatingAfterTheUserWentThroughTheBottomTabs)
{
    StartProgram("orvek880:512x512");
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    auto* milliseconds = Find<QSpinBox>("spinBoxMillisecond", exposure);
    TypeInto(milliseconds, "5");

    const QStringList titles = BottomTabTitles();
    ASSERT_TRUE(titles.contains("Histogram(Live)")) << titles;
    for (const QString& title : titles)
        ShowBottomTab(title);
    ShowBottomTab("Histogram(Live)");

    // The mean follows the exposure: brighter with a four times longer one.
    DockShell* histogram = Pane("Histogram(Live)");
    auto* mean = Find<QLabel>("meanValue", histogram);
    ASSERT_TRUE(mean);
    EXPECT_SOON(!mean->text().isEmpty(), 10000) << "the statistics show";
    const double dark = mean->text().toDouble();
    TypeInto(milliseconds, "20");
    EXPECT_SOON(mean->text().toDouble() > dark * 1.2 + 1, 15000)
        << "the mean stayed at " << mean->text() << " (was " << dark << ")";
}
