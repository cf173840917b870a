/*
 * Builds a report workbook in steps that a caller chains: gather the texts, open a template,
 * replace its tags, append rows, save. The open document is what passes from step to step, and its
 * current sheet is the shared state: OpenTemplate selects the first sheet, and the filling
 * functions work on whichever sheet is current. AppendRows starts below the range used at that
 * moment, so whatever else fills the sheet has to run before it.
 */
#include "ReportFill.h"

#include "ClassCountManager.h"
#include "ReportConfigManager.h"
#include "ReportTemplateTags.h"
#include "SheetWriterLog.h"
#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace reportfill {

ReportFields CurrentFields(const QString& imageName, QSize imageSize)
{
    const ReportConfigManager* config = ReportConfigManager::GetInstance();
    ReportFields fields;
    fields.projectName = config->GetProjectName();
    fields.sampleName = config->GetSampleName();
    fields.userName = config->GetUserNameEx();
    fields.notes = config->GetNotes();
    fields.imageName = imageName;
    fields.imageSize = imageSize;
    // The time is fixed as text here, so every workbook filled from one ReportFields carries the
    // same date.
    fields.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return fields;
}

// Both kinds of slash are refused on every platform: "sub/a.xlsx" and "..\a.xlsx" fail, while
// "..a.xlsx" is a plain name and passes.
bool IsTemplateFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

std::unique_ptr<QXlsx::Document> OpenTemplate(const QString& templateName)
{
    if (!IsTemplateFileName(templateName)) {
        qCWarning(lcSheetWriter, "report template name %s refused", qUtf8Printable(templateName));
        return nullptr;
    }
    const QString source = ReportConfigManager::GetTemplatePath(templateName);
    if (!QFileInfo(source).isFile()) {
        qCWarning(lcSheetWriter, "report template %s not found", qUtf8Printable(source));
        return nullptr;
    }
    auto document = std::make_unique<QXlsx::Document>(source);
    // A file can exist and still not load as a workbook package, so both the load and the sheet
    // selection must succeed before the document is handed out.
    if (!document->isLoadPackage() || !document->selectSheet(0)) {
        qCWarning(lcSheetWriter, "report template %s is not a readable workbook", qUtf8Printable(source));
        return nullptr;
    }
    return document;
}

// Works in two passes: the scan replaces field tags at once but only notes the class-counting
// cells, which are filled afterwards.
void FillTags(QXlsx::Document& document, const ReportFields& fields, const ClassCountManager* counter)
{
    const QXlsx::CellRange used = document.dimension();
    if (!used.isValid())
        return;
    // An invalid size gives empty texts, so "{ImageWidth} px" becomes " px" instead of showing -1.
    const QString width = fields.imageSize.isValid() ? QString::number(fields.imageSize.width()) : QString();
    const QString height = fields.imageSize.isValid() ? QString::number(fields.imageSize.height()) : QString();
    const std::pair<const char*, QString> values[] = {
        {reporttags::kProjectName, fields.projectName}, {reporttags::kSampleName, fields.sampleName},
        {reporttags::kUserName, fields.userName},       {reporttags::kNotes, fields.notes},
        {reporttags::kImageName, fields.imageName},     {reporttags::kImageWidth, width},
        {reporttags::kImageHeight, height},             {reporttags::kDate, fields.date},
    };
    struct ClassColumn
    {
        int row;
        int column;
        QString tag;
    };
    QList<ClassColumn> classColumns;
    // The scan covers the used range cut to the tag corner: with A1:BZ300 in use it stops at row
    // 200 and column 52 (AZ).
    const int lastRow = qMin(used.lastRow(), reporttags::kScanRows);
    const int lastColumn = qMin(used.lastColumn(), reporttags::kScanColumns);
    for (int row = used.firstRow(); row <= lastRow; ++row) {
        for (int column = used.firstColumn(); column <= lastColumn; ++column) {
            const QVariant cell = document.read(row, column);
            // Numbers, dates and empty cells cannot hold a tag and stay untouched.
            if (cell.userType() != QMetaType::QString)
                continue;
            QString text = cell.toString();
            const QString original = text;
            for (const auto& value : values)
                text.replace(QLatin1String(value.first), value.second);
            // Only changed cells are written back, and a cell that held a field tag is not tested
            // for a class tag.
            if (text != original) {
                document.write(row, column, text);
                continue;
            }
            // Here the whole cell must equal the tag, case included: "count" matches, "Count" and
            // "count:" do not.
            for (const char* tag : {"typename", "count", "percentage"})
                if (text == QLatin1String(tag))
                    classColumns.append({row, column, text});
        }
    }
    // Running after the scan keeps anything the counter writes from being read as a tag. Without a
    // counter the tag cells are blanked.
    for (const ClassColumn& column : qAsConst(classColumns)) {
        if (counter)
            counter->TemplateExport(&document, column.row, column.column, column.tag);
        else
            document.write(column.row, column.column, QString());
    }
}

void AppendRows(QXlsx::Document& document, const QList<QStringList>& rows)
{
    const QXlsx::CellRange used = document.dimension();
    // Rows are 1-based: with row 12 the last one used, the first new row is 13, and on an empty
    // sheet it is 1. An empty list in `rows` still takes up a row.
    int row = used.isValid() ? used.lastRow() : 0;
    for (const QStringList& cells : rows) {
        ++row;
        for (int column = 0; column < cells.size(); ++column)
            document.write(row, column + 1, cells.at(column));
    }
}

bool SaveWorkbook(const QXlsx::Document& document, const QString& path)
{
    // The process id keeps two running programs from sharing a part file, and the same folder
    // keeps the rename within one file system.
    const QString part = path + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    bool written = document.saveAs(part);
    // The rename is tried only after a complete save, so a half-written workbook never takes the
    // place of `path`.
    written = written && std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written) {
        QFile::remove(part);
        qCWarning(lcSheetWriter, "report workbook %s not written", qUtf8Printable(path));
    }
    return written;
}

} // namespace reportfill
