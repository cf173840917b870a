// CSV and workbook export of string tables, and the palette reader.
#include "CommonKit.h"

#include "xlsxdocument.h"

#include <QFile>
#include <QFileInfo>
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

namespace {

// The file a path finally names: symbolic links followed (at most 32 of them),
// even when the last one points at a file not made yet.
QString ResolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 32 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

bool WriteCsvRows(QIODevice& device, const QList<QStringList>& rows)
{
    QTextStream stream(&device);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(false);
    for (const QStringList& row : rows) {
        for (const QString& cell : row)
            stream << CommonKit::CsvCell(cell) << ',';
        stream << '\n';
    }
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

} // namespace

// A regular file (or a new one) is replaced atomically; a symbolic link keeps
// pointing where it did and its target gets the text; a target that is not a
// regular file (a device, a pipe) is written in place, never replaced.
bool CommonKit::SaveToCSV(const QString& path, const QList<QStringList>& rows)
{
    const QString target = ResolvedTarget(path);
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        const bool written = WriteCsvRows(file, rows);
        file.close();
        return written && file.error() == QFileDevice::NoError;
    }
    QSaveFile file(target);
    file.setDirectWriteFallback(true); // a writable file in a folder that is not
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (!WriteCsvRows(file, rows)) {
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
