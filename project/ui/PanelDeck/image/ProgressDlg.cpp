/*
 * Builds a progress dialog whose timer polls the current document and whose Cancel only asks for a
 * stop: the dialog stays open until the user closes it or slotCloseProgressDialog is called.
 */
#include "ProgressDlg.h"

#include "ImageDocument.h"
#include "PictureStore.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

ProgressDlg::ProgressDlg(const QString& title, QWidget* parent) : ModalKit(parent)
{
    setWindowTitle(tr("Form"));
    auto* layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->setContentsMargins(20, 20, 20, 20);
    progressBar = new QProgressBar;
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setOrientation(Qt::Horizontal);
    layout->addWidget(progressBar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    pushButtonCancel = new QPushButton(tr("Cancel"));
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    row->addWidget(pushButtonCancel);
    layout->addLayout(row);
    SetFrameLayout(layout, title, true);
    // Connects on_pushButtonCancel_clicked through the button's object name, so the name must be
    // set and the button must already belong to the dialog.
    QMetaObject::connectSlotsByName(this);

    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ProgressDlg::slotUpdateProgressBar);
    timer->start(500);
}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::on_pushButtonCancel_clicked()
{
    pushButtonCancel->setEnabled(false);
    emit signalStopCalc();
}

void ProgressDlg::closeEvent(QCloseEvent* event)
{
    // Runs for slotCloseProgressDialog too, since that calls close(), so signalStopCalc is also
    // sent when the program closes the dialog and can follow one sent by Cancel.
    pushButtonCancel->setEnabled(false);
    emit signalStopCalc();
    ModalKit::closeEvent(event);
}

void ProgressDlg::slotCloseProgressDialog() { close(); }

void ProgressDlg::slotUpdateProgressBar()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // A fraction becomes a whole percentage, cut down. With the bar at 40, a report of 0.25 moves
    // it to 41 and one of 0.5 to 50; creeping stops at 100.
    const int reported = int(store->GetDeconcolutionProgress() * 100);
    if (reported < progressBar->value())
        progressBar->setValue(std::min(progressBar->value() + 1, progressBar->maximum()));
    else
        progressBar->setValue(reported);
}
