#pragma once
// The common body of the stand-in pane plug-ins: a record of where the pane
// goes, the factory that builds it, and its visibility kept in the host's
// settings under "<name>/visible". A plug-in class derives from QObject and
// this, and carries the Qt plug-in metadata itself. GUI thread only.
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QSettings>

class PanePluginBase : public HVControlInterface
{
public:
    using Factory = QWidget* (*)(QWidget*);

    PanePluginBase(const PLUGIN_UI_INFO& record, int sortKey, Factory factory)
        : sortKey(sortKey), factory(factory)
    {
        info = record;
    }

    // Builds the pane once; later calls keep the first pane.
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
    int sortKey;
    Factory factory;
};

// The record of a pane plug-in.
inline PLUGIN_UI_INFO PaneRecord(int id, const char* name, int group, int location, int row, bool visible)
{
    PLUGIN_UI_INFO record;
    record.id = id;
    record.name = QString::fromUtf8(name);
    record.visible = visible;
    record.location = location;
    record.group = group;
    record.row = row;
    record.defaultVisible = visible;
    return record;
}
