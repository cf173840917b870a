// CWinRoceStreamChannel: GVSP over RDMA (RoCE) through NetworkDirect
// (transport type 0). Opening it needs the NetworkDirect framework; where
// that cannot start, open() throws and the device using it is not created.
#pragma once

#include <mutex>
#include <string>

#include "gvsp/StreamChannel.h"

class CWinRoceStreamChannel final : public IStreamChnlProxy
{
public:
    CWinRoceStreamChannel(const std::string& bind_ip, const std::string& second);
    ~CWinRoceStreamChannel() override;

    // Throws std::runtime_error when RDMA cannot be used on this host.
    bool open() override;
    void close() override;
    bool is_rdma() const override { return true; }
    void set_device(std::weak_ptr<IDeviceBus> device) override;
    int submit_buffer(BufferPtr) override { return submit_result::kRefused; }
    void revoke_buffer(const void*) override {}
    void revoke_all_buffers() override {}
    void clear_active_buffer_registry() override {}
    BufferPtr get_completed_buffer(uint32_t) override { return nullptr; }
    std::vector<BufferPtr> get_completed_buffers(uint32_t) override { return {}; }
    int32_t start_acquisition() override;
    int32_t stop_acquisition() override { return 0; }
    void wake_waiters() override {}
    uint64_t get_received_bytes() const override { return 0; }
    uint32_t get_dropped_frame_count() const override { return 0; }
    uint32_t get_completed_buffer_count() const override { return 0; }
    uint32_t get_active_buffer_count() const override { return 0; }
    std::vector<BufferPtr> get_active_buffers() const override { return {}; }
    int32_t get_pkt_optimal_pkt_size(uint32_t*) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t initialize_stream_channel_config() override { return 0; }

private:
    const std::string m_bind_ip;
    std::mutex m_mutex; // guards m_device and m_started
    std::weak_ptr<IDeviceBus> m_device;
    bool m_started = false;
};
