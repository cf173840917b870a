/*
 * Shows the stitch list and the overlap settings and passes the user's input on. The path and the
 * two overlap values are stored as soon as they change, and adding an entry then passes no
 * arguments. The table is rebuilt from the settings after each file choice, addition and deletion,
 * which keeps row numbers equal to list indexes. The joining itself is started through another
 * object, which reports back only success or failure.
 */
#include "SpectrumStitchUI.h"

#include "ui_SpectrumStitchUI.h"

#include "CommonKit.h"
#include "FileSaveManager.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "SpectrumStitchUIManager.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

namespace {
using panes::Spectrum;
} // namespace

SpectrumStitchUI::SpectrumStitchUI(QWidget* parent) : DockShell(parent), ui(new Ui::SpectrumStitchUI)
{
    ui->setupUi(this);
    paneType = PANE_SPECTRUM_STITCH;
    SetFrameLayout(ui->verticalLayoutUI, true);
    QTableWidget* table = ui->tableWidget;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Path"), tr("Width"), tr("Ratio")});
    // A column is never narrower than its title in the language shown.
    const int widths[] = {CommonKit::GetActualSize(150), CommonKit::GetActualSize(60), CommonKit::GetActualSize(60)};
    // If the scaled width is 60 and the title needs 85, the column gets 85.
    for (int column = 0; column < 3; ++column)
        table->setColumnWidth(column, qMax(widths[column], table->horizontalHeader()->sectionSizeHint(column)));
}

SpectrumStitchUI::~SpectrumStitchUI() { delete ui; }

void SpectrumStitchUI::UpdatePanelDeck()
{
    SpectrumUIManager* spectrum = Spectrum();
    // Without the blocks, setValue would send the values just read straight back to the setters.
    const QSignalBlocker widthBlocker(ui->spinBoxOverlapWidth);
    const QSignalBlocker ratioBlocker(ui->spinBoxOverlapDataRatio);
    ui->spinBoxOverlapWidth->setValue(spectrum->GetOverlapWidth());
    ui->spinBoxOverlapDataRatio->setValue(spectrum->GetOverlapDataRatio());

    const QVector<QStringList> entries = spectrum->GetStitchParamVector();
    // Deleting needs one entry, joining two: a single spectrum has no neighbour to overlap with.
    ui->pushButtonDelete->setEnabled(entries.size() >= 1);
    ui->pushButtonStepAndGlue->setEnabled(entries.size() >= 2);
    QTableWidget* table = ui->tableWidget;
    // clearContents deletes the old items; the new ones belong to the table once setItem takes
    // them.
    table->clearContents();
    table->setRowCount(entries.size());
    for (int row = 0; row < entries.size(); ++row) {
        for (int column = 0; column < entries[row].size(); ++column) {
            auto* item = new QTableWidgetItem(entries[row][column]);
            item->setTextAlignment(column == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            table->setItem(row, column, item);
        }
    }
    ui->spinBoxOverlapWidth->setRange(0, SpectrumStitchUIManager::GetInstance()->GetMaxWidth());
    ui->lineEditFile->setText(spectrum->GetStitchFilePath());
}

void SpectrumStitchUI::slotUpdateUI() {}

void SpectrumStitchUI::on_pushButtonFileSelect_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open SPE File"),
                                                      FileSaveManager::GetInstance()->GetSavePath(),
                                                      QStringLiteral("SPE Files (*.spe)"));
    if (file.isEmpty())
        return;
    Spectrum()->SetStitchFilePath(file);
    // Comes before the refresh, which asks the same manager for the largest overlap width.
    SpectrumStitchUIManager::GetInstance()->GetPrismDocWidth();
    UpdatePanelDeck();
}

void SpectrumStitchUI::on_spinBoxOverlapWidth_valueChanged(int value) { Spectrum()->SetOverlapWidth(value); }

void SpectrumStitchUI::on_spinBoxOverlapDataRatio_valueChanged(int value) { Spectrum()->SetOverlapDataRatio(value); }

void SpectrumStitchUI::on_pushButtonAdd_clicked(bool)
{
    Spectrum()->AddSpectrumStitchParam();
    UpdatePanelDeck();
    // Scrolls only after the refresh, because the table has no row for a new entry until then.
    ui->tableWidget->scrollToBottom();
}

void SpectrumStitchUI::on_pushButtonDelete_clicked(bool)
{
    // The row number serves as the list index, which holds because the refresh fills the table in
    // list order. It is -1 when no cell is current.
    Spectrum()->Delete(ui->tableWidget->currentRow());
    UpdatePanelDeck();
}

void SpectrumStitchUI::on_pushButtonStepAndGlue_clicked(bool)
{
    // A failed join writes nothing; the user learns of it here.
    if (!WaveDesk::GetInstance()->StartSpectrumStitch())
        NoticeBox::about(this, tr("Warning"),
                         tr("The spectra could not be joined: every listed file must be a readable spectrum and "
                            "each overlap width must fit both spectra it joins."));
}

// Only logs the cell; the row to delete is read from the table when the delete button is clicked.
void SpectrumStitchUI::on_tableWidget_cellClicked(int row, int column)
{
    qCDebug(lcPanelDeck) << "row: " << row << ",column:" << column;
}
