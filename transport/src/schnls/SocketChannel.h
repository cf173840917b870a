// CSocketStreamChannel: the UDP socket stream channel (transport type 2).
// This is its frame: the stream socket, the queue of buffers ready for data,
// the queue of completed frames with the reapers' wait, the statistics and
// the packet size read from the camera. GVSP reception and frame assembly
// feed it through complete_buffer().
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "gvsp/StreamChannel.h"
#include "socket/Socket.h"

class CSocketStreamChannel final : public IStreamChnlProxy
{
public:
    explicit CSocketStreamChannel(const std::string& bind_ip);
    ~CSocketStreamChannel() override;

    bool open() override;
    void close() override;
    bool is_rdma() const override { return false; }
    void set_device(std::weak_ptr<IDeviceBus> device) override;
    int submit_buffer(BufferPtr buffer) override;
    // The caller's memory leaves the library: the channel drops the buffer.
    void revoke_buffer(const void* data) override;
    void revoke_all_buffers() override;
    void clear_active_buffer_registry() override {}
    BufferPtr get_completed_buffer(uint32_t timeout_ms) override;
    std::vector<BufferPtr> get_completed_buffers(uint32_t timeout_ms) override;
    int32_t start_acquisition() override;
    int32_t stop_acquisition() override;
    void wake_waiters() override {}
    uint64_t get_received_bytes() const override { return m_received_bytes.load(); }
    uint32_t get_dropped_frame_count() const override { return m_dropped_frames.load(); }
    uint32_t get_completed_buffer_count() const override;
    uint32_t get_active_buffer_count() const override;
    std::vector<BufferPtr> get_active_buffers() const override { return {}; }
    int32_t get_pkt_optimal_pkt_size(uint32_t* size) override;
    int32_t initialize_stream_channel_config() override;

    // Moves a buffer that the channel holds to the completed queue and wakes
    // one reaper; false when the channel does not hold it or is not receiving.
    bool complete_buffer(const BufferPtr& buffer);
    // Buffers the channel lets go of at stop, for the stream module to queue again.
    std::vector<BufferPtr> take_released_buffers() override;

    uint64_t missing_packets() const { return m_missing_packets.load(); }
    uint64_t incomplete_frames() const { return m_incomplete_frames.load(); }
    bool is_open() const;
    uint16_t local_port() const;

private:
    const std::string m_bind_ip;
    mutable std::mutex m_device_mutex; // guards m_device; innermost lock
    std::weak_ptr<IDeviceBus> m_device;

    mutable std::mutex m_mutex; // guards the socket and the three buffer queues
    std::condition_variable m_completed_cv;
    std::unique_ptr<sock::CSocketModule> m_socket;
    std::deque<BufferPtr> m_available; // submitted, waiting for a frame
    std::deque<BufferPtr> m_completed; // completed, waiting for a reaper
    std::vector<BufferPtr> m_released; // let go at stop, not yet collected
    bool m_receiving = false;

    std::atomic<uint32_t> m_packet_size{1500};
    std::atomic<uint64_t> m_received_bytes{0};
    std::atomic<uint32_t> m_dropped_frames{0};
    std::atomic<uint64_t> m_missing_packets{0};
    std::atomic<uint64_t> m_incomplete_frames{0};
};
