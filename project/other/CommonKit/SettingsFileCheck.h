#pragma once
// A look at an INI file before QSettings reads it.
//
// QSettings turns a value written as "@Variant(...)" back into a QVariant
// with QDataStream, and for lists, string lists, maps, vectors and polygons
// QDataStream reserves room for as many entries as the bytes claim, before
// it reads any. One damaged or hostile value can so ask for gigabytes and
// end the program with a failed allocation, and QSettings decodes every
// value of a group as soon as any key of that group is read.
//
// The check walks the file the way QSettings does (lines, quotes, escapes,
// comma lists) and accepts a stored value only when it is of a type whose
// reading is bounded by the bytes present: numbers, texts, byte arrays,
// dates and times, points, sizes, rectangles, lines, fonts and colours. A
// file with any other stored value is refused whole, so no reader sees a
// half of it. A missing or unreadable file passes: QSettings reads it as
// empty.
#include "commonkit_export.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

namespace CommonKitSettingsFile {

// True when QSettings may read the file. On false, reason (when given) says
// which key holds what.
COMMONKIT_EXPORT bool IsSafeToRead(const QString& path, QString* reason = nullptr);
COMMONKIT_EXPORT bool IsSafeToReadContents(const QByteArray& contents, QString* reason = nullptr);

// For a settings file about to be opened with QSettings, to read or to write
// (QSettings reads the whole file before it writes one key). A file that may
// not be read is never handed to QSettings: one inside this program's
// configuration folder is moved aside to "<name>.damaged" (replacing an older
// one), so the defaults hold and the next save writes a fresh file; a file
// elsewhere, one the user picked, stays as it is. Returns whether QSettings
// may now open the path; the refusal is logged with its reason.
COMMONKIT_EXPORT bool Admit(const QString& path);

// Closes a settings file that Open opened (writing what was set).
struct COMMONKIT_EXPORT Closer
{
    void operator()(QSettings* settings) const;
};
using Handle = std::unique_ptr<QSettings, Closer>;

// The one way this program opens a settings file, to read or to write: the
// path is admitted first, then opened as all our settings files are (INI
// format, QSettings' own text encoding). Null when there is no file to open:
// an empty path, or a file Admit refuses (logged); the caller then keeps its
// defaults and writes nothing. Threads open and close settings files one at
// a time (as Qt's own cache of open files is kept), under a lock the thread
// checker sees.
COMMONKIT_EXPORT Handle Open(const QString& path);

} // namespace CommonKitSettingsFile
