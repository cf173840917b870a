// IStreamChnlProxy: the stream channel that moves image data from the camera
// into frame buffers. The stream module owns exactly one, chosen by the
// transport type: the UDP socket channel, the RDMA channel, or the
// filter-driver stub below. Channels reach the device only through a weak
// IDeviceBus reference and never keep it alive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"

class IDeviceBus;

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
// starts and stops with 0 and never delivers a frame. The channels that
// cannot stream on this platform build on it.
class CInertStreamChannel : public IStreamChnlProxy
{
public:
    bool open() override { return false; }
    void close() override {}
    bool is_rdma() const override { return false; }
    void set_device(std::weak_ptr<IDeviceBus>) override {}
    int submit_buffer(BufferPtr) override { return submit_result::kRefused; }
    void revoke_buffer(const void*) override {}
    void revoke_all_buffers() override {}
    void clear_active_buffer_registry() override {}
    BufferPtr get_completed_buffer(uint32_t) override { return nullptr; }
    std::vector<BufferPtr> get_completed_buffers(uint32_t) override { return {}; }
    int32_t start_acquisition() override { return 0; }
    int32_t stop_acquisition() override { return 0; }
    void wake_waiters() override {}
    uint64_t get_received_bytes() const override { return 0; }
    uint32_t get_dropped_frame_count() const override { return 0; }
    uint32_t get_completed_buffer_count() const override { return 0; }
    uint32_t get_active_buffer_count() const override { return 0; }
    std::vector<BufferPtr> get_active_buffers() const override { return {}; }
    int32_t get_pkt_optimal_pkt_size(uint32_t*) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t initialize_stream_channel_config() override { return 0; }
};

// Transport type 1: there is no filter driver on this platform.
class CFilterDriverChannel final : public CInertStreamChannel
{
};
