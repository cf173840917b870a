#pragma once
// The scale bar: an H-shaped bar of a calibrated length with a caption, on an
// optional background box, at the position the calibration settings store.
// The capture pipeline's saving thread reads the getters below (pens, font,
// caption, last drawn rectangles) without a lock to burn the bar into frames:
// they only copy values that the last paint left.
#include <QFont>
#include <QGraphicsItem>
#include <QPen>

#include "canvasshapes_export.h"

class CANVASSHAPES_EXPORT ScaleGraphics : public QGraphicsItem
{
public:
    ScaleGraphics();
    ~ScaleGraphics() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

    // Automatic bar length in calibration units for the view's size.
    double CalcAutoScaleLength();
    QString GetText();
    QFont GetTextFont();
    QPen GetScalePen();
    QPen GetTextPen();
    QRectF GetScaleLineRect() const { return m_lineRect; }
    QRectF GetScaleLineDrawRect() const { return m_lineDrawRect; }
    QRectF GetTextRect() const { return m_textRect; }
    QRectF GetTextDrawRect() const { return m_textDrawRect; }
    QRectF GetScaleRect() const { return m_scaleRect; }
    // Moves the bar to the stored position, kept inside the view.
    void UpdatePosition();
    void setScaleFactor(float factor) { m_scaleFactor = factor; }
    static bool GetMoveState() { return moveState; }

    // The automatic length rule for a twentieth of the image of a calibration
    // units: the smallest multiple of p/10 above a cut to its first digit.
    static double AutoLengthFor(double a);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QFont GetFont();
    double GetScaleLineLength();
    QSizeF GetScaleSize();
    static int GetScaleWidth(int width);
    QPointF GetValidTopLeftPosition(const QPointF& point, QGraphicsScene* scene, const QSizeF& size);
    void CalculatePaintRect();
    void PaintBackgroundRect(QPainter* painter);
    void PaintHShapeLine(QPainter* painter);
    void PaintText(QPainter* painter);

    QRectF m_scaleRect{0, 0, 250, 65};
    QRectF m_textRect;
    QRectF m_lineRect;
    QRectF m_lineDrawRect;
    QRectF m_textDrawRect;
    QPointF m_lastMousePos;
    float m_scaleFactor = 1.0f;
    static bool moveState;
};
