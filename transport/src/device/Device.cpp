// Device object: construction and destruction, register and memory access,
// control channel settings and the bus requests of the stream channels.
#include "device/Device.h"

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>

#include "gvsp/Gvsp.h"
#include "utility/FieldText.h"
#include "utility/Logger.h"

namespace {
// Runs transfer(offset, block, remaining) on consecutive blocks of at most
// CDevice::kMaxMemoryBlock bytes covering size bytes; stops at the first
// failing status and returns it.
template <typename Transfer> int32_t for_each_memory_block(uint32_t size, Transfer&& transfer)
{
    uint32_t offset = 0;
    uint32_t remaining = size;
    while (remaining > 0) {
        // A size of 1200 gives blocks of 536, 536 and 128 at offsets 0, 536 and 1072; a size of 0
        // makes no transfer and returns 0.
        const uint32_t block = remaining < CDevice::kMaxMemoryBlock ? remaining : CDevice::kMaxMemoryBlock;
        // remaining still includes the current block here, so on the last call it equals block.
        const int32_t status = transfer(offset, block, remaining);
        if (status != 0)
            return status;
        remaining -= block;
        offset += block;
    }
    return 0;
}

// The registers read_reg lets through before it tests the connection. write_reg does not use this
// list: it exempts kCcp alone.
bool is_open_bootstrap_read(uint32_t address)
{
    return address == bootstrap::kCcp || address == bootstrap::kVersion ||
           address == bootstrap::kMessageChannels || address == bootstrap::kStreamChannels;
}
} // namespace

CDevice::CDevice(const GEV_DEVICE_INFO& device_info, const std::string& bind_ip, uint32_t transport_type)
    : m_device_info(device_info),
      m_device_ip(field_text(device_info.ip_addr_stz, sizeof device_info.ip_addr_stz)),
      m_serial_number(field_text(device_info.serial_number, sizeof device_info.serial_number)),
      m_bind_ip(bind_ip), m_transport_type(transport_type)
{
    // A failure in any step, including the throw below, is logged with its own text and replaced
    // by one fixed message for the caller. The destructor does not run after a throwing
    // constructor; the members made so far clean up after themselves.
    try {
        m_gvcp = std::make_unique<CGvcpModule>(m_device_ip);
        if (!m_bind_ip.empty() && m_gvcp->set_bind_ip(m_bind_ip) != 0)
            throw std::runtime_error("set gvcp bind ip failed");
        // The module does not learn of this device yet: shared_from_this cannot be used until a
        // shared_ptr owns the object, so that is left to initialize.
        m_gvsp = std::make_shared<CGvspModule>(transport_type, m_bind_ip);
    } catch (const std::exception& error) {
        LOG_ERROR("create device {} failed: {}", m_device_ip, error.what());
        throw std::runtime_error("open device module failed");
    }
}

// Disconnects while all members still exist. The heartbeat thread must be joined before its member
// is destroyed, because destroying a joinable std::thread terminates the program.
CDevice::~CDevice()
{
    LOG_INFO("CDevice destructor called");
    disconnect_device();
    LOG_INFO("CDevice destructor success");
}

int32_t CDevice::initialize()
{
    LOG_DEBUG("device {} (serial {}) created, bind ip '{}', transport type {}", m_device_ip, m_serial_number,
              m_bind_ip, m_transport_type.load());
    // The device must already be owned by a shared_ptr, or shared_from_this throws. The module
    // gets only a weak pointer: the device owns the module, and a strong one back would keep both
    // alive forever.
    if (auto module = gvsp())
        module->initialize(std::weak_ptr<IDeviceBus>(shared_from_this()));
    return 0;
}

// --- register and memory access --------------------------------------------

int32_t CDevice::read_reg(uint32_t address, uint32_t* value)
{
    // Tested before the connection, so these reads also work on a device that is not connected.
    if (is_open_bootstrap_read(address))
        return m_gvcp->read_reg(address, value);
    if (!connected_for("read reg"))
        return GEV_ERR_NOT_AVAILABLE;
    return m_gvcp->read_reg(address, value);
}

int32_t CDevice::write_reg(uint32_t address, uint32_t value)
{
    if (address == bootstrap::kCcp)
        return m_gvcp->write_reg(address, value);
    if (!connected_for("write reg"))
        return GEV_ERR_NOT_AVAILABLE;
    return m_gvcp->write_reg(address, value);
}

int32_t CDevice::read_memory(void* buffer, uint64_t address, uint32_t size)
{
    auto* out = static_cast<uint8_t*>(buffer);
    // The first failing block ends the read and its status is returned. Blocks read before it stay
    // in buffer, so its contents may be partly replaced after an error.
    return for_each_memory_block(size, [&](uint32_t offset, uint32_t block, uint32_t remaining) {
        LOG_INFO("block_size {}, remaining {}, offset {}", block, remaining, offset);
        const int32_t status = m_gvcp->read_mem(out + offset, static_cast<uint32_t>(address + offset), block);
        if (status != 0)
            LOG_ERROR("read mem form addr:{} to buffer:{}, faild..., error{}", address + offset,
                      fmt::ptr(out + offset), status);
        return status;
    });
}

int32_t CDevice::write_memory(const void* data, uint64_t address, uint32_t size)
{
    // The flag starts out false, and while it is false no block is sent.
    if (!m_write_memory_supported.load()) {
        LOG_ERROR("Write memory failed, device does not support WRITE_MEMORY capability");
        return GEV_ERR_DEVICE_NOT_SUPPORTED;
    }
    const auto* in = static_cast<const uint8_t*>(data);
    // A failure does not undo earlier blocks: if the second block of a 1200-byte write fails, the
    // first 536 bytes have already been written.
    return for_each_memory_block(size, [&](uint32_t offset, uint32_t block, uint32_t) {
        const int32_t status = m_gvcp->write_mem(in + offset, static_cast<uint32_t>(address + offset), block);
        if (status != 0)
            LOG_ERROR("write mem to addr:{} to buffer:{}, faild..., error{}", address + offset,
                      fmt::ptr(in + offset), status);
        return status;
    });
}

// --- control channel settings ----------------------------------------------

int32_t CDevice::set_gvsp_timeout(uint32_t ms)
{
    if (!connected_for("set gvsp timeout"))
        return GEV_ERR_NOT_AVAILABLE;
    // The setting is an atomic in the control channel object; storing it sends nothing to the
    // camera and needs no lock against threads that read it.
    m_gvcp->gvsp_timeout_ms.store(ms);
    return 0;
}

int32_t CDevice::get_gvsp_timeout(uint32_t* ms)
{
    if (!connected_for("get gvsp timeout"))
        return GEV_ERR_NOT_AVAILABLE;
    // A null pointer is accepted, and the call then only reports whether the device is connected.
    // The other getters of single settings do the same.
    if (ms)
        *ms = m_gvcp->gvsp_timeout_ms.load();
    return 0;
}

int32_t CDevice::set_gvcp_timeout(uint32_t ms)
{
    if (!connected_for("set gvcp timeout"))
        return GEV_ERR_NOT_AVAILABLE;
    m_gvcp->gvcp_timeout_ms.store(ms);
    return 0;
}

int32_t CDevice::get_gvcp_timeout(uint32_t* ms)
{
    if (!connected_for("get gvcp timeout"))
        return GEV_ERR_NOT_AVAILABLE;
    if (ms)
        *ms = m_gvcp->gvcp_timeout_ms.load();
    return 0;
}

int32_t CDevice::set_gvcp_retry_times(uint32_t times)
{
    if (!connected_for("set gvcp retry times"))
        return GEV_ERR_NOT_AVAILABLE;
    m_gvcp->gvcp_retry_times.store(times);
    return 0;
}

int32_t CDevice::get_gvcp_retry_times(uint32_t* times)
{
    if (!connected_for("get gvcp retry times"))
        return GEV_ERR_NOT_AVAILABLE;
    if (times)
        *times = m_gvcp->gvcp_retry_times.load();
    return 0;
}

int32_t CDevice::set_resend_max_retry_times(uint32_t times)
{
    if (!connected_for("set resend max retry times"))
        return GEV_ERR_NOT_AVAILABLE;
    // The module's own status is returned here, not a fixed 0 as in the setters that store
    // directly, so the caller has to check it.
    return m_gvcp->set_resend_max_retry_times(times);
}

int32_t CDevice::get_resend_max_retry_times(uint32_t* times)
{
    if (!connected_for("get resend max retry times"))
        return GEV_ERR_NOT_AVAILABLE;
    if (times)
        *times = m_gvcp->resend_max_retry_times.load();
    return 0;
}

int32_t CDevice::set_resend_time_interval(uint32_t ms)
{
    if (!connected_for("set resend time interval"))
        return GEV_ERR_NOT_AVAILABLE;
    return m_gvcp->set_resend_time_interval(ms);
}

int32_t CDevice::get_resend_time_interval(uint32_t* ms)
{
    if (!connected_for("get resend time interval"))
        return GEV_ERR_NOT_AVAILABLE;
    if (ms)
        *ms = m_gvcp->resend_time_interval_ms.load();
    return 0;
}

int32_t CDevice::set_pkt_resend(uint32_t enable, uint32_t max_percent, uint32_t timeout_ms)
{
    if (!connected_for("set pkt resend"))
        return GEV_ERR_NOT_AVAILABLE;
    return m_gvcp->set_pkt_resend(enable, max_percent, timeout_ms);
}

int32_t CDevice::get_pkt_optimal_pkt_size(uint32_t* size)
{
    if (!connected_for("get pkt optimal pkt size"))
        return GEV_ERR_NOT_AVAILABLE;
    // Unlike the getters above, this one refuses a null pointer, though only after the connection
    // test.
    if (!size)
        return GEV_ERR_INVALID_ARGUMENT;
    // The local shared pointer keeps the module alive through the call even if a disconnect drops
    // the device's own reference meanwhile. It is empty after a disconnection, hence the null test
    // before has_channel.
    auto module = gvsp();
    if (!module || !module->has_channel())
        return GEV_ERR_NOT_AVAILABLE;
    return module->get_pkt_optimal_pkt_size(size);
}

// --- bus requests -----------------------------------------------------------

int32_t CDevice::bus_write_mem(const void* data, uint32_t address, uint32_t length)
{
    // Unlike write_memory, this neither splits length into blocks nor looks at the write
    // capability flag, so both are the caller's concern.
    return m_gvcp->write_mem(data, address, length);
}

int32_t CDevice::bus_write_reg(uint32_t address, uint32_t value)
{
    // Every address is passed on here, while write_reg lets only kCcp through on an unconnected
    // device.
    return m_gvcp->write_reg(address, value);
}

int32_t CDevice::bus_read_mem(void* buffer, uint32_t address, uint32_t length)
{
    return m_gvcp->read_mem(buffer, address, length);
}

int32_t CDevice::bus_read_reg(uint32_t address, uint32_t* value)
{
    return m_gvcp->read_reg(address, value);
}

uint32_t CDevice::device_ipv4() const
{
    in_addr address{};
    // inet_pton returns 1 only for valid dotted IPv4 text; anything else gives 0, the same value
    // as the address 0.0.0.0.
    if (::inet_pton(AF_INET, m_device_ip.c_str(), &address) != 1)
        return 0;
    return ntohl(address.s_addr);
}

int32_t CDevice::send_resend_pkt(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                                 uint32_t extended_ids, uint16_t request_id)
{
    // The ids are passed on unchanged and without a connection test; the caller gets the control
    // channel's status.
    return m_gvcp->send_resend_pkt(block_id, first_packet_id, last_packet_id, extended_ids, request_id);
}
