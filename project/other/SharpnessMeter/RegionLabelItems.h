#pragma once
// The labels of one detected spectral line: its tilt (AngleItem) and its two
// measured widths with their segments (SpectrumInfoItem). Texts use the font
// and the measurement position of the spectrum settings and the C locale for
// numbers. GUI thread only.

#include "sharpnessmeter_export.h"

#include <QGraphicsItem>
#include <QObject>

class SHARPNESSMETER_EXPORT AngleItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit AngleItem(QGraphicsScene* scene);

    QRectF boundingRect() const override { return region; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetAngleInfo(const QRect& rect, float angle, int index);
    QString Text() const { return text; }
    int Index() const { return index; }

private:
    QRectF region;
    QString text = QStringLiteral("0");
    QGraphicsScene* sceneRef;
    int index = 0;
};

class SHARPNESSMETER_EXPORT SpectrumInfoItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
public:
    explicit SpectrumInfoItem(QGraphicsScene* scene);

    QRectF boundingRect() const override { return region; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetSpectrumInfo(const QRect& rect, QPoint p1, QPoint p2, QPoint p3, QPoint p4, float w1, float w2,
                         int index);
    // "Width :<w>Pixels" for the first (0) or second (1) segment.
    QString Label(int segment) const;
    // The baselines of the two labels for a font's ascent and descent and a
    // measurement position, as paint places them.
    QPair<int, int> LabelBaselines(int ascent, int descent, int measurementPosition) const;
    QRectF Rect() const { return region; }

private:
    QRectF region;
    QPoint p1, p2, p3, p4;
    float w1 = 0.0f;
    float w2 = 0.0f;
    int index = 0;
    QGraphicsScene* sceneRef;
};
