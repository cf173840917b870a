// Simulated cameras plugged and unplugged at run time, and their device events.
#include "Library.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace hlcam {

// The serial joins "SIM", the product id in four hex digits and 1001 + unit: product id 0x12 with
// unit 0 gives "SIM00121001".
std::string SimSerialNumber(const CameraModel& model, int unit)
{
    char serial[32];
    std::snprintf(serial, sizeof serial, "SIM%04X%04d", model.productId & 0xFFFF, 1001 + unit);
    return serial;
}

// The caller holds mutex_. Once the set is active, further calls leave it alone, so earlier
// plugging isn't overwritten by present_.
void Library::ActivatePluggingLocked()
{
    if (plugActive_)
        return;
    plugActive_ = true;
    plugged_ = present_;
}

bool Library::IsPluggedLocked(int unit) const
{
    for (const CameraModel& m : plugged_)
        if (m.unit == unit)
            return true;
    return false;
}

// The caller holds mutex_ and shuts the returned devices down after releasing it. Entries stay in
// open_, merely marked, so that IsUnplugged can still find them by token; an entry already marked
// isn't returned again.
std::vector<std::shared_ptr<CameraDevice>> Library::UnplugOpenLocked(int unit)
{
    std::vector<std::shared_ptr<CameraDevice>> devices;
    for (OpenCamera& o : open_)
        if (o.unit == unit && !o.unplugged) {
            o.unplugged = true;
            devices.push_back(o.device);
        }
    return devices;
}

// Call it without mutex_ held. The callback runs under eventMutex_, which isn't recursive, so it
// must not plug, unplug or replace the callback from inside; SimGetUnit, which takes mutex_ alone,
// is possible.
void Library::SendDeviceEvent(int event, const CameraModel& model)
{
    char text[96];
    std::snprintf(text, sizeof text, "usb\\vid_%04x&pid_%04x\\%s", unsigned(model.vendorId) & 0xFFFFu,
                  unsigned(model.productId) & 0xFFFFu, SimSerialNumber(model, model.unit).c_str());
    std::lock_guard<std::mutex> lock(eventMutex_);
    if (eventCallback_)
        eventCallback_(event, text, eventContext_);
}

int Library::SimPlug(const std::string& key, int& unit)
{
    std::vector<CameraModel> parsed = ParseCameraList(key);
    // A key that yields no camera, several cameras or one with a linkDevice is refused before any
    // state changes.
    if (parsed.size() != 1 || !parsed.front().linkDevice.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    return PlugModel(parsed.front(), unit);
}

int Library::PlugModel(CameraModel model, int& unit)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ActivatePluggingLocked();
        // Unit numbers count up and aren't handed out again after an unplug, so an old number
        // can't come to mean a newer camera.
        model.unit = nextUnit_++;
        plugged_.push_back(model);
    }
    unit = model.unit;
    SendDeviceEvent(HLCAM_SIM_EVENT_ARRIVAL, model);
    return HLCAM_OK;
}

int Library::SimUnplug(int unit)
{
    // A copy, because the removal event needs the model after its entry is erased.
    CameraModel model;
    std::vector<std::shared_ptr<CameraDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ActivatePluggingLocked();
        auto it = plugged_.begin();
        while (it != plugged_.end() && it->unit != unit)
            ++it;
        if (it == plugged_.end())
            return HLCAM_ERR_OUT_OF_RANGE;
        model = *it;
        plugged_.erase(it);
        devices = UnplugOpenLocked(unit);
    }
    // The camera has left the set and its records are marked before Shutdown, and the removal
    // event comes last, so its receiver already finds the camera gone.
    for (const std::shared_ptr<CameraDevice>& device : devices)
        device->Shutdown();
    SendDeviceEvent(HLCAM_SIM_EVENT_REMOVAL, model);
    return HLCAM_OK;
}

int Library::SimSetCameras(const std::string& list)
{
    // ParseCameraList takes empty text as the default set; here an empty list has to mean no
    // cameras.
    std::vector<CameraModel> parsed = ParseCameraList(list.empty() ? std::string("none") : list);
    std::vector<CameraModel> removed;
    std::vector<std::shared_ptr<CameraDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ActivatePluggingLocked();
        // Every plugged camera leaves, even one that the new list names again: it returns with a
        // new unit number.
        removed.swap(plugged_);
        for (const CameraModel& m : removed)
            for (std::shared_ptr<CameraDevice>& d : UnplugOpenLocked(m.unit))
                devices.push_back(std::move(d));
        for (CameraModel& m : parsed) {
            if (!m.linkDevice.empty())
                continue;
            m.unit = nextUnit_++;
            plugged_.push_back(m);
        }
        // Reused as a snapshot of the cameras really plugged, with their unit numbers, for the
        // arrival events sent once the lock is released.
        parsed = plugged_;
    }
    for (const std::shared_ptr<CameraDevice>& device : devices)
        device->Shutdown();
    for (const CameraModel& m : removed)
        SendDeviceEvent(HLCAM_SIM_EVENT_REMOVAL, m);
    for (const CameraModel& m : parsed)
        SendDeviceEvent(HLCAM_SIM_EVENT_ARRIVAL, m);
    return HLCAM_OK;
}

// Open cameras keep their state, unit numbers go on counting and no events are sent. The next
// plugging call starts again from present_.
int Library::SimEndPlugging()
{
    std::lock_guard<std::mutex> lock(mutex_);
    plugActive_ = false;
    plugged_.clear();
    return HLCAM_OK;
}

int Library::SimGetUnit(int index, int& unit)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The index counts the cameras of present_, not plugged_, so a camera plugged since the last
    // enumeration isn't found here.
    if (index < 0 || index >= int(present_.size()))
        return HLCAM_ERR_OUT_OF_RANGE;
    unit = present_[size_t(index)].unit;
    return HLCAM_OK;
}

int Library::SimSetDeviceEventCallback(HLCAM_SIM_DEVICE_EVENT callback, void* context)
{
    // Waits for a running callback to return, so afterwards the former context is no longer in
    // use.
    std::lock_guard<std::mutex> lock(eventMutex_);
    eventCallback_ = callback;
    eventContext_ = context;
    return HLCAM_OK;
}

namespace {

// The thread that looks at the settings file. It ends at process exit,
// before the model catalogue it reads is destroyed.
struct IniWatch
{
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;

    ~IniWatch()
    {
        {
            // Set under the mutex, or the thread could test the flag, miss the notification and
            // sleep on for its full second.
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }
};

} // namespace

void Library::StartIniWatchLocked()
{
    if (watchStarted_ || std::getenv("HLCAM_SIM_CAMERAS"))
        return;
    watchStarted_ = true;
    {
        std::lock_guard<std::mutex> watch(watchMutex_);
        // The present text is the baseline; without it the first look would take the configured
        // list for a change.
        watchedList_ = SimSettingFromFile(configFolder_, "cameras");
    }
    Catalogue(); // built before the watch, so destroyed after it
    static IniWatch watch;
    watch.thread = std::thread([this] {
        std::unique_lock<std::mutex> lock(watch.mutex);
        // False after a second without a stop, which leads to a look at the file; true as soon as
        // stop is set, which ends the thread.
        while (!watch.wake.wait_for(lock, std::chrono::seconds(1), [] { return watch.stop; })) {
            // Released during the look, so the destructor can set stop meanwhile; the next wait
            // tests it before sleeping.
            lock.unlock();
            SimWatchIniOnce();
            lock.lock();
        }
    });
}

void Library::SimWatchIniOnce()
{
    if (std::getenv("HLCAM_SIM_CAMERAS"))
        return;
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        folder = configFolder_;
    }
    const std::string list = SimSettingFromFile(folder, "cameras");
    {
        // Never held while the library's own lock is taken (Init takes them
        // the other way round).
        std::lock_guard<std::mutex> watch(watchMutex_);
        // Comparing and storing under one lock lets just one of two overlapping looks act on the
        // same new text.
        if (list == watchedList_)
            return;
        watchedList_ = list;
    }
    std::vector<CameraModel> wanted;
    for (CameraModel& m : ParseCameraList(list))
        if (m.linkDevice.empty())
            wanted.push_back(std::move(m));
    std::vector<int> leaving;
    std::vector<CameraModel> coming;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ActivatePluggingLocked();
        // Each plugged camera can satisfy one wanted entry. With two equal cameras plugged, a list
        // naming one keeps the first and drops the second; a list naming three adds one. A changed
        // sensor size matches nothing, so that camera is replaced.
        std::vector<bool> kept(plugged_.size(), false);
        for (const CameraModel& w : wanted) {
            bool found = false;
            for (size_t i = 0; i < plugged_.size() && !found; ++i)
                if (!kept[i] && plugged_[i].key == w.key && plugged_[i].sensorWidth == w.sensorWidth &&
                    plugged_[i].sensorHeight == w.sensorHeight)
                    kept[i] = found = true;
            if (!found)
                coming.push_back(w);
        }
        for (size_t i = 0; i < plugged_.size(); ++i)
            if (!kept[i])
                leaving.push_back(plugged_[i].unit);
    }
    // SimUnplug and PlugModel take mutex_ themselves, so they run after the block above. A unit
    // unplugged in the meantime just yields an error, which is ignored.
    for (int unit : leaving)
        SimUnplug(unit);
    for (const CameraModel& m : coming) {
        int unit = -1;
        PlugModel(m, unit);
    }
}

bool Library::IsUnplugged(const HLCAM* cam)
{
    if (!cam || !cam->hDevice)
        return false;
    // The handle is compared as a number and not dereferenced, so a record that is no longer open
    // simply isn't found.
    const uintptr_t token = reinterpret_cast<uintptr_t>(cam->hDevice);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const OpenCamera& o : open_)
        if (o.token == token)
            return o.unplugged;
    return false;
}

} // namespace hlcam
