/*
 * Computes zoom factors and the visible image part from plain numbers, without any state.
 * MinimumScale() supplies the lower limit that the other zoom functions take, and 0 from it means
 * there is no usable image, in which case both step functions leave the scale or its limits alone.
 * ForCode() picks the function for a toolbar code.
 */
#include "ZoomModel.h"

#include <algorithm>
#include <cmath>

namespace ZoomModel {

// A 1024 x 512 image gives 256 / 1024 = 0.25. For 10000 x 10 the factor 0.0256 would leave the
// short side 0.256 pixels high, so the result is 1 / 10.
double MinimumScale(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0.0;
    const double m = std::min(256.0 / height, 256.0 / width);
    // A long thin image would otherwise shrink its short side below one
    // pixel (and the view to nothing): the short side stops at one pixel.
    const int shortSide = std::min(width, height);
    return shortSide * m < 1.0 ? 1.0 / shortSide : m;
}

double ZoomIn(double current, double minimum)
{
    // A minimum of 0 would keep the halving loop below running forever; the negated test also
    // catches NaN.
    if (!(minimum > 0.0))
        return current;
    const double target = std::min(kMaximumScale, 2.0 * current);
    double step = kMaximumScale;
    // Finds the first power of two below the minimum, then climbs to the target. From 0.3 with a
    // minimum of 0.25 the target is 0.6; the step falls to 0.125, then rises over 0.25 and 0.5 to
    // 1.
    while (step >= minimum)
        step /= 2.0;
    while (step < target)
        step *= 2.0;
    const double result = step > kMaximumScale ? target : step;
    // Images smaller than 8 pixels have a minimum above 32: zooming in
    // must not make them smaller.
    return std::max(result, current);
}

double ZoomOut(double current, double minimum)
{
    if (!(minimum > 0.0))
        return current;
    const double target = std::max(minimum, current / 2.0);
    // Takes the largest step not above the target. From 0.3 with a minimum of 0.1 the target is
    // 0.15 and the result 0.125. From 0.15 no step fits between, so the minimum 0.1 itself is
    // returned.
    for (double step = kMaximumScale; step > minimum; step /= 2.0) {
        if (step <= target)
            return step;
    }
    return target;
}

double Fit(double frameWidth, double frameHeight, int width, int height, double minimum)
{
    if (width <= 0 || height <= 0)
        return minimum;
    // The tighter side decides: 1600 x 900 in a frame of 800 x 600 gives min(0.5, 0.67) = 0.5. The
    // minimum is applied last and wins over both the fit and the upper limit.
    const double r = std::min(frameWidth / width, frameHeight / height);
    return std::max(minimum, std::min(kMaximumScale, r));
}

double OneToOne(double minimum)
{
    // A 100 x 100 image has a minimum of 2.56 and gets 2, a whole number of screen pixels per
    // image pixel.
    return minimum > 1.0 ? std::trunc(minimum) : 1.0;
}

double Typed(double factor, double minimum)
{
    return std::max(minimum, factor);
}

double ForCode(int code, double current, double minimum, double frameWidth, double frameHeight, int width,
               int height)
{
    switch (code) {
    case 0:
        return ZoomIn(current, minimum);
    case 1:
        return ZoomOut(current, minimum);
    case 3:
        return Fit(frameWidth, frameHeight, width, height, minimum);
    default:
        return OneToOne(minimum);
    }
}

Region VisibleRegion(int x, int y, float scale, double sceneWidth, double sceneHeight, int viewportWidth,
                     int viewportHeight)
{
    Region region;
    const float sw = float(sceneWidth) * scale;
    const float sh = float(sceneHeight) * scale;
    if (!(sw > 0.0f) || !(sh > 0.0f))
        return region;
    // An axis that fits the viewport ignores the scroll position and starts at 0. With a scene of
    // 1000 x 500, scale 2, a viewport of 1000 x 1000 and x = 500, the edges are left 0.25, right
    // 0.75, top 0 and bottom 1.
    const float left = sw > viewportWidth ? float(x) / sw : 0.0f;
    const float top = sh > viewportHeight ? float(y) / sh : 0.0f;
    float right = float(viewportWidth) / sw + left;
    float bottom = float(viewportHeight) / sh + top;
    if (right == 0.0f)
        right = 1.0f;
    if (bottom == 0.0f)
        bottom = 1.0f;
    right = std::min(right, 1.0f);
    bottom = std::min(bottom, 1.0f);
    region.edges = QRectF(left, top, right, bottom);
    region.valid = left < 1.0f && top < 1.0f && right <= 1.0f && bottom <= 1.0f;
    return region;
}

} // namespace ZoomModel
