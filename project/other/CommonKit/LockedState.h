#pragma once
// The settings of a manager that one thread loads (the camera update thread
// on a camera switch or hot plug) while others read them (the panes on the
// GUI thread): kept whole under a lock of their own, so that a reader sees
// the settings before a load or after it, never a mix. A load reads its file
// first and stores the result in one step; camera calls and signals stay
// outside the lock.

#include <QMutex>
#include <QMutexLocker>

#include <utility>

template <typename T>
class LockedState
{
public:
    LockedState() = default;
    explicit LockedState(T initial) : value(std::move(initial)) {}
    LockedState(const LockedState&) = delete;
    LockedState& operator=(const LockedState&) = delete;

    // A copy of the whole state.
    T Get() const
    {
        QMutexLocker lock(&mutex);
        return value;
    }

    void Set(T next)
    {
        QMutexLocker lock(&mutex);
        value = std::move(next);
    }

    // Runs `f` on the state under the lock and returns its result; `f`
    // makes no camera call and emits nothing.
    template <typename F>
    auto With(F&& f)
    {
        QMutexLocker lock(&mutex);
        return f(value);
    }

    template <typename F>
    auto With(F&& f) const
    {
        QMutexLocker lock(&mutex);
        return f(static_cast<const T&>(value));
    }

private:
    mutable QMutex mutex;
    T value{};
};
