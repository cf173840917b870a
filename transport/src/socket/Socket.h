// Thin layer over BSD sockets used by every network user of the library:
// non-blocking IPv4 UDP sockets, address texts ("host:port") and the socket
// owner CSocketModule. Functions keep no state and may run on any thread;
// failures are logged and reported as plain results, never thrown. The
// sockets never share their port with another (no address reuse).
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>

namespace sock {

using socket_t = int;
constexpr socket_t kInvalidSocket = -1; // all bits set
constexpr uint16_t kGvcpPort = 3956;

bool initialize_winsock(); // no start-up needed on Linux; kept for the library's life cycle
void cleanup_winsock();

socket_t create_nonblocking_socket();
socket_t create_nonblocking_socket(const std::string& bind_ip);
int make_socket_nonblocking(socket_t s);
void set_keep_alive(socket_t s);

bool is_ip_configured_locally(const std::string& ip);
bool split_host_port(const std::string& text, std::string& host, int& port);
bool parse_from_ip_port(const std::string& text, sockaddr_storage& record);
sockaddr_storage get_local_addr(socket_t s);
std::string to_ip_port(const sockaddr_storage& record);

// Waits until s is readable: 0 readable, 1 timed out, 2 error. timeout <= 0 polls.
int wait_readable(socket_t s, int timeout_ms);

// The last socket error of the calling thread.
int last_error();
bool is_would_block(int error);

// Owns one UDP socket; closes it on destruction. Used by one owner at a time.
class CSocketModule
{
public:
    CSocketModule();                                    // unbound non-blocking socket
    explicit CSocketModule(const std::string& bind_ip); // bound to bind_ip, port 0
    ~CSocketModule();
    CSocketModule(const CSocketModule&) = delete;
    CSocketModule& operator=(const CSocketModule&) = delete;

    bool valid() const { return m_sockfd != kInvalidSocket; }
    socket_t handle() const { return m_sockfd; }

    std::string get_local_ip_port() const;
    uint16_t get_local_port() const;
    void enable_broadcast();
    // Sends to dest_host:port (port 3956 unless given). Bytes sent, or -1.
    int send_to(const void* data, std::size_t length, const std::string& dest_host,
                uint16_t port = kGvcpPort);
    // Receives one datagram: bytes, 0 for an empty one, -1 on failure or when
    // nothing waits. A datagram longer than capacity is an error (and lost).
    int recv_from(void* buffer, std::size_t capacity, std::string* sender_ip = nullptr,
                  uint16_t* sender_port = nullptr);
    void set_receive_buffer_size(int bytes);
    uint32_t get_receive_buffer_bytes() const;

    socket_t m_sockfd = kInvalidSocket;
};

} // namespace sock

// The system's message for an error code, without trailing CR/LF.
std::string format_system_error(int code);

// Firewall rules: Linux has no per-application rule store to open here, so no
// rule is ever added (false) and removing always finds nothing to remove (true).
namespace WindowsFirewall {
bool TryAddFirewallRule(uint16_t port, const std::string& rule_name);
bool TryRemoveFirewallRule(const std::string& rule_name);
} // namespace WindowsFirewall
