/*
 * Turns a country into a Qt translation and remembers the choice between runs. The first
 * GetInstance() call reads the stored country from language.ini, loads the matching .qm resource
 * into the single translator member and installs it. SetLanguage updates currentLanguage, writes
 * it to the same file and reloads the translator only on request.
 */
#include "LanguageManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

LanguageManager* LanguageManager::GetInstance()
{
    static LanguageManager* instance = new LanguageManager();
    return instance;
}

LanguageManager::LanguageManager()
{
    settingsPath = CommonKit::GetStandardPathFolder(QStandardPaths::AppConfigLocation, QString()) + "/language.ini";
    qCDebug(lcSettings, "language path: %s", qUtf8Printable(settingsPath));
    LoadLanguage();
}

QString LanguageManager::TranslationFileFor(QLocale::Country country)
{
    const char* suffix = "_en.qm";
    // The numbers are QLocale::Country values and must match the enumeration of the Qt in use. For
    // example, 74 gives ":/translation/Vistrand_France.qm", while a country without a case keeps
    // "_en.qm".
    switch (int(country)) {
    case 44: suffix = "_zh_CN.qm"; break;
    case 74: suffix = "_France.qm"; break;
    case 82: suffix = "_Germany.qm"; break;
    case 106: suffix = "_Italy.qm"; break;
    case 108: suffix = "_Japan.qm"; break;
    case 114: suffix = "_Korea.qm"; break;
    case 151: suffix = "_Holland.qm"; break;
    case 172: suffix = "_Poland.qm"; break;
    case 173: suffix = "_Portugal.qm"; break;
    case 178: suffix = "_Russia.qm"; break;
    case 197: suffix = "_Spain.qm"; break;
    case 208: suffix = "_zh_TW.qm"; break;
    default: break;
    }
    return QStringLiteral(":/translation/Vistrand") + QLatin1String(suffix);
}

void LanguageManager::LoadLanguage()
{
    const auto opened = CommonKitSettingsFile::Open(settingsPath);
    // Without the settings file no translator is installed, and the country stays at the member's
    // default, QLocale::UnitedStates.
    if (!opened)
        return;
    QSettings& s = *opened;
    // The fallback country is not written back, so it follows the locale until SetLanguage stores
    // a choice.
    currentLanguage = QLocale::Country(s.value("currentLanguage", int(QLocale().country())).toInt());
    LoadTranslationFile(currentLanguage);
}

void LanguageManager::LoadTranslationFile(QLocale::Country country)
{
    const QString file = TranslationFileFor(country);
    // A failed load leaves the translator empty; it is installed either way
    // so that a later reload takes effect without another install.
    if (!translator.load(file))
        qCDebug(lcSettings, "no translation %s, showing the source texts", qUtf8Printable(file));
    // Qt keeps only the pointer; it stays valid because the instance is never deleted.
    QCoreApplication::installTranslator(&translator);
}

void LanguageManager::SaveLanguage()
{
    const auto opened = CommonKitSettingsFile::Open(settingsPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("currentLanguage", int(currentLanguage));
}

void LanguageManager::SetLanguage(QLocale::Country country, bool loadNow)
{
    // SaveLanguage writes the member, so it has to be set first.
    currentLanguage = country;
    SaveLanguage();
    if (loadNow)
        LoadTranslationFile(country);
}
