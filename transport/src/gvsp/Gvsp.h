// CGvspModule: the stream half of one device. Owns the buffer pool and the
// stream channel of the device's transport type, keeps the channel supplied
// with free buffers from its submit thread, starts and stops the stream and
// hands completed frames to the caller as GEV_FRAME_INFO records.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"
#include "gvsp/StreamChannel.h"

class IDeviceBus;

// What the device reads from the camera for the stream: handed over with
// every payload computation.
struct GEV_STREAM_LAYOUT
{
    uint32_t chunk_count = 0;
    uint32_t chunk_size = 0;
    uint32_t pixel_format = 0;
    uint32_t gige_mode = 1;
    uint32_t segments_per_buffer = 1;
};

// Whether a transport type names a stream channel this module can build.
inline bool is_known_transport_type(uint32_t type)
{
    return type <= 2;
}

class CGvspModule
{
public:
    // Throws std::runtime_error "open gvsp module failed" when the channel
    // for the type (0 RDMA, 1 filter driver, 2 UDP socket) cannot be made.
    CGvspModule(uint32_t transport_type, const std::string& bind_ip);
    ~CGvspModule();
    CGvspModule(const CGvspModule&) = delete;
    CGvspModule& operator=(const CGvspModule&) = delete;

    // Gives the channel the device and opens it. A run-time error drops the
    // channel and the pool and is thrown on.
    bool initialize(std::weak_ptr<IDeviceBus> device);
    int32_t initialize_stream_channel_config();
    void set_stream_info(const GEV_STREAM_LAYOUT& layout);
    // -10022 while streaming; -10001 for a type other than 0, 1, 2 (nothing
    // changes then); the same type: 0 without change.
    int32_t set_transport_type(uint32_t type);
    int32_t set_frame_buffer_num(uint32_t count, uint64_t buffer_size, uint64_t raw_data_size,
                                 uint32_t default_width, uint32_t default_height);
    int32_t register_buffer(void* data, uint64_t size, uint64_t raw_data_size, uint32_t default_width,
                            uint32_t default_height);
    // -10022 while streaming; otherwise the channel forgets the buffer and
    // the pool's result is returned (-10002 for a buffer it does not hold).
    int32_t unregister_buffer(void* data);
    int32_t start_acquisition();
    int32_t stop_acquisition();
    int32_t reap_frame_buffer(GEV_FRAME_INFO* frame, uint32_t timeout_ms);
    int32_t release_buffer(const GEV_FRAME_INFO* frame);
    int32_t get_pkt_optimal_pkt_size(uint32_t* size);

    uint32_t transport_type() const { return m_transport_type.load(); }
    bool streaming() const { return m_streaming.load(); }
    bool has_channel() const;
    // Statistics of the current acquisition, read without the module's mutex.
    uint64_t total_frames() const { return m_total_frames.load(); }
    uint64_t dropped_frames() const { return m_dropped_frames.load(); }
    uint64_t last_frame_id() const { return m_last_frame_id.load(); }
    uint64_t channel_received_bytes() const;
    uint32_t channel_lost_frames() const;
    uint64_t channel_missing_packets() const;
    uint64_t channel_incomplete_frames() const;
    CBufferManager* buffer_manager() { return m_buffer_manager.get(); }
    IStreamChnlProxy* channel() const { return current_channel().get(); }

    // Counts a reaped buffer's frame and its drops (reap runs it for every
    // frame it hands out).
    void validate_and_update_frame_buffer(const BufferPtr& buffer);

    // Frame-id classes of the drop statistics.
    enum class FrameClass
    {
        First,
        InOrder,
        Duplicate,
        GoingBack,
        AbnormalJump,
        Drop
    };

private:
    // The submit thread's view of one pass.
    struct SubmitContext
    {
        uint32_t active = 0;
        uint32_t input = 0;
        uint32_t total = 0;
        uint32_t submitted = 0;
        uint32_t idle_count = 0;
    };

    std::unique_ptr<IStreamChnlProxy> create_stream_channel(uint32_t type) const;
    // The channel for the paths that do not take m_mutex (reap, give back,
    // submit thread, statistics); they keep it alive while they use it.
    std::shared_ptr<IStreamChnlProxy> current_channel() const { return std::atomic_load(&m_channel); }
    int32_t create_worker_threads();
    void stop_submit_thread();
    void submit_thread_func();
    uint32_t handle_buffer_submit(SubmitContext& context);
    uint32_t submit_buffers(uint32_t count);
    void handle_idle_state(SubmitContext& context);
    uint32_t available_slots(uint32_t active) const;

    void process_frame_status(FrameClass kind, uint64_t frame_id, uint64_t last, uint64_t diff);
    uint64_t frame_id_of(const BufferPtr& buffer);
    void get_frame_info_from_buffer(const BufferPtr& buffer, GEV_FRAME_INFO* frame);
    bool try_submit_on_release(const void* data);

    mutable std::mutex m_mutex; // serialises start, stop, transport change and buffer set-up
    std::atomic<uint32_t> m_transport_type;
    const std::string m_bind_ip;
    std::weak_ptr<IDeviceBus> m_device; // given at initialize, handed to rebuilt channels
    // Owned; replaced only under m_mutex, with atomic shared-pointer operations.
    std::shared_ptr<IStreamChnlProxy> m_channel;
    std::unique_ptr<CBufferManager> m_buffer_manager; // owned
    std::thread m_submit_thread;                      // created at the first start
    std::atomic<bool> m_streaming{false};
    std::atomic<bool> m_exit{false};
    std::atomic<uint64_t> m_total_frames{0};
    std::mutex m_submit_mutex; // guards the submit thread's wait
    std::condition_variable m_submit_cv;
    bool m_submit_thread_created = false;
    std::atomic<uint64_t> m_last_frame_id{0};
    std::atomic<uint64_t> m_dropped_frames{0};
    std::atomic<uint32_t> m_default_width{0};
    std::atomic<uint32_t> m_default_height{0};
    std::atomic<uint32_t> m_pixel_format{0};
    std::atomic<uint32_t> m_gige_mode{1};
    std::atomic<uint32_t> m_segments_per_buffer{1};
};

// The class of a frame id against the last one and the difference used for
// counting. 16-bit GVSP block ids are compared in 16-bit arithmetic, in
// which id 0 never occurs (65535 is followed by 1).
struct FrameIdStep
{
    CGvspModule::FrameClass kind;
    uint64_t diff;
};
FrameIdStep classify_frame_id(uint64_t frame_id, uint64_t last, uint64_t step, bool sixteen_bit);
