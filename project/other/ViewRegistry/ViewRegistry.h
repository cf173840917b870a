#pragma once
// The host of the UI pane plug-ins and the base of the main window's pane
// hosts: loads the plug-ins of a folder, creates their panes, builds the group
// pages and group tab widgets, fills the shared bottom tab widget and rebuilds
// it per view, keeps the user's pane visibility in pluginConfig.ini (through
// the plug-ins' own LoadConfig/SaveConfig) and offers the lists that the
// configuration dialog shows.
//
// GUI thread only: the static lists (plug-ins of all hosts, bottom plug-ins,
// the bottom tab widget and the view) are shared by all hosts and unguarded.
// Plug-ins are never unloaded; neither they nor their panes are deleted here,
// but a destroyed host takes its plug-ins out of the shared lists.

#include "HVControlInterface.h"
#include "viewregistry_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabWidget>

class QScrollArea;
class QStandardItemModel;

class QTableWidget;
class QWidget;

class VIEWREGISTRY_EXPORT ViewRegistry : public QObject
{
    Q_OBJECT
public:
    ViewRegistry();
    ~ViewRegistry() override;

    // Registers the shared bottom tab widget and moves the bottom panes of this
    // host's plug-ins into it. Tab 0 belongs to the main window.
    void SetBottomPanelDeckPanel(QTabWidget* tabWidget);
    // Rebuilds the bottom tabs for a view (0 camera, 1 image, 2 file, 3 and 4
    // compare); without a registered tab widget nothing happens.
    static void UpdateBottomTabWidget(int view);
    static void UpdateBottomTabWidget();

    // Visibility changes; each saves pluginConfig.ini afterwards.
    static void SetVisible(const QString& groupName, const QString& name, bool flag);
    static void SetVisible(int paneType, bool flag);
    static void SetDefault();
    static void Update();

    // The configuration dialog's tree: groups with their switchable panes.
    static void AppendConfig(QStandardItemModel* model);
    QTableWidget* CreateConfigUI(int group);
    QWidget* GetBottomConfigUI();

    static QString GetGroupName(int group);
    // A pane's name as the user reads it: the plug-in's name translated in
    // the context "QObject", where the pane titles are. Bottom tabs and the
    // configuration tree show it; the plug-in's own name stays the key.
    static QString PaneTitle(const QString& name);
    static const QList<HVControlInterface*>& PluginList() { return pluginList; }
    static const QList<HVControlInterface*>& BottomPluginList() { return bottomPluginList; }
    static QTabWidget* BottomTabWidget() { return bottomTabWidget; }
    static int ViewType() { return viewType; }
    // The common settings file and the per-camera file of a camera text (the
    // text reduced to a plain file name, so the file stays in the folder).
    QString CommonConfigFile() const;
    QString CameraConfigFile(const QString& camera) const;

public slots:
    void slotRemoveBottomPanel(QObject* object);

protected:
    void LoadUIPluginAndInitUI(const QString& folder, QWidget* parent, bool create);
    void CreatePanelDeck(QWidget* parent);
    void LoadConfig();
    static void SaveConfig();
    void LoadConfigByCamera(const QString& camera);
    void SaveConfigByCamera(const QString& camera);

    // The scrollable page of one group: this host's side panes of the group
    // in a grid by row. The two texts are not used.
    QScrollArea* GetWidget(int group, const QString& title, const QString& name);
    // A tab widget with one page per group first..last, titled from `titles`.
    QTabWidget* GetScrollArea(int first, int last, const QStringList& titles, const QString& name);

    void setBottomPanelCurrentIndex(const QString& title);
    static void UpdateBottomTabWidget(int fromRow, int toRow);

    virtual void AddUIConfigItem(QTableWidget* table, int group);
    void SetPanelDeckVisible(int row, int column);
    void SetBottomUIVisible(int row, int column);
    static void PrintPluginList();

    QList<HVControlInterface*> plugins;

protected slots:
    void slotCellClicked(int row, int column);
    void slotBottomCellClicked(int row, int column);

private:
    static QMap<int, QString> InitGroupNameMap();
    static QString ConfigFolder();
    static void SaveConfigTo(const QString& path, const QList<HVControlInterface*>& list);
    QTableWidget* CreateTable(const char* slot);

    QString configFolder;
    // The entries this host added to bottomPluginList.
    QList<HVControlInterface*> ownBottomPlugins;

    static QList<HVControlInterface*> pluginList;
    static QList<HVControlInterface*> bottomPluginList;
    // Guarded so that a destroyed tab widget is never touched, whichever host
    // registered it.
    static QPointer<QTabWidget> bottomTabWidget;
    static int viewType;
    static QMap<int, QString> groupNameMap;
    static const QString uiConfigFile;
};
