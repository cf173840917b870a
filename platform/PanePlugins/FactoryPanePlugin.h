#pragma once
// The body of a stand-in UI pane plug-in: a fixed record (name, group page
// or bottom panel, row, default visibility), a sort key and the pane
// factory that builds the pane. The pane is built on the first
// CreatePanelDeck, and again once a deleted parent took it along; the
// user's visibility is kept under "<name>/visible" of the plug-in settings
// and, with what the current camera supports (asked again at every update),
// shows or hides a side-panel pane (a bottom pane's tab is the host's).
// A plug-in class derives from QObject and this, and declares the plug-in
// interface. GUI thread only.

#include "DockShell.h"
#include "HVControlInterface.h"
#include "paneplugins_export.h"

#include <QPointer>

class PANEPLUGINS_EXPORT FactoryPanePlugin : public HVControlInterface
{
public:
    using Factory = QWidget* (*)(QWidget*);

    // `record` starts visible when its default is visible.
    FactoryPanePlugin(Factory factory, const PLUGIN_UI_INFO& record, int sortKey);

    // A record shown by default: plug-in number, name, place (1 bottom
    // panel, 0 group page), group and row.
    static PLUGIN_UI_INFO Record(int id, const QString& name, int location, int group, int row);
    // A record of the bottom panel's "Data" group, hidden by default; the
    // row selects the views (see ViewRegistry).
    static PLUGIN_UI_INFO BottomRecord(int id, const QString& name, int row);

    void CreatePanelDeck(QWidget* parent) override;
    void UpdatePanelDeck() override;
    DockShell* GetWidget() override { return pane; }
    PLUGIN_UI_INFO GetInfo() override { return info; }
    void SetVisible(bool visible) override;
    int GetSortKey() override { return sortKey; }
    void LoadConfig(QSettings* settings) override;
    void SaveConfig(QSettings* settings) override;

private:
    // Shows a side-panel pane while it is chosen and supported, else hides it.
    void ShowAsChosen();

    Factory factory;
    int sortKey;
    // The pane as long as it lives (`widget` is the host's raw view of it).
    QPointer<DockShell> pane;
};
