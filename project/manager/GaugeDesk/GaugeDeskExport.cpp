// Exporting a scene's measurements: appending the current graphic's values to
// a workbook, filling the tagged cells of a report template, and rendering
// the scene with its graphics into one picture.
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "GaugeDesk.h"
#include "GaugeDeskLog.h"
#include "xlsxdocument.h"
#include "GaugeDeskConfig.h"

using GaugeDeskDetail::Config;

namespace {

// The titles that rows appended below row `last` fall under: those of the
// nearest row at or above it whose first cell is the title of the type
// column; empty when there is none (a workbook of another program).
QStringList TitlesAbove(QXlsx::Document& document, int last, int columns, const QString& typeTitle)
{
    for (int row = last; row >= 1; --row) {
        if (document.read(row, 1).toString() != typeTitle)
            continue;
        QStringList titles;
        for (int column = 1; column <= columns; ++column)
            titles << document.read(row, column).toString();
        return titles;
    }
    return {};
}

} // namespace

bool GaugeDesk::SaveToExcel(const QString& path)
{
    CanvasShapes* current = GetCurrentGraphics();
    if (!current)
        return false;
    const bool existed = QFileInfo::exists(path);
    QXlsx::Document document(path);
    if (existed && !document.isLoadPackage()) {
        GAUGE_WARNING("%s is not a workbook that can be read; nothing appended", qPrintable(path));
        return false;
    }
    // Rows are counted and written on the same sheet: the first one.
    document.selectSheet(0);
    const QXlsx::CellRange used = document.dimension();
    // New rows go below the last used row, wherever the used range starts.
    int last = used.isValid() ? used.lastRow() : 0;
    // Values are written under titles of their units: after a change of the
    // calibration the rows get the new titles above them.
    const QStringList header = Config()->GetDataTypeNameAndUnitList();
    const QStringList above = last == 0 ? QStringList() : TitlesAbove(document, last, header.size(), header.value(0));
    if (last == 0 || (!above.isEmpty() && above != header)) {
        for (int i = 0; i < header.size(); ++i)
            document.write(last + 1, i + 1, header.at(i));
        ++last;
    }
    const QList<QStringList> rows = current->GetGraphicsDataList();
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < rows.at(i).size(); ++j)
            document.write(last + i + 1, j + 1, rows.at(i).at(j));
    }
    if (!document.save()) {
        GAUGE_WARNING("workbook %s not written", qPrintable(path));
        return false;
    }
    return true;
}

bool GaugeDesk::IsNeedExport(const QString& text)
{
    return text.size() >= 2 && text.startsWith(QLatin1Char('#'));
}

QString GaugeDesk::GetDataTypeName(const QString& tag) const
{
    return tag.contains(QStringLiteral("##")) ? tag.mid(2) : tag.mid(1);
}

bool GaugeDesk::IsTemplateExportTag(const QString& tag) const
{
    return Config()->IsDateTypeNameEnExisted(GetDataTypeName(tag));
}

QString GaugeDesk::GetReplaceTag(const QString& tag) const
{
    const int type = Config()->GetDataTypeNameEnIndex(GetDataTypeName(tag));
    return Config()->GetDataTypeNameAndUnitList().value(type);
}

void GaugeDesk::GetTemplateExportList(QStringList& out, const QString& tag) const
{
    const int type = Config()->GetDataTypeNameEnIndex(GetDataTypeName(tag));
    QList<QStringList> rows;
    GetAllGraphicsDataInfo(rows);
    for (const QStringList& row : qAsConst(rows))
        out.append(row.value(type));
}

void GaugeDesk::TemplateExportMeasureData(void* document, int row, int column, const QString& tag)
{
    auto* sheet = static_cast<QXlsx::Document*>(document);
    if (!sheet || !IsTemplateExportTag(tag))
        return;
    sheet->write(row, column, GetReplaceTag(tag));
    if (tag.contains(QStringLiteral("##"))) {
        sheet->write(row, column, QStringLiteral(""));
        row -= 1; // the values start in the tag's own cell
    }
    QStringList values;
    GetTemplateExportList(values, tag);
    for (int i = 0; i < values.size(); ++i)
        sheet->write(row + i + 1, column, values.at(i));
}

bool GaugeDesk::SaveGraphicsCombinedImage(const QString& path)
{
    if (!m_scene)
        return false;
    const int width = int(m_scene->width());
    const int height = int(m_scene->height());
    if (width <= 0 || height <= 0)
        return false;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        GAUGE_WARNING("no memory for a %d x %d picture", width, height);
        return false;
    }
    // What the scene does not paint over stays transparent.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    }
    if (!image.save(path)) {
        GAUGE_WARNING("picture %s not written", qPrintable(path));
        return false;
    }
    return true;
}
