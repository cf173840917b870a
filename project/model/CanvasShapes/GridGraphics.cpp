/*
 * Draws evenly spaced horizontal and vertical lines across the view's rectangle. Each paint
 * fetches the settings again, has GridLines turn them into line coordinates for the present view
 * size, and draws these with a pen scaled to the view. The item keeps no layout of its own, so a
 * changed setting shows at the next repaint.
 */
#include "GridGraphics.h"

#include <QGraphicsScene>
#include <QPainter>

#include "SceneView.h"
#include "SettingsHubTypes.h"

namespace {
Qt::PenStyle GridPenStyle(int style)
{
    switch (style) {
    case 0: return Qt::SolidLine;
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::DashDotDotLine;
    }
}
} // namespace

GridGraphics::GridGraphics(QGraphicsScene* scene) : m_scene(scene)
{
    setAcceptDrops(true);
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
}

GridGraphics::~GridGraphics() = default;

QRectF GridGraphics::boundingRect() const
{
    return m_scene ? SceneView::SceneRect(m_scene) : QRectF();
}

// An empty shape lets mouse hits pass to the items beneath, although the bounds cover the view.
QPainterPath GridGraphics::shape() const
{
    return QPainterPath();
}

QVector<QLineF> GridGraphics::GridLines(double W, double H)
{
    const auto p = GridDrawPropertyManager::GetInstance()->GetGridDrawProperty();
    QVector<QLineF> lines;
    if (p.Type == 0) {
        // Row counts the bands, not the lines: 4 rows on a height of 400 give lines at 100, 200
        // and 300. A count of 1 or less gives none, so there is no division by zero.
        for (int i = 1; i < p.Row; ++i)
            lines.append(QLineF(0, i * H / p.Row, W, i * H / p.Row));
        for (int i = 1; i < p.Column; ++i)
            lines.append(QLineF(i * W / p.Column, 0, i * W / p.Column, H));
        return lines;
    }
    const double unitPixel = CalibrationManager::GetInstance()->GetScaleUnitPixel();
    // Written as a negation so that NaN is refused too.
    if (!(unitPixel > 0))
        return lines;
    const double exact = p.Interval / unitPixel;
    if (!(exact >= 1.0) || exact > 1e9)
        return lines; // under one pixel (or no usable interval): no lines
    // The fraction is dropped: interval 50 at 0.3 units per pixel is 166.67, so lines fall at 166,
    // 332 and so on.
    const long long step = static_cast<long long>(exact);
    for (long long y = step; y < H; y += step)
        lines.append(QLineF(0, y, W, y));
    for (long long x = step; x < W; x += step)
        lines.append(QLineF(x, 0, x, H));
    return lines;
}

void GridGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene() || scene()->sceneRect().width() <= 1 || scene()->sceneRect().height() <= 1)
        return;
    const auto p = GridDrawPropertyManager::GetInstance()->GetGridDrawProperty();
    QPen pen = painter->pen();
    pen.setStyle(GridPenStyle(p.LineStyle));
    pen.setColor(p.LineColor);
    pen.setWidthF(p.lineWidth / SceneView::HorizontalScale(this));
    painter->save();
    painter->setPen(pen);
    const QRectF r = SceneView::SceneRect(this);
    painter->drawLines(GridLines(r.width(), r.height()));
    painter->restore();
}
