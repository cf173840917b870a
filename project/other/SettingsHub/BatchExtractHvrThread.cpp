/*
 * Works through the listed files on the worker thread, announcing and counting each one, and ends
 * with one closing signal whether the run completes or is interrupted.
 */
#include "BatchExtractHvrThread.h"

#include <FormatBridge.h>

#include <QDir>
#include <QFileInfo>

BatchExtractHvrThread::BatchExtractHvrThread(QObject* parent) : QThread(parent) {}

void BatchExtractHvrThread::run()
{
    QDir().mkpath(outputFolder);
    int counter = 1; // numbers the TIFF files across the whole run
    int successes = 0;
    int failures = 0;
    const int total = sourceFiles.size();
    for (int i = 0; i < total; ++i) {
        if (isInterruptionRequested()) {
            emit signalFinished(successes, failures, true);
            return;
        }
        const QString& file = sourceFiles[i];
        emit signalProgress(i + 1, total, QFileInfo(file).fileName());
        // A file gone since it was listed counts as failed, and the run goes on.
        if (QFileInfo::exists(file) && FormatBridge::ExtractHvrToTif(file, outputFolder, counter) > 0)
            ++successes;
        else
            ++failures;
    }
    emit signalFinished(successes, failures, false);
}
