#pragma once
// The files a capture could not write whole, in the order they failed (a
// full disk fails every format after the first). The first names the
// capture's message; those that hold no whole frame are removed.
#include <QList>
#include <QString>
#include <QStringList>

class WriteFailures
{
public:
    // Notes `path` once; `keepsFrames` where it holds whole frames written
    // before the failure (a raw sequence, a multi-page stack, an SPE file).
    void Note(const QString& path, bool keepsFrames = false)
    {
        for (const Failure& failure : failures)
            if (failure.path == path)
                return;
        failures.append({path, keepsFrames});
    }
    void Clear() { failures.clear(); }
    QString FirstPath() const { return failures.isEmpty() ? QString() : failures.first().path; }
    bool FirstKeepsFrames() const { return !failures.isEmpty() && failures.first().keepsFrames; }
    // Every failed file that holds no whole frame.
    QStringList Incomplete() const
    {
        QStringList files;
        for (const Failure& failure : failures)
            if (!failure.keepsFrames)
                files << failure.path;
        return files;
    }

private:
    struct Failure
    {
        QString path;
        bool keepsFrames = false;
    };
    QList<Failure> failures;
};
