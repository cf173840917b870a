#pragma once
// The histogram chart of the ROI analysis pane: one vertical bar per bin
// between the record's minimum and maximum (a bin per grey value up to
// 65536 values, wider bins beyond), scaled between the smallest and the
// largest count, inside a black frame. GUI thread only.
#include "paneldeck_export.h"

#include <QColor>
#include <QLineF>
#include <QVector>
#include <QWidget>

class PANELDECK_EXPORT LevelsChartEx : public QWidget
{
public:
    explicit LevelsChartEx(QWidget* parent = nullptr);

    // Copies the hi - lo + 1 counts at `bins`, never more than `count` (the
    // bins of a wider range); null bins change nothing.
    void SetData(const double* bins, int count, int lo, int hi);
    void Clear();

    QVector<double> GetBins() const { return bins; }
    // The bars of the last paint.
    QVector<QLineF> GetBars() const { return bars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<double> bins;
    QColor barColour = QColor(40, 128, 140, 255);
    QVector<QLineF> bars;
};
