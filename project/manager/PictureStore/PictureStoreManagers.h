#pragma once
// The two process-wide image producers whose results the main window opens
// as new image copies: the merging of several image files (started from
// the thumbnail grid) and fluorescence synthesis. Only their hand-over is
// here; what they compute belongs to the panes that use them. GUI thread.
#include "picturestore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class PICTURESTORE_EXPORT AdvancedProcessManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The files of the last merge request.
    QList<QString> GetMergeList() const { return mergeList; }

signals:
    // A finished image (a cv::Mat*, valid during the call) to open as a copy.
    void signalNewImageCopy(void* matrix);

public slots:
    void slotMergeImages(QList<QString> paths);

private:
    QList<QString> mergeList;
};

class PICTURESTORE_EXPORT FluorescenceSynthesisManager : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void signalNewImageCopy(void* matrix);
};
