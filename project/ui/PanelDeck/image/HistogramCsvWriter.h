#pragma once
// The histogram pane's pixel export: header rows of texts, then one line per
// image row with every value truncated toward zero to a 64-bit integer. Every
// cell is followed by ",", every line by "\n"; texts are written as UTF-8.
// Integers are formatted into a large buffer that is written in big blocks,
// as the file of a large image holds hundreds of megabytes. Thread-safe (it
// touches nothing but its arguments and the file).

#include "paneldeck_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class PANELDECK_EXPORT HistogramCsvWriter
{
public:
    // Writes `header` and the `width` x `height` values of `values` (row by
    // row) to `path`, replacing it. False when the file cannot be opened or
    // written (a partial file may remain), or when `values` holds fewer than
    // width x height entries.
    static bool Write(const QString& path, const QList<QStringList>& header, const double* values, qint64 count,
                      int width, int height);
};
