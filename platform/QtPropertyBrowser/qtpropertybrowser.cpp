/*
 * Keeps a graph of properties and mirrors it as trees of browser items. A change to a property is
 * announced by a signal of its manager, and the browser's slots turn it into items created,
 * removed or refreshed, calling hooks such as itemInserted and itemRemoved. A property may sit
 * under several parents and so have several items, which is why the slots go through all items of
 * a property. Managers delete the properties left in them and the browser deletes its items; a
 * property that is deleted takes its items along through the signals its destructor emits.
 */
#include "qtpropertybrowser.h"

#include "qteditorfactory.h"

#include <QMap>

// ---- QtProperty -------------------------------------------------------------

QtProperty::QtProperty(QtAbstractPropertyManager* manager) : m_manager(manager) {}

// Unlinks itself from the parents directly, because removeSubProperty would change m_parents
// during the loop. The signals come before uninitializeProperty, where a manager drops the
// property's data. Sub-properties are not deleted here; they only lose this parent.
QtProperty::~QtProperty()
{
    for (QtProperty* parent : m_parents) {
        parent->m_subProperties.removeAll(this);
        emit m_manager->propertyRemoved(this, parent);
    }
    emit m_manager->propertyDestroyed(this);
    m_manager->uninitializeProperty(this);
    m_manager->m_properties.remove(this);
    for (QtProperty* sub : m_subProperties)
        sub->m_parents.removeAll(this);
}

void QtProperty::setPropertyName(const QString& text)
{
    if (m_name == text)
        return;
    m_name = text;
    propertyChanged();
}

void QtProperty::setToolTip(const QString& text)
{
    if (m_toolTip == text)
        return;
    m_toolTip = text;
    propertyChanged();
}

void QtProperty::setEnabled(bool enable)
{
    if (m_enabled == enable)
        return;
    m_enabled = enable;
    propertyChanged();
}

QString QtProperty::valueText() const
{
    return m_manager->valueText(this);
}

void QtProperty::addSubProperty(QtProperty* property)
{
    insertSubProperty(property, m_subProperties.isEmpty() ? nullptr : m_subProperties.last());
}

void QtProperty::insertSubProperty(QtProperty* property, QtProperty* afterProperty)
{
    if (!property || property == this || m_subProperties.contains(property))
        return;
    // A property must not become its own ancestor.
    QList<QtProperty*> pending{property};
    // Walks down from the new child, level by level. If A already holds B, inserting A into B
    // takes A, then its child B, which is this property, and gives up. The walk ends because
    // earlier insertions passed the same check, leaving no cycles.
    while (!pending.isEmpty()) {
        QtProperty* p = pending.takeFirst();
        if (p == this)
            return;
        pending += p->m_subProperties;
    }
    // Without an afterProperty the index is 0, the front. One that is not a child here also gives
    // 0, as indexOf returns -1. After the child at index 2 the new one gets 3.
    const int index = afterProperty ? m_subProperties.indexOf(afterProperty) + 1 : 0;
    m_subProperties.insert(index, property);
    property->m_parents << this;
    emit m_manager->propertyInserted(property, this, afterProperty);
}

void QtProperty::removeSubProperty(QtProperty* property)
{
    if (!m_subProperties.removeOne(property))
        return;
    // Only the link goes; the property itself lives on and can be inserted again. The signal
    // follows once both sides are updated.
    property->m_parents.removeAll(this);
    emit m_manager->propertyRemoved(property, this);
}

void QtProperty::propertyChanged()
{
    m_manager->notifyChanged(this);
}

// ---- QtAbstractPropertyManager ---------------------------------------------

QtAbstractPropertyManager::QtAbstractPropertyManager(QObject* parent) : QObject(parent) {}

// The derived manager's part is already destroyed here, so the uninitializeProperty that runs for
// the remaining properties is this class's empty one, not an override.
QtAbstractPropertyManager::~QtAbstractPropertyManager()
{
    clear();
}

QSet<QtProperty*> QtAbstractPropertyManager::properties() const
{
    return m_properties;
}

void QtAbstractPropertyManager::clear() const
{
    // The first element is fetched anew each time, because a deletion changes the set and would
    // invalidate a kept iterator.
    while (!m_properties.isEmpty())
        delete *m_properties.begin(); // removes itself from the set
}

QtProperty* QtAbstractPropertyManager::addProperty(const QString& name)
{
    QtProperty* property = createProperty();
    if (!property)
        return nullptr;
    // The name is set before initializeProperty, so an override can read it. A name that is not
    // empty therefore emits propertyChanged before the property is initialized.
    property->setPropertyName(name);
    m_properties.insert(property);
    initializeProperty(property);
    return property;
}

bool QtAbstractPropertyManager::hasValue(const QtProperty*) const
{
    return true;
}

QString QtAbstractPropertyManager::valueText(const QtProperty*) const
{
    return QString();
}

void QtAbstractPropertyManager::uninitializeProperty(QtProperty*) {}

QtProperty* QtAbstractPropertyManager::createProperty()
{
    return new QtProperty(this);
}

void QtAbstractPropertyManager::notifyChanged(QtProperty* property)
{
    emit propertyChanged(property);
}

// ---- QtBrowserItem ------------------------------------------------------------

QtBrowserItem::~QtBrowserItem()
{
    // Matters when the browser is destroyed and whole trees go at once; removeItem has already
    // emptied this list before it deletes an item.
    for (QtBrowserItem* child : m_children)
        delete child;
}

// ---- QtAbstractPropertyBrowser -------------------------------------------------

QtAbstractPropertyBrowser::QtAbstractPropertyBrowser(QWidget* parent) : QWidget(parent) {}

QtAbstractPropertyBrowser::~QtAbstractPropertyBrowser()
{
    // Managers may be children of the browser and outlive this destructor.
    for (QtAbstractPropertyManager* manager : m_managers)
        disconnect(manager, nullptr, this, nullptr);
    // So may factories: their destruction must not reach this browser's
    // members once they are gone.
    for (QtAbstractEditorFactoryBase* factory : qAsConst(m_factories))
        disconnect(factory, nullptr, this, nullptr);
    // Deletes the trees directly, without the itemRemoved calls that removeItem makes, since the
    // derived browser's part no longer exists.
    for (QtBrowserItem* item : m_topLevelItems)
        delete item;
}

QList<QtProperty*> QtAbstractPropertyBrowser::properties() const
{
    QList<QtProperty*> result;
    for (QtBrowserItem* item : m_topLevelItems)
        result << item->property();
    return result;
}

QList<QtBrowserItem*> QtAbstractPropertyBrowser::items(QtProperty* property) const
{
    QList<QtBrowserItem*> found;
    QList<QtBrowserItem*> pending = m_topLevelItems;
    // Searches all trees breadth-first. The result is a list of its own, so the slots can add or
    // remove items while they go through it.
    while (!pending.isEmpty()) {
        QtBrowserItem* item = pending.takeFirst();
        if (item->property() == property)
            found << item;
        pending += item->children();
    }
    return found;
}

void QtAbstractPropertyBrowser::clear()
{
    while (!m_topLevelItems.isEmpty())
        removeItem(m_topLevelItems.last());
}

QtBrowserItem* QtAbstractPropertyBrowser::addProperty(QtProperty* property)
{
    if (!property)
        return nullptr;
    // Only the top level is checked: a property that is shown beneath another one can be added
    // here as well.
    for (QtBrowserItem* item : m_topLevelItems)
        if (item->property() == property)
            return nullptr;
    watchManager(property->propertyManager());
    return createItem(property, nullptr, m_topLevelItems.isEmpty() ? nullptr : m_topLevelItems.last());
}

void QtAbstractPropertyBrowser::removeProperty(QtProperty* property)
{
    for (QtBrowserItem* item : m_topLevelItems) {
        if (item->property() == property) {
            removeItem(item);
            // The loop must end here, because removeItem has just changed the list it runs over.
            return;
        }
    }
}

void QtAbstractPropertyBrowser::watchManager(QtAbstractPropertyManager* manager)
{
    // Each manager is connected once; a second set of connections would run the slots twice and
    // create double items.
    if (!manager || m_managers.contains(manager))
        return;
    m_managers.insert(manager);
    connect(manager, &QtAbstractPropertyManager::propertyInserted, this,
            &QtAbstractPropertyBrowser::slotPropertyInserted);
    connect(manager, &QtAbstractPropertyManager::propertyRemoved, this,
            &QtAbstractPropertyBrowser::slotPropertyRemoved);
    connect(manager, &QtAbstractPropertyManager::propertyChanged, this,
            &QtAbstractPropertyBrowser::slotPropertyChanged);
    connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
            &QtAbstractPropertyBrowser::slotPropertyDestroyed);
    // The manager is already partly destroyed when this signal arrives, so its pointer serves only
    // as a key.
    connect(manager, &QObject::destroyed, this, [this, manager] { m_managers.remove(manager); });
}

QtBrowserItem* QtAbstractPropertyBrowser::createItem(QtProperty* property, QtBrowserItem* parent,
                                                     QtBrowserItem* after)
{
    auto* item = new QtBrowserItem(property, parent);
    QList<QtBrowserItem*>& siblings = parent ? parent->m_children : m_topLevelItems;
    siblings.insert(after ? siblings.indexOf(after) + 1 : 0, item);
    // A parent is announced before its children, and the children in order: for sub-properties a,
    // b and c the predecessors are null, a's item and b's item.
    itemInserted(item, after);
    QtBrowserItem* previous = nullptr;
    for (QtProperty* sub : property->subProperties())
        previous = createItem(sub, item, previous);
    return item;
}

void QtAbstractPropertyBrowser::setFactoryForManager(QtAbstractPropertyManager* manager,
                                                     QtAbstractEditorFactoryBase* factory)
{
    if (!manager || m_factories.value(manager) == factory)
        return;
    if (factory) {
        m_factories.insert(manager, factory);
        connect(factory, &QObject::destroyed, this, [this, manager, factory] {
            // The manager may have been given another factory since. The comparison keeps the end
            // of an old factory from removing its successor.
            if (m_factories.value(manager) == factory) {
                m_factories.remove(manager);
                factoriesChanged();
            }
        });
    } else
        m_factories.remove(manager);
    factoriesChanged();
}

QtAbstractEditorFactoryBase* QtAbstractPropertyBrowser::factoryForManager(QtAbstractPropertyManager* manager) const
{
    return m_factories.value(manager);
}

void QtAbstractPropertyBrowser::setCurrentItem(QtBrowserItem* item)
{
    m_currentItem = item;
    currentItemChanged(item);
}

// Children go first, from last to first, so itemRemoved gets an item with no children left that
// still stands in its list of siblings. If it was the current item, that is reset without a call
// of currentItemChanged.
void QtAbstractPropertyBrowser::removeItem(QtBrowserItem* item)
{
    if (m_currentItem == item)
        m_currentItem = nullptr;
    while (!item->m_children.isEmpty())
        removeItem(item->m_children.last());
    itemRemoved(item);
    QList<QtBrowserItem*>& siblings = item->parent() ? item->parent()->m_children : m_topLevelItems;
    siblings.removeOne(item);
    delete item;
}

void QtAbstractPropertyBrowser::slotPropertyInserted(QtProperty* property, QtProperty* parent,
                                                     QtProperty* after)
{
    for (QtBrowserItem* parentItem : items(parent)) {
        // Stays null when the predecessor is null or has no item here; createItem then puts the
        // new item first, which matches the index chosen in insertSubProperty.
        QtBrowserItem* afterItem = nullptr;
        for (QtBrowserItem* child : parentItem->children())
            if (child->property() == after)
                afterItem = child;
        createItem(property, parentItem, afterItem);
    }
}

void QtAbstractPropertyBrowser::slotPropertyRemoved(QtProperty* property, QtProperty* parent)
{
    for (QtBrowserItem* parentItem : items(parent))
        for (QtBrowserItem* child : parentItem->children())
            if (child->property() == property) {
                // The list of children has changed now, so the loop stops. Nothing is missed, as
                // insertSubProperty lets a parent hold a property only once.
                removeItem(child);
                break;
            }
}

void QtAbstractPropertyBrowser::slotPropertyChanged(QtProperty* property)
{
    for (QtBrowserItem* item : items(property))
        itemChanged(item);
}

void QtAbstractPropertyBrowser::slotPropertyDestroyed(QtProperty* property)
{
    for (QtBrowserItem* item : items(property)) {
        // Nested items are already gone, because the property's destructor emits propertyRemoved
        // for each parent before propertyDestroyed. A top-level item has no parent property to
        // trigger that, so it is removed here, together with its children.
        if (!item->parent())
            removeItem(item);
    }
}
