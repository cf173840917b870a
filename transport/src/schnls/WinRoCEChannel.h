// CWinRoceStreamChannel: the stream channel of transport type 0. The camera
// writes whole frames (chunks included) into registered host memory over
// RDMA (RoCE) through NetworkDirect: every frame buffer is registered once
// (a cached memory region) and posted as one receive on the queue pair; a
// polling thread takes the finished receives from the completion queue and
// queues the buffers for the stream module. The host is the passive side of
// the connection: it listens on port 7174 of its bind address, tells the
// camera to connect (register 0x0100) and accepts only the camera.
//
// Where NetworkDirect cannot start (no provider serves an address), open()
// throws and the device using the channel is not created.
//
// Threads: the stream module calls open, close, start_acquisition,
// stop_acquisition and revoke_all_buffers one at a time; submit_buffer runs
// on the submit thread and on releasing threads at once; get_completed_buffer
// on reaping threads. Beside them run the polling thread, the warm-up thread
// and the camera trigger task. Lock order: m_mr_cache_mutex before
// m_active_buffers_mutex; m_completed_mutex and m_poll_mutex alone;
// m_bus_mutex innermost.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "NetworkDirect.h"
#include "gvsp/StreamChannel.h"
#include "utility/Elapsed.h"

// The channel's own failure status for a NetworkDirect step; never leaves the channel.
constexpr int32_t kRdmaChannelFailure = -13001;
constexpr uint16_t kRdmaListenPort = 7174;
constexpr uint32_t kRdmaWarmupBufferSize = 32768;
constexpr std::size_t kRdmaMrCacheLimit = 10000;
// The camera's register that switches the frame transfer on (1) and off (0).
constexpr uint32_t kRegTransferSwitch = 0x0104;

// Polling times derived from the frame period P (µs; 0 reads as 1000).
namespace rdma_poll {
uint32_t period_or_default(uint32_t period_us);
uint32_t floor_us(uint32_t period_us); // P / 4 within 8..100
uint32_t base_us(uint32_t period_us);  // max(P / 2, floor)
// The interval after the k-th empty poll in a row.
uint32_t backoff_us(uint32_t k, uint32_t period_us, bool buffers_posted);
// P from a frame rate; 0 when the rate is not usable.
uint32_t period_from_rate(double frames_per_second);
} // namespace rdma_poll

namespace rdma_detail {
// A NetworkDirect result as the unsigned number the log lines print.
inline uint32_t hex(ND_RESULT status)
{
    return static_cast<uint32_t>(status);
}
} // namespace rdma_detail

// The CPU for the polling thread of the channel that takes instance number
// `instance` in process `pid` on a machine with `cpus` processors: CPU 0
// only on a one-processor machine.
int rdma_polling_cpu(uint32_t instance, uint32_t pid, int cpus);
// Whether an "EnableCpuAffinity" setting leaves the CPU binding on.
bool cpu_affinity_setting_enabled(const std::string& text);

// One provider operation's overlapped record with its own auto-reset event.
struct NdOperation
{
    NdOperation();
    ~NdOperation();
    NdOperation(const NdOperation&) = delete;
    NdOperation& operator=(const NdOperation&) = delete;
    bool valid() const { return overlapped.hEvent != nullptr; }
    OVERLAPPED overlapped;
};

class CWinRoceStreamChannel final : public IStreamChnlProxy
{
public:
    // Throws std::runtime_error when an event cannot be created.
    CWinRoceStreamChannel(const std::string& bind_ip, const std::string& device_name);
    ~CWinRoceStreamChannel() override;
    CWinRoceStreamChannel(const CWinRoceStreamChannel&) = delete;
    CWinRoceStreamChannel& operator=(const CWinRoceStreamChannel&) = delete;

    // Throws std::runtime_error when NetworkDirect or the adapter cannot be used.
    bool open() override;
    void close() override;
    bool is_rdma() const override { return true; }
    void set_device(std::weak_ptr<IDeviceBus> device) override;
    // 0 taken, 1 already posted, 2 refused. Thread-safe.
    int submit_buffer(BufferPtr buffer) override;
    int submit_prepared_buffer(BufferPtr buffer, const std::function<void(const BufferPtr&)>& prepare) override;
    void revoke_buffer(const void* data) override;
    void revoke_all_buffers() override;
    void clear_active_buffer_registry() override;
    // Empty once the acquisition stops or the channel closes, whatever the timeout.
    BufferPtr get_completed_buffer(uint32_t timeout_ms) override;
    std::vector<BufferPtr> get_completed_buffers(uint32_t timeout_ms) override;
    int32_t start_acquisition() override;
    int32_t stop_acquisition() override;
    void wake_waiters() override;
    uint64_t get_received_bytes() const override { return m_completed_bytes.load(); }
    uint32_t get_dropped_frame_count() const override { return m_error_event_count.load(); }
    uint32_t get_completed_buffer_count() const override { return m_completed_count.load(); }
    uint32_t get_active_buffer_count() const override { return m_active_buffer_count.load(); }
    std::vector<BufferPtr> get_active_buffers() const override;
    std::vector<BufferPtr> take_released_buffers() override;
    int get_bound_cpu() const override { return m_bound_cpu.load(); }
    int32_t get_pkt_optimal_pkt_size(uint32_t*) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t initialize_stream_channel_config() override { return 0; }

    // Camera access (each call holds m_bus_mutex across the device call).
    int32_t send_write_reg_command(uint32_t address, uint32_t value);
    int32_t execute_command(const std::string& name);
    int32_t get_float_feature_value(const std::string& name, double* value);
    int32_t configure_stream_channel_destination_address(uint32_t address);
    // Writes SCDA0 from the bind address (0 when empty); -10009 for an invalid one.
    int32_t write_stream_destination();
    static bool should_enable_cpu_affinity();

    // Memory-region cache (thread-safe); buffers are keyed by address and size.
    IND2MemoryRegion* get_or_create_mr(void* buffer, uint64_t size);
    void release_mr(void* buffer, uint64_t size);
    // Removes every region of the address, whatever its use count.
    void release_mr_force(const void* buffer);
    bool post_receive_wr(void* buffer, uint64_t size, IND2MemoryRegion* region);
    BufferPtr handle_completed_buffer(void* context);

    struct CompletionErrorEvent
    {
        void* buffer;
        uint64_t bytes;
        int32_t status;
    };
    void handle_error_event(const CompletionErrorEvent& event);

    // Polling.
    void update_poll_interval_from_frame_rate();
    void update_idle_backoff();
    void notify_poll_thread();
    uint32_t get_active_wait_us() const;
    uint32_t get_idle_wait_ms() const;

    // Observations for tests and statistics.
    uint32_t poll_interval_us() const { return m_poll_interval_us.load(); }
    uint32_t frame_period_us() const { return m_frame_period_us.load(); }
    uint32_t idle_poll_count() const { return m_idle_poll_count.load(); }
    uint64_t posted_receives() const { return post_recv.load(); }
    std::size_t mr_cache_size() const;
    std::size_t idle_mr_count() const;
    uint64_t mr_use_count(const void* buffer, uint64_t size) const;
    bool polling_thread_running() const { return m_poll_thread_created.load(); }
    int thread_priority() const { return m_thread_priority.load(); }
    bool connected() const { return m_is_connected.load(); }
    bool warmup_done() const { return m_warmup_done.load(); }
    // Last drain: completions taken, empty-poll threshold reached, whether it timed out.
    struct DrainReport
    {
        uint64_t total = 0;
        uint32_t threshold = 0;
        uint32_t empty_polls = 0;
        bool timed_out = false;
    };
    DrainReport last_drain() const;
    void drain_completion_queue();

private:
    struct ActiveBufferEntry
    {
        BufferPtr buffer;
        IND2MemoryRegion* region = nullptr;
        uint64_t size = 0;
        bool cancelled = false;
    };
    struct MrKey
    {
        uintptr_t address;
        uint64_t size;
        bool operator==(const MrKey& other) const { return address == other.address && size == other.size; }
    };
    struct MrKeyHash
    {
        std::size_t operator()(const MrKey& key) const
        {
            return std::hash<uintptr_t>()(key.address) ^ (std::hash<uint64_t>()(key.size) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct MrCacheEntry
    {
        IND2MemoryRegion* region = nullptr;
        bool registered = false;
    };
    struct WarmupLeftover
    {
        BufferPtr buffer;
        IND2MemoryRegion* region;
    };

    int32_t initialize();
    // The adapter's information (InfoVersion 2, 96 bytes).
    ND_RESULT query_adapter(ND2_ADAPTER_INFO* info) const;
    static void print_available_addresses();

    // NetworkDirect resources.
    int32_t create_memory_region(IND2MemoryRegion** region);
    int32_t create_completion_queue(uint32_t depth);
    int32_t create_connector();
    int32_t create_queue_pair(uint32_t receive_depth, uint32_t initiator_depth);
    int32_t create_listener();
    void destroy_qp();
    void cleanup_resources();
    // Deregisters with the operation's record, waiting when it is pending.
    static ND_RESULT deregister_region(IND2MemoryRegion* region, NdOperation& operation);
    static ND_RESULT register_region(IND2MemoryRegion* region, const void* buffer, uint64_t size,
                                     NdOperation& operation);

    // Connection.
    int32_t bind_listener(const sockaddr_in& address);
    int32_t listen_on_socket();
    int32_t get_connection_request(uint32_t timeout_ms);
    int32_t accept_connection(uint32_t inbound_read_limit);
    bool peer_is_camera();
    int32_t establish_connection();
    int32_t trigger_camera_connection();
    void disconnect();
    bool ensure_qp_and_connection();
    void release_connection_objects();

    // Memory-region cache; the caller holds m_mr_cache_mutex.
    void prune_mr_cache_locked();
    bool deregister_and_erase_mr_cache_entry_locked(const MrKey& key);
    void remove_from_idle_locked(const MrKey& key);
    // Takes a cancelled or failed entry out of the registry; its region use
    // is released after the registry is unlocked.
    bool take_entry(void* context, ActiveBufferEntry* taken);
    // A buffer the channel let go of without a frame: the module takes it
    // back with take_released_buffers.
    void give_back(BufferPtr buffer);

    // Polling thread.
    void start_polling_thread();
    void stop_polling_thread();
    void join_polling_thread();
    void poll_thread_function();
    bool poll_and_process_completions();
    void process_completion_results(const ND2_RESULT* results, uint32_t count);
    void wait_for_poll_work_us(uint32_t us);
    void wait_for_poll_work_ms(uint32_t ms);
    void wait_for_poll_work(std::chrono::microseconds time);
    void set_cpu_affinity();
    void set_thread_priority();

    // Warm-up.
    void perform_warmup_if_needed();
    int32_t perform_receive_warmup();
    void start_warmup_thread();
    void stop_warmup_thread();
    void warmup_thread_function();
    void check_mtu_info();
    bool release_warmup_leftover(void* context);
    void release_warmup_leftovers();

    const std::string m_device_name;
    const std::string m_bind_ip;
    HANDLE m_overlapped_file = nullptr;
    // The NetworkDirect objects: created by open and the connection, used
    // by the threads above; replaced only while no polling or warm-up runs.
    IND2Adapter* m_adapter = nullptr;
    IND2MemoryRegion* m_global_mr = nullptr;
    std::atomic<IND2CompletionQueue*> m_cq{nullptr};
    std::atomic<IND2QueuePair*> m_qp{nullptr};
    IND2Connector* m_connector = nullptr;
    IND2Listener* m_listener = nullptr;
    // One overlapped record per kind of operation, so that no two
    // operations share one.
    NdOperation m_op_connect;    // GetConnectionRequest
    NdOperation m_op_accept;     // Accept
    NdOperation m_op_disconnect; // Disconnect
    NdOperation m_op_global_mr;  // the global region's deregistration
    NdOperation m_op_cache;      // (de)registrations of the cache, under m_mr_cache_mutex
    std::atomic<bool> m_is_open{false};
    std::atomic<bool> m_is_connected{false};
    std::atomic<bool> m_acquisition_stopped{false};
    std::atomic<bool> m_acquiring{false}; // between start and stop: reapers may wait
    uint32_t m_initiator_queue_depth = 1000;
    uint32_t m_receive_queue_depth = 1000;
    uint32_t m_inbound_read_limit = 0;
    uint64_t m_max_fragment_size = 16384;
    uint64_t m_mtu_size = 4096;
    std::mutex m_connection_mutex; // one connection handshake at a time

    mutable std::mutex m_active_buffers_mutex; // guards m_active_buffers
    std::unordered_map<uintptr_t, ActiveBufferEntry> m_active_buffers;
    std::atomic<uint32_t> m_active_buffer_count{0};
    std::mutex m_released_mutex; // guards m_released_buffers
    std::vector<BufferPtr> m_released_buffers; // taken out after an error, not posted again
    uint64_t m_last_buffer_size = 0;

    std::thread m_poll_thread;
    std::atomic<bool> m_poll_exit{false};
    std::mutex m_poll_mutex; // the polling thread's waits
    std::condition_variable m_poll_cv;
    std::atomic<bool> m_poll_thread_created{false};
    std::atomic<bool> m_polling_active{false};
    std::atomic<bool> m_poll_wake_pending{false};
    std::atomic<bool> m_poll_waiting{false};
    std::atomic<bool> m_poll_parked{false}; // waiting for activation, not polling
    std::atomic<int> m_poll_tid{0};

    mutable std::mutex m_completed_mutex; // guards m_completed_queue
    std::condition_variable m_completed_cv;
    std::deque<BufferPtr> m_completed_queue;
    std::atomic<uint32_t> m_completed_count{0};
    std::atomic<uint64_t> m_completed_bytes{0};
    std::atomic<uint32_t> m_error_event_count{0};
    std::atomic<uint64_t> post_recv{0}, poll_cq{0}, cq_success{0}, cq_canceled{0}, cq_error{0}, cq_other{0};

    std::atomic<bool> m_warmup_done{false};
    std::atomic<bool> m_warmup_completed{false}; // the warm-up receive came back
    std::atomic<bool> m_warmup_needed{true};
    std::mutex m_warmup_run_mutex; // one warm-up at a time, among all submitters
    std::thread m_warmup_thread; // touched only by the submitting, stopping and closing threads
    std::mutex m_warmup_thread_mutex; // guards m_warmup_thread
    std::atomic<bool> m_warmup_stop{false};
    std::condition_variable m_warmup_cv;
    std::mutex m_warmup_mutex; // the submitter's wait for m_warmup_done
    std::mutex m_leftover_mutex; // guards m_warmup_leftovers
    std::vector<WarmupLeftover> m_warmup_leftovers; // warm-up receives still posted

    mutable std::mutex m_mr_cache_mutex; // guards the four cache containers
    std::unordered_map<MrKey, MrCacheEntry, MrKeyHash> m_mr_cache;
    std::unordered_map<IND2MemoryRegion*, uint64_t> m_mr_ref_count;
    std::list<MrKey> m_idle_mr_list; // least recently released first
    std::unordered_map<MrKey, std::list<MrKey>::iterator, MrKeyHash> m_idle_mr_index;

    std::atomic<int64_t> m_last_completion_ms{0};
    std::atomic<uint32_t> m_idle_poll_count{0};
    std::atomic<uint32_t> m_poll_interval_us{1000};
    std::atomic<uint32_t> m_frame_period_us{1000};
    std::atomic<int> m_bound_cpu{-1};
    std::atomic<int> m_thread_priority{0};

    mutable std::mutex m_drain_mutex; // guards m_last_drain
    DrainReport m_last_drain;

    std::mutex m_bus_mutex; // guards m_bus and serialises every call through it
    std::weak_ptr<IDeviceBus> m_bus;
};
