#include "ImageCalcingThd.h"

#include "ImageDocument.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "SettingsHub.h"


ImageCalcingThd::~ImageCalcingThd()
{
    // Always joined, also when the run has just ended: the thread may still
    // be leaving after its finished() signal.
    if (isRunning())
        qCDebug(lcPanelDeck, "[ImageCalcingThd::StopCalc]:Stop calcing thread!");
    quit();
    wait();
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
    if (PictureStore* store = CurrentImageDocument())
        store->DoDeconcolution(iterations, kernel);
    qCDebug(lcPanelDeck, "[ImageCalcingThd::run]:Finished calcing!");
}
