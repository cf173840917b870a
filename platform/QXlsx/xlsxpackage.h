#pragma once
// The zip container of a workbook: its parts in their original order.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace QXlsx {
namespace package {

// Namespace of the relationship attributes (r:id) and of the relationship parts.
constexpr char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPackageRelNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";

struct Parts
{
    QStringList order;                 // part names as stored, e.g. "xl/workbook.xml"
    QMap<QString, QByteArray> content; // by part name
};

// False when the file is no zip archive or is larger than a workbook can be.
bool Read(const QString& path, Parts& parts);
// Writes all parts into a new archive and then replaces the file at once.
bool Write(const QString& path, const Parts& parts);

} // namespace package
} // namespace QXlsx
