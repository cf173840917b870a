// Object items on the counting scene, highlighting, the drawing settings and
// the mouse interaction of the counting view.
#include "ObjectTally.h"

#include "AutoCutManager.h"
#include "ObjectTallyLog.h"
#include "TargetDrawPropertyManager.h"

#include "SignalHub.h"

#include <QApplication>
#include <QBrush>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPen>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

const QColor kInteractiveColor(255, 190, 0, 255);

void RemoveAndDelete(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

// The outline of a detected object. Qt bounds a polygon item by the path of
// its stroke, which it works out for every item from every point (for
// thousands of outlines most of the first paint of the counting view goes
// into it). The stroke of a pen of width w lies within w / 2 of the polygon
// (a miter join reaches at most its miter limit times w from its corner), so
// the polygon's own rectangle grown by that much bounds it, as Qt bounds its
// rectangle and line items.
class OutlineItem : public QGraphicsPolygonItem
{
public:
    using QGraphicsPolygonItem::QGraphicsPolygonItem;

    QRectF boundingRect() const override
    {
        const QPen outline = pen();
        qreal reach = 0.0;
        if (outline.style() != Qt::NoPen) {
            reach = outline.widthF() / 2;
            if (outline.joinStyle() == Qt::MiterJoin || outline.joinStyle() == Qt::SvgMiterJoin)
                reach = std::max(reach, outline.widthF() * outline.miterLimit());
        }
        return polygon().boundingRect().adjusted(-reach, -reach, reach, reach);
    }
};

QPolygonF ToPolygon(const std::vector<cv::Point>& contour)
{
    QPolygonF polygon;
    polygon.reserve(int(contour.size()));
    for (const cv::Point& p : contour)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

// Many items of the counting scene change at once: the views repaint the
// scene as a whole instead of collecting one dirty rectangle per item.
void RepaintWhole(QGraphicsScene* scene)
{
    if (scene)
        scene->update();
}

} // namespace

// --- Object items ----------------------------------------------------------------------------

void ObjectTally::DeleteTargetGraphicsItem()
{
    RemoveAndDelete(highlightItem);
    highlightItem = nullptr;
    if (!targetItemList.isEmpty() || !targetTextList.isEmpty())
        RepaintWhole(graphicsScene);
    while (!targetItemList.isEmpty())
        RemoveAndDelete(targetItemList.takeLast());
    // The number items leave the scene and are kept for the next drawing
    // (those beyond the stock are deleted).
    while (!targetTextList.isEmpty()) {
        QGraphicsTextItem* text = targetTextList.takeLast();
        if (text->scene())
            text->scene()->removeItem(text);
    }
    while (numberItems.size() > kNumberStock)
        delete numberItems.takeLast();
    highlightIndex = -1;
}

void ObjectTally::DeleteManualCutLineItem()
{
    while (!cutLineList.isEmpty())
        RemoveAndDelete(cutLineList.takeLast());
    lineItem = nullptr;
}

void ObjectTally::DeleteTargetItem()
{
    contourList.clear();
    parResultList.clear();
    borderObjectCount = 0;
    showContourList.clear();
    showParResultList.clear();
    DeleteTargetGraphicsItem();
    emit signalAutoCountDataChanged();
}

void ObjectTally::DrawTarget()
{
    DeleteTargetGraphicsItem();
    // The items get their look and their place before they join the scene,
    // so that the scene takes them as they are, in one go.
    const TARGET_DRAW_PROPERTY property = GetTargetDrawProperty();
    const QPen pen(property.targetColor, property.contourWidth);
    const QBrush fill(property.targetColor, Qt::SolidPattern);
    const int count = int(showContourList.size());
    targetItemList.reserve(count);
    targetTextList.reserve(count);
    for (const auto& contour : showContourList) {
        auto* item = new OutlineItem(ToPolygon(contour));
        StyleOutline(item, pen, fill);
        targetItemList.append(item);
    }
    for (int i = 0; i < count; ++i) {
        targetTextList.append(NumberItem(i, property));
        PlaceNumber(i);
    }
    if (!graphicsScene)
        return;
    for (QGraphicsPolygonItem* item : qAsConst(targetItemList))
        graphicsScene->addItem(item);
    for (QGraphicsTextItem* text : qAsConst(targetTextList))
        graphicsScene->addItem(text);
    RepaintWhole(graphicsScene);
}

void ObjectTally::StyleOutline(QGraphicsPolygonItem* item, const QPen& pen, const QBrush& fill) const
{
    item->setPen(pen);
    if (displayMode == 1)
        item->setBrush(fill);
}

QGraphicsTextItem* ObjectTally::NumberItem(int index, const TARGET_DRAW_PROPERTY& property)
{
    if (index < numberItems.size()) {
        // A kept item: the look it was left with (another font, the colour of
        // a highlight, the cursor of a measuring tool) gives way to the
        // current one, and it starts from the place of a new item, so that
        // it is placed to the very bit as a new one.
        QGraphicsTextItem* text = numberItems[index];
        text->setPos(QPointF());
        if (text->font() != property.font)
            text->setFont(property.font);
        text->setDefaultTextColor(property.fontColor);
        if (text->hasCursor())
            text->unsetCursor();
        return text;
    }
    // A number gets its font and colour before its text, so that it is laid
    // out once (a font set afterwards lays it out again).
    auto* text = new QGraphicsTextItem;
    text->setFont(property.font);
    text->setDefaultTextColor(property.fontColor);
    text->setPlainText(QString::number(index + 1));
    numberItems.append(text);
    return text;
}

void ObjectTally::PlaceNumber(int index)
{
    if (index < 0 || index >= targetTextList.size() || size_t(index) >= showParResultList.size())
        return;
    QGraphicsTextItem* text = targetTextList[index];
    const parResult& result = showParResultList[size_t(index)];
    const QPointF centre(result.centerX, result.centerY);
    text->setPos(text->pos() + centre - text->sceneBoundingRect().center());
}

void ObjectTally::SetTargetItemDrawProperty()
{
    const TARGET_DRAW_PROPERTY property = GetTargetDrawProperty();
    const QPen pen(property.targetColor, property.contourWidth);
    const QBrush fill(property.targetColor, Qt::SolidPattern);
    for (QGraphicsPolygonItem* item : qAsConst(targetItemList))
        StyleOutline(item, pen, fill);
    for (int i = 0; i < targetTextList.size(); ++i) {
        targetTextList[i]->setFont(property.font);
        targetTextList[i]->setDefaultTextColor(property.fontColor);
        PlaceNumber(i);
    }
    RepaintWhole(graphicsScene);
}

// --- Highlighting ---------------------------------------------------------------------------------

void ObjectTally::HighlightObject(const QPointF& point)
{
    if (targetItemList.isEmpty())
        return;
    int nearest = -1;
    double best = 0.0;
    for (size_t i = 0; i < showParResultList.size() && int(i) < targetItemList.size(); ++i) {
        const double dx = showParResultList[i].centerX - point.x();
        const double dy = showParResultList[i].centerY - point.y();
        const double d = dx * dx + dy * dy;
        if (nearest < 0 || d < best) {
            nearest = int(i);
            best = d;
        }
    }
    if (nearest < 0)
        return;
    HighlightObject(nearest);
    emit signalAutoCountHighlightObject(nearest);
}

void ObjectTally::HighlightObject(int index)
{
    if (index < 0 || index >= int(showContourList.size()) || index >= targetItemList.size())
        return;
    const TARGET_DRAW_PROPERTY property = GetTargetDrawProperty();
    if (highlightIndex >= 0 && highlightIndex < targetItemList.size()) {
        targetItemList[highlightIndex]->setBrush(displayMode != 0 ? QBrush(property.targetColor, Qt::SolidPattern)
                                                                  : QBrush());
        if (highlightIndex < targetTextList.size())
            targetTextList[highlightIndex]->setDefaultTextColor(property.fontColor);
    }
    highlightIndex = index;
    targetItemList[index]->setBrush(QBrush(kInteractiveColor, Qt::SolidPattern));
    if (index < targetTextList.size())
        targetTextList[index]->setDefaultTextColor(property.targetColor);
    HighlightObject(originGraphicsScene, targetItemList[index]);
}

void ObjectTally::HighlightObject(QGraphicsScene* scene, void* item)
{
    RemoveAndDelete(highlightItem);
    highlightItem = nullptr;
    auto* outline = static_cast<QGraphicsPolygonItem*>(item);
    if (!scene || !outline)
        return;
    highlightItem = new QGraphicsPolygonItem(outline->polygon());
    highlightItem->setBrush(QBrush(kInteractiveColor, Qt::SolidPattern));
    scene->addItem(highlightItem);
}

// --- Drawing settings ------------------------------------------------------------------------------

TARGET_DRAW_PROPERTY ObjectTally::GetTargetDrawProperty() const
{
    return targetDrawPropertyManager->GetProperty();
}

void ObjectTally::ApplyDrawProperty(const TARGET_DRAW_PROPERTY& property)
{
    const int before = targetDrawPropertyManager->GetProperty().precision;
    targetDrawPropertyManager->SetProperty(property);
    SetTargetItemDrawProperty();
    if (property.precision != before)
        emit signalPrecisionChanged();
}

void ObjectTally::SetTargetDrawProperty(TARGET_DRAW_PROPERTY property)
{
    ApplyDrawProperty(property);
}

void ObjectTally::SetDefaultTargetDrawProperty()
{
    ApplyDrawProperty(TargetDrawPropertyManager::DefaultProperty());
}

// --- Mouse ------------------------------------------------------------------------------------------

QGraphicsView* ObjectTally::View() const
{
    return graphicsScene ? qobject_cast<QGraphicsView*>(graphicsScene->parent()) : nullptr;
}

bool ObjectTally::IsConsuming() const
{
    return (autoCountStep == 1 && (regionType == 1 || regionType == 2)) ||
           (autoCountStep == 3 && objectCutMode == 1) || autoCountStep == 4;
}

void ObjectTally::PressRectangle(const QPointF& point)
{
    if (!rectItem) {
        rectItem = new QGraphicsRectItem(point.x(), point.y(), 1, 1);
        rectItem->setPen(QPen(kInteractiveColor, 2));
        graphicsScene->addItem(rectItem);
        return;
    }
    regionRectList.append(rectItem);
    rectItem = nullptr;
}

void ObjectTally::PressPolygon(const QPointF& point)
{
    if (!polygonItem) {
        polygonItem = new QGraphicsPolygonItem;
        polygonItem->setPen(QPen(kInteractiveColor, 2));
        pointList = QPolygonF() << point;
        polygonItem->setPolygon(pointList);
        graphicsScene->addItem(polygonItem);
        return;
    }
    if (autoCountStep == 4 && drawChecked) {
        std::vector<cv::Point> contour;
        parResult result;
        CalculatePolygonContourAndData(srcMat, polygonItem->polygon(), &contour, &result);
        showContourList.push_back(contour);
        showParResultList.push_back(result);
        targetItemList.append(polygonItem);
        QGraphicsTextItem* text = NumberItem(targetTextList.size(), GetTargetDrawProperty());
        graphicsScene->addItem(text);
        targetTextList.append(text);
        SetTargetItemDrawProperty();
        emit signalAutoCountDataChanged();
    } else {
        regionPolygonList.append(polygonItem);
    }
    polygonItem = nullptr;
    pointList.clear();
}

void ObjectTally::FinishRegionInProgress()
{
    if (regionType == 1 && rectItem) {
        // A rectangle of a press alone (no size yet) is not one the user drew.
        const QRectF r = rectItem->rect();
        if (std::abs(r.width()) >= 2 && std::abs(r.height()) >= 2)
            PressRectangle(r.bottomRight());
    } else if (regionType == 2 && polygonItem && pointList.size() >= 3) {
        PressPolygon(pointList.last());
    }
}

void ObjectTally::DropObjectOutlineInProgress()
{
    RemoveAndDelete(polygonItem);
    polygonItem = nullptr;
    pointList.clear();
    mousePressed = false;
}

void ObjectTally::AddCutLinePoint(const QPointF& point)
{
    if (pointList.isEmpty()) {
        pointList << point;
        lineItem = new QGraphicsLineItem(QLineF(point, point));
        lineItem->setPen(QPen(kInteractiveColor));
        graphicsScene->addItem(lineItem);
        cutLineList.append(lineItem);
        return;
    }
    const QPointF previous = pointList.last();
    pointList << point;
    if (lineItem)
        lineItem->setLine(QLineF(previous, point));
    lineItem = new QGraphicsLineItem(QLineF(point, point));
    lineItem->setPen(QPen(kInteractiveColor));
    graphicsScene->addItem(lineItem);
    cutLineList.append(lineItem);
}

bool ObjectTally::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView* view = View();
    if (!event || !view || !IsConsuming())
        return false;
    QPointF point = view->mapToScene(event->pos());
    mousePressed = true;
    pressPosition = event->pos();
    if (autoCountStep == 4 && drawChecked) {
        PressPolygon(point);
        return true;
    }
    if (targetItemList.isEmpty())
        GlobalNotifyObserver(NotifyId::CountViewPointClicked, &point);
    HighlightObject(point);
    if (autoCountStep == 1) {
        if (regionType == 1)
            PressRectangle(point);
        else if (regionType == 2)
            PressPolygon(point);
    } else if (autoCountStep == 3) {
        AddCutLinePoint(point);
    }
    return true;
}

bool ObjectTally::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView* view = View();
    if (!event || !view || !IsConsuming())
        return false;
    const QPointF point = view->mapToScene(event->pos());
    if ((autoCountStep == 4 && drawChecked) || (autoCountStep == 1 && regionType == 2)) {
        if (polygonItem) {
            pointList << point;
            polygonItem->setPolygon(pointList);
        }
    } else if (autoCountStep == 1 && regionType == 1) {
        if (rectItem) {
            const QRectF r = rectItem->rect();
            rectItem->setRect(r.x(), r.y(), point.x() - r.x(), point.y() - r.y());
        }
    } else if (autoCountStep == 3) {
        if (mousePressed)
            AddCutLinePoint(point);
        else if (lineItem)
            lineItem->setLine(QLineF(lineItem->line().p1(), point));
    }
    return true;
}

bool ObjectTally::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView* view = View();
    if (!event || !view || !IsConsuming())
        return false;
    const bool dragged = mousePressed && event->button() == Qt::LeftButton &&
                         (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance();
    mousePressed = false;
    // A shape is drawn by a press at its start and a press at its end, or by
    // a drag from its start to its end: the release of a drag finishes it
    // where the mouse lets go, as a press there would.
    if (dragged) {
        const QPointF point = view->mapToScene(event->pos());
        if (autoCountStep == 1 && regionType == 1 && rectItem) {
            const QRectF r = rectItem->rect();
            rectItem->setRect(r.x(), r.y(), point.x() - r.x(), point.y() - r.y());
            PressRectangle(point);
        } else if (((autoCountStep == 1 && regionType == 2) || (autoCountStep == 4 && drawChecked)) && polygonItem) {
            pointList << point;
            polygonItem->setPolygon(pointList);
            PressPolygon(point);
        }
    }
    return true;
}

bool ObjectTally::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView* view = View();
    if (!event || !view || autoCountStep != 3 || objectCutMode != 1)
        return false;
    const QPointF point = view->mapToScene(event->pos());
    AddCutLinePoint(point);
    qCDebug(lcObjectTally) << "event point" << point.x() << "," << point.y();
    if (!objectMat.empty() && objectMat.channels() != 3 && !IsMaskLocked()) {
        for (int i = 1; i < pointList.size(); ++i) {
            const cv::Point a(int(pointList[i - 1].x()), int(pointList[i - 1].y()));
            const cv::Point b(int(pointList[i].x()), int(pointList[i].y()));
            cv::line(objectMat, a, b, cv::Scalar(0), 2, cv::LINE_8);
        }
    }
    ShowMask();
    pointList.clear();
    lineItem = nullptr;
    return true;
}
