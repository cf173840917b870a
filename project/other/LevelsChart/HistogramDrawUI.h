#pragma once
// The plot of the histogram widget: 65,536 bins in a window of 256 base units
// (zoom 1 to 32, pannable), grid, range label, the black and white point lines
// and the gamma curve with its handle. Created and owned by LevelsChart; the
// setters are for LevelsChart. GUI thread only.

#include "levelschart_export.h"

#include <QColor>
#include <QVector>
#include <QWidget>

#include <vector>

class LEVELSCHART_EXPORT HistogramDrawUI : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BinCount = 65536;
    enum DragTarget { DragLeft = 0, DragRight = 1, DragNone = 2 };

    explicit HistogramDrawUI(QWidget* parent = nullptr);

    // Copies all 65,536 bins of `bins` (bar heights in thousandths of the
    // plot height); while `held` the first data are kept as the shown bins.
    void SetData(const QColor& colour, const int* bins, int dataDepth, int countMin, int countMax,
                 int bitRange, bool held);
    void SetLeftRatio(double ratio);
    void SetRightRatio(double ratio);
    void SetLeftLineShown(bool shown) { leftShown = shown; }
    void SetRightLineShown(bool shown) { rightShown = shown; }
    void SetBitRange(int bitRange);
    void SetGammaRange(float min, float max, float gamma, bool show);
    void SetIsDynamicHistogram(bool dynamic) { dynamicFlag = dynamic; }

    // The window: scale, visible bins [first, last], zoom and offset.
    float Scale() const;
    int First() const;
    int Last() const;
    float Zoom() const { return zoom; }
    int Offset() const { return offset; }
    // "X<zoom> [first, last]"; empty while no bars can be drawn.
    QString RangeLabel() const;

    int LeftX() const { return leftX; }
    int RightX() const { return rightX; }
    double LeftRatio() const { return leftRatio; }
    double RightRatio() const { return rightRatio; }
    bool IsLeftLineShown() const { return leftShown; }
    bool IsRightLineShown() const { return rightShown; }
    int GetDragTarget() const { return dragTarget; }
    float Gamma() const { return gamma; }
    bool IsGammaDragging() const { return gammaDrag; }
    bool IsHeld() const { return held; }
    // The colour the bars are drawn in.
    QColor BarColor() const { return barColor; }
    // The bins the bars are drawn from (the held ones while held); empty
    // before the first data.
    const std::vector<int>& ShownBins() const { return held ? heldBins : liveBins; }

    const QVector<int>& HorizontalTicks() const { return hTicks; }
    const QVector<double>& HorizontalPositions() const { return hTickPos; }
    const QVector<double>& HorizontalMinor() const { return hMinorPos; }
    const QVector<int>& VerticalTicks() const { return vTicks; }
    const QVector<double>& VerticalPositions() const { return vTickPos; }

signals:
    void signalMoveLeftPosition(double ratio);
    void signalMoveRightPosition(double ratio);
    void signalPaintHorizontalText(QVector<int> list, QVector<double> posList);
    void signalPaintVerticalText(QVector<int> list, QVector<double> posList);
    void signalSetGamma(float gamma);
    void signalZoomChanged();

public slots:
    void SlotZoomIn();
    void SlotZoomOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ComputeAxes();
    void SetZoom(float value);
    int MaxOffset() const;
    void PaintBars(class QPainter& painter);
    void PaintGrid(QPainter& painter);
    void PaintLevelLines(QPainter& painter);
    void PaintGamma(QPainter& painter);

    QColor barColor = Qt::black;
    int dragTarget = DragNone;
    std::vector<int> liveBins; // allocated on first data
    std::vector<int> heldBins; // allocated on the first hold
    int leftX = 0;
    int rightX = 255;
    double leftRatio = 0.0;
    double rightRatio = 1.0;
    bool linePressed = false;
    int dataDepth = 8;
    int offset = 0;
    int lastX = 0;
    bool buttonDown = false;
    bool held = false;
    float zoom = 1.0f;
    int bitRange = 8;
    int countMin = 0;
    int countMax = 0;
    float gamma = 1.0f;
    bool gammaDrag = false;
    // 1.0 until the owner sets a range, so that a press on the handle before
    // that cannot change the gamma.
    float gammaMin = 1.0f;
    float gammaMax = 1.0f;
    bool gammaShown = false;
    bool dynamicFlag = false;
    bool leftShown = true;
    bool rightShown = true;
    QVector<int> hTicks;
    QVector<double> hTickPos;
    QVector<double> hMinorPos;
    QVector<int> vTicks;
    QVector<double> vTickPos;
    QVector<double> vMinorPos;
};
