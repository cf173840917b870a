#pragma once
// The plot of the line-profile pane: one curve of grey values over the
// sample index, scaled to the plot's height, with a frame, grid lines, major
// and minor marks on both axes and index and value labels. A fixed height
// of 200 pixels; the width follows the pane. GUI thread only.
//
// Unrelated to the histogram plot inside the reusable levels widget.
#include "paneldeck_export.h"

#include <QVector>
#include <QWidget>

#include <memory>

class PANELDECK_EXPORT HistogramDrawUI : public QWidget
{
public:
    explicit HistogramDrawUI(QWidget* parent = nullptr);
    ~HistogramDrawUI() override;

    // Plots `count` samples (copied); fewer than 4 keep the previous curve.
    void SetData(const double* values, int count);
    // Empties the plot.
    void Clear();

    bool HasData() const { return scaled != nullptr; }
    int GetCount() const { return count; }
    // The drawing area of the last paint: left and right edge, plot width.
    int PlotLeft() const { return left; }
    int PlotRight() const { return right; }
    int PlotWidth() const { return plotWidth; }
    int PlotHeight() const { return plotHeight; }

    // Axis ticks. The step is the leading digit of raw = (hi - lo + 1) / n
    // (at least 1) in raw's own decade: 341 gives 300, 80 gives 80, 7 gives 7.
    static int MajorStep(int raw);
    // Multiples of the step above lo and below hi.
    static QVector<int> CalcMajorTicks(int lo, int hi, int n);
    // Four marks between neighbouring majors, up to four before the first
    // (above `low`) and, with two majors or more, up to four after the last
    // (below `high`); none without a major.
    static QVector<double> CalcMinorTicks(const QVector<double>& majors, double low, double high);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<double[]> scaled;
    int count = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    int left = 30;
    int right = 0;
    int top = 1;
    int bottom = 0;
    int plotWidth = 0;
    int plotHeight = 0;
};
