/*
 * Runs the cutting of touching objects off the calling thread: SetMask, start(), then GetMask once
 * slotFinished has notified the observers.
 */
#include "AutoCutManager.h"

#include "CountingAlgorithms.h"
#include "ObjectTallyLog.h"

#include "SignalHub.h"

AutoCutManager* AutoCutManager::GetInstance()
{
    static AutoCutManager* worker = new AutoCutManager;
    return worker;
}

AutoCutManager::AutoCutManager()
{
    // This object lives in the thread that created it, so signals emitted inside run() are queued
    // there.
    connect(this, &AutoCutManager::signalNotify, this, &AutoCutManager::slotNotify);
    connect(this, &QThread::finished, this, &AutoCutManager::slotFinished);
}

void AutoCutManager::run()
{
    const cv::Mat input = mat;
    cv::Mat result;
    if (counting::AutoCutObjects(input, result) == 0)
        mat = result;
}

void AutoCutManager::slotNotify(int message, void* param)
{
    GlobalNotifyObserver(message, param);
}

void AutoCutManager::slotFinished()
{
    GlobalNotifyObserver(NotifyId::AutoCutFinished, nullptr);
    qCDebug(lcObjectTally, "AutoCutManager::slotFinished()");
}
