/*
 * Turns clicks and selections in the chooser into edits of the bound dye record. A typical slot
 * writes one value to the record, runs the SetDye hook and then redraws the controls from the
 * record through UpdateUI, so what is shown is what the record accepted. UpdateUI blocks the
 * signals of the combo boxes and the Apply box while it fills them, since the same slots would
 * otherwise write the values back and call the hook again. The dyes of the user's own come from
 * the shared DyeParameterManager and are listed anew at each refresh.
 */
#include "StainPicker.h"

#include "AddCustomDyeTypeDialog.h"
#include "CommonKit.h"
#include "DyeConfigManager.h"
#include "DyeParameterManager.h"
#include "ImageDye.h"
#include "StainPickerForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The transparent border colour #00000000 in these four sheets doubles as a marker: UpdatePseudoUI
// replaces exactly that text with #000000 to outline the chosen button. A sheet that spells the
// border differently would never show the outline.
const char* const kPseudoRed = "background-color: rgb(255, 0, 0); border: 1px solid #00000000;";
const char* const kPseudoGreen = "background-color: rgb(0, 255, 0);border: 1px solid #00000000;";
const char* const kPseudoBlue = "background-color: rgb(0, 0, 255);border: 1px solid #00000000;";
const char* const kPseudoColor =
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), "
    "stop:0.2 rgba(0, 0, 255, 255), stop:0.4 rgba(0, 153, 0, 255), stop:0.6 rgba(255, 0, 0, 255), "
    "stop:0.8 rgba(255, 255, 0, 255), stop:1 rgba(255, 255, 255, 255));\n border: 1px solid #00000000;";
const char* const kSelectColor =
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 0, 4, 255), "
    "stop:0.119318 rgba(255, 0, 157, 255), stop:0.221591 rgba(200, 0, 255, 255), stop:0.301136 rgba(120, 0, "
    "219, 255), stop:0.4375 rgba(0, 147, 191, 255), stop:0.551136 rgba(0, 162, 40, 255), stop:0.647727 "
    "rgba(124, 169, 1, 255), stop:0.767045 rgba(148, 177, 0, 255), stop:0.903409 rgba(249, 187, 0, 255), "
    "stop:1 rgba(255, 0, 0, 255));\nborder: 0px;";

} // namespace

// setupUi has already connected the slots by name, so the later steps that fill the combo boxes
// must block signals. The record pointer is set first to the widget's own record, and
// InitFluoDyeType runs before InitStainPicker, which reads the dye table to fill the type box. The
// controls take on the record's values at the first UpdateUI, not here.
StainPicker::StainPicker(QWidget* parent)
    : QWidget(parent), ui(new StainPickerForm), ownRecord(std::make_unique<DyeConfigManager>())
{
    ui->setupUi(this);
    record = ownRecord.get();
    mainLayout = ui->verticalLayout;
    ImageDye::InitFluoDyeType();
    InitPseudoUI();
    InitStainPicker();
}

StainPicker::~StainPicker()
{
    // Frees just the struct of pointers; the widgets it points to belong to the Qt parent tree.
    delete ui;
}

void StainPicker::SetDye() {}

void StainPicker::SetUndye() {}

QIcon StainPicker::GetColorIcon(const QColor& color) const
{
    const int side = CommonKit::GetActualSize(25);
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Sets the size alone; the colours of these four buttons come from UpdatePseudoUI, because they
// change with the chosen palette.
void StainPicker::InitPseudoUI()
{
    const int side = CommonKit::GetActualSize(25);
    for (QPushButton* button : {ui->pushButtonPseudoRed, ui->pushButtonPseudoGreen, ui->pushButtonPseudoBlue,
                                ui->pushButtonPseudoColor})
        button->setFixedSize(side, side);
}

void StainPicker::InitStainPicker()
{
    ui->pushButtonRed->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);border: 0px;"));
    ui->pushButtonGreen->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);border: 0px;"));
    ui->pushButtonBlue->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);border: 0px;"));
    ui->pushButtonYellow->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);border: 0px;"));
    ui->pushButtonRoyalblue->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 255);border: 0px;"));
    ui->pushButtonMagenta->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 255);border: 0px;"));
    ui->pushButtonWhite->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);border: 0px;"));
    ui->pushButtonSelectColor->setStyleSheet(QString::fromLatin1(kSelectColor));

    const int side = CommonKit::GetActualSize(25);
    for (QWidget* square : std::initializer_list<QWidget*>{
             ui->lineEditDyeColor, ui->pushButtonRed, ui->pushButtonGreen, ui->pushButtonBlue, ui->pushButtonYellow,
             ui->pushButtonRoyalblue, ui->pushButtonMagenta, ui->pushButtonWhite, ui->pushButtonSelectColor})
        square->setFixedSize(side, side);

    // Filled with its signals blocked: the first item would otherwise become
    // the dye type of the record at construction.
    const bool typesBlocked = ui->comboBoxDyeType->blockSignals(true);
    for (auto it = ImageDye::dyeNameTypeMap.cbegin(); it != ImageDye::dyeNameTypeMap.cend(); ++it)
        ui->comboBoxDyeType->addItem(GetColorIcon(QColor(it->red, it->green, it->blue, 255)), it.key());
    ui->comboBoxDyeType->blockSignals(typesBlocked);

    const bool blocked = ui->comboBoxDyeMode->blockSignals(true);
    // The position of these entries is what counts, not their text:
    // on_comboBoxDyeMode_currentIndexChanged stores the index as the record's mode and UpdateUI
    // selects by it. Palette must stay at 0 and Fluorescence at 1.
    ui->comboBoxDyeMode->addItem(tr("Palette"));
    ui->comboBoxDyeMode->addItem(tr("Fluorescence"));
    ui->comboBoxDyeMode->blockSignals(blocked);
}

// Sets the state outright instead of restoring an earlier one, so calls don't nest: the first
// SetBlockSignal(false) opens all four controls again.
void StainPicker::SetBlockSignal(bool block)
{
    ui->comboBoxDyeMode->blockSignals(block);
    ui->checkBoxApply->blockSignals(block);
    ui->comboBoxDyeType->blockSignals(block);
    ui->comboBoxCustomDyeType->blockSignals(block);
}

// A null argument keeps the current binding and just refreshes. Everything between the two
// SetBlockSignal calls may change a control without a slot running; an early return in between
// would leave the controls dead to the user.
void StainPicker::UpdateUI(DyeConfigManager* bound)
{
    if (bound)
        record = bound;
    SetBlockSignal(true);
    ui->checkBoxApply->setChecked(record->IsApply());
    ui->comboBoxDyeMode->setCurrentIndex(record->GetDyeMode());
    const bool palette = record->GetDyeMode() == DyeConfigManager::PseudoMode;
    ui->labelColor->setVisible(palette);
    ui->widgetPalette->setVisible(palette);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->labelCurrent, ui->labelColor_2, ui->labelType,
                                                           ui->labelNewType, ui->widgetCurrent, ui->widgetColor,
                                                           ui->widgetDyeType, ui->widgetAddNewDye})
        widget->setVisible(!palette);
    UpdatePseudoUI();
    UpdateStainPicker();
    SetBlockSignal(false);
}

void StainPicker::UpdatePseudoUI()
{
    QPushButton* const buttons[] = {ui->pushButtonPseudoRed, ui->pushButtonPseudoGreen, ui->pushButtonPseudoBlue,
                                    ui->pushButtonPseudoColor};
    const char* const sheets[] = {kPseudoRed, kPseudoGreen, kPseudoBlue, kPseudoColor};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setStyleSheet(QString::fromLatin1(sheets[i]));
    // The index counts from 1 and the arrays from 0: index 2 outlines buttons[1], the green one.
    // Any value outside 1 to 4, such as the 0 of no choice, leaves all four buttons with the plain
    // sheets set just above.
    const int index = record->GetPseudoIndex();
    if (index >= 1 && index <= 4) {
        QString sheet = QString::fromLatin1(sheets[index - 1]);
        sheet.replace(QStringLiteral("#00000000"), QStringLiteral("#000000"));
        buttons[index - 1]->setStyleSheet(sheet);
    }
}

void StainPicker::UpdateStainPicker()
{
    const QColor c = record->GetDyeColor();
    ui->lineEditDyeColor->setStyleSheet(
        QString::asprintf("background-color: rgb(%d, %d, %d);", c.red(), c.green(), c.blue()));
    // Padded to three digits so that the text keeps its length: 200, 100, 50 becomes RGB(200, 100,
    // 050).
    ui->labelDyeColor->setText(QString::asprintf("RGB(%03d, %03d, %03d)", c.red(), c.green(), c.blue()));
    ui->comboBoxDyeType->setCurrentText(record->GetDyeTypeName());

    // Rebuilt in full because dyes may have been added or deleted since the last refresh. It
    // relies on the caller having blocked the box's signals, as clear() and the first addItem both
    // change the current text. If the record's name is no longer listed, setCurrentText finds no
    // match and the first entry stays selected.
    ui->comboBoxCustomDyeType->clear();
    const QMap<QString, QColor>* dyes = DyeParameterManager::GetInstance()->GetCustomDyeMap();
    for (auto it = dyes->cbegin(); it != dyes->cend(); ++it)
        ui->comboBoxCustomDyeType->addItem(GetColorIcon(it.value()), it.key());
    ui->comboBoxCustomDyeType->setCurrentText(record->GetCustomDyeTypeName());
}

// The record must already hold the change when this is called, since the hook reads it from there.
// The refresh comes last and so also shows anything the hook altered in the record.
void StainPicker::SetDyeAndUpdateUI()
{
    SetDye();
    UpdateUI(record);
}

void StainPicker::on_checkBoxApply_clicked(bool checked)
{
    record->SetDyeChecked(checked);
    if (checked)
        SetDye();
    else
        SetUndye();
    UpdateUI(record);
}

void StainPicker::on_comboBoxDyeMode_currentIndexChanged(int index)
{
    record->SetDyeMode(index);
    SetDyeAndUpdateUI();
}

// Takes 1 to 4 for red, green, blue and multi-colour. The record may decline the index, and the
// refresh then shows no outline because it reads the index back.
void StainPicker::SetPseudo(int index)
{
    record->SetPseudoIndex(index);
    SetDyeAndUpdateUI();
}

void StainPicker::on_pushButtonPseudoRed_clicked() { SetPseudo(1); }
void StainPicker::on_pushButtonPseudoGreen_clicked() { SetPseudo(2); }
void StainPicker::on_pushButtonPseudoBlue_clicked() { SetPseudo(3); }
void StainPicker::on_pushButtonPseudoColor_clicked() { SetPseudo(4); }

// Takes 1 to 7 in the order of the quick colour buttons, red to white; the record itself turns the
// index into a colour and a dye name.
void StainPicker::SetPresetDye(int index)
{
    record->SetDyeIndex(index);
    SetDyeAndUpdateUI();
}

void StainPicker::on_pushButtonRed_clicked() { SetPresetDye(1); }
void StainPicker::on_pushButtonGreen_clicked() { SetPresetDye(2); }
void StainPicker::on_pushButtonBlue_clicked() { SetPresetDye(3); }
void StainPicker::on_pushButtonYellow_clicked() { SetPresetDye(4); }
void StainPicker::on_pushButtonRoyalblue_clicked() { SetPresetDye(5); }
void StainPicker::on_pushButtonMagenta_clicked() { SetPresetDye(6); }
void StainPicker::on_pushButtonWhite_clicked() { SetPresetDye(7); }

void StainPicker::on_comboBoxDyeType_currentTextChanged(const QString& text)
{
    record->SetDyeTypeName(text);
    SetDyeAndUpdateUI();
}

// Copies the dye's colour into the record beside its name, so deleting the dye later doesn't
// change the current colour. The dye type name is left alone. The empty text of a box without
// entries is ignored.
void StainPicker::on_comboBoxCustomDyeType_currentTextChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    record->SetCustomDyeTypeName(text);
    record->SetDyeColor(DyeParameterManager::GetInstance()->GetCustomColor(text));
    SetDyeAndUpdateUI();
}

void StainPicker::on_pushButtonSelectColor_clicked()
{
    const QColor initial = record->GetDyeColor();
    // A cancelled dialog returns an invalid colour. The comparison includes alpha, but the stored
    // colour is built from red, green and blue alone and is therefore opaque.
    const QColor chosen = QColorDialog::getColor(initial, this, QString(), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid() || chosen.rgba() == initial.rgba())
        return;
    record->SetDyeColor(QColor(chosen.red(), chosen.green(), chosen.blue()));
    SetDyeAndUpdateUI();
}

void StainPicker::on_pushButtonAddCustomDyeType_clicked()
{
    {
        // The block destroys the dialog before the refresh. Its result isn't needed: UpdateUI
        // lists the new dye if one was added and changes nothing otherwise.
        AddCustomDyeTypeDialog dialog(record->GetDyeColor(), tr("Add New Dye Type"), QApplication::activeWindow());
        dialog.exec();
    }
    UpdateUI(record);
}

void StainPicker::on_pushButtonDeleteCustomDyeType_clicked()
{
    // The record keeps the deleted dye's name and colour, and no hook runs, because the colouring
    // in use stays the same.
    DyeParameterManager::GetInstance()->DeleteCustomDye(ui->comboBoxCustomDyeType->currentText());
    UpdateUI(record);
}
