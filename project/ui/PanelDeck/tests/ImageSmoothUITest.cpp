// The "Smooth" pane on generated images: Gaussian, box and median results
// compared with OpenCV's python binding and SciPy on the same file, the
// one-second timer that applies radius changes once per new radius, type
// changes and Reset applied at once, and unchecking that drops the preview.
#include "StillPaneFixture.h"

#include "DockShell.h"
#include "ImageConfigManager.h"
#include "NotifyIds.h"
#include "PanelDeck.h"
#include "SignalHub.h"
#include "image/ImageSmoothUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// input, shown, type (0 Gaussian, 1 box, 2 median), radius r: Gaussian
// equals OpenCV's with a (2r+1)^2 kernel and sigma 0; the box filter is
// within one level of SciPy's uniform filter and the median equals SciPy's
// median filter, both inside a border of r.
const char* kSmoothCheck = R"PY(
import cv2, scipy.ndimage as ndi
def check(a):
    shown, kind, r = load(a[1]), int(a[2]), int(a[3])
    image = cv2.imread(a[0], cv2.IMREAD_UNCHANGED)
    if image.ndim == 3:
        shown = cv2.cvtColor(shown, cv2.COLOR_RGB2BGR)
    k = 2 * r + 1
    inner = (slice(r, -r), slice(r, -r))
    size = (k, k) if image.ndim == 2 else (k, k, 1)
    if kind == 0:
        bad = np.count_nonzero(shown != cv2.GaussianBlur(image, (k, k), 0))
    elif kind == 1:
        expected = ndi.uniform_filter(image.astype(np.float64), size=size)
        bad = np.count_nonzero(np.abs(shown[inner].astype(np.float64) - expected[inner]) > 1)
    else:
        bad = np.count_nonzero(shown[inner] != ndi.median_filter(image, size=size)[inner])
    return 'ok' if shown.dtype == image.dtype and bad == 0 else 'type %s, %d values differ' % (shown.dtype, bad)
)PY";

// The tests work the pane through its child widgets, looked up by object name, and read the
// outcome from the settings, the document and the shown picture. Renaming a widget in the form
// breaks them.
class ImageSmoothPane : public StillPaneTest<ImageSmoothUI>
{
protected:
    ImageSmoothPane() : StillPaneTest(&PanelDeck::GetImageSmoothUI) {}

    static ImageConfigManager* Settings() { return ImageConfigManager::GetInstance(); }
    // Takes the first QTimer found below the pane, so a second timer child would make the lookup
    // ambiguous.
    QTimer* Timer() const { return pane->findChild<QTimer*>(); }
    // Fires the timeout signal by name, so a test passes a "second" without waiting. It does not
    // look at isActive(), so tests assert the timer's state separately.
    void Tick() { QMetaObject::invokeMethod(Timer(), "timeout"); }
    // Clicks only when the state differs, so asking for the present state does nothing and
    // triggers no smoothing.
    void SetBox(bool checked)
    {
        auto* box = Find<QCheckBox>("checkBox");
        if (box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton);
    }
};

TEST_F(ImageSmoothPane, IsTheSmoothPaneWithItsMethods)
{
    EXPECT_EQ(DockShell::PANE_IMAGE_SMOOTH, pane->GetPanelDeckType());
    EXPECT_EQ("Smooth", pane->GetPanelDeckTitle());
    auto* combo = Find<QComboBox>("comboBox");
    // The combo index is stored as the smoothing type, so the order of the items matters as well
    // as their texts.
    ASSERT_EQ(3, combo->count());
    EXPECT_EQ("Gaussian Blur", combo->itemText(0));
    EXPECT_EQ("Box Filter", combo->itemText(1));
    EXPECT_EQ("Median Blur", combo->itemText(2));
    auto* slider = Find<QSlider>("horizontalSlider");
    // With a kernel edge of 2r + 1, radius 1 gives 3 x 3 and radius 30 gives 61 x 61; the edge is
    // odd for each radius.
    EXPECT_EQ(1, slider->minimum());
    EXPECT_EQ(30, slider->maximum());
}

// Gathers four strings per case and compares them in one Check call at the end; SCOPED_TRACE names
// the case when an expectation inside the loop fails.
TEST_F(ImageSmoothPane, EachMethodMatchesTheIndependentFilterOnTheSameFile)
{
    const struct
    {
        const char* file;
        int type;
        int radius;
    } cases[] = {
        {"grey8.png", 0, 2},   {"colour8.tif", 0, 4}, {"grey16.tif", 0, 3}, {"grey8.tif", 1, 2},
        {"colour8.png", 1, 3}, {"grey16.tif", 1, 2},  {"grey8.png", 2, 1},  {"colour8.png", 2, 2},
    };
    auto* combo = Find<QComboBox>("comboBox");
    auto* slider = Find<QSlider>("horizontalSlider");
    QStringList checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " type " + std::to_string(c.type) + " radius " +
                     std::to_string(c.radius));
        // Type and radius are set while the box is off, so checking it afterwards smooths at once
        // with both. Were it still checked from the previous case, the new radius would wait for a
        // tick and Shown() would hold the old one.
        SetBox(false);
        Open(c.file);
        combo->setCurrentIndex(c.type);
        slider->setValue(c.radius);
        // The pane stores both values even while unchecked.
        EXPECT_EQ(c.type, Settings()->GetSmoothType());
        EXPECT_EQ(c.radius, Settings()->GetSmoothRadius());
        EXPECT_EQ(QString::number(c.radius), Find<QLabel>("labelThreshold")->text());
        SetBox(true);
        // The document's process type is 7 while this pane smooths and 0 once the mode has ended.
        EXPECT_EQ(7, Document()->processType);
        // The shown picture must be taken here, before the next case opens another file. The first
        // case adds type 0 and radius 2, which the script compares using a 5 x 5 kernel.
        checks << Input(c.file) << Shown() << QString::number(c.type) << QString::number(c.radius);
    }
    EXPECT_EQ("ok", Check(kSmoothCheck, 4, checks)) << "groups in the order of the cases";
}

// Looks at the element type alone: still one channel of 16 bits, not reduced to 8. The values are
// not compared here.
TEST_F(ImageSmoothPane, MedianKeepsASixteenBitImageSixteenBit)
{
    Open("grey16.tif");
    Find<QComboBox>("comboBox")->setCurrentIndex(2);
    SetBox(true);
    EXPECT_EQ(CV_16UC1, ShownMat().type());
}

TEST_F(ImageSmoothPane, RadiusChangesReachTheImageAtTheNextTickOncePerRadius)
{
    Open("grey8.png");
    Find<QSlider>("horizontalSlider")->setValue(2);
    // Created after Open and before the check, so the count starts at the first smoothing and
    // leaves out the painting of the opened file.
    QSignalSpy painted(Document(), &PictureStore::signalPaintQImage);
    SetBox(true);
    ASSERT_EQ(1, painted.count()) << "checking smooths at once";
    ASSERT_TRUE(Timer()->isActive());
    EXPECT_EQ(1000, Timer()->interval());
    Tick();
    EXPECT_EQ(2, painted.count()) << "the first tick applies the radius once more";
    Tick();
    EXPECT_EQ(2, painted.count());

    // Kept for two comparisons: the picture must not change while the slider moves, and Reset must
    // bring it back, since the defaults are Gaussian with radius 2.
    const cv::Mat radiusTwo = ShownMat();
    for (int radius : {3, 4, 5})
        Find<QSlider>("horizontalSlider")->setValue(radius);
    EXPECT_EQ(2, painted.count()) << "slider moves wait for the tick";
    EXPECT_TRUE(SameMat(radiusTwo, ShownMat()));
    // One tick applies the slider's last value, 5, with a single repaint; 3 and 4 are never
    // painted.
    Tick();
    EXPECT_EQ(3, painted.count());
    // Taken before the type changes, because the shown picture is replaced then. The list ends
    // with two groups, Gaussian and box, both with radius 5.
    QStringList checks{Input("grey8.png"), Shown(), "0", "5"};
    Tick();
    Tick();
    EXPECT_EQ(3, painted.count()) << "once per new radius";

    // A type change and Reset apply at once.
    Find<QComboBox>("comboBox")->setCurrentIndex(1);
    EXPECT_EQ(4, painted.count());
    checks << Input("grey8.png") << Shown() << "1"
           << "5";
    Find<QPushButton>("pushButtonDefault")->click();
    // Reset moves both the combo and the slider yet repaints once, so the widgets' own change
    // handling must not add a repaint each.
    EXPECT_EQ(5, painted.count());
    EXPECT_EQ(0, Settings()->GetSmoothType());
    EXPECT_EQ(2, Settings()->GetSmoothRadius());
    EXPECT_EQ(0, Find<QComboBox>("comboBox")->currentIndex());
    EXPECT_EQ(2, Find<QSlider>("horizontalSlider")->value());
    EXPECT_TRUE(SameMat(radiusTwo, ShownMat()));
    EXPECT_EQ("ok", Check(kSmoothCheck, 4, checks));
}

TEST_F(ImageSmoothPane, UncheckingDropsThePreviewAndStopsTheTimer)
{
    Open("colour8.png");
    const cv::Mat opened = ShownMat();
    SetBox(true);
    // Proves that smoothing altered the picture; otherwise the comparison after unchecking would
    // pass even if nothing had been restored.
    ASSERT_FALSE(SameMat(opened, ShownMat()));
    EXPECT_TRUE(Find<QPushButton>("pushButtonApply")->isEnabled());
    SetBox(false);
    EXPECT_EQ(0, Document()->processType);
    EXPECT_TRUE(SameMat(opened, ShownMat()));
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_FALSE(Find<QPushButton>("pushButtonApply")->isEnabled());

    // Unchecked, the method changes without smoothing.
    QSignalSpy painted(Document(), &PictureStore::signalPaintQImage);
    Find<QComboBox>("comboBox")->setCurrentIndex(2);
    Find<QPushButton>("pushButtonDefault")->click();
    EXPECT_EQ(0, painted.count());
}

TEST_F(ImageSmoothPane, ApplyKeepsTheResultAndEndsTheMode)
{
    Open("grey8.tif");
    SetBox(true);
    // The preview is taken before Apply because the committed picture must equal it exactly; Apply
    // may not smooth a second time.
    const cv::Mat smoothed = ShownMat();
    Find<QPushButton>("pushButtonApply")->click();
    EXPECT_EQ(0, Document()->processType);
    EXPECT_TRUE(SameMat(smoothed, CommittedMat()));
    EXPECT_FALSE(Find<QCheckBox>("checkBox")->isChecked()) << "the document told the pane";
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(ImageSmoothPane, SettingsAndAModeChangedElsewhereShowAtTheNextRefresh)
{
    Open("grey8.png");
    SetBox(true);
    // These calls go round the widgets, straight to the settings and the document. Mode 5 stands
    // for any mode other than this pane's 7, and the notification is what makes the pane read
    // everything again.
    Settings()->SetSmoothType(2);
    Settings()->SetSmoothRadius(7);
    Document()->SetProcessType(5);
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    EXPECT_FALSE(Find<QCheckBox>("checkBox")->isChecked());
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_EQ(2, Find<QComboBox>("comboBox")->currentIndex());
    EXPECT_EQ(7, Find<QSlider>("horizontalSlider")->value());
    EXPECT_EQ("7", Find<QLabel>("labelThreshold")->text());
}

TEST_F(ImageSmoothPane, TheWheelNeverChangesTheMethodOrTheRadius)
{
    Open("grey8.png");
    auto* combo = Find<QComboBox>("comboBox");
    auto* slider = Find<QSlider>("horizontalSlider");
    // Item 1 of 0..2 and radius 10 of 1..30 leave room in both directions, so a wheel turn that
    // got through would show and not be hidden by a limit.
    combo->setCurrentIndex(1);
    slider->setValue(10);
    TurnWheel(combo, -1);
    TurnWheel(slider, 2);
    EXPECT_EQ(1, combo->currentIndex());
    EXPECT_EQ(10, slider->value());
}

} // namespace
