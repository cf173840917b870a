// The frameless main window's own frame: the resize regions and cursors as
// tables, and moving, resizing, restoring and maximising driven by
// synthetic mouse events on a frameless window that carries the title bar
// the way the main widget does.
#include "CHLHelperFrameLess.h"
#include "CommonKit.h"
#include "ShellTestSupport.h"
#include "TitleBar.h"
#include "TitleBarWindow.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

using Region = CHLHelperFrameLess::Region;

const QRect kFrame(100, 100, 800, 600); // inclusive edges 100..899 x 100..699

TEST(FrameLessRegion, PointsOnEachEdgeCornerAndTheTwoPixelRightZone)
{
    const int b = 4;
    struct Case
    {
        QPoint p;
        unsigned bits;
    };
    const Case cases[] = {
        {{100, 300}, Region::RegionLeft},
        {{100 + b, 300}, Region::RegionLeft},
        {{101 + b, 300}, 0},
        {{899, 300}, Region::RegionRight},
        {{898, 300}, Region::RegionRight},
        {{897, 300}, 0}, // the right zone is two pixels wide, not the border
        {{500, 100}, Region::RegionTop},
        {{500, 100 + b}, Region::RegionTop},
        {{500, 101 + b}, 0},
        {{500, 699}, Region::RegionBottom},
        {{500, 699 - b}, Region::RegionBottom},
        {{500, 698 - b}, 0},
        {{100, 100}, Region::RegionTop | Region::RegionLeft},
        {{100, 699}, Region::RegionBottom | Region::RegionLeft},
        {{899, 100}, Region::RegionTop | Region::RegionRight},
        {{899, 699}, Region::RegionBottom | Region::RegionRight},
        {{500, 400}, 0},
        {{99, 400}, 0},
        {{900, 400}, 0},
        {{500, 700}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bits, CHLHelperFrameLess::RegionOf(kFrame, c.p, b)) << c.p.x() << "," << c.p.y();
}

TEST(FrameLessRegion, EachRegionValueHasItsCursor)
{
    struct Case
    {
        unsigned region;
        bool resize;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {0, false, Qt::ArrowCursor},
        {1, true, Qt::SizeVerCursor},
        {2, true, Qt::SizeVerCursor},
        {3, false, Qt::ArrowCursor},
        {4, true, Qt::SizeHorCursor},
        {5, true, Qt::SizeFDiagCursor},
        {6, true, Qt::SizeBDiagCursor},
        {8, true, Qt::SizeHorCursor},
        {9, true, Qt::SizeBDiagCursor},
        {10, true, Qt::SizeFDiagCursor},
        {12, false, Qt::ArrowCursor},
        {15, false, Qt::ArrowCursor},
    };
    QWidget widget;
    CHLHelperFrameLess frame(nullptr, &widget);
    for (const Case& c : cases) {
        Qt::CursorShape shape = Qt::ArrowCursor;
        EXPECT_EQ(c.resize, CHLHelperFrameLess::CursorShapeOf(c.region, shape)) << c.region;
        // On the widget: a resize cursor is set, any other value takes back
        // the one set before.
        widget.setCursor(Qt::SizeAllCursor);
        frame.UpdateCursorShape(5);
        frame.UpdateCursorShape(c.region);
        EXPECT_EQ(c.shape, widget.cursor().shape()) << c.region;
    }
}

TEST(FrameLessRegion, ResizedFrameKeepsTheFixedEdgeBelowTheMinimum)
{
    const QSize minimum(400, 300);
    struct Case
    {
        QPoint p;
        unsigned region;
        QRect expected;
    };
    const Case cases[] = {
        {{200, 300}, Region::RegionLeft, QRect(QPoint(200, 100), QPoint(899, 699))},
        // Dragged past the minimum from the left: the left edge stays, and
        // the right edge never moves.
        {{600, 300}, Region::RegionLeft, kFrame},
        {{700, 300}, Region::RegionRight, QRect(QPoint(100, 100), QPoint(700, 699))},
        {{300, 300}, Region::RegionRight, kFrame},
        {{500, 300}, Region::RegionTop, QRect(QPoint(100, 300), QPoint(899, 699))},
        {{500, 500}, Region::RegionTop, kFrame},
        {{500, 200}, Region::RegionBottom, kFrame},
        {{50, 50}, Region::RegionTop | Region::RegionLeft, QRect(QPoint(50, 50), QPoint(899, 699))},
        // Only the height is too small: the width still follows.
        {{300, 650}, Region::RegionTop | Region::RegionLeft, QRect(QPoint(300, 100), QPoint(899, 699))},
        // Crossed edges: no rectangle at all.
        {{950, 300}, Region::RegionLeft, QRect()},
        {{50, 300}, Region::RegionRight, QRect()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CHLHelperFrameLess::ResizedFrame(kFrame, c.p, c.region, minimum))
            << c.p.x() << "," << c.p.y() << " region " << c.region;
}

TEST(FrameLessRegion, SettersScaleAndIgnoreNegativeValues)
{
    QWidget widget;
    CHLHelperFrameLess frame(nullptr, &widget);
    EXPECT_EQ(CommonKit::GetDpiTransfer(4), frame.GetBorderWidth());
    EXPECT_EQ(CommonKit::GetDpiTransfer(30), frame.GetTitleHeight());
    frame.SetBorderWidth(8);
    frame.SetTitleHeight(40);
    frame.SetBorderWidth(-1);
    frame.SetTitleHeight(-5);
    EXPECT_EQ(CommonKit::GetDpiTransfer(8), frame.GetBorderWidth());
    EXPECT_EQ(CommonKit::GetDpiTransfer(40), frame.GetTitleHeight());
}

TEST(FrameLessRegion, TheWidgetGetsItsAttributesAndFlagsBack)
{
    QWidget widget(nullptr, Qt::FramelessWindowHint);
    {
        CHLHelperFrameLess frame(nullptr, &widget);
        EXPECT_TRUE(widget.testAttribute(Qt::WA_MouseTracking));
        EXPECT_TRUE(widget.testAttribute(Qt::WA_Hover));
        widget.setWindowFlags(widget.windowFlags() | Qt::WindowStaysOnTopHint);
    }
    EXPECT_FALSE(widget.testAttribute(Qt::WA_MouseTracking));
    EXPECT_FALSE(widget.testAttribute(Qt::WA_Hover));
    EXPECT_FALSE(widget.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Synthetic mouse events on the frameless window with its title bar.
class FrameLessWindow : public ::testing::Test, protected TitleBarWindow
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Build(QRect(100, 100, 500, 400), QSize(300, 200)));
        Settle();
    }

    static void Settle() { QCoreApplication::processEvents(); }

    void Mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint local = window->mapFromGlobal(global);
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(window.get(), &event);
        Settle();
    }
    void Press(const QPoint& global) { Mouse(QEvent::MouseButtonPress, global); }
    void MoveTo(const QPoint& global) { Mouse(QEvent::MouseMove, global); }
    void Release(const QPoint& global) { Mouse(QEvent::MouseButtonRelease, global); }
    void Hover(const QPoint& global)
    {
        const QPoint local = window->mapFromGlobal(global);
        QHoverEvent event(QEvent::HoverMove, local, local);
        QApplication::sendEvent(window.get(), &event);
    }

    QString MaximizeButtonName() const { return MaximizeButton()->objectName(); }
    // A point on the title bar, clear of the buttons and the edges.
    QPoint OnTitle(int x = 200) const { return window->frameGeometry().topLeft() + QPoint(x, titleBar->height() / 2); }
};

TEST_F(FrameLessWindow, DraggingTheTitleMovesTheWindowAndStopsAboveTheBottomOfTheScreen)
{
    const QPoint start = OnTitle();
    Press(start);
    MoveTo(start + QPoint(40, 30));
    EXPECT_EQ(QPoint(140, 130), window->frameGeometry().topLeft());
    EXPECT_EQ(QSize(500, 400), window->size());

    MoveTo(start + QPoint(10, 5000));
    const int lowest = CommonKit::GetScreenHeight(1.0) - CommonKit::GetActualSize(10);
    EXPECT_EQ(QPoint(110, lowest), window->frameGeometry().topLeft());
    Release(start + QPoint(10, 5000));

    // Moves without a pressed button move nothing; a press below the title
    // does not drag either.
    MoveTo(start + QPoint(100, 100));
    EXPECT_EQ(QPoint(110, lowest), window->frameGeometry().topLeft());
    const QPoint body = window->frameGeometry().topLeft() + QPoint(200, 200);
    Press(body);
    MoveTo(body - QPoint(0, 100));
    Release(body - QPoint(0, 100));
    EXPECT_EQ(QPoint(110, lowest), window->frameGeometry().topLeft());
}

TEST_F(FrameLessWindow, DraggingAMaximisedWindowRestoresItUnderTheCursor)
{
    titleBar->slotSwitchNormalAndMaximized();
    Settle();
    ASSERT_TRUE(window->isMaximized());
    EXPECT_EQ("app_restore", MaximizeButtonName());
    const QRect maximised = window->frameGeometry();
    EXPECT_TRUE(maximised.contains(CommonKit::GetMaximizedRect()));

    const QPoint grip(maximised.left() + 300, maximised.top() + 10);
    Press(grip);
    EXPECT_TRUE(window->isMaximized()) << "a press alone restores nothing";
    MoveTo(grip + QPoint(5, 5));
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ("app_maximize", MaximizeButtonName());
    EXPECT_EQ(QSize(500, 400), window->size());

    // The cursor keeps its relative place (as at the move that restored the
    // window) across a title of 1024 scaled pixels.
    const int offsetX = 305 * CommonKit::GetDpiTransfer(1024) / maximised.width();
    MoveTo(QPoint(700, 60));
    EXPECT_EQ(QPoint(700 - offsetX, 60 - 15), window->frameGeometry().topLeft());
    Release(QPoint(700, 60));
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(FrameLessWindow, ADropOnTheTopScreenRowMaximisesAndOneRowLowerDoesNot)
{
    QPoint grip = OnTitle();
    Press(grip);
    MoveTo(QPoint(grip.x(), 1));
    Release(QPoint(grip.x(), 1));
    EXPECT_FALSE(window->isMaximized());

    grip = OnTitle();
    Press(grip);
    MoveTo(QPoint(grip.x(), 0));
    Release(QPoint(grip.x(), 0));
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ("app_restore", MaximizeButtonName());

    // A release without a press before it does nothing.
    titleBar->slotSwitchNormalAndMaximized();
    Settle();
    ASSERT_FALSE(window->isMaximized());
    Release(QPoint(grip.x(), 0));
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(FrameLessWindow, ResizingBelowTheMinimumWidthKeepsTheEdgeThatWasNotDragged)
{
    const QRect start = window->frameGeometry(); // 100,100 500 x 400, minimum 300 x 200
    const int y = start.top() + 200;

    // From the left: a drag to a width of 350 resizes, one to 250 keeps the
    // left edge where it was.
    Hover(QPoint(start.left() + 1, y));
    EXPECT_EQ(Qt::SizeHorCursor, window->cursor().shape());
    Press(QPoint(start.left() + 1, y));
    MoveTo(QPoint(start.right() - 349, y));
    EXPECT_EQ(QRect(QPoint(start.right() - 349, start.top()), start.bottomRight()), window->frameGeometry());
    MoveTo(QPoint(start.right() - 249, y));
    EXPECT_EQ(QRect(QPoint(start.right() - 349, start.top()), start.bottomRight()), window->frameGeometry());
    Release(QPoint(start.right() - 249, y));

    // From the right: the right edge stays where it was.
    const QRect narrowed = window->frameGeometry();
    Hover(QPoint(narrowed.right(), y));
    EXPECT_EQ(Qt::SizeHorCursor, window->cursor().shape());
    Press(QPoint(narrowed.right(), y));
    MoveTo(QPoint(narrowed.left() + 100, y));
    EXPECT_EQ(narrowed, window->frameGeometry());
    MoveTo(QPoint(narrowed.left() + 399, y));
    EXPECT_EQ(QRect(narrowed.topLeft(), QPoint(narrowed.left() + 399, narrowed.bottom())), window->frameGeometry());
    Release(QPoint(narrowed.left() + 399, y));

    // The bottom-right corner takes both edges.
    const QRect wide = window->frameGeometry();
    Hover(wide.bottomRight());
    EXPECT_EQ(Qt::SizeFDiagCursor, window->cursor().shape());
    Press(wide.bottomRight());
    MoveTo(wide.bottomRight() + QPoint(20, 30));
    EXPECT_EQ(QRect(wide.topLeft(), wide.bottomRight() + QPoint(20, 30)), window->frameGeometry());
    Release(wide.bottomRight() + QPoint(20, 30));

    // Away from the edges the cursor is taken back.
    Hover(window->frameGeometry().center());
    EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape());
}

TEST_F(FrameLessWindow, MaximisedAndFullScreenWindowsGetNoResizeCursorAndEdgeDragsDoNotResize)
{
    for (bool fullScreen : {false, true}) {
        if (fullScreen)
            window->showFullScreen();
        else
            titleBar->slotSwitchNormalAndMaximized();
        Settle();
        const QRect geometry = window->frameGeometry();
        const QPoint edge(geometry.left() + 1, geometry.center().y());
        Hover(edge);
        EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape()) << fullScreen;
        MoveTo(edge);
        EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape()) << fullScreen;
        Press(edge);
        MoveTo(edge + QPoint(100, 0));
        Release(edge + QPoint(100, 0));
        EXPECT_EQ(geometry, window->frameGeometry()) << fullScreen;
        EXPECT_EQ(0u, frame->GetRegion()) << fullScreen;
        window->showNormal();
        Settle();
    }
}

TEST_F(FrameLessWindow, AnEdgeRegionLeftOverFromTheNormalWindowNeitherShowsNorResizesOnceMaximised)
{
    const QRect normal = window->frameGeometry();
    const QPoint edge(normal.left() + 1, normal.center().y());
    Hover(edge);
    ASSERT_EQ(Qt::SizeHorCursor, window->cursor().shape());
    // Maximised from the keyboard or the task bar: the cursor still shows
    // the resize arrow until the next hover, and a press on the old edge
    // must not resize the maximised window.
    titleBar->slotSwitchNormalAndMaximized();
    Settle();
    const QRect maximised = window->frameGeometry();
    Press(edge);
    EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape());
    MoveTo(edge + QPoint(50, 0));
    Release(edge + QPoint(50, 0));
    EXPECT_EQ(maximised, window->frameGeometry());
}

} // namespace
