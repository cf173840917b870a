#pragma once
// The base of the panes that edit a drawing style in a property browser: a
// tree browser, its editor factory and its variant manager, all children of
// the pane and joined; every row gets a fixed untranslated key, kept in two
// maps (key to row, row to key). Font and colour rows lose the sub-rows the
// manager gives them, so each shows as one row.
//
// A pane refreshes its rows inside a RefreshGuard: while one lives, the
// UI-initialised flag is clear and value changes are not handed on. Outside
// refreshes every change of a keyed row reaches PropertyValueChanged, where
// the pane writes the one field the key names to its manager.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QtProperty;
class QtTreePropertyBrowser;
class QtVariantEditorFactory;
class QtVariantProperty;
class QtVariantPropertyManager;

class PANELDECK_EXPORT PropertyPane : public DockShell
{
    Q_OBJECT
public:
    explicit PropertyPane(QWidget* parent = nullptr);
    ~PropertyPane() override;

    QtTreePropertyBrowser* GetPropertyBrowser() const { return propertyBrowser; }
    // The row of `key`; null for an unknown key.
    QtVariantProperty* GetProperty(const QString& key) const;
    // The key of `property`; empty for a row without one (a group, a sub-row).
    QString GetPropertyKey(QtProperty* property) const { return propertyToId.value(property); }

public slots:
    // The manager's valueChanged: ignored during a refresh and for rows
    // without a key, else handed to PropertyValueChanged.
    void valueChanged(QtProperty* property, const QVariant& value);

protected:
    // Clears the UI-initialised flag for its lifetime; the outermost of
    // nested guards sets it when it ends.
    class RefreshGuard
    {
    public:
        explicit RefreshGuard(PropertyPane* pane);
        ~RefreshGuard();
        RefreshGuard(const RefreshGuard&) = delete;
        RefreshGuard& operator=(const RefreshGuard&) = delete;

    private:
        PropertyPane* pane;
    };

    // A new row of the manager's `type` labelled `label` and entered under
    // `key`; under `parent` when given (not added to the browser: the pane
    // adds its top-level rows itself).
    QtVariantProperty* AddProperty(int type, const QString& label, const QString& key,
                                   QtProperty* parent = nullptr);
    // An enumeration row with its entry names.
    QtVariantProperty* AddEnumProperty(const QString& label, const QString& key, const QStringList& names,
                                       QtProperty* parent = nullptr);
    // Sets the row of `key` through the manager (emits valueChanged); an
    // unknown key does nothing.
    void SetPropertyValue(const QString& key, const QVariant& value);
    // Adds the rows of `group` to the browser's top level, in their order;
    // the group itself is not shown.
    void AddRowsOf(QtProperty* group);
    // The decimal texts of from..to, the entries of a numeric enumeration.
    static QStringList NumberNames(int from, int to);
    // The entries of a line width row: codes 1 to 7, the last two drawn 10
    // and 15 wide.
    static QStringList LineWidthNames();
    // A font row's value as a font; a default font when it is none.
    static QFont FontOf(const QVariant& value);
    // A keyed row's new value, outside refreshes.
    virtual void PropertyValueChanged(const QString& key, const QVariant& value) = 0;

    QtTreePropertyBrowser* propertyBrowser = nullptr;    // child of the pane
    QtVariantEditorFactory* editorFactory = nullptr;     // child of the pane
    QtVariantPropertyManager* propertyManager = nullptr; // child of the pane
    QMap<QtProperty*, QString> propertyToId;
    QMap<QString, QtProperty*> idToProperty;

private:
    int refreshDepth = 0;
};
