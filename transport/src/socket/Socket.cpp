/*
 * Creates, configures and closes IPv4 UDP sockets, converts between address texts and socket
 * address records, and moves datagrams. Both creation functions meet in one helper that checks the
 * bind IP, binds, then switches to non-blocking mode. CSocketModule owns the resulting descriptor:
 * sending builds its destination with parse_from_ip_port, while receiving and local address
 * queries turn kernel records back into text with to_ip_port. With nothing waiting a receive fails
 * at once, so a caller that wants to wait calls wait_readable first. Error codes travel through
 * errno, which a later call may overwrite.
 */
#include "socket/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "utility/Logger.h"

// Relies on the GNU form of strerror_r, which returns a pointer that may refer to a static string
// and leave buffer unused. The text must therefore be taken from the returned pointer, not from
// buffer.
std::string format_system_error(int code)
{
    char buffer[256];
    const char* text = ::strerror_r(code, buffer, sizeof buffer);
    std::string out = text ? text : "";
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n'))
        out.pop_back();
    return out;
}

namespace sock {

// Call this directly after the failed call; logging or closing in between may change errno.
int last_error()
{
    return errno;
}

// EAGAIN and EWOULDBLOCK are equal on Linux but POSIX lets them differ. EINPROGRESS is what
// connect reports on a non-blocking stream socket.
bool is_would_block(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS;
}

// Keeps no state, so repeated calls and calls without a matching cleanup_winsock change nothing.
bool initialize_winsock()
{
    LOG_DEBUG("Winsock initialized successfully");
    return true;
}

void cleanup_winsock()
{
    LOG_DEBUG("Winsock cleaned up");
}

namespace {

// A null or empty bind_ip leaves the socket unbound, and the kernel then picks a port at the first
// send. On success the caller owns the descriptor; each failure after the socket exists goes
// through fail, so no descriptor leaks.
socket_t create_socket_impl(const std::string* bind_ip)
{
    // Setting close-on-exec in the same call leaves no gap in which another thread could fork and
    // exec a program that inherits the socket.
    socket_t s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
        LOG_ERROR("socket error, {}", format_system_error(last_error()));
        return kInvalidSocket;
    }
    auto fail = [s]() {
        ::close(s);
        return kInvalidSocket;
    };
    if (bind_ip && !bind_ip->empty()) {
        // Checked before bind so that the log can list the addresses that would work; bind itself
        // would only give an error code.
        if (!is_ip_configured_locally(*bind_ip)) {
            LOG_ERROR("Socket creation failed due to invalid bind IP: {}", *bind_ip);
            return fail();
        }
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // Port 0 asks the kernel for a free port; get_local_port reads the chosen number back
        // after the bind.
        addr.sin_port = 0;
        if (::inet_pton(AF_INET, bind_ip->c_str(), &addr.sin_addr) != 1) {
            LOG_ERROR("inet_pton failed for IP: {}, error: {}", *bind_ip, format_system_error(last_error()));
            return fail();
        }
        if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            LOG_ERROR("bind to IP {} failed, error: {}", *bind_ip, format_system_error(last_error()));
            return fail();
        }
        LOG_DEBUG("Successfully bind socket to IP: {}", *bind_ip);
    }
    // Without this, recv_from would block its thread when no datagram waits, so a socket that
    // cannot be switched is given up.
    if (make_socket_nonblocking(s) == -1)
        return fail();
    // Has no effect on the datagram socket made here, because set_keep_alive returns early for
    // that type.
    set_keep_alive(s);
    // No address reuse: a datagram socket with it that binds port 0 may be
    // given a port another such socket holds (another program's, or another
    // camera's), and the later of the two then receives every datagram sent
    // to that port, answers and test packets included.
    return s;
}

} // namespace

socket_t create_nonblocking_socket()
{
    return create_socket_impl(nullptr);
}

socket_t create_nonblocking_socket(const std::string& bind_ip)
{
    return create_socket_impl(&bind_ip);
}

int make_socket_nonblocking(socket_t s)
{
    int on = 1;
    if (::ioctl(s, FIONBIO, &on) != 0) {
        LOG_WARN("ioctlsocket({}, FIONBIO) nonblocking{} failed. Error: {}", s, 1, last_error());
        return -1;
    }
    return 0;
}

// Keep-alive probes belong to connections, so datagram sockets are left alone. The kernel is asked
// for the type; if that query fails, the option is still tried. A failure is only logged, as the
// socket works without it.
void set_keep_alive(socket_t s)
{
    int type = 0;
    socklen_t len = sizeof type;
    if (::getsockopt(s, SOL_SOCKET, SO_TYPE, &type, &len) == 0 && type == SOCK_DGRAM)
        return;
    int on = 1;
    if (::setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
        // Saved first, because formatting and logging may change errno before both arguments are
        // used.
        const int error = last_error();
        LOG_WARN("setsockopt(SO_KEEPALIVE) failed, errno={}, {}", error, format_system_error(error));
    }
}

// Compares texts, not binary addresses. That works because inet_pton has already limited the input
// to dotted decimal, the form inet_ntop writes for each interface address.
bool is_ip_configured_locally(const std::string& ip)
{
    // No address means no restriction, so there is nothing to verify.
    if (ip.empty())
        return true;
    in_addr parsed{};
    if (::inet_pton(AF_INET, ip.c_str(), &parsed) != 1) {
        LOG_ERROR("Invalid IP address format: {}", ip);
        return false;
    }
    if (ip == "127.0.0.1") {
        LOG_DEBUG("IP {} is loopback address", ip);
        return true;
    }
    // The wildcard address is not assigned to an interface and would not be found in the list
    // below, yet bind accepts it.
    if (ip == "0.0.0.0") {
        LOG_DEBUG("IP {} is any address", ip);
        return true;
    }
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        LOG_WARN("Failed to get network interfaces, cannot verify IP {}", ip);
        return false;
    }
    bool found = false;
    std::string available;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // The list has one entry per address, so an interface can appear several times, with IPv6
        // or link-layer entries among them. ifa_addr may be null for an interface without an
        // address.
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* addr = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (!::inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text))
            continue;
        if (!available.empty())
            available += ", ";
        available += text;
        if (ip == text) {
            LOG_DEBUG("Found IP {} on interface {}", ip, it->ifa_name ? it->ifa_name : "unknown");
            found = true;
        }
    }
    ::freeifaddrs(list);
    if (found)
        return true;
    LOG_ERROR("IP address {} is not configured on any local network interface", ip);
    if (!available.empty())
        LOG_ERROR("Available local IPs: {}", available);
    LOG_ERROR("Use 'ip addr' to see all available IP addresses");
    return false;
}

bool split_host_port(const std::string& text, std::string& host, int& port)
{
    if (text.empty())
        return false;
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        LOG_ERROR("Address specified error <{}>. Cannot find ':'", text);
        return false;
    }
    if (colon + 1 == text.size())
        return false;
    port = std::atoi(text.c_str() + colon + 1);
    host = text.substr(0, colon);
    if (!host.empty() && host.front() == '[') {
        if (host.back() == ']') {
            host = host.substr(1, host.size() - 2);
        } else {
            LOG_ERROR("Address specified error <{}>. '[' ']' is not pair.", text);
            return false;
        }
    }
    if (!host.empty() && host.back() == ']')
        host.pop_back();
    return true;
}

// Accepts numeric addresses only and does no name lookup. The record is cleared first and its
// family is set last, so a failed call leaves family 0.
bool parse_from_ip_port(const std::string& text, sockaddr_storage& record)
{
    std::memset(&record, 0, sizeof record);
    std::string host;
    int port = 0;
    if (!split_host_port(text, host, port))
        return false;
    // The port's colon is already gone, so a colon left in the host can only mean IPv6.
    const bool v6 = host.find(':') != std::string::npos;
    const int family = v6 ? AF_INET6 : AF_INET;
    void* dst = v6 ? static_cast<void*>(&reinterpret_cast<sockaddr_in6*>(&record)->sin6_addr)
                   : static_cast<void*>(&reinterpret_cast<sockaddr_in*>(&record)->sin_addr);
    // Cleared so that the code read after a negative result is not left over from an earlier call.
    errno = 0;
    const int rc = ::inet_pton(family, host.c_str(), dst);
    if (rc == 0) {
        LOG_INFO("parse_from_ip_port inet_pton (AF_INET {}, ...)  rc=0. {} is not a valid IP address. Maybe "
                 "it is a "
                 "hostname.",
                 host, host);
        return false;
    }
    if (rc < 0) {
        const int error = last_error();
        if (error != 0)
            LOG_WARN("parse_from_ip_port inet_pton (AF_INET, {}, , ...) failed : {}", host,
                     format_system_error(error));
        else
            LOG_INFO("{} is not a IP address. Maybe it is a hostname.", host);
        return false;
    }
    // Socket records hold the port in network byte order: 3956 is 0x0F74 and is stored as the
    // bytes 0F 74.
    const uint16_t net_port = htons(static_cast<uint16_t>(port & 0xFFFF));
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&record);
        a->sin6_family = AF_INET6;
        a->sin6_port = net_port;
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&record);
        a->sin_family = AF_INET;
        a->sin_port = net_port;
    }
    return true;
}

// On failure the cleared record has family 0, which to_ip_port turns into an empty text and
// get_local_port into 0.
sockaddr_storage get_local_addr(socket_t s)
{
    sockaddr_storage record{};
    socklen_t len = sizeof record;
    if (::getsockname(s, reinterpret_cast<sockaddr*>(&record), &len) != 0) {
        LOG_ERROR("get_local_addr {}", format_system_error(last_error()));
        std::memset(&record, 0, sizeof record);
    }
    return record;
}

// IPv6 hosts are put in brackets so that the last colon still separates the port, which lets
// split_host_port read the text back.
std::string to_ip_port(const sockaddr_storage& record)
{
    char text[INET6_ADDRSTRLEN] = {};
    std::string host;
    uint16_t port = 0;
    if (record.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&record);
        if (::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text))
            host = text;
        port = ntohs(a->sin_port);
    } else if (record.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&record);
        if (::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text))
            host = std::string("[") + text + "]";
        port = ntohs(a->sin6_port);
    } else {
        LOG_ERROR("unknown socket family connected.");
        return {};
    }
    if (host.empty())
        return {};
    return host + ":" + std::to_string(port);
}

int wait_readable(socket_t s, int timeout_ms)
{
    pollfd pfd{};
    pfd.fd = s;
    pfd.events = POLLIN;
    // poll takes a negative timeout as "wait forever", so negative values are turned into 0 here.
    // A signal that interrupts the wait makes poll fail and is reported as an error.
    const int rc = ::poll(&pfd, 1, timeout_ms > 0 ? timeout_ms : 0);
    if (rc < 0)
        return 2;
    if (rc == 0)
        return 1;
    // Only an unopened descriptor counts as an error here. POLLERR still gives 0, so the following
    // recv_from picks up the pending socket error.
    if (pfd.revents & POLLNVAL)
        return 2;
    return 0;
}

CSocketModule::CSocketModule() : m_sockfd(create_nonblocking_socket()) {}

// If creation fails, the object still exists with kInvalidSocket; check valid() before use. An
// empty bind_ip gives an unbound socket.
CSocketModule::CSocketModule(const std::string& bind_ip)
{
    LOG_INFO("will create bind ip {} socket ...", bind_ip);
    m_sockfd = create_nonblocking_socket(bind_ip);
}

CSocketModule::~CSocketModule()
{
    if (m_sockfd != kInvalidSocket) {
        LOG_INFO("socket fd {} will close ...", m_sockfd);
        ::close(m_sockfd);
    } else {
        LOG_DEBUG("socket fd is invalid, no need to close");
    }
}

std::string CSocketModule::get_local_ip_port() const
{
    return to_ip_port(get_local_addr(m_sockfd));
}

uint16_t CSocketModule::get_local_port() const
{
    const sockaddr_storage record = get_local_addr(m_sockfd);
    if (record.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&record)->sin_port);
    if (record.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&record)->sin6_port);
    return 0;
}

// Linux refuses to send to a broadcast address with EACCES unless this option is set. The value is
// read back only for the log.
void CSocketModule::enable_broadcast()
{
    int on = 1;
    if (::setsockopt(m_sockfd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        LOG_ERROR("Enable broadcast failed errno : {}", last_error());
    int value = 0;
    socklen_t len = sizeof value;
    ::getsockopt(m_sockfd, SOL_SOCKET, SO_BROADCAST, &value, &len);
    LOG_DEBUG("Actual SO_BROADCAST value: {}", value);
}

// The destination goes through text and is parsed again on each call, so dest_host must be a
// numeric address, not a host name.
int CSocketModule::send_to(const void* data, std::size_t length, const std::string& dest_host, uint16_t port)
{
    sockaddr_storage record{};
    parse_from_ip_port(dest_host + ":" + std::to_string(port), record);
    // The level is tested first because get_local_ip_port makes a system call and builds strings,
    // too costly for each datagram when tracing is off.
    if (auto logger = get_global_logger(); logger && logger->should_log(spdlog::level::trace))
        LOG_TRACE("parse_from_ip_port, m_sockfd {}, local_address {}, dest_host {}, port {}", m_sockfd,
                  get_local_ip_port(), dest_host, port);
    const socklen_t addr_len = record.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    const ssize_t sent = ::sendto(m_sockfd, data, static_cast<uint32_t>(length), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&record), addr_len);
    if (sent < 0) {
        LOG_ERROR("UDP send failed, error {}", format_system_error(last_error()));
        return -1;
    }
    LOG_TRACE("send_to {}:{} success, size {}", dest_host, port, sent);
    return static_cast<int>(sent);
}

int CSocketModule::recv_from(void* buffer, std::size_t capacity, std::string* sender_ip,
                             uint16_t* sender_port)
{
    sockaddr_storage from{};
    socklen_t from_len = sizeof from;
    // MSG_TRUNC makes the call report the datagram's real length, so that a
    // datagram longer than the buffer is detected instead of cut silently.
    const ssize_t got =
        ::recvfrom(m_sockfd, buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &from_len);
    if (got < 0) {
        const int error = last_error();
        // An empty queue is normal on a non-blocking socket, so it returns -1 without a log line.
        if (!is_would_block(error))
            LOG_WARN("UDP receive failed, error {}", format_system_error(error));
        return -1;
    }
    // With a capacity of 1500 and a datagram of 9000 bytes, got is 9000 although only 1500 bytes
    // were written.
    if (static_cast<std::size_t>(got) > capacity) {
        LOG_WARN("UDP receive failed, error {}", format_system_error(EMSGSIZE));
        // Set after the log call, which may change errno, so that the caller can tell this case
        // from an empty queue.
        errno = EMSGSIZE;
        return -1;
    }
    if (sender_ip || sender_port) {
        const std::string text = to_ip_port(from);
        // The last colon is the port separator; an IPv6 sender keeps its brackets in sender_ip.
        const std::size_t colon = text.rfind(':');
        if (sender_ip)
            *sender_ip = colon == std::string::npos ? text : text.substr(0, colon);
        if (sender_port && colon != std::string::npos)
            *sender_port = static_cast<uint16_t>(std::atoi(text.c_str() + colon + 1));
    }
    return static_cast<int>(got);
}

void CSocketModule::set_receive_buffer_size(int bytes)
{
    if (m_sockfd == kInvalidSocket || bytes < 1)
        return;
    // SO_RCVBUF is capped at net.core.rmem_max; SO_RCVBUFFORCE passes the
    // cap where the process may (CAP_NET_ADMIN), else the capped one is used.
    if (::setsockopt(m_sockfd, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) != 0 &&
        ::setsockopt(m_sockfd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0) {
        LOG_WARN("Failed to set SO_RCVBUF to {} bytes, error: {}", bytes, last_error());
        return;
    }
    // Linux doubles the requested size for its own bookkeeping, so 1048576 reads back as 2097152
    // when no cap applies. A smaller figure shows that the cap took effect.
    int granted = 0;
    socklen_t length = sizeof granted;
    ::getsockopt(m_sockfd, SOL_SOCKET, SO_RCVBUF, &granted, &length);
    LOG_INFO("Successfully set SO_RCVBUF to {} bytes (the system reports {} bytes)", bytes, granted);
}

// For a UDP socket on Linux, FIONREAD gives the size of the next waiting datagram, not the total
// queued. Zero can therefore mean an empty queue, an empty datagram or a failed query.
uint32_t CSocketModule::get_receive_buffer_bytes() const
{
    if (m_sockfd == kInvalidSocket)
        return 0;
    int waiting = 0;
    if (::ioctl(m_sockfd, FIONREAD, &waiting) != 0) {
        LOG_DEBUG("Failed to check socket receive buffer, error: {}", format_system_error(last_error()));
        return 0;
    }
    return waiting > 0 ? static_cast<uint32_t>(waiting) : 0;
}

} // namespace sock

namespace WindowsFirewall {

bool TryAddFirewallRule(uint16_t port, const std::string& rule_name)
{
    LOG_DEBUG("Firewall rule '{}' for UDP port {} not added: no firewall rule store on this platform",
              rule_name, port);
    return false;
}

// Rule names are not remembered, so this succeeds even for a name that was never passed to
// TryAddFirewallRule.
bool TryRemoveFirewallRule(const std::string& rule_name)
{
    LOG_DEBUG("Firewall rule '{}' does not exist, nothing to remove", rule_name);
    return true;
}

} // namespace WindowsFirewall
