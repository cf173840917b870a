// A small pool of worker threads for the element loops: started on first
// use, kept for the process, and sized by workerThreads().
#include "parallel.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace deblur {

namespace {

class WorkerPool {
public:
    ~WorkerPool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    void run(int parts, const std::function<void(int)>& job)
    {
        // One batch at a time (one computation uses the pool).
        std::lock_guard<std::mutex> batchLock(batchMutex_);
        grow(parts - 1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            parts_ = parts;
            next_ = 0;
            pending_ = parts;
            ++generation_;
        }
        wake_.notify_all();
        work();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        job_ = nullptr;
    }

private:
    void grow(int wanted)
    {
        while (static_cast<int>(threads_.size()) < wanted)
            threads_.emplace_back([this] { loop(); });
    }

    // Takes parts of the current batch until none is left.
    void work()
    {
        for (;;) {
            const std::function<void(int)>* job;
            int part;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!job_ || next_ >= parts_)
                    return;
                job = job_;
                part = next_++;
            }
            (*job)(part);
            std::lock_guard<std::mutex> lock(mutex_);
            if (--pending_ == 0)
                done_.notify_all();
        }
    }

    void loop()
    {
        unsigned long seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
                if (quit_)
                    return;
                seen = generation_;
            }
            work();
        }
    }

    std::mutex batchMutex_;  // serialises batches
    std::mutex mutex_;       // guards everything below
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0;
    int next_ = 0;
    int pending_ = 0;
    unsigned long generation_ = 0;
    bool quit_ = false;
};

}  // namespace

void runParts(int parts, const std::function<void(int)>& job)
{
    static WorkerPool pool;
    pool.run(parts, job);
}

}  // namespace deblur
