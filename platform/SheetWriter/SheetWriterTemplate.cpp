// Report workbooks from the templates of the report templates folder.
#include "SheetWriter.h"

#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "ReportConfigManager.h"
#include "xlsxdocument.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSheetWriter, "vistrand.sheetwriter")

// A template is named by its plain file name inside the templates folder.
bool IsTemplateFileName(const QString& name)
{
    // The dot names are compared whole, so "a..b.xlsx" passes while ".." does not. Refusing both
    // kinds of slash keeps the name from reaching into another folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

} // namespace

// Opens the template, appends a heading row and the measurement rows below its used cells, and
// saves the result at path. Each failed step logs a warning and returns false, and nothing is
// written to path before saveAs.
bool SheetWriter::TemplateExportReport(const QString& templateName, const QString& path)
{
    if (!IsTemplateFileName(templateName)) {
        qCWarning(lcSheetWriter, "report template name %s refused", qUtf8Printable(templateName));
        return false;
    }
    const QString source = ReportConfigManager::GetTemplatePath(templateName);
    if (!QFileInfo(source).isFile()) {
        qCWarning(lcSheetWriter, "report template %s not found", qUtf8Printable(source));
        return false;
    }
    QXlsx::Document document(source);
    // The first sheet is selected before its dimension is read and cells are written, as both act
    // on the current sheet.
    if (!document.isLoadPackage() || !document.selectSheet(0)) {
        qCWarning(lcSheetWriter, "report template %s is not a readable workbook", qUtf8Printable(source));
        return false;
    }
    const QXlsx::CellRange used = document.dimension();
    // Rows count from 1 and the loop increments before writing: a template used down to row 4 gets
    // its headings in row 5, an empty one in row 1.
    int row = used.isValid() ? used.lastRow() : 0;

    QList<QStringList> rows;
    // The headings go in first; without a desk they are the only row added.
    rows << MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
    if (desk)
        desk->GetAllGraphicsDataInfo(rows);
    for (const QStringList& cells : qAsConst(rows)) {
        ++row;
        for (int column = 0; column < cells.size(); ++column)
            document.write(row, column + 1, cells.at(column));
    }
    if (!document.saveAs(path)) {
        qCWarning(lcSheetWriter, "report workbook %s not written", qUtf8Printable(path));
        return false;
    }
    return true;
}
