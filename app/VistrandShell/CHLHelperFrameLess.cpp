/*
 * Lets a window without a system frame be moved, resized and restored with the mouse by filtering
 * its events. Hover and idle moves work out which border the cursor is on and set its shape; a
 * left press records the region, the title hit and the drag offset, which later moves use until
 * the release clears the press. The geometry itself is computed by functions that depend only on
 * their arguments. Switching between normal and maximized is only requested through a signal, so a
 * receiver has to carry it out.
 */
#include "CHLHelperFrameLess.h"

#include "CommonKit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Width of the right resize zone, whatever the border width.
constexpr int kRightZone = 2;
// Title width on which a restored window keeps the cursor's relative place.
constexpr int kRestoredTitleWidth = 1024;
// Part of the title that stays above the bottom of the screen.
constexpr int kTitleKeptVisible = 10;

// The prefix test also accepts platform names such as "wayland-egl".
bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::Edges EdgesOf(unsigned region)
{
    Qt::Edges edges;
    if (region & CHLHelperFrameLess::RegionTop)
        edges |= Qt::TopEdge;
    if (region & CHLHelperFrameLess::RegionBottom)
        edges |= Qt::BottomEdge;
    if (region & CHLHelperFrameLess::RegionLeft)
        edges |= Qt::LeftEdge;
    if (region & CHLHelperFrameLess::RegionRight)
        edges |= Qt::RightEdge;
    return edges;
}

} // namespace

CHLHelperFrameLess::CHLHelperFrameLess(QObject* parent, QWidget* widget)
    : QObject(parent), titleHeight(CommonKit::GetDpiTransfer(30)), borderWidth(CommonKit::GetDpiTransfer(4)),
      widget(widget), savedFlags(widget ? widget->windowFlags() : Qt::WindowFlags())
{
    if (!widget)
        return;
    // Mouse tracking delivers moves while no button is down, and WA_Hover delivers the hover
    // moves; the cursor shape over the borders depends on them.
    widget->setAttribute(Qt::WA_MouseTracking);
    widget->setAttribute(Qt::WA_Hover);
}

CHLHelperFrameLess::~CHLHelperFrameLess()
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_MouseTracking, false);
    widget->setAttribute(Qt::WA_Hover, false);
    // Setting window flags hides a visible widget in Qt, so it is done only when they really
    // differ.
    if (widget->windowFlags() != savedFlags)
        widget->setWindowFlags(savedFlags);
}

void CHLHelperFrameLess::SetBorderWidth(int width)
{
    // Negative widths are ignored. A stored 0 still leaves a one pixel zone at the left, top and
    // bottom, because RegionOf includes both ends of its ranges.
    if (width >= 0)
        borderWidth = CommonKit::GetDpiTransfer(width);
}

void CHLHelperFrameLess::SetTitleHeight(int height)
{
    // Negative heights are ignored; with a stored 0 no press inside the widget counts as on the
    // title.
    if (height >= 0)
        titleHeight = CommonKit::GetDpiTransfer(height);
}

bool CHLHelperFrameLess::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        HandleMousePressEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        HandleMouseReleaseEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        HandleMouseMoveEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        HandleLeaveEvent(event);
        break;
    case QEvent::HoverMove:
        HandleHoverMoveEvent(static_cast<QHoverEvent*>(event));
        break;
    default:
        break;
    }
    // The base class returns false, so the widget still receives each event after it was handled
    // here.
    return QObject::eventFilter(object, event);
}

// --- Pure geometry ---------------------------------------------------------------------

unsigned CHLHelperFrameLess::RegionOf(const QRect& frame, const QPoint& p, int border)
{
    // Takes global coordinates. With left() at 100 and a border of 4, x from 100 to 104 is the
    // left zone; with right() at 499, only 498 and 499 are the right zone. Left is tested before
    // right and top before bottom, so one call never yields two opposite edges, even on a tiny
    // frame. A corner gives two bits.
    unsigned bits = 0;
    if (p.x() >= frame.left() && p.x() <= frame.left() + border)
        bits |= RegionLeft;
    else if (p.x() >= frame.right() - (kRightZone - 1) && p.x() <= frame.right())
        bits |= RegionRight;
    if (p.y() >= frame.top() && p.y() <= frame.top() + border)
        bits |= RegionTop;
    else if (p.y() >= frame.bottom() - border && p.y() <= frame.bottom())
        bits |= RegionBottom;
    return bits;
}

bool CHLHelperFrameLess::CursorShapeOf(unsigned region, Qt::CursorShape& shape)
{
    // The shape is left untouched when the result is false, which covers region 0 as well.
    switch (region) {
    case RegionTop:
    case RegionBottom:
        shape = Qt::SizeVerCursor;
        return true;
    case RegionLeft:
    case RegionRight:
        shape = Qt::SizeHorCursor;
        return true;
    case RegionTop | RegionLeft:
    case RegionBottom | RegionRight:
        shape = Qt::SizeFDiagCursor;
        return true;
    case RegionBottom | RegionLeft:
    case RegionTop | RegionRight:
        shape = Qt::SizeBDiagCursor;
        return true;
    default:
        return false;
    }
}

QRect CHLHelperFrameLess::ResizedFrame(const QRect& frame, const QPoint& p, unsigned region, const QSize& minimum)
{
    QRect rect = frame;
    if (region & RegionTop)
        rect.setTop(p.y());
    if (region & RegionBottom)
        rect.setBottom(p.y());
    if (region & RegionLeft)
        rect.setLeft(p.x());
    if (region & RegionRight)
        rect.setRight(p.x());
    // The cursor has crossed the opposite edge, so there is no usable frame; the null rectangle
    // tells ResizeWidget to skip this move.
    if (!rect.isValid())
        return QRect();
    // Below the minimum the dragged edge returns to where it was, not to the minimum itself. With
    // a frame from 0 to 399 and a minimum of 300, dragging the right edge to 200 gives a width of
    // 201, so right goes back to 399. An unchanged left edge shows that the right one was dragged.
    if (rect.width() < minimum.width()) {
        if (rect.left() == frame.left())
            rect.setRight(frame.right());
        else
            rect.setLeft(frame.left());
    }
    if (rect.height() < minimum.height()) {
        if (rect.top() == frame.top())
            rect.setBottom(frame.bottom());
        else
            rect.setTop(frame.top());
    }
    return rect;
}

// --- Cursor ------------------------------------------------------------------------------

bool CHLHelperFrameLess::IsMaximizedOrFullScreen() const
{
    return widget->isFullScreen() || widget->isMaximized();
}

void CHLHelperFrameLess::UnsetChangedCursor()
{
    // The flag keeps a cursor that was not set here from being removed on every move.
    if (!cursorChanged)
        return;
    widget->unsetCursor();
    cursorChanged = false;
}

void CHLHelperFrameLess::CalculateCursorRegion(const QPoint& p)
{
    if (!widget)
        return;
    if (IsMaximizedOrFullScreen()) {
        UnsetChangedCursor();
        return;
    }
    // Bits are added to those already in region, so a caller that wants a fresh result clears it
    // first.
    region |= RegionOf(widget->frameGeometry(), p, borderWidth);
}

void CHLHelperFrameLess::UpdateCursorShape(unsigned value)
{
    if (!widget)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (CursorShapeOf(value, shape)) {
        widget->setCursor(shape);
        cursorChanged = true;
    } else {
        UnsetChangedCursor();
    }
}

// --- Events ------------------------------------------------------------------------------

void CHLHelperFrameLess::HandleHoverMoveEvent(QHoverEvent* event)
{
    // During a drag the region must stay as it was at the press, or the edge being pulled could
    // change midway.
    if (leftPressed || !resizable || !widget)
        return;
    region = 0;
    CalculateCursorRegion(widget->mapToGlobal(event->pos()));
    UpdateCursorShape(region);
}

void CHLHelperFrameLess::HandleLeaveEvent(QEvent*)
{
    // A fast drag can take the cursor outside the widget; the resize shape is kept until the
    // button is up.
    if (leftPressed || !widget)
        return;
    widget->unsetCursor();
    cursorChanged = false;
}

void CHLHelperFrameLess::HandleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !widget)
        return;
    if (IsMaximizedOrFullScreen())
        UnsetChangedCursor();
    leftPressed = true;
    pressedOnTitle = event->pos().y() < titleHeight;
    CalculateCursorRegion(event->globalPos());
    // Distance from the frame's corner to the cursor; subtracting it on later moves keeps the
    // grabbed point under the cursor.
    dragOffset = event->globalPos() - widget->frameGeometry().topLeft();
    // Wayland clients cannot place their own windows, so the compositor runs the drag. The release
    // may then never reach the widget, hence the press state is dropped at once.
    if (OnWayland() && StartSystemDrag()) {
        leftPressed = false;
        pressedOnTitle = false;
    }
}

bool CHLHelperFrameLess::StartSystemDrag()
{
    QWindow* handle = widget->windowHandle();
    if (!handle)
        return false;
    // Resizing is tried before moving, because the top border overlaps the title.
    if (resizable && region != 0 && !IsMaximizedOrFullScreen())
        return handle->startSystemResize(EdgesOf(region));
    if (movable && pressedOnTitle)
        return handle->startSystemMove();
    return false;
}

void CHLHelperFrameLess::HandleMouseMoveEvent(QMouseEvent* event)
{
    if (!widget)
        return;
    const QPoint global = event->globalPos();
    if (leftPressed) {
        if (pressedOnTitle && IsMaximizedOrFullScreen()) {
            // Restore, then keep the cursor at the same relative place across
            // the restored title.
            const QRect frame = widget->frameGeometry();
            // Measured before the signal, as a directly connected slot may change the geometry. At
            // x 960 of a 1920 wide window, with a transferred width of 1024, the new offset is
            // 512. The window itself moves only from the next event on.
            const int width = qMax(1, widget->width());
            const QPoint inFrame = global - frame.topLeft();
            emit signalSwitchNormalAndMaximized();
            dragOffset = QPoint(inFrame.x() * CommonKit::GetDpiTransfer(kRestoredTitleWidth) / width, inFrame.y());
        } else if (resizable && region != 0 && !IsMaximizedOrFullScreen()) {
            ResizeWidget(global, region);
        } else if (movable && pressedOnTitle) {
            QPoint position = global - dragOffset;
            // On a 1080 high screen with 10 kept visible, y stops at 1070, so the title can still
            // be grabbed. The other directions are not limited.
            const int lowest = CommonKit::GetScreenHeight(1.0) - CommonKit::GetActualSize(kTitleKeptVisible);
            position.setY(qMin(position.y(), lowest));
            widget->move(position);
        }
        return;
    }
    if (resizable) {
        region = 0;
        CalculateCursorRegion(global);
        UpdateCursorShape(region);
    }
}

void CHLHelperFrameLess::ResizeWidget(const QPoint& p, unsigned edges)
{
    const QRect frame = widget->frameGeometry();
    const QRect resized = ResizedFrame(frame, p, edges, widget->minimumSize());
    if (!resized.isValid())
        return;
    // The frame's margins (none for a frameless window) stay outside the
    // widget's own geometry.
    const QRect inner = widget->geometry();
    // setGeometry excludes the frame while the resized rectangle includes it. With the frame's top
    // at 100 and the inner top at 130, a new frame top of 80 gives an inner top of 110.
    widget->setGeometry(resized.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                                         inner.right() - frame.right(), inner.bottom() - frame.bottom()));
}

void CHLHelperFrameLess::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !widget)
        return;
    // Letting go on the top row of the screen asks for maximizing. The check needs leftPressed, so
    // it has to precede the reset below.
    if (event->globalPos().y() == 0 && leftPressed && !widget->isMaximized())
        emit signalSwitchNormalAndMaximized();
    leftPressed = false;
    pressedOnTitle = false;
}
