#pragma once
// The conversion rule that turns a pixel position into an axis value: one
// formula over the variable x, set by the spectrum settings whenever the
// user selects a formula. Process-wide; every call takes one internal lock.
#include "unitrules_export.h"

#include <QString>

class UNITRULES_EXPORT UnitRules
{
public:
    // Makes text the current formula. A text that does not compile is kept
    // as the current text, and converting then reports failure; "x" or an
    // empty text means no conversion.
    static void setConversation(const QString& text);
    static QString getConversation();
    // The current formula at x; false (and value = x) when there is no
    // usable formula or the result is not a finite number.
    static bool convert(double x, double& value);
};
