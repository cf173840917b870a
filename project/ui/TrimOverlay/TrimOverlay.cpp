/*
 * Turns mouse input over a graphics view into a rectangle and hands it out by signals. The slots
 * set the kind and call Start() to reset the state; a drag then runs through SetMouseMovePoint and
 * SetCropRectF into cropRectF, from which PlaceCropRect derives the geometry of the CropRect
 * widget. Changes made on that widget come back through slotSelectRegionChanged. Finishing runs
 * SetSelectRegion, which snaps with CheckValue, emits and ends the selection. The kind has to be
 * set first, since the minimum size, the signal and the end state depend on it.
 */
#include "TrimOverlay.h"

#include "CommonKit.h"
#include "CoverConfigManager.h"
#include "CropRect.h"
#include "OKCancelUI.h"
#include "TrimOverlayLog.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>

TrimOverlay::TrimOverlay(QGraphicsScene* scene, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), scene(scene)
{
    setMouseTracking(true);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    cropRect = new CropRect(this);
    connect(cropRect, &CropRect::signalRegionSelectFinished, this, &TrimOverlay::slotRegionSelectFinished);
    connect(cropRect, &CropRect::signalSelectRegionChanged, this, &TrimOverlay::slotSelectRegionChanged);
    connect(cropRect, &CropRect::signalUpdateMousePosition, this, &TrimOverlay::slotUpdateMousePosition);
    infoButton = new QPushButton(this);
    infoButton->setText(QString());
    infoButton->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);"));
    infoButton->setFixedWidth(CommonKit::GetActualSize(100));
    infoButton->setFixedHeight(CommonKit::GetActualSize(50));
    okCancelUI = new OKCancelUI(this);
    hide();
}

TrimOverlay::~TrimOverlay()
{
    // Deleting a child takes it off the parent's list, so the base destructor does not delete it
    // twice; infoButton is left to that destructor.
    delete cropRect;
    delete okCancelUI;
}

QRectF TrimOverlay::SceneRect() const
{
    return scene ? scene->sceneRect() : QRectF();
}

double TrimOverlay::Scale() const
{
    const auto* view = qobject_cast<const QGraphicsView*>(parentWidget());
    const double s = view ? view->transform().m11() : 1.0;
    // SetCropRectF divides by this value, so infinity and NaN fall back to 1 as well.
    return s == 0.0 || !std::isfinite(s) ? 1.0 : s;
}

int TrimOverlay::MinimumSize() const
{
    return cropType <= 1 ? 8 : 32;
}

void TrimOverlay::CheckValue(int& x, int& y, int& w, int& h) const
{
    const double W = SceneRect().width();
    const double H = SceneRect().height();
    if (W < 2 || H < 2)
        return;
    // The corner is snapped first because the size limits use it. The scene limit wins over the
    // minimum: in a scene 402 wide, x 398 becomes 396, only 6 pixels remain, and w is 6.
    const int m = MinimumSize();
    x = int(std::min(double(x & ~3), W));
    y = int(std::min(double(y & ~3), H));
    w = int(std::min(double(std::max(m, w & ~3)), W - x));
    h = int(std::min(double(std::max(m, h & ~3)), H - y));
}

void TrimOverlay::PlaceCropRect()
{
    const double s = Scale();
    cropRect->setGeometry(int(cropRectF.x() * s), int(cropRectF.y() * s), int(cropRectF.width() * s),
                          int(cropRectF.height() * s));
}

// Takes view pixels and stores scene pixels. The size is raised to the minimum before the corner
// is pulled back: at scale 1 in a scene 400 wide, x 398 with width 2 becomes x 392 with width 8.
// Nothing is snapped to 4 here, and x and y get no lower limit.
void TrimOverlay::SetCropRectF(double x, double y, double w, double h)
{
    const double s = Scale();
    const double m = MinimumSize();
    const double W = SceneRect().width();
    const double H = SceneRect().height();
    const double w2 = std::max(w / s, m);
    const double h2 = std::max(h / s, m);
    const double x2 = std::min(x / s, W - w2);
    const double y2 = std::min(y / s, H - h2);
    cropRectF = QRectF(x2, y2, w2, h2);
    PlaceCropRect();
}

QString TrimOverlay::InfoText() const
{
    return infoButton->text();
}

void TrimOverlay::UpdateCropRectInfo()
{
    infoButton->setText(QString::asprintf("x:%.0f, y:%.0f \n%.0f x %.0f", cropRectF.x(), cropRectF.y(),
                                          cropRectF.width(), cropRectF.height()));
}

void TrimOverlay::Start()
{
    pressed = false;
    locked = false;
    show();
    cropRect->show();
    infoButton->hide();
    okCancelUI->hide();
    // A size of zero is raised to the minimum, so the rectangle alone cannot show that nothing is
    // drawn yet; hasSelection tells paintEvent. roiList is left alone so that earlier outlines
    // survive a continue.
    SetCropRectF(0, 0, 0, 0);
    hasSelection = false;
    okCancelUI->SetContinueMode(cropType == 1);
    update();
}

void TrimOverlay::SetSelectRegion(bool takeEffect)
{
    const QRect g = cropRect->geometry();
    QPointF topLeft(g.topLeft());
    QPointF bottomRight(g.bottomRight());
    if (auto* view = qobject_cast<QGraphicsView*>(parentWidget())) {
        topLeft = view->mapToScene(g.topLeft());
        // bottomRight() is the last pixel inside, so a rectangle 101 wide at x 10 measures 110 -
        // 10 = 100 before snapping.
        bottomRight = view->mapToScene(g.bottomRight());
    }
    int x = int(topLeft.x());
    int y = int(topLeft.y());
    int w = int(bottomRight.x() - x);
    int h = int(bottomRight.y() - y);
    CheckValue(x, y, w, h);
    if (cropType == 2)
        emit signalManualCoverFinished(QRect(x, y, w, h));
    else
        emit signalSetSelectRegion(x, y, w, h, takeEffect);
    EndSelection();
}

void TrimOverlay::EndSelection()
{
    if (cropType == 0 || cropType == 1) {
        hide();
    } else if (cropType == 2) {
        // The cover stays darkened around the rectangle until the next start.
        okCancelUI->hide();
        infoButton->hide();
        cropRect->hide();
        locked = true;
    }
}

void TrimOverlay::slotSetCropState(int type, bool value)
{
    cropType = type;
    if (value)
        Start();
    else
        hide();
}

void TrimOverlay::slotSetROIFrameVisible(bool singleROIFlag, bool visible)
{
    // Set first, because slotRegionSelectCanceled picks its branch by it. Hiding a single region
    // thus emits signalStopRegionSelected, while hiding the other kind emits nothing.
    cropType = singleROIFlag ? 0 : 1;
    if (visible) {
        Start();
    } else if (singleROIFlag) {
        slotRegionSelectCanceled();
    } else {
        roiList.clear();
        hide();
    }
}

void TrimOverlay::slotSetCoverFrameVisible(bool visible)
{
    cropType = 2;
    if (visible) {
        Start();
    } else {
        hide();
        emit signalStopManualCover();
    }
}

void TrimOverlay::slotFinishFillCover(QRect rect)
{
    // Must come before CheckValue, which takes its minimum from the kind: a 20 by 20 cover becomes
    // 32 by 32.
    cropType = 2;
    show();
    int x = rect.x();
    int y = rect.y();
    int w = rect.width();
    int h = rect.height();
    CheckValue(x, y, w, h);
    const QRect snapped(x, y, w, h);
    emit signalManualCoverFinished(snapped);
    cropRectF = QRectF(snapped);
    PlaceCropRect();
    okCancelUI->hide();
    infoButton->hide();
    // The hidden widget keeps its geometry, which paintEvent still cuts out of the darkening.
    cropRect->hide();
    locked = true;
    qCDebug(lcTrimOverlay, "scale %lf......................", Scale());
    qCDebug(lcTrimOverlay) << cropRect->geometry() << rect;
    hasSelection = true;
    update();
}

void TrimOverlay::slotSetCropRect(int type, int x, int y, int width, int height)
{
    cropType = type;
    show();
    CheckValue(x, y, width, height);
    cropRectF = QRectF(x, y, width, height);
    PlaceCropRect();
    EndSelection();
    emit signalSetSelectRegion(x, y, width, height, true);
    qCDebug(lcTrimOverlay, "scale %lf......................", Scale());
    // Takes back the lock and the hidden rectangle that EndSelection leaves for the cover kind.
    locked = false;
    cropRect->show();
}

void TrimOverlay::slotSetOpacity(float)
{
    // The argument is not used: paintEvent reads the opacity from CoverConfigManager, so a repaint
    // is enough.
    update();
}

void TrimOverlay::slotRegionSelectFinished()
{
    SetSelectRegion(true);
    roiList.clear();
}

void TrimOverlay::slotRegionSelectCanceled()
{
    if (cropType == 1) {
        // "Continue": hand out this region, keep its outline, start the next.
        SetSelectRegion(false);
        // Must precede Start(), which resets cropRectF. The outline is the drawn rectangle, not
        // the snapped region handed out.
        roiList.append(cropRectF);
        Start();
        return;
    }
    hide();
    if (cropType == 2)
        emit signalStopManualCover();
    else if (cropType == 0)
        emit signalStopRegionSelected();
}

// Reads back the geometry CropRect gave itself and passes it through SetCropRectF, which applies
// the limits and places the widget again, so that both copies agree.
void TrimOverlay::slotSelectRegionChanged()
{
    const QRect g = cropRect->geometry();
    SetCropRectF(g.x(), g.y(), g.width(), g.height());
    UpdateCropRectInfo();
    emit signalCropRectChanged(cropType, cropRectF.toRect());
}

void TrimOverlay::slotUpdateMousePosition(QPoint point)
{
    emit signalUpdateMousePosition(point);
}

void TrimOverlay::SetMouseMovePoint(const QPointF& position)
{
    if (!pressed)
        return;
    movePoint = position;
    const double s = Scale();
    double left = int(std::min(pressPoint.x(), movePoint.x()));
    if (left <= 0)
        left = 0;
    double top = int(std::min(pressPoint.y(), movePoint.y()));
    if (top <= 0)
        top = 0;
    // Both end pixels count, hence the + 1: a drag from 10 to 110 is 101 wide.
    const int w = int(std::abs(pressPoint.x() - movePoint.x()) + 1);
    const int h = int(std::abs(pressPoint.y() - movePoint.y()) + 1);
    // When dragging left, the width ends at the press point: from 100 to -50 gives 151, cut to 100
    // because left was raised to 0. When dragging right, the limit is the rest of the scene in
    // view pixels.
    const int widthLimit = movePoint.x() < pressPoint.x() ? int(pressPoint.x()) : int(SceneRect().width() * s - left);
    const int heightLimit =
        movePoint.y() < pressPoint.y() ? int(pressPoint.y()) : int(SceneRect().height() * s - top);
    SetCropRectF(left, top, std::min(widthLimit, w), std::min(heightLimit, h));
    UpdateCropRectInfo();
    update();
}

// Shifts the rectangle so that its centre lands on the position, then pushes it back into the
// scene. One of 64 by 64 at 0 has its centre at 31, so a press at x 200 puts its left edge at 169.
void TrimOverlay::MoveCropRect(const QPointF& position)
{
    const QRect g = cropRect->geometry();
    qCDebug(lcTrimOverlay, "%d %d %d %d", g.x(), g.y(), g.width(), g.height());
    const double s = Scale();
    const QPoint centre = g.center();
    double left = g.x() + position.x() - centre.x();
    if (left < 0)
        left = 0;
    if (left + g.width() >= SceneRect().width() * s)
        left = int(SceneRect().width() * s - g.width());
    double top = g.y() + position.y() - centre.y();
    if (top < 0)
        top = 0;
    if (top + g.height() >= SceneRect().height() * s)
        top = int(SceneRect().height() * s - g.height());
    SetCropRectF(left, top, g.width(), g.height());
    emit signalCropRectChanged(cropType, cropRectF.toRect());
}

void TrimOverlay::mousePressEvent(QMouseEvent* event)
{
    // Tested before the lock, so the click kinds place the rectangle even when locked, and they do
    // not start a drag.
    if (cropType >= 3) {
        MoveCropRect(event->localPos());
        QWidget::mousePressEvent(event);
        return;
    }
    if (locked)
        return;
    if (event->button() == Qt::RightButton) {
        slotRegionSelectCanceled();
    } else {
        pressed = true;
        infoButton->show();
        pressPoint = event->localPos();
        SetCropRectF(pressPoint.x(), pressPoint.y(), 0, 0);
        show();
    }
    QWidget::mousePressEvent(event);
    update();
    hasSelection = true;
}

void TrimOverlay::mouseMoveEvent(QMouseEvent* event)
{
    // Emitted before the checks below, so the position is reported in a locked state too.
    emit signalUpdateMousePosition(event->pos());
    if (cropType >= 3) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (locked)
        return;
    setCursor(Qt::CrossCursor);
    SetMouseMovePoint(event->localPos());
    QWidget::mouseMoveEvent(event);
}

void TrimOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (cropType >= 3) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (locked)
        return;
    // Needs pressed to be still true, or the final position would be ignored.
    SetMouseMovePoint(event->localPos());
    okCancelUI->show();
    pressed = false;
}

void TrimOverlay::mouseDoubleClickEvent(QMouseEvent*)
{
    if (cropType >= 3 || locked)
        return;
    slotRegionSelectFinished();
}

void TrimOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceCropRect();
}

// The panel goes below the right end of the rectangle, or above it when there is no room: in an
// overlay 300 high, a panel 25 high and a rectangle ending at 290 give 292 > 275. The label goes
// above the left end.
void TrimOverlay::PlacePanelAndLabel()
{
    const QRect r = cropRect->geometry();
    int panelX = r.x() + r.width() - okCancelUI->width();
    int panelY = r.y() + r.height() + 2;
    if (panelY > height() - okCancelUI->height())
        panelY = r.y() - okCancelUI->height();
    okCancelUI->move(std::max(0, panelX), std::max(0, panelY));

    int labelX = r.x();
    if (labelX + infoButton->width() > width())
        labelX = width() - infoButton->width();
    int labelY = std::max(0, r.y() - infoButton->height() - 2);
    const QRect label(labelX, labelY, infoButton->width(), infoButton->height());
    // Read after the move above, so that the overlap test sees the panel's new place.
    const QRect panel = okCancelUI->geometry();
    if (label.contains(panel.topLeft()) || label.contains(panel.topRight()))
        labelY = std::max(0, labelY - panel.height());
    infoButton->move(labelX, labelY);
}

void TrimOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterPath background;
    background.addRect(QRectF(rect()));
    if (hasSelection) {
        QPainterPath hole;
        hole.addRect(QRectF(cropRect->geometry()));
        background = background.subtracted(hole);
    }
    painter.setOpacity(cropType == 2 ? double(CoverConfigManager::GetInstance()->GetOpacity()) : 0.7);
    painter.fillPath(background, QColor(0, 0, 0));

    if (!locked && hasSelection) {
        painter.setOpacity(1.0);
        const QColor blue(52, 83, 255);
        painter.setPen(QPen(blue, 2, Qt::SolidLine));
        const QRect r = cropRect->geometry();
        painter.drawRect(r);
        const int x = r.x();
        const int y = r.y();
        const int w = r.width();
        const int h = r.height();
        // Handles of 7 by 7 centred on the edge pixels: for x 10 and w 101 the last column is 110,
        // and x + w - 4 = 107 starts a handle that covers 107 to 113.
        const QPoint corners[] = {{x - 3, y - 3},         {x - 3, y + h / 2 - 3}, {x - 3, y + h - 4},
                                  {x + w / 2 - 3, y - 3}, {x + w / 2 - 3, y + h - 4}, {x + w - 4, y - 3},
                                  {x + w - 4, y + h / 2 - 3}, {x + w - 4, y + h - 4}};
        for (const QPoint& corner : corners)
            painter.fillRect(QRect(corner, QSize(7, 7)), blue);
    }
    // Done on each paint, so after a change the panel and label reach their new places only with
    // the next paint.
    PlacePanelAndLabel();
    if (cropType == 1) {
        const double s = Scale();
        for (const QRectF& roi : qAsConst(roiList))
            painter.drawRect(QRectF(roi.x() * s, roi.y() * s, roi.width() * s, roi.height() * s));
    }
}
