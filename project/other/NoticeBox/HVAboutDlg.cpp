/*
 * Shows a left-aligned message with an OK button inside the ModalKit frame. Form creates the
 * widgets and links the button to its handler by name, and the constructor then adds the frame and
 * the text. The dialog carries no answer, and NoticeBox::about ignores its result.
 */
#include "HVAboutDlg.h"

#include "NoticeForms.h"

#include <QVBoxLayout>

struct HVAboutDlg::Form
{
    QWidget* verticalLayoutWidget;
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QHBoxLayout* horizontalLayout;
    QPushButton* pushButtonOK;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HVAboutDlg"));
        dialog->resize(323, 114);
        dialog->setMinimumSize(0, 0);
        verticalLayoutWidget = new QWidget(dialog);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        verticalLayoutWidget->setGeometry(10, 10, 301, 138);
        verticalLayout = new QVBoxLayout(verticalLayoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(20);
        verticalLayout->setContentsMargins(20, 20, 20, 20);
        label = noticeforms::MessageLabel(verticalLayoutWidget, Qt::AlignLeft | Qt::AlignVCenter);
        label->setMargin(10);
        label->setStyleSheet(QStringLiteral("padding:5,5,5,5"));
        label->setScaledContents(false);
        verticalLayout->addWidget(label);
        horizontalLayout = noticeforms::AddOkRow(verticalLayout, verticalLayoutWidget, 81, pushButtonOK);
        dialog->setWindowTitle(QCoreApplication::translate("HVAboutDlg", "Dialog"));
        pushButtonOK->setText(QCoreApplication::translate("HVAboutDlg", "OK"));
        // Finds on_pushButtonOK_clicked through the button's object name, so it has to stay after
        // AddOkRow, which creates and names the button.
        QMetaObject::connectSlotsByName(dialog);
    }
};

HVAboutDlg::HVAboutDlg(const QString& title, const QString& text, QWidget* parent)
    : ModalKit(parent), ui(new Form)
{
    ui->setupUi(this);
    // Needs the column that setupUi has just created, so the two calls cannot be swapped.
    SetFrameLayout(ui->verticalLayout, title, true);
    ui->label->setText(text);
}

HVAboutDlg::~HVAboutDlg()
{
    delete ui;
}

void HVAboutDlg::on_pushButtonOK_clicked()
{
    // Closing is enough to end the modal loop, as no result has to be told apart.
    close();
}
