// Report workbooks from the templates of the report templates folder.
#include "SheetWriter.h"

#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "ReportFill.h"
#include "xlsxdocument.h"

// Opens a fresh copy of the named template, fills its tags, then appends the measurement rows and
// saves it at the path. False means that the template did not open or the save failed; the method
// itself shows no notice.
bool SheetWriter::TemplateExportReport(const QString& templateName, const QString& path)
{
    std::unique_ptr<QXlsx::Document> document = reportfill::OpenTemplate(templateName);
    if (!document)
        return false;
    reportfill::FillTags(*document, reportfill::CurrentFields(GetFileName(), ReportImageSize()),
                         desk ? desk->GetClassCountManager() : nullptr);

    QList<QStringList> rows;
    rows << MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
    if (desk)
        desk->GetAllGraphicsDataInfo(rows);
    reportfill::AppendRows(*document, rows);
    return reportfill::SaveWorkbook(*document, path);
}
