// Sender-to-frame throughput of the UDP stream channel on 127.0.0.1: the
// tests' scripted GVSP sender streams 2048x1024 Mono8 frames, at most eight
// ahead of the reaper, and the stream module reaps and gives them back.
// Prints packets/s, GB/s and the receiving side's CPU seconds per GB.
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "SocketBenchRig.h"
#include "utility/ConfigManager.h"

// The sender is the tests' own; the benchmark program compiles it too.
#include "../tests/GvspSender.cpp"

namespace {

double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double thread_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

void run_one(uint32_t packet_size, int frames)
{
    constexpr uint32_t kWidth = 2048, kHeight = 1024;
    SocketBenchRig rig(kWidth, kHeight, packet_size);
    ecltest::GvspSender& sender = rig.sender;
    CGvspModule& module = rig.module;
    if (!rig.started) {
        std::printf("stream set-up failed at %u bytes\n", packet_size);
        return;
    }
    std::atomic<int> reaped{0};
    std::atomic<double> sender_cpu{0};
    const double cpu_before = process_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    std::thread feeder([&] {
        const double begin = thread_cpu_seconds();
        for (int i = 0; i < frames; ++i) {
            while (i - reaped.load() > 8)
                std::this_thread::yield();
            sender.send_frame(static_cast<uint64_t>(i % 65535) + 1, i);
        }
        sender_cpu.store(thread_cpu_seconds() - begin);
    });
    int complete = 0, incomplete = 0;
    while (reaped.load() < frames) {
        GEV_FRAME_INFO frame;
        if (module.reap_frame_buffer(&frame, 2000) != 0)
            break;
        if (frame.missing_packets == 0)
            ++complete;
        else
            ++incomplete;
        module.release_buffer(&frame);
        reaped.fetch_add(1);
    }
    feeder.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double receiver_cpu = process_cpu_seconds() - cpu_before - sender_cpu.load();
    const double gigabytes = double(complete + incomplete) * sender.payload_size() / 1e9;
    std::printf("packet size %5u: %d frames (%d incomplete, %d lost), %.0f packets/s, %.2f GB/s, receiver "
                "%.2f CPU s/GB\n",
                packet_size, complete + incomplete, incomplete, frames - complete - incomplete,
                sender.packets_sent() / seconds, gigabytes / seconds, receiver_cpu / gigabytes);
}

} // namespace

int run_stream_throughput()
{
    std::ofstream("bench_stream.conf") << "[Stream]\nPacketQueuePoolSize = 16384\n";
    ConfigManager::Instance().LoadFromFile("bench_stream.conf");
    std::printf("\nStream throughput, scripted sender to reaped frames on 127.0.0.1:\n");
    run_one(1500, 400);
    run_one(8192, 400);
    return 0;
}
