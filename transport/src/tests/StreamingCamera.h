// A GigE Vision camera of our own that the camera SDK finds and streams
// from as it does a real one: a register camera on 127.0.0.1:3956 that
// answers discovery, carries a small description (the device's names,
// sensor size, Width and Height, Mono8 PixelFormat, ExposureTime,
// AcquisitionFrameRate, TriggerMode, AcquisitionStart and AcquisitionStop)
// and, while acquisition runs, sends frames of the GVSP sender's pattern to
// the stream channel the host set up. Falling silent (`camera.silent`) stops
// its answers and its stream alike, as a camera whose cable or power goes.
// Discovery broadcasts: only inside a private network namespace.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "GvspSender.h"
#include "RegisterCamera.h"

namespace ecltest {

class StreamingCamera
{
public:
    struct Options
    {
        uint32_t width = 160;
        uint32_t height = 120;
        double fps = 25.0;
        uint32_t heartbeat_timeout_ms = 3000; // the host's heartbeat period is a third of it
        const char* model = "LinkTester";
        const char* serial = "LT0001";
        const char* version = "1.0"; // DeviceVersion, at most 31 characters
    };

    explicit StreamingCamera(const Options& options);
    ~StreamingCamera();
    StreamingCamera(const StreamingCamera&) = delete;
    StreamingCamera& operator=(const StreamingCamera&) = delete;

    // Frames sent so far; whether a host runs an acquisition.
    uint64_t frames_sent() const { return m_sent.load(); }
    bool acquiring() const { return m_acquiring.load(); }
    // The picture of frame `block` (its GVSP block id), row by row.
    std::vector<uint8_t> expected_image(uint64_t block) const;

    RegisterCamera camera;

private:
    void run();

    const Options m_options;
    GvspSender m_sender; // the stream's own: the control side fires its test packets
    std::atomic<bool> m_acquiring{false};
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_sent{0};
    std::thread m_thread; // last: ends before the members it uses
};

} // namespace ecltest
