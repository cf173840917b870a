/*
 * Lists a folder on a worker thread and sends its entries out one by one, files with a small
 * picture. run() takes a copy of the path, tells the receiver to drop its old thumbnails and then
 * goes through one pass per kind of entry, folders first and videos last. The state flags and the
 * path are shared with other threads under m_mutex. Stopping is cooperative: the passes ask
 * ShouldStop between steps, so a decode in progress is completed first.
 */
#include "ThumbnailLoadThread.h"

#include "IconRenderLog.h"

#include "FormatBridge.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>

#include <exception>
#include <memory>

namespace {

constexpr int kThumbnailWidth = 100;

const QStringList kCommonPatterns{"*.png", "*.jpeg", "*.jpg", "*.bmp"};
const QStringList kTifPatterns{"*.tiff", "*.tif"};
const QStringList kDicomPatterns{"*.dcm"};
const QStringList kHvrPatterns{"*.hvr"};
const QStringList kSpePatterns{"*.spe"};
const QStringList kVideoPatterns{"*.mov", "*.wma", "*.mp4", "*.avi"};

} // namespace

ThumbnailLoadThread::ThumbnailLoadThread(const QString& path, QObject* parent)
    : QThread(parent)
    , m_path(path)
{
    // The direct connection runs this in the finishing thread, even while the GUI thread is busy.
    // The object itself belongs to the thread that made it, so the deletion is queued to go there.
    connect(this, &QThread::finished, this, [this] {
        m_threadDone.store(true);
        if (m_deleteWhenDone.load())
            QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

ThumbnailLoadThread::~ThumbnailLoadThread()
{
    // The thread has to be joined here, before the mutex and the paths it uses are destroyed.
    StopLoading();
    requestInterruption();
    quit();
    wait(); // the run ends at its next check, at most one decode away
    m_threadDone.load(std::memory_order_acquire);
}

void ThumbnailLoadThread::DeleteWhenFinished()
{
    // Either this side sees the thread done or the thread sees the request:
    // both flags are sequentially consistent, and a second deleteLater is
    // harmless.
    m_deleteWhenDone.store(true);
    // The isRunning test also covers a loader that was never started, which would not emit
    // finished.
    if (m_threadDone.load() || !isRunning())
        deleteLater();
}

void ThumbnailLoadThread::SetPath(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    // Takes effect at the next start: run() copies the path once and the passes use that copy.
    m_path = path;
}

QString ThumbnailLoadThread::GetCurrentPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

bool ThumbnailLoadThread::IsLoading() const
{
    QMutexLocker lock(&m_mutex);
    return m_loading;
}

bool ThumbnailLoadThread::IsFinished() const
{
    QMutexLocker lock(&m_mutex);
    return m_finished;
}

void ThumbnailLoadThread::StopLoading()
{
    QMutexLocker lock(&m_mutex);
    m_loading = false;
}

bool ThumbnailLoadThread::ShouldStop() const
{
    QMutexLocker lock(&m_mutex);
    return !m_loading || isInterruptionRequested();
}

void ThumbnailLoadThread::GetFolderPathList(const QString& path, QStringList& list)
{
    const QDir dir(path);
    // An empty path must be refused by itself, because QDir takes it as the current directory.
    if (path.isEmpty() || !dir.exists())
        return;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Drives | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // A Windows shortcut can count as a folder through its target; the suffix test leaves it
        // out.
        if (entry.isDir() && entry.suffix() != QLatin1String("lnk"))
            list << entry.absoluteFilePath();
    }
}

void ThumbnailLoadThread::GetFilePathList(const QString& path, const QStringList& nameFilters, QStringList& list)
{
    const QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return;
    // Name filters ignore case by default, so "*.jpg" also finds "A.JPG".
    const QFileInfoList entries = dir.entryInfoList(nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // Files of 0 bytes are skipped, so they neither get a tile nor count in the folder poll.
        if (entry.isFile() && entry.size() > 0)
            list << entry.absoluteFilePath();
    }
}

void ThumbnailLoadThread::GetPathList(const QString& path, QStringList& list)
{
    // Covers the same folders and patterns as the passes of run(), though in another order. A new
    // file type has to be added in both places, or the poll will not notice such files.
    GetFolderPathList(path, list);
    GetFilePathList(path, kHvrPatterns + kTifPatterns + kCommonPatterns, list);
    GetFilePathList(path, kVideoPatterns, list);
    GetFilePathList(path, kDicomPatterns, list);
    GetFilePathList(path, kSpePatterns, list);
}

void ThumbnailLoadThread::run()
{
    {
        QMutexLocker lock(&m_mutex);
        // The passes read m_runPath without locking, so SetPath cannot change the folder halfway
        // through a run.
        m_runPath = m_path;
        // Has to be true before the first ShouldStop, or a loader stopped earlier would end at
        // once.
        m_loading = true;
        m_finished = false;
    }
    ICONRENDER_LOG("ThumbnailLoadThread::run() start, path:%s", m_runPath.toLocal8Bit().constData());
    emit signalRemoveAllThumbnails();

    using Pass = void (ThumbnailLoadThread::*)();
    const Pass passes[] = {&ThumbnailLoadThread::LoadFolderThumbnail, &ThumbnailLoadThread::LoadImageThumbnail,
                           &ThumbnailLoadThread::LoadTIFThumbnail,    &ThumbnailLoadThread::LoadDicomThumbnail,
                           &ThumbnailLoadThread::LoadHvrThumbnail,    &ThumbnailLoadThread::LoadSpeThumbnail,
                           &ThumbnailLoadThread::LoadVideoThumbnail};
    bool first = true;
    for (Pass pass : passes) {
        // The first pass makes this check itself. A stop seen here leaves m_finished false and
        // sends no signalLoadFinished.
        if (!first && ShouldStop())
            return;
        first = false;
        (this->*pass)();
    }
    {
        QMutexLocker lock(&m_mutex);
        m_loading = false;
        m_finished = true;
    }
    emit signalLoadFinished();
    ICONRENDER_LOG("ThumbnailLoadThread::run() finished, path:%s", m_runPath.toLocal8Bit().constData());
}

void ThumbnailLoadThread::LoadFolderThumbnail()
{
    if (ShouldStop())
        return;
    QStringList folders;
    GetFolderPathList(m_runPath, folders);
    for (const QString& folder : folders) {
        if (ShouldStop())
            return;
        emit signalAddThumbnail(folder, nullptr, FolderType);
    }
}

template <typename Decode>
void ThumbnailLoadThread::LoadFilePass(const QStringList& patterns, int type, const char* function,
                                       const char* warning, Decode decode)
{
    // Three outcomes for a file: a null pointer from decode gives no tile, an empty image gives a
    // tile without a picture, and an exception is logged before the next file is tried.
    QStringList files;
    GetFilePathList(m_runPath, patterns, files);
    for (const QString& file : files) {
        if (ShouldStop())
            return;
        std::unique_ptr<QImage> decoded;
        std::unique_ptr<QImage> thumbnail;
        try {
            decoded = decode(file);
            if (!decoded)
                continue;
            if (ShouldStop())
                return;
            // Height follows the width: 2000 x 1000 becomes 100 x 50.
            thumbnail = std::make_unique<QImage>(
                decoded->isNull() ? QImage()
                                  : decoded->scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation));
            // Frees the full-size image before the signal goes out; the small copy is enough from
            // here on.
            decoded.reset();
            if (ShouldStop())
                return;
            emit signalAddThumbnail(file, thumbnail.release(), type); // the receiver owns it now
        } catch (const std::exception&) {
            qCWarning(lcIconRender, "[%s:%d %s] %s: %s", LogLine::SourceName(__FILE__), __LINE__, function,
                      warning, file.toLocal8Bit().constData());
        }
    }
}

void ThumbnailLoadThread::LoadImageThumbnail()
{
    // The platform reader; an unreadable file still gets a tile, without picture.
    LoadFilePass(kCommonPatterns, ImageType, "ThumbnailLoadThread::LoadImageThumbnail",
                 "LoadImageThumbnail: Failed to load image", [](const QString& file) {
                     return std::make_unique<QImage>(file);
                 });
}

void ThumbnailLoadThread::LoadTIFThumbnail()
{
    LoadFilePass(kTifPatterns, ImageType, "ThumbnailLoadThread::LoadTIFThumbnail",
                 "LoadTIFThumbnail: Failed to load TIF", [](const QString& file) {
                     return std::unique_ptr<QImage>(FormatBridge::ReadQImage(file, 0));
                 });
}

void ThumbnailLoadThread::LoadDicomThumbnail()
{
    LoadFilePass(kDicomPatterns, ImageType, "ThumbnailLoadThread::LoadDicomThumbnail",
                 "LoadDicomThumbnail: Failed to load DICOM", [](const QString& file) {
                     return std::unique_ptr<QImage>(FormatBridge::GetDicomImage(file));
                 });
}

void ThumbnailLoadThread::LoadHvrThumbnail()
{
    LoadFilePass(kHvrPatterns, ImageType, "ThumbnailLoadThread::LoadHvrThumbnail",
                 "LoadHvrThumbnail: Failed to load HVR", [](const QString& file) {
                     return std::unique_ptr<QImage>(FormatBridge::GetHvrImage(file));
                 });
}

void ThumbnailLoadThread::LoadSpeThumbnail()
{
    LoadFilePass(kSpePatterns, ImageType, "ThumbnailLoadThread::LoadSpeThumbnail",
                 "LoadSpeThumbnail: Failed to load SPE", [](const QString& file) {
                     return std::unique_ptr<QImage>(FormatBridge::GetSpeImage(file, 0));
                 });
}

void ThumbnailLoadThread::LoadVideoThumbnail()
{
    // The one file pass that tags its entries as VideoType. A video for which no frame comes back
    // gets no tile.
    LoadFilePass(kVideoPatterns, VideoType, "ThumbnailLoadThread::LoadVideoThumbnail",
                 "LoadVideoThumbnail: Failed to load video", [](const QString& file) {
                     return std::unique_ptr<QImage>(FormatBridge::GetVideoFrame(file));
                 });
}
