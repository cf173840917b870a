#pragma once
// The report view manager of one graphics scene, as far as the capture
// pipeline, the coordinator and the views use it. It lives on the GUI thread
// (the thread of its scene).
#include "sheetwriter_export.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPoint>
#include <QList>
#include <QString>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>

class BoxShapes;
class GaugeDesk;
class QGraphicsItem;
class QGraphicsScene;
class QMouseEvent;
class QPrinter;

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

    // Line profile, one mode for all views: on/off and the graphic type
    // (0 line, 1 rectangle) of the next profile graphic. Switching it sends
    // every view's signalSetLineProfileState (on only where a graphic is
    // drawn).
    static bool IsLineProfileChecked();
    static void SetLineProfileChecked(bool checked);
    static int GetLineProfileGraphicsType();
    static void SetLineProfileGraphicsType(int type);
    // Removes the line-profile graphic of every view.
    static void DeleleAllLineProfileGraphics();
    // This view's profile graphic: its two end points in scene (image pixel)
    // coordinates; a null line when none is drawn.
    QLineF GetLineProfileLine() const { return lineProfileLine; }
    // Sets the end points and reports a finished line-profile graphic.
    void SetLineProfileLine(const QLineF& line);
    // A press while the line profile is on starts a new line at the press.
    void LineProfileMousePressEvent(QMouseEvent* event);
    // A move after such a press drags the line's end point to the pointer;
    // nothing before a press or while line profile is off.
    void LineProfileMouseMoveEvent(QMouseEvent* event);
    // False suspends, true resumes the profile updates of this view (resumed
    // only while line profile is on and a graphic is drawn).
    void SetLineProfileState(bool value);

    // Analysis kind shared by all views: 0 none, 1 ROI analysis, 2 line
    // profile, 3 measurement, 5 class counting. A change posts notification
    // 80 (AnalysisTypeChanged).
    static int GetAnalysisType();
    static void SetAnalysisType(int type);

    // ---- ROI analysis ----------------------------------------------------
    // The view's numbered ROI rectangles (never null). The calls below keep
    // the rectangle list and selection above in step with them.
    BoxShapes* GetROIItems() const { return roiItems; }
    void AddROIItem();
    // Both take a 0-based index; -1 (or any index out of range) selects none.
    void DeleteROIItem(int index);
    void SelectCurrentROIItem(int index);
    // Colour channel of the statistics: 0 all, 1 red, 2 green, 3 blue, -1 none.
    // Also the histogram option of the camera's ROI statistics.
    virtual void SetSelectedChannel(int channel);
    int selectedChannel = 0;
    // (-1, 0) ends ROI analysis; (0, 0) refreshes the statistics of the
    // selected rectangle. The camera view's manager passes it on as the
    // rectangle selection (signalROIAnalysisIndexChange); false when nothing
    // is analysed.
    virtual bool SetROIAnalysisInfo(int index, int option);
    // Exports the statistics of all rectangles (the file is chosen by a save
    // dialog of the receiver of signalExportAllROIAnalysisInfo).
    virtual void ExportAllROIAnalysisInfo();
    // True for the live camera view's manager.
    virtual bool isDynamicManager() const { return true; }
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

    // ---- Report templates --------------------------------------------------
    // Writes the workbook `path` from the report template `templateName` (a
    // file of the report templates folder): every cell of the template is
    // kept, and the measurement data titles and the data rows of this view's
    // measurement manager follow below the used rows of its first sheet.
    // False, writing nothing, for a name outside the folder, a missing or
    // unreadable template or a workbook that cannot be written.
    bool TemplateExportReport(const QString& templateName, const QString& path);

    // The file name of what the view shows (empty for the live view).
    virtual QString GetFileName() const { return QString(); }

    // ---- Reports (SheetWriterReport.cpp) -------------------------------------
    // The report of this view from the report settings (ReportConfigManager):
    // project, sample and user names, notes, the image name and the date;
    // with "image information" the picture's size and the view as the user
    // sees it, with "measure data" the measurement rows, with "class
    // counting" the class table. ExportReport asks for the workbook with a
    // save dialog (false when cancelled); PrintReport asks for a printer.
    // Both report a failure to the user themselves.
    bool ExportReport();
    bool PrintReport();
    // Writes the report workbook to `path`; false when it cannot be written.
    bool WriteReport(const QString& path);
    // Asks for the printer of PrintReport: true prints. The default is the
    // print dialog over the active window.
    void SetPrinterChooser(std::function<bool(QPrinter*)> chooser);
    // The files a batch export offers: first the select-all entry, then the
    // files of this view (the opened images of a still-image view, none for
    // the live view).
    void GetFileNameList(QStringList& list) const;
    static QString SelectAllEntry();
    // One workbook per listed file into `folder`, each the template
    // `templateName` filled for that file and named after it ("name.tif"
    // gives "name.xlsx"; a name already there gets "_2", "_3", ...). The
    // select-all entry and empty names are skipped. False when the template
    // or the folder is unusable or a workbook could not be written; every
    // workbook that could be written is.
    bool BatchExportReport(const QStringList& fileNames, const QString& folder, const QString& templateName);

    // Brush hand-shake with the view: requests and their answers.
    int GetFinishedBrushCount() const { return finishedBrushes; }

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
    // Copies the rectangles and the selection of the ROI items into the
    // rectangle list and its selection.
    void SyncROIItems();
    // The picture under the graphics; a null picture renders the scene alone.
    virtual QImage ViewPicture() const { return viewPicture; }
    // The full paths of the files a batch report can be made of.
    virtual QStringList ReportFilePaths() const { return QStringList(); }
    // The size of the picture the view shows (the scene's size without one).
    QSize ReportImageSize() const;

private:
    Q_INVOKABLE bool DrawOver(QImage* image);
    Q_INVOKABLE QImage RenderView();

    QGraphicsScene* scene;
    GaugeDesk* desk;
    bool ownsDesk;
    QVector<QRectF> roiRects;
    int selectedIndex = -1;
    int roiOption = 0;
    QLineF lineProfileLine;
    bool mouseHover = false;
    bool itemPressed = false;
    int finishedBrushes = 0;
    QImage viewPicture;
    std::function<bool(QPrinter*)> printerChooser;

    // Line-profile graphic and ROI rectangles (analysis, SheetWriterAnalysis.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RemoveLineProfileGraphic();
    void ShowLineProfileGraphic();
    BoxShapes* roiItems = nullptr;
    QGraphicsItem* lineProfileItem = nullptr;
    bool lineProfileDrawing = false;
    static QList<SheetWriter*> instances;
    static bool lineProfileChecked;
    static int lineProfileType;
    static int analysisType;
};
