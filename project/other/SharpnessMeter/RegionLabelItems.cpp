/*
 * Draws the text and measured segments belonging to one region. The setters store the data and
 * announce the new geometry; paint() fetches the font and measurement position from the settings
 * on each call, so it lays the labels out anew. Until a setter has run, the region is empty and
 * nothing is drawn.
 */
#include "RegionLabelItems.h"

#include "CommonKit.h"
#include "SpectrumUIManager.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

// Rounds to the given decimals with a point as separator, whatever the user's locale: 12.34 with
// one decimal gives "12.3".
QString CNumber(float value, int decimals)
{
    return QLocale(QLocale::C, QLocale::AnyCountry).toString(double(value), 'f', decimals);
}

} // namespace

AngleItem::AngleItem(QGraphicsScene* scene)
    : sceneRef(scene)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void AngleItem::SetAngleInfo(const QRect& rect, float angle, int regionIndex)
{
    // boundingRect() returns region, so the scene must hear of the change before region is
    // assigned.
    prepareGeometryChange();
    region = QRectF(rect);
    text = tr("Angle") + QStringLiteral(" :") + CNumber(angle, 1) + CommonKit::GetSpecialSymbol(176);
    index = regionIndex;
}

void AngleItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (region.isEmpty())
        return;
    QPen pen = painter->pen();
    pen.setColor(Qt::red);
    pen.setWidth(15);
    painter->setPen(pen);
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    painter->setFont(settings->GetSpectralFocusFont());
    const QFontMetrics metrics = painter->fontMetrics();
    const int w = metrics.horizontalAdvance(text);
    const QPointF centre = region.center();
    const int x = int(centre.x() - (w / 2));
    int y;
    // drawText takes a baseline, hence ascent plus descent below the reference. With 20 and 5, a
    // region top of -12 is clamped to 0 and gives 25; in the other branch a centre at y 100 gives
    // 125.
    if (settings->GetMeasurementPosition() >= 25)
        y = metrics.ascent() + metrics.descent() + std::max(0, region.toRect().top());
    else
        y = int(centre.y() + metrics.ascent() + metrics.descent());
    painter->drawText(x, y, text);
}

SpectrumInfoItem::SpectrumInfoItem(QGraphicsScene* scene)
    : sceneRef(scene)
{
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void SpectrumInfoItem::SetSpectrumInfo(const QRect& rect, QPoint a, QPoint b, QPoint c, QPoint d, float width1,
                                       float width2, int regionIndex)
{
    prepareGeometryChange();
    region = QRectF(rect);
    p1 = a;
    p2 = b;
    p3 = c;
    p4 = d;
    w1 = width1;
    w2 = width2;
    index = regionIndex;
}

QString SpectrumInfoItem::Label(int segment) const
{
    return tr("Width :") + CNumber(segment == 0 ? w1 : w2, 0) + tr("Pixels");
}

// y grows downwards, and only the first points, p1 and p3, decide which segment is above. Take
// segments at y 100 and 300, ascent 20 and descent 5: for m below 5 the baselines are 125 and 275,
// otherwise 75 and 325. If the first segment is the lower one, the signs swap.
QPair<int, int> SpectrumInfoItem::LabelBaselines(int a, int d, int m) const
{
    const bool firstAbove = p1.y() < p3.y();
    int y1;
    int y2;
    if (m < 5) {
        // Both labels between the two segments.
        y1 = firstAbove ? std::min(p1.y(), p2.y()) + a + d : std::max(p1.y(), p2.y()) - a - d;
        y2 = firstAbove ? std::max(p3.y(), p4.y()) - a - d : std::min(p3.y(), p4.y()) + a + d;
    } else {
        // Each label on the outer side of its segment.
        y1 = firstAbove ? std::min(p1.y(), p2.y()) - a - d : std::max(p1.y(), p2.y()) + a + d;
        y2 = firstAbove ? std::max(p3.y(), p4.y()) + a + d : std::min(p3.y(), p4.y()) - a - d;
    }
    return {y1, y2};
}

void SpectrumInfoItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (region.isNull())
        return;
    QPen pen;
    pen.setWidth(8);
    pen.setColor(Qt::red);
    painter->setPen(pen);
    painter->drawLine(p1, p2);
    painter->drawLine(p3, p4);
    pen.setWidth(1);
    painter->setPen(pen);
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    painter->setFont(settings->GetSpectralFocusFont());
    const QFontMetrics metrics = painter->fontMetrics();
    const QString label1 = Label(0);
    const QString label2 = Label(1);
    // Centres the label on its segment: ends at x 100 and 300 with a text 80 wide start it at (400
    // - 80) / 2 = 160.
    const int x1 = (p1.x() + p2.x() - metrics.horizontalAdvance(label1)) / 2;
    const int x2 = (p3.x() + p4.x() - metrics.horizontalAdvance(label2)) / 2;
    const QPair<int, int> y = LabelBaselines(metrics.ascent(), metrics.descent(), settings->GetMeasurementPosition());
    painter->drawText(x1, y.first, label1);
    painter->drawText(x2, y.second, label2);
}
