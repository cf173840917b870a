#pragma once
// The steps of spectral-line detection: wrapping a frame, finding the line
// contours and measuring one line.
#include <opencv2/core.hpp>

#include <array>
#include <vector>

struct _tagHVCAM_FRAME;

namespace wavecalc {

// The frame's pixels as a matrix (no copy); empty for a record it cannot
// read (no buffer, empty size, a row length shorter than a row).
cv::Mat WrapFrame(const _tagHVCAM_FRAME& frame);

struct LineContour
{
    std::vector<cv::Point> points; // outer contour, every boundary pixel
    cv::RotatedRect box;           // its minimum-area rectangle
};

// The contours of the thresholded, opened working image whose minimum-area
// rectangle is longer than image height / 3, in the order found.
std::vector<LineContour> FindLines(const cv::Mat& image, const _tagHVCAM_FRAME& frame, int threshold);

struct LineResult
{
    cv::Rect boundingRect;               // of the minimum-area rectangle
    float angle = 0.0f;                  // degrees, 0..180
    std::array<float, 2> widths{};       // at the first and second cross-section
    std::array<cv::Point, 4> edgePoints; // Q1 down, Q1 up, Q2 down, Q2 up
    std::array<cv::Point, 2> endPoints;  // smallest projection first
};

// Fits a straight line to the contour and measures it at the cross-sections
// `position` and 1 - `position` of its length.
LineResult MeasureLine(const LineContour& line, float position, int imageWidth);

} // namespace wavecalc
