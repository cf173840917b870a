// Control of the software NetworkDirect provider behind NetworkDirect.h and
// its remote side. Tests switch the provider on for chosen local addresses,
// shape the adapter it reports, make chosen calls fail, and play the peer
// (a camera) that connects to a listener and writes messages into the
// receives the host posted, as an RDMA send would. Everything here is
// thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NetworkDirect.h"

namespace ndsim {

// Provider calls whose result can be chosen.
enum class Call
{
    Startup,
    OpenAdapter,
    CreateOverlappedFile,
    Query,
    CreateMemoryRegion,
    CreateCompletionQueue,
    CreateConnector,
    CreateQueuePair,
    CreateListener,
    Register,
    Deregister,
    Receive,
    Flush,
    Bind,
    Listen,
    GetConnectionRequest,
    Accept,
    Disconnect,
    GetResults, // an injected status makes it throw std::runtime_error: a provider fault
    Count
};

// Serves these IPv4 addresses (dotted text); replaces the list and the
// environment variable. An empty list serves nothing.
NETWORKDIRECT_EXPORT void serve(const std::vector<std::string>& addresses);
// Back to the start: the environment decides, default adapter, no injections.
NETWORKDIRECT_EXPORT void reset();
// The adapter information Query reports (in-order DMA, depths 1024, 16 MiB transfers).
NETWORKDIRECT_EXPORT ND2_ADAPTER_INFO default_adapter_info();
NETWORKDIRECT_EXPORT void set_adapter_info(const ND2_ADAPTER_INFO& info);
// The next `times` calls of `call` return `status` without effect. With
// ND_PENDING an overlapped call does its work and completes through its
// OVERLAPPED record instead of returning the outcome directly.
NETWORKDIRECT_EXPORT void inject(Call call, ND_RESULT status, int times = 1);

// While on, every GetResults also returns one successful receive result
// without a request context (a completion stream that never ends).
NETWORKDIRECT_EXPORT void set_completion_flood(bool on);

// Observations for tests.
NETWORKDIRECT_EXPORT int startup_references();
NETWORKDIRECT_EXPORT std::size_t live_objects();       // provider objects not yet released
NETWORKDIRECT_EXPORT std::size_t registered_regions(); // registrations in force
NETWORKDIRECT_EXPORT std::size_t listeners_bound();
NETWORKDIRECT_EXPORT uint64_t registrations_made(); // successful Register calls so far
NETWORKDIRECT_EXPORT std::size_t posted_receives(); // receives posted and not yet completed or cancelled

struct Connection;

// The remote end of one connection.
class NETWORKDIRECT_EXPORT Peer
{
public:
    // Connects from own_ipv4 (host order) to a listener on target_ipv4:port
    // (a listener on 0.0.0.0 takes every address) and waits up to timeout_ms
    // for the host to accept. Null with the reason in status otherwise:
    // ND_CONNECTION_REFUSED (no listener, or rejected) or ND_TIMEOUT.
    static std::shared_ptr<Peer> connect(uint32_t own_ipv4, uint32_t target_ipv4, uint16_t port,
                                         uint32_t timeout_ms, ND_RESULT* status = nullptr);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Writes one message into the oldest posted receive, waiting up to
    // timeout_ms for one, and queues its completion. The completion status:
    // ND_SUCCESS; ND_BUFFER_OVERFLOW when the message is longer than the
    // receive; ND_INVALID_PARAMETER when the receive's region does not cover
    // it or allows no remote write. ND_TIMEOUT when nothing was posted in
    // time, ND_INVALID_DEVICE_STATE when the connection has ended (nothing
    // is written then).
    ND_RESULT send(const void* data, std::size_t size, uint32_t timeout_ms);
    bool connected() const;
    void disconnect();

private:
    explicit Peer(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> m_connection;
};

} // namespace ndsim
