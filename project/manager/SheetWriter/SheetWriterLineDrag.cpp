// Dragging out the line-profile graphic with the mouse.
#include "SheetWriter.h"

#include <QMouseEvent>

void SheetWriter::LineProfileMouseMoveEvent(QMouseEvent* event)
{
    if (!lineProfileChecked || !event || lineProfileLine == QLineF())
        return;
    lineProfileLine.setP2(event->localPos());
}
