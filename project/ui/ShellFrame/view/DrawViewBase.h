#pragma once
// The graphics view that shows one image: the image is the scene's
// background brush (CPU drawing) or is painted by an OpenGL item over a GL
// viewport (GL drawing, the live view only). It implements the zoom model,
// panning by dragging, zoom about the pointer with the wheel, and forwards
// every mouse event as a signal. Measurement graphics are items of its
// scene; the selection overlay lies over it as a child widget.
//
// New images arrive through slotPaintPreview, usually queued from the
// acquisition thread; the view keeps only the newest one that is still
// waiting and draws it once per pass of the event loop, so a slow paint
// never lets images pile up (the skipped ones are counted). A null image
// clears the view. GUI thread only.
#include "shellframe_export.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>

class HVGPUDrawItem;
class QOpenGLWidget;
class QScrollBar;
class SheetWriter;
class TrimOverlay;

class SHELLFRAME_EXPORT DrawViewBase : public QGraphicsView
{
    Q_OBJECT
public:
    // `parent` is the scroll area, whose own parent is the drawing frame.
    explicit DrawViewBase(QWidget* parent = nullptr);
    ~DrawViewBase() override;

    void SetSheetWriter(SheetWriter* manager) { viewManager = manager; }
    SheetWriter* GetSheetWriter() const { return viewManager; }
    TrimOverlay* GetTrimOverlay() const { return overlay; }
    QSize GetImageSize() const { return imageSize; }
    QRectF GetRegion() const { return region; }
    HVGPUDrawItem* GetGPUDrawItem() const { return glItem; }
    QOpenGLWidget* GetGLViewport() const { return glViewport; }
    bool IsCPUDraw() const { return glItem == nullptr; }
    bool IsDragging() const { return dragging; }
    double GetScale() const;
    // Images that were replaced by a newer one before they were drawn.
    int GetDroppedImageCount() const { return droppedImages; }
    int GetDrawnImageCount() const { return drawnImages; }

    // The smallest scale of the current image (0 before the first image).
    double MinimumScale() const;
    // Switches between CPU drawing and GL drawing.
    void SetCPUDraw(bool cpu);
    void SetGPUDrawView();
    // Recomputes the view's size, scene rect and GL region after a scale change.
    void UpdateView();
    // Scrolls the GL drawing to (x, y) in view pixels and hands the visible
    // region to the GL item; nothing in CPU drawing.
    void SetGPUViewport(int x, int y);
    // Draws the image that slotPaintPreview left waiting (nothing when none).
    void DrawPendingImage();
    // One wheel step without the wheel: zoom in for a positive delta,
    // else zoom out.
    void ZoomStep(int delta);

signals:
    void signalCompareScale(int delta, QPointF point);
    void signalCompareMove(QPointF point);
    void signalMoveImage(QPointF point);
    void signalSetSliderPosition(QPointF point);
    void signalUpdateMousePosition(QPointF pos);
    void signalUpdateImageGrayValueInfo();
    void signalScaleFactorChanged(double value);
    void signalEnableScaleFactor(QPoint point);
    void signalUpdateImageSize(QString text);
    void signalGraphicsViewPressed(QGraphicsScene* graphicsScene);
    void signalMouseMoveEvent(QMouseEvent* event);
    void signalMousePressEvent(QMouseEvent* event, QPointF point);
    void signalMouseReleaseEvent(QMouseEvent* event);
    void signalMouseDoubleClickEvent(QMouseEvent* event);
    void signalSetHorizontalScrollBarVisible(bool value);
    void signalSetVerticalScrollBarVisible(bool value);
    void signalUpdateHorizontalScrollBar(QScrollBar* scrollBar);
    void signalUpdateVerticalScrollBar(QScrollBar* scrollBar);
    void signalFinishSetBrush();
    void signalImageSizeChanged();

public slots:
    void slotPaintPreview(QImage image);
    void slotScale(int type);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom1v1();
    void slotZoomFit();
    void slotSetUpdatesEnabled(bool value);
    void slotHorizontalScrollBarValueChanged(int value);
    void slotVerticalScrollBarValueChanged(int value);
    void slotSetBrush();
    void slotSceneRectChanged(QRectF rect);
    void slotUpdateMousePosition(QPoint point);
    void slotScaleView(SheetWriter* viewManager, int type);
    void slotSetScaleFactor(SheetWriter* viewManager, double scaleFactor);
    void slotSetScaleFactor(double scaleFactor);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Sets the scale to `target` (nothing while the image has a zero side).
    void ApplyScale(double target);
    void DrawImage(const QImage& image);
    // Nothing to show (a null image from the source): the picture goes, the
    // scene's rectangle and graphics stay.
    void ClearImage();
    void OnNewImageSize(const QImage& image);
    void DropGLItem();
    QWidget* DrawingFrame() const;
    static bool CanMove();
    // Whether a drag pans this view: as CanMove, and not while counting's
    // tools take the mouse on the scene this view shows.
    bool MayPan() const;
    void PublishPointer(const QPointF& scenePos);

    SheetWriter* viewManager = nullptr;
    bool dragging = false;
    QPointF lastDragPos;
    TrimOverlay* overlay = nullptr;
    QSize imageSize{0, 0};
    QOpenGLWidget* glViewport = nullptr;
    HVGPUDrawItem* glItem = nullptr;
    QRectF region{0, 0, 1, 1};
    bool brushRequest = false;

    QPointer<QWidget> drawingFrame;
    QImage pendingImage;
    // The last image drawn (shared, not copied): shown at once after a
    // switch of the drawing mode.
    QImage lastImage;
    bool drawScheduled = false;
    int droppedImages = 0;
    int drawnImages = 0;
};
