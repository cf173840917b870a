/*
 * Turns a stored mouse position into the text of the pixel there. The position setters only store;
 * UpdatePixelInfo later reads the frame, writes back position and values, and emits them, while
 * the getters format what is stored. A gray of -1 selects the three-colour form. Between two reads
 * a getter can pair a new position with the previous value.
 */
#include "PixelInfoManager.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

PixelInfoManager* PixelInfoManager::GetInstance()
{
    static PixelInfoManager* instance = new PixelInfoManager();
    return instance;
}

void PixelInfoManager::slotUpdateMousePosition(QPointF pos)
{
    SetPixelCoordinates(int(pos.x()), int(pos.y()));
}

void PixelInfoManager::SetPixelCoordinates(int newX, int newY)
{
    QMutexLocker lock(&mutex);
    x = newX;
    y = newY;
}

QPointF PixelInfoManager::GetPos()
{
    QMutexLocker lock(&mutex);
    return QPointF(x, y);
}

namespace {

int Element(const uint8_t* at, bool wide)
{
    if (!wide)
        return *at;
    // Copied bytewise because header size and stride may put a 16-bit sample at an odd address.
    uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

void PixelInfoManager::UpdatePixelInfo(const HVCAM_FRAME& frame)
{
    if (!frame.buffer || frame.width == 0 || frame.height == 0)
        return;
    const bool colour = frame.channels == 3;
    const bool wide = frame.elementBytes != 1;
    const size_t bytes = wide ? 2 : 1;
    const size_t pixelBytes = bytes * (colour ? 3 : 1);
    // A widthStep of 0 is taken as packed rows: 100 colour pixels of 16 bits give 600 bytes.
    const size_t stride = frame.widthStep ? frame.widthStep : size_t(frame.width) * pixelBytes;
    if (stride < size_t(frame.width) * pixelBytes)
        return; // a row length that cannot hold the row
    QString text;
    QPointF at;
    {
        QMutexLocker lock(&mutex);
        // The frame may be smaller than the stored position: x = 2500 in a 2048-wide frame becomes
        // 2047. The check for empty frames above keeps the upper bound from falling below 0.
        x = std::clamp(x, 0, frame.width - 1);
        y = std::clamp(y, 0, frame.height - 1);
        const uint8_t* p = frame.buffer + frame.headerSize + size_t(y) * stride + size_t(x) * pixelBytes;
        if (colour) {
            gray = -1;
            blue = Element(p, wide);
            green = Element(p + bytes, wide);
            red = Element(p + 2 * bytes, wide);
            text = QString("(%1, %2, %3)").arg(red).arg(green).arg(blue);
        } else {
            gray = Element(p, wide);
            red = green = blue = -1;
            text = QString::number(gray);
        }
        at = QPointF(x, y);
    }
    // Emitted after the lock is released: a directly connected receiver may call the getters, and
    // this mutex is not recursive.
    emit signalUpdatePixelInfo(at, text);
}

QString PixelInfoManager::GetPosInfo()
{
    QMutexLocker lock(&mutex);
    return QString("(%1, %2)").arg(x).arg(y);
}

QString PixelInfoManager::GetGrayInfo()
{
    QMutexLocker lock(&mutex);
    return gray == -1 ? QString() : QString::number(gray);
}

QString PixelInfoManager::GetRGBInfo()
{
    QMutexLocker lock(&mutex);
    // Before the first read all values are -1, so the result is then "(-1, -1, -1)".
    if (gray != -1)
        return QString::number(gray);
    return QString("(%1, %2, %3)").arg(red).arg(green).arg(blue);
}

QString PixelInfoManager::GetPixelInfo()
{
    QMutexLocker lock(&mutex);
    const QString pos = QString("Pos:(%1,%2)").arg(x).arg(y);
    if (gray != -1)
        return pos + " Gray:" + QString::number(gray);
    return pos + QString(" RGB:(%1,%2,%3)").arg(red).arg(green).arg(blue);
}
