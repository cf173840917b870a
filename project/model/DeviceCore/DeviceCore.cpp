// Construction, destruction, text storage, the registry's storage and its
// closing and switching operations.
#include "DeviceCore.h"
#include "DeviceCoreLog.h"

#include <QThread>

#include <cstring>

#include <chrono>
#include <exception>
#include <limits>
#include <utility>

namespace {
// Closed camera objects with the steady-clock time (ms) of their closing.
// Touched only by the registry's thread (and at exit).
std::vector<std::pair<DeviceCore*, qint64>> retiredCameras;
// How long a closed camera object is kept before CloseAllCamera may delete it.
std::atomic<int> retireGraceMs{10000};

// The steady clock never jumps, so a change of the system time can't shorten or prolong the grace
// period.
qint64 SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// Defined together, in this order, so that the clean-up at exit runs while
// the lists still exist.
std::vector<DeviceCore*> DeviceCore::deviceCoreList;
DeviceCore::GarbageCollection DeviceCore::garbageCollection;
// Points into deviceCoreList without owning the object; null until a camera is selected and again
// after closing.
std::atomic<DeviceCore*> DeviceCore::instance{nullptr};
// Kept apart from the list's size. CloseAllCamera does not reset it, so its callers here do that
// first.
int DeviceCore::camCount = 0;
int DeviceCore::applyType = 0;
char DeviceCore::configPath[260] = {0};

DeviceCore::GarbageCollection::GarbageCollection()
{
    // Function-local statics are destroyed in the reverse order of their
    // construction: made here, before this object is complete, they outlive it.
    lcDeviceCore();
    SdkMutex();
}

DeviceCore::GarbageCollection::~GarbageCollection()
{
    // Nothing may escape from here: the process is ending.
    try {
        camCount = 0;
        CloseAllCamera();
        // No closing time exceeds the maximum, so every retired camera is deleted, however short
        // its wait. This comes before the SDK is shut down.
        DeleteRetired(std::numeric_limits<qint64>::max());
        HLCAM_Api_Uninit();
    } catch (...) {
    }
}

DeviceCore::DeviceCore(_tagHLCAM* cameraHandle)
    : QObject(nullptr)
    , handle(cameraHandle)
{
}

DeviceCore::~DeviceCore()
{
    qCDebug(lcDeviceCore) << "DeviceCore::~DeviceCore! thread:" << QThread::currentThread();
    // The handle has to be closed before its memory is freed. For a camera retired by
    // CloseAllCamera this does nothing.
    CloseHandle();
    delete handle;
    handle = nullptr;
    qCDebug(lcDeviceCore) << "[DeviceCore] ~DeviceCore()";
}

void DeviceCore::CloseHandle()
{
    if (!handle || handleClosed)
        return;
    // Marks the handle as closed so that it is closed once only. The pointer itself stays set
    // until the destructor.
    handleClosed = true;
    HLCAM_Dev_Close(handle);
    qCDebug(lcDeviceCore) << "[DeviceCore] HLCAM_Dev_Close";
}

_tagHLCAM* DeviceCore::GetCameraHandle() const
{
    return handle;
}

QMutex& DeviceCore::SdkMutex()
{
    // Function-local so that it outlives every camera object closed at exit.
    static QMutex mutex;
    return mutex;
}

char* DeviceCore::EmptyText()
{
    // One shared byte stands for every empty result, so callers get a valid pointer instead of
    // null and must not write to it.
    static char empty[1] = {0};
    return empty;
}

char* DeviceCore::KeepText(const char* text, size_t maxLength)
{
    if (!text)
        return EmptyText();
    // strnlen bounds the search, so a buffer without a terminator is read up to maxLength at most.
    return KeepText(std::string(text, strnlen(text, maxLength)));
}

char* DeviceCore::KeepText(const std::string& text)
{
    if (text.empty())
        return EmptyText();
    std::lock_guard<std::mutex> lock(textMutex);
    // Equal texts share one entry, and adding others does not move it, so pointers handed out
    // earlier remain valid.
    auto it = texts.insert(text).first;
    // The stored copy is never modified by this object; callers only read it.
    return const_cast<char*>(it->c_str());
}

char* DeviceCore::KeepSlotText(const std::string& slot, const std::string& text)
{
    if (text.empty())
        return EmptyText();
    std::lock_guard<std::mutex> lock(textMutex);
    std::deque<std::string>& kept = slotTexts[slot];
    // A text still in the history is returned as it is and does not become newer by that.
    for (const std::string& earlier : kept)
        if (earlier == text)
            return const_cast<char*>(earlier.c_str());
    kept.push_back(text);
    // Adding at the back and removing at the front of a deque leaves the other strings in place. A
    // pointer expires once kSlotHistory newer texts have been added to its slot.
    if (kept.size() > kSlotHistory)
        kept.pop_front();
    return const_cast<char*>(kept.back().c_str());
}

size_t DeviceCore::KeptTextCount()
{
    std::lock_guard<std::mutex> lock(textMutex);
    size_t count = texts.size();
    for (const auto& slot : slotTexts)
        count += slot.second.size();
    return count;
}

char* DeviceCore::ListEntry(const std::vector<char*>& list, long long index)
{
    if (index < 0 || index >= static_cast<long long>(list.size()) || !list[index])
        return EmptyText();
    return list[static_cast<size_t>(index)];
}

// ---- registry: closing and switching ---------------------------------------

void DeviceCore::CloseAllCamera()
{
    // Cleared first, so that GetInstance no longer hands out a camera that is about to close.
    instance = nullptr;
    const qint64 now = SteadyMs();
    // With a time of 50000 and a grace of 10000, objects closed at 40000 or earlier go. Those
    // closed below are added later, so they survive this call even with a grace of 0.
    DeleteRetired(now - retireGraceMs.load());
    for (DeviceCore*& camera : deviceCoreList) {
        if (!camera)
            continue;
        camera->CloseHandle();
        // The device is closed now but the object lives on, so pointers to it or its texts that
        // are still in use don't dangle at once.
        retiredCameras.emplace_back(camera, now);
        camera = nullptr;
    }
    deviceCoreList.clear();
}

void DeviceCore::DeleteRetired(qint64 deadline)
{
    auto kept = retiredCameras.begin();
    for (auto it = retiredCameras.begin(); it != retiredCameras.end(); ++it) {
        // Survivors are moved to the front in their old order, and the tail is cut off after the
        // loop.
        if (it->second > deadline) {
            *kept++ = *it;
            continue;
        }
        try {
            delete it->first;
        } catch (const std::exception& e) {
            qCDebug(lcDeviceCore, "delete exception:%s", e.what());
        }
    }
    retiredCameras.erase(kept, retiredCameras.end());
}

size_t DeviceCore::RetiredCameraCount() { return retiredCameras.size(); }
int DeviceCore::RetireGraceMs() { return retireGraceMs.load(); }
void DeviceCore::SetRetireGraceMs(int ms) { retireGraceMs = ms < 0 ? 0 : ms; }

void DeviceCore::CloseCameraList()
{
    camCount = 0;
    // Retired objects may outlive the SDK shutdown below; their handles are already closed, so
    // deleting them later makes no further close call.
    CloseAllCamera();
    HLCAM_Api_Uninit();
}

void DeviceCore::SetCurrentCamera(int index)
{
    if (deviceCoreList.empty())
        return;
    // An invalid index falls back to the first camera, whereas GetInstance(index) answers it with
    // null. An empty list leaves the current camera unchanged.
    if (index < 0 || index >= static_cast<int>(deviceCoreList.size()))
        index = 0;
    instance = deviceCoreList[static_cast<size_t>(index)];
}

// ---- registry getters ----------------------------------------------------

DeviceCore* DeviceCore::GetInstance()
{
    return instance;
}

DeviceCore* DeviceCore::GetInstance(int index)
{
    if (index < 0 || index >= static_cast<int>(deviceCoreList.size()))
        return nullptr;
    return deviceCoreList[static_cast<size_t>(index)];
}

int DeviceCore::GetCameraCount()
{
    return camCount;
}

void DeviceCore::GetCameraNameList(std::vector<const char*>& names)
{
    // Names are appended without clearing the vector. An empty slot still adds an entry, which
    // keeps positions in line with the list's indices.
    for (DeviceCore* camera : deviceCoreList)
        names.push_back(camera ? camera->GetCameraName() : EmptyText());
}

void DeviceCore::GetCommunicationInterfaceIDList(std::vector<int>& ids)
{
    for (DeviceCore* camera : deviceCoreList)
        ids.push_back(camera ? camera->GetCommunicationInterfaceID() : 0);
}

int DeviceCore::GetPID(int index)
{
    DeviceCore* camera = GetInstance(index);
    // A result of 0 also covers an index without a camera; the other indexed getters follow the
    // same pattern, with an empty text for the serial number.
    return camera ? camera->GetPID() : 0;
}

char* DeviceCore::GetSN(int index)
{
    DeviceCore* camera = GetInstance(index);
    return camera ? camera->GetSN() : EmptyText();
}

int DeviceCore::GetVID(int index)
{
    DeviceCore* camera = GetInstance(index);
    return camera ? camera->GetVID() : 0;
}

int DeviceCore::GetBCD(int index)
{
    DeviceCore* camera = GetInstance(index);
    return camera ? camera->GetBCD() : 0;
}

int DeviceCore::GetUSBPortID(int index)
{
    DeviceCore* camera = GetInstance(index);
    return camera ? camera->GetUSBPortID() : 0;
}
