// The report of a view: written as a workbook, printed, or filled into a
// template for a batch of files.
#include "SheetWriter.h"

#include "ClassCountManager.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "ReportConfigManager.h"
#include "ReportFill.h"
#include "SaveFileDialog.h"
#include "SheetWriterLog.h"
#include "xlsxdocument.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace {

// The picture placed in a report is at most this wide.
constexpr int kReportPictureWidth = 640;

// Free functions have no tr() of their own; naming the SheetWriter context looks these labels up
// beside the strings of the class.
QString Label(const char* text)
{
    return QCoreApplication::translate("SheetWriter", text);
}

// The report's named rows: label and value.
QList<QStringList> FieldRows(const reportfill::ReportFields& fields)
{
    return {{Label("Project Name :"), fields.projectName}, {Label("Sample Name :"), fields.sampleName},
            {Label("User Name :"), fields.userName},       {Label("Notes :"), fields.notes},
            {Label("Image Name :"), fields.imageName},     {Label("Date :"), fields.date}};
}

// An invalid size keeps both labels but leaves their values empty, so that a report never shows a
// width of -1.
QList<QStringList> ImageInfoRows(QSize size)
{
    return {{Label("Width :"), size.isValid() ? QString::number(size.width()) : QString()},
            {Label("Height :"), size.isValid() ? QString::number(size.height()) : QString()}};
}

// Each cell is escaped, so a project name holding "<b>" prints as typed instead of turning into
// markup. Rows may differ in length; an empty one gives an empty table row.
QString HtmlTable(const QList<QStringList>& rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Null when no window of the application is active; the dialogs and notices then get no parent.
QWidget* MessageParent()
{
    return QApplication::activeWindow();
}

} // namespace

// The view's picture decides; without one the scene rectangle is rounded to whole pixels. With
// neither, the size is invalid and ImageInfoRows leaves the values blank.
QSize SheetWriter::ReportImageSize() const
{
    const QImage picture = ViewPicture();
    if (!picture.isNull())
        return picture.size();
    return scene ? scene->sceneRect().size().toSize() : QSize();
}

// Builds the workbook sheet by sheet as the report settings ask and returns whether it was saved.
// It shows no notice itself; ExportReport does that for the user.
bool SheetWriter::WriteReport(const QString& path)
{
    const ReportConfigManager* config = ReportConfigManager::GetInstance();
    const reportfill::ReportFields fields = reportfill::CurrentFields(GetFileName(), ReportImageSize());
    QXlsx::Document document;
    // The first sheet is renamed rather than a new one added, so the report stays at index 0,
    // which is selected again before saving.
    document.renameSheet(document.sheetNames().value(0), tr("Report"));
    document.write(1, 1, tr("Report"));
    QList<QStringList> rows = FieldRows(fields);
    if (config->IsImageInfoExport()) {
        rows << QStringList() << QStringList{tr("Image Information")};
        rows += ImageInfoRows(fields.imageSize);
    }
    reportfill::AppendRows(document, rows);
    if (config->IsImageInfoExport()) {
        QImage view = GetGraphicsViewImageSynchronous();
        // Only shrinks, keeping the proportions: 1280 x 800 becomes 640 x 400, while a picture 320
        // wide stays as it is. A null image has width 0 and passes through to the check below.
        if (view.width() > kReportPictureWidth)
            view = view.scaledToWidth(kReportPictureWidth, Qt::SmoothTransformation);
        // The position comes from the last row in use, so the picture has to be inserted after the
        // rows are appended or it would cover them.
        if (!view.isNull())
            document.insertImage(document.dimension().lastRow() + 1, 0, view);
    }
    if (config->IsMeasureDataExport()) {
        // The added sheet becomes the current one, so this must come before its rows are appended.
        document.addSheet(tr("Measure Data"));
        QList<QStringList> data;
        // The names and units form the header row; without a desk the sheet holds nothing else.
        data << MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
        if (desk)
            desk->GetAllGraphicsDataInfo(data);
        reportfill::AppendRows(document, data);
    }
    // The sheet is added even when there is no class count manager, and then gets no rows;
    // PrintReport leaves the whole section out instead.
    if (config->IsClassCountExport()) {
        document.addSheet(tr("Class Counting"));
        QList<QStringList> table;
        if (desk && desk->GetClassCountManager())
            desk->GetClassCountManager()->GetClassCountTableString(table);
        reportfill::AppendRows(document, table);
    }
    // Adding sheets moved the current sheet along; going back makes the workbook open on the
    // report.
    document.selectSheet(0);
    return reportfill::SaveWorkbook(document, path);
}

// False covers both a cancelled dialog and a failed write, but only the failed write is reported
// to the user.
bool SheetWriter::ExportReport()
{
    ReportConfigManager* config = ReportConfigManager::GetInstance();
    // The name carries the time down to the second, so proposals made at different seconds do not
    // collide.
    const QString proposed = QDir(config->GetSavePath()).filePath(
        tr("Report_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) + ".xlsx");
    const QString path =
        SaveFileDialog::GetSaveFileName(MessageParent(), QString(), proposed, QStringLiteral("Excel(*.xlsx)"));
    if (path.isEmpty())
        return false;
    // The folder is remembered before writing, so it is proposed next time even if this write
    // fails.
    config->SetSavePath(QFileInfo(path).absolutePath());
    if (WriteReport(path))
        return true;
    NoticeBox::about(MessageParent(), tr("Warning"),
                     tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    return false;
}

// A chooser set here replaces the print dialog in PrintReport; an empty function brings the dialog
// back.
void SheetWriter::SetPrinterChooser(std::function<bool(QPrinter*)> chooser)
{
    printerChooser = std::move(chooser);
}

bool SheetWriter::PrintReport()
{
    const ReportConfigManager* config = ReportConfigManager::GetInstance();
    QPrinter printer(QPrinter::HighResolution);
    // Both ways receive the printer itself, so they can set it up as well as accept or refuse. The
    // lambda is called on the spot, and only if no chooser is set.
    const bool chosen = printerChooser ? printerChooser(&printer) : [&printer] {
        QPrintDialog dialog(&printer, MessageParent());
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen)
        return false;

    const reportfill::ReportFields fields = reportfill::CurrentFields(GetFileName(), ReportImageSize());
    QTextDocument document;
    QString html = QStringLiteral("<h2>") + tr("Report").toHtmlEscaped() + QStringLiteral("</h2>");
    html += HtmlTable(FieldRows(fields));
    if (config->IsImageInfoExport()) {
        html += QStringLiteral("<h3>") + tr("Image Information").toHtmlEscaped() + QStringLiteral("</h3>");
        html += HtmlTable(ImageInfoRows(fields.imageSize));
        QImage view = GetGraphicsViewImageSynchronous();
        if (view.width() > kReportPictureWidth)
            view = view.scaledToWidth(kReportPictureWidth, Qt::SmoothTransformation);
        if (!view.isNull()) {
            // The picture is handed to the document under a name of its own; the img tag must use
            // exactly the same URL, or the picture is not found.
            document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("report://view")), view);
            html += QStringLiteral("<p><img src=\"report://view\"></p>");
        }
    }
    if (config->IsMeasureDataExport()) {
        QList<QStringList> data;
        data << MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
        if (desk)
            desk->GetAllGraphicsDataInfo(data);
        html += QStringLiteral("<h3>") + tr("Measure Data").toHtmlEscaped() + QStringLiteral("</h3>") + HtmlTable(data);
    }
    // Without a manager even the heading is dropped, so no empty table is printed.
    if (config->IsClassCountExport() && desk && desk->GetClassCountManager()) {
        QList<QStringList> table;
        desk->GetClassCountManager()->GetClassCountTableString(table);
        html += QStringLiteral("<h3>") + tr("Class Counting").toHtmlEscaped() + QStringLiteral("</h3>") +
                HtmlTable(table);
    }
    document.setHtml(html);
    document.print(&printer);
    // print() returns nothing, so the printer's state is what tells a failure.
    if (printer.printerState() == QPrinter::Error) {
        qCWarning(lcSheetWriter, "report not printed");
        NoticeBox::about(MessageParent(), tr("Warning"), tr("The report could not be printed."));
        return false;
    }
    return true;
}

// The text is also a marker: BatchExportReport compares entries with it to skip them. It is
// translated, so callers should get it here rather than spell it out.
QString SheetWriter::SelectAllEntry()
{
    return tr("All");
}

// Appends to the list without clearing it: the "All" entry first, then the paths of the files.
void SheetWriter::GetFileNameList(QStringList& list) const
{
    list << SelectAllEntry();
    list += ReportFilePaths();
}

// Writes one workbook per file and goes on after a failure; the ones already written stay. True
// means that nothing failed, which includes a list with no files in it.
bool SheetWriter::BatchExportReport(const QStringList& fileNames, const QString& folder, const QString& templateName)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        qCWarning(lcSheetWriter, "batch report folder %s is not a folder", qUtf8Printable(folder));
        NoticeBox::about(MessageParent(), tr("Warning"),
                         tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // Opened here only to stop early, with one notice, if the template cannot be read. The loop
    // opens it afresh for each file, because filling the tags changes the document.
    if (!reportfill::OpenTemplate(templateName)) {
        NoticeBox::about(MessageParent(), tr("Warning"), tr("The report template %1 cannot be read.").arg(templateName));
        return false;
    }
    const QDir target(folder);
    const QString current = GetFileName();
    QStringList failed;
    for (const QString& entry : fileNames) {
        // "All" is not expanded here: the caller has to pass the files themselves along with it.
        if (entry.isEmpty() || entry == SelectAllEntry())
            continue;
        const QFileInfo file(entry);
        // Named after the file alone: the entry's folders never reach the path.
        QString base = file.completeBaseName();
        // "/data/a/cells.tif" gives "cells" and "a.b.tif" gives "a.b"; a name such as ".tif" has
        // nothing before its dot and falls back to "Report".
        if (base.isEmpty() || base == QLatin1String("..") || base == QLatin1String("."))
            base = tr("Report");
        QString path = target.filePath(base + ".xlsx");
        // A workbook already there is kept: if cells.xlsx exists, cells_2.xlsx is tried, then
        // cells_3.xlsx. Each one is saved before the next entry is named, so equal names within a
        // batch are told apart too.
        for (int n = 2; QFileInfo::exists(path); ++n)
            path = target.filePath(QStringLiteral("%1_%2.xlsx").arg(base).arg(n));

        std::unique_ptr<QXlsx::Document> document = reportfill::OpenTemplate(templateName);
        const bool shown = !current.isEmpty() && file.fileName() == current;
        // For other files the reader is asked for the size without loading the picture here; a
        // file it cannot read gives an invalid size.
        const QSize size = shown ? ReportImageSize() : QImageReader(entry).size();
        if (document) {
            reportfill::FillTags(*document, reportfill::CurrentFields(file.fileName(), size),
                                 shown && desk ? desk->GetClassCountManager() : nullptr);
            // The measurement rows belong to the image the view shows.
            QList<QStringList> rows;
            rows << MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
            if (shown && desk)
                desk->GetAllGraphicsDataInfo(rows);
            reportfill::AppendRows(*document, rows);
        }
        // A template that could be opened before the loop but not now counts as a failure of this
        // file.
        if (!document || !reportfill::SaveWorkbook(*document, path))
            failed << QDir::toNativeSeparators(path);
    }
    if (failed.isEmpty())
        return true;
    NoticeBox::about(MessageParent(), tr("Warning"),
                     tr("These reports could not be written:\n%1").arg(failed.join('\n')));
    return false;
}
