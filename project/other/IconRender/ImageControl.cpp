/*
 * Paints a picture scaled to fit the widget and centred on white; until SetImage supplies one, a
 * blank white pixmap of 80 x 50 takes its place.
 */
#include "ImageControl.h"

#include <QPainter>

#include <algorithm>

ImageControl::ImageControl(QWidget* parent)
    : QFrame(parent)
    , m_pixmap(80, 50)
    , m_background(Qt::white, Qt::SolidPattern)
{
    m_pixmap.fill(Qt::white);
}

bool ImageControl::SetImage(const QImage& image, double scale)
{
    if (image.isNull())
        return false;
    m_pixmap = QPixmap::fromImage(image);
    m_scale = std::clamp(scale, 0.01, 100.0);
    update();
    return true;
}

void ImageControl::FitGeometry(int W, int H, int pw, int ph, double& scale, QPoint& offset)
{
    if (pw <= 0 || ph <= 0) {
        scale = 1.0;
        offset = QPoint();
        return;
    }
    // The smaller ratio lets both sides fit: a 100 x 50 pixmap in 200 x 200 gets scale 2 and
    // offset (0, 50).
    scale = std::min(double(W) / pw, double(H) / ph);
    offset = QPoint(int((W - scale * pw) / 2), int((H - scale * ph) / 2));
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_fitMode != 2 || m_pixmap.isNull())
        return;
    double s = 1.0;
    QPoint offset;
    FitGeometry(width(), height(), m_pixmap.width(), m_pixmap.height(), s, offset);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Translating before scaling keeps the offset in widget pixels; the other way round it would
    // be multiplied by s.
    painter.translate(offset);
    painter.scale(s, s);
    painter.drawPixmap(0, 0, m_pixmap);
}
