// The scale bar burnt into an 8-bit colour copy of a frame (video frames).
#include "FormatBridge.h"
#include "HvImage.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <cstring>
#include <utility>

// Converts a frame to 24-bit colour in the caller's buffer, paints the scale bar and its label
// there, and then makes `frame` describe that copy. The buffer must hold headerSize plus width x
// height x 3 bytes. Pixels are converted, painted and reordered first; the header region and
// `frame` itself are updated last. Afterwards frame->buffer points into the caller's buffer, which
// must live as long as the frame is used.
bool FormatBridge::GetFrameWithScaleInfo(_tagHVCAM_FRAME* frame, const QRectF& lineRect, const QRectF& textRect,
                                         const QRectF& areaRect, const QString& text, unsigned char* buffer,
                                         const QPen& textPen, const QPen& scalePen, const QFont& font,
                                         bool horizontal)
{
    if (!frame || !frame->buffer || !buffer || frame->width == 0 || frame->height == 0 ||
        frame->headerSize < sizeof(HVCAM_FRAME))
        return false;
    unsigned char* pixels = buffer + frame->headerSize;
    // Painted in red, green, blue order, then turned into the frames' blue,
    // green, red order.
    if (!ConvertFrameTo24BitBuf(frame, pixels, true))
        return false;
    {
        // Wraps the pixels without copying. The stride is given because the rows are packed, while
        // QImage would otherwise assume rows padded to 4 bytes. The enclosing block ends the
        // painter before the bytes are swapped.
        QImage image(pixels, frame->width, frame->height, int(frame->width) * 3, QImage::Format_RGB888);
        QPainter painter(&image);
        // The label's rectangle joins the clip area so that text lying outside areaRect is not cut
        // off.
        painter.setClipRect(areaRect.isEmpty() ? QRectF(image.rect()) : areaRect.united(textRect));
        painter.setPen(scalePen);
        if (horizontal)
            painter.drawLine(QPointF(lineRect.left(), lineRect.center().y()),
                             QPointF(lineRect.right(), lineRect.center().y()));
        else
            painter.drawLine(QPointF(lineRect.center().x(), lineRect.top()),
                             QPointF(lineRect.center().x(), lineRect.bottom()));
        painter.setPen(textPen);
        painter.setFont(font);
        painter.drawText(textRect, Qt::AlignCenter, text);
    }
    const size_t count = size_t(frame->width) * frame->height;
    for (size_t i = 0; i < count; ++i)
        std::swap(pixels[3 * i], pixels[3 * i + 2]);
    // The copy's record: the original record region, with the new geometry.
    std::memmove(buffer, frame->buffer, frame->headerSize);
    HVCAM_FRAME record = *frame;
    record.depth = 8;
    record.elementBytes = 1;
    record.channels = 3;
    record.widthStep = quint32(frame->width) * 3;
    record.imageSize = record.widthStep * frame->height;
    record.buffer = buffer;
    // Has to come after the memmove, which would otherwise put the old geometry back.
    std::memcpy(buffer, &record, sizeof record);
    *frame = record;
    return true;
}
