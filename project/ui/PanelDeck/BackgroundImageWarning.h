#pragma once
// The warning that follows a background or reference image setter of the
// live image arithmetic: the setter's result code (ImageCalculateManager's
// Result) chooses the text; codes without a problem (preview stopped,
// applied) show nothing. GUI thread only.

#include "paneldeck_export.h"

class QWidget;

PANELDECK_EXPORT void ShowBackgroundImageWarning(QWidget* parent, int code);
