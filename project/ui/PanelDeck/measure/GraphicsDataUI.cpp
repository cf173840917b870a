/*
 * Fills a read-only table with the gauge desk's value rows, and writes those rows to a text file,
 * a report workbook or the clipboard. Signals of the measurement settings and a change of
 * calibration rebuild the table, while a finished measurement is appended to the real-time
 * workbook when the switch is on. Rows are fetched afresh for each use and arrive in data order;
 * the table shows them reversed, so code going from a table row to a data row has to turn the
 * index round. Each resize decides whether the export buttons share the first control row or get
 * their own.
 */
#include "GraphicsDataUI.h"

#include "ui_GraphicsDataUI.h"

#include "CalibrationForm.h"
#include "FileViewer.h"
#include "MeasureDataText.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "FileSaveManager.h"
#include "GaugeDesk.h"
#include "LanguageManager.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "ReportConfigManager.h"
#include "SaveFileDialog.h"
#include "SheetWriter.h"
#include "SignalHub.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QResizeEvent>
#include <QTableWidgetItem>

namespace {

// Widths of the right-aligned cells of the text file and of the clipboard.
constexpr int kTextWidth = 23;
constexpr int kCopyWidth = 24;

} // namespace

GraphicsDataUI::GraphicsDataUI(QWidget* parent) : DockShell(parent), ui(new Ui::GraphicsDataUI)
{
    ui->setupUi(this);
    CommonKit::WidenButtonMinimumsToTexts(this);
    paneType = PANE_MEASURE_DATA;
    SetTableHeader();
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    slotTemplateChanged();
    ui->comboBoxTemplates->installEventFilter(this);
    SetVisible(false);
    // Starts with nothing but a stretch; FitControlRows moves the buttons in when the pane is
    // narrow. The zero margins matter there, since this row's minimum width is added to that of
    // the first row.
    buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    ui->verticalLayout->insertLayout(1, buttonRow);
    SetLayoutSpacing();

    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    connect(config, &MeasureConfigManager::signalPrecisionChanged, this, &GraphicsDataUI::slotUpdateUI);
    connect(config, &MeasureConfigManager::signalMeasureGraphicsListChanged, this, &GraphicsDataUI::slotUpdateUI);
    connect(ReportConfigManager::GetInstance(), &ReportConfigManager::signalTemplateChanged, this,
            &GraphicsDataUI::slotTemplateChanged);
}

GraphicsDataUI::~GraphicsDataUI()
{
    delete ui;
}

QString GraphicsDataUI::RealtimeFileName()
{
    return QStringLiteral("real-time_measurement_data.xlsx");
}

// The titles carry the units, so this runs at construction and again when the calibration changes.
// Columns are sized to their contents last, once the titles are in place.
void GraphicsDataUI::SetTableHeader()
{
    CommonKit::SetTableWidgetHeaderAndColumnWidth(
        ui->tableWidget, MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList(), 1.0);
    ui->tableWidget->resizeColumnsToContents();
}

void GraphicsDataUI::resizeEvent(QResizeEvent* event)
{
    DockShell::resizeEvent(event);
    FitControlRows();
}

// Switches between one and two rows by comparing the usable width with what a single row would
// need. While split, that need is rebuilt from both parts: a first row of 400, spacing of 6 and
// buttons of 250 make 656, so a usable width of 600 stays split and 656 joins the rows again.
void GraphicsDataUI::FitControlRows()
{
    QHBoxLayout* first = ui->horizontalLayout;
    const QList<QWidget*> buttons{ui->pushButtonExportToExcel, ui->pushButtonExportToTXT, ui->pushButtonCopy};
    // The buttons move together, so the place of the first one tells the current arrangement and
    // no separate flag has to be kept in step.
    const bool split = buttonRow->indexOf(buttons.first()) >= 0;
    // Both rows start with a stretch, which takes no room and no spacing:
    // side by side they need what one row of everything needs.
    int oneRow = first->minimumSize().width();
    if (split)
        oneRow += first->spacing() + buttonRow->minimumSize().width();
    const QMargins margins = ui->gridLayout->contentsMargins();
    const bool narrow = contentsRect().width() - margins.left() - margins.right() < oneRow;
    // Nothing is moved while the arrangement already fits, so most of a drag leaves the layouts
    // untouched.
    if (narrow == split)
        return;
    // Going through the list in order and appending each button keeps their sequence the same in
    // either row.
    for (QWidget* button : buttons) {
        (split ? buttonRow : first)->removeWidget(button);
        (split ? first : buttonRow)->addWidget(button);
    }
}

// Without a gauge desk the list is empty: the table is cleared, and the text file and the
// clipboard get just the title line.
QList<QStringList> GraphicsDataUI::DataRows()
{
    QList<QStringList> rows;
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->GetAllGraphicsDataInfo(rows);
    return rows;
}

QString GraphicsDataUI::ProposedExportPath(const QString& prefix)
{
    // The time is fourteen digits from year to second on a 24-hour clock, so names with one prefix
    // sort by time, and exports proposed in different seconds get different names.
    return calibration_form::DesktopFile(prefix
                                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
}

void GraphicsDataUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

void GraphicsDataUI::UpdatePanelDeck()
{
    // A disabled pane keeps the rows it had; they are replaced by the first refresh after it is
    // enabled again.
    if (!isEnabled())
        return;
    const QList<QStringList> rows = DataRows();
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(rows.size());
    const int rowHeight = table->horizontalHeader()->height();
    const int n = rows.size();
    for (int r = 0; r < n; ++r) {
        const QStringList& cells = rows.at(r);
        // With three rows, data row 0 goes to table row 2 and data row 2 to table row 0. The copy
        // code inverts this with the same formula, so both have to change together.
        const int tableRow = n - 1 - r; // newest on top
        // Cell 0 is the type number, used here as the name of the icon's image. The item has no
        // text of its own, which the copy code allows for.
        auto* icon = new QTableWidgetItem(
            QIcon(QStringLiteral(":/iconEx/measure/") + cells.value(0) + QStringLiteral(".png")), QString());
        table->setItem(tableRow, 0, icon);
        for (int c = 1; c < cells.size(); ++c)
            table->setItem(tableRow, c, new QTableWidgetItem(cells.at(c)));
        table->setRowHeight(tableRow, rowHeight);
    }
    // Both ways: the drawing-property pane's Default clears the flag.
    ui->checkBoxRealTimeSave->setChecked(MeasureConfigManager::GetInstance()->IsRealtimeSave());
}

void GraphicsDataUI::UpdateObserver(int message, void* param)
{
    Q_UNUSED(param);
    switch (message) {
    case NotifyId::CurrentCalibrationChanged:
        // Values under the new unit's titles are values in that unit.
        SetTableHeader();
        UpdatePanelDeck();
        break;
    case NotifyId::GraphicsFinished:
        // Runs when a measurement is finished and nobody asked for a file, so a failed append is
        // logged without a message box.
        if (MeasureConfigManager::GetInstance()->IsRealtimeSave()) {
            const QString folder = FileSaveManager::GetInstance()->GetSavePath();
            GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
            if (!desk || folder.isEmpty())
                break; // no view, or no capture folder to write into
            const QString path = QDir(folder).filePath(RealtimeFileName());
            if (!desk->SaveToExcel(path))
                qCWarning(lcPanelDeck, "the finished measurement was not appended to %s", qUtf8Printable(path));
        }
        break;
    default:
        break;
    }
}

void GraphicsDataUI::slotTemplateChanged()
{
    QStringList names;
    ReportConfigManager::GetInstance()->GetTemplateList(names);
    // Clearing and refilling would otherwise announce index changes that the user did not make.
    // The earlier blocking state is put back instead of a plain false, and the earlier choice of
    // template is not restored.
    const bool blocked = ui->comboBoxTemplates->blockSignals(true);
    ui->comboBoxTemplates->clear();
    ui->comboBoxTemplates->addItems(names);
    ui->comboBoxTemplates->blockSignals(blocked);
}

void GraphicsDataUI::on_checkBoxRealTimeSave_clicked(bool checked)
{
    MeasureConfigManager::GetInstance()->SetRealtimeSave(checked);
}

void GraphicsDataUI::on_pushButtonExportToExcel_clicked()
{
    const QString path = SaveFileDialog::GetSaveFileName(
        this, tr("Save"), ProposedExportPath(tr("Measurement_Data_")), QStringLiteral("Excel(*.xlsx)"));
    if (path.isEmpty())
        return;
    SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter();
    // A missing writer and a failed export end in the same log entry and notice; the short circuit
    // keeps the null writer from being called.
    if (!writer || !writer->TemplateExportReport(ui->comboBoxTemplates->currentText(), path)) {
        qCWarning(lcPanelDeck, "measurement data not exported to %s", qUtf8Printable(path));
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
}

void GraphicsDataUI::on_pushButtonExportToTXT_clicked()
{
    const QString path = SaveFileDialog::GetSaveFileName(
        this, tr("Save"), ProposedExportPath(tr("Measurement_Data_")), QStringLiteral("txtfile(*.txt)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opened without the Text flag, so the encoded bytes reach the disk with their line ends
    // unchanged.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        NoticeBox::about(this, tr("Warning"), tr("Can't open file for writting!"));
        return;
    }
    QString text = measure_data_text::Line(MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList(),
                                           kTextWidth);
    for (const QStringList& row : DataRows())
        text += measure_data_text::Line(row, kTextWidth);
    const QByteArray bytes = measure_data_text::Encode(text, LanguageManager::GetInstance()->GetLanguage());
    // Success needs the full byte count and a flush: buffered data may fail only when it reaches
    // the disk, and close() returns no result. The viewer opens only after both succeed.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        NoticeBox::about(this, tr("Warning"), tr("Can't open file for writting!"));
        return;
    }
    file_viewer::Show(path);
}

void GraphicsDataUI::on_pushButtonCopy_clicked()
{
    QString text =
        measure_data_text::Line(MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList(), kCopyWidth);
    const QList<QStringList> rows = DataRows();
    // With a selection just those cells follow the title line; with none, every row is copied in
    // data order, the reverse of what the table shows.
    const QList<QTableWidgetItem*> selected = ui->tableWidget->selectedItems();
    if (!selected.isEmpty()) {
        const int n = rows.size();
        for (int k = 0; k < selected.size(); ++k) {
            const QTableWidgetItem* item = selected.at(k);
            const int r = item->row();
            const int c = item->column();
            if (k == 0)
                text += QString(c * kTextWidth, QLatin1Char(' '));
            else if (r != selected.at(k - 1)->row())
                text += QStringLiteral("\r\n") + QString(c * kTextWidth, QLatin1Char(' '));
            // The blanks follow the value the cell shows (column 0 shows an
            // icon, its width is that of the type number).
            const QString value = rows.value(n - 1 - r).value(c);
            // Right-aligns the cell: "12.34" gets 19 blanks to fill 24 characters, and a value of
            // 24 or more gets none. For column 0 the blanks are counted from the type number, but
            // no text follows them.
            text += QString(qMax(0, kCopyWidth - value.size()), QLatin1Char(' '));
            text += c == 0 ? QString() : item->text();
        }
    } else {
        for (const QStringList& row : rows)
            text += measure_data_text::Line(row, kCopyWidth);
    }
    QApplication::clipboard()->setText(text);
}
