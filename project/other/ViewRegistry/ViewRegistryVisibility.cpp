// Visibility changes and the configuration lists of the pane host.
#include "ViewRegistry.h"

#include "CommonKit.h"
#include "DockShell.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>

// Turns the group's display name back into its number by searching the map's values, then switches
// the first pane of that group whose own name or translated title matches. An unknown group or
// name leaves every pane as it is.
void ViewRegistry::SetVisible(const QString& groupName, const QString& name, bool flag)
{
    if (groupNameMap.isEmpty())
        groupNameMap = InitGroupNameMap();
    int group = -1;
    for (auto it = groupNameMap.cbegin(); it != groupNameMap.cend(); ++it) {
        if (it.value() == groupName) {
            group = it.key();
            break;
        }
    }
    if (group >= 0) {
        for (HVControlInterface* plugin : qAsConst(pluginList)) {
            const PLUGIN_UI_INFO info = plugin->GetInfo();
            if (info.group == group && (info.name == name || PaneTitle(info.name) == name)) {
                plugin->SetVisible(flag);
                // Panes with location 1 are shown as bottom tabs, so the tabs are rebuilt for the
                // current view once the flag has changed.
                if (info.location == 1)
                    UpdateBottomTabWidget(viewType);
                break;
            }
        }
    }
    SaveConfig();
}

void ViewRegistry::SetVisible(int paneType, bool flag)
{
    for (HVControlInterface* plugin : qAsConst(pluginList)) {
        DockShell* pane = plugin->GetWidget();
        if (!pane || pane->GetType() != paneType)
            continue;
        plugin->SetVisible(flag);
        if (plugin->GetInfo().location == 1) {
            UpdateBottomTabWidget(viewType);
            QTabWidget* tabs = bottomTabWidget;
            if (flag && tabs) {
                // Looked up only after the rebuild, which adds or removes tabs. A pane that the
                // current view leaves out gives -1, and the current tab then stays.
                const int index = tabs->indexOf(pane);
                if (index >= 0)
                    tabs->setCurrentIndex(index);
            }
        }
        break;
    }
    SaveConfig();
}

void ViewRegistry::SetDefault()
{
    for (HVControlInterface* plugin : qAsConst(pluginList))
        plugin->SetVisible(plugin->GetInfo().defaultVisible);
    // One rebuild after the loop is enough, because it works from the flags of all panes.
    UpdateBottomTabWidget(viewType);
    if (QTabWidget* tabs = bottomTabWidget)
        tabs->setCurrentIndex(1);
    SaveConfig();
}

void ViewRegistry::Update()
{
    for (HVControlInterface* plugin : qAsConst(pluginList)) {
        if (plugin->info.group == 10 || !plugin->widget)
            continue;
        // A pane that is switched on but unsupported stays hidden, and its flag is kept.
        plugin->widget->setVisible(plugin->widget->IsSupport() && plugin->info.visible);
    }
}

void ViewRegistry::AppendConfig(QStandardItemModel* model)
{
    if (!model)
        return;
    if (groupNameMap.isEmpty())
        groupNameMap = InitGroupNameMap();
    for (int group = 0; group <= 11; ++group) {
        auto* groupItem = new QStandardItem(groupNameMap.value(group));
        for (HVControlInterface* plugin : qAsConst(pluginList)) {
            const PLUGIN_UI_INFO info = plugin->GetInfo();
            DockShell* pane = plugin->GetWidget();
            // Tests the default, not the current flag: a pane that is on by default but now off is
            // still listed, unchecked.
            if (info.group != group || !info.defaultVisible || !pane || !pane->IsSupport())
                continue;
            // The row carries the translated title, which SetVisible accepts as well as the
            // plug-in's own name when the text is passed back.
            auto* item = new QStandardItem(PaneTitle(info.name));
            item->setCheckable(true);
            item->setEditable(false);
            item->setCheckState(info.visible ? Qt::Checked : Qt::Unchecked);
            groupItem->appendRow(item);
        }
        if (groupItem->rowCount() == 0) {
            // The model takes ownership only in appendRow, so an empty group has to be freed here.
            delete groupItem;
            continue;
        }
        groupItem->setEditable(false);
        model->appendRow(groupItem);
    }
}

// The slot must be a string made by SLOT(), since the connection is resolved by name at run time.
// The table has no parent, so the caller owns it.
QTableWidget* ViewRegistry::CreateTable(const char* slot)
{
    auto* table = new QTableWidget;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Visible")});
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setVisible(false);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, SIGNAL(cellClicked(int, int)), this, slot);
    return table;
}

namespace {

// Fills the next row with the name and a check item; returns the next row.
int AppendRow(QTableWidget* table, int row, const PLUGIN_UI_INFO& info)
{
    // setItem needs an existing row. Callers size the table beforehand, so this grows it only when
    // row has reached the end, for example from 0 to 1 for row 0.
    if (table->rowCount() <= row)
        table->setRowCount(row + 1);
    // Uses the plug-in's own name, not the translated title, because ClickedPlugin finds the
    // plug-in again by comparing this text.
    auto* name = new QTableWidgetItem(info.name);
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 0, name);
    table->setRowHeight(row, CommonKit::GetActualSize(30));
    auto* check = new QTableWidgetItem;
    check->setFlags((check->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    check->setCheckState(info.visible ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, 1, check);
    return row + 1;
}

} // namespace

QTableWidget* ViewRegistry::CreateConfigUI(int group)
{
    QTableWidget* table = CreateTable(SLOT(slotCellClicked(int, int)));
    // An upper limit, which AddUIConfigItem trims: with four plug-ins of which two pass its
    // filter, the table goes from 4 rows to 2.
    table->setRowCount(plugins.size());
    AddUIConfigItem(table, group);
    return table;
}

void ViewRegistry::AddUIConfigItem(QTableWidget* table, int group)
{
    int row = 0;
    for (HVControlInterface* plugin : qAsConst(plugins)) {
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        DockShell* pane = plugin->GetWidget();
        // The default flag is not tested here, so a pane that is off by default can still be
        // switched on from this table. Bottom panes have their own list.
        if (info.group != group || info.location == 1 || !pane || !pane->IsSupport())
            continue;
        row = AppendRow(table, row, info);
    }
    table->setRowCount(row);
}

QWidget* ViewRegistry::GetBottomConfigUI()
{
    QTableWidget* table = CreateTable(SLOT(slotBottomCellClicked(int, int)));
    table->setRowCount(bottomPluginList.size());
    int row = 0;
    for (HVControlInterface* plugin : qAsConst(bottomPluginList)) {
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        DockShell* pane = plugin->GetWidget();
        // Unlike the group tables, this list leaves out panes that are off by default.
        if (!info.defaultVisible || !pane || !pane->IsSupport())
            continue;
        row = AppendRow(table, row, info);
    }
    table->setRowCount(row);
    return table;
}

namespace {

// The first plug-in of `list` named like column 0 of the clicked row, and
// whether the clicked cell is ticked.
HVControlInterface* ClickedPlugin(QObject* sender, const QList<HVControlInterface*>& list, int row,
                                  int column, bool& checked)
{
    // sender() is null outside a signal's delivery, so a direct call ends here without effect.
    auto* table = qobject_cast<QTableWidget*>(sender);
    if (!table)
        return nullptr;
    QTableWidgetItem* cell = table->item(row, column);
    QTableWidgetItem* name = table->item(row, 0);
    if (!cell || !name)
        return nullptr;
    // Set before the search, so it can be true even when null is returned; callers must test the
    // pointer first.
    checked = cell->checkState() == Qt::Checked;
    for (HVControlInterface* plugin : list) {
        if (plugin->GetInfo().name == name->text())
            return plugin;
    }
    return nullptr;
}

} // namespace

void ViewRegistry::SetPanelDeckVisible(int row, int column)
{
    bool checked = false;
    HVControlInterface* plugin = ClickedPlugin(sender(), plugins, row, column, checked);
    if (!plugin)
        return;
    plugin->SetVisible(checked);
    // These panes sit in group pages rather than tabs, so the widget is shown or hidden directly.
    if (DockShell* pane = plugin->GetWidget())
        pane->setVisible(checked);
}

void ViewRegistry::SetBottomUIVisible(int row, int column)
{
    bool checked = false;
    HVControlInterface* plugin = ClickedPlugin(sender(), bottomPluginList, row, column, checked);
    if (!plugin)
        return;
    plugin->SetVisible(checked);
    // A bottom pane appears or disappears through its tab, so the tabs are rebuilt instead of
    // touching the widget.
    UpdateBottomTabWidget(viewType);
}

void ViewRegistry::slotCellClicked(int row, int column)
{
    // The name cell has no check state and would read as unchecked, so without this test a click
    // on a name would hide its pane.
    if (column != 1)
        return;
    SetPanelDeckVisible(row, column);
    SaveConfig();
}

void ViewRegistry::slotBottomCellClicked(int row, int column)
{
    if (column != 1)
        return;
    SetBottomUIVisible(row, column);
    SaveConfig();
}
