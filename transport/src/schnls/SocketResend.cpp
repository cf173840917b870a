// CSocketStreamChannel: receive-side loss records and packet resend
// requests. Everything here runs on the receive thread.
#include <algorithm>

#include "device/DeviceBus.h"
#include "schnls/GvspHeader.h"
#include "schnls/SocketChannel.h"
#include "utility/Logger.h"

namespace {
// The loss records kept at once: far more than the blocks a camera has in
// flight within the retention time, few enough that a stream of datagrams
// with ever new block ids (damaged or forged) holds little memory and the
// walks over the records at each new block stay short.
constexpr std::size_t kMaxLossRecords = 256;

// Packet ids of a block kept as bits: the expected count and a margin for a
// camera that sends a few more than its payload size says. Unknown, or
// known only from a trailer's id (any value on the wire): the default.
uint32_t dense_id_bound(uint32_t expected_packets)
{
    // Zero stands for a count not known yet, so the set's own default applies.
    if (expected_packets == 0)
        return PacketIdSet::kDefaultDenseLimit;
    // The sum is taken in 64 bits because a count near the top of the 32-bit range would wrap to a
    // tiny bound. 1000 expected packets give 1000 + 125 + 64 = 1189, which the cap below then
    // limits.
    const uint64_t bound = uint64_t{expected_packets} + expected_packets / 8 + 64;
    return static_cast<uint32_t>(std::min<uint64_t>(bound, PacketIdSet::kMaxDenseLimit));
}

// A block's ids run from 0 for the leader through the payload to the trailer, so two packets come
// off the total: 10 expected packets mean payload ids 1 to 8. An unknown count, or one too small
// to hold payload, gives 0.
uint32_t expected_payload(const FramePacketInfo& info)
{
    return info.expected_packets >= 3 ? info.expected_packets - 2 : 0;
}

// The search stops at the last payload id, so a trailer already held (id 9 of 10 packets) does not
// pass for payload. 0 means that no payload id is known.
uint32_t max_received_payload_id(const FramePacketInfo& info)
{
    if (info.expected_packets < 2)
        return 0;
    uint32_t best = 0;
    if (!info.received_ids.highest_up_to(expected_payload(info), best))
        return 0;
    return best;
}

// Compares the highest payload id held with the end of the unbroken run from id 1. With 1, 2 and 5
// held the run ends at 2 and 5 lies beyond it, so there is a gap. A missing tail does not show: 1
// to 5 held out of 8 gives false.
bool has_payload_gap(const FramePacketInfo& info)
{
    return info.expected_packets >= 2 && max_received_payload_id(info) > info.max_contiguous_id;
}

// Both ends of a range belong to it, so 4-6 counts 3. The total is 64-bit because a range may span
// nearly all 32-bit ids.
uint64_t count_ids(const std::vector<PacketRange>& ranges)
{
    uint64_t n = 0;
    for (const auto& range : ranges)
        n += uint64_t{range.second} - range.first + 1;
    return n;
}
} // namespace

// Takes each packet through the same steps: find or create the block's record, drop duplicates,
// note the id, then act by packet format. A payload packet may reveal a gap in the middle of a
// block, a trailer settles the whole block, and a change of block gives the earlier ones another
// look.
void CSocketStreamChannel::detect_packet_loss_in_receive_thread(uint64_t block_id, uint32_t packet_id,
                                                                uint64_t now, FrameTracker& tracker,
                                                                const uint8_t* packet, std::size_t length)
{
    const uint8_t format = gvsp_packet_format(packet, length);
    const bool extended = gvsp_extended_ids(packet, length);
    // The skipped blocks and the expired records change only when the
    // stream moves to another block; within a block the record found for
    // the first packet serves the next ones (records of an unordered map
    // stay where they are until they are erased).
    if (block_id != m_last_seen_block_id || !m_tracked_info || m_tracked_block != block_id) {
        // The skipped blocks come before the cleanup, so a record about to expire can still lead
        // to a request. Both steps run before the new block's record is made.
        resend_skipped_frames(block_id, tracker);
        cleanup_expired_frame_packet_info(block_id, now, tracker);
        auto found = tracker.find(block_id);
        if (found == tracker.end()) {
            // Room is made before the insertion, which keeps the map from growing past the limit.
            if (tracker.size() >= kMaxLossRecords)
                drop_stalest_loss_record(tracker);
            found = tracker.emplace(block_id, FramePacketInfo{}).first;
        }
        m_tracked_info = &found->second;
        m_tracked_block = block_id;
    }
    FramePacketInfo& info = *m_tracked_info;
    // An empty set marks a fresh record. Its start time, id mode, expected count and the limits of
    // both id sets are settled here, before the first id goes in.
    if (info.received_ids.empty()) {
        info.first_seen_us = now;
        info.extended_ids = extended;
        // With no payload size known the expected count stays 0, and no request goes out for the
        // block until its trailer supplies the count.
        const uint64_t payload = m_payload_size.load(std::memory_order_relaxed);
        if (info.expected_packets == 0 && payload != 0)
            info.expected_packets = compute_expected_packets(packet, length, payload);
        const uint32_t bound = dense_id_bound(format == gvsp_format::kTrailer ? 0 : info.expected_packets);
        info.received_ids.set_dense_limit(bound);
        info.requested_ids.set_dense_limit(bound);
    }
    // Stamped before the duplicate test, so a repeated packet also keeps a record without a
    // trailer from expiring.
    info.last_update_us = now;
    if (info.received_ids.count(packet_id))
        return;
    // Worked out before the id is inserted and the run moves on. With a run ending at 4, packet 5
    // is in order and packet 7 shows that something is missing. While the hole stays open, later
    // packets test true as well, and the ids asked for already are filtered out further on.
    const bool gap = format == gvsp_format::kPayload && packet_id >= 1 && packet_id > info.max_contiguous_id + 1;
    // An id the record cannot keep (far beyond the block's expected packets,
    // with as many such ids held already) counts for nothing: unkept, it
    // would count again each time it came. A trailer still ends the block.
    if (!info.received_ids.insert(packet_id) && format != gvsp_format::kTrailer)
        return;
    // Any arrival of an id that was asked for counts as recovered, even a late original, since the
    // two look alike here. Taking the id out of the set makes it count once.
    if (!info.requested_ids.empty() && info.requested_ids.erase(packet_id)) {
        m_stats.recovered_packets.fetch_add(1, std::memory_order_relaxed);
        LOG_DEBUG("Resent packet recovered in receive thread: frame_id={}, packet_id={}", block_id, packet_id);
    }
    switch (format) {
    case gvsp_format::kLeader:
        info.has_leader = true;
        break;
    case gvsp_format::kTrailer:
        m_tracked_info = nullptr; // the record may be erased
        // This call may erase the record that info refers to, so info must not be touched after
        // it.
        resend_on_trailer(block_id, packet_id, now, extended, info, tracker);
        break;
    case gvsp_format::kPayload:
        ++info.received_payload;
        // The run moves over ids that came early: with 1 to 4, 6 and 7 held, the arrival of 5
        // takes it from 4 to 7.
        while (info.received_ids.count(info.max_contiguous_id + 1))
            ++info.max_contiguous_id;
        if (gap)
            request_resend_on_gap(block_id, gap, extended, info);
        break;
    default:
        break;
    }
}

// Gives the blocks from the last seen one up to the new one another chance once the stream moves
// on. It walks existing records, so a block of which no packet arrived is not asked for. When the
// stream steps back to an older id the span is empty and just the last seen id changes.
void CSocketStreamChannel::resend_skipped_frames(uint64_t block_id, FrameTracker& tracker)
{
    if (block_id == m_last_seen_block_id)
        return;
    // All ones means that no block has been seen yet; the span is then empty. After block 7, a
    // packet of block 9 covers the records of 7 and 8.
    const uint64_t lower = m_last_seen_block_id == ~0ull ? block_id : m_last_seen_block_id;
    if (m_packet_resend_policy.load(std::memory_order_relaxed) == ALWAYS) {
        for (auto& entry : tracker) {
            const uint64_t id = entry.first;
            FramePacketInfo& info = entry.second;
            if (id < lower || id >= block_id || info.resend_abandoned || info.expected_packets < 2)
                continue;
            // A trailer fixes the packet count, so a short payload or a lost leader is reason
            // enough. Without one the tail may still be on its way, and just a hole below the
            // highest id held counts.
            if (info.has_trailer) {
                if (!(info.has_leader && info.received_payload >= expected_payload(info)))
                    try_request_resend(id, info, info.extended_ids);
            } else if (has_payload_gap(info) && info.received_payload > 0) {
                try_request_resend(id, info, info.extended_ids);
            }
        }
    }
    m_last_seen_block_id = block_id;
}

// The age of a record runs from its trailer if that came, otherwise from its latest packet, so
// packets after the trailer do not prolong its life. The current block is exempt.
void CSocketStreamChannel::cleanup_expired_frame_packet_info(uint64_t block_id, uint64_t now,
                                                             FrameTracker& tracker)
{
    const uint64_t retention = m_frame_retention_time_us.load(std::memory_order_relaxed);
    for (auto it = tracker.begin(); it != tracker.end();) {
        const FramePacketInfo& info = it->second;
        const uint64_t reference = info.has_trailer ? info.trailer_time_us : info.last_update_us;
        // The test now >= reference keeps the unsigned difference from wrapping to a huge age when
        // the clock value is behind the stamp.
        if (it->first != block_id && reference != 0 && now >= reference && now - reference >= retention) {
            LOG_INFO("Cleaned up frame_id={}, has_trailer={}, complete={}, received_payload={}, expected_payload={}",
                     it->first, info.has_trailer, info.received_payload >= expected_payload(info),
                     info.received_payload, expected_payload(info));
            // The cached record pointer may refer to the entry erased here; the caller sets it
            // anew before reading through it.
            it = tracker.erase(it);
        } else {
            ++it;
        }
    }
}

// Picks the victim by the same time that decides expiry, with one walk over the map. Among equal
// times the first one met goes.
void CSocketStreamChannel::drop_stalest_loss_record(FrameTracker& tracker)
{
    auto stalest = tracker.end();
    uint64_t oldest = ~0ull;
    for (auto it = tracker.begin(); it != tracker.end(); ++it) {
        const FramePacketInfo& info = it->second;
        const uint64_t reference = info.has_trailer ? info.trailer_time_us : info.last_update_us;
        if (reference < oldest)
            oldest = reference, stalest = it;
    }
    if (stalest == tracker.end())
        return;
    LOG_DEBUG("Loss records full, dropped the record of frame_id={}", stalest->first);
    // The cached pointer must not outlive the record it refers to.
    if (&stalest->second == m_tracked_info)
        m_tracked_info = nullptr;
    tracker.erase(stalest);
}

// Reads the records just when the receive side is idle, under its mutex. Otherwise the result is
// all zero, so a zero usage does not prove that there are no records.
LossRecordUsage CSocketStreamChannel::loss_record_usage()
{
    std::unique_lock<std::mutex> lock(m_receive_mutex);
    LossRecordUsage usage;
    if (!m_receive_idle.load())
        return usage;
    usage.records = m_frame_tracker.size();
    // The sizes of the key, the record and its two id sets are added up; the map's own nodes and
    // buckets are not.
    for (const auto& entry : m_frame_tracker)
        usage.bytes += sizeof entry + entry.second.received_ids.memory_bytes() +
                       entry.second.requested_ids.memory_bytes();
    return usage;
}

// After the trailer, the request made on its arrival has covered the missing ids, so late payload
// packets do not start another.
void CSocketStreamChannel::request_resend_on_gap(uint64_t block_id, bool gap, bool extended, FramePacketInfo& info)
{
    if (info.resend_abandoned || info.has_trailer)
        return;
    if (gap)
        try_request_resend(block_id, info, extended);
}

// Settles a block when its end is known. A complete block loses its record at once, while an
// incomplete one keeps it if resent packets may still come.
void CSocketStreamChannel::resend_on_trailer(uint64_t block_id, uint32_t packet_id, uint64_t now, bool extended,
                                             FramePacketInfo& info, FrameTracker& tracker)
{
    info.has_trailer = true;
    info.trailer_time_us = now;
    // Ids start at 0, so a trailer with id 9 means 10 packets. This replaces the estimate made
    // from the payload size.
    info.expected_packets = packet_id + 1;
    const uint32_t expected = expected_payload(info);
    const uint32_t received = info.received_payload;
    if (received < expected || !info.has_leader) {
        // A lost leader is asked for here too, not only when the next block begins.
        try_request_resend(block_id, info, extended);
        LOG_WARN("Packet loss in receive thread: frame_id={}, expected_payload={}, received_payload={}, "
                 "has_leader={}, has_trailer={}",
                 block_id, expected, received, info.has_leader, info.has_trailer);
    } else {
        LOG_DEBUG("Frame complete: frame_id={}, received_payload={}", block_id, received);
        if (info.resend_requested)
            m_stats.completed_with_resend.fetch_add(1, std::memory_order_relaxed);
    }
    const bool complete = received >= expected && info.has_leader;
    // From the erase on, info dangles, hence the immediate return.
    if (complete) {
        tracker.erase(block_id);
        return;
    }
    // The record stays so that resent packets can be matched to it. Payload that fills the block
    // later does not erase it; expiry or a full table does.
    if (m_packet_resend_policy.load(std::memory_order_relaxed) == ALWAYS)
        return;
    // Requests need the ALWAYS policy, so this case arises when the policy changed after a request
    // for this block. The packets asked for may still arrive.
    if (info.resend_requested && received < expected) {
        LOG_INFO("Resend frame incomplete: frame_id={}, received_payload={}, expected_payload={}", block_id, received,
                 expected);
        return;
    }
    tracker.erase(block_id);
}

// Lists the holes between the payload ids held, in ascending order. With 10 packets expected, the
// leader, 2, 3 and 6 held, the result is 1-1 and 4-5, and a trailer adds the tail 7-8. The
// comparison of neighbours needs the ids from for_each in ascending order.
std::vector<PacketRange> CSocketStreamChannel::find_missing_ranges(const FramePacketInfo& info) const
{
    std::vector<PacketRange> ranges;
    if (info.expected_packets < 2)
        return ranges;
    const uint32_t top = expected_payload(info);
    std::vector<uint32_t> ids;
    ids.reserve(info.received_ids.size());
    info.received_ids.for_each([&ids, top](uint32_t id) {
        if (id >= 1 && id <= top)
            ids.push_back(id);
    });
    if (ids.empty()) {
        if (info.has_trailer && top > 0)
            ranges.emplace_back(1, top);
    } else {
        if (ids.front() >= 2)
            ranges.emplace_back(1, ids.front() - 1);
        for (std::size_t i = 1; i < ids.size(); ++i)
            if (ids[i] > ids[i - 1] + 1)
                ranges.emplace_back(ids[i - 1] + 1, ids[i] - 1);
        if (info.has_trailer && ids.back() < top)
            ranges.emplace_back(ids.back() + 1, top);
    }
    // The leader has id 0. It joins a first range that begins at 1, so 1-1 becomes 0-1, or else
    // gets a range of its own at the front to keep the order.
    if (!info.has_leader) {
        if (!ranges.empty() && ranges.front().first == 1)
            ranges.front().first = 0;
        else
            ranges.insert(ranges.begin(), PacketRange{0, 0});
    }
    return ranges;
}

// Cuts the ids already asked for out of each range: 4-10 with 5, 6 and 9 asked for leaves 4-4, 7-8
// and 10-10.
std::vector<PacketRange> CSocketStreamChannel::filter_unrequested_ranges(const FramePacketInfo& info,
                                                                         const std::vector<PacketRange>& ranges) const
{
    // The ranges reach up to the packet id of a trailer, which the wire may
    // set to any 32-bit value: walk the ids asked for already, not every id
    // of the ranges.
    const std::vector<uint32_t> requested = info.requested_ids.sorted();
    std::vector<PacketRange> out;
    for (const auto& range : ranges) {
        // Held in 64 bits, since stepping past the highest 32-bit id would otherwise wrap to 0 and
        // bring the whole range back.
        uint64_t next = range.first;
        for (auto it = std::lower_bound(requested.begin(), requested.end(), range.first);
             it != requested.end() && *it <= range.second; ++it) {
            if (*it > next)
                out.emplace_back(static_cast<uint32_t>(next), *it - 1);
            next = uint64_t{*it} + 1;
        }
        if (next <= range.second)
            out.emplace_back(static_cast<uint32_t>(next), range.second);
    }
    return out;
}

// Sends one round of requests for ids that are missing and not asked for yet. True means a round
// was accepted; false covers nothing to ask for as well as a refusal.
bool CSocketStreamChannel::try_request_resend(uint64_t block_id, FramePacketInfo& info, bool extended)
{
    if (m_packet_resend_policy.load(std::memory_order_relaxed) != ALWAYS || info.resend_abandoned ||
        info.expected_packets < 2)
        return false;
    // The budget covers all rounds of a block together. 1000 packets at a ratio of 0.25 allow 250
    // ids; 3 packets give 0 after truncation, so such a block gets no request.
    const int64_t budget = static_cast<int64_t>(info.expected_packets * m_resend_request_ratio);
    if (budget <= 0)
        return false;
    const std::vector<PacketRange> ranges = filter_unrequested_ranges(info, find_missing_ranges(info));
    if (ranges.empty())
        return false;
    const uint64_t n = count_ids(ranges);
    // A round goes out whole or not at all: with 240 of 250 used, 20 more missing ids send nothing
    // and the block is given up.
    if (info.n_packet_requests + n <= static_cast<uint64_t>(budget)) {
        info.resend_requested = true;
        info.n_packet_requests += static_cast<uint32_t>(n);
        m_stats.resend_requested_packets.fetch_add(n, std::memory_order_relaxed);
        // The ids are noted before sending, so the next packet does not ask again. The 64-bit
        // counter lets the loop end even at the highest 32-bit id.
        for (const auto& range : ranges)
            for (uint64_t id = range.first; id <= range.second; ++id)
                info.requested_ids.insert(static_cast<uint32_t>(id));
        send_resend_gaps(block_id, info, extended, ranges);
        return true;
    }
    LOG_INFO("Maximum number of resend requests reached, frame_id={}, n_missing={}, n_packet_requests={} ({} "
             "packets/frame), reject send",
             block_id, n, info.n_packet_requests, info.expected_packets);
    abandon_frame_resend(block_id, info);
    return false;
}

// Hands the ranges on one by one, either to the bus directly or, in deferred mode, to the list
// that run_loss_actions works off.
void CSocketStreamChannel::send_resend_gaps(uint64_t block_id, FramePacketInfo& info, bool extended,
                                            const std::vector<PacketRange>& ranges)
{
    const uint64_t now = now_us();
    // The delay reads 0 when the start is unknown or the clock is not ahead of it, which avoids an
    // unsigned wrap.
    const uint64_t dt = info.first_seen_us && now > info.first_seen_us ? now - info.first_seen_us : 0;
    LOG_INFO("Requesting resend for frame_id={} in receive thread, dt={} us, has_trailer={}, received_payload={}, "
             "expected_payload={}, max_received_id={}, n_gaps={}, n_missing={}",
             block_id, dt, info.has_trailer, info.received_payload, expected_payload(info),
             max_received_payload_id(info), ranges.size(), count_ids(ranges));
    for (const auto& range : ranges) {
        if (m_defer_loss_actions) {
            m_loss_actions.push_back(LossAction{block_id, range.first, range.second, dt, extended, false});
            continue;
        }
        send_packet_resend_request(block_id, range.first, range.second, extended);
        LOG_INFO("Requested resend for frame_id={} in receive thread, dt={} us, gap={}-{}", block_id, dt,
                 range.first, range.second);
    }
}

// The weak pointer is turned into a shared one for the length of the call, so the bus cannot
// vanish during it. Without a bus the request is dropped with a warning, though its ids remain
// noted as asked for.
void CSocketStreamChannel::send_packet_resend_request(uint64_t block_id, uint32_t first, uint32_t last,
                                                      bool extended)
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    auto bus = m_bus.lock();
    if (!bus) {
        LOG_WARN("Cannot send resend request: bus not available");
        return;
    }
    LOG_DEBUG("Sending resend request: frame_id={}, blocks=[{}-{}], extended={}", block_id, first, last, extended);
    bus->send_resend_pkt(block_id, first, last, extended ? 1 : 0, 0);
}

// Takes effect once per block: the flag ends further requests and keeps the statistic from
// counting the block twice.
void CSocketStreamChannel::abandon_frame_resend(uint64_t block_id, FramePacketInfo& info)
{
    if (info.resend_abandoned)
        return;
    info.resend_abandoned = true;
    m_stats.abandoned_resend_frames.fetch_add(1, std::memory_order_relaxed);
    if (m_defer_loss_actions) {
        m_loss_actions.push_back(LossAction{block_id, 0, 0, 0, false, true});
        return;
    }
    mark_resend_ratio_reached(block_id);
}

// The map's mutex is taken before the frame's, and other code that needs both must keep that
// order. A block without a frame is passed over.
void CSocketStreamChannel::mark_resend_ratio_reached(uint64_t block_id)
{
    std::lock_guard<std::mutex> frames(m_frames_mutex);
    const auto it = m_frames.find(block_id);
    if (it != m_frames.end()) {
        std::lock_guard<std::mutex> lock(it->second->mutex);
        it->second->resend_ratio_reached = 1;
    }
}

// Works off the deferred actions in the order they were queued, so requests for a block precede
// its abandonment. The list is emptied at the end, so a second run does not repeat them.
void CSocketStreamChannel::run_loss_actions()
{
    for (const LossAction& action : m_loss_actions) {
        if (action.abandon) {
            mark_resend_ratio_reached(action.block_id);
            continue;
        }
        send_packet_resend_request(action.block_id, action.first, action.last, action.extended);
        LOG_INFO("Requested resend for frame_id={} in receive thread, dt={} us, gap={}-{}", action.block_id,
                 action.dt_us, action.first, action.last);
    }
    m_loss_actions.clear();
}
