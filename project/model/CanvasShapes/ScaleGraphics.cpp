/*
 * Draws a captioned scale bar in a box and lets the user drag it. Painting starts with
 * CalculatePaintRect, which sizes the box from caption and bar length and divides it into a text
 * and a line area; the Paint helpers then draw background, bar and caption and record where the
 * last two really landed. Those recorded rectangles are what the getters return, so they are empty
 * before the first paint. A drag only announces the wanted corner to observers, while
 * UpdatePosition takes the corner from the calibration settings.
 */
#include "ScaleGraphics.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <cmath>

#include "CanvasShapesLog.h"
#include "SceneView.h"
#include "SettingsHubTypes.h"

bool ScaleGraphics::moveState = false;

namespace {
bool IsHorizontal(const SCALE_DRAW_PROPERTY& p)
{
    return p.Orientation == 0;
}
} // namespace

ScaleGraphics::ScaleGraphics()
{
    setAcceptDrops(true);
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
    // Only the corner is known here; the default size stays until the first layout or
    // UpdatePosition.
    m_scaleRect.moveTopLeft(CalibrationManager::GetInstance()->GetScalePosition());
}

ScaleGraphics::~ScaleGraphics() = default;

QRectF ScaleGraphics::boundingRect() const
{
    return SceneView::SceneRect(this);
}

// Only the box takes mouse hits, although the bounds cover the whole view.
QPainterPath ScaleGraphics::shape() const
{
    QPainterPath path;
    path.addRect(m_scaleRect);
    return path;
}

double ScaleGraphics::AutoLengthFor(double a)
{
    // The upper limit keeps the integer arithmetic below within 64 bits.
    if (!std::isfinite(a) || a < 1.0 || a > 1e15)
        return 0.0; // below one unit (or not a usable size): no bar
    const long long n = static_cast<long long>(a);
    long long p = 1;
    // p becomes the power of ten just above n. For 437, p is 1000, q is -4.37 cut to -4, and the
    // result is 5 * 1000 / 10 = 500. An exact 400 also goes up to 500, and 950 gives 1000.
    for (long long m = n; m != 0; m /= 10)
        p *= 10;
    const long long q = static_cast<long long>(n * -10.0 / p);
    return double(((1 - q) * p) / 10);
}

double ScaleGraphics::CalcAutoScaleLength()
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    const QRectF view = SceneView::SceneRect(this);
    const double E = IsHorizontal(p) ? view.width() : view.height();
    // A twentieth of the view's extent along the bar, in calibration units: 2000 wide at 0.5 units
    // per pixel and factor 1 gives 50, which AutoLengthFor raises to 60.
    const double a = m_scaleFactor * (CalibrationManager::GetInstance()->GetScaleUnitPixel() * E) / 20;
    return AutoLengthFor(a);
}

double ScaleGraphics::GetScaleLineLength()
{
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    const auto p = calibration->GetScaleDrawProperty();
    // Type 0 chooses the automatic length; other types use the configured one.
    const double length = p.Type == 0 ? CalcAutoScaleLength() : p.Length;
    const double unitPixel = calibration->GetScaleUnitPixel();
    // An unusable calibration gives length 0, which keeps the layout finite.
    if (!(unitPixel > 0) || !(m_scaleFactor > 0))
        return 0.0;
    const double L = length / unitPixel / m_scaleFactor;
    return std::isfinite(L) ? L : 0.0;
}

QString ScaleGraphics::GetText()
{
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    const auto p = calibration->GetScaleDrawProperty();
    QString text = p.Name;
    if (!text.isEmpty())
        text += QStringLiteral(": ");
    // Converts the drawn length back to units, undoing the divisions in GetScaleLineLength, so a
    // 60 unit bar reads 60. With a unit size of 0 the caption shows 0, not the configured length.
    const double L = GetScaleLineLength();
    text += QString::number(m_scaleFactor * (L * calibration->GetScaleUnitPixel()), 'f',
                            calibration->GetPrecision());
    text += QStringLiteral(" ") + calibration->GetScaleUnit();
    return text;
}

QFont ScaleGraphics::GetFont()
{
    return CalibrationManager::GetInstance()->GetScaleDrawProperty().TextFont;
}

QFont ScaleGraphics::GetTextFont()
{
    return GetFont();
}

QPen ScaleGraphics::GetScalePen()
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    QPen pen(p.ScaleColor);
    pen.setWidthF(p.ScaleWidth);
    return pen;
}

QPen ScaleGraphics::GetTextPen()
{
    return QPen(CalibrationManager::GetInstance()->GetScaleDrawProperty().TextColor);
}

// Settings 6 and 7 select widths 10 and 15; other values are the width itself.
int ScaleGraphics::GetScaleWidth(int width)
{
    if (width == 6)
        return 10;
    if (width == 7)
        return 15;
    return width;
}

// The added margins must match the offsets in CalculatePaintRect. Horizontally, 40 is the top
// margin, the gap, the bar's height and the bottom margin, 10 each: a caption of 80 x 15 with a
// bar of 120 needs 140 x 55. Vertically, the same four tens are added to the width.
QSizeF ScaleGraphics::GetScaleSize()
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    const QFontMetrics fm(p.TextFont);
    const int tw = fm.horizontalAdvance(GetText());
    const int th = fm.height();
    const double L = GetScaleLineLength();
    if (IsHorizontal(p))
        return QSizeF(int(std::max(double(tw), L)) + 20, th + 40);
    return QSizeF(tw + 40, int(std::max(L, double(th))) + 20);
}

// Pulls the box back from the far edges first and then limits it to 0, so a box larger than the
// view starts at 0. In a view 800 wide, a box of 140 asked for at 700 goes to 660. Without a scene
// the corner is (0, 0).
QPointF ScaleGraphics::GetValidTopLeftPosition(const QPointF& point, QGraphicsScene* scene,
                                               const QSizeF& size)
{
    if (!scene)
        return QPointF(0, 0);
    const QRectF r = SceneView::SceneRect(scene);
    double x = point.x();
    double y = point.y();
    if (r.width() < size.width() + point.x())
        x = r.width() - size.width();
    if (r.height() < size.height() + point.y())
        y = r.height() - size.height();
    return QPointF(std::max(0.0, x), std::max(0.0, y));
}

void ScaleGraphics::CalculatePaintRect()
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    const QSizeF size = GetScaleSize();
    // Starts from the present corner, not the stored one, so painting alone does not pick up a new
    // stored position.
    m_scaleRect = QRectF(GetValidTopLeftPosition(m_scaleRect.topLeft(), scene(), size), size);
    const QFontMetrics fm(p.TextFont);
    const int tw = fm.horizontalAdvance(GetText());
    const int th = fm.height();
    const double left = m_scaleRect.left(), top = m_scaleRect.top();
    const double width = m_scaleRect.width(), height = m_scaleRect.height();
    if (IsHorizontal(p)) {
        m_textRect = QRectF(left + 10, top + 10, width - 20, th);
        m_lineRect = QRectF(left + 10, top + 10 + th + 10, width - 20, 10);
    } else {
        m_lineRect = QRectF(left + 10, top + 10, 10, height - 20);
        m_textRect = QRectF(left + 30, top + 10, tw, height - 20);
    }
}

void ScaleGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!scene() || scene()->sceneRect().width() <= 1 || scene()->sceneRect().height() <= 1)
        return;
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    painter->save();
    QPen pen = painter->pen();
    pen.setWidth(GetScaleWidth(p.ScaleWidth));
    pen.setColor(p.TextColor);
    QBrush brush = painter->brush();
    brush.setStyle(Qt::SolidPattern);
    brush.setColor(p.BackgroundColor);
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->setFont(p.TextFont);
    // The layout must precede the helpers, and the background must come first or it would cover
    // bar and caption.
    CalculatePaintRect();
    PaintBackgroundRect(painter);
    PaintHShapeLine(painter);
    PaintText(painter);
    painter->restore();
}

void ScaleGraphics::PaintBackgroundRect(QPainter* painter)
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    if (p.NoBackground)
        return;
    QPen pen = painter->pen();
    pen.setColor(p.BorderColor);
    pen.setWidthF(p.BorderWidth);
    painter->setPen(pen);
    const QRect rect(int(m_scaleRect.x()), int(m_scaleRect.y()), int(m_scaleRect.width()),
                     int(m_scaleRect.height()));
    const double sum = double(rect.width()) + rect.height();
    // Relative radii are percentages of half the width and half the height, so they are weighted
    // to make the corners round. A 150 x 50 box gives r 0.75 and radii of 5% and 15%, both 3.75 in
    // length.
    const double r = sum > 0 ? rect.width() / sum : 0.5;
    painter->drawRoundedRect(rect, int((1 - r) * 20), int(r * 20), Qt::RelativeSize);
}

void ScaleGraphics::PaintHShapeLine(QPainter* painter)
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    QPen pen = painter->pen();
    pen.setColor(p.ScaleColor);
    pen.setWidth(GetScaleWidth(p.ScaleWidth));
    painter->setPen(pen);
    const double L = GetScaleLineLength();
    // Works on a copy, so that m_lineRect keeps the layout area while m_lineDrawRect gets the bar
    // as drawn.
    QRectF R = m_lineRect;
    const double left = m_scaleRect.left(), top = m_scaleRect.top();
    const double width = m_scaleRect.width(), height = m_scaleRect.height();
    if (IsHorizontal(p)) {
        // TextAlign places the bar as well as the caption: 1 centres it, 2 puts it at the far end,
        // and other values leave it at the start.
        if (p.TextAlign == 1)
            R.moveLeft(left + width * 0.5 - L * 0.5);
        else if (p.TextAlign == 2)
            R.moveLeft(left + width - L);
        R.setWidth(L);
        const double mid = R.top() + R.height() / 2;
        painter->drawLine(QPointF(R.left(), mid), QPointF(R.right(), mid));
        painter->drawLine(R.topLeft(), R.bottomLeft());
        painter->drawLine(R.topRight(), R.bottomRight());
    } else {
        if (p.TextAlign == 1)
            R.moveTop(top + height * 0.5 - L * 0.5);
        else if (p.TextAlign == 2)
            R.moveTop(top + height - L);
        R.setHeight(L);
        const double mid = R.left() + R.width() / 2;
        painter->drawLine(QPointF(mid, R.top()), QPointF(mid, R.bottom()));
        painter->drawLine(R.topLeft(), R.topRight());
        painter->drawLine(R.bottomLeft(), R.bottomRight());
    }
    m_lineDrawRect = R;
}

void ScaleGraphics::PaintText(QPainter* painter)
{
    const auto p = CalibrationManager::GetInstance()->GetScaleDrawProperty();
    QPen pen = painter->pen();
    pen.setColor(p.TextColor);
    painter->setPen(pen);
    const QString caption = GetText();
    const QFontMetrics fm(p.TextFont);
    const int tw = fm.horizontalAdvance(caption);
    const int th = fm.height();
    const QRectF& T = m_textRect;
    double x = T.x(), y = T.y();
    if (IsHorizontal(p)) {
        if (p.TextAlign == 1)
            x = T.x() + T.width() * 0.5 - tw / 2;
        else if (p.TextAlign == 2)
            x = T.x() + T.width() - tw;
    } else {
        if (p.TextAlign == 1)
            y = T.y() + T.height() * 0.5 - th / 2;
        else if (p.TextAlign == 2)
            y = T.y() + T.height() - th;
    }
    // The extra 100 keeps the caption on one line, since a default QTextOption wraps at words when
    // the width falls short. The recorded rectangle is therefore wider than the text.
    m_textDrawRect = QRectF(x, y, int(tw + 100), th);
    painter->drawText(m_textDrawRect, caption, QTextOption());
}

void ScaleGraphics::UpdatePosition()
{
    const QSizeF size = GetScaleSize();
    const QPointF p = GetValidTopLeftPosition(CalibrationManager::GetInstance()->GetScalePosition(),
                                              scene(), size);
    // The size is refreshed together with the corner, so hit testing matches the new box before
    // the next paint.
    m_scaleRect = QRectF(p, size);
    update();
}

void ScaleGraphics::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastMousePos = event->scenePos();
    moveState = true;
    setCursor(Qt::ClosedHandCursor);
    CANVAS_LOG("ScaleGraphics::mousePressEvent ");
}

void ScaleGraphics::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CANVAS_MOUSE_LOG("ScaleGraphics::mouseMoveEvent ");
    prepareGeometryChange();
    QPointF p = m_scaleRect.topLeft() + (event->scenePos() - m_lastMousePos);
    p = GetValidTopLeftPosition(p, scene(), m_scaleRect.size());
    // The box itself is not moved here: each delta is added to m_scaleRect as it stands, so steps
    // add up only if the box has been moved in between. p is a local, so the pointer must not be
    // kept after this handler.
    GlobalNotifyObserver(29, &p);
    m_lastMousePos = event->scenePos();
    event->accept();
}

void ScaleGraphics::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    moveState = false;
    setCursor(Qt::ArrowCursor);
}
