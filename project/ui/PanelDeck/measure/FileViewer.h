#pragma once
// Shows a file the user has just exported with the desktop's application for
// its type (a text editor for ".txt"). The file path is handed over as a URL,
// never as part of a command line. Tests replace the opener to record the
// paths instead. GUI thread only.

#include "paneldeck_export.h"

#include <QString>

#include <functional>

namespace file_viewer {

using Opener = std::function<void(const QString& path)>;

// Opens `path` with the installed opener (by default the desktop's).
PANELDECK_EXPORT void Show(const QString& path);
// Installs `opener` (an empty one restores the desktop's) and returns the
// one it replaces.
PANELDECK_EXPORT Opener Replace(Opener opener);

} // namespace file_viewer
