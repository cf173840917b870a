/*
 * Joins a property browser, its editor factory and its variant manager, and routes values by key.
 * AddProperty enters a row in both maps; SetPropertyValue then goes from key to row, while a
 * change reported by the manager goes from row to key and ends in the subclass's
 * PropertyValueChanged. The guard's depth count and the UI-initialised flag decide whether that
 * last step is taken.
 */
#include "PropertyPane.h"

#include "ClearSubProperties.h"
#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QStringList>

PropertyPane::PropertyPane(QWidget* parent) : DockShell(parent)
{
    // Browser first: children are deleted in the order of creation, and the
    // browser lets go of the manager and the factory when it goes.
    propertyBrowser = new QtTreePropertyBrowser(this);
    editorFactory = new QtVariantEditorFactory(this);
    propertyManager = new QtVariantPropertyManager(this);
    // Without this link the browser would show the values but have no editors to change them with.
    propertyBrowser->setFactoryForManager(propertyManager, editorFactory);
    connect(propertyManager, &QtVariantPropertyManager::valueChanged, this, &PropertyPane::valueChanged);
}

PropertyPane::~PropertyPane() = default;

PropertyPane::RefreshGuard::RefreshGuard(PropertyPane* pane) : pane(pane)
{
    // The depth lets refreshes nest: when an inner guard ends, the count drops from 2 to 1 and the
    // flag stays clear, so edits are not handed on before the outermost refresh is over.
    ++pane->refreshDepth;
    pane->uiInitialized = false;
}

PropertyPane::RefreshGuard::~RefreshGuard()
{
    if (--pane->refreshDepth == 0)
        pane->uiInitialized = true;
}

QtVariantProperty* PropertyPane::GetProperty(const QString& key) const
{
    return propertyManager->variantProperty(idToProperty.value(key));
}

QtVariantProperty* PropertyPane::AddProperty(int type, const QString& label, const QString& key,
                                             QtProperty* parent)
{
    // A type the manager does not support gives null; neither map is touched then.
    QtVariantProperty* property = propertyManager->addProperty(type, label);
    if (!property)
        return nullptr;
    // Font and colour rows show as one row: their sub-rows go, last first.
    ClearSubProperties(property);
    // Keys must be unique within a pane: a second row under the same key would replace the first
    // in idToProperty, while edits of the first would still be reported under that key.
    propertyToId.insert(property, key);
    idToProperty.insert(key, property);
    if (parent)
        parent->addSubProperty(property);
    return property;
}

QtVariantProperty* PropertyPane::AddEnumProperty(const QString& label, const QString& key,
                                                 const QStringList& names, QtProperty* parent)
{
    QtVariantProperty* property = AddProperty(QtVariantPropertyManager::enumTypeId(), label, key, parent);
    if (property)
        property->setAttribute(QStringLiteral("enumNames"), names);
    return property;
}

void PropertyPane::SetPropertyValue(const QString& key, const QVariant& value)
{
    // A changed value comes back through the manager's signal, so code that only mirrors state
    // into the rows has to hold a RefreshGuard, or the value is handed on like a user's edit.
    if (QtProperty* property = idToProperty.value(key))
        propertyManager->setValue(property, value);
}

void PropertyPane::valueChanged(QtProperty* property, const QVariant& value)
{
    if (!IsUIInitialized())
        return;
    const QString key = propertyToId.value(property);
    if (!key.isEmpty())
        PropertyValueChanged(key, value);
}

void PropertyPane::AddRowsOf(QtProperty* group)
{
    const QList<QtProperty*> rows = group->subProperties();
    for (QtProperty* row : rows)
        propertyBrowser->addProperty(row);
}

QStringList PropertyPane::NumberNames(int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString::number(n);
    return names;
}

QStringList PropertyPane::LineWidthNames()
{
    // The list reads 1, 2, 3, 4, 5, 10, 15, so an entry's index is its code minus one: code 6 is
    // the text 10 at index 5.
    return NumberNames(1, 5) << QStringLiteral("10") << QStringLiteral("15");
}

QFont PropertyPane::FontOf(const QVariant& value)
{
    return value.canConvert<QFont>() ? value.value<QFont>() : QFont();
}
