/*
 * Registers the built-in resources and reads company settings from an INI file, registering first
 * so that callers need no set-up.
 */
#include "ShellResources.h"

#include "CommonKit.h"

#include <QSettings>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterShellResources()
{
    Q_INIT_RESOURCE(company);
    Q_INIT_RESOURCE(translations);
    Q_INIT_RESOURCE(appearance);
}

void ShellResources::Init()
{
    // The static's initialiser runs on the first call only; the comma expression merely gives it a
    // value.
    static const bool registered = (RegisterShellResources(), true);
    Q_UNUSED(registered);
}

QString ShellResources::CompanyValue(const QString& key)
{
    Init();
    QSettings settings(CommonKit::GetCustomINIPath(CUSTOM_INI_COMPANY), QSettings::IniFormat);
    // Set before the first read, since Qt 5 does not assume UTF-8 in INI files.
    settings.setIniCodec("UTF-8");
    return settings.value(key).toString();
}
