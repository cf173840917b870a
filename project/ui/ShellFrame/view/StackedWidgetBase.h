#pragma once
// The common base of the live and still image stacks: a stacked widget whose
// page is a drawing frame, with the image read-out laid over its bottom left
// corner and the view toolbar over its right edge. Zoom requests of the
// toolbar and the read-out leave as signals that carry the coordinator's
// current view manager, so only the view of that manager obeys. The subclass
// creates the read-out and the toolbar and then calls InitDrawFrame().
// GUI thread only; every member is a Qt child of the stack.
#include "shellframe_export.h"

#include <QStackedWidget>

class GPUDrawFrame;
class ImageInfoUI;
class SheetWriter;
class ViewToolBar;

class SHELLFRAME_EXPORT StackedWidgetBase : public QStackedWidget
{
    Q_OBJECT
public:
    explicit StackedWidgetBase(QWidget* parent = nullptr);
    ~StackedWidgetBase() override;

    // The read-out and the toolbar by the use-area flags, after the read-out
    // has been refreshed.
    virtual void UpdateUI();
    // Puts the drawing frame back as page 0 after a compare view borrowed it
    // and shows the page of the spectrometer display mode.
    void RestoreDrawFrame();
    // Raises the read-out and the toolbar above the page.
    void RaiseOverlays();

    GPUDrawFrame* GetDrawFrame() const { return drawFrame; }
    ImageInfoUI* GetImageInfoUI() const { return imageInfoUI; }
    ViewToolBar* GetViewToolBar() const { return viewToolBar; }

signals:
    void signalScaleView(SheetWriter* viewManager, int type);
    void signalSetScaleFactor(SheetWriter* viewManager, double scaleFactor);

public slots:
    void slotUpdateToolBarPosition();
    void slotCloseCompare();
    virtual void slotUpdateImageInfoUI();
    void slotScaleView(int type);
    void slotSetScaleFactor(double scaleFactor);

protected:
    // Creates the drawing frame as a page and connects it with the read-out,
    // the toolbar and the stack; the read-out and the toolbar must exist.
    virtual void InitDrawFrame();
    void resizeEvent(QResizeEvent* event) override;

    GPUDrawFrame* drawFrame = nullptr;
    ImageInfoUI* imageInfoUI = nullptr;
    ViewToolBar* viewToolBar = nullptr;
};
