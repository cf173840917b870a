/*
 * Keeps the list of cameras present and the list of open ones, and turns handles into devices.
 * Init builds the first list from the environment, the settings file or the defaults, after
 * closing whatever was open. Opening a camera creates a device and stores it under a number that
 * serves as the handle; later calls look that number up. One mutex guards this state, but closing
 * shuts devices down only after releasing it.
 */
#include "Library.h"

#include "../gevlink/GevLinkDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hlcam {
namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Reads "key = value" lines of the simulation's settings file.
std::string SettingFromFile(const std::string& folder, const std::string& key)
{
    // The file is read anew for each key. The first matching line wins, and a missing file or key
    // gives an empty string.
    if (folder.empty())
        return {};
    std::ifstream f(fs::path(folder) / "hlcam-sim.ini");
    std::string line;
    while (std::getline(f, line)) {
        // Splits at the first equals sign, so a value may contain further ones.
        const size_t eq = line.find('=');
        if (eq != std::string::npos && Trim(line.substr(0, eq)) == key)
            return Trim(line.substr(eq + 1));
    }
    return {};
}

std::string DefaultConfigFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return (fs::path(home) / ".config" / "HLCam").string();
    // With an error code the lookup does not throw; on failure the path is just the folder name,
    // relative to the working directory.
    std::error_code ec;
    return (fs::temp_directory_path(ec) / "HLCam").string();
}

} // namespace

std::string SimSettingFromFile(const std::string& folder, const std::string& key)
{
    return SettingFromFile(folder, key);
}

const char* DefaultCameraList()
{
    return "orvek880,vantor8";
}

std::vector<CameraModel> ParseCameraList(const std::string& text, const std::string& configFolder)
{
    std::vector<CameraModel> out;
    // "none" asks for no cameras at all, whereas an empty text asks for the default list.
    if (Trim(text) == "none")
        return out;
    std::stringstream ss(text.empty() ? std::string(DefaultCameraList()) : text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        item = Trim(item);
        if (item.compare(0, 7, "gevlink") == 0) {
            // Real GigE Vision cameras on one local address; never part of a
            // default list, since discovery broadcasts.
            const size_t at = item.find('@');
            if (at == std::string::npos || Trim(item.substr(at + 1)).empty()) {
                std::fprintf(stderr, "HLCam gevlink: \"%s\" names no local address (gevlink@ADDRESS)\n", item.c_str());
                continue;
            }
            for (CameraModel& m : EnumerateGevLink(Trim(item.substr(at + 1)), configFolder))
                out.push_back(std::move(m));
            continue;
        }
        std::string key = item;
        int w = 0, h = 0;
        const size_t colon = item.find(':');
        if (colon != std::string::npos) {
            key = Trim(item.substr(0, colon));
            // Anything but two numbers of 64 to 16384 is dropped, and the camera keeps its model's
            // own size.
            if (std::sscanf(item.c_str() + colon + 1, "%dx%d", &w, &h) != 2 || w < 64 || h < 64 ||
                w > 16384 || h > 16384)
                w = h = 0;
        }
        // The cast matters: tolower is undefined for negative values, which a plain char can hold.
        for (char& c : key)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const CameraModel* m = FindModel(key);
        if (!m)
            continue;
        // The size is changed on a copy, so the catalogue's entry stays as it is.
        CameraModel copy = *m;
        if (w > 0) {
            // Rounds down to multiples of 8: "1001x700" becomes 1000 x 696, and a resolution
            // factor of 2 then reads "500x348".
            copy.sensorWidth = w & ~7;
            copy.sensorHeight = h & ~7;
            // Resolution texts follow the new size.
            auto res = copy.capas.find(HLCAM_CAPA_RESOLUTION);
            if (res != copy.capas.end())
                for (size_t i = 0; i < res->second.texts.size() && i < copy.resolutionFactors.size(); ++i)
                    res->second.texts[i] = std::to_string(copy.sensorWidth / copy.resolutionFactors[i]) + "x" +
                                           std::to_string(copy.sensorHeight / copy.resolutionFactors[i]);
        }
        out.push_back(copy);
    }
    return out;
}

Library& Library::Instance()
{
    static Library* library = new Library(); // never destroyed: the SDK may be called at exit
    return *library;
}

int Library::Init(HLCAM_INIT& init)
{
    // Must come before the lock: Uninit takes the same mutex, which cannot be locked twice by one
    // thread.
    Uninit();
    CameraDevice::SimSetFilesRefused(false);
    std::lock_guard<std::mutex> lock(mutex_);
    configFolder_ = (init.pConfigPath && *init.pConfigPath) ? std::string(init.pConfigPath)
                                                            : DefaultConfigFolder();
    std::string list;
    // A variable that is set wins over the file even when it is empty; an empty list then means
    // the default cameras.
    if (const char* env = std::getenv("HLCAM_SIM_CAMERAS"))
        list = env;
    else
        list = SettingFromFile(configFolder_, "cameras");
    std::string drift;
    if (const char* env = std::getenv("HLCAM_SIM_DRIFT"))
        drift = env;
    else
        drift = SettingFromFile(configFolder_, "drift");
    // Text that is no number reads as 0, and the result is held to 0..500.
    drift_ = drift.empty() ? 0.0 : std::max(0.0, std::min(500.0, std::atof(drift.c_str())));
    // The same precedence as above for the remaining options. It reads configFolder_, which
    // therefore has to be set first.
    auto option = [this](const char* variable, const char* key) {
        const char* env = std::getenv(variable);
        return env ? std::string(env) : SettingFromFile(configFolder_, key);
    };
    rawDelivery_.packing = ParseRawPacking(option("HLCAM_SIM_RAW_PACKING", "rawpacking"));
    rawDelivery_.phase = ParseBayerPhase(option("HLCAM_SIM_BAYER_PHASE", "bayerphase"));
    // Timing overrides of every camera of this start (benchmarks): readout
    // per sensor row in microseconds and link rate in MB/s; unset, empty or
    // not a positive number: each model's own.
    const double lineUs = std::atof(option("HLCAM_SIM_LINE_US", "lineus").c_str());
    const int transferMBps = std::atoi(option("HLCAM_SIM_TRANSFER_MBPS", "transfermbps").c_str());
    // A ceiling on every camera's frame rate (tests that drive the program
    // and need its frames, not its top rate); unset or not positive: none.
    const double mostFps = std::atof(option("HLCAM_SIM_MOST_FPS", "mostfps").c_str());
    // Capabilities that every camera of this start lacks (tests of callers
    // that follow a missing capability): numbers separated by commas.
    std::vector<int> withoutCapas;
    {
        std::stringstream list(option("HLCAM_SIM_WITHOUT_CAPAS", "withoutcapas"));
        std::string item;
        while (std::getline(list, item, ','))
            if (!Trim(item).empty())
                withoutCapas.push_back(std::atoi(Trim(item).c_str()));
    }
    // Frames without noise: a still scene gives the same frame every time,
    // so that tests can compare results of different frames exactly.
    const std::string noise = Trim(option("HLCAM_SIM_NOISE", "noise"));
    const bool noiseOff = noise == "0" || noise == "off";
    // Takes the model by value and returns the altered copy, so neither plugged_ nor the catalogue
    // picks up the overrides.
    auto timed = [lineUs, transferMBps, mostFps, withoutCapas, noiseOff](CameraModel m) {
        if (noiseOff)
            m.noise = false;
        if (lineUs > 0.0)
            m.lineTimeUs = lineUs;
        if (transferMBps > 0)
            m.transferRateMBps = transferMBps;
        if (mostFps > 0.0)
            m.mostFps = mostFps;
        for (int id : withoutCapas)
            m.capas.erase(id);
        return m;
    };
    present_.clear();
    StartIniWatchLocked();
    // With plugging in use the cameras come from plugged_ alone and keep the units they already
    // have; the configured list is not consulted.
    if (plugActive_) {
        for (const CameraModel& m : plugged_)
            if (TransportBit(m.transport) & transports_)
                present_.push_back(timed(m));
        initialised_ = true;
        init.nCameraCount = int(present_.size());
        return HLCAM_OK;
    }
    for (CameraModel& m : ParseCameraList(list, configFolder_))
        if (TransportBit(m.transport) & transports_)
            present_.push_back(timed(std::move(m)));
    // Only for an empty list: a configured list whose cameras are all filtered out stays empty.
    if (present_.empty() && list.empty()) {
        // The default cameras are all USB: with only other transports chosen,
        // offer the first catalogue camera of each chosen transport instead.
        int seen = 0;
        for (const CameraModel& m : Catalogue()) {
            const int bit = TransportBit(m.transport);
            if ((bit & transports_) && !(bit & seen)) {
                present_.push_back(timed(m));
                seen |= bit;
            }
        }
    }
    for (size_t i = 0; i < present_.size(); ++i)
        present_[i].unit = int(i);
    // Never lowered, so that a start with fewer cameras does not bring the counter back to units
    // already given out.
    nextUnit_ = std::max(nextUnit_, int(present_.size()));
    initialised_ = true;
    init.nCameraCount = int(present_.size());
    return HLCAM_OK;
}

int Library::Uninit()
{
    std::vector<OpenCamera> closing;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The open cameras are taken out under the lock and shut down after it, so other calls do
        // not wait for devices to stop. Handles from before find no entry from here on.
        closing.swap(open_);
        initialised_ = false;
        present_.clear();
    }
    for (OpenCamera& o : closing)
        o.device->Shutdown();
    return HLCAM_OK;
}

int Library::Config(int item, int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    switch (item) {
    case HLCAM_API_TRANSPORTS:
        // Rejects an empty set and bits outside the known transports. The choice affects the
        // camera list only at the next Init.
        if (value <= 0 || (value & ~HLCAM_TRANSPORT_ALL))
            return HLCAM_ERR_OUT_OF_RANGE;
        transports_ = value;
        return HLCAM_OK;
    case HLCAM_API_NEUTRAL_VERSION:
        if (value != 0 && value != 1)
            return HLCAM_ERR_OUT_OF_RANGE;
        neutral_ = value == 1;
        return HLCAM_OK;
    case HLCAM_API_GENICAM_COMMAND_DONE:
        return HLCAM_OK; // commands of the simulation finish at once
    case HLCAM_API_FIRMWARE_PROGRESS:
        // The progress itself is the return value here, not a status code.
        return firmwareProgress_;
    case HLCAM_API_FIRMWARE_ABORT:
        if (value != 1)
            return HLCAM_ERR_OUT_OF_RANGE;
        firmwareProgress_ = 0;
        return HLCAM_OK;
    default:
        return HLCAM_ERR_NOT_SUPPORTED;
    }
}

int Library::VendorConfigEx(int item, int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (item != HLCAM_VENDOR_CONFIGEX_FACTORY_TEST)
        return HLCAM_ERR_NOT_SUPPORTED;
    if (value != 0 && value != 1)
        return HLCAM_ERR_OUT_OF_RANGE;
    factoryTest_ = value == 1;
    return HLCAM_OK;
}

// Creates the device for an entry of the present list and registers it. The lock is held to the
// end, so two threads cannot both pass the busy check for one camera.
int Library::Open(HLCAM& cam)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialised_)
        return HLCAM_ERR_NOT_INITIALISED;
    if (cam.nIndex < 0 || cam.nIndex >= int(present_.size()))
        return HLCAM_ERR_OUT_OF_RANGE;
    for (const OpenCamera& o : open_)
        if (o.index == cam.nIndex)
            return HLCAM_ERR_BUSY;
    const CameraModel& model = present_[size_t(cam.nIndex)];
    if (plugActive_ && !IsPluggedLocked(model.unit))
        return HLCAM_ERR_FAILED; // unplugged since the enumeration
    std::shared_ptr<CameraDevice> device;
    if (!model.linkDevice.empty()) {
        auto link = std::make_shared<GevLinkDevice>(model, configFolder_);
        std::string error;
        // On failure nothing has been registered yet; the device goes away with its pointer and
        // the handle is left untouched.
        if (const int r = link->Open(error); r != HLCAM_OK) {
            std::fprintf(stderr, "HLCam gevlink: camera %d does not open: %s\n", cam.nIndex, error.c_str());
            return r;
        }
        device = link;
    } else {
        // A model without a unit of its own uses its place in the list.
        device = std::make_shared<Device>(model, model.unit >= 0 ? model.unit : cam.nIndex, cam.nIndex + 1,
                                          configFolder_, drift_);
    }
    // The handle is a running number, not an address. Since it only counts up, the handle of a
    // closed camera does not match one opened later.
    const uintptr_t token = nextToken_++;
    open_.push_back(OpenCamera{token, cam.nIndex, device, model.unit, false});
    cam.hDevice = reinterpret_cast<void*>(token);
    return HLCAM_OK;
}

int Library::Close(HLCAM& cam)
{
    std::shared_ptr<CameraDevice> device;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const uintptr_t token = reinterpret_cast<uintptr_t>(cam.hDevice);
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (it->token == token) {
                // The copy keeps the device alive once its entry is erased, so it can be shut down
                // outside the lock.
                device = it->device;
                open_.erase(it);
                // Other threads may still call in with this record: its
                // handle is read and cleared under the lock only.
                cam.hDevice = nullptr;
                break;
            }
    }
    // Also the result of a second Close, as the first one cleared the handle.
    if (!device)
        return HLCAM_ERR_INVALID_HANDLE;
    device->Shutdown();
    return HLCAM_OK;
}

// Returns shared ownership, so a device closed by another thread meanwhile still exists until the
// caller lets go. Devices marked unplugged are found only when `unplugged` is true.
std::shared_ptr<CameraDevice> Library::Find(const HLCAM* cam, bool unplugged)
{
    if (!cam)
        return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    // Read under the lock because Close clears the handle under it.
    if (!cam->hDevice)
        return nullptr;
    const uintptr_t token = reinterpret_cast<uintptr_t>(cam->hDevice);
    for (const OpenCamera& o : open_)
        if (o.token == token)
            return o.unplugged && !unplugged ? nullptr : o.device;
    return nullptr;
}

} // namespace hlcam
