#include "schnls/SocketChannel.h"

#include <algorithm>
#include <chrono>

#include "device/DeviceBus.h"
#include "utility/Logger.h"

namespace {
constexpr uint32_t kRegScps0 = 0x0D04; // stream channel packet size, low 16 bits
} // namespace

CSocketStreamChannel::CSocketStreamChannel(const std::string& bind_ip) : m_bind_ip(bind_ip) {}

CSocketStreamChannel::~CSocketStreamChannel()
{
    close();
}

bool CSocketStreamChannel::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_socket && m_socket->valid())
        return true;
    m_socket = m_bind_ip.empty() ? std::make_unique<sock::CSocketModule>()
                                 : std::make_unique<sock::CSocketModule>(m_bind_ip);
    if (!m_socket->valid()) {
        LOG_ERROR("open stream socket on '{}' failed", m_bind_ip);
        m_socket.reset();
        return false;
    }
    LOG_INFO("stream channel socket open on {}", m_socket->get_local_ip_port());
    return true;
}

void CSocketStreamChannel::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiving = false;
    m_socket.reset();
    m_available.clear();
    m_completed.clear();
    m_released.clear();
    m_completed_cv.notify_all();
}

bool CSocketStreamChannel::is_open() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket && m_socket->valid();
}

uint16_t CSocketStreamChannel::local_port() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_socket ? m_socket->get_local_port() : 0;
}

void CSocketStreamChannel::set_device(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_device_mutex);
    m_device = std::move(device);
}

int CSocketStreamChannel::submit_buffer(BufferPtr buffer)
{
    if (!buffer)
        return submit_result::kRefused;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_available.begin(), m_available.end(), buffer) != m_available.end() ||
        std::find(m_completed.begin(), m_completed.end(), buffer) != m_completed.end())
        return submit_result::kAlreadyHeld;
    m_available.push_back(std::move(buffer));
    return submit_result::kTaken;
}

void CSocketStreamChannel::revoke_buffer(const void* data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto same = [data](const BufferPtr& buffer) { return buffer->data() == data; };
    m_available.erase(std::remove_if(m_available.begin(), m_available.end(), same), m_available.end());
    m_completed.erase(std::remove_if(m_completed.begin(), m_completed.end(), same), m_completed.end());
    m_released.erase(std::remove_if(m_released.begin(), m_released.end(), same), m_released.end());
}

void CSocketStreamChannel::revoke_all_buffers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_available.clear();
    m_completed.clear();
    m_released.clear();
}

bool CSocketStreamChannel::complete_buffer(const BufferPtr& buffer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_receiving)
        return false;
    auto it = std::find(m_available.begin(), m_available.end(), buffer);
    if (it == m_available.end())
        return false;
    m_available.erase(it);
    m_received_bytes.fetch_add(buffer->m_filled_size);
    m_completed.push_back(buffer);
    m_completed_cv.notify_one();
    return true;
}

BufferPtr CSocketStreamChannel::get_completed_buffer(uint32_t timeout_ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_completed.empty() && timeout_ms > 0 && m_receiving)
        m_completed_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                [this] { return !m_completed.empty() || !m_receiving; });
    if (m_completed.empty())
        return nullptr;
    BufferPtr buffer = std::move(m_completed.front());
    m_completed.pop_front();
    return buffer;
}

std::vector<BufferPtr> CSocketStreamChannel::get_completed_buffers(uint32_t timeout_ms)
{
    std::vector<BufferPtr> out;
    if (BufferPtr first = get_completed_buffer(timeout_ms))
        out.push_back(std::move(first));
    while (BufferPtr next = get_completed_buffer(0))
        out.push_back(std::move(next));
    return out;
}

int32_t CSocketStreamChannel::start_acquisition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_socket || !m_socket->valid()) {
        LOG_ERROR("stream channel is not open, can not start acquisition");
        return GEV_ERR_NOT_AVAILABLE;
    }
    m_received_bytes.store(0);
    m_dropped_frames.store(0);
    m_missing_packets.store(0);
    m_incomplete_frames.store(0);
    m_receiving = true;
    return 0;
}

int32_t CSocketStreamChannel::stop_acquisition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receiving = false;
    // Every buffer still held goes back to the stream module's pool.
    for (auto& buffer : m_available)
        m_released.push_back(std::move(buffer));
    for (auto& buffer : m_completed)
        m_released.push_back(std::move(buffer));
    m_available.clear();
    m_completed.clear();
    m_completed_cv.notify_all();
    return 0;
}

std::vector<BufferPtr> CSocketStreamChannel::take_released_buffers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<BufferPtr> out;
    out.swap(m_released);
    return out;
}

uint32_t CSocketStreamChannel::get_completed_buffer_count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint32_t>(m_completed.size());
}

uint32_t CSocketStreamChannel::get_active_buffer_count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint32_t>(m_available.size());
}

int32_t CSocketStreamChannel::get_pkt_optimal_pkt_size(uint32_t* size)
{
    if (!size)
        return GEV_ERR_INVALID_ARGUMENT;
    *size = m_packet_size.load();
    return 0;
}

int32_t CSocketStreamChannel::initialize_stream_channel_config()
{
    std::lock_guard<std::mutex> lock(m_device_mutex);
    auto device = m_device.lock();
    if (!device)
        return GEV_ERR_UNEXPECTED;
    uint32_t value = 0;
    const int32_t status = device->bus_read_reg(kRegScps0, &value);
    if (status != 0) {
        LOG_WARN("read stream channel packet size failed, error {}", status);
        return status;
    }
    const uint32_t packet_size = value & 0xFFFF;
    if (packet_size != 0)
        m_packet_size.store(packet_size);
    LOG_INFO("stream channel packet size {} bytes", m_packet_size.load());
    return 0;
}
