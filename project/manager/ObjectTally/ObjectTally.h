#pragma once
// The manager of automatic object counting on one still image: a wizard of
// steps (0 off, 1 region, 2 segmentation, 3 cutting, 4 objects) that owns the
// working image, the region and object masks, the graphics items it puts on
// the counting scene and the feature filters. GUI thread only; the automatic
// cut runs on AutoCutManager's thread on a copy of the object mask, and every
// operation that writes the mask is refused while it runs.
#include "objecttally_export.h"

#include "CountingTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <vector>

class PixelModel;
class QGraphicsLineItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QGraphicsView;
class QBrush;
class QPen;
class QMouseEvent;
class TargetDrawPropertyManager;

class OBJECTTALLY_EXPORT ObjectTally : public QObject
{
    Q_OBJECT
public:
    enum OBJECT_DATA_TYPE {
        OBJECT_AREA = 0,
        OBJECT_PERIMETER,
        OBJECT_RADIUS,
        OBJECT_DIAMETER,
        OBJECT_ROUNDNESS,
        OBJECT_CENTER_X,
        OBJECT_CENTER_Y,
        OBJECT_LONG_AXIS,
        OBJECT_SHORT_AXIS,
        OBJECT_DIRECTION,
        OBJECT_INTEGRAL,
        OBJECT_STANDARD_DEVIATION,
        OBJECT_MEAN_GRAY,
        OBJECT_MAX_GRAY,
        OBJECT_MIN_GRAY
    };
    struct OBJECT_DATA_RANGE
    {
        bool enabled = false;
        double minValue = 0.0;
        double maxValue = 10000000.0;
    };

    static ObjectTally* GetInstance();
    ~ObjectTally() override;

    // --- Counting I: steps, region, segmentation, mouse, items -------------------------
    void SetPixelModel(PixelModel* model) { pixelModel = model; }
    void SetGraphicsScene(QGraphicsScene* scene) { graphicsScene = scene; }
    QGraphicsScene* GetGraphicsScene() const { return graphicsScene; }
    void SetOriginGraphicsScene(QGraphicsScene* scene) { originGraphicsScene = scene; }
    // Sets up, ahead of the first count, what does not depend on the
    // picture: the working memory of a count is touched in the background
    // and kept in the heap, the font of the object numbers is found and laid
    // out once, the calibration is loaded, and once the memory is ready the
    // number items of the first kNumberStock objects are made in small
    // batches while the event loop is idle. Only the first call does
    // anything; the counting pane calls it whenever it is shown.
    void Prepare();
    // True once the working memory prepared in the background is ready and
    // the number items are in stock.
    bool IsPrepared() const;
    void SetAutoCountStep(int step);
    int GetAutoCountStep() const { return autoCountStep; }
    void Back(int step);
    bool IsAutoCountStart() const { return autoCountStep != 0; }
    // Whether the mouse handlers take the counting view's events now: a
    // region being drawn, a manual cut line, the objects' step. The view
    // does not pan meanwhile.
    bool IsConsuming() const;
    void SetRegionType(int type);
    // True when the region of the last segmentation holds no pixel (a
    // rectangle or polygon region of which nothing was drawn).
    bool IsRegionEmpty() const;
    void SetSegmentMode(int mode);
    void SetLowThreshold(int value);
    void SetHighThreshold(int value);
    void GetThreshold(int& low, int& high) const;
    // `histogram` has 65536 entries; the third argument is not touched.
    void GetHistogramData(int type, int* histogram, int&, int& peak, int& depth);
    void MorphologyOperation(int type);
    void FillHole();
    void SetDisplayMode(int mode) { displayMode = mode; }
    void SetDrawChecked(bool checked) { drawChecked = checked; }
    void SetBoundProcessState(int state) { boundProcessState = state != 0; }
    bool mousePressEvent(QMouseEvent* event);
    bool mouseMoveEvent(QMouseEvent* event);
    bool mouseReleaseEvent(QMouseEvent* event);
    bool mouseDoubleClickEvent(QMouseEvent* event);
    void HighlightObject(const QPointF& point);
    void HighlightObject(int index);
    void HighlightObject(QGraphicsScene* scene, void* item);
    void DeleteTargetItem();
    TARGET_DRAW_PROPERTY GetTargetDrawProperty() const;
    void SetTargetDrawProperty(TARGET_DRAW_PROPERTY property);
    void SetDefaultTargetDrawProperty();

    // --- Counting II: features, filters, tables, report, cutting --------------------------
    void TargetDataFilterAndDisplay();
    void DeleteObjectData(int index);
    void AddDataType(const QString& name);
    void DeleteDataType(const QString& name);
    void ModifyDataMinValue(const QString& name, double value);
    void ModifyDataMaxValue(const QString& name, double value);
    void SetDefaultDataRange();
    void GetAllDataTypeName(QStringList& names) const;
    void GetDataRangeList(QList<QStringList>& rows) const;
    void GetObjectData(QList<QStringList>& rows) const;
    void GetStatisticsData(QList<QStringList>& rows) const;
    // Writes the three-sheet workbook; false (logged) when it cannot be written.
    bool ExportReport(const QString& path);
    void SetObjectCutMode(int mode);
    int GetObjectCutMode() const { return objectCutMode; }
    void AutoCutFinished();
    // The end of an automatic cut whose result is not taken (the counting
    // it was started for was left meanwhile): the mask stays as it is and
    // cutting may start again.
    void AutoCutDropped();
    static double GetObjectDataValue(OBJECT_DATA_TYPE type, const parResult& result);

    // --- Read access for the panes and tests -------------------------------------------
    const cv::Mat& GetSourceMat() const { return srcMat; }
    const cv::Mat& GetRegionMat() const { return regionMat; }
    const cv::Mat& GetObjectMat() const { return objectMat; }
    const std::vector<std::vector<cv::Point>>& GetShowContourList() const { return showContourList; }
    const std::vector<parResult>& GetShowParResultList() const { return showParResultList; }
    const std::vector<parResult>& GetParResultList() const { return parResultList; }
    // The objects that the last detection found on the image border and
    // left out (border processing on); 0 before a detection.
    int GetBorderObjectCount() const { return borderObjectCount; }
    // True when one object of the mask covers more than half of the region:
    // the segmentation took the ground for an object (Auto Dark on bright
    // objects on a dark ground, or the other way round).
    bool IsGroundTakenForObject() const;
    const QList<QGraphicsRectItem*>& GetRegionRectList() const { return regionRectList; }
    const QList<QGraphicsPolygonItem*>& GetRegionPolygonList() const { return regionPolygonList; }
    const QList<QGraphicsLineItem*>& GetCutLineList() const { return cutLineList; }
    const QList<QGraphicsPolygonItem*>& GetTargetItemList() const { return targetItemList; }
    const QList<QGraphicsTextItem*>& GetTargetTextList() const { return targetTextList; }
    int GetHighlightIndex() const { return highlightIndex; }
    QGraphicsPolygonItem* GetHighlightItem() const { return highlightItem; }

signals:
    void signalPrecisionChanged();
    void signalAutoCountDataChanged();
    void signalAutoCountHighlightObject(int index);

private:
    ObjectTally();

    // Number items kept for the next drawing, and made ahead by Prepare: a
    // count of as many objects draws without making any (about 15 KB each).
    static constexpr int kNumberStock = 4096;

    // Counting I.
    void DrawTarget();
    void SetTargetItemDrawProperty();
    void StyleOutline(QGraphicsPolygonItem* item, const QPen& pen, const QBrush& fill) const;
    // Centres number item `index` on its object.
    void PlaceNumber(int index);
    // The number item of the object at `index` (showing index + 1) in the
    // look of `property`, kept from an earlier drawing or made anew; not on
    // any scene. `index` is at most the count of number items made so far.
    QGraphicsTextItem* NumberItem(int index, const TARGET_DRAW_PROPERTY& property);
    // Makes a batch of the number items that Prepare lays in stock and
    // schedules the next batch until the stock is full.
    void StockNumbers();
    void DeleteTargetGraphicsItem();
    void DeleteManualCutLineItem();
    void DeleteRegionItems();
    void ImageSegment();
    void SetImageRegion();
    const cv::Mat& GreyMat();
    bool AutoThreshold(const cv::Mat& grey, int type, int& level, cv::Mat& mask);
    bool RangeSegment(int low, int high, int component, cv::Mat& mask);
    void ShowMask();
    void Repaint();
    bool IsMaskLocked() const;
    QGraphicsView* View() const;
    void PressRectangle(const QPointF& point);
    void PressPolygon(const QPointF& point);
    // A rectangle or polygon still being drawn when the region step is
    // left becomes part of the region, as the closing press would make it.
    void FinishRegionInProgress();
    // An object outline still being drawn when the objects' step is left
    // is dropped: only a shape started on the region step joins the region.
    void DropObjectOutlineInProgress();
    void AddCutLinePoint(const QPointF& point);
    void ApplyDrawProperty(const TARGET_DRAW_PROPERTY& property);

    // Counting II.
    void InitDataTypeMap();
    QString GetDataTypeName(OBJECT_DATA_TYPE type) const;
    void GetDataTypeNameList(QStringList& names) const;
    void RemoveInvalidData();
    void TargetDetectAndCalculateData();
    void CalculatePolygonContourAndData(const cv::Mat& image, const QPolygonF& polygon,
                                        std::vector<cv::Point>* contour, parResult* result);
    QString Number(double value) const;
    OBJECT_DATA_RANGE* RangeOf(const QString& name) const;

    static QMap<QString, OBJECT_DATA_TYPE> nameDataTypeMap;
    static QMap<OBJECT_DATA_TYPE, OBJECT_DATA_RANGE*> dataRangeList;
    static TargetDrawPropertyManager* targetDrawPropertyManager;

    PixelModel* pixelModel = nullptr;
    cv::Mat srcMat;
    cv::Mat greyMat; // grey of srcMat, made once per working image when first needed
    cv::Mat regionMat;
    bool regionFull = false; // regionMat is 255 everywhere
    cv::Mat objectMat;
    int autoCountStep = 0;
    int regionType = 0;
    int objectCutMode = 0;
    // An automatic cut was started and neither AutoCutFinished has taken
    // its result nor AutoCutDropped let it go: from the user's side the cut
    // still runs.
    bool cutPending = false;
    int segmentMode = 1;
    int lowThreshold = 0;
    int highThreshold = 255;
    int histogramType = 0;
    int displayMode = 0;
    bool boundProcessState = true;
    QMap<int, QString> dataTypeNameMap;
    QGraphicsScene* graphicsScene = nullptr;
    QGraphicsScene* originGraphicsScene = nullptr;
    QGraphicsRectItem* rectItem = nullptr;
    QGraphicsPolygonItem* polygonItem = nullptr;
    QGraphicsLineItem* lineItem = nullptr;
    QPolygonF pointList;
    QList<QGraphicsRectItem*> regionRectList;
    QList<QGraphicsPolygonItem*> regionPolygonList;
    QList<QGraphicsLineItem*> cutLineList;
    QList<QGraphicsPolygonItem*> targetItemList;
    QList<QGraphicsTextItem*> targetTextList;
    // Every number item made so far and not yet deleted, item i showing
    // i + 1 (owned). The first targetTextList.size() of them are the ones of
    // the drawing (the same pointers); the others are on no scene and wait
    // for the next drawing, since a number item is the costly part of an
    // object's items (a text document and its control each).
    QList<QGraphicsTextItem*> numberItems;
    bool numbersStocked = false; // Prepare's stock of number items is full
    int highlightIndex = -1;
    QGraphicsPolygonItem* highlightItem = nullptr;
    bool mousePressed = false;
    QPoint pressPosition; // of the last press, in view pixels
    bool drawChecked = false;
    std::vector<std::vector<cv::Point>> contourList;
    std::vector<parResult> parResultList;
    int borderObjectCount = 0;
    std::vector<std::vector<cv::Point>> showContourList;
    std::vector<parResult> showParResultList;
};
