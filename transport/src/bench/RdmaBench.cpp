// Submit-to-reap cost per frame of the RDMA channel on the software
// NetworkDirect provider beside the UDP socket channel's on frames of the
// same size (640x480 Mono8), alternating. Both sides are ours: the figure
// is a regression measure, there is no RDMA peer to compare with here.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "../tests/RdmaCamera.h"
#include "SocketBenchRig.h"

// The simulated RDMA camera is the tests' own; the benchmark program compiles it too.
#include "../tests/RdmaCamera.cpp"

namespace {

constexpr uint32_t kWidth = 640, kHeight = 480;
constexpr int kAhead = 8;

// Reaps and gives back `frames` frames while feed() sends them; seconds per frame.
template <typename Feed>
double time_frames(CGvspModule& module, int frames, Feed feed)
{
    std::atomic<int> reaped{0};
    const auto start = std::chrono::steady_clock::now();
    std::thread feeder([&] {
        for (int i = 0; i < frames; ++i) {
            while (i - reaped.load() > kAhead)
                std::this_thread::yield();
            feed(i);
        }
    });
    while (reaped.load() < frames) {
        GEV_FRAME_INFO frame;
        if (module.reap_frame_buffer(&frame, 2000) != 0)
            break;
        module.release_buffer(&frame);
        reaped.fetch_add(1);
    }
    feeder.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return reaped.load() == frames ? seconds / frames : -1.0;
}

double rdma_round(int frames)
{
    ndsim::serve({"127.0.0.1"});
    ecltest::RdmaCamera::Options options;
    options.stream = false;
    ecltest::RdmaCamera camera(options);
    CGvspModule module(0, "127.0.0.1");
    module.initialize(camera.bus);
    GEV_STREAM_LAYOUT layout;
    layout.chunk_count = ecltest::RdmaCamera::kChunkCount;
    layout.chunk_size = ecltest::RdmaCamera::kChunkAreaSize;
    layout.pixel_format = ecltest::RdmaCamera::kPixelFormatMono8;
    module.set_stream_info(layout);
    if (module.set_frame_buffer_num(16, camera.transfer_size(), camera.image_size(), 0, 0) != 0 ||
        module.start_acquisition() != 0)
        return -1.0;
    std::vector<std::vector<uint8_t>> images;
    for (uint64_t id = 1; id <= 64; ++id)
        images.push_back(camera.frame(id));
    const double per_frame =
        time_frames(module, frames, [&](int i) { camera.send_bytes(images[static_cast<size_t>(i) % 64], 2000); });
    module.stop_acquisition();
    return per_frame;
}

double socket_round(int frames)
{
    SocketBenchRig rig(kWidth, kHeight, 8192);
    if (!rig.started)
        return -1.0;
    return time_frames(rig.module, frames,
                       [&](int i) { rig.sender.send_frame(static_cast<uint64_t>(i % 65535) + 1, i); });
}

} // namespace

int run_rdma_comparison()
{
    std::printf("\nSubmit-to-reap per frame, 640x480 Mono8 (RDMA on the software provider / UDP socket, 8192-byte "
                "packets):\n");
    constexpr int kFrames = 1000;
    double rdma_total = 0, socket_total = 0;
    for (int round = 0; round < 3; ++round) {
        const double rdma = rdma_round(kFrames);
        const double socket = socket_round(kFrames);
        if (rdma <= 0 || socket <= 0) {
            std::printf("round %d: a stream did not deliver every frame\n", round);
            return 1;
        }
        std::printf("round %d: RDMA %.1f us, socket %.1f us, ratio %.2f\n", round, rdma * 1e6, socket * 1e6,
                    rdma / socket);
        rdma_total += rdma;
        socket_total += socket;
    }
    std::printf("RDMA / socket submit-to-reap per frame: %.2f\n", rdma_total / socket_total);
    return 0;
}
