#pragma once
// What the metrics flow pane computes and writes outside its widgets: the
// pass test of one row and the PDF table of an export.

#include "paneldeck_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace metrics_flow_report {

// Whether `actual` lies within `tolerance` of `standard`. The difference is
// compared as shown, rounded to `decimals` (at least 3), so that a
// difference equal to the tolerance passes (100.300 - 100.200 against
// 0.100) although the doubles differ in their last bits.
PANELDECK_EXPORT bool IsPass(double actual, double standard, double tolerance, int decimals);

// The summary after a run: "P / R  xx.xx% Pass." with the translated tail.
PANELDECK_EXPORT QString PassSummary(int passed, int rows, const QString& passText);

// Writes `rows` (the header texts first) as a table on A4 pages at 300 dpi:
// a number column ("No." over the header, then 1, 2, ...) and `columnCount`
// columns, rows 90 dots high; a row whose top would lie below the page's
// paintable height starts a new page. False when the file cannot be written.
PANELDECK_EXPORT bool WritePdf(const QString& path, const QList<QStringList>& rows, int columnCount,
                               const QString& numberTitle);

} // namespace metrics_flow_report
