// The provider objects of the software NetworkDirect provider.
#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

#include "NdState.h"

namespace ndsim {

HANDLE make_overlapped_file();

namespace {

// Returns the injected status of `call` when there is one; ND_PENDING
// injections are reported through *pending instead (the call goes on).
bool injected(Call call, ND_RESULT* status, bool* pending)
{
    // The caller must hold the provider mutex.
    ProviderState& s = state();
    ND_RESULT value = 0;
    if (!take_injection_locked(s, call, &value))
        return false;
    // When the caller passes no pending pointer, ND_PENDING is returned as a status like other
    // injected values.
    if (value == ND_PENDING && pending) {
        *pending = true;
        return false;
    }
    *status = value;
    return true;
}

// The same, taking the provider mutex.
bool injected_locking(Call call, ND_RESULT* status)
{
    // std::mutex is not recursive, so calling this with the provider mutex held would deadlock;
    // code inside a lock uses injected instead.
    std::lock_guard<std::mutex> lock(state().mutex);
    return injected(call, status, nullptr);
}

// Ends an overlapped call with result: directly, or (pending) through the record.
ND_RESULT finish_locked(OVERLAPPED* overlapped, ND_RESULT result, bool pending)
{
    // Without a record there is nowhere to deliver a late result, so a pending injection is
    // dropped and the result is returned at once.
    if (!pending || !overlapped) {
        if (overlapped)
            overlapped->Internal = result;
        return result;
    }
    // The record is begun and completed in one step, and the caller sees only ND_PENDING. An
    // Accept on a missing connection with a pending injection thus returns ND_PENDING, while
    // ND_CONNECTION_REFUSED goes to the record.
    begin_locked(overlapped);
    complete_locked(state(), overlapped, result);
    return ND_PENDING;
}

} // namespace

// --- completion queue -------------------------------------------------------

uint32_t CompletionQueueImpl::GetResults(ND2_RESULT out[], uint32_t count)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT fault = 0;
    // The return value is a count with no room for a status, so an injected fault is thrown.
    if (injected(Call::GetResults, &fault, nullptr))
        throw std::runtime_error("completion queue fault");
    uint32_t n = 0;
    // Flooding puts one made-up empty receive ahead of the real results on each call with room for
    // it. With count 1 it fills the whole array and the real results stay queued.
    if (state().flood && count > 0)
        out[n++] = ND2_RESULT{ND_SUCCESS, 0, nullptr, nullptr, Nd2RequestTypeReceive};
    // Results leave oldest first, and what does not fit waits for the next call: with 5 queued and
    // count 3, 2 remain.
    while (n < count && !results.empty()) {
        out[n++] = results.front();
        results.pop_front();
    }
    return n;
}

// --- queue pair -------------------------------------------------------------

QueuePairImpl::QueuePairImpl(CompletionQueueImpl* queue, void* qp_context, uint32_t receive_depth,
                             uint32_t receive_sge)
    : receive_queue(queue), context(qp_context), depth(receive_depth), max_sge(receive_sge)
{
    // The queue pair pushes results into this queue, so it holds a reference until on_last_release
    // gives it back.
    receive_queue->add_ref();
}

ND_RESULT QueuePairImpl::Receive(void* request_context, const ND2_SGE sge[], uint32_t sge_count)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    if (injected(Call::Receive, &status, nullptr))
        return status;
    // Exactly one buffer entry is accepted per receive; 0 or 2 entries are refused even where
    // max_sge is larger.
    if (!sge || sge_count != 1 || sge_count > max_sge)
        return ND_INVALID_PARAMETER;
    // At depth 2 a third receive is refused until an entry has left posted.
    if (posted.size() >= depth)
        return ND_INSUFFICIENT_RESOURCES;
    posted.push_back(Posted{request_context, sge[0]});
    // This total spans the queue pairs, so code that removes entries from posted must lower it by
    // the same number.
    ++state().posted_receives;
    state().cv.notify_all();
    return ND_SUCCESS;
}

// Called with the provider mutex held. Three posted receives become three ND_CANCELED results in
// posting order, and the shared total drops by 3; it has to be lowered before clear, while the
// size is still known.
void QueuePairImpl::cancel_posted_locked()
{
    for (const Posted& p : posted)
        receive_queue->results.push_back(ND2_RESULT{ND_CANCELED, 0, context, p.context, Nd2RequestTypeReceive});
    state().posted_receives -= posted.size();
    posted.clear();
}

ND_RESULT QueuePairImpl::Flush()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    if (injected(Call::Flush, &status, nullptr))
        return status;
    cancel_posted_locked();
    if (connection) {
        // The connector may share this connection object, so the state is changed in the object
        // before the queue pair drops its own pointer. The connector then finds it Closed, with no
        // queue pair attached.
        connection->state = Connection::State::Closed;
        connection->queue_pair = nullptr;
        connection.reset();
    }
    state().cv.notify_all();
    return ND_SUCCESS;
}

// Unlike Flush, the last release drops the posted receives without queueing ND_CANCELED results
// for them.
void QueuePairImpl::on_last_release()
{
    CompletionQueueImpl* queue = nullptr;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().posted_receives -= posted.size();
        posted.clear();
        if (connection) {
            connection->state = Connection::State::Closed;
            // This is a plain pointer, so it has to be cleared before the queue pair goes away.
            connection->queue_pair = nullptr;
            connection.reset();
        }
        queue = receive_queue;
        state().cv.notify_all();
    }
    // The reference is given back outside the lock, which keeps the provider mutex free during
    // whatever this release runs, including the queue's own teardown if it was the last.
    queue->Release();
}

// --- connector --------------------------------------------------------------

ND_RESULT ConnectorImpl::Accept(IND2QueuePair* queue_pair, uint32_t, uint32_t, const void*, uint32_t,
                                OVERLAPPED* overlapped)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    bool pending = false;
    if (injected(Call::Accept, &status, &pending))
        return status;
    // The cast also yields null for a null argument. This error is returned directly, even if a
    // pending completion was injected.
    auto* qp = dynamic_cast<QueuePairImpl*>(queue_pair);
    if (!qp)
        return ND_INVALID_PARAMETER;
    // Only a request still waiting for an answer can be accepted; one that was already answered or
    // whose peer gave up has left the Requested state.
    if (!connection || connection->state != Connection::State::Requested)
        return finish_locked(overlapped, ND_CONNECTION_REFUSED, pending);
    // A queue pair carries one connection at a time, and Flush or Disconnect frees it for another.
    if (qp->connection)
        return finish_locked(overlapped, ND_INVALID_DEVICE_STATE, pending);
    connection->state = Connection::State::Accepted;
    // The two ends now refer to each other: the queue pair shares ownership of the connection,
    // while the connection has only a plain pointer back. Flush, Disconnect and the queue pair's
    // last release undo both links together.
    connection->queue_pair = qp;
    qp->connection = connection;
    state().cv.notify_all();
    return finish_locked(overlapped, ND_SUCCESS, pending);
}

ND_RESULT ConnectorImpl::Reject(const void*, uint32_t)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!connection || connection->state != Connection::State::Requested)
        return ND_INVALID_DEVICE_STATE;
    // The refusal is written to the shared object before the connector lets go of it, so that
    // other holders of the request can see it.
    connection->state = Connection::State::Refused;
    connection.reset();
    state().cv.notify_all();
    return ND_SUCCESS;
}

ND_RESULT ConnectorImpl::Disconnect(OVERLAPPED* overlapped)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    bool pending = false;
    if (injected(Call::Disconnect, &status, &pending))
        return status;
    // Disconnect asks only for a connection, not for a certain state. Receives still posted on the
    // queue pair stay there until Flush or its last release.
    if (!connection)
        return finish_locked(overlapped, ND_INVALID_DEVICE_STATE, pending);
    connection->state = Connection::State::Closed;
    // The queue pair may be gone already after its Flush. Its link is cleared while queue_pair
    // still leads to it, and the connector's own reference keeps the connection alive meanwhile.
    if (connection->queue_pair)
        connection->queue_pair->connection.reset();
    connection->queue_pair = nullptr;
    connection.reset();
    state().cv.notify_all();
    return finish_locked(overlapped, ND_SUCCESS, pending);
}

ND_RESULT ConnectorImpl::GetPeerAddress(sockaddr* address, uint32_t* address_size)
{
    if (!address || !address_size || *address_size < sizeof(sockaddr_in))
        return ND_BUFFER_OVERFLOW;
    std::lock_guard<std::mutex> lock(state().mutex);
    if (!connection)
        return ND_INVALID_DEVICE_STATE;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(connection->peer_ipv4);
    std::memcpy(address, &peer, sizeof peer);
    *address_size = sizeof peer;
    return ND_SUCCESS;
}

void ConnectorImpl::on_last_release()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Waiters refer to their connector by plain pointer, so pending requests for this one must be
    // cancelled before it is destroyed.
    for (ListenerImpl* listener : state().listeners)
        listener->cancel_waiters_locked(this);
    // A request that was handed over but not answered is refused, so the peer sees an outcome. An
    // accepted connection keeps its state, since the queue pair may still be using it.
    if (connection && connection->state == Connection::State::Requested)
        connection->state = Connection::State::Refused;
    connection.reset();
    state().cv.notify_all();
}

// --- listener ---------------------------------------------------------------

ND_RESULT ListenerImpl::Bind(const sockaddr* address, uint32_t address_size)
{
    if (!address || address_size < sizeof(sockaddr_in) || address->sa_family != AF_INET)
        return ND_INVALID_ADDRESS;
    sockaddr_in in{};
    // Copying avoids reading the caller's bytes through a pointer of another type.
    std::memcpy(&in, address, sizeof in);
    const uint32_t ip = ntohl(in.sin_addr.s_addr);
    const uint16_t wanted = ntohs(in.sin_port);
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ND_RESULT status = 0;
    if (injected(Call::Bind, &status, nullptr))
        return status;
    if (bound)
        return ND_INVALID_DEVICE_STATE;
    // Address 0 means all addresses and needs no lookup; a specific one must be among those
    // served.
    if (ip != 0) {
        bool served = false;
        for (uint32_t a : served_locked(s))
            served = served || a == ip;
        if (!served)
            return ND_INVALID_ADDRESS;
    }
    for (const ListenerImpl* other : s.listeners)
        if (other->bound && other->port == wanted && (other->ipv4 == ip || other->ipv4 == 0 || ip == 0))
            return ND_ADDRESS_ALREADY_EXISTS;
    ipv4 = ip;
    port = wanted;
    bound = true;
    return ND_SUCCESS;
}

ND_RESULT ListenerImpl::Listen(uint32_t)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    if (injected(Call::Listen, &status, nullptr))
        return status;
    // Bind has to come first, as matches_locked compares the port and address stored there. The
    // backlog argument is ignored.
    if (!bound)
        return ND_INVALID_DEVICE_STATE;
    listening = true;
    return ND_SUCCESS;
}

ND_RESULT ListenerImpl::GetConnectionRequest(IND2Connector* connector, OVERLAPPED* overlapped)
{
    auto* target = dynamic_cast<ConnectorImpl*>(connector);
    // The record is required because the outcome is reported through it alone: the call returns
    // ND_PENDING even when a queued request completes it on the spot.
    if (!target || !overlapped)
        return ND_INVALID_PARAMETER;
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ND_RESULT status = 0;
    if (injected(Call::GetConnectionRequest, &status, nullptr))
        return status;
    if (!listening)
        return ND_INVALID_DEVICE_STATE;
    begin_locked(overlapped);
    waiters.push_back(Waiter{target, overlapped});
    // Requests whose peer gave up waiting are gone.
    while (!requests.empty() && requests.front()->state != Connection::State::Requested)
        requests.pop_front();
    // Pairs are matched oldest first. Together with offer_locked, which queues a request only if
    // nobody waits, this keeps waiters and requests from both being left non-empty.
    while (!waiters.empty() && !requests.empty()) {
        Waiter waiter = waiters.front();
        waiters.pop_front();
        waiter.connector->connection = requests.front();
        requests.pop_front();
        complete_locked(s, waiter.overlapped, ND_SUCCESS);
    }
    return ND_PENDING;
}

// A null argument cancels all waiters, otherwise only those of the given connector. The caller
// holds the provider mutex.
void ListenerImpl::cancel_waiters_locked(const ConnectorImpl* only)
{
    for (auto it = waiters.begin(); it != waiters.end();) {
        if (only && it->connector != only) {
            ++it;
            continue;
        }
        complete_locked(state(), it->overlapped, ND_CANCELED);
        // erase returns the next element, so the iterator is not advanced again on this path.
        it = waiters.erase(it);
    }
}

ND_RESULT ListenerImpl::CancelOverlappedRequests()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    cancel_waiters_locked(nullptr);
    return ND_SUCCESS;
}

bool ListenerImpl::matches_locked(uint32_t ip, uint16_t wanted) const
{
    // Address 0 on either side matches: a listener bound to 0 takes requests for any address, and
    // a request for address 0 fits any listener on that port.
    return listening && port == wanted && (ipv4 == 0 || ip == 0 || ipv4 == ip);
}

// Gives a new request to the longest waiting GetConnectionRequest, or keeps it for a later one.
// The connector gets its connection before the record completes, so it is in place once the
// completion is seen. The caller holds the provider mutex.
void ListenerImpl::offer_locked(const std::shared_ptr<Connection>& request)
{
    if (!waiters.empty()) {
        Waiter waiter = waiters.front();
        waiters.pop_front();
        waiter.connector->connection = request;
        complete_locked(state(), waiter.overlapped, ND_SUCCESS);
        return;
    }
    requests.push_back(request);
}

void ListenerImpl::on_last_release()
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    cancel_waiters_locked(nullptr);
    // Queued requests no longer have anyone to answer them, so they are refused before being
    // dropped, and the notification below wakes threads waiting for that change.
    for (auto& request : requests)
        request->state = Connection::State::Refused;
    requests.clear();
    for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it)
        if (*it == this) {
            // The provider's list holds plain pointers, so the entry must go before the object
            // does.
            s.listeners.erase(it);
            break;
        }
    s.cv.notify_all();
}

// --- memory region ----------------------------------------------------------

ND_RESULT MemoryRegionImpl::Register(const void* buffer, size_t size, uint32_t flags, OVERLAPPED* overlapped)
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ND_RESULT status = 0;
    bool pending = false;
    if (injected(Call::Register, &status, &pending))
        return status;
    // Token 0 stands for unregistered, and a region holds one registration at a time; Deregister
    // must come before another Register.
    if (m_token != 0)
        return finish_locked(overlapped, ND_INVALID_DEVICE_STATE, pending);
    // The size limit is inclusive: exactly MaxRegistrationSize bytes are accepted.
    if (!buffer || size == 0 || size > s.adapter_info.MaxRegistrationSize)
        return finish_locked(overlapped, ND_INVALID_PARAMETER, pending);
    // Tokens count upwards, so registering the same region again gives it a new token, and the old
    // one does not lead to the new buffer.
    m_token = s.next_token++;
    s.registrations[m_token] = Registration{static_cast<const uint8_t*>(buffer), size, flags};
    // A running total of successful registrations, which Deregister and the last release do not
    // lower.
    ++s.registrations_made;
    return finish_locked(overlapped, ND_SUCCESS, pending);
}

ND_RESULT MemoryRegionImpl::Deregister(OVERLAPPED* overlapped)
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ND_RESULT status = 0;
    bool pending = false;
    if (injected(Call::Deregister, &status, &pending))
        return status;
    if (m_token == 0)
        return finish_locked(overlapped, ND_INVALID_DEVICE_STATE, pending);
    s.registrations.erase(m_token);
    // Back at 0, the region can be registered again.
    m_token = 0;
    return finish_locked(overlapped, ND_SUCCESS, pending);
}

uint32_t MemoryRegionImpl::GetLocalToken()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return m_token;
}

void MemoryRegionImpl::on_last_release()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // A region released without Deregister still has its entry removed, so its token stops
    // resolving.
    if (m_token != 0)
        state().registrations.erase(m_token);
    m_token = 0;
}

// --- adapter ----------------------------------------------------------------

namespace {
// Shared path of the factory methods without constructor arguments. The output is set to null
// before the injection is looked up, so an injected failure leaves the caller with null. The lock
// is already released when the object is built.
template <typename Object, typename Interface>
ND_RESULT create(Call call, Interface** out)
{
    if (!out)
        return ND_INVALID_PARAMETER;
    *out = nullptr;
    ND_RESULT status = 0;
    if (injected_locking(call, &status))
        return status;
    *out = new Object;
    return ND_SUCCESS;
}
} // namespace

ND_RESULT AdapterImpl::CreateOverlappedFile(HANDLE* file)
{
    if (!file)
        return ND_INVALID_PARAMETER;
    ND_RESULT status = 0;
    // On an injected failure the caller's handle is left unchanged, unlike the outputs of create.
    if (injected_locking(Call::CreateOverlappedFile, &status))
        return status;
    *file = make_overlapped_file();
    return ND_SUCCESS;
}

ND_RESULT AdapterImpl::Query(ND2_ADAPTER_INFO* info, uint32_t* size)
{
    if (!info || !size)
        return ND_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(state().mutex);
    ND_RESULT status = 0;
    if (injected(Call::Query, &status, nullptr))
        return status;
    // The size is checked before InfoVersion is read, since a smaller buffer may not contain that
    // field. The needed size is written back so that the caller can retry.
    if (*size < sizeof(ND2_ADAPTER_INFO)) {
        *size = sizeof(ND2_ADAPTER_INFO);
        return ND_BUFFER_OVERFLOW;
    }
    // The structure is input as well as output: the caller must set InfoVersion before the call.
    if (info->InfoVersion != ND_VERSION_2)
        return ND_NOT_SUPPORTED;
    *info = state().adapter_info;
    *size = sizeof(ND2_ADAPTER_INFO);
    return ND_SUCCESS;
}

ND_RESULT AdapterImpl::CreateMemoryRegion(HANDLE, IND2MemoryRegion** region)
{
    return create<MemoryRegionImpl>(Call::CreateMemoryRegion, region);
}

ND_RESULT AdapterImpl::CreateCompletionQueue(HANDLE, uint32_t, uint16_t, uint64_t, IND2CompletionQueue** queue)
{
    // The requested depth, group and affinity are ignored, so the depth sets no limit on the
    // queued results.
    return create<CompletionQueueImpl>(Call::CreateCompletionQueue, queue);
}

ND_RESULT AdapterImpl::CreateConnector(HANDLE, IND2Connector** connector)
{
    return create<ConnectorImpl>(Call::CreateConnector, connector);
}

ND_RESULT AdapterImpl::CreateListener(HANDLE, IND2Listener** listener)
{
    ND_RESULT status = create<ListenerImpl>(Call::CreateListener, listener);
    if (status == ND_SUCCESS) {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Bind's clash check and the connector teardown go through this list. It holds plain
        // pointers, which the listener's last release takes out again.
        state().listeners.push_back(static_cast<ListenerImpl*>(*listener));
    }
    return status;
}

ND_RESULT AdapterImpl::CreateQueuePair(IND2CompletionQueue* receive_queue, IND2CompletionQueue*, void* context,
                                       uint32_t receive_depth, uint32_t, uint32_t max_receive_sge, uint32_t,
                                       uint32_t, IND2QueuePair** queue_pair)
{
    if (!queue_pair)
        return ND_INVALID_PARAMETER;
    *queue_pair = nullptr;
    // Only the receive queue is used; the second completion queue is ignored. The cast also
    // refuses a null queue.
    auto* queue = dynamic_cast<CompletionQueueImpl*>(receive_queue);
    if (!queue)
        return ND_INVALID_PARAMETER;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        ND_RESULT status = 0;
        if (injected(Call::CreateQueuePair, &status, nullptr))
            return status;
        // With a MaxReceiveQueueDepth of 4, depths 1 to 4 pass while 0 and 5 are refused. The
        // checks come after the injection, so an injected status wins over a bad argument here.
        if (receive_depth == 0 || receive_depth > state().adapter_info.MaxReceiveQueueDepth ||
            max_receive_sge == 0)
            return ND_INVALID_PARAMETER;
    }
    *queue_pair = new QueuePairImpl(queue, context, receive_depth, max_receive_sge);
    return ND_SUCCESS;
}

} // namespace ndsim
