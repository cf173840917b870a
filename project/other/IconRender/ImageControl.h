#pragma once

#include <QBrush>
#include <QFrame>
#include <QPixmap>

#include "iconrender_export.h"

// Picture widget of image and video tiles: paints its pixmap scaled to fit,
// aspect kept and centred, on a white background.
class ICONRENDER_EXPORT ImageControl : public QFrame
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent);

    // Empty image: false, nothing changes. Else the pixmap becomes a copy of
    // the image and scale is kept (limited to 0.01 ... 100); repaints.
    bool SetImage(const QImage& image, double scale);
    const QPixmap& GetPixmap() const { return m_pixmap; }

    // Fit geometry of a pw x ph pixmap in a W x H area: the scale and the
    // offset of its top-left corner.
    static void FitGeometry(int W, int H, int pw, int ph, double& scale, QPoint& offset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    int m_fitMode = 2;   // 2 = fit, the only mode used
    QBrush m_background;
    double m_scale = 1.0;
};
