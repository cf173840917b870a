#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "iconrender_export.h"

class QImage;

// Worker thread behind the thumbnail grid: for one folder it lists the
// sub-folders and the supported image, raw, spectrum and video files, decodes
// each file and hands a 100-pixel-wide thumbnail to the grid per entry,
// folders first. A loader is used for one run; it stops cooperatively: the
// passes poll ShouldStop() before each entry and after each decode and scale.
//
// Every QImage passed by signalAddThumbnail is created with new by the loader
// and belongs to the receiver from the moment of emission.
class ICONRENDER_EXPORT ThumbnailLoadThread : public QThread
{
    Q_OBJECT

public:
    // Thumbnail types of signalAddThumbnail.
    enum Type { FolderType = 0, ImageType = 1, VideoType = 2 };

    ThumbnailLoadThread(const QString& path, QObject* parent);
    // Asks a running loader to stop and joins it (no forced termination).
    ~ThumbnailLoadThread() override;

    // Thread-safe accessors; the mutex guards the path and both flags.
    void SetPath(const QString& path);
    QString GetCurrentPath() const;
    bool IsLoading() const;
    bool IsFinished() const;
    // Asks a run to stop at its next check and returns at once.
    void StopLoading();
    // The loader deletes itself (deleteLater) once its thread is over, or at
    // once when it is not running. For a loader that was asked to stop.
    void DeleteWhenFinished();

    // Appends the absolute paths of every entry a run would consider:
    // folders, then the files of the seven passes.
    static void GetPathList(const QString& path, QStringList& list);

signals:
    void signalRemoveAllThumbnails();
    void signalAddThumbnail(QString path, QImage* image, int type);
    void signalLoadFinished();
    void signalLoadProgress(int current, int total);

protected:
    void run() override;

private:
    static void GetFolderPathList(const QString& path, QStringList& list);
    static void GetFilePathList(const QString& path, const QStringList& nameFilters, QStringList& list);

    void LoadFolderThumbnail();
    void LoadImageThumbnail();
    void LoadTIFThumbnail();
    void LoadDicomThumbnail();
    void LoadHvrThumbnail();
    void LoadSpeThumbnail();
    void LoadVideoThumbnail();
    bool ShouldStop() const;

    // One file pass: decode every listed file with `decode`, scale it and send it.
    template <typename Decode>
    void LoadFilePass(const QStringList& patterns, int type, const char* function, const char* warning,
                      Decode decode);

    QString m_path;
    QString m_runPath;       // the path copied at the start of run(); used by the worker only
    bool m_loading = false;
    bool m_finished = true;
    mutable QMutex m_mutex;  // guards m_path, m_loading and m_finished
    // Set by the loader's own thread as the last thing it does with this
    // object (while it emits finished(), which has no queued receivers); the
    // destructor reads it after the join, so the end of the thread is seen
    // to come before the delete.
    std::atomic<bool> m_threadDone{false};
    std::atomic<bool> m_deleteWhenDone{false};
};
