/*
 * Checks the hub's delivery rules first and then the relay that moves a post to another thread.
 * Recorder attaches itself to the process-wide hub and notes what it receives, and its destructor
 * detaches it, so no test leaves an observer behind for the next. In the relay tests a worker
 * posts while the test thread, which owns the relay, runs the event loop until the delivery has
 * happened.
 */
#include "SignalHub.h"
#include "NotifyRelay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

namespace {

struct Recorder : HVObserver
{
    Recorder() { GlobalAttachObserver(this); }
    ~Recorder() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void* param) override
    {
        ids.push_back(message);
        params.push_back(param);
        threads.push_back(QThread::currentThread());
        // Runs after the three vectors are filled, so a hook can read the current delivery with
        // params.back().
        if (onUpdate)
            onUpdate(message);
    }
    std::vector<int> ids;
    // Only the pointers are kept; reading through one later needs data that still live, as `value`
    // does in the first test.
    std::vector<void*> params;
    std::vector<QThread*> threads;
    std::function<void(int)> onUpdate;
};

} // namespace

TEST(SignalHub, DeliversIdAndParamToEveryAttachedObserverSynchronously)
{
    Recorder a, b;
    int value = 7;
    GlobalNotifyObserver(NotifyId::RoiRectangleChanged, &value);
    ASSERT_EQ(a.ids, std::vector<int>{73});
    ASSERT_EQ(b.ids, std::vector<int>{73});
    EXPECT_EQ(*static_cast<int*>(a.params[0]), 7);
}

TEST(SignalHub, DetachedObserverReceivesNothingAndDoubleAttachDeliversOnce)
{
    Recorder a;
    // The constructor has already attached it, so this is the second attach.
    GlobalAttachObserver(&a);
    GlobalNotifyObserver(1, nullptr);
    EXPECT_EQ(a.ids.size(), 1u);
    {
        Recorder gone;
        (void)gone;
    }
    // The destructor detaches once more at the end of the test; removing an absent observer
    // changes nothing.
    GlobalDetachObserver(&a);
    GlobalNotifyObserver(2, nullptr);
    EXPECT_EQ(a.ids.size(), 1u);
    GlobalAttachObserver(nullptr); // ignored
    GlobalNotifyObserver(3, nullptr);
}

TEST(SignalHub, ObserverMayDestroyOthersAndAttachNewOnesDuringADelivery)
{
    // The victim may come before or after the killer; when after, calling it
    // would be a use after free, which the sanitizer build reports.
    auto* victim = new Recorder;
    Recorder* late = nullptr;
    Recorder killer;
    killer.onUpdate = [&](int) {
        // Null from the first delivery on, so notification 6 creates no second Recorder and `late`
        // keeps its pointer.
        if (victim) {
            delete victim;
            victim = nullptr;
            late = new Recorder;
        }
    };
    GlobalNotifyObserver(5, nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->ids.empty()) << "an observer attached during a delivery joins the next one";
    GlobalNotifyObserver(6, nullptr);
    EXPECT_EQ(late->ids, std::vector<int>{6});
    delete late;
}

TEST(SignalHub, ObserverMayDetachItselfDuringADelivery)
{
    Recorder a;
    // This runs inside the hub's loop and takes the registry's mutex, which works only because
    // Notify() does not hold it during the call.
    a.onUpdate = [&](int) { GlobalDetachObserver(&a); };
    GlobalNotifyObserver(8, nullptr);
    GlobalNotifyObserver(9, nullptr);
    EXPECT_EQ(a.ids, std::vector<int>{8});
}

TEST(NotifyRelay, WorkerThreadPostIsDeliveredOnTheRelayThread)
{
    Recorder observer;
    NotifyRelay relay;
    std::atomic<bool> returned{false};
    QThread* worker = QThread::create([&] {
        relay.Post(NotifyId::SavingStopping);
        returned = true;
    });
    worker->start();
    QElapsedTimer timer;
    timer.start();
    while (observer.ids.empty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The delivery can be seen before the worker has stored `returned`; joining the worker first
    // makes the check below reliable.
    worker->wait();
    delete worker;
    EXPECT_TRUE(returned);
    ASSERT_EQ(observer.ids, std::vector<int>{79});
    EXPECT_EQ(observer.threads[0], QThread::currentThread());
    EXPECT_EQ(observer.params[0], nullptr);
}

TEST(NotifyRelay, PostWithDataWaitsUntilTheObserversHaveReadIt)
{
    Recorder observer;
    int seen = -1;
    observer.onUpdate = [&](int) { seen = *static_cast<int*>(observer.params.back()); };
    NotifyRelay relay;
    std::atomic<bool> returned{false};
    QThread* worker = QThread::create([&] {
        int index = 3; // lives on the worker's stack only during Post()
        relay.Post(NotifyId::RoiRectangleChanged, &index);
        returned = true;
    });
    worker->start();
    QElapsedTimer timer;
    timer.start();
    // The worker is blocked in Post() until this thread processes the event, so calling wait()
    // without this loop would hang. The 5000 ms limit ends the loop if `returned` is never set.
    while (!returned && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    worker->wait();
    delete worker;
    EXPECT_EQ(seen, 3);
}

TEST(NotifyRelay, PostOnOwnThreadIsDeliveredAtOnce)
{
    Recorder observer;
    NotifyRelay relay;
    // No event loop runs here, so a queued delivery would leave `ids` empty.
    relay.Post(NotifyId::SavingFinished);
    EXPECT_EQ(observer.ids, std::vector<int>{78});
}
