#pragma once
// One merge of several stills on a thread of its own (PictureStoreMultiImage.cpp).
#include "MultiImageMerge.h"

#include <QStringList>
#include <QThread>

class MultiImageRun : public QThread
{
    Q_OBJECT
public:
    MultiImageRun(int mode, const QStringList& paths, bool useGpu, QObject* parent = nullptr)
        : QThread(parent), mode(mode), paths(paths), useGpu(useGpu)
    {
        control.report = [this](int percent) { emit progressChanged(percent); };
    }
    // Asks the merge to stop and waits for the thread.
    ~MultiImageRun() override
    {
        Cancel();
        wait();
    }
    // Asks the merge to stop at its next step (any thread).
    void Cancel() { control.cancel = true; }
    // The outcome, once the thread has ended (waits for it).
    multiimage::Outcome TakeOutcome()
    {
        wait();
        return std::move(outcome);
    }

signals:
    // Percentage done, from the merging thread.
    void progressChanged(int percent);

protected:
    void run() override { outcome = multiimage::Merge(mode, paths, useGpu, control); }

private:
    const int mode;
    const QStringList paths;
    const bool useGpu;
    multiimage::Control control;
    // Written by the merging thread, read after it has ended.
    multiimage::Outcome outcome;
};
