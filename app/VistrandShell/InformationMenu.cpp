/*
 * Offers three actions, each tied to a slot that opens something over the top-level window.
 * Language and About run a dialog on the stack, so control returns to the menu only after it has
 * closed. Help passes a local PDF to the desktop and shows a notice when that fails.
 */
#include "InformationMenu.h"

#include "AboutDialog.h"
#include "LanguageManager.h"
#include "LanguageUI.h"
#include "NoticeBox.h"
#include "ShellLog.h"
#include "ShellResources.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// "help/" + software + "_CN.pdf" for China, "_EN.pdf" otherwise, below the
// program's folder.
QString HelpFilePath(const QString& software, QLocale::Country language)
{
    // For a software name "Abc" this gives "help/Abc_CN.pdf" with China and "help/Abc_EN.pdf" with
    // any other country, Taiwan included.
    const QString name = QStringLiteral("help/") + software + (language == QLocale::China ? "_CN" : "_EN") + ".pdf";
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
}

} // namespace

InformationMenu::InformationMenu(QWidget* parent) : QMenu(parent)
{
    connect(addAction(QIcon(QStringLiteral(":/iconEx/infoMenu/preferences.png")), tr("Language")),
            &QAction::triggered, this, &InformationMenu::slotPrefernces);
    connect(addAction(QIcon(QStringLiteral(":/iconEx/infoMenu/help.png")), tr("Help")), &QAction::triggered, this,
            &InformationMenu::slotHelp);
    connect(addAction(QIcon(QStringLiteral(":/iconEx/infoMenu/about.png")), tr("About...")), &QAction::triggered,
            this, &InformationMenu::slotAbout);
}

// Uses the window around the parent rather than the parent itself, so that the dialogs are modal
// to the whole window. A menu without a parent yields null, and the dialogs then have no parent.
QWidget* InformationMenu::DialogParent() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

void InformationMenu::slotPrefernces()
{
    LanguageUI dialog(DialogParent());
    dialog.exec();
}

void InformationMenu::slotHelp()
{
    const QString path =
        HelpFilePath(ShellResources::CompanyValue(QStringLiteral("Software")), LanguageManager::GetInstance()->GetLanguage());
    qCDebug(lcShell, "help %s", qUtf8Printable(path));
    // A manual that is not on this machine, or that no program could open,
    // would otherwise leave the user with nothing happening at all.
    QString problem;
    // The file is checked first, so a missing manual gets its own message and the desktop is not
    // asked to open it. An empty problem afterwards means that the request was accepted.
    if (!QFileInfo(path).isFile())
        problem = tr("The user manual is not installed on this computer:\n%1");
    else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        problem = tr("No program could open the user manual:\n%1");
    if (!problem.isEmpty()) {
        qCWarning(lcShell, "help not shown: %s", qUtf8Printable(path));
        // The path fills the %1 of whichever message was chosen, written with the platform's
        // separators.
        NoticeBox::about(DialogParent(), tr("Help"), problem.arg(QDir::toNativeSeparators(path)));
    }
}

void InformationMenu::slotAbout()
{
    AboutDialog dialog(DialogParent());
    dialog.exec();
}
