// Numbered notifications posted from any thread arrive on the GUI thread.
#include "Soon.h"
#include "CoordinatorFixture.h"

#include "HVObserver.h"
#include "SignalHub.h"

#include <QThread>

#include <atomic>
#include <thread>

namespace {

struct ThreadObserver : HVObserver
{
    void UpdateObserver(int message, void*) override
    {
        if (message != 4711)
            return;
        // The flag is stored before the count goes up, so a test that has seen count reach 1 reads
        // the flag of that same delivery.
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++count;
    }
    std::atomic<int> count{0};
    std::atomic<bool> onGuiThread{false};
};

TEST_F(CoordinatorTest, NotifyFromAWorkerReachesTheHubOnTheGuiThread)
{
    ThreadObserver observer;
    GlobalAttachObserver(&observer);
    std::thread worker([this] { coordinator->Notify(4711); });
    // The worker has ended before the wait begins, so delivery must not depend on the posting
    // thread still living.
    worker.join();
    ASSERT_SOON((observer.count.load()) == (1), 5000);
    EXPECT_TRUE(observer.onGuiThread.load());
    GlobalDetachObserver(&observer);
}

} // namespace
