/*
 * Draws a graphic's value lines in a box and handles the mouse on it. One rectangle,
 * m_displayRect, serves as bounds, hit area and painted frame, so whatever moves or resizes it
 * first announces the change to the scene. New lines, looks and positions go through
 * UpdateGeometry, which takes over the size that FittedRect computes around the current top-left
 * corner. Dragging shifts the rectangle by the distance from the press point in the operate
 * record, which is set on press and moved along with each step. Presses in select or delete mode
 * are reported to the global observers with the parent graphic.
 */
#include "DataGraphics.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "SceneView.h"
#include "ShapeMath.h"

DataGraphics::DataGraphics(CURRENT_GRAPHICS_OPERATE* operate, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_operate(operate), m_lifetime(std::make_unique<QObject>())
{
    setZValue(0);
    setAcceptDrops(true);
    setFlags(QGraphicsItem::ItemIsSelectable);
    setAcceptHoverEvents(true);
}

DataGraphics::~DataGraphics() = default;

QRectF DataGraphics::boundingRect() const
{
    return m_displayRect;
}

QPainterPath DataGraphics::shape() const
{
    QPainterPath path;
    path.addRoundedRect(m_displayRect, 2, 2, Qt::RelativeSize);
    return path;
}

void DataGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(m_pen);
    painter->setFont(m_font);
    painter->setBrush(m_brush);
    PaintGraphicsData(painter);
    painter->restore();
}

QRectF DataGraphics::FittedRect() const
{
    const QFontMetrics fm(m_font);
    const int w = m_pen.width();
    const int n = m_dataList.size();
    const int first = MeasureConfigManager::GetInstance()->IsGraphicsNameVisible() ? 0 : 1;
    // Text measures are scaled by the screen's density relative to 96 dpi, so 120 dpi gives 1.25;
    // without a screen the factor stays 1.
    double s = 1.0;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        s = screen->logicalDotsPerInch() / 96.0;

    int h = int(std::max(0, n - first) * fm.lineSpacing() * s + w + w);
    if (LanguageManager::GetInstance()->GetLanguage() == QLocale::SouthKorea)
        h = int(fm.lineSpacing() * 0.6 + h);

    int tw = 0;
    for (int i = first; i < n; ++i)
        tw = std::max(tw, fm.horizontalAdvance(m_dataList.at(i)));

    QRectF rect = m_displayRect;
    // With no visible text the box collapses to zero size but keeps its corner, so it reappears in
    // place once there are lines again.
    if (tw <= 1) {
        rect.setSize(QSizeF(0, 0));
        return rect;
    }
    rect.setSize(QSizeF(int(tw * s + w + w), h));
    const QRectF view = SceneView::SceneRect(this);
    const int W = int(view.width());
    const int H = int(view.height());
    // A box reaching past the right or bottom edge is moved back, not shrunk: in a view 800 wide,
    // a box 100 wide at x = 750 ends up at 700. Left and top are not checked, so a box larger than
    // the view starts at a negative coordinate.
    if (rect.right() > W)
        rect.moveRight(W);
    if (rect.bottom() > H)
        rect.moveBottom(H);
    return rect;
}

void DataGraphics::UpdateGeometry()
{
    const QRectF fitted = FittedRect();
    if (fitted == m_displayRect)
        return;
    // The bounding rectangle follows the text: tell the scene's index first.
    prepareGeometryChange();
    m_displayRect = fitted;
}

void DataGraphics::PaintGraphicsData(QPainter* painter)
{
    // paint() only paints. When something the box does not hear of changed
    // its fit (names shown, language, the view's size), the box is refitted
    // right after this paint, outside it, and painted again.
    const QRectF fitted = FittedRect();
    // The flag keeps repeated paints from queuing more than one refit before the timer fires.
    if (fitted != m_displayRect && !m_refitQueued) {
        m_refitQueued = true;
        QTimer::singleShot(0, m_lifetime.get(), [this] {
            m_refitQueued = false;
            UpdateGeometry();
        });
    }
    // An empty fitted box means there is no text; an empty current box has no room yet and waits
    // for the refit.
    if (fitted.isEmpty() || m_displayRect.isEmpty())
        return;

    const int w = m_pen.width();
    const int first = MeasureConfigManager::GetInstance()->IsGraphicsNameVisible() ? 0 : 1;
    QString text;
    // Must skip the same lines as FittedRect, or the text would not match the height of the box.
    for (int i = first; i < m_dataList.size(); ++i)
        text += m_dataList.at(i) + QStringLiteral("\r\n");

    // Without a background both the fill and the frame are dropped; the text is still drawn in the
    // pen's colour.
    if (!m_noBackground)
        painter->drawRoundedRect(m_displayRect, 2, 2, Qt::RelativeSize);
    // Insets the text by the pen width, for which FittedRect adds w on both sides.
    QRectF textRect = m_displayRect;
    textRect.setTop(textRect.top() + w);
    textRect.setLeft(textRect.left() + w);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text);
}

// The offset counts from the press point, so the caller has to advance that point after each step:
// a press at x = 10 followed by moves to 12 and 15 shifts the box by 2 and then 3. Otherwise
// earlier steps would be added again.
void DataGraphics::ChangeGraphicsInfoPosition(const QPointF& point)
{
    if (!m_operate)
        return;
    QPointF offset = point - m_operate->pressPoint;
    ShapeMath::CalculateActualOffsetInRegion(offset, SceneView::SceneRect(this),
                                             {m_displayRect.topLeft(), m_displayRect.bottomRight()});
    prepareGeometryChange();
    m_displayRect.translate(offset);
    SceneView::UpdateViewport(this);
}

void DataGraphics::SetCurrentGraphicsOperate(CURRENT_GRAPHICS_OPERATE* operate)
{
    // Null is stored too; it detaches the label from the record, which disables dragging, and
    // leaves the box where it is.
    m_operate = operate;
    if (!operate)
        return;
    prepareGeometryChange();
    // Only the corner is meant to last; the 1000 by 1000 size is provisional until the next refit
    // replaces it.
    m_displayRect = QRectF(operate->pressPoint.x() + 5, operate->pressPoint.y() + 5, 1000, 1000);
}

void DataGraphics::SetDataDrawProperty(GRAPHICS_DATA_DRAW_PROPERTY property)
{
    m_pen = property.pen;
    m_brush = property.brush;
    m_font = property.font;
    m_noBackground = property.noBackground;
    // UpdateGeometry returns early when the size still fits, so a mere change of colour needs the
    // explicit update() to be painted.
    UpdateGeometry();
    update();
}

GRAPHICS_DATA_DRAW_PROPERTY DataGraphics::GetDataDrawProperty() const
{
    GRAPHICS_DATA_DRAW_PROPERTY property;
    property.pen = m_pen;
    property.brush = m_brush;
    property.font = m_font;
    property.noBackground = m_noBackground;
    return property;
}

void DataGraphics::SetDataList(const QStringList& lines)
{
    m_dataList = lines;
    UpdateGeometry();
}

// Takes the rectangle as given, without fitting; a later refit keeps its corner but replaces the
// size.
void DataGraphics::SetDisplayRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_displayRect = rect;
}

void DataGraphics::Move(const QPointF& point)
{
    // Needed here as well, because the corner changes before UpdateGeometry runs, and that
    // announces a change only when the fit differs.
    prepareGeometryChange();
    m_displayRect.moveTopLeft(point);
    UpdateGeometry();
}

namespace {
bool SelectOrDeleteChecked()
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    return config->IsGraphicsSelectChecked() || config->IsGraphicsDeleteChecked();
}
} // namespace

void DataGraphics::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (SelectOrDeleteChecked()) {
        setCursor(Qt::ClosedHandCursor);
        event->accept();
    } else {
        event->ignore();
    }
}

// Repeating the enter logic on each move lets the cursor follow a mode switched on while the
// pointer is already over the label.
void DataGraphics::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    hoverEnterEvent(event);
}

void DataGraphics::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (SelectOrDeleteChecked())
        setCursor(Qt::ArrowCursor);
    event->ignore();
}

void DataGraphics::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    // Select mode wins if both modes are checked. The press point is recorded before the observers
    // are told, so the drag that follows starts from this position.
    if (config->IsGraphicsSelectChecked()) {
        if (m_operate)
            m_operate->pressPoint = event->scenePos();
        GlobalNotifyObserver(4, parentItem());
        GlobalNotifyObserver(6, nullptr);
        event->accept();
    } else if (config->IsGraphicsDeleteChecked()) {
        GlobalNotifyObserver(4, parentItem());
    }
}

void DataGraphics::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!MeasureConfigManager::GetInstance()->IsGraphicsSelectChecked() || !m_operate) {
        event->ignore();
        return;
    }
    ChangeGraphicsInfoPosition(event->scenePos());
    // The next move is measured from here, as ChangeGraphicsInfoPosition expects.
    m_operate->pressPoint = event->scenePos();
    event->accept();
}

void DataGraphics::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}
