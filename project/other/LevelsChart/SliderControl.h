#pragma once
// The two-handle level slider under the histogram plot and its handles. A
// handle reports where the user wants it (signalMoveSliderControl) and moves
// only when its owner places it (Place). GUI thread only.

#include "levelschart_export.h"

#include <QPushButton>
#include <QWidget>

class HistogramDrawUI;

class LEVELSCHART_EXPORT SliderControl : public QPushButton
{
    Q_OBJECT
public:
    // id 0 = left (black point) handle, 1 = right (white point) handle.
    SliderControl(int id, QWidget* parent);

    int Id() const { return id; }
    void SetTrackWidth(int width) { track = width; }
    int TrackWidth() const { return track; }
    // Sets the ratio and moves the button to int((track - 1) * ratio).
    void Place(double ratio);
    double Ratio() const { return ratio; }
    int X() const { return x; }
    void SetLowerBound(double value) { lowerBound = value; }
    void SetUpperBound(double value) { upperBound = value; }
    double LowerBound() const { return lowerBound; }
    double UpperBound() const { return upperBound; }

signals:
    void signalMoveSliderControl(int controlID, double ratio);
    void signalMousePressed();
    void signalMouseRelease();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int LowestX() const;
    int HighestX() const;
    double RatioOf(int position) const;

    int id;
    int track = 1;
    int x = 0;
    double ratio = 0.0;
    double lowerBound = 0.0;
    double upperBound = 1.0;
    QPoint pressOffset;
    bool pressed = false;
};

class LEVELSCHART_EXPORT DoubleSliderControl : public QWidget
{
    Q_OBJECT
public:
    // The handles exist only when the slider has a plot.
    DoubleSliderControl(HistogramDrawUI* plot, QWidget* parent);

    SliderControl* LeftHandle() const { return left; }
    SliderControl* RightHandle() const { return right; }

private:
    HistogramDrawUI* plot;
    SliderControl* left = nullptr;
    SliderControl* right = nullptr;
};
