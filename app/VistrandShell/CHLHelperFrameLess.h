#pragma once
// Stands in for the system frame of the frameless main window: an event
// filter on the window that moves it when its title area is dragged,
// resizes it from its edges and corners with the matching resize cursors,
// restores a maximised window when its title is dragged away and asks for
// maximising when the window is dropped on the top row of the screen.
//
// On X11 (and offscreen) the window is moved and resized with move() and
// setGeometry(); on Wayland, where a client cannot place its own window, a
// press on the title or an edge hands the drag to the compositor
// (QWindow::startSystemMove / startSystemResize).
//
// GUI thread only. The filter never swallows an event: the window receives
// every event as well.

#include "vistrandshell_export.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QEvent;
class QHoverEvent;
class QMouseEvent;
class QWidget;

class VISTRANDSHELL_EXPORT CHLHelperFrameLess : public QObject
{
    Q_OBJECT
public:
    // Edge bits of a cursor region (corners are two bits).
    enum Region : unsigned {
        RegionTop = 1,
        RegionBottom = 2,
        RegionLeft = 4,
        RegionRight = 8,
    };

    // Turns on mouse tracking and hover events on `widget`, whose owner
    // installs this object as its event filter; the destructor takes them
    // back and restores the widget's window flags as they were at
    // construction.
    CHLHelperFrameLess(QObject* parent, QWidget* widget);
    ~CHLHelperFrameLess() override;

    // Width of the resize zone at the left, top and bottom edges and height
    // of the title area, both in 96-DPI pixels; negative values are ignored.
    void SetBorderWidth(int width);
    void SetTitleHeight(int height);
    int GetBorderWidth() const { return borderWidth; }
    int GetTitleHeight() const { return titleHeight; }
    void SetMovable(bool on) { movable = on; }
    void SetResizable(bool on) { resizable = on; }

    bool eventFilter(QObject* object, QEvent* event) override;

    // The edge bits of the global point `p` for a window whose frame is
    // `frame`: left within `border` pixels of the left edge, right on the
    // last two pixel columns, top and bottom within `border` pixels.
    static unsigned RegionOf(const QRect& frame, const QPoint& p, int border);
    // The resize cursor of a region; false for a region that has none.
    static bool CursorShapeOf(unsigned region, Qt::CursorShape& shape);
    // The frame after dragging the edges named by `region` to `p`, or an
    // invalid rectangle when the edges would cross. A width (height) below
    // the minimum puts the moved edge back, so the other edge never moves.
    static QRect ResizedFrame(const QRect& frame, const QPoint& p, unsigned region, const QSize& minimum);

    // Adds the edge bits of the global point `p` to the stored region (none
    // for a maximised or full-screen window, whose resize cursor is taken
    // back).
    void CalculateCursorRegion(const QPoint& p);
    // Sets the resize cursor of `region` on the window, or takes back the
    // one this object set.
    void UpdateCursorShape(unsigned region);
    unsigned GetRegion() const { return region; }
    void ClearRegion() { region = 0; }

signals:
    // Maximise a normal window or restore a maximised one (connected to the
    // title bar).
    void signalSwitchNormalAndMaximized();

protected slots:
    virtual void HandleMouseMoveEvent(QMouseEvent* event);
    virtual void HandleMousePressEvent(QMouseEvent* event);
    virtual void HandleHoverMoveEvent(QHoverEvent* event);
    virtual void HandleLeaveEvent(QEvent* event);
    virtual void HandleMouseReleaseEvent(QMouseEvent* event);

private:
    bool IsMaximizedOrFullScreen() const;
    void UnsetChangedCursor();
    void ResizeWidget(const QPoint& p, unsigned edges);
    // Wayland: hands the press to the compositor; true when it took it.
    bool StartSystemDrag();

    bool movable = true;
    bool resizable = true;
    bool cursorChanged = false;
    bool leftPressed = false;
    bool pressedOnTitle = false;
    int titleHeight;
    int borderWidth;
    unsigned region = 0;
    QPoint dragOffset;
    QWidget* widget;
    Qt::WindowFlags savedFlags;
};
