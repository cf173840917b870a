// IStreamChnlProxy: the stream channel that moves image data from the camera
// into frame buffers. The stream module owns exactly one, chosen by the
// transport type: the UDP socket channel, the RDMA channel, or the
// filter-driver stub below. Channels reach the device only through a weak
// IDeviceBus reference and never keep it alive.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"

class IDeviceBus;

// Stream channel 0's destination address register (bootstrap SCDA0): where
// the camera sends the stream's data.
constexpr uint32_t kRegScda0 = 0x0D18;

// Results of IStreamChnlProxy::submit_buffer.
namespace submit_result {
constexpr int kTaken = 0;       // the channel holds the buffer now
constexpr int kAlreadyHeld = 1; // not taken; the channel already holds it
constexpr int kRefused = 2;     // not taken; the caller queues it again
} // namespace submit_result

class IStreamChnlProxy
{
public:
    virtual ~IStreamChnlProxy() = default;
    virtual bool open() = 0;
    // Safe on a channel that was never opened or is closed already.
    virtual void close() = 0;
    virtual bool is_rdma() const = 0;
    virtual void set_device(std::weak_ptr<IDeviceBus> device) = 0;
    // Called from several threads at once.
    virtual int submit_buffer(BufferPtr buffer) = 0;
    // Hands over a buffer to be readied for a new frame by prepare; the
    // channel readies it only when it takes it, never a buffer it still holds.
    virtual int submit_prepared_buffer(BufferPtr buffer, const std::function<void(const BufferPtr&)>& prepare)
    {
        prepare(buffer);
        return submit_buffer(std::move(buffer));
    }
    virtual void revoke_buffer(const void* data) = 0;
    virtual void revoke_all_buffers() = 0;
    virtual void clear_active_buffer_registry() = 0;
    // The oldest completed buffer, waiting at most timeout_ms (0: no wait).
    virtual BufferPtr get_completed_buffer(uint32_t timeout_ms) = 0;
    virtual std::vector<BufferPtr> get_completed_buffers(uint32_t timeout_ms) = 0;
    virtual BufferPtr get_buffer() { return nullptr; }
    virtual int32_t start_acquisition() = 0;
    virtual int32_t stop_acquisition() = 0;
    virtual void wake_waiters() = 0;
    virtual uint64_t get_received_bytes() const = 0;
    virtual uint32_t get_dropped_frame_count() const = 0;
    virtual uint32_t get_completed_buffer_count() const = 0;
    virtual uint32_t get_active_buffer_count() const = 0;
    // Snapshot of the buffers the channel holds ready for data.
    virtual std::vector<BufferPtr> get_active_buffers() const = 0;
    // Buffers a channel let go of in its own stop, for the module to queue again.
    virtual std::vector<BufferPtr> take_released_buffers() { return {}; }
    virtual int get_bound_cpu() const { return -1; }
    virtual int32_t get_pkt_optimal_pkt_size(uint32_t* size) = 0;
    // Configures the camera's stream channel once the device is connected.
    virtual int32_t initialize_stream_channel_config() = 0;
};

// A channel that carries no frames: it does not open, refuses every buffer,
// starts and stops with 0 and never delivers a frame. A reaper waits out its
// time-out while the channel is started (so that a reaping loop does not
// spin) and returns at once otherwise or when the channel stops. The
// channels that cannot stream on this platform build on it.
class CInertStreamChannel : public IStreamChnlProxy
{
public:
    bool open() override { return false; }
    void close() override { stop_acquisition(); }
    bool is_rdma() const override { return false; }
    void set_device(std::weak_ptr<IDeviceBus>) override {}
    int submit_buffer(BufferPtr) override { return submit_result::kRefused; }
    void revoke_buffer(const void*) override {}
    void revoke_all_buffers() override {}
    void clear_active_buffer_registry() override {}
    BufferPtr get_completed_buffer(uint32_t timeout_ms) override
    {
        std::unique_lock<std::mutex> lock(m_wait_mutex);
        if (timeout_ms > 0)
            m_wait_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return !m_started; });
        return nullptr;
    }
    std::vector<BufferPtr> get_completed_buffers(uint32_t timeout_ms) override
    {
        get_completed_buffer(timeout_ms);
        return {};
    }
    int32_t start_acquisition() override
    {
        std::lock_guard<std::mutex> lock(m_wait_mutex);
        m_started = true;
        return 0;
    }
    int32_t stop_acquisition() override
    {
        {
            std::lock_guard<std::mutex> lock(m_wait_mutex);
            m_started = false;
        }
        m_wait_cv.notify_all();
        return 0;
    }
    void wake_waiters() override { m_wait_cv.notify_all(); }
    uint64_t get_received_bytes() const override { return 0; }
    uint32_t get_dropped_frame_count() const override { return 0; }
    uint32_t get_completed_buffer_count() const override { return 0; }
    uint32_t get_active_buffer_count() const override { return 0; }
    std::vector<BufferPtr> get_active_buffers() const override { return {}; }
    int32_t get_pkt_optimal_pkt_size(uint32_t*) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t initialize_stream_channel_config() override { return 0; }

private:
    std::mutex m_wait_mutex;
    std::condition_variable m_wait_cv;
    bool m_started = false;
};

// Transport type 1: there is no filter driver on this platform.
class CFilterDriverChannel final : public CInertStreamChannel
{
};
