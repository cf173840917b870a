// The deconvolution pane: settings sliders, the pixel limit, the memory
// refusal, and a real calculation on the worker with its progress dialog,
// its cancel and Apply or Reset of the result.
#include "StillPaneFixture.h"

#include "image/ImageCalcingThd.h"
#include "image/ImageDeconvolutionUI.h"
#include "HVFadeDlg.h"
#include "PanelDeck.h"
#include "SettingsHub.h"
#include "Soon.h"

#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Exercises the deconvolution pane through its real widgets and worker thread. A test opens a
// matrix as the document, moves sliders that write into the SettingsHub singleton, and presses the
// calculation button through Calculate, which returns after the worker has ended. Results are then
// read from the document: GetMat is the image shown, GetBakMat the base that Apply replaces and
// Reset returns to. The memory probe is static state of the pane class, so the fixture installs it
// before the base set-up and clears it after the base tear-down.
class ImageDeconvolutionTest : public StillPaneTest<ImageDeconvolutionUI>
{
protected:
    ImageDeconvolutionTest() : StillPaneTest(&PanelDeck::GetImageDeconvolutionUI) {}

    void SetUp() override
    {
        // Plenty of memory unless a test says otherwise.
        ImageDeconvolutionUI::SetMemoryProbe([](qint64& total, qint64& available) {
            // Half of the memory is free, above the 35 % that the short-memory test works with.
            // The cast comes before the shift because 64 << 30 does not fit in a 32-bit int.
            total = qint64(64) << 30;
            available = qint64(32) << 30;
        });
        StillPaneTest::SetUp();
    }
    void TearDown() override
    {
        StillPaneTest::TearDown();
        // The probe would outlive the fixture, so an empty function takes its place once the base
        // tear-down is over.
        ImageDeconvolutionUI::SetMemoryProbe({});
    }

    // A smooth pattern: something to deblur.
    static cv::Mat Pattern(int size)
    {
        cv::Mat image(size, size, CV_8UC1);
        // The values swing by 80 around 128, from 48 to 208, so the conversion to uchar neither
        // wraps nor clips.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.at<uchar>(y, x) = uchar(128 + 80 * std::sin(x / 5.0) * std::cos(y / 7.0));
        return image;
    }

    // Presses Calculation; `whileShown` runs on the modal progress dialog.
    void Calculate(std::function<void(QDialog*)> whileShown)
    {
        bool shown = false;
        // The answer has to be registered before the click, because click() does not return while
        // the modal dialog runs. The cast gives null for a modal that is no QDialog, hence the
        // ASSERT_TRUE(dialog) in the callbacks.
        AnswerNextModal([&shown, whileShown](QWidget* modal) {
            shown = true;
            whileShown(qobject_cast<QDialog*>(modal));
        });
        Find<QPushButton>("pushButtonCalc")->click();
        // Stays false when the click opened no modal at all, in which case whileShown never ran
        // and its checks were skipped.
        EXPECT_TRUE(shown);
        // The dialog's loop has ended; the worker ends and enables the pane.
        EXPECT_SOON(!pane->Worker()->isRunning() && pane->isEnabled(), 60000);
    }
};

} // namespace

TEST_F(ImageDeconvolutionTest, SlidersStoreTheSettingsAndShowTheKernelSize)
{
    EXPECT_EQ(QString::number(SettingsHub::GetInstance()->GetInterationsNumber()),
              Find<QLabel>("labelValueNumIters")->text());
    // The setting holds a slider index, not a size: index 0 means 7, 3 means 13 and 7 means 21, so
    // the kernel side is odd for every index.
    EXPECT_EQ(QString::number(SettingsHub::GetInstance()->GetKernelSize() * 2 + 7),
              Find<QLabel>("labelValueKernelSize")->text());
    struct Case {
        int index;
        const char* shown;
    } cases[] = {{7, "21"}, {0, "7"}, {3, "13"}};
    for (const Case& c : cases) {
        Find<QSlider>("horizontalSliderKernelSize")->setValue(c.index);
        EXPECT_EQ(c.index, SettingsHub::GetInstance()->GetKernelSize());
        EXPECT_EQ(c.shown, Find<QLabel>("labelValueKernelSize")->text());
    }
    Find<QSlider>("horizontalSliderNumIters")->setValue(5);
    EXPECT_EQ(5, SettingsHub::GetInstance()->GetInterationsNumber());
    EXPECT_EQ("5", Find<QLabel>("labelValueNumIters")->text());
    // QSlider clamps 9 to its maximum, so the stored value remains 5.
    Find<QSlider>("horizontalSliderNumIters")->setValue(9);
    EXPECT_EQ(5, SettingsHub::GetInstance()->GetInterationsNumber()) << "the slider's range ends at 5";
}

TEST_F(ImageDeconvolutionTest, ImagesOfMoreThanFiveMillionPixelsDisableThePane)
{
    // 2236 x 2236 is 4,999,696 pixels, just under the limit; 2237 x 2237 is 5,004,169, just over
    // it.
    ASSERT_TRUE(Open(cv::Mat(2236, 2236, CV_8UC1, cv::Scalar(1))));
    EXPECT_TRUE(pane->isEnabled());
    ASSERT_TRUE(Open(cv::Mat(2237, 2237, CV_8UC1, cv::Scalar(1))));
    EXPECT_FALSE(pane->isEnabled());
    // A small image after the refused one shows that the pane recovers with the next document.
    ASSERT_TRUE(Open(cv::Mat(16, 16, CV_8UC1, cv::Scalar(1))));
    EXPECT_TRUE(pane->isEnabled());
}

TEST_F(ImageDeconvolutionTest, ShortMemoryFadesAMessageForFiveSecondsAndStartsNoThread)
{
    // The need is 360 per pixel: 2048 x 2048 x 360 = 1,509,949,440. The next size has 2^32 pixels,
    // a product that would wrap to 0 in 32-bit arithmetic.
    EXPECT_EQ(1509949440, ImageDeconvolutionUI::MemoryNeed(2048, 2048));
    EXPECT_EQ(qint64(65536) * 65536 * 360, ImageDeconvolutionUI::MemoryNeed(65536, 65536)) << "64-bit";
    ASSERT_TRUE(Open(Pattern(64)));
    struct Case {
        qint64 total;
        qint64 available;
    } cases[] = {
        {qint64(16) << 30, qint64(5) << 30},  // under 35 % free
        {qint64(16) << 30, 64 * 64 * 360 - 1}, // 35 % but under the need
    };
    for (const Case& c : cases) {
        ImageDeconvolutionUI::SetMemoryProbe([c](qint64& total, qint64& available) {
            total = c.total;
            available = c.available;
        });
        // Starting from mode 0 means that the 6 expected below can only come from the click.
        Store()->SetProcessType(0);
        Find<QPushButton>("pushButtonCalc")->click();
        EXPECT_FALSE(pane->Worker()->isRunning());
        EXPECT_TRUE(pane->isEnabled());
        EXPECT_EQ(6, Store()->processType) << "the mode stays";
        EXPECT_TRUE(FadingNoticeTexts().contains(
            "The memory resources is too high, can not to process deconvolution!"));
        // Each notice is deleted so that the next round cannot find the old text. findChildren
        // returns its own list, so deleting a child does not disturb the loop.
        for (auto* fade : pane->findChildren<HVFadeDlg*>()) {
            EXPECT_EQ(5000, fade->Animation()->duration());
            delete fade;
        }
    }
}

TEST_F(ImageDeconvolutionTest, ACalculationPreviewsItsResultWhichApplyKeepsAndResetDrops)
{
    const cv::Mat original = Pattern(96);
    ASSERT_TRUE(Open(original));
    std::vector<int> values;
    Calculate([&values](QDialog* dialog) {
        // A failed ASSERT leaves only this lambda; the test itself goes on after Calculate.
        ASSERT_TRUE(dialog);
        EXPECT_STREQ("ProgressDlg", dialog->metaObject()->className());
        auto* bar = dialog->findChild<QProgressBar*>("progressBar");
        ASSERT_TRUE(bar);
        // The starting value is recorded by hand, since the signal reports only later changes.
        values.push_back(bar->value());
        QObject::connect(bar, &QProgressBar::valueChanged, [&values](int v) { values.push_back(v); });
    });
    EXPECT_EQ(6, Store()->processType);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]) << "the bar never moves back";
    // Copies of a cv::Mat share their pixels, so a clone is needed to keep this result through the
    // Reset and the second run.
    const cv::Mat result = Model()->GetMat().clone();
    EXPECT_FALSE(SameMat(original, result)) << "deblurred";
    EXPECT_TRUE(SameMat(original, *Model()->GetBakMat())) << "previewed only";

    Find<QPushButton>("pushButtonCancel")->click(); // Reset (6)
    EXPECT_TRUE(SameMat(original, Model()->GetMat()));

    Calculate([](QDialog*) {});
    Find<QPushButton>("pushButtonApply")->click(); // Apply (6)
    // Compares the second run with the clone from the first, so the calculation must give
    // identical pixels for identical input and settings.
    EXPECT_TRUE(SameMat(result, *Model()->GetBakMat()));
    EXPECT_TRUE(SameMat(result, Model()->GetMat()));
}

TEST_F(ImageDeconvolutionTest, WithTheDefaultSettingsABlurredStillComesOutSharper)
{
    // The settings the pane starts with: 3 iterations, kernel 21 x 21.
    Find<QSlider>("horizontalSliderNumIters")->setValue(3);
    Find<QSlider>("horizontalSliderKernelSize")->setValue(7);
    ASSERT_EQ(3, SettingsHub::GetInstance()->GetInterationsNumber());
    ASSERT_EQ("21", Find<QLabel>("labelValueKernelSize")->text());

    // Discs and fibres on a slope, blurred by a Gaussian of sigma 1.5 with
    // noise of 0.5 % of full scale.
    cv::Mat sharp(256, 288, CV_32F);
    for (int y = 0; y < sharp.rows; ++y)
        for (int x = 0; x < sharp.cols; ++x)
            sharp.at<float>(y, x) = 40.0f + 40.0f * (x + y) / float(sharp.rows + sharp.cols);
    // The fixed seed repeats the same scene from run to run. The upper bounds of uniform are
    // exclusive: radii go from 2 to 13.
    cv::RNG rng(17);
    for (int i = 0; i < 90; ++i)
        cv::circle(sharp, cv::Point(rng.uniform(0, sharp.cols), rng.uniform(0, sharp.rows)), rng.uniform(2, 14),
                   cv::Scalar(rng.uniform(70, 245)), cv::FILLED);
    for (int i = 0; i < 5; ++i)
        cv::line(sharp, cv::Point(rng.uniform(0, sharp.cols), 0), cv::Point(rng.uniform(0, sharp.cols), sharp.rows),
                 cv::Scalar(rng.uniform(10, 245)), 2);
    cv::Mat blurred, noise(sharp.size(), CV_32F);
    cv::GaussianBlur(sharp, blurred, cv::Size(0, 0), 1.5, 1.5, cv::BORDER_REFLECT_101);
    // The noise has a sigma of 0.005 * 255 = 1.275 grey levels. It is added in floating point, and
    // rounding and saturation come later with convertTo.
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 0.005 * 255);
    blurred += noise;

    // Leaves out 16 pixels on each side, more than the 10 that a 21 x 21 kernel reaches from its
    // centre, and compares 256 x 224 pixels.
    const cv::Rect interior(16, 16, sharp.cols - 32, sharp.rows - 32);
    for (int channels : {1, 3}) {
        SCOPED_TRACE(channels);
        cv::Mat truth, input;
        if (channels == 1) {
            sharp.convertTo(truth, CV_8U);
            blurred.convertTo(input, CV_8U);
        } else {
            // Three planes of different gains.
            std::vector<cv::Mat> t, b;
            // Different gains make the planes unequal, so a result that repeats one plane in all
            // three would not match the truth.
            for (double gain : {1.0, 0.9, 0.8}) {
                t.push_back(sharp * gain);
                b.push_back(blurred * gain);
            }
            cv::merge(t, truth);
            cv::merge(b, input);
            truth.convertTo(truth, CV_8UC3);
            input.convertTo(input, CV_8UC3);
        }
        ASSERT_TRUE(Open(input));
        Calculate([](QDialog*) {});
        const cv::Mat result = Model()->GetMat();
        ASSERT_EQ(input.type(), result.type());
        const double before = cv::PSNR(input(interior), truth(interior));
        const double after = cv::PSNR(result(interior), truth(interior));
        // One decibel more means a mean squared error lower by a factor of about 1.26.
        EXPECT_GE(after, before + 1.0) << "blurred " << before << " dB, deconvolved " << after << " dB";
        Find<QPushButton>("pushButtonCancel")->click(); // Reset
    }
}

TEST_F(ImageDeconvolutionTest, CancelStopsTheWorkerOnceAndTheBarNeverFalls)
{
    // Five iterations on 512 x 512 pixels keep the worker busy past the first poll. A run that
    // ended sooner would leave cancelDisabled false and fail the test.
    SettingsHub::GetInstance()->SetInterationsNumber(5);
    const cv::Mat original = Pattern(512);
    ASSERT_TRUE(Open(original));
    std::vector<int> values;
    bool cancelDisabled = false;
    Calculate([&](QDialog* dialog) {
        ASSERT_TRUE(dialog);
        auto* bar = dialog->findChild<QProgressBar*>("progressBar");
        auto* cancel = dialog->findChild<QPushButton*>("pushButtonCancel");
        ASSERT_TRUE(bar && cancel);
        QObject::connect(bar, &QProgressBar::valueChanged, [&values](int v) { values.push_back(v); });
        // Cancel once the bar has moved (or after four polls).
        auto* wait = new QTimer(dialog);
        QObject::connect(wait, &QTimer::timeout, [&cancelDisabled, wait, cancel, bar, dialog, ticks = 0]() mutable {
            // Ticks count only while the bar is at 0: three polls return, the fourth cancels
            // anyway, about two seconds after the start.
            if (bar->value() == 0 && ++ticks < 4)
                return;
            // Stopped before the click, so that no later tick presses Cancel again.
            wait->stop();
            cancel->click();
            cancelDisabled = !cancel->isEnabled();
            EXPECT_TRUE(dialog->isVisible()) << "open until the worker ends";
        });
        wait->start(500);
    });
    EXPECT_TRUE(cancelDisabled);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i - 1], values[i]);
    EXPECT_TRUE(SameMat(original, Model()->GetMat())) << "a stopped run previews nothing";
}

TEST_F(ImageDeconvolutionTest, DeletingThePaneDuringACalculationStopsAndWaitsForTheWorker)
{
    ASSERT_TRUE(Open(Pattern(512)));
    SettingsHub::GetInstance()->SetInterationsNumber(5);
    // Started on the worker directly, because the button would open the modal dialog and hold the
    // test in its loop.
    pane->Worker()->StartCalc();
    // Progress above 0 shows that the calculation is under way, so the pane is deleted in the
    // middle of it.
    ASSERT_SOON(Store()->GetDeconcolutionProgress() > 0, 60000);
    pane.reset(); // asks the engine to stop, then waits
    EXPECT_FALSE(pane);
}
