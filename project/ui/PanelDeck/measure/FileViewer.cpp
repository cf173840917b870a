/*
 * Keeps one replaceable opener in a function-local static, which starts as the desktop opener, and
 * sends each path to be shown through it.
 */
#include "FileViewer.h"

#include "PanelDeckLog.h"

#include <QDesktopServices>
#include <QUrl>

namespace file_viewer {
namespace {

void OpenWithDesktop(const QString& path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        qCWarning(lcPanelDeck, "no application opened %s", qUtf8Printable(path));
}

Opener& Installed()
{
    static Opener opener = &OpenWithDesktop;
    return opener;
}

} // namespace

void Show(const QString& path)
{
    Installed()(path);
}

Opener Replace(Opener opener)
{
    Opener previous = Installed();
    // An empty function is swapped for the desktop opener, because calling an empty std::function
    // throws.
    Installed() = opener ? std::move(opener) : Opener(&OpenWithDesktop);
    return previous;
}

} // namespace file_viewer
