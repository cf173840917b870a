/*
 * Converts one raw sequence at a time on a thread of its own. The strip's signals lead through the
 * slots to Start, which stores the path and the kind before starting the thread, and run() works
 * from these two members. Start changes them only while no run is active, so run() reads them
 * without a lock.
 */
#include "ExtractManager.h"

#include "FilmStrip.h"
#include "FormatBridge.h"
#include "SettingsHub.h"
#include "ShotPipelineLog.h"
#include "SignalHub.h"

#include <QDir>

ExtractManager::ExtractManager()
{
    connect(this, &ExtractManager::signalNotify, this, &ExtractManager::slotNotify);
    // The constructor runs once per process, so these connections are not tried again if there is
    // no strip yet.
    if (FilmStrip* strip = FilmStrip::GetInstance()) {
        connect(strip, &FilmStrip::signalExtractMPHvr, this, &ExtractManager::slotExtractMPHvr);
        connect(strip, &FilmStrip::signalExtractHvrToTif, this, &ExtractManager::slotExtractHvrToTif);
    }
}

ExtractManager* ExtractManager::GetInstance()
{
    static ExtractManager* manager = new ExtractManager(); // never destroyed
    return manager;
}

void ExtractManager::Start(const QString& file, int conversion)
{
    // A request made during a run is dropped, not queued.
    if (isRunning()) {
        SHOT_WARN("a conversion is running; %s waits for the next request", qPrintable(file));
        return;
    }
    path = file;
    kind = conversion;
    start();
}

void ExtractManager::slotExtractHvrToTif(QString file)
{
    Start(file, 1);
}

void ExtractManager::slotExtractMPHvr(QString file)
{
    Start(file, 0);
}

void ExtractManager::slotNotify(int message, void* param)
{
    GlobalNotifyObserver(message, param);
}

void ExtractManager::run()
{
    QString failed;
    // The count is stored before the failure test, so it also holds after a conversion that
    // stopped early.
    converted = kind == 1 ? FormatBridge::ExtractHvrToTif(path, &failed)
                          : FormatBridge::DecompressHvrImage(path, &failed);
    SHOT_LOG("%s: %d frames", qPrintable(path), converted);
    if (failed.isEmpty())
        return;
    // The files written before the failure stay; the user is told which
    // file failed (the box opens on the GUI thread).
    const QString text =
        failed == path ? tr("The image %1 cannot be read.") : tr("The file %1 could not be written.");
    SHOT_WARN("%s", qPrintable(text.arg(failed)));
    SettingsHub::GetInstance()->ShowMessageBox(tr("Warning"), text.arg(QDir::toNativeSeparators(failed)));
}
