/*
 * Turns detection results into overlay items and keeps them in step with later results. Frames,
 * angle labels and width labels sit in parallel lists, where index i means region i of
 * extendRectList. Each add call compares the new count with the stored one: an equal count updates
 * the items in place, a different one deletes and rebuilds them. A release on a frame comes back
 * through SlotRectangleItemPress, which records the current frame that SetShowMode reads.
 */
#include "SharpnessMeter.h"

#include "CrossLineItem.h"
#include "RectangleItem.h"
#include "RegionLabelItems.h"
#include "SceneView.h"
#include "SharpnessMeterLog.h"
#include "TrackItems.h"

#include <QGraphicsScene>
#include <QGraphicsView>

SharpnessMeter::SharpnessMeter(QGraphicsScene* scene, FOCU_INFO_TYPE type)
    : scene(scene), infoType(type)
{
    if (type == FOCUS_ASSISTANCE)
        AddCrossLine(true);
}

SharpnessMeter::~SharpnessMeter()
{
    // The listed items live in the scene; when the scene died first it took
    // them with it, and only the crosshair (guarded) may be left.
    if (scene) {
        qDeleteAll(rectItemList);
        qDeleteAll(infoItemList);
        qDeleteAll(angleItemList);
        qDeleteAll(lineItemList);
        qDeleteAll(multiTrackItemList);
    }
    currentRectItem = nullptr;
    // Outside the scene check because the crosshair may have been taken out of the scene by
    // Clear() or its own slot, and then no scene deletes it.
    delete crossLineItem.data();
}

void SharpnessMeter::Discard(QGraphicsItem* item)
{
    if (!item)
        return;
    // Removing the item first hands its ownership to us, so the delete cannot clash with the
    // scene's.
    if (QGraphicsScene* owner = item->scene())
        owner->removeItem(item);
    delete item;
}

// Among items of equal z value the last one added lies on top, so re-adding raises the item. With
// a null scene it ends up in none and stays with the caller. The item itself must not be null.
void SharpnessMeter::Readd(QGraphicsItem* item, QGraphicsScene* scene)
{
    if (QGraphicsScene* owner = item->scene())
        owner->removeItem(item);
    if (scene)
        scene->addItem(item);
}

void SharpnessMeter::RepaintScene()
{
    if (!scene)
        return;
    // A null rectangle stands for the entire scene.
    scene->update(QRectF());
    if (QGraphicsView* view = SceneView::Of(scene))
        view->viewport()->update();
}

void SharpnessMeter::AddCrossLine(bool visible)
{
    if (!scene)
        return;
    if (!crossLineItem)
        crossLineItem = new CrossLineItem(scene);
    // Clear() removes the crosshair from the scene but keeps the object, so it is put back here
    // rather than created again.
    if (!crossLineItem->scene())
        scene->addItem(crossLineItem);
    crossLineItem->setVisible(visible);
}

void SharpnessMeter::AddSharpnessMeter(QList<QRect> extendRects, QList<QPoint> linePoints, QList<float> distances,
                                       QList<float> angles)
{
    if (!scene)
        return;
    // Three regions followed by three keep their items and picks; three followed by four rebuild
    // everything, and the picks are lost.
    if (extendRects.size() == extendRectList.size()) {
        extendRectList = extendRects;
        linePointList = linePoints;
        distanceList = distances;
        angleList = angles;
        AddCrossLine(true);
        UpdateItem();
        return;
    }
    // Must come before the new rectangles are stored, since it empties extendRectList.
    ClearSharpnessMeter();
    linePointList = linePoints;
    distanceList = distances;
    angleList = angles;
    extendRectList = extendRects;
    AddCrossLine(true);
    AddAngel();
    AddInfo();
    // Frames go in last to lie above the labels, which cover the same rectangles and would
    // otherwise take the clicks.
    AddRect();
}

// The lists of a detection keep one angle, four points and two widths per
// region; a region the lists do not cover keeps its item without that data.
void SharpnessMeter::AddAngel()
{
    for (int i = 0; i < extendRectList.size(); ++i) {
        auto* item = new AngleItem(scene);
        if (i < angleList.size())
            item->SetAngleInfo(extendRectList[i], angleList[i], i);
        angleItemList.append(item);
        scene->addItem(item);
    }
}

void SharpnessMeter::AddInfo()
{
    for (int i = 0; i < extendRectList.size(); ++i) {
        auto* item = new SpectrumInfoItem(scene);
        infoItemList.append(item);
        scene->addItem(item);
    }
    // rectItemList is still empty during a rebuild, so this fills only the angle and width labels.
    for (int i = 0; i < extendRectList.size(); ++i)
        UpdateRegion(i);
}

void SharpnessMeter::AddRect()
{
    for (int i = 0; i < extendRectList.size(); ++i) {
        qCDebug(lcSharpnessMeter, "AddRect index:%d", i);
        auto* item = new RectangleItem(scene);
        item->SetPicked(false);
        item->SetRect(QRectF(extendRectList[i]));
        // Both objects live in the GUI thread, so the slot runs inside the frame's release
        // handler, which goes on using the frame. A slot connected here must not delete it.
        connect(item, &RectangleItem::SignalRectangleItemPresse, this, &SharpnessMeter::SlotRectangleItemPress);
        rectItemList.append(item);
        scene->addItem(item);
    }
}

// Region i owns points 4i to 4i+3 and distances 2i and 2i+1; region 2 thus needs points 8-11 and
// distances 4 and 5. Where a list is too short, the item keeps what it showed before. The caller
// must keep i within extendRectList.
void SharpnessMeter::UpdateRegion(int i)
{
    if (i < rectItemList.size())
        rectItemList[i]->SetRect(QRectF(extendRectList[i]));
    if (i < angleItemList.size() && i < angleList.size())
        angleItemList[i]->SetAngleInfo(extendRectList[i], angleList[i], i);
    if (i < infoItemList.size() && 4 * i + 3 < linePointList.size() && 2 * i + 1 < distanceList.size())
        infoItemList[i]->SetSpectrumInfo(extendRectList[i], linePointList[4 * i], linePointList[4 * i + 1],
                                         linePointList[4 * i + 2], linePointList[4 * i + 3], distanceList[2 * i],
                                         distanceList[2 * i + 1], i);
}

void SharpnessMeter::UpdateItem()
{
    // Guards against a frame list that does not match the regions, as when nothing has been built
    // yet.
    if (rectItemList.size() == extendRectList.size() && !extendRectList.isEmpty()) {
        for (int i = 0; i < extendRectList.size(); ++i)
            UpdateRegion(i);
    }
    for (int j = 0; j < lineItemList.size(); ++j) {
        if (2 * j + 1 < endPointList.size())
            lineItemList[j]->SetFVBArea(endPointList[2 * j], endPointList[2 * j + 1]);
    }
    for (MultiTrackItem* item : qAsConst(multiTrackItemList))
        item->SetTrackList(multiTrackList);
    RepaintScene();
    if (scene)
        if (auto* parent = qobject_cast<QWidget*>(scene->parent()))
            parent->update();
}

void SharpnessMeter::ClearSharpnessMeter()
{
    for (RectangleItem* item : qAsConst(rectItemList)) {
        // Dropped before the delete, so that SetShowMode never looks up a dead frame.
        if (item == currentRectItem)
            currentRectItem = nullptr;
        Discard(item);
    }
    for (SpectrumInfoItem* item : qAsConst(infoItemList))
        Discard(item);
    for (AngleItem* item : qAsConst(angleItemList))
        Discard(item);
    RepaintScene();
    // With the count back at zero, the next result that has regions takes the rebuild path.
    extendRectList.clear();
    rectItemList.clear();
    infoItemList.clear();
    angleItemList.clear();
}

// A different number of points clears the whole overlay, including spectral regions, tracks and
// crosshair, before the line is built. The points are stored after Clear(), which empties
// endPointList.
void SharpnessMeter::AddFVBInfo(QList<QPointF> endPoints, bool manual)
{
    if (endPoints.size() == endPointList.size()) {
        endPointList = endPoints;
        UpdateItem();
        return;
    }
    Clear();
    endPointList = endPoints;
    AddLineItem(manual);
}

// Same scheme as AddFVBInfo: moved tracks are updated in place, while going from one track to two
// rebuilds. One item draws the whole list.
void SharpnessMeter::AddMultiTrackInfo(QList<QRectF> tracks)
{
    if (tracks.size() == multiTrackList.size()) {
        multiTrackList = tracks;
        UpdateItem();
        return;
    }
    Clear();
    multiTrackList = tracks;
    AddMultiTrackItem();
}

void SharpnessMeter::Clear()
{
    ClearSharpnessMeter();
    // Only taken out, not deleted: the pointer handed out by GetCrossLineObject stays valid and
    // AddCrossLine can reuse it.
    if (crossLineItem) {
        crossLineItem->hide();
        if (QGraphicsScene* owner = crossLineItem->scene())
            owner->removeItem(crossLineItem);
    }
    for (LineItem* item : qAsConst(lineItemList)) {
        item->hide();
        Discard(item);
    }
    for (MultiTrackItem* item : qAsConst(multiTrackItemList))
        Discard(item);
    lineItemList.clear();
    multiTrackItemList.clear();
    // Emptied too, so that a later add with the same count builds new items.
    endPointList.clear();
    multiTrackList.clear();
    RepaintScene();
}

void SharpnessMeter::AddLineItem(bool manual)
{
    // A band needs two points; fewer make nothing.
    if (endPointList.size() < 2 || !scene)
        return;
    auto* item = new LineItem(scene, manual);
    const QPointF first = endPointList[0];
    const QPointF second = endPointList[1];
    QPointF top;
    QPointF bottom;
    // Orders the points by y, so (0, 300) and (0, 100) give top 100 and bottom 300. At equal
    // heights both become the second point.
    if (first.y() < second.y()) {
        top = first;
        bottom = second;
    } else if (second.y() < first.y()) {
        top = second;
        bottom = first;
    } else {
        top = bottom = second;
    }
    item->SetFVBArea(top, bottom);
    lineItemList.append(item);
}

void SharpnessMeter::AddMultiTrackItem()
{
    if (multiTrackList.isEmpty() || !scene)
        return;
    auto* item = new MultiTrackItem(scene);
    item->SetTrackList(multiTrackList);
    multiTrackItemList.append(item);
}

QObject* SharpnessMeter::GetCrossLineObject() const
{
    return crossLineItem.data();
}

// The line remains owned here; the pointer is dead once Clear() has run. Null while there is no
// line.
QObject* SharpnessMeter::GetFVBLineObject() const
{
    return lineItemList.isEmpty() ? nullptr : lineItemList.first();
}

void SharpnessMeter::SetAssitanceLineEnable(bool enable)
{
    assistanceLineEnable = enable;
    if (!crossLineItem)
        return;
    if (enable)
        Readd(crossLineItem, scene);
    else
        crossLineItem->hide();
}

void SharpnessMeter::SetLineItemVisiable(bool visible)
{
    if (!lineItemList.isEmpty())
        lineItemList.first()->setVisible(visible);
}

// Mode 0 or manual selection shows all regions; otherwise only the current frame's region stays
// visible. With three regions and the second one current, just index 1 remains. Without a current
// frame the index is -1, which matches no region and hides them all. The mode is applied to the
// items existing at the call.
void SharpnessMeter::SetShowMode(int mode)
{
    showMode = mode;
    const int current = currentRectItem ? rectItemList.indexOf(currentRectItem) : -1;
    for (int i = 0; i < extendRectList.size(); ++i) {
        const bool visible = mode == 0 || manualSelection || i == current;
        if (i < rectItemList.size())
            rectItemList[i]->setVisible(visible);
        if (i < angleItemList.size())
            angleItemList[i]->setVisible(visible);
        if (i < infoItemList.size())
            infoItemList[i]->setVisible(visible);
    }
}

void SharpnessMeter::SetSpectrumLineManualSelection(bool manual)
{
    manualSelection = manual;
    for (RectangleItem* item : qAsConst(rectItemList)) {
        // Qt sends no mouse events to a disabled item, so frames can be picked only in manual
        // mode.
        item->setEnabled(manual);
        if (manual)
            Readd(item, scene);
        else
            item->SetPicked(false);
    }
}

void SharpnessMeter::SlotFVBOnFlagChanged(bool value)
{
    for (LineItem* item : qAsConst(lineItemList))
        item->setVisible(value);
    RepaintScene();
}

// Clearing all picks here, before the sender sets its own from the saved state, leaves at most one
// frame picked. Releasing on a picked frame leaves none picked, yet it remains the current one.
void SharpnessMeter::SlotRectangleItemPress(RectangleItem* item)
{
    currentRectItem = item;
    qCDebug(lcSharpnessMeter, "SharpnessMeter::SlotRectangleItemPress");
    for (RectangleItem* frame : qAsConst(rectItemList))
        frame->SetPicked(false);
}
