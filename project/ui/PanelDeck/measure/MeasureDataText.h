#pragma once
// The fixed-width text of the measurement data: right-aligned cells, lines
// ended by "\r\n", and the code page of the interface language in which the
// text file is written.

#include "paneldeck_export.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace measure_data_text {

// `text` preceded by blanks up to `width` characters; no blank when it is as
// long or longer.
PANELDECK_EXPORT QString RightAligned(const QString& text, int width);
// Every cell right-aligned to `width`, then "\r\n".
PANELDECK_EXPORT QString Line(const QStringList& cells, int width);
// The name of the code page of the text file: "Windows -1250" for Polish,
// "Windows -1252" for French and Italian, "UTF-8" for every other language.
PANELDECK_EXPORT QByteArray CodecName(QLocale::Country language);
// `text` in the code page of `language`, without byte-order mark. Units that
// a code page lacks are written with the nearest characters it has (the
// micro sign for the Greek mu, "2" for a superscript two), so that a unit
// never turns into "?".
PANELDECK_EXPORT QByteArray Encode(const QString& text, QLocale::Country language);

} // namespace measure_data_text
