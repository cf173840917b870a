/*
 * Turns a press and drag on the empty area into a rectangle that is shown as the mask and also
 * sent out on each move, so the selection follows the mouse and does not wait for the release.
 */
#include "IconRenderViewContents.h"

#include <QCursor>
#include <QFrame>
#include <QMouseEvent>

#include <cstdlib>

IconRenderViewContents::IconRenderViewContents(QWidget* parent)
    : QWidget(parent)
{
    m_mask = new QFrame(this);
    m_mask->setObjectName("HVMaskFrame");
    m_mask->setGeometry(0, 0, 200, 100);
    m_mask->hide();
}

void IconRenderViewContents::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit sglShowMenu(QCursor::pos());
        return;
    }
    m_pressed = true;
    m_pressPoint = m_currentPoint = event->pos();
    UpdateMask();
    m_mask->show();
    m_mask->raise();
}

void IconRenderViewContents::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_currentPoint = event->pos();
    UpdateMask();
}

void IconRenderViewContents::mouseReleaseEvent(QMouseEvent*)
{
    m_mask->hide();
}

void IconRenderViewContents::UpdateMask()
{
    // Works for any drag direction: from (50, 40) to (20, 60) gives a rectangle at (20, 40), 30
    // wide and 20 high.
    const QRect rect(qMin(m_pressPoint.x(), m_currentPoint.x()), qMin(m_pressPoint.y(), m_currentPoint.y()),
                     std::abs(m_currentPoint.x() - m_pressPoint.x()), std::abs(m_currentPoint.y() - m_pressPoint.y()));
    m_mask->setGeometry(rect);
    emit sglSelectRect(rect);
}
