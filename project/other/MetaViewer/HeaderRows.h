#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "metaviewer_export.h"

// Name/value rows of the header dialogs, built from the bytes of a raw-sequence
// frame record or from an SPE metadata record. Pure functions: no file access.
// Rows form one flat list: name, value, name, value, ...
class METAVIEWER_EXPORT HeaderRows
{
public:
    // Appends the rows of frame `frame`; nothing when it is not below the
    // number of headers. For a one-frame file the frame index and frame count
    // of the block are corrected in place (see the implementation).
    static void AppendHvrFrameRows(QStringList& rows, std::vector<unsigned char*>& headers, int frame,
                                   const QString& fileName);
    // "%02d:%02d:%03d.%03d": minutes, seconds, milliseconds, microseconds of a
    // time in milliseconds. Negative, NaN or huge values read as zero.
    static QString TimeStampString(double ms);
    // Rows of an SPE file from its PrismDoc::METADATA record.
    static void AppendSpeRows(QStringList& rows, const void* metadata, const QString& path);
};
