#pragma once
// The measurement controller of one image view: the graphics of its scene in
// layers, the ruler, grid and scale bar overlays, manual class counting, the
// process-wide tool mode with its cursors, the tool plug-ins and the
// calibration password lock. The scene's parent object is the view. All
// operations run on the GUI thread.
#include <QCursor>
#include <QList>
#include <QGraphicsScene>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

#include "CanvasShapes.h"
#include "LayerManager.h"
#include "gaugedesk_export.h"

class ClassCountManager;
class GraphicsDrawManager;
class GraphicsPluginBase;
class GridGraphics;
class PasswordManager;
class QGraphicsView;
class QMouseEvent;
class QWidget;
class RulerGraphics;
class ScaleGraphics;

class GAUGEDESK_EXPORT GaugeDesk : public QObject
{
    Q_OBJECT

public:
    explicit GaugeDesk(QGraphicsScene* scene);
    ~GaugeDesk() override;

    static GaugeDesk* GetCurrentGaugeDesk();
    static void SetCurrentGaugeDesk(GaugeDesk* desk);
    static void SetParentWidget(QWidget* parent);
    static QWidget* GetParentWidget();
    static const QList<GaugeDesk*>& GetGaugeDeskList();

    ClassCountManager* GetClassCountManager() const { return m_classCounter; }
    ScaleGraphics* GetScaleGraphics() const { return m_scale; }
    RulerGraphics* GetRulerGraphics() const { return m_ruler; }
    GridGraphics* GetGridGraphics() const { return m_grid; }
    QGraphicsScene* GetScene() const { return m_scene; }
    QGraphicsView* GetView() const;
    QCursor GetCursor() const;
    QSizeF GetSceneSize() const;
    void UpdateGraphicsViews();
    static void UpdateAllGraphicsViews();

    // Tool mode (0 none, 1 draw, 2 select, 3 delete) and cursors.
    static void SetGraphicsToolState(bool on);
    static void SetGraphicsSelectState(bool on);
    static void SetGraphicsDeleteState(bool on);
    static bool IsMeasuring();
    static void SetMeasureCursor();
    static void SetMeasureCursor(bool draw);

    // Layers.
    void CreateLayer(const QString& name);
    void DeleteLayer(int index);
    bool DeleteAllLayers();
    bool SetCurrentLayer(int index);
    bool SetLayerName(int index, const QString& name);
    bool SetLayerVisible(int index, bool visible);
    int GetLayerCount() const;
    QString GetLayerName(int index) const;
    LAYER_PROPERTY GetLayerProperty(int index) const;
    void GetAllLayerProperty(QList<LAYER_PROPERTY>& list) const;

    // Overlays, scale and class counting.
    void AddMeasureToolItem();
    static void ShowMeasureRuler(bool visible);
    static void ShowMeasureScale(bool visible);
    static void ShowMeasureGrid(bool visible);
    void ResetRulerPos();
    double GetAutoScaleLength();
    static void UpdateAllScalePosition();
    bool IsGraphicsSelected() const;
    bool IsMeasureShowing() const;
    // The factor between the current calibration's resolution and this
    // scene, given to every graphic and overlay; when the graphics' values
    // change by it, the list-changed signal tells the tables. Every manager
    // runs SetAllGraphicsScaleFactor on each change of the current
    // calibration (notification 10).
    void SetScaleFactor();
    float GetScaleFactorValue() const { return m_scaleFactor; }
    static void SetAllGraphicsScaleFactor();
    void SetCurrentCalibration(int index);
    static void UpdateAllClassCountGraphics();

    // Drawing with the mouse and the finishing key.
    void mousePressEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event);
    // A drawing press followed by a drag: the release places the graphic's
    // next point where the mouse lets go, as a press there would (a line is
    // drawn by a drag as by two clicks). A release where the press was does
    // nothing.
    void mouseReleaseEvent(QMouseEvent* event);
    void mouseDoubleClickEvent(QMouseEvent* event);
    void KeyFinishGraphicsDraw();

    // Graphics.
    CanvasShapes* GetCurrentGraphics() const;
    QString GetCurrentGraphicsName() const;
    void SetCurrentGraphicsName(const QString& name);
    void SetCurrentGraphics(void* item);
    void SetCurrentGraphicsDrawProperty(GRAPHICS_DRAW_PROPERTY graphics,
                                        GRAPHICS_DATA_DRAW_PROPERTY data);
    static void SetAllMgrDrawProperty(GRAPHICS_DRAW_PROPERTY graphics,
                                      GRAPHICS_DATA_DRAW_PROPERTY data);
    void DeleteCurrentGraphics();
    void DeleteGraphics(CanvasShapes* item);
    void DeleteCalibrationGraphics();
    void UnDeleteGraphics();
    bool IsGraphicsDrawing() const;
    // A graphic being drawn is deleted outright (nothing else is touched):
    // another image shown takes no measurement begun on the one before.
    void AbandonGraphicsDraw();
    bool IsGraphicsDrawChange() const;
    int GetGraphicsCount() const;
    void GetAllGraphicsDataInfo(QList<QStringList>& rows) const;
    void GetAllMetricsFlowData(QList<METRICS_FLOW_DATA*>& list) const;
    void SetGraphicsDataType(int index, const QString& name);
    void SetGraphicsTolerance(int index, double tolerance);

    // Tool plug-ins.
    static void Init();
    static QList<GraphicsPluginBase*>* GetGraphicsPluginsList();
    // The plug-in choice is process-wide: callable with or without a manager.
    static void SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE type);
    static void SetCurrentGraphicsPlugin(int index);
    QStringList GetDataTypeNameList(const QString& graphicsTypeName) const;
    static GraphicsPluginBase* FindGraphicsPlugin(int type);
    static GraphicsPluginBase* GetCurrentGraphicsPlugin();

    // Calibration password lock.
    static bool PasswordCheck(QWidget* parent);
    static void SavePassword(const QString& password, const QString& hint);
    // Removes the password once the present one has been entered; true when
    // no password is stored afterwards.
    static bool PasswordReset(QWidget* parent = nullptr);
    static PasswordManager* GetPasswordManager();

    // Annotation file (INI): the layers above the background with their shown
    // graphics. Saving writes nothing while graphics are combined into saved
    // images; false when nothing was written. Loading appends the stored
    // layers behind the present ones (renumbered to their new places) and
    // gives every graphic this manager's drawing record, so that it can be
    // selected and dragged. A stored graphic whose tool is not loaded is
    // skipped with a line in messages; a missing or damaged file loads
    // nothing, leaves the scene as it was and returns false with the reason.
    bool SaveAllGraphics(const QString& path);
    bool LoadAllGraphics(const QString& path, QStringList* messages = nullptr);

    // Measurement data export. SaveToExcel appends the current graphic's
    // value rows below the last used row of the workbook's first sheet
    // (a header row first on an empty sheet). TemplateExportMeasureData fills
    // the tag's cell and those below it in an open QXlsx::Document. The
    // combined image is the whole scene rendered on a transparent picture,
    // its format taken from the file suffix. Each returns false when nothing
    // was written.
    bool SaveToExcel(const QString& path);
    void TemplateExportMeasureData(void* document, int row, int column, const QString& tag);
    bool SaveGraphicsCombinedImage(const QString& path);
    // Template cells: a text of "#" or "##" followed by a data type's English
    // name asks for export; the tag is valid when the name is known.
    static bool IsNeedExport(const QString& text);
    bool IsTemplateExportTag(const QString& tag) const;

    // For the drawing manager: points it at a layer (abandons a drawing).
    void PointDrawManagerAt(LAYER_INFO* layer);
    GraphicsDrawManager* GetDrawManager() const { return m_drawManager; }
    LayerManager* GetLayerManager() const { return m_layers; }

private:
    void ShowRuler(bool visible);
    void ShowScale(bool visible);
    void ShowGrid(bool visible);
    static void SetCursor(const QCursor& cursor);
    void SetSingleMgrCursor(const QCursor& cursor);
    void DestroyLayer(int index);
    void EmitListChanged() const;
    QPointF MapToScene(QMouseEvent* event) const;
    QString GetDataTypeName(const QString& tag) const;
    QString GetReplaceTag(const QString& tag) const;
    void GetTemplateExportList(QStringList& out, const QString& tag) const;

    ClassCountManager* m_classCounter = nullptr; // owned
    LayerManager* m_layers = nullptr;            // owned
    GraphicsDrawManager* m_drawManager = nullptr; // owned
    // Not owned (its parent is the view); null once the scene is gone, which
    // may happen before this desk is destroyed.
    QPointer<QGraphicsScene> m_scene;
    RulerGraphics* m_ruler = nullptr;            // owned
    ScaleGraphics* m_scale = nullptr;            // owned
    GridGraphics* m_grid = nullptr;              // owned
    float m_scaleFactor = 1.0f;
    // Where the last left press in draw mode was, in view pixels; cleared by
    // the release.
    bool m_drawPressed = false;
    QPoint m_drawPressPos;

    static QList<GaugeDesk*> gaugeDeskList;
    static GaugeDesk* currentGaugeDesk;
    static QWidget* parentWidget;
};
