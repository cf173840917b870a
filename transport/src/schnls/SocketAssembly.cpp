// CSocketStreamChannel: frame assembly. Blocks are created at their leader,
// filled by payload packets, closed by their trailer, and completed, timed
// out, released for lack of a buffer or aborted.
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "schnls/GvspHeader.h"
#include "schnls/SocketChannel.h"
#include "utility/Logger.h"

namespace {
// Distances from -99 to 0 count as late in find_or_create_frame. A leader further back than that
// is taken as numbering that started over: with last id 500, leader 450 (distance -50) is
// discarded, while leader 1 (distance -499) opens a block.
constexpr int64_t kLateWindow = 99;
// Pruning walks the whole set, so it waits until the set holds more than this many ids instead of
// running on every insert.
constexpr std::size_t kDiscardedPruneAbove = 128;
constexpr uint32_t kUnderrunWarningsPerWindow = 3;
// Subtracted from the configured packet size to get the payload of one full packet: 1500 leaves
// 1464 bytes with standard ids and 1452 with extended ids.
constexpr uint32_t kStandardOverhead = 36; // IP 20, UDP 8, GVSP header 8
constexpr uint32_t kExtendedOverhead = 48; // IP 20, UDP 8, GVSP header 20

// Rate limit of the underrun warning, shared by every channel of the process.
std::atomic<int64_t> g_underrun_window_start_ms{0};
std::atomic<uint32_t> g_underrun_window_count{0};

// Lets three warnings through per window of at least one second. The counter keeps rising past the
// limit and only a new window sets it back to 0.
bool allow_underrun_warning()
{
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    int64_t start = g_underrun_window_start_ms.load();
    // When several threads see the window expire together, the exchange succeeds for one of them,
    // so the counter is reset once per window.
    if (now - start >= 1000 && g_underrun_window_start_ms.compare_exchange_strong(start, now)) {
        g_underrun_window_count.store(0);
    }
    return g_underrun_window_count.fetch_add(1) < kUnderrunWarningsPerWindow;
}

uint16_t low16(uint64_t id)
{
    return static_cast<uint16_t>(id & 0xFFFF);
}
} // namespace

// Signed number of blocks from last_id to new_id; zero or negative means the same block or an
// older one. Extended ids are subtracted as 64-bit values. Standard ids are compared modulo 65536,
// so anything up to 32767 ahead counts as forward.
int64_t block_id_distance(uint64_t new_id, uint64_t last_id, bool extended)
{
    if (extended)
        return static_cast<int64_t>(new_id - last_id);
    // The casts make the wrap work out: from 65535 to 1 the 16-bit difference is 2, and the step
    // over the unused id 0 brings it down to 1, so directly following blocks show no gap.
    int64_t d = static_cast<int16_t>(static_cast<uint16_t>(new_id - last_id));
    // Going forward across the wrap passes over id 0, which is never sent.
    if (d > 0 && low16(new_id) < low16(last_id))
        --d;
    return d;
}

bool CSocketStreamChannel::is_discarded_frame(uint64_t block_id) const
{
    return m_discarded_frame_ids.count(block_id) != 0;
}

// Remembers a block that got no buffer, so that find_or_create_frame turns away its remaining
// packets and the block is counted as dropped once, not once per packet. Pruning measures from
// m_last_frame_id, which the caller moves on only after this call.
void CSocketStreamChannel::record_discarded_frame(uint64_t block_id, bool extended)
{
    m_last_frame_extended = extended;
    m_discarded_frame_ids.insert(block_id);
    m_stats.dropped_frames.fetch_add(1);
    if (m_discarded_frame_ids.size() > kDiscardedPruneAbove)
        prune_discarded_frame_ids(extended);
}

// Forgets ids more than 100 blocks behind the last one. Ids ahead of it are kept in both id modes.
void CSocketStreamChannel::prune_discarded_frame_ids(bool extended)
{
    const uint64_t last = m_last_frame_id;
    for (auto it = m_discarded_frame_ids.begin(); it != m_discarded_frame_ids.end();) {
        bool old = false;
        if (extended) {
            old = *it <= last && last - *it > 100;
        } else {
            // Distance backwards modulo 65536; above 32768 the id is taken to lie ahead. With last
            // id 50, id 65500 is 86 behind and stays, while 65400 is 186 behind and goes.
            const uint32_t behind = static_cast<uint16_t>(last - *it);
            old = behind >= 101 && behind <= 32768;
        }
        it = old ? m_discarded_frame_ids.erase(it) : std::next(it);
    }
}

// Books the losses of a block that ends incomplete, on release or on timeout. The dropped_frames
// counter is left to the callers, because close_frame already raises it on the timeout path.
void CSocketStreamChannel::count_lost_packets(const FrameAssembly& frame)
{
    m_stats.missing_packets.fetch_add(frame.missing);
    if (frame.missing > 0)
        m_stats.incomplete_frames.fetch_add(1);
    // Under ALWAYS, find_or_create_frame does not count gaps between block ids as missing frames;
    // a block that ends incomplete is counted here instead.
    if (m_packet_resend_policy.load() == ALWAYS)
        m_stats.missing_frames.fetch_add(1);
}

// Tells whether giving up a block in assembly is justified to get a buffer. A free buffer or
// nothing in assembly rules it out.
bool CSocketStreamChannel::should_release_oldest_frame() const
{
    if (!m_available_buffers.empty() || m_frame_order.empty() || m_frames.empty())
        return false;
    const std::size_t pool = std::max<std::size_t>(m_registered_buffers.size(), 1);
    // Buffers that are in none of the three containers are not counted. With a pool of 8, 5
    // completed and 3 in assembly reach the pool size and allow a release; with 2 completed and 1
    // in assembly it is allowed only if the release threshold is 1 or less.
    const std::size_t in_use = m_completed_buffers.size() + m_frames.size() + m_available_buffers.size();
    return in_use >= pool || m_frames.size() >= std::max<uint32_t>(m_release_threshold, 1);
}

// Gives up the oldest block that still lacks packets and puts its buffer back in
// m_available_buffers, where find_or_create_frame takes it next. Unlike a timed out block, it is
// not delivered to the output. Returns false when no release is due or each block in assembly is
// complete.
bool CSocketStreamChannel::release_oldest_incomplete_frame_if_needed(uint64_t block_id)
{
    if (!should_release_oldest_frame())
        return false;
    for (auto it = m_frame_order.begin(); it != m_frame_order.end();) {
        const auto found = m_frames.find(*it);
        if (found == m_frames.end()) {
            // m_frame_order may hold ids that are no longer in m_frames; each walk over it removes
            // those as it meets them.
            it = m_frame_order.erase(it);
            continue;
        }
        // The local shared pointer keeps the block, and with it the locked mutex, alive after the
        // erase from m_frames; the lock is declared later and so is released first.
        std::shared_ptr<FrameAssembly> frame = found->second;
        std::lock_guard<std::mutex> lock(frame->mutex);
        // A complete block only waits for delivery by check_frame_completion, so its data is not
        // sacrificed.
        if (frame->all_received()) {
            ++it;
            continue;
        }
        LOG_WARN("Releasing oldest incomplete frame {} (missing {} packets) to make room for new frame {} "
                 "(waiting_frames={}, pool_size={}, release_threshold={})",
                 frame->frame_id, frame->missing, block_id, m_frames.size(), m_registered_buffers.size(),
                 m_release_threshold);
        frame->buffer->m_status = buffer_status::kAborted;
        frame->closed = true;
        m_stats.dropped_frames.fetch_add(1);
        count_lost_packets(*frame);
        m_frames.erase(found);
        m_frame_order.erase(it);
        m_available_buffers.push_back(frame->buffer);
        m_stats.underrun_frames.fetch_add(1);
        return true;
    }
    return false;
}

// Returns the block a packet belongs to, creating it when the packet opens a newer one. Null means
// the packet is to be dropped: its block was discarded, is late or gone, has no buffer, or gives
// no usable packet count. The late checks come before the buffer search, so that a late packet
// cannot push out a block in assembly.
std::shared_ptr<FrameAssembly> CSocketStreamChannel::find_or_create_frame(const uint8_t* packet, std::size_t length,
                                                                         uint64_t block_id)
{
    if (is_discarded_frame(block_id))
        return nullptr;
    if (const auto it = m_frames.find(block_id); it != m_frames.end())
        return it->second;
    if (!packet || length < 2)
        return nullptr;
    const bool extended = gvsp_extended_ids(packet, length);
    const int64_t d = block_id_distance(block_id, m_last_frame_id, extended);
    const bool leader = gvsp_packet_format(packet, length) == gvsp_format::kLeader;
    // A payload may open a block only if the block is newer than the last one, which covers a lost
    // or overtaken leader. Only a leader can restart the numbering further back.
    if (!leader && d <= 0)
        return nullptr; // a payload of a block that is gone or older
    if (d >= -kLateWindow && d <= 0) {
        LOG_DEBUG("Discarding late frame: frame_id={}, last_frame_id={}", block_id, m_last_frame_id);
        return nullptr;
    }
    if (m_available_buffers.empty() && !release_oldest_incomplete_frame_if_needed(block_id)) {
        if (allow_underrun_warning())
            LOG_WARN("No available buffers (underrun), frame_id={}, waiting_frames={}, pool_size={}, "
                     "release_threshold={}",
                     block_id, m_frames.size(), m_registered_buffers.size(), m_release_threshold);
        // Standard ids come round again after the wrap. Old entries would block new blocks that
        // reuse their ids, so the set is emptied, and this must happen before the current id is
        // recorded.
        if (low16(m_last_frame_id) > 60000 && low16(block_id) < 1000)
            m_discarded_frame_ids.clear();
        record_discarded_frame(block_id, extended);
        // Moving on although the block was dropped keeps the gap count right: if 7 was last and 8
        // is dropped here, 9 is at distance 1 and 8 is not also reported as missing.
        m_last_frame_id = block_id;
        m_stats.underrun_frames.fetch_add(1);
        return nullptr;
    }
    // The buffer given back last: a stream that is reaped as it comes cycles
    // through two or three buffers, which stay in the cache and in memory,
    // instead of touching every buffer of the pool in turn.
    BufferPtr buffer = m_available_buffers.back();
    m_available_buffers.pop_back();
    const uint32_t n = compute_expected_packets(packet, length, m_payload_size.load());
    if (n == 0) {
        LOG_WARN("Invalid expected packets count for frame_id={}", block_id);
        // The buffer was already taken from the free list and must go back, or the pool would
        // shrink by one with each such packet. m_last_frame_id has not changed, so a later packet
        // of the block can try again.
        m_available_buffers.push_back(std::move(buffer));
        return nullptr;
    }
    // The block's id and id mode come from the packet's own header, so that
    // a block whose leader never arrives is delivered under its id, not
    // under 0 or the id of the buffer's previous block; the other leader
    // fields start empty until a leader fills them.
    buffer->m_frame_id = block_id;
    buffer->m_extended_id = extended;
    buffer->m_timestamp = 0;
    buffer->m_missing_packets = 0;
    for (BufferSegment& segment : buffer->m_segments) {
        segment.state = 0;
        segment.pixel_format = segment.size_x = segment.size_y = 0;
        segment.offset_x = segment.offset_y = segment.padding_x = segment.padding_y = 0;
    }
    auto frame = std::make_shared<FrameAssembly>();
    const uint64_t now = now_us();
    frame->buffer = std::move(buffer);
    frame->frame_id = block_id;
    frame->n_packets = n;
    // The count covers leader and trailer too: id 0 is the leader, 1 to n-2 are payloads and n-1
    // is the trailer. At the start all of them are missing.
    frame->missing = n;
    frame->received_packets.assign(n, 0);
    frame->created_time = now;
    // Starting at the creation time keeps the timeout check from seeing a new block as stale.
    frame->last_packet_time = now;
    frame->extended_id = extended ? 1 : 0;
    if (!extended && low16(m_last_frame_id) > 60000 && low16(block_id) < 1000)
        m_discarded_frame_ids.clear();
    m_last_frame_extended = extended;
    m_last_frame_id = block_id;
    // Distance 3 means two blocks in between were not seen at all. Under ALWAYS,
    // count_lost_packets does this counting by another rule. A restarted numbering has a negative
    // distance and counts nothing.
    if (d >= 2 && m_packet_resend_policy.load() != ALWAYS) {
        LOG_WARN("Missing {} frames before frame_id={}", d - 1, block_id);
        m_stats.missing_frames.fetch_add(static_cast<uint64_t>(d - 1));
    }
    m_frames.emplace(block_id, frame);
    // Holds the ids in order of creation; releases, timeouts and deliveries go through it from the
    // front, so it must be filled together with m_frames.
    m_frame_order.push_back(block_id);
    LOG_DEBUG("Created new frame: frame_id={}, n_packets={}, frames_count={}, available_buffers={}", block_id, n,
              m_frames.size(), m_available_buffers.size());
    return frame;
}

// Copies the image description and time of the leader into the block and its buffer. A leader with
// a packet id other than 0 is refused before anything is changed. The block keeps the raw tick
// value, while the buffer gets nanoseconds.
bool CSocketStreamChannel::process_leader_packet(FrameAssembly& frame, const uint8_t* packet, std::size_t length,
                                                 uint32_t packet_id)
{
    if (packet_id != 0) {
        LOG_WARN("Leader packet with non-zero packet_id={}", packet_id);
        return false;
    }
    frame.has_leader = 1;
    GvspLeaderImage image;
    const bool has_image = gvsp_leader_image(packet, length, image);
    if (has_image) {
        frame.pixel_format = image.pixel_format;
        frame.width = image.size_x;
        frame.height = image.size_y;
    } else {
        // Without an image description the segment fields below must become zero, whatever the
        // failed call left in the struct.
        image = GvspLeaderImage{};
    }
    frame.timestamp = gvsp_leader_timestamp(packet, length);
    const uint64_t frequency = m_timestamp_tick_frequency.load();
    uint64_t ns = frame.timestamp;
    // With no known frequency the tick value is passed on unconverted, so the buffer's timestamp
    // is then not in nanoseconds.
    if (frequency == 0) {
        LOG_WARN("Timestamp tick frequency not initialized, using raw timestamp value");
    } else {
        const uint64_t t = frame.timestamp;
        // Whole seconds and the rest are converted apart, because ticks times 1000000000 would
        // overflow 64 bits after about 147 s at 125 MHz. At that rate 250000001 ticks give 2 s
        // plus 1 tick of 8 ns, 2000000008.
        ns = (t / frequency) * 1000000000ull + ((t % frequency) * 1000000000ull) / frequency;
    }
    CBuffer& buffer = *frame.buffer;
    buffer.m_frame_id = frame.frame_id;
    buffer.m_extended_id = frame.extended_id != 0;
    buffer.m_timestamp = ns;
    buffer.m_leader_state = 1;
    // front() on an empty vector is undefined, so a segment must exist first. Only the first
    // segment is described by the leader.
    if (buffer.m_segments.empty())
        buffer.ensure_single_segment();
    BufferSegment& segment = buffer.m_segments.front();
    segment.state = 1;
    segment.pixel_format = image.pixel_format;
    segment.size_x = image.size_x;
    segment.size_y = image.size_y;
    segment.offset_x = image.offset_x;
    segment.offset_y = image.offset_y;
    segment.padding_x = image.padding_x;
    segment.padding_y = image.padding_y;
    LOG_DEBUG("Leader: frame_id={}, {}x{}, pixel_format=0x{:08x}, timestamp={} ({} ns)", frame.frame_id,
              frame.width, frame.height, frame.pixel_format, frame.timestamp, ns);
    return true;
}

// Checks a payload packet and copies it to its place in the buffer: packet k starts at (k-1) times
// the block size, so packets may come in any order. False means nothing was copied. It does not
// look for duplicates: received_size grows with each accepted call, so the caller has to pass each
// packet once.
bool CSocketStreamChannel::process_payload_packet(FrameAssembly& frame, const uint8_t* data, std::size_t size,
                                                  uint64_t block_id, uint32_t packet_id)
{
    if (!frame.buffer) {
        LOG_WARN("Invalid frame/buffer for frame_id={}, packet_id={}", block_id, packet_id);
        return false;
    }
    if (!data || size == 0) {
        LOG_WARN("Empty payload for frame_id={}, packet_id={}", block_id, packet_id);
        return false;
    }
    if (packet_id < 1) {
        LOG_WARN("Invalid payload packet_id={} for frame_id={} (packet_id < 1)", packet_id, block_id);
        return false;
    }
    CBuffer& buffer = *frame.buffer;
    const uint64_t capacity = buffer.allocated_size();
    if (capacity == 0) {
        LOG_WARN("Invalid buffer_size=0 for frame_id={}, packet_id={}", block_id, packet_id);
        return false;
    }
    const uint32_t packet_size = m_scps_packet_size.load();
    const uint32_t overhead = frame.extended_id ? kExtendedOverhead : kStandardOverhead;
    // Stays 0 when the packet size does not exceed the headers; the block size then has to come
    // from packet 1.
    const uint64_t expected_block = packet_size > overhead ? packet_size - overhead : 0;
    if (size > capacity || size > packet_size) {
        LOG_WARN("Payload size {} exceeds limits (buffer_size={}, scps_packet_size={}) for frame_id={}, "
                 "packet_id={}",
                 size, capacity, packet_size, block_id, packet_id);
        return false;
    }
    // Only packet 1 fixes the block size, since the last payload of a block may be shorter. Until
    // it arrives the calculated size places the packets.
    if (frame.block_size == 0 && packet_id == 1) {
        if (expected_block != 0 && size > expected_block) {
            LOG_WARN("First payload size {} exceeds calculated block_size {} for frame_id={}, packet_id={}", size,
                     expected_block, block_id, packet_id);
            return false;
        }
        frame.block_size = size;
        if (expected_block != 0 && size != expected_block) {
            // Payload packets needed to fill the buffer, rounded up, plus leader and trailer: a
            // capacity of 1000000 and 1400-byte payloads give 715 + 2 = 717.
            const uint32_t n = static_cast<uint32_t>((capacity + size - 1) / size + 2);
            LOG_DEBUG("Frame_id={}: Actual payload size {} differs from calculated block_size {} (diff: {} bytes), "
                      "adjusting n_packets from {} to {}",
                      block_id, size, expected_block, static_cast<uint32_t>(size - expected_block), frame.n_packets,
                      n);
            frame.resize_packets(n);
            // The highest id is compared with n_packets in the timeout check, so it starts over
            // with the new count.
            frame.max_received_packet_id = -1;
            frame.n_packets_adjusted = 1;
        }
    }
    const uint64_t block = frame.block_size ? frame.block_size : expected_block;
    if (block == 0) {
        LOG_WARN("Invalid block_size=0 for frame_id={}, packet_id={}", block_id, packet_id);
        return false;
    }
    if (size > block) {
        LOG_WARN("Payload size {} exceeds block_size {} for frame_id={}, packet_id={}, dropping", size, block,
                 block_id, packet_id);
        return false;
    }
    // Dividing bounds the packet id before any offset is computed. With capacity 10000 and block
    // size 1464 the quotient is 6, so packet 7 (offset 8784) passes and packet 8 is refused.
    if (packet_id > 1 && (block > capacity || packet_id - 1 > capacity / block)) {
        LOG_WARN("Payload offset overflow: frame_id={}, packet_id={}, block_size={}, buffer_size={}", block_id,
                 packet_id, block, capacity);
        return false;
    }
    const uint64_t offset = uint64_t{packet_id - 1} * block;
    // Still needed when the block size divides the capacity exactly: with capacity 2928 and block
    // size 1464, packet 3 passes the division test but would start right at the end.
    if (offset >= capacity) {
        LOG_WARN("Payload offset {} exceeds buffer_size {} for frame_id={}, packet_id={}", offset, capacity,
                 block_id, packet_id);
        return false;
    }
    // The id lies beyond the payload range 1 to n-2. If its data fits in the buffer, the estimate
    // was too low and the count grows: packet 10 makes it 12, leaving id 11 for the trailer.
    // Testing n_packets < 2 first keeps the unsigned subtraction from wrapping.
    if (frame.n_packets < 2 || packet_id > frame.n_packets - 2) {
        if (offset + size <= capacity) {
            LOG_INFO("Frame_id={}: Adjusting n_packets from {} to {} (packet_id={} is valid, offset={}, "
                     "payload_size={}, buffer_size={})",
                     block_id, frame.n_packets, packet_id + 2, packet_id, offset, size, capacity);
            frame.resize_packets(packet_id + 2);
        } else {
            LOG_WARN("Invalid payload packet_id={} for frame_id={}, n_packets={}, offset={}, payload_size={}, "
                     "buffer_size={}",
                     packet_id, block_id, frame.n_packets, offset, size, capacity);
            return false;
        }
    }
    // The same bound for ids inside the expected range, which skipped the branch above; a last
    // packet longer than the room left ends here.
    if (offset + size > capacity) {
        LOG_WARN("Payload overflow: frame_id={}, packet_id={}, offset={}, payload_size={}, buffer_size={}, "
                 "block_size={}, block_offset_calculation=({}-1)*{}",
                 block_id, packet_id, offset, size, capacity, block, packet_id, block);
        return false;
    }
    if (!buffer.data()) {
        LOG_WARN("Skip payload memcpy: null buffer data, frame_id={}, packet_id={}", block_id, packet_id);
        return false;
    }
    std::memcpy(buffer.data() + offset, data, size);
    // A sum of payload bytes, not the end of the data: with a packet missing in the middle it is
    // smaller than the highest offset written.
    frame.received_size += size;
    return true;
}

// The trailer has the highest packet id of its block, so it settles the packet count, which until
// then is an estimate. It can only lower the count; an id beyond it marks the buffer as overrun
// and returns false, without closing the block here.
bool CSocketStreamChannel::process_trailer_packet(FrameAssembly& frame, uint64_t block_id, uint32_t packet_id)
{
    if (frame.n_packets == 0 || packet_id > frame.n_packets - 1) {
        LOG_WARN("Trailer: frame_id={}, packet_id={} exceeds n_packets={}", block_id, packet_id, frame.n_packets);
        frame.buffer->m_status = buffer_status::kOverrun;
        return false;
    }
    frame.has_trailer = 1;
    // With 717 expected packets a trailer with id 715 sets the count to 716, so the block no
    // longer waits for a packet that will not come.
    if (packet_id + 1 != frame.n_packets) {
        LOG_DEBUG("Trailer: frame_id={}, adjusting n_packets from {} to {}", block_id, frame.n_packets,
                  packet_id + 1);
        frame.resize_packets(packet_id + 1);
    }
    LOG_DEBUG("Trailer: frame_id={}, packet_id={}, received_size={}", block_id, packet_id, frame.received_size);
    return true;
}

// Delivers a block that has all its packets. The buffer's fields are set before deliver_locked
// passes it on. Removing the block from m_frames and m_frame_order and waking the reader stay with
// the caller.
void CSocketStreamChannel::complete_frame_to_output_locked(FrameAssembly& frame)
{
    CBuffer& buffer = *frame.buffer;
    buffer.m_missing_packets = frame.missing;
    buffer.set_dma_filled(frame.received_size);
    buffer.m_status = buffer_status::kComplete;
    frame.closed = true;
    deliver_locked(frame.buffer);
    const uint64_t total = m_stats.frames_completed.fetch_add(1) + 1;
    LOG_DEBUG("Frame completed: frame_id={}, received_size={}, completed_buffers_count={}, total_completed={}",
              frame.frame_id, frame.received_size, m_completed_buffers.size(), total);
}

// Delivers a block that failed, with its count of missing packets and received bytes. The caller
// must set the failure status first: a buffer whose status reads kComplete is left undelivered.
// The caller also removes the block from the containers.
void CSocketStreamChannel::close_frame(FrameAssembly& frame)
{
    frame.closed = true;
    CBuffer& buffer = *frame.buffer;
    if (buffer.m_status == buffer_status::kComplete)
        return;
    LOG_DEBUG("Frame {} closed with failure status {}", frame.frame_id, buffer.m_status);
    m_stats.dropped_frames.fetch_add(1);
    buffer.m_missing_packets = frame.missing;
    buffer.set_dma_filled(frame.received_size);
    deliver_locked(frame.buffer);
}

// Delivers what is complete and times out what has waited too long. The first pass works from the
// oldest block and stops at one that is still allowed to wait; the second only picks out complete
// blocks behind it. A stale block behind a waiting one is therefore not timed out until that one
// has left.
void CSocketStreamChannel::check_frame_completion(uint64_t now)
{
    bool delivered = false;
    const bool never = m_packet_resend_policy.load() == NEVER;
    // Oldest first, so that frames leave in their order: a complete block is
    // delivered and a stale one timed out, until a block that is neither.
    while (!m_frame_order.empty()) {
        const auto found = m_frames.find(m_frame_order.front());
        if (found == m_frames.end()) {
            m_frame_order.pop_front();
            continue;
        }
        // Keeps the block and its locked mutex alive until the end of this round, after m_frames
        // has let go of it.
        std::shared_ptr<FrameAssembly> frame = found->second;
        std::lock_guard<std::mutex> lock(frame->mutex);
        if (frame->all_received()) {
            complete_frame_to_output_locked(*frame);
            m_frames.erase(found);
            m_frame_order.pop_front();
            delivered = true;
            continue;
        }
        // The newest block is not timed out while last_valid_packet is still 0. Once a later block
        // moves m_last_frame_id on, the normal timeout applies to it.
        if (frame->frame_id == m_last_frame_id && frame->last_valid_packet == 0)
            break;
        uint64_t threshold = m_frame_retention_time_us.load();
        // Halving comes before the extra time: a retention of 200000 us becomes 100000 and, for a
        // nearly finished block, 110000.
        if (frame->resend_ratio_reached)
            threshold >>= 1;
        // A block whose highest id is past nine tenths of its packets gets 10 ms more: with 717
        // packets, from id 646 on.
        if (frame->max_received_packet_id > static_cast<int32_t>(frame->n_packets * 0.9))
            threshold += 10000;
        // The times are unsigned, so a packet stamped later than `now` would wrap to a huge age
        // without the first comparison.
        const bool stale = now >= frame->last_packet_time && now - frame->last_packet_time >= threshold;
        // Under NEVER a block that is alone in assembly has no time limit; it can time out once a
        // second block exists.
        const bool exempt = never && m_frames.size() == 1;
        if (!stale || exempt)
            break;
        LOG_WARN("Frame timeout: frame_id={}, last_valid_packet={}/{}, max_received_packet_id={}/{}, missing={}, "
                 "current timestamp={}, last packet process timestamp={}, resend_ratio_reached={}, "
                 "timeout_threshold={} us",
                 frame->frame_id, static_cast<int32_t>(frame->last_valid_packet), frame->n_packets - 1,
                 frame->max_received_packet_id, frame->n_packets - 1, frame->missing, now, frame->last_packet_time,
                 frame->resend_ratio_reached, threshold);
        // Must precede close_frame, which decides by this status whether to deliver the buffer.
        frame->buffer->m_status = buffer_status::kTimedOut;
        m_stats.timeout_frames.fetch_add(1);
        count_lost_packets(*frame);
        close_frame(*frame);
        m_frames.erase(found);
        m_frame_order.pop_front();
        delivered = true;
    }
    // Newer blocks that are complete do not wait for an older one that is
    // still filling.
    for (auto it = m_frame_order.begin(); it != m_frame_order.end();) {
        const auto found = m_frames.find(*it);
        if (found == m_frames.end()) {
            it = m_frame_order.erase(it);
            continue;
        }
        std::shared_ptr<FrameAssembly> frame = found->second;
        std::lock_guard<std::mutex> lock(frame->mutex);
        if (frame->all_received()) {
            complete_frame_to_output_locked(*frame);
            m_frames.erase(found);
            it = m_frame_order.erase(it);
            delivered = true;
        } else {
            ++it;
        }
    }
    if (delivered)
        m_output_cv.notify_one();
}

// Aborts every block in assembly, even one that is complete but not yet delivered, and hands the
// buffers to the output as failed. The packet loss counters stay as they are, but close_frame
// still raises dropped_frames. close_frame erases nothing, so the loop over m_frames stays valid
// and both containers are emptied afterwards.
void CSocketStreamChannel::flush_frames()
{
    for (const auto& entry : m_frames) {
        FrameAssembly& frame = *entry.second;
        std::lock_guard<std::mutex> lock(frame.mutex);
        LOG_DEBUG("Aborting frame_id={}, missing {} packets (not counted in statistics)", frame.frame_id,
                  static_cast<uint32_t>(frame.n_packets - frame.last_valid_packet - 1));
        frame.buffer->m_status = buffer_status::kAborted;
        close_frame(frame);
    }
    m_frames.clear();
    m_frame_order.clear();
    LOG_INFO("All pending frames flushed");
}

// Gives the queue up to 100 ms (10 waits of 10 ms) to empty by itself, then drops what is left.
// The number is read once, so packets queued later are not covered.
void CSocketStreamChannel::drain_packet_queue()
{
    for (int i = 0; i < 10 && m_packet_queue.size() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const uint64_t n = m_packet_queue.size();
    if (n == 0)
        return;
    LOG_INFO("Draining {} remaining packets from queue", n);
    std::vector<ReceivedPacket> drained(n);
    // The batch may return fewer packets than asked for if the queue shrank meanwhile; only those
    // really taken are released.
    const std::size_t got = m_packet_queue.pop_batch(drained.data(), drained.size());
    for (std::size_t i = 0; i < got; ++i)
        release_packet(drained[i]);
    LOG_INFO("Drained {} packets from queue (dropped to avoid processing stale data)", got);
}

// Waits at most 500 ms for m_process_idle. A timeout is only logged and the function returns as
// usual, so a caller cannot take the return as proof of idleness.
void CSocketStreamChannel::wait_for_process_idle()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    std::unique_lock<std::mutex> lock(m_process_mutex);
    if (!m_process_cv.wait_until(lock, deadline, [this] { return m_process_idle.load(); }))
        LOG_WARN("wait_for_process_idle timeout after {} ms, process_idle={}", 500, m_process_idle.load());
}

// Reads and throws away the datagrams waiting in the socket. Does nothing without an open socket.
void CSocketStreamChannel::drain_socket_receive_buffer()
{
    const int fd = m_socket_handle.load();
    if (fd == sock::kInvalidSocket)
        return;
    LOG_DEBUG("Starting to drain socket receive buffer...");
    std::vector<uint8_t> scratch(PACKET_BUFFER_SIZE);
    const auto started = std::chrono::steady_clock::now();
    int failures = 0;
    uint64_t drained = 0;
    // Everything already waiting is taken, however long a busy machine
    // makes that; then a short wait for datagrams still in flight. Only a
    // camera that keeps sending makes the drain give up.
    for (;;) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        // MSG_DONTWAIT makes an empty socket return an error at once instead of blocking.
        const ssize_t got = ::recv(fd, scratch.data(), scratch.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (got >= 0) {
            ++drained; // (an empty datagram counts too)
            failures = 0;
            // Checked only after a successful read, so this limit of one second ends the drain
            // just when datagrams keep coming.
            if (waited > 1000) {
                LOG_DEBUG("Socket drain timeout after {}ms, stopping drain process", waited);
                break;
            }
            continue;
        }
        // Any receive error counts as a failure, an empty socket included. The drain ends at the
        // third failure in a row, or at the first one once more than 10 ms have passed since the
        // start.
        if (++failures >= 3 || waited > 10)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (drained)
        LOG_INFO("Drained {} packets from socket receive buffer", drained);
    else
        LOG_DEBUG("Socket receive buffer was already empty");
}
