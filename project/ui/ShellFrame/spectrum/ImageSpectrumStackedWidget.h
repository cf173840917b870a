#pragma once
// The still image's spectrum pages (SPE files and other opened images). The
// row and column curves, levels, palette and resets come from the
// coordinator's current image manager at construction; the live spectra of
// the camera side (binned, multi-track, line records) are not connected
// here. GUI thread only.
#include "SpectrumStackedWidgetBase.h"

#include <QPointer>

class PictureStore;

class SHELLFRAME_EXPORT ImageSpectrumStackedWidget : public SpectrumStackedWidgetBase
{
    Q_OBJECT
public:
    explicit ImageSpectrumStackedWidget(QWidget* parent = nullptr);
    ~ImageSpectrumStackedWidget() override;

    // The image manager the stack was connected to (null when the
    // coordinator had none).
    PictureStore* GetImageManager() const;

public slots:
    // The visible part of the still image, in image pixels: applies the
    // opened file's expansion formula when it compiles.
    void slotNewArea(double xmin, double xmax, double ymin, double ymax);
    // An SPE file was opened: such spectra are always horizontal.
    void slotOpenPrismDoc();

private:
    void ConnectStillSide();

    // Owned by the coordinator.
    QPointer<PictureStore> imageManager;
};
