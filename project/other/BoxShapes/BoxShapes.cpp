/*
 * Keeps the ROI items of one scene and their last accepted rectangles in two parallel lists, with
 * the names derived from the items' numbers. An item's number minus one is its index in both
 * lists, and reports coming back from items are matched that way. Drags and clicks arrive as item
 * signals and end in changedRoi, which lets the item clamp the rectangle, stores the result,
 * selects the ROI and notifies the hub. The scene may die first and take the items with it, so
 * list entries can be null.
 */
#include "BoxShapes.h"

#include "RectangleItem.h"
#include "SceneViewGeometry.h"

#include <SignalHub.h>

#include <QGraphicsScene>

#include <algorithm>

using SceneViewGeometry::ViewSceneRect;

namespace {
// Smallest side of a new ROI, and the share of the view's shorter side it takes.
constexpr float kMinNewSide = 32.0f;
constexpr float kNewSideDivisor = 10.0f;
} // namespace

BoxShapes::BoxShapes(QGraphicsScene* scene) : QObject(nullptr), m_scene(scene) {}

BoxShapes::~BoxShapes()
{
    DeleteAllItems();
}

void BoxShapes::DeleteAllItems()
{
    // An entry is null once its scene has deleted the item, and deleting null does nothing.
    for (const QPointer<RectangleItem>& item : qAsConst(m_items))
        delete item.data();
    m_items.clear();
    m_rects.clear();
}

void BoxShapes::destroy()
{
    DeleteAllItems();
}

void BoxShapes::ClearItem()
{
    if (m_scene) {
        // Dropping the entries below ends this class's hold on the items, so they are hidden
        // first; otherwise they would stay visible with nothing here to reach them.
        for (const QPointer<RectangleItem>& item : qAsConst(m_items))
            if (item)
                item->setVisible(false);
    }
    m_items.clear();
    m_rects.clear();
    m_names.clear();
    m_selectedIndex = -1;
}

void BoxShapes::ShowAllROIItem(bool show)
{
    if (!m_scene)
        return;
    for (const QPointer<RectangleItem>& item : qAsConst(m_items))
        if (item)
            item->setVisible(show);
    if (!show)
        m_selectedIndex = -1;
}

QRectF BoxShapes::GetSelectedRectf() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_rects.size())
        return QRectF();
    return m_rects.at(m_selectedIndex);
}

const QRectF* BoxShapes::GetSelectedRectfPointer() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_rects.size())
        return nullptr;
    return &m_rects.at(m_selectedIndex);
}

QVector<RectangleItem*> BoxShapes::GetItems() const
{
    QVector<RectangleItem*> items;
    items.reserve(m_items.size());
    for (const QPointer<RectangleItem>& item : m_items)
        items.append(item.data());
    return items;
}

void BoxShapes::addItem()
{
    if (!m_scene)
        return;
    const QRectF r = ViewSceneRect(m_scene);
    // A 2000x1500 view gives side 150; a 200x100 view would give 10, which is raised to 32.
    const float side = std::max(kMinNewSide, static_cast<float>(std::min(r.width(), r.height())) / kNewSideDivisor);
    m_defaultSize = QSizeF(side, side);
    // For 200x100 and side 32 this is (84, 34). A view smaller than the side gives a negative
    // offset, which is cut to 0.
    const QPointF topLeft(std::max(0, static_cast<int>(r.width() - side) / 2),
                          std::max(0, static_cast<int>(r.height() - side) / 2));

    auto* item = new RectangleItem(nullptr, m_items.size() + 1, m_scene);
    item->changedParentBoundingRect(r);
    // Called once the item is in the scene, so the rectangle is clamped to the view; the list
    // below therefore stores GetRect() and not the requested size.
    item->SetRect(QRectF(topLeft, m_defaultSize));
    connect(item, &RectangleItem::changeRect, this, &BoxShapes::changedRoi);
    connect(item, &RectangleItem::itemPress, this, &BoxShapes::sltItemPressed);

    m_rects.append(item->GetRect());
    m_items.append(item);
    updateItemNameList();
    selectItem(m_items.size() - 1);
    item->update();
}

void BoxShapes::deleteItem(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // The item's destructor takes it out of the scene; both lists then drop the same index to stay
    // parallel.
    delete m_items.at(index).data();
    m_rects.removeAt(index);
    m_items.removeAt(index);
    // Names are built from the item numbers, so renumbering has to come first.
    updateItemIndexNumber();
    updateItemNameList();
    // With the last ROI gone this passes -1, which clears the selection.
    selectItem(m_items.size() - 1);
    if (m_scene)
        m_scene->update();
}

void BoxShapes::selectItem(int index)
{
    if (index < 0 || index >= m_items.size()) {
        m_selectedIndex = -1;
        return;
    }
    for (const QPointer<RectangleItem>& item : qAsConst(m_items))
        if (item)
            item->setSelected(false);
    if (m_items.at(index))
        m_items.at(index)->setSelected(true);
    m_selectedIndex = index;
    if (m_scene)
        m_scene->update();
}

void BoxShapes::changedRoi(RectangleItem* item, const QRectF& rect)
{
    if (!m_scene || !item || rect.isNull())
        return;
    // Items removed by ClearItem can still exist with a number that is in use again, so the
    // pointer is compared as well as the index.
    const int index = item->GetNumber() - 1;
    // Only rectangles of this list are tracked.
    if (index < 0 || index >= m_items.size() || m_items.at(index) != item)
        return;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_rects.size() && rect == m_rects.at(m_selectedIndex)
        && index == m_selectedIndex)
        return; // a repeated report of the selected ROI
    // The item may cut the rectangle to the view, so the list takes what the item kept and not
    // what was reported.
    item->SetRect(rect);
    m_rects[index] = item->GetRect();
    m_selectedIndex = index;
    // The hub receives the address of the member, so the index must be set before this call.
    GlobalNotifyObserver(NotifyId::RoiRectangleChanged, &m_selectedIndex);
    m_scene->update();
}

void BoxShapes::sltItemPressed(const bool& isPressed)
{
    m_hovered = isPressed;
}

void BoxShapes::updateItemNameList()
{
    m_names.clear();
    // An item deleted by its scene still takes a place in the list, as number 0, so names and
    // indices stay aligned.
    for (const QPointer<RectangleItem>& item : qAsConst(m_items))
        m_names.append(m_namePrefix + QLatin1Char(' ') + QString::number(item ? item->GetNumber() : 0));
}

void BoxShapes::updateItemIndexNumber()
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i))
            m_items.at(i)->SetNumber(i + 1);
}

void BoxShapes::changeROISize()
{
    const QRectF r = ViewSceneRect(m_scene);
    if (r.width() < m_defaultSize.width())
        m_defaultSize.setWidth(r.width() * 0.125);
    if (r.height() < m_defaultSize.height())
        m_defaultSize.setHeight(r.height() * 0.125);
}
