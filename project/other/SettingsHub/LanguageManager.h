#pragma once
// The interface language as a QLocale country. GetInstance() loads the stored
// choice (the system locale's country on the first start) and installs its
// translation from the program's resources; SetLanguage stores a new choice,
// which normally takes effect at the next start. GUI thread only.
#include "settingshub_export.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

class SETTINGSHUB_EXPORT LanguageManager
{
public:
    // Must run after the application object exists and before widgets are
    // built, so that their texts are translated.
    static LanguageManager* GetInstance();

    QLocale::Country GetLanguage() const { return currentLanguage; }
    void SetLanguage(QLocale::Country country, bool loadNow);

    // ":/translation/Vistrand" followed by the country's suffix.
    static QString TranslationFileFor(QLocale::Country country);
    // Whether the installed translator holds a loaded translation.
    bool IsTranslationLoaded() const { return !translator.isEmpty(); }

private:
    LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;
    void LoadLanguage();
    void LoadTranslationFile(QLocale::Country country);
    void SaveLanguage();

    QLocale::Country currentLanguage = QLocale::UnitedStates;
    QString settingsPath;
    QTranslator translator;
};
