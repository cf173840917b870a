// The next capture's rings, made while the live view runs: a capture to disk
// whose write ring is first touched at the camera's rate pays for every new
// page in the acquisition loop's copy (about 3 ms per MB on a virtual
// machine, more than a frame's interval for a large frame), and the camera
// loses frames. The blocks are made resident beforehand, on idle time, and
// stay while the live view runs.
#include "FrameSaveManager.h"

#include "FileSaveManager.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The settings are looked at again this often while the rings are kept.
constexpr int kRingCheckMs = 1000;
// A live view that stops keeps the rings this long: it restarts for many a
// new setting.
constexpr int kRingGraceMs = 3000;

} // namespace

FrameSaveManager::RingLayout FrameSaveManager::CaptureRings(qint64 blockSize, quint32 imageSize, int acquireBlocks,
                                                            bool writeRing)
{
    RingLayout layout;
    layout.blockSize = blockSize;
    layout.frameBytes = std::min<qint64>(blockSize, hvimg::kRecordSize + qint64(imageSize));
    layout.blocks = acquireBlocks + (writeRing ? std::max(2, ShotStore::GetInstance()->GetWriteBufferFrames()) : 0);
    return layout;
}

FrameSaveManager::RingLayout FrameSaveManager::NextCaptureLayout(const CaptureSettings& s, const HVCAM_FRAME& frame,
                                                                 qint64 size)
{
    RingLayout layout;
    // Only a capture to disk by frame count has a write ring.
    if (s.file.ramSaveFlag || !s.totalFrameChecked || s.average || s.integral)
        return layout;
    if (frame.imageSize == 0 || size <= hvimg::kRecordSize)
        return layout;
    const int acquire = kDiskAcquireBlocks;
    layout = CaptureRings(size, frame.imageSize, acquire, true);
    const int write = layout.blocks - acquire;
    // A capture fills no more write-ring blocks than it takes frames, and
    // the memory held stays within the write buffer's capacity.
    const qint64 frames = std::max(1, s.file.totalFrame);
    const qint64 capacity = qint64(std::max(0, s.file.writeBufferCapacity)) << 20;
    qint64 fillable = acquire + std::min<qint64>(write, frames);
    fillable = std::min(fillable, std::max<qint64>(acquire, capacity / layout.frameBytes));
    layout.fillable = int(fillable);
    return layout;
}

void FrameSaveManager::KeepRingsReady(bool on, bool now)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, on, now] { KeepRingsReady(on, now); }, Qt::QueuedConnection);
        return;
    }
    if (!ringCheckTimer) {
        ringCheckTimer = new QTimer(this);
        ringCheckTimer->setInterval(kRingCheckMs);
        connect(ringCheckTimer, &QTimer::timeout, this, &FrameSaveManager::PrepareRings);
        ringReleaseTimer = new QTimer(this);
        ringReleaseTimer->setSingleShot(true);
        ringReleaseTimer->setInterval(kRingGraceMs);
        connect(ringReleaseTimer, &QTimer::timeout, this, [this] { KeepRingsReady(false, true); });
    }
    if (on) {
        ringsWanted = true;
        ringReleaseTimer->stop();
        ringCheckTimer->start();
        PrepareRings();
    } else if (now) {
        ringsWanted = false;
        ringReleaseTimer->stop();
        ringCheckTimer->stop();
        ReleaseKeptRings();
    } else if (ringsWanted && !ringReleaseTimer->isActive()) {
        ringReleaseTimer->start();
    }
}

void FrameSaveManager::PrepareRings()
{
    if (savePending.load())
        return; // the running capture has the rings; they are looked at again at its end
    ShotStore* store = ShotStore::GetInstance();
    const RingLayout want =
        NextCaptureLayout(CaptureSettings::Current(), store->CurrentFrame(), store->GetSaveFrameSize());
    if (want.blocks == 0) {
        ReleaseKeptRings();
        return;
    }
    QMutexLocker lock(&mutex);
    if (!arena.IsReserved() || !(want == prepared)) {
        // Another layout. The thread bringing the old blocks in ends first;
        // the GUI thread does not wait for it (at idle priority it may wait
        // long for a busy processor): the next look at the settings goes on.
        lock.unlock();
        if (!EndPreparer())
            return;
        lock.relock();
        if (!arena.Reserve(want.blockSize, want.blocks)) {
            SHOT_WARN("no address space for the next capture's %d blocks of %lld bytes", want.blocks,
                      want.blockSize);
            prepared = RingLayout{};
            return;
        }
        touchedBlocks = 0;
        prepared = want;
    }
    prepared.fillable = want.fillable;
    fillTarget = want.fillable;
    const bool missing = !arena.AllResident(want.fillable);
    lock.unlock();
    if (!missing || !EndPreparer(false))
        return; // all there, or the running thread goes on to the new target
    const qint64 bytes = want.frameBytes;
    preparing = true;
    preparerEnded = false;
    preparer = std::thread([this, bytes] {
        // The lowest share of the processors: the live view and everything
        // else come first, but a busy machine does not stop it altogether.
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 19);
        for (int i = 0; preparing && i < fillTarget; ++i) {
            unsigned char* block = nullptr;
            {
                QMutexLocker lock(&mutex);
                if (i >= arena.Count() || IsResident(arena.Block(i)))
                    continue;
                block = arena.Block(i);
            }
            // No capture writes into a block that is not in memory yet
            // while this runs before it; one that does keeps what it wrote.
            arena.Populate(block, bytes);
            QMutexLocker lock(&mutex);
            MarkResident(block);
        }
        preparerEnded = true;
    });
}

bool FrameSaveManager::EndPreparer(bool stop)
{
    if (stop)
        preparing = false;
    if (!preparer.joinable())
        return true;
    if (!preparerEnded)
        return false;
    preparer.join();
    return true;
}

void FrameSaveManager::StopPreparer()
{
    preparing = false;
    if (preparer.joinable())
        preparer.join();
}

void FrameSaveManager::ReleaseKeptRings()
{
    if (savePending.load())
        return; // the running capture gives them back at its end
    if (!EndPreparer()) {
        // Given back once the thread bringing them in has seen its end.
        QTimer::singleShot(50, this, [this] {
            if (!ringsWanted)
                ReleaseKeptRings();
        });
        return;
    }
    QMutexLocker lock(&mutex);
    if (!acquireBufList.isEmpty())
        return; // rings of a capture set up outside the save thread
    DropRingMemory();
}

void FrameSaveManager::ReleaseRings(QMutexLocker& lock)
{
    lock.unlock();
    StopPreparer();
    lock.relock();
    DropRingMemory();
}

void FrameSaveManager::DropRingMemory()
{
    arena.Release();
    prepared = RingLayout{};
}

int FrameSaveManager::GetReadyBlockCount()
{
    QMutexLocker lock(&mutex);
    return arena.ResidentCount();
}

bool FrameSaveManager::IsRingReady()
{
    QMutexLocker lock(&mutex);
    return arena.IsReserved() && prepared.fillable >= 1 && arena.AllResident(prepared.fillable);
}
