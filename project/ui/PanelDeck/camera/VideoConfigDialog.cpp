/*
 * Lets the user choose the encoder and playback rate, while the manager behind Files() holds the
 * state. The constructor loads the encoder list and rate range, Refresh copies the manager's
 * values into the controls, and the handlers write changes back. As nothing is held until closing,
 * the OK button only closes the dialog and there is nothing to cancel.
 */
#include "VideoConfigDialog.h"

#include "ui_VideoConfigDialog.h"

#include "CommonKit.h"
#include "DialogSize.h"
#include "FileSaveManager.h"
#include "PaneManagers.h"

#include <QSignalBlocker>

namespace {
using panes::Files;
} // namespace

VideoConfigDialog::VideoConfigDialog(QWidget* parent) : ModalKit(parent), ui(new Ui::VideoConfigDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("Video Config"), true);
    {
        // Adding items to an empty combo box selects the first and emits currentIndexChanged;
        // unblocked, that would overwrite the stored encoder with index 0 before Refresh reads it.
        const QSignalBlocker comboBlocker(ui->comboBoxEncoder);
        const QSignalBlocker spinBlocker(ui->spinBoxPlayFPS);
        ui->comboBoxEncoder->addItems(Files()->GetEncoderList());
        int minimum = 1;
        int maximum = 1000;
        Files()->GetPlayFpsRange(minimum, maximum);
        ui->spinBoxPlayFPS->setRange(minimum, maximum);
    }
    Refresh();
    const int margin = CommonKit::GetActualSize(20);
    ui->verticalLayout->setContentsMargins(margin, margin, margin, margin);
    FixSize(this, CommonKit::GetActualSize(320), CommonKit::GetActualSize(200));
}

VideoConfigDialog::~VideoConfigDialog() { delete ui; }

void VideoConfigDialog::Refresh()
{
    const QSignalBlocker comboBlocker(ui->comboBoxEncoder);
    const QSignalBlocker spinBlocker(ui->spinBoxPlayFPS);
    ui->comboBoxEncoder->setCurrentIndex(Files()->GetEncoderIndex());
    ui->checkBoxPlayFPS->setChecked(Files()->IsPlayFpsChecked());
    ui->spinBoxPlayFPS->setValue(Files()->GetPlayFps());
    // The rate can be edited only while the fixed rate is on; the check box handler calls Refresh
    // to bring this up to date.
    ui->spinBoxPlayFPS->setEnabled(ui->checkBoxPlayFPS->isChecked());
}

void VideoConfigDialog::on_comboBoxEncoder_currentIndexChanged(int index) { Files()->SetEncoderIndex(index); }

void VideoConfigDialog::on_checkBoxPlayFPS_clicked(bool checked)
{
    Files()->SetPlayFpsChecked(checked);
    Refresh();
}

void VideoConfigDialog::on_spinBoxPlayFPS_valueChanged(int value) { Files()->SetPlayFps(value); }

void VideoConfigDialog::on_pushButtonDefault_clicked()
{
    Files()->SetVideoConfigDefault();
    Refresh();
}

void VideoConfigDialog::on_pushButtonOK_clicked() { close(); }
