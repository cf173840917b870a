// Linked into every test program of the ThreadSanitizer tree.
//
// Qt is not built with the sanitizer: a QMutex taken and released inside
// libQt5Core is invisible to it, so every access guarded by a Qt lock would
// be reported as a race. The program therefore defines Qt's exported lock
// operations itself (its definitions come first in the dynamic symbol
// lookup, so calls from our libraries reach them), calls Qt's own through
// dlsym(RTLD_NEXT) and tells the sanitizer about the ordering each one makes
// (__tsan_acquire / __tsan_release on the lock's address). Queued signals
// are ordered coarsely: emitting or posting releases, and event delivery
// acquires, one process-wide token.
//
// Qt's own bookkeeping under its private locks (posted events, the meta-type
// registry, the global thread pool, pooled image conversions) still reaches
// the sanitizer through the memory functions Qt calls (malloc, free, memcpy,
// memmove, memcmp), in functions the packaged libraries do not export and a
// suppression line therefore cannot name. OnReport below drops a data-race
// report only when the accesses in it were made by Qt itself: the first
// frame of each access outside the sanitizer's runtime lies in libQt5Core,
// libQt5Gui or libQt5DBus (with the allowances described there for Qt's reference counts
// and for stacks the sanitizer lost). A report with a plain access made by
// our code, or by any other library, is printed as before.
//
// OpenCV and oneTBB are not built with the sanitizer either: OpenCV's
// parallel loops hand their own records from the calling thread to oneTBB's
// workers and back through oneTBB's task queue, which the sanitizer cannot
// see, and it sees OpenCV's accesses only where OpenCV calls the memory
// functions. OnReport also drops a report in which every access was made by
// OpenCV's or oneTBB's code, at least one of them on a oneTBB worker, on a
// heap block that OpenCV or oneTBB allocated. A block of ours, an access of
// ours, or OpenCV's code racing on two threads of ours keeps the report.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <link.h>
#include <utility>

extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
// The sanitizer runtime's report interface (libtsan exports it; no header
// declares it). `report` is the report being printed.
int __tsan_get_report_data(void* report, const char** description, int* count, int* stackCount, int* mopCount,
                           int* locCount, int* mutexCount, int* threadCount, int* uniqueTidCount,
                           void** sleepTrace, uintptr_t traceSize);
int __tsan_get_report_mop(void* report, uintptr_t index, int* tid, void** addr, int* size, int* write,
                          int* atomic, void** trace, uintptr_t traceSize);
int __tsan_get_report_loc(void* report, uintptr_t index, const char** type, void** addr, uintptr_t* start,
                          uintptr_t* size, int* tid, int* fd, int* suppressable, void** trace, uintptr_t traceSize);
int __tsan_get_report_thread(void* report, uintptr_t index, int* tid, uint64_t* osId, int* running,
                             const char** name, int* parentTid, void** trace, uintptr_t traceSize);

__attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "suppressions=" VISTRAND_TSAN_SUPPRESSIONS ":second_deadlock_stack=1:history_size=4";
}
}

namespace {

// The address the queued-signal ordering is expressed on.
char g_eventToken;

// Set while this thread is inside a signal emission or a queued call made
// through the definitions below.
thread_local int t_posting = 0;

struct Posting {
    Posting() { ++t_posting; }
    ~Posting() { --t_posting; }
};

// Set while this thread waits in a blocking queued call made through the
// definitions below.
thread_local int t_blocking = 0;

// Set on a thread of Qt's global thread pool once it ran a function started
// through the definitions below (see QThreadPool::start).
thread_local bool t_onPool = false;

struct Blocking {
    explicit Blocking(Qt::ConnectionType type) : on(type == Qt::BlockingQueuedConnection) { t_blocking += on; }
    ~Blocking() { t_blocking -= on; }
    const int on;
};

template <typename Fn>
Fn Real(const char* name)
{
    void* f = dlvsym(RTLD_NEXT, name, "Qt_5");
    if (!f)
        f = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<Fn>(f);
}

// ---- reports made wholly inside Qt --------------------------------------------------

// Address ranges of the loaded code of a few modules, read once at start:
// the report hook runs inside the sanitizer and must take no loader lock.
struct ModuleRanges {
    struct Range {
        uintptr_t begin;
        uintptr_t end;
    };
    Range ranges[64];
    int count = 0;

    bool Contains(uintptr_t pc) const
    {
        for (int i = 0; i < count; ++i)
            if (pc >= ranges[i].begin && pc < ranges[i].end)
                return true;
        return false;
    }
};

ModuleRanges g_qtCode;      // libQt5Core, libQt5Gui, libQt5DBus
ModuleRanges g_openCvCode;  // libopencv_* loaded at start, libtbb
ModuleRanges g_tbbCode;     // libtbb (its worker threads)
ModuleRanges g_runtimeCode; // the sanitizer runtime (interceptors)
bool g_filterReports = true;

bool NameStartsWith(const char* path, const char* prefix)
{
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    return std::strncmp(base, prefix, std::strlen(prefix)) == 0;
}

int CollectModuleRanges(dl_phdr_info* info, size_t, void*)
{
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    ModuleRanges* targets[2] = {nullptr, nullptr};
    if (NameStartsWith(info->dlpi_name, "libQt5Core.so") || NameStartsWith(info->dlpi_name, "libQt5Gui.so") ||
        NameStartsWith(info->dlpi_name, "libQt5DBus.so"))
        targets[0] = &g_qtCode;
    else if (NameStartsWith(info->dlpi_name, "libtsan.so"))
        targets[0] = &g_runtimeCode;
    else if (NameStartsWith(info->dlpi_name, "libopencv_"))
        targets[0] = &g_openCvCode;
    else if (NameStartsWith(info->dlpi_name, "libtbb")) {
        targets[0] = &g_openCvCode;
        targets[1] = &g_tbbCode;
    }
    for (ModuleRanges* target : targets) {
        if (!target)
            continue;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& header = info->dlpi_phdr[i];
            if (header.p_type != PT_LOAD || !(header.p_flags & PF_X))
                continue;
            // A module past the table counts as another library's: its
            // reports are printed.
            if (target->count == int(sizeof(target->ranges) / sizeof(target->ranges[0])))
                break;
            const uintptr_t begin = info->dlpi_addr + header.p_vaddr;
            target->ranges[target->count++] = {begin, begin + header.p_memsz};
        }
    }
    return 0;
}

// Qt Core and Gui are linked into every test program, so they are loaded
// before static initialisation, as are the OpenCV modules a program links
// (one opened later, such as the codecs, counts as another library).
// VISTRAND_TSAN_ALL_REPORTS=1 prints every report (the filter's own test
// shows with it that the races it drops are real).
[[maybe_unused]] const bool g_rangesRead = [] {
    dl_iterate_phdr(CollectModuleRanges, nullptr);
    const char* all = std::getenv("VISTRAND_TSAN_ALL_REPORTS");
    g_filterReports = !(all && std::strcmp(all, "1") == 0);
    return true;
}();

constexpr int kFrames = 16;

// Whose code made an access (or an allocation): the first frame outside the
// sanitizer's runtime (the interceptor of malloc, free, memcpy, ...).
enum class Maker { Qt, OpenCv, Other, Unknown };

Maker MadeBy(void* const* trace)
{
    for (int i = 0; i < kFrames && trace[i]; ++i) {
        const auto pc = reinterpret_cast<uintptr_t>(trace[i]);
        if (g_runtimeCode.Contains(pc))
            continue;
        if (g_qtCode.Contains(pc))
            return Maker::Qt;
        return g_openCvCode.Contains(pc) ? Maker::OpenCv : Maker::Other;
    }
    return Maker::Unknown; // the sanitizer could not restore the stack
}

// Whether the report is of a data race, with the counts of its accesses,
// locations and threads.
bool DataRace(void* report, int& mops, int& locations, int& threads)
{
    const char* description = nullptr;
    int count = 0, stacks = 0, mutexes = 0, tids = 0;
    void* sleepTrace[1] = {nullptr};
    if (!__tsan_get_report_data(report, &description, &count, &stacks, &mops, &locations, &mutexes, &threads,
                                &tids, sleepTrace, 1))
        return false;
    return description && std::strcmp(description, "data-race") == 0 && mops > 0;
}

// Whose code allocated location `l` of the report, with the allocating
// thread in `tid`; Unknown when it is not a heap block.
Maker HeapBlockMaker(void* report, int l, int& tid)
{
    const char* type = nullptr;
    void* addr = nullptr;
    uintptr_t start = 0, size = 0;
    int fd = 0, suppressable = 0;
    void* trace[kFrames] = {};
    if (!__tsan_get_report_loc(report, uintptr_t(l), &type, &addr, &start, &size, &tid, &fd, &suppressable, trace,
                               kFrames) ||
        !type || std::strcmp(type, "heap") != 0)
        return Maker::Unknown;
    return MadeBy(trace);
}

// Access `m` of a race report: whose code made it, on which thread, and how.
struct Access {
    bool read = false; // the report had it
    Maker maker = Maker::Unknown;
    int tid = 0;
    bool write = false;
    bool atomic = false;
};

Access ReportAccess(void* report, int m)
{
    Access access;
    void* trace[kFrames] = {};
    int size = 0, write = 0, atomic = 0;
    void* addr = nullptr;
    access.read =
        __tsan_get_report_mop(report, uintptr_t(m), &access.tid, &addr, &size, &write, &atomic, trace, kFrames) != 0;
    if (access.read) {
        access.maker = MadeBy(trace);
        access.write = write != 0;
        access.atomic = atomic != 0;
    }
    return access;
}

// The thread that allocated the report's memory, when it is a heap block Qt
// allocated; -1 otherwise.
int ThreadOfBlockAllocatedByQt(void* report, int locations)
{
    for (int l = 0; l < locations; ++l) {
        int tid = 0;
        if (HeapBlockMaker(report, l, tid) == Maker::Qt)
            return tid;
    }
    return -1;
}

// The access this thread is making (the report's first) is Qt's own free
// during an emission or a queued call of this thread, of a block the report
// no longer locates (a block being freed has no location). Inside a post
// Qt's own code frees only its own records: the receiving thread's list of
// posted events, which Qt grows by moving it to a new block under the list's
// lock while that thread writes it under the same lock as it delivers. A
// slot of ours called inside the emission frees from our code (Qt's inline
// containers included), and its report is printed.
bool FreedByQtWhilePosting(void* report, int locations)
{
    if (!t_posting || locations != 0)
        return false;
    const Access access = ReportAccess(report, 0);
    return access.read && access.write && access.maker == Maker::Qt;
}

// A race report made wholly inside Qt. Qt's code made every access, with
// allowances for what Qt orders where the sanitizer cannot see it:
// - an atomic access outside Qt: Qt's reference counts (QString, QByteArray,
//   QImage, ...) are counted down atomically by Qt's inline functions in our
//   code and by Qt itself, and the last holder frees;
// - an access whose stack the sanitizer could no longer restore, on a heap
//   block Qt allocated (Qt's own records: posted events, its lists), or on
//   the block Qt itself frees while this thread posts (above).
// At least one access must be Qt's; a plain access made by our code or
// another library keeps the report.
bool WhollyInsideQt(void* report)
{
    int mops = 0, locations = 0, threads = 0;
    if (!DataRace(report, mops, locations, threads))
        return false;
    bool byQt = false;
    bool unknown = false;
    for (int m = 0; m < mops; ++m) {
        const Access access = ReportAccess(report, m);
        if (!access.read)
            return false;
        switch (access.maker) {
        case Maker::Qt: byQt = true; break;
        case Maker::Unknown: unknown = true; break;
        case Maker::OpenCv:
        case Maker::Other:
            if (!access.atomic)
                return false;
            break;
        }
    }
    return byQt && (!unknown || ThreadOfBlockAllocatedByQt(report, locations) >= 0 ||
                    FreedByQtWhilePosting(report, locations));
}

// Whether thread `tid` of the report is one of oneTBB's workers: oneTBB's
// code started it.
bool IsTbbWorker(void* report, int threads, int tid)
{
    for (int t = 0; t < threads; ++t) {
        int id = -1, running = 0, parent = 0;
        uint64_t osId = 0;
        const char* name = nullptr;
        void* trace[kFrames] = {};
        if (!__tsan_get_report_thread(report, uintptr_t(t), &id, &osId, &running, &name, &parent, trace, kFrames) ||
            id != tid)
            continue;
        for (int i = 0; i < kFrames && trace[i]; ++i) {
            const auto pc = reinterpret_cast<uintptr_t>(trace[i]);
            if (!g_runtimeCode.Contains(pc))
                return g_tbbCode.Contains(pc);
        }
        return false;
    }
    return false;
}

// A race report made wholly inside OpenCV and oneTBB: OpenCV's or oneTBB's
// code made every access, at least one on a oneTBB worker, on a heap block
// OpenCV's or oneTBB's code allocated (or freed: a report of a free has no
// location left).
bool WhollyInsideOpenCv(void* report)
{
    int mops = 0, locations = 0, threads = 0;
    if (!DataRace(report, mops, locations, threads))
        return false;
    bool onWorker = false;
    for (int m = 0; m < mops; ++m) {
        const Access access = ReportAccess(report, m);
        if (!access.read || access.maker != Maker::OpenCv)
            return false;
        onWorker = onWorker || IsTbbWorker(report, threads, access.tid);
    }
    if (!onWorker)
        return false;
    for (int l = 0; l < locations; ++l) {
        int tid = 0;
        if (HeapBlockMaker(report, l, tid) != Maker::OpenCv)
            return false;
    }
    return true;
}

} // namespace

// Qt makes the copy of a queued call's arguments and the event that carries
// them inside the emission, and posts the event under its private lock: the
// receiving thread may deliver it before the emission returns. Every block
// allocated during an emission is therefore released to the token as soon
// as it exists, before Qt can post it. The runtime calls this after every
// allocation.
extern "C" __attribute__((visibility("default"), used)) void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    if (t_posting)
        __tsan_release(&g_eventToken);
}

// A blocking queued call is woken inside libQt5Core once the receiver's
// thread has run it (and released, see QObject::event below), and then frees
// the call's slot object, which that thread read, before it returns to the
// definitions below. A block freed during a blocking call acquires first.
// So does a block freed on a thread of Qt's pool: the pool frees the record
// of the queue it took the next function from before that function runs
// (see QThreadPool::start below).
extern "C" __attribute__((visibility("default"), used)) void __sanitizer_free_hook(const volatile void*)
{
    if (t_blocking || t_onPool)
        __tsan_acquire(&g_eventToken);
}

// The runtime calls this for every report before printing it; true drops it.
namespace __tsan {
struct ReportDesc;
__attribute__((visibility("default"), used)) bool OnReport(const ReportDesc* report, bool suppressed)
{
    if (suppressed)
        return true;
    void* const data = const_cast<ReportDesc*>(report);
    return g_filterReports && (WhollyInsideQt(data) || WhollyInsideOpenCv(data));
}
} // namespace __tsan

#define VISTRAND_REAL(type, name)                                                                            \
    static const auto real = Real<type>(name);

// ---- QMutex (and QRecursiveMutex, which uses QMutex's operations) ----------

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    VISTRAND_REAL(void (*)(QMutex*), "_ZN6QMutex4lockEv")
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    VISTRAND_REAL(bool (*)(QMutex*, int), "_ZN6QMutex7tryLockEi")
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    VISTRAND_REAL(void (*)(QMutex*), "_ZN6QMutex6unlockEv")
    __tsan_release(this);
    real(this);
}

// ---- QWaitCondition: the wait gives the mutex up and takes it again ----------

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    VISTRAND_REAL(bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer),
                  "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer")
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    VISTRAND_REAL(bool (*)(QWaitCondition*, QMutex*, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm")
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    return woken;
}

// ---- QReadWriteLock ----------------------------------------------------------

void QReadWriteLock::lockForRead()
{
    VISTRAND_REAL(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock11lockForReadEv")
    real(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    VISTRAND_REAL(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock12lockForWriteEv")
    real(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    return tryLockForRead(0);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    VISTRAND_REAL(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock14tryLockForReadEi")
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    return tryLockForWrite(0);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    VISTRAND_REAL(bool (*)(QReadWriteLock*, int), "_ZN14QReadWriteLock15tryLockForWriteEi")
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    VISTRAND_REAL(void (*)(QReadWriteLock*), "_ZN14QReadWriteLock6unlockEv")
    __tsan_release(this);
    real(this);
}

// ---- QSemaphore ----------------------------------------------------------------

void QSemaphore::acquire(int n)
{
    VISTRAND_REAL(void (*)(QSemaphore*, int), "_ZN10QSemaphore7acquireEi")
    real(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    VISTRAND_REAL(bool (*)(QSemaphore*, int), "_ZN10QSemaphore10tryAcquireEi")
    const bool got = real(this, n);
    if (got)
        __tsan_acquire(this);
    return got;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    VISTRAND_REAL(bool (*)(QSemaphore*, int, int), "_ZN10QSemaphore10tryAcquireEii")
    const bool got = real(this, n, timeout);
    if (got)
        __tsan_acquire(this);
    return got;
}

void QSemaphore::release(int n)
{
    VISTRAND_REAL(void (*)(QSemaphore*, int), "_ZN10QSemaphore7releaseEi")
    __tsan_release(this);
    real(this, n);
}

// ---- queued signals and posted events ----------------------------------------------

void QMetaObject::activate(QObject* sender, int signalIndex, void** argv)
{
    VISTRAND_REAL(void (*)(QObject*, int, void**), "_ZN11QMetaObject8activateEP7QObjectiPPv")
    __tsan_release(&g_eventToken);
    const Posting posting;
    real(sender, signalIndex, argv);
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex, void** argv)
{
    VISTRAND_REAL(void (*)(QObject*, const QMetaObject*, int, void**),
                  "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv")
    __tsan_release(&g_eventToken);
    const Posting posting;
    real(sender, meta, localSignalIndex, argv);
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    VISTRAND_REAL(void (*)(QObject*, int, int, void**), "_ZN11QMetaObject8activateEP7QObjectiiPPv")
    __tsan_release(&g_eventToken);
    const Posting posting;
    real(sender, signalOffset, localSignalIndex, argv);
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
}

// A queued or blocking call made by name or by functor: posted like a signal;
// a blocking call returns after the slot ran, whose work is then seen.
bool QMetaObject::invokeMethod(QObject* obj, const char* member, Qt::ConnectionType type,
                               QGenericReturnArgument ret, QGenericArgument a0, QGenericArgument a1,
                               QGenericArgument a2, QGenericArgument a3, QGenericArgument a4, QGenericArgument a5,
                               QGenericArgument a6, QGenericArgument a7, QGenericArgument a8, QGenericArgument a9)
{
    using Fn = bool (*)(QObject*, const char*, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    VISTRAND_REAL(Fn, "_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22QGenericReturnArgument"
                      "16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_")
    __tsan_release(&g_eventToken);
    bool ok = false;
    {
        const Posting posting;
        const Blocking blocking(type);
        ok = real(obj, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
    }
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
    __tsan_acquire(&g_eventToken);
    return ok;
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    VISTRAND_REAL(bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*),
                  "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv")
    __tsan_release(&g_eventToken);
    bool ok = false;
    {
        const Posting posting;
        const Blocking blocking(type);
        ok = real(object, slot, type, ret);
    }
    __tsan_release(&g_eventToken);
    __tsan_acquire(&g_eventToken);
    return ok;
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    VISTRAND_REAL(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi")
    __tsan_release(&g_eventToken);
    const Posting posting;
    real(receiver, event, priority);
}

// Posted events removed undelivered (those of a receiver about to go) are
// deleted with what they carry, which the posting thread made; Qt hands them
// over under the receiving thread's list lock.
void QCoreApplication::removePostedEvents(QObject* receiver, int eventType)
{
    VISTRAND_REAL(void (*)(QObject*, int), "_ZN16QCoreApplication18removePostedEventsEP7QObjecti")
    __tsan_acquire(&g_eventToken);
    real(receiver, eventType);
}

// A delivered call releases what it did when it returns: a blocking queued
// call's caller, woken inside libQt5Core once the event is done, acquires
// after the call (invokeMethod above).
bool QObject::event(QEvent* e)
{
    VISTRAND_REAL(bool (*)(QObject*, QEvent*), "_ZN7QObject5eventEP6QEvent")
    __tsan_acquire(&g_eventToken);
    const bool handled = real(this, e);
    __tsan_release(&g_eventToken);
    return handled;
}

// QThread's own event() calls QObject::event inside libQt5Core, past the
// definition above: queued calls to a QThread (or a class of ours or Qt's
// derived from it, such as the thread of Qt's D-Bus connections) are
// delivered here.
bool QThread::event(QEvent* e)
{
    VISTRAND_REAL(bool (*)(QThread*, QEvent*), "_ZN7QThread5eventEP6QEvent")
    __tsan_acquire(&g_eventToken);
    const bool handled = real(this, e);
    __tsan_release(&g_eventToken);
    return handled;
}

// A plain QObject and Qt's own classes (a QTimer a queued call stops, the
// context object of a connection to a lambda) reach Qt's own QObject::event
// through vtables bound inside libQt5Core, past the definition above. An
// application event filter sees every event delivered to an object of the
// GUI thread before its receiver does, and acquires there.
namespace {

class DeliveryOrder : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent*) override
    {
        __tsan_acquire(&g_eventToken);
        return false;
    }
};

QPointer<QObject> g_deliveryOrder;

void InstallDeliveryOrder()
{
    QCoreApplication* app = QCoreApplication::instance();
    g_deliveryOrder = new DeliveryOrder(app);
    app->installEventFilter(g_deliveryOrder);
}

} // namespace

// The application's filters are called last installed first: an application
// filter of ours installed after the delivery order would see each event
// before the acquire. Installing the delivery order again puts it first.
void QObject::installEventFilter(QObject* filter)
{
    VISTRAND_REAL(void (*)(QObject*, QObject*), "_ZN7QObject18installEventFilterEPS_")
    real(this, filter);
    if (g_deliveryOrder && filter != g_deliveryOrder && this == QCoreApplication::instance() &&
        g_deliveryOrder->parent() == this)
        real(this, g_deliveryOrder.data());
}

Q_COREAPP_STARTUP_FUNCTION(InstallDeliveryOrder)

// ---- Qt's D-Bus connections ----------------------------------------------------
// QtDBus makes its bus connections on a thread of its own and waits for them
// with a blocking queued signal, emitted and waited for inside Qt. The
// connection (and the error of a failed one) is made in a call delivered to
// that thread, which releases when it returns (QThread::event above); the
// caller acquires once it has the connection.
namespace {
struct AcquireOnReturn {
    ~AcquireOnReturn() { __tsan_acquire(&g_eventToken); }
};
} // namespace

QDBusConnection QDBusConnection::systemBus()
{
    VISTRAND_REAL(QDBusConnection (*)(), "_ZN15QDBusConnection9systemBusEv")
    const AcquireOnReturn after;
    return real();
}

QDBusConnection QDBusConnection::sessionBus()
{
    VISTRAND_REAL(QDBusConnection (*)(), "_ZN15QDBusConnection10sessionBusEv")
    const AcquireOnReturn after;
    return real();
}

// ---- QThread: an event loop asked to end sees what the asker did ---------------
// A thread's exec() returns once another thread called exit() or quit();
// the thread then tears down what that thread may have used (Qt's D-Bus
// thread closes its connections).

void QThread::exit(int returnCode)
{
    VISTRAND_REAL(void (*)(QThread*, int), "_ZN7QThread4exitEi")
    __tsan_release(&g_eventToken);
    real(this, returnCode);
}

void QThread::quit()
{
    VISTRAND_REAL(void (*)(QThread*), "_ZN7QThread4quitEv")
    __tsan_release(&g_eventToken);
    real(this);
}

int QThread::exec()
{
    VISTRAND_REAL(int (*)(QThread*), "_ZN7QThread4execEv")
    const int code = real(this);
    __tsan_acquire(&g_eventToken);
    return code;
}

// ---- QThread: the thread's work before its end is seen after wait() ----------
// Qt ends its threads detached and orders wait() inside libQt5Core; the
// finished() signal runs in the thread after run() returned, so a direct
// connection made at start() marks the end for the sanitizer.

void QThread::start(Priority priority)
{
    VISTRAND_REAL(void (*)(QThread*, Priority), "_ZN7QThread5startENS_8PriorityE")
    if (!property("vistrandTsanEnd").toBool()) {
        setProperty("vistrandTsanEnd", true);
        QObject::connect(this, &QThread::finished, [this] { __tsan_release(this); });
    }
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    VISTRAND_REAL(bool (*)(QThread*, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer")
    const bool ended = real(this, deadline);
    if (ended) {
        __tsan_acquire(this);
        __tsan_acquire(&g_eventToken);
    }
    return ended;
}

bool QThread::wait(unsigned long time)
{
    VISTRAND_REAL(bool (*)(QThread*, unsigned long), "_ZN7QThread4waitEm")
    const bool ended = real(this, time);
    if (ended) {
        __tsan_acquire(this);
        __tsan_acquire(&g_eventToken);
    }
    return ended;
}

// ---- Qt's global thread pool: a function run there sees what its starter did ---
// Qt's image scaling and conversions split their work into functions run on
// the global thread pool (QThreadPool::start, called from libQt5Gui) and
// wait for them with a QSemaphore (ordered above). The pool hands a function
// and the record that carries it to its thread under its private lock, and
// frees that record there once the function has run. A function started
// through the definitions below acquires before it runs; the starter
// releases before the call and, through the allocation hook, as each block
// the pool makes for it exists. A pool thread that ran such a function
// acquires before each block it frees from then on (the free hook above):
// the pool frees its queue's record on taking the next function, before
// that function runs.
namespace {

void RunOrdered(std::function<void()>* function)
{
    t_onPool = true;
    __tsan_acquire(&g_eventToken);
    (*function)();
    delete function;
}

// What the pool keeps of a function started below: one pointer, which the
// pool's record holds in place and which is read here unchecked, before the
// acquire, so that the pool thread's first access to the record is ordered.
struct Ordered {
    std::function<void()>* function;
    __attribute__((no_sanitize("thread"))) void operator()() const { RunOrdered(function); }
};

} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    VISTRAND_REAL(void (*)(QThreadPool*, std::function<void()>, int), "_ZN11QThreadPool5startESt8functionIFvvEEi")
    std::function<void()> ordered = Ordered{new std::function<void()>(std::move(functionToRun))};
    __tsan_release(&g_eventToken);
    const Posting posting;
    real(this, std::move(ordered), priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    VISTRAND_REAL(bool (*)(QThreadPool*, std::function<void()>), "_ZN11QThreadPool8tryStartESt8functionIFvvEE")
    auto* function = new std::function<void()>(std::move(functionToRun));
    __tsan_release(&g_eventToken);
    const Posting posting;
    const bool started = real(this, Ordered{function});
    if (!started)
        delete function; // never run
    return started;
}
