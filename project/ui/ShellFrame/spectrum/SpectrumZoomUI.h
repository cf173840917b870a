#pragma once
// The column of zoom buttons laid over a spectrum plot. The buttons write
// the settings hub's zoom-auto flag first and then emit their signal; the
// plot that owns the column connects the signals to its own zoom slots and
// places the column.
#include "shellframe_export.h"

#include <QWidget>

namespace Ui {
class SpectrumZoomUI;
}

class SHELLFRAME_EXPORT SpectrumZoomUI : public QWidget
{
    Q_OBJECT
public:
    // Without `showAutoButton` the auto button stays hidden and the column
    // does not follow the zoom-auto flag.
    SpectrumZoomUI(QWidget* parent, bool showAutoButton);
    ~SpectrumZoomUI() override;

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalZoomReset();
    void SignalHorizontalZoomIn();
    void SignalHorizontalZoomOut();
    void SignalZoomAuto();

public slots:
    void SlotDisplayModePropertyChange();
    void on_pushButton2DZoomIn_clicked(bool checked);
    void on_pushButton2DZoomOut_clicked(bool checked);
    void on_pushButton2DScaleReset_clicked(bool checked);
    void on_pushButton2DHZoomIn_clicked(bool checked);
    void on_pushButton2DHZoomOut_clicked(bool checked);
    void on_pushButtonRescaleAuto_clicked(bool checked);

private:
    // Names the auto button after the flag, so the application style sheet
    // gives it the matching icon.
    void UpdateAutoButton();

    Ui::SpectrumZoomUI* ui;
    bool showAutoButton;
};
