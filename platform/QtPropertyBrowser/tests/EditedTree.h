// A tree browser with a variant manager and a command manager, each with
// its editor factory, that records the variant manager's value changes.
#pragma once

#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QList>
#include <QPair>
#include <QVariant>

struct EditedTree
{
    EditedTree()
    {
        browser.setFactoryForManager(&manager, &factory);
        browser.setFactoryForManager(&commands, &buttons);
        QObject::connect(&manager, &QtVariantPropertyManager::valueChanged,
                         [this](QtProperty* p, const QVariant& v) { edits << qMakePair(p, v); });
    }
    template <typename Editor>
    Editor* EditorOf(QtProperty* property)
    {
        return qobject_cast<Editor*>(browser.editor(browser.items(property).value(0)));
    }

    QtVariantPropertyManager manager;
    QtVariantEditorFactory factory;
    CommandPropertyManager commands;
    CommandProperty buttons;
    QtTreePropertyBrowser browser;
    QList<QPair<QtProperty*, QVariant>> edits;
};
