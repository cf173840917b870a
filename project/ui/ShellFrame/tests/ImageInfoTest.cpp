// The image read-out: the typed zoom, the zoom text, the rotate, depth-scale,
// value and RGB rows, the shortened file name and the mouse transparency
// outside the zoom field.
#include "ImageInfoUI.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the panel into a host of known size, as its mouse handling works with positions in the
// parent's coordinates.
class ImageInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        // The host is the parent and deletes the panel, hence the raw pointer. The flag true
        // selects the variant that shows the file name row.
        panel = new ImageInfoUI(host.get(), true);
        // Placed at the bottom left before the host is shown; the mouse test maps the zoom field
        // into the host from this position.
        panel->move(0, host->height() - panel->height());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        zoom = panel->findChild<QLineEdit*>("lineEditZoom");
        ASSERT_TRUE(zoom);
    }
    QLabel* Label(const char* name) const
    {
        QLabel* label = panel->findChild<QLabel*>(name);
        // An ASSERT cannot be used in a function that returns a value, so a missing label is
        // recorded here by its name.
        EXPECT_TRUE(label) << name;
        return label;
    }
    // Both labels of a row are shown (not explicitly hidden).
    bool RowShown(const char* caption, const char* value) const
    {
        // isHidden() tells of the label's own state, while isVisible() would also depend on its
        // ancestors being shown.
        const bool shown = !Label(caption)->isHidden();
        // A row whose caption and value disagree fails here, so callers can rely on the one
        // returned flag for both.
        EXPECT_EQ(shown, !Label(value)->isHidden()) << caption;
        return shown;
    }

    std::unique_ptr<QWidget> host;
    ImageInfoUI* panel = nullptr;
    QLineEdit* zoom = nullptr;
};

TEST_F(ImageInfoTest, TypedZoomTextsBecomeRatios)
{
    struct Case {
        const char* text;
        double ratio;
    };
    // The number before the percent sign is divided by 100 and limited to 32: "5000" would be 50
    // and gives 32, and "12%3" gives 0.12 since what follows the sign is ignored. Text that is no
    // number gives 0.
    const Case cases[] = {{"150%", 1.5}, {"5000", 32.0}, {"", 0.0},     {"abc", 0.0},
                          {"50.5%", 0.505}, {"%", 0.0}, {"1.2.3", 0.0}, {"12%3", 0.12}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.ratio, ImageInfoUI::ZoomRatioOfText(c.text)) << c.text;

    // A text the validator would refuse still reaches the end of editing.
    QSignalSpy ratios(panel, &ImageInfoUI::signalSetZoomRatio);
    for (const char* text : {"", "abc"}) {
        // setText() bypasses the validator, and the slot is called directly because the line edit
        // does not report the end of editing for text its validator refuses.
        zoom->setText(text);
        panel->on_lineEditZoom_editingFinished();
        ASSERT_FALSE(ratios.isEmpty());
        // takeLast() reads the newest ratio and removes it, so the next text cannot pass on an old
        // entry; the assertion before it guards against an empty list.
        EXPECT_DOUBLE_EQ(0.0, ratios.takeLast().at(0).toDouble()) << text;
    }
}

TEST_F(ImageInfoTest, EnterInTheZoomFieldSendsTheTypedRatioForEnterAndForTheEndOfEditing)
{
    QSignalSpy ratios(panel, &ImageInfoUI::signalSetZoomRatio);
    for (auto c : {std::make_pair("150%", 1.5), std::make_pair("5000", 32.0)}) {
        ratios.clear();
        zoom->setFocus();
        // Typing replaces the selection; without it the second text would be added to what the
        // first round left in the field.
        zoom->selectAll();
        QTest::keyClicks(zoom, c.first);
        EXPECT_EQ(QString(c.first), zoom->text());
        QTest::keyClick(zoom, Qt::Key_Return);
        // Return is reported both as Enter and as the end of editing, and losing the focus may add
        // another report. So the count is a minimum, and every ratio sent must be the typed one.
        ASSERT_GE(ratios.count(), 2) << c.first;
        for (const QList<QVariant>& r : ratios)
            EXPECT_DOUBLE_EQ(c.second, r.at(0).toDouble()) << c.first;
        EXPECT_FALSE(zoom->hasFocus());
        EXPECT_TRUE(zoom->styleSheet().contains("transparent"));
    }
    // Letters are refused by the field.
    zoom->setFocus();
    zoom->clear();
    // The refused letters drop out one by one while the accepted characters stay, so "1a2b%"
    // leaves "12%".
    QTest::keyClicks(zoom, "1a2b%");
    EXPECT_EQ(QString("12%"), zoom->text());
    EXPECT_TRUE(zoom->styleSheet().contains("rgb(55, 55, 55)")) << "editing look while typing";
}

TEST_F(ImageInfoTest, TheScaleShowsAsAPercentageWithTwoDecimals)
{
    // The ratio is multiplied by 100 and rounded, not cut: 0.123456 becomes 12.3456 and shows as
    // 12.35%.
    for (auto c : {std::make_pair(0.5, "50.00%"), std::make_pair(1.0, "100.00%"), std::make_pair(0.123456, "12.35%"),
                   std::make_pair(32.0, "3200.00%")}) {
        panel->slotUpdateScaleFactor(c.first);
        EXPECT_EQ(QString(c.second), zoom->text());
    }
}

TEST_F(ImageInfoTest, RowsFollowRotationDepthScaleAndPixelKind)
{
    EXPECT_FALSE(RowShown("labelRotate", "labelRotateValue")) << "hidden at start";
    // The value is already filled in while its row is hidden. The degree sign is given by its
    // code, which keeps the test independent of the source file's encoding.
    EXPECT_EQ(QString("0") + QChar(0xB0), Label("labelRotateValue")->text());
    panel->slotUpdateRotateDegree(90);
    EXPECT_TRUE(RowShown("labelRotate", "labelRotateValue"));
    EXPECT_EQ(QString("90") + QChar(0xB0), Label("labelRotateValue")->text());
    panel->slotUpdateRotateDegree(0);
    EXPECT_FALSE(RowShown("labelRotate", "labelRotateValue"));

    EXPECT_FALSE(RowShown("labelDepthScale", "labelDepthScaleValue"));
    // Like the rotation, the depth scale hides its row at zero; any value shown has five decimals.
    panel->slotUpdateDepthScale(0.25);
    EXPECT_TRUE(RowShown("labelDepthScale", "labelDepthScaleValue"));
    EXPECT_EQ(QString("0.25000"), Label("labelDepthScaleValue")->text());
    panel->slotUpdateDepthScale(0.0);
    EXPECT_FALSE(RowShown("labelDepthScale", "labelDepthScaleValue"));

    // The RGB and grey rows exclude each other: a bracketed triple brings up the first and a
    // single number the second. Both kinds are sent in turn to see the rows swap.
    panel->slotUpdatePixelInfo(QPointF(10.9, 20.2), "(12, 34, 56)");
    EXPECT_EQ(QString("(10, 20)"), Label("labelPos")->text());
    EXPECT_TRUE(RowShown("labelRGB", "labelRGBValue"));
    EXPECT_FALSE(RowShown("labelGray", "labelGrayValue"));
    EXPECT_EQ(QString("(12, 34, 56)"), Label("labelRGBValue")->text());
    // These values separate truncation from the alternatives: rounding down would give -1 for x,
    // and rounding to the nearest would give 4 for y.
    panel->slotUpdatePixelInfo(QPointF(-0.5, 3.99), "4095");
    EXPECT_EQ(QString("(0, 3)"), Label("labelPos")->text()) << "truncated toward zero";
    EXPECT_FALSE(RowShown("labelRGB", "labelRGBValue"));
    EXPECT_TRUE(RowShown("labelGray", "labelGrayValue"));
    EXPECT_EQ(QString("4095"), Label("labelGrayValue")->text());

    panel->slotUpdateImageSize("256x192");
    EXPECT_EQ(QString("256x192"), Label("labelSizeValue")->text());
    // Only the texts are checked after the reset, not which rows are visible.
    panel->slotResetImageInfo();
    for (const char* name : {"labelFileName", "labelRotateValue", "labelPos", "labelDepthScaleValue",
                             "labelGrayValue", "labelRGBValue", "labelSizeValue"})
        EXPECT_TRUE(Label(name)->text().isEmpty()) << name;
    EXPECT_TRUE(zoom->text().isEmpty());
}

TEST_F(ImageInfoTest, LongBaseNamesAreShortenedAndTheNameRowFollowsTheVariant)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    // The limit of 20 counts the base name without its suffix. A longer one keeps its first 16 and
    // last 4 characters around three dots, so with 21 letters only the Q is lost and the shown
    // name is in fact longer.
    const Case cases[] = {
        {"Sample_20240101_120000_long.tif", "Sample_20240101_...long.tif"},
        {"ABCDEFGHIJKLMNOPQRST.tif", "ABCDEFGHIJKLMNOPQRST.tif"},   // 20: kept
        {"ABCDEFGHIJKLMNOPQRSTU.tif", "ABCDEFGHIJKLMNOP...RSTU.tif"}, // 21: shortened
        {"short.png", "short.png"},
    };
    for (const Case& c : cases) {
        panel->slotUpdateFileName(c.name);
        EXPECT_EQ(QString(c.shown), Label("labelFileName")->text()) << c.name;
        EXPECT_GE(panel->width(), 500);
    }
    EXPECT_TRUE(RowShown("labelFileNameText", "labelFileName"));
    // The other variant, on the same host. As a local object it is destroyed before the host and
    // leaves the host's children by itself, so it is not deleted twice.
    ImageInfoUI live(host.get(), false);
    // This panel is never shown, so isVisible() would be false for any of its labels; isHidden()
    // proves that the row was hidden on purpose.
    EXPECT_TRUE(live.findChild<QLabel*>("labelFileNameText")->isHidden());
    EXPECT_TRUE(live.findChild<QLabel*>("labelFileName")->isHidden());
}

TEST_F(ImageInfoTest, TheMouseGoesThroughExceptOverTheZoomField)
{
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The panel sits at the host's bottom left corner, so the zoom field's
    // rectangle in the frame maps to the host's coordinates as the test says.
    const QPoint inHost = zoom->mapTo(host.get(), QPoint(zoom->width() / 2, zoom->height() / 2));
    // While the panel lets the mouse through it receives no moves of its own, so the position has
    // to be handed in, in the host's coordinates.
    panel->slotEnableScaleFactor(inHost);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(panel->IsOverZoomField(zoom->mapTo(host.get(), QPoint(0, 0))));
    // Points just above the field, just to its right and far outside the panel, so that both
    // directions are tested and not only a distant position.
    for (QPoint away : {QPoint(inHost.x(), inHost.y() - zoom->height() - 2),
                        QPoint(inHost.x() + zoom->width() + 2, inHost.y()), QPoint(700, 10)}) {
        panel->slotEnableScaleFactor(away);
        EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents)) << away.x() << ", " << away.y();
    }
    // Over the field the panel takes the mouse and keeps it while the pointer
    // moves there; moving off lets it through again.
    panel->slotEnableScaleFactor(inHost);
    // An event sent to the panel carries panel coordinates, hence the mapping from the host. One
    // pixel beside the centre is still over the field.
    QMouseEvent overField(QEvent::MouseMove, panel->mapFromParent(inHost + QPoint(1, 0)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &overField);
    EXPECT_FALSE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The panel's top right corner: still inside the panel, so it would get this move, but away
    // from the zoom field.
    QMouseEvent offField(QEvent::MouseMove, QPoint(panel->width() - 1, 0), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(panel, &offField);
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
