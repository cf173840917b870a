#pragma once
// The camera panel's button bar: Live starts and stops the live preview,
// Capture starts a capture with the current file settings (or stops the
// running one) and shows while the save thread runs, whoever started it.
// The looks follow the object names ("pushButtonPreviewChecked",
// "pushButtonCaptureChecked"). GUI thread only.
#include "shellframe_export.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CapturePreviewUI;
}

class SHELLFRAME_EXPORT CapturePreviewUI : public QWidget
{
    Q_OBJECT
public:
    explicit CapturePreviewUI(QWidget* parent = nullptr);
    ~CapturePreviewUI() override;

    // The capture button checked and renamed while a save runs.
    void SetCaptureState(bool saving);

public slots:
    void slotUpdateUI();
    void on_pushButtonCapture_clicked();
    void on_pushButtonPreview_clicked();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    std::unique_ptr<Ui::CapturePreviewUI> ui;
};
