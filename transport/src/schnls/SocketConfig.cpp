// CSocketStreamChannel: the camera side of the stream channel. Device
// access, the stream channel registers, the settings read per acquisition
// and the negotiation of the packet size with test packets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "device/DeviceBus.h"
#include "schnls/ReceiveRing.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"
#include "utility/Logger.h"

namespace {
// The register addresses here go to send_read_reg_command and send_write_reg_command, which
// transfer one 32-bit value per call. A 64-bit quantity such as the tick frequency therefore takes
// two reads, one for each half.
constexpr uint32_t kRegCapability = 0x0934;
constexpr uint32_t kRegTickHigh = 0x093C;
constexpr uint32_t kRegTickLow = 0x0940;
constexpr uint32_t kRegMcp = 0x0B00;
constexpr uint32_t kRegMcda = 0x0B10;
constexpr uint32_t kRegScp0 = 0x0D00;
constexpr uint32_t kRegScps0 = 0x0D04;
constexpr uint32_t kRegScpd0 = 0x0D08;
// A mask, not a count: it picks bit 2 of the capability register. A reading of 0x0000000D has that
// bit set, while 0x0000000B does not.
constexpr uint32_t kCapabilityPacketResend = 4;
// The SCPS register shares its 32 bits between the packet size in the low 16 and control flags at
// the top. Code that changes the size must therefore decide what happens to these flag bits in the
// same write.
constexpr uint32_t kScpsFire = 0x80000000;
constexpr uint32_t kScpsDoNotFragment = 0x40000000;
// These three stand in one by one for a bound that is still zero when the search starts, so a
// camera that reports only a maximum still gets a usable minimum and increment.
constexpr uint32_t kDefaultMinPacket = 46;
constexpr uint32_t kDefaultMaxPacket = 65518;
constexpr uint32_t kDefaultPacketInc = 4;
// The largest test packet that fits the 16384-byte receive buffer.
constexpr uint32_t kLargestTestablePacket = PACKET_BUFFER_SIZE + 28;
constexpr int kTestTries = 3;
// Datagrams read after a try's deadline.
constexpr int kLateTestReads = 16;

std::string dotted(uint32_t address)
{
    in_addr value{};
    value.s_addr = htonl(address);
    char text[INET_ADDRSTRLEN] = {};
    return ::inet_ntop(AF_INET, &value, text, sizeof text) ? std::string(text) : std::string();
}

} // namespace

// --- device access -----------------------------------------------------------

#define ECL_WITH_BUS(call)                                                                                   \
    std::lock_guard<std::mutex> lock(m_bus_mutex);                                                           \
    auto bus = m_bus.lock();                                                                                 \
    if (!bus) {                                                                                              \
        LOG_ERROR("Unable to lock weak_ptr for IDevice bus");                                                \
        return GEV_ERR_UNEXPECTED;                                                                           \
    }                                                                                                        \
    return bus->call

// Like the other wrappers down to execute_command, this holds m_bus_mutex for the whole device
// call, so accesses from different threads run one after another. The mutex is not recursive:
// calling a wrapper with it already held would deadlock. Locking the weak pointer keeps the bus
// alive until the call returns, and an expired bus gives GEV_ERR_UNEXPECTED. The macro declares
// locals and returns, so it has to be the whole body of a function.
int32_t CSocketStreamChannel::send_write_reg_command(uint32_t address, uint32_t value)
{
    ECL_WITH_BUS(bus_write_reg(address, value));
}

int32_t CSocketStreamChannel::send_read_reg_command(uint32_t address, uint32_t* value)
{
    ECL_WITH_BUS(bus_read_reg(address, value));
}

int32_t CSocketStreamChannel::get_integer_feature_value(const char* name, int64_t* value)
{
    ECL_WITH_BUS(get_integer_feature_value(name, value));
}

int32_t CSocketStreamChannel::get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max)
{
    ECL_WITH_BUS(get_integer_feature_bounds(name, min, max));
}

int32_t CSocketStreamChannel::get_integer_feature_increment(const char* name, int64_t* inc)
{
    ECL_WITH_BUS(get_integer_feature_increment(name, inc));
}

int32_t CSocketStreamChannel::get_float_feature_value(const char* name, double* value)
{
    ECL_WITH_BUS(get_float_feature_value(name, value));
}

int32_t CSocketStreamChannel::execute_command(const char* name)
{
    ECL_WITH_BUS(execute_command(name));
}

#undef ECL_WITH_BUS

// --- stream channel registers ------------------------------------------------

int32_t CSocketStreamChannel::initialize_stream_channel_config()
{
    // The flag is set only at the end of a complete run, so after a failure the next call goes
    // through all the steps again instead of continuing halfway.
    if (m_stream_config_initialized.load())
        return 0;
    return run_stream_channel_config();
}

// The order matters. Port and destination address are written before the packet size is
// negotiated, because the test packets must already find their way to this socket. Most register
// failures end the run with their status, and registers written up to that point keep their new
// values.
int32_t CSocketStreamChannel::run_stream_channel_config()
{
    LOG_INFO("Initializing stream channel configuration ...");
    uint32_t address = 0;
    uint16_t port = 0;
    int32_t status = get_local_socket_address(&address, &port);
    if (status != 0) {
        LOG_ERROR("Failed to get local socket address, error: {}", status);
        return status;
    }
    if (address == 0) {
        // A socket bound to any interface: the camera gets the address the
        // system uses towards it, never 0.0.0.0.
        address = camera_ipv4() != 0 ? LocalAddressTowards(camera_ipv4()) : 0;
        if (address != 0)
            LOG_INFO("Stream destination taken from the route to the camera: {}", dotted(address));
    }
    if ((status = configure_stream_channel_port(port)) != 0) {
        LOG_ERROR("Failed to configure stream channel port, error: {}", status);
        return status;
    }
    if ((status = configure_stream_channel_destination_address(address)) != 0) {
        LOG_ERROR("Failed to configure stream channel destination address, error: {}", status);
        return status;
    }
    // The message channel gets the same address and port as the stream channel, so one local
    // endpoint serves both.
    if ((status = send_write_reg_command(kRegMcda, address)) != 0) {
        LOG_ERROR("Failed to configure message channel IP (MCDA0), error: {}", status);
        return status;
    }
    if ((status = send_write_reg_command(kRegMcp, port)) != 0) {
        LOG_ERROR("Failed to configure message channel port (MCP0), error: {}", status);
        return status;
    }
    m_camera_ipv4.store(camera_ipv4());
    // All three must start at zero: the bounds reader leaves a value it cannot obtain untouched,
    // and the search takes zero to mean "use the default".
    uint32_t min = 0, max = 0, inc = 0;
    get_scps_packet_size_bounds(min, max, inc);
    auto_scps_packet_size(min, max, inc);
    // The search has normally written this size already. The write still matters when the search
    // returned early, because the socket was not open or an acquisition was running, and left the
    // stored size as the only candidate.
    if ((status = configure_stream_channel_packet_size(m_scps_packet_size.load())) != 0) {
        LOG_ERROR("Failed to configure stream channel packet size, error: {}", status);
        return status;
    }
    // A delay of 0 leaves the camera's own setting alone. The delay only spaces packets out, so a
    // failure here does not stop the configuration as the other writes do.
    if (m_packet_delay_ns != 0 && configure_stream_channel_packet_delay(m_packet_delay_ns) != 0)
        LOG_WARN("Failed to configure packet delay, continuing anyway");
    if ((status = init_packet_queue_and_pool_from_user_config()) != 0) {
        LOG_ERROR("Failed to initialize packet queue and pool, error: {}", status);
        return status;
    }
    cache_timestamp_tick_frequency();
    update_frame_retention_time();
    initialize_packet_resend_policy();
    // Set last, so that a true flag means the registers, the packet queue and the resend policy
    // have all been dealt with.
    m_stream_config_initialized.store(true);
    LOG_INFO("Stream channel configuration initialized successfully");
    return 0;
}

// The port is preset from m_local_port and the address to 0, then both are replaced by what the
// system reports for the socket. Both are returned in host byte order, ready to be written to
// registers.
int32_t CSocketStreamChannel::get_local_socket_address(uint32_t* address, uint16_t* port)
{
    *port = m_local_port.load();
    *address = 0;
    const int fd = m_socket_handle.load();
    // Without a socket the structure is all zeros, so its family is not AF_INET and the check
    // below rejects this case together with non-IPv4 sockets.
    const sockaddr_storage local = fd != sock::kInvalidSocket ? sock::get_local_addr(fd) : sockaddr_storage{};
    if (local.ss_family != AF_INET) {
        LOG_ERROR("Unsupported address family: {}", local.ss_family);
        return GEV_ERR_INVALID_ARGUMENT;
    }
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(&local);
    *address = ntohl(ipv4->sin_addr.s_addr);
    *port = ntohs(ipv4->sin_port);
    const std::string text = dotted(*address);
    if (!text.empty())
        LOG_INFO("Local socket address: {}:{}", text, *port);
    if (*address == 0)
        LOG_DEBUG("Socket bound to INADDR_ANY (0.0.0.0), device will use routing table");
    return 0;
}

int32_t CSocketStreamChannel::configure_stream_channel_port(uint16_t port)
{
    const int32_t status = send_write_reg_command(kRegScp0, port);
    if (status != 0)
        LOG_ERROR("Failed to configure SCP0 register (port {}), error: {}", port, status);
    else
        LOG_INFO("Configured SCP0 register with port: {}", port);
    return status;
}

int32_t CSocketStreamChannel::configure_stream_channel_destination_address(uint32_t address)
{
    const int32_t status = send_write_reg_command(kRegScda0, address);
    if (status != 0)
        LOG_ERROR("Failed to configure SCDA0 register (IP 0x{:08X}), error: {}", address, status);
    else
        LOG_INFO("Configured SCDA0 register with IP address: 0x{:08X}", address);
    return status;
}

// Replaces only the size in the register by reading it first and merging. If that read fails, the
// upper bits are written as zero. The search calls this for each candidate, so it must never
// trigger a test packet by itself.
int32_t CSocketStreamChannel::configure_stream_channel_packet_size(uint32_t packet_size)
{
    uint32_t current = 0;
    if (send_read_reg_command(kRegScps0, &current) != 0) {
        LOG_WARN("Failed to read SCPS register, will write packet size directly");
        current = 0;
    }
    // The mask 0x7FFF0000 keeps bits 16 to 30 and drops bit 31, the fire bit, along with the old
    // size. With 0xC000002E in the register and a new size of 774 (0x0306), the value written is
    // 0x40000306: do-not-fragment survives, but no test packet is fired.
    const uint32_t value = (packet_size & 0xFFFF) | (current & 0x7FFF0000);
    const int32_t status = send_write_reg_command(kRegScps0, value);
    if (status != 0) {
        LOG_ERROR("Failed to configure SCPS0 register (packet size {}), error: {}", packet_size, status);
        return status;
    }
    LOG_DEBUG("Configured SCPS0 register with packet size: {} bytes (reg value: 0x{:08X})", packet_size, value);
    return 0;
}

// The camera counts the delay in ticks of its timestamp clock, so the frequency is needed first.
// It is read from the registers here because the cached copy is filled only later in the
// configuration run.
int32_t CSocketStreamChannel::configure_stream_channel_packet_delay(uint64_t delay_ns)
{
    uint32_t high = 0, low = 0;
    int32_t status = send_read_reg_command(kRegTickHigh, &high);
    if (status != 0) {
        LOG_ERROR("Failed to read timestamp tick frequency high register, error: {}", status);
        return status;
    }
    status = send_read_reg_command(kRegTickLow, &low);
    if (status != 0) {
        LOG_ERROR("Failed to read timestamp tick frequency low register, error: {}", status);
        return status;
    }
    const uint64_t frequency = (uint64_t{high} << 32) | low;
    if (frequency == 0) {
        LOG_ERROR("Invalid timestamp tick frequency: {} (high=0x{:08X}, low=0x{:08X})", frequency, high, low);
        return GEV_ERR_UNEXPECTED;
    }
    // Multiplying before dividing keeps the fraction of a tick from being lost too early. At
    // 125000000 ticks per second, 1000 ns gives 125 ticks; 5 ns gives 0, because the division
    // rounds down.
    const uint64_t ticks = (delay_ns * frequency) / 1000000000ull;
    const uint32_t value = static_cast<uint32_t>(ticks);
    status = send_write_reg_command(kRegScpd0, value);
    if (status != 0) {
        LOG_ERROR("Failed to configure SCPD register (delay {} ns, tick_freq={}), error: {}", delay_ns, frequency,
                  status);
        return status;
    }
    LOG_INFO("Configured SCPD register with packet delay: {} ns (tick_freq={}, reg value: 0x{:08X})", delay_ns,
             frequency, value);
    return 0;
}

// Purely diagnostic: it compares the destination held by the camera with the socket's own address
// and logs differences, but changes nothing and reports nothing to the caller. test_packet_check
// runs it before each size, since a wrong destination looks the same as a size that does not get
// through.
void CSocketStreamChannel::verify_stream_channel_configuration()
{
    uint32_t scp = 0, scda = 0;
    const int32_t scp_status = send_read_reg_command(kRegScp0, &scp);
    const int32_t scda_status = send_read_reg_command(kRegScda0, &scda);
    const int fd = m_socket_handle.load();
    const std::string socket_text =
        fd != sock::kInvalidSocket ? sock::to_ip_port(sock::get_local_addr(fd)) : std::string();
    const uint16_t socket_port = m_local_port.load();
    if (scp_status != 0 || scda_status != 0) {
        LOG_WARN("Failed to read SCP0/SCDA0 registers for verification: SCP0={}, SCDA0={}", scp_status,
                 scda_status);
        return;
    }
    const uint16_t device_port = static_cast<uint16_t>(scp & 0xFFFF);
    const std::string address = dotted(scda);
    const std::string device_text = address.empty() ? "unknown" : address + ":" + std::to_string(device_port);
    LOG_DEBUG("Port/IP verification: socket={}, device configured={}, SCP0=0x{:08X}(port={}), "
              "SCDA0=0x{:08X}(ip=0x{:08X})",
              socket_text, device_text, scp, device_port, scda, scda);
    if (device_port != socket_port)
        LOG_WARN("Port mismatch: device configured port={}, but socket bound to port={}", device_port, socket_port);
    if (!address.empty()) {
        // Searching backwards from position 0 makes this a prefix test. A socket bound to any
        // interface can never equal the camera's concrete destination as text, so it gets its own
        // message instead of the mismatch warning.
        if (socket_text.rfind("0.0.0.0:", 0) == 0)
            LOG_WARN("Socket bound to INADDR_ANY (0.0.0.0:{}), device configured {}, this may cause issues on "
                     "Windows",
                     socket_port, device_text);
        else if (socket_text != device_text)
            LOG_WARN("IP:PORT mismatch: device configured {}, but socket bound to {}", device_text, socket_text);
    }
}

// --- settings per acquisition --------------------------------------------------

void CSocketStreamChannel::initialize_packet_resend_policy()
{
    uint32_t capability = 0;
    bool supported = false;
    // An unreadable register counts as "not supported", so resend requests are never enabled on a
    // guess.
    if (send_read_reg_command(kRegCapability, &capability) == 0) {
        supported = (capability & kCapabilityPacketResend) != 0;
        LOG_INFO("Camera GVCP capability register: 0x{:08X}, packet resend support: {}", capability,
                 supported ? "yes" : "no");
    } else {
        LOG_WARN("Failed to read GVCP capability register, assuming packet resend is not supported");
    }
    const std::string wanted = ConfigManager::Instance().Get("Stream", "PacketResend", "");
    // NEVER is the starting point, and only a camera that supports resend can move it to ALWAYS.
    // The setting can switch resend off but cannot force it on. Only the three listed spellings of
    // each word are recognised; other text behaves like a missing setting and follows the camera's
    // capability.
    PacketResendPolicy policy = NEVER;
    if (wanted == "always" || wanted == "Always" || wanted == "ALWAYS") {
        if (supported) {
            policy = ALWAYS;
            LOG_INFO("Packet resend policy set to ALWAYS (from config, camera supports resend)");
        } else {
            LOG_WARN("Config requests ALWAYS resend, but camera does not support it. Setting to NEVER.");
        }
    } else if (wanted == "never" || wanted == "Never" || wanted == "NEVER") {
        LOG_INFO("Packet resend policy set to NEVER (from config)");
    } else if (supported) {
        policy = ALWAYS;
        LOG_INFO("Packet resend policy set to ALWAYS (camera supports resend, no config override)");
    } else {
        LOG_INFO("Packet resend policy set to NEVER (camera does not support resend)");
    }
    m_packet_resend_policy.store(policy);
}

// A frequency already cached is kept and the camera is not asked again. A zero reading is stored
// too, but does not count as cached, so the next call tries again.
void CSocketStreamChannel::cache_timestamp_tick_frequency()
{
    if (m_timestamp_tick_frequency.load() > 0)
        return;
    uint32_t high = 0, low = 0;
    int32_t status = send_read_reg_command(kRegTickHigh, &high);
    if (status != 0) {
        LOG_WARN("Failed to read timestamp tick frequency high register, error: {}", status);
        return;
    }
    status = send_read_reg_command(kRegTickLow, &low);
    if (status != 0) {
        LOG_WARN("Failed to read timestamp tick frequency low register, error: {}", status);
        return;
    }
    const uint64_t frequency = (uint64_t{high} << 32) | low;
    m_timestamp_tick_frequency.store(frequency);
    if (frequency != 0)
        LOG_DEBUG("Cached timestamp tick frequency: {} (high=0x{:08X}, low=0x{:08X})", frequency, high, low);
    else
        LOG_WARN("Invalid timestamp tick frequency: {} (high=0x{:08X}, low=0x{:08X})", frequency, high, low);
}

void CSocketStreamChannel::update_frame_retention_time()
{
    double rate = 0.0;
    const int32_t status = get_float_feature_value("AcquisitionFrameRate", &rate);
    if (status == 0 && rate > 0.0) {
        const double period = 1000000.0 / rate;
        // One frame period plus a margin of 10000 us. At 25 fps the period is 40000 us and the
        // retention time 50000 us. If the rate cannot be read or is not positive, the previous
        // value stays in force.
        const uint32_t retention = static_cast<uint32_t>(period + 10000.0);
        m_frame_retention_time_us.store(retention);
        LOG_INFO("Frame retention time calculated from frame rate: {:.2f} fps -> {} us ({} ms), frame_period={} us",
                 rate, retention, retention / 1000, static_cast<uint64_t>(period));
    } else {
        LOG_WARN("Failed to read frame rate from AcquisitionFrameRate, using default retention time: {} us",
                 m_frame_retention_time_us.load());
    }
}

// --- packet-size negotiation -------------------------------------------------

void CSocketStreamChannel::get_scps_packet_size_bounds(uint32_t& min, uint32_t& max, uint32_t& inc)
{
    int64_t low = 0, high = 0, step = 0;
    const int32_t bounds_status = get_integer_feature_bounds("GevSCPSPacketSize", &low, &high);
    const int32_t inc_status = get_integer_feature_increment("GevSCPSPacketSize", &step);
    // Only the failure of both queries gives up here. If just one succeeds, its values are used
    // and the others stay zero for the search to fill in.
    if (bounds_status != 0 && inc_status != 0) {
        LOG_DEBUG("Failed to read GevSCPSPacketSize bounds from GenICam (bounds error: {}, increment error: {}), "
                  "using defaults",
                  bounds_status, inc_status);
        min = max = inc = 0;
        return;
    }
    if (bounds_status == 0) {
        if (low >= 1)
            min = static_cast<uint32_t>(low);
        // INT64_MAX is treated as no maximum at all, so max stays zero and the search applies its
        // default.
        if (high >= 1 && high <= INT64_MAX - 1)
            max = static_cast<uint32_t>(high);
    }
    if (inc_status == 0 && step > 0)
        inc = static_cast<uint32_t>(step);
    if (min == 0 && max == 0 && inc == 0) {
        LOG_DEBUG("GevSCPSPacketSize bounds read but values invalid, using defaults");
        return;
    }
    LOG_INFO("Using GevSCPSPacketSize bounds from GenICam XML: min={}, max={}, increment={}", min, max, inc);
    // Without a usable maximum the size in use stays until the search replaces it.
    if (max != 0)
        m_scps_packet_size.store(max);
}

// Prefers the size in the register and falls back to the feature when the register cannot be read
// or holds size 0. A return of 0 means the size is unknown, which the caller has to handle.
uint32_t CSocketStreamChannel::camera_packet_size()
{
    uint32_t value = 0;
    if (send_read_reg_command(kRegScps0, &value) == 0 && (value & 0xFFFF) != 0)
        return value & 0xFFFF;
    int64_t feature = 0;
    if (get_integer_feature_value("GevSCPSPacketSize", &feature) == 0 && feature > 0 && feature <= 0xFFFF)
        return static_cast<uint32_t>(feature);
    return 0;
}

// Has the camera send one packet of the given size and waits for it on the stream socket. True
// means a datagram of exactly the expected length arrived. False covers a missing packet as well
// as a failed register access. The register is left holding this size, so the caller must write
// the final one afterwards.
bool CSocketStreamChannel::test_packet_check(uint32_t packet_size)
{
    const int fd = m_socket_handle.load();
    if (fd == sock::kInvalidSocket) {
        LOG_ERROR("Socket not valid for test packet check");
        return false;
    }
    if (m_acquisition_active.load())
        LOG_WARN("test_packet_check called during active acquisition, receive_thread may consume test packets");
    verify_stream_channel_configuration();
    uint32_t current = 0;
    if (send_read_reg_command(kRegScps0, &current) != 0) {
        LOG_WARN("Failed to read SCPS register for test packet check");
        return false;
    }
    // Keeps the top three bits, puts in the new size and sets both flags. For 1500 bytes (0x05DC)
    // and an otherwise empty register this gives 0xC00005DC. Do-not-fragment is essential: a
    // fragmented packet would be reassembled on arrival and make a too large size appear to pass.
    const uint32_t command = (current & 0xE0000000) | (packet_size & 0xFFFF) | kScpsFire | kScpsDoNotFragment;
    LOG_DEBUG("Test packet: size={}, register=0x{:08x} (packet_size=0x{:04x})", packet_size, command,
              packet_size & 0xFFFF);
    int waiting = 0;
    ::ioctl(fd, FIONREAD, &waiting);
    LOG_DEBUG("Test packet check: bytes in buffer before firing command: {}", waiting);
    if (send_write_reg_command(kRegScps0, command) != 0) {
        LOG_WARN("Failed to fire test packet command");
        return false;
    }
    // The packet size includes the 20-byte IP header and the 8-byte UDP header, which the socket
    // does not deliver. A 1500-byte packet therefore arrives as 1472 bytes.
    const std::size_t expected = packet_size > 28 ? packet_size - 28 : 0;
    std::vector<uint8_t> scratch(PACKET_BUFFER_SIZE);
    // Only the camera's own test packet counts.
    const uint32_t camera = camera_ipv4();
    m_camera_ipv4.store(camera);
    // A try waits for the test packet until its deadline, reading what
    // arrives meanwhile: test packets of earlier sizes (left when a fire
    // command was sent again while its answer was late) and datagrams of
    // other senders are dropped and do not end the try. Past the deadline
    // what already waits is still read (a bounded number of datagrams): on a
    // busy machine this thread may run again only after the packet came.
    const uint64_t wait_us = uint64_t{m_test_packet_wait_ms.load()} * 1000;
    for (int attempt = 1; attempt <= kTestTries; ++attempt) {
        waiting = 0;
        ::ioctl(fd, FIONREAD, &waiting);
        if (waiting > 0)
            LOG_DEBUG("Test packet check: {} bytes available in socket receive buffer (try {}/{})", waiting,
                      attempt, kTestTries);
        else
            LOG_DEBUG("Test packet check: no bytes available in socket receive buffer (try {}/{})", attempt,
                      kTestTries);
        const uint64_t deadline = now_us() + wait_us;
        int late_reads = 0;
        int ready = 0;
        for (;;) {
            const uint64_t now = now_us();
            // Rounded up to whole milliseconds, so 1 us left still waits 1 ms. Zero thus means
            // that the deadline has really passed, which the late-read count below relies on.
            const int remaining_ms = now < deadline ? static_cast<int>((deadline - now + 999) / 1000) : 0;
            // Once time is up, each further pass polls without waiting and is counted. After 16
            // such reads the try is treated as a timeout, so a steady flow of foreign datagrams
            // cannot hold the loop forever.
            if (remaining_ms == 0 && ++late_reads > kLateTestReads) {
                ready = 1;
                break;
            }
            ready = sock::wait_readable(fd, remaining_ms);
            LOG_DEBUG("Test packet check: select status={}, try={}/{}", ready, attempt, kTestTries);
            // Zero means there is something to read. A value of 1 is a timeout and leads to
            // another fire command; other values are reported as errors after the loop.
            if (ready != 0)
                break;
            sockaddr_in sender{};
            socklen_t sender_length = sizeof sender;
            // MSG_TRUNC makes the call return the datagram's real length even when it exceeds the
            // buffer, so an oversized datagram is not mistaken for one of exactly the buffer size.
            // MSG_DONTWAIT prevents blocking if the datagram has gone since the wait reported it.
            const ssize_t got = ::recvfrom(fd, scratch.data(), scratch.size(), MSG_DONTWAIT | MSG_TRUNC,
                                           reinterpret_cast<sockaddr*>(&sender), &sender_length);
            const std::string from = dotted(ntohl(sender.sin_addr.s_addr));
            const uint16_t from_port = ntohs(sender.sin_port);
            // When the camera's address is unknown (0), a sender cannot be ruled out and the
            // length alone decides.
            const bool camera_sent = camera == 0 || ntohl(sender.sin_addr.s_addr) == camera;
            if (got > 0 && static_cast<std::size_t>(got) == expected && camera_sent) {
                LOG_DEBUG("Test packet received successfully (after select), size={}, from {}:{}", got, from,
                          from_port);
                return true;
            }
            if (got >= 0)
                LOG_TRACE("Received unexpected packet size after select: {} (expected: {}), from {}:{}", got,
                          expected, from, from_port);
            else
                LOG_WARN("Select reported ready but recv_from returned {}", got);
        }
        if (ready == 1) {
            LOG_DEBUG("Test packet check timeout, re-firing test packet command");
            // The last try does not fire again, as nobody would wait for that packet. With three
            // tries the command is sent at most three times: once before the loop and twice here.
            if (attempt < kTestTries && send_write_reg_command(kRegScps0, command) != 0) {
                LOG_WARN("Failed to re-fire test packet command");
                return false;
            }
        } else {
            LOG_WARN("Select error in test packet check, status={}", ready);
        }
    }
    LOG_DEBUG("Test packet check failed for packet_size={} after {} tries", packet_size, kTestTries);
    return false;
}

// Finds the largest size that gets through, leaves it in the camera and in m_scps_packet_size, and
// returns it. The minimum is tested first to learn whether test packets work at all; only then
// does a failed larger size say something about the path. With a closed socket or a running
// acquisition, nothing is tested and the stored size is returned.
uint32_t CSocketStreamChannel::auto_scps_packet_size(uint32_t min, uint32_t max, uint32_t inc)
{
    LOG_INFO("Starting auto packet size detection...");
    if (!is_open()) {
        LOG_WARN("Socket not open, cannot auto detect packet size");
        return m_scps_packet_size.load();
    }
    if (m_acquisition_active.load()) {
        LOG_WARN("Cannot auto detect packet size during acquisition");
        return m_scps_packet_size.load();
    }
    const bool defaults = min == 0 && max == 0 && inc == 0;
    if (min == 0)
        min = kDefaultMinPacket;
    if (max == 0)
        max = kDefaultMaxPacket;
    if (inc == 0)
        inc = kDefaultPacketInc;
    if (defaults)
        LOG_INFO("Using default GevSCPSPacketSize bounds: min={}, max={}, increment={}", min, max, inc);
    else
        LOG_INFO("Using GevSCPSPacketSize bounds from GenICam: min={}, max={}, increment={}", min, max, inc);
    // The size the camera streams with before the search changes it: kept
    // when no test packet comes back at all.
    const uint32_t camera_size = camera_packet_size();
    LOG_INFO("Testing minimum packet size: {} bytes", min);
    if (configure_stream_channel_packet_size(min) != 0 || !test_packet_check(min)) {
        // A camera that fires no test packets, or a path that filters them,
        // says nothing about the size the path carries; the minimum (46 bytes
        // by default) would carry no image at all.
        const uint32_t kept = camera_size != 0 ? camera_size : min;
        LOG_WARN("Minimum packet size {} test failed: no test packet came back, keeping the camera's packet size {} "
                 "bytes",
                 min, kept);
        if (configure_stream_channel_packet_size(kept) != 0)
            LOG_WARN("Failed to set packet size {} to device", kept);
        m_scps_packet_size.store(kept);
        return kept;
    }
    // Sizes above what the receive buffer holds can never pass a test.
    const uint32_t top = std::max(min, std::min(max, kLargestTestablePacket));
    // Rounds a size down to min plus a whole number of increments. With min 46 and inc 4, a size
    // of 1500 becomes 46 + 363 * 4 = 1498. Sizes below min are raised to min, which also keeps the
    // unsigned subtraction from wrapping.
    auto on_grid = [&](uint32_t size) { return size < min ? min : min + (size - min) / inc * inc; };
    // Throughout the search, low and best hold the largest size that has passed, and high the
    // largest still worth trying. With the default bounds the top is 16412, which the grid turns
    // into 16410.
    uint32_t best = min, low = min, high = on_grid(top);
    uint32_t last_candidate = min;
    LOG_DEBUG("Starting upward binary search from {} to {} (increment={})", low, high, inc);
    // Bisection on the increment grid: a passing size raises the bottom of
    // the range, a failing one lowers its top below itself.
    while (low < high) {
        const uint32_t lo = (low - min) / inc;
        const uint32_t hi = (high - min) / inc;
        if (hi <= lo)
            break;
        // The middle is rounded up so that a size above low is tested each time. From 46 to 1498
        // in steps of 4, lo is 0 and hi is 363, so step is 182 and the candidate 774. If that
        // passes, the next step is 273, which is 1138 bytes.
        uint32_t step = hi == lo + 1 ? hi : (lo + 1 + hi) / 2;
        if (step <= lo)
            step = lo + 1;
        const uint32_t candidate = min + step * inc;
        last_candidate = candidate;
        LOG_DEBUG("Testing packet size: {} (best={}, min={}, max={}, inc={})", candidate, best, low, high, inc);
        if (configure_stream_channel_packet_size(candidate) != 0) {
            LOG_WARN("Failed to set packet size {} to device, stopping upward search at {}", candidate, best);
            break;
        }
        uint32_t tested = candidate;
        uint32_t read_back = 0;
        // The camera may store a different size than requested. The test has to use the stored
        // one, since the expected datagram length is derived from it. If the read fails, the
        // candidate is taken as accepted.
        if (send_read_reg_command(kRegScps0, &read_back) == 0) {
            const uint32_t accepted = read_back & 0xFFFF;
            if (accepted != candidate) {
                LOG_DEBUG("Device rounded packet size from {} to {}", candidate, accepted);
                // A smaller stored size is taken as the camera's limit and lowers the top of the
                // range at once, which saves testing sizes it would cut down again.
                if (accepted < candidate) {
                    high = on_grid(accepted);
                    LOG_DEBUG("Device limited max packet size to {}, updating search range", high);
                }
                tested = accepted;
                last_candidate = accepted;
            }
        }
        if (tested <= low) {
            // The camera cannot go higher than what already passed.
            high = low;
            break;
        }
        if (test_packet_check(tested)) {
            best = low = tested;
        } else {
            LOG_INFO("Packet size {} test failed, lowering the search range below it (best so far {} bytes)",
                     tested, best);
            // The failed size itself is excluded by going one increment below it. The comparison
            // comes first because tested - inc could otherwise fall below min or wrap around. If
            // 1138 fails with min 46 and inc 4, the new top is 1134.
            high = tested >= min + inc ? on_grid(tested - inc) : min;
            if (high < low)
                high = low;
        }
    }
    // last_candidate follows the size most recently given to the camera. After a failed test, a
    // refused write or a size cut down by the camera it can differ from best, and then best must
    // be written back. If the last test passed, the camera already holds it.
    if (best != last_candidate && configure_stream_channel_packet_size(best) != 0)
        LOG_WARN("Failed to set optimal packet size {} to device", best);
    LOG_INFO("Auto packet size detection complete: {} bytes (range: {} - {} bytes, increment: {} bytes)", best, min,
             max, inc);
    m_scps_packet_size.store(best);
    return best;
}
