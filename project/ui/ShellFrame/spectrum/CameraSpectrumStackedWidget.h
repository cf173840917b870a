#pragma once
// The live camera's spectrum pages. The acquisition thread's spectra (the
// line curves of the intensity manager, the binned and multi-track spectra
// of the spectrum manager) arrive queued as the addresses of their hand-over
// records; the preview image goes to the spectral image page. A change of the
// use area switches the spectrometer's per-frame analyses off and, outside
// the physics area, falls back to display mode General. GUI thread only.
#include "SpectrumStackedWidgetBase.h"

class SHELLFRAME_EXPORT CameraSpectrumStackedWidget : public SpectrumStackedWidgetBase
{
    Q_OBJECT
public:
    explicit CameraSpectrumStackedWidget(QWidget* parent = nullptr);
    ~CameraSpectrumStackedWidget() override;

public slots:
    // The visible part of the live image, in image pixels.
    void SlotNewArea(double xmin, double xmax, double ymin, double ymax);
    void SlotUpdateUseArea();

private:
    void ConnectLiveSide();
};
