#pragma once
// Names the user types that become file names inside a folder of ours
// (saved groups, templates).
#include "commonkit_export.h"

#include <QString>

namespace CommonKitFileName {

// Whether `name` can name one file inside a folder of ours: not empty, no
// "/", "\" or NUL (so it stays in that folder), and not beginning with "."
// (no "." or "..", and no hidden file that a listing would not show). Dots
// inside a name ("plate.2") are fine.
COMMONKIT_EXPORT bool IsPlainFileName(const QString& name);

} // namespace CommonKitFileName
