// A simulated RDMA camera for the RDMA stream channel: an in-memory register
// map (FakeBus) plus the remote side of the software NetworkDirect provider.
// Writing 1 to 0x0100 makes it connect to SCDA0:7174; 0x010C <- 1 sends the
// warm-up message of 0x0108 bytes; 0x0104 switches the frame transfer on and
// off. Frames are a pattern image followed by the chunks 0x5000 (frame id)
// and 0x5003 to 0x5006 (offsets, width, height).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeBus.h"
#include "NetworkDirectProvider.h"

namespace ecltest {

class RdmaCamera
{
public:
    struct Options
    {
        uint32_t width = 640;
        uint32_t height = 480;
        uint32_t offset_x = 16;
        uint32_t offset_y = 8;
        double fps = 100;
        bool answer_warmup = true;
        bool stream = true;          // 0x0104 <- 1 starts sending frames
        uint32_t own_ipv4 = 0x7F000001;
        uint32_t rogue_ipv4 = 0;     // when set, a stranger asks to connect first from this address
        uint32_t oversize_frames = 0; // the first frames are this much too long for the receive
        std::function<void()> before_warmup_answer; // runs on the camera's worker before it answers
    };

    static constexpr uint32_t kPixelFormatMono8 = 0x01080001;
    static constexpr uint32_t kChunkCount = 5;
    static constexpr uint32_t kChunkAreaSize = 72;

    explicit RdmaCamera(const Options& options);
    // The RDMA side of a camera whose registers live elsewhere (a GVCP
    // register camera): reads go through read_reg, writes come in through
    // handle_write.
    RdmaCamera(const Options& options, std::function<uint32_t(uint32_t)> read_reg);
    void handle_write(uint32_t address, uint32_t value) { on_write(address, value); }
    ~RdmaCamera();
    RdmaCamera(const RdmaCamera&) = delete;
    RdmaCamera& operator=(const RdmaCamera&) = delete;

    uint32_t image_size() const { return m_options.width * m_options.height; }
    // The buffer size the device control computes: (payload + 16) rounded up to 4096.
    uint64_t transfer_size() const { return (uint64_t{image_size()} + 16 + 4095) & ~uint64_t{4095}; }
    // The bytes the camera writes for a frame.
    std::vector<uint8_t> frame(uint64_t id) const;
    // The image of frame `id`: a fixed pattern, rotated by 13 bytes per frame id.
    const uint8_t* expected_image(uint64_t id) const { return m_pattern.data() + (id * 13) % image_size(); }

    // Sends one frame now through the current connection (for tests that drive the stream).
    int32_t send_frame(uint64_t id, uint32_t timeout_ms);
    int32_t send_bytes(const std::vector<uint8_t>& bytes, uint32_t timeout_ms);

    int connections() const { return m_connections.load(); }
    int warmups() const { return m_warmups.load(); }
    int refused_strangers() const { return m_refused_strangers.load(); }
    uint64_t frames_sent() const { return m_frames_sent.load(); }
    // Register writes ("W 0x104=0") and commands ("C AcquisitionStop") in order.
    std::vector<std::string> events() const;

    std::shared_ptr<FakeBus> bus;

private:
    void on_write(uint32_t address, uint32_t value);
    void worker();
    void streamer();
    std::shared_ptr<ndsim::Peer> current_peer() const;

    Options m_options;
    std::vector<uint8_t> m_pattern; // twice the base image, so that every rotation is one block
    std::function<uint32_t(uint32_t)> m_read_reg;
    mutable std::mutex m_mutex; // guards everything below up to the threads
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_tasks;
    std::shared_ptr<ndsim::Peer> m_peer;
    bool m_streaming = false;
    bool m_worker_busy = false; // a connection or warm-up task runs
    bool m_stop = false;
    uint64_t m_next_id = 1;
    uint32_t m_oversize_left = 0;
    std::vector<std::string> m_events;
    std::atomic<int> m_connections{0};
    std::atomic<int> m_warmups{0};
    std::atomic<int> m_refused_strangers{0};
    std::atomic<uint64_t> m_frames_sent{0};
    std::thread m_worker;
    std::thread m_streamer;
};

} // namespace ecltest
