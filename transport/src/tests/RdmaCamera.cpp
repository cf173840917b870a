/*
 * Plays the camera's end of an RDMA stream over simulated peers. Register writes reach on_write,
 * which logs them and queues connect and warm-up work for the worker thread; the streamer thread
 * sends numbered frames once transfer is switched on. The usual path is connect, warm-up answer,
 * then frames, and the streamer holds back while worker tasks are queued or running. Both threads
 * share the peer, the task queue and the streaming flag under m_mutex, which is released around
 * blocking sends and connects.
 */
#include "RdmaCamera.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace ecltest {

namespace {
constexpr uint32_t kRegConnect = 0x0100;
constexpr uint32_t kRegTransfer = 0x0104;
constexpr uint32_t kRegWarmupSize = 0x0108;
constexpr uint32_t kRegWarmupStart = 0x010C;
using ecltest::kRegScda0;

void put_be32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The value comes before its id and length, so a reader walks the chunks from the end of the
// buffer. At most 8 bytes of length are valid, since a 64-bit value cannot be shifted further.
void put_chunk(std::vector<uint8_t>& out, uint32_t id, uint64_t value, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i))); // little-endian value
    put_be32(out, id);
    put_be32(out, length);
}
} // namespace

namespace {
// The image is stored twice in a row, so a full image can be read in one piece from any start
// offset below size. The division by 251 breaks the repeat every 256 pixels: pixel 0 is 0, pixel
// 256 is 1.
std::vector<uint8_t> doubled_pattern(uint32_t size)
{
    std::vector<uint8_t> pattern(2 * uint64_t{size});
    for (uint64_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>((i % size) * 7 + (i % size) / 251);
    return pattern;
}
} // namespace

// Sets no hooks on the bus, so nothing happens until on_write is called. The threads start last
// because they use the members set before them.
RdmaCamera::RdmaCamera(const Options& options, std::function<uint32_t(uint32_t)> read_reg)
    : bus(std::make_shared<FakeBus>()), m_options(options), m_pattern(doubled_pattern(options.width * options.height)),
      m_read_reg(std::move(read_reg))
{
    m_oversize_left = options.oversize_frames;
    m_worker = std::thread([this] { worker(); });
    m_streamer = std::thread([this] { streamer(); });
}

RdmaCamera::RdmaCamera(const Options& options)
    : bus(std::make_shared<FakeBus>()), m_options(options), m_pattern(doubled_pattern(options.width * options.height))
{
    m_read_reg = [this](uint32_t address) { return bus->reg(address); };
    m_oversize_left = options.oversize_frames;
    bus->ipv4 = options.own_ipv4;
    bus->floats["AcquisitionFrameRate"] = options.fps;
    bus->on_write = [this](uint32_t address, uint32_t value) { on_write(address, value); };
    bus->on_command = [this](const std::string& name) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back("C " + name);
    };
    m_worker = std::thread([this] { worker(); });
    m_streamer = std::thread([this] { streamer(); });
}

// Tasks still queued are dropped, but a running one is finished before the join returns. The hooks
// capture this and the bus is shared, so they are cleared in case the bus outlives the camera.
RdmaCamera::~RdmaCamera()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    m_worker.join();
    m_streamer.join();
    bus->on_write = nullptr;
    bus->on_command = nullptr;
}

// Behind the image come 72 bytes: its 8-byte trailer, one chunk of 16 bytes and four of 12.
std::vector<uint8_t> RdmaCamera::frame(uint64_t id) const
{
    const uint8_t* image = expected_image(id);
    std::vector<uint8_t> bytes;
    bytes.reserve(image_size() + kChunkAreaSize);
    bytes.assign(image, image + image_size());
    put_be32(bytes, 0x0001); // the image data's own trailer
    put_be32(bytes, image_size());
    put_chunk(bytes, 0x5000, id, 8);
    put_chunk(bytes, 0x5003, m_options.offset_x, 4);
    put_chunk(bytes, 0x5004, m_options.offset_y, 4);
    put_chunk(bytes, 0x5005, m_options.width, 4);
    put_chunk(bytes, 0x5006, m_options.height, 4);
    return bytes;
}

std::vector<std::string> RdmaCamera::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::shared_ptr<ndsim::Peer> RdmaCamera::current_peer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peer;
}

int32_t RdmaCamera::send_bytes(const std::vector<uint8_t>& bytes, uint32_t timeout_ms)
{
    // The copied pointer keeps the peer alive while the send blocks without the lock.
    auto peer = current_peer();
    return peer ? peer->send(bytes.data(), bytes.size(), timeout_ms) : ND_INVALID_DEVICE_STATE;
}

int32_t RdmaCamera::send_frame(uint64_t id, uint32_t timeout_ms)
{
    return send_bytes(frame(id), timeout_ms);
}

void RdmaCamera::on_write(uint32_t address, uint32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    char text[48];
    std::snprintf(text, sizeof text, "W 0x%x=%u", address, value);
    m_events.emplace_back(text);
    if (address == kRegConnect && value == 1) {
        // Queued, not run here: the task locks m_mutex itself, and connecting would hold up the
        // register write.
        m_tasks.push_back([this] {
            const uint32_t target = m_read_reg(kRegScda0);
            if (m_options.rogue_ipv4 != 0) {
                ND_RESULT status = 0;
                // Only a refusal counts; a timeout or another error does not.
                if (!ndsim::Peer::connect(m_options.rogue_ipv4, target, 7174, 2000, &status) &&
                    status == ND_CONNECTION_REFUSED)
                    ++m_refused_strangers;
            }
            auto peer = ndsim::Peer::connect(m_options.own_ipv4, target, 7174, 3000);
            std::lock_guard<std::mutex> inner(m_mutex);
            m_peer = peer;
            if (peer)
                ++m_connections;
        });
    } else if (address == kRegWarmupStart && value == 1) {
        if (m_options.answer_warmup)
            m_tasks.push_back([this] {
                if (m_options.before_warmup_answer)
                    m_options.before_warmup_answer();
                const std::vector<uint8_t> message(m_read_reg(kRegWarmupSize), 0x5A);
                // Counted before the answer goes out: the channel may see it
                // arrive, and a test read the count, before the send returns.
                ++m_warmups;
                if (send_bytes(message, 1000) != ND_SUCCESS)
                    --m_warmups;
            });
    } else if (address == kRegTransfer) {
        m_streaming = value == 1 && m_options.stream;
    }
    m_cv.notify_all();
}

void RdmaCamera::worker()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
        if (m_stop)
            return;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // The queue may already be empty while the task runs, so this flag keeps the streamer from
        // sending a frame ahead of a warm-up answer.
        m_worker_busy = true;
        lock.unlock();
        task();
        lock.lock();
        m_worker_busy = false;
        m_cv.notify_all();
    }
}

void RdmaCamera::streamer()
{
    // The rate must be above 0; 100 frames per second give 10000 microseconds.
    const auto period = std::chrono::microseconds(static_cast<int64_t>(1000000.0 / m_options.fps));
    std::unique_lock<std::mutex> lock(m_mutex);
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        m_cv.wait(lock, [this] { return m_stop || (m_streaming && m_peer && m_tasks.empty() && !m_worker_busy); });
        if (m_stop)
            return;
        auto peer = m_peer;
        const uint64_t id = m_next_id;
        const bool oversize = m_oversize_left > 0;
        lock.unlock();
        std::vector<uint8_t> bytes = frame(id);
        if (oversize)
            bytes.resize(transfer_size() + 4096, 0);
        // Like a receiver-not-ready retry: a frame waits for a posted receive.
        const ND_RESULT status = peer->send(bytes.data(), bytes.size(), 200);
        lock.lock();
        if (status == ND_INVALID_DEVICE_STATE) {
            // The worker may have connected a new peer during the send, and that one must stay.
            if (m_peer == peer)
                m_peer.reset();
            continue;
        }
        // The id has not advanced, so the same frame is tried again.
        if (status == ND_TIMEOUT)
            continue;
        // An oversize frame uses up no id; the next normal frame carries it.
        if (oversize) {
            --m_oversize_left;
            continue;
        }
        ++m_next_id;
        ++m_frames_sent;
        next += period;
        const auto now = std::chrono::steady_clock::now();
        // After a delay the schedule restarts from now, so missed frames are not sent in a burst.
        if (next < now)
            next = now;
        m_cv.wait_until(lock, next, [this] { return m_stop; });
    }
}

} // namespace ecltest
