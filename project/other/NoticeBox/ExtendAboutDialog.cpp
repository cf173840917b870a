/*
 * Builds a message dialog whose single OK button reports the state of its check box. The
 * constructor lets Form create the widgets, hands the column to ModalKit's frame and then fills in
 * the message. The click handler ends the dialog with accept or reject, which
 * NoticeBox::ExtendAbout turns into 1 or 0.
 */
#include "ExtendAboutDialog.h"

#include "NoticeForms.h"

#include <QCheckBox>
#include <QVBoxLayout>

struct ExtendAboutDialog::Form
{
    QWidget* verticalLayoutWidget;
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QCheckBox* checkBoxNotShow;
    QHBoxLayout* horizontalLayout;
    QPushButton* pushButtonOK;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("ExtendAboutDialog"));
        dialog->resize(370, 232);
        verticalLayoutWidget = new QWidget(dialog);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(9, 9, 351, 211);
        verticalLayout = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(20);
        verticalLayout->setContentsMargins(20, 20, 20, 20);
        label = noticeforms::MessageLabel(verticalLayoutWidget, Qt::AlignLeft | Qt::AlignVCenter);
        verticalLayout->addWidget(label);
        checkBoxNotShow = new QCheckBox(verticalLayoutWidget);
        checkBoxNotShow->setObjectName(QStringLiteral("checkBoxNotShow"));
        verticalLayout->addWidget(checkBoxNotShow);
        horizontalLayout = noticeforms::AddOkRow(verticalLayout, verticalLayoutWidget, 83, pushButtonOK);
        dialog->setWindowTitle(QCoreApplication::translate("ExtendAboutDialog", "Dialog"));
        checkBoxNotShow->setText(QCoreApplication::translate("ExtendAboutDialog", "Don't show again."));
        pushButtonOK->setText(QCoreApplication::translate("ExtendAboutDialog", "OK"));
        // Connects by object name: "pushButtonOK", set inside AddOkRow, is matched to
        // on_pushButtonOK_clicked. It must run after the button exists and has its name, and
        // renaming either side breaks the link.
        QMetaObject::connectSlotsByName(dialog);
    }
};

ExtendAboutDialog::ExtendAboutDialog(const QString& title, const QString& text, QWidget* parent)
    : ModalKit(parent), ui(new Form)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, title, true);
    ui->label->setText(text);
}

ExtendAboutDialog::~ExtendAboutDialog()
{
    // Frees only the struct of pointers; the widgets belong to their Qt parents and go with the
    // dialog.
    delete ui;
}

void ExtendAboutDialog::on_pushButtonOK_clicked()
{
    // OK with the box clear gives the same result as dismissing the dialog, so a caller sees 1
    // only for an explicit "Don't show again."
    if (ui->checkBoxNotShow->isChecked())
        accept();
    else
        reject();
}
