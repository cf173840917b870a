#pragma once
// The image algorithms of automatic counting as free functions, so that they
// can run on any thread (the cutting worker) and be measured on their own.
#include "objecttally_export.h"

#include "CountingTypes.h"

#include <opencv2/core.hpp>

#include <vector>

namespace counting {

// Otsu's level of an 8-bit one-channel image over all its pixels, in single
// precision; the lowest level wins ties and a level with an empty class never
// wins. False, `level` untouched, for an empty image or when no level gives a
// between-class variance above 0 (an image of one grey value).
OBJECTTALLY_EXPORT bool OtsuLevel(const cv::Mat& grey, int& level);

// Hue, saturation and intensity planes (each 0..255) of an 8-bit three-channel
// blue-green-red image. False (planes untouched) for any other image.
OBJECTTALLY_EXPORT bool ConvertBgrToHsi(const cv::Mat& bgr, cv::Mat& hue, cv::Mat& saturation,
                                        cv::Mat& intensity);

// 3 x 3 closing, then every background area that the border cannot reach
// becomes object. Returns 1 (dst untouched) for an empty mask, else 0.
OBJECTTALLY_EXPORT int FillObjectHoles(const cv::Mat& mask, cv::Mat& dst);

// Finds the outer contours of `mask` (after clearing a two-pixel frame) and
// measures every object on `image` (grey, or blue-green-red). Returns 1 and
// appends nothing when either is empty, else 0.
OBJECTTALLY_EXPORT int MeasureObjectContours(const cv::Mat& image, const cv::Mat& mask,
                                             std::vector<std::vector<cv::Point>>& contours,
                                             std::vector<parResult>& results);

// Keeps the objects none of whose contour points lies at x < 3, x > width - 5,
// y < 3 or y > height - 5.
OBJECTTALLY_EXPORT void ExcludeBorderObjects(const std::vector<std::vector<cv::Point>>& contours,
                                             const std::vector<parResult>& results, int width, int height,
                                             std::vector<std::vector<cv::Point>>& keptContours,
                                             std::vector<parResult>& keptResults);

// Splits touching objects of a one-channel mask: holes are filled, every
// object at least 2 x 2 pixels is cut inside its bounding rectangle, a single
// row or column of pixels is kept as it is. The result lies within the filled
// mask and keeps every object. 0 on success; 1 (result untouched) for an
// empty or three-channel mask.
OBJECTTALLY_EXPORT int AutoCutObjects(const cv::Mat& mask, cv::Mat& result);
// Cuts the one object of an 8-bit image of its bounding rectangle along the
// valleys of its distance map; an object that fills the rectangle is kept
// whole, no pixel of the object is lost but those of the cut lines, and no
// pixel outside the object is added. 0 on
// success, 1 empty, 2 three channels.
OBJECTTALLY_EXPORT int SplitTouchingObjects(const cv::Mat& object, cv::Mat& result);
// Priority flood over 256 levels from the marker pixels (value 1) of `markers`
// (8-bit, changed: labelled markers become 127) into `labels` (32-bit signed,
// 0 unlabelled, regions counted from 1).
OBJECTTALLY_EXPORT void GrowFromMarkers(const cv::Mat& levels, cv::Mat& markers, cv::Mat& labels);

} // namespace counting
