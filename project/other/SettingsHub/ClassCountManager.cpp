/*
 * Keeps the counted points of each class together with the circles that show them. The two lists
 * of a class run in parallel: AddPoint appends to both, Undo takes the last of both, and LayOut
 * recomputes each circle from the point at the same index. The current class receives clicks and
 * undo steps, so a class must exist and be selected before points can be added. Creating or
 * deleting a class and adding or undoing a point post a notification; changes of name, colour or
 * size do not.
 */
#include "ClassCountManager.h"

#include "SettingsHubLog.h"
#include "SettingsNotify.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>

#include <algorithm>
#include <utility>

bool ClassCountManager::startCountState = false;

ClassCountManager::ClassCountManager(QGraphicsScene* s) : scene(s) {}

ClassCountManager::~ClassCountManager()
{
    ReleaseClasses();
}

ClassCountManager::ClassCountManager(ClassCountManager&& other) noexcept
    : scene(other.scene), classList(std::move(other.classList)), currentClass(other.currentClass)
{
    // The source must forget the records, or both destructors would free them. With index -1 its
    // AddPoint and Undo do nothing until a class is made or selected.
    other.classList.clear();
    other.currentClass = -1;
}

ClassCountManager& ClassCountManager::operator=(ClassCountManager&& other) noexcept
{
    if (this != &other) {
        // The own records are freed before the list is overwritten, as nothing else would free
        // them. The self check above keeps a self-assignment from deleting the records it is about
        // to move.
        ReleaseClasses();
        scene = other.scene;
        classList = std::move(other.classList);
        currentClass = other.currentClass;
        other.classList.clear();
        other.currentClass = -1;
    }
    return *this;
}

void ClassCountManager::ReleaseClasses()
{
    // The circles belong to the scene (which may already be gone); only the
    // records are ours.
    qDeleteAll(classList);
    classList.clear();
}

bool ClassCountManager::IsStartCount() { return startCountState; }
void ClassCountManager::SetStartCountState(bool on) { startCountState = on; }

void ClassCountManager::NewClassType()
{
    if (classList.size() >= MaxClassCount)
        return;
    auto* info = new CLASS_COUNT_INFO;
    // Takes the lowest free number: with Class1 and Class3 present the new name is Class2. The
    // index -1 exempts no entry from the check.
    for (int n = 1;; ++n) {
        const QString name = tr("Class") + QString::number(n);
        if (!IsClassNameExist(name, -1)) {
            info->name = name;
            break;
        }
    }
    // The range holds twelve colours and at most six classes exist at this point, so an unused one
    // is always found.
    for (int c = Qt::red; c <= Qt::darkYellow; ++c) {
        const QColor color(static_cast<Qt::GlobalColor>(c));
        if (!IsColorExist(color)) {
            info->color = color;
            break;
        }
    }
    info->size = 10;
    classList.append(info);
    currentClass = classList.size() - 1;
    PostNotification(NotifyId::ClassCountChanged);
}

void ClassCountManager::AddPoint(const QPointF& p)
{
    if (!IsValidIndex(currentClass))
        return;
    CLASS_COUNT_INFO* info = classList[currentClass];
    const qreal d = info->size;
    // The rectangle is centred on the click: size 10 at (50, 50) starts at (45, 45).
    auto* item = new QGraphicsEllipseItem(p.x() - d / 2, p.y() - d / 2, d, d);
    item->setBrush(QBrush(info->color, Qt::SolidPattern));
    info->points.append(p);
    info->items.append(item);
    if (scene)
        scene->addItem(item);
    PostNotification(NotifyId::ClassCountChanged);
}

void ClassCountManager::Undo()
{
    if (!IsValidIndex(currentClass))
        return;
    CLASS_COUNT_INFO* info = classList[currentClass];
    if (info->items.isEmpty())
        return;
    QGraphicsEllipseItem* item = info->items.takeLast();
    // Removing the item from the scene hands its ownership back, so it can be deleted below.
    if (item->scene())
        item->scene()->removeItem(item);
    if (!info->points.isEmpty())
        info->points.removeLast();
    delete item;
    PostNotification(NotifyId::ClassCountChanged);
}

void ClassCountManager::DeleteClass(int index)
{
    if (!IsValidIndex(index))
        return;
    // Keeps the selection on the same class when an earlier one goes: current 2 becomes 1 after
    // deleting 0. Deleting the current class selects the one before it, or the next one if it was
    // first; deleting the last remaining class leaves -1.
    if (currentClass >= index && !(currentClass == 0 && classList.size() > 1))
        currentClass -= 1;
    CLASS_COUNT_INFO* info = classList.takeAt(index);
    while (!info->items.isEmpty())
        delete info->items.takeLast(); // also takes it off the scene
    delete info;
    PostNotification(NotifyId::ClassCountChanged);
}

void ClassCountManager::DeleteClass(QList<int> indices)
{
    std::sort(indices.begin(), indices.end());
    // Equal indices would delete a neighbour of the intended class.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // Works from the highest index down, so a removal does not shift the indices still to come.
    for (int k = indices.size() - 1; k >= 0; --k) {
        DeleteClass(indices[k]);
        qCDebug(lcSettings, "%d %d", k, indices[k]);
    }
}

void ClassCountManager::DeleteAll()
{
    for (int i = classList.size() - 1; i >= 0; --i)
        DeleteClass(i);
    classList.clear();
    // SetCurrentClass accepts any number, so the steps in DeleteClass alone need not end at -1.
    currentClass = -1;
}

void ClassCountManager::Reset()
{
    DeleteAll();
    NewClassType();
}

int ClassCountManager::GetTotalCount() const
{
    int total = 0;
    for (const CLASS_COUNT_INFO* info : classList)
        total += info->items.size();
    return total;
}

void ClassCountManager::SetClassName(int index, const QString& name)
{
    if (IsValidIndex(index))
        classList[index]->name = name;
}

bool ClassCountManager::IsClassNameExist(const QString& name, int index) const
{
    for (int i = 0; i < classList.size(); ++i) {
        // The entry at `index` is skipped, so a class being renamed does not collide with its own
        // name.
        if (i != index && classList[i]->name == name)
            return true;
    }
    return false;
}

void ClassCountManager::SetClassColor(int index, QColor color)
{
    if (!IsValidIndex(index))
        return;
    CLASS_COUNT_INFO* info = classList[index];
    info->color = color;
    // Recolours the circles already drawn; later ones take the stored colour in AddPoint.
    for (QGraphicsEllipseItem* item : info->items)
        item->setBrush(QBrush(color, Qt::SolidPattern));
}

bool ClassCountManager::IsColorExist(const QColor& color) const
{
    for (const CLASS_COUNT_INFO* info : classList) {
        if (info->color == color)
            return true;
    }
    return false;
}

void ClassCountManager::SetClassSize(int index, int size)
{
    if (!IsValidIndex(index))
        return;
    classList[index]->size = std::clamp(size, 5, 100);
    UpdateGraphics();
}

int ClassCountManager::ParseClassSize(const QString& text)
{
    // Length is tested before the value, so "1000" gives 100 without being parsed. Of shorter
    // texts, "-50" and "abc" give 5 and "42" stays 42.
    if (text.size() >= 4)
        return 100;
    if (text.startsWith(QLatin1Char('-')))
        return 5;
    const int value = text.toInt(); // 0 when not a number
    return std::clamp(value, 5, 100);
}

void ClassCountManager::SetClassSize(int index, const QString& text)
{
    if (!IsValidIndex(index))
        return;
    classList[index]->size = ParseClassSize(text);
    UpdateGraphics();
}

void ClassCountManager::SetDefaultClassSize()
{
    for (CLASS_COUNT_INFO* info : classList)
        info->size = 10;
    UpdateGraphics();
}

void ClassCountManager::LayOut(CLASS_COUNT_INFO* info) const
{
    const qreal d = info->size;
    // Callers can reach the lists through GetCountClassList, so the shorter length bounds the
    // loop.
    const int n = std::min(info->items.size(), info->points.size());
    for (int i = 0; i < n; ++i) {
        const QPointF& p = info->points[i];
        // Starting from the stored point keeps the centre fixed: at (50, 50), size 20 gives a
        // rectangle from (40, 40).
        info->items[i]->setRect(p.x() - d / 2, p.y() - d / 2, d, d);
    }
}

void ClassCountManager::UpdateGraphics()
{
    for (CLASS_COUNT_INFO* info : classList)
        LayOut(info);
}
