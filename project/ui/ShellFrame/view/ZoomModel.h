#pragma once
// The zoom model of the image views: power-of-two steps between a per-image
// minimum and 32, fit, one to one and a typed factor, and the visible part of
// the image that the OpenGL drawing shows. Pure arithmetic, any thread.
#include "shellframe_export.h"

#include <QRectF>

namespace ZoomModel {

constexpr double kMaximumScale = 32.0;

// The smallest scale of a w x h image: its longer side shrinks to 256 screen
// pixels, but neither side below one pixel. 0 for an image with a zero side.
SHELLFRAME_EXPORT double MinimumScale(int width, int height);
// Twice the current scale, rounded up to the next power-of-two step (at most
// 32); never smaller than the current scale.
SHELLFRAME_EXPORT double ZoomIn(double current, double minimum);
// Half the current scale, rounded down to a power-of-two step, at least the
// minimum.
SHELLFRAME_EXPORT double ZoomOut(double current, double minimum);
// The scale that fits the image into a frame of frameWidth x frameHeight.
SHELLFRAME_EXPORT double Fit(double frameWidth, double frameHeight, int width, int height, double minimum);
// One to one: 1, or the integer part of a minimum above 1.
SHELLFRAME_EXPORT double OneToOne(double minimum);
// A typed factor: at least the minimum, no upper limit.
SHELLFRAME_EXPORT double Typed(double factor, double minimum);
// Applies a zoom code (0 in, 1 out, 3 fit, anything else one to one).
SHELLFRAME_EXPORT double ForCode(int code, double current, double minimum, double frameWidth, double frameHeight,
                                 int width, int height);

// The visible region of an OpenGL-drawn image: the scroll position (x, y) in
// view pixels (already limited to the scroll range), the scale, the scene
// size and the viewport size. The result's x, y, width and height fields hold
// left, top, right and bottom in normalised image coordinates; `valid` is
// false when the region lies outside the image (left or top at 1 or beyond).
struct Region
{
    QRectF edges;
    bool valid = false;
};
SHELLFRAME_EXPORT Region VisibleRegion(int x, int y, float scale, double sceneWidth, double sceneHeight,
                                       int viewportWidth, int viewportHeight);

} // namespace ZoomModel
