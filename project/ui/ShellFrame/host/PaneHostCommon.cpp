#include "PaneHostCommon.h"

#include "CommonKit.h"
#include "DisplayModeUIManager.h"
#include "DockShell.h"
#include "spectrum/SpectrumStackedWidgetBase.h"

#include <QStackedWidget>

#include <QWidget>

namespace {
QString& Root()
{
    static QString root = QStringLiteral("plugins");
    return root;
}
} // namespace

QString PaneHosts::PluginFolder(const QString& group)
{
    return Root() + QLatin1Char('/') + group + QStringLiteral("/ui");
}

void PaneHosts::SetPluginRoot(const QString& root)
{
    Root() = root.isEmpty() ? QStringLiteral("plugins") : root;
}

QString PaneHosts::TabStyleSheet(int tabs)
{
    const int width = tabs > 0 ? CommonKit::GetActualSize((380 - 2 * tabs) / tabs) : 0;
    return QString::asprintf("QTabBar::tab{ height: %d; width: %d; border-right: %dpx solid white;}",
                             CommonKit::GetActualSize(25), width, CommonKit::GetActualSize(2));
}

void PaneHosts::DropPage(QWidget* page)
{
    if (page && page->findChildren<DockShell*>().isEmpty())
        page->deleteLater();
}

void PaneHosts::ShowDisplayModePage(QStackedWidget* pages, SpectrumStackedWidgetBase* spectrum)
{
    if (!pages)
        return;
    const bool general = DisplayModeUIManager::GetInstance()->getDisplayMode() == 0;
    pages->setCurrentIndex(general ? 0 : 1);
    if (spectrum)
        spectrum->slotDisplayModeChange();
}
