#include "HvrStream.h"

#include "ShotPipelineLog.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Written bytes are handed to the disk in steps of this size.
constexpr qint64 kWriteBackStep = qint64(8) << 20;
// Bytes behind the end that the stream leaves in the page cache.
constexpr qint64 kDropLag = qint64(32) << 20;

void WriteBack(HvrStream& stream)
{
    const int fd = stream.file.handle();
    if (fd < 0 || stream.written - stream.started < kWriteBackStep)
        return;
    // Started, not waited for: the page cache still absorbs a disk that
    // stalls for a moment, and the system's own limits pace a disk slower
    // than the camera.
    ::sync_file_range(fd, stream.started, stream.written - stream.started, SYNC_FILE_RANGE_WRITE);
    stream.started = stream.written;
    stream.syncer.Request(fd);
    // What the disk has taken already leaves the page cache now (pages
    // still being written stay), so that the next frames reuse its pages
    // without waiting for the syncer's turn.
    if (stream.written > kDropLag)
        ::posix_fadvise(fd, 0, stream.written - kDropLag, POSIX_FADV_DONTNEED);
}

} // namespace

void OpenHvrStream(HvrStream& stream, const QString& base)
{
    if (stream.file.isOpen()) {
        stream.failed = true;
        return;
    }
    stream.file.setFileName(base + QStringLiteral(".hvr"));
    stream.failed = !stream.file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    stream.written = stream.started = 0;
}

bool WriteHvrFrame(HvrStream& stream, const HVCAM_FRAME& frame)
{
    if (!stream.file.isOpen() || !frame.buffer || frame.headerSize < sizeof(HVCAM_FRAME))
        return false;
    const qint64 size = qint64(frame.headerSize) + frame.imageSize;
    // The record as the file holds it, then the rest of the block.
    const HVCAM_FRAME record = hvimg::FileRecord(frame.buffer);
    const qint64 rest = size - qint64(sizeof record);
    if (stream.file.write(reinterpret_cast<const char*>(&record), sizeof record) != qint64(sizeof record) ||
        stream.file.write(reinterpret_cast<const char*>(frame.buffer) + sizeof record, rest) != rest) {
        stream.failed = true;
        SHOT_WARN("write failed.");
        return false;
    }
    stream.written += size;
    WriteBack(stream);
    return true;
}

void CloseHvrStream(HvrStream& stream)
{
    if (!stream.file.isOpen())
        return;
    bool flushed = stream.file.flush();
    // A failed sync behind the writer is reported to it alone.
    if (!stream.syncer.Wait())
        flushed = false;
    const int fd = stream.file.handle();
    if (fd >= 0 && ::fdatasync(fd) != 0) {
        SHOT_WARN("sync failed: %s", qPrintable(stream.file.fileName()));
        flushed = false;
    }
    stream.file.close();
    if (!flushed || stream.file.error() != QFileDevice::NoError)
        stream.failed = true;
}
