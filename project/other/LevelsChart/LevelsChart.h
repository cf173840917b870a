#pragma once
// The histogram widget with level and gamma handles that the histogram panes
// embed: the plot (HistogramDrawUI) with the black and white point lines and
// the gamma curve, and under it the two-handle level slider.
//
// The widget never changes a level by itself: it reports the user's choice
// with sglSetLeftValue/sglSetRightValue and the owner answers with
// SetLeftVal/SetRightVal, which moves the handle and the line. Gamma changes
// go to the slot slotSetGamma(float) of the widget's parent, so the owner
// must be the parent and offer that slot. GUI thread only.

#include "levelschart_export.h"

#include <QColor>
#include <QVector>
#include <QWidget>

class DoubleSliderControl;
class HistogramDrawUI;
class QPainter;
class SliderControl;

class LEVELSCHART_EXPORT LevelsChart : public QWidget
{
    Q_OBJECT
public:
    explicit LevelsChart(QWidget* parent = nullptr);
    ~LevelsChart() override;

    // Copies the 65,536 bins (bar heights in thousandths of the plot height);
    // the caller's array may be reused at once.
    void SetHistogramData(int* bins, int countMin, int countMax, int bitDepth, QColor colour, int bitRange);
    void SetLeftVal(int value);
    void SetRightVal(int value);
    void SetGammaRange(float min, float max, float gamma, bool show);
    void SetShowBitRange(int bitRange);
    void SetIsDynamicHistogram(bool dynamic);
    void Set16bitDataTag(bool tag) { data16bit = tag; }
    // which != 0: the right handle, else the left one.
    void EnabledSlider(int which, bool enabled);
    void EnabledUI(bool enabled);

    HistogramDrawUI* Plot() const { return plot; }
    SliderControl* LeftHandle() const;
    SliderControl* RightHandle() const;
    bool IsHandleHeld() const { return handleHeld; }
    const QVector<int>& HorizontalLabels() const { return horizontalValues; }
    const QVector<int>& VerticalLabels() const { return verticalValues; }
    // The horizontal labels that paintEvent draws (the rest would overlap).
    QStringList DrawnHorizontalLabels() const;
    QStringList DrawnVerticalLabels() const;

signals:
    void sglSetLeftValue(int value);
    void sglSetRightValue(int value);
    void sglSetGamma(float gamma); // declared for owners; gamma goes to the parent's slot

public slots:
    void slotMousePressed();
    void slotMouseRelease();
    void slotMoveCtrl(int controlID, double ratio);
    void slotMoveLeftPosition(double ratio);
    void slotMoveRightPosition(double ratio);
    void slotHorizontalText(QVector<int> list, QVector<double> posList);
    void slotVerticalText(QVector<int> list, QVector<double> posList);
    void slotZoomChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Returns the labels drawn; stops at the first that would overlap its left neighbour.
    QStringList PaintHorizontalText(QPainter& painter, const QVector<int>& list, const QVector<double>& posList,
                                    int y, int xLimit) const;
    // Returns the labels drawn: up to the first negative value, none too near the top.
    QStringList PaintVerticalText(QPainter& painter, const QVector<int>& list, const QVector<double>& posList) const;

private:
    void InitUI();
    // The level a ratio of the visible window stands for.
    int ValueOf(double ratio) const;

    HistogramDrawUI* plot = nullptr;
    DoubleSliderControl* slider = nullptr;
    bool data16bit = false;
    bool handleHeld = false;
    int bitRange = 8;
    int leftLevel = 0;
    int rightLevel = 255;
    QVector<int> horizontalValues;
    QVector<double> horizontalPositions;
    QVector<int> verticalValues;
    QVector<double> verticalPositions;
    float gammaMin = 1.0f;
    float gammaMax = 1.0f;
    bool gammaShown = false;
};
