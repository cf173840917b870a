/*
 * Gives measurement shapes in a graphics scene their common behaviour: collecting control points,
 * hit testing, dragging and painting. Much of it runs through the operate record behind m_operate,
 * which holds the draw state, the press point and the index of the grabbed point; without a record
 * the drawing and dragging methods do nothing. While drawing, AddControlPoint gathers points until
 * FinishCtrlPoint or KeyFinishCtrlPoint ends in MarkFinished. In select or delete mode a press
 * calls HitTestPoint, and the moves after it shift either one point or the whole shape.
 */
#include "CanvasShapes.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "CanvasShapesLog.h"
#include "DataGraphics.h"
#include "SceneView.h"
#include "ShapeMath.h"

namespace {

MeasureConfigManager* Config()
{
    return MeasureConfigManager::GetInstance();
}

bool SelectOrDeleteMode()
{
    return Config()->IsGraphicsSelectChecked() || Config()->IsGraphicsDeleteChecked();
}

} // namespace

CanvasShapes::CanvasShapes(int type, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_graphicsType(type)
{
    setZValue(0);
    setAcceptDrops(true);
    // ItemIsMovable is left out because ChangeGraphicsPosition shifts the control points
    // themselves. The code here never moves the item's own position, and it stores scene positions
    // directly as control points.
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    m_metricsFlow.item = this;
    m_metricsFlow.dataType = DATA_TYPE_LENGTH;
    m_metricsFlow.tolerance = 0.1;
    m_label = new DataGraphics(m_operate, this);
}

CanvasShapes::~CanvasShapes()
{
    delete m_label;
    m_label = nullptr;
}

QRectF CanvasShapes::boundingRect() const
{
    return QRectF(0, 0, 0, 0);
}

// Qt's default hit test uses this path, so a shape that keeps the empty one is not found under the
// mouse.
QPainterPath CanvasShapes::shape() const
{
    return QPainterPath();
}

// ---- wiring ---------------------------------------------------------------

void CanvasShapes::SetCurrentGraphicsOperate(CURRENT_GRAPHICS_OPERATE* operate)
{
    m_operate = operate;
    // The label was constructed with whatever m_operate held at that time, so it must be handed
    // the new record as well.
    m_label->SetCurrentGraphicsOperate(operate);
}

void CanvasShapes::SetDrawProperty(GRAPHICS_DRAW_PROPERTY graphics, GRAPHICS_DATA_DRAW_PROPERTY data)
{
    m_graphicsPen = graphics.graphicsPen;
    m_ctrlPointPen = graphics.ctrlPointPen;
    m_graphicsBrush = graphics.graphicsBrush;
    m_ctrlPointBrush = graphics.ctrlPointBrush;
    m_linkLineColor = graphics.linkLineColor;
    m_label->SetDataDrawProperty(data);
    update();
}

GRAPHICS_DRAW_PROPERTY CanvasShapes::GetGraphicsDrawProperty() const
{
    GRAPHICS_DRAW_PROPERTY property;
    property.graphicsPen = m_graphicsPen;
    property.ctrlPointPen = m_ctrlPointPen;
    property.graphicsBrush = m_graphicsBrush;
    property.ctrlPointBrush = m_ctrlPointBrush;
    property.linkLineColor = m_linkLineColor;
    return property;
}

GRAPHICS_DATA_DRAW_PROPERTY CanvasShapes::GetDataDrawProperty() const
{
    return m_label->GetDataDrawProperty();
}

// Affects painting only: HitTestPoint does not look at this flag, so hidden control points can
// still be grabbed.
void CanvasShapes::SetControlPointsChecked(bool shown)
{
    m_ctrlPointsShown = shown;
    update();
}

int CanvasShapes::GetOperateState() const
{
    // Without a record the shape reports 1, the same idle state that MarkFinished sets.
    return m_operate ? m_operate->drawState : 1;
}

void CanvasShapes::SetOperateState(int state)
{
    if (m_operate)
        m_operate->drawState = state;
}

// ---- drawing protocol -------------------------------------------------------

void CanvasShapes::AddControlPoint()
{
    if (!m_operate)
        return;
    // State 1 is idle and 2 is drawing. With the default count of 3, the first press appends a
    // point and moves to state 2, the second appends another, and the third goes through
    // FinishCtrlPoint, which returns the state to 1.
    const bool idle = m_operate->drawState == 1;
    const bool adding = Config()->IsGraphicsDrawChecked() && m_operate->drawState == 2;
    if (!idle && !adding)
        return;
    const int n = m_ctrlPoints.size();
    // Snapping changes pressPoint inside the record, so it has to come before both the finishing
    // call and the append, which read that value.
    if (n > 0)
        ChangePointWhenCtrlPressed(m_ctrlPoints.last(), m_operate->pressPoint);
    if (isCtrlPointsNumCertain() && n + 1 == getCtrlPointsCount()) {
        FinishCtrlPoint(m_operate->pressPoint);
        return;
    }
    // Qt must be told before the points change, since bounds computed from them change too and the
    // scene would otherwise keep stale ones.
    prepareGeometryChange();
    m_ctrlPoints.append(m_operate->pressPoint);
    m_operate->ctrlPointIndex = n;
    m_operate->drawState = 2;
}

void CanvasShapes::AddMouseMovePoint()
{
}

// With a fixed count the given point becomes the last one, and the call is dropped if more than
// one point is still lacking. With an open count the point is ignored and getCtrlPointsCount() is
// only the minimum needed to finish.
void CanvasShapes::FinishCtrlPoint(const QPointF& point)
{
    const int n = m_ctrlPoints.size();
    const int N = getCtrlPointsCount();
    if (isCtrlPointsNumCertain()) {
        if (n + 1 < N)
            return;
        prepareGeometryChange();
        m_ctrlPoints.append(point);
    } else if (n < N) {
        return;
    }
    MarkFinished();
    GlobalNotifyObserver(24, nullptr);
}

void CanvasShapes::MarkFinished()
{
    prepareGeometryChange();
    m_finished = true;
    if (m_operate)
        m_operate->drawState = 1;
    Config()->NotifyMeasureGraphicsListChanged();
    m_label->update(QRectF());
}

// Ends shapes with an open number of points, which have no last press that could finish them. The
// m_finished check keeps a repeated key from sending the notifications again.
void CanvasShapes::KeyFinishCtrlPoint()
{
    if (isCtrlPointsNumCertain() || m_finished || m_ctrlPoints.size() < getCtrlPointsCount())
        return;
    MarkFinished();
    GlobalNotifyObserver(24, nullptr);
}

// Appends to the points already there and finishes at once without checking the count. Unlike
// FinishCtrlPoint it does not send notification 24 itself.
void CanvasShapes::AddAllCtrlPoint(const QVector<QPointF>& points)
{
    prepareGeometryChange();
    m_ctrlPoints += points;
    MarkFinished();
}

// Goes by the number of points and not by m_finished, so a shape with an open count answers true
// once it has its minimum, even while more points are being added.
bool CanvasShapes::IsGrahicsDrawFinished()
{
    return m_ctrlPoints.size() >= getCtrlPointsCount();
}

bool CanvasShapes::IsGraphicsDrawing() const
{
    return m_operate && Config()->IsGraphicsDrawChecked() && m_operate->drawState == 2;
}

void CanvasShapes::ChangeCtrlPoint(const QPointF& point)
{
    if (!m_operate)
        return;
    const int index = m_operate->ctrlPointIndex;
    // The index lives in the operate record, not in the shape, so it may not fit this shape's
    // list.
    if (index < 0 || index >= m_ctrlPoints.size())
        return;
    prepareGeometryChange();
    m_ctrlPoints[index] = point;
    m_label->update(QRectF());
    Config()->NotifyMeasureGraphicsListChanged();
    SceneView::UpdateViewport(this);
}

void CanvasShapes::ChangeGraphicsPosition(const QPointF& point)
{
    if (m_ctrlPoints.isEmpty() || !m_operate)
        return;
    prepareGeometryChange();
    // The offset is one step, not the whole drag, because mouseMoveEvent moves pressPoint along
    // after each call. A press at x = 100 followed by moves to 104 and 110 gives steps of 4 and 6.
    QPointF offset = point - m_operate->pressPoint;
    ShapeMath::CalculateActualOffsetInRegion(offset, SceneView::SceneRect(this), m_ctrlPoints);
    for (QPointF& p : m_ctrlPoints)
        p += offset;
    m_label->ChangeGraphicsInfoPosition(point);
    m_label->update(QRectF());
    Config()->NotifyMeasureGraphicsListChanged();
    SceneView::UpdateViewport(this);
}

void CanvasShapes::ChangePointWhenCtrlPressed(const QPointF& reference, QPointF& point)
{
    // The size check limits snapping to the second point, the one that gives the first segment its
    // direction.
    if (m_straightLineSnapping && SettingsHub::GetInstance()->IsCtrlPressed()
        && m_ctrlPoints.size() < 2)
        ShapeMath::ChangePointToHorizontalOrVertical(reference, point);
}

// The exact number of points when isCtrlPointsNumCertain() is true, otherwise the minimum.
int CanvasShapes::getCtrlPointsCount()
{
    return 3;
}

bool CanvasShapes::isCtrlPointsNumCertain()
{
    return true;
}

// Calibration shapes carry the bare prefix. For others a negative number selects the given text;
// otherwise the text is ignored, so prefix "L" with number 3 gives "L3".
void CanvasShapes::SetGraphicsName(const QString& text, int number)
{
    const QString prefix = Config()->GetGraphicsNamePrefix(m_graphicsType);
    m_name = prefix;
    if (m_graphicsType != CALIBRATION)
        m_name = number < 0 ? text : prefix + QString::number(number);
    m_label->update(QRectF());
}

void CanvasShapes::UpdateScaleFactor()
{
    m_scaleFactor = ResolutionScaleFactor(SceneView::SceneRect(this).size().toSize());
}

QString CanvasShapes::GetText()
{
    return QString();
}

void CanvasShapes::SetText(const QString&)
{
}

QRectF CanvasShapes::GetRect()
{
    return QRectF(0, 0, 100, 100);
}

float CanvasShapes::ResolutionScaleFactor(const QSize& sceneSize)
{
    // An empty scene has no resolution to relate to: keep values unscaled.
    if (sceneSize.width() <= 0 || sceneSize.height() <= 0)
        return 1.0f;
    const double factor = CalibrationManager::GetInstance()->GetResolutionScaleFactor(sceneSize);
    // A factor that is NaN, infinite, zero or negative would spoil values scaled by it, so it
    // falls back to 1.
    return std::isfinite(factor) && factor > 0 ? float(factor) : 1.0f;
}

// ---- hit testing and events -------------------------------------------------

bool CanvasShapes::HitTestPoint(const QPointF& p)
{
    if (!m_operate)
        return false;
    // Searching from the end lets the newest point win where several overlap. The box is half
    // open: a point at x = 50 catches 45 up to, but not including, 55.
    for (int i = m_ctrlPoints.size() - 1; i >= 0; --i) {
        const QPointF& c = m_ctrlPoints.at(i);
        if (p.x() >= c.x() - 5 && p.x() < c.x() + 5 && p.y() >= c.y() - 5 && p.y() < c.y() + 5) {
            m_operate->operate = 2;
            m_operate->ctrlPointIndex = i;
            setCursor(Qt::PointingHandCursor);
            return true;
        }
    }
    // A miss is still a choice: operate 1 makes the next moves drag the whole shape, while 2 drags
    // the point at ctrlPointIndex.
    m_operate->operate = 1;
    m_operate->ctrlPointIndex = 0;
    setCursor(Qt::ClosedHandCursor);
    return false;
}

void CanvasShapes::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (SelectOrDeleteMode()) {
        HitTestPoint(event->scenePos());
        event->accept();
    } else {
        event->ignore();
    }
}

void CanvasShapes::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    hoverEnterEvent(event);
}

void CanvasShapes::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    event->ignore();
}

void CanvasShapes::keyPressEvent(QKeyEvent*)
{
    CANVAS_LOG("virtual void keyPressEvent(QKeyEvent *event);");
}

void CanvasShapes::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (!SelectOrDeleteMode()) {
        // Draw mode belongs to the manager: do not grab the mouse here.
        event->ignore();
        return;
    }
    HitTestPoint(event->scenePos());
    // Read before notification 4, so that sending 6 depends on the mode at the time of the press
    // even if an observer changes it.
    const bool select = Config()->IsGraphicsSelectChecked();
    GlobalNotifyObserver(4, this);
    if (select)
        GlobalNotifyObserver(6, nullptr);
    // An accepted press makes this item the mouse grabber, which brings it the moves of the drag.
    // The press position stored next is the start of the first step.
    event->accept();
    if (m_operate)
        m_operate->pressPoint = event->scenePos();
}

void CanvasShapes::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (SelectOrDeleteMode() && m_operate) {
        if (m_operate->operate == 1)
            ChangeGraphicsPosition(event->scenePos());
        else if (m_operate->operate == 2)
            ChangeCtrlPoint(ShapeMath::CorrectPointToRegion(event->scenePos(),
                                                            SceneView::SceneRect(this)));
        event->accept();
    } else {
        event->ignore();
    }
    // Must follow the move handling, which measures its step from the previous position.
    if (m_operate)
        m_operate->pressPoint = event->scenePos();
}

void CanvasShapes::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

// ---- painting ---------------------------------------------------------------

void CanvasShapes::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // This changes the stored pen, not a copy, so after the first paint GetGraphicsDrawProperty
    // returns 10 for a width set as 6. The new widths match neither test, so later paints leave
    // them alone.
    if (m_graphicsPen.width() == 6)
        m_graphicsPen.setWidth(10);
    else if (m_graphicsPen.width() == 7)
        m_graphicsPen.setWidth(15);

    // Dividing by the view's scale cancels the zoom: at scale 4 a pen of 2 becomes 0.5, which the
    // view enlarges back to 2.
    const double m = SceneView::HorizontalScale(this);
    QPen penA = m_graphicsPen;
    penA.setWidthF(m_graphicsPen.widthF() / m);
    QPen penB = m_ctrlPointPen;
    penB.setWidthF(m_ctrlPointPen.widthF() / m);

    painter->setPen(penA);
    painter->setBrush(m_graphicsBrush);
    PaintGraphics(painter);

    painter->setPen(penB);
    painter->setBrush(m_ctrlPointBrush);
    if (m_ctrlPointsShown)
        PaintControlPoints(painter);

    if (Config()->IsLinkLineVisible() && !m_ctrlPoints.isEmpty()) {
        // Starts from the pen already corrected for zoom, so the dotted line to the label keeps
        // the outline's on-screen width.
        QPen link = penA;
        link.setStyle(Qt::DotLine);
        link.setColor(m_linkLineColor);
        painter->setPen(link);
        painter->drawLine(m_ctrlPoints.first(), m_label->GetDisplayRect().topLeft());
    }
    painter->restore();
}

void CanvasShapes::PaintGraphics(QPainter*)
{
}

void CanvasShapes::PaintControlPoints(QPainter* painter)
{
    painter->setBrush(QBrush(QColor(255, 190, 0), Qt::SolidPattern));
    for (int i = m_ctrlPoints.size() - 1; i >= 0; --i)
        painter->drawEllipse(m_ctrlPoints.at(i), 3, 3);
}

void CanvasShapes::PaintCross(QPainter* painter, QPointF centre, int half)
{
    painter->drawLine(QPointF(centre.x() - half, centre.y()), QPointF(centre.x() + half, centre.y()));
    painter->drawLine(QPointF(centre.x(), centre.y() - half), QPointF(centre.x(), centre.y() + half));
}

void CanvasShapes::PaintCircle(QPainter* painter, QPointF centre, int radius, int cross)
{
    PaintCross(painter, centre, cross);
    painter->drawEllipse(centre, radius, radius);
}

void CanvasShapes::PaintArrow(QPainter* painter, const QPointF& from, const QPointF& to, int a, int b)
{
    QPointF left, right;
    ShapeMath::CalcLineSymmetryPoint(from, to, a, b, left, right);
    painter->drawLine(to, left);
    painter->drawLine(to, right);
}

void CanvasShapes::PaintPointNumber(QPainter* painter, const QPointF& point, int number)
{
    painter->save();
    QFont font = painter->font();
    // QFont does not accept a pixel size of zero or less, hence the lower limit of 1.
    font.setPixelSize(std::max(1, CommonKit::GetActualSize(15)));
    painter->setFont(font);
    painter->drawText(QPointF(point.x() + 10, point.y()), QString::number(number));
    painter->restore();
}

// ---- geometry helpers -------------------------------------------------------

QRectF CanvasShapes::getPointRect(QPointF point, int margin)
{
    return QRectF(point.x() - margin, point.y() - margin, 2.0 * margin, 2.0 * margin);
}

// Builds a band reaching 10 units to each side of the segment and ending at its two points. The
// offset o is the normal (-m, 1) scaled to length 10: from (0, 0) to (30, 40) the slope is 4/3 and
// o is (-8, 6). A nearly vertical segment gets a fixed sideways offset, as its slope would grow
// without limit.
QPolygonF CanvasShapes::getLinePolygon(QPointF p1, QPointF p2, int)
{
    const double dx = p1.x() - p2.x();
    QPointF o;
    if (dx > -0.001 && dx < 0.001) {
        o = QPointF(-10, 0);
    } else {
        const double m = (p1.y() - p2.y()) / dx;
        o = QPointF(-m, 1) * (10.0 / std::sqrt(m * m + 1));
    }
    return QPolygonF({p1 - o, p1 + o, p2 + o, p2 - o});
}

QRectF CanvasShapes::getBoundingRect(const QVector<QPointF>& points, int minimum, int margin)
{
    // Too few points give the whole scene rectangle, so a shape still being drawn is not clipped.
    // Only an empty list with a minimum of 0 or less gives an empty rectangle.
    if (points.size() < minimum || points.isEmpty())
        return points.isEmpty() && minimum <= 0 ? QRectF() : SceneView::SceneRect(this);
    if (points.size() == 1)
        return getPointRect(points.first(), margin);
    QPointF lt = points.first();
    QPointF rb = points.first();
    for (int i = points.size() - 1; i >= 1; --i)
        ShapeMath::GetRectLTRB(lt, rb, points.at(i));
    // The margin is added on all four sides: (10, 20) and (50, 5) with margin 4 give a rectangle
    // at (6, 1), 48 wide and 23 high.
    return QRectF(lt.x() - margin, lt.y() - margin, rb.x() - lt.x() + 2.0 * margin,
                  rb.y() - lt.y() + 2.0 * margin);
}

QRectF CanvasShapes::getCircleBoundingRect(QPointF centre, double radius, int margin)
{
    return QRectF(centre.x() - radius - margin, centre.y() - radius - margin,
                  2 * radius + 2.0 * margin, 2 * radius + 2.0 * margin);
}

// With the same margin this ellipse exactly fills getCircleBoundingRect, so the hit area stays
// within the bounds; change both together.
void CanvasShapes::addCircleShape(QPainterPath& path, QPointF centre, double radius, int margin)
{
    path.addEllipse(centre, radius + margin, radius + margin);
}
