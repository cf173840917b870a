// CDevice: one camera opened through a handle. Owns the camera's GVCP control
// channel. Shared-owned by the handle table and by every operation running on
// it. This is the device's frame: identity, control channel and register and
// memory access; connection, heartbeat, GenICam access and the stream module
// are added on top of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "EtherCamLink.h"
#include "gvcp/GvcpModule.h"

class CDevice : public std::enable_shared_from_this<CDevice>
{
public:
    // device_info is copied; bind_ip may be empty (no particular local address).
    CDevice(const GEV_DEVICE_INFO& device_info, const std::string& bind_ip, uint32_t transport_type);
    ~CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // Finishes the set-up after construction; called once by the library object.
    int32_t initialize();
    int32_t disconnect_device();
    bool is_connected() const { return m_connected.load(); }

    // Register access; only the bootstrap registers 0x0000, 0x0900, 0x0904
    // (read) and 0x0A00 (read and write) are open while not connected.
    int32_t read_reg(uint32_t address, uint32_t* value);
    int32_t write_reg(uint32_t address, uint32_t value);
    // Memory access in blocks of at most 536 bytes.
    int32_t read_memory(void* buffer, uint64_t address, uint32_t size);
    int32_t write_memory(const void* data, uint64_t address, uint32_t size);

    const GEV_DEVICE_INFO& device_info() const { return m_device_info; }
    const std::string& device_ip() const { return m_device_ip; }
    const std::string& serial_number() const { return m_serial_number; }
    const std::string& bind_ip() const { return m_bind_ip; }
    uint32_t transport_type() const { return m_transport_type; }
    CGvcpModule& gvcp() { return *m_gvcp; }

    static constexpr uint32_t kMaxMemoryBlock = 536;

private:
    GEV_DEVICE_INFO m_device_info;
    std::string m_device_ip;
    std::string m_serial_number;
    std::string m_bind_ip;
    uint32_t m_transport_type;
    std::unique_ptr<CGvcpModule> m_gvcp; // owned; lives as long as the device
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_write_memory_supported{false};
};
