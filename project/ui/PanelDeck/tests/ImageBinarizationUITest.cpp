// The "Binaryzation" pane on generated grey and colour images: checking the
// box previews Otsu's black and white image, the slider a fixed threshold,
// Reset runs Otsu again and Apply keeps the result; each result is compared
// with OpenCV's python binding and scikit-image on the same file.
#include "StillPaneFixture.h"

#include "DockShell.h"
#include "NotifyIds.h"
#include "PanelDeck.h"
#include "SignalHub.h"
#include "image/ImageBinarizationUI.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// input, shown, threshold ("otsu:N" for Otsu's, where N is ours): the
// shown image is the mask gray > threshold in every plane; with Otsu's, ours
// equals OpenCV's and lies within one level of scikit-image's.
const char* kMaskCheck = R"PY(
import cv2, skimage.filters
def check(a):
    bgr = cv2.imread(a[0], cv2.IMREAD_UNCHANGED)
    grey = bgr if bgr.ndim == 2 else cv2.cvtColor(bgr, cv2.COLOR_BGR2GRAY)
    if a[2].startswith('otsu'):
        ours = int(a[2][5:])
        otsu, _ = cv2.threshold(grey, 0, 255, cv2.THRESH_BINARY | cv2.THRESH_OTSU)
        sk = skimage.filters.threshold_otsu(grey)
        if ours != int(otsu) or abs(ours - sk) > 1:
            return 'otsu: ours %d, OpenCV %d, scikit-image %s' % (ours, otsu, sk)
        level = ours
    else:
        level = int(a[2])
    mask = np.where(grey > level, 255, 0).astype(np.uint8)
    out = load(a[1])
    planes = [out] if out.ndim == 2 else [out[..., i] for i in range(out.shape[2])]
    bad = [int(np.count_nonzero(p != mask)) for p in planes]
    return 'ok' if not any(bad) else 'mask differs at %s pixels' % bad
)PY";

// Fixture that binds the shared still-pane test to this pane through its factory. The tests drive
// the real widgets by object name, then compare them with the document's mode and threshold.
class ImageBinarizationPane : public StillPaneTest<ImageBinarizationUI>
{
protected:
    ImageBinarizationPane() : StillPaneTest(&PanelDeck::GetImageBinarizationUI) {}

    // The refreshed controls follow the document: the box and the enabled
    // controls its mode, the slider and the label its threshold.
    void ExpectControlsShowTheDocument()
    {
        // Mode 5 is the one the document holds while the preview is on. Any other value counts as
        // off, not just 0: with mode 7 the box must be unchecked and the controls disabled.
        const bool on = Document()->processType == 5;
        EXPECT_EQ(on, Find<QCheckBox>("checkBox")->isChecked());
        EXPECT_EQ(on, Find<QSlider>("horizontalSlider")->isEnabled());
        EXPECT_EQ(on, Find<QPushButton>("pushButtonDefault")->isEnabled());
        EXPECT_EQ(on, Find<QPushButton>("pushButtonApply")->isEnabled());
        // The threshold is compared whatever the mode, so the disabled slider and the label must
        // still match the document after Apply or unchecking.
        EXPECT_EQ(Document()->thresholdValue, Find<QSlider>("horizontalSlider")->value());
        EXPECT_EQ(QString::number(Document()->thresholdValue), Find<QLabel>("labelThreshold")->text());
    }
};

TEST_F(ImageBinarizationPane, IsTheBinaryzationPaneWithItsTitle)
{
    EXPECT_EQ(DockShell::PANE_IMAGE_BINARIZATION, pane->GetPanelDeckType());
    EXPECT_EQ("Binaryzation", pane->GetPanelDeckTitle());
}

// Each of the three files passes through three states (checked, slider, Reset), and each state
// adds one group of three strings. The 9 groups are compared in a single Python run after the
// loop.
TEST_F(ImageBinarizationPane, CheckingRunsOtsuTheSliderSetsTheThresholdAndApplyKeepsIt)
{
    QStringList checks;
    for (const char* name : {"grey8.png", "grey8.tif", "colour8.png"}) {
        SCOPED_TRACE(name);
        Open(name);
        const cv::Mat opened = ShownMat();
        // The click toggles the box, so it turns the preview on only because the box is off here;
        // the previous round's Apply left it unchecked.
        QTest::mouseClick(Find<QCheckBox>("checkBox"), Qt::LeftButton);
        EXPECT_EQ(5, Document()->processType);
        ExpectControlsShowTheDocument();
        EXPECT_EQ(opened.type(), ShownMat().type()) << "the black and white image keeps the image's type";
        // The result has to be recorded in each state, because the slider and Reset replace the
        // shown image before the Python check runs.
        checks << Input(name) << Shown() << "otsu:" + QString::number(Document()->thresholdValue);

        // The mask is strictly greater than the threshold, so at 90 a grey value of 90 becomes
        // black and 91 becomes white.
        Find<QSlider>("horizontalSlider")->setValue(90);
        EXPECT_EQ(90, Document()->thresholdValue);
        ExpectControlsShowTheDocument();
        checks << Input(name) << Shown() << "90";

        const int otsu = [this] {
            Find<QPushButton>("pushButtonDefault")->click();
            return Document()->thresholdValue;
        }();
        // Shows that Reset really moved the threshold away from the slider's 90; otherwise the
        // Otsu group below could describe an unchanged image.
        EXPECT_NE(90, otsu);
        EXPECT_EQ(5, Document()->processType) << "Reset keeps the preview";
        checks << Input(name) << Shown() << "otsu:" + QString::number(otsu);

        // Taken before Apply, as the reference for what the document must commit.
        const cv::Mat binary = ShownMat();
        Find<QPushButton>("pushButtonApply")->click();
        EXPECT_EQ(0, Document()->processType);
        EXPECT_TRUE(SameMat(binary, CommittedMat())) << "Apply commits the black and white image";
        ExpectControlsShowTheDocument();
    }
    EXPECT_EQ("ok", Check(kMaskCheck, 3, checks));
}

TEST_F(ImageBinarizationPane, UncheckingShowsTheOpenedImageAgain)
{
    Open("grey8.tif");
    const cv::Mat opened = ShownMat();
    auto* box = Find<QCheckBox>("checkBox");
    QTest::mouseClick(box, Qt::LeftButton);
    // Without a visible change here, the comparison after the second click would pass even if the
    // preview did nothing.
    ASSERT_FALSE(SameMat(opened, ShownMat()));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(0, Document()->processType);
    EXPECT_TRUE(SameMat(opened, ShownMat())) << "an unchecked preview does not stay on screen";
    ExpectControlsShowTheDocument();
}

TEST_F(ImageBinarizationPane, SixteenBitImagesStaySixteenBit)
{
    Open("grey16.tif");
    QTest::mouseClick(Find<QCheckBox>("checkBox"), Qt::LeftButton);
    const cv::Mat shown = ShownMat();
    ASSERT_EQ(CV_16UC1, shown.type());
    // Both comparisons count pixels, and together they must cover the whole image. A white written
    // as 255 instead of 65535 would fall in neither count.
    EXPECT_EQ(shown.total(), size_t(cv::countNonZero(shown == 0) + cv::countNonZero(shown == 65535)));
    // Black and white must both occur, since a uniform image would also satisfy the sum above.
    EXPECT_GT(cv::countNonZero(shown), 0);
    EXPECT_GT(cv::countNonZero(shown == 0), 0);
}

TEST_F(ImageBinarizationPane, AModeChangedElsewhereUnchecksTheBoxAtTheNextRefresh)
{
    Open("grey8.png");
    QTest::mouseClick(Find<QCheckBox>("checkBox"), Qt::LeftButton);
    ASSERT_TRUE(Find<QCheckBox>("checkBox")->isChecked());
    // The mode is set directly on the document, which leaves the box stale until the notification
    // below refreshes the pane.
    Document()->SetProcessType(7);
    EXPECT_TRUE(Find<QCheckBox>("checkBox")->isChecked()) << "until the next refresh";
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    ExpectControlsShowTheDocument();
    EXPECT_FALSE(Find<QCheckBox>("checkBox")->isChecked());
}

TEST_F(ImageBinarizationPane, TheWheelNeverMovesTheSlider)
{
    Open("grey8.png");
    // The slider is enabled only while the preview is on, and a disabled slider would ignore the
    // wheel and prove nothing.
    QTest::mouseClick(Find<QCheckBox>("checkBox"), Qt::LeftButton);
    auto* slider = Find<QSlider>("horizontalSlider");
    const int before = slider->value();
    TurnWheel(slider, 3);
    EXPECT_EQ(before, slider->value());
}

} // namespace
