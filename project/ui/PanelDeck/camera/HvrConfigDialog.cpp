/*
 * Shows and sets two flags of the file-saving manager: whether conversion is on, and which of two
 * forms it takes. Each slot writes one flag at once, so the dialog keeps no copy of its own.
 */
#include "HvrConfigDialog.h"

#include "ui_HvrConfigDialog.h"

#include "CommonKit.h"
#include "FileSaveManager.h"

HvrConfigDialog::HvrConfigDialog(QWidget* parent) : ModalKit(parent), ui(new Ui::HvrConfigDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, tr("HVR Config"), true);
    Refresh();
    const int margin = CommonKit::GetActualSize(20);
    ui->verticalLayout->setContentsMargins(margin, margin, margin, margin);
    // The designed height, or what the content needs at a larger font.
    setFixedHeight(qMax(CommonKit::GetActualSize(200), minimumSizeHint().height()));
}

HvrConfigDialog::~HvrConfigDialog() { delete ui; }

void HvrConfigDialog::Refresh()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    const bool convert = files->IsConvertHvrToTif();
    // setChecked does not emit clicked, so a refresh writes nothing back to the manager.
    ui->checkBoxConvertTif->setChecked(convert);
    // Off: the choice below is kept but cannot be changed.
    ui->widget->setEnabled(convert);
    ui->radioButtonTif->setChecked(!files->IsConvertHvrToPagedRaster());
    ui->radioButtonPagedRaster->setChecked(files->IsConvertHvrToPagedRaster());
}

void HvrConfigDialog::on_checkBoxConvertTif_clicked(bool checked)
{
    FileSaveManager::GetInstance()->SetConvertHvrToTifChecked(checked);
    // Refresh enables or disables the format choice to match; the two slots below affect no other
    // control and go without it.
    Refresh();
}

void HvrConfigDialog::on_radioButtonTif_clicked()
{
    FileSaveManager::GetInstance()->SetConvertHvrToPagedRasterChecked(false);
}

void HvrConfigDialog::on_radioButtonPagedRaster_clicked()
{
    FileSaveManager::GetInstance()->SetConvertHvrToPagedRasterChecked(true);
}
