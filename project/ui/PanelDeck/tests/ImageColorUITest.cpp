// The "Filter/Extract/Inverse Color" pane on generated colour and 16-bit
// grey images: each button's result compared with numpy on the same file,
// Reset and Apply on the document.
#include "StillPaneFixture.h"

#include "DockShell.h"
#include "PanelDeck.h"
#include "image/ImageColorUI.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// input, shown, operation ("filter", "extract", "inverse"), plane in red,
// green, blue order (0 red; unused by "inverse").
const char* kColourCheck = R"PY(
def check(a):
    source, shown, op, plane = load(a[0]), load(a[1]), a[2], int(a[3])
    expected = source.copy()
    if op == 'filter':
        expected[..., plane] = 0
    elif op == 'extract':
        for i in range(3):
            if i != plane:
                expected[..., i] = 0
    else:
        expected = np.iinfo(source.dtype).max - source
    if shown.dtype != source.dtype or shown.shape != source.shape:
        return 'shown %s %s, input %s %s' % (shown.dtype, shown.shape, source.dtype, source.shape)
    return 'ok' if np.array_equal(shown, expected) else 'differs at %d values' % np.count_nonzero(shown != expected)
)PY";

class ImageColorPane : public StillPaneTest<ImageColorUI>
{
protected:
    ImageColorPane() : StillPaneTest(&PanelDeck::GetImageColorUI) {}
};

TEST_F(ImageColorPane, ListsTheColoursAndIsTheColourPane)
{
    EXPECT_EQ(DockShell::PANE_IMAGE_COLOR, pane->GetPanelDeckType());
    EXPECT_EQ("Filter/Extract/Inverse Color", pane->GetPanelDeckTitle());
    auto* combo = Find<QComboBox>("comboBox");
    // The order matters beyond the texts: the combo index is also the plane number handed to
    // numpy, where 0 is red. The count is asserted first because the items are read next.
    ASSERT_EQ(3, combo->count());
    EXPECT_EQ("Red", combo->itemText(0));
    EXPECT_EQ("Green", combo->itemText(1));
    EXPECT_EQ("Blue", combo->itemText(2));
}

// Each case opens its file afresh, so no result builds on the one before. The inverse is taken
// from the maximum of the image's type: an 8-bit 100 becomes 155, a 16-bit 100 becomes 65435.
TEST_F(ImageColorPane, FilterExtractAndInverseMatchNumpyOnTheSameFile)
{
    auto* combo = Find<QComboBox>("comboBox");
    const struct
    {
        const char* file;
        // The inverse cases use different indices, although the expected result ignores them: the
        // selected colour must not affect that button.
        int colour; // combo index
        const char* button;
        const char* op;
    } cases[] = {
        {"colour8.png", 0, "pushButtonScreen", "filter"},
        {"colour8.tif", 0, "pushButtonScreen", "filter"},
        {"colour8.png", 1, "pushButtonDistill", "extract"},
        {"colour8.png", 2, "pushButtonScreen", "filter"},
        {"colour8.tif", 2, "pushButtonDistill", "extract"},
        {"colour8.png", 1, "pushButtonReverse", "inverse"},
        {"grey16.tif", 0, "pushButtonReverse", "inverse"},
        {"grey8.png", 2, "pushButtonReverse", "inverse"},
    };
    QStringList checks;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.op + " " + std::to_string(c.colour));
        Open(c.file);
        combo->setCurrentIndex(c.colour);
        Find<QPushButton>(c.button)->click();
        // One group of four strings per case, in the order the Python check unpacks them; the
        // shown image is recorded before the next case replaces it.
        checks << Input(c.file) << Shown() << c.op << QString::number(c.colour);
        EXPECT_EQ(0, Document()->processType) << "the colour pane sets no mode";
    }
    EXPECT_EQ("ok", Check(kColourCheck, 4, checks)) << "groups in the order of the cases";
}

// A single-plane image has no colour to remove or keep, so both buttons must leave it as opened.
TEST_F(ImageColorPane, FilterAndExtractLeaveAGreyImageAlone)
{
    Open("grey8.tif");
    const cv::Mat opened = ShownMat();
    Find<QPushButton>("pushButtonScreen")->click();
    EXPECT_TRUE(SameMat(opened, ShownMat()));
    Find<QPushButton>("pushButtonDistill")->click();
    EXPECT_TRUE(SameMat(opened, ShownMat()));
}

TEST_F(ImageColorPane, ResetRestoresAndApplyCommits)
{
    Open("colour8.png");
    const cv::Mat opened = ShownMat();
    Find<QComboBox>("comboBox")->setCurrentIndex(0);
    Find<QPushButton>("pushButtonDistill")->click();
    // Makes sure there is a change for Reset to undo.
    ASSERT_FALSE(SameMat(opened, ShownMat()));
    Find<QPushButton>("pushButtonCancel")->click();
    EXPECT_TRUE(SameMat(opened, ShownMat()));

    Find<QPushButton>("pushButtonScreen")->click();
    // Red is now zero. This image is the reference for the commit and for the Reset after it.
    const cv::Mat filtered = ShownMat();
    Find<QPushButton>("pushButtonApply")->click();
    EXPECT_TRUE(SameMat(filtered, CommittedMat()));
    // The next operation starts from the committed result: extracting red
    // from an image without red leaves it black.
    Find<QPushButton>("pushButtonDistill")->click();
    // countNonZero accepts one channel only, so reshape(1) lays the three planes out as a
    // single-channel matrix with three times the columns.
    EXPECT_EQ(0, cv::countNonZero(ShownMat().reshape(1)));
    Find<QPushButton>("pushButtonCancel")->click();
    // After Apply, Reset returns to the committed image without red, not to the file as opened.
    EXPECT_TRUE(SameMat(filtered, ShownMat()));
}

} // namespace
