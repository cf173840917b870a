#pragma once
// Spectral lines in a spectrometer frame and peaks of a spectrum curve.
//
// A spectral line is a bright, roughly straight stripe. The automatic
// detection finds every stripe longer than a third of the image height and
// measures it (end points, tilt, widths at two cross-sections); the manual
// detection measures the one nearest to a point. Results are plain lists
// that the next detection replaces. One instance, never deleted. A detection
// runs on the live-view thread while the panes read the results: the lists
// are stored and copied out under a lock, and a detection replaces them in
// one step; two getter calls may still see two different detections.
#include "wavecalc_export.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <vector>

struct _tagHVCAM_FRAME;

class WAVECALC_EXPORT WaveCalc : public QObject
{
    Q_OBJECT
public:
    static WaveCalc* GetInstance();

    // Detects every line of the frame and replaces all five lists (all empty
    // when no line qualifies). `threshold` is a grey level of the 8-bit
    // working image, `position` the cross-section place as a fraction of the
    // line length (0.25: a quarter from each end).
    void AlgSpectralineAutoDetect(const _tagHVCAM_FRAME& frame, int threshold, float position);
    // Measures the line whose centre lies nearest (in |dx| + |dy|) to `point`
    // and replaces the angle, distance, rectangle and line-point lists with
    // its values; the end-point list stays. No qualifying line: nothing
    // changes.
    void SpectralineDetectManual(const _tagHVCAM_FRAME& frame, QPoint point, int threshold, float position);
    // Up to `count` peak positions (sample indices) of an n-sample curve. Up
    // to `count` candidates come back ascending; more are ranked by mode (0
    // prominence, 1 height, 2 prominence / height, 3 the sum of the three
    // rankings) and the best `count` come back by descending score.
    // halfWindow 0 picks (n / 2) / (count + 1). No peaks for a flat curve,
    // fewer than 3 samples, a half window below 1 or a count below 1.
    static void Findcurvepeak(unsigned int* curve, int n, int count, std::vector<int>& peaks, int halfWindow,
                              float minHeight, int mode);
    void ClearSharpnessMeter();

    // One angle (degrees) per line.
    QList<float> getAngleList() const
    {
        QMutexLocker lock(&resultsMutex);
        return angleList;
    }
    // Two widths (pixels) per line: at the first and the second cross-section.
    QList<float> getDistanceList() const
    {
        QMutexLocker lock(&resultsMutex);
        return distanceList;
    }
    // Per line the upright bounding box of its minimum-area rectangle.
    QList<QRect> getExtendRectList() const
    {
        QMutexLocker lock(&resultsMutex);
        return extendRectList;
    }
    // Four edge points per line: first cross-section down then up, second
    // cross-section down then up.
    QList<QPoint> getLinePointList() const
    {
        QMutexLocker lock(&resultsMutex);
        return linePointList;
    }
    // Two end points per line.
    QList<QPointF> getEndPointList() const
    {
        QMutexLocker lock(&resultsMutex);
        return endPointList;
    }

    // Constructs a separate instance (tests); the program uses GetInstance().
    WaveCalc() = default;

private:
    struct Detection;
    void convertFocusData(const Detection& detection, bool withEndPoints);

    mutable QMutex resultsMutex; // guards the five lists
    QList<float> angleList;
    QList<float> distanceList;
    QList<QRect> extendRectList;
    QList<QPoint> linePointList;
    QList<QPointF> endPointList;
};
