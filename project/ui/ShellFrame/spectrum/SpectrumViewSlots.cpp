// Data, selection and visibility of the spectral image view.
#include "SpectrumView.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "DisplayModeUIManager.h"
#include "component/GradientColorLayoutItem.h"
#include "component/IntensityCurveLayoutItem.h"
#include "IntensityManager.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "component/RulerBarLayoutItem.h"
#include "ShellFrameLog.h"
#include "SpectrumCurveBuffers.h"
#include "SpectrumDrawFrameBase.h"
#include "SpectrumDrawViewBase.h"
#include "SpectrumItems.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"

#include <QGraphicsScene>
#include <QHBoxLayout>

#include <algorithm>

namespace {

// The visible part [first, last) of an axis of `length` samples, from the
// region's fractions; kept inside the axis.
void VisiblePart(double first, double last, int length, int& offset, int& count)
{
    // The start is limited first, because the second clamp uses it as its lower bound: an end
    // before the start gives an empty part. For 0.25 to 0.75 of 1000 samples the offset is 250 and
    // the count 500. The last clamp keeps offset + count within the length.
    first = std::clamp(first, 0.0, 1.0);
    last = std::clamp(last, first, 1.0);
    offset = std::clamp(int(first * length), 0, length);
    count = std::clamp(int((last - first) * length), 0, length - offset);
}

PixelModel* CurrentImageModel()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    PictureStore* store = coordinator ? coordinator->GetPictureStore() : nullptr;
    return store ? store->GetCurrentPixelModel() : nullptr;
}

} // namespace

void SpectrumView::SlotUpdateCurve(void* record)
{
    // The live curves belong to the Physics page, so in the other display modes the slot returns
    // before it reads the record.
    if (!SpectrumUIManager::GetInstance()->IsDisplayModePhysics())
        return;
    LINE_CURVE_COPY curves;
    // The untyped pointer must be an INTENSITY_INFO. When no curves can be taken from it, the ones
    // on screen stay as they are.
    if (!TakeLineCurves(static_cast<INTENSITY_INFO*>(record), curves))
        return;
    // The curves span the frame they were made from: the row is as long as
    // that frame was wide, the column as it was high.
    const int w = curves.horizontal.size();
    const int h = curves.vertical.size();
    const QRectF r = curves.anchorRect; // left, top, right, bottom
    // Both curves and the colour ruler get the same pair of levels, so they show one common
    // intensity scale.
    horizontalCurve->setLeftAndRightLevel(curves.leftLevel, curves.rightLevel);
    verticalCurve->setLeftAndRightLevel(curves.leftLevel, curves.rightLevel);
    int offset = 0, count = 0;
    // The anchor rectangle holds edges and not a size, so its width field is the right edge and
    // its height field the bottom edge, both as fractions of the frame.
    VisiblePart(r.x(), r.width(), w, offset, count);
    horizontalCurve->updateCurve(curves.horizontal.data(), w, offset, count);
    VisiblePart(r.y(), r.height(), h, offset, count);
    verticalCurve->updateCurve(curves.vertical.data(), h, offset, count);
    colorRuler->changedShowValueRange(curves.leftLevel, curves.rightLevel);
    colorRuler->ApplyGeometry(colorRuler->geometry());
}

void SpectrumView::SlotUpdateHorizontalCurve(int* data, int size, int offset, int count)
{
    // On the still side the levels come from the current picture's model. Without a picture the
    // curve keeps its earlier levels and still takes the new data.
    if (PixelModel* model = CurrentImageModel())
        horizontalCurve->setLeftAndRightLevel(model->GetLeftLevel(), model->GetRightLevel());
    horizontalCurve->updateCurve(data, size, offset, count);
}

void SpectrumView::SlotUpdateVerticalCurve(int* data, int size, int offset, int count)
{
    if (PixelModel* model = CurrentImageModel())
        verticalCurve->setLeftAndRightLevel(model->GetLeftLevel(), model->GetRightLevel());
    verticalCurve->updateCurve(data, size, offset, count);
}

void SpectrumView::SlotUpdateLevel(int leftLevel, int rightLevel)
{
    colorRuler->changedShowValueRange(leftLevel, rightLevel);
}

void SpectrumView::SlotPressPosChange(QPointF point, QRectF newRectf)
{
    // The cross is drawn at the middle of the pixel, while the anchor takes whole coordinates. A
    // point at x = 12.2 or 12.9 selects column 12 and shows the cross at 12.5.
    cross->SetPoint(point);
    cross->show();
    cross->update();
    // Selects the row and column of the next line curves.
    IntensityManager::GetInstance()->SetAnchorPoint(int(point.x()), int(point.y()), newRectf);
}

void SpectrumView::SlotPressPosChangeStatic(QPointF point, QRectF newRectf, bool getSpectrumFlag)
{
    qCDebug(lcShellFrame, "center point:[%f, %f]", point.x(), point.y());
    cross->SetPoint(point);
    cross->show();
    cross->update();
    // Without the flag only the cross moves and the curves keep their data. With it the picture
    // store is asked for the curves of the new point, in place of the intensity manager used on
    // the live side.
    if (!getSpectrumFlag)
        return;
    Coordinator* coordinator = Coordinator::GetInstance();
    if (PictureStore* store = coordinator ? coordinator->GetPictureStore() : nullptr)
        store->GetIntensityCurveHistogramData(point, newRectf, 0);
}

void SpectrumView::SlotDrawArea(QPointF point, bool addFlag, bool start)
{
    QGraphicsScene* scene = GetDrawView()->scene();
    if (start) {
        // A new press replaces a rectangle that never saw its release. Deleting the item also
        // takes it out of the scene.
        delete drawArea;
        drawArea = new DrawAreaItem();
        scene->addItem(drawArea);
    }
    // A move or release without a press draws nothing.
    if (!drawArea)
        return;
    if (addFlag)
        drawArea->AddPoint(point);
    else
        drawArea->SetCurrentPoint(point);
    drawArea->update();
    // The two flags tell the drag steps apart. A press has both set and a move has neither, so the
    // item stays. A release adds a point without starting, so the flags differ and the item goes.
    if (start != addFlag) {
        scene->removeItem(drawArea);
        delete drawArea;
        drawArea = nullptr;
    }
}

void SpectrumView::SlotImageViewChange(QSize size)
{
    // A view without an image reports no width, and the layout then stays as it is.
    if (size.width() <= 0)
        return;
    ShowPartsByFlags();
    imageFrame->setEnabled(true);
    imageFrame->show();
    cross->show();
    imageFrame->setFixedSize(size);
    qCDebug(lcShellFrame, "widget size[%d,%d]", width(), height());
    // Runs after the frame has its size and before the rulers are laid out below, so that they are
    // laid out for the axes of the present image.
    FollowImageSize();

    // The bar spans the view between the layout's left and right margins of 15 each. At a scale of
    // 1 a view 630 wide gives 600, and a view narrower than both margins gives 0.
    const int barWidth = std::max(width() - 2 * CommonKit::GetActualSize(15), 0);
    colorBar->SetItemSize(barWidth, colorBar->GetItemSize().height());
    colorBar->setFixedWidth(barWidth);
    colorRuler->setFixedWidth(barWidth);
    colorRuler->ApplyGeometry(colorRuler->geometry());

    // The vertical parts take the height of the shown image and the horizontal ones its width, so
    // a position along a curve or ruler lines up with the image pixel beside it.
    verticalCurve->SetItemSize(verticalCurve->GetItemSize().width(), size.height());
    verticalCurve->setFixedHeight(size.height());
    verticalRuler->setFixedHeight(size.height());
    verticalRuler->ApplyGeometry(verticalRuler->geometry());

    horizontalRuler->setFixedWidth(size.width());
    horizontalRuler->ApplyGeometry(horizontalRuler->geometry());
    horizontalCurve->SetItemSize(size.width(), horizontalCurve->GetItemSize().height());
    horizontalCurve->setFixedWidth(size.width());
}

void SpectrumView::FollowImageSize()
{
    // Rulers made before the first frame (no camera yet) stand for an axis
    // of no length and would never tick: they take the image shown.
    const QSize image = GetDrawView()->GetImageSize();
    if (image.width() <= 0 || image.height() <= 0)
        return;
    const QRectF whole(0, 0, image.width(), image.height());
    // The casts give both list entries one type, which the braced list needs. The value range is
    // not touched here, as it comes from the display mode manager's signals.
    for (RulerBarLayoutItem* ruler : {static_cast<RulerBarLayoutItem*>(horizontalRuler),
                                      static_cast<RulerBarLayoutItem*>(verticalRuler)}) {
        ruler->changedActualSize(image);
        ruler->changedActualRect(whole);
    }
}

void SpectrumView::SlotDisplayModeUpdate()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const QString title = spectrum->GetTitleName();
    horizontalRuler->changedTitleName(title);
    verticalRuler->changedTitleName(title);
    // The flag is read at each call, so SetImageMode may be called after the constructor has made
    // the connections. Each side has the visible area worked out by its own manager.
    if (imageMode)
        spectrum->CalculateImageArea();
    else
        DisplayModeUIManager::GetInstance()->CalculatePreviewArea();
}

void SpectrumView::ShowPartsByFlags()
{
    UseAreaManager* area = UseAreaManager::GetInstance();
    horizontalRuler->setVisible(area->IsAxisVisible());
    verticalRuler->setVisible(area->IsAxisVisible());
    horizontalCurve->setVisible(area->IsCurveVisible());
    verticalCurve->setVisible(area->IsCurveVisible());
    colorRuler->setVisible(area->IsColorCardVisible());
    colorBar->setVisible(area->IsColorCardVisible());
}

void SpectrumView::SlotSpectrumUIChange()
{
    // The live side has nothing to show without a device. The still side works without one and
    // goes on.
    if (!imageMode && !DeviceCore::GetInstance()) {
        HideAll();
        return;
    }
    int reservedWidth = 0, reservedHeight = 0;
    SpectrumDrawViewBase::ReservedMargins(reservedWidth, reservedHeight);
    if (imageMode) {
        Coordinator* coordinator = Coordinator::GetInstance();
        PictureStore* store = coordinator ? coordinator->GetPictureStore() : nullptr;
        // Without a picture to draw only the margin is brought up to date, and the visibility of
        // the parts stays as it was.
        if (!store || store->IsNonImage()) {
            SetBottomRowsMargin(reservedWidth);
            return;
        }
        // The picture is drawn before Refit below, so that the fit works on the image now shown.
        store->DrawImage();
    }
    ShowPartsByFlags();
    SetBottomRowsMargin(reservedWidth);
    GetDrawView()->Refit();
    // Outside the physics area the display mode falls back to General, for which
    // slotDisplayModeChange leaves the current page in place.
    if (!UseAreaManager::GetInstance()->IsPhysicsArea())
        SpectrumUIManager::GetInstance()->SetDisplayModeGeneral();
}

void SpectrumView::SlotSpectralPropertyChanged()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const QColor color = spectrum->GetLineColor();
    // The fraction is cut off and the result is at least 1: a width of 2.7 gives 2, and 0.5 gives
    // 1 instead of 0.
    const int width = std::max(1, int(spectrum->GetLineWidth()));
    // The stored style counts from 0. In Qt's pen styles 0 means no line and 1 a solid one, so the
    // index is passed on raised by one.
    const int style = spectrum->GetLineStyle() + 1;
    for (IntensityCurveLayoutItem* curve : {static_cast<IntensityCurveLayoutItem*>(horizontalCurve),
                                            static_cast<IntensityCurveLayoutItem*>(verticalCurve)}) {
        curve->SetLineColor(color);
        curve->SetPenWidth(width);
        curve->SetPenStyle(style);
    }
}

void SpectrumView::SlotPseudoColorsChanged(QVector<QColor> colors)
{
    colorBar->changedPalette(colors);
}

void SpectrumView::slotResetImageInfo()
{
    HideAll();
}

void SpectrumView::ConnectPreviewRanges(QObject* displayModeManager)
{
    // A null pointer or an object of another class gives null here, and the rulers then stay
    // unconnected. Each call connects again, so a repeated call would deliver each range twice.
    auto* manager = qobject_cast<DisplayModeUIManager*>(displayModeManager);
    if (!manager)
        return;
    connect(manager, &DisplayModeUIManager::SignalChangeHShowValueRange, horizontalRuler,
            &RulerBarLayoutItem::changedShowValueRange);
    connect(manager, &DisplayModeUIManager::SignalChangeVShowValueRange, verticalRuler,
            &RulerBarLayoutItem::changedShowValueRange);
}

void SpectrumView::ConnectImageRanges(QObject* displayModeManager)
{
    // The same manager type serves both sides. This side listens to its image signals, so preview
    // ranges do not reach the rulers of a still image.
    auto* manager = qobject_cast<DisplayModeUIManager*>(displayModeManager);
    if (!manager)
        return;
    connect(manager, &DisplayModeUIManager::SignalImageChangeHShowValueRange, horizontalRuler,
            &RulerBarLayoutItem::changedShowValueRange);
    connect(manager, &DisplayModeUIManager::SignalImageChangeVShowValueRange, verticalRuler,
            &RulerBarLayoutItem::changedShowValueRange);
}
