#pragma once
// Makes the capture's files durable behind the writer. Syncing a file once
// at its end costs a journal commit and a cache flush for everything the
// capture wrote, a wait of a third of a second on a virtual disk at the very
// moment the user waits for the capture to end; a thread of its own syncs
// the files while they grow, so that the sync at the end finds (nearly)
// nothing left to do. The synced data then leave the page cache: the
// writer's next frames are copied into the pages just freed instead of
// fresh ones (on a virtual machine a page the guest has not touched for a
// while costs several times the copy itself, 15 to 25 ms per 8 MB frame),
// and a long capture does not push everything else out of memory. The
// writer never waits for it, except in Wait().
#include "shotpipeline_export.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class SHOTPIPELINE_EXPORT FileSyncer
{
public:
    FileSyncer() = default;
    // Waits for the syncs asked for.
    ~FileSyncer();
    FileSyncer(const FileSyncer&) = delete;
    FileSyncer& operator=(const FileSyncer&) = delete;

    // Syncs the data of the file open as `fd` soon (on a duplicate of the
    // descriptor, so that the caller may close its own at any time). A
    // request for a file that is already waiting for its sync is merged
    // into that one.
    void Request(int fd);
    // Syncs the data of the file at `path` soon.
    void Request(const QString& path);
    // Waits until every sync asked for has been done; false when one of them
    // failed since the last Wait (the disk refused data it had taken, e.g.
    // a full disk): a descriptor reports such a failure to one sync only, so
    // the caller learns it here. `failedPath` gets the first file asked for
    // by its path whose sync failed (empty when none was).
    bool Wait(QString* failedPath = nullptr);

private:
    struct Item
    {
        int fd = -1; // owned duplicate, or -1 for a path
        // The file, for merging requests (0 for a path).
        unsigned long long device = 0, inode = 0;
        QString path;
    };
    void Push(Item item);
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Item> queue;
    bool busy = false;
    bool stopping = false;
    bool failed = false;
    QString failedPath;
    std::thread thread;
};
