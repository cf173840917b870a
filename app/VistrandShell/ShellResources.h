#pragma once
// The shell's built-in resources: the company settings (":/company.ini"),
// the translations (":/translation/Vistrand_<suffix>.qm"), the style sheets
// (":/QSSEx"), the icons (":/iconEx", ":/icon.png", ":/about.png") and the
// splash animations (":/vistrand.gif", ":/vistrand2x.gif"). They live in a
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
