// Construction, registry, tool mode and cursors, layers and overlays.
#include "GaugeDesk.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>

#include "GaugeDeskLog.h"
#include "GraphicsDrawManager.h"
#include "GridGraphics.h"
#include "RulerGraphics.h"
#include "ScaleGraphics.h"
#include "SceneView.h"
#include "GaugeDeskConfig.h"
#include "SignalHub.h"

// Each desk appends itself on construction and takes itself out on destruction. The static calls
// walk this list to reach every view, so it must hold living desks only.
QList<GaugeDesk*> GaugeDesk::gaugeDeskList;
GaugeDesk* GaugeDesk::currentGaugeDesk = nullptr;
QWidget* GaugeDesk::parentWidget = nullptr;

using GaugeDeskDetail::Config;

namespace {

// Brings the graphics of every view to the current calibration whenever it
// changes, whoever changed it (a calibration applied or added, chosen in the
// table, imported, reset): their values are their pixel lengths times the
// factor between the calibration's resolution and their scene, and a factor
// of the calibration before would show and export numbers in no unit.
class CalibrationFollower : public HVObserver
{
public:
    void UpdateObserver(int message, void*) override
    {
        if (message == NotifyId::CurrentCalibrationChanged)
            GaugeDesk::SetAllGraphicsScaleFactor();
    }
};

void FollowCalibrationChanges()
{
    // Never destroyed: the hub may still post while static objects go.
    static CalibrationFollower* follower = new CalibrationFollower;
    GlobalAttachObserver(follower); // a second attach is ignored
}

} // namespace

// The layers come first because the draw manager is built on them. The desk is already registered
// when the cursor is copied: the first desk finds itself and keeps its cursor, while later ones
// take over that of the first, so a tool mode already on shows in a new view too.
GaugeDesk::GaugeDesk(QGraphicsScene* scene) : m_scene(scene)
{
    FollowCalibrationChanges();
    gaugeDeskList.append(this);
    m_layers = new LayerManager;
    m_drawManager = new GraphicsDrawManager(scene, m_layers);
    m_layers->CreateLayer(tr("Background"));
    m_classCounter = new ClassCountManager(scene);
    m_ruler = new RulerGraphics(scene);
    m_grid = new GridGraphics(scene);
    m_scale = new ScaleGraphics();
    QGraphicsView* first = gaugeDeskList.first()->GetView();
    if (QGraphicsView* view = GetView(); view && first)
        view->viewport()->setCursor(first->viewport()->cursor());
}

GaugeDesk::~GaugeDesk()
{
    // Drawing is reset and the draw manager let go of its layer before the layers are destroyed,
    // so it holds no pointer into them.
    m_drawManager->Reset();
    m_layers->SetCurrent(0);
    m_drawManager->SetLayer(nullptr);
    for (int i = m_layers->Count() - 1; i >= 1; --i)
        DestroyLayer(i);
    // Sent while this desk is still registered and its members still exist, so a listener that
    // walks the desks meets a whole object.
    EmitListChanged();
    const int at = gaugeDeskList.lastIndexOf(this);
    if (at >= 0)
        gaugeDeskList.removeAt(at);
    if (currentGaugeDesk == this)
        currentGaugeDesk = nullptr;
    // Everything owned goes, whether or not the overlays are in a scene; the
    // owner of the scene destroys the manager before the scene.
    for (CanvasShapes* item : m_layers->AllGraphics())
        m_drawManager->ForgetGraphic(item);
    // A graphics item leaves its scene in its own destructor, so the overlays need no removeItem
    // here. The draw manager goes before the layers it was given.
    delete m_scale;
    delete m_ruler;
    delete m_grid;
    delete m_classCounter;
    delete m_drawManager;
    delete m_layers;
    GAUGE_LOG("GaugeDesk::~GaugeDesk()");
}

GaugeDesk* GaugeDesk::GetCurrentGaugeDesk()
{
    return currentGaugeDesk;
}

void GaugeDesk::SetCurrentGaugeDesk(GaugeDesk* desk)
{
    currentGaugeDesk = desk;
}

void GaugeDesk::SetParentWidget(QWidget* parent)
{
    parentWidget = parent;
}

QWidget* GaugeDesk::GetParentWidget()
{
    return parentWidget;
}

const QList<GaugeDesk*>& GaugeDesk::GetGaugeDeskList()
{
    return gaugeDeskList;
}

QGraphicsView* GaugeDesk::GetView() const
{
    return SceneView::ViewOf(m_scene);
}

QCursor GaugeDesk::GetCursor() const
{
    QGraphicsView* view = GetView();
    return view ? view->viewport()->cursor() : QCursor();
}

QSizeF GaugeDesk::GetSceneSize() const
{
    return SceneView::SceneRect(m_scene).size();
}

void GaugeDesk::UpdateGraphicsViews()
{
    if (QGraphicsView* view = GetView())
        view->viewport()->update();
}

void GaugeDesk::UpdateAllGraphicsViews()
{
    // A desk whose scene has no view is passed over by UpdateGraphicsViews.
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i)
        gaugeDeskList.at(i)->UpdateGraphicsViews();
}

void GaugeDesk::EmitListChanged() const
{
    Config()->NotifyMeasureGraphicsListChanged();
}

// ---- tool mode and cursors ----------------------------------------------------

void GaugeDesk::SetGraphicsToolState(bool on)
{
    Config()->SetGraphicsDrawChecked(on);
    SetCursor(on ? CursorDrawPropertyManager::GetInstance()->GetDrawCursor() : QCursor(Qt::ArrowCursor));
}

void GaugeDesk::SetGraphicsSelectState(bool on)
{
    Config()->SetGraphicsSelectChecked(on);
    SetCursor(on ? QCursor(Qt::OpenHandCursor) : QCursor(Qt::ArrowCursor));
}

void GaugeDesk::SetGraphicsDeleteState(bool on)
{
    Config()->SetGraphicsDeleteChecked(on);
    SetCursor(on ? QCursor(Qt::ForbiddenCursor) : QCursor(Qt::ArrowCursor));
}

bool GaugeDesk::IsMeasuring()
{
    return Config()->IsGraphicsDrawChecked() || Config()->IsGraphicsSelectChecked()
           || Config()->IsGraphicsDeleteChecked();
}

void GaugeDesk::SetMeasureCursor()
{
    // Puts the draw cursor back while the draw tool is checked; otherwise the present cursor is
    // left as it is.
    if (Config()->IsGraphicsDrawChecked())
        SetCursor(CursorDrawPropertyManager::GetInstance()->GetDrawCursor());
}

void GaugeDesk::SetMeasureCursor(bool draw)
{
    // Follows the argument alone and reads no tool flag, unlike the overload without one.
    SetCursor(draw ? CursorDrawPropertyManager::GetInstance()->GetDrawCursor() : QCursor(Qt::ArrowCursor));
    UpdateAllGraphicsViews();
}

void GaugeDesk::SetCursor(const QCursor& cursor)
{
    // Although called on one desk, this sets the cursor on all registered desks, since the tool
    // mode in the configuration is shared.
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i)
        gaugeDeskList.at(i)->SetSingleMgrCursor(cursor);
}

void GaugeDesk::SetSingleMgrCursor(const QCursor& cursor)
{
    if (QGraphicsView* view = GetView())
        view->viewport()->setCursor(cursor);
    // Under the mouse an item's own cursor wins over that of the viewport, so the items must be
    // given the new one as well.
    if (m_scene) {
        for (QGraphicsItem* item : m_scene->items())
            item->setCursor(cursor);
    }
}

// ---- layers -------------------------------------------------------------------

void GaugeDesk::PointDrawManagerAt(LAYER_INFO* layer)
{
    m_drawManager->SetLayer(layer);
}

void GaugeDesk::CreateLayer(const QString& name)
{
    PointDrawManagerAt(m_layers->CreateLayer(name));
}

void GaugeDesk::DestroyLayer(int index)
{
    // The draw manager forgets the graphics and the layer before they are deleted, or it would
    // keep dangling pointers. There is no check for layer 0 here: callers must keep the background
    // layer out.
    if (LAYER_INFO* layer = m_layers->Layer(index)) {
        for (CanvasShapes* item : layer->graphics)
            m_drawManager->ForgetGraphic(item);
        if (m_drawManager->GetLayer() == layer)
            m_drawManager->SetLayer(nullptr);
    }
    m_layers->DeleteLayer(index);
}

void GaugeDesk::DeleteLayer(int index)
{
    LAYER_INFO* layer = m_layers->Layer(index);
    // The background layer and the current layer are refused. The list notice goes out even then.
    if (index != 0 && layer && !layer->current)
        DestroyLayer(index);
    EmitListChanged();
}

bool GaugeDesk::DeleteAllLayers()
{
    // Only the background layer survives, and it becomes current. The draw manager is left without
    // a layer until one is created or made current.
    m_drawManager->Reset();
    m_layers->SetCurrent(0);
    m_drawManager->SetLayer(nullptr);
    // Counting down keeps the indexes still to come valid. With four layers, 3, 2 and 1 go in turn
    // and 0 stays.
    for (int i = m_layers->Count() - 1; i >= 1; --i)
        DestroyLayer(i);
    EmitListChanged();
    return true;
}

bool GaugeDesk::SetCurrentLayer(int index)
{
    // An unknown index changes nothing and sends no notice.
    LAYER_INFO* layer = m_layers->Layer(index);
    if (!layer)
        return false;
    m_layers->SetCurrent(index);
    // A hidden layer is shown on becoming current. As SetLayerVisible refuses the current layer,
    // these two calls together keep the user from drawing on a layer that can't be seen.
    if (index != 0 && !layer->visible) {
        layer->visible = true;
        for (CanvasShapes* item : layer->graphics)
            item->setVisible(true);
    }
    EmitListChanged();
    PointDrawManagerAt(layer);
    return true;
}

bool GaugeDesk::SetLayerName(int index, const QString& name)
{
    if (LAYER_INFO* layer = m_layers->Layer(index))
        layer->name = name;
    return true;
}

bool GaugeDesk::SetLayerVisible(int index, bool visible)
{
    LAYER_INFO* layer = m_layers->Layer(index);
    // The background layer and the current one keep their visibility; the call still returns true
    // and sends the notice.
    if (layer && index != 0 && !layer->current) {
        layer->visible = visible;
        for (CanvasShapes* item : layer->graphics)
            item->setVisible(visible);
    }
    EmitListChanged();
    return true;
}

int GaugeDesk::GetLayerCount() const
{
    return m_layers->Count();
}

QString GaugeDesk::GetLayerName(int index) const
{
    LAYER_INFO* layer = m_layers->Layer(index);
    return layer ? layer->name : QString();
}

LAYER_PROPERTY GaugeDesk::GetLayerProperty(int index) const
{
    // An unknown index yields the default-constructed property.
    LAYER_PROPERTY property;
    if (LAYER_INFO* layer = m_layers->Layer(index)) {
        property.visible = layer->visible;
        property.current = layer->current;
        property.index = layer->index;
        property.name = layer->name;
    }
    return property;
}

void GaugeDesk::GetAllLayerProperty(QList<LAYER_PROPERTY>& list) const
{
    // Appends without clearing, so a caller that reuses a list must empty it first.
    for (int i = 0; i < m_layers->Count(); ++i)
        list.append(GetLayerProperty(i));
}

// ---- overlays, scale and class counting ---------------------------------------

void GaugeDesk::AddMeasureToolItem()
{
    // Overlays already in this scene are taken out and added again. Among items of equal Z value
    // Qt draws the later added on top, so this brings them above graphics added since.
    if (m_ruler->scene() || m_scale->scene() || m_grid->scene()) {
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(m_ruler),
                                    static_cast<QGraphicsItem*>(m_scale),
                                    static_cast<QGraphicsItem*>(m_grid)}) {
            if (m_scene && item->scene() == m_scene)
                m_scene->removeItem(item);
        }
    }
    // After the removal above, the scale can only still have a scene if it is another one; the
    // overlays are then left alone.
    if (m_scale->scene() || !m_scene)
        return;
    m_scene->addItem(m_ruler);
    m_scene->addItem(m_scale);
    m_scene->addItem(m_grid);
    // The shared configuration decides visibility, so an overlay switched on earlier shows at once
    // in a scene that joins later.
    m_ruler->setVisible(Config()->IsRulerVisible());
    m_scale->setVisible(Config()->IsScaleVisible());
    m_grid->setVisible(Config()->IsGridVisible());
}

void GaugeDesk::ShowRuler(bool visible)
{
    // The factor is renewed first, so the ruler doesn't appear with divisions for an earlier
    // calibration or scene size.
    SetScaleFactor();
    m_ruler->setVisible(visible);
}

void GaugeDesk::ShowScale(bool visible)
{
    SetScaleFactor();
    m_scale->setVisible(visible);
}

void GaugeDesk::ShowGrid(bool visible)
{
    // The grid takes no scale factor, so nothing is renewed here.
    m_grid->setVisible(visible);
}

void GaugeDesk::ShowMeasureRuler(bool visible)
{
    // The choice is stored as well as applied, because AddMeasureToolItem reads it back for scenes
    // filled later.
    Config()->SetRulerVisible(visible);
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i)
        gaugeDeskList.at(i)->ShowRuler(visible);
}

void GaugeDesk::ShowMeasureScale(bool visible)
{
    Config()->SetScaleVisible(visible);
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i)
        gaugeDeskList.at(i)->ShowScale(visible);
}

void GaugeDesk::ShowMeasureGrid(bool visible)
{
    Config()->SetGridVisible(visible);
    for (int i = gaugeDeskList.size() - 1; i >= 0; --i)
        gaugeDeskList.at(i)->ShowGrid(visible);
}

void GaugeDesk::ResetRulerPos()
{
    m_ruler->ResetRulerPos();
}

double GaugeDesk::GetAutoScaleLength()
{
    return m_scale->CalcAutoScaleLength();
}

void GaugeDesk::UpdateAllScalePosition()
{
    for (GaugeDesk* desk : gaugeDeskList)
        desk->m_scale->UpdatePosition();
    UpdateAllGraphicsViews();
}

bool GaugeDesk::IsGraphicsSelected() const
{
    // Both move states are static, so the answer isn't tied to this desk: a ruler or scale moved
    // in another view counts too.
    return ScaleGraphics::GetMoveState() || RulerGraphics::GetMoveState();
}

bool GaugeDesk::IsMeasureShowing() const
{
    return Config()->IsScaleVisible() || Config()->IsRulerVisible() || Config()->IsGridVisible()
           || GetGraphicsCount() > 0;
}

void GaugeDesk::SetScaleFactor()
{
    // The factor depends on the scene size as well as the calibration, so it must be worked out
    // for each desk separately.
    m_scaleFactor = CanvasShapes::ResolutionScaleFactor(SceneView::SceneRect(m_scene).size().toSize());
    bool valuesChanged = false;
    for (CanvasShapes* item : m_layers->AllGraphics()) {
        // The old factor has to be compared before the next line overwrites it. If two graphics go
        // from 0.5 to 0.25, the first sets the flag and one notice follows after the loop; if both
        // already have 0.25, or there are no graphics, none is sent.
        valuesChanged = valuesChanged || item->GetScaleFactor() != m_scaleFactor;
        item->SetScaleFactor(m_scaleFactor);
    }
    m_ruler->setScaleFactor(m_scaleFactor);
    m_scale->setScaleFactor(m_scaleFactor);
    // The measured values changed: the tables that list them refill (a pane
    // that refilled on the calibration's notice before this rescale showed
    // the values of the factor before).
    if (valuesChanged)
        EmitListChanged();
}

void GaugeDesk::SetAllGraphicsScaleFactor()
{
    for (GaugeDesk* desk : gaugeDeskList)
        desk->SetScaleFactor();
    UpdateAllGraphicsViews();
}

void GaugeDesk::SetCurrentCalibration(int index)
{
    CalibrationManager::GetInstance()->SetCurrentCalibration(index);
    // Rescales at once without relying on the notice to CalibrationFollower. If both run, the
    // second finds the factors equal and sends no further list notice.
    SetAllGraphicsScaleFactor();
}

void GaugeDesk::UpdateAllClassCountGraphics()
{
    for (GaugeDesk* desk : gaugeDeskList)
        desk->m_classCounter->UpdateGraphics();
    // The views are redrawn once, after all counters are up to date.
    UpdateAllGraphicsViews();
}
