#pragma once
// The common body of the stand-in UI pane plug-ins: a plug-in is its record
// (name, group, place, row, default visibility), its sort key and the pane
// factory that builds its pane. The pane is made once per host (again when
// the previous one was deleted with its host); the visibility is kept under
// "<name>/visible" in the host's settings. GUI thread only, like the host.

#include "DockShell.h"
#include "HVControlInterface.h"

#include <QPointer>
#include <QSettings>
#include <QString>
#include <QWidget>

class PanePlugin : public HVControlInterface
{
public:
    using Factory = QWidget* (*)(QWidget*);

    PanePlugin(const PLUGIN_UI_INFO& record, int sortKey, Factory factory) : sortKey(sortKey), factory(factory)
    {
        info = record;
    }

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
    const int sortKey;
    const Factory factory;
    QPointer<DockShell> pane;
};

// A record: shown now and by default.
inline PLUGIN_UI_INFO PanePluginRecord(const char* name, int group, int location, int row)
{
    PLUGIN_UI_INFO record;
    record.name = QString::fromLatin1(name);
    record.group = group;
    record.location = location;
    record.row = row;
    record.visible = true;
    record.defaultVisible = true;
    return record;
}
