#pragma once
// The deconvolution pane: iterations and kernel size (settings of the
// settings hub), the calculation on the worker ImageCalcingThd under a modal
// progress dialog that can cancel it, and Apply or Reset of the previewed
// result. The pane is disabled from the start of a calculation until the
// worker ends, and for images of more than 5,000,000 pixels. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QtGlobal>

#include <functional>

class ImageCalcingThd;
struct ImageDeconvolutionForm;

class PANELDECK_EXPORT ImageDeconvolutionUI : public DockShell
{
    Q_OBJECT
public:
    // Total and available memory in bytes (the system's by default).
    using MemoryProbe = std::function<void(qint64& total, qint64& available)>;

    explicit ImageDeconvolutionUI(QWidget* parent = nullptr);
    ~ImageDeconvolutionUI() override;

    void UpdatePanelDeck() override;

    ImageCalcingThd* Worker() const { return worker; }
    // Replaces the memory query of every pane (an empty probe restores the
    // system's); for tests.
    static void SetMemoryProbe(MemoryProbe probe);
    // The memory a calculation needs: width x height x 360 bytes.
    static qint64 MemoryNeed(qint64 width, qint64 height) { return width * height * 360; }

signals:
    void signalCloseProgressDialog();

public slots:
    void on_horizontalSliderNumIters_valueChanged(int value);
    void on_horizontalSliderKernelSize_valueChanged(int value);
    void on_pushButtonCalc_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonApply_clicked();
    void slotCalcFinished();
    void slotStopCalc();

private:
    void UpdateSettings();

    ImageDeconvolutionForm* ui; // owned
    ImageCalcingThd* worker;    // owned
};
