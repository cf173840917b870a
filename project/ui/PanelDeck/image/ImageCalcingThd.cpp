#include "ImageCalcingThd.h"

#include "Coordinator.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "SettingsHub.h"


ImageCalcingThd::~ImageCalcingThd()
{
    if (isRunning()) {
        quit();
        wait();
        qCDebug(lcPanelDeck, "[ImageCalcingThd::StopCalc]:Stop calcing thread!");
    }
}

void ImageCalcingThd::StartCalc()
{
    if (isRunning())
        return;
    start(QThread::InheritPriority);
    qCWarning(lcPanelDeck, "[ImageCalcingThd::StartCalc]:Start calcing the thread object success!");
}

void ImageCalcingThd::run()
{
    const SettingsHub* settings = SettingsHub::GetInstance();
    const int iterations = settings->GetInterationsNumber();
    const int kernel = settings->GetKernelSize() * 2 + 7;
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->DoDeconcolution(iterations, kernel);
    qCDebug(lcPanelDeck, "[ImageCalcingThd::run]:Finished calcing!");
}
