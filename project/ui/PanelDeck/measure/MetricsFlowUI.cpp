/*
 * Records a measuring recipe from the graphics of the current view, or replays a stored one and
 * judges each new graphic against its row. Row i of the table stands for graphic i of the desk,
 * and most methods depend on that match. A change of the graphics list leads through
 * UpdatePanelDeck either to FillTable while recording or to updateApplyTableWidget during a run.
 * Run loads the template and requests the first row's tool; each later update requests the next
 * one until every row has its graphic. The mode and the template names live in
 * MeasureConfigManager, so the controls are refreshed from there with their signals blocked.
 */
#include "MetricsFlowUI.h"

#include "ui_MetricsFlowUI.h"

#include "CalibrationForm.h"
#include "MetricsFlowReport.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PlainFileName.h"
#include "SaveFileDialog.h"
#include "SheetWriter.h"
#include "SignalHub.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidgetItem>

namespace {

// The order must match the titles set in InitTable; ColumnCount stays last because GetTableRows
// uses it as the loop bound.
enum Column { ColumnType, ColumnDataType, ColumnTolerance, ColumnStandard, ColumnActual, ColumnPass, ColumnCount };

MeasureConfigManager* Config()
{
    return MeasureConfigManager::GetInstance();
}

// Gives an empty list when there is no current view. The pane never deletes these records, unlike
// those it gets from loading a template.
QList<METRICS_FLOW_DATA*> DeskRecords()
{
    QList<METRICS_FLOW_DATA*> records;
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->GetAllMetricsFlowData(records);
    return records;
}

QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void ClearEditable(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

} // namespace

MetricsFlowUI::MetricsFlowUI(QWidget* parent) : DockShell(parent), ui(new Ui::MetricsFlowUI)
{
    ui->setupUi(this);
    paneType = PANE_METRICS_FLOW;
    InitTable();
    SetFrameLayout(ui->verticalLayout, true);
    ui->comboBoxTemplateName->installEventFilter(this);
    // This signal drives both modes: it adds rows while recording and advances a run after a
    // graphic has been drawn.
    connect(Config(), &MeasureConfigManager::signalMeasureGraphicsListChanged, this,
            &MetricsFlowUI::slotMeasureGraphicsListChanged);
    connect(Config(), &MeasureConfigManager::signalPrecisionChanged, this, &MetricsFlowUI::slotUpdateUI);
}

MetricsFlowUI::~MetricsFlowUI()
{
    delete ui;
}

void MetricsFlowUI::InitTable()
{
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    CommonKit::SetTableWidgetHeaderAndColumnWidth(
        table, {tr("Type"), tr("DataType"), tr("Tolerance"), tr("Standard"), tr("Actual"), tr("Pass")}, 1.0);
    // Each column as wide as its title with room around it, the last one
    // taking the rest: on a side page equal shares cut the longer titles off.
    QHeaderView* header = table->horizontalHeader();
    // Under the Stretch or ResizeToContents modes the header would ignore the resizeSection calls
    // below.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* title = table->horizontalHeaderItem(column))
            header->resizeSection(column, header->fontMetrics().horizontalAdvance(title->text()) +
                                              CommonKit::GetActualSize(10));
    AdjustTableHeight();
}

// Keeps program changes from looking like user input. The block does not nest: FillTable and
// updateApplyTableWidget lift it on their way out even when UpdatePanelDeck set it, so code after
// those calls must not rely on it.
void MetricsFlowUI::BlockControlSignals(bool block)
{
    for (QObject* control : std::initializer_list<QObject*>{ui->tableWidgetMetricsFlow, ui->comboBoxTemplateName,
                                                            ui->lineEditTemplateName, ui->checkBoxCreateTemplate,
                                                            ui->checkBoxApplyTemplate})
        control->blockSignals(block);
}

void MetricsFlowUI::AdjustTableHeight()
{
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    // Room for the header, every row at header height and half a row spare: 4 rows under a header
    // 30 high give 5.5 * 30 = 165. FillTable sets the rows to that same height.
    table->setFixedHeight(int((table->rowCount() + 1.5) * table->horizontalHeader()->height()));
}

// Empties the view as well as the table, so that graphic and row indexes start again at 0
// together. It also restores editing, which a run turns off.
void MetricsFlowUI::ClearTable()
{
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->DeleteAllLayers();
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    table->clearContents();
    table->setRowCount(0);
    AdjustTableHeight();
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

// Builds one row per record, in the order of the list. With `editable` the data type gets a combo
// box whose change goes to the desk; without it the row is plain text for a run. Only texts are
// copied, so the caller may delete the records afterwards.
void MetricsFlowUI::FillTable(const QList<METRICS_FLOW_DATA*>& records, bool editable)
{
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    // While recording, the rows are rebuilt only when graphics come or go.
    if (Config()->IsMetricsFlowCreate() && records.size() == table->rowCount())
        return;
    BlockControlSignals(true);
    table->clearContents();
    table->setRowCount(records.size());
    AdjustTableHeight();
    const int precision = Config()->GetDataPrecision();
    const int rowHeight = table->horizontalHeader()->height();
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    for (int i = 0; i < records.size(); ++i) {
        const METRICS_FLOW_DATA* record = records.at(i);
        auto* type = new QTableWidgetItem(
            QIcon(QStringLiteral(":/iconEx/measure/") + QString::number(record->typeNo) + QStringLiteral(".png")),
            QString());
        // The cell shows just an icon. The tool tip holds the type name, which the run reads back
        // to select the tool and the export prints.
        type->setToolTip(record->type);
        type->setStatusTip(QString::number(record->typeNo));
        type->setFlags(Qt::NoItemFlags);
        table->setItem(i, ColumnType, type);
        const QString dataTypeName = Config()->GetDataTypeName(record->dataType);
        table->setItem(i, ColumnDataType, new QTableWidgetItem(dataTypeName));
        table->setItem(i, ColumnTolerance, new QTableWidgetItem(QString::number(record->tolerance, 'f', 3)));
        // A run judges against this rounded text and not against the record: 12.346 at precision 2
        // is compared as 12.35.
        table->setItem(i, ColumnStandard,
                       new QTableWidgetItem(QString::number(record->standard.toDouble(), 'f', precision)));
        table->setRowHeight(i, rowHeight);
        if (editable) {
            const QStringList names = desk ? desk->GetDataTypeNameList(record->type) : QStringList();
            auto* combo = new QComboBox;
            // The name carries the row number, which slotDataTypeChanged reads back from the
            // sender.
            combo->setObjectName(QString::number(i));
            combo->addItems(names);
            combo->setCurrentText(dataTypeName);
            combo->installEventFilter(this);
            // Connected after the items and the current text are set, so that filling a row does
            // not report a data type change to the desk.
            connect(combo, &QComboBox::currentTextChanged, this, &MetricsFlowUI::slotDataTypeChanged);
            table->setCellWidget(i, ColumnDataType, combo);
        } else {
            table->removeCellWidget(i, ColumnDataType);
        }
        // The empty items must exist before the loop below, which uses them without a test. A run
        // later replaces them with its results.
        table->setItem(i, ColumnActual, new QTableWidgetItem);
        table->setItem(i, ColumnPass, new QTableWidgetItem);
        for (int c : {ColumnStandard, ColumnActual, ColumnPass})
            ClearEditable(table->item(i, c));
    }
    BlockControlSignals(false);
}

// Brings all controls in line with the settings and lets the active mode refresh the table. The
// buttons that depend on the row count or the combo box are enabled after those have been filled.
void MetricsFlowUI::UpdatePanelDeck()
{
    MeasureConfigManager* config = Config();
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    BlockControlSignals(true);
    ui->checkBoxCreateTemplate->setChecked(config->IsMetricsFlowCreate());
    ui->checkBoxApplyTemplate->setChecked(config->IsMetricsFlowApply());
    ui->lineEditTemplateName->setText(config->GetMetricsFlowNewTemplateName());

    const QStringList names = config->GetMetricsFlowTemplateNameList();
    // Without the signal block, clearing the box would send an empty name to
    // on_comboBoxTemplateName_currentTextChanged and overwrite the configured name before it is
    // read below.
    ui->comboBoxTemplateName->clear();
    ui->comboBoxTemplateName->addItems(names);
    const QString current = config->GetMetricsFlowCurrentTemplateName();
    if (!current.isEmpty() && names.contains(current))
        ui->comboBoxTemplateName->setCurrentText(current);

    const QList<METRICS_FLOW_DATA*> records = DeskRecords();
    // Export needs one graphic for each row: with 3 graphics on a recipe of 4 rows the button
    // stays disabled, since the last actual value is missing.
    ui->pushButtonExport->setEnabled(!config->IsMetricsFlowCreate() && records.size() == table->rowCount()
                                     && !records.isEmpty());
    // Recording takes precedence over applying, and applying touches the table only while Run is
    // pressed.
    if (config->IsMetricsFlowCreate())
        FillTable(records, true);
    else if (config->IsMetricsFlowApply() && ui->pushButtonRun->isChecked())
        updateApplyTableWidget();

    ui->pushButtonSave->setEnabled(config->IsMetricsFlowCreate() && table->rowCount() > 0);
    ui->pushButtonDelete->setEnabled(ui->comboBoxTemplateName->count() > 0);
    ui->pushButtonRun->setEnabled(config->IsMetricsFlowApply() && ui->comboBoxTemplateName->count() > 0);
    BlockControlSignals(false);
    AdjustTableHeight();
}

void MetricsFlowUI::UpdateObserver(int message, void* param)
{
    Q_UNUSED(param);
    if (message != NotifyId::AnalysisTypeChanged)
        return;
    // 3 is the type this pane sets while one of its modes is on. Any other type means that another
    // analysis has taken over, so the pane gives up its mode.
    if (SheetWriter::GetAnalysisType() != 3 && !Config()->IsMetricsFlowNone()) {
        Config()->SetMetricsFlowNone();
        UpdatePanelDeck();
    }
}

void MetricsFlowUI::slotMeasureGraphicsListChanged()
{
    // Without an active mode the graphics do not concern the table, and a disabled pane ignores
    // them too.
    if (isEnabled() && !Config()->IsMetricsFlowNone())
        UpdatePanelDeck();
}

void MetricsFlowUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

void MetricsFlowUI::on_tableWidgetMetricsFlow_cellChanged(int row, int column)
{
    // Only a tolerance typed outside a run goes to the desk, with the row as graphic index. Text
    // that is not a number is stored as 0.
    if (ui->pushButtonRun->isChecked() || column != ColumnTolerance)
        return;
    qCDebug(lcPanelDeck, "row : %d", row);
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->SetGraphicsTolerance(row, CellText(ui->tableWidgetMetricsFlow, row, column).toDouble());
}

void MetricsFlowUI::on_checkBoxCreateTemplate_clicked(bool checked)
{
    // Switching recording on or off discards the present rows and graphics, so a recording starts
    // from an empty view.
    ClearTable();
    Config()->SetMetricsFlowCreate(checked);
    // The type follows from the mode, so the mode has to be set first: 3 while either mode is on,
    // 0 when none is left.
    SheetWriter::SetAnalysisType(Config()->IsMetricsFlowNone() ? 0 : 3);
    UpdatePanelDeck();
}

void MetricsFlowUI::on_lineEditTemplateName_textChanged(const QString& text)
{
    Config()->SetMetricsFlowNewTemplateName(text);
}

void MetricsFlowUI::on_pushButtonSave_clicked()
{
    MeasureConfigManager* config = Config();
    // An answer of 0 leaves the stored template as it is.
    if (config->IsMetricsFlowNewTemplateExists()
        && NoticeBox::information(this, tr("Metrics Flow"), tr("The name already exists. Still Save?")) == 0)
        return;
    const QString name = ui->lineEditTemplateName->text();
    // The records come from the desk and not from the table: edited tolerances and data types have
    // already been passed on by their slots.
    const QList<METRICS_FLOW_DATA*> records = DeskRecords();
    // The warning is limited to a save that had a name and at least one record; a save without
    // them ends without a message.
    if (!config->SaveMetricsFlowTemplate(name, records) && !name.isEmpty() && !records.isEmpty()) {
        // A name that cannot name a file of the template folder, or a file
        // that could not be written: the user hears of it.
        NoticeBox::about(this, tr("Warning"), tr("The template %1 could not be saved.").arg(name));
    }
    // The list has to be read again first, because UpdatePanelDeck fills the combo box from it.
    config->RefreshMetricsFlowTemplateNameList();
    UpdatePanelDeck();
}

void MetricsFlowUI::on_checkBoxApplyTemplate_clicked(bool checked)
{
    // Unlike the recording switch, this one does not call ClearTable; Run does that.
    Config()->SetMetricsFlowApply(checked);
    SheetWriter::SetAnalysisType(Config()->IsMetricsFlowNone() ? 0 : 3);
    UpdatePanelDeck();
}

void MetricsFlowUI::on_comboBoxTemplateName_currentTextChanged(const QString& templateName)
{
    Config()->SetMetricsFlowCurrentTemplateName(templateName);
}

// Each click clears the table and the view, also the one that releases the button and so ends a
// run early. A start loads the template, fills the rows read-only and requests the first tool;
// updateApplyTableWidget carries on from there.
void MetricsFlowUI::on_pushButtonRun_clicked(bool checked)
{
    ClearTable();
    const QString name = ui->comboBoxTemplateName->currentText();
    if (name.isEmpty()) {
        // setChecked() does not emit clicked(), so this does not enter the slot again.
        ui->pushButtonRun->setChecked(false);
        return;
    }
    if (!checked)
        return;
    Config()->SetMetricsFlowCurrentTemplateName(name);
    QList<METRICS_FLOW_DATA*> records;
    Config()->LoadMetricsFlowTemplate(name, records);
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    // The recipe is fixed during a run; the next ClearTable allows editing again.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FillTable(records, false);
    // The loaded rows belong to the pane; the table holds copies of their texts.
    qDeleteAll(records);
    records.clear();
    // A template without rows requests no tool. The observers get a pointer to a local string,
    // which is valid only inside this block.
    if (table->rowCount() > 0 && table->item(0, ColumnType)) {
        QString tool = table->item(0, ColumnType)->toolTip();
        GlobalNotifyObserver(NotifyId::SelectMeasureTool, &tool);
    }
}

void MetricsFlowUI::on_pushButtonDelete_clicked()
{
    if (NoticeBox::information(this, tr("Metrics Flow"), tr("Are you sure to delete the metrics flow template?"))
        == 0)
        return;
    MeasureConfigManager* config = Config();
    const QString name = ui->comboBoxTemplateName->currentText();
    // The name becomes a file name: only a plain name of the template folder
    // is removed.
    if (CommonKitFileName::IsPlainFileName(name)) {
        const QString path = MeasureConfigManager::TemplatePath(name);
        // A file that is already gone is no error, and a failed removal is only logged.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcPanelDeck, "metrics flow: template %s not removed", qUtf8Printable(path));
        // The settings must not go on naming the template that was just deleted.
        if (name == config->GetMetricsFlowCurrentTemplateName())
            config->SetMetricsFlowCurrentTemplateName(QString());
    } else if (!name.isEmpty()) {
        qCWarning(lcPanelDeck, "metrics flow: refusing to delete template %s", qUtf8Printable(name));
    }
    config->RefreshMetricsFlowTemplateNameList();
    UpdatePanelDeck();
}

void MetricsFlowUI::slotDataTypeChanged(const QString& dataTypeString)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    if (!combo || !desk)
        return;
    const int row = combo->objectName().toInt();
    desk->SetGraphicsDataType(row, dataTypeString);
    // Fetched after the change, so that the row shows the value the desk now reports for the new
    // data type. The bounds test below covers a combo box whose row no longer has a graphic.
    const QList<METRICS_FLOW_DATA*> records = DeskRecords();
    QTableWidgetItem* standard = ui->tableWidgetMetricsFlow->item(row, ColumnStandard);
    if (row >= 0 && row < records.size() && standard)
        standard->setText(QString::number(records.at(row)->standard.toDouble(), 'f', Config()->GetDataPrecision()));
}

// Advances a run by the graphics drawn so far. With 4 rows and 2 graphics it gives graphic 1 the
// data type of row 1, judges rows 0 and 1 anew and requests the tool of row 2. With the fourth
// graphic it announces the end, releases Run and shows the summary.
void MetricsFlowUI::updateApplyTableWidget()
{
    QTableWidget* table = ui->tableWidgetMetricsFlow;
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    QList<METRICS_FLOW_DATA*> records = DeskRecords();
    qCDebug(lcPanelDeck, "void MetricsFlowUI::updateApplyTableWidget() s %d ", int(records.size()));
    // More graphics than rows cannot be matched to the recipe, so the table is then left alone.
    if (!desk || records.isEmpty() || records.size() > table->rowCount())
        return;
    const int n = records.size();
    // The newest graphic measures the quantity of its row.
    desk->SetGraphicsDataType(n - 1, CellText(table, n - 1, ColumnDataType));
    // Read again because the data type set above decides which value the newest record holds.
    records = DeskRecords();

    const int decimals = Config()->GetDataPrecision();
    BlockControlSignals(true);
    table->setUpdatesEnabled(false);
    for (int r = 0; r < n; ++r) {
        // In a record of the desk `standard` holds the value of the drawn graphic, which is the
        // actual value here. The standard to compare with comes from the template's cell.
        const QString value = records.at(r)->standard;
        auto* actual = new QTableWidgetItem(value);
        ClearEditable(actual);
        table->setItem(r, ColumnActual, actual);
        const double standard = CellText(table, r, ColumnStandard).toDouble();
        const double tolerance = CellText(table, r, ColumnTolerance).toDouble();
        const bool pass = metrics_flow_report::IsPass(value.toDouble(), standard, tolerance, decimals);
        auto* result = new QTableWidgetItem(pass ? tr("Yes") : tr("No"));
        result->setForeground(pass ? QColor(Qt::blue) : QColor(Qt::red));
        ClearEditable(result);
        table->setItem(r, ColumnPass, result);
    }
    table->setUpdatesEnabled(true);
    BlockControlSignals(false);

    if (!ui->pushButtonRun->isChecked())
        return;
    // n graphics fill rows 0 to n - 1, so row n is the next to measure.
    if (n < table->rowCount()) {
        QString tool = table->item(n, ColumnType) ? table->item(n, ColumnType)->toolTip() : QString();
        GlobalNotifyObserver(NotifyId::SelectMeasureTool, &tool);
        return;
    }
    GlobalNotifyObserver(NotifyId::MetricsFlowFinished, nullptr);
    int passed = 0;
    // Counts the words written in the loop above, so both places have to use the same translated
    // text.
    for (int r = 0; r < table->rowCount(); ++r)
        passed += CellText(table, r, ColumnPass) == tr("Yes") ? 1 : 0;
    const int rows = table->rowCount();
    // Released before the notice appears, so that an update arriving meanwhile does not take the
    // run for active.
    ui->pushButtonRun->setChecked(false);
    NoticeBox::about(this, tr("Metrics Flow"), metrics_flow_report::PassSummary(passed, rows, tr("% Pass.")));
    qCDebug(lcPanelDeck, "void MetricsFlowUI::updateApplyTableWidget()");
}

// Puts the header texts first, then one list per row, which is the layout WritePdf expects. The
// type comes from the tool tip, as its cell has no text.
QList<QStringList> MetricsFlowUI::GetTableRows() const
{
    const QTableWidget* table = ui->tableWidgetMetricsFlow;
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < table->columnCount(); ++c)
        header << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
    rows << header;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells{table->item(r, ColumnType) ? table->item(r, ColumnType)->toolTip() : QString()};
        for (int c = ColumnDataType; c < ColumnCount; ++c)
            cells << CellText(table, r, c);
        rows << cells;
    }
    return rows;
}

bool MetricsFlowUI::ExportPdf(const QList<QStringList>& rows, const QString& path)
{
    return metrics_flow_report::WritePdf(path, rows, ui->tableWidgetMetricsFlow->columnCount(), tr("No."));
}

void MetricsFlowUI::on_pushButtonExport_clicked()
{
    // The time down to the second keeps the proposed names of successive exports apart.
    const QString proposed = calibration_form::DesktopFile(
        tr("MetricsFlow_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
    const QString path =
        SaveFileDialog::GetSaveFileName(this, tr("Save"), proposed, QStringLiteral("PDF(*.pdf);; Excel(*.xlsx)"));
    if (path.isEmpty())
        return;
    const QList<QStringList> rows = GetTableRows();
    // The suffix "pdf" in any case makes a PDF, as the dialog took a.PDF for
    // its PDF filter; any other name is written as a workbook.
    const bool pdf = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    // Both writers get the same rows and report failure as false, so one warning serves them both.
    const bool written = pdf ? ExportPdf(rows, path) : CommonKit::SaveToExcel(path, rows);
    if (!written)
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
}
