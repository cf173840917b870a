#pragma once
// The common part of the stand-in UI pane plug-ins: the plug-in creates its
// pane once through a pane factory (again for a new host once the previous
// pane went with its host), reports where the pane goes and keeps its
// visibility under "<name>/visible" in the host's settings. Each plug-in
// source derives from it, adding only the Qt plug-in declarations.
//
// The host reads the interface's `info` and `widget` directly, so these are
// the members kept up to date. GUI thread only, like the host.
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QObject>
#include <QPointer>
#include <QSettings>

class PanePlugin : public QObject, public HVControlInterface
{
public:
    using Factory = QWidget* (*)(QWidget*);

    PanePlugin(Factory factory, const PLUGIN_UI_INFO& record) : factory(factory) { info = record; }

    void CreatePanelDeck(QWidget* parent) override
    {
        if (!pane)
            widget = nullptr; // the earlier pane went with its host
        if (widget)
            return;
        pane = qobject_cast<DockShell*>(factory(parent));
        widget = pane;
        if (widget)
            widget->SetVisible(info.visible);
    }
    void UpdatePanelDeck() override
    {
        if (pane)
            pane->UpdatePanelDeck();
    }
    DockShell* GetWidget() override { return pane; }
    PLUGIN_UI_INFO GetInfo() override { return info; }
    void SetVisible(bool visible) override
    {
        info.visible = visible;
        if (pane)
            pane->SetVisible(visible);
    }
    int GetSortKey() override { return info.id; }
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
    QPointer<DockShell> pane; // guards `widget`
};

// The pane record of a plug-in: sort key, name, group page (3 Acquisition,
// 7 Analysis, ...), row; shown by default.
inline PLUGIN_UI_INFO PaneInfo(int sortKey, const char* name, int group, int row)
{
    PLUGIN_UI_INFO info;
    info.id = sortKey;
    info.name = QString::fromLatin1(name);
    info.visible = true;
    info.location = 0;
    info.group = group;
    info.row = row;
    info.defaultVisible = true;
    return info;
}
