#pragma once
// The common body of the stand-in pane plug-ins: a plug-in is its pane's
// factory and its record (name, group page, row, default visibility). Each
// plug-in source derives one class from PanePlugin with its own
// Q_PLUGIN_METADATA, so that Qt's loader sees one plug-in per file.
// GUI thread only.

#include "DockShell.h"
#include "HVControlInterface.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QWidget>

class PanePlugin : public QObject, public HVControlInterface
{
public:
    using Factory = QWidget* (*)(QWidget*);

    // `name` is the key of the visibility lists (the pane's title).
    PanePlugin(Factory factory, const QString& name, int group, int row, int sortKey, bool defaultVisible = true)
        : factory(factory), sortKey(sortKey)
    {
        info.id = sortKey;
        info.name = name;
        info.visible = defaultVisible;
        info.location = 0;
        info.group = group;
        info.row = row;
        info.defaultVisible = defaultVisible;
    }

    void CreatePanelDeck(QWidget* parent) override
    {
        if (widget)
            return;
        widget = qobject_cast<DockShell*>(factory(parent));
        if (widget)
            widget->SetVisible(info.visible);
    }
    void UpdatePanelDeck() override
    {
        if (widget)
            widget->UpdatePanelDeck();
    }
    DockShell* GetWidget() override { return widget; }
    PLUGIN_UI_INFO GetInfo() override { return info; }
    void SetVisible(bool visible) override
    {
        info.visible = visible;
        if (widget)
            widget->SetVisible(visible);
    }
    int GetSortKey() override { return sortKey; }
    void LoadConfig(QSettings* settings) override
    {
        SetVisible(settings->value(info.name + QStringLiteral("/visible"), info.visible).toBool());
    }
    void SaveConfig(QSettings* settings) override
    {
        settings->setValue(info.name + QStringLiteral("/visible"), info.visible);
    }

private:
    Factory factory;
    int sortKey;
};
