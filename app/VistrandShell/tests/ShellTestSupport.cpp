/*
 * Gives the shell's tests their ways to look at results from outside the program: URLs caught
 * before they reach the desktop, settings read back by Python, tab titles as a list, and pictures
 * of widgets.
 */
#include "ShellTestSupport.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher(const QString& scheme) : scheme(scheme)
{
    // Qt calls the handler by its name at run time, so slotOpen has to stay a slot with exactly
    // this name.
    QDesktopServices::setUrlHandler(scheme, this, "slotOpen");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(scheme);
}

QString ReadIniWithPython(const QString& file, const QString& key, const QString& section)
{
    QProcess python;
    // Without interpolation a "%" in a value stays as written, and optionxform = str keeps the
    // case of the keys, which configparser would otherwise lower.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import configparser, sys\n"
                                 "c = configparser.ConfigParser(interpolation=None)\n"
                                 "c.optionxform = str\n"
                                 "c.read(sys.argv[1], encoding='utf-8')\n"
                                 "print(c.get(sys.argv[3], sys.argv[2], fallback=''))\n"),
                  file, key, section});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

QStringList TabTitles(const QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

void WriteScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // The widget is shown and its pending events are run first, so that layout and styles are
    // settled when it is grabbed.
    widget->show();
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(folder + "/" + name + ".png"));
}
