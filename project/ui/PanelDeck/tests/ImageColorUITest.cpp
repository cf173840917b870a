// The "Filter/Extract/Inverse Color" pane on generated colour and 16-bit
// grey images: each button's result compared with numpy on the same file,
// Reset and Apply on the document.
#include "ImagePaneFixture.h"

#include "DockShell.h"
#include "ImageColorUI.h"
#include "PanelDeck.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// argv: input, shown, operation ("filter", "extract", "inverse"), red-green-
// blue plane (0 red, 1 green, 2 blue; unused by "inverse").
const char* kColourCheck = R"PY(
source, shown, op, plane = load(sys.argv[1]), load(sys.argv[2]), sys.argv[3], int(sys.argv[4])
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
    print('shown', shown.dtype, shown.shape, 'input', source.dtype, source.shape)
else:
    print('ok' if np.array_equal(shown, expected) else
          'differs at %d values' % np.count_nonzero(shown != expected))
)PY";

class ImageColorPane : public ImagePaneTest<ImageColorUI>
{
protected:
    ImageColorPane() : ImagePaneTest(&PanelDeck::GetImageColorUI) {}
};

TEST_F(ImageColorPane, ListsTheColoursAndIsTheColourPane)
{
    EXPECT_EQ(DockShell::PANE_IMAGE_COLOR, pane->GetPanelDeckType());
    EXPECT_EQ("Filter/Extract/Inverse Color", pane->GetPanelDeckTitle());
    auto* combo = Find<QComboBox>("comboBox");
    ASSERT_EQ(3, combo->count());
    EXPECT_EQ("Red", combo->itemText(0));
    EXPECT_EQ("Green", combo->itemText(1));
    EXPECT_EQ("Blue", combo->itemText(2));
}

TEST_F(ImageColorPane, FilterExtractAndInverseMatchNumpyOnTheSameFile)
{
    auto* combo = Find<QComboBox>("comboBox");
    const struct {
        const char* file;
        int colour; // combo index
        const char* button;
        const char* op;
    } cases[] = {
        {"colour8.png", 0, "pushButtonScreen", "filter"},   {"colour8.tif", 0, "pushButtonScreen", "filter"},
        {"colour8.png", 1, "pushButtonDistill", "extract"}, {"colour8.png", 2, "pushButtonScreen", "filter"},
        {"colour8.tif", 2, "pushButtonDistill", "extract"}, {"colour8.png", 1, "pushButtonReverse", "inverse"},
        {"grey16.tif", 0, "pushButtonReverse", "inverse"},  {"grey8.png", 2, "pushButtonReverse", "inverse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.op + " " + std::to_string(c.colour));
        Open(c.file);
        combo->setCurrentIndex(c.colour);
        Find<QPushButton>(c.button)->click();
        EXPECT_EQ("ok", Check(kColourCheck, {Input(c.file), Shown(), c.op, QString::number(c.colour)}));
        EXPECT_EQ(0, Document()->processType) << "the colour pane sets no mode";
    }
}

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
    ASSERT_FALSE(SameMat(opened, ShownMat()));
    Find<QPushButton>("pushButtonCancel")->click();
    EXPECT_TRUE(SameMat(opened, ShownMat()));

    Find<QPushButton>("pushButtonScreen")->click();
    const cv::Mat filtered = ShownMat();
    Find<QPushButton>("pushButtonApply")->click();
    EXPECT_TRUE(SameMat(filtered, CommittedMat()));
    // The next operation starts from the committed result: extracting red
    // from an image without red leaves it black.
    Find<QPushButton>("pushButtonDistill")->click();
    EXPECT_EQ(0, cv::countNonZero(ShownMat().reshape(1)));
    Find<QPushButton>("pushButtonCancel")->click();
    EXPECT_TRUE(SameMat(filtered, ShownMat()));
}

} // namespace
