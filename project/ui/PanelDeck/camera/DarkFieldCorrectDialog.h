#pragma once
// The dark-field correction wizard: the user darkens the camera and presses
// "Next"; the acquisition loop then accumulates the chosen number of live
// frames (DarkFieldCorrectManager) and reports each one, which the progress
// bar shows as a whole percentage. Half a second after the last frame the
// button turns to "OK" (by then the manager has computed the coefficients
// and switched the correction on), and "OK" closes the dialog. The wait runs
// on a timer, so the GUI keeps responding; the button stays disabled until
// it ends. Closing early does not stop the manager.
// GUI thread; the progress arrives queued from the acquisition thread.

#include "ModalKit.h"
#include "paneldeck_export.h"

namespace Ui {
class DarkFieldCorrectDialog;
}

class QTimer;

class PANELDECK_EXPORT DarkFieldCorrectDialog : public ModalKit
{
    Q_OBJECT
public:
    // Milliseconds between the last frame and "OK".
    static constexpr int kFinishDelayMs = 500;

    explicit DarkFieldCorrectDialog(QWidget* parent = nullptr);
    ~DarkFieldCorrectDialog() override;

public slots:
    void slotUpdateDarkCorrectProgress(int value);

private slots:
    void on_pushButtonNext_clicked();

private:
    void Finish();

    Ui::DarkFieldCorrectDialog* ui; // owned
    QTimer* finishTimer;            // child of the dialog
    bool finished = false;
    int reported = 0; // frames reported so far
    int total = 1;    // frames to accumulate, taken when the accumulation starts
};
