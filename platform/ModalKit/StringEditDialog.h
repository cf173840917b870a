#pragma once
// A framed dialog with one labelled line edit, OK and Cancel.

#include "ModalKit.h"

class QLabel;
class QLineEdit;

class MODALKIT_EXPORT StringEditDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit StringEditDialog(const QString& title, QWidget* parent = nullptr);
    ~StringEditDialog() override;

    void SetStringLabelName(const QString& text); // the label in front of the line edit
    void SetString(const QString& text);          // the text shown when the dialog opens
    QString GetString() const;                    // the text as entered

private:
    QLabel* m_label;
    QLineEdit* m_lineEdit;
};
