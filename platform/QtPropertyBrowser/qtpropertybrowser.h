#pragma once
// Name/value property trees: properties belong to a manager that holds their
// values; browsers show them. This is the part of the Qt Solutions property
// browser that Vistrand uses; editors come from the factories set per
// manager (qteditorfactory.h).

#include "qtpropertybrowser_export.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class QtAbstractEditorFactoryBase;
class QtAbstractPropertyManager;
class QtBrowserItem;

// One property row. Created and owned by its manager.
class QTPROPERTYBROWSER_EXPORT QtProperty
{
public:
    virtual ~QtProperty();

    QList<QtProperty*> subProperties() const { return m_subProperties; }
    QtAbstractPropertyManager* propertyManager() const { return m_manager; }

    QString propertyName() const { return m_name; }
    void setPropertyName(const QString& text);
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString& text);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enable);
    QString valueText() const;

    void addSubProperty(QtProperty* property);
    void insertSubProperty(QtProperty* property, QtProperty* afterProperty);
    void removeSubProperty(QtProperty* property);

protected:
    explicit QtProperty(QtAbstractPropertyManager* manager);
    void propertyChanged();

private:
    friend class QtAbstractPropertyManager;
    QtAbstractPropertyManager* m_manager;
    QList<QtProperty*> m_subProperties;
    QList<QtProperty*> m_parents;
    QString m_name;
    QString m_toolTip;
    bool m_enabled = true;
};

class QTPROPERTYBROWSER_EXPORT QtAbstractPropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit QtAbstractPropertyManager(QObject* parent = nullptr);
    ~QtAbstractPropertyManager() override;

    QSet<QtProperty*> properties() const;
    void clear() const;
    QtProperty* addProperty(const QString& name = QString());

signals:
    void propertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
    void propertyChanged(QtProperty* property);
    void propertyRemoved(QtProperty* property, QtProperty* parent);
    void propertyDestroyed(QtProperty* property);

protected:
    virtual bool hasValue(const QtProperty* property) const;
    virtual QString valueText(const QtProperty* property) const;
    virtual void initializeProperty(QtProperty* property) = 0;
    virtual void uninitializeProperty(QtProperty* property);
    virtual QtProperty* createProperty();

private:
    friend class QtProperty;
    void notifyChanged(QtProperty* property);
    QSet<QtProperty*> m_properties; // owned
};

// The place of one property in one browser.
class QTPROPERTYBROWSER_EXPORT QtBrowserItem
{
public:
    QtProperty* property() const { return m_property; }
    QtBrowserItem* parent() const { return m_parent; }
    QList<QtBrowserItem*> children() const { return m_children; }

private:
    friend class QtAbstractPropertyBrowser;
    QtBrowserItem(QtProperty* property, QtBrowserItem* parent) : m_property(property), m_parent(parent) {}
    ~QtBrowserItem();
    QtProperty* m_property;
    QtBrowserItem* m_parent;
    QList<QtBrowserItem*> m_children; // owned
};

class QTPROPERTYBROWSER_EXPORT QtAbstractPropertyBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit QtAbstractPropertyBrowser(QWidget* parent = nullptr);
    ~QtAbstractPropertyBrowser() override;

    QList<QtProperty*> properties() const;
    QList<QtBrowserItem*> topLevelItems() const { return m_topLevelItems; }
    QList<QtBrowserItem*> items(QtProperty* property) const;
    void clear();

    QtBrowserItem* addProperty(QtProperty* property);
    void removeProperty(QtProperty* property);

    // Properties of `manager` get their editors from `factory` (neither is
    // owned); null removes the factory.
    void setFactoryForManager(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);
    QtAbstractEditorFactoryBase* factoryForManager(QtAbstractPropertyManager* manager) const;
    // Binds `factory` to `manager` as setFactoryForManager does; false, and
    // nothing bound, when either is null (qtbrowserfactory.cpp).
    bool addFactory(QtAbstractPropertyManager* manager, QtAbstractEditorFactoryBase* factory);

    QtBrowserItem* currentItem() const { return m_currentItem; }
    void setCurrentItem(QtBrowserItem* item);

protected:
    // The factories changed: browsers that show editors recreate them.
    virtual void factoriesChanged() {}
    // The current item changed through setCurrentItem.
    virtual void currentItemChanged(QtBrowserItem*) {}
    // The view selected `item` itself.
    void noteCurrentItem(QtBrowserItem* item) { m_currentItem = item; }

    virtual void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) = 0;
    virtual void itemRemoved(QtBrowserItem* item) = 0;
    virtual void itemChanged(QtBrowserItem* item) = 0;

private slots:
    void slotPropertyInserted(QtProperty* property, QtProperty* parent, QtProperty* after);
    void slotPropertyRemoved(QtProperty* property, QtProperty* parent);
    void slotPropertyChanged(QtProperty* property);
    void slotPropertyDestroyed(QtProperty* property);

private:
    QtBrowserItem* createItem(QtProperty* property, QtBrowserItem* parent, QtBrowserItem* after);
    void removeItem(QtBrowserItem* item);
    void watchManager(QtAbstractPropertyManager* manager);

    QList<QtBrowserItem*> m_topLevelItems; // owned
    QSet<QtAbstractPropertyManager*> m_managers;
    QHash<QtAbstractPropertyManager*, QtAbstractEditorFactoryBase*> m_factories;
    QtBrowserItem* m_currentItem = nullptr;
};
