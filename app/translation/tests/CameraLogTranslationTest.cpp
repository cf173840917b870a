// Every text the camera log writes comes out translated in each language of
// the program, read from the catalogues as this build compiled them. The
// catalogue check compares the catalogues with the texts marked in the
// sources: a name of the log left unmarked drops out of both and is written
// in English. Here the texts come from the log itself: the names of its
// tables, and its sentences for every capability and property it names.
#include "CameraLogManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Names written the same in a language by design: the abbreviations of the
// trade in every language (dark signal non-uniformity, the thermoelectric
// cooler, high dynamic range), and words that a language spells as English
// does.
const QHash<QString, QSet<QString>>& SameByDesign()
{
    static const QSet<QString> abbreviations = {"DSNU", "TEC", "HDR"};
    static const QHash<QString, QSet<QString>> same = {
        {"France", abbreviations + QSet<QString>{"Horizontal", "Vertical"}},
        {"Germany", abbreviations + QSet<QString>{"Horizontal", "Gamma"}},
        {"Italy", abbreviations + QSet<QString>{"Offset"}},
        {"Japan", abbreviations},
        {"Korea", abbreviations},
        {"Poland", abbreviations},
        {"Portugal", abbreviations + QSet<QString>{"Horizontal", "Vertical"}},
        {"Russia", abbreviations},
        {"Spain", abbreviations + QSet<QString>{"Horizontal", "Vertical"}},
        {"zh_CN", abbreviations},
        {"zh_TW", abbreviations},
    };
    return same;
}

QString Describe(const QStringList& message)
{
    CameraLogManager::LogModel entry;
    CameraLogManager::GetInstance()->ConvertMsg(message, entry);
    return entry.description;
}

// A message for each capability with the values 0 to 3 (enable, disable and
// the states of the levels and the flat field), and for each property with
// a value on each channel (the channel gain's sentences).
QList<QStringList> EveryMessage(const QMap<int, QString>& capabilities, const QMap<int, QString>& properties)
{
    QList<QStringList> messages;
    for (int id : capabilities.keys())
        for (int value = 0; value < 4; ++value)
            messages.append({"0", QString::number(id, 16), QString::number(value)});
    for (int id : properties.keys())
        for (int channel = 0; channel < 4; ++channel)
            messages.append({"1", QString::number(id, 16), "150", QString::number(channel)});
    return messages;
}

TEST(CameraLogTranslation, EveryTextTheCameraLogWritesComesOutTranslatedInEachLanguage)
{
    // Without a translation: the source texts. The log manager takes its
    // names now, so its sentences below name them in English.
    const QMap<int, QString> capabilities = CameraLogManager::CapabilityNames();
    const QMap<int, QString> properties = CameraLogManager::PropertyNames();
    ASSERT_GT(capabilities.size(), 70);
    ASSERT_GT(properties.size(), 40);
    CameraLogManager* log = CameraLogManager::GetInstance();
    ASSERT_EQ(properties.value(2), log->FindCodeDesc(2, true));
    const QList<QStringList> messages = EveryMessage(capabilities, properties);
    QList<QString> english;
    for (const QStringList& message : messages)
        english.append(Describe(message));

    const QDir folder(QStringLiteral(VISTRAND_QM_DIR));
    const QStringList files = folder.entryList({"Vistrand_*.qm"}, QDir::Files, QDir::Name);
    ASSERT_EQ(11, files.size()) << folder.path().toStdString();
    for (const QString& file : files) {
        const QString language = file.mid(9).chopped(3);
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder.filePath(file)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        const QSet<QString> same = SameByDesign().value(language);
        QStringList untranslated;
        const auto check = [&](const QString& source, const QString& shown) {
            if (!source.trimmed().isEmpty() && source == shown && !same.contains(source.trimmed()) &&
                !untranslated.contains(source))
                untranslated << source;
        };

        const QMap<int, QString> translatedCapabilities = CameraLogManager::CapabilityNames();
        const QMap<int, QString> translatedProperties = CameraLogManager::PropertyNames();
        for (auto it = capabilities.cbegin(); it != capabilities.cend(); ++it)
            check(it.value(), translatedCapabilities.value(it.key()));
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            check(it.value(), translatedProperties.value(it.key()));

        // The sentences around a name (the name itself in English here): each
        // piece between the names is translated, or the whole sentence where
        // the translation no longer holds the name.
        for (int i = 0; i < messages.size(); ++i) {
            const QString shown = Describe(messages[i]);
            const QString name = log->FindCodeDesc(messages[i][1].toInt(nullptr, 16), messages[i][0] == "1");
            const QStringList sourcePieces = name.isEmpty() ? QStringList{english[i]} : english[i].split(name);
            const QStringList shownPieces = name.isEmpty() ? QStringList{shown} : shown.split(name);
            if (sourcePieces.size() != shownPieces.size()) {
                check(english[i], shown);
                continue;
            }
            for (int p = 0; p < sourcePieces.size(); ++p)
                check(sourcePieces[p], shownPieces[p]);
        }
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(untranslated.isEmpty()) << "untranslated: \"" << untranslated.join("\", \"").toStdString() << '"';
    }
}

} // namespace
