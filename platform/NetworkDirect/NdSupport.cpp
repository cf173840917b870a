// The support functions, the events and the control of the software provider.
#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "NdState.h"

namespace {

// Common base of everything CloseHandle frees.
struct HandleObject
{
    // Besides deleting through the base, this makes the type polymorphic, which the dynamic_cast
    // checks on handles depend on.
    virtual ~HandleObject() = default;
};

// An auto-reset event: one successful wait consumes the signal.
struct EventObject final : HandleObject
{
    std::mutex mutex; // guards signalled
    std::condition_variable cv;
    bool signalled = false;
};

// Has no state, but its own type lets SetEvent and WaitForSingleObject tell it from an event and
// refuse it.
struct OverlappedFile final : HandleObject
{
};

std::vector<uint32_t> parse_addresses(const std::string& text)
{
    std::vector<uint32_t> addresses;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        const auto first = item.find_first_not_of(" \t");
        const auto last = item.find_last_not_of(" \t");
        if (first == std::string::npos)
            continue;
        in_addr parsed{};
        if (::inet_pton(AF_INET, item.substr(first, last - first + 1).c_str(), &parsed) == 1)
            addresses.push_back(ntohl(parsed.s_addr));
    }
    return addresses;
}

// Yields the host-order address and ignores the port; on false, the output is left untouched.
bool ipv4_of(const sockaddr* address, size_t size, uint32_t* out)
{
    if (!address || size < sizeof(sockaddr_in) || address->sa_family != AF_INET)
        return false;
    sockaddr_in in{};
    // Copying to a local avoids reading a sockaddr_in through a pointer that may not be aligned
    // for it.
    std::memcpy(&in, address, sizeof in);
    *out = ntohl(in.sin_addr.s_addr);
    return true;
}

} // namespace

HANDLE CreateEventA(void*, int, int initial_state, const char*)
{
    auto* event = new (std::nothrow) EventObject;
    if (event)
        event->signalled = initial_state != 0;
    // The handle must hold the HandleObject address, because a void pointer can only be cast back
    // to the type it was made from.
    return static_cast<HandleObject*>(event);
}

int SetEvent(HANDLE handle)
{
    // Null and handles of another kind both give a null event, so the call returns 0.
    auto* event = dynamic_cast<EventObject*>(static_cast<HandleObject*>(handle));
    if (!event)
        return 0;
    {
        std::lock_guard<std::mutex> lock(event->mutex);
        event->signalled = true;
    }
    // Waking one waiter is enough, since the first to run clears the signal again.
    event->cv.notify_one();
    return 1;
}

uint32_t WaitForSingleObject(HANDLE handle, uint32_t timeout_ms)
{
    auto* event = handle ? dynamic_cast<EventObject*>(static_cast<HandleObject*>(handle)) : nullptr;
    if (!event)
        return WAIT_FAILED;
    std::unique_lock<std::mutex> lock(event->mutex);
    // Testing the flag rather than the wakeup covers spurious wakeups and a signal set before the
    // wait began.
    const auto ready = [event] { return event->signalled; };
    if (timeout_ms == INFINITE)
        event->cv.wait(lock, ready);
    else if (!event->cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), ready))
        return WAIT_TIMEOUT;
    // Cleared under the same lock that saw it set, so two SetEvent calls with no wait between them
    // release only one waiter.
    event->signalled = false; // auto-reset
    return WAIT_OBJECT_0;
}

int CloseHandle(HANDLE handle)
{
    if (!handle)
        return 0;
    delete static_cast<HandleObject*>(handle);
    return 1;
}

namespace ndsim {

ProviderState& state()
{
    // The initializer runs once even when several threads make the first call.
    static ProviderState* s = [] {
        auto* created = new ProviderState; // lives as long as the process: objects may outlive statics
        created->adapter_info = default_adapter_info();
        return created;
    }();
    return *s;
}

const std::vector<uint32_t>& served_locked(ProviderState& s)
{
    // Until serve() is called, each call parses the environment again and replaces the list, so
    // the returned reference is only good while the mutex is held. An unset variable means no
    // addresses.
    if (!s.configured) {
        const char* text = std::getenv("VISTRAND_ND_ADDRESSES");
        s.served = text ? parse_addresses(text) : std::vector<uint32_t>();
    }
    return s.served;
}

bool take_injection_locked(ProviderState& s, Call call, ND_RESULT* status)
{
    // Results come out in the order they were injected; find avoids creating an empty queue for a
    // call that has none.
    auto it = s.injections.find(call);
    if (it == s.injections.end() || it->second.empty())
        return false;
    *status = it->second.front();
    it->second.pop_front();
    return true;
}

void begin_locked(OVERLAPPED* overlapped)
{
    overlapped->Internal = ND_PENDING;
    // The event's mutex is taken inside the provider mutex, here and in complete_locked; taking
    // them in the opposite order elsewhere could deadlock. A null hEvent fails the cast and is
    // skipped.
    if (auto* event = dynamic_cast<EventObject*>(static_cast<HandleObject*>(overlapped->hEvent))) {
        std::lock_guard<std::mutex> lock(event->mutex);
        event->signalled = false;
    }
}

void complete_locked(ProviderState& s, OVERLAPPED* overlapped, ND_RESULT result)
{
    // Stored before any signal, so a thread woken by the event finds the final result rather than
    // ND_PENDING.
    overlapped->Internal = result;
    if (overlapped->hEvent)
        SetEvent(overlapped->hEvent);
    // Wakes GetOverlappedResult, which waits on the provider's condition variable and not on the
    // event.
    s.cv.notify_all();
}

void serve(const std::vector<std::string>& addresses)
{
    std::string joined;
    for (const auto& a : addresses)
        joined += a + ",";
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.served = parse_addresses(joined);
    // Set even for an empty list, which then means no provider, whatever the environment says.
    s.configured = true;
}

// Restores settings only: startup references, live objects, registrations, listeners and their
// counters stay, since objects still in use depend on them.
void reset()
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.configured = false;
    s.served.clear();
    s.adapter_info = default_adapter_info();
    s.injections.clear();
    s.flood = false;
}

ND2_ADAPTER_INFO default_adapter_info()
{
    ND2_ADAPTER_INFO info{};
    info.InfoVersion = ND_VERSION_2;
    info.VendorId = 0x5653; // "VS"
    info.DeviceId = 0x0001;
    info.AdapterId = 1;
    // 4 GiB; the 64-bit operand is needed because shifting a 32-bit value by 32 is undefined.
    info.MaxRegistrationSize = uint64_t{1} << 32;
    info.MaxWindowSize = uint64_t{1} << 32;
    info.MaxInitiatorSge = 4;
    info.MaxReceiveSge = 4;
    info.MaxReadSge = 4;
    // 16 << 20 is 16777216 bytes, or 16 MiB.
    info.MaxTransferLength = 16u << 20;
    info.MaxInlineDataSize = 64;
    info.MaxInboundReadLimit = 16;
    info.MaxOutboundReadLimit = 16;
    info.MaxReceiveQueueDepth = 1024;
    info.MaxInitiatorQueueDepth = 1024;
    info.MaxSharedReceiveQueueDepth = 0;
    info.MaxCompletionQueueDepth = 4096;
    info.InlineRequestThreshold = 64;
    info.LargeRequestThreshold = 65536;
    info.MaxCallerData = 56;
    info.MaxCalleeData = 148;
    info.AdapterFlags = ND_ADAPTER_FLAG_IN_ORDER_DMA_SUPPORTED;
    return info;
}

void set_adapter_info(const ND2_ADAPTER_INFO& info)
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.adapter_info = info;
}

void set_completion_flood(bool on)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().flood = on;
}

// Appends behind results already queued. With times 2, the next two matching calls get the status
// and the third runs normally; zero or less adds nothing.
void inject(Call call, ND_RESULT status, int times)
{
    ProviderState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (int i = 0; i < times; ++i)
        s.injections[call].push_back(status);
}

int startup_references()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().startup_references;
}

std::size_t live_objects()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().live_objects;
}

std::size_t registered_regions()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().registrations.size();
}

std::size_t posted_receives()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().posted_receives;
}

uint64_t registrations_made()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().registrations_made;
}

std::size_t listeners_bound()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    std::size_t n = 0;
    // The list is filtered by the bound flag, so its size alone is not the answer.
    for (const auto* listener : state().listeners)
        n += listener->bound ? 1 : 0;
    return n;
}

HANDLE make_overlapped_file()
{
    return static_cast<HandleObject*>(new (std::nothrow) OverlappedFile);
}

} // namespace ndsim

using ndsim::ProviderState;

ND_RESULT NdStartup()
{
    ProviderState& s = ndsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ND_RESULT injected = 0;
    // An injected result returns before the reference count is touched.
    if (ndsim::take_injection_locked(s, ndsim::Call::Startup, &injected))
        return injected;
    if (ndsim::served_locked(s).empty())
        return ND_NOT_SUPPORTED; // no provider installed
    ++s.startup_references;
    return ND_SUCCESS;
}

ND_RESULT NdCleanup()
{
    ProviderState& s = ndsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Surplus cleanups are ignored, so the count never drops below zero.
    if (s.startup_references > 0)
        --s.startup_references;
    return ND_SUCCESS;
}

ND_RESULT NdCheckAddress(const sockaddr* address, size_t address_size)
{
    uint32_t ip = 0;
    if (!ipv4_of(address, address_size, &ip))
        return ND_INVALID_ADDRESS;
    ProviderState& s = ndsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (uint32_t served : ndsim::served_locked(s))
        if (served == ip)
            return ND_SUCCESS;
    return ND_INVALID_ADDRESS;
}

// Meant to be called twice: a null or short list gets ND_BUFFER_OVERFLOW and the needed size, then
// a large enough one is filled.
ND_RESULT NdQueryAddressList(uint32_t, void* list, size_t* size)
{
    if (!size)
        return ND_INVALID_PARAMETER;
    ProviderState& s = ndsim::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto& served = ndsim::served_locked(s);
    // Header bytes plus one sockaddr_in per address; at 16 bytes each, three addresses add 48.
    const size_t needed = offsetof(ND_ADDRESS_LIST, addresses) + served.size() * sizeof(sockaddr_in);
    if (!list || *size < needed) {
        *size = needed;
        return ND_BUFFER_OVERFLOW;
    }
    auto* out = static_cast<ND_ADDRESS_LIST*>(list);
    out->count = static_cast<uint32_t>(served.size());
    out->reserved = 0;
    for (size_t i = 0; i < served.size(); ++i) {
        sockaddr_in entry{};
        entry.sin_family = AF_INET;
        entry.sin_addr.s_addr = htonl(served[i]);
        std::memcpy(reinterpret_cast<uint8_t*>(out) + offsetof(ND_ADDRESS_LIST, addresses) + i * sizeof entry,
                    &entry, sizeof entry);
    }
    *size = needed;
    return ND_SUCCESS;
}

ND_RESULT NdOpenAdapter(const sockaddr* address, size_t address_size, IND2Adapter** adapter)
{
    if (!adapter)
        return ND_INVALID_PARAMETER;
    *adapter = nullptr;
    uint32_t ip = 0;
    if (!ipv4_of(address, address_size, &ip))
        return ND_INVALID_ADDRESS;
    {
        ProviderState& s = ndsim::state();
        // The block ends before the adapter is created, because the Counted constructor locks this
        // same non-recursive mutex and would deadlock.
        std::lock_guard<std::mutex> lock(s.mutex);
        ND_RESULT injected = 0;
        // Comes first, so an injected result wins over the startup and address checks.
        if (ndsim::take_injection_locked(s, ndsim::Call::OpenAdapter, &injected))
            return injected;
        if (s.startup_references == 0)
            return ND_INVALID_DEVICE_STATE;
        const auto& served = ndsim::served_locked(s);
        bool found = ip == 0 && !served.empty();
        for (uint32_t a : served)
            found = found || a == ip;
        if (!found)
            return ND_INVALID_ADDRESS;
    }
    *adapter = new ndsim::AdapterImpl;
    return ND_SUCCESS;
}
