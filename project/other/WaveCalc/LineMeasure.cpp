/*
 * Turns a camera frame into measured bright stripes in three steps. WrapFrame views the pixels in
 * place, FindLines reduces them to a binary mask and keeps the long contours, and MeasureLine fits
 * a line to one contour and finds its width at two places. The functions share no state, so each
 * result depends on the arguments alone. The frame's buffer must outlive the matrix that WrapFrame
 * returns.
 */
#include "LineMeasure.h"

#include "HvImage.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wavecalc {

cv::Mat WrapFrame(const _tagHVCAM_FRAME& frame)
{
    if (!frame.buffer || frame.width == 0 || frame.height == 0)
        return {};
    const bool wide = frame.elementBytes != 1;
    int type;
    if (frame.channels <= 1)
        type = wide ? CV_16UC1 : CV_8UC1;
    else
        type = wide ? CV_16UC3 : CV_8UC3;
    // A 100 pixel wide row of 16-bit colour takes 100 x 6 = 600 bytes. A widthStep of 0 means rows
    // without padding.
    const size_t row = size_t(frame.width) * CV_ELEM_SIZE(type);
    const size_t step = frame.widthStep ? size_t(frame.widthStep) : row;
    if (step < row)
        return {};
    return cv::Mat(frame.height, frame.width, type, frame.buffer + frame.headerSize, step);
}

std::vector<LineContour> FindLines(const cv::Mat& image, const _tagHVCAM_FRAME& frame, int threshold)
{
    const int depth = frame.elementBytes == 1 ? 8 : 16;
    cv::Mat grey;
    if (image.channels() > 1)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else
        grey = image; // the conversion below makes the working copy
    cv::Mat work;
    grey.convertTo(work, CV_32F, 1.0, 0.0);
    // Scales the whole image to an L2 norm of 2^depth (not a min-max stretch).
    cv::normalize(work, work, double(1 << depth), 0.0, cv::NORM_L2);
    cv::Mat mask;
    // Rounds and saturates to 0..255. A uniform stripe of 1200 pixels on black has the value 256 /
    // sqrt(1200) = 7.39 in an 8-bit frame, which becomes 7; in a 16-bit frame it is about 1892,
    // which becomes 255. The threshold below keeps only values strictly above it.
    work.convertTo(mask, CV_8U);
    cv::threshold(mask, mask, threshold, 255, cv::THRESH_BINARY);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(9, 9), cv::Point(-1, -1));
    // Eroding first removes whatever is narrower than 9 pixels; dilating then gives the remaining
    // stripes their size back.
    cv::erode(mask, mask, kernel);
    cv::dilate(mask, mask, kernel);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);

    std::vector<LineContour> lines;
    const int minimumLength = image.rows / 3;
    for (std::vector<cv::Point>& contour : contours) {
        // The box is taken before the points are moved out of the contour.
        const cv::RotatedRect box = cv::minAreaRect(contour);
        if (std::max(box.size.width, box.size.height) > float(minimumLength))
            lines.push_back({std::move(contour), box});
    }
    return lines;
}

namespace {

// Keeps a computed row inside the int range before it is truncated.
int TruncRow(double y)
{
    // Converting a double outside the int range is undefined, and a steep perpendicular can reach
    // such rows.
    constexpr double kLimit = 1e9;
    return int(std::clamp(y, -kLimit, kLimit));
}

// Searches the perpendicular y = slope x X + intercept from column `start`
// in steps of `direction` for the contour's edge: a point on the contour ends
// the search, else the closest point tested is kept. (0, 0) when the start
// lies outside the image.
cv::Point SearchEdge(const std::vector<cv::Point>& contour, double slope, double intercept, int start,
                     int direction, int width)
{
    cv::Point best(0, 0);
    if (start < 0 || start > width - 1)
        return best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int x = start; x >= 0 && x <= width - 1; x += direction) {
        const cv::Point p(x, TruncRow(slope * x + intercept));
        // The signed distance is positive inside the contour, negative outside and 0 on it, hence
        // the absolute value below.
        const double d = cv::pointPolygonTest(contour, cv::Point2f(float(p.x), float(p.y)), true);
        if (d == 0.0)
            return p;
        if (std::abs(d) < bestDistance) {
            bestDistance = std::abs(d);
            best = p;
        }
    }
    return best;
}

float Distance(const cv::Point& a, const cv::Point& b)
{
    return float(std::hypot(double(a.x) - b.x, double(a.y) - b.y));
}

} // namespace

LineResult MeasureLine(const LineContour& line, float position, int imageWidth)
{
    LineResult result;
    result.boundingRect = line.box.boundingRect();

    cv::Vec4f fit;
    cv::fitLine(line.points, fit, cv::DIST_L2, 0, 0.01, 0.01);
    const double vx = fit[0], vy = fit[1], x0 = fit[2], y0 = fit[3];
    double tMin = std::numeric_limits<double>::infinity();
    double tMax = -std::numeric_limits<double>::infinity();
    for (const cv::Point& p : line.points) {
        // The fitted direction is a unit vector, so t is the distance in pixels along the line
        // from (x0, y0).
        const double t = (p.y - y0) * vy + (p.x - x0) * vx;
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }
    auto endPoint = [&](double t) {
        // Nearest integer, halves to even, at least 1.
        const int x = std::max(1, int(std::nearbyint(x0 + vx * t)));
        const int y = std::max(1, int(std::nearbyint(y0 + vy * t)));
        return cv::Point(x, y);
    };
    result.endPoints = {endPoint(tMin), endPoint(tMax)};

    // A is the upper end; on equal rows the second end point.
    const cv::Point& e0 = result.endPoints[0];
    const cv::Point& e1 = result.endPoints[1];
    // With the upper end as A, dy is never negative, which keeps the angle within 0..180.
    const cv::Point a = e0.y < e1.y ? e0 : e1;
    const cv::Point b = e0.y < e1.y ? e1 : e0;
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    result.angle = float(std::atan2(dy, dx + 1e-16) * 180.0 / CV_PI);
    const double length = std::sqrt(dy * dy + dx * dx);
    const double radians = double(result.angle) * CV_PI / 180.0;
    const double p = position;
    // Rounding to float before truncating absorbs tiny errors of the trigonometry: 56.9999999999
    // becomes 57, not 56.
    auto along = [&](double fraction) {
        return cv::Point(int(float(a.x + fraction * std::cos(radians) * length)),
                         int(float(a.y + fraction * std::sin(radians) * length)));
    };
    const cv::Point q1 = along(p);
    const cv::Point q2 = along(1.0 - p);

    // The small terms keep both divisions finite. For an upright line with q1 and q2 40 rows
    // apart, the inner quotient is 4e17 and the slope about -2.5e-18, practically a row.
    const double slope = -1.0 / ((double(q2.y) - q1.y) / (double(q2.x) - q1.x + 1e-16) + 1e-16);
    int k = 0;
    for (const cv::Point& q : {q1, q2}) {
        const double intercept = q.y - slope * q.x;
        // Down means towards smaller columns, up towards larger ones. If q lies outside the
        // image's columns, both searches give (0, 0) and the width is 0.
        const cv::Point down = SearchEdge(line.points, slope, intercept, q.x, -1, imageWidth);
        const cv::Point up = SearchEdge(line.points, slope, intercept, q.x, +1, imageWidth);
        result.edgePoints[size_t(2 * k)] = down;
        result.edgePoints[size_t(2 * k + 1)] = up;
        result.widths[size_t(k)] = Distance(down, up);
        ++k;
    }
    return result;
}

} // namespace wavecalc
