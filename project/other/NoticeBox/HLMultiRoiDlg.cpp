/*
 * Offers two equally wide buttons in a window without a frame and reports the choice as the
 * dialog's result code. Form builds the buttons and wires them by object name, and each handler
 * ends the dialog through done. NoticeBox::Multiroidlg runs it modally and passes the code on.
 */
#include "HLMultiRoiDlg.h"

#include "NoticeForms.h"

#include <QGridLayout>
#include <QVBoxLayout>

struct HLMultiRoiDlg::Form
{
    QVBoxLayout* verticalLayout;
    QGridLayout* gridLayout;
    QPushButton* pushButtonContinue;
    QPushButton* pushButtonFinish;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HLMultiRoiDlg"));
        dialog->resize(275, 56);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        gridLayout = new QGridLayout;
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        pushButtonContinue = noticeforms::Button(dialog, "pushButtonContinue", 125);
        pushButtonFinish = noticeforms::Button(dialog, "pushButtonFinish", 124);
        gridLayout->addWidget(pushButtonContinue, 0, 0);
        gridLayout->addWidget(pushButtonFinish, 0, 1);
        // Equal stretch lets both columns grow alike when the dialog is widened.
        gridLayout->setColumnStretch(0, 1);
        gridLayout->setColumnStretch(1, 1);
        verticalLayout->addLayout(gridLayout);
        dialog->setWindowTitle(QCoreApplication::translate("HLMultiRoiDlg", "Dialog"));
        pushButtonContinue->setText(QCoreApplication::translate("HLMultiRoiDlg", "Continue"));
        pushButtonFinish->setText(QCoreApplication::translate("HLMultiRoiDlg", "Finish"));
        QMetaObject::connectSlotsByName(dialog);
    }
};

HLMultiRoiDlg::HLMultiRoiDlg(const QString& /*text: not shown*/, QWidget* parent)
    : QDialog(parent), ui(new Form)
{
    ui->setupUi(this);
    // Replaces the whole set of window flags, so Qt::Dialog has to be repeated. It is done before
    // the dialog is shown, since changing flags hides a visible window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

HLMultiRoiDlg::~HLMultiRoiDlg()
{
    delete ui;
}

void HLMultiRoiDlg::on_pushButtonContinue_clicked()
{
    // 0 is also QDialog::Rejected, so dismissing the dialog with Escape counts as Continue.
    done(0);
}

void HLMultiRoiDlg::on_pushButtonFinish_clicked()
{
    done(1);
}
