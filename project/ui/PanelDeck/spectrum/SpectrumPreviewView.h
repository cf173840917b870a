#pragma once
// The small live preview of the display mode pane: the latest camera preview
// image as the background of a scene in image pixel coordinates, so that the
// FVB band and the track shade drawn as scene items lie over it.
//
// The main window's image view has the same class name; this one lives in
// its own namespace and is not exported, so neither binds to the other's
// symbols or meta-object. GUI thread only.

#include <QGraphicsView>
#include <QImage>

class QGraphicsScene;

namespace spectrumpanes {

class DrawViewBase : public QGraphicsView
{
    Q_OBJECT
    // Read through the meta-object from outside the library.
    Q_PROPERTY(int imageWidth READ ImageWidth)
    Q_PROPERTY(int imageHeight READ ImageHeight)
    Q_PROPERTY(bool refitPending READ IsRefitPending)
public:
    explicit DrawViewBase(QWidget* parent = nullptr);

    QGraphicsScene* Scene() const { return previewScene; }
    // Removes the last image (plain background); `refit`: the next image
    // refits the view even when its size did not change.
    void ResetPreview(bool refit);
    int ImageWidth() const { return imageWidth; }
    int ImageHeight() const { return imageHeight; }
    bool IsRefitPending() const { return refitPending; }

public slots:
    // Shows the image while FVB or multi-track is on; drops it otherwise.
    void slotPaintPreview(QImage image);
    // Scales the image to fit at most 320 x 320 (screen-scaled), less a
    // margin of 20 on the width.
    void slotZoomFit();
    void slotSetScaleFactor(double factor);
    void slotSetUpdatesEnabled(bool value);

private:
    // Scales the view to `factor` and sizes the widget to the scaled image.
    void SetScale(double factor);
    QSize TextureSize() const;

    QGraphicsScene* previewScene; // child of the view
    int imageWidth = 800;
    int imageHeight = 601;
    bool refitPending = true;
};

} // namespace spectrumpanes
