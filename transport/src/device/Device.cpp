#include "device/Device.h"

#include <cstring>

#include "utility/Logger.h"

namespace {
std::string field_text(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}
} // namespace

CDevice::CDevice(const GEV_DEVICE_INFO& device_info, const std::string& bind_ip, uint32_t transport_type)
    : m_device_info(device_info),
      m_device_ip(field_text(device_info.ip_addr_stz, sizeof device_info.ip_addr_stz)),
      m_serial_number(field_text(device_info.serial_number, sizeof device_info.serial_number)),
      m_bind_ip(bind_ip), m_transport_type(transport_type), m_gvcp(std::make_unique<CGvcpModule>(m_device_ip))
{
    if (!m_bind_ip.empty() && m_gvcp->set_bind_ip(m_bind_ip) != 0)
        LOG_WARN("device {} control channel could not bind to {}, using no particular local address",
                 m_device_ip, m_bind_ip);
}

CDevice::~CDevice()
{
    disconnect_device();
}

int32_t CDevice::initialize()
{
    LOG_DEBUG("device {} (serial {}) created, bind ip '{}', transport type {}", m_device_ip, m_serial_number,
              m_bind_ip, m_transport_type);
    return 0;
}

int32_t CDevice::disconnect_device()
{
    m_connected.store(false);
    return 0;
}

int32_t CDevice::read_reg(uint32_t address, uint32_t* value)
{
    if (address == 0x0A00 || address == 0x0000 || address == 0x0900 || address == 0x0904)
        return m_gvcp->read_reg(address, value);
    if (!is_connected()) {
        LOG_ERROR("read reg failed, device not connected or connection lost...");
        return GEV_ERR_NOT_AVAILABLE;
    }
    return m_gvcp->read_reg(address, value);
}

int32_t CDevice::write_reg(uint32_t address, uint32_t value)
{
    if (address == 0x0A00)
        return m_gvcp->write_reg(address, value);
    if (!is_connected()) {
        LOG_ERROR("write reg failed, device not connected or connection lost...");
        return GEV_ERR_NOT_AVAILABLE;
    }
    return m_gvcp->write_reg(address, value);
}

int32_t CDevice::read_memory(void* buffer, uint64_t address, uint32_t size)
{
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t offset = 0;
    uint32_t remaining = size;
    while (remaining > 0) {
        const uint32_t block = remaining < kMaxMemoryBlock ? remaining : kMaxMemoryBlock;
        LOG_INFO("block_size {}, remaining {}, offset {}", block, remaining, offset);
        const int32_t status = m_gvcp->read_mem(out + offset, static_cast<uint32_t>(address + offset), block);
        if (status != 0) {
            LOG_ERROR("read mem form addr:{} to buffer:{}, faild..., error{}", address + offset,
                      fmt::ptr(out + offset), status);
            return status;
        }
        remaining -= block;
        offset += block;
    }
    return 0;
}

int32_t CDevice::write_memory(const void* data, uint64_t address, uint32_t size)
{
    if (!m_write_memory_supported.load()) {
        LOG_ERROR("Write memory failed, device does not support WRITE_MEMORY capability");
        return GEV_ERR_DEVICE_NOT_SUPPORTED;
    }
    const auto* in = static_cast<const uint8_t*>(data);
    uint32_t offset = 0;
    uint32_t remaining = size;
    while (remaining > 0) {
        const uint32_t block = remaining < kMaxMemoryBlock ? remaining : kMaxMemoryBlock;
        const int32_t status = m_gvcp->write_mem(in + offset, static_cast<uint32_t>(address + offset), block);
        if (status != 0) {
            LOG_ERROR("write mem to addr:{} to buffer:{}, faild..., error{}", address + offset,
                      fmt::ptr(in + offset), status);
            return status;
        }
        remaining -= block;
        offset += block;
    }
    return 0;
}
