#include "ExtractManager.h"

#include "FilmStrip.h"
#include "FormatBridge.h"
#include "ShotPipelineLog.h"
#include "SignalHub.h"

ExtractManager::ExtractManager()
{
    connect(this, &ExtractManager::signalNotify, this, &ExtractManager::slotNotify);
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
    converted = kind == 1 ? FormatBridge::ExtractHvrToTif(path) : FormatBridge::DecompressHvrImage(path);
    SHOT_LOG("%s: %d frames", qPrintable(path), converted);
}
