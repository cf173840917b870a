// Device: identity, capabilities, properties, vendor properties and the
// capture records.
#include "Device.h"
#include "Library.h"
#include "DeviceState.h"
#include "HLCamSim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace hlcam {
namespace {

// The sensor settles here when the model is not cooled, when its cooler or fan is off, or when it
// has no temperature control property.
constexpr double kAmbientC = 25.0;
// Time constant of the exponential curve in TemperatureLocked: after 8 seconds about 63 percent of
// the gap to the target is closed, after 24 seconds about 95 percent.
constexpr double kCoolingTauSec = 8.0;

// Copies into a caller's fixed buffer, where size counts the terminator: with size 4, "abcdef"
// arrives as "abc". A null buffer or a size of zero or less is left untouched, so the size - 1
// below cannot go negative.
void CopyText(const std::string& s, char* text, int size)
{
    if (!text || size <= 0)
        return;
    const size_t n = std::min(s.size(), size_t(size - 1));
    std::memcpy(text, s.data(), n);
    text[n] = '\0';
}

// Formats a property value for display. Values within 1e-9 of a whole number go through llround,
// because %g keeps six significant digits and would turn 5000000 into 5e+06; others, such as 0.25,
// use %g.
std::string Number(double v)
{
    char buf[64];
    if (std::abs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace

// Leaves the device with a complete state: the defaults come first, then the register blocks, then
// the feature trees on models that have them. Methods ending in Locked expect mutex_ to be held by
// the caller and do not take it themselves, which is why the constructor locks it before calling
// them.
Device::Device(const CameraModel& model, int index, int usbPort, std::string configFolder,
               double driftPxPerSec)
    : model_(model),
      index_(index),
      usbPort_(usbPort),
      configFolder_(std::move(configFolder)),
      drift_(driftPxPerSec),
      openTime_(std::chrono::steady_clock::now()),
      state_(std::make_unique<State>())
{
    std::lock_guard<std::mutex> lock(mutex_);
    ApplyDefaultsLocked();
    State& s = *state_;
    // Register blocks of the USB family: serial number, part number, working
    // time, temperature offset.
    std::vector<uint8_t> sn(64, 0);
    const std::string serial = SimSerialNumber(model_, index_);
    // At most 63 of the 64 zeroed bytes are overwritten, so the block always ends in a zero byte
    // however long the serial number is.
    std::memcpy(sn.data(), serial.data(), std::min(serial.size(), sn.size() - 1));
    s.blocks[1] = sn;
    s.blocks[2] = {0x39, 0x30, 0x00, 0x00};
    s.blocks[6] = std::vector<uint8_t>(16, 0);
    s.blocks[12] = {0};
    if (model_.genicam)
        BuildTreesLocked();
}

Device::~Device()
{
    // Has to run before the check below. A std::thread that is still joinable when it is destroyed
    // ends the whole process, so whatever Shutdown could not join must be detached.
    Shutdown();
    // A camera closed from inside its own data callback is destroyed on its
    // capture thread, which cannot join itself; that thread ends right after.
    if (captureThread_.joinable())
        captureThread_.detach();
}

std::string Device::SerialNumber() const
{
    return SimSerialNumber(model_, index_);
}

// Rebuilds the settings from the model's tables. The maps are cleared first, so afterwards they
// hold just the ids the model declares; getters use a missing id to report "not supported", and
// other methods read with at() in the belief that a declared id has a value.
void Device::ApplyDefaultsLocked()
{
    State& s = *state_;
    s.capa.clear();
    s.prop.clear();
    s.vprop.clear();
    for (const auto& [id, c] : model_.capas)
        s.capa[id] = c.def;
    // Properties are keyed by id and channel. A per-channel property gets four entries, 0 to 3,
    // while a single one lives under channel 0 alone, and readers must map the channel the same
    // way.
    for (const auto& [id, p] : model_.props) {
        if (p.perChannel)
            for (int ch = 0; ch < 4; ++ch)
                s.prop[{id, ch}] = p.DefaultOf(ch);
        else
            s.prop[{id, 0}] = p.def;
    }
    for (const auto& [id, p] : model_.vendorProps)
        s.vprop[id] = p.def;
    s.roi = HLCAM_ROI_ATTR{0, 0, 0, 0, 0};
    s.multiRoi = false;
    s.regions.clear();
    s.trigger = HLCAM_TRIGGER_ATTR{0, 0, 1, 0, 1, 2};
    s.triggerOut = HLCAM_TRGOUT_ATTR{0, 5, 0, 0, 5000};
    s.bin = HLCAM_BIN_ATTR{0, 0, 1, 1};
    s.math = HLCAM_IMG_MATH{0, 0, 0};
    s.background.reset();
    s.backgroundRecord = HLCAM_IMG_BACKGROUND{};
    s.calc.clear();
    // An entry is made for each of the three types whatever the model is; CalcTypeSupported
    // decides later which of them a caller may reach.
    for (int type : {0, 3, 4})
        s.calc[type] = HLCAM_CALC_ROI_ATTR{0, type, 0, 0, 256, 256};
    s.gainDb = 0.0;
    s.focusPosition = model_.focus ? 350.0 : 500.0;
    // Operation 0 together with scan type 1 is the pair LineScanningLocked tests for, so a line
    // scan model starts out scanning lines. Stage index 3 selects 128 stages in
    // TdiExposureMsLocked.
    if (model_.lineScan) {
        s.bufferHeight = 1024;
        s.tdiOperation = 0;
        s.tdiStages[0] = s.tdiStages[1] = 3;
        s.lineRate = 20000.0;
        s.scanType = 1;
    }
}

// True only while a line scan model is really scanning lines. The same model can run in another
// operation or scan type, and then the frame height and the timing follow the area rules.
bool Device::LineScanningLocked() const
{
    return model_.lineScan && state_->tdiOperation == 0 && state_->scanType == 1;
}

// Exposure that results from the number of stages a line passes through, at one line period each.
// Index 3 gives 128 stages, and at 20000 lines per second that is 128 * 1000 / 20000 = 6.4 ms. The
// index is clamped to the table and the rate to at least 1, which rules out a division by zero.
double Device::TdiExposureMsLocked() const
{
    static const int stages[5] = {16, 32, 64, 128, 256};
    const int n = stages[std::min(4, std::max(0, state_->tdiStages[0]))];
    return n * 1000.0 / std::max(1.0, state_->lineRate);
}

// ---- Geometry ---------------------------------------------------------------

int Device::BitDepthLocked() const
{
    auto it = model_.capas.find(HLCAM_CAPA_BIT_DEPTH);
    if (it == model_.capas.end())
        return 8;
    const int v = state_->capa.at(HLCAM_CAPA_BIT_DEPTH);
    if (it->second.min >= 8) // the value is the bit depth itself
        return v <= 8 ? 8 : std::min(16, model_.adcBits);
    // A value below the minimum wraps to a huge unsigned index and fails the size test, so one
    // comparison covers both ends.
    const size_t idx = size_t(v - it->second.min);
    if (idx < it->second.texts.size()) {
        const std::string& t = it->second.texts[idx];
        int bits = 0;
        // Collects all digits of the entry into one number, so a text like "12 bit" yields 12. A
        // text whose digits run together to something outside 8 to 16 is rejected and falls back
        // to 8.
        for (char c : t)
            if (c >= '0' && c <= '9')
                bits = bits * 10 + (c - '0');
        if (bits >= 8 && bits <= 16)
            return bits;
    }
    return 8;
}

// Derives the frame layout in a fixed order: resolution factor, binning, region, rotation. For a
// 4096 x 3000 sensor, factor 2 and 2 x 2 binning give a full frame of 1024 x 750; a region is cut
// from that, and a turn by 90 or 270 degrees swaps only outW and outH. Region coordinates
// therefore refer to the binned, unrotated frame.
Device::Geometry Device::GeometryLocked() const
{
    const State& s = *state_;
    Geometry g;
    int factor = 1;
    auto rc = s.capa.find(HLCAM_CAPA_RESOLUTION);
    if (rc != s.capa.end() && size_t(rc->second) < model_.resolutionFactors.size())
        factor = std::max(1, model_.resolutionFactors[size_t(rc->second)]);
    g.sensorW = model_.sensorWidth / factor;
    g.sensorH = model_.sensorHeight / factor;
    if (LineScanningLocked()) // a frame is one grabber buffer of scanned lines
        g.sensorH = int(std::min<int64_t>(model_.sensorHeight, std::max<int64_t>(1, s.bufferHeight)));
    // An enabled binning record takes precedence over the binning capability; the two are not
    // multiplied. The record can bin differently in each direction, the capability uses one factor
    // for both.
    if (s.bin.bEnable) {
        g.binX = std::max(1, s.bin.nHorizontal);
        g.binY = std::max(1, s.bin.nVertical);
        g.sum = s.bin.nMode == 0;
    } else {
        auto bc = s.capa.find(HLCAM_CAPA_BINNING);
        const int b = bc == s.capa.end() ? 1 : bc->second; // the factor; 0 is unbinned too
        g.binX = g.binY = std::max(1, b);
        g.sum = !s.binAverage;
    }
    g.fullW = std::max(1, g.sensorW / g.binX);
    g.fullH = std::max(1, g.sensorH / g.binY);
    // The stored region is cut to the current full frame, since that frame may have shrunk after
    // the region was set, for example through a smaller line buffer.
    if (s.roi.bEnable)
        g.roi = cv::Rect(s.roi.nHOffset, s.roi.nVOffset, s.roi.nWidth, s.roi.nHeight) &
                cv::Rect(0, 0, g.fullW, g.fullH);
    // Covers both a disabled region and one that no longer touches the frame, so the region handed
    // on is never empty.
    if (g.roi.empty())
        g.roi = cv::Rect(0, 0, g.fullW, g.fullH);
    const int rot = RotationLocked();
    g.outW = (rot == 90 || rot == 270) ? g.roi.height : g.roi.width;
    g.outH = (rot == 90 || rot == 270) ? g.roi.width : g.roi.height;
    g.depth = BitDepthLocked();
    return g;
}

// Combines the two rotation switches into a two-bit index: right is bit 0, left is bit 1. Right
// alone gives 90 degrees, left alone 270, both together 180. A capability the model lacks counts
// as off.
int Device::RotationLocked() const
{
    auto cv = [this](int id) {
        auto it = state_->capa.find(id);
        return it == state_->capa.end() ? 0 : it->second;
    };
    const int bits = (cv(HLCAM_CAPA_ROTATE_RIGHT) != 0 ? 1 : 0) | (cv(HLCAM_CAPA_ROTATE_LEFT) > 0 ? 2 : 0);
    static const int degrees[4] = {0, 90, 270, 180};
    return degrees[bits];
}

// Drops the single region and the region list together. Both are stored in full-frame coordinates,
// which lose their meaning when the resolution or binning changes, so the setters for those call
// this.
void Device::ResetRoiLocked()
{
    state_->roi = HLCAM_ROI_ATTR{0, 0, 0, 0, 0};
    state_->multiRoi = false;
    state_->regions.clear();
}

// Returns a linear factor, the product of the global gain property and the separate gainDb
// setting. As an amplitude gain, 20 dB is a factor of 10.
double Device::GainLocked() const
{
    const State& s = *state_;
    double g = 1.0;
    auto p = model_.props.find(HLCAM_PROP_GLOBAL_GAIN);
    if (p != model_.props.end()) {
        const double v = s.prop.at({HLCAM_PROP_GLOBAL_GAIN, 0});
        // A property with texts is a choice of gain modes, so its value is an index into the table
        // and not an amount of gain.
        if (!p->second.texts.empty()) {
            static const double modes[3] = {1.0, 4.0, 0.5}; // high dynamic, high gain, low gain
            g = modes[std::min(2, std::max(0, int(v)))];
        } else {
            // A value of 200 means 20 dB and gives 10; a value of 60 means 6 dB and gives about 2.
            g = std::pow(10.0, v / 200.0); // tenths of a decibel
        }
    }
    return g * std::pow(10.0, s.gainDb / 20.0);
}

// Time from one frame to the next. Exposure, readout and transfer are taken to overlap, so the
// slowest one sets the pace, plus 0.2 ms. With 10 ms exposure, 1000 rows at 20 us (20 ms) and
// 2,000,000 bytes at 400 MB/s (5 ms), the result is 20.2 ms. Frame rate limits can then only
// lengthen it.
double Device::IntervalMsLocked() const
{
    const Geometry g = GeometryLocked();
    const State& s = *state_;
    const double exposure = s.prop.count({HLCAM_PROP_EXPOSURE_TIME, 0})
                                ? s.prop.at({HLCAM_PROP_EXPOSURE_TIME, 0})
                                : 10.0;
    // Multiplying by binY turns binned rows back into sensor rows, so vertical binning does not
    // shorten the readout. The region's own height is used because rotation happens after readout.
    const double readout = g.roi.height * g.binY * model_.lineTimeUs / 1000.0;
    const double bytes = double(g.outW) * g.outH * (g.depth > 8 ? 2 : 1) * (model_.colour ? 1 : 1);
    // One MB/s is 1000 bytes per millisecond, so the quotient is in milliseconds.
    const double transfer = bytes / (model_.transferRateMBps * 1000.0);
    double interval = std::max({exposure, readout, transfer}) + 0.2;
    // While scanning lines the frame lasts as long as its lines take to arrive: 1024 lines at
    // 20000 lines per second need 51.2 ms. The exposure and readout figures above are replaced,
    // the transfer still counts.
    if (LineScanningLocked())
        interval = std::max(g.outH * 1000.0 / std::max(1.0, s.lineRate), transfer) + 0.2;
    auto fr = s.prop.find({HLCAM_PROP_FRAME_RATE, 0});
    // A frame rate of zero means no limit and must be skipped, also because it is the divisor.
    if (fr != s.prop.end() && fr->second > 0.0)
        interval = std::max(interval, 1000.0 / fr->second);
    if (model_.mostFps > 0.0)
        interval = std::max(interval, 1000.0 / model_.mostFps);
    return interval;
}

// Moves the simulated temperature along its curve to the present moment and stores it, so even a
// read changes the state and needs the lock. The time since the last call is applied in one step;
// as the curve is exponential, many short steps and one long step to the same target end at the
// same value.
double Device::TemperatureLocked()
{
    State& s = *state_;
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::chrono::duration<double>(now - s.temperatureTime).count();
    s.temperatureTime = now;
    double target = kAmbientC;
    if (model_.cooled) {
        auto tec = s.capa.find(HLCAM_CAPA_TEC);
        // Cooling needs the fan running. A cooled model without a cooler switch counts as switched
        // on.
        const bool on = (tec == s.capa.end() || tec->second != 0) && s.fan;
        if (on)
            target = TargetTemperatureLocked();
    }
    // With a target of -10 and a sensor at 25, 8 seconds leave 35 * 0.368 = 12.9 degrees of the
    // gap, so the sensor reads about 2.9.
    s.temperatureC = target + (s.temperatureC - target) * std::exp(-dt / kCoolingTauSec);
    return s.temperatureC;
}

// Converts the raw setting to degrees Celsius. A property range that goes beyond 100 marks a raw
// value in tenths of a degree: raw 400 with a zero point of 500 is (400 - 500) / 10 = -10. Smaller
// ranges count in whole degrees.
double Device::TargetTemperatureLocked() const
{
    auto p = model_.props.find(HLCAM_PROP_TEMPERATURE_CONTROL);
    if (p == model_.props.end())
        return kAmbientC;
    const double raw = state_->prop.at({HLCAM_PROP_TEMPERATURE_CONTROL, 0});
    const double scale = p->second.max > 100 ? 10.0 : 1.0;
    return (raw - model_.zeroTemperature) / scale;
}

// ---- Device information -------------------------------------------------------

int Device::GetInfo(HLCAM_DEV_INFO& info)
{
    // Has to come before the lock below: GetBufferProcessInfo takes mutex_ itself, and locking a
    // std::mutex twice on one thread is not allowed.
    if (info.nID == HLCAM_INFO_BUFFER_PROCESS_TOTAL || info.nID == HLCAM_INFO_BUFFER_PROCESS_CURRENT)
        return GetBufferProcessInfo(info);
    std::lock_guard<std::mutex> lock(mutex_);
    const State& s = *state_;
    int value = 0;
    std::string text;
    bool known = true;
    switch (info.nID) {
    case HLCAM_INFO_BUS: value = model_.bus; break;
    case HLCAM_INFO_VENDOR_ID: value = model_.vendorId; break;
    case HLCAM_INFO_PRODUCT:
        value = model_.transport == Transport::GigE        ? HLCAM_PRODUCT_GIGE
                : model_.transport == Transport::CoaXPress ? HLCAM_PRODUCT_CXP
                                                           : model_.productId;
        break;
    case HLCAM_INFO_SDK_VERSION: text = "2.0.0 simulated"; value = 0x020000; break;
    case HLCAM_INFO_FIRMWARE_VERSION: value = int(model_.firmware); break;
    case HLCAM_INFO_TRANSFER_RATE: value = model_.transferRateMBps; break;
    case HLCAM_INFO_CAMERA_NAME: text = model_.name; break;
    case HLCAM_INFO_RESOLUTION_WIDTH:
    case HLCAM_INFO_RESOLUTION_HEIGHT: {
        // A negative nExtra asks for the resolution now in use, any other value for that entry of
        // the list. A model without a list is treated as having one entry with factor 1, so index
        // 0 works and index 1 is out of range.
        const int idx = info.nExtra < 0 ? s.capa.count(HLCAM_CAPA_RESOLUTION) ? s.capa.at(HLCAM_CAPA_RESOLUTION) : 0
                                        : info.nExtra;
        const size_t n = std::max<size_t>(1, model_.resolutionFactors.size());
        if (size_t(idx) >= n)
            return HLCAM_ERR_OUT_OF_RANGE;
        const int f = model_.resolutionFactors.empty() ? 1 : model_.resolutionFactors[size_t(idx)];
        value = info.nID == HLCAM_INFO_RESOLUTION_WIDTH ? model_.sensorWidth / f : model_.sensorHeight / f;
        break;
    }
    case HLCAM_INFO_CHANNELS: value = model_.colour ? 3 : 1; break;
    case HLCAM_INFO_BCD: value = model_.bcd; break;
    case HLCAM_INFO_HIGH_TEMPERATURE_ALARM: value = s.highTemperatureAlarm; break;
    case HLCAM_INFO_SERIAL_NUMBER: text = SerialNumber(); break;
    // Reading the temperature also advances the curve, and the result is rounded to whole degrees.
    // The cooling property in PropGet gives the same temperature to a hundredth.
    case HLCAM_INFO_SENSOR_TEMPERATURE: value = int(std::lround(TemperatureLocked())); break;
    case HLCAM_INFO_USB_PORT: value = usbPort_; break;
    case HLCAM_INFO_CONNECTION_STATE: value = 0; break;
    case HLCAM_INFO_ZERO_TEMPERATURE:
        if (!model_.cooled)
            return HLCAM_ERR_NOT_SUPPORTED;
        value = model_.zeroTemperature;
        break;
    case HLCAM_INFO_BIT_DEPTH: value = BitDepthLocked(); break;
    case HLCAM_INFO_PAYLOAD_SIZE: {
        const Geometry g = GeometryLocked();
        // Bytes of one output frame: a 1920 x 1080 colour frame at 8 bits is 1920 * 1080 * 3 =
        // 6220800. Depths above 8 bits occupy two bytes per sample.
        value = g.outW * g.outH * (model_.colour ? 3 : 1) * (g.depth > 8 ? 2 : 1);
        break;
    }
    default: known = false; break;
    }
    if (!known) {
        auto it = model_.infoValues.find(info.nID);
        if (it == model_.infoValues.end())
            return HLCAM_ERR_NOT_SUPPORTED;
        value = it->second;
    }
    info.nValue = value;
    // Without a text of its own, the item gets its number written out, so szText is filled in for
    // numeric items too.
    CopyText(text.empty() ? std::to_string(value) : text, info.szText, int(sizeof info.szText));
    return HLCAM_OK;
}

// The acquisition buffer as the camera reports it: its size in frames (the
// trigger record's) and how many frames wait in it now, never more than its
// size. The settings lock and the frame lock are taken one after the other.
int Device::GetBufferProcessInfo(HLCAM_DEV_INFO& info)
{
    if (!model_.bufferProcess)
        return HLCAM_ERR_NOT_SUPPORTED;
    int total = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        total = state_->trigger.nBufferFrames;
    }
    int value = total;
    if (info.nID == HLCAM_INFO_BUFFER_PROCESS_CURRENT) {
        std::lock_guard<std::mutex> lock(frameMutex_);
        value = std::min(total, int(queue_.size()));
    }
    info.nValue = value;
    CopyText(std::to_string(value), info.szText, int(sizeof info.szText));
    return HLCAM_OK;
}

// ---- Capabilities ---------------------------------------------------------------

const CapaDef* Device::CapaDefLocked(int id) const
{
    auto range = capaRanges_.find(id);
    if (range != capaRanges_.end())
        return &range->second;
    auto it = model_.capas.find(id);
    return it == model_.capas.end() ? nullptr : &it->second;
}

// Replaces a capability's limits at run time and pulls the default and the current value inside
// them: with a range narrowed to 0..1, a current value of 3 becomes 1. Step and texts are carried
// over from the definition in force, so repeated calls build on each other.
int Device::SimSetCapaRange(int id, int min, int max)
{
    if (min > max)
        return HLCAM_ERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(mutex_);
    const CapaDef* current = CapaDefLocked(id);
    if (!current)
        return HLCAM_ERR_NOT_SUPPORTED;
    CapaDef def = *current;
    def.min = min;
    def.max = max;
    def.def = std::min(max, std::max(min, def.def));
    capaRanges_[id] = def;
    int& value = state_->capa[id];
    value = std::min(max, std::max(min, value));
    return HLCAM_OK;
}

int Device::CapaAttr(HLCAM_CAPA_ATTR& attr)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const CapaDef* c = CapaDefLocked(attr.nID);
    if (!c)
        return HLCAM_ERR_NOT_SUPPORTED;
    attr.nMin = c->min;
    attr.nMax = c->max;
    attr.nDef = c->def;
    attr.nStep = c->step;
    return HLCAM_OK;
}

// Reads the value from the state, not the definition; an id without an entry there is one the
// model does not offer.
int Device::CapaGet(int id, int& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = state_->capa.find(id);
    if (it == state_->capa.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    value = it->second;
    return HLCAM_OK;
}

int Device::CapaSet(int id, int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return CapaSetLocked(id, value);
}

// Stores a capability and carries out what depends on it. Checks come before the first write, so a
// refused call changes nothing. Callers that already hold mutex_ use this form; CapaSet is the one
// that takes the lock.
int Device::CapaSetLocked(int id, int value)
{
    const CapaDef* def = CapaDefLocked(id);
    if (!def)
        return HLCAM_ERR_NOT_SUPPORTED;
    const CapaDef& c = *def;
    // The status values can be read but not written from outside; the auto exposure and auto focus
    // cases below set them along with their switch.
    if (id == HLCAM_CAPA_AUTO_EXPOSURE_STATUS || id == HLCAM_CAPA_AUTO_FOCUS_STATUS)
        return HLCAM_ERR_ACCESS;
    // Capabilities with texts are lists, where a value outside has no entry to stand for it and is
    // refused. Plain numbers are clamped instead.
    if (!c.texts.empty() && (value < c.min || value > c.max))
        return HLCAM_ERR_OUT_OF_RANGE; // no such entry
    int v = std::min(c.max, std::max(c.min, value));
    // Rounds down to the step grid, which starts at the minimum: with minimum 1 and step 4, 12
    // becomes 1 + 11 / 4 * 4 = 9 in integer arithmetic. Rounding down cannot leave the range.
    if (c.step > 1)
        v = c.min + (v - c.min) / c.step * c.step;
    State& s = *state_;
    const int old = s.capa[id];
    s.capa[id] = v;
    switch (id) {
    case HLCAM_CAPA_RESOLUTION:
    case HLCAM_CAPA_BINNING:
    case HLCAM_CAPA_ROTATE_LEFT:
    case HLCAM_CAPA_ROTATE_RIGHT:
        // Only a real change drops the regions, so writing the same value again keeps the caller's
        // region.
        if (old != v)
            ResetRoiLocked();
        break;
    case HLCAM_CAPA_AUTO_EXPOSURE:
        if (s.capa.count(HLCAM_CAPA_AUTO_EXPOSURE_STATUS))
            s.capa[HLCAM_CAPA_AUTO_EXPOSURE_STATUS] = v != 0 ? 1 : 0;
        break;
    case HLCAM_CAPA_AUTO_FOCUS:
        if (s.capa.count(HLCAM_CAPA_AUTO_FOCUS_STATUS))
            s.capa[HLCAM_CAPA_AUTO_FOCUS_STATUS] = v != 0 ? 1 : 0;
        break;
    case HLCAM_CAPA_FLAT_FIELD:
        // Steps 1 and 2 are captures that take a few frames; 0 and 3 switch
        // the correction at once.
        s.flatFieldFramesLeft = (v == 1 || v == 2) ? HLCAM_SIM_FLAT_FIELD_STEP_FRAMES : 0;
        break;
    case HLCAM_CAPA_FAN_GEAR:
        // Four-gear fans run from 0 (fastest) to 2 and stop at 3 (water
        // cooling); the others stop at 0.
        s.fan = model_.capas.at(HLCAM_CAPA_FAN_GEAR).max == 3 ? v != 3 : v != 0;
        break;
    default: break;
    }
    return HLCAM_OK;
}

// Gives the name of a list entry. Texts are counted from the minimum, so with a minimum of 1 the
// value 1 is the first text; a value in range without a text is written as its number.
int Device::CapaText(int id, int value, char* text, int size)
{
    if (!text || size <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(mutex_);
    const CapaDef* def = CapaDefLocked(id);
    if (!def)
        return HLCAM_ERR_NOT_SUPPORTED;
    const CapaDef& c = *def;
    if (value < c.min || value > c.max)
        return HLCAM_ERR_OUT_OF_RANGE;
    const size_t idx = size_t(value - c.min);
    CopyText(idx < c.texts.size() ? c.texts[idx] : std::to_string(value), text, size);
    return HLCAM_OK;
}

// ---- Properties --------------------------------------------------------------------

int Device::PropAttr(HLCAM_PROP_ATTR& attr)
{
    auto it = model_.props.find(attr.nID);
    if (it == model_.props.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    // For a property that is not per channel, a colour model still accepts channels 1 to 3, while
    // a monochrome one accepts only 0.
    if (attr.nChannel < 0 || attr.nChannel > 3 || (!it->second.perChannel && attr.nChannel != 0 && !model_.colour))
        return HLCAM_ERR_INVALID_PARAMETER;
    attr.dMin = it->second.min;
    attr.dMax = it->second.max;
    attr.dDef = it->second.DefaultOf(attr.nChannel);
    attr.dStep = it->second.step;
    return HLCAM_OK;
}

int Device::PropGet(int id, double& value, int channel)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto def = model_.props.find(id);
    if (def == model_.props.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    if (channel < 0 || channel > 3)
        return HLCAM_ERR_INVALID_PARAMETER;
    // Mirrors how the values are stored: a single property has its entry under channel 0, so a
    // valid channel other than 0 reads that same value.
    const int ch = def->second.perChannel ? channel : 0;
    if (id == HLCAM_PROP_CURRENT_TEMPERATURE) {
        // The cooler's current setting: the target as written (raw).
        auto target = state_->prop.find({HLCAM_PROP_TEMPERATURE_CONTROL, 0});
        if (target == state_->prop.end())
            return HLCAM_ERR_NOT_SUPPORTED;
        value = target->second;
        return HLCAM_OK;
    }
    if (id == HLCAM_PROP_TEMPERATURE_CONTROL && model_.cooled) {
        // The cooling property reads back the sensor's temperature in
        // degrees Celsius (to a hundredth), not the raw target written.
        value = std::round(TemperatureLocked() * 100.0) / 100.0;
        return HLCAM_OK;
    }
    if (id == HLCAM_PROP_FOCUS_POSITION) {
        value = std::round(state_->focusPosition);
        return HLCAM_OK;
    }
    value = state_->prop[{id, ch}];
    return HLCAM_OK;
}

int Device::PropSet(int id, double value, int channel)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return PropSetLocked(id, value, channel);
}

// Checks, clamps and snaps the value, stores it, then updates the settings tied to it. As with
// capabilities, values outside a named list are refused and plain numbers are clamped.
int Device::PropSetLocked(int id, double value, int channel)
{
    auto def = model_.props.find(id);
    if (def == model_.props.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    // NaN has to be caught here, since comparisons with it are false and the clamping below could
    // not be relied on to remove it.
    if (channel < 0 || channel > 3 || !std::isfinite(value))
        return HLCAM_ERR_INVALID_PARAMETER;
    if (id == HLCAM_PROP_CURRENT_TEMPERATURE)
        return HLCAM_ERR_ACCESS;
    const PropDef& p = def->second;
    // The small tolerance lets a value through that missed the limit by a rounding error; the
    // clamp below then brings it back exactly.
    if (!p.texts.empty() && (value < p.min - 1e-9 || value > p.max + 1e-9))
        return HLCAM_ERR_OUT_OF_RANGE;
    double v = std::min(p.max, std::max(p.min, value));
    // Snaps to the nearest step, counted from the minimum: with minimum 10 and step 5, 23 becomes
    // 10 + round(2.6) * 5 = 25. Steps below 1 are not applied, so fractional values are kept as
    // given.
    if (p.step >= 1.0)
        v = p.min + std::round((v - p.min) / p.step) * p.step;
    State& s = *state_;
    if (p.perChannel) {
        // Channel 0 stands for all channels and overwrites the values of 1 to 3 as well, so a
        // caller who wants both must write channel 0 first.
        if (channel == 0)
            for (int ch = 0; ch < 4; ++ch)
                s.prop[{id, ch}] = v;
        else
            s.prop[{id, channel}] = v;
    } else {
        s.prop[{id, 0}] = v;
    }
    // Choosing a colour temperature overwrites the gains of channels 1 to 3 with the preset's
    // three values; gains set by hand before that are lost.
    if (id == HLCAM_PROP_COLOR_TEMPERATURE && model_.props.count(HLCAM_PROP_CHANNEL_GAIN)) {
        const int idx = std::min(kColourTemperatureCount - 1, std::max(0, int(v)));
        for (int ch = 1; ch <= 3; ++ch)
            s.prop[{HLCAM_PROP_CHANNEL_GAIN, ch}] = kColourPresets[idx][ch - 1];
    }
    if (id == HLCAM_PROP_FOCUS_POSITION)
        s.focusPosition = v;
    if (id == HLCAM_PROP_TEMPERATURE_CONTROL)
        TemperatureLocked(); // settle the curve up to now before the target moves
    return HLCAM_OK;
}

// Turns a value into the index of the nearest step from the minimum and returns the text there, or
// the formatted number if there is none. A step of zero is replaced by 1 to avoid dividing by it.
int Device::PropText(int id, double value, char* text, int size)
{
    if (!text || size <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    auto it = model_.props.find(id);
    if (it == model_.props.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    const PropDef& p = it->second;
    if (value < p.min - 1e-9 || value > p.max + 1e-9)
        return HLCAM_ERR_OUT_OF_RANGE;
    const long idx = std::lround((value - p.min) / (p.step > 0 ? p.step : 1.0));
    CopyText(idx >= 0 && size_t(idx) < p.texts.size() ? p.texts[size_t(idx)] : Number(value), text, size);
    return HLCAM_OK;
}

// Finds the preset whose colour balance is closest to the measured one. Only the ratios to green
// count, so (200, 100, 150) and (100, 50, 75) give the same index. Inputs must be positive,
// because they are divided and passed to a logarithm.
int Device::ColorTemperatureIndex(int red, int green, int blue, int& index)
{
    if (!model_.colour || !model_.props.count(HLCAM_PROP_COLOR_TEMPERATURE))
        return HLCAM_ERR_NOT_SUPPORTED;
    if (red <= 0 || green <= 0 || blue <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    const double rg = double(red) / green;
    const double bg = double(blue) / green;
    double best = 1e30;
    index = 0;
    for (int i = 0; i < kColourTemperatureCount; ++i) {
        // The logarithm makes deviations symmetric: twice the preset's red ratio is as far off as
        // half of it. Dividing by 256 puts the preset entry on the same scale as the measured
        // ratio.
        const double dr = std::log(rg / (kColourPresets[i][0] / 256.0));
        const double db = std::log(bg / (kColourPresets[i][2] / 256.0));
        const double d = dr * dr + db * db;
        // The strict comparison keeps the lower index when two presets are equally close.
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return HLCAM_OK;
}

// ---- Vendor properties ------------------------------------------------------------

int Device::VendorAttr(HLCAM_PROP_ATTR& attr)
{
    auto it = model_.vendorProps.find(attr.nID);
    if (it == model_.vendorProps.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    attr.dMin = it->second.min;
    attr.dMax = it->second.max;
    attr.dDef = it->second.def;
    attr.dStep = it->second.step;
    return HLCAM_OK;
}

int Device::VendorGet(int id, double& value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!model_.vendorProps.count(id))
        return HLCAM_ERR_NOT_SUPPORTED;
    // Computed at each read from the present settings, not stored. An interval of 20 ms gives 50
    // frames per second, and a longer exposure or larger region lowers it. The interval is at
    // least 0.2 ms, so the division is always defined.
    if (id == HLCAM_VPROP_MAX_FRAME_RATE) {
        value = 1000.0 / IntervalMsLocked();
        return HLCAM_OK;
    }
    value = state_->vprop[id];
    return HLCAM_OK;
}

int Device::VendorSet(int id, double value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return VendorSetLocked(id, value);
}

// Stricter than PropSetLocked: a value outside the range is refused and not clamped, and no step
// is applied, so what is stored is what the caller passed.
int Device::VendorSetLocked(int id, double value)
{
    auto it = model_.vendorProps.find(id);
    if (it == model_.vendorProps.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    if (!std::isfinite(value))
        return HLCAM_ERR_INVALID_PARAMETER;
    if (id == HLCAM_VPROP_MAX_FRAME_RATE)
        return HLCAM_ERR_ACCESS;
    if (value < it->second.min || value > it->second.max)
        return HLCAM_ERR_OUT_OF_RANGE;
    state_->vprop[id] = value;
    return HLCAM_OK;
}

// Loading succeeds only once the background item has been run on this device; before that there is
// no data to load.
int Device::VendorConfig(int item)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (item == HLCAM_VENDOR_CONFIG_BACKGROUND) {
        state_->backgroundCorrection = true;
        return HLCAM_OK;
    }
    if (item == HLCAM_VENDOR_CONFIG_LOAD_BACKGROUND) {
        if (!state_->backgroundCorrection)
            return HLCAM_ERR_NO_DATA;
        return HLCAM_OK;
    }
    return HLCAM_ERR_NOT_SUPPORTED;
}

// ---- Capture records --------------------------------------------------------------------

int Device::GetROI(HLCAM_ROI_ATTR& roi)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Geometry g = GeometryLocked();
    roi.bEnable = state_->roi.bEnable ? 1 : 0;
    roi.nHOffset = g.roi.x;
    roi.nVOffset = g.roi.y;
    roi.nWidth = g.roi.width;
    roi.nHeight = g.roi.height;
    return HLCAM_OK;
}

int Device::SetROI(const HLCAM_ROI_ATTR& roi)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return SetRoiLocked(roi);
}

// Adjusts a region to what the frame allows. Negative offsets and empty sizes are refused;
// everything else is fitted, so callers should read the result back with GetROI.
int Device::SetRoiLocked(const HLCAM_ROI_ATTR& roi)
{
    if (!roi.bEnable) {
        state_->roi = HLCAM_ROI_ATTR{0, 0, 0, 0, 0};
        return HLCAM_OK;
    }
    if (roi.nWidth <= 0 || roi.nHeight <= 0 || roi.nHOffset < 0 || roi.nVOffset < 0)
        return HLCAM_ERR_OUT_OF_RANGE;
    const Geometry g = GeometryLocked();
    // Clearing the two low bits rounds down to a multiple of 4: 1003 becomes 1000. The size is
    // settled first because the largest offset depends on it.
    int w = std::min(roi.nWidth, g.fullW) & ~3;
    int h = std::min(roi.nHeight, g.fullH) & ~3;
    // Sizes below 16 are raised to 16, or to the full frame if that is smaller still.
    w = std::max(w, std::min(16, g.fullW));
    h = std::max(h, std::min(16, g.fullH));
    // Moves the region back inside the frame rather than cutting it: in a frame 1920 wide, a width
    // of 1000 at offset 1500 ends up at offset 920.
    int x = std::min(roi.nHOffset, g.fullW - w) & ~3;
    int y = std::min(roi.nVOffset, g.fullH - h) & ~3;
    state_->roi = HLCAM_ROI_ATTR{1, std::max(0, x), std::max(0, y), w, h};
    return HLCAM_OK;
}

// Returns the most recently added region only, with zeros if there is none. The mode reads back as
// 2 or 0, also after a region was added with mode 1.
int Device::GetMultiROI(HLCAM_MULTIROI_ATTR& roi)
{
    if (model_.colour)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    const State& s = *state_;
    roi.bRegion = s.regions.empty() ? 0 : 1;
    roi.nMode = s.multiRoi ? 2 : 0;
    const cv::Rect last = s.regions.empty() ? cv::Rect() : s.regions.back();
    roi.nHOffset = last.x;
    roi.nVOffset = last.y;
    roi.nWidth = last.width;
    roi.nHeight = last.height;
    return HLCAM_OK;
}

// Works as a command chosen by nMode: 0 switches off and forgets the regions, 2 switches on with
// the regions already present, 1 adds one region and switches on. Regions are kept exactly as
// given, without the rounding SetRoiLocked does.
int Device::SetMultiROI(const HLCAM_MULTIROI_ATTR& roi)
{
    if (model_.colour)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    State& s = *state_;
    switch (roi.nMode) {
    case 0:
        s.multiRoi = false;
        s.regions.clear();
        return HLCAM_OK;
    case 2:
        s.multiRoi = true;
        return HLCAM_OK;
    case 1: {
        if (!roi.bRegion)
            return HLCAM_ERR_INVALID_PARAMETER;
        const Geometry g = GeometryLocked();
        const cv::Rect r(roi.nHOffset, roi.nVOffset, roi.nWidth, roi.nHeight);
        // If cutting to the frame changes the rectangle, part of it lies outside. This also
        // catches negative offsets.
        if (r.width <= 0 || r.height <= 0 || (r & cv::Rect(0, 0, g.fullW, g.fullH)) != r)
            return HLCAM_ERR_OUT_OF_RANGE;
        if (s.regions.size() >= 256)
            return HLCAM_ERR_MULTIROI_COUNT;
        // Regions must not share a pixel. Touching edges are allowed: x 0 to 99 and x 100 to 199
        // have an empty intersection.
        for (const cv::Rect& other : s.regions)
            if (!(other & r).empty())
                return HLCAM_ERR_MULTIROI_OVERLAP;
        s.regions.push_back(r);
        s.multiRoi = true;
        return HLCAM_OK;
    }
    default: return HLCAM_ERR_OUT_OF_RANGE;
    }
}

int Device::GetTrigger(HLCAM_TRIGGER_ATTR& t)
{
    std::lock_guard<std::mutex> lock(mutex_);
    t = state_->trigger;
    return HLCAM_OK;
}

int Device::SetTrigger(const HLCAM_TRIGGER_ATTR& t)
{
    // The inner scope releases mutex_ before the notification, so a thread woken by it does not at
    // once block on a lock still held here.
    int r;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        r = SetTriggerLocked(t);
    }
    frameCv_.notify_all();
    return r;
}

// Modes are checked against a list, as the valid numbers are not contiguous, and unknown ones are
// refused. Delay and frame counts are clamped instead: a frame count of 0 is stored as 1. The
// adjusted copy is stored only after the checks pass.
int Device::SetTriggerLocked(const HLCAM_TRIGGER_ATTR& t)
{
    static const int modes[] = {0, 1, 2, 3, 4, 17};
    if (std::find(std::begin(modes), std::end(modes), t.nTgrMode) == std::end(modes))
        return HLCAM_ERR_OUT_OF_RANGE;
    if (t.nExpMode < 0 || t.nExpMode > 1 || t.nEdgeMode < 0 || t.nEdgeMode > 1)
        return HLCAM_ERR_OUT_OF_RANGE;
    HLCAM_TRIGGER_ATTR v = t;
    v.nDelayTm = std::min(10000000, std::max(0, t.nDelayTm));
    v.nFrames = std::min(65535, std::max(1, t.nFrames));
    v.nBufferFrames = std::min(1000, std::max(1, t.nBufferFrames));
    state_->trigger = v;
    return HLCAM_OK;
}

int Device::GetTriggerOut(HLCAM_TRGOUT_ATTR& t)
{
    if (!model_.capas.count(HLCAM_CAPA_TRIGGER_OUT))
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    t = state_->triggerOut;
    return HLCAM_OK;
}

// Unlike SetTriggerLocked, nothing is clamped here: a negative delay or a width below 1 refuses
// the whole record, and the previous one stays in force.
int Device::SetTriggerOut(const HLCAM_TRGOUT_ATTR& t)
{
    if (!model_.capas.count(HLCAM_CAPA_TRIGGER_OUT))
        return HLCAM_ERR_NOT_SUPPORTED;
    static const int kinds[] = {0, 1, 3, 4, 5, 6};
    if (t.nTgrOutPort < 0 || t.nTgrOutPort > 2 ||
        std::find(std::begin(kinds), std::end(kinds), t.nTgrOutMode) == std::end(kinds) ||
        t.nEdgeMode < 0 || t.nEdgeMode > 1 || t.nDelayTm < 0 || t.nWidth < 1)
        return HLCAM_ERR_OUT_OF_RANGE;
    std::lock_guard<std::mutex> lock(mutex_);
    state_->triggerOut = t;
    return HLCAM_OK;
}

int Device::GetBin(HLCAM_BIN_ATTR& b)
{
    if (!model_.capas.count(HLCAM_CAPA_BINNING))
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    b = state_->bin;
    return HLCAM_OK;
}

// Accepts factors from 1 to 8 in each direction. The factors are kept even while bEnable is 0, but
// GeometryLocked then uses the binning capability.
int Device::SetBin(const HLCAM_BIN_ATTR& b)
{
    if (!model_.capas.count(HLCAM_CAPA_BINNING))
        return HLCAM_ERR_NOT_SUPPORTED;
    if (b.nMode < 0 || b.nMode > 1 || b.nHorizontal < 1 || b.nHorizontal > 8 || b.nVertical < 1 ||
        b.nVertical > 8)
        return HLCAM_ERR_OUT_OF_RANGE;
    std::lock_guard<std::mutex> lock(mutex_);
    HLCAM_BIN_ATTR v = b;
    // Any nonzero flag becomes 1 before the byte comparison, so that 1 and 2 do not count as a
    // change and drop the region for nothing.
    v.bEnable = b.bEnable ? 1 : 0;
    const bool changed = std::memcmp(&v, &state_->bin, sizeof v) != 0;
    state_->bin = v;
    if (changed)
        ResetRoiLocked();
    return HLCAM_OK;
}

int Device::GetBackground(HLCAM_IMG_BACKGROUND& b)
{
    std::lock_guard<std::mutex> lock(mutex_);
    b = state_->backgroundRecord;
    b.pBuffer = nullptr; // the SDK's copy is not handed out
    return HLCAM_OK;
}

// Takes a background image only if it matches the present output frame in size after rotation, in
// channels and in bytes per sample. Disabling discards the stored image and needs no valid buffer.
int Device::SetBackground(const HLCAM_IMG_BACKGROUND& b)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!b.bEnable) {
        state_->background.reset();
        state_->backgroundRecord = b;
        state_->backgroundRecord.pBuffer = nullptr;
        return HLCAM_OK;
    }
    const Geometry g = GeometryLocked();
    const int channels = model_.colour ? 3 : 1;
    const int elem = g.depth > 8 ? 2 : 1;
    if (!b.pBuffer || b.nWidth != g.outW || b.nHeight != g.outH || b.nChannels != channels ||
        b.nElemBytes != elem ||
        uint64_t(b.nImageSize) != uint64_t(b.nWidth) * b.nHeight * b.nChannels * b.nElemBytes)
        return HLCAM_ERR_INVALID_PARAMETER;
    const int type = CV_MAKETYPE(elem == 2 ? CV_16U : CV_8U, channels);
    // This matrix only points at the caller's buffer; the clone below makes the copy that is kept,
    // so the caller may free the buffer after the call. Replacing the shared pointer leaves an
    // image still held elsewhere alive.
    cv::Mat wrapped(b.nHeight, b.nWidth, type, b.pBuffer);
    state_->background = std::make_shared<const cv::Mat>(wrapped.clone());
    state_->backgroundRecord = b;
    state_->backgroundRecord.pBuffer = nullptr;
    return HLCAM_OK;
}

int Device::GetMath(HLCAM_IMG_MATH& m)
{
    std::lock_guard<std::mutex> lock(mutex_);
    m = state_->math;
    return HLCAM_OK;
}

// Out-of-range modes and values are refused before the lock is taken, and the enable flag is
// stored as 0 or 1.
int Device::SetMath(const HLCAM_IMG_MATH& m)
{
    if (m.nMode < 0 || m.nMode > 3 || m.nValue < 0 || m.nValue > 65535)
        return HLCAM_ERR_OUT_OF_RANGE;
    std::lock_guard<std::mutex> lock(mutex_);
    state_->math = m;
    state_->math.bEnable = m.bEnable ? 1 : 0;
    return HLCAM_OK;
}

// nType is the input that selects the record; the rest of the structure is overwritten. Both tests
// are needed, since the state has records for types the model may not support.
int Device::GetCalcROI(HLCAM_CALC_ROI_ATTR& r)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = state_->calc.find(r.nType);
    if (it == state_->calc.end() || !CalcTypeSupported(r.nType))
        return HLCAM_ERR_NOT_SUPPORTED;
    r = it->second;
    return HLCAM_OK;
}

// The area is measured in the output frame, after region and rotation, unlike SetROI, which uses
// the full unrotated frame. It must fit as given: in an output 640 wide, offset 600 with width 100
// is refused, not moved.
int Device::SetCalcROI(const HLCAM_CALC_ROI_ATTR& r)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!state_->calc.count(r.nType) || !CalcTypeSupported(r.nType))
        return HLCAM_ERR_NOT_SUPPORTED;
    const Geometry g = GeometryLocked();
    if (r.nWidth <= 0 || r.nHeight <= 0 || r.nHOffset < 0 || r.nVOffset < 0 ||
        r.nHOffset + r.nWidth > g.outW || r.nVOffset + r.nHeight > g.outH)
        return HLCAM_ERR_OUT_OF_RANGE;
    state_->calc[r.nType] = r;
    state_->calc[r.nType].bEnable = r.bEnable ? 1 : 0;
    return HLCAM_OK;
}

// Type 0 needs a colour sensor and type 3 a model with focus; type 4 is available on each model.
bool Device::CalcTypeSupported(int type) const
{
    switch (type) {
    case 0: return model_.colour;
    case 3: return model_.focus;
    case 4: return true;
    default: return false;
    }
}

// The value is stored unchecked and comes back through GetInfo as the high temperature alarm; the
// simulated temperature has no influence on it.
int Device::SimSetHighTemperatureAlarm(int value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_->highTemperatureAlarm = value;
    return HLCAM_OK;
}

int Device::SimSetFlatFieldStalled(bool stalled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_->flatFieldStalled = stalled;
    return HLCAM_OK;
}

} // namespace hlcam
