// Device object: connection, disconnection, connection test and the
// heartbeat worker that keeps the control privilege and notices a lost peer.
#include <cctype>
#include <chrono>
#include <cstring>

#include "device/Device.h"
#include "gvsp/Gvsp.h"
#include "utility/Elapsed.h"
#include "utility/Logger.h"

namespace {
// Used when the camera's heartbeat timeout register cannot be read.
constexpr uint32_t kDefaultHeartbeatPeriodMs = 1000;
// Cycles in a row, each with its own retries; one successful read starts the count again.
constexpr int kLostAfterFailedCycles = 3;
// For this model connect_device does not read the pending timeout register and leaves the GVCP
// timeout as it is.
const char* const kModelWithoutPendingTimeout = "P7308";
} // namespace

// Takes the lock because connect_device changes the period while the worker is already running.
uint64_t CDevice::heartbeat_period_us() const
{
    std::lock_guard<std::mutex> lock(m_heartbeat_timing_mutex);
    return m_heartbeat_period_us;
}

int32_t CDevice::ensure_stream_module()
{
    if (gvsp())
        return 0;
    // A device that disconnected lost its stream module; a new connection
    // gets a new one of the current transport type.
    try {
        auto module = std::make_shared<CGvspModule>(m_transport_type.load(), m_bind_ip);
        // The module gets only a weak pointer, since the device owns the module and a shared one
        // would keep both alive forever. shared_from_this needs a device that is held by a
        // shared_ptr.
        module->initialize(std::weak_ptr<IDeviceBus>(shared_from_this()));
        // Published only after initialize succeeded, so other threads never get a half-built
        // module; if something throws, m_gvsp stays empty.
        std::atomic_store(&m_gvsp, module);
        return 0;
    } catch (const std::exception& error) {
        LOG_WARN("stream module could not be rebuilt after reconnect: {}", error.what());
        return GEV_ERR_UNEXPECTED;
    }
}

// Takes control with access mode 1 or 2, starts the heartbeat, reads the camera's capabilities and
// timeouts, loads the GenICam XML and prepares the stream module. Mode 0 disconnects, or does
// nothing if there is no connection. Failed capability and timeout reads fall back to defaults,
// while a failure of the CCP access, the heartbeat start or the XML ends the call with an error.
int32_t CDevice::connect_device(uint32_t access_mode)
{
    // Recursive because mode 0 calls disconnect_device, which locks the same mutex again.
    std::lock_guard<std::recursive_mutex> connect_lock(m_connect_mutex);
    if (access_mode == 0)
        return m_connected.load() ? disconnect_device() : 0;
    if (access_mode != 1 && access_mode != 2)
        return GEV_ERR_INVALID_ARGUMENT;
    if (m_connected.load() && m_heartbeat_running.load()) {
        // A live connection stays as it is.
        LOG_WARN("device {} is already connected with access mode 0x{:04X}", m_device_ip,
                 m_access_mode.load());
        return GEV_ERR_BUSY;
    }
    // Has to end here, otherwise start_heartbeat below would return GEV_ERR_BUSY.
    if (m_heartbeat_running.load())
        stop_heartbeat(); // an idle worker left from a lost privilege

    bool started_heartbeat = false;
    // Stops the worker only if this call started it.
    auto fail = [&](int32_t status) {
        if (started_heartbeat && m_heartbeat_running.load())
            stop_heartbeat();
        return status;
    };

    int32_t status = write_reg(bootstrap::kCcp, access_mode);
    if (status != 0) {
        LOG_ERROR("Set CCP to 0x{:04X} faild...", access_mode);
        return fail(status);
    }
    // An accepted write does not prove that control was granted, so the register is read back. If
    // both low bits are 0 the result is GEV_ERR_ACCESS_DENIED; a failed read returns its own
    // status.
    uint32_t ccp = 0;
    status = read_reg(bootstrap::kCcp, &ccp);
    if (status != 0 || (ccp & 0x3) == 0) {
        LOG_ERROR("Set CCP to 0x{:04X} success, but checking value 0x{:04X} faild...", access_mode, ccp);
        return fail(status != 0 ? status : GEV_ERR_ACCESS_DENIED);
    }
    // Both values must be set before the worker starts: it idles while m_connected is false and
    // compares CCP with m_access_mode.
    m_access_mode.store(access_mode);
    m_connected.store(true);
    // Started ahead of the remaining reads and the XML transfer, so that the camera's heartbeat
    // timeout does not run out while they take place.
    status = start_heartbeat();
    if (status != 0) {
        LOG_ERROR("Start heartbeat faild...");
        return fail(status);
    }
    started_heartbeat = true;

    uint32_t value = 0;
    status = read_reg(bootstrap::kDeviceMode, &value);
    if (status == 0) {
        // Bit 31 selects big endian: 0x80000001 gives true, 0x00000001 false. An unreadable
        // register counts as big endian.
        m_big_endian.store((value & 0x80000000u) != 0);
        LOG_INFO("Device mode: 0x{:08X}, big endian: {}", value, m_big_endian.load());
    } else {
        LOG_WARN("Failed to read device mode register, error: {}", status);
        m_big_endian.store(true);
    }

    // One byte more than is read, so a name that fills all 32 bytes is still terminated.
    char model[33] = {};
    status = read_memory(model, bootstrap::kModelName, 32);
    std::string model_name;
    if (status == 0) {
        model_name = model;
        LOG_INFO("Device model name: {}", model_name);
    } else {
        LOG_WARN("Failed to read device model name register, error: {}", status);
    }

    status = read_reg(bootstrap::kGvcpCapability, &value);
    if (status == 0) {
        // Bit 2 stands for packet resend and bit 1 for write memory, so 0x6 means both. If the
        // register cannot be read, resend is taken as missing and write memory as present.
        m_packet_resend_supported.store((value & 0x4) != 0);
        m_write_memory_supported.store((value & 0x2) != 0);
        LOG_INFO("GVCP capability: 0x{:08X}, packet resend: {}, write memory: {}", value,
                 m_packet_resend_supported.load(), m_write_memory_supported.load());
    } else {
        LOG_WARN("Failed to read GVCP capability register, error: {}", status);
        m_packet_resend_supported.store(false);
        m_write_memory_supported.store(true);
    }

    status = read_reg(bootstrap::kHeartbeatTimeout, &value);
    if (status != 0) {
        LOG_WARN(
            "Failed to read heartbeat timeout register, error: {}. Using default heartbeat period: {} ms",
            status, kDefaultHeartbeatPeriodMs);
        std::lock_guard<std::mutex> lock(m_heartbeat_timing_mutex);
        m_heartbeat_period_us = uint64_t{kDefaultHeartbeatPeriodMs} * 1000;
    } else {
        uint32_t timeout = value;
        if (timeout < kMinHeartbeatTimeoutMs) {
            LOG_WARN("Device heartbeat timeout ({}) is less than minimum ({}), using minimum", timeout,
                     kMinHeartbeatTimeoutMs);
            timeout = kMinHeartbeatTimeoutMs;
        }
        LOG_INFO("Device heartbeat timeout: {} ms", timeout);
        // A third of the timeout leaves room for about three reads before the camera gives up:
        // 3000 ms gives a period of 1000 ms, stored as 1000000 us. The worker picks up the new
        // value at its next wait or cycle.
        const uint32_t period_ms = timeout / 3;
        {
            std::lock_guard<std::mutex> lock(m_heartbeat_timing_mutex);
            m_heartbeat_period_us = uint64_t{period_ms} * 1000;
        }
        LOG_INFO("Heartbeat period configured to {} ms (based on device timeout {} ms)", period_ms, timeout);
    }

    // A model name that could not be read is empty and does not match, so the camera's timeout is
    // then applied. A value of 0 or a failed read keeps the current GVCP timeout.
    if (!equals_ignore_case(model_name, kModelWithoutPendingTimeout)) {
        if (read_reg(bootstrap::kPendingTimeout, &value) == 0 && value != 0) {
            m_gvcp->set_gvcp_timeout(value);
            LOG_INFO("device privde worst-case timeout, set gvcp timeout to {}", value);
        }
    }

    std::string url;
    status = get_genicam_xml_url(url);
    if (status != 0) {
        LOG_ERROR("get genicam xml url faild...");
        return fail(status);
    }
    // Called without an output buffer, as only the status matters here.
    status = get_genicam_xml(nullptr, 0, nullptr);
    if (status != 0) {
        LOG_ERROR("get genicam xml faild...");
        return fail(status);
    }

    // A missing stream module does not fail the connection; register and feature access remain
    // usable, while calls that need the module return GEV_ERR_NOT_AVAILABLE.
    ensure_stream_module();
    if (auto module = gvsp()) {
        const int32_t config_status = module->initialize_stream_channel_config();
        if (config_status != 0)
            LOG_WARN("stream_channel_config_initialized returned {}", config_status);
    }
    return 0;
}

// Shuts down in a fixed order: stream module, heartbeat, control privilege. m_connected is cleared
// even if the camera no longer answers the last write, whose status is returned.
int32_t CDevice::disconnect_device()
{
    std::lock_guard<std::recursive_mutex> connect_lock(m_connect_mutex);
    // Taking the pointer out first means that new calls find no module while this one is being
    // stopped. The stop therefore goes to the local pointer, as stop_acquisition of the device
    // would find nothing.
    if (auto module = std::atomic_exchange(&m_gvsp, std::shared_ptr<CGvspModule>())) {
        if (m_streaming.load()) {
            LOG_INFO("Stopping acquisition before disconnect...");
            module->stop_acquisition();
            m_streaming.store(false);
        }
        LOG_INFO("Closing GVSP module to ensure resource cleanup (including firewall rules)...");
        module.reset(); // destroyed here unless an operation still uses it
        LOG_INFO("GVSP module closed");
    }
    // Must come before CCP is cleared: a running worker would see the privilege missing and write
    // the access mode back.
    stop_heartbeat();
    const int32_t status = write_reg(bootstrap::kCcp, 0);
    if (status != 0)
        LOG_ERROR("Set CCP to zero failed...");
    m_connected.store(false);
    return status;
}

// Adds the log line to is_connected; the operation text becomes the start of the message.
bool CDevice::connected_for(const char* operation)
{
    if (is_connected())
        return true;
    LOG_ERROR("{} failed, device not connected or connection lost...", operation);
    return false;
}

bool CDevice::is_connected()
{
    // A lost privilege or a lost peer clears m_connected; the worker may
    // still be idling then, but the device is no longer under control.
    if (!m_connected.load())
        return false;
    // A running worker already polls the camera, so its verdict is used without extra traffic.
    // Otherwise one answered read of the version or the CCP register is enough, and the call may
    // wait for the network.
    if (m_heartbeat_running.load())
        return true;
    uint32_t value = 0;
    if (m_gvcp->read_reg(bootstrap::kVersion, &value) == 0)
        return true;
    return m_gvcp->read_reg(bootstrap::kCcp, &value) == 0;
}

int32_t CDevice::start_heartbeat()
{
    if (m_heartbeat_running.load()) {
        LOG_WARN("HeartBeat thread already running ...");
        return GEV_ERR_BUSY;
    }
    // Assigning to a std::thread that is still joinable would terminate the process.
    if (m_heartbeat_thread.joinable())
        m_heartbeat_thread.join(); // a worker that ended by itself after a lost connection
    // Set before the thread exists, because the worker leaves its loop at once when it finds the
    // flag false.
    m_heartbeat_running.store(true);
    try {
        m_heartbeat_thread = std::thread(&CDevice::heartbeat_thread_func, this);
    } catch (...) {
        m_heartbeat_running.store(false);
        LOG_ERROR("Failed to start heartbeat thread ...");
        return GEV_ERR_UNEXPECTED;
    }
    return 0;
}

void CDevice::stop_heartbeat()
{
    {
        // The flag changes under the mutex of the condition variable; otherwise the notification
        // could fall between the worker's test and its wait, and stopping would take up to a full
        // period.
        std::lock_guard<std::mutex> lock(m_heartbeat_mutex);
        m_heartbeat_running.store(false);
    }
    m_heartbeat_cv.notify_all();
    // A thread cannot join itself. Called from the worker, this only clears the flag, and the
    // thread object stays joinable for a later join.
    if (m_heartbeat_thread.joinable() && m_heartbeat_thread.get_id() != std::this_thread::get_id()) {
        try {
            m_heartbeat_thread.join();
        } catch (const std::exception& error) {
            LOG_ERROR("Error stopping heartbeat thread ... error : {}", error.what());
        }
    }
}

// An exception that leaves a thread function terminates the process, so it is caught and logged
// here.
void CDevice::heartbeat_thread_func()
{
    try {
        heartbeat_worker();
    } catch (const std::exception& error) {
        LOG_ERROR("Heartbeat worker thread exception: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in heartbeat worker thread");
    }
}

// Waits one period or until stop_heartbeat wakes it, and returns false if the worker has to end.
// The period is copied under its own lock, which is released before m_heartbeat_mutex is taken, so
// the two are never held together.
bool CDevice::wait_heartbeat_period()
{
    uint64_t period_us;
    {
        std::lock_guard<std::mutex> lock(m_heartbeat_timing_mutex);
        period_us = m_heartbeat_period_us;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(period_us);
    std::unique_lock<std::mutex> lock(m_heartbeat_mutex);
    m_heartbeat_cv.wait_until(lock, deadline, [this] { return !m_heartbeat_running.load(); });
    return m_heartbeat_running.load();
}

// Each cycle reads CCP with retries, then checks that the privilege is still held. A lost peer
// ends the thread, whereas a privilege that cannot be regained only clears m_connected and leaves
// the worker idling until it is stopped.
void CDevice::heartbeat_worker()
{
    int failures = 0;
    while (m_heartbeat_running.load()) {
        if (!m_connected.load()) {
            wait_heartbeat_period();
            continue;
        }
        const auto cycle_start = std::chrono::steady_clock::now();
        uint64_t budget_ms, pause_us, period_ms;
        {
            std::lock_guard<std::mutex> lock(m_heartbeat_timing_mutex);
            budget_ms = m_heartbeat_retry_timeout_ms;
            pause_us = m_heartbeat_retry_interval_us;
            period_ms = m_heartbeat_period_us / 1000;
        }
        // Limits the retries to 80 percent of the period: with a period of 1000 ms, a budget of
        // 900 becomes 800 and one of 700 stays.
        if (static_cast<double>(budget_ms) >= 0.8 * static_cast<double>(period_ms)) {
            budget_ms = static_cast<uint64_t>(0.8 * static_cast<double>(period_ms));
            LOG_TRACE("Retry timeout adjusted to {} ms (heartbeat period: {} ms)", budget_ms, period_ms);
        }
        uint32_t ccp = 0;
        int32_t status = -1;
        uint32_t attempts = 0;
        // Reads at least once, even with a budget of 0. The time is tested after the pause, so a
        // cycle can exceed its budget by a pause and the duration of a read.
        for (;;) {
            status = read_reg(bootstrap::kCcp, &ccp);
            if (status == 0 || !m_heartbeat_running.load())
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(pause_us));
            ++attempts;
            if (static_cast<uint64_t>(elapsed_ms(cycle_start)) >= budget_ms || !m_heartbeat_running.load())
                break;
        }
        // A stop during the retries must not be counted as a failed cycle.
        if (!m_heartbeat_running.load())
            break;
        if (status != 0) {
            ++failures;
            LOG_WARN("Heartbeat failed, consecutive failures: {}", failures);
            // With a period of 1000 ms and a budget of 800 ms, this is reached about 3 x 800 + 2 x
            // 1000 = 4400 ms after the first failing cycle began.
            if (failures >= kLostAfterFailedCycles) {
                LOG_ERROR("Connection lost after {} consecutive heartbeat failures", failures);
                m_connected.store(false);
                break;
            }
            wait_heartbeat_period();
            continue;
        }
        failures = 0;
        LOG_TRACE("Heartbeat thread read ccp ack value 0x{:04X}, retry_count {}, cost {}ms", ccp, attempts,
                  elapsed_ms(cycle_start));
        const uint32_t mode = m_access_mode.load();
        // Tests only the requested bits: mode 2 with CCP 3 still holds control, mode 2 with CCP 1
        // has lost it.
        if ((ccp & mode) == 0) {
            LOG_WARN("Control access privilege lost (requested=0x{:04X}, current=0x{:04X}), attempting to "
                     "recover...",
                     mode, ccp);
            status = write_reg(bootstrap::kCcp, mode);
            if (status != 0) {
                LOG_ERROR("Failed to recover control access privilege (write failed: {})", status);
                m_connected.store(false);
            } else {
                // As in connect_device, only the value read back shows whether the camera granted
                // the privilege again.
                uint32_t verify = 0;
                if (read_reg(bootstrap::kCcp, &verify) == 0 && (verify & mode) != 0) {
                    LOG_INFO("Successfully recovered control access privilege (0x{:04X})", verify);
                } else {
                    LOG_ERROR(
                        "Failed to recover control access privilege (write succeeded but verify failed: "
                        "0x{:04X})",
                        verify);
                    m_connected.store(false);
                }
            }
        }
        wait_heartbeat_period();
    }
    // Needed when the loop ended by itself after a lost peer, so that the next start_heartbeat
    // joins the old thread instead of returning GEV_ERR_BUSY.
    m_heartbeat_running.store(false);
    LOG_INFO("heartbeat thread end ...");
}
