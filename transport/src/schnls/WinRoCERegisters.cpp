// CWinRoceStreamChannel: camera register and feature access, the stream
// destination register and the placement of the polling thread.
#include <arpa/inet.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "device/DeviceBus.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/ConfigManager.h"
#include "utility/Logger.h"

namespace {
// Channels of the process take successive numbers for their CPU placement.
std::atomic<uint32_t> g_instance_counter{0};
} // namespace

// The pid shifts the starting core, so separate processes tend to begin on different ones, and the
// instance number steps on from there modulo the core count. With 8 cores and pid 1234 the base is
// 2: instance 0 gets core 2, instance 5 gets core 7, and instance 6 wraps to 0 and is moved to
// core 1. Core 0 is returned only when cpus is 1 or less.
int rdma_polling_cpu(uint32_t instance, uint32_t pid, int cpus)
{
    // Also keeps a zero or negative count away from the modulo below.
    if (cpus <= 1)
        return 0;
    const auto n = static_cast<uint32_t>(cpus);
    uint32_t base = pid % n;
    // Without this, a pid that divides evenly, such as 1232 with 8 cores, would put instances 0
    // and 1 both on core 1; with it they get cores 1 and 2.
    if (base == 0)
        base = 1;
    int cpu = static_cast<int>((instance + base) % n);
    if (cpu == 0)
        cpu = 1;
    return cpu;
}

// Just these four words, in any letter case, switch the setting off. Other text counts as enabled,
// even "disabled" or "false" followed by a space, because nothing is trimmed.
bool cpu_affinity_setting_enabled(const std::string& text)
{
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !(lower == "false" || lower == "0" || lower == "no" || lower == "off");
}

// The locked weak_ptr keeps the bus object alive for the length of the call. m_bus_mutex is held
// throughout and is not recursive, so callers must not already hold it.
int32_t CWinRoceStreamChannel::send_write_reg_command(uint32_t address, uint32_t value)
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    if (auto bus = m_bus.lock())
        return bus->bus_write_reg(address, value);
    LOG_ERROR("unable to lock weak_ptr for IDevice bus..., m_bus {}", m_bus.lock() ? "false" : "true");
    return GEV_ERR_UNEXPECTED;
}

int32_t CWinRoceStreamChannel::execute_command(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    if (auto bus = m_bus.lock())
        return bus->execute_command(name.c_str());
    LOG_ERROR("unable to lock weak_ptr for IDevice bus...");
    return GEV_ERR_UNEXPECTED;
}

int32_t CWinRoceStreamChannel::get_float_feature_value(const std::string& name, double* value)
{
    if (!value)
        return GEV_ERR_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    if (auto bus = m_bus.lock())
        return bus->get_float_feature_value(name.c_str(), value);
    LOG_ERROR("Unable to lock weak_ptr for IDevice bus");
    return GEV_ERR_UNEXPECTED;
}

int32_t CWinRoceStreamChannel::configure_stream_channel_destination_address(uint32_t address)
{
    const int32_t status = send_write_reg_command(kRegScda0, address);
    if (status != 0) {
        LOG_ERROR("Failed to configure SCDA0 register (IP 0x{:08X}), error: {}", address, status);
        return status;
    }
    LOG_INFO("Configured SCDA0 register with IP address: 0x{:08X}", address);
    return 0;
}

// An empty m_bind_ip writes 0 to the register, while text that does not parse as IPv4 fails before
// any register is touched.
int32_t CWinRoceStreamChannel::write_stream_destination()
{
    uint32_t address = 0;
    if (!m_bind_ip.empty()) {
        in_addr parsed{};
        if (::inet_pton(AF_INET, m_bind_ip.c_str(), &parsed) != 1) {
            LOG_ERROR("initialize_stream_channel_config: invalid bind IP: {}", m_bind_ip);
            return GEV_ERR_INVALID_ARGUMENT;
        }
        // inet_pton yields network byte order; the register value is built in host order, with the
        // first octet in the top byte.
        address = ntohl(parsed.s_addr);
    }
    return configure_stream_channel_destination_address(address);
}

bool CWinRoceStreamChannel::should_enable_cpu_affinity()
{
    // Both a missing key and a configuration error lead to enabled.
    try {
        auto& config = ConfigManager::Instance();
        return cpu_affinity_setting_enabled(config.Get("Performance", "EnableCpuAffinity", "true"));
    } catch (const std::exception& error) {
        LOG_WARN("Failed to read CPU affinity configuration, defaulting to enabled: {}", error.what());
        return true;
    }
}

void CWinRoceStreamChannel::set_cpu_affinity()
{
    if (!m_poll_thread.joinable()) {
        LOG_WARN("Polling thread not created yet, cannot bind CPU core");
        return;
    }
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (cpus < 1) {
        LOG_WARN("Failed to get number of CPU cores, skipping CPU affinity binding");
        return;
    }
    const auto pid = static_cast<uint32_t>(::getpid());
    // The number is used up even if the binding below fails, so a later call moves on to the next
    // core.
    const uint32_t instance = g_instance_counter.fetch_add(1);
    const int cpu = rdma_polling_cpu(instance, pid, static_cast<int>(cpus));
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    const int error = ::pthread_setaffinity_np(m_poll_thread.native_handle(), sizeof set, &set);
    if (error == 0) {
        m_bound_cpu.store(cpu);
        LOG_INFO("Automatically bound polling thread to CPU {} (PID: {}, instance: {}, Total CPUs: {})", cpu, pid,
                 instance, cpus);
    } else {
        LOG_WARN("Failed to set CPU affinity for polling thread to CPU {} (PID: {}), error: {}. Continuing without "
                 "CPU affinity binding.",
                 cpu, pid, error);
        m_bound_cpu.store(-1);
    }
}

void CWinRoceStreamChannel::set_thread_priority()
{
    if (!m_poll_thread.joinable()) {
        LOG_WARN("Polling thread not created yet, cannot set thread priority");
        return;
    }
    const int tid = m_poll_tid.load();
    // A zero id must not reach the calls below, since they take 0 to mean the caller rather than
    // the polling thread.
    if (tid == 0) {
        LOG_WARN("Failed to get polling thread native handle");
        m_thread_priority.store(0);
        return;
    }
    // Above normal: a nice value 5 below the process's. Raising needs a
    // privilege most processes lack; the thread then runs at normal priority.
    errno = 0;
    // -1 is also a legal nice value, so only errno, cleared just before, tells it from a failure.
    // A thread at nice 0 is moved to -5.
    const int current = ::getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if ((current == -1 && errno != 0) || ::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), current - 5) != 0) {
        LOG_WARN("Failed to set thread priority to ABOVE_NORMAL, error: {}", errno);
        m_thread_priority.store(0);
        return;
    }
    m_thread_priority.store(2);
    LOG_INFO("Automatically set thread priority to ABOVE_NORMAL for polling thread (CPU affinity: {})",
             m_bound_cpu.load() >= 0 ? m_bound_cpu.load() : -1);
}
