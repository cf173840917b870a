// The Vistrand program: translation and log, one instance per user, crash
// dumps, the first-run camera-type question, the splash while the cameras
// open, then the main window and the event loop.
#include "CameraLogManager.h"
#include "CameraTypeSetDialog.h"
#include "Coordinator.h"
#include "CrashHandler.h"
#include "HLEventFilter.h"
#include "LanguageManager.h"
#include "MainWidget.h"
#include "ShellResources.h"
#include "SingleInstance.h"
#include "StartDialog.h"
#include "UseAreaManager.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The translations live in the program's resources: registered before
    // the language manager installs one.
    ShellResources::Init();
    LanguageManager::GetInstance();
    CameraLogManager::GetInstance();

    if (CheckSingleInstance("Halvane_Vistrand_V2"))
        return 0;

    CrashHandler::Install();

    if (UseAreaManager::GetInstance()->IsFirstTimeUse()) {
        CameraTypeSetDialog dialog(nullptr);
        if (dialog.exec() == 0)
            return 0;
    }

    auto* splash = new StartDialog(nullptr);
    splash->show();

    MainWidget mainWidget(splash, nullptr);

    auto* filter = new HLEventFilter();
    QObject::connect(filter, &HLEventFilter::signalOperatingSystemSleep, Coordinator::GetInstance(),
                     &Coordinator::slotOperatingSystemSleep);
    QCoreApplication::instance()->installNativeEventFilter(filter);

    return app.exec();
}
