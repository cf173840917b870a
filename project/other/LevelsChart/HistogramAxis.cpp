/*
 * Computes round tick values for an axis and the finer grid positions between them. Ticks picks
 * its step with LeadingStep; the caller turns the ticks into pixel positions and passes those to
 * MinorPositions, which expects them in ascending order.
 */
#include "HistogramAxis.h"

#include <limits>

namespace HistogramAxis {

int LeadingStep(int q)
{
    if (q <= 0)
        return 1;
    int power = 1;
    // Divides q instead of multiplying power beyond it, so power cannot overflow. For 85 power
    // ends at 10, and 85 / 10 * 10 gives 80.
    while (q / power >= 10)
        power *= 10;
    return (q / power) * power;
}

QVector<int> Ticks(int a, int b, int n)
{
    if (a == b)
        return {0, a};
    // Computed in 64 bits, because b - a can exceed the range of int.
    const long long span = static_cast<long long>(b) - a + 1;
    const long long q = n > 0 ? span / n : span;
    const int step = LeadingStep(q > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                    : static_cast<int>(q));
    QVector<int> ticks;
    // The first multiple of the step above a: with a = 0, b = 255 and n = 3 the step is 80 and the
    // ticks are 80, 160 and 240.
    long long t = static_cast<long long>(a) + step - ((static_cast<long long>(a) + step) % step);
    for (; t < b; t += step)
        ticks.append(static_cast<int>(t));
    return ticks;
}

QVector<double> MinorPositions(const QVector<double>& positions, double limit)
{
    QVector<double> minor;
    const int n = positions.size();
    if (n < 1)
        return minor;
    // For positions 80, 160, 240 and limit 300, d is 16: 64 down to 16 come first, then four in
    // each gap, then 256, 272 and 288.
    const double d = n == 1 ? positions[0] / 5 : (positions[1] - positions[0]) / 5;
    double p = positions[0] - d;
    for (int k = 0; k < 4 && p > 0; ++k, p -= d)
        minor.append(p);
    for (int j = 0; j + 1 < n; ++j)
        for (int k = 1; k <= 4; ++k)
            minor.append(positions[j] + k * d);
    if (n >= 2) {
        p = positions[n - 1] + d;
        for (int k = 0; k < 4 && p < limit; ++k, p += d)
            minor.append(p);
    }
    return minor;
}

} // namespace HistogramAxis
