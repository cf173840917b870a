// CGvcpModule: one GVCP endpoint (a UDP socket) and the request logic around
// it. The library object owns one for discovery; each device owns one for its
// camera. Requests are serialised by the channel's mutex: one request is in
// flight per channel, retries and pending acknowledgements included.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EtherCamLink.h"
#include "gvcp/GvcpPacket.h"
#include "socket/Socket.h"

// Translates the status code of a GVCP error acknowledgement into a GEV_ERROR.
int32_t gvcp_status_to_gev_error(uint8_t status);

class CGvcpModule
{
public:
    // Discovery channel: bound to bind_ip, destination 255.255.255.255 when broadcast.
    CGvcpModule(const std::string& bind_ip, bool broadcast);
    // Device channel: unbound socket, requests go to device_ip.
    explicit CGvcpModule(const std::string& device_ip);
    ~CGvcpModule();
    CGvcpModule(const CGvcpModule&) = delete;
    CGvcpModule& operator=(const CGvcpModule&) = delete;

    // Where an answer goes: a register value, or a block of memory.
    struct Answer
    {
        uint32_t* value = nullptr;
        void* data = nullptr;
        uint32_t data_size = 0;
    };

    int32_t enum_devices(std::vector<GEV_DEVICE_INFO>& list, uint32_t timeout_ms);
    int32_t force_ip(uint32_t mac_high, uint32_t mac_low, uint32_t ip, uint32_t subnet_mask,
                     uint32_t default_gateway);
    int32_t read_reg(uint32_t address, uint32_t* value, const std::string& dest_ip = std::string());
    int32_t write_reg(uint32_t address, uint32_t value);
    int32_t read_mem(void* data, uint32_t address, uint32_t count);
    int32_t write_mem(const void* data, uint32_t address, uint32_t count);
    int32_t read_specified_ip_ccp(const std::string& ip, uint32_t* value);
    int32_t send_resend_pkt(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                            uint32_t extended_ids, uint16_t request_id);
    int32_t set_bind_ip(const std::string& bind_ip);
    int32_t set_pkt_resend(uint32_t enable, uint32_t max_percent, uint32_t timeout_ms);
    int32_t set_resend_max_retry_times(uint32_t times);
    int32_t set_resend_time_interval(uint32_t interval_ms);
    int32_t set_gvcp_timeout(uint32_t timeout_ms);

    static bool parse_discovery_response(const uint8_t* bytes, std::size_t count, GEV_DEVICE_INFO& info)
    {
        return parse_discovery_ack(bytes, count, info);
    }
    // True for a PENDING_ACK (at least 12 bytes); timeout_ms gets the announced time.
    static bool parse_pending_ack(std::size_t count, uint32_t& timeout_ms, const uint8_t* bytes);

    std::string bind_ip() const;
    std::string peer_ip() const { return m_peer_ip; }
    uint16_t peer_port() const { return m_peer_port; }
    // The UDP port requests go to; 3956 except for tests against a local responder.
    void set_peer_port(uint16_t port) { m_peer_port = port; }
    // Upper bound for the time that pending acknowledgements may add to one exchange.
    void set_pending_limit_ms(uint32_t ms) { m_pending_limit_ms = ms; }
    bool socket_valid() const;
    uint16_t local_port() const;

    // Settings, read and written directly by the device object.
    std::atomic<uint32_t> gvcp_timeout_ms{200};
    std::atomic<uint32_t> gvsp_timeout_ms{300};
    std::atomic<uint32_t> gvcp_retry_times{3};
    std::atomic<bool> broadcast{false};
    std::atomic<bool> resend_enable{true};
    std::atomic<uint32_t> resend_max_percent{50};
    std::atomic<uint32_t> resend_timeout_ms{20};
    std::atomic<uint32_t> resend_max_retry_times{3};
    std::atomic<uint32_t> resend_time_interval_ms{10};

private:
    int32_t send_gvcp_pkt_timeout(GvcpPacket request, uint32_t attempt_ms, const Answer& answer,
                                  const std::string& dest_ip);
    uint16_t next_request_id();

    std::unique_ptr<sock::CSocketModule> m_socket; // replaced only by set_bind_ip, under m_mutex
    mutable std::mutex m_mutex;                    // one exchange or setting change at a time
    std::string m_peer_ip;
    std::string m_bind_ip; // guarded by m_mutex
    std::atomic<uint16_t> m_request_id{1};
    uint16_t m_peer_port = sock::kGvcpPort;
    uint32_t m_pending_limit_ms = 30000;
};
