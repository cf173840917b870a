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
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);

__attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "suppressions=" VISTRAND_TSAN_SUPPRESSIONS ":second_deadlock_stack=1:history_size=4";
}
}

namespace {

// The address the queued-signal ordering is expressed on.
char g_eventToken;

template <typename Fn>
Fn Real(const char* name)
{
    void* f = dlvsym(RTLD_NEXT, name, "Qt_5");
    if (!f)
        f = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<Fn>(f);
}

} // namespace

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
    real(sender, signalIndex, argv);
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
}

void QMetaObject::activate(QObject* sender, const QMetaObject* meta, int localSignalIndex, void** argv)
{
    VISTRAND_REAL(void (*)(QObject*, const QMetaObject*, int, void**),
                  "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv")
    __tsan_release(&g_eventToken);
    real(sender, meta, localSignalIndex, argv);
    // The queued copies of the arguments are made inside the call.
    __tsan_release(&g_eventToken);
}

void QMetaObject::activate(QObject* sender, int signalOffset, int localSignalIndex, void** argv)
{
    VISTRAND_REAL(void (*)(QObject*, int, int, void**), "_ZN11QMetaObject8activateEP7QObjectiiPPv")
    __tsan_release(&g_eventToken);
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
    const bool ok = real(obj, member, type, ret, a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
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
    const bool ok = real(object, slot, type, ret);
    __tsan_release(&g_eventToken);
    __tsan_acquire(&g_eventToken);
    return ok;
}

void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    VISTRAND_REAL(void (*)(QObject*, QEvent*, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi")
    __tsan_release(&g_eventToken);
    real(receiver, event, priority);
}

bool QObject::event(QEvent* e)
{
    VISTRAND_REAL(bool (*)(QObject*, QEvent*), "_ZN7QObject5eventEP6QEvent")
    __tsan_acquire(&g_eventToken);
    return real(this, e);
}

// QThread's own event() calls QObject::event inside libQt5Core, past the
// definition above: queued calls to a QThread (or a class of ours derived
// from it) are delivered here.
bool QThread::event(QEvent* e)
{
    VISTRAND_REAL(bool (*)(QThread*, QEvent*), "_ZN7QThread5eventEP6QEvent")
    __tsan_acquire(&g_eventToken);
    return real(this, e);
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
