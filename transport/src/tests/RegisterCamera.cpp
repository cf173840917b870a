/*
 * Plays the device side of the register protocol: the responder passes each incoming datagram to
 * handle, which decodes it, works on one shared byte array and sends an acknowledgement carrying
 * the request's id. Tests change the same array from their own threads through the setters, so
 * access goes through m_mutex once the responder exists. Register values are stored high byte
 * first, so single registers, block reads and the discovery answer share one layout. Register
 * writes can set off more than storage: the write hook, the CCP fault switches and a stream test
 * packet.
 */
#include "RegisterCamera.h"

#include <cstring>

namespace ecltest {

namespace {
uint32_t get_be32(const std::vector<uint8_t>& bytes, std::size_t offset)
{
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not land in the
    // sign bit of an int. Bytes 00 00 0B B8 give 3000. The caller makes sure that four bytes
    // follow offset.
    return (uint32_t{bytes[offset]} << 24) | (uint32_t{bytes[offset + 1]} << 16) |
           (uint32_t{bytes[offset + 2]} << 8) | uint32_t{bytes[offset + 3]};
}

constexpr uint16_t kStatusAccessDenied = 0x8006;
constexpr uint16_t kStatusInvalidAddress = 0x8003;
constexpr std::size_t kDiscoveryAckPayload = 0xF8;
} // namespace

RegisterCamera::RegisterCamera(uint16_t port, bool any_address) : m_memory(kMemorySize, 0)
{
    // The registers are filled before the responder is created, so no request can find them half
    // set.
    set_reg(0x0000, 0x00020000); // version 2.0
    set_reg(0x0934, 0x00000006); // WRITEMEM and PACKETRESEND
    set_reg(0x0938, 3000);       // heartbeat time-out
    set_reg(0x0D04, 1500);       // stream packet size
    m_responder = std::make_unique<ScriptedResponder>(
        [this](const ScriptedResponder::Request& request, ScriptedResponder& responder) {
            handle(request, responder);
        },
        any_address, port);
}

void RegisterCamera::set_write_hook(std::function<void(uint32_t, uint32_t)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_write_hook = std::move(hook);
}

// Takes m_mutex itself, so it must not be called with the lock held. The address may be at most
// kMemorySize - 4, which handle checks before it calls.
void RegisterCamera::set_reg(uint32_t address, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(&m_memory[address], bytes, 4);
}

uint32_t RegisterCamera::reg(uint32_t address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return get_be32(m_memory, address);
}

void RegisterCamera::set_memory(uint32_t address, const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::memcpy(&m_memory[address], bytes.data(), bytes.size());
}

void RegisterCamera::set_url(const std::string& url)
{
    // The whole 512-byte field is rewritten, so zeros replace the tail of a longer URL set before.
    // A URL of 512 characters or more fills the field and leaves no terminating zero.
    std::vector<uint8_t> bytes(512, 0);
    std::memcpy(bytes.data(), url.data(), url.size() < 512 ? url.size() : 512);
    set_memory(0x0200, bytes);
}

void RegisterCamera::set_local_description(const std::string& file_name, const std::vector<uint8_t>& bytes)
{
    set_memory(kXmlAddress, bytes);
    char url[128];
    // Address and size are written in hexadecimal without a prefix: 4096 bytes named cam.xml give
    // "Local:cam.xml;10000;1000". The description is stored first, so a reader that sees the new
    // URL finds its bytes in place.
    std::snprintf(url, sizeof url, "Local:%s;%x;%zx", file_name.c_str(), kXmlAddress, bytes.size());
    set_url(url);
}

void RegisterCamera::handle(const ScriptedResponder::Request& request, ScriptedResponder& responder)
{
    const auto& in = request.bytes;
    if (silent.load() || in.size() < 8 || in[0] != 0x42)
        return;
    // Counted before the command is decoded, so an unknown command counts although it gets no
    // answer. Datagrams dropped above do not count.
    ++m_requests;
    const uint16_t command = static_cast<uint16_t>((in[2] << 8) | in[3]);
    const uint16_t id = static_cast<uint16_t>((in[6] << 8) | in[7]);
    std::vector<uint8_t> payload;
    switch (command) {
    case 0x0002: { // DISCOVERY: the bootstrap registers up to the user-defined name
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            payload.assign(m_memory.begin(), m_memory.begin() + kDiscoveryAckPayload);
        }
        responder.reply(request, make_ack(0, 0x0003, id, payload));
        return;
    }
    case 0x0080: { // READREG
        for (std::size_t offset = 8; offset + 4 <= in.size(); offset += 4) {
            const uint32_t address = get_be32(in, offset);
            // The last address accepted is 0xFFFFC, whose four bytes end the memory. On a bad
            // address the acknowledgement carries the values read up to then.
            if (address > kMemorySize - 4) {
                // As a camera answers a register it does not have.
                responder.reply(request, make_ack(kStatusInvalidAddress, 0x0081, id, payload));
                return;
            }
            const auto value = be32(reg(address));
            payload.insert(payload.end(), value.begin(), value.end());
        }
        responder.reply(request, make_ack(0, 0x0081, id, payload));
        return;
    }
    case 0x0082: { // WRITEREG
        uint16_t written = 0;
        for (std::size_t offset = 8; offset + 8 <= in.size(); offset += 8) {
            const uint32_t address = get_be32(in, offset);
            const uint32_t value = get_be32(in, offset + 4);
            // Pairs are applied one by one and not undone: if the second address is bad, the first
            // write stays and the acknowledgement reports 1.
            if (address > kMemorySize - 4) {
                responder.reply(request, make_ack(kStatusInvalidAddress, 0x0083, id,
                                                  {0, 0, static_cast<uint8_t>(written >> 8),
                                                   static_cast<uint8_t>(written)}));
                return;
            }
            if (address == 0x0A00) {
                ++m_ccp_writes;
                if (refuse_ccp_writes.load()) {
                    responder.reply(request, make_ack(kStatusAccessDenied, 0x0083, id, {0, 0, 0, 0}));
                    return;
                }
                if (ignore_ccp_writes.load()) {
                    // Counted as written, so the sender sees success, but the value is not stored
                    // and the hook is not called.
                    ++written;
                    continue;
                }
            }
            set_reg(address, value);
            ++written;
            std::function<void(uint32_t, uint32_t)> hook;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // The hook is copied under the lock and called without it, so that it may call reg
                // or set_reg, which lock the same non-recursive mutex.
                hook = m_write_hook;
            }
            if (hook)
                hook(address, value);
            // The low 16 bits give the packet size: 0x800005DC asks for 1500 bytes. The port is
            // read from 0x0D00 at this moment, so it must be written before this register.
            if (address == 0x0D04 && (value & 0x80000000u)) {
                stream.set_destination(static_cast<uint16_t>(reg(0x0D00) & 0xFFFF));
                stream.send_test_packet(value & 0xFFFF);
            }
        }
        responder.reply(request,
                        make_ack(0, 0x0083, id,
                                 {0, 0, static_cast<uint8_t>(written >> 8), static_cast<uint8_t>(written)}));
        return;
    }
    case 0x0084: { // READMEM
        if (in.size() < 16)
            return;
        const uint32_t address = get_be32(in, 8);
        const uint16_t count = static_cast<uint16_t>((in[14] << 8) | in[15]);
        payload = be32(address);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Added in 64 bits, since address 0xFFFFFFFF plus 4 would wrap to 3 in 32 bits and
            // pass the check.
            if (uint64_t{address} + count > m_memory.size()) {
                responder.reply(request, make_ack(kStatusInvalidAddress, 0x0085, id, payload));
                return;
            }
            payload.insert(payload.end(), m_memory.begin() + address, m_memory.begin() + address + count);
        }
        responder.reply(request, make_ack(0, 0x0085, id, payload));
        return;
    }
    case 0x0086: { // WRITEMEM
        const uint32_t address = get_be32(in, 8);
        const std::size_t count = in.size() - 12;
        if (uint64_t{address} + count > kMemorySize) {
            responder.reply(request, make_ack(kStatusInvalidAddress, 0x0087, id, {0, 0, 0, 0}));
            return;
        }
        // Stores bytes only: the hook, the CCP switches and the test packet belong to WRITEREG,
        // even when the range covers those registers.
        set_memory(address, std::vector<uint8_t>(in.begin() + 12, in.end()));
        responder.reply(
            request,
            make_ack(0, 0x0087, id, {0, 0, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)}));
        return;
    }
    default:
        return;
    }
}

} // namespace ecltest
