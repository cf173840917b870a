#pragma once
// The shell's built-in resources: the company settings (":/company.ini") and
// the translations (":/translation/Vistrand_<suffix>.qm"). They live in a
// static library, so the program registers them once with Init() before the
// language manager installs its translation.

#include "vistrandshell_export.h"

#include <QString>

class VISTRANDSHELL_EXPORT ShellResources
{
public:
    // Registers the resources; later calls do nothing. GUI thread.
    static void Init();
    // A value of the built-in company settings (general section, UTF-8):
    // Software, Copyright, CopyrightCN, CopyrightTW, Phone, Website, Email.
    // Empty when the key is missing.
    static QString CompanyValue(const QString& key);
};
