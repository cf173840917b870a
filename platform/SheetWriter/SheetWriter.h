#pragma once
// Stand-in for the maker's report library: the report view manager of one
// graphics scene, as far as the capture pipeline, the coordinator and the
// views use it. It lives on the GUI thread (the thread of its scene).
#include "sheetwriter_export.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QVector>

class GaugeDesk;
class QGraphicsScene;
class QMouseEvent;

class SHEETWRITER_EXPORT SheetWriter : public QObject
{
    Q_OBJECT
public:
    // The view manager of `scene`; with a null `desk` it makes the scene's
    // measurement manager itself (and owns it).
    explicit SheetWriter(QGraphicsScene* scene, GaugeDesk* desk = nullptr, QObject* parent = nullptr);
    ~SheetWriter() override;

    // Written by the view that shows the scene: the image pixel under the
    // pointer and the current display scale; read back by the view stacks.
    QPoint pos;
    float scale = 1.0f;

    QGraphicsScene* GetScene() const { return scene; }
    virtual GaugeDesk* GetGaugeDesk() const { return desk; }

    // The ROI rectangles of the view (scene coordinates).
    QVector<QRectF> GetROIRectVector() const;
    void SetROIRectVector(const QVector<QRectF>& rects);

    // ROI selection: the selected rectangle's index (-1 for none) and its
    // rectangle with the analysis option; false when nothing is selected.
    int GetSelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index);
    bool GetSelectedItemInfo(int& index, QRectF& rect, int& value) const;
    void SetROIAnalysisOption(int value) { roiOption = value; }
    // Removes every ROI rectangle and the selection.
    void ClearROIItems();
    // Drops every ROI rectangle, the selection and the line profile (a new
    // picture size makes them meaningless).
    void ClearAll();

    // Line profile: on/off, graphic type (0 line, 1 rectangle) and its two
    // end points in scene coordinates.
    bool IsLineProfileChecked() const { return lineProfileChecked; }
    void SetLineProfileChecked(bool checked);
    int GetLineProfileGraphicsType() const { return lineProfileType; }
    void SetLineProfileGraphicsType(int type) { lineProfileType = type; }
    QLineF GetLineProfileLine() const { return lineProfileLine; }
    // Sets the end points and reports a finished line-profile graphic.
    void SetLineProfileLine(const QLineF& line);
    // A press while the line profile is on starts a new line at the press.
    void LineProfileMousePressEvent(QMouseEvent* event);

    // Mouse-hover over one of the manager's own items, and an item pressed.
    bool IsMouseHover() const { return mouseHover; }
    void SetMouseHover(bool value) { mouseHover = value; }
    bool GetItemIsPressed() const { return itemPressed; }
    void SetItemIsPressed(bool value) { itemPressed = value; }

    // Draws the scene's measurement graphics (everything in the scene, with
    // the scene's origin at the picture's top-left pixel) over `image`, in
    // place. Runs on the GUI thread; called from another thread it waits
    // until the GUI thread has drawn. False for a null image or when the GUI
    // thread is gone.
    bool GetGraphicsViewImageSynchronous(QImage& image);
    // The view as the user sees it: the scene's rectangle rendered on the
    // GUI thread (waiting for it when called from another thread). A null
    // image for an empty scene or when the GUI thread is gone.
    QImage GetGraphicsViewImageSynchronous();

    // Brush hand-shake with the view: requests and their answers.
    int GetFinishedBrushCount() const { return finishedBrushes; }

    // The process-wide analysis type: 3 while a measuring tool, the select or
    // delete mode, a calibration line or a metrics-flow recipe is active, 5
    // while manual class counting is on, 0 otherwise. A change posts
    // notification 80 once, from the GUI thread's event loop after the caller
    // has returned (several changes before it runs post one). Reading is safe
    // from any thread; set it on the GUI thread.
    static int GetAnalysisType();
    static void SetAnalysisType(int type);

signals:
    void signalFinishLineProfileGraphics();
    void signalSetLineProfileState(bool value);
    void signalROIAnalysisIndexChange();
    void signalExportAllROIAnalysisInfo(const QVector<QRectF> rects);
    void signalSetBrush();

public slots:
    void slotFinishSetBrush();
    // The picture the view shows under the scene's graphics (the live frame
    // of the camera view); the view image is drawn over it.
    void slotSetViewPicture(QImage picture);

protected:
    // The picture under the graphics; a null picture renders the scene alone.
    virtual QImage ViewPicture() const { return viewPicture; }

private:
    Q_INVOKABLE bool DrawOver(QImage* image);
    Q_INVOKABLE QImage RenderView();

    QGraphicsScene* scene;
    GaugeDesk* desk;
    bool ownsDesk;
    QVector<QRectF> roiRects;
    int selectedIndex = -1;
    int roiOption = 0;
    bool lineProfileChecked = false;
    int lineProfileType = 0;
    QLineF lineProfileLine;
    bool mouseHover = false;
    bool itemPressed = false;
    int finishedBrushes = 0;
    QImage viewPicture;
};
