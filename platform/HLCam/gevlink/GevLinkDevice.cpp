/*
 * Serves GigE Vision cameras through the transport's function table. EnumerateGevLink stores each
 * raw discovery record in a camera model; Open uses that record to connect, then loads the
 * camera's GenICam description, whose register access comes back through ReadMemory and
 * WriteMemory. Settings go through the description, while Wait takes transport buffers, copies
 * them into a Picture and has Deliver write the caller's frame block. mutex_ guards the handle and
 * the description, frameMutex_ the capture state; where both are held, mutex_ is taken first.
 * Shutdown waits for running Waits before it closes the handle.
 */
#include "GevLinkDevice.h"

#include "GevFormula.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace hlcam {
namespace {

constexpr uint32_t kGevControlAccess = 2;     // GVCP control privilege
constexpr uint32_t kGevStreamBuffers = 8;     // transport buffers of one acquisition
constexpr uint32_t kGevDiscoveryTimeoutMs = 500;
constexpr int kGevReapSliceMs = 100;          // a wait checks for abort and stop this often
constexpr uint32_t kGevMono8 = 0x01080001u;
constexpr uint32_t kGevMono16 = 0x01100007u;
constexpr uint32_t kGevRgb8 = 0x02180014u;
constexpr uint32_t kGevBgr8 = 0x02180015u;
// The order fixes the bit-depth indices, see DepthEntriesLocked. A camera with all three has RGB8
// at index 2, one without Mono16 has it at 1.
constexpr const char* kGevDepthEntries[] = {"Mono8", "Mono16", "RGB8"};

void GevReport(const std::string& text)
{
    std::fprintf(stderr, "HLCam gevlink: %s\n", text.c_str());
}

// The fields of a discovery record may be filled to the last byte with no terminator, so the
// length is bounded by the field's size.
std::string GevFixedText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

// Cuts the text to fit and terminates it: "Mono8" into 4 bytes becomes "Mon".
void GevCopyText(const std::string& text, char* out, int size)
{
    if (!out || size <= 0)
        return;
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Adds a read-only integer feature to a description that lacks one of that name.
void GevAddConstant(std::string& xml, const char* name, uint32_t value, const std::string& extra)
{
    // The quoted name is searched for in the whole text, not just among the names of features, so
    // a mention in another attribute also suppresses the addition.
    if (xml.find("\"" + std::string(name) + "\"") != std::string::npos)
        return;
    // The new node goes right before the last closing tag, inside the root element. Without that
    // tag the text stays as it is and Load gets to judge it.
    const size_t end = xml.rfind("</RegisterDescription>");
    if (end == std::string::npos)
        return;
    xml.insert(end, "<Integer Name=\"" + std::string(name) + "\"><Value>" + std::to_string(value) +
                        "</Value><ImposedAccessMode>RO</ImposedAccessMode>" + extra + "</Integer>\n");
}

// A camera's number as an int, saturated.
int GevInt(double v)
{
    // Clamps in 64 bits before narrowing, since converting an out-of-range double straight to int
    // is undefined: 3e9 becomes 2147483647.
    return int(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, gev::SaturatedInt(v))));
}

// Tells an empty wait from a broken one: Wait goes on to its next slice for these two codes and
// gives up on other failures.
bool GevWaitOver(int32_t status) { return status == GEV_ERR_TIMEOUT || status == GEV_ERR_NO_FRAME; }

} // namespace

// One converted frame: the pixels as the frame block carries them.
struct GevLinkDevice::Picture {
    int width = 0;
    int height = 0;
    int channels = 1;
    int elemBytes = 1;
    int depth = 8;
    uint32_t pixelFormat = kGevMono8;
    uint32_t index = 0;
    // The exposure known when the Wait began, not a value measured for this frame.
    double exposureMs = 0.0;
    // Counted from the first frame after Start, while intervalMs counts from the previous
    // delivered frame; both are 0 for the first.
    double timestampMs = 0.0;
    double intervalMs = 0.0;
    std::vector<uint8_t> pixels;
};

// Starts and stops the transport around one discovery. Failure is not returned separately: the
// list is empty and the reason goes to stderr.
std::vector<CameraModel> EnumerateGevLink(const std::string& bindIp, const std::string& configFolder)
{
    std::vector<CameraModel> found;
    std::string why;
    const gev::GevLinkApi* api = gev::GevLink(configFolder, why);
    if (!api) {
        GevReport("gevlink@" + bindIp + " lists no camera: " + why);
        return found;
    }
    if (const int32_t status = api->init_lib(); status != GEV_SUCCESS) {
        GevReport("gevlink@" + bindIp + " lists no camera: the transport did not start (" + std::to_string(status) + ")");
        return found;
    }
    // The list holds the records of every possible device in one block, so it is put on the heap
    // rather than on the stack.
    auto list = std::make_unique<GEV_DEVICE_LIST>();
    // The interface has to be chosen before discovery, which would otherwise not be tied to
    // bindIp. A refusal skips the discovery and is reported below.
    int32_t status = api->set_enum_bind_ip(bindIp.c_str());
    if (status == GEV_SUCCESS)
        status = api->enum_device_time_out(list.get(), kGevDiscoveryTimeoutMs);
    if (status != GEV_SUCCESS) {
        GevReport("gevlink@" + bindIp + " lists no camera: discovery failed (" + std::to_string(status) + ")");
    } else {
        // The reported count is capped at the array's capacity, so a larger number cannot lead
        // past its end.
        for (uint32_t i = 0; i < std::min<uint32_t>(list->device_num, GEV_MAX_DEVICE_NUM); ++i) {
            const GEV_DEVICE_INFO& info = list->device_info[i];
            CameraModel m;
            m.key = "gevlink";
            m.name = GevFixedText(info.model_name, sizeof info.model_name);
            m.vendorId = 0;
            m.productId = 0; // no maker's product id: the camera layer's GigE fallback serves it
            m.transport = Transport::GigE;
            m.bus = 0;
            m.transferRateMBps = 125;
            m.genicam = true;
            m.linkBindIp = bindIp;
            // The record is kept byte for byte because Open must hand the same structure to
            // create_handle; the model then no longer depends on the list.
            const auto* bytes = reinterpret_cast<const unsigned char*>(&info);
            m.linkDevice.assign(bytes, bytes + sizeof info);
            found.push_back(std::move(m));
        }
        if (found.empty())
            GevReport("gevlink@" + bindIp + " lists no camera: no GigE Vision camera answered");
    }
    // Balances the init_lib above, whether or not discovery worked. The early return after a
    // failed init_lib rightly skips it.
    api->deinit_lib();
    return found;
}

// Only stores its arguments; the camera is not contacted before Open.
GevLinkDevice::GevLinkDevice(const CameraModel& model, std::string configFolder)
    : model_(model), configFolder_(std::move(configFolder))
{
}

GevLinkDevice::~GevLinkDevice()
{
    Shutdown();
}

int GevLinkDevice::Open(std::string& error)
{
    // The size is checked before the bytes are copied into a GEV_DEVICE_INFO below. Other methods
    // rely on this check once description_ exists.
    if (model_.linkDevice.size() != sizeof(GEV_DEVICE_INFO)) {
        error = "no device record";
        return HLCAM_ERR_INVALID_PARAMETER;
    }
    std::string why;
    api_ = gev::GevLink(configFolder_, why);
    if (!api_) {
        error = why;
        return HLCAM_ERR_NOT_SUPPORTED;
    }
    GEV_DEVICE_INFO info;
    std::memcpy(&info, model_.linkDevice.data(), sizeof info);
    std::lock_guard<std::mutex> lock(mutex_);
    if (api_->init_lib() != GEV_SUCCESS) {
        error = "the transport did not start";
        return HLCAM_ERR_FAILED;
    }
    // Noted at once, so that CloseLocked balances init_lib on each failure path from here on.
    libraryStarted_ = true;
    api_->set_enum_bind_ip(model_.linkBindIp.c_str());
    // Creating the handle and connecting are separate steps. If only the second fails, handle_ is
    // already set and CloseLocked destroys it.
    int32_t status = api_->create_handle(&handle_, &info);
    if (status == GEV_SUCCESS)
        status = api_->connect_device(handle_, kGevControlAccess);
    if (status != GEV_SUCCESS) {
        error = "cannot connect (" + std::to_string(status) + ")";
        CloseLocked();
        // A denied control privilege means another host has the camera, hence busy and not failed.
        return status == GEV_ERR_ACCESS_DENIED ? HLCAM_ERR_BUSY : HLCAM_ERR_FAILED;
    }
    // Published only after the connection stands, because LinkLost reads link_ without mutex_ and
    // takes 0 for closed.
    link_ = handle_;
    // Starts with 1 MiB. If the call fails but reports a longer description under 64 MiB, the
    // buffer grows to that length and the read is repeated once; the cap keeps a bogus length from
    // causing a huge allocation.
    std::vector<char> xml(1 << 20);
    uint32_t length = 0;
    status = api_->get_genicam_xml(handle_, xml.data(), uint32_t(xml.size()), &length);
    if (status != GEV_SUCCESS && length > xml.size() && length < (64u << 20)) {
        xml.resize(length);
        status = api_->get_genicam_xml(handle_, xml.data(), uint32_t(xml.size()), &length);
    }
    if (status != GEV_SUCCESS || length == 0 || length > xml.size()) {
        error = "cannot read the GenICam description (" + std::to_string(status) + ")";
        CloseLocked();
        return HLCAM_ERR_FAILED;
    }
    // Ends the text at the first zero byte, so padding after the XML does not reach the parser.
    std::string text(xml.data(), strnlen(xml.data(), length));
    // What the SDK itself tells about the camera, where the description does
    // not: its address (from the discovery record) and the maker's product id,
    // none for a camera of another maker, so that the camera layer never
    // probes the maker's product-id register on it.
    uint32_t ip = 0;
    std::memcpy(&ip, &info.current_ip, 4); // network byte order
    // Reverses the four bytes. An address stored as 01 02 03 04 loads as 0x04030201 on a
    // little-endian host and becomes 0x01020304, the number an IPV4Address feature shows.
    const uint32_t host = (ip >> 24) | ((ip >> 8) & 0xFF00u) | ((ip << 8) & 0xFF0000u) | (ip << 24);
    GevAddConstant(text, "GevCurrentIPAddress", host, "<Representation>IPV4Address</Representation>");
    GevAddConstant(text, "HalDeviceProductID", 0, "");
    gev::GevPort port;
    // These callbacks run while mutex_ is held, for instance in Load below, so ReadMemory and
    // WriteMemory must not lock it: std::mutex is not recursive. They capture this, so the
    // description must not outlive the device.
    port.read = [this](uint64_t address, void* data, uint32_t size) { return ReadMemory(address, data, size); };
    port.write = [this](uint64_t address, const void* data, uint32_t size) {
        return WriteMemory(address, data, size);
    };
    description_ = std::make_unique<gev::GevDescription>(port);
    if (!description_->Load(text, error)) {
        CloseLocked();
        return HLCAM_ERR_FAILED;
    }
    // Primes the cached exposure that Wait stamps on frames. The feature counts microseconds, the
    // SDK milliseconds: 20000 becomes 20.
    double us = 0.0;
    const char* exposure = ExposureFeatureLocked();
    if (exposure && description_->ReadNumber(exposure, us))
        exposureMs_ = us / 1000.0;
    return HLCAM_OK;
}

// Needs mutex_ held and undoes Open from any point, also when called twice. Stream, connection,
// handle and library go in that order, as each rests on the next. description_ stays, but its
// register access fails from then on because handle_ is 0.
void GevLinkDevice::CloseLocked()
{
    link_ = 0;
    if (handle_) {
        api_->stop_acquisition(handle_); // harmless when not streaming
        api_->disconnect_device(handle_); // gives the control privilege back
        api_->destroy_handle(handle_);
        handle_ = 0;
    }
    if (libraryStarted_) {
        api_->deinit_lib();
        libraryStarted_ = false;
    }
}

void GevLinkDevice::Shutdown()
{
    {
        std::unique_lock<std::mutex> lock(frameMutex_);
        // Set under the lock together with capturing_, so that no new Wait gets past its entry
        // checks while this one counts the running ones down.
        shutdown_ = true;
        capturing_ = false;
        frameCv_.notify_all();
        // A wait still holding a transport buffer finishes within one slice.
        frameCv_.wait(lock, [this] { return reaping_ == 0; });
    }
    {
        // The handle is closed only now, with no Wait left inside the transport. frameMutex_ has
        // been released first because Start takes the two locks in the opposite order.
        std::lock_guard<std::mutex> lock(mutex_);
        CloseLocked();
    }
    CameraDevice::Shutdown(); // ends a record
}

// Works from the stored discovery record alone, so the camera need not be open; a record of the
// wrong size gives an empty path.
std::string GevLinkDevice::ProfileFolder() const
{
    GEV_DEVICE_INFO record;
    if (model_.linkDevice.size() != sizeof record)
        return {};
    std::memcpy(&record, model_.linkDevice.data(), sizeof record);
    return ProfileFolderOf(configFolder_, model_.key, GevFixedText(record.serial_number, sizeof record.serial_number));
}

// Takes no lock, so it can be called both with mutex_ held and from Wait without it. Once lost_ is
// set, the answer stays true for the life of this object.
bool GevLinkDevice::LinkLost()
{
    if (lost_)
        return true;
    // Read once into a local, since CloseLocked may clear link_ between the test and the call.
    const GEV_HANDLE handle = link_;
    if (!handle)
        return true; // closed
    if (api_->is_device_connected(handle) == 1)
        return false;
    // A connection the transport has lost (no heartbeat answered, the
    // control privilege taken by another host) is not taken up again on
    // this handle: the camera comes back through a new enumeration.
    if (!lost_.exchange(true))
        GevReport(model_.name + " is lost: the transport reports its connection lost");
    return true;
}

bool GevLinkDevice::ReadMemory(uint64_t address, void* data, uint32_t size)
{
    // Called with mutex_ held (description) or by the register functions.
    // A lost camera is not asked: each request would wait out its time-outs.
    if (!handle_ || lost_)
        return false;
    bool ok;
    // Aligned 4-byte accesses within 32-bit addresses use the register call, the rest the memory
    // call. The register value arrives as a number and is laid out most significant byte first:
    // 0x12345678 gives 12 34 56 78 on any host.
    if (size == 4 && address % 4 == 0 && address <= 0xFFFFFFFFu) {
        uint32_t value = 0;
        ok = api_->read_register(handle_, uint32_t(address), &value) == GEV_SUCCESS;
        const uint8_t bytes[4] = {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
        if (ok)
            std::memcpy(data, bytes, 4);
    } else {
        ok = api_->read_memory(handle_, data, address, size) == GEV_SUCCESS;
    }
    if (!ok)
        LinkLost(); // notes a loss the transport has seen
    return ok;
}

bool GevLinkDevice::WriteMemory(uint64_t address, const void* data, uint32_t size)
{
    if (!handle_ || lost_)
        return false;
    bool ok;
    if (size == 4 && address % 4 == 0 && address <= 0xFFFFFFFFu) {
        // The reverse of ReadMemory: the bytes 12 34 56 78 are assembled into 0x12345678,
        // independent of the host's byte order.
        uint8_t b[4];
        std::memcpy(b, data, 4);
        const uint32_t value = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
        ok = api_->write_register(handle_, uint32_t(address), value) == GEV_SUCCESS;
    } else {
        ok = api_->write_memory(handle_, data, address, size) == GEV_SUCCESS;
    }
    if (!ok)
        LinkLost();
    return ok;
}

// Returns the name under which this camera offers its exposure time. A non-null result also
// implies that description_ exists, and the callers count on that.
const char* GevLinkDevice::ExposureFeatureLocked() const
{
    if (!description_)
        return nullptr;
    if (description_->Has("ExposureTime"))
        return "ExposureTime";
    if (description_->Has("ExposureTimeAbs"))
        return "ExposureTimeAbs";
    return nullptr;
}

// Lists the formats that both the camera offers and Wait can convert. The outer loop runs over
// kGevDepthEntries, so the indices do not depend on the order in which the camera lists them.
// Empty when there is no description.
std::vector<std::string> GevLinkDevice::DepthEntriesLocked()
{
    std::vector<std::string> out;
    HLCAM_ELEMENT e{};
    if (!description_ || description_->Attr(e, "PixelFormat") != HLCAM_OK || !e.ppEntries)
        return out;
    for (const char* wanted : kGevDepthEntries)
        for (int64_t i = 0; i <= e.vMax.n; ++i)
            if (std::strcmp(e.ppEntries[i], wanted) == 0)
                out.emplace_back(wanted);
    return out;
}

// ---- Information and settings ------------------------------------------------------

int GevLinkDevice::GetInfo(HLCAM_DEV_INFO& info)
{
    if (info.nID == HLCAM_INFO_CONNECTION_STATE) {
        // Asked every 100 ms while the camera is open: answered from the
        // transport's state, never behind a control exchange.
        info.nValue = LinkLost() ? 1 : 0;
        GevCopyText(std::to_string(info.nValue), info.szText, int(sizeof info.szText));
        return HLCAM_OK;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!description_)
        return HLCAM_ERR_INVALID_HANDLE;
    GEV_DEVICE_INFO record;
    // The size needs no check here: description_ exists only after Open has compared it.
    std::memcpy(&record, model_.linkDevice.data(), sizeof record);
    // Gives the fallback for a feature that is absent or cannot be read, so one missing feature
    // does not fail the whole query.
    auto number = [this](const char* name, double fallback) {
        double v;
        return description_->ReadNumber(name, v) ? v : fallback;
    };
    std::string format;
    description_->ReadEntry("PixelFormat", format);
    const bool colour = format == "RGB8";
    // Any format other than RGB8 and Mono16 counts as one byte per pixel.
    const int bytesPerPixel = colour ? 3 : format == "Mono16" ? 2 : 1;
    int value = 0;
    std::string text;
    switch (info.nID) {
    case HLCAM_INFO_BUS: value = model_.bus; break;
    case HLCAM_INFO_VENDOR_ID: value = model_.vendorId; break;
    case HLCAM_INFO_PRODUCT: value = HLCAM_PRODUCT_GIGE; break;
    case HLCAM_INFO_SDK_VERSION: text = "2.0.0 simulated, GigE Vision through EtherCamLink"; value = 0x020000; break;
    case HLCAM_INFO_FIRMWARE_VERSION: text = GevFixedText(record.device_version, sizeof record.device_version); break;
    case HLCAM_INFO_TRANSFER_RATE: value = model_.transferRateMBps; break;
    case HLCAM_INFO_CAMERA_NAME: text = GevFixedText(record.model_name, sizeof record.model_name); break;
    case HLCAM_INFO_RESOLUTION_WIDTH:
        // Prefers the sensor's width, then the largest, then the current one. The nested calls are
        // arguments and so run first: the features are read even when SensorWidth alone would do.
        value = GevInt(number("SensorWidth", number("WidthMax", number("Width", 0))));
        break;
    case HLCAM_INFO_RESOLUTION_HEIGHT:
        value = GevInt(number("SensorHeight", number("HeightMax", number("Height", 0))));
        break;
    case HLCAM_INFO_CHANNELS: value = colour ? 3 : 1; break;
    case HLCAM_INFO_SERIAL_NUMBER: text = GevFixedText(record.serial_number, sizeof record.serial_number); break;
    case HLCAM_INFO_BIT_DEPTH: value = format == "Mono16" ? 16 : 8; break;
    case HLCAM_INFO_PAYLOAD_SIZE:
        // Multiplied as doubles and saturated afterwards, so large sizes cannot overflow an int:
        // 1920 x 1080 in RGB8 gives 6220800.
        value = GevInt(number("Width", 0) * number("Height", 0) * bytesPerPixel);
        break;
    default: return HLCAM_ERR_NOT_SUPPORTED;
    }
    info.nValue = value;
    // An item without text of its own shows its number as text.
    GevCopyText(text.empty() ? std::to_string(value) : text, info.szText, int(sizeof info.szText));
    return HLCAM_OK;
}

int GevLinkDevice::CapaAttr(HLCAM_CAPA_ATTR& attr)
{
    if (attr.nID != HLCAM_CAPA_BIT_DEPTH)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> entries = DepthEntriesLocked();
    if (entries.empty())
        return HLCAM_ERR_NOT_SUPPORTED;
    // The values are indices into DepthEntriesLocked, not bits: three entries give 0 to 2.
    attr.nMin = 0;
    attr.nMax = int(entries.size()) - 1;
    attr.nDef = 0;
    attr.nStep = 1;
    return HLCAM_OK;
}

int GevLinkDevice::CapaGet(int id, int& value)
{
    if (id != HLCAM_CAPA_BIT_DEPTH)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> entries = DepthEntriesLocked();
    std::string format;
    if (!description_ || !description_->ReadEntry("PixelFormat", format))
        return HLCAM_ERR_FAILED;
    // The index is looked up in the same list that CapaSet and CapaText use, so the three agree on
    // what a value means.
    const auto it = std::find(entries.begin(), entries.end(), format);
    if (it == entries.end())
        return HLCAM_ERR_NOT_SUPPORTED; // a format this stand-in does not deliver
    value = int(it - entries.begin());
    return HLCAM_OK;
}

int GevLinkDevice::CapaSet(int id, int value)
{
    if (id != HLCAM_CAPA_BIT_DEPTH)
        return HLCAM_ERR_NOT_SUPPORTED;
    {
        // This lock ends with the block before mutex_ is taken; holding it longer would reverse
        // the lock order of Start.
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (capturing_)
            return HLCAM_ERR_BUSY; // the camera locks its format while it streams
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> entries = DepthEntriesLocked();
    // Also covers a camera with no usable entries or no description: the list is then empty and
    // every value is out of range, so description_ is not touched.
    if (value < 0 || value >= int(entries.size()))
        return HLCAM_ERR_OUT_OF_RANGE;
    return description_->WriteEntry("PixelFormat", entries[size_t(value)]) ? HLCAM_OK : HLCAM_ERR_FAILED;
}

int GevLinkDevice::CapaText(int id, int value, char* text, int size)
{
    if (id != HLCAM_CAPA_BIT_DEPTH)
        return HLCAM_ERR_NOT_SUPPORTED;
    if (!text || size <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    // The lock is needed even for a text, because the entries are asked from the description each
    // time.
    std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> entries = DepthEntriesLocked();
    if (value < 0 || value >= int(entries.size()))
        return HLCAM_ERR_OUT_OF_RANGE;
    GevCopyText(entries[size_t(value)], text, size);
    return HLCAM_OK;
}

int GevLinkDevice::PropAttr(HLCAM_PROP_ATTR& attr)
{
    if (attr.nID != HLCAM_PROP_EXPOSURE_TIME)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    const char* feature = ExposureFeatureLocked();
    double lo = 0, hi = 0;
    // Without known bounds the property counts as unsupported here, although PropSet would still
    // write it unclamped.
    if (!feature || !description_->Bounds(feature, lo, hi))
        return HLCAM_ERR_NOT_SUPPORTED;
    attr.dMin = lo / 1000.0;
    attr.dMax = hi / 1000.0;
    // The default is 10 ms, moved into the camera's range: with an upper limit of 5 ms it becomes
    // 5.
    attr.dDef = std::min(attr.dMax, std::max(attr.dMin, 10.0));
    attr.dStep = 0.001;
    return HLCAM_OK;
}

int GevLinkDevice::PropGet(int id, double& value, int)
{
    if (id != HLCAM_PROP_EXPOSURE_TIME)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    const char* feature = ExposureFeatureLocked();
    double us = 0;
    if (!feature)
        return HLCAM_ERR_NOT_SUPPORTED;
    // Asks the camera rather than returning exposureMs_, so a change made outside PropSet shows up
    // too.
    if (!description_->ReadNumber(feature, us))
        return HLCAM_ERR_FAILED;
    value = us / 1000.0;
    return HLCAM_OK;
}

int GevLinkDevice::PropSet(int id, double value, int)
{
    if (id != HLCAM_PROP_EXPOSURE_TIME)
        return HLCAM_ERR_NOT_SUPPORTED;
    // Has to come before the clamping: a NaN compares false with everything, so min and max give
    // no dependable limit for it.
    if (!std::isfinite(value))
        return HLCAM_ERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(mutex_);
    const char* feature = ExposureFeatureLocked();
    if (!feature)
        return HLCAM_ERR_NOT_SUPPORTED;
    double us = value * 1000.0;
    double lo, hi;
    if (description_->Bounds(feature, lo, hi))
        us = std::min(hi, std::max(lo, us)); // clamped, as every numeric property
    if (!description_->WriteNumber(feature, us))
        return HLCAM_ERR_FAILED;
    double back = us;
    // The camera may round to its own steps, so the value that took effect is read back for the
    // frames. If the read fails, `back` keeps the value that was written.
    description_->ReadNumber(feature, back);
    exposureMs_ = back / 1000.0;
    return HLCAM_OK;
}

// ---- Capture -----------------------------------------------------------------------

int GevLinkDevice::Start(int triggerMode)
{
    if (triggerMode != 0)
        return HLCAM_ERR_NOT_SUPPORTED; // free run only
    {
        // Refuses a second start before the camera is touched; the lock is dropped so that mutex_
        // can be taken first below.
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (shutdown_)
            return HLCAM_ERR_INVALID_HANDLE;
        if (capturing_)
            return HLCAM_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_)
        return HLCAM_ERR_INVALID_HANDLE;
    std::string format;
    // A format that Wait cannot convert is refused now; otherwise each frame would be discarded
    // there and the caller would see nothing but time-outs.
    if (!description_->ReadEntry("PixelFormat", format) ||
        std::find(std::begin(kGevDepthEntries), std::end(kGevDepthEntries), format) == std::end(kGevDepthEntries))
        return HLCAM_ERR_NOT_SUPPORTED;
    // Both features are optional, and a failed write does not stop the start.
    if (description_->Has("TriggerMode"))
        description_->WriteEntry("TriggerMode", "Off");
    if (description_->Has("AcquisitionMode"))
        description_->WriteEntry("AcquisitionMode", "Continuous");
    uint64_t payload = 0, rdma = 0;
    uint32_t alignment = 0;
    int32_t status = api_->get_payload_size(handle_, &payload, &alignment, &rdma);
    // The buffer count is set before streaming begins. Each step runs only if the one before
    // succeeded, so status holds the first failure.
    if (status == GEV_SUCCESS)
        status = api_->set_internal_buffer_num(handle_, kGevStreamBuffers);
    if (status == GEV_SUCCESS)
        status = api_->start_acquisition(handle_);
    if (status != GEV_SUCCESS) {
        GevReport("capture does not start (" + std::to_string(status) + ")");
        api_->stop_acquisition(handle_);
        return status == GEV_ERR_INVALID_MODE ? HLCAM_ERR_BUSY : HLCAM_ERR_FAILED;
    }
    // Taken while mutex_ is still held, which sets the lock order for the whole class: code that
    // holds frameMutex_ must not ask for mutex_.
    std::lock_guard<std::mutex> frames(frameMutex_);
    capturing_ = true;
    // An Abort left over from before the start must not end the first Wait of this capture.
    abortPending_ = false;
    // Zero marks that no frame has come yet; Wait sets both from the first one.
    startNs_ = lastNs_ = 0.0;
    delivered_.reset();
    return HLCAM_OK;
}

int GevLinkDevice::Stop()
{
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (!capturing_)
            return HLCAM_OK;
        // Cleared before the transport is stopped, so a running Wait ends as aborted at its next
        // check. Dropping the pictures also ends the life of the pixels that GetData handed out.
        capturing_ = false;
        delivered_.reset();
        dataPicture_.reset();
    }
    frameCv_.notify_all();
    std::lock_guard<std::mutex> lock(mutex_);
    if (handle_)
        api_->stop_acquisition(handle_); // buffers a wait still holds stay valid until it gives them back
    return HLCAM_OK;
}

int GevLinkDevice::Alloc(HLCAM_FRAME& frame)
{
    size_t bytes;
    // Works on a copy, so a failure on the way leaves the caller's record as it was.
    HLCAM_FRAME geometry = frame;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!description_)
            return HLCAM_ERR_INVALID_HANDLE;
        double w = 0, h = 0;
        if (!description_->ReadNumber("SensorWidth", w) && !description_->ReadNumber("WidthMax", w))
            description_->ReadNumber("Width", w);
        if (!description_->ReadNumber("SensorHeight", h) && !description_->ReadNumber("HeightMax", h))
            description_->ReadNumber("Height", h);
        // The frame header stores width and height in 16 bits, so larger sensors cannot be
        // described.
        if (w < 1 || h < 1 || w > 65535 || h > 65535)
            return HLCAM_ERR_NO_BUFFER;
        // Three channels of two bytes cover each format, so a later change of bit depth or image
        // size needs no new block: 1920 x 1080 takes 12441600 bytes plus the header.
        bytes = size_t(w) * size_t(h) * 3 * 2; // room for any delivered format
        // The record of the frames as they come now, which the caller sizes
        // its own buffers and views by.
        double width = 0, height = 0;
        std::string format;
        description_->ReadNumber("Width", width);
        description_->ReadNumber("Height", height);
        description_->ReadEntry("PixelFormat", format);
        const int channels = format == "RGB8" ? 3 : 1;
        const int elem = format == "Mono16" ? 2 : 1;
        std::memcpy(geometry.szSignature, "HLCAMFRM", 8);
        geometry.nHeaderSize = HLCAM_HEADER_SIZE;
        // The current size is held between 0 and the sensor's size, so the record never claims
        // more than the block has room for.
        geometry.nWidth = uint16_t(std::min(w, std::max(0.0, width)));
        geometry.nHeight = uint16_t(std::min(h, std::max(0.0, height)));
        // Rows follow each other without padding: 640 pixels in RGB8 make 1920 bytes, and 480 such
        // rows make an nImageSize of 921600.
        geometry.nWidthStep = uint32_t(geometry.nWidth * channels * elem);
        geometry.nDepth = uint8_t(elem * 8);
        geometry.nChannels = uint8_t(channels);
        geometry.nElemBytes = uint8_t(elem);
        geometry.nFormat = uint8_t(frame.nFormat == HLCAM_FORMAT_RAW ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED);
        geometry.nImageSize = geometry.nWidthStep * geometry.nHeight;
        geometry.nReservedCount = 1;
        geometry.nPixelFormat = channels == 3 ? kGevBgr8 : elem == 2 ? kGevMono16 : kGevMono8;
    }
    return blocks_.Allocate(HLCAM_HEADER_SIZE + bytes, [&frame, &geometry](unsigned char* block) {
        geometry.pBuffer = block;
        frame = geometry;
    });
}

int GevLinkDevice::Release()
{
    return blocks_.Release();
}

int GevLinkDevice::Attach(unsigned char* buffer, int size)
{
    return blocks_.Attach(buffer, size);
}

int GevLinkDevice::Detach()
{
    return blocks_.Detach();
}

// Waits for the next good frame, copies it, then writes it to the caller's block and calls the
// data callback. A negative timeout waits without limit. The wait is cut into slices because the
// transport call cannot be woken by Abort, Stop or Shutdown; their flags are checked between
// slices.
int GevLinkDevice::Wait(HLCAM_FRAME& frame, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    GEV_HANDLE handle;
    double exposureMs;
    {
        // mutex_ is held only for these two reads, so settings can be changed during a long wait.
        std::lock_guard<std::mutex> lock(mutex_);
        handle = handle_;
        exposureMs = exposureMs_;
    }
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (shutdown_)
            return HLCAM_ERR_ABORTED;
        if (!capturing_)
            return HLCAM_ERR_NOT_STARTED;
        // From here until the matching decrement Shutdown will not close the handle. Leave the
        // loop by break, never by return, or Shutdown would wait forever.
        ++reaping_;
    }
    // This is what remains when the loop ends because the deadline has passed.
    int result = HLCAM_ERR_TIMEOUT;
    std::shared_ptr<Picture> picture;
    HLCAM_DATA_CALLBACK callback = nullptr;
    void* callbackContext = nullptr;
    for (bool first = true;; first = false) {
        {
            std::lock_guard<std::mutex> lock(frameMutex_);
            // The flag is consumed, so one Abort ends one Wait. An Abort during a capture with no
            // Wait running ends the next one.
            if (abortPending_) {
                abortPending_ = false;
                result = HLCAM_ERR_ABORTED;
                break;
            }
            if (shutdown_ || !capturing_) {
                result = HLCAM_ERR_ABORTED;
                break;
            }
        }
        if (LinkLost()) {
            result = HLCAM_ERR_FAILED; // no frame comes from a camera that no longer answers
            break;
        }
        int slice = kGevReapSliceMs;
        if (timeoutMs >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 && !first)
                break; // time-out (a time-out of 0 still takes a frame that is ready)
            // The last slice is shortened to the time left: 250 ms are waited as about 100, 100
            // and 50.
            slice = int(std::max<long long>(0, std::min<long long>(slice, left)));
        }
        GEV_FRAME_INFO info{};
        const int32_t status = api_->reap_frame_buffer_timeout(handle, &info, uint32_t(slice));
        if (GevWaitOver(status))
            continue;
        if (status != GEV_SUCCESS) {
            result = HLCAM_ERR_FAILED;
            break;
        }
        const uint32_t format = info.pixel_format;
        // Zero marks a format with no conversion, which the check below rejects.
        const int bpp = format == kGevMono8 ? 1 : format == kGevMono16 ? 2 : format == kGevRgb8 ? 3 : 0;
        // Widened to 64 bits before multiplying, since width and height come from the stream and
        // their product could overflow 32 bits.
        const uint64_t expected = uint64_t(info.width) * info.height * uint64_t(bpp);
        // A longer frame_len is accepted and its surplus ignored; a shorter one would make the
        // copy read past the data. The size limit is that of the 16-bit header fields.
        if (info.missing_packets != 0 || bpp == 0 || info.frame_len < expected || expected == 0 ||
            info.width > 65535 || info.height > 65535 || !info.buffer) {
            // Not a good frame: give it back and wait on for the next one.
            api_->revert_frame_buffer(handle, &info);
            std::lock_guard<std::mutex> lock(frameMutex_);
            ++incomplete_;
            continue;
        }
        // The pixels are copied out so that the buffer can go back quickly; the transport has only
        // kGevStreamBuffers of them for the stream.
        picture = std::make_shared<Picture>();
        picture->width = int(info.width);
        picture->height = int(info.height);
        picture->channels = bpp == 3 ? 3 : 1;
        picture->elemBytes = bpp == 2 ? 2 : 1;
        picture->depth = bpp == 2 ? 16 : 8;
        picture->pixelFormat = bpp == 3 ? kGevBgr8 : format;
        picture->index = info.frame_id;
        picture->exposureMs = exposureMs;
        picture->pixels.resize(size_t(expected));
        const auto* source = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(info.buffer));
        if (bpp == 3) {
            uint8_t* out = picture->pixels.data();
            // Swaps the outer bytes of each pixel: 10 20 30 becomes 30 20 10. `expected` is a
            // multiple of 3 here, so i + 2 stays inside.
            for (uint64_t i = 0; i < expected; i += 3) { // RGB to the frame block's BGR
                out[i] = source[i + 2];
                out[i + 1] = source[i + 1];
                out[i + 2] = source[i];
            }
        } else {
            std::memcpy(picture->pixels.data(), source, size_t(expected));
        }
        // Must come after the copy, as the transport may refill the buffer from here on.
        api_->revert_frame_buffer(handle, &info);
        {
            std::lock_guard<std::mutex> lock(frameMutex_);
            // The timestamp is in nanoseconds. With a first frame at 5000000 and the next at
            // 38000000, the second gets a timestamp and an interval of 33 ms.
            const double ns = double(info.system_timestamp);
            if (startNs_ == 0.0)
                startNs_ = lastNs_ = ns;
            picture->timestampMs = (ns - startNs_) / 1e6;
            picture->intervalMs = (ns - lastNs_) / 1e6;
            lastNs_ = ns;
            delivered_ = picture;
            // Copied under the lock but called after it is released, because GetData locks
            // frameMutex_ itself.
            callback = callback_;
            callbackContext = callbackContext_;
        }
        result = HLCAM_OK;
        break;
    }
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        // The picture is a private copy by now, so delivery no longer needs the handle and
        // Shutdown may go on.
        --reaping_;
    }
    frameCv_.notify_all();
    if (result != HLCAM_OK)
        return result;
    result = Deliver(*picture, frame);
    // Called even when Deliver fails, for instance for lack of a block: the frame is already in
    // delivered_ and GetData can still fetch it.
    if (callback)
        callback(callbackContext); // reads the frame with GetData
    return result;
}

int GevLinkDevice::Abort()
{
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        // Only sets a flag; a Wait inside the transport notices it when its current slice ends.
        abortPending_ = true;
    }
    frameCv_.notify_all();
    return HLCAM_OK;
}

int GevLinkDevice::Copy(HLCAM_FRAME& frame)
{
    std::shared_ptr<const Picture> picture;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        // Sharing ownership lets the copying run without the lock, while a new frame may replace
        // delivered_ meanwhile.
        picture = delivered_;
    }
    if (!picture)
        return HLCAM_ERR_NO_DATA;
    return Deliver(*picture, frame);
}

int GevLinkDevice::GetData(HLCAM_RAWIMG_HEADER& h)
{
    std::shared_ptr<const Picture> p;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        // Also the case after Stop, which drops the last picture.
        if (!delivered_)
            return HLCAM_ERR_NO_DATA;
        dataPicture_ = delivered_; // its pixels stay until the next call or the stop
        p = dataPicture_;
    }
    h.nWidth = uint16_t(p->width);
    h.nHeight = uint16_t(p->height);
    h.nDepth = uint8_t(p->depth);
    h.nChannels = uint8_t(p->channels);
    h.nElemBytes = uint8_t(p->elemBytes);
    h.nReserved = 0;
    h.nFrameIndex = p->index;
    h.nDataLength = uint32_t(p->pixels.size());
    h.nPixelFormat = p->pixelFormat;
    h.dExposure = p->exposureMs;
    h.dTimeStamp = p->timestampMs;
    h.dInterval = p->intervalMs;
    // Points into the shared picture without copying. A caller that writes through it would alter
    // what Copy delivers for the same frame.
    h.pData = const_cast<uint8_t*>(p->pixels.data());
    return HLCAM_OK;
}

int GevLinkDevice::SetCallback(HLCAM_DATA_CALLBACK callback, void* context)
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    // Callback and context change together under the lock. A Wait that has already copied the old
    // pair can still call it after this returns, so the old context has to live until then.
    callback_ = callback;
    callbackContext_ = context;
    return HLCAM_OK;
}

uint64_t GevLinkDevice::IncompleteFrames() const
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    // Start does not reset this count, so it runs over all captures of this object.
    return incomplete_;
}

int GevLinkDevice::Deliver(const Picture& p, HLCAM_FRAME& frame)
{
    // Built separately and assigned to `frame` only after the block has been written, so a failed
    // delivery leaves the caller's record untouched. Only the requested nFormat is taken over from
    // it.
    HLCAM_FRAME rec{};
    std::memcpy(rec.szSignature, "HLCAMFRM", 8);
    rec.nHeaderSize = HLCAM_HEADER_SIZE;
    rec.nWidth = uint16_t(p.width);
    rec.nHeight = uint16_t(p.height);
    rec.nWidthStep = uint32_t(p.width * p.channels * p.elemBytes);
    rec.nDepth = uint8_t(p.depth);
    rec.nChannels = uint8_t(p.channels);
    rec.nElemBytes = uint8_t(p.elemBytes);
    rec.nFormat = uint8_t(frame.nFormat == HLCAM_FORMAT_RAW ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED);
    rec.nFrameIndex = p.index;
    rec.nImageSize = uint32_t(p.pixels.size());
    rec.nReservedCount = 1;
    rec.nPixelFormat = p.pixelFormat;

    // The block is used only inside this call, and its size goes along so that WriteFrameBlock can
    // check for room. Its result becomes that of Deliver.
    return blocks_.Write([&](unsigned char* block, size_t blockSize) -> int {
        const int r = WriteFrameBlock(block, blockSize, rec, p.pixels.data(), p.exposureMs, p.timestampMs,
                                      p.intervalMs);
        if (r == HLCAM_OK) {
            rec.pBuffer = block;
            frame = rec;
        }
        return r;
    });
}

// ---- Registers and GenICam elements ---------------------------------------------------

int GevLinkDevice::RegRead(HLCAM_REG_ATTR& reg)
{
    return GenRegRead(reg.pBuffer, reg.nAddress, reg.nSize);
}

int GevLinkDevice::RegWrite(const HLCAM_REG_ATTR& reg)
{
    return GenRegWrite(reg.pBuffer, reg.nAddress, reg.nSize);
}

int GevLinkDevice::GenRegRead(char* buffer, uint64_t address, int size)
{
    // Limits one transfer to 64 KiB and rejects negative sizes before the conversion to uint32_t
    // would turn them into huge ones.
    if (!buffer || size <= 0 || size > 65536)
        return HLCAM_ERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(mutex_);
    // The bytes arrive in the camera's order, most significant first for a 4-byte register; no
    // conversion to the host's order is made.
    return ReadMemory(address, buffer, uint32_t(size)) ? HLCAM_OK : HLCAM_ERR_FAILED;
}

int GevLinkDevice::GenRegWrite(const char* buffer, uint64_t address, int size)
{
    if (!buffer || size <= 0 || size > 65536)
        return HLCAM_ERR_INVALID_PARAMETER;
    // ReadMemory and WriteMemory expect the caller to hold this lock, as the description's
    // callbacks do.
    std::lock_guard<std::mutex> lock(mutex_);
    return WriteMemory(address, buffer, uint32_t(size)) ? HLCAM_OK : HLCAM_ERR_FAILED;
}

int GevLinkDevice::ElementAttr(HLCAM_ELEMENT& e, const char* name, int device)
{
    if (device != HLXML_DEVICE_CAMERA)
        return HLCAM_ERR_NOT_SUPPORTED; // no frame grabber
    std::lock_guard<std::mutex> lock(mutex_);
    return description_ ? description_->Attr(e, name) : HLCAM_ERR_INVALID_HANDLE;
}

int GevLinkDevice::ElementNext(HLCAM_ELEMENT& e, const char* name, int device)
{
    if (device != HLXML_DEVICE_CAMERA)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    // Like the other element calls, this holds mutex_ throughout, because walking or reading nodes
    // can lead to register access.
    return description_ ? description_->Next(e, name) : HLCAM_ERR_INVALID_HANDLE;
}

int GevLinkDevice::ElementGet(HLCAM_ELEMENT& e, int device)
{
    if (device != HLXML_DEVICE_CAMERA)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    return description_ ? description_->Get(e) : HLCAM_ERR_INVALID_HANDLE;
}

int GevLinkDevice::ElementSet(HLCAM_ELEMENT& e, int device)
{
    if (device != HLXML_DEVICE_CAMERA)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!description_)
        return HLCAM_ERR_INVALID_HANDLE;
    const int r = description_->Set(e);
    double us;
    const char* exposure = ExposureFeatureLocked();
    // The exposure can be changed by this path as well as by PropSet, so the cached value is
    // refreshed from the camera; otherwise later frames would carry the old one. If the read
    // fails, the old value stays and the result of Set is still returned.
    if (r == HLCAM_OK && exposure && e.pName && std::strcmp(e.pName, exposure) == 0 &&
        description_->ReadNumber(exposure, us))
        exposureMs_ = us / 1000.0;
    return r;
}

} // namespace hlcam
