// Mouse events, the finishing key and the graphics operations of GaugeDesk;
// the drawing itself is done by its GraphicsDrawManager.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>

#include "GaugeDesk.h"
#include "GraphicsDrawManager.h"
#include "GaugeDeskConfig.h"

using GaugeDeskDetail::Config;

QPointF GaugeDesk::MapToScene(QMouseEvent* event) const
{
    // With a view, its scroll position and zoom are undone by mapToScene, so the result is in
    // scene units.
    if (QGraphicsView* view = GetView())
        return view->mapToScene(event->pos());
    // Without a view, the event's own widget position stands in for the scene position, unscaled.
    return event->localPos();
}

void GaugeDesk::mousePressEvent(QMouseEvent* event)
{
    // Class counting comes before the tool mode: while it runs, a press of either button adds a
    // count point and neither draws nor abandons anything.
    if (m_classCounter->IsStartCount()) {
        m_classCounter->AddPoint(MapToScene(event));
        return;
    }
    // If several modes are checked at once, draw wins over select and select over delete.
    const int mode = Config()->IsGraphicsDrawChecked()     ? 1
                     : Config()->IsGraphicsSelectChecked() ? 2
                     : Config()->IsGraphicsDeleteChecked() ? 3
                                                           : 0;
    if (mode == 1 && event->button() == Qt::LeftButton) {
        // Drawing needs a layer above the background at index 0. On an empty desk both steps run
        // in turn, giving "Background" and then "Layer01"; with only a background, just the second
        // runs.
        if (m_layers->Count() == 0)
            CreateLayer(tr("Background"));
        if (m_layers->Count() == 1)
            CreateLayer(tr("Layer") + QStringLiteral("01"));
        // A press while the background is current moves the drawing to layer 1. A hidden layer 1
        // is shown first, item by item, because the layer's flag alone does not change its
        // graphics, and the new graphic would otherwise join a hidden layer.
        if (m_layers->Current() == m_layers->Layer(0)) {
            LAYER_INFO* layer = m_layers->SetCurrent(1);
            if (!layer->visible) {
                layer->visible = true;
                for (CanvasShapes* item : layer->graphics)
                    item->setVisible(true);
            }
            EmitListChanged();
            PointDrawManagerAt(layer);
        } else if (m_drawManager->GetLayer() != m_layers->Current()) {
            // After all layers were deleted the drawing manager has no layer.
            PointDrawManagerAt(m_layers->Current());
        }
        // Comes after the layer has been settled, since pointing the drawing manager at a layer
        // abandons a drawing and would discard this press.
        m_drawManager->DrawPress(MapToScene(event));
        m_drawPressed = true;
        // Kept in view pixels, not scene units, so that the drag test on release does not depend
        // on the zoom.
        m_drawPressPos = event->pos();
        return;
    }
    // The first right click ends a drawing in progress; notification 14 goes out only when there
    // was none to abandon.
    if (mode == 1 && event->button() == Qt::RightButton) {
        if (!m_drawManager->AbandonDrawing())
            GlobalNotifyObserver(14, nullptr);
        return;
    }
    if (mode == 2 && event->button() == Qt::RightButton)
        GlobalNotifyObserver(14, nullptr);
}

void GaugeDesk::mouseMoveEvent(QMouseEvent* event)
{
    m_drawManager->DrawMove(MapToScene(event));
}

void GaugeDesk::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared before the checks, so one press serves at most one release, even if that
    // release is of another button or comes after draw mode was left.
    const bool pressed = m_drawPressed;
    m_drawPressed = false;
    if (!pressed || event->button() != Qt::LeftButton || !Config()->IsGraphicsDrawChecked())
        return;
    // Manhattan distance adds both axes: with a start distance of 10, a move of 4 and 3 pixels
    // gives 7 and is ignored, while 6 and 5 gives 11 and places a point.
    if ((event->pos() - m_drawPressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_drawManager->DrawRelease(MapToScene(event));
}

void GaugeDesk::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_drawManager->DoubleClick(MapToScene(event));
}

void GaugeDesk::KeyFinishGraphicsDraw()
{
    m_drawManager->KeyFinish();
}

CanvasShapes* GaugeDesk::GetCurrentGraphics() const
{
    return m_drawManager->GetCurrentGraphics();
}

QString GaugeDesk::GetCurrentGraphicsName() const
{
    CanvasShapes* item = GetCurrentGraphics();
    return item ? item->GetGraphicsName() : QString();
}

void GaugeDesk::SetCurrentGraphicsName(const QString& name)
{
    if (CanvasShapes* item = GetCurrentGraphics()) {
        item->SetGraphicsName(name, -1);
        UpdateGraphicsViews();
    }
}

void GaugeDesk::SetCurrentGraphics(void* item)
{
    // Only a graphic of this manager's layers can be selected here.
    auto* graphic = static_cast<CanvasShapes*>(item);
    if (!graphic || !m_layers->LayerOf(graphic))
        return;
    m_drawManager->SetCurrentGraphics(graphic, this);
}

void GaugeDesk::SetCurrentGraphicsDrawProperty(GRAPHICS_DRAW_PROPERTY graphics,
                                               GRAPHICS_DATA_DRAW_PROPERTY data)
{
    if (CanvasShapes* item = GetCurrentGraphics()) {
        item->SetDrawProperty(graphics, data);
        UpdateGraphicsViews();
    }
}

// Restyles the graphics of every desk, hidden layers included, and refreshes the views once per
// desk after all its graphics have the new look.
void GaugeDesk::SetAllMgrDrawProperty(GRAPHICS_DRAW_PROPERTY graphics, GRAPHICS_DATA_DRAW_PROPERTY data)
{
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i) {
        GaugeDesk* desk = gaugeDeskList.at(i);
        for (int l = desk->m_layers->Count() - 1; l >= 0; --l) {
            const LAYER_INFO* layer = desk->m_layers->Layer(l);
            for (int k = layer->graphics.size() - 1; k >= 0; --k)
                layer->graphics.at(k)->SetDrawProperty(graphics, data);
        }
        desk->UpdateGraphicsViews();
    }
}

void GaugeDesk::DeleteCurrentGraphics()
{
    // The list signal follows the deletion, so that listeners reading the list again no longer
    // find the graphic.
    m_drawManager->DeleteCurrentGraphicsWithUndo();
    EmitListChanged();
}

void GaugeDesk::DeleteGraphics(CanvasShapes* item)
{
    // The current graphic passes without belonging to a layer; any other must be found in one of
    // this desk's layers.
    if (item && item != GetCurrentGraphics() && !m_layers->LayerOf(item))
        return; // not a graphic of this scene
    m_drawManager->DeleteGraphics(item);
}

void GaugeDesk::DeleteCalibrationGraphics()
{
    m_drawManager->DeleteCalibrationGraphics();
    // The tables drop the line's row.
    EmitListChanged();
}

void GaugeDesk::UnDeleteGraphics()
{
    m_drawManager->UnDeleteGraphics();
    EmitListChanged();
}

bool GaugeDesk::IsGraphicsDrawing() const
{
    return m_drawManager->IsGraphicsDrawing();
}

void GaugeDesk::AbandonGraphicsDraw()
{
    // Forgets the press as well, so that letting go of the button afterwards cannot place a point.
    m_drawPressed = false;
    if (m_drawManager->AbandonDrawing())
        EmitListChanged();
}

bool GaugeDesk::IsGraphicsDrawChange() const
{
    return m_drawManager->IsChanged();
}

int GaugeDesk::GetGraphicsCount() const
{
    return m_layers->AllGraphics().size();
}

void GaugeDesk::GetAllGraphicsDataInfo(QList<QStringList>& rows) const
{
    for (int l = 0; l < m_layers->Count(); ++l) {
        const LAYER_INFO* layer = m_layers->Layer(l);
        // Hidden layers and unfinished graphics give no rows. GetAllMetricsFlowData makes neither
        // check, so a row number here is not an index for SetGraphicsDataType.
        if (!layer->visible)
            continue;
        for (CanvasShapes* item : layer->graphics) {
            if (!item->IsGrahicsDrawFinished())
                continue;
            QList<QStringList> own = item->GetGraphicsDataList();
            if (own.isEmpty())
                continue;
            // Only the graphic's first row gets the type and number text in its first cell; its
            // further rows stay as delivered.
            if (!own.first().isEmpty())
                own.first()[0] = item->GetGraphicsTypeNoString();
            rows += own;
        }
    }
}

void GaugeDesk::GetAllMetricsFlowData(QList<METRICS_FLOW_DATA*>& list) const
{
    for (CanvasShapes* item : m_layers->AllGraphics()) {
        if (METRICS_FLOW_DATA* data = item->GetMetricsFlowData())
            list.append(data);
    }
}

// The index counts only graphics that have flow data: if the second of three has none, index 1
// means the third. The list is rebuilt on each call, and an index outside it is ignored.
void GaugeDesk::SetGraphicsDataType(int index, const QString& name)
{
    QList<METRICS_FLOW_DATA*> list;
    GetAllMetricsFlowData(list);
    if (index >= 0 && index < list.size() && list.at(index)->item)
        static_cast<CanvasShapes*>(list.at(index)->item)->SetGraphicsDataType(name);
}

// Takes the same index as SetGraphicsDataType, so both reach the same graphic while the graphics
// are unchanged.
void GaugeDesk::SetGraphicsTolerance(int index, double tolerance)
{
    QList<METRICS_FLOW_DATA*> list;
    GetAllMetricsFlowData(list);
    if (index >= 0 && index < list.size() && list.at(index)->item)
        static_cast<CanvasShapes*>(list.at(index)->item)->SetGraphicsTolerance(tolerance);
}
