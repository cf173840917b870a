// Under Xvfb with VISTRAND_SCREENSHOT_DIR set: the deconvolution, histogram,
// pseudo-colour and colour composite panes on an open 8-bit colour image,
// and the live pseudo-colour pane, written as pictures for a person to look
// at. Without the variable the panes are only built and refreshed.
#include "StillPaneFixture.h"

#include "DockShell.h"
#include "PanelDeck.h"

#include <cmath>

namespace {

class ImagePanesScreenshot : public StillPaneTest<DockShell>
{
protected:
    ImagePanesScreenshot() : StillPaneTest(&PanelDeck::GetImageLevelsChart) {}
};

} // namespace

TEST_F(ImagePanesScreenshot, FivePanesOnAColourImage)
{
    cv::Mat image(192, 256, CV_8UC3);
    for (int y = 0; y < image.rows; ++y)
        for (int x = 0; x < image.cols; ++x)
            image.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), uchar(128 + 100 * std::sin(x / 9.0)));
    ASSERT_TRUE(Open(image));
    struct Case {
        QWidget* (*factory)(QWidget*);
        const char* name;
        QSize size;
    } cases[] = {
        {&PanelDeck::GetImageLevelsChart, "image_histogram", QSize(640, 260)},
        {&PanelDeck::GetImageDeconvolutionUI, "image_deconvolution", QSize(320, 140)},
        {&PanelDeck::GetImageStainPicker, "image_pseudo_colour", QSize(320, 260)},
        {&PanelDeck::GetImageFluorescenceUI, "image_colour_composite", QSize(320, 220)},
        {&PanelDeck::GetCameraStainPicker, "live_pseudo_colour", QSize(320, 260)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> shown(c.factory(nullptr));
        shown->resize(c.size);
        static_cast<DockShell*>(shown.get())->UpdatePanelDeck();
        WriteScreenshot(shown.get(), c.name);
    }
}
