/*
 * Asks a question and returns the answer as the dialog's result code. Form lays out the message
 * above a centred Yes/No row and connects both buttons by object name, and the constructor adds
 * the ModalKit frame and the text. Each handler ends the dialog through done, and
 * NoticeBox::information treats a result other than 1 as No.
 */
#include "HVInformationDlg.h"

#include "NoticeForms.h"

#include <QVBoxLayout>

struct HVInformationDlg::Form
{
    QWidget* verticalLayoutWidget;
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QHBoxLayout* horizontalLayout;
    QPushButton* pushButtonYes;
    QPushButton* pushButtonNo;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HVInformationDlg"));
        dialog->resize(330, 133);
        verticalLayoutWidget = new QWidget(dialog);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(10, 20, 301, 108);
        verticalLayout = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(20);
        verticalLayout->setContentsMargins(20, 20, 20, 20);
        label = noticeforms::MessageLabel(verticalLayoutWidget, Qt::AlignCenter);
        verticalLayout->addWidget(label);
        pushButtonYes = noticeforms::Button(verticalLayoutWidget, "pushButtonYes", 67);
        pushButtonNo = noticeforms::Button(verticalLayoutWidget, "pushButtonNo", 66);
        // ButtonRow puts a spacer at each end, so two buttons make four items, and the four
        // factors share spare width equally among them.
        horizontalLayout = noticeforms::ButtonRow({pushButtonYes, pushButtonNo}, {1, 1, 1, 1});
        verticalLayout->addLayout(horizontalLayout);
        dialog->setWindowTitle(QCoreApplication::translate("HVInformationDlg", "Dialog"));
        pushButtonYes->setText(QCoreApplication::translate("HVInformationDlg", "Yes"));
        pushButtonNo->setText(QCoreApplication::translate("HVInformationDlg", "No"));
        // Both buttons must already have their names here, as "pushButtonYes" and "pushButtonNo"
        // select the slots.
        QMetaObject::connectSlotsByName(dialog);
    }
};

HVInformationDlg::HVInformationDlg(const QString& title, const QString& text, QWidget* parent)
    : ModalKit(parent), ui(new Form)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, title, true);
    ui->label->setText(text);
}

HVInformationDlg::~HVInformationDlg()
{
    delete ui;
}

void HVInformationDlg::on_pushButtonYes_clicked()
{
    done(1);
}

void HVInformationDlg::on_pushButtonNo_clicked()
{
    // The same code as QDialog::Rejected, so Escape also counts as No.
    done(0);
}
