#pragma once
// Intensity strips beside the spectral image: the samples of the image row
// (horizontal strip, values grow upwards) or column (vertical strip, values
// grow to the right) through the selected point, mapped from the display
// levels onto the strip, with a line at the selected point.
#include "ComponentItem.h"

#include <QLineF>
#include <QPointF>
#include <QVector>

#include <memory>

class SHELLFRAME_EXPORT IntensityCurveLayoutItem : public ComponentWithBordersItem
{
    Q_OBJECT
public:
    explicit IntensityCurveLayoutItem(QWidget* parent = nullptr);

    void SetLineColor(QColor color);
    void SetPenStyle(int style);
    void SetPenWidth(int width) { penWidth = width; }
    QColor GetLineColor() const { return curveColor; }
    int GetPenStyle() const { return penStyle; }
    int GetPenWidth() const { return penWidth; }
    int GetSampleCount() const { return sampleCount; }
    int GetLeftLevel() const { return leftLevel; }
    int GetRightLevel() const { return rightLevel; }
    const int* GetSamples() const { return samples.get(); }
    const QVector<QLineF>& GetSegments() const { return segments; }

public slots:
    // Copies `counts` values from data + offset; refused (the curve stays)
    // when they do not lie inside the `size` values of data.
    void updateCurve(int* data, int size, int offset, int counts);
    // The value range mapped onto the strip, used from the next updateCurve.
    void setLeftAndRightLevel(int leftLevel, int rightLevel);

protected:
    void SizeChanged(QSize size) override;
    void DrawContent(QPainter* painter) override;
    virtual void BuildPolyline() = 0;
    virtual void DrawAnchorLine(QPainter* painter) = 0;
    void ResizeData(int count);
    // Joins consecutive points by line segments.
    void JoinPoints(const QVector<QPointF>& points);
    // The sample for a computed index, kept inside the array.
    int Sample(long long index) const;

    int penWidth = 1;
    QColor curveColor{40, 128, 140};
    int penStyle = 1; // Qt::SolidLine
    int sampleCount = 0;
    std::unique_ptr<int[]> samples;
    int leftLevel = 0;
    int rightLevel = 255;
    QVector<QLineF> segments;
};

class SHELLFRAME_EXPORT IntensityCurveHorizontal : public IntensityCurveLayoutItem
{
    Q_OBJECT
public:
    explicit IntensityCurveHorizontal(QWidget* parent = nullptr);
    int GetAnchor() const { return anchorX; }

public slots:
    void changedAnchorPosition(QPointF anchor);

protected:
    void BuildPolyline() override;
    void DrawAnchorLine(QPainter* painter) override;

private:
    int anchorX = 200;
};

class SHELLFRAME_EXPORT IntensityCurveVertical : public IntensityCurveLayoutItem
{
    Q_OBJECT
public:
    explicit IntensityCurveVertical(QWidget* parent = nullptr);
    int GetAnchor() const { return anchorY; }

public slots:
    void changedAnchorPosition(QPointF anchor);

protected:
    void BuildPolyline() override;
    void DrawAnchorLine(QPainter* painter) override;

private:
    int anchorY = 200;
};
