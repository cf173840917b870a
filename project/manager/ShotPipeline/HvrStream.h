#pragma once
// The raw-sequence stream of the image writer: one ".hvr" file written block
// after block. On Linux the "shared access" of the stream is a plain file
// that other processes may read while it grows.
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QFile>
#include <QString>

struct SHOTPIPELINE_EXPORT HvrStream
{
    QFile file;
    bool failed = false;
};

// Opens base + ".hvr" for binary writing unless a file is already open (then
// the stream is only marked failed).
SHOTPIPELINE_EXPORT void OpenHvrStream(HvrStream& stream, const QString& base);
// Appends headerSize + imageSize bytes from the record's buffer (the block:
// record, then pixels). False when no file is open or the write fails.
SHOTPIPELINE_EXPORT bool WriteHvrFrame(HvrStream& stream, const HVCAM_FRAME& frame);
// Flushes and closes; marks the stream failed when that fails.
SHOTPIPELINE_EXPORT void CloseHvrStream(HvrStream& stream);
