#pragma once
// The files a capture could not write whole, in the order they failed (a
// full disk fails every format after the first). The first names the
// capture's message; those that hold no whole frame are removed, unless the
// failed write never reached them.
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// What is at a path: nothing, or a file of this identity, size and times.
// A write that reached the file (created, truncated or replaced it, or wrote
// into it) leaves another state.
struct FileState
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileState Of(const QString& path)
    {
        FileState state;
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return state;
        state.exists = true;
        state.device = st.st_dev;
        state.inode = st.st_ino;
        state.size = st.st_size;
        state.modified = st.st_mtim;
        state.changed = st.st_ctim;
        return state;
    }
    bool operator==(const FileState& o) const
    {
        if (exists != o.exists)
            return false;
        return !exists || (device == o.device && inode == o.inode && size == o.size &&
                           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
                           changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec);
    }
    bool operator!=(const FileState& o) const { return !(*this == o); }
};

class WriteFailures
{
public:
    // The files the writes that follow go to, as they are before them. A
    // failed file still found as it was then holds nothing of the capture (a
    // write that failed before it began, where a Save As chose an earlier
    // file's name): it is named, and whatever is there stays.
    void Expect(const QStringList& paths)
    {
        expected.clear();
        for (const QString& path : paths)
            expected.append({path, FileState::Of(path)});
    }
    // Notes `path` once; `keepsFrames` where it holds whole frames written
    // before the failure (a raw sequence, a multi-page stack, an SPE file),
    // `keptFrames` of them where their number is known.
    void Note(const QString& path, bool keepsFrames = false, int keptFrames = 0)
    {
        Add(path, keepsFrames, keepsFrames ? keptFrames : 0, false);
    }
    // Notes `path` once as a write the camera does not offer (no disk failed).
    void NoteRefusedByCamera(const QString& path) { Add(path, false, 0, true); }
    void Clear()
    {
        failures.clear();
        expected.clear();
    }
    QString FirstPath() const { return failures.isEmpty() ? QString() : failures.first().path; }
    bool FirstKeepsFrames() const { return !failures.isEmpty() && failures.first().keepsFrames; }
    bool FirstRefusedByCamera() const { return !failures.isEmpty() && failures.first().refusedByCamera; }
    // Every failed file that the failed write reached and that holds no
    // whole frame.
    QStringList Incomplete() const
    {
        QStringList files;
        for (const Failure& failure : failures)
            if (!failure.keepsFrames && !failure.untouched)
                files << failure.path;
        return files;
    }
    // The failed files that keep a known number of whole frames, with it.
    QList<QPair<QString, int>> Kept() const
    {
        QList<QPair<QString, int>> files;
        for (const Failure& failure : failures)
            if (failure.keptFrames > 0)
                files.append({failure.path, failure.keptFrames});
        return files;
    }

private:
    void Add(const QString& path, bool keepsFrames, int keptFrames, bool refusedByCamera)
    {
        for (const Failure& failure : failures)
            if (failure.path == path)
                return;
        bool untouched = false;
        for (const Expected& file : expected)
            if (file.path == path)
                untouched = file.state == FileState::Of(path);
        failures.append({path, keepsFrames, untouched, keptFrames, refusedByCamera});
    }
    struct Failure
    {
        QString path;
        bool keepsFrames = false;
        bool untouched = false; // as it was before the writes began
        int keptFrames = 0;
        bool refusedByCamera = false;
    };
    struct Expected
    {
        QString path;
        FileState state;
    };
    QList<Failure> failures;
    QList<Expected> expected;
};
