// Live processing journeys: live focus merging and live stitching started
// and stopped from the "Post Processing" pane of the Adjustment page, with
// the camera's automatics, the result's thumbnail and file and the
// stitching overlay checked as the user meets them; the live histogram's
// statistics following the camera while the user goes through the bottom
// tabs; the dark- and flat-field wizards of the "Pre-Processing" pane, white
// balance and pseudo colour, each seen in the live image.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys run threads
// of the program's own (the live-processing worker) and are named in
// THREAD_TESTS.
#include "JourneyFixture.h"

#include "CalculateROIManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

double MeanOf(const QImage& image, const QRect& area, int channel = -1)
{
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2, ++count) {
            const QRgb pixel = image.pixel(x, y);
            sum += channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : channel == 2 ? qBlue(pixel) : qGray(pixel);
        }
    return count ? sum / count : 0;
}

// The standard deviation of the grey levels of `image`.
double SpreadOf(const QImage& image)
{
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2, ++count) {
            const double grey = qGray(image.pixel(x, y));
            sum += grey;
            squares += grey * grey;
        }
    if (count == 0)
        return 0;
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// The mean red, green and blue over `area` of the image shown by `view`
// (image pixels), and their spread (the largest standard deviation of the
// three).
struct AreaColour
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double spread = 0;
};

AreaColour ColourOn(QGraphicsView* view, const QImage& grab, const QRectF& area)
{
    const QRect on = view->mapFromScene(area).boundingRect() & grab.rect();
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    int count = 0;
    for (int y = on.top(); y <= on.bottom(); y += 2)
        for (int x = on.left(); x <= on.right(); x += 2, ++count) {
            const QRgb pixel = grab.pixel(x, y);
            const int values[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c) {
                sum[c] += values[c];
                squares[c] += double(values[c]) * values[c];
            }
        }
    AreaColour colour;
    if (count == 0)
        return colour;
    double spread = 0;
    for (int c = 0; c < 3; ++c)
        spread = std::max(spread, std::sqrt(std::max(0.0, squares[c] / count - sum[c] * sum[c] / count / count)));
    colour.red = sum[0] / count;
    colour.green = sum[1] / count;
    colour.blue = sum[2] / count;
    colour.spread = spread;
    return colour;
}

std::ostream& operator<<(std::ostream& out, const AreaColour& c)
{
    return out << "RGB " << c.red << "/" << c.green << "/" << c.blue;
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
    // Stopping joins the stitching threads after their current field: many
    // times slower under ThreadSanitizer.
    EXPECT_SOON(stitch->text() == "Start", UnderThreadSanitizer() ? 120000 : 20000);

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

TEST_F(LiveProcessingJourneys, DarkAndFlatFieldWizardsAndPseudoColourOnTheLiveImage)
{
    StartProgram("orvek880:512x512");
    ShowCameraPage("Camera");
    Choose(Find<QComboBox>("comboBoxExposureMode", Pane("Exposure Control")), "Manual");
    ShowCameraPage("Adjustment");
    DockShell* pre = Pane("Pre-Processing");
    ASSERT_TRUE(pre);

    // The flat-field wizard's two steps run on the camera, which then
    // corrects its shading: the pane shows the calibration on and the live
    // image goes on.
    auto* flatOn = Find<QCheckBox>("checkBoxFlatFieldCorrect", pre);
    ASSERT_TRUE(flatOn);
    auto flat = AnswerNextDialog([this](QDialog* dialog) {
        auto* next = dialog->findChild<QPushButton*>("pushButtonNext_OK");
        ASSERT_TRUE(next);
        Click(next);
        ASSERT_SOON(next->isEnabled() && next->text() == "OK", 30000) << next->text();
        Click(next);
        EXPECT_SOON(!dialog->isVisible(), 30000) << "the wizard ends with OK";
    });
    Click(Find<QPushButton>("pushButtonFlatFieldCorrectWizard", pre));
    ASSERT_FALSE(flat->isEmpty()) << "the flat-field wizard opened";
    EXPECT_SOON(flatOn->isChecked(), 10000) << "the calibration is on after the wizard";
    WaitForLiveImages(4);

    // The dark-field correction evens out the frames it was taken of: taken
    // of the scene itself, it leaves a nearly flat picture.
    const double textured = SpreadOf(ShownLiveImage());
    auto dark = AnswerNextDialog([this](QDialog* dialog) {
        auto* next = dialog->findChild<QPushButton*>("pushButtonNext");
        ASSERT_TRUE(next);
        Click(next);
        ASSERT_SOON(next->isEnabled() && next->text() == "OK", 60000) << next->text();
        Click(next);
        EXPECT_SOON(!dialog->isVisible(), 30000) << "the wizard ends with OK";
    });
    Click(Find<QPushButton>("pushButtonDarkfieldCorrect", pre));
    ASSERT_FALSE(dark->isEmpty()) << "the dark-field wizard opened";
    auto* darkOn = Find<QCheckBox>("checkBoxDarkfieldCorrect", pre);
    if (!darkOn->isChecked())
        Click(darkOn);
    WaitForLiveImages(4);
    const double corrected = SpreadOf(ShownLiveImage());
    EXPECT_LT(corrected, textured * 0.5) << "grey spread " << textured << " -> " << corrected;
    Click(darkOn);
    WaitForLiveImages(4);
    EXPECT_GT(SpreadOf(ShownLiveImage()), textured * 0.7) << "the correction is off again";

    // Pseudo colour turns the grey picture into colours.
    DockShell* pseudo = Pane("Pseudo Color");
    ASSERT_TRUE(pseudo);
    auto* apply = Find<QCheckBox>("checkBoxApply", pseudo);
    ASSERT_TRUE(apply);
    if (!apply->isChecked())
        Click(apply);
    Choose(Find<QComboBox>("comboBoxDyeMode", pseudo), "Palette");
    Click(Find<QPushButton>("pushButtonPseudoColor", pseudo));
    WaitForLiveImages(4);
    const QImage coloured = ShownLiveImage();
    Screenshot("journey-pseudo-colour");
    const double spread = std::abs(MeanOf(coloured, coloured.rect(), 0) - MeanOf(coloured, coloured.rect(), 1)) +
                          std::abs(MeanOf(coloured, coloured.rect(), 1) - MeanOf(coloured, coloured.rect(), 2));
    EXPECT_GT(spread, 10) << "red, green and blue differ in the live image";
    Click(apply);
    WaitForLiveImages(4);
    const QImage grey = ShownLiveImage();
    EXPECT_NEAR(MeanOf(grey, grey.rect(), 0), MeanOf(grey, grey.rect(), 2), 1.0) << "grey again without it";
}

TEST_F(LiveProcessingJourneys, WhiteBalanceEvensTheColoursOfTheLiveImage)
{
    StartProgram("vantor8:640x480");
    ShowCameraPage("Adjustment");
    DockShell* balance = Pane("White Balance");
    auto* automatic = Find<QCheckBox>("checkBoxAutoWhiteBalance", balance);
    ASSERT_TRUE(automatic);
    if (automatic->isChecked())
        Click(automatic);
    // A strong red cast by hand.
    auto* red = Find<QSlider>("horizontalSliderRed", balance);
    ASSERT_TRUE(red);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_End);
    WaitForLiveImages(4);
    QImage shown = ShownLiveImage();
    const double castRed = MeanOf(shown, shown.rect(), 0);
    const double castBlue = MeanOf(shown, shown.rect(), 2);
    EXPECT_GT(castRed, castBlue * 1.3) << "red " << castRed << ", blue " << castBlue;

    Click(automatic);
    EXPECT_SOON((shown = ShownLiveImage(), std::abs(MeanOf(shown, shown.rect(), 0) - MeanOf(shown, shown.rect(), 2)) <
                                               0.15 * MeanOf(shown, shown.rect(), 1)),
                20000)
        << "red " << MeanOf(shown, shown.rect(), 0) << ", green " << MeanOf(shown, shown.rect(), 1) << ", blue "
        << MeanOf(shown, shown.rect(), 2);
}

// The user's plain grey part of the specimen: the automatic white balance
// of the whole frame is the camera's own, and the Area White Balance box
// placed on that part balances the camera on it: the part comes out grey,
// and the gains follow the box wherever it is moved.
TEST_F(LiveProcessingJourneys, TheAreaWhiteBalanceBoxMovedOntoAPlainPartBalancesTheCameraOnIt)
{
    StartProgram("vantor8:640x480");
    ShowCameraPage("Adjustment");
    DockShell* balance = Pane("White Balance");
    auto* automatic = Find<QCheckBox>("checkBoxAutoWhiteBalance", balance);
    auto* red = Find<QSlider>("horizontalSliderRed", balance);
    auto* blue = Find<QSlider>("horizontalSliderBlue", balance);
    ASSERT_TRUE(automatic && red && blue);
    if (automatic->isChecked())
        Click(automatic);
    DrawViewBase* view = LiveView();
    ASSERT_TRUE(view);
    WaitForLiveImages(3);

    // The plainest 150 x 150 part of the image, and the most coloured one.
    const QSize size = LiveImageSize();
    QImage grab = view->viewport()->grab().toImage();
    QRectF plain;
    QRectF coloured;
    double least = 1e9;
    double most = -1;
    for (int y = 0; y + 150 <= size.height(); y += 10)
        for (int x = 0; x + 150 <= size.width(); x += 10) {
            const QRectF part(x, y, 150, 150);
            const AreaColour c = ColourOn(view, grab, part);
            if (c.spread < least) {
                least = c.spread;
                plain = part;
            }
            const double tint = c.green - (c.red + c.blue) / 2;
            if (std::abs(tint) > most) {
                most = std::abs(tint);
                coloured = part;
            }
        }
    ASSERT_FALSE(plain.isEmpty());
    // Inside the box, clear of its frame and handle.
    const QRectF inside = plain.adjusted(20, 20, -20, -20);
    const AreaColour before = ColourOn(view, grab, inside);
    Screenshot("white-balance-before");

    // "Area White Balance", the box dragged onto the coloured part: the
    // gains follow it.
    Click(Find<QPushButton>("pushButtonAreaWhiteBalance", balance));
    CalculateROIManager* region = CalculateROIManager::GetWhiteBalanceROI();
    ASSERT_SOON(region->IsROIChecked(), 10000);
    DragOnImage(view, QRectF(region->GetROI()).center(), coloured.center());
    EXPECT_SOON(std::abs(QRectF(region->GetROI()).center().x() - coloured.center().x()) <= 2, 10000)
        << "the box moved to " << region->GetROI().x() << "," << region->GetROI().y();
    WaitForLiveImages(6);
    const int redOnColoured = red->value();
    const int blueOnColoured = blue->value();

    // Onto the plain part: the gains change, and that part comes out grey.
    DragOnImage(view, QRectF(region->GetROI()).center(), plain.center());
    EXPECT_SOON(std::abs(QRectF(region->GetROI()).center().x() - plain.center().x()) <= 2, 10000);
    AreaColour after;
    EXPECT_SOON((grab = view->viewport()->grab().toImage(), after = ColourOn(view, grab, inside),
                 std::max({after.red, after.green, after.blue}) - std::min({after.red, after.green, after.blue}) <= 2.0),
                20000)
        << "the plain part is " << after << " (" << before << " before the balance)";
    // The pane shows the gains the camera found (it reads them once a second).
    EXPECT_SOON(red->value() != redOnColoured || blue->value() != blueOnColoured, 10000)
        << "the gains stayed at red " << redOnColoured << ", blue " << blueOnColoured;
    Screenshot("white-balance-area");
}
