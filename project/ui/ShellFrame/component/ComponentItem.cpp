/*
 * Fixes the paint order for derived items: borders first, then content, so content may cover the
 * frame. The base hooks are empty, and a derived class overrides those it needs.
 */
#include "ComponentItem.h"

#include <QPainter>

ComponentItem::ComponentItem(QWidget* parent) : QWidget(parent) {}

void ComponentItem::SetItemSize(int width, int height)
{
    itemSize = QSize(width, height);
    SizeChanged(itemSize);
}

void ComponentItem::SizeChanged(QSize) {}

void ComponentItem::DrawContent(QPainter*) {}

void ComponentItem::DrawBorders(QPainter*) {}

void ComponentItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    DrawBorders(&painter);
    DrawContent(&painter);
    painter.restore();
}

ComponentWithBordersItem::ComponentWithBordersItem(QWidget* parent) : ComponentItem(parent) {}

void ComponentWithBordersItem::DrawBorders(QPainter* painter)
{
    painter->setPen(QPen(borderColor, borderWidth));
    painter->setBrush(Qt::NoBrush);
    // An outline extends past its rectangle by the pen width: 400 minus 1 covers exactly 400
    // pixels.
    painter->drawRect(QRect(0, 0, itemSize.width() - borderWidth, itemSize.height() - borderWidth));
}
