#pragma once
// The modal dialog that adds a dye of the user's own under a name, with the
// colour given at construction. Empty and taken names are refused with a
// message and the dialog stays open. GUI thread only.

#include "ModalKit.h"
#include "stainpicker_export.h"

#include <QColor>

struct AddCustomDyeTypeDialogForm;

class STAINPICKER_EXPORT AddCustomDyeTypeDialog : public ModalKit
{
    Q_OBJECT
public:
    AddCustomDyeTypeDialog(const QColor& color, const QString& title, QWidget* parent);
    ~AddCustomDyeTypeDialog() override;

private slots:
    void on_pushButtonAdd_clicked();

private:
    AddCustomDyeTypeDialogForm* ui; // owned
    QColor color;
};
