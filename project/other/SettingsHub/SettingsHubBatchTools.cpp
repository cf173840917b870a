// The batch file tools started from the hub: raw sequences to TIFF (its own
// window), images to CSV and the resolution rewrite.
#include "SettingsHub.h"

#include "BatchProcessingUI.h"
#include "ConvertToCSVThread.h"
#include "ModifyImageDPI.h"

#include <StringEditDialog.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QThread>

namespace {

// The folder part of a chosen path: up to, not including, its last "/".
QString FolderOf(const QString& path)
{
    // "C:/data/a.tif" has its last slash at index 7 and gives "C:/data". A path without a slash
    // gives an empty string.
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

void SettingsHub::slotBatchProcessing()
{
    // The window is built on the first request and then reused. savePath is handed over only at
    // that moment, so later requests leave the window's directory as it stands.
    if (!batchProcessingUI) {
        batchProcessingUI = new BatchProcessingUI(parentWidget);
        batchProcessingUI->SetDirectory(savePath);
    }
    batchProcessingUI->show();
    batchProcessingUI->raise();
    batchProcessingUI->activateWindow();
}

void SettingsHub::slotConvertToCSV()
{
    // One thread object serves every conversion. Connecting here, inside the creation branch,
    // keeps a single connection; one per request would show the finished message several times.
    if (!convertToCSVThread) {
        convertToCSVThread = new ConvertToCSVThread(this);
        connect(convertToCSVThread, &QThread::finished, this, &SettingsHub::slotConvertToCSVFinished);
    }
    // Tested before the file dialog opens, so that SetFiles below does not replace the list of a
    // conversion still in progress.
    if (convertToCSVThread->isRunning())
        return;
    const QStringList files =
        QFileDialog::getOpenFileNames(parentWidget, tr("Please select file"), savePath,
                                      "ALL(*.tif *.tiff *.jpg *.jpeg *.png *.hvr *.dcm *.spe);;TIFF(*.tif "
                                      "*.tiff);;JPG(*.jpg *.jpeg);;PNG(*.png);;"
                                      "HVR(*.hvr);;DICOM(*.dcm);;SPE(*.spe)");
    if (files.isEmpty())
        return;
    savePath = FolderOf(files.first());
    SaveConfig();
    convertToCSVThread->SetFiles(files);
    convertToCSVThread->start();
}

void SettingsHub::slotConvertToCSVFinished()
{
    emit signalMessageBox(tr("Convert to CSV"), tr("Finished"));
}

int SettingsHub::ParseTargetDPI(const QString& text)
{
    // toInt reports failure through ok, so "abc" and "72.5" give 300, as do "0" and "601", which
    // lie outside 1 to 600. "600" is kept.
    bool ok = false;
    const int dpi = text.toInt(&ok);
    return ok && dpi >= 1 && dpi <= 600 ? dpi : 300;
}

void SettingsHub::slotModifyDPI()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        parentWidget, tr("Please select file"), modifyDPIPath,
        "ALL(*.tif *.tiff *.jpg *.jpeg *.png);;TIFF(*.tif *.tiff);;JPG(*.jpg *.jpeg);;PNG(*.png)");
    if (files.isEmpty())
        return;
    // Stored before the DPI is asked for, so the folder is remembered even when the second dialog
    // is cancelled.
    modifyDPIPath = FolderOf(files.first());
    SaveConfig();

    StringEditDialog dialog(tr("Modify DPI"), parentWidget);
    dialog.SetStringLabelName(tr("Target DPI :"));
    dialog.SetString(QString::number(targetDPI));
    if (dialog.exec() != QDialog::Accepted)
        return;
    targetDPI = ParseTargetDPI(dialog.GetString());
    SaveConfig();

    auto* worker = new ModifyImageDPI(files, targetDPI);
    if (modifyDPIThread) {
        // The earlier request finishes its files first.
        modifyDPIThread->quit();
        // quit only ends the event loop, which cannot happen before a running slot has returned.
        // wait blocks the caller until the thread has ended; only then may the worker living in it
        // and the thread object be deleted.
        modifyDPIThread->wait();
        delete modifyImageDPI;
        delete modifyDPIThread;
    }
    modifyImageDPI = worker;
    modifyDPIThread = new QThread;
    connect(modifyDPIThread, &QThread::started, worker, &ModifyImageDPI::slotModifyImageDPI);
    connect(worker, &ModifyImageDPI::signalModifyDPIFinished, this, &SettingsHub::slotModifyDPIFinished);
    // Once moved, the worker's slot runs in the new thread when started is emitted, and its
    // finished signal is queued back to the hub's thread. The move has to precede start.
    worker->moveToThread(modifyDPIThread);
    modifyDPIThread->start();
}

void SettingsHub::slotModifyDPIFinished()
{
    emit signalMessageBox(tr("Modify DPI"), tr("Finished"));
}
