#pragma once

// Builds ".hvr" raw-sequence files for tests: frame records of 1024 bytes in
// the capture pipeline's layout, followed by the pixels.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

namespace hvrfixture {

template <typename T> inline void Put(QByteArray& r, int off, T v)
{
    r.replace(off, int(sizeof v), reinterpret_cast<const char*>(&v), int(sizeof v));
}
inline void PutU8(QByteArray& r, int off, quint8 v)
{
    Put(r, off, v);
}
inline void PutU16(QByteArray& r, int off, quint16 v)
{
    Put(r, off, v);
}
inline void PutU32(QByteArray& r, int off, quint32 v)
{
    Put(r, off, v);
}
inline void PutI32(QByteArray& r, int off, qint32 v)
{
    Put(r, off, v);
}
inline void PutF32(QByteArray& r, int off, float v)
{
    Put(r, off, v);
}
inline void PutF64(QByteArray& r, int off, double v)
{
    Put(r, off, v);
}
inline void PutText(QByteArray& r, int off, int width, const QByteArray& text)
{
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    r.replace(off, width, field);
}

// A record for a frame of width x height samples; the sequence header fields
// hold "absent" values (-1) so that tests set only what they look at.
inline QByteArray MakeRecord(quint16 width, quint16 height, quint8 channels = 1, quint8 elementBytes = 1,
                             quint32 frameIndex = 0)
{
    QByteArray r(1024, '\0');
    PutU16(r, 8, 1024);
    PutU16(r, 12, width);
    PutU16(r, 14, height);
    const quint32 step = quint32(width) * channels * elementBytes;
    PutU32(r, 16, step);
    PutU8(r, 20, quint8(elementBytes * 8));
    PutU8(r, 22, channels);
    PutU8(r, 23, elementBytes);
    PutU32(r, 28, frameIndex);
    PutU32(r, 32, step * height);
    PutU32(r, 36, 1);
    PutF32(r, 820, -1.0f);
    PutI32(r, 828, -1);
    PutF32(r, 832, -1.0f);
    PutF32(r, 836, -1.0f);
    PutU8(r, 840, quint8(elementBytes * 8));
    PutF32(r, 852, -1.0f);
    return r;
}

inline quint32 ImageSize(const QByteArray& record)
{
    quint32 v;
    std::memcpy(&v, record.constData() + 32, 4);
    return v;
}

// Writes the records back to back, each followed by pixels whose value is
// the frame number plus the byte position (a ramp).
inline bool WriteFile(const QString& path, const QList<QByteArray>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    int frame = 0;
    for (const QByteArray& record : records) {
        QByteArray pixels(int(ImageSize(record)), '\0');
        for (int i = 0; i < pixels.size(); ++i)
            pixels[i] = char((i * 7 + frame * 13) & 0xFF);
        file.write(record);
        file.write(pixels);
        ++frame;
    }
    return true;
}

} // namespace hvrfixture
