// A small GigE Vision device for tests: answers DISCOVERY, READREG,
// WRITEREG, READMEM and WRITEMEM on 127.0.0.1 from one byte-addressed,
// big-endian memory, as a camera's bootstrap and feature registers are.
// Faults can be switched on to test the device object's reactions.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GvspSender.h"
#include "TestSupport.h"

class CDevice;

namespace ecltest {

class RegisterCamera
{
public:
    static constexpr uint32_t kMemorySize = 0x100000;
    static constexpr uint32_t kXmlAddress = 0x10000;

    // port 0 takes a free one; 3956 only inside a private network namespace,
    // where `any_address` also lets discovery broadcasts reach it.
    explicit RegisterCamera(uint16_t port = 0, bool any_address = false);

    uint16_t port() const { return m_responder->port(); }
    void set_reg(uint32_t address, uint32_t value);
    uint32_t reg(uint32_t address) const;
    void set_memory(uint32_t address, const std::vector<uint8_t>& bytes);
    // Writes the URL into the first URL register.
    void set_url(const std::string& url);
    // Places the description at kXmlAddress and points the first URL at it.
    void set_local_description(const std::string& file_name, const std::vector<uint8_t>& bytes);

    // Called after every register write (for example by an RDMA camera side).
    void set_write_hook(std::function<void(uint32_t, uint32_t)> hook);

    // Requests answered so far.
    int requests() const { return m_requests.load(); }
    int ccp_writes() const { return m_ccp_writes.load(); }
    // Faults.
    std::atomic<bool> silent{false};            // answers nothing, as a camera whose cable or power is gone
    std::atomic<bool> refuse_ccp_writes{false}; // CCP writes get an access-denied acknowledgement
    std::atomic<bool> ignore_ccp_writes{false}; // CCP writes are acknowledged but not stored
    // The stream side: fires a test packet to SCDA0:SCP0 for an SCPS0 write
    // with bit 31 set, as far as the emulated path carries it.
    GvspSender stream;

private:
    void handle(const ScriptedResponder::Request& request, ScriptedResponder& responder);

    mutable std::mutex m_mutex; // guards m_memory and m_write_hook
    std::function<void(uint32_t, uint32_t)> m_write_hook;
    std::vector<uint8_t> m_memory;
    std::atomic<int> m_requests{0};
    std::atomic<int> m_ccp_writes{0};
    std::unique_ptr<ScriptedResponder> m_responder; // last: stops before the memory goes
};

// RegisterCameraCore.cpp (linked with the library's core and libzip):
// a device object of the library's core for this camera (UDP socket
// transport, no connection yet),
std::shared_ptr<CDevice> make_device(const RegisterCamera& camera);
// and a ZIP archive holding one entry.
std::vector<uint8_t> make_zip(const std::string& entry_name, const std::string& content);

} // namespace ecltest
