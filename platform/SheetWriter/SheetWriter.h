#pragma once
// Stand-in for the maker's report library: the report view manager of one
// graphics scene, as far as the capture pipeline uses it. It lives on the
// GUI thread (the thread of its scene).
#include "sheetwriter_export.h"

#include <QObject>
#include <QRectF>
#include <QVector>

class GaugeDesk;
class QGraphicsScene;
class QImage;

class SHEETWRITER_EXPORT SheetWriter : public QObject
{
    Q_OBJECT
public:
    // The view manager of `scene`; with a null `desk` it makes the scene's
    // measurement manager itself (and owns it).
    explicit SheetWriter(QGraphicsScene* scene, GaugeDesk* desk = nullptr, QObject* parent = nullptr);
    ~SheetWriter() override;

    QGraphicsScene* GetScene() const { return scene; }
    virtual GaugeDesk* GetGaugeDesk() const { return desk; }

    // The ROI rectangles of the view (scene coordinates).
    QVector<QRectF> GetROIRectVector() const;
    void SetROIRectVector(const QVector<QRectF>& rects);

    // Draws the scene's measurement graphics (everything in the scene, with
    // the scene's origin at the picture's top-left pixel) over `image`, in
    // place. Runs on the GUI thread; called from another thread it waits
    // until the GUI thread has drawn. False for a null image or when the GUI
    // thread is gone.
    bool GetGraphicsViewImageSynchronous(QImage& image);

private:
    Q_INVOKABLE bool DrawOver(QImage* image);

    QGraphicsScene* scene;
    GaugeDesk* desk;
    bool ownsDesk;
    QVector<QRectF> roiRects;
};
