#pragma once
// The program's start-up once the QApplication exists, in the order main()
// runs it: the resources, the translation and the camera log first; the
// first-run camera-type question; then the splash, the main widget (which
// opens the cameras and builds the main window when they are open) and the
// power-event filter. main() puts the single-instance guard and the crash
// handler between the first two steps; the journey tests run the same steps
// in their own process.
//
// GUI thread only.
#include "vistrandshell_export.h"

#include <memory>

class HLEventFilter;
class MainWidget;

namespace ProgramStart {

// Installs the camera log's message handler (every message of the program
// goes to its log file), registers the built-in resources and installs the
// chosen translation.
VISTRANDSHELL_EXPORT void PrepareApplication();

// On the first use asks for the camera types ("Select Camera Type"); false
// when the user closed the question, and the program ends.
VISTRANDSHELL_EXPORT bool AskCameraTypesOnFirstUse();

// The splash and the main widget, with the suspend and resume of the system
// handed to the coordinator. Destroying it closes the cameras.
class VISTRANDSHELL_EXPORT ProgramWindow
{
public:
    ProgramWindow();
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    MainWidget* Widget() const { return widget.get(); }

private:
    std::unique_ptr<HLEventFilter> filter;
    std::unique_ptr<MainWidget> widget;
};

} // namespace ProgramStart
