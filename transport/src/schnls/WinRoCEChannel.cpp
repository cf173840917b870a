#include "schnls/WinRoCEChannel.h"

#include <stdexcept>

#include "NetworkDirect.h"
#include "utility/Logger.h"

CWinRoceStreamChannel::CWinRoceStreamChannel(const std::string& bind_ip, const std::string&)
    : m_bind_ip(bind_ip)
{
}

CWinRoceStreamChannel::~CWinRoceStreamChannel()
{
    close();
}

bool CWinRoceStreamChannel::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started)
        return true;
    const ND_RESULT result = NdStartup();
    if (result != ND_SUCCESS) {
        LOG_ERROR("NetworkDirect start-up failed (0x{:08X}), RDMA streaming is not available on '{}'",
                  static_cast<uint32_t>(result), m_bind_ip);
        throw std::runtime_error("RDMA transport is not available on this host");
    }
    m_started = true;
    return true;
}

void CWinRoceStreamChannel::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_started) {
        NdCleanup();
        m_started = false;
    }
}

void CWinRoceStreamChannel::set_device(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device = std::move(device);
}

int32_t CWinRoceStreamChannel::start_acquisition()
{
    LOG_ERROR("RDMA stream channel can not stream on this host");
    return GEV_ERR_NOT_SUPPORTED;
}
