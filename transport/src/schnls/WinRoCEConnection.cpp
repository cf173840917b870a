// CWinRoceStreamChannel: the camera's RDMA connection. The host listens on
// port 7174 of its bind address, asks the camera to connect (register
// 0x0100) and accepts the request when it comes from the camera.
#include <arpa/inet.h>

#include <chrono>
#include <future>
#include <thread>
#include <unordered_set>

#include "device/DeviceBus.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using rdma_detail::hex;

namespace {
// Budget for the whole handshake, not for one request: time spent on a refused requester is taken
// from what is left for the camera.
constexpr uint32_t kConnectionRequestTimeoutMs = 5000;
// Head start that lets the handshake thread get into its wait before the camera is told to ask for
// a connection.
constexpr uint32_t kTriggerDelayMs = 100;
constexpr uint32_t kRegConnectTrigger = 0x0100;
// Together with the cancel wait below, disconnect() waits at most about 5000 + 1000 = 6000 ms for
// the connector.
constexpr uint32_t kDisconnectWaitMs = 5000;
constexpr uint32_t kDisconnectCancelWaitMs = 1000;

} // namespace

// On failure the listener is left as it is; establish_connection releases it, so that the next
// attempt starts with a new one.
int32_t CWinRoceStreamChannel::bind_listener(const sockaddr_in& address)
{
    const ND_RESULT status = m_listener->Bind(reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (status < 0) {
        LOG_ERROR("IND2Listener::Bind failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

// Needs a listener that bind_listener has already bound to its address.
int32_t CWinRoceStreamChannel::listen_on_socket()
{
    const ND_RESULT status = m_listener->Listen(0);
    if (status < 0) {
        LOG_ERROR("IND2Listener::Listen failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

// Waits up to timeout_ms for a request and ties it to m_connector, which must not have been
// through Accept. Returns 0, GEV_ERR_TIMEOUT or kRdmaChannelFailure. The record m_op_connect is
// shared by all attempts, so only one thread may be in here at a time; m_connection_mutex in
// ensure_qp_and_connection sees to that.
int32_t CWinRoceStreamChannel::get_connection_request(uint32_t timeout_ms)
{
    OVERLAPPED* overlapped = &m_op_connect.overlapped;
    ND_RESULT status = m_listener->GetConnectionRequest(m_connector, overlapped);
    // Any other status means the call ended at once, well or badly, and goes straight to the check
    // below.
    if (status == ND_PENDING) {
        const uint32_t waited = WaitForSingleObject(overlapped->hEvent, timeout_ms);
        if (waited == WAIT_TIMEOUT) {
            LOG_ERROR("GetConnectionRequest timeout after {}ms", timeout_ms);
            // The request must not stay outstanding on a record that the
            // next attempt reuses: cancel it and wait for its end.
            m_listener->CancelOverlappedRequests();
            m_listener->GetOverlappedResult(overlapped, true);
            return GEV_ERR_TIMEOUT;
        }
        if (waited != WAIT_OBJECT_0) {
            LOG_ERROR("WaitForSingleObject failed: {}", waited);
            // A failed wait says nothing about the request itself, so it is cancelled and waited
            // for just as after a time-out.
            m_listener->CancelOverlappedRequests();
            m_listener->GetOverlappedResult(overlapped, true);
            return kRdmaChannelFailure;
        }
        // The event is set, so the result can be read without waiting. It may still be a failure.
        status = m_listener->GetOverlappedResult(overlapped, false);
    }
    if (status < 0) {
        LOG_ERROR("IND2Listener::GetConnectionRequest failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

// Ties the accepted connection to the queue pair in m_qp, which therefore has to exist by now. The
// request held by m_connector must have passed peer_is_camera first.
int32_t CWinRoceStreamChannel::accept_connection(uint32_t inbound_read_limit)
{
    OVERLAPPED* overlapped = &m_op_accept.overlapped;
    ND_RESULT status = m_connector->Accept(m_qp.load(), inbound_read_limit, 0, nullptr, 0, overlapped);
    // Accept may finish later; passing true blocks until its final status is known.
    if (status == ND_PENDING)
        status = m_connector->GetOverlappedResult(overlapped, true);
    if (status < 0) {
        LOG_ERROR("IND2Connector::Accept failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

// Compares the requester's IPv4 address with the device's, both in host byte order. It refuses
// when in doubt: a failed address query, another address family or an unknown camera address all
// give false.
bool CWinRoceStreamChannel::peer_is_camera()
{
    sockaddr_in peer{};
    uint32_t size = sizeof peer;
    const ND_RESULT status = m_connector->GetPeerAddress(reinterpret_cast<sockaddr*>(&peer), &size);
    uint32_t camera = 0;
    {
        std::lock_guard<std::mutex> lock(m_bus_mutex);
        // If the bus object is gone, camera stays 0 and the request is refused. The mutex covers
        // just this lookup.
        if (auto bus = m_bus.lock())
            camera = bus->device_ipv4();
    }
    // In host order the first octet is the top byte, which is why the log below prints the address
    // from shift 24 downwards.
    const uint32_t from = ntohl(peer.sin_addr.s_addr);
    if (status < 0 || peer.sin_family != AF_INET || camera == 0 || from != camera) {
        LOG_WARN("Refusing RDMA connection request from {}.{}.{}.{}: not the camera ({}.{}.{}.{})", from >> 24,
                 (from >> 16) & 0xFF, (from >> 8) & 0xFF, from & 0xFF, camera >> 24, (camera >> 16) & 0xFF,
                 (camera >> 8) & 0xFF, camera & 0xFF);
        return false;
    }
    return true;
}

// Runs on its own thread while establish_connection waits for the request. Failures and exceptions
// come back as a status that finish_trigger collects.
int32_t CWinRoceStreamChannel::trigger_camera_connection()
{
    try {
        std::this_thread::sleep_for(std::chrono::milliseconds(kTriggerDelayMs));
        LOG_INFO("Triggering camera CM connection request...");
        const int32_t status = send_write_reg_command(kRegConnectTrigger, 1);
        if (status != 0) {
            LOG_ERROR("Failed to trigger camera CM connection: {}", status);
            return status;
        }
        LOG_INFO("Camera CM connection trigger sent successfully");
        return 0;
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in CM trigger thread: {}", error.what());
        return kRdmaChannelFailure;
    }
}

// Makes one connection: listener, connector, trigger, wait, accept. The listener is kept between
// connections, while a connector serves a single one. The queue pair must exist before the call,
// and setting m_is_connected is left to the caller.
int32_t CWinRoceStreamChannel::establish_connection()
{
    LOG_INFO("Establishing connection via NetworkDirect Listener/Connector...");
    if (!m_listener) {
        if (create_listener() != 0) {
            LOG_ERROR("Failed to create listener");
            return kRdmaChannelFailure;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(kRdmaListenPort);
        // Without a bind address sin_addr stays zero, which listens on all local interfaces.
        if (!m_bind_ip.empty()) {
            // inet_pton returns 1 only for a valid address; 0 means that the text could not be
            // parsed.
            if (::inet_pton(AF_INET, m_bind_ip.c_str(), &address.sin_addr) != 1) {
                LOG_ERROR("Invalid bind IP for listener: {}", m_bind_ip);
                return kRdmaChannelFailure;
            }
            LOG_INFO("Binding listener to IP: {}:{} (s_addr=0x{:x})", m_bind_ip, kRdmaListenPort,
                     address.sin_addr.s_addr);
        } else {
            LOG_INFO("Binding listener to 0.0.0.0:{}", kRdmaListenPort);
        }
        // A listener that cannot bind or listen is not kept for the next attempt.
        if (bind_listener(address) != 0) {
            LOG_ERROR("Failed to bind listener");
            m_listener->Release();
            m_listener = nullptr;
            return kRdmaChannelFailure;
        }
        if (listen_on_socket() != 0) {
            LOG_ERROR("Failed to listen on socket");
            m_listener->Release();
            m_listener = nullptr;
            return kRdmaChannelFailure;
        }
        LOG_INFO("Listener created and listening on address");
    } else {
        LOG_INFO("Reusing existing listener");
    }
    if (!m_connector) {
        LOG_INFO("Creating new connector for reconnection (previous connector cannot be reused after Accept)");
        if (create_connector() != 0) {
            LOG_ERROR("Failed to create connector for new connection");
            return kRdmaChannelFailure;
        }
        LOG_INFO("New connector created successfully");
    }
    // The async policy is essential: a deferred task would run only at get(), which comes after
    // the wait for the request that this very task has to provoke.
    auto trigger = std::async(std::launch::async, [this] { return trigger_camera_connection(); });
    // The trigger task uses the channel: it is waited for on every return.
    const auto finish_trigger = [&trigger](bool report) {
        try {
            // get() rethrows what the task threw and may be called once per future, so each way
            // out of the function calls finish_trigger exactly once.
            const int32_t result = trigger.get();
            if (report && result != 0)
                LOG_WARN("CM trigger thread completed with error: {}", result);
        } catch (const std::exception& error) {
            LOG_ERROR("CM trigger thread failed with exception: {}", error.what());
        }
    };
    LOG_INFO("Server is now waiting for CM connection request (timeout: {}ms)...", kConnectionRequestTimeoutMs);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // The remaining time is worked out anew for each request: if a stranger is refused after
        // 1200 ms, the camera still has 5000 - 1200 = 3800 ms. At 0 the wait is not started at
        // all.
        const int64_t spent = elapsed_ms(start);
        const uint32_t left =
            spent >= kConnectionRequestTimeoutMs ? 0 : kConnectionRequestTimeoutMs - static_cast<uint32_t>(spent);
        if (left == 0 || get_connection_request(left) != 0) {
            LOG_ERROR("Failed to get connection request within {}ms timeout", kConnectionRequestTimeoutMs);
            finish_trigger(false);
            return kRdmaChannelFailure;
        }
        if (peer_is_camera())
            break;
        // Somebody else asked: refuse before anything is accepted and wait
        // for the camera with a fresh connector.
        m_connector->Reject(nullptr, 0);
        m_connector->Release();
        m_connector = nullptr;
        if (create_connector() != 0) {
            finish_trigger(false);
            return kRdmaChannelFailure;
        }
    }
    // Only a request that passed peer_is_camera gets here.
    if (accept_connection(m_inbound_read_limit) != 0) {
        LOG_ERROR("Failed to accept connection");
        // A connector that went through Accept cannot be used again.
        m_connector->Release();
        m_connector = nullptr;
        finish_trigger(false);
        return kRdmaChannelFailure;
    }
    finish_trigger(true);
    LOG_INFO("Connection established successfully via NetworkDirect");
    return 0;
}

// Best effort: failures and time-outs are logged and the function carries on, so callers get no
// status. The connector is not released here and m_is_connected is not changed.
void CWinRoceStreamChannel::disconnect()
{
    LOG_INFO("Disconnecting...");
    const auto start = std::chrono::steady_clock::now();
    if (m_connector) {
        OVERLAPPED* overlapped = &m_op_disconnect.overlapped;
        ND_RESULT outcome = m_connector->Disconnect(overlapped);
        if (outcome == ND_PENDING) {
            const uint32_t waited = WaitForSingleObject(overlapped->hEvent, kDisconnectWaitMs);
            if (waited == WAIT_TIMEOUT) {
                LOG_WARN("Disconnect operation timed out after {}ms, canceling...", kDisconnectWaitMs);
                // Unlike in get_connection_request, the wait after the cancel is bounded, so the
                // operation may still be pending afterwards.
                m_connector->CancelOverlappedRequests();
                WaitForSingleObject(overlapped->hEvent, kDisconnectCancelWaitMs);
                // Passing false asks for the state without blocking; ND_PENDING means that the
                // operation has not ended yet.
                outcome = m_connector->GetOverlappedResult(overlapped, false);
                if (outcome == ND_PENDING)
                    LOG_WARN("Disconnect still pending after cancel, continuing...");
            } else {
                if (waited != WAIT_OBJECT_0)
                    LOG_WARN("WaitForSingleObject failed, error: {}", waited);
                outcome = m_connector->GetOverlappedResult(overlapped, false);
            }
        }
        if (outcome < 0 && outcome != ND_PENDING)
            LOG_WARN("Disconnect failed, error: 0x{:x}, elapsed: {}ms", hex(outcome), elapsed_ms(start));
        else
            LOG_DEBUG("Disconnected successfully, elapsed: {}ms", elapsed_ms(start));
    }
    if (m_global_mr) {
        const ND_RESULT status = deregister_region(m_global_mr, m_op_global_mr);
        if (status < 0)
            LOG_WARN("Deregister global MR failed, error: 0x{:x}", hex(status));
    }
    LOG_INFO("Disconnect completed, total elapsed: {}ms", elapsed_ms(start));
}

// Returns true only with a queue pair and an established connection. The first check takes no
// lock, so submitters on a running channel pay almost nothing; the others queue on
// m_connection_mutex and check again.
bool CWinRoceStreamChannel::ensure_qp_and_connection()
{
    if (!m_is_open.load()) {
        LOG_WARN("Channel is closed or closing, skip QP/connection ensure");
        return false;
    }
    if (m_qp.load() && m_is_connected.load())
        return true;
    // One handshake at a time; a submitter that waited finds the connection made.
    std::lock_guard<std::mutex> connection_lock(m_connection_mutex);
    if (m_qp.load() && m_is_connected.load())
        return true;
    // Checked after the wait for the mutex, because the acquisition may have been stopped
    // meanwhile.
    if (m_acquisition_stopped.load())
        return false;
    LOG_INFO("QP is null or not connected, need to recreate QP and re-establish connection");
    const auto start = std::chrono::steady_clock::now();
    // Comes before the sweep below: a completion finds its registry entry by buffer address, so
    // old ones have to be out of the queue before entries go.
    if (post_recv.load() != 0 || m_is_connected.load())
        drain_completion_queue();
    // Regions are released after the registry lock is dropped, so that m_active_buffers_mutex and
    // m_mr_cache_mutex are not held together. The size is kept because it is part of the cache
    // key.
    std::vector<std::pair<void*, uint64_t>> remembered;
    {
        std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
        for (auto it = m_active_buffers.begin(); it != m_active_buffers.end();) {
            if (!it->second.cancelled) {
                ++it;
                continue;
            }
            if (it->second.region)
                remembered.emplace_back(reinterpret_cast<void*>(it->first), it->second.size);
            // give_back locks m_released_mutex while the registry mutex is held, so no code may
            // take these two in the opposite order.
            give_back(std::move(it->second.buffer));
            it = m_active_buffers.erase(it);
            // Keeps the counter equal to the size of the registry; the polling thread reads the
            // counter without the lock.
            m_active_buffer_count.fetch_sub(1);
        }
    }
    if (!remembered.empty())
        LOG_INFO("Cleaned up {} cancelled buffers after drain from previous acquisition stop", remembered.size());
    for (const auto& item : remembered)
        release_mr(item.first, item.second);
    // accept_connection needs the queue pair, so it is made before the handshake. One that still
    // exists is used again.
    if (!m_qp.load()) {
        LOG_INFO("Creating QP before establishing connection");
        const int32_t status = create_queue_pair(m_receive_queue_depth, m_initiator_queue_depth);
        if (status != 0) {
            LOG_ERROR("Failed to create QP, error: {}", status);
            return false;
        }
    }
    // The camera learns where to stream before it is asked to connect.
    int32_t status = write_stream_destination();
    if (status != 0) {
        LOG_ERROR("Failed to write GVSP stream channel registers (SCP0/SCDA0), error: {}", status);
        return false;
    }
    status = establish_connection();
    if (status != 0) {
        LOG_ERROR("Failed to re-establish connection, error: {}", status);
        return false;
    }
    // Set last: this flag opens the unlocked check above and lets post_receive_wr post.
    m_is_connected.store(true);
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    LOG_INFO("QP recreated and connection re-established successfully, total elapsed: {} ms ({} us)", us / 1000, us);
    return true;
}
