#pragma once
// The spectrometer guides over the live image: the focus crosshair and, per
// detected spectral line, a frame, its tilt and two widths (focus
// assistance); the FVB band lines; the multi-track shade. The owner passes the
// detector's lists after every detection: with an unchanged count the items
// are updated in place, otherwise rebuilt.
//
// Ownership: the overlay creates every item and deletes the ones it takes out
// of the scene; its destructor deletes the items it still holds. The scene
// must have its graphics view as QObject parent (the items read the view's
// scale and scene rectangle). GUI thread only.

#include "sharpnessmeter_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QRectF>

class AngleItem;
class CrossLineItem;
class LineItem;
class MultiTrackItem;
class QGraphicsItem;
class QGraphicsScene;
class RectangleItem;
class SpectrumInfoItem;

// 0: focus assistance (the crosshair is created at once); 3: FVB lines and
// multi-track shade.
enum FOCU_INFO_TYPE { FOCUS_ASSISTANCE = 0, FOCUS_TRACKS = 3 };

class SHARPNESSMETER_EXPORT SharpnessMeter : public QObject
{
    Q_OBJECT
public:
    explicit SharpnessMeter(QGraphicsScene* scene = nullptr, FOCU_INFO_TYPE type = FOCUS_TRACKS);
    ~SharpnessMeter() override;

    void AddCrossLine(bool visible);
    void AddSharpnessMeter(QList<QRect> extendRects, QList<QPoint> linePoints, QList<float> distances,
                           QList<float> angles);
    void ClearSharpnessMeter();
    void AddFVBInfo(QList<QPointF> endPoints, bool manual);
    void AddMultiTrackInfo(QList<QRectF> tracks);
    void Clear();

    QObject* GetCrossLineObject() const;
    QObject* GetFVBLineObject() const;
    void SetAssitanceLineEnable(bool enable);
    void SetLineItemVisiable(bool visible);
    void SetShowMode(int mode);
    void SetSpectrumLineManualSelection(bool manual);

    // Read access for owners and tests.
    const QList<RectangleItem*>& RectItems() const { return rectItemList; }
    const QList<AngleItem*>& AngleItems() const { return angleItemList; }
    const QList<SpectrumInfoItem*>& InfoItems() const { return infoItemList; }
    const QList<LineItem*>& LineItems() const { return lineItemList; }
    const QList<MultiTrackItem*>& MultiTrackItems() const { return multiTrackItemList; }
    RectangleItem* CurrentRectItem() const { return currentRectItem; }
    int ShowMode() const { return showMode; }

public slots:
    void SlotFVBOnFlagChanged(bool value);
    void SlotRectangleItemPress(RectangleItem* item);

private:
    void AddAngel();
    void AddInfo();
    void AddRect();
    void AddLineItem(bool manual);
    void AddMultiTrackItem();
    void UpdateItem();
    void UpdateRegion(int i);
    void RepaintScene();
    // Takes the item out of the scene and deletes it.
    void Discard(QGraphicsItem* item);
    static void Readd(QGraphicsItem* item, QGraphicsScene* scene);

    QPointer<QGraphicsScene> scene;
    QPointer<CrossLineItem> crossLineItem;
    RectangleItem* currentRectItem = nullptr; // one of rectItemList, or null
    bool manualSelection = false;
    bool assistanceLineEnable = false;
    int showMode = 0;
    FOCU_INFO_TYPE infoType;
    QList<QRect> extendRectList;
    QList<QPoint> linePointList;
    QList<float> distanceList;
    QList<float> angleList;
    QList<QPointF> endPointList;
    QList<QRectF> multiTrackList;
    QList<AngleItem*> angleItemList;
    QList<RectangleItem*> rectItemList;
    QList<SpectrumInfoItem*> infoItemList;
    QList<LineItem*> lineItemList;
    QList<MultiTrackItem*> multiTrackItemList;
};
