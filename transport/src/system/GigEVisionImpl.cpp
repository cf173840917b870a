// Library object: creation, initialisation, handles and the common shape of
// every flat-interface method (enter log, argument checks, handle look-up,
// work on a shared device reference, status conversion, exit log).
#include "system/GigEVisionImpl.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "device/Device.h"
#include "gvcp/GvcpModule.h"
#include "socket/Socket.h"
#include "system/ConsoleEvents.h"
#include "system/GuardedCall.h"
#include "utility/ConfigManager.h"
#include "utility/CrashHandler.h"
#include "utility/FieldText.h"
#include "utility/LogSetup.h"
#include "utility/Logger.h"
#include "utility/ScopeTracer.h"

namespace {

// Manages the life of the library and its devices: counted initialisation, the map from handles to
// CDevice objects, basic register and memory access, and clean-up at process end. init_lib and
// deinit_lib move one counter under m_init_mutex, and only the first and last calls do real work.
// create_handle builds and initialises a device before entering it in m_devices; later calls
// borrow it through find_device, and destory_handle takes it out. Exit and console events both
// lead to emergency_cleanup, which runs once per process.
std::atomic<bool> g_atexit_registered{false};
// Set by the first emergency_cleanup and not reset, so a console event followed by normal exit
// does not clean up twice.
std::atomic<bool> g_cleanup_done{false};

// A plain function because std::atexit accepts neither arguments nor a member function.
void emergency_cleanup_at_exit()
{
    GigEVisionImpl::instance().emergency_cleanup();
}

bool console_event(uint32_t event_type)
{
    return GigEVisionImpl::instance().console_ctrl_handler(event_type);
}

} // namespace

// Maps the configured text to a transport number, ignoring ASCII case: "Filter" becomes "filter"
// and gives 1, "SOCKET" gives 2. Empty or unknown text gives 0, the same as "roce". Blanks are not
// trimmed, so " socket" also gives 0.
uint32_t parse_transport_type(const std::string& text)
{
    std::string lower;
    for (char c : text)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "roce" || lower == "0")
        return 0;
    if (lower == "filterdriver" || lower == "filter" || lower == "1")
        return 1;
    if (lower == "socket" || lower == "2")
        return 2;
    return 0;
}

GigEVisionImpl& GigEVisionImpl::instance()
{
    static GigEVisionImpl impl; // thread-safe creation; destroyed at process exit
    return impl;
}

// Gives back every initialisation still open, however many there are, so the last pass does the
// real shutdown.
GigEVisionImpl::~GigEVisionImpl()
{
    std::lock_guard<std::mutex> lock(m_init_mutex);
    while (m_init_count.load() > 0)
        deinit_locked();
}

std::size_t GigEVisionImpl::device_count() const
{
    std::lock_guard<std::mutex> lock(m_handle_mutex);
    return m_devices.size();
}

// Returns a counted reference, so the device outlives its removal from the map for as long as the
// caller holds it. An unknown handle throws instead of returning null, so callers can use the
// result directly but must run inside guarded or a handler of their own.
std::shared_ptr<CDevice> GigEVisionImpl::find_device(GEV_HANDLE handle) const
{
    std::lock_guard<std::mutex> lock(m_handle_mutex);
    auto it = m_devices.find(handle);
    if (it == m_devices.end())
        throw GEV_ERR_NOT_AVAILABLE;
    return it->second;
}

// The atomic load pairs with the atomic store in init_lib; plain access to the pointer could race
// with that replacement. The result is null before the first successful initialisation.
std::shared_ptr<CGvcpModule> GigEVisionImpl::discovery() const
{
    return std::atomic_load(&m_discovery);
}

void GigEVisionImpl::register_exit_handlers()
{
    // exchange returns the old value, so the handler is registered once even if initialisation is
    // repeated. It is registered after instance() has built its object, so at exit it runs before
    // that object's destructor.
    if (!g_atexit_registered.exchange(true)) {
        std::atexit(emergency_cleanup_at_exit);
        LOG_INFO("Atexit cleanup handler registered for graceful shutdown");
    }
    switch (ecl::install_console_event_handler(console_event)) {
    case ecl::ConsoleHandlerState::Installed:
        LOG_INFO("Console control handler registered (SIGHUP, SIGTERM)");
        break;
    case ecl::ConsoleHandlerState::Refused:
        // The host process handles these signals itself; try again next time.
        LOG_DEBUG("Console control handler registration skipped (may be GUI app or no console)");
        break;
    case ecl::ConsoleHandlerState::AlreadyInstalled:
        break;
    }
}

int32_t GigEVisionImpl::init_lib()
{
    std::lock_guard<std::mutex> lock(m_init_mutex);
    // fetch_add returns the old count: the first caller sees 0 and goes on, the next sees 1 and
    // returns. Since the mutex is held throughout, a second caller returns 0 only after the first
    // has finished.
    if (m_init_count.fetch_add(1) > 0)
        return 0;
    ecl::install_crash_dump_filter();
    register_exit_handlers();
    ecl::configure_logging_from_config();
    if (!sock::initialize_winsock()) {
        std::cerr << "Failed to initialize Winsock" << std::endl;
        // Undoes the count before the lock is released, so the next call sees 0 and tries the
        // whole initialisation again.
        m_init_count.fetch_sub(1);
        return GEV_ERR_RESOURCE;
    }
    auto channel = std::make_shared<CGvcpModule>("0.0.0.0", true);
    {
        // Replaced under the enumeration lock, so no enumeration is using the
        // old channel's socket while it goes.
        std::lock_guard<std::mutex> enum_lock(m_enum_mutex);
        std::atomic_store(&m_discovery, channel);
    }
    // Set after the channel is in place, so a caller that sees true also finds a channel.
    m_initialized.store(true);
    {
        ecl::CScopeTracer trace("GigEVisionImpl::init_lib");
    }
    return 0;
}

// The caller must hold m_init_mutex. An unbalanced call returns GEV_ERR_NOT_AVAILABLE and cannot
// take the count below zero.
int32_t GigEVisionImpl::deinit_locked()
{
    if (m_init_count.load() <= 0)
        return GEV_ERR_NOT_AVAILABLE;
    // fetch_sub returns the old count: going from 2 to 1 yields 2 and leaves everything running,
    // going from 1 to 0 yields 1 and shuts down. Devices and the discovery channel are not
    // released here.
    if (m_init_count.fetch_sub(1) == 1) {
        shutdown_logger();
        sock::cleanup_winsock();
        m_initialized.store(false);
    }
    return 0;
}

int32_t GigEVisionImpl::deinit_lib()
{
    std::lock_guard<std::mutex> lock(m_init_mutex);
    return deinit_locked();
}

// Writes *handle only on success. The new device stays private to this call until it is
// initialised, so no other thread can find a half-built one.
int32_t GigEVisionImpl::create_handle(GEV_HANDLE* handle, const GEV_DEVICE_INFO* device_info)
{
    LOG_DEBUG("GigEVisionImpl::create_handle enter, param : handle={}, device_info={}", fmt::ptr(handle),
              fmt::ptr(device_info));
    if (!handle || !device_info)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret = guarded([&]() -> int32_t {
        try {
            std::string bind_ip;
            {
                // Covers both the map and m_enum_bind_ip, and ends before the device work so that
                // enumeration is not held up by it.
                std::lock_guard<std::mutex> lock(m_enum_mutex);
                // strnlen stops at the field's size, so a MAC that fills the field without a
                // terminating zero is not read past its end.
                const std::string mac(device_info->mac_addr_stz,
                                      strnlen(device_info->mac_addr_stz, sizeof device_info->mac_addr_stz));
                auto it = m_bind_ip_map.find(mac);
                if (it != m_bind_ip_map.end()) {
                    // The address under which the device was found wins over the current one,
                    // which may have been changed since for another network.
                    bind_ip = it->second;
                    LOG_DEBUG("Using saved bind IP '{}' for device MAC: {} (current enum_bind_ip: '{}')",
                              text_or_empty_marker(bind_ip), mac, text_or_empty_marker(m_enum_bind_ip));
                } else {
                    bind_ip = m_enum_bind_ip;
                    LOG_DEBUG("Device MAC {} not found in bind IP map, using current enum_bind_ip: '{}'", mac,
                              text_or_empty_marker(m_enum_bind_ip));
                }
            }
            // Stays 0 when no configuration loads or the entry is empty.
            uint32_t transport_type = 0;
            auto& config = ConfigManager::Instance();
            if (config.IsLoaded() || config.LoadDefault()) {
                const std::string text = config.Get("Transport", "Type", "");
                if (!text.empty()) {
                    transport_type = parse_transport_type(text);
                    LOG_INFO("Reading transport type from config: {} (value: {})", text, transport_type);
                }
            }
            auto device = std::make_shared<CDevice>(*device_info, bind_ip, transport_type);
            if (!device)
                return GEV_ERR_RESOURCE;
            const int32_t status = device->initialize();
            // A failed device is dropped with the last local reference and does not enter the map.
            if (status != 0)
                return status;
            std::lock_guard<std::mutex> lock(m_handle_mutex);
            // The object's address is the handle, so live devices cannot share one. It must be
            // taken before the move below empties device. The address may be reused after
            // destruction, so an old handle must not be kept.
            const auto key = static_cast<GEV_HANDLE>(reinterpret_cast<uintptr_t>(device.get()));
            m_devices.emplace(key, std::move(device));
            *handle = key;
            return 0;
        } catch (const std::runtime_error& error) {
            // Caught here to log the message text; other exceptions go on to guarded.
            LOG_ERROR("error {}.", error.what());
            return GEV_ERR_UNEXPECTED;
        }
    });
    LOG_DEBUG("GigEVisionImpl::create_handle exit, ret={}, created_handle={}, total_devices={}", ret,
              ret == 0 ? *handle : 0, device_count());
    return ret;
}

int32_t GigEVisionImpl::destory_handle(GEV_HANDLE handle)
{
    LOG_DEBUG("GigEVisionImpl::destory_handle enter, param : handle={}", handle);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    std::shared_ptr<CDevice> removed;
    std::size_t remaining = 0;
    int32_t ret = 0;
    {
        std::lock_guard<std::mutex> lock(m_handle_mutex);
        auto it = m_devices.find(handle);
        if (it == m_devices.end()) {
            ret = GEV_ERR_NOT_AVAILABLE;
        } else {
            // Moved out so that the device's destructor runs after the lock is released and does
            // not block other look-ups.
            removed = std::move(it->second);
            m_devices.erase(it);
        }
        remaining = m_devices.size();
    }
    // The device is destroyed here unless an operation still holds it.
    removed.reset();
    LOG_DEBUG("GigEVisionImpl::destory_handle exit, ret={}, remaining_devices={}", ret, remaining);
    return ret;
}

int32_t GigEVisionImpl::get_device_info(GEV_HANDLE handle, GEV_DEVICE_INFO* device_info)
{
    LOG_DEBUG("GigEVisionImpl::get_device_info enter, param : handle={}, device_info={}", handle,
              fmt::ptr(device_info));
    // A zero handle gives GEV_ERR_INVALID_ARGUMENT here, not GEV_ERR_INVALID_HANDLE as in most
    // methods.
    if (handle == 0 || !device_info)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret = guarded([&]() -> int32_t {
        // The named reference keeps the device alive while its record is copied.
        auto device = find_device(handle);
        std::memcpy(device_info, &device->device_info(), sizeof(GEV_DEVICE_INFO));
        return 0;
    });
    LOG_DEBUG("GigEVisionImpl::get_device_info exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::connect_device(GEV_HANDLE handle, uint32_t access_mode)
{
    LOG_DEBUG("GigEVisionImpl::connect_device enter, param : handle={}, access_mode={}", handle, access_mode);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret =
        guarded([&]() -> int32_t { return find_device(handle)->connect_device(access_mode); });
    LOG_DEBUG("GigEVisionImpl::connect_device exit, ret={}", ret);
    return ret;
}

// Returns 1 or 0, not a status: a zero or unknown handle, or any failure on the way, counts as not
// connected.
int32_t GigEVisionImpl::is_device_conncted(GEV_HANDLE handle)
{
    if (handle == 0)
        return 0;
    const int32_t ret = guarded([&]() -> int32_t { return find_device(handle)->is_connected() ? 1 : 0; });
    return ret == 1 ? 1 : 0;
}

int32_t GigEVisionImpl::disconnect_device(GEV_HANDLE handle)
{
    LOG_DEBUG("GigEVisionImpl::disconnect_device enter, param : handle={}", handle);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&]() -> int32_t { return find_device(handle)->disconnect_device(); });
    LOG_DEBUG("GigEVisionImpl::disconnect_device exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::read_register(GEV_HANDLE handle, uint32_t address, uint32_t* value)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!value)
        return GEV_ERR_INVALID_ARGUMENT;
    return guarded([&]() -> int32_t { return find_device(handle)->read_reg(address, value); });
}

int32_t GigEVisionImpl::write_register(GEV_HANDLE handle, uint32_t address, uint32_t value)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    return guarded([&]() -> int32_t { return find_device(handle)->write_reg(address, value); });
}

int32_t GigEVisionImpl::read_memory(GEV_HANDLE handle, void* buffer, uint64_t address, uint32_t size)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    // A zero size is an error here, not an empty success, for reads and writes alike.
    if (!buffer || size == 0)
        return GEV_ERR_INVALID_ARGUMENT;
    return guarded([&]() -> int32_t { return find_device(handle)->read_memory(buffer, address, size); });
}

int32_t GigEVisionImpl::write_memory(GEV_HANDLE handle, const void* buffer, uint64_t address, uint32_t size)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!buffer || size == 0)
        return GEV_ERR_INVALID_ARGUMENT;
    return guarded([&]() -> int32_t { return find_device(handle)->write_memory(buffer, address, size); });
}

void GigEVisionImpl::emergency_cleanup()
{
    if (g_cleanup_done.exchange(true))
        return;
    try {
        {
            std::lock_guard<std::mutex> lock(m_handle_mutex);
            for (auto& entry : m_devices) {
                // Each device has its own handler, so one failed disconnect does not keep the
                // others from being disconnected.
                try {
                    entry.second->disconnect_device();
                } catch (...) {
                }
            }
        }
        // Taken after the handle lock has been released, so the two are not held together here.
        std::lock_guard<std::mutex> lock(m_init_mutex);
        // Bounded, unlike the destructor: a count of 3 ends after three passes, while a count of
        // 20 is left at 9.
        for (int i = 0; i < 11 && m_init_count.load() > 0; ++i)
            deinit_locked();
    } catch (...) {
    }
}

bool GigEVisionImpl::console_ctrl_handler(uint32_t event_type)
{
    // Close (2), log-off (5) and shut-down (6) are handled; Ctrl+C and
    // Ctrl+Break go on to the next handler.
    if (event_type != 2 && event_type != 5 && event_type != 6)
        return false;
    LOG_INFO("Console control event received (type: {}), starting emergency cleanup", event_type);
    // Shared by both threads, because after a timeout this function returns while the worker still
    // needs the mutex and flag.
    struct Completion
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
    };
    auto completion = std::make_shared<Completion>();
    // Clean-up runs on its own thread so that a device that hangs can delay the handler by no more
    // than about a second.
    std::thread worker([this, completion] {
        emergency_cleanup();
        std::lock_guard<std::mutex> lock(completion->mutex);
        completion->done = true;
        completion->cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(completion->mutex);
    // The predicate covers a worker that finishes before the wait begins, as well as spurious
    // wake-ups.
    if (completion->cv.wait_for(lock, std::chrono::milliseconds(1000), [&] { return completion->done; })) {
        lock.unlock();
        worker.join();
    } else {
        worker.detach(); // still cleaning up; the process is about to end anyway
    }
    return true;
}
