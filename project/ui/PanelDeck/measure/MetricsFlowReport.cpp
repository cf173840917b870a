/*
 * Judges measured values against a tolerance, words the result of a run and draws a table into a
 * PDF. The functions are independent of each other and keep nothing between calls. Only WritePdf
 * touches a file: it opens the target, paints it row by row through DrawCell and asks for the
 * file's error state once the file is closed.
 */
#include "MetricsFlowReport.h"

#include "PanelDeckLog.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace metrics_flow_report {
namespace {

// At 300 dpi 90 dots are 0.3 inch, about 7.6 mm.
constexpr int kRowHeight = 90;

void DrawCell(QPainter& painter, QRect rect, const QString& text)
{
    painter.drawRect(rect);
    // Centres one line of text: in a cell 90 high with a font 40 high the top moves down by 45 -
    // 20 = 25.
    rect.setTop(int(rect.top() + rect.height() * 0.5 - painter.fontMetrics().height() / 2));
    rect.setLeft(rect.left() + 5);
    painter.drawText(QRectF(rect), text, QTextOption());
}

} // namespace

bool IsPass(double actual, double standard, double tolerance, int decimals)
{
    // Both sides become whole units of the last compared digit. With 3 decimals and a tolerance of
    // 0.1, a difference of 0.10000000000001 gives 100 <= 100 and passes, while 0.1006 gives 101
    // and fails.
    const double scale = std::pow(10.0, qMax(3, decimals));
    const double difference = std::fabs(actual - standard);
    return std::llround(difference * scale) <= std::llround(tolerance * scale);
}

QString PassSummary(int passed, int rows, const QString& passText)
{
    // An empty table counts as 0 percent instead of dividing by zero; 3 of 4 rows give "3 / 4
    // 75.00" before the translated tail.
    const double percent = rows > 0 ? passed * 100.0 / rows : 0.0;
    return QString::number(passed) + QStringLiteral(" / ") + QString::number(rows) + QStringLiteral("  ")
           + QString::number(percent, 'f', 2) + passText;
}

bool WritePdf(const QString& path, const QList<QStringList>& rows, int columnCount, const QString& numberTitle)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPanelDeck, "metrics flow: cannot write %s", qUtf8Printable(path));
        return false;
    }
    {
        // The writer paints into `file`, so this block ends the writer's life before the file is
        // closed.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(50, 50, 50, 50), QPageLayout::Point);
        QPainter painter(&writer);
        if (!painter.isActive())
            return false;
        // One share more than the data columns leaves room for the number column: 6 columns make
        // cells a seventh of the width.
        const int width = writer.width() / (columnCount + 1);
        int y = kRowHeight;
        for (int i = 0; i < rows.size(); ++i) {
            // A row whose top would lie below the paintable height starts the
            // next page (a row reaching below it runs into the bottom margin);
            // no empty page follows the last row.
            if (i > 0 && y > writer.height()) {
                writer.newPage();
                y = kRowHeight;
            }
            DrawCell(painter, QRect(0, y, width, kRowHeight), i == 0 ? numberTitle : QString::number(i));
            const QStringList& cells = rows.at(i);
            for (int j = 0; j < cells.size(); ++j)
                DrawCell(painter, QRect(width * (j + 1), y, width, kRowHeight), cells.at(j));
            y += kRowHeight;
        }
        painter.end();
    }
    file.close();
    return file.error() == QFile::NoError;
}

} // namespace metrics_flow_report
