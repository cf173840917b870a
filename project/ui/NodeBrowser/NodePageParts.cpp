/*
 * Turns node records into a property tree and takes it down again. After Create, a page hands over
 * its nodes in tree order: AddCategory opens a group, a property is made by AddSwitch or by the
 * page, and Register files it and hangs it under the group opened last. Finish shows the browser,
 * and Destroy resets the pointers so that Create can follow. The order of the nodes thus decides
 * where each one appears.
 */
#include "NodePageParts.h"

#include "CommonKit.h"

#include <qteditorfactory.h>
#include <qttreepropertybrowser.h>
#include <qtvariantproperty.h>

#include <QVBoxLayout>

#include <algorithm>

void NodePageParts::Create(QWidget* page)
{
    browser = new QtTreePropertyBrowser(page);
    variantFactory = new QtVariantEditorFactory(page);
    variantManager = new QtVariantPropertyManager(page);
    commandFactory = new CommandProperty(page);
    commandManager = new CommandPropertyManager(page);
    currentGroup = nullptr;
    currentGroupLevel = 0;
    categories.Clear();
}

void NodePageParts::Destroy()
{
    // The maps hold bare property pointers, so they are emptied before the managers that own the
    // properties are deleted.
    propertyToName.clear();
    nameToProperty.clear();
    polledNameToProperty.clear();
    plainNameToProperty.clear();
    // The browser and the factories go before the managers they work on. Every pointer is set to
    // null, which makes a second call harmless.
    if (browser) {
        browser->clear();
        delete browser;
        browser = nullptr;
    }
    delete variantFactory;
    variantFactory = nullptr;
    delete commandFactory;
    commandFactory = nullptr;
    delete variantManager;
    variantManager = nullptr;
    delete commandManager;
    commandManager = nullptr;
    currentGroup = nullptr;
}

void NodePageParts::AddCategory(const HLCAM_ELEMENT& element)
{
    QtProperty* group =
        variantManager->addProperty(QtVariantPropertyManager::groupTypeId(), QString::fromUtf8(element.pName));
    QtProperty* parent = categories.Insert(element.nLevel, group);
    if (!parent) {
        if (QtBrowserItem* current = browser->currentItem())
            browser->setExpanded(current, false);
        browser->addProperty(group);
    } else {
        parent->addSubProperty(group);
    }
    currentGroup = group;
    // Held to the table's last index, as Insert does: a category at level 12 counts as level 9.
    currentGroupLevel = std::min<int>(element.nLevel, NodeRules::CategoryTable::kLevels - 1);
    browser->setFactoryForManager(variantManager, variantFactory);
}

QtProperty* NodePageParts::AddSwitch(const HLCAM_ELEMENT& element)
{
    const QString name = QString::fromUtf8(element.pName);
    if (element.nType == HLCAM_ELEM_COMMAND) {
        QtProperty* property = commandManager->addProperty(name);
        commandManager->setValue(property, "Execute");
        browser->setFactoryForManager(commandManager, commandFactory);
        return property;
    }
    if (element.nType == HLCAM_ELEM_BOOLEAN) {
        QtVariantProperty* property = variantManager->addProperty(QVariant::Bool, name);
        property->setValue(element.vValue.n != 0);
        return property;
    }
    QtVariantProperty* property = variantManager->addProperty(QtVariantPropertyManager::enumTypeId(), name);
    // The names must come before the value, because the enum manager drops an index that has no
    // name yet and setting names resets the index.
    property->setAttribute("enumNames", EntryNames(element));
    property->setValue(int(element.vValue.n));
    return property;
}

void NodePageParts::Register(QtProperty* property, const HLCAM_ELEMENT& element)
{
    const QString name = QString::fromUtf8(element.pName);
    propertyToName.insert(property, name);
    nameToProperty.insert(name, property);
    // Each node is in exactly one of the two refresh maps, besides the map of all names.
    if (element.nPollingTime != 0)
        polledNameToProperty.insert(name, property);
    else
        plainNameToProperty.insert(name, property);
    if (currentGroup)
        currentGroup->addSubProperty(property);
    else
        browser->addProperty(property);
}

void NodePageParts::Finish(QVBoxLayout* layout)
{
    layout->addWidget(browser);
    browser->setResizeMode(QtTreePropertyBrowser::Interactive);
    browser->setSplitterPosition(CommonKit::GetActualSize(170));
    for (QtBrowserItem* item : browser->topLevelItems())
        browser->setExpanded(item, false);
}

QStringList EntryNames(const HLCAM_ELEMENT& element)
{
    QStringList names;
    if (!element.ppEntries)
        return names;
    // The maximum is itself an index, so a maximum of 2 gives three names. A null entry becomes an
    // empty name to keep later names at their index, and 4096 bounds the list whatever the record
    // says.
    for (qint64 i = 0; i <= element.vMax.n && i < 4096; ++i)
        names << QString::fromLocal8Bit(element.ppEntries[i] ? element.ppEntries[i] : "");
    return names;
}
