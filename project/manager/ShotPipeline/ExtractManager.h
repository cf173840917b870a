#pragma once
// The background conversion of a raw sequence picked in the thumbnail
// strip: to single TIFF files (kind 1) or split into one-frame raw files
// (kind 0). One per process. A conversion that fails tells the user which
// file failed: the sequence that cannot be read, or the file that cannot be
// written (the files written before it stay).
#include "shotpipeline_export.h"

#include <QString>
#include <QThread>

class SHOTPIPELINE_EXPORT ExtractManager : public QThread
{
    Q_OBJECT
public:
    static ExtractManager* GetInstance();

    // Frames the last run converted.
    int GetConvertedCount() const { return converted; }

signals:
    void signalNotify(int message, void* param);

public slots:
    void slotExtractHvrToTif(QString path);
    void slotExtractMPHvr(QString path);
    void slotNotify(int message, void* param);

protected:
    void run() override;

private:
    ExtractManager();
    void Start(const QString& path, int kind);

    QString path;
    int kind = 1;
    int converted = 0;
};
