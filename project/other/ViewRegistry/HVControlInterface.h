#pragma once
// The interface of a UI pane plug-in and the record it reports. The plug-ins
// live outside the program; each creates one pane (a DockShell) and tells the
// host where it goes, whether it is shown and whether it is shown by default.
// Plug-ins are used on the GUI thread only.

#include <QString>
#include <QtPlugin>

class DockShell;
class QSettings;
class QWidget;

struct PLUGIN_UI_INFO
{
    int id = 0;                  // the plug-in's own number; the host never reads it
    QString name;                // tab title and key of the visibility lists
    bool visible = false;        // the user's choice to show the pane
    int location = 0;            // 1 = bottom tab widget, else a group page
    int group = 0;               // group id 0 to 11
    int row = 0;                 // grid row; for bottom panes it selects the views
    bool defaultVisible = false; // visibility restored by SetDefault
};

class HVControlInterface
{
public:
    virtual ~HVControlInterface() = default;
    // Creates the pane with the given parent; GetWidget returns it afterwards.
    virtual void CreatePanelDeck(QWidget* parent) = 0;
    virtual void UpdatePanelDeck() = 0;
    virtual DockShell* GetWidget() = 0;
    virtual PLUGIN_UI_INFO GetInfo() = 0;
    // Records the visibility in `info` and passes it to the pane's SetVisible.
    virtual void SetVisible(bool visible) = 0;
    // Plug-ins of one folder are created and listed in ascending key order.
    virtual int GetSortKey() = 0;
    // Restore and store the plug-in's settings, its visibility included.
    virtual void LoadConfig(QSettings* settings) = 0;
    virtual void SaveConfig(QSettings* settings) = 0;

    DockShell* widget = nullptr; // the plug-in's pane, read directly by the host
    PLUGIN_UI_INFO info;         // the current record, read directly by the host
};

#define HVControlInterface_iid "org.halvane-interface.HVControlInterface/1.0"
Q_DECLARE_INTERFACE(HVControlInterface, HVControlInterface_iid)
