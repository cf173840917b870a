/*
 * Hands a requested frame count to a worker through two atomics, one for the count asked for and
 * one for the count written. A run ends when both agree, and slotFinished compares them once more
 * before it reports.
 */
#include "RAMBufferSetManager.h"

#include "LiveView.h"
#include "PanelDeckLog.h"
#include "SettingsHub.h"
#include "TriggerManager.h"

RAMBufferSetManager::RAMBufferSetManager()
{
    connect(this, &QThread::finished, this, &RAMBufferSetManager::slotFinished);
}

RAMBufferSetManager::~RAMBufferSetManager() { wait(); }

void RAMBufferSetManager::Apply(int frames)
{
    bufferFrames.store(frames);
    if (!isRunning())
        start();
}

void RAMBufferSetManager::run()
{
    SettingsHub::GetInstance()->SetMainWindowEnabled(false);
    qCDebug(lcPanelDeck) << "RAMBufferSetManager::run" << QThread::currentThread();
    LiveView* live = LiveView::GetInstance();
    live->StopPreview();
    int frames = 0;
    // If 8 arrives while 4 is being written, the comparison fails and a second pass writes 8
    // within the same preview stop.
    do {
        frames = bufferFrames.load();
        TriggerManager::GetInstance()->SetAcquireBufferFrames(frames);
        appliedFrames.store(frames);
    } while (frames != bufferFrames.load());
    live->RestorePreview();
    SettingsHub::GetInstance()->SetMainWindowEnabled(true);
}

void RAMBufferSetManager::slotFinished()
{
    qCDebug(lcPanelDeck) << this << "finished.";
    // A count given after the worker's last look: one more run.
    if (bufferFrames.load() != appliedFrames.load()) {
        start();
        return;
    }
    emit signalUpdateUI();
}
