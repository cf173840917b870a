#pragma once
// The scene item of OpenGL drawing: it paints the newest live frame through
// its renderer as one textured quad over the whole viewport, showing only
// the visible region that the view computed. The frame is a private copy
// handed over by the view on the GUI thread, so painting never reads memory
// that the acquisition thread rewrites. GUI thread only.
#include "shellframe_export.h"

#include <QGraphicsItem>
#include <QImage>
#include <QRectF>

#include <vector>

class HVCamGPURender;

class SHELLFRAME_EXPORT HVGPUDrawItem : public QGraphicsItem
{
public:
    explicit HVGPUDrawItem(unsigned char kind = 0, QGraphicsItem* parent = nullptr);
    ~HVGPUDrawItem() override;

    // The viewport size and the visible region (x, y, width and height hold
    // left, top, right and bottom in normalised image coordinates).
    void SetViewport(int width, int height, const QRectF& region);
    // Repaints the viewport of the view that shows the item's scene.
    void UpdateViewport();
    // The newest display frame (8-bit grey or RGB; other formats are
    // converted to RGB). The item keeps a reference-counted copy; a null
    // image clears it.
    void SetFrame(const QImage& image);
    bool HasFrame() const { return !frame.isNull(); }

    int GetViewportWidth() const { return viewportWidth; }
    int GetViewportHeight() const { return viewportHeight; }
    QRectF GetRegion() const { return region; }
    HVCamGPURender* GetRender() const { return render; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    HVCamGPURender* render;
    int viewportWidth = 0;
    int viewportHeight = 0;
    QRectF region{0, 0, 1, 1};
    bool glInitialised = false;
    unsigned char kind;
    QImage frame;
    int frameChannels = 0;
    // The frame's rows without padding, when its rows are padded.
    std::vector<unsigned char> packed;
};
