// The still image's "Basic" pane on generated images: the value labels, the
// saturation row that only colour images show, slider moves that adjust
// the document, and Default that gives back the opened image exactly. Also
// the four still-image panes together on a colour image (screenshot).
#include "StillPaneFixture.h"

#include "DockShell.h"
#include "NotifyIds.h"
#include "PanelDeck.h"
#include "SignalHub.h"
#include "image/ImageAdjustUI.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// input, shown: the same pixels.
const char* kSameCheck = R"PY(
def check(a):
    x, y = load(a[0]), load(a[1])
    return 'ok' if x.dtype == y.dtype and np.array_equal(x, y) else 'differs: %s %s' % (x.dtype, y.dtype)
)PY";

// The factory handed to the base is the one that builds the pane under test. The two helpers look
// up the form's widgets by object name, so renaming a widget in the form breaks these tests.
class ImageAdjustPane : public StillPaneTest<ImageAdjustUI>
{
protected:
    ImageAdjustPane() : StillPaneTest(&PanelDeck::GetImageAdjustUI) {}
    QSlider* Slider(const char* name) const { return Find<QSlider>(name); }
    QString Label(const char* name) const { return Find<QLabel>(name)->text(); }
};

// No image is opened first, so these are the values of the form itself. Gamma is the one slider
// whose neutral value is not 0: it rests at 100, shown as 1.00.
TEST_F(ImageAdjustPane, StartsAtTheNeutralValuesOfItsForm)
{
    EXPECT_EQ(DockShell::PANE_IMAGE_ADJUST, pane->GetPanelDeckType());
    EXPECT_EQ("Basic", pane->GetPanelDeckTitle());
    const struct
    {
        const char* slider;
        int min, max, value;
        const char* label;
        const char* text;
    } rows[] = {{"horizontalSliderBright", -255, 255, 0, "labelBrightnessValue", "0"},
                {"horizontalSliderGamma", 1, 200, 100, "labelGammaValue", "1.00"},
                {"horizontalSliderContrast", -80, 80, 0, "labelContrastValue", "0"},
                {"horizontalSliderSaturation", -180, 180, 0, "labelSaturationValue", "0"},
                {"horizontalSliderSharpness", 0, 30, 0, "labelSharpnessValue", "0.0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slider);
        QSlider* slider = Slider(row.slider);
        EXPECT_EQ(row.min, slider->minimum());
        EXPECT_EQ(row.max, slider->maximum());
        EXPECT_EQ(row.value, slider->value());
        EXPECT_EQ(1, slider->singleStep());
        EXPECT_EQ(10, slider->pageStep());
        EXPECT_EQ(row.text, Label(row.label));
    }
}

TEST_F(ImageAdjustPane, SlidersAdjustTheImageAndShowTheirValues)
{
    Open("colour8.png");
    // Taken before the first slider moves, this is the reference for both comparisons at the end
    // of the moves.
    const cv::Mat opened = ShownMat();
    // The gamma slider counts hundredths: 150 is shown as 1.50, while the document holds the whole
    // number 150.
    Slider("horizontalSliderGamma")->setValue(150);
    EXPECT_EQ("1.50", Label("labelGammaValue"));
    EXPECT_EQ(150, Document()->GetAdjustParameter().gamma.value);
    // Sharpness counts tenths, so 25 reads 2.5 on the label and stays 25 in the document.
    Slider("horizontalSliderSharpness")->setValue(25);
    EXPECT_EQ("2.5", Label("labelSharpnessValue"));
    Slider("horizontalSliderBright")->setValue(-40);
    EXPECT_EQ("-40", Label("labelBrightnessValue"));
    Slider("horizontalSliderContrast")->setValue(33);
    EXPECT_EQ("33", Label("labelContrastValue"));
    Slider("horizontalSliderSaturation")->setValue(-90);
    EXPECT_EQ("-90", Label("labelSaturationValue"));
    // Read only after the last move, so a slider that reset another's value in the document would
    // show up here.
    const ADJUST_PARAM values = Document()->GetAdjustParameter();
    EXPECT_EQ(-40, values.brightness.value);
    EXPECT_EQ(33, values.contrast.value);
    EXPECT_EQ(-90, values.saturation.value);
    EXPECT_EQ(25, values.sharpness.value);
    // The two comparisons belong together: the shown picture must have changed while the committed
    // one still equals the opened one.
    EXPECT_FALSE(SameMat(opened, ShownMat()));
    EXPECT_TRUE(SameMat(opened, CommittedMat())) << "adjustments are previewed";

    // A gamma the model would truncate still reads back as set.
    Slider("horizontalSliderGamma")->setValue(53);
    EXPECT_EQ(53, Slider("horizontalSliderGamma")->value());
    EXPECT_EQ("0.53", Label("labelGammaValue"));
}

TEST_F(ImageAdjustPane, DefaultGivesBackTheOpenedImageExactly)
{
    QStringList checks;
    // Colour, 8-bit grey and 16-bit grey are each taken through the same moves, because the way
    // back has to be exact for every one of these pixel types.
    for (const char* name : {"colour8.png", "grey8.tif", "grey16.tif"}) {
        SCOPED_TRACE(name);
        Open(name);
        Slider("horizontalSliderBright")->setValue(60);
        Slider("horizontalSliderGamma")->setValue(70);
        Slider("horizontalSliderSharpness")->setValue(12);
        Find<QPushButton>("pushButtonDefault")->click();
        EXPECT_EQ(0, Slider("horizontalSliderBright")->value());
        EXPECT_EQ(100, Slider("horizontalSliderGamma")->value());
        EXPECT_EQ("1.00", Label("labelGammaValue"));
        EXPECT_EQ(0, Slider("horizontalSliderSharpness")->value());
        // The pair is added inside the loop, since the next Open replaces the shown image. Three
        // names give six entries: input, shown, input, shown and so on.
        checks << Input(name) << Shown();
    }
    // The 2 matches the two arguments the script reads, a[0] and a[1]. The script compares the
    // dtype as well as the values, so a 16-bit image given back as 8-bit fails even if its numbers
    // agree.
    EXPECT_EQ("ok", Check(kSameCheck, 2, checks));
}

TEST_F(ImageAdjustPane, OnlyColourImagesShowTheSaturationRow)
{
    const struct
    {
        const char* file;
        bool shown;
    } cases[] = {{"grey8.png", false}, {"colour8.tif", true}, {"grey16.tif", false}, {"colour8.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Open(c.file);
        EXPECT_EQ(c.shown, Find<QLabel>("labelSaturation")->isVisible());
        EXPECT_EQ(c.shown, Slider("horizontalSliderSaturation")->isVisible());
        EXPECT_EQ(c.shown, Find<QLabel>("labelSaturationValue")->isVisible());
        // isVisible() is false for every child of a hidden pane. The brightness slider proves that
        // the pane is on screen, so a false for the saturation row really comes from the row.
        EXPECT_TRUE(Slider("horizontalSliderBright")->isVisible());
    }
}

TEST_F(ImageAdjustPane, AnApplyElsewhereShowsTheValuesStartingAgain)
{
    Open("grey8.png");
    Slider("horizontalSliderBright")->setValue(80);
    // The label must have left 0 first, or finding 0 after the apply would prove nothing.
    ASSERT_EQ("80", Label("labelBrightnessValue"));
    Document()->SetAdjustApply(10); // the histogram pane keeps the shown image
    EXPECT_EQ(0, Slider("horizontalSliderBright")->value());
    EXPECT_EQ("0", Label("labelBrightnessValue"));

    // Any notification 75 reads the document back.
    Document()->SetBrightVal(-20);
    EXPECT_EQ(0, Slider("horizontalSliderBright")->value()) << "until the next refresh";
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    EXPECT_EQ(-20, Slider("horizontalSliderBright")->value());
    EXPECT_EQ("-20", Label("labelBrightnessValue"));
}

TEST_F(ImageAdjustPane, TheWheelNeverMovesTheSliders)
{
    Open("colour8.png");
    for (const char* name : {"horizontalSliderBright", "horizontalSliderGamma", "horizontalSliderContrast",
                             "horizontalSliderSaturation", "horizontalSliderSharpness"}) {
        QSlider* slider = Slider(name);
        // The value is read from each slider instead of assuming 0, because gamma rests at 100.
        const int before = slider->value();
        TurnWheel(slider, 2);
        EXPECT_EQ(before, slider->value()) << name;
    }
}

TEST_F(ImageAdjustPane, TheFourPanesOnAColourImage)
{
    // With VISTRAND_SCREENSHOT_DIR set (under Xvfb) the four panes are
    // written as one picture for a person to look at.
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    // All four factories share one signature, which lets a single loop variable hold them. The
    // host owns the panes and the layout stacks them in the order listed.
    for (auto factory : {&PanelDeck::GetImageAdjustUI, &PanelDeck::GetImageBinarizationUI,
                         &PanelDeck::GetImageColorUI, &PanelDeck::GetImageSmoothUI})
        layout->addWidget(factory(&host));
    host.resize(360, 520);
    ASSERT_TRUE(Document()->SetImage(Input("colour8.png"), nullptr, nullptr));
    // The panes on this host are refreshed by hand once the image is set, so that the picture
    // shows its values.
    for (DockShell* shell : host.findChildren<DockShell*>())
        shell->UpdatePanelDeck();
    // Nothing is compared with a stored picture. When no screenshot is written the test counts as
    // skipped instead of passed.
    if (!WriteScreenshot(&host, "image-panes"))
        GTEST_SKIP() << "no screenshot asked";
}

} // namespace
