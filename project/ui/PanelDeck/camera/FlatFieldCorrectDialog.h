#pragma once
// The flat-field wizard: drives the camera's own two-step flat-field
// calibration (capability 15). "Next" starts the capture of the blank
// background (1) and waits until the camera leaves that step: at 0 the
// wizard asks for the second step and shows "OK". "OK" starts the second
// capture (2) and waits for it to end: at 3 the correction is on and the
// dialog closes; any other answer leaves it on the same step. The first
// step clears and the second step sets the profile's flat-field ready flag.
//
// The camera is polled on a timer every kPollMs with the button disabled,
// so the GUI keeps responding; a step that has not ended after the time
// limit gives a warning and leaves the dialog on its step. GUI thread only.

#include "ModalKit.h"
#include "paneldeck_export.h"

#include <QElapsedTimer>

namespace Ui {
class FlatFieldCorrectDialog;
}

class QTimer;

class PANELDECK_EXPORT FlatFieldCorrectDialog : public ModalKit
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 50;
    static constexpr int kDefaultTimeLimitMs = 30000;

    explicit FlatFieldCorrectDialog(QWidget* parent = nullptr);
    ~FlatFieldCorrectDialog() override;

    // How long a step may run before the wizard gives up (tests shorten it).
    static void SetTimeLimitMs(int milliseconds);
    static int TimeLimitMs();

private slots:
    void on_pushButtonNext_OK_clicked();

private:
    void Poll();
    void EndStep(int value);
    void ShowFirstStep();

    Ui::FlatFieldCorrectDialog* ui; // owned
    QTimer* pollTimer;              // child of the dialog
    QElapsedTimer stepClock;
    int runningValue = 0; // the value capability 15 reads while the step runs; 0: none runs
};
