#pragma once
// Editors of the property browsers: a factory makes the editor widget of a
// property of the manager it serves (QtAbstractPropertyBrowser::
// setFactoryForManager) and keeps it in step with the property's value.
//
//   QtVariantEditorFactory  Bool (check box), Int (spin box), Double (spin
//                           box with "minimum", "maximum", "singleStep",
//                           "decimals"; 64-bit limits are accepted), String
//                           (line edit), enumerations (combo box of
//                           "enumNames"), Font and Color (the value with a
//                           "..." button that opens a QFontDialog or a
//                           QColorDialog with an alpha channel; the
//                           sub-properties get their own editors); an edit
//                           or an accepted dialog sets the property's value
//                           through its manager, which emits valueChanged
//   CommandPropertyManager  properties that are command buttons, each with a
//                           text (the button caption)
//   CommandProperty         the factory of command buttons: a press emits
//                           valueChanged(property, text); the buttons show
//                           the factory's text (setText) when it has one,
//                           else their property's text
//
// A String property marked with qtPropertyBrowserSetCommitOnEnterStringProperty
// commits its text only when Enter is pressed; unmarked ones commit every
// edit. GUI thread only.
#include "qtpropertybrowser.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVariant>

class QPushButton;

class QtVariantPropertyManager;

class QTPROPERTYBROWSER_EXPORT QtAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT
public:
    explicit QtAbstractEditorFactoryBase(QObject* parent = nullptr) : QObject(parent) {}
    // The editor of `property`, owned by `parent`; null when the property
    // has no editor (groups, unknown types).
    virtual QWidget* createEditor(QtProperty* property, QWidget* parent) = 0;
    // Shows the property's current value and attributes in `editor` without
    // writing them back.
    virtual void updateEditor(QWidget* editor, QtProperty* property) = 0;
};

class QTPROPERTYBROWSER_EXPORT QtVariantEditorFactory : public QtAbstractEditorFactoryBase
{
    Q_OBJECT
public:
    explicit QtVariantEditorFactory(QObject* parent = nullptr) : QtAbstractEditorFactoryBase(parent) {}
    QWidget* createEditor(QtProperty* property, QWidget* parent) override;
    void updateEditor(QWidget* editor, QtProperty* property) override;
};

class QTPROPERTYBROWSER_EXPORT CommandPropertyManager : public QtAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit CommandPropertyManager(QObject* parent = nullptr) : QtAbstractPropertyManager(parent) {}
    QString value(const QtProperty* property) const { return m_values.value(property); }

public slots:
    void setValue(QtProperty* property, const QString& text);

signals:
    void valueChanged(QtProperty* property, const QString& text);

protected:
    QString valueText(const QtProperty* property) const override { return value(property); }
    void initializeProperty(QtProperty* property) override { m_values.insert(property, QString()); }
    void uninitializeProperty(QtProperty* property) override { m_values.remove(property); }

private:
    QMap<const QtProperty*, QString> m_values;
};

class QTPROPERTYBROWSER_EXPORT CommandProperty : public QtAbstractEditorFactoryBase
{
    Q_OBJECT
public:
    explicit CommandProperty(QObject* parent = nullptr) : QtAbstractEditorFactoryBase(parent) {}
    QWidget* createEditor(QtProperty* property, QWidget* parent) override;
    void updateEditor(QWidget* editor, QtProperty* property) override;
    // The caption of every button of this factory, made or still to make;
    // empty: each button shows its property's text.
    void setText(const QString& text);
    QString text() const { return m_text; }

signals:
    // A button was pressed: the command's property and its text.
    void valueChanged(QtProperty* property, const QVariant& value);

private:
    QString m_text;
    QList<QPointer<QPushButton>> m_buttons; // made here, owned by the browser
};

QTPROPERTYBROWSER_EXPORT void qtPropertyBrowserSetCommitOnEnterStringProperty(QtProperty* property, bool on);
QTPROPERTYBROWSER_EXPORT bool qtPropertyBrowserIsCommitOnEnterStringProperty(const QtProperty* property);
QTPROPERTYBROWSER_EXPORT void qtPropertyBrowserClearCommitOnEnterStringProperties();
