// The mask group: a typed rectangle snapped by the live view's selection
// overlay (wired to the cover manager as the live view does), the two
// exclusive ways of setting the mask, the opacity slider, and a reset.
#include "camera/CoverUI.h"

#include "CoverConfigManager.h"
#include "PaneFixture.h"
#include "TrimOverlay.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// A 2048 x 2048 live image in a view with its selection overlay, connected to
// the cover manager as the live view connects them.
class CoverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The view is the scene's parent and deletes it. The scene rectangle stands for the image,
        // and its 2048 pixels are the limit that typed rectangles are cut to.
        view.setScene(new QGraphicsScene(0, 0, 2048, 2048, &view));
        view.resize(512, 512);
        overlay = new TrimOverlay(view.scene(), &view);
        CoverConfigManager* cover = Cover();
        // The signals run in a circle: the manager tells the overlay to show, fill or fade the
        // mask, and the overlay reports the finished or stopped rectangle back. Without the way
        // back the manager would not learn the snapped numbers.
        QObject::connect(cover, &CoverConfigManager::signalSetCoverFrameVisible, overlay,
                         &TrimOverlay::slotSetCoverFrameVisible);
        QObject::connect(cover, &CoverConfigManager::signalFinishFillCover, overlay, &TrimOverlay::slotFinishFillCover);
        QObject::connect(cover, &CoverConfigManager::signalSetOpacity, overlay, &TrimOverlay::slotSetOpacity);
        QObject::connect(overlay, &TrimOverlay::signalManualCoverFinished, cover,
                         &CoverConfigManager::slotManualCoverFinished);
        QObject::connect(overlay, &TrimOverlay::signalStopManualCover, cover, &CoverConfigManager::slotStopManualCover);
        view.show();
        // Shown because isVisible, used on a check box below, is true only when the parents are
        // shown as well.
        widget.show();
    }

    // One manager serves the whole process, so the widget, the overlay and the test all look at
    // the same mask.
    static CoverConfigManager* Cover() { return CoverConfigManager::GetInstance(); }
    template <typename T>
    T* Find(const char* name)
    {
        return Child<T>(&widget, name);
    }
    QLineEdit* Field(const char* name) { return Find<QLineEdit>(name); }
    QString Fields()
    {
        return QStringList({Field("lineEditStartX")->text(), Field("lineEditStartY")->text(),
                            Field("lineEditWidth")->text(), Field("lineEditHeight")->text()})
            .join(' ');
    }
    // Setting the texts alone applies nothing; the click on the button does. A disabled button
    // ignores click, so "checkBoxSetCover" has to be checked before this is called.
    void Type(int x, int y, int width, int height)
    {
        Field("lineEditStartX")->setText(QString::number(x));
        Field("lineEditStartY")->setText(QString::number(y));
        Field("lineEditWidth")->setText(QString::number(width));
        Field("lineEditHeight")->setText(QString::number(height));
        Find<QPushButton>("pushButtonSetCover")->click();
    }

    QGraphicsView view;
    TrimOverlay* overlay = nullptr; // child of the view
    CoverUI widget;
};

TEST_F(CoverTest, TypedRectanglesAreSnappedByTheOverlayAndShownBack)
{
    EXPECT_FALSE(Find<QPushButton>("pushButtonSetCover")->isEnabled());
    Find<QCheckBox>("checkBoxSetCover")->click();
    ASSERT_TRUE(Cover()->IsFillCoverChecked());
    ASSERT_TRUE(Find<QPushButton>("pushButtonSetCover")->isEnabled());
    ASSERT_TRUE(Find<QWidget>("widget")->isEnabled());
    EXPECT_FALSE(overlay->isVisible()) << "the mask shows once the numbers are applied";

    // The corner (5, 7) moves down to (4, 4), the width 30 becomes 32 and the height 101 becomes
    // 100, all multiples of 4. From x = 100 a width of 65536 is cut to 2048 - 100 = 1948. A size
    // of 0 is raised to 32 x 32.
    struct Case {
        int x, y, width, height;
        QRect mask;
    } cases[] = {
        {5, 7, 30, 101, QRect(4, 4, 32, 100)},
        {100, 0, 65536, 64, QRect(100, 0, 1948, 64)}, // limited to the right edge
        {0, 0, 0, 0, QRect(0, 0, 32, 32)},
    };
    for (const Case& c : cases) {
        Type(c.x, c.y, c.width, c.height);
        EXPECT_TRUE(Cover()->IsFillCoverFinished());
        EXPECT_EQ(c.mask, Cover()->GetCoverRect());
        // The fields are compared with the snapped mask and not with what was typed, so the result
        // must have come back to the widget.
        EXPECT_EQ(QString("%1 %2 %3 %4").arg(c.mask.x()).arg(c.mask.y()).arg(c.mask.width()).arg(c.mask.height()),
                  Fields());
        EXPECT_TRUE(overlay->isVisible());
    }
    // Empty fields count as 0.
    Field("lineEditStartX")->clear();
    Find<QPushButton>("pushButtonSetCover")->click();
    EXPECT_EQ(0, Cover()->GetCoverRect().x());
}

TEST_F(CoverTest, TheTwoWaysOfSettingTheMaskExcludeEachOther)
{
    auto* select = Find<QCheckBox>("checkBoxSelectCover");
    auto* set = Find<QCheckBox>("checkBoxSetCover");
    select->click();
    EXPECT_TRUE(Cover()->IsManualCoverChecked());
    EXPECT_TRUE(overlay->isVisible()) << "the overlay waits for the drag";
    EXPECT_FALSE(set->isEnabled());
    EXPECT_FALSE(Find<QWidget>("widget")->isEnabled());
    // Unchecking goes back to no mask at all, which frees the other way of setting it.
    select->click();
    EXPECT_TRUE(Cover()->IsNonCover());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(set->isEnabled());

    set->click();
    EXPECT_FALSE(select->isEnabled());
    // The excluded box is greyed out but keeps its place in the pane.
    EXPECT_TRUE(select->isVisible());
    set->click();
    EXPECT_TRUE(Cover()->IsNonCover());
    EXPECT_TRUE(select->isEnabled());
}

TEST_F(CoverTest, TheSliderSetsTheOpacityInTenthsAndNeverZero)
{
    auto* slider = Find<QSlider>("horizontalSliderTransparency");
    auto* label = Find<QLabel>("labelValueTransparency");
    EXPECT_EQ(7, slider->value()) << "the default opacity 0.7";
    EXPECT_EQ("0.7", label->text());
    // The position is divided by 10, so 3 gives 0.3, while 0 gives 0.2 and keeps the mask visible.
    // Each position differs from the one before, as a slider signals changes only, and the last
    // returns the shared manager to 0.7.
    struct Case {
        int position;
        float opacity;
        const char* text;
    } cases[] = {{3, 0.3f, "0.3"}, {0, 0.2f, "0.2"}, {10, 1.0f, "1.0"}, {7, 0.7f, "0.7"}};
    for (const Case& c : cases) {
        slider->setValue(c.position);
        EXPECT_FLOAT_EQ(c.opacity, Cover()->GetOpacity()) << c.position;
        EXPECT_EQ(c.text, label->text());
    }
}

TEST_F(CoverTest, AResetAsOnOpeningAnotherCameraUnchecksBothAndKeepsTheNumbers)
{
    Find<QCheckBox>("checkBoxSetCover")->click();
    Type(5, 7, 30, 101);
    ASSERT_TRUE(overlay->isVisible());
    // Called on the manager and not on the widget, so the boxes and the overlay can only follow
    // through its signals.
    Cover()->ResetCover();
    EXPECT_TRUE(Cover()->IsNonCover());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxSetCover")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxSelectCover")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxSelectCover")->isEnabled());
    // These are the snapped numbers of the typed 5 7 30 101, left in the fields although the mask
    // is gone.
    EXPECT_EQ("4 4 32 100", Fields());
    EXPECT_FALSE(overlay->isVisible());
}

} // namespace
