#include "ProgramStart.h"

#include "CameraLogManager.h"
#include "CameraTypeSetDialog.h"
#include "Coordinator.h"
#include "HLEventFilter.h"
#include "LanguageManager.h"
#include "MainWidget.h"
#include "MediaCodecs.h"
#include "ShellResources.h"
#include "StartDialog.h"
#include "UseAreaManager.h"

#include <QCoreApplication>

namespace ProgramStart {

void PrepareApplication()
{
    // Every line of the start goes to the log file, none to the console.
    CameraLogManager::InstallLogFile();
    // The translations live in the program's resources: registered before
    // the language manager installs one. The camera log translates its
    // names once, in the language loaded.
    ShellResources::Init();
    LanguageManager::GetInstance();
    CameraLogManager::GetInstance();
}

bool AskCameraTypesOnFirstUse()
{
    if (!UseAreaManager::GetInstance()->IsFirstTimeUse())
        return true;
    CameraTypeSetDialog dialog(nullptr);
    return dialog.exec() != 0;
}

ProgramWindow::ProgramWindow()
{
    // The main widget deletes the splash once the main window stands.
    auto* splash = new StartDialog(nullptr);
    splash->show();
    widget = std::make_unique<MainWidget>(splash, nullptr);
    // The first record needs the codec module, whose libraries take a second
    // or more to load: they load now, while the cameras open, on a thread
    // of their own, not on the GUI thread when Record is clicked.
    mediacodecs::LoadInBackground();

    filter = std::make_unique<HLEventFilter>();
    QObject::connect(filter.get(), &HLEventFilter::signalOperatingSystemSleep, Coordinator::GetInstance(),
                     &Coordinator::slotOperatingSystemSleep);
    QCoreApplication::instance()->installNativeEventFilter(filter.get());
}

ProgramWindow::~ProgramWindow()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(filter.get());
    widget.reset(); // closes the cameras
}

} // namespace ProgramStart
