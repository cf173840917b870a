// CSocketStreamChannel: the UDP socket stream channel (transport type 2).
//
// Three threads of its own move GVSP datagrams into frame buffers: the
// receive thread takes datagrams off the socket into packet buffers, keeps
// the receive-side loss records and asks the camera to resend lost packets;
// the process thread takes them from the lock-free ring and copies each into
// its frame; the check thread completes frames or times them out and hands
// the buffers to the reapers. Before streaming, the channel points the
// camera's stream channel at its socket and negotiates the packet size.
//
// Lock order: m_frames_mutex before a block's own mutex; m_bus_mutex is the
// innermost lock and is held across the device call. A thread that holds a
// block's lock neither sends to the camera nor takes m_frames_mutex.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gvsp/StreamChannel.h"
#include "schnls/FrameAssembly.h"
#include "schnls/PacketIdSet.h"
#include "schnls/PacketQueue.h"
#include "schnls/ReceiveRing.h"
#include "socket/Socket.h"

enum PacketResendPolicy : uint32_t
{
    NEVER = 0,
    ALWAYS = 1
};

struct SocketStreamStats
{
    std::atomic<uint64_t> frames_completed{0};
    std::atomic<uint64_t> dropped_frames{0};
    std::atomic<uint64_t> underrun_frames{0};
    std::atomic<uint64_t> timeout_frames{0};
    std::atomic<uint64_t> missing_frames{0};
    std::atomic<uint64_t> received_packets{0};
    std::atomic<uint64_t> missing_packets{0};
    std::atomic<uint64_t> error_packets{0};
    std::atomic<uint64_t> resend_requested_packets{0};
    std::atomic<uint64_t> recovered_packets{0};
    std::atomic<uint64_t> duplicate_packets{0};
    std::atomic<uint64_t> received_bytes{0};
    std::atomic<uint64_t> incomplete_frames{0};
    std::atomic<uint64_t> abandoned_resend_frames{0};
    std::atomic<uint64_t> completed_with_resend{0};
    std::atomic<uint64_t> max_queue_size{0};
    std::atomic<uint64_t> packet_pool_free_min{~0ull};
    std::atomic<uint64_t> max_receive_buffer_bytes{0};
    std::atomic<uint64_t> receive_cycles{0};
    std::atomic<uint64_t> cycle_packets{0};
    std::atomic<uint64_t> foreign_packets{0}; // datagrams from another sender than the camera, dropped

    void reset();
};

// Receive-side record of one block: which packets the receive thread saw.
struct FramePacketInfo
{
    PacketIdSet received_ids;
    uint32_t expected_packets = 0;
    uint32_t received_payload = 0;
    uint32_t max_contiguous_id = 0;
    uint32_t n_packet_requests = 0;
    bool has_leader = false;
    bool has_trailer = false;
    bool extended_ids = false;
    bool resend_requested = false;
    bool resend_abandoned = false;
    PacketIdSet requested_ids;
    uint64_t trailer_time_us = 0;
    uint64_t first_seen_us = 0;
    uint64_t last_update_us = 0;
};

// What the receive-side loss records hold: their number, and their bytes
// (the records and their id sets, without the table around them).
struct LossRecordUsage
{
    std::size_t records = 0;
    uint64_t bytes = 0;
};

using PacketRange = std::pair<uint32_t, uint32_t>; // first and last packet id, inclusive
using FrameTracker = std::unordered_map<uint64_t, FramePacketInfo>;

// Signed distance of a new block id from the last one. 16-bit ids are
// compared on the 16-bit circle, one less when the id wrapped past 0
// (which is never sent).
int64_t block_id_distance(uint64_t new_id, uint64_t last_id, bool extended);

class CSocketStreamChannel final : public IStreamChnlProxy
{
public:
    explicit CSocketStreamChannel(const std::string& bind_ip);
    ~CSocketStreamChannel() override;
    CSocketStreamChannel(const CSocketStreamChannel&) = delete;
    CSocketStreamChannel& operator=(const CSocketStreamChannel&) = delete;

    bool open() override;
    void close() override;
    bool is_rdma() const override { return false; }
    void set_device(std::weak_ptr<IDeviceBus> device) override;
    // 0 taken, 1 already held (not queued twice), 2 refused (null buffer or
    // smaller than the payload size).
    int submit_buffer(BufferPtr buffer) override;
    int submit_prepared_buffer(BufferPtr buffer, const std::function<void(const BufferPtr&)>& prepare) override;
    // The caller's memory leaves the library: the channel drops the buffer.
    void revoke_buffer(const void* data) override;
    void revoke_all_buffers() override;
    void clear_active_buffer_registry() override {}
    BufferPtr get_completed_buffer(uint32_t timeout_ms) override;
    std::vector<BufferPtr> get_completed_buffers(uint32_t timeout_ms) override;
    int32_t start_acquisition() override;
    int32_t stop_acquisition() override;
    void wake_waiters() override {}
    uint64_t get_received_bytes() const override { return m_stats.received_bytes.load(); }
    uint32_t get_dropped_frame_count() const override
    {
        return static_cast<uint32_t>(m_stats.dropped_frames.load());
    }
    uint32_t get_completed_buffer_count() const override { return m_ready_buffer_count.load(); }
    uint32_t get_active_buffer_count() const override;
    std::vector<BufferPtr> get_active_buffers() const override { return {}; }
    // Buffers the channel let go of at stop (and too small ones at start).
    std::vector<BufferPtr> take_released_buffers() override;
    int get_bound_cpu() const override { return static_cast<int>(m_bound_cpu); }
    int32_t get_pkt_optimal_pkt_size(uint32_t* size) override;
    int32_t initialize_stream_channel_config() override;

    // Moves a buffer that the channel holds ready to the completed queue as
    // a finished frame; false when it does not hold it or is not acquiring.
    bool complete_buffer(const BufferPtr& buffer);

    bool is_open() const;
    uint16_t local_port() const { return m_local_port.load(); }
    const SocketStreamStats& stats() const { return m_stats; }
    uint64_t missing_packets() const { return m_stats.missing_packets.load(); }
    uint64_t incomplete_frames() const { return m_stats.incomplete_frames.load(); }
    uint32_t frame_retention_time_us() const { return m_frame_retention_time_us.load(); }
    uint64_t timestamp_tick_frequency() const { return m_timestamp_tick_frequency.load(); }
    PacketResendPolicy packet_resend_policy() const { return m_packet_resend_policy.load(); }
    uint32_t release_threshold() const;
    uint64_t packet_queue_pool_size() const { return m_packet_queue_pool_size; }
    // Whether the stream arrives through the receive ring of a packet socket.
    bool uses_receive_ring() const { return m_ring_in_use.load(); }
    // Its size in bytes (0 without one); only while not acquiring.
    uint64_t receive_ring_bytes() const { return m_ring.ring_bytes(); }

    // Settings read from the camera and the configuration.
    void initialize_packet_resend_policy();
    void cache_timestamp_tick_frequency();
    void update_frame_retention_time();
    int32_t init_packet_queue_and_pool_from_user_config();

    // Stream channel registers.
    int32_t get_local_socket_address(uint32_t* address, uint16_t* port);
    int32_t configure_stream_channel_port(uint16_t port);
    int32_t configure_stream_channel_destination_address(uint32_t address);
    int32_t configure_stream_channel_packet_size(uint32_t packet_size);
    int32_t configure_stream_channel_packet_delay(uint64_t delay_ns);
    void verify_stream_channel_configuration();

    // Packet-size negotiation.
    void get_scps_packet_size_bounds(uint32_t& min, uint32_t& max, uint32_t& inc);
    uint32_t auto_scps_packet_size(uint32_t min, uint32_t max, uint32_t inc);
    bool test_packet_check(uint32_t packet_size);
    // The camera's own packet size: SCPS0, else its GevSCPSPacketSize; 0
    // when neither can be read.
    uint32_t camera_packet_size();
    // How long one try of a test waits for the test packet (1000 ms).
    void set_test_packet_wait_ms(uint32_t wait_ms) { m_test_packet_wait_ms.store(wait_ms); }

    // Device access through the weak device reference; -10001 when gone.
    int32_t send_write_reg_command(uint32_t address, uint32_t value);
    int32_t send_read_reg_command(uint32_t address, uint32_t* value);
    int32_t get_integer_feature_value(const char* name, int64_t* value);
    int32_t get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max);
    int32_t get_integer_feature_increment(const char* name, int64_t* inc);
    int32_t get_float_feature_value(const char* name, double* value);
    int32_t execute_command(const char* name);

    // Expected packet count of a block from its first packet (leader or
    // payload: from the payload size; trailer: its packet id + 1); 0 when
    // it cannot tell.
    uint32_t compute_expected_packets(const uint8_t* packet, std::size_t length, uint64_t buffer_size) const;

    // Receive-side loss records and resend requests (receive thread).
    void detect_packet_loss_in_receive_thread(uint64_t block_id, uint32_t packet_id, uint64_t now_us,
                                              FrameTracker& tracker, const uint8_t* packet, std::size_t length);
    std::vector<PacketRange> find_missing_ranges(const FramePacketInfo& info) const;
    std::vector<PacketRange> filter_unrequested_ranges(const FramePacketInfo& info,
                                                       const std::vector<PacketRange>& ranges) const;
    bool try_request_resend(uint64_t block_id, FramePacketInfo& info, bool extended);
    // The loss records kept from the last acquisition; only while not
    // acquiring (nothing while the receive thread still works).
    LossRecordUsage loss_record_usage();

    // The packet hand-over (receive thread).
    // wake: the process thread is woken now if it sleeps (a frame ended or
    // the stream paused); otherwise only once enough packets wait.
    void flush_received_packet_batch(std::vector<ReceivedPacket>& batch, uint64_t& size_before,
                                     uint64_t& size_after, bool wake = true);
    PacketQueue& packet_queue() { return m_packet_queue; }
    PacketBufferPool& packet_pool() { return m_packet_pool; }

    static uint64_t now_us();

private:
    // Thread bodies.
    void receive_thread();
    void process_thread();
    void check_thread();
    // Packet buffers the receive thread holds for its next receive.
    struct ReceiveStash
    {
        uint32_t indices[256];
        std::size_t held = 0;
        void give_back(PacketBufferPool& pool);
    };
    // One receive from the UDP socket, of every datagram waiting (up to 256).
    // Returns the number of datagrams taken.
    std::size_t receive_batch(int socket, std::vector<ReceivedPacket>& batch, ReceiveStash& stash,
                              uint64_t& size_before, uint64_t& size_after);
    // One block of the receive ring: each datagram is assembled into its
    // frame by this thread, straight from the block, which then goes back to
    // the kernel.
    void receive_ring_block();
    // The receive thread's checks of one datagram and its loss records;
    // fills the record's header fields, false when the datagram is dropped.
    bool accept_datagram(const uint8_t* data, std::size_t size, uint32_t sender_ipv4, ReceivedPacket& out);
    // Gives a datagram's buffer back to the packet buffer pool.
    void release_packet(const ReceivedPacket& packet);
    // Opens the receive ring when the process may (at a start, threads idle).
    void open_receive_ring();
    // What the process thread carries from one packet of a batch to the
    // next: the block it holds locked, and the counts and the check request
    // it hands on once per batch.
    struct ProcessBatch
    {
        std::shared_ptr<FrameAssembly> frame;
        std::unique_lock<std::mutex> lock; // of frame->mutex
        uint64_t now = 0;
        uint64_t packets = 0;
        uint64_t bytes = 0;
        bool wake_check = false;
        bool older_frames = false; // other blocks were open at the last look-up
        // Packet buffers done with, given back to the pool together.
        uint32_t released[64];
        std::size_t released_count = 0;
        void give_back(CSocketStreamChannel& channel, uint32_t index);
        void release_all(CSocketStreamChannel& channel);
        void finish(CSocketStreamChannel& channel);
    };
    void wake_process_thread();
    // Ends the receive thread's wait inside its receive from the socket.
    void wake_receive_thread();
    void process_gvsp_packet(const ReceivedPacket& packet, ProcessBatch& batch);
    // The ring walker's hand-over of one accepted datagram to frame assembly
    // (dropped while no acquisition runs).
    void assemble(const ReceivedPacket& packet, ProcessBatch& work);
    void log_performance_stats(uint64_t size_before, uint64_t size_after, const char* thread_name);

    // Frame assembly (process thread, check thread, start and stop).
    std::shared_ptr<FrameAssembly> find_or_create_frame(const uint8_t* packet, std::size_t length,
                                                        uint64_t block_id);
    bool process_leader_packet(FrameAssembly& frame, const uint8_t* packet, std::size_t length,
                               uint32_t packet_id);
    bool process_payload_packet(FrameAssembly& frame, const uint8_t* data, std::size_t size, uint64_t block_id,
                                uint32_t packet_id);
    bool process_trailer_packet(FrameAssembly& frame, uint64_t block_id, uint32_t packet_id);
    void check_frame_completion(uint64_t now);
    void complete_frame_to_output_locked(FrameAssembly& frame);
    void close_frame(FrameAssembly& frame);
    // Counts a block given up (timed out or released) in the loss statistics.
    void count_lost_packets(const FrameAssembly& frame);
    bool should_release_oldest_frame() const;
    bool release_oldest_incomplete_frame_if_needed(uint64_t block_id);
    bool is_discarded_frame(uint64_t block_id) const;
    void record_discarded_frame(uint64_t block_id, bool extended);
    void prune_discarded_frame_ids(bool extended);
    void flush_frames();
    void drain_packet_queue();
    void wait_for_process_idle();
    // Waits (at most kWorkersIdleWaitMs) until the receive and the process
    // thread hold no work of an acquisition; false when they still do.
    bool wait_for_workers_idle();
    static constexpr int kWorkersIdleWaitMs = 2000;
    void drain_socket_receive_buffer();
    void deliver_locked(const BufferPtr& buffer);

    // Resend helpers (receive thread).
    void resend_skipped_frames(uint64_t block_id, FrameTracker& tracker);
    void cleanup_expired_frame_packet_info(uint64_t block_id, uint64_t now_us, FrameTracker& tracker);
    // Makes room for a new record: drops the one longest without news.
    void drop_stalest_loss_record(FrameTracker& tracker);
    void request_resend_on_gap(uint64_t block_id, bool gap, bool extended, FramePacketInfo& info);
    void resend_on_trailer(uint64_t block_id, uint32_t packet_id, uint64_t now_us, bool extended,
                           FramePacketInfo& info, FrameTracker& tracker);
    void send_resend_gaps(uint64_t block_id, FramePacketInfo& info, bool extended,
                          const std::vector<PacketRange>& ranges);
    void send_packet_resend_request(uint64_t block_id, uint32_t first, uint32_t last, bool extended);
    void abandon_frame_resend(uint64_t block_id, FramePacketInfo& info);
    // Flags the block's frame as given up for resends.
    void mark_resend_ratio_reached(uint64_t block_id);
    // Sends the requests and flags the frames that the loss records put off
    // while the ring walker could hold a block's lock.
    void run_loss_actions();

    int32_t run_stream_channel_config();
    // Whether a datagram's sender is the camera (any sender while the
    // camera's address is unknown).
    bool from_camera(uint32_t sender_ipv4) const;
    uint32_t camera_ipv4();
    // Reads the payload size and checks the held buffers before a start.
    void prepare_for_start();
    uint64_t payload_size_from_image_format();
    void set_flag(std::atomic<bool>& flag, bool value, std::mutex& mutex, std::condition_variable& cv);
    // Creates a worker thread once; false (logged) when it cannot be made.
    bool ensure_thread(std::thread& thread, std::atomic<bool>& started, std::atomic<bool>& exit_flag,
                       void (CSocketStreamChannel::*body)(), const char* name);

    const std::string m_bind_ip;
    std::unique_ptr<sock::CSocketModule> m_socket_module;
    std::atomic<int> m_socket_handle{sock::kInvalidSocket}; // read by the worker threads
    std::atomic<uint16_t> m_local_port{0};
    bool m_is_opened = false;
    std::string m_firewall_rule_name;
    std::atomic<bool> m_acquisition_active{false};
    mutable std::mutex m_state_mutex;

    std::thread m_receive_thread;
    std::atomic<bool> m_receive_thread_started{false};
    std::atomic<bool> m_is_receiving{false};
    std::atomic<bool> m_receive_thread_exit{false};
    std::atomic<bool> m_receive_idle{true}; // between acquisitions, holding no packet
    std::mutex m_receive_mutex;
    std::condition_variable m_receive_cv;
    FrameTracker m_frame_tracker;        // receive thread only while acquiring
    uint64_t m_last_seen_block_id = ~0ull; // receive thread only while acquiring
    bool m_receive_awaits_leader = false;  // receive thread only while acquiring
    FramePacketInfo* m_tracked_info = nullptr; // the record of m_tracked_block in m_frame_tracker
    uint64_t m_tracked_block = 0;
    // A resend request (first..last) or a frame given up (abandon), put off
    // by the loss records while m_defer_loss_actions is set (receive thread
    // only).
    struct LossAction
    {
        uint64_t block_id;
        uint32_t first;
        uint32_t last;
        uint64_t dt_us;
        bool extended;
        bool abandon;
    };
    std::vector<LossAction> m_loss_actions;
    bool m_defer_loss_actions = false;
    uint32_t m_bound_cpu = 0xFFFFFFFF;

    std::thread m_process_thread;
    std::atomic<bool> m_process_thread_started{false};
    std::atomic<bool> m_process_thread_exit{false};
    std::mutex m_process_mutex;
    std::condition_variable m_process_cv;
    std::atomic<bool> m_process_idle{true};
    std::atomic<bool> m_process_waiting{false}; // asleep on m_process_cv for packets
    PacketQueue m_packet_queue;
    PacketBufferPool m_packet_pool;
    CReceiveRing m_ring;                // opened at the first start when the process may
    bool m_ring_tried = false;          // the opening was tried (once per channel)
    std::atomic<bool> m_ring_in_use{false};

    std::thread m_check_thread;
    std::atomic<bool> m_check_thread_started{false};
    std::atomic<bool> m_check_thread_exit{false};
    std::atomic<bool> m_check_requested{false};
    std::mutex m_check_mutex;
    std::condition_variable m_check_cv;

    mutable std::mutex m_frames_mutex; // buffer queues, block table and the sets below
    std::condition_variable m_output_cv;
    std::deque<BufferPtr> m_available_buffers;
    std::deque<BufferPtr> m_completed_buffers;
    std::vector<BufferPtr> m_released_buffers;        // let go at stop, for the stream module
    std::unordered_set<const CBuffer*> m_held_buffers; // every buffer the channel references
    std::atomic<uint32_t> m_ready_buffer_count{0};
    std::unordered_map<uint64_t, std::shared_ptr<FrameAssembly>> m_frames;
    std::deque<uint64_t> m_frame_order;
    std::unordered_set<const CBuffer*> m_registered_buffers;
    std::unordered_set<uint64_t> m_discarded_frame_ids;
    std::atomic<PacketResendPolicy> m_packet_resend_policy{ALWAYS};
    const double m_resend_request_ratio = 0.1;
    std::atomic<uint32_t> m_frame_retention_time_us{50000};
    uint32_t m_release_threshold = 4;
    std::atomic<uint32_t> m_scps_packet_size{16384};
    const uint32_t m_socket_receive_buffer_size = 50331648;
    const uint64_t m_packet_delay_ns = 0;
    uint64_t m_packet_queue_pool_size = DEFAULT_PACKET_QUEUE_POOL_SIZE;
    SocketStreamStats m_stats;
    uint64_t m_last_frame_id = 0;
    // Written by stop under m_frames_mutex; the receive thread reads it
    // without that lock while a batch still runs out after a stop.
    std::atomic<uint64_t> m_resume_frame_id{0};
    std::atomic<bool> m_discard_stale_frames{false};
    bool m_last_frame_extended = false;
    uint64_t m_last_check_block_id = ~0ull;
    bool m_first_packet_pending = true;
    std::atomic<uint64_t> m_timestamp_tick_frequency{0};
    std::atomic<bool> m_submit_check_pending{true};
    std::atomic<bool> m_stream_config_initialized{false};
    std::atomic<uint64_t> m_payload_size{0};
    std::atomic<uint32_t> m_camera_ipv4{0}; // sender filter, 0 = unknown
    std::atomic<uint32_t> m_test_packet_wait_ms{1000};

    std::mutex m_bus_mutex; // guards m_bus; innermost lock
    std::weak_ptr<IDeviceBus> m_bus;
};
