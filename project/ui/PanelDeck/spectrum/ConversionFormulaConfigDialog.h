#pragma once
// The dialog in which the user keeps the spectrometer's x-axis conversion
// formulas (expressions in x that turn a pixel index into a wavelength):
// pick the selected one, delete one, add a typed one once it compiles and
// uses x. The list, its selection and its persistence belong to the spectrum
// settings facade; every change goes there at once, so however the dialog
// closes, nothing is lost. Only the last text that passed the character
// filter is kept here. GUI thread.

#include "ModalKit.h"
#include "paneldeck_export.h"

#include <QString>

namespace Ui {
class ConversionFormulaConfigDialog;
}

class PANELDECK_EXPORT ConversionFormulaConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit ConversionFormulaConfigDialog(QWidget* parent = nullptr);
    ~ConversionFormulaConfigDialog() override;

private slots:
    void on_comboBoxUnitRules_currentIndexChanged(int index);
    void on_pushButtonDelete_clicked(bool);
    void on_pushButtonAdd_clicked(bool);
    void UpdateUI();
    // Puts the last accepted text back when a character outside the
    // formula alphabet was typed.
    void SlotTextEditChanged();

private:
    Ui::ConversionFormulaConfigDialog* ui; // owned
    QString acceptedText;
};
