#pragma once
// Converts a list of raw sequences (".hvr") into TIFF files of one output
// folder, file after file, on its own thread. Interruption is checked once
// per file: the file being converted always finishes.
#include "settingshub_export.h"

#include <QString>
#include <QStringList>
#include <QThread>

class SETTINGSHUB_EXPORT BatchExtractHvrThread : public QThread
{
    Q_OBJECT
public:
    explicit BatchExtractHvrThread(QObject* parent = nullptr);

    // Set while the thread is not running.
    void SetFiles(const QStringList& files) { sourceFiles = files; }
    void SetOutputFolder(const QString& folder) { outputFolder = folder; }

signals:
    void signalProgress(int current, int total, QString fileName);
    void signalFinished(int successCount, int failCount, bool cancelled);

protected:
    void run() override;

private:
    QStringList sourceFiles; // absolute paths
    QString outputFolder;
};
