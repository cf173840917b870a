/*
 * Builds a password form in code and closes with result 1 only when the password manager accepts
 * the typed text. The caller hands over the manager and the hint before running the dialog. OK
 * asks the manager; a refusal writes a warning and leaves the dialog open for another try, while
 * Cancel rejects. The buttons reach their slots through object names, so those names are part of
 * the logic and not mere labels.
 */
#include "EnterPasswordDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "PasswordManager.h"

EnterPasswordDialog::EnterPasswordDialog(const QString& title, QWidget* parent) : ModalKit(parent)
{
    setObjectName(QStringLiteral("EnterPasswordDialog"));
    resize(398, 231);
    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("verticalLayoutWidget"));
    m_form->setGeometry(20, 20, 321, 224);
    auto* layout = new QVBoxLayout(m_form);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(15);
    layout->setContentsMargins(50, 30, 50, 30);

    auto* prompt = new QLabel(tr("Please Enter Password :"), m_form);
    prompt->setObjectName(QStringLiteral("label"));
    prompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(prompt);

    m_password = new QLineEdit(m_form);
    m_password->setObjectName(QStringLiteral("lineEditPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);

    auto* hintRow = new QHBoxLayout;
    hintRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* hintLabel = new QLabel(tr("Password hint :"), m_form);
    hintLabel->setObjectName(QStringLiteral("label_2"));
    hintLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hintLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_hint = new QLabel(m_form);
    m_hint->setObjectName(QStringLiteral("labelHint"));
    m_hint->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    hintRow->addWidget(hintLabel);
    hintRow->addWidget(m_hint);
    layout->addLayout(hintRow);

    m_warning = new QLabel(m_form);
    m_warning->setObjectName(QStringLiteral("labelWarning"));
    m_warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    layout->addWidget(m_warning);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    auto* ok = new QPushButton(tr("OK"), m_form);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    ok->setMinimumWidth(81);
    auto* cancel = new QPushButton(tr("Cancel"), m_form);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    cancel->setMinimumWidth(81);
    // Three equal expanding spacers, before, between and after the buttons, share the spare width
    // evenly.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(ok);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    // Qt pairs on_pushButtonOK_clicked with the child named pushButtonOK, and likewise for Cancel.
    // The call must come after the children exist and are named; renaming one side alone leaves
    // its button dead.
    QMetaObject::connectSlotsByName(this);
    SetFrameLayout(layout, title, true);
}

EnterPasswordDialog::~EnterPasswordDialog() = default;

void EnterPasswordDialog::SetPasswordManager(const PasswordManager* manager)
{
    // Only the pointer is kept, so the manager must outlive its use by this dialog.
    m_manager = manager;
}

void EnterPasswordDialog::SetHint(const QString& hint)
{
    m_hint->setText(hint);
}

void EnterPasswordDialog::on_pushButtonOK_clicked()
{
    // Without a manager no password can match: OK then takes the same path as a wrong entry.
    if (m_manager && m_manager->Verify(m_password->text())) {
        done(1);
        return;
    }
    // The typed text stays in the field, and the warning stays until the dialog closes, since
    // nothing here clears it.
    m_warning->setText(tr("Incorrect password ."));
}

void EnterPasswordDialog::on_pushButtonCancel_clicked()
{
    reject();
}
