/*
 * Runs the line-profile pane: its controls set the mode and graphic type through SheetWriter, and
 * profiles come back over two signals, one carrying a list in a QVariant, the other a raw array.
 * Both slots end in ShowProfile, which copies the values, plots them and enables saving, or in
 * ClearPlot when there is nothing to show. ClearPlot leaves the stored profile alone, so
 * GetProfile still returns the last one. The export is written from that stored copy.
 */
#include "LineProfileUI.h"

#include "ui_LineProfileUI.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "FileSaveManager.h"
#include "HistogramCalculateManager.h"
#include "HistogramDrawUI.h"
#include "NoticeBox.h"
#include "NotifyIds.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "SaveFileDialog.h"
#include "SheetWriter.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {
// The analysis type at which UpdateObserver leaves the pane as it is.
constexpr int kLineProfileAnalysis = 2;
} // namespace

LineProfileUI::LineProfileUI(QWidget* parent) : DockShell(parent), ui(new Ui::LineProfileUI)
{
    ui->setupUi(this);
    paneType = PANE_LINE_PROFILE;
    plot = new LineProfileDrawUI(this);
    // Puts the plot directly after label_2, wherever the form has placed that label in the layout.
    ui->horizontalLayoutHistogram->insertWidget(ui->horizontalLayoutHistogram->indexOf(ui->label_2) + 1, plot);
    SetFrameLayout(ui->verticalLayout, true);
    ui->radioButtonLine->setEnabled(false);
    ui->radioButtonRectangle->setEnabled(false);
    ui->pushButtonSave->setEnabled(false);
    plot->setEnabled(false);
    exportFolder = FileSaveManager::GetInstance()->GetSavePath();
    ui->widgetMainUI->hide();

    connect(HistogramCalculateManager::GetInstance(), &HistogramCalculateManager::signalUpdateLineProfileData, this,
            qOverload<QVariant>(&LineProfileUI::slotUpdateLineProfileData));
    Coordinator* coordinator = Coordinator::GetInstance();
    // Either store may be null and is then skipped. The slot has two overloads, so qOverload has
    // to name the one that fits each signal's arguments.
    for (PictureStore* store : {coordinator->GetPictureStoreMain(), coordinator->GetPictureStoreEx()}) {
        if (store)
            connect(store, &PictureStore::signalUpdateLineProfileData, this,
                    qOverload<double*, int>(&LineProfileUI::slotUpdateLineProfileData));
    }
}

LineProfileUI::~LineProfileUI()
{
    delete ui;
}

QVector<double> LineProfileUI::GetProfile() const
{
    return profile ? QVector<double>(profile.get(), profile.get() + profileSize) : QVector<double>();
}

void LineProfileUI::ClearPlot()
{
    ui->pushButtonSave->setEnabled(false);
    plot->Clear();
}

void LineProfileUI::on_checkBoxStart_clicked(bool checked)
{
    ui->radioButtonLine->setEnabled(checked);
    ui->radioButtonRectangle->setEnabled(checked);
    // Saving stays disabled even when plotting is switched on; ShowProfile enables it once a
    // profile has arrived.
    ui->pushButtonSave->setEnabled(false);
    plot->setEnabled(checked);
    SheetWriter::SetLineProfileChecked(checked);
    if (!checked) {
        SheetWriter::DeleleAllLineProfileGraphics();
        plot->Clear();
    }
    ui->widgetMainUI->setVisible(checked);
}

void LineProfileUI::on_radioButtonLine_clicked()
{
    // Type 0 is the line and type 1 the rectangle. The plot is emptied because its curve was taken
    // with the previous choice.
    SheetWriter::SetLineProfileGraphicsType(0);
    ClearPlot();
}

void LineProfileUI::on_radioButtonRectangle_clicked()
{
    SheetWriter::SetLineProfileGraphicsType(1);
    ClearPlot();
}

void LineProfileUI::UpdatePanelDeck()
{
    // Removes the graphics and the curve but leaves the check box and the graphic type as they
    // are, so the next profile is plotted as before.
    ui->pushButtonSave->setEnabled(false);
    SheetWriter::DeleleAllLineProfileGraphics();
    plot->Clear();
}

void LineProfileUI::UpdateObserver(int code, void*)
{
    if (code != NotifyId::AnalysisTypeChanged || SheetWriter::GetAnalysisType() == kLineProfileAnalysis)
        return;
    const bool checked = SheetWriter::IsLineProfileChecked();
    // setChecked does not emit clicked, so on_checkBoxStart_clicked does not run and its effects
    // on the plot and the controls are applied here by hand.
    ui->checkBoxStart->setChecked(checked);
    if (!checked) {
        SheetWriter::DeleleAllLineProfileGraphics();
        plot->Clear();
    }
    ui->widgetMainUI->setVisible(checked);
    ui->radioButtonLine->setEnabled(checked);
    ui->radioButtonRectangle->setEnabled(checked);
}

void LineProfileUI::ShowProfile(const double* values, int size)
{
    // Both slots have ruled out a size of zero or less. The values must not point into the stored
    // profile, since reset frees the old array before the copy is made.
    profile.reset(new double[size_t(size)]);
    std::copy(values, values + size, profile.get());
    profileSize = size;
    plot->SetData(profile.get(), profileSize);
    plot->update();
    ui->pushButtonSave->setEnabled(true);
}

void LineProfileUI::slotUpdateLineProfileData(QVariant var)
{
    // A variant that holds no such list converts to an empty one and so counts as no profile.
    const QList<double> list = var.value<QList<double>>();
    if (list.isEmpty()) {
        ClearPlot();
        return;
    }
    const QVector<double> values = list.toVector();
    ShowProfile(values.constData(), values.size());
}

// The array stays the sender's: it is valid during this call and copied here,
// so any number of panes (or none) may listen.
void LineProfileUI::slotUpdateLineProfileData(double* dst, int size)
{
    if (!dst || size <= 0) {
        ClearPlot();
        return;
    }
    ShowProfile(dst, size);
}

void LineProfileUI::on_pushButtonSave_clicked()
{
    if (!profile || profileSize <= 0)
        return;
    SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter();
    // The state set to false here has to be set back to true on every way out from this point:
    // after a cancelled dialog and after the write, whether it worked or not. A new early return
    // needs the same step.
    if (writer)
        writer->SetLineProfileState(false);
    const QString proposed = exportFolder + QLatin1Char('/') + tr("Fluo_Intensity_Data_") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString path =
        SaveFileDialog::GetSaveFileName(this, tr("Save"), proposed, QStringLiteral("csv File(*.csv)"));
    if (path.isEmpty()) {
        if (writer)
            writer->SetLineProfileState(true);
        return;
    }
    // The chosen folder is remembered before writing, so the next export starts there even if this
    // one fails.
    exportFolder = QFileInfo(path).absolutePath();
    QList<QStringList> rows;
    rows.reserve(profileSize + 1);
    rows << QStringList{QStringLiteral("X"), QStringLiteral("Y")};
    // One row per sample after the heading, with three decimals: a first sample of 12.5 gives 0
    // and 12.500.
    for (int i = 0; i < profileSize; ++i)
        rows << QStringList{QString::number(i), QString::number(profile[i], 'f', 3)};
    if (CommonKit::SaveToCSV(path, rows)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    } else {
        qCWarning(lcPanelDeck, "the line profile could not be written to %s", qUtf8Printable(path));
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    if (writer)
        writer->SetLineProfileState(true);
}
