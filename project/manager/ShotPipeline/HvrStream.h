#pragma once
// The raw-sequence stream of the image writer: one ".hvr" file written block
// after block. On Linux the "shared access" of the stream is a plain file
// that other processes may read while it grows.
//
// The stream hands what it has written to the disk as the file grows, so
// that a long capture streams to the disk while it runs instead of leaving
// the whole file in the page cache to be written at the end, and a thread
// of its own syncs the file behind the writer; closing the file syncs it,
// so a capture that reports its file written has it on the disk, and the
// sync at the close finds little left to do.
#include "FileSyncer.h"
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QFile>
#include <QString>

struct SHOTPIPELINE_EXPORT HvrStream
{
    QFile file;
    bool failed = false;
    qint64 written = 0; // bytes written
    qint64 started = 0; // bytes handed to the disk
    FileSyncer syncer;
};

// Opens base + ".hvr" for binary writing unless a file is already open (then
// the stream is only marked failed).
SHOTPIPELINE_EXPORT void OpenHvrStream(HvrStream& stream, const QString& base);
// Appends headerSize + imageSize bytes from the record's buffer (the block:
// record, then pixels), the record's pointers written as 0. False when no
// file is open, the block is shorter than a record or the write fails.
SHOTPIPELINE_EXPORT bool WriteHvrFrame(HvrStream& stream, const HVCAM_FRAME& frame);
// Syncs and closes; marks the stream failed when that fails (a write the
// disk refused after it was taken, e.g. a full disk).
SHOTPIPELINE_EXPORT void CloseHvrStream(HvrStream& stream);
