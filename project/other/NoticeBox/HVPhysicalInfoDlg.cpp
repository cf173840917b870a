/*
 * Shows a centred message with an OK button inside the ModalKit frame. Form builds the column and
 * connects the button by name, after which the constructor sets the frame and the text.
 * NoticeBox::Memoryinfo runs it modally and uses no result.
 */
#include "HVPhysicalInfoDlg.h"

#include "NoticeForms.h"

#include <QVBoxLayout>

struct HVPhysicalInfoDlg::Form
{
    QWidget* verticalLayoutWidget;
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QHBoxLayout* horizontalLayout;
    QPushButton* pushButtonOK;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HVPhysicalInfoDlg"));
        dialog->resize(293, 135);
        verticalLayoutWidget = new QWidget(dialog);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(20, 20, 251, 101);
        verticalLayout = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        label = noticeforms::MessageLabel(verticalLayoutWidget, Qt::AlignCenter);
        verticalLayout->addWidget(label);
        // Also sets pushButtonOK, passed by reference, so the pointer is valid only from here on.
        horizontalLayout = noticeforms::AddOkRow(verticalLayout, verticalLayoutWidget, 81, pushButtonOK);
        dialog->setWindowTitle(QCoreApplication::translate("HVPhysicalInfoDlg", "Dialog"));
        pushButtonOK->setText(QCoreApplication::translate("HVPhysicalInfoDlg", "OK"));
        QMetaObject::connectSlotsByName(dialog);
    }
};

HVPhysicalInfoDlg::HVPhysicalInfoDlg(const QString& title, const QString& text, QWidget* parent)
    : ModalKit(parent), ui(new Form)
{
    ui->setupUi(this);
    SetFrameLayout(ui->verticalLayout, title, true);
    // Replaces the placeholder text that MessageLabel gives every new label.
    ui->label->setText(text);
}

HVPhysicalInfoDlg::~HVPhysicalInfoDlg()
{
    delete ui;
}

void HVPhysicalInfoDlg::on_pushButtonOK_clicked()
{
    close();
}
