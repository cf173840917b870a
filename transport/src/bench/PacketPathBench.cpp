// The packet ring against boost::lockfree::spsc_queue and the packet buffer
// pool against a mutex-guarded std::deque, on one stream of records passed
// from a producer thread to a consumer thread in batches of 64.
#include <boost/lockfree/spsc_queue.hpp>

#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "schnls/PacketQueue.h"

namespace {

// Moves kRecords items from one thread to another through the project's ring and buffer pool and
// through a peer of each, then prints throughput and time ratio. run_queue and run_pool hold the
// thread loops and take the operations under test as callables, so both sides of a comparison run
// the same surrounding code. compare runs the two sides in turn and keeps the best time of each.
constexpr uint64_t kRecords = 4000000;
constexpr std::size_t kBatch = 64;
constexpr uint64_t kCapacity = 16384;
constexpr int kRounds = 5;

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One producer pushes batches, one consumer pops them; push and pop take
// (records, count) and return how many they moved.
template <typename Push, typename Pop>
double run_queue(Push push, Pop pop)
{
    const auto start = std::chrono::steady_clock::now();
    std::thread consumer([&] {
        ReceivedPacket out[kBatch];
        uint64_t got = 0, sum = 0;
        while (got < kRecords) {
            // A pop of 0 records is not an end mark: the consumer spins, without yielding, until
            // it has counted kRecords.
            const std::size_t n = pop(out, kBatch);
            for (std::size_t i = 0; i < n; ++i)
                sum += out[i].block_id;
            got += n;
        }
        // Using the sum keeps the compiler from dropping the reads of block_id. The ids 0 to
        // 3999999 add up to 7999998000000, so nothing is printed.
        if (sum == 1)
            std::printf("!");
    });
    ReceivedPacket batch[kBatch];
    for (uint64_t sent = 0; sent < kRecords;) {
        // 4000000 is 62500 full batches of 64; the minimum matters only if kRecords stops being a
        // multiple of kBatch.
        const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(kBatch, kRecords - sent));
        for (std::size_t i = 0; i < want; ++i)
            batch[i].block_id = sent + i;
        std::size_t pushed = 0;
        // A push may take only part of the batch when the queue is nearly full. The rest is
        // offered again from where it stopped, which keeps every record and their order.
        while (pushed < want)
            pushed += push(batch + pushed, want - pushed);
        sent += want;
    }
    // Joining before the clock is read makes the time end when the last record is consumed, not
    // when it is pushed.
    consumer.join();
    return seconds_since(start);
}

double run_ring()
{
    PacketQueue queue;
    queue.init(kCapacity);
    return run_queue([&](const ReceivedPacket* in, std::size_t n) { return queue.push_batch(in, n); },
                     [&](ReceivedPacket* out, std::size_t n) { return queue.pop_batch(out, n); });
}

double run_boost_spsc()
{
    boost::lockfree::spsc_queue<ReceivedPacket> queue(kCapacity);
    return run_queue([&](const ReceivedPacket* in, std::size_t n) { return queue.push(in, n); },
                     [&](ReceivedPacket* out, std::size_t n) { return queue.pop(out, n); });
}

// Buffers taken on one thread and given back on another, as the receive and
// process threads do, through a ring of indices between them.
template <typename Take, typename Give>
double run_pool(Take take, Give give)
{
    // Both pools use this same ring, so its cost is part of both times and pulls the ratio towards
    // 1.
    boost::lockfree::spsc_queue<uint32_t> handoff(kCapacity);
    const auto start = std::chrono::steady_clock::now();
    std::thread returner([&] {
        uint32_t out[kBatch];
        uint64_t back = 0;
        while (back < kRecords) {
            const std::size_t n = handoff.pop(out, kBatch);
            for (std::size_t i = 0; i < n; ++i)
                give(out[i]);
            back += n;
        }
    });
    for (uint64_t taken = 0; taken < kRecords;) {
        const uint32_t index = take();
        // An empty pool is tried again without counting. The returner waits for exactly kRecords
        // indices, so counting a failed take would leave it waiting forever.
        if (index == kNoPacketBuffer)
            continue;
        while (!handoff.push(index)) {
        }
        ++taken;
    }
    returner.join();
    return seconds_since(start);
}

double run_our_pool()
{
    PacketBufferPool pool;
    pool.init(1024);
    return run_pool([&] { return pool.acquire(); }, [&](uint32_t index) { pool.release(index); });
}

double run_mutex_deque()
{
    std::mutex mutex;
    std::deque<uint32_t> free_list;
    for (uint32_t i = 0; i < 1024; ++i)
        free_list.push_back(i);
    return run_pool(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            // The lambda's return type is deduced, so kNoPacketBuffer and index must both be
            // uint32_t.
            if (free_list.empty())
                return kNoPacketBuffer;
            // Taking from the end that release appends to reuses the most recently returned index
            // first.
            const uint32_t index = free_list.back();
            free_list.pop_back();
            return index;
        },
        [&](uint32_t index) {
            std::lock_guard<std::mutex> lock(mutex);
            free_list.push_back(index);
        });
}

void compare(const char* name, double (*ours)(), double (*peer)(), const char* peer_name)
{
    double best_ours = 1e9, best_peer = 1e9;
    // Alternating the two sides spreads slow changes in machine load over both, and the minimum
    // drops rounds that were disturbed.
    for (int round = 0; round < kRounds; ++round) {
        best_ours = std::min(best_ours, ours());
        best_peer = std::min(best_peer, peer());
    }
    // With best times of 0.04 s and 0.05 s this prints 100.0 and 80.0 Mrecords/s and a ratio of
    // 0.80x.
    std::printf("%-28s ours %8.1f Mrecords/s  %-22s %8.1f Mrecords/s  ratio (time ours/peer) %.2fx\n", name,
                kRecords / best_ours / 1e6, peer_name, kRecords / best_peer / 1e6, best_ours / best_peer);
}

} // namespace

int run_packet_path_comparisons()
{
    std::printf("Packet path, %llu records, best of %d alternating rounds:\n",
                static_cast<unsigned long long>(kRecords), kRounds);
    compare("packet ring", run_ring, run_boost_spsc, "boost spsc_queue");
    compare("packet buffer pool", run_our_pool, run_mutex_deque, "mutex + std::deque");
    return 0;
}
