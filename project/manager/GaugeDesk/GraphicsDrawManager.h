#pragma once
// Runs the drawing of measurement graphics on one scene: turns the view's
// mouse events into control points of a new graphic made by the current tool
// plug-in, keeps the current graphic, deletes graphics with an undo list and
// restores them. Owned by its GaugeDesk. GUI thread only.
#include <QGraphicsScene>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include "GraphicsOperate.h"
#include "gaugedesk_export.h"

class CanvasShapes;
class GraphicsPluginBase;
class LayerManager;
class TextEditDialog;
struct LAYER_INFO;

class GAUGEDESK_EXPORT GraphicsDrawManager : public QObject
{
public:
    GraphicsDrawManager(QGraphicsScene* scene, LayerManager* layers);
    ~GraphicsDrawManager() override;

    // The layer new graphics go into. A different layer abandons a graphic
    // being drawn and releases the current graphic.
    void SetLayer(LAYER_INFO* layer);
    LAYER_INFO* GetLayer() const { return m_layer; }

    // Left press in draw mode (layer already chosen), move, double click.
    void DrawPress(const QPointF& scenePoint);
    void DrawMove(const QPointF& scenePoint);
    // The release of a drag in draw mode: the graphic being drawn takes its
    // next point there; nothing when none is being drawn.
    void DrawRelease(const QPointF& scenePoint);
    void DoubleClick(const QPointF& scenePoint);
    // Right press in draw mode: abandons a graphic being drawn; false when
    // none was being drawn.
    bool AbandonDrawing();
    void KeyFinish();

    CanvasShapes* GetCurrentGraphics() const { return m_current; }
    // Makes item current (select mode) or deletes it with undo (delete mode).
    void SetCurrentGraphics(CanvasShapes* item, class GaugeDesk* desk);
    void DeleteCurrentGraphicsWithUndo();
    void DeleteCurrentGraphicsOutright();
    void DeleteGraphics(CanvasShapes* item);
    void DeleteCalibrationGraphics();
    void UnDeleteGraphics();
    bool IsGraphicsDrawing() const;
    bool IsChanged() const { return m_changed; }
    int UndoCount() const { return m_undo.size(); }
    CURRENT_GRAPHICS_OPERATE* GetOperate() { return &m_operate; }

    // Calibration pointer (when this manager's), current graphic, undo list,
    // count and changed flag cleared; text editor hidden.
    void Reset();
    // Drops every reference this manager or the process-wide state holds to
    // a graphic that is about to be destroyed by its layer.
    void ForgetGraphic(CanvasShapes* item);

    // Process-wide state of all drawing managers.
    static QList<GraphicsPluginBase*>& Plugins();
    static bool& PluginsLoaded();
    static GraphicsPluginBase*& CurrentPlugin();
    static CanvasShapes* CalibrationGraphic() { return calibrationGraphic; }
    static TextEditDialog* TextEditor();
    // Shows the text editor for a Text graphic next to it (creates it once).
    void ShowTextEditor(CanvasShapes* item);
    static void HideTextEditor();
    // Moves a visible editor to item when that is a Text graphic, else hides it.
    void FollowWithTextEditor(CanvasShapes* item);

private:
    void StartNewGraphic();
    // Removes item from the layer that holds it and from the scene.
    void Detach(CanvasShapes* item);
    void DestroyOutright(CanvasShapes* item);
    void Repaint();

    CanvasShapes* m_current = nullptr;   // not owned: its layer owns it
    QList<CanvasShapes*> m_undo;         // owned; out of every layer and the scene
    bool m_changed = false;
    QPointer<QGraphicsScene> m_scene;   // not owned; null once the scene is gone
    LayerManager* m_layers = nullptr;    // not owned (the GaugeDesk's)
    LAYER_INFO* m_layer = nullptr;       // not owned
    int m_count = 0;
    CURRENT_GRAPHICS_OPERATE m_operate;

    static CanvasShapes* calibrationGraphic;        // the last calibration line started
    static GraphicsDrawManager* calibrationOwner;   // the manager whose layer holds it
    // One per process, created on first use; a child of the parent widget.
    static QPointer<TextEditDialog> textEditor;
};
