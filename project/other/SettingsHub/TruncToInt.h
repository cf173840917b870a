#pragma once
// Double to int conversion for the spectrum managers (internal header).

#include <climits>
#include <cmath>

namespace settingshub {

// Truncation toward zero that stays defined for values outside int: it
// saturates at the int range, and NaN gives 0.
inline int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

} // namespace settingshub
