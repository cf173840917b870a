// The Vistrand program: translation and log, one instance per user, crash
// dumps, the first-run camera-type question, the splash while the cameras
// open, then the main window and the event loop.
#include "CrashHandler.h"
#include "ProgramStart.h"
#include "SingleInstance.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProgramStart::PrepareApplication();

    if (CheckSingleInstance("Halvane_Vistrand_V2"))
        return 0;

    CrashHandler::Install();

    if (!ProgramStart::AskCameraTypesOnFirstUse())
        return 0;

    ProgramStart::ProgramWindow window;
    return app.exec();
}
