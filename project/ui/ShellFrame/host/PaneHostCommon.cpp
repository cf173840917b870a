/*
 * Keeps the plug-in root and the list of pages awaiting deletion as function-local statics, so all
 * callers share one copy of each, with no lock around them. A changed root affects only folders
 * asked for afterwards.
 */
#include "PaneHostCommon.h"

#include "CommonKit.h"
#include "DisplayModeUIManager.h"
#include "DockShell.h"
#include "spectrum/SpectrumStackedWidgetBase.h"

#include <QList>
#include <QPointer>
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
    // Integer division, then scaling: 4 tabs give (380 - 8) / 4 = 93 and 3 tabs give 374 / 3 = 124
    // before GetActualSize. Zero or fewer tabs give width 0 instead of a division by zero.
    const int width = tabs > 0 ? CommonKit::GetActualSize((380 - 2 * tabs) / tabs) : 0;
    return QString::asprintf("QTabBar::tab{ height: %d; width: %d; border-right: %dpx solid white;}",
                             CommonKit::GetActualSize(25), width, CommonKit::GetActualSize(2));
}

namespace {
// Pages taken out of their tab widget while they still held panes.
QList<QPointer<QWidget>>& KeptPages()
{
    static QList<QPointer<QWidget>> pages;
    return pages;
}
} // namespace

void PaneHosts::DropPage(QWidget* page)
{
    // A page dropped twice is listed once.
    if (page && !KeptPages().contains(page))
        KeptPages().append(page);
    DropEmptiedPages();
}

void PaneHosts::DropEmptiedPages()
{
    QList<QPointer<QWidget>>& kept = KeptPages();
    for (auto it = kept.begin(); it != kept.end();) {
        QWidget* page = it->data();
        if (!page) {
            it = kept.erase(it); // its parent took it along
        } else if (page->findChildren<DockShell*>().isEmpty()) {
            // The page goes later, from the event loop, but leaves the list now, so it is not
            // scheduled again. erase returns the next entry, hence no increment here.
            page->deleteLater();
            it = kept.erase(it);
        } else {
            ++it;
        }
    }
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
