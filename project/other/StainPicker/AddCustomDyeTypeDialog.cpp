/*
 * Checks the name typed for a new dye, refusing empty and taken ones, and stores it with the
 * dialog's colour in the shared DyeParameterManager before closing.
 */
#include "AddCustomDyeTypeDialog.h"

#include "DyeParameterManager.h"
#include "NoticeBox.h"
#include "StainPickerForm.h"

#include <QHBoxLayout>
#include <QLineEdit>

AddCustomDyeTypeDialog::AddCustomDyeTypeDialog(const QColor& color, const QString& title, QWidget* parent)
    : ModalKit(parent), ui(new AddCustomDyeTypeDialogForm), color(color)
{
    ui->setupUi(this);
    SetFrameLayout(ui->horizontalLayout, title, true);
}

AddCustomDyeTypeDialog::~AddCustomDyeTypeDialog()
{
    delete ui;
}

void AddCustomDyeTypeDialog::on_pushButtonAdd_clicked()
{
    // A name of blanks only is as empty as none; the dye is stored trimmed.
    const QString name = ui->lineEdit->text().trimmed();
    if (name.isEmpty()) {
        NoticeBox::about(this, tr("Warning"), tr("Please enter a type Name."));
        return;
    }
    DyeParameterManager* dyes = DyeParameterManager::GetInstance();
    // Both refusals return before AddCustomDye, so a taken name keeps the colour it has, and the
    // user can correct the text and press Add again.
    if (dyes->IsCustomDyeExist(name)) {
        NoticeBox::about(this, tr("Warning"), tr("Name already exists."));
        return;
    }
    dyes->AddCustomDye(name, color);
    done(1);
    close();
}
