#pragma once
// The colour bar of the display palette: the item width split into 32
// equal segments (the remainder in a 33rd), each filled with one colour
// taken at an even step through the palette.
#include "ComponentItem.h"

#include <QRectF>
#include <QVector>

class SHELLFRAME_EXPORT GradientColorLayoutItem : public ComponentWithBordersItem
{
    Q_OBJECT
public:
    static constexpr int kSegments = 32;

    explicit GradientColorLayoutItem(QWidget* parent = nullptr);

    const QVector<QRectF>& GetSegments() const { return segments; }
    const QVector<QColor>& GetColors() const { return colors; }

public slots:
    void changedPalette(QVector<QColor> pal);

protected:
    void SizeChanged(QSize size) override;
    void DrawContent(QPainter* painter) override;

private:
    QVector<QRectF> segments;
    QVector<QColor> colors;
};
