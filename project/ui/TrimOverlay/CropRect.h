#pragma once
// The movable, resizable rectangle of the selection overlay: drag inside to
// move it, drag within 7 pixels of an edge to resize it (across the opposite
// edge too), roll the wheel to grow or shrink it around its centre. It stays
// inside its parent and draws nothing itself. GUI thread only.

#include "trimoverlay_export.h"

#include <QFrame>

class TRIMOVERLAY_EXPORT CropRect : public QFrame
{
    Q_OBJECT
public:
    explicit CropRect(QWidget* parent);

signals:
    void signalRegionSelectFinished();
    void signalSelectRegionChanged();
    void signalUpdateMousePosition(QPoint point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateEdgeCursor(const QPoint& local);
    void ResizeByEdges(const QPoint& local);
    void RepaintParent();

    QPoint pressPoint;
    bool pressed = false;
    bool onLeft = false;
    bool onRight = false;
    bool onTop = false;
    bool onBottom = false;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
