#pragma once
// Tick values and minor grid positions of the histogram axes. Pure functions.

#include "levelschart_export.h"

#include <QVector>

namespace HistogramAxis {

// Ticks between a and b for about n intervals: the step is the leading digit
// of (b - a + 1) / n times its power of ten (85 -> 80, 2500 -> 2000, 7 -> 7);
// the ticks are the multiples of the step above a and below b. a == b gives
// the list {0, a}.
LEVELSCHART_EXPORT QVector<int> Ticks(int a, int b, int n);
// The leading-digit step of q (1 for q <= 0).
LEVELSCHART_EXPORT int LeadingStep(int q);
// Up to 4 minor positions before the first tick (above 0), 4 between each
// pair of ticks and up to 4 after the last (below `limit`, only with two or
// more ticks); the spacing is a fifth of the first interval.
LEVELSCHART_EXPORT QVector<double> MinorPositions(const QVector<double>& positions, double limit);

} // namespace HistogramAxis
