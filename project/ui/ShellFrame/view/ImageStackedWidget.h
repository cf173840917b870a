#pragma once
// The centre page of the image view: the drawing frame of the opened still
// image (and of what live focus merging and live stitching draw) with its
// read-out and the still variant of the toolbar, plus a second drawing
// frame, normally hidden, that the compare view borrows for the second
// image of an image comparison. The images and every image operation belong
// to the coordinator's image managers: the toolbar's actions go to the
// current one. GUI thread only.
#include "StackedWidgetBase.h"

#include <QPointer>

class SHELLFRAME_EXPORT ImageStackedWidget : public StackedWidgetBase
{
    Q_OBJECT
public:
    // The compare drawing frame is made a child of `parent` (a top-level
    // widget of its own when `parent` is null, deleted with the stack).
    explicit ImageStackedWidget(QWidget* parent = nullptr);
    ~ImageStackedWidget() override;

    // The base update; the close-compare button in the image-compare view
    // only; the image-information button for raw sequences.
    void UpdateUI() override;

    GPUDrawFrame* GetCompareDrawFrame() const { return compareDrawFrame; }

public slots:
    // The read-out from the current image manager; nothing while the live
    // view's manager is the current one, everything empty with no image.
    void slotUpdateImageInfoUI() override;
    void slotRotateImage(int type);
    void slotSaveImageAs();
    // Starts the crop rectangle, except in the image-compare view.
    void slotImageCrop();
    void slotImageInfo();

private:
    QPointer<GPUDrawFrame> compareDrawFrame;
};
