// Internal state of the software NetworkDirect provider: one process-wide
// record guarded by one mutex, and the provider objects built on it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "NetworkDirect.h"
#include "NetworkDirectProvider.h"

namespace ndsim {

class QueuePairImpl;
class CompletionQueueImpl;
class ConnectorImpl;

struct Registration
{
    const uint8_t* buffer;
    size_t size;
    uint32_t flags;
};

// One connection between a peer and the host.
struct Connection
{
    enum class State
    {
        Requested,
        Accepted,
        Refused,
        Closed
    };
    uint32_t peer_ipv4 = 0;
    State state = State::Requested;
    QueuePairImpl* queue_pair = nullptr; // set by Accept, cleared when either side ends
};

class ListenerImpl;

struct ProviderState
{
    std::mutex mutex;            // guards everything here and every provider object's fields
    std::condition_variable cv;  // any change a peer or an overlapped wait may wait for
    bool configured = false;     // serve() was called; else the environment decides
    std::vector<uint32_t> served; // host order
    ND2_ADAPTER_INFO adapter_info{};
    int startup_references = 0;
    std::size_t live_objects = 0;
    uint64_t registrations_made = 0;
    std::size_t posted_receives = 0; // on every queue pair together
    uint32_t next_token = 0x100;
    bool flood = false;
    std::map<uint32_t, Registration> registrations; // by token
    std::vector<ListenerImpl*> listeners;
    std::map<Call, std::deque<ND_RESULT>> injections;
};

ProviderState& state();
// The served addresses, reading the environment once when serve() was not called.
const std::vector<uint32_t>& served_locked(ProviderState& s);
// The injected result of the next call of `call`, if any (caller holds the mutex).
bool take_injection_locked(ProviderState& s, Call call, ND_RESULT* status);
// Records an overlapped outcome and sets its event (caller holds the mutex).
void complete_locked(ProviderState& s, OVERLAPPED* overlapped, ND_RESULT result);
// Marks an overlapped operation as started: pending, event reset.
void begin_locked(OVERLAPPED* overlapped);

// Reference counting shared by all objects (caller must not hold the mutex
// when the last reference goes).
template <typename Interface>
class Counted : public Interface
{
public:
    Counted()
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        ++state().live_objects;
    }
    void add_ref() { m_references.fetch_add(1); }
    uint32_t Release() override
    {
        const uint32_t left = m_references.fetch_sub(1) - 1;
        if (left == 0) {
            on_last_release();
            {
                std::lock_guard<std::mutex> lock(state().mutex);
                --state().live_objects;
            }
            delete this;
        }
        return left;
    }
    ND_RESULT CancelOverlappedRequests() override { return ND_SUCCESS; }
    ND_RESULT GetOverlappedResult(OVERLAPPED* overlapped, bool wait) override;

protected:
    // Unlinks the object from the provider; runs without the mutex held.
    virtual void on_last_release() {}

private:
    std::atomic<uint32_t> m_references{1};
};

template <typename Interface>
ND_RESULT Counted<Interface>::GetOverlappedResult(OVERLAPPED* overlapped, bool wait)
{
    if (!overlapped)
        return ND_INVALID_PARAMETER;
    ProviderState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (wait)
        s.cv.wait(lock, [overlapped] { return overlapped->Internal != ND_PENDING; });
    return overlapped->Internal;
}

class CompletionQueueImpl final : public Counted<IND2CompletionQueue>
{
public:
    uint32_t GetResults(ND2_RESULT results[], uint32_t count) override;
    std::deque<ND2_RESULT> results; // guarded by the provider mutex
};

class QueuePairImpl final : public Counted<IND2QueuePair>
{
public:
    QueuePairImpl(CompletionQueueImpl* receive_queue, void* context, uint32_t depth, uint32_t max_sge);
    ND_RESULT Receive(void* request_context, const ND2_SGE sge[], uint32_t sge_count) override;
    ND_RESULT Flush() override;

    struct Posted
    {
        void* context;
        ND2_SGE sge;
    };
    // Guarded by the provider mutex.
    CompletionQueueImpl* receive_queue;
    void* context;
    uint32_t depth;
    uint32_t max_sge;
    std::deque<Posted> posted;
    std::shared_ptr<Connection> connection;

private:
    void on_last_release() override;
    void cancel_posted_locked();
};

class ConnectorImpl final : public Counted<IND2Connector>
{
public:
    ND_RESULT Accept(IND2QueuePair* queue_pair, uint32_t inbound_read_limit, uint32_t outbound_read_limit,
                     const void* private_data, uint32_t private_data_size, OVERLAPPED* overlapped) override;
    ND_RESULT Reject(const void* private_data, uint32_t private_data_size) override;
    ND_RESULT Disconnect(OVERLAPPED* overlapped) override;
    ND_RESULT GetPeerAddress(sockaddr* address, uint32_t* address_size) override;

    std::shared_ptr<Connection> connection; // guarded by the provider mutex

private:
    void on_last_release() override;
};

class ListenerImpl final : public Counted<IND2Listener>
{
public:
    ND_RESULT Bind(const sockaddr* address, uint32_t address_size) override;
    ND_RESULT Listen(uint32_t backlog) override;
    ND_RESULT GetConnectionRequest(IND2Connector* connector, OVERLAPPED* overlapped) override;
    ND_RESULT CancelOverlappedRequests() override;

    // A peer's request arrives (caller holds the mutex); false when nobody listens there.
    bool matches_locked(uint32_t ipv4, uint16_t port) const;
    void offer_locked(const std::shared_ptr<Connection>& connection);

    struct Waiter
    {
        ConnectorImpl* connector; // unlinked here when the connector goes
        OVERLAPPED* overlapped;
    };
    // Guarded by the provider mutex.
    bool bound = false;
    bool listening = false;
    uint32_t ipv4 = 0;
    uint16_t port = 0;
    std::deque<std::shared_ptr<Connection>> requests;
    std::deque<Waiter> waiters;

    // Completes waiting requests with ND_CANCELED (all, or only one connector's).
    void cancel_waiters_locked(const ConnectorImpl* only);

private:
    void on_last_release() override;
};

class MemoryRegionImpl final : public Counted<IND2MemoryRegion>
{
public:
    ND_RESULT Register(const void* buffer, size_t size, uint32_t flags, OVERLAPPED* overlapped) override;
    ND_RESULT Deregister(OVERLAPPED* overlapped) override;
    uint32_t GetLocalToken() override;

private:
    void on_last_release() override;
    uint32_t m_token = 0; // guarded by the provider mutex; 0 while not registered
};

class AdapterImpl final : public Counted<IND2Adapter>
{
public:
    ND_RESULT CreateOverlappedFile(HANDLE* file) override;
    ND_RESULT Query(ND2_ADAPTER_INFO* info, uint32_t* size) override;
    ND_RESULT CreateMemoryRegion(HANDLE overlapped_file, IND2MemoryRegion** region) override;
    ND_RESULT CreateCompletionQueue(HANDLE overlapped_file, uint32_t depth, uint16_t group, uint64_t affinity,
                                    IND2CompletionQueue** queue) override;
    ND_RESULT CreateConnector(HANDLE overlapped_file, IND2Connector** connector) override;
    ND_RESULT CreateQueuePair(IND2CompletionQueue* receive_queue, IND2CompletionQueue* initiator_queue,
                              void* context, uint32_t receive_depth, uint32_t initiator_depth,
                              uint32_t max_receive_sge, uint32_t max_initiator_sge, uint32_t inline_data_size,
                              IND2QueuePair** queue_pair) override;
    ND_RESULT CreateListener(HANDLE overlapped_file, IND2Listener** listener) override;
};

} // namespace ndsim
