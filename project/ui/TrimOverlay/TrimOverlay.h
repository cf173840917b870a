#pragma once
// The transparent selection overlay over a graphics view: the user draws a
// rectangle on the shown image for a single region of interest (kind 0),
// several regions one after another (kind 1), the cover rectangle (kind 2),
// or places the rectangle by click (kinds 3 and above). The rectangle is
// held in scene pixels, shown in view pixels, snapped to multiples of 4 with
// a minimum size when handed out, and reported by signals.
//
// The parent must be the graphics view that shows `scene`; the view's
// horizontal scale converts between the two. GUI thread only.

#include "trimoverlay_export.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

class CropRect;
class OKCancelUI;
class QGraphicsScene;
class QPushButton;

class TRIMOVERLAY_EXPORT TrimOverlay : public QWidget
{
    Q_OBJECT
public:
    TrimOverlay(QGraphicsScene* scene, QWidget* parent);
    ~TrimOverlay() override;

    // The snapping rule: corner down to multiples of 4 (within the scene),
    // size down to multiples of 4 but at least the minimum (8, or 32 for the
    // cover and click kinds) and at most what is left of the scene. A scene
    // smaller than 2 pixels leaves the values as they are.
    void CheckValue(int& x, int& y, int& w, int& h) const;
    // The view's horizontal scale (view pixels per scene pixel; 1 when zero).
    double Scale() const;
    int MinimumSize() const;

    int CropType() const { return cropType; }
    QRectF CropRectF() const { return cropRectF; }
    const QList<QRectF>& RoiList() const { return roiList; }
    bool IsLocked() const { return locked; }
    bool HasSelection() const { return hasSelection; }
    QString InfoText() const;
    CropRect* GetCropRect() const { return cropRect; }
    OKCancelUI* GetOKCancelUI() const { return okCancelUI; }
    QPushButton* GetInfoButton() const { return infoButton; }

signals:
    void signalSetSelectRegion(int x, int y, int width, int height, bool takeEffectFlag);
    void signalStopRegionSelected();
    void signalStopManualCover();
    void signalManualCoverFinished(QRect rect);
    void signalCropRectChanged(int type, QRect rect);
    void signalUpdateMousePosition(QPoint point);

public slots:
    void slotSetCropState(int type, bool value);
    void slotSetROIFrameVisible(bool singleROIFlag, bool visible);
    void slotSetCoverFrameVisible(bool visible);
    void slotFinishFillCover(QRect rect);
    void slotSetCropRect(int type, int x, int y, int width, int height);
    void slotSetOpacity(float value);
    void slotRegionSelectFinished();
    void slotRegionSelectCanceled();
    void slotSelectRegionChanged();
    void slotUpdateMousePosition(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Start();
    void SetSelectRegion(bool takeEffect);
    // The state after a hand-out: kinds 0 and 1 hide the overlay, the cover
    // kind locks it with the rectangle hidden.
    void EndSelection();
    void SetCropRectF(double x, double y, double w, double h);
    void PlaceCropRect();
    void SetMouseMovePoint(const QPointF& position);
    void MoveCropRect(const QPointF& position);
    void UpdateCropRectInfo();
    void PlacePanelAndLabel();
    QRectF SceneRect() const;

    QGraphicsScene* scene;
    CropRect* cropRect = nullptr;
    OKCancelUI* okCancelUI = nullptr;
    QPushButton* infoButton = nullptr;
    int cropType = 0;
    bool pressed = false;
    bool locked = false;
    QPointF pressPoint;
    QPointF movePoint;
    QRectF cropRectF;
    QList<QRectF> roiList;
    bool hasSelection = false;
};
