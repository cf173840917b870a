/*
 * Converts the listed images one after another; a failed conversion is logged and the loop goes on
 * with the next path.
 */
#include "ConvertToCSVThread.h"

#include "SettingsHubLog.h"

#include <FormatBridge.h>

ConvertToCSVThread::ConvertToCSVThread(QObject* parent) : QThread(parent) {}

void ConvertToCSVThread::run()
{
    for (const QString& path : qAsConst(files)) {
        qCDebug(lcSettings) << path;
        if (!FormatBridge::ConvertImageToCSV(path))
            qCWarning(lcSettings, "no CSV table written for %s", qUtf8Printable(path));
    }
}
