/*
 * Checks the first character of a name, then scans it all for separators and NUL.
 */
#include "PlainFileName.h"

bool CommonKitFileName::IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    }
    return true;
}
