/*
 * Lists the integer points of a segment with additions and comparisons only, once its ends are
 * truncated.
 */
#include "ShapeMath.h"

#include <cstdlib>

void ShapeMath::CalculateCoordinateListOnLine(const QPointF& p1, const QPointF& p2, QVector<QPoint>& list)
{
    list.clear();
    int x = int(p1.x());
    int y = int(p1.y());
    const int x1 = int(p2.x());
    const int y1 = int(p2.y());
    const int dx = std::abs(x1 - x);
    const int dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1;
    const int sy = y < y1 ? 1 : -1;
    int error = dx + dy;
    list.reserve(qMax(dx, -dy) + 1);
    for (;;) {
        list.append(QPoint(x, y));
        if (x == x1 && y == y1)
            break;
        // Taken once for both tests, so one pass can step on both axes: (0,0) to (4,4) starts with
        // error 0 and moves diagonally each time.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}
