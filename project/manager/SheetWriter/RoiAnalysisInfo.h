#pragma once
// The statistics of one ROI rectangle of a frame or an image, as the live
// intensity calculator and the still-image document managers send them to
// the ROI analysis pane. A plain value: it crosses queued connections whole
// (the histogram travels with it), so a producer may overwrite its own
// record at once.
#include <QMetaType>
#include <QRect>
#include <QVector>

struct ROI_ANALYSIS_INFO
{
    QRect rect;            // image pixels
    int index = -1;        // 0-based rectangle index
    int width = 0;         // frame or image size
    int height = 0;
    int minimum = -1;      // grey values
    int maximum = 0;
    double mean = 0.0;
    double noise = 0.0;    // mean / standard deviation, set while the deviation is above 0
    double standardDeviation = 0.0;
    int binCount = 0;      // histogram length
    // Counts in bins of equal width from the minimum to the maximum: one per
    // grey value while the range holds at most 65536 values (every 8- and
    // 16-bit one), 65536 wider bins beyond. Empty when there is none.
    QVector<double> histogram;
};

Q_DECLARE_METATYPE(ROI_ANALYSIS_INFO)
