// Grey-value profiles along a line or across a rectangle of a frame.
#include "FormatBridge.h"
#include "FrameSamples.h"

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace formatbridge;

// Values are appended, so the caller clears the list if it wants this line alone.
bool FormatBridge::CalculateLineProfileLineData(const _tagHVCAM_FRAME& frame, const QPointF& start,
                                                const QPointF& end, QList<double>& values)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid())
        return false;
    const long x0 = std::lround(start.x()), y0 = std::lround(start.y());
    const long x1 = std::lround(end.x()), y1 = std::lround(end.y());
    // One step per pixel along the longer axis: (0,0) to (4,2) takes 4 steps and visits y = 0, 1,
    // 1, 2, 2. Equal ends give 0 steps and one point, which the tests below keep from dividing by
    // zero.
    const long steps = std::max(std::labs(x1 - x0), std::labs(y1 - y0));
    for (long i = 0; i <= steps; ++i) {
        const long x = steps ? x0 + std::lround(double(x1 - x0) * i / steps) : x0;
        const long y = steps ? y0 + std::lround(double(y1 - y0) * i / steps) : y0;
        // Points outside the frame are skipped, so the list can be shorter than the line, or get
        // nothing although the result is true.
        if (x >= 0 && y >= 0 && x < view.width && y < view.height)
            values.append(view.Value(int(x), int(y)));
    }
    return true;
}

bool FormatBridge::CalculateLineProfileRectData(const _tagHVCAM_FRAME& frame, const QPointF& first,
                                                const QPointF& second, QList<double>& values)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid())
        return false;
    // Corners outside move to the nearest edge, so at least one column and row remain.
    auto clampTo = [](double v, int size) { return int(std::clamp<long>(std::lround(v), 0, size - 1)); };
    const int left = clampTo(std::min(first.x(), second.x()), view.width);
    const int right = clampTo(std::max(first.x(), second.x()), view.width);
    const int top = clampTo(std::min(first.y(), second.y()), view.height);
    const int bottom = clampTo(std::max(first.y(), second.y()), view.height);
    for (int x = left; x <= right; ++x) {
        double sum = 0.0;
        for (int y = top; y <= bottom; ++y)
            sum += view.Value(x, y);
        // One mean per column, from left to right: columns 10 to 12 give three values.
        values.append(sum / (bottom - top + 1));
    }
    return true;
}
