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
    if (pane)
        return;
    // A pane deleted with its parent leaves no dangling pointer behind for
    // the host, and the next host gets a new pane.
    pane = qobject_cast<DockShell*>(factory(parent));
    widget = pane;
    if (!pane)
        return;
    QObject::connect(pane, &QObject::destroyed, [this] { widget = nullptr; });
    pane->SetVisible(info.visible);
}

void FactoryPanePlugin::UpdatePanelDeck()
{
    if (!pane)
        return;
    // The panes offered follow the camera: the host refreshes every pane
    // after a camera was opened or switched, and a side pane shows exactly
    // while the user wants it and the current camera supports it (the
    // white balance of a colour camera chosen after a monochrome one, the
    // binning of the monochrome one chosen back).
    ShowAsChosen();
    pane->UpdatePanelDeck();
}

void FactoryPanePlugin::ShowAsChosen()
{
    // A bottom pane's tab is the host's; a parentless pane is never opened
    // as a window.
    if (info.location != 1 && pane->parentWidget()) {
        // Only a change is applied: showing a pane that is already shown
        // again (at every camera update) left its page's layout with the
        // widths it had before its texts were translated, and the page
        // scrolled sideways.
        const bool shown = info.visible && pane->IsSupport();
        if (pane->isHidden() == shown)
            pane->setVisible(shown);
    }
}

void FactoryPanePlugin::SetVisible(bool visible)
{
    info.visible = visible;
    if (!pane)
        return;
    pane->SetVisible(visible);
    // A side-panel pane follows the choice at once (an unsupported one stays
    // hidden).
    ShowAsChosen();
}

void FactoryPanePlugin::LoadConfig(QSettings* settings)
{
    SetVisible(settings->value(info.name + QStringLiteral("/visible"), info.visible).toBool());
}

void FactoryPanePlugin::SaveConfig(QSettings* settings)
{
    settings->setValue(info.name + QStringLiteral("/visible"), info.visible);
}
