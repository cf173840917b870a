/*
 * Runs the line detection on a frame and publishes the measurements as flat lists. Both detections
 * collect their results in a local Detection, and convertFocusData flattens it and stores the
 * lists under the mutex. After an automatic detection, line i owns angle i, distances 2i and 2i +
 * 1, and edge points 4i to 4i + 3.
 */
#include "WaveCalc.h"

#include "LineMeasure.h"

#include "HvImage.h"

#include <opencv2/imgproc.hpp>

#include <climits>

// Defined here, so the class header needs no OpenCV types.
struct WaveCalc::Detection
{
    std::vector<wavecalc::LineResult> lines;
};

WaveCalc* WaveCalc::GetInstance()
{
    static WaveCalc* instance = new WaveCalc();
    return instance;
}

void WaveCalc::AlgSpectralineAutoDetect(const _tagHVCAM_FRAME& frame, int threshold, float position)
{
    Detection detection;
    const cv::Mat image = wavecalc::WrapFrame(frame);
    if (!image.empty()) {
        for (const wavecalc::LineContour& line : wavecalc::FindLines(image, frame, threshold))
            detection.lines.push_back(wavecalc::MeasureLine(line, position, image.cols));
    }
    // Also reached with an unreadable frame, whose empty detection clears all the lists.
    convertFocusData(detection, true);
}

void WaveCalc::SpectralineDetectManual(const _tagHVCAM_FRAME& frame, QPoint point, int threshold, float position)
{
    const cv::Mat image = wavecalc::WrapFrame(frame);
    if (image.empty())
        return;
    const std::vector<wavecalc::LineContour> lines = wavecalc::FindLines(image, frame, threshold);
    // The nearest centre in |dy| + |dx|, closer than width + height; the
    // earlier line stays on a tie.
    const double limit = double(image.cols) + image.rows;
    // Starting at the limit with a strict comparison leaves chosen at -1 when no centre is close
    // enough. For the point (120, 50), centres (25, 49.5) and (147, 49.5) give 95.5 and 27.5, so
    // the second wins.
    double best = limit;
    int chosen = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const cv::Point2f c = lines[i].box.center;
        const double d = std::abs(double(c.y) - point.y()) + std::abs(double(c.x) - point.x());
        if (d < best) {
            best = d;
            chosen = int(i);
        }
    }
    if (chosen < 0)
        return;
    Detection detection;
    detection.lines.push_back(wavecalc::MeasureLine(lines[size_t(chosen)], position, image.cols));
    convertFocusData(detection, false);
}

void WaveCalc::ClearSharpnessMeter()
{
    QMutexLocker lock(&resultsMutex);
    angleList.clear();
    distanceList.clear();
    extendRectList.clear();
    linePointList.clear();
    endPointList.clear();
}

void WaveCalc::convertFocusData(const Detection& detection, bool withEndPoints)
{
    // Built before locking, so readers wait only for the assignments.
    QList<float> angles, distances;
    QList<QRect> rects;
    QList<QPoint> points;
    QList<QPointF> ends;
    for (const wavecalc::LineResult& line : detection.lines) {
        angles.append(line.angle);
        distances.append(line.widths[0]);
        distances.append(line.widths[1]);
        rects.append(QRect(line.boundingRect.x, line.boundingRect.y, line.boundingRect.width,
                           line.boundingRect.height));
        for (const cv::Point& p : line.edgePoints)
            points.append(QPoint(p.x, p.y));
        for (const cv::Point& p : line.endPoints)
            ends.append(QPointF(p.x, p.y));
    }
    QMutexLocker lock(&resultsMutex);
    angleList = angles;
    distanceList = distances;
    extendRectList = rects;
    linePointList = points;
    // After a manual detection the end points still belong to the earlier one: two lines found
    // before leave four end points beside a single angle.
    if (withEndPoints)
        endPointList = ends;
}
