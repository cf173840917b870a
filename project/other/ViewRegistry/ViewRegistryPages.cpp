// Group pages, group tab widgets and the shared bottom tab widget.
#include "ViewRegistry.h"

#include "CommonKit.h"
#include "DockShell.h"
#include "SettingsHub.h"
#include "ViewRegistryLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QShowEvent>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A side page: its panes fill the page's width and the page scrolls only
// when they need more. A scroll area fits its content to a new width only
// when it is resized itself; here the content is fitted again whenever its
// minimum changes too. And a layout nested in another keeps the sizes it
// worked out while its pane was hidden (texts, fonts and lists changed
// since do not reach it until the pane's own layout runs again): shown, the
// page drops those and works them out anew, so that a pane asks for the
// width its rows need now, not for the width they needed once.
class PageArea : public QScrollArea
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        return QScrollArea::eventFilter(watched, event);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (widget())
            for (QLayout* layout : widget()->findChildren<QLayout*>())
                layout->invalidate();
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        QScrollArea::showEvent(event);
    }
};

} // namespace

QScrollArea* ViewRegistry::GetWidget(int group, const QString&, const QString&)
{
    auto* inner = new QWidget;
    auto* grid = new QGridLayout;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (HVControlInterface* plugin : qAsConst(plugins)) {
        DockShell* pane = plugin->GetWidget();
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        if (!pane || info.location == 1)
            continue;
        if (!pane->IsSupport())
            pane->hide();
        if (info.group == group)
            grid->addWidget(pane, info.row, 0);
    }
    column->addLayout(grid);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* area = new PageArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    return area;
}

QTabWidget* ViewRegistry::GetScrollArea(int first, int last, const QStringList& titles, const QString& name)
{
    auto* tabs = new QTabWidget;
    for (int group = first; group <= last; ++group) {
        const QString title = titles.value(group - first);
        tabs->addTab(GetWidget(group, title, name), title);
    }
    const int n = last - first + 1;
    const int width = n > 0 ? CommonKit::GetActualSize((2 * (190 - n)) / n) : 0;
    // On the tab bar alone: set on the tab widget, the rule would reach the
    // tab bars of the panes on its pages too.
    tabs->tabBar()->setStyleSheet(
        QString::asprintf("QTabBar::tab{ height: %d; width: %d; border-right: %dpx solid white;}",
                          CommonKit::GetActualSize(25), width, CommonKit::GetActualSize(2)));
    return tabs;
}

namespace {

// A bottom tab shows the pane's translated name and keeps the plug-in's own
// name as its data, so that a tab can be found by either.
void AddBottomTab(QTabWidget* tabs, QWidget* pane, const QString& name)
{
    const int index = tabs->addTab(pane, ViewRegistry::PaneTitle(name));
    tabs->tabBar()->setTabData(index, name);
}

} // namespace

void ViewRegistry::SetBottomPanelDeckPanel(QTabWidget* tabWidget)
{
    bottomTabWidget = tabWidget;
    if (!tabWidget)
        return;
    for (HVControlInterface* plugin : qAsConst(plugins)) {
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        DockShell* pane = plugin->GetWidget();
        if (info.location != 1 || !pane)
            continue;
        pane->setParent(tabWidget);
        const bool shown = info.visible && pane->IsSupport();
        pane->setVisible(shown);
        bottomPluginList.append(plugin);
        ownBottomPlugins.append(plugin);
        if (shown)
            AddBottomTab(tabWidget, pane, info.name);
    }
    connect(tabWidget, &QObject::destroyed, this, &ViewRegistry::slotRemoveBottomPanel, Qt::UniqueConnection);
}

void ViewRegistry::slotRemoveBottomPanel(QObject*)
{
    bottomTabWidget = nullptr;
}

void ViewRegistry::UpdateBottomTabWidget()
{
    UpdateBottomTabWidget(viewType);
}

void ViewRegistry::UpdateBottomTabWidget(int view)
{
    QTabWidget* tabs = bottomTabWidget;
    if (!tabs)
        return;
    viewType = view;
    const bool blocked = tabs->blockSignals(true);
    while (tabs->count() > 1)
        tabs->removeTab(1);
    qCDebug(lcViewRegistry, "UpdateBottomTabWidget %d", view);
    if (view == 0)
        UpdateBottomTabWidget(3, 5);
    else if (view == 1)
        UpdateBottomTabWidget(0, 2);
    if (view != 2)
        tabs->setCurrentIndex(SettingsHub::GetInstance()->GetBottomUIIndex());
    tabs->blockSignals(blocked);
}

void ViewRegistry::UpdateBottomTabWidget(int fromRow, int toRow)
{
    QTabWidget* tabs = bottomTabWidget;
    if (!tabs)
        return;
    const bool blocked = tabs->blockSignals(true);
    for (HVControlInterface* plugin : qAsConst(bottomPluginList)) {
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        DockShell* pane = plugin->GetWidget();
        if (!pane || !pane->IsSupport() || !info.visible)
            continue;
        if (info.row < fromRow || info.row > toRow)
            AddBottomTab(tabs, pane, info.name);
    }
    tabs->blockSignals(blocked);
}

void ViewRegistry::setBottomPanelCurrentIndex(const QString& title)
{
    QTabWidget* tabs = bottomTabWidget;
    if (!tabs)
        return;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == title || tabs->tabBar()->tabData(i).toString() == title) {
            tabs->setCurrentIndex(i);
            return;
        }
    }
}
