// CSV and workbook export of string tables, and the palette reader.
#include "CommonKit.h"

#include "xlsxdocument.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

QString CommonKit::CsvCell(const QString& cell)
{
    if (!cell.contains(',') && !cell.contains('"') && !cell.contains('\n') && !cell.contains('\r') &&
        !cell.startsWith('='))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + quoted + '"';
}

bool CommonKit::SaveToCSV(const QString& path, const QList<QStringList>& rows)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(false);
    for (const QStringList& row : rows) {
        for (const QString& cell : row)
            stream << CsvCell(cell) << ',';
        stream << '\n';
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool CommonKit::SaveToExcel(const QString& path, const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return false;
    QXlsx::Document document;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        for (int j = 0; j < row.size(); ++j)
            document.write(i + 1, j + 1, QVariant(row.at(j)), QXlsx::Format());
    }
    return document.saveAs(path);
}

void CommonKit::ReadColorsFromFile(const QString& path, QVector<QColor>& colors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8"); // a leading byte-order mark is skipped
    colors.clear();
    while (!stream.atEnd()) {
        const QStringList parts = stream.readLine().split(' ', Qt::SkipEmptyParts);
        if (parts.size() < 3)
            continue; // the palette files hold none; an empty last line is the usual case
        auto channel = [&](int index) { return qBound(0, parts.at(index).trimmed().toInt(), 255); };
        colors.append(QColor(channel(0), channel(1), channel(2), 255));
    }
}
