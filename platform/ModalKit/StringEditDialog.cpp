/*
 * The dialog asks for one string and ends accepted or rejected. Its constructor builds the row and
 * buttons in an unattached layout and passes that to SetFrameLayout, after which the setters fill
 * the label and edit, and GetString reads the edit back once the dialog has closed.
 */
#include "StringEditDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

StringEditDialog::StringEditDialog(const QString& title, QWidget* parent) : ModalKit(parent)
{
    setObjectName(QStringLiteral("StringEditDialog"));
    auto* content = new QVBoxLayout;
    content->setContentsMargins(20, 15, 20, 15);
    content->setSpacing(15);

    auto* row = new QHBoxLayout;
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("labelName"));
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    row->addWidget(m_label);
    row->addWidget(m_lineEdit, 1);
    content->addLayout(row);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QCoreApplication::translate("StringEditDialog", "OK"), this);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    // As the default button, OK also answers Enter pressed in the line edit.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("StringEditDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    content->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Called from a constructor, this virtual call does not reach an override in a further derived
    // class.
    SetFrameLayout(content, title, true);
    resize(320, 120);
}

StringEditDialog::~StringEditDialog() = default;

void StringEditDialog::SetStringLabelName(const QString& text)
{
    m_label->setText(text);
}

void StringEditDialog::SetString(const QString& text)
{
    m_lineEdit->setText(text);
    // With the old text selected, the first key typed replaces it.
    m_lineEdit->selectAll();
}

QString StringEditDialog::GetString() const
{
    // Cancelling does not restore the earlier text, so callers must check the result of exec
    // before using this.
    return m_lineEdit->text();
}
