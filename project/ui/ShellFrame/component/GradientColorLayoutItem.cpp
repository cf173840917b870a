/*
 * Paints a palette as a row of filled rectangles. The rectangles are computed when the item size
 * is set, so before that nothing is filled; a new palette only triggers a repaint.
 */
#include "GradientColorLayoutItem.h"

#include <QPainter>

GradientColorLayoutItem::GradientColorLayoutItem(QWidget* parent) : ComponentWithBordersItem(parent)
{
    colors.reserve(256);
    for (int i = 0; i < 256; ++i)
        colors.append(QColor(i, i, i));
}

void GradientColorLayoutItem::changedPalette(QVector<QColor> pal)
{
    if (!pal.isSharedWith(colors))
        colors = pal;
    update();
}

void GradientColorLayoutItem::SizeChanged(QSize size)
{
    segments.clear();
    // A width of 400 gives 32 segments of 12 pixels and a last one of 16.
    const int w = size.width() / kSegments;
    const int r = size.width() % kSegments;
    const int b = borderWidth;
    for (int i = 0; i < kSegments; ++i)
        segments.append(QRectF(i * w + b, b, w, size.height()));
    if (r > 0)
        segments.append(QRectF(kSegments * w + b, b, r, size.height()));
}

void GradientColorLayoutItem::DrawContent(QPainter* painter)
{
    // An empty palette or no segments: nothing to fill.
    const int n = segments.size();
    if (n == 0 || colors.isEmpty())
        return;
    // 256 colours over 33 segments give step 7, so the last segment takes colour 224. With fewer
    // colours than segments the step is 0 and the first colour fills them all.
    const int step = colors.size() / n;
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i)
        painter->fillRect(segments[i], QBrush(colors[std::min(i * step, colors.size() - 1)]));
}
