// The still-image histogram pane: what it shows for grey and colour images
// of both depths, the zoom limits, gamma, the level buttons reaching the
// document, and the pixel export read back by python3 (tifffile, numpy).
#include "StillPaneFixture.h"

#include "HistogramDrawUI.h"
#include "image/HVImgStainPicker.h"
#include "image/ImageLevelsChart.h"
#include "image/ImageStainPicker.h"
#include "LevelsChart.h"
#include "PanelDeck.h"
#include "NotifyCounter.h"
#include "SignalHub.h"
#include "Soon.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <algorithm>
#include <vector>

namespace {

// Checks the still-image histogram pane against images whose statistics can be worked out by hand
// or by numpy. Opening a matrix fills the labels, ranges and buttons; the tests then operate these
// widgets and read the effect back from the document (levels, channel, gamma, pixels) or from the
// store's showBit. Exports are written in the background, so Export waits for the pane to finish
// before a Python script reads the file. GetMat is the image as shown, while GetBakMat is the base
// that changes on Apply.
class ImageLevelsChartTest : public StillPaneTest<ImageLevelsChart>
{
protected:
    ImageLevelsChartTest() : StillPaneTest(&PanelDeck::GetImageLevelsChart) {}

    QStringList RangeItems()
    {
        // Collected in display order, so tests can check the first and last entries as well as the
        // set.
        QStringList items;
        auto* combo = Find<QComboBox>("comboBoxShowRange");
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    QColor CurveColour() const { return pane->Chart()->Plot()->BarColor(); }

    // Exports through the file dialog to `path` and waits for the file.
    void Export(const QString& path)
    {
        // Registered before the click, since the file dialog is answered while the click is still
        // being handled. The returned flag tells whether a dialog came.
        auto answered = AnswerNextFileDialog(path);
        Find<QPushButton>("pushButtonExport")->click();
        ASSERT_TRUE(*answered);
        // Both conditions are needed: the file can exist while it is still being written. A failed
        // ASSERT leaves only this helper, and the calling test continues.
        ASSERT_SOON(!pane->IsExporting() && QFile::exists(path), 60000);
    }
};

} // namespace

TEST_F(ImageLevelsChartTest, EightBitGreyShowsGrayWithoutColourButtons)
{
    cv::Mat ramp(48, 64, CV_8UC1);
    // Each row runs 0, 4, 8 up to 63 * 4 = 252, which gives a mean of 4 * 31.5 = 126 over 48 * 64
    // = 3072 pixels.
    for (int y = 0; y < ramp.rows; ++y)
        for (int x = 0; x < ramp.cols; ++x)
            ramp.at<uchar>(y, x) = uchar(x * 4);
    ASSERT_TRUE(Open(ramp));

    EXPECT_EQ("Gray", Find<QPushButton>("pushButtonRGB")->text());
    EXPECT_TRUE(Find<QPushButton>("pushButtonRGB")->isChecked());
    // isHidden reports the button's own state, whereas isVisible would also be false just because
    // a parent is not shown.
    for (const char* name : {"pushButtonR", "pushButtonG", "pushButtonB"})
        EXPECT_TRUE(Find<QPushButton>(name)->isHidden()) << name;
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((QStringList{"8bit", "7bit", "6bit", "5bit", "4bit"}), RangeItems());
    EXPECT_EQ("8bit", Find<QComboBox>("comboBoxShowRange")->currentText());
    // The left limit ends one below the right one, leaving room for at least one level between
    // them.
    EXPECT_EQ(254, Find<QSpinBox>("spinBoxLeft")->maximum());
    EXPECT_EQ(255, Find<QSpinBox>("spinBoxRight")->maximum());
    EXPECT_EQ(QColor(Qt::gray), CurveColour());
    // The statistics of the ramp: 3072 pixels from 0 to 252.
    EXPECT_EQ("3072", Find<QLabel>("labelCounts")->text());
    EXPECT_EQ("0", Find<QLabel>("labelMininum")->text());
    EXPECT_EQ("252", Find<QLabel>("labelMaxinum")->text());
    EXPECT_EQ("126.0000", Find<QLabel>("labelMean")->text());
}

TEST_F(ImageLevelsChartTest, SixteenBitColourOffersSixteenBitsAndDrawsTheChosenChannel)
{
    // OpenCV orders channels blue, green, red, so the red button must select channel 3 and show a
    // mean of 3000.
    cv::Mat colour(32, 32, CV_16UC3, cv::Scalar(1000, 2000, 3000));
    ASSERT_TRUE(Open(colour));
    EXPECT_EQ("RGB", Find<QPushButton>("pushButtonRGB")->text());
    for (const char* name : {"pushButtonR", "pushButtonG", "pushButtonB"})
        EXPECT_FALSE(Find<QPushButton>(name)->isHidden()) << name;
    const QStringList items = RangeItems();
    // One entry for each depth from 16 down to 4 bits makes 13.
    ASSERT_EQ(13, items.size());
    EXPECT_EQ("16bit", items.first());
    EXPECT_EQ("4bit", items.last());
    EXPECT_EQ("16bit", Find<QComboBox>("comboBoxShowRange")->currentText()) << "the image's whole depth";
    EXPECT_EQ(65534, Find<QSpinBox>("spinBoxLeft")->maximum());
    EXPECT_EQ(65535, Find<QSpinBox>("spinBoxRight")->maximum());

    struct Case {
        const char* button;
        int channel;
        QColor colour;
        const char* mean;
    } cases[] = {
        {"pushButtonR", 3, Qt::red, "3000.0000"},
        {"pushButtonG", 2, Qt::green, "2000.0000"},
        {"pushButtonB", 1, Qt::blue, "1000.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Find<QPushButton>(c.button)->click();
        EXPECT_EQ(c.channel, Model()->GetSelectedChannel());
        EXPECT_EQ(c.colour, CurveColour());
        // Compares the text of the names, not their pointers, and so demands that the clicked
        // button is checked and the other three are not.
        for (const char* name : {"pushButtonRGB", "pushButtonR", "pushButtonG", "pushButtonB"})
            EXPECT_EQ(QByteArray(name) == c.button, Find<QPushButton>(name)->isChecked()) << name;
        EXPECT_EQ(c.mean, Find<QLabel>("labelMean")->text());
    }
    // Channel 0 stands for the combined view, which is drawn in grey again.
    Find<QPushButton>("pushButtonRGB")->click();
    EXPECT_EQ(0, Model()->GetSelectedChannel());
    EXPECT_EQ(QColor(Qt::gray), CurveColour());
}

TEST_F(ImageLevelsChartTest, ZoomStopsAtFourBitsAndAtTheActualDepth)
{
    ASSERT_TRUE(Open(cv::Mat(16, 16, CV_16UC1, cv::Scalar(100))));
    Find<QComboBox>("comboBoxShowRange")->setCurrentText("16bit");
    EXPECT_EQ(16, Store()->showBit);
    Find<QPushButton>("pushButtonZoomOut")->click();
    EXPECT_EQ(16, Store()->showBit) << "the actual depth";
    // Twelve clicks lead from 16 to 4 bits; the two extra ones must have no effect.
    for (int i = 0; i < 14; ++i)
        Find<QPushButton>("pushButtonZoomIn")->click();
    EXPECT_EQ(4, Store()->showBit);
    EXPECT_EQ("4bit", Find<QComboBox>("comboBoxShowRange")->currentText());
    // A single step back gives 5, so the surplus clicks were not counted somewhere and left to be
    // undone first.
    Find<QPushButton>("pushButtonZoomOut")->click();
    EXPECT_EQ(5, Store()->showBit);
}

TEST_F(ImageLevelsChartTest, GammaHandleStoresHundredthsAndTellsTheOtherImagePanes)
{
    ASSERT_TRUE(Open(cv::Mat(16, 16, CV_8UC1, cv::Scalar(100))));
    // Created without a parent, so the unique_ptr owns it. The pane comes into being after Open
    // and has not yet taken over the document's record.
    std::unique_ptr<ImageStainPicker> stain(static_cast<ImageStainPicker*>(PanelDeck::GetImageStainPicker(nullptr)));
    // Without this check, the equality after the gamma change would prove nothing about a refresh.
    ASSERT_NE(Model()->GetDyeConfigManager(), stain->Picker()->Record()) << "not refreshed yet";
    // Built after Open, so the count of one below covers the gamma change alone.
    NotifyCounter posted;
    pane->slotSetGamma(1.234f);
    // Gamma is stored as a whole number of hundredths: 1.234 becomes 123 and the third decimal is
    // lost.
    EXPECT_EQ(123, Model()->GetImageParameter().gamma.value);
    EXPECT_EQ(1, posted.Count(NotifyId::ImageProcessingChanged));
    EXPECT_EQ(Model()->GetDyeConfigManager(), stain->Picker()->Record()) << "the pseudo-colour pane refreshed";
    // 100 under gamma 1.234 is no longer 100.
    EXPECT_NE(100, Model()->GetMat().at<uchar>(0, 0));
}

TEST_F(ImageLevelsChartTest, LevelButtonsReachTheDocument)
{
    cv::Mat ramp(16, 256, CV_8UC1);
    // Every column holds its own index, so the pixel at column 50 has the value 50 and can be
    // checked directly against a level.
    for (int x = 0; x < 256; ++x)
        ramp.col(x).setTo(x);
    ASSERT_TRUE(Open(ramp));

    Find<QSpinBox>("spinBoxLeft")->setValue(50);
    EXPECT_EQ(50, Model()->GetLeftLevel());
    EXPECT_EQ(0, Model()->GetMat().at<uchar>(0, 50)) << "50 is black now";
    // The left level is still 50 here, so the range 50 to 200 is stretched and 200 becomes full
    // white.
    Find<QSpinBox>("spinBoxRight")->setValue(200);
    EXPECT_EQ(200, Model()->GetRightLevel());
    EXPECT_EQ(255, Model()->GetMat().at<uchar>(0, 200));

    Find<QPushButton>("pushButtonDefaultLevel")->click();
    EXPECT_EQ(0, Model()->GetLeftLevel());
    EXPECT_EQ(255, Model()->GetRightLevel());
    // With levels 0 and 255 the mapping changes nothing, so the shown image must equal the ramp in
    // every pixel.
    EXPECT_TRUE(SameMat(ramp, Model()->GetMat()));
    EXPECT_EQ(0, Find<QSpinBox>("spinBoxLeft")->value());

    // Each level holds 16 of 4096 pixels, about 0.4 percent, so clipping has to move both ends
    // inwards. Only the direction is checked, not the exact levels.
    Find<QPushButton>("pushButtonAuto")->click();
    EXPECT_GT(Model()->GetLeftLevel(), 0) << "one percent clipped";
    EXPECT_LT(Model()->GetRightLevel(), 255);
    EXPECT_EQ(Model()->GetLeftLevel(), Find<QSpinBox>("spinBoxLeft")->value());

    // Apply (10) keeps the stretched image as the new base.
    const cv::Mat shown = Model()->GetMat().clone();
    Find<QPushButton>("pushButtonApply")->click();
    EXPECT_TRUE(SameMat(shown, *Model()->GetBakMat()));
    // Shows that Apply really replaced the base; the previous check alone would also pass if
    // nothing had been stretched.
    EXPECT_FALSE(SameMat(ramp, *Model()->GetBakMat()));
}

TEST_F(ImageLevelsChartTest, ExportOfATwoByTwoImageHasThreeHeaderLinesAndTwoRows)
{
    // Mean 64 and a standard deviation of about 107.39, dividing by the 4 pixels as numpy's std
    // does by default.
    cv::Mat image = (cv::Mat_<uchar>(2, 2) << 1, 2, 3, 250);
    ASSERT_TRUE(Open(image));
    QTemporaryDir folder;
    const QString path = folder.filePath("small.csv");
    Export(path);
    // Splitting on the line feed leaves an empty last piece, which proves the closing new line and
    // is then dropped. Each line also ends in a comma, hence six cells for five statistics.
    const QString checked = RunPython(R"PY(
import sys
lines = open(sys.argv[1], encoding='utf-8').read().split('\n')
assert lines[-1] == '', 'ends with a new line'
lines = lines[:-1]
assert len(lines) == 5, lines
assert lines[0] == 'Counts,Minimum,Maximum,Mean,StdDev,', lines[0]
cells = lines[1].split(',')
assert len(cells) == 6 and cells[-1] == '', cells
assert [int(c) for c in cells[:3]] == [4, 1, 250], cells
import numpy as np
v = np.array([1, 2, 3, 250])
assert abs(float(cells[3]) - v.mean()) < 1e-3 and abs(float(cells[4]) - v.std()) < 1e-3, cells
assert lines[2] == 'Pixel Value,', lines[2]
assert lines[3] == '1,2,' and lines[4] == '3,250,', lines[3:]
print('ok')
)PY",
                                       {path});
    // The script prints ok after its last assertion, so a failure anywhere in it leaves a
    // different output.
    EXPECT_EQ("ok", checked);
}

TEST_F(ImageLevelsChartTest, ExportOfASixteenBitTiffEqualsTifffileAndNumpy)
{
    QTemporaryDir folder;
    const QString tiff = folder.filePath("random.tif");
    // The upper bound is exclusive, so the values cover the full range 0 to 65535. The seed makes
    // the picture repeatable.
    const QString made = RunPython(R"PY(
import sys, numpy as np, tifffile
rng = np.random.default_rng(7)
tifffile.imwrite(sys.argv[1], rng.integers(0, 65536, size=(480, 640), dtype=np.uint16))
print('ok')
)PY",
                                   {tiff});
    // Stops here if Python or its modules could not write the picture, since the rest depends on
    // that file.
    ASSERT_EQ("ok", made);
    ASSERT_TRUE(OpenFile(tiff));
    const QString csv = folder.filePath("random.csv");
    Export(csv);
    // Reads the source picture independently of the pane and compares every pixel exactly; only
    // mean and deviation get a tolerance, because they are printed as decimals.
    const QString checked = RunPython(R"PY(
import sys, numpy as np, tifffile
image = tifffile.imread(sys.argv[1]).astype(np.int64)
lines = open(sys.argv[2], encoding='utf-8').read().split('\n')[:-1]
assert len(lines) == 3 + 480, len(lines)
stats = lines[1].split(',')[:-1]
assert int(stats[0]) == image.size and int(stats[1]) == image.min() and int(stats[2]) == image.max(), stats
assert abs(float(stats[3]) - image.mean()) < 1e-3, (stats[3], image.mean())
assert abs(float(stats[4]) - image.std()) < 1e-3, (stats[4], image.std())
for y, line in enumerate(lines[3:]):
    assert line.endswith(','), y
    row = np.array(line[:-1].split(','), dtype=np.int64)
    assert np.array_equal(row, image[y]), y
print('ok')
)PY",
                                      {tiff, csv});
    EXPECT_EQ("ok", checked);
}

TEST_F(ImageLevelsChartTest, AnExportAskedWhileOneIsWrittenIsNotDone)
{
    // Large enough that the first export is likely to be still running at the second click.
    ASSERT_TRUE(Open(cv::Mat(1200, 1600, CV_16UC1, cv::Scalar(4095))));
    QTemporaryDir folder;
    const QString first = folder.filePath("first.csv");
    auto answered = AnswerNextFileDialog(first);
    Find<QPushButton>("pushButtonExport")->click();
    ASSERT_TRUE(*answered);
    // On a fast machine the export may already be over; the second click is then left out and only
    // the file is checked.
    if (pane->IsExporting()) {
        // No dialog is asked for while the first export runs (one that came
        // all the same would be cancelled).
        auto asked = AnswerNextFileDialog(QString());
        Find<QPushButton>("pushButtonExport")->click();
        EXPECT_FALSE(*asked);
    }
    ASSERT_SOON(!pane->IsExporting(), 60000);
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each pixel is written as "4095,", five bytes, so the rows take 1600 * 5 * 1200 bytes plus
    // 1200 line feeds. The three header lines are measured from the file, with their line ends
    // included.
    EXPECT_EQ(qint64(1600) * 5 * 1200 + 1200 + file.readLine().size() + file.readLine().size() +
                  file.readLine().size(),
              file.size())
        << "the first file is whole";
    // The folder must hold this one file, with no second export and no temporary file left beside
    // it.
    EXPECT_EQ(QStringList{"first.csv"}, QDir(folder.path()).entryList(QDir::Files));
}
