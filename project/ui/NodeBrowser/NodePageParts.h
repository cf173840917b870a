#pragma once
// What each page of the feature tree builds and tears down together: the
// browser with its two editor factories and two managers (children of the
// page), the node maps, and the category table and current group of a
// build. GUI thread only.
#include "NodeRules.h"

#include <QMap>
#include <QString>
#include <QStringList>

class CommandProperty;
class CommandPropertyManager;
class QVBoxLayout;
class QWidget;
class QtProperty;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantPropertyManager;

struct NodePageParts
{
    // Creates the five parts with `page` as their parent and starts a build.
    void Create(QWidget* page);
    // Clears the maps, then deletes the browser, factories and managers.
    void Destroy();
    // A group for a category node, placed at its level (top level for level
    // 0 or when no group lies above it); it becomes the current group.
    void AddCategory(const HLCAM_ELEMENT& element);
    // The property of a boolean (Bool), command (a button "Execute") or
    // enumeration node (its entry names, then its index).
    QtProperty* AddSwitch(const HLCAM_ELEMENT& element);
    // Enters a node's property into the maps (polled or plain by its polling
    // time) and puts it under the current group.
    void Register(QtProperty* property, const HLCAM_ELEMENT& element);
    // Ends a build: the browser goes into `layout`, interactive resizing, the
    // name column 170 (scaled), every top-level item collapsed.
    void Finish(QVBoxLayout* layout);

    QtTreePropertyBrowser* browser = nullptr;
    QtVariantEditorFactory* variantFactory = nullptr;
    QtVariantPropertyManager* variantManager = nullptr;
    CommandProperty* commandFactory = nullptr;
    CommandPropertyManager* commandManager = nullptr;

    QMap<QtProperty*, QString> propertyToName;
    QMap<QString, QtProperty*> nameToProperty;
    QMap<QString, QtProperty*> polledNameToProperty;
    QMap<QString, QtProperty*> plainNameToProperty;

    QtProperty* currentGroup = nullptr;
    int currentGroupLevel = 0;
    NodeRules::CategoryTable categories;
};

// The entry names of an enumeration node, index 0 to its highest index.
QStringList EntryNames(const HLCAM_ELEMENT& element);
