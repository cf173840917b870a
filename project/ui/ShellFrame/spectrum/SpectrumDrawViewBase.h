#pragma once
// The image of the spectral image view: a graphics view whose scene
// background is the camera frame or the opened still image, shown at a
// fitted or zoomed scale inside its frame (SpectrumDrawFrameBase), which
// pans to the zoomed part.
//
// Its size is that of the whole scaled image; the frame shows the part of
// it that the available room (the spectral image view minus the room of
// the rulers, curves and colour bar, ReservedMargins) allows. A click
// selects a point, a drag to the right zooms in on the dragged rectangle,
// a drag to the left steps back; the zoom steps are kept in a history
// whose first entry is the fitted view. The visible part of the image is
// reported in image pixels (SignalNewRect) and as fractions of the image
// (the region: left, top, right and bottom in the x, y, width and height
// fields of a QRectF), which travels with every selected point.
//
// Static mode (the still-image side) fits and reports only while a real
// image is shown: not before the first image and not after a reset.
// GUI thread only.
#include "shellframe_export.h"

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>

// One entry of the zoom history.
struct ZOOM_STATE
{
    float scale = 1.0f;
    QPointF centre; // scene coordinates = image pixels
    QRectF rect;    // the part of the image the state shows
};

class SHELLFRAME_EXPORT SpectrumDrawViewBase : public QGraphicsView
{
    Q_OBJECT
public:
    // Zoom steps stop at this scale.
    static constexpr float kMaxScale = 32.0f;
    // A release closer than this to the press (in either direction) is a click.
    static constexpr int kClickDistance = 6;
    // The size held until the first image.
    static constexpr int kPlaceholderWidth = 800;
    static constexpr int kPlaceholderHeight = 601;

    explicit SpectrumDrawViewBase(QWidget* parent = nullptr);
    ~SpectrumDrawViewBase() override;

    // The widget whose size bounds the image area (the spectral image view).
    void SetParentWidget(QWidget* widget) { parentView = widget; }
    QWidget* GetParentWidget() const { return parentView; }
    void SetStaticMode(bool on) { staticMode = on; }
    bool IsStaticMode() const { return staticMode; }
    bool IsFitted() const { return fitted; }
    // A real image is shown (not the placeholder, not reset).
    bool IsRealImageShown() const { return realImage; }

    // The room kept around the image for the visible rulers, curves and
    // colour bar.
    static void ReservedMargins(int& w, int& h);
    // The parent's size minus the reserved margins.
    QSize AvailableSize() const;

    float GetScale() const { return scale; }
    QSize GetImageSize() const { return QSize(imageWidth, imageHeight); }
    QRectF GetRegion() const { return region; }
    const QList<ZOOM_STATE>& GetHistory() const { return history; }
    ZOOM_STATE GetCurrentState() const { return current; }
    bool IsZoomed() const { return zoomed; }

    void FitToView(bool getSpectrum);
    // Pushes (zoom in) or pops (zoom out) a state; false when nothing can
    // be shown (no room, or an empty history).
    bool ComputeZoomState(QRectF rect, bool zoomIn);
    void ApplyZoomState(QRectF rect, const ZOOM_STATE& state);
    // The zoom step after a drag from the press to the release position.
    void SetViewGeometry();
    // Fits again (or re-applies the zoom) for a new parent size.
    void Refit();

signals:
    void SignalImageChange(QSize size);
    void SignalPressPosChange(QPointF screenPoint, QRectF newRectf);
    void SignalPressPosChangeStatic(QPointF screenPoint, QRectF newRectf, bool getSpectrumFlag);
    void SignalDrawArea(QPointF point, bool addFlag, bool start);
    void SignalAnchorPosChange(QPointF point);
    void SignalSetSliderPosition(QPointF point);
    void SignalNewRect(double xmin, double xmax, double ymin, double yMax);

public slots:
    void slotPaintPreview(QImage image);
    void slotPaintStaticPreview(QImage image);
    void SlotDisplayModeChange();
    void slotResetImageInfo();
    void slotSetUpdatesEnabled(bool value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows a live or still image; a new size is reported and fitted.
    void ShowImage(const QImage& image);
    // Shows `image` as the scene background; true when its size is new
    // (or no real image was shown before).
    bool SetBackground(const QImage& image);
    // The background texture's size (null before the first image).
    QSize TextureSize() const;
    // View pixels and scene coordinates (image pixels), unrounded.
    QPointF ViewToScene(QPointF viewPoint) const;
    QPointF SceneToView(QPointF scenePoint) const;
    // The point in the coordinates of the view's own parent.
    QPointF ToParent(QPointF scenePoint) const;
    void ApplyScale(float s);
    void ClearHistory() { history.clear(); }

    QPointer<QWidget> parentView;
    float scale = 1.0f;
    int imageWidth = kPlaceholderWidth;
    int imageHeight = kPlaceholderHeight;
    bool pressed = false;
    bool dragging = false;
    QPointF pressPos;
    QPointF releasePos;
    bool released = false; // the release position holds a selected point
    bool zoomed = false;
    QList<ZOOM_STATE> history;
    ZOOM_STATE current;
    QRectF region{0, 0, 1, 1};
    bool staticMode = false;
    bool fitted = false;
    bool realImage = false;
};
