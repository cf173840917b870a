#include "ContainerBytes.h"

#include <algorithm>
#include <cmath>

namespace mediacodecs {
namespace bytes {

Fraction NearestFraction(double value, uint64_t most)
{
    if (!(value > 0.0) || most == 0)
        return {};
    // Convergents h / k of the continued fraction, from h-2 / k-2 = 0 / 1
    // and h-1 / k-1 = 1 / 0; stops once one is within 1e-12 of the value.
    uint64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    double rest = value;
    Fraction best;
    for (int term = 0; term < 64; ++term) {
        const double whole = std::floor(rest);
        const auto fits = [&](double t) {
            return t * double(h1) + double(h0) <= double(most) && t * double(k1) + double(k0) <= double(most);
        };
        if (!fits(whole)) {
            // The largest semiconvergent that fits, where it is the nearer.
            double t = whole;
            if (h1 > 0)
                t = std::min(t, std::floor((double(most) - double(h0)) / double(h1)));
            if (k1 > 0)
                t = std::min(t, std::floor((double(most) - double(k0)) / double(k1)));
            if (t >= 1.0) {
                const Fraction semi{uint64_t(t) * h1 + h0, uint64_t(t) * k1 + k0};
                if (best.num == 0 || std::fabs(double(semi.num) / double(semi.den) - value) <
                                         std::fabs(double(best.num) / double(best.den) - value))
                    best = semi;
            }
            break;
        }
        const uint64_t a = uint64_t(whole);
        const uint64_t h2 = a * h1 + h0, k2 = a * k1 + k0;
        h0 = h1;
        h1 = h2;
        k0 = k1;
        k1 = k2;
        if (h1 > 0)
            best = Fraction{h1, k1};
        const double left = rest - whole;
        if (h1 > 0 && std::fabs(double(h1) / double(k1) - value) <= 1e-12 * value)
            break;
        if (left <= 0.0)
            break;
        rest = 1.0 / left;
    }
    return best;
}

} // namespace bytes
} // namespace mediacodecs
