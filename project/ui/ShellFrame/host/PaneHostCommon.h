#pragma once
// What the three pane hosts and the main window's content share: where the
// pane plug-ins are found and the look of the side tab bars.
#include "shellframe_export.h"

#include <QString>

class QStackedWidget;
class QWidget;
class SpectrumStackedWidgetBase;

namespace PaneHosts {

// The folder of a plug-in group, "plugins/<group>/ui", relative to the
// program's folder (the pane framework resolves it there, never against the
// working directory). A test may put its own plug-ins below another root
// inside the program's folder.
SHELLFRAME_EXPORT QString PluginFolder(const QString& group);
SHELLFRAME_EXPORT void SetPluginRoot(const QString& root);

// The tab bar rule of the side tab widgets for `tabs` tabs: 25 high, the
// 380-pixel dock shared out after a 2-pixel white border per tab. It is set
// on the side tab widget's own tab bar: on the tab widget it would reach the
// tab bars of its pages too (a pane's own tabs cut to a quarter of the dock).
SHELLFRAME_EXPORT QString TabStyleSheet(int tabs);

// Deletes a page taken out of a tab widget once its panes have moved to a
// newer page; a page that still holds panes stays where it is, unshown, so
// its panes live on, and is deleted by a later DropPage or
// DropEmptiedPages once a newer page has taken them over.
SHELLFRAME_EXPORT void DropPage(QWidget* page);
// Deletes the pages kept by DropPage that hold no pane any more.
SHELLFRAME_EXPORT void DropEmptiedPages();

// A host's centre page stack shows the spectrum stack (page 1) outside the
// general spectrometer display mode, the picture stack (page 0) in it; the
// spectrum stack then picks its own page.
SHELLFRAME_EXPORT void ShowDisplayModePage(QStackedWidget* pages, SpectrumStackedWidgetBase* spectrum);

} // namespace PaneHosts
