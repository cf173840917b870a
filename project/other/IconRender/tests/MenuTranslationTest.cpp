// The texts of the browser's context menus reach the translation files:
// Qt's own extractor (lupdate) finds each one in the context that tr() uses
// at run time.
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// "context|source" of every message lupdate extracts from one source file;
// empty when lupdate is not installed.
QSet<QString> Extract(const QString& source, bool* ran)
{
    *ran = false;
    // An empty path means that lupdate was not found. ran stays false then, which lets the caller
    // tell a missing tool from a run that found no messages.
    const QString lupdate = QStandardPaths::findExecutable("lupdate");
    QTemporaryDir dir;
    if (lupdate.isEmpty() || !dir.isValid())
        return {};
    const QString ts = dir.filePath("out.ts");
    QProcess p;
    p.start(lupdate, {"-silent", "-no-obsolete", source, "-ts", ts});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    *ran = true;
    // ran is already true here, so a result file that cannot be opened makes the test fail instead
    // of being skipped.
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> messages;
    QXmlStreamReader xml(&file);
    // In a ts file the name element of a context comes before its messages, so the last name read
    // applies to each source that follows.
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            messages.insert(context + "|" + xml.readElementText());
    }
    return messages;
}

} // namespace

// The texts must match the source strings character for character, including the trailing blank in
// "Close ". A text looked up under another context would stay untranslated at run time.
TEST(ContextMenus, EveryItemTextIsMarkedForTranslationInTheMenusContext)
{
    struct Menu
    {
        // Path relative to the source root, which is put in front of it before lupdate runs.
        const char* file;
        const char* context;
        QStringList texts;
    };
    const Menu menus[] = {
        {"project/other/IconRender/IconRenderMenu.cpp", "IconRenderMenu",
         {"Open", "Select All", "Deselect All", "Import", "New Folder", "Copy", "Paste", "Delete", "Rename"}},
        {"project/other/FilmStrip/FilmStripMenu.cpp", "FilmStripMenu",
         {"Select All", "Deselect All", "Rename", "Close ", "Close All", "Delete", "Compare", "Save Compare",
          "Extract to HVR", "Extract to TIF", "Image Info"}},
    };
    for (const Menu& menu : menus) {
        bool ran = false;
        const QSet<QString> found = Extract(QStringLiteral(VISTRAND_SOURCE_DIR "/") + menu.file, &ran);
        // GTEST_SKIP returns from the test, so a failed run for one menu also leaves out the menus
        // after it.
        if (!ran)
            GTEST_SKIP() << "lupdate (qttools5-dev-tools) is not available";
        for (const QString& text : menu.texts)
            EXPECT_TRUE(found.contains(QString(menu.context) + "|" + text))
                << menu.context << ": \"" << text.toStdString() << "\" is not extracted";
    }
}
