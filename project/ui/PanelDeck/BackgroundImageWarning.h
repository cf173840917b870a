#pragma once
// The warning shown when a background or reference image (or spectrum)
// cannot be used: shared by the background subtraction and spectrum save
// panes. GUI thread.

#include "paneldeck_export.h"

class QWidget;

// Shows a message box titled "Warning" over `parent` for `code`: 1
// background image mismatch, 2 background image file missing, 3 reference
// image mismatch, 4 reference image file missing. Any other code (5 is
// success) shows nothing.
PANELDECK_EXPORT void ShowBackgroundImageWarning(QWidget* parent, int code);
