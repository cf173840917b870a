// Class-count table, its workbook export and the report-template cells.
#include "ClassCountManager.h"

#include <CommonKit.h>
#include <xlsxdocument.h>

QString ClassCountManager::PercentageText(int count, int total) const
{
    // With no points counted yet the total is 0, and the text becomes "0.00%" instead of the
    // result of a division by zero. One of three gives "33.33%".
    const double percent = total > 0 ? count * 100.0 / total : 0.0;
    return QString::number(percent, 'f', 2) + "%";
}

void ClassCountManager::GetClassCountTableString(QList<QStringList>& rows) const
{
    // Rows are appended, so whatever the caller already has in the list stays in front of the
    // heading.
    rows.append({tr("Name"), tr("Count"), tr("Percentage")});
    const int total = GetTotalCount();
    for (const CLASS_COUNT_INFO* info : classList) {
        const int count = info->items.size();
        rows.append({info->name, QString::number(count), PercentageText(count, total)});
    }
}

bool ClassCountManager::SaveToExcel(const QString& path) const
{
    QList<QStringList> rows;
    GetClassCountTableString(rows);
    // The totals follow the class rows as two-cell rows. Their labels are fixed text, whereas the
    // headings go through tr().
    rows.append({QStringLiteral("Total Class"), QString::number(GetTotalClass())});
    rows.append({QStringLiteral("Total Count"), QString::number(GetTotalCount())});
    return CommonKit::SaveToExcel(path, rows);
}

// The column a template cell asks for: "typename", "count" or "percentage",
// the first that the text contains; empty when none.
QString ClassCountManager::GetReplaceTag(const QString& text)
{
    // The order of this list decides, not the position in the text: "percentage count" yields
    // "count". Only lower-case spellings match.
    for (const char* tag : {"typename", "count", "percentage"}) {
        if (text.contains(QLatin1String(tag), Qt::CaseSensitive))
            return QLatin1String(tag);
    }
    return QString();
}

bool ClassCountManager::IsTemplateExportTag(const QString& text)
{
    return !GetReplaceTag(text).isEmpty();
}

// The title and the per-class values of one template column.
QStringList ClassCountManager::GetTemplateExportList(const QString& tag) const
{
    QStringList list;
    const int total = GetTotalCount();
    if (tag == QLatin1String("typename")) {
        list << tr("Name");
        for (const CLASS_COUNT_INFO* info : classList)
            list << info->name;
    } else if (tag == QLatin1String("count")) {
        list << tr("Count");
        for (const CLASS_COUNT_INFO* info : classList)
            list << QString::number(info->items.size());
    } else if (tag == QLatin1String("percentage")) {
        list << tr("Percentage");
        for (const CLASS_COUNT_INFO* info : classList)
            list << PercentageText(info->items.size(), total);
    }
    return list;
}

void ClassCountManager::TemplateExport(void* document, int row, int column, const QString& tag) const
{
    // The pointer is cast without a type check, so the caller must pass a QXlsx::Document; null
    // and texts without a known tag write nothing.
    if (!document || !IsTemplateExportTag(tag))
        return;
    auto* doc = static_cast<QXlsx::Document*>(document);
    // The cell text may hold more than the tag, while GetTemplateExportList compares whole words,
    // so it is reduced to the bare column name first.
    const QStringList cells = GetTemplateExportList(GetReplaceTag(tag));
    // The title lands in the given row and the classes below it in list order: two classes
    // exported at row 5 fill rows 5 to 7.
    for (int k = 0; k < cells.size(); ++k)
        doc->write(row + k, column, QVariant(cells[k]), QXlsx::Format());
}
