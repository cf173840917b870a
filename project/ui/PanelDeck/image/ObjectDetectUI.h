#pragma once
// The detection page of the counting wizard (counting step 3): how objects
// are drawn, how touching objects are cut and whether objects on the image
// border count. It calls the counting manager only; the console moves
// between the pages.
//
// "Auto Cut" starts the counting manager's cutting thread; until its end
// (notification 20, handled by the console) the page cannot be left and no
// other cutting mode can be chosen. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

class PictureStore;

namespace Ui {
class ObjectDetectUI;
}

class PANELDECK_EXPORT ObjectDetectUI : public QWidget
{
    Q_OBJECT
public:
    explicit ObjectDetectUI(QWidget* parent = nullptr);
    ~ObjectDetectUI() override;

    // The current image document, set by the console; not read here.
    void SetPictureStore(PictureStore* store) { pictureStore = store; }
    // Enables or disables "Back", "Next", "Restart Counting" and the
    // cutting-mode group.
    void SetCutControlsEnabled(bool enabled);
    // Whether an automatic cut started from this visit of the page waits for
    // its result; the console forgets it when the wizard restarts.
    bool IsAutoCutPending() const { return autoCutPending; }
    void ForgetAutoCut() { autoCutPending = false; }

signals:
    void signalRestartCounting(QWidget* page);
    void signalObjectDetectUIBack();
    void signalObjectDetectUINext();

private slots:
    void on_radioButtonContour_clicked();
    void on_radioButtonRegion_clicked();
    void on_radioButtonAutoCut_clicked();
    void on_radioButtonManualCut_clicked();
    void on_radioButtonNoCut_clicked();
    void on_radioButtonMergeObject_clicked();
    void on_checkBoxBoundProcess_clicked(bool checked);
    void on_pushButtonRestartCounting_clicked();
    void on_pushButtonBack_clicked();
    void on_pushButtonNext_clicked();

private:
    Ui::ObjectDetectUI* ui; // owned
    PictureStore* pictureStore = nullptr;
    bool autoCutPending = false;
};
