/*
 * Draws two crossing rulers with ticks and a unit caption, and lets the user drag their crossing
 * point. Painting first settles the origin through FollowViewSize, then draws bands, caption, axes
 * and the result of TickLines, all around that origin. The mouse handlers shift the same origin,
 * which shape() also uses for hit testing. Until the first paint the origin is (-1, -1), so hit
 * areas and ticks asked for earlier do not match a centred ruler.
 */
#include "RulerGraphics.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "CanvasShapesLog.h"
#include "SceneView.h"
#include "SettingsHubTypes.h"

bool RulerGraphics::moveState = false;

RulerGraphics::RulerGraphics(QGraphicsScene*)
{
    setAcceptDrops(true);
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
}

RulerGraphics::~RulerGraphics() = default;

QRectF RulerGraphics::boundingRect() const
{
    return SceneView::SceneRect(this);
}

QPainterPath RulerGraphics::shape() const
{
    const QRectF r = SceneView::SceneRect(this);
    const int W = int(r.width());
    const int H = int(r.height());
    const auto p = RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty();
    const int d = p.RulerHeight * 20;
    const int e = d / 2;
    const double ox = m_originX, oy = m_originY;
    QPainterPath path;
    // The horizontal band is split around the vertical one because overlapping rectangles would
    // cancel out under the path's default odd-even fill and leave a hole at the crossing. With
    // RulerHeight 1, origin x 400 and W 800, the pieces span 0 to 390, 390 to 410 and 410 to 800.
    path.addRect(QRectF(0, oy - e, ox - e, d));
    path.addRect(QRectF(ox + e, oy - e, W - (ox + e), d));
    path.addRect(QRectF(ox - e, 0, d, H));
    return path;
}

void RulerGraphics::ResetRulerPos()
{
    // No non-empty view measures 0 x 0, so FollowViewSize sees a change and centres again. This
    // does not request a repaint itself.
    m_lastViewWidth = 0;
    m_lastViewHeight = 0;
}

void RulerGraphics::FollowViewSize(int W, int H)
{
    // An unchanged size leaves a dragged origin alone. Halving is done in integers, so a width of
    // 801 puts the origin at 400.
    if (W != m_lastViewWidth || H != m_lastViewHeight) {
        m_originX = W / 2;
        m_originY = H / 2;
        m_lastViewWidth = W;
        m_lastViewHeight = H;
    }
}

QVector<QLineF> RulerGraphics::TickLines(int W, int H) const
{
    QVector<QLineF> lines;
    const auto p = RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty();
    const double unitPixel = CalibrationManager::GetInstance()->GetScaleUnitPixel();
    if (!(unitPixel > 0) || !(m_scaleFactor > 0))
        return lines;
    // Calibrated interval to scene distance: interval 10, 0.5 units per pixel and factor 2 give a
    // step of 10.
    const double exact = p.Interval / unitPixel / m_scaleFactor;
    if (!(exact >= 1.0) || exact > 1e9)
        return lines; // under one pixel: only the axes
    const long long step = static_cast<long long>(exact);
    // Cut to whole numbers just as paint() cuts the axes, so that ticks stay centred on them.
    const long long ox = static_cast<long long>(m_originX);
    const long long oy = static_cast<long long>(m_originY);
    const int longHalf = p.RulerHeight * 20;
    const int shortHalf = p.RulerHeight * 10;
    // k counts ticks outward from the origin, so the tenth, twentieth and so on are long on both
    // sides. RulerHeight 1 gives half lengths of 20 and 10.
    auto half = [&](long long k) { return k % 10 == 0 ? longHalf : shortHalf; };
    // The near edge is included and the far one is not: origin 50, step 20 and W 100 give ticks at
    // 30 and 10, then at 70 and 90.
    for (long long k = 1, x = ox - step; x >= 0; ++k, x -= step)
        lines.append(QLineF(x, oy + half(k), x, oy - half(k)));
    for (long long k = 1, x = ox + step; x < W; ++k, x += step)
        lines.append(QLineF(x, oy + half(k), x, oy - half(k)));
    for (long long k = 1, y = oy - step; y >= 0; ++k, y -= step)
        lines.append(QLineF(ox + half(k), y, ox - half(k), y));
    for (long long k = 1, y = oy + step; y < H; ++k, y += step)
        lines.append(QLineF(ox + half(k), y, ox - half(k), y));
    return lines;
}

void RulerGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene() || scene()->sceneRect().width() <= 1 || scene()->sceneRect().height() <= 1)
        return;
    painter->save();
    const auto p = RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty();
    const float m11 = float(SceneView::HorizontalScale(this));
    QPen pen = painter->pen();
    pen.setWidthF(p.rulerWidth / m11);
    pen.setColor(p.BackgroundColor);
    painter->setPen(pen);

    const QRectF view = SceneView::SceneRect(this);
    const int W = int(view.width());
    const int H = int(view.height());
    // Must come before the origin is read below and before TickLines, which uses the members
    // directly.
    FollowViewSize(W, H);
    const double ox = m_originX, oy = m_originY;

    if (!p.NoBackground) {
        QBrush brush = painter->brush();
        brush.setStyle(Qt::SolidPattern);
        brush.setColor(p.BackgroundColor);
        painter->setBrush(brush);
        // The band is as wide as a long tick, which reaches RulerHeight * 20 to each side of the
        // axis.
        const int a = p.RulerHeight * 40;
        painter->drawRect(QRect(0, int(oy - a / 2), W, a));
        painter->drawRect(QRect(int(ox - a / 2), 0, a, H));
    }

    CalibrationManager* calibration = CalibrationManager::GetInstance();
    const QString text = QObject::tr("Unit: ")
                         + QString::number(p.Interval, 'f', calibration->GetPrecision())
                         + QStringLiteral(" ") + calibration->GetScaleUnit();
    painter->setFont(p.Font);
    const QFontMetrics fm(p.Font);
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    // Offsets the caption up and to the right of the origin by half a long tick, clear of the
    // bands.
    const int g = p.RulerHeight * 20;
    if (!p.NoBackground)
        painter->drawRect(QRect(int(ox + g), int(oy - g - th), tw, th));
    // The pen had the background colour until now so that the filled boxes show no outline of
    // another colour.
    pen.setColor(p.RulerColor);
    painter->setPen(pen);
    painter->drawText(QRectF(ox + g, oy - g - th, tw, th), text, QTextOption());

    const int iox = int(ox), ioy = int(oy);
    painter->drawLine(QLineF(0, ioy, W, ioy));
    painter->drawLine(QLineF(iox, 0, iox, H));
    painter->drawLines(TickLines(W, H));
    painter->restore();
}

void RulerGraphics::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastMousePos = event->scenePos();
    moveState = true;
    setCursor(Qt::ClosedHandCursor);
}

void RulerGraphics::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    prepareGeometryChange();
    const QPointF d = event->scenePos() - m_lastMousePos;
    CANVAS_MOUSE_LOG("%.1f %.1f %.1f %.1f", m_lastMousePos.x(), m_lastMousePos.y(), d.x(), d.y());
    const QRectF view = SceneView::SceneRect(this);
    // Clamped to the view, while the reference point below advances regardless. After the origin
    // stops at 0, moving the mouse back by 3 brings it to 3 at once, however far the mouse had
    // overshot.
    m_originX = std::min(view.width(), std::max(0.0, m_originX + d.x()));
    m_originY = std::min(view.height(), std::max(0.0, m_originY + d.y()));
    m_lastMousePos = event->scenePos();
    event->accept();
}

void RulerGraphics::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    moveState = false;
    setCursor(Qt::ArrowCursor);
}
