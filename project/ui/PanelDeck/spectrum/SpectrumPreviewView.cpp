/*
 * Images arrive at the paint slot and become the scene's background brush, whose texture is then
 * the record of the size being scaled. An image of a new size, or the first one after a reset that
 * asked for it, also moves the scene rectangle and fits the view; other images keep the current
 * scale. Scale changes go through one function, which sets the view transform and the widget size
 * together.
 */
#include "SpectrumPreviewView.h"

#include "CommonKit.h"
#include "PanelDeckLog.h"
#include "SpectrumUIManager.h"

#include <QGraphicsScene>
#include <QPixmap>

#include <algorithm>

namespace spectrumpanes {

namespace {
const QColor kPlainBackground(245, 245, 245, 255);
} // namespace

DrawViewBase::DrawViewBase(QWidget* parent) : QGraphicsView(parent), previewScene(new QGraphicsScene(this))
{
    setStyleSheet(QStringLiteral("border: 0px; background-color: rgb(245, 245, 245);"));
    setMouseTracking(true);
    setScene(previewScene);
    previewScene->setSceneRect(0, 0, imageWidth, imageHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DrawViewBase::ResetPreview(bool refit)
{
    refitPending = refit;
    previewScene->setBackgroundBrush(QBrush(kPlainBackground));
}

void DrawViewBase::slotPaintPreview(QImage image)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // With both modes off the call returns before touching anything, so the background and a
    // pending refit stay as they were.
    if (!spectrum->GetFVBOnFlag() && !spectrum->GetMultiTrackOnFlag())
        return;
    if (image.width() <= 0 || image.height() <= 0) {
        // Nothing to show: the plain background at scale 1. The scene keeps
        // its rectangle (an empty one would make the scene size itself from
        // its items, which size themselves from the scene), and the next
        // real image refits.
        ResetPreview(true);
        SetScale(1.0);
        return;
    }
    // The brush must be set before the fit, which takes the image size from its texture.
    previewScene->setBackgroundBrush(QBrush(QPixmap::fromImage(image, Qt::NoFormatConversion)));
    if (image.width() != imageWidth || image.height() != imageHeight || refitPending) {
        imageWidth = image.width();
        imageHeight = image.height();
        previewScene->setSceneRect(0, 0, imageWidth, imageHeight);
        slotZoomFit();
        refitPending = false;
    }
}

void DrawViewBase::slotZoomFit()
{
    const QSize texture = TextureSize();
    if (texture.width() == 0 || texture.height() == 0) {
        SetScale(1.0);
        return;
    }
    // The parent is measured because SetScale fixes the widget's own size, and fitting to that
    // would take off the margin again each time. At a screen factor of 1 with ample room, 800 x
    // 601 gives min(300/800, 320/601) = 0.375 and a widget of 300 x 225.
    const QSize area = parentWidget() ? parentWidget()->size() : size();
    const int limit = CommonKit::GetActualSize(320);
    const int width = std::min(area.width(), limit) - CommonKit::GetActualSize(20);
    const int height = std::min(area.height(), limit);
    SetScale(std::min(double(width) / texture.width(), double(height) / texture.height()));
}

void DrawViewBase::slotSetScaleFactor(double factor) { SetScale(factor); }

void DrawViewBase::slotSetUpdatesEnabled(bool value)
{
    setUpdatesEnabled(value);
    qCDebug(lcPanelDeck, "slotSetUpdatesEnabled %d", int(value));
}

void DrawViewBase::SetScale(double factor)
{
    // scale() multiplies the present transform, so dividing by the present factor makes the result
    // absolute: going from 0.5 to 0.375 multiplies by 0.75.
    const double current = transform().m11();
    if (current != 0.0 && factor > 0.0)
        scale(factor / current, factor / current);
    // No image: the widget keeps its size and shows the plain background.
    const QSize texture = TextureSize();
    if (texture.width() > 0 && texture.height() > 0)
        setFixedSize(int(texture.width() * factor), int(texture.height() * factor));
}

QSize DrawViewBase::TextureSize() const { return previewScene->backgroundBrush().texture().size(); }

} // namespace spectrumpanes
