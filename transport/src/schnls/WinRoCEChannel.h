// CWinRoceStreamChannel: GVSP over RDMA (RoCE) through NetworkDirect
// (transport type 0). Opening it needs the NetworkDirect framework; where
// that cannot start, open() throws and the device using it is not created.
// It carries no buffers or frames: those calls answer as the inert channel.
#pragma once

#include <mutex>
#include <string>

#include "gvsp/StreamChannel.h"

class CWinRoceStreamChannel final : public CInertStreamChannel
{
public:
    CWinRoceStreamChannel(const std::string& bind_ip, const std::string& second);
    ~CWinRoceStreamChannel() override;

    // Throws std::runtime_error when RDMA cannot be used on this host.
    bool open() override;
    void close() override;
    bool is_rdma() const override { return true; }
    void set_device(std::weak_ptr<IDeviceBus> device) override;
    int32_t start_acquisition() override;

private:
    const std::string m_bind_ip;
    std::mutex m_mutex; // guards m_device and m_started
    std::weak_ptr<IDeviceBus> m_device;
    bool m_started = false;
};
