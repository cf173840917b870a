#pragma once
// The modal progress dialog of the deconvolution: a bar polled every 500 ms
// from the document's progress, which never moves back (it creeps up by one
// while the reported progress lags behind it), and a Cancel button that asks
// once to stop the calculation (closing the dialog asks the same). GUI
// thread only.

#include "ModalKit.h"

class QCloseEvent;
class QProgressBar;
class QPushButton;
class QTimer;

class ProgressDlg : public ModalKit
{
    Q_OBJECT
public:
    ProgressDlg(const QString& title, QWidget* parent = nullptr);
    ~ProgressDlg() override;

    QProgressBar* Bar() const { return progressBar; }

signals:
    void signalStopCalc();

public slots:
    void on_pushButtonCancel_clicked();
    void slotCloseProgressDialog();
    void slotUpdateProgressBar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* progressBar;
    QPushButton* pushButtonCancel;
    QTimer* timer; // child of the dialog
};
