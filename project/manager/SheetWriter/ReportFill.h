#pragma once
// What a report holds for one image, and the filling of a report template
// with it. Private to the report library.
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class ClassCountManager;
namespace QXlsx {
class Document;
}

namespace reportfill {

struct ReportFields
{
    QString projectName;
    QString sampleName;
    QString userName;
    QString notes;
    QString imageName;
    QSize imageSize; // invalid when unknown
    QString date;
};

// The report settings' texts, the given image and the current local time.
ReportFields CurrentFields(const QString& imageName, QSize imageSize);

// A template name is a plain file name inside the templates folder.
bool IsTemplateFileName(const QString& name);

// Opens the template for filling; null, with a logged reason, for a
// refused name or a template that is missing or not a workbook.
std::unique_ptr<QXlsx::Document> OpenTemplate(const QString& templateName);

// Replaces the tags of the current sheet's cells by the fields and lets
// `counter` (may be null) fill its class-counting columns.
void FillTags(QXlsx::Document& document, const ReportFields& fields, const ClassCountManager* counter);

// Writes `rows` below the used rows of the current sheet.
void AppendRows(QXlsx::Document& document, const QList<QStringList>& rows);

// Writes beside `path` and renames over it: a failed write leaves what was
// there. False when the workbook could not be written.
bool SaveWorkbook(const QXlsx::Document& document, const QString& path);

} // namespace reportfill
