/*
 * Turns mouse input on one scene into graphics and manages their life until a layer or the undo
 * list gives them up. A press either starts an item through the current plug-in or adds a point to
 * the one in progress; positions reach the item through the shared m_operate, not as arguments. A
 * finished graphic belongs to its layer, and a deleted one to m_undo until it is restored or Reset
 * destroys it. The plug-in list, calibration line and text editor are shared by all managers, so
 * pointers to an item must be dropped before it is destroyed.
 */
#include "GraphicsDrawManager.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include "CanvasShapes.h"
#include "GaugeDesk.h"
#include "GraphicsPluginBase.h"
#include "LayerManager.h"
#include "SceneView.h"
#include "TextEditDialog.h"
#include "GaugeDeskConfig.h"

CanvasShapes* GraphicsDrawManager::calibrationGraphic = nullptr;
GraphicsDrawManager* GraphicsDrawManager::calibrationOwner = nullptr;
QPointer<TextEditDialog> GraphicsDrawManager::textEditor;

TextEditDialog* GraphicsDrawManager::TextEditor()
{
    return textEditor.data();
}

using GaugeDeskDetail::Config;

// Function-local statics are created on first call, so the list does not depend on the
// initialization order of other files. It is returned by reference because callers fill it in
// place; the two accessors below work the same way.
QList<GraphicsPluginBase*>& GraphicsDrawManager::Plugins()
{
    static QList<GraphicsPluginBase*> plugins;
    return plugins;
}

bool& GraphicsDrawManager::PluginsLoaded()
{
    static bool loaded = false;
    return loaded;
}

GraphicsPluginBase*& GraphicsDrawManager::CurrentPlugin()
{
    static GraphicsPluginBase* current = nullptr;
    return current;
}

GraphicsDrawManager::GraphicsDrawManager(QGraphicsScene* scene, LayerManager* layers)
    : m_scene(scene), m_layers(layers)
{
}

// Reset frees the undo list, whose items no layer holds and nobody else would delete.
GraphicsDrawManager::~GraphicsDrawManager()
{
    Reset();
    if (calibrationOwner == this) {
        calibrationGraphic = nullptr;
        calibrationOwner = nullptr;
    }
}

void GraphicsDrawManager::Repaint()
{
    if (QGraphicsView* view = SceneView::ViewOf(m_scene))
        view->viewport()->update();
}

// Both conditions count: with draw mode switched off this is false even while drawState is still
// 2. State 1 means idle, and it is the value this class writes after a drawing is dropped.
bool GraphicsDrawManager::IsGraphicsDrawing() const
{
    return Config()->IsGraphicsDrawChecked() && m_operate.drawState == 2;
}

// The layer is searched for rather than assumed to be m_layer, as the item may lie in another one.
// Afterwards neither layer nor scene owns the item, so the caller must delete it or keep it.
void GraphicsDrawManager::Detach(CanvasShapes* item)
{
    if (LAYER_INFO* layer = m_layers->LayerOf(item))
        layer->graphics.removeAll(item);
    if (item->scene())
        item->scene()->removeItem(item);
}

// The order matters: the item leaves layer and scene, then every remembered pointer is cleared,
// and only then is it deleted. The pointer is passed by value, so callers may hand in m_current or
// calibrationGraphic although ForgetGraphic nulls them on the way.
void GraphicsDrawManager::DestroyOutright(CanvasShapes* item)
{
    if (!item)
        return;
    Detach(item);
    ForgetGraphic(item);
    delete item;
}

void GraphicsDrawManager::ForgetGraphic(CanvasShapes* item)
{
    if (!item)
        return;
    if (m_current == item)
        m_current = nullptr;
    if (calibrationGraphic == item) {
        calibrationGraphic = nullptr;
        calibrationOwner = nullptr;
    }
    // The editor writes each text change into its bound graphic, so it has to be unbound, not just
    // hidden.
    if (textEditor && textEditor->GetGraphics() == item) {
        textEditor->BindGraphics(nullptr);
        textEditor->hide();
    }
}

// Setting the same layer again returns at once, which lets a drawing in progress survive repeated
// calls.
void GraphicsDrawManager::SetLayer(LAYER_INFO* layer)
{
    if (layer == m_layer)
        return;
    if (IsGraphicsDrawing() && m_current) {
        DestroyOutright(m_current);
        m_operate.drawState = 1;
    }
    if (m_current)
        m_current->SetControlPointsChecked(false);
    m_current = nullptr;
    m_layer = layer;
}

void GraphicsDrawManager::DrawPress(const QPointF& scenePoint)
{
    // AddControlPoint takes no coordinates; the item was given the address of m_operate, so both
    // points must be stored before the call.
    m_operate.pressPoint = scenePoint;
    m_operate.currentPoint = scenePoint;
    if (m_operate.drawState != 1 && m_current) {
        m_current->AddControlPoint();
        Repaint();
        return;
    }
    CanvasShapes* before = m_current;
    StartNewGraphic();
    // StartNewGraphic may return without creating anything, for instance with no plug-in or no
    // layer. The comparison keeps the text editor untouched in that case.
    if (m_current && m_current != before) {
        const GRAPHICS_PLUGIN_INFO info = CurrentPlugin()->GetToolInfo();
        if (info.type == CanvasShapes::TEXT)
            ShowTextEditor(m_current);
        else
            HideTextEditor();
    }
    Repaint();
}

void GraphicsDrawManager::StartNewGraphic()
{
    GraphicsPluginBase* plugin = CurrentPlugin();
    if (!plugin || !m_layer)
        return;
    // One calibration line exists per process, and starting any kind of graphic removes it, even
    // if the plug-in then creates nothing. The deletion runs on the owning manager because
    // ForgetGraphic clears only the m_current of the manager it is called on.
    if (calibrationGraphic) {
        // Only the former calibration line goes, from its own layer.
        GraphicsDrawManager* owner = calibrationOwner;
        CanvasShapes* old = calibrationGraphic;
        if (owner)
            owner->DestroyOutright(old);
        calibrationGraphic = nullptr;
        calibrationOwner = nullptr;
        m_changed = true;
        HideTextEditor();
        if (owner && owner != this)
            owner->Repaint();
    }
    CanvasShapes* item = plugin->CreateGraphics(nullptr);
    if (!item)
        return;
    // This must come before the first AddControlPoint, since the press point is reached through
    // this pointer.
    item->SetCurrentGraphicsOperate(&m_operate);
    if (m_current)
        m_current->SetControlPointsChecked(false);
    m_current = item;
    if (m_scene)
        m_scene->addItem(item);
    m_layer->graphics.append(item);
    // The count is not lowered on deletion, so numbers are not reused before Reset: after three
    // graphics, deleting the second still makes the next one number 4.
    ++m_count;
    item->SetGraphicsName(QString(), m_count);
    item->SetLayerIndex(m_layer->index);
    item->SetDrawProperty(GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty(),
                          GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty());
    item->UpdateScaleFactor();
    item->AddControlPoint();
    if (item->GetGraphicsType() == CanvasShapes::CALIBRATION) {
        calibrationGraphic = item;
        calibrationOwner = this;
    }
    m_changed = true;
}

void GraphicsDrawManager::DrawMove(const QPointF& scenePoint)
{
    if (!IsGraphicsDrawing() || !m_current)
        return;
    // Only the current point moves; pressPoint keeps the last press or release position.
    m_operate.currentPoint = scenePoint;
    m_current->AddMouseMovePoint();
    Repaint();
}

void GraphicsDrawManager::DrawRelease(const QPointF& scenePoint)
{
    if (!IsGraphicsDrawing() || !m_current)
        return;
    m_operate.pressPoint = scenePoint;
    m_operate.currentPoint = scenePoint;
    m_current->AddControlPoint();
    Repaint();
}

// A Text graphic opens its editor whether or not it is still being drawn; points are finished only
// during drawing.
void GraphicsDrawManager::DoubleClick(const QPointF& scenePoint)
{
    if (!m_current)
        return;
    if (m_current->GetGraphicsType() == CanvasShapes::TEXT)
        ShowTextEditor(m_current);
    if (IsGraphicsDrawing()) {
        m_operate.pressPoint = scenePoint;
        m_operate.currentPoint = scenePoint;
        m_current->FinishCtrlPoint(scenePoint);
        Repaint();
    }
}

bool GraphicsDrawManager::AbandonDrawing()
{
    if (!IsGraphicsDrawing())
        return false;
    DeleteCurrentGraphicsOutright();
    m_operate.drawState = 1;
    Repaint();
    return true;
}

void GraphicsDrawManager::KeyFinish()
{
    if (m_current)
        m_current->KeyFinishCtrlPoint();
    Repaint();
}

void GraphicsDrawManager::SetCurrentGraphics(CanvasShapes* item, GaugeDesk* desk)
{
    if (IsGraphicsDrawing())
        return;
    if (item != m_current) {
        // The layer switch comes before m_current is set, because SetLayer clears m_current when
        // the layer changes.
        desk->SetCurrentLayer(item->GetLayerIndex());
        if (m_current)
            m_current->SetControlPointsChecked(false);
        m_current = item;
        item->SetControlPointsChecked(true);
        FollowWithTextEditor(item);
        // The item's style becomes the shared default, which StartNewGraphic gives to the next new
        // graphic.
        GraphicsDrawPropertyManager::GetInstance()->SetGraphicsDrawProperty(item->GetGraphicsDrawProperty());
        GraphicsDataDrawPropertyManager::GetInstance()->SetGraphicsDataDrawProperty(
            item->GetDataDrawProperty());
    }
    // This stands outside the comparison above, so in delete mode a click on the graphic that is
    // already current removes it too.
    if (Config()->IsGraphicsDeleteChecked()) {
        DeleteCurrentGraphicsWithUndo();
        Config()->NotifyMeasureGraphicsListChanged();
    }
    Repaint();
}

void GraphicsDrawManager::DeleteCurrentGraphicsWithUndo()
{
    if (!m_current)
        return;
    CanvasShapes* item = m_current;
    item->hide();
    Detach(item);
    // Only a finished graphic can be undone. One still being drawn is destroyed, as restoring it
    // would bring back a half-made shape.
    if (m_operate.drawState == 1) {
        m_undo.append(item);
        m_current = nullptr;
        if (textEditor && textEditor->GetGraphics() == item) {
            textEditor->BindGraphics(nullptr);
            textEditor->hide();
        }
    } else {
        ForgetGraphic(item);
        delete item;
    }
    m_current = nullptr;
    m_changed = true;
    m_operate.drawState = 1;
    HideTextEditor();
}

void GraphicsDrawManager::DeleteCurrentGraphicsOutright()
{
    if (m_current)
        DestroyOutright(m_current);
    m_current = nullptr;
    m_changed = true;
    HideTextEditor();
}

// Null stands for the current graphic. Any other item is removed without disturbing the current
// one.
void GraphicsDrawManager::DeleteGraphics(CanvasShapes* item)
{
    if (!item) {
        const bool drawing = IsGraphicsDrawing();
        DeleteCurrentGraphicsOutright();
        if (drawing)
            m_operate.drawState = 1;
    } else if (item == m_current) {
        DeleteCurrentGraphicsOutright();
    } else {
        DestroyOutright(item);
        m_changed = true;
    }
    Repaint();
}

void GraphicsDrawManager::DeleteCalibrationGraphics()
{
    if (!calibrationGraphic)
        return;
    // The owner is copied first because DestroyOutright, through ForgetGraphic, clears the static
    // pointers, and the owner is still needed for the repaint.
    GraphicsDrawManager* owner = calibrationOwner;
    if (owner)
        owner->DestroyOutright(calibrationGraphic);
    calibrationGraphic = nullptr;
    calibrationOwner = nullptr;
    m_changed = true;
    HideTextEditor();
    if (owner)
        owner->Repaint();
}

void GraphicsDrawManager::UnDeleteGraphics()
{
    if (!m_undo.isEmpty()) {
        // An unfinished drawing gives way to the restored graphic and does not enter the undo
        // list; with an empty list it is left alone.
        if (IsGraphicsDrawing() && m_current) {
            CanvasShapes* drawing = m_current;
            drawing->hide();
            Detach(drawing);
            ForgetGraphic(drawing);
            delete drawing;
            m_operate.drawState = 1;
        }
        if (m_current)
            m_current->SetControlPointsChecked(false);
        // Last deleted, first restored: after deleting A and then B, the first call returns B.
        CanvasShapes* item = m_undo.takeLast();
        m_current = item;
        // The graphic goes into the layer in use now, not the one it was deleted from, hence the
        // new layer index.
        LAYER_INFO* layer = m_layer ? m_layer : m_layers->Current();
        if (layer) {
            item->SetLayerIndex(layer->index);
            layer->graphics.append(item);
        }
        if (m_scene)
            m_scene->addItem(item);
        item->setVisible(true);
        item->SetControlPointsChecked(true);
    }
    m_changed = true;
    FollowWithTextEditor(m_current);
    Repaint();
}

// The current graphic is only let go, since its layer owns it, whereas undo items are owned here
// and deleted.
void GraphicsDrawManager::Reset()
{
    if (calibrationOwner == this) {
        calibrationGraphic = nullptr;
        calibrationOwner = nullptr;
    }
    m_current = nullptr;
    for (CanvasShapes* item : m_undo) {
        ForgetGraphic(item);
        delete item;
    }
    m_undo.clear();
    m_count = 0;
    m_changed = false;
    HideTextEditor();
}

// ---- text editor --------------------------------------------------------------

void GraphicsDrawManager::ShowTextEditor(CanvasShapes* item)
{
    if (!item)
        return;
    // The QPointer turns null when the parent widget destroys the dialog, so a later call builds a
    // new one.
    if (textEditor)
        textEditor->hide();
    else
        textEditor = new TextEditDialog(GaugeDesk::GetParentWidget());
    textEditor->BindGraphics(item);
    textEditor->show();
    textEditor->PlaceNextTo(item, SceneView::ViewOf(m_scene), GaugeDesk::GetParentWidget());
}

void GraphicsDrawManager::HideTextEditor()
{
    if (textEditor)
        textEditor->hide();
}

void GraphicsDrawManager::FollowWithTextEditor(CanvasShapes* item)
{
    if (item && item->GetGraphicsType() == CanvasShapes::TEXT && textEditor && textEditor->isVisible())
        ShowTextEditor(item);
    else
        HideTextEditor();
}
