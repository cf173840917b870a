#pragma once

#include <QPoint>
#include <QWidget>

#include "iconrender_export.h"

class QFrame;

// The grid's scroll contents: draws the rubber band ("HVMaskFrame") and turns
// presses on the empty area into selection rectangles and menu requests.
class ICONRENDER_EXPORT IconRenderViewContents : public QWidget
{
    Q_OBJECT

public:
    explicit IconRenderViewContents(QWidget* parent);

    void ClearPressed() { m_pressed = false; }
    QFrame* GetMask() const { return m_mask; }

signals:
    void sglShowMenu(QPoint p);
    void sglSelectRect(QRect rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void UpdateMask();

    QFrame* m_mask = nullptr;
    bool m_pressed = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
};
