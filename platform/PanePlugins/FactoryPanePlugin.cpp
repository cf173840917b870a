#include "FactoryPanePlugin.h"

#include "DockShell.h"

#include <QSettings>

FactoryPanePlugin::FactoryPanePlugin(Factory factory, const PLUGIN_UI_INFO& record, int sortKey)
    : factory(factory), sortKey(sortKey)
{
    info = record;
    info.visible = record.defaultVisible;
}

PLUGIN_UI_INFO FactoryPanePlugin::Record(int id, const QString& name, int location, int group, int row)
{
    PLUGIN_UI_INFO record;
    record.id = id;
    record.name = name;
    record.location = location;
    record.group = group;
    record.row = row;
    record.defaultVisible = true;
    return record;
}

PLUGIN_UI_INFO FactoryPanePlugin::BottomRecord(int id, const QString& name, int row)
{
    PLUGIN_UI_INFO record = Record(id, name, 1, 10, row);
    record.defaultVisible = false;
    return record;
}

void FactoryPanePlugin::CreatePanelDeck(QWidget* parent)
{
    if (widget)
        return;
    widget = qobject_cast<DockShell*>(factory(parent));
    if (widget)
        widget->SetVisible(info.visible);
}

void FactoryPanePlugin::UpdatePanelDeck()
{
    if (widget)
        widget->UpdatePanelDeck();
}

void FactoryPanePlugin::SetVisible(bool visible)
{
    info.visible = visible;
    if (widget)
        widget->SetVisible(visible);
}

void FactoryPanePlugin::LoadConfig(QSettings* settings)
{
    SetVisible(settings->value(info.name + QStringLiteral("/visible"), info.visible).toBool());
}

void FactoryPanePlugin::SaveConfig(QSettings* settings)
{
    settings->setValue(info.name + QStringLiteral("/visible"), info.visible);
}
