// The remote side of the software provider: a peer that connects to a
// listener and sends messages into the host's posted receives.
#include <chrono>
#include <cstring>

#include "NdState.h"

namespace ndsim {

// Plays the remote end of a connection against the in-process provider. A request is queued on a
// matching listener and the caller blocks until the host decides; messages are then copied
// straight into the oldest posted receive, and a result is queued for the host. Everything happens
// under the one provider mutex, and blocking calls wait on its condition variable, so the host's
// accept or receive has to come from another thread meanwhile.
std::shared_ptr<Peer> Peer::connect(uint32_t own_ipv4, uint32_t target_ipv4, uint16_t port, uint32_t timeout_ms,
                                    ND_RESULT* status)
{
    ND_RESULT ignored = 0;
    ND_RESULT& result = status ? *status : ignored;
    ProviderState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    ListenerImpl* listener = nullptr;
    for (ListenerImpl* candidate : s.listeners)
        if (candidate->matches_locked(target_ipv4, port)) {
            listener = candidate;
            break;
        }
    if (!listener) {
        result = ND_CONNECTION_REFUSED;
        return nullptr;
    }
    auto connection = std::make_shared<Connection>();
    connection->peer_ipv4 = own_ipv4;
    listener->offer_locked(connection);
    // The wait releases the mutex so the host can decide; wakeups for unrelated changes just test
    // the state again.
    const bool decided = s.cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] {
        return connection->state != Connection::State::Requested;
    });
    if (!decided) {
        connection->state = Connection::State::Closed; // a later Accept finds it gone
        result = ND_TIMEOUT;
        return nullptr;
    }
    if (connection->state != Connection::State::Accepted) {
        result = ND_CONNECTION_REFUSED;
        return nullptr;
    }
    result = ND_SUCCESS;
    return std::shared_ptr<Peer>(new Peer(connection));
}

Peer::Peer(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

// Takes the provider mutex, so the last reference must not go while the caller holds it.
Peer::~Peer()
{
    disconnect();
}

bool Peer::connected() const
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return m_connection->state == Connection::State::Accepted;
}

void Peer::disconnect()
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // m_connection still owns the Connection here, so dropping the queue pair's reference cannot
    // free it.
    if (m_connection->queue_pair)
        m_connection->queue_pair->connection.reset();
    m_connection->queue_pair = nullptr;
    if (m_connection->state == Connection::State::Accepted)
        m_connection->state = Connection::State::Closed;
    s.cv.notify_all();
}

ND_RESULT Peer::send(const void* data, std::size_t size, uint32_t timeout_ms)
{
    ProviderState& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // Also true once the connection ends, so a blocked send fails at once instead of using up its
    // timeout.
    const auto ready = [this] {
        return m_connection->state != Connection::State::Accepted ||
               (m_connection->queue_pair && !m_connection->queue_pair->posted.empty());
    };
    if (!s.cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), ready))
        return ND_TIMEOUT;
    QueuePairImpl* qp = m_connection->queue_pair;
    if (m_connection->state != Connection::State::Accepted || !qp)
        return ND_INVALID_DEVICE_STATE;
    const QueuePairImpl::Posted receive = qp->posted.front();
    qp->posted.pop_front();
    // Mirrors the pop above: this total spans every queue pair.
    --state().posted_receives;
    ND_RESULT status = ND_SUCCESS;
    const auto* target = static_cast<const uint8_t*>(receive.sge.Buffer);
    const auto found = s.registrations.find(receive.sge.MemoryRegionToken);
    // The receive is already consumed: 100 bytes for a 64-byte buffer copy nothing, yet still
    // complete it with length 0.
    if (size > receive.sge.BufferLength) {
        status = ND_BUFFER_OVERFLOW;
    } else if (found == s.registrations.end() ||
               (found->second.flags & ND_MR_FLAG_ALLOW_REMOTE_WRITE) != ND_MR_FLAG_ALLOW_REMOTE_WRITE ||
               target < found->second.buffer ||
               target + receive.sge.BufferLength > found->second.buffer + found->second.size) {
        // The whole buffer must lie inside the region, not just the message: in a 4096-byte
        // region, a 100-byte buffer at offset 4000 ends at 4100 and fails even for 10 bytes.
        status = ND_INVALID_PARAMETER;
    } else if (size > 0) {
        std::memcpy(receive.sge.Buffer, data, size);
    }
    qp->receive_queue->results.push_back(ND2_RESULT{status, status == ND_SUCCESS ? static_cast<uint32_t>(size) : 0,
                                                    qp->context, receive.context, Nd2RequestTypeReceive});
    s.cv.notify_all();
    return status;
}

} // namespace ndsim
