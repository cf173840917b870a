#include "HvrStream.h"

#include "ShotPipelineLog.h"

void OpenHvrStream(HvrStream& stream, const QString& base)
{
    if (stream.file.isOpen()) {
        stream.failed = true;
        return;
    }
    stream.file.setFileName(base + QStringLiteral(".hvr"));
    stream.failed = !stream.file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

bool WriteHvrFrame(HvrStream& stream, const HVCAM_FRAME& frame)
{
    if (!stream.file.isOpen() || !frame.buffer)
        return false;
    const qint64 size = qint64(frame.headerSize) + frame.imageSize;
    if (stream.file.write(reinterpret_cast<const char*>(frame.buffer), size) != size) {
        stream.failed = true;
        SHOT_WARN("write failed.");
        return false;
    }
    return true;
}

void CloseHvrStream(HvrStream& stream)
{
    if (!stream.file.isOpen())
        return;
    const bool flushed = stream.file.flush();
    stream.file.close();
    if (!flushed || stream.file.error() != QFileDevice::NoError)
        stream.failed = true;
}
