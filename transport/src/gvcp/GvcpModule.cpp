/*
 * Carries out GVCP exchanges with a camera over one UDP socket. Register and memory calls build a
 * packet and pass it to send_gvcp_pkt_timeout, which sends it, matches the answer by sender and
 * id, and retries. Discovery and FORCEIP run their own receive loops, because their answers may
 * come from addresses not known beforehand, and a resend request waits for no answer. These
 * exchanges hold m_mutex from building the packet to the result, so answers of two requests cannot
 * mix and other callers wait. Timeouts and retry settings are atomics that are read when needed.
 */
#include "gvcp/GvcpModule.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "utility/Logger.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReceiveBufferSize = 4096;
constexpr int kLateReads = 16; // datagrams read after an attempt's deadline
constexpr uint32_t kHeartbeatRegister = 0xA094;
constexpr uint32_t kCcpRegister = 0x0A00;

// Rounds toward zero, so less than a millisecond left counts as 0. Past the deadline the result is
// 0 or negative, and callers compare with 1.
int64_t ms_until(Clock::time_point deadline)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
}

std::string socket_text(const sock::CSocketModule* socket)
{
    if (!socket || !socket->valid())
        return "INVALID_SOCKET";
    return "fd=" + std::to_string(socket->handle());
}

// What a request expects back: the acknowledge code, its id and the least size.
struct Expected
{
    uint16_t acknowledge = 0;
    uint16_t ack_id = 0;
    // Counts the whole datagram, including the 8-byte header.
    std::size_t least_size = 0;
};

// Lists the commands that send_gvcp_pkt_timeout can carry; others return false before anything is
// sent. For a READMEM of 512 bytes the least size is 524: 8 bytes of header, 4 more before the
// data, and the data itself. The later reads of register and memory answers rely on these sizes.
bool expected_answer(const GvcpPacket& request, uint32_t readmem_count, Expected& out)
{
    out.ack_id = request.req_id();
    switch (request.command()) {
    case GVCP_FORCEIP_CMD:
        out.acknowledge = GVCP_FORCEIP_ACK;
        out.least_size = 8;
        return true;
    case GVCP_READREG_CMD:
        out.acknowledge = GVCP_READREG_ACK;
        out.least_size = 12;
        return true;
    case GVCP_WRITEREG_CMD:
        out.acknowledge = GVCP_WRITEREG_ACK;
        out.least_size = 12;
        return true;
    case GVCP_READMEM_CMD:
        out.acknowledge = GVCP_READMEM_ACK;
        out.least_size = static_cast<std::size_t>(readmem_count) + 12;
        return true;
    case GVCP_WRITEMEM_CMD:
        out.acknowledge = GVCP_WRITEMEM_ACK;
        out.least_size = 12;
        return true;
    default:
        return false;
    }
}

} // namespace

// Folds the device's status byte into the library's error codes. Several statuses share one code,
// so the original number survives only in the caller's log, and unlisted ones become
// GEV_ERR_UNEXPECTED.
int32_t gvcp_status_to_gev_error(uint8_t status)
{
    switch (status) {
    case 0x01:
        return GEV_ERR_NOT_SUPPORTED; // NotImplemented
    case 0x02:                        // InvalidParameter
    case 0x03:                        // InvalidAccess (address)
    case 0x05:
        return GEV_ERR_INVALID_ARGUMENT; // BadAlignment
    case 0x04:                           // WriteProtect
    case 0x06:
        return GEV_ERR_ACCESS_DENIED; // AccessDenied
    case 0x07:
        return GEV_ERR_BUSY; // Busy
    case 0x0B:
        return GEV_ERR_NO_MESSAGE; // NoMessage
    default:
        return GEV_ERR_UNEXPECTED;
    }
}

// Binds the socket to a chosen local address, with the limited broadcast address as peer if
// allowed. Otherwise the peer address is left empty.
CGvcpModule::CGvcpModule(const std::string& bind_ip, bool allow_broadcast)
    : m_socket(std::make_unique<sock::CSocketModule>(bind_ip)),
      m_peer_ip(allow_broadcast ? "255.255.255.255" : ""), m_bind_ip(bind_ip)
{
    // Read again by enum_devices, where it selects both the destination and the form of the
    // discovery packet.
    broadcast.store(allow_broadcast);
}

// For one known camera: the socket is not tied to a local address, and m_bind_ip stays empty to
// record that.
CGvcpModule::CGvcpModule(const std::string& device_ip)
    : m_socket(std::make_unique<sock::CSocketModule>()), m_peer_ip(device_ip)
{
}

CGvcpModule::~CGvcpModule()
{
    LOG_INFO("CGvcpModule destructor called");
}

// Returns a copy made under the lock. Because exchanges hold the same mutex, this getter and the
// two below can block until a running request is finished.
std::string CGvcpModule::bind_ip() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bind_ip;
}

bool CGvcpModule::socket_valid() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket && m_socket->valid();
}

uint16_t CGvcpModule::local_port() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket ? m_socket->get_local_port() : 0;
}

// fetch_add returns the previous value, so adding 1 gives the number just reserved: a counter at
// 41 yields 42.
uint16_t CGvcpModule::next_request_id()
{
    // 65535 is followed by 0; callers hold m_mutex.
    return static_cast<uint16_t>(m_request_id.fetch_add(1) + 1);
}

// The wait time is the 32-bit word after the header, at bytes 8 to 11, hence the minimum of 12. On
// false, timeout_ms is not touched.
bool CGvcpModule::parse_pending_ack(std::size_t count, uint32_t& timeout_ms, const uint8_t* bytes)
{
    if (!bytes || count < 12 || read_be16(bytes + 2) != GVCP_PENDING_ACK)
        return false;
    timeout_ms = read_be32(bytes + 8);
    LOG_DEBUG("pending ack timeout {}", timeout_ms);
    return true;
}

// One request and its answer, with retries. An answer is accepted only from
// the address and port the request went to and only with the request's id;
// other datagrams are discarded and the wait goes on. Pending acknowledgements
// extend the wait, but never beyond m_pending_limit_ms after the first send.
int32_t CGvcpModule::send_gvcp_pkt_timeout(GvcpPacket request, uint32_t attempt_ms, const Answer& answer,
                                           const std::string& dest_ip)
{
    const std::string dest = dest_ip.empty() ? m_peer_ip : dest_ip;
    const char* type_name = gvcp_packet_type_name(request.data()[0]);
    const char* command_name = gvcp_command_name(request.command());
    Expected expected;
    // Settled before the first send, so an unsupported command causes no traffic.
    if (!expected_answer(request, answer.data_size, expected)) {
        LOG_DEBUG("cmd type {:02X} not support now...", request.command());
        return GEV_ERR_UNEXPECTED;
    }
    uint8_t buffer[kReceiveBufferSize];
    int32_t result = 0;
    const Clock::time_point exchange_start = Clock::now();
    // Taken once before the first attempt, so retries do not move the limit on pending
    // acknowledgements.
    const Clock::time_point pending_limit = exchange_start + std::chrono::milliseconds(m_pending_limit_ms);
    // Each attempt sends the same packet with the same id. A late answer to the first attempt
    // therefore satisfies the second one.
    for (uint32_t attempt = 0;;) {
        const int sent = m_socket->send_to(request.data(), request.size(), dest, m_peer_port);
        // A failed send uses up an attempt and leads straight to the next one, without waiting.
        if (sent <= 0) {
            LOG_ERROR(" pkt {}:{} send faild: msg{}, error({}), send {}", type_name, command_name,
                      CGvcpImpl::gvcp_packet_to_string(request), format_system_error(sock::last_error()),
                      sent);
            result = GEV_ERR_SOCKET;
        } else {
            LOG_TRACE("Sent {}:{} packet to {}:{} ({} bytes)", type_name, command_name, dest, m_peer_port,
                      sent);
            Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                            std::chrono::milliseconds(attempt_ms));
            int late_reads = 0;
            for (;;) {
                // Past the deadline the socket is still looked at: on a busy
                // machine this thread may run again only after the answer
                // arrived, which is then taken rather than sent for again
                // (what waits is read, a bounded number of datagrams).
                const int64_t remaining = ms_until(deadline);
                // The counter rises only once the deadline has passed. Then up to 16 waits of 0 ms
                // pick up datagrams that are already queued, and the 17th pass is forced to a
                // timeout. This ends the loop even if unrelated traffic keeps arriving.
                const int waited =
                    remaining < 1 && ++late_reads > kLateReads
                        ? 1
                        : sock::wait_readable(m_socket->handle(), static_cast<int>(remaining > 0 ? remaining : 0));
                if (waited == 1) {
                    if (remaining < 1)
                        LOG_INFO("GVCP response deadline exceeded (initial timeout {} ms)", attempt_ms);
                    // Provisional: a further attempt may replace it, so the caller sees the
                    // outcome of the last attempt.
                    result = GEV_ERR_TIMEOUT;
                    break;
                }
                if (waited == 2) {
                    result = GEV_ERR_SOCKET;
                    break;
                }
                std::string sender_ip;
                uint16_t sender_port = 0;
                const int count = m_socket->recv_from(buffer, sizeof buffer, &sender_ip, &sender_port);
                if (count < 0) {
                    const int error = sock::last_error();
                    if (sock::is_would_block(error))
                        continue; // readiness without data (a dropped datagram)
                    LOG_ERROR("Receive error: {} ({})", error, format_system_error(error));
                    result = GEV_ERR_SOCKET;
                    break;
                }
                // The addresses are compared as text, so dest must be written in the same dotted
                // form that recv_from reports.
                if (sender_ip != dest || sender_port != m_peer_port) {
                    LOG_WARN("Ignoring GVCP datagram from {}:{}, waiting for {}:{}", sender_ip, sender_port,
                             dest, m_peer_port);
                    continue;
                }
                if (count == 0) {
                    LOG_DEBUG("No message can read by peer.");
                    result = GEV_ERR_NO_MESSAGE;
                    break;
                }
                GvcpAckHeader header;
                if (!read_ack_header(buffer, static_cast<std::size_t>(count), header)) {
                    LOG_WARN("Malformed response from {}", sender_ip);
                    result = GEV_ERR_UNEXPECTED;
                    break;
                }
                // Typically the late answer to an earlier request that had timed out. Testing the
                // id before the status keeps an old error from failing the current request.
                if (header.ack_id != expected.ack_id) {
                    LOG_WARN("Discarding stale answer {} with ack id {}, waiting for ack id {}",
                             gvcp_command_name(header.acknowledge), header.ack_id, expected.ack_id);
                    continue;
                }
                uint32_t pending_ms = 0;
                if (header.acknowledge == GVCP_PENDING_ACK && header.packet_type == 0 &&
                    parse_pending_ack(static_cast<std::size_t>(count), pending_ms, buffer)) {
                    // The device's time counts from now and replaces the deadline instead of being
                    // added to it. With a limit of 5000 ms, a request for 3000 ms at 1000 ms moves
                    // the deadline to 4000, while the same request at 4000 ms stops at 5000. The
                    // inner max keeps the deadline from lying in the past once the limit is over.
                    const auto extended = Clock::now() + std::chrono::milliseconds(pending_ms);
                    deadline = std::min(extended, std::max(pending_limit, Clock::now()));
                    continue;
                }
                // The high bit of the first byte marks an error answer. Such an answer with status
                // 0x07, for example, returns GEV_ERR_BUSY at once, even if attempts are left.
                if (header.packet_type & 0x80) {
                    result = gvcp_status_to_gev_error(header.status);
                    LOG_ERROR("{} answered with error status {} ({}), result {}", command_name,
                              gvcp_error_name(header.status), header.status, result);
                    return result; // a definite answer: no retry
                }
                // The id fits, but the code or size does not. This ends the attempt instead of the
                // call, so the request is sent again if attempts remain.
                if (header.packet_type != 0 || header.acknowledge != expected.acknowledge ||
                    static_cast<std::size_t>(count) < expected.least_size) {
                    LOG_ERROR("Unexpected answer, expected cmd {}, ack id {}, ack size {}... received cmd "
                              "{}, ack id {}, "
                              "ack size {}",
                              gvcp_command_name(expected.acknowledge), expected.ack_id, expected.least_size,
                              gvcp_command_name(header.acknowledge), header.ack_id, count);
                    LOG_WARN("Malformed response from {}", sender_ip);
                    result = GEV_ERR_UNEXPECTED;
                    break;
                }
                // The register value follows the header in network byte order; read_be32 converts
                // it. Requests whose answer carries nothing of interest leave this pointer null.
                if (answer.value)
                    *answer.value = read_be32(buffer + 8);
                // The size check above guarantees at least 12 bytes, so the subtraction cannot
                // wrap, and that the requested amount has arrived. Bytes beyond data_size are
                // dropped, which protects the caller's buffer.
                if (answer.data && answer.data_size) {
                    const std::size_t available = static_cast<std::size_t>(count) - 12;
                    std::memcpy(answer.data, buffer + 12, std::min<std::size_t>(available, answer.data_size));
                }
                LOG_TRACE("Received {} bytes from {}:{}, parse response success. ", count, sender_ip,
                          sender_port);
                return 0;
            }
        }
        ++attempt;
        // Counts sends in total, not repeats: 3 means at most three sends, and 0 still means one.
        // The setting is read anew each time, so a change affects an exchange already running.
        if (attempt >= gvcp_retry_times.load())
            break;
    }
    return result;
}

// An empty dest_ip means the module's own peer. The timeout applies per attempt, so with 3
// attempts of 200 ms a silent device holds the lock for about 600 ms. On failure the caller's
// value is not changed.
int32_t CGvcpModule::read_reg(uint32_t address, uint32_t* value, const std::string& dest_ip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    GvcpPacket packet = CGvcpImpl::create_readreg_cmd(address, next_request_id());
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    uint32_t scratch = 0;
    Answer answer;
    // A null value is allowed: the register is still read and acknowledged, and the result goes to
    // a local variable.
    answer.value = value ? value : &scratch;
    return send_gvcp_pkt_timeout(std::move(packet), gvcp_timeout_ms.load(), answer, dest_ip);
}

int32_t CGvcpModule::write_reg(uint32_t address, uint32_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    GvcpPacket packet = CGvcpImpl::create_writereg_cmd(address, value, next_request_id());
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    uint32_t timeout = gvcp_timeout_ms.load();
    // Writes to this register get one more second per attempt than others: a setting of 500 ms
    // becomes 1500 ms.
    if (address == kHeartbeatRegister)
        timeout += 1000;
    return send_gvcp_pkt_timeout(std::move(packet), timeout, Answer{}, std::string());
}

// One call is one READMEM exchange. The answer, 12 bytes plus count, has to fit the 4096-byte
// receive buffer, so count cannot exceed 4084. The destination is filled only from a complete,
// matching answer and otherwise keeps its content.
int32_t CGvcpModule::read_mem(void* data, uint32_t address, uint32_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    GvcpPacket packet = CGvcpImpl::create_readmem_cmd(address, count, next_request_id());
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    Answer answer;
    answer.data = data;
    answer.data_size = count;
    return send_gvcp_pkt_timeout(std::move(packet), gvcp_timeout_ms.load(), answer, std::string());
}

// One call is one WRITEMEM exchange. Only the acknowledgement matters, so the Answer is empty and
// success means that the device confirmed the write.
int32_t CGvcpModule::write_mem(const void* data, uint32_t address, uint32_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    GvcpPacket packet = CGvcpImpl::create_writemem_cmd(address, data, count, next_request_id());
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    return send_gvcp_pkt_timeout(std::move(packet), gvcp_timeout_ms.load(), Answer{}, std::string());
}

// Asks a camera other than the configured peer, without changing m_peer_ip. It takes no lock
// itself because read_reg does, and std::mutex must not be locked twice by one thread.
int32_t CGvcpModule::read_specified_ip_ccp(const std::string& ip, uint32_t* value)
{
    const int32_t result = read_reg(kCcpRegister, value, ip);
    LOG_INFO("read_specified_ip_ccp ip {}, value {} ", ip, value ? *value : 0u);
    return result;
}

// Sends one discovery request and gathers answers until the time is over, even after a device was
// found. The list is emptied first, so it never mixes results of two calls. An empty result is
// reported as GEV_ERR_TIMEOUT.
int32_t CGvcpModule::enum_devices(std::vector<GEV_DEVICE_INFO>& list, uint32_t timeout_ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    list.clear();
    const bool allow_broadcast = broadcast.load();
    GvcpPacket packet = CGvcpImpl::create_discovery_cmd(allow_broadcast);
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    const std::string dest = allow_broadcast ? "255.255.255.255" : m_peer_ip;
    // The operating system refuses sends to a broadcast address unless the socket has been given
    // this option.
    m_socket->enable_broadcast();
    const int sent = m_socket->send_to(packet.data(), packet.size(), dest, m_peer_port);
    if (sent <= 0) {
        LOG_ERROR("discovery pkt send faild: msg{}, error({}), send {}",
                  CGvcpImpl::gvcp_packet_to_string(packet), sock::last_error(), sent);
        return GEV_ERR_SOCKET;
    }
    LOG_DEBUG("Sent discovery packet to {}:{} ({} bytes)", dest, m_peer_port, sent);

    // Listening is limited to one second: 5000 is cut to 1000, and 300 stays 300. With 0 the
    // request is sent but no answer is read, so the call ends with GEV_ERR_TIMEOUT.
    const int64_t total = std::min<uint32_t>(timeout_ms, 1000);
    const Clock::time_point start = Clock::now();
    uint8_t buffer[kReceiveBufferSize];
    for (;;) {
        const int64_t elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        int64_t remaining = total == 0 ? 0 : total - elapsed;
        if (remaining < 0)
            remaining = 0;
        if (remaining < 1) {
            LOG_INFO("Total timeout {}ms reached, remaining {}ms, stopping enumeration", total, remaining);
            break;
        }
        LOG_DEBUG("Waiting for data with remaining timeout: {}ms", remaining);
        const int waited = sock::wait_readable(m_socket->handle(), static_cast<int>(remaining));
        if (waited == 1) {
            LOG_DEBUG("Select timeout, continuing...");
            // Does not end the search by itself; the next pass recomputes the remaining time and
            // stops there.
            continue;
        }
        if (waited == 2) {
            LOG_ERROR("Select error: {}", format_system_error(sock::last_error()));
            // Leaves only the loop, so devices found before the error are still returned with
            // status 0.
            break;
        }
        LOG_DEBUG("Select ready, reading data...");
        int read_count = 0;
        int count = 0;
        // Takes everything that is queued before waiting again, as several cameras may answer at
        // nearly the same moment. It ends when recv_from returns 0 or less, so it depends on the
        // socket not blocking when empty.
        for (;;) {
            std::string sender_ip;
            uint16_t sender_port = 0;
            count = m_socket->recv_from(buffer, sizeof buffer, &sender_ip, &sender_port);
            if (count <= 0)
                break;
            ++read_count;
            LOG_DEBUG("Received {} bytes from {}:{}", count, sender_ip, sender_port);
            GEV_DEVICE_INFO info;
            if (!parse_discovery_ack(buffer, static_cast<std::size_t>(count), info)) {
                LOG_WARN("Malformed response from {}", sender_ip);
                continue;
            }
            // A camera can answer more than once, so entries are told apart by MAC text, and the
            // first answer is the one kept.
            const bool listed = std::any_of(list.begin(), list.end(), [&](const GEV_DEVICE_INFO& known) {
                return std::strncmp(known.mac_addr_stz, info.mac_addr_stz, sizeof info.mac_addr_stz) == 0;
            });
            if (listed)
                continue;
            // A full list does not stop the loop: further answers are read and dropped, which
            // keeps them from staying queued for the next exchange.
            if (list.size() >= GEV_MAX_DEVICE_NUM) {
                LOG_WARN(
                    "Device list full ({} devices), ignoring device {}", list.size(),
                    std::string(info.mac_addr_stz, strnlen(info.mac_addr_stz, sizeof info.mac_addr_stz)));
                continue;
            }
            list.push_back(info);
            LOG_INFO("Discovered device: MAC={}, IP={}",
                     std::string(info.mac_addr_stz, strnlen(info.mac_addr_stz, sizeof info.mac_addr_stz)),
                     std::string(info.ip_addr_stz, strnlen(info.ip_addr_stz, sizeof info.ip_addr_stz)));
        }
        if (count == 0) {
            LOG_DEBUG("No message can read by peer.");
        } else {
            const int error = sock::last_error();
            if (sock::is_would_block(error))
                LOG_DEBUG("No more data available");
            else
                LOG_WARN("Receive error: {} ({})", error, format_system_error(error));
        }
        if (read_count == 0)
            LOG_DEBUG("Select returned ready but no data read, continuing...");
    }
    if (!list.empty()) {
        LOG_DEBUG("device_list have {} device(s) ", list.size());
        return 0;
    }
    LOG_WARN("No devices found during enumeration");
    return GEV_ERR_TIMEOUT;
}

// FORCEIP goes out by broadcast, since the camera may not be reachable at its
// current address. The answer is taken from any address (the camera may
// already answer from its new one) but only with the request's id.
int32_t CGvcpModule::force_ip(uint32_t mac_high, uint32_t mac_low, uint32_t ip, uint32_t subnet_mask,
                              uint32_t default_gateway)
{
    // Sends the request once, without retries, and waits for up to gvcp_timeout_ms in total.
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint16_t req_id = next_request_id();
    GvcpPacket packet =
        CGvcpImpl::create_forceip_cmd(mac_high, mac_low, ip, subnet_mask, default_gateway, req_id);
    if (!packet)
        return GEV_ERR_UNEXPECTED;
    m_socket->enable_broadcast();
    const int sent = m_socket->send_to(packet.data(), packet.size(), "255.255.255.255", m_peer_port);
    if (sent <= 0) {
        LOG_ERROR("forceip pkt send faild: msg{}, error({}), send {}",
                  CGvcpImpl::gvcp_packet_to_string(packet), format_system_error(sock::last_error()), sent);
        return GEV_ERR_SOCKET;
    }
    const Clock::time_point start = Clock::now();
    uint8_t buffer[kReceiveBufferSize];
    for (;;) {
        const int64_t elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        // Read on each pass, so a change made by set_gvcp_timeout, which takes no lock, shortens
        // or lengthens a wait already running.
        const uint32_t timeout = gvcp_timeout_ms.load();
        const int64_t remaining = static_cast<int64_t>(timeout) - elapsed;
        if (timeout == 0 || remaining < 1) {
            LOG_INFO("wait timeout {}ms, no response, maybe too short.", timeout);
            return GEV_ERR_TIMEOUT;
        }
        const int waited = sock::wait_readable(m_socket->handle(), static_cast<int>(remaining));
        if (waited == 1)
            continue;
        if (waited == 2) {
            LOG_ERROR("Select error: {}", format_system_error(sock::last_error()));
            return GEV_ERR_SOCKET;
        }
        std::string sender_ip;
        uint16_t sender_port = 0;
        const int count = m_socket->recv_from(buffer, sizeof buffer, &sender_ip, &sender_port);
        if (count < 0) {
            const int error = sock::last_error();
            if (sock::is_would_block(error))
                continue;
            LOG_ERROR("Receive error: {} ({})", error, format_system_error(error));
            return GEV_ERR_SOCKET;
        }
        GvcpAckHeader header;
        // Since answers from any address are allowed, the id and the source port are what tie a
        // datagram to this request. Others are dropped, and the remaining time keeps shrinking.
        if (count == 0 || !read_ack_header(buffer, static_cast<std::size_t>(count), header) ||
            header.ack_id != req_id || sender_port != m_peer_port) {
            LOG_WARN("Malformed response from {}", sender_ip);
            continue;
        }
        // An error answer with the right id is final, so the wait ends before the timeout.
        if (header.packet_type & 0x80) {
            const int32_t result = gvcp_status_to_gev_error(header.status);
            LOG_ERROR("ForceIPCmd answered with error status {} ({}), result {}",
                      gvcp_error_name(header.status), header.status, result);
            return result;
        }
        // Other acknowledge codes are skipped even with the right id. A pending acknowledgement is
        // among them and does not extend the wait here.
        if (header.packet_type != 0 || header.acknowledge != GVCP_FORCEIP_ACK) {
            LOG_WARN("Malformed response from {}", sender_ip);
            continue;
        }
        LOG_DEBUG("Received {} bytes from {}:{}, parse response success. ", count, sender_ip, sender_port);
        return 0;
    }
}

// Fire and forget: 0 means only that the datagram was handed to the socket, not that the device
// will resend anything. The call still needs m_mutex and so waits behind a running exchange.
int32_t CGvcpModule::send_resend_pkt(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                                     uint32_t extended_ids, uint16_t request_id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A request_id of 0 means that the caller has none, and the next number of the shared counter
    // is used. Other values are sent as given and leave the counter alone.
    const uint16_t req_id = request_id != 0 ? request_id : next_request_id();
    GvcpPacket packet = CGvcpImpl::create_packet_resend_cmd(block_id, first_packet_id, last_packet_id,
                                                            extended_ids != 0, req_id);
    if (!packet) {
        LOG_ERROR("Failed to create packet resend command");
        return GEV_ERR_UNEXPECTED;
    }
    const int sent = m_socket->send_to(packet.data(), packet.size(), m_peer_ip, m_peer_port);
    if (sent > 0) {
        LOG_DEBUG("Sent packet resend command: frame_id={}, blocks=[{}-{}], extended={}, packet_id={}, "
                  "size={} bytes",
                  block_id, first_packet_id, last_packet_id, extended_ids, req_id, sent);
        return 0;
    }
    LOG_ERROR("Failed to send packet resend command: frame_id={}, blocks=[{}-{}], extended={}, error: {}",
              block_id, first_packet_id, last_packet_id, extended_ids,
              format_system_error(sock::last_error()));
    return GEV_ERR_SOCKET;
}

// Rebinding creates the new socket first and switches to it only when it is
// usable; a failed rebind keeps the old, working socket and bind address.
int32_t CGvcpModule::set_bind_ip(const std::string& new_bind_ip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Avoids a needless switch, which would close a working socket. An empty address equals the
    // unbound state set up by the device_ip constructor.
    if (new_bind_ip == m_bind_ip) {
        LOG_DEBUG("Bind IP unchanged: {}", new_bind_ip);
        return 0;
    }
    LOG_DEBUG("Changing bind IP from '{}' to '{}'", m_bind_ip.empty() ? "default" : m_bind_ip,
              new_bind_ip.empty() ? "default" : new_bind_ip);
    auto replacement = new_bind_ip.empty() ? std::make_unique<sock::CSocketModule>()
                                           : std::make_unique<sock::CSocketModule>(new_bind_ip);
    // Tested before any member changes, which is what makes a failed call leave the module as it
    // was.
    if (!replacement->valid()) {
        LOG_ERROR("Failed to create socket with bind IP: {}", new_bind_ip);
        LOG_ERROR("Socket object created but invalid: {}", socket_text(replacement.get()));
        LOG_WARN("Keeping the existing socket {} bound to '{}'", socket_text(m_socket.get()), m_bind_ip);
        return GEV_ERR_SOCKET;
    }
    if (m_socket && m_socket->valid())
        LOG_DEBUG("Closing existing valid socket {} before recreating", socket_text(m_socket.get()));
    else
        LOG_DEBUG("Existing socket {} is invalid, resetting", socket_text(m_socket.get()));
    // The assignment destroys the previous socket object. Holding m_mutex ensures that no exchange
    // is waiting on it. The local port may differ afterwards, so a value obtained earlier from
    // local_port is no longer reliable.
    m_socket = std::move(replacement);
    m_bind_ip = new_bind_ip;
    LOG_DEBUG("Successfully set bind IP to: {} with socket: {}", new_bind_ip, socket_text(m_socket.get()));
    return 0;
}

// The values are stored as given, without a range check, and any nonzero enable counts as on. The
// three stores are separate, so a reader that does not hold m_mutex can briefly see a new flag
// with old limits.
int32_t CGvcpModule::set_pkt_resend(uint32_t enable, uint32_t max_percent, uint32_t timeout_ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resend_enable.store(enable != 0);
    resend_max_percent.store(max_percent);
    resend_timeout_ms.store(timeout_ms);
    LOG_DEBUG("Set packet resend: enable={}, max_percent={}, timeout_ms={}", enable, max_percent, timeout_ms);
    return 0;
}

// Only stores the number for later use; send_resend_pkt does not count or limit its own calls. The
// lock means that the setter waits for a running exchange.
int32_t CGvcpModule::set_resend_max_retry_times(uint32_t times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resend_max_retry_times.store(times);
    LOG_DEBUG("Set resend max retry times: {}", times);
    return 0;
}

// Stored in milliseconds and not enforced by send_resend_pkt, so the spacing of requests is up to
// its callers.
int32_t CGvcpModule::set_resend_time_interval(uint32_t interval_ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resend_time_interval_ms.store(interval_ms);
    LOG_DEBUG("Set resend time interval: {} ms", interval_ms);
    return 0;
}

// Takes no lock, unlike the setters above, so it returns at once even during an exchange. Register
// and memory calls read the value once when they start and keep it for their attempts. A value of
// 0 makes force_ip give up right after sending.
int32_t CGvcpModule::set_gvcp_timeout(uint32_t timeout_ms)
{
    gvcp_timeout_ms.store(timeout_ms);
    return 0;
}
