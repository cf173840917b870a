// Device: the GenICam feature trees of GigE Vision and CoaXPress cameras,
// their register space, and element access.
#include "Device.h"
#include "DeviceState.h"

#include <cmath>
#include <cstring>

namespace hlcam {
namespace {

// Builds a heading node, which holds no value. Nesting is expressed by level alone: the root is 0,
// sections are 1 and the features inside them are 2.
GNode Category(const char* name, int level)
{
    GNode n;
    n.name = name;
    n.type = HLCAM_ELEM_CATEGORY;
    n.access = HLCAM_ACCESS_RO;
    n.level = level;
    return n;
}

// Stores v in four consecutive one-byte registers, most significant byte first, whatever the byte
// order of the host. For 0x422A0000 the shifts 24, 16, 8 and 0 give the bytes 42, 2A, 00, 00.
void PutBigEndian(std::map<uint64_t, uint8_t>& regs, uint64_t address, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        regs[address + uint64_t(i)] = uint8_t(v >> (24 - 8 * i));
}

// Returns the bit pattern of the float rather than its converted value: 42.5f gives 0x422A0000.
// The memcpy is the well-defined way to do this, as reading through a cast pointer would break the
// aliasing rules.
uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

} // namespace

// Decides for a single byte address, with the end of each range excluded. GenRegWrite asks it for
// each byte it is about to store. The ranges cover the two serial number copies, the model name
// and two 4-byte words, all seeded by BuildTreesLocked. The product id at 0x80000 and the
// refreshed temperature words are outside them and so stay read-only.
bool Device::WritableRegister(uint64_t a)
{
    return (a >= 0xFBFF0064u && a < 0xFBFF0074u) || (a >= 0x20B0 && a < 0x20C0) ||
           (a >= 0x2020 && a < 0x2040) || (a >= 0x10008 && a < 0x1000C) || (a >= 0xAC04 && a < 0xAC08);
}

// Rewrites the words that are served as big-endian floats. Only the one at 0xA050 follows the
// simulated temperature, the other two are constants. The caller holds mutex_, since both the
// register map and the temperature belong to the shared state.
void Device::RefreshDynamicRegistersLocked()
{
    PutBigEndian(state_->regs, 0xA050, FloatBits(float(TemperatureLocked())));
    PutBigEndian(state_->regs, 0xA058, FloatBits(42.5f));
    PutBigEndian(state_->regs, 0x110104, FloatBits(36.0f));
}

// Seeds the register map, then builds the camera tree and, for models with a grabber, the grabber
// tree. Most nodes keep callbacks that capture this and work on state_ when called, so a node
// shows the current setting and not a copy. ElementGet and ElementSet run these callbacks with
// mutex_ held, so a callback may call only Locked methods and must never take the mutex itself.
void Device::BuildTreesLocked()
{
    State& s = *state_;
    // Register space.
    PutBigEndian(s.regs, 0x80000, uint32_t(model_.productId & 0xFFFF));
    const std::string sn = SerialNumber();
    // The serial number fills a fixed field of 16 bytes at two addresses. Ten characters are
    // followed by six zero bytes, while a text of 16 or more fills the field and leaves no
    // terminator.
    for (int i = 0; i < 16; ++i) {
        const uint8_t c = i < int(sn.size()) ? uint8_t(sn[size_t(i)]) : 0;
        s.regs[0xFBFF0064u + uint64_t(i)] = c;
        s.regs[0x20B0u + uint64_t(i)] = c;
    }
    // The model name is handled the same way in a 32-byte field.
    for (int i = 0; i < 32; ++i)
        s.regs[0x2020u + uint64_t(i)] = i < int(model_.name.size()) ? uint8_t(model_.name[size_t(i)]) : 0;
    PutBigEndian(s.regs, 0x10008, 0);
    PutBigEndian(s.regs, 0xAC04, 0);
    RefreshDynamicRegistersLocked();

    cameraTree_ = std::make_unique<GenICamTree>();
    GenICamTree& t = *cameraTree_;
    // The node is taken by value, so passing a named node copies it. Set all its fields and
    // callbacks before calling add: later changes to the local variable do not reach the tree.
    auto add = [&t](GNode n) -> GNode& { return t.Add(std::move(n)); };
    // Makes a getter that turns a capability value into a zero-based entry index by subtracting
    // the model's minimum. With a minimum of 1, a stored 3 reads as entry 2. A capability absent
    // from the state reads as 0.
    auto capaGet = [this](int id) {
        return [this, id]() -> int64_t {
            return state_->capa.count(id) ? state_->capa[id] - model_.capas.at(id).min : 0;
        };
    };
    // The inverse of capaGet: it adds the minimum back, so entry 2 with a minimum of 1 reaches
    // CapaSetLocked as 3. The two must be used as a pair with the same id.
    auto capaSet = [this](int id) {
        return [this, id](int64_t v) { return CapaSetLocked(id, int(v) + model_.capas.at(id).min); };
    };
    // Reads channel 0 of a property and multiplies it by scale to get the unit of the node. With
    // the scale of 1000 used for exposure, a stored 10 is shown as 10000.
    auto propGet = [this](int id, double scale) {
        return [this, id, scale]() -> double { return state_->prop[{id, 0}] * scale; };
    };
    // Divides by the factor that propGet multiplies by, so both must be given the same scale or a
    // value would not read back as written.
    auto propSet = [this](int id, double scale) {
        return [this, id, scale](double v) { return PropSetLocked(id, v / scale, 0); };
    };
    // Access stays at the GNode default here. Callers that need a read-only node must set it
    // themselves before adding the node.
    auto intNode = [](const char* name, int level, int64_t min, int64_t max, int64_t inc, int64_t def) {
        GNode n;
        n.name = name;
        n.level = level;
        n.type = HLCAM_ELEM_INTEGER;
        n.minInt = min;
        n.maxInt = max;
        n.incInt = inc;
        n.defInt = def;
        return n;
    };
    auto typed = [](const char* name, int level, int type, std::vector<std::string> entries = {}) {
        GNode n;
        n.name = name;
        n.level = level;
        n.type = type;
        n.entries = std::move(entries);
        return n;
    };
    auto floatNode = [](const char* name, int level, double min, double max, double def, const char* unit) {
        GNode n;
        n.name = name;
        n.level = level;
        n.type = HLCAM_ELEM_FLOAT;
        n.minFloat = min;
        n.maxFloat = max;
        n.defFloat = def;
        n.unit = unit;
        return n;
    };
    // The text is captured by value, so it is fixed when the tree is built. A maxLength of 63
    // means that ElementGet writes at most 64 bytes, terminator included.
    auto stringNode = [](const char* name, int level, std::string value) {
        GNode n;
        n.name = name;
        n.level = level;
        n.type = HLCAM_ELEM_STRING;
        n.access = HLCAM_ACCESS_RO;
        n.maxLength = 63;
        n.getString = [value] { return value; };
        return n;
    };
    // Command nodes are write-only. ElementSet triggers them and ignores the value passed along,
    // and run executes with the mutex held.
    auto command = [](const char* name, int level, std::function<int()> run) {
        GNode n;
        n.name = name;
        n.level = level;
        n.type = HLCAM_ELEM_COMMAND;
        n.access = HLCAM_ACCESS_WO;
        n.execute = std::move(run);
        return n;
    };
    // Shared by the correction commands further down. Each run raises all three counters,
    // whichever command it was, and clients can watch them through BackgroundCorrectStatus and, on
    // line-scan models, DSNUStatus and PRNUStatus.
    auto bumpStatus = [this] {
        ++state_->backgroundStatus;
        ++state_->dsnuStatus;
        ++state_->prnuStatus;
        return HLCAM_OK;
    };

    add(Category("Root", 0));
    // -- Device control
    add(Category("DeviceControl", 1));
    add(stringNode("DeviceVendorName", 2, "Vistrand Simulation"));
    add(stringNode("DeviceModelName", 2, model_.name));
    char version[32];
    // The firmware number packs major and minor into one byte each and the build into the low 16
    // bits: 0x01020003 prints as 1.2.3. The longest result, 255.255.65535, fits the buffer easily.
    // A versionText in the model takes precedence.
    std::snprintf(version, sizeof version, "%u.%u.%u", (model_.firmware >> 24) & 0xFF,
                  (model_.firmware >> 16) & 0xFF, model_.firmware & 0xFFFF);
    add(stringNode("DeviceVersion", 2, model_.versionText.empty() ? std::string(version) : model_.versionText));
    add(stringNode("DeviceSerialNumber", 2, sn));
    {
        GNode n = intNode("HalDeviceProductID", 2, 0, 0xFFFFFF, 1, model_.productId);
        n.access = HLCAM_ACCESS_RO;
        n.visibility = 2;
        n.getInt = [this] { return int64_t(model_.productId); };
        add(n);
    }
    {
        GNode n = intNode("BCD", 2, 0, 0xFFFF, 1, model_.bcd);
        n.access = HLCAM_ACCESS_RO;
        n.visibility = 1;
        n.getInt = [this] { return int64_t(model_.bcd); };
        add(n);
    }
    {
        GNode n = floatNode("SensorTemperature", 2, -100, 100, 25, "C");
        n.access = HLCAM_ACCESS_RO;
        n.polling = 1000;
        n.getFloat = [this] { return TemperatureLocked(); };
        add(n);
    }
    {
        GNode n = intNode("DeviceFactoryWorkTime", 2, 0, 1000000000, 1, 0);
        n.visibility = 2;
        n.getInt = [this] { return state_->workTimeHours; };
        n.setInt = [this](int64_t v) {
            state_->workTimeHours = v;
            return HLCAM_OK;
        };
        add(n);
    }
    {
        GNode n = typed("DeviceFanEnable", 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = [this] { return int64_t(state_->fan ? 1 : 0); };
        // The fan switch and the fan gear capability describe the same fan, so the gear is kept in
        // step: 2 when switched on, 0 when switched off. Models without a gear must not gain an
        // entry, hence the count test.
        n.setInt = [this](int64_t v) {
            state_->fan = v != 0;
            if (state_->capa.count(HLCAM_CAPA_FAN_GEAR))
                state_->capa[HLCAM_CAPA_FAN_GEAR] = v ? 2 : 0;
            return HLCAM_OK;
        };
        add(n);
    }
    {
        GNode n = typed("DeviceCoolingEnable", 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = capaGet(HLCAM_CAPA_TEC);
        n.setInt = capaSet(HLCAM_CAPA_TEC);
        add(n);
    }
    {
        // Range and default come from the model's property table. at() throws when the entry is
        // missing, so each model that gets these trees has to list this property. The same holds
        // for exposure time, global gain and offset below.
        const PropDef& p = model_.props.at(HLCAM_PROP_TEMPERATURE_CONTROL);
        GNode n = floatNode("DeviceTemperatureTarget", 2, p.min, p.max, p.def, "C");
        n.getFloat = propGet(HLCAM_PROP_TEMPERATURE_CONTROL, 1.0);
        n.setFloat = propSet(HLCAM_PROP_TEMPERATURE_CONTROL, 1.0);
        add(n);
    }
    {
        GNode n = floatNode("TemperatureCompensation", 2, -20, 20, 0, "C");
        n.visibility = 1;
        n.getFloat = [this] { return state_->vprop[HLCAM_VPROP_TEMPERATURE_OFFSET]; };
        // Only whole degrees are passed on, cut towards zero: 2.7 becomes 2 and -2.7 becomes -2.
        n.setFloat = [this](double v) { return VendorSetLocked(HLCAM_VPROP_TEMPERATURE_OFFSET, std::trunc(v)); };
        add(n);
    }
    // Runs from ElementSet with mutex_ already held, which is why the Locked variant is called.
    add(command("DeviceReset", 2, [this] {
        ApplyDefaultsLocked();
        return HLCAM_OK;
    }));
    {
        GNode n = typed("UserSetSelector", 2, HLCAM_ELEM_ENUMERATION, {"Default", "UserSet1"});
        n.getInt = [this] { return int64_t(state_->userSet); };
        n.setInt = [this](int64_t v) {
            state_->userSet = int(v);
            return HLCAM_OK;
        };
        add(n);
    }
    add(command("UserSetLoad", 2, [this] {
        ApplyDefaultsLocked();
        return HLCAM_OK;
    }));
    add(command("UserSetSave", 2, [] { return HLCAM_OK; }));
    // These two address nodes exist only on GigE models. Both values are derived from the device
    // index, so devices with different indexes show different addresses.
    if (model_.transport == Transport::GigE) {
        GNode ip = intNode("GevCurrentIPAddress", 2, 0, 0xFFFFFFFFll, 1, 0);
        ip.access = HLCAM_ACCESS_RO;
        ip.representation = HLCAM_REPR_IPV4;
        ip.getInt = [this] { return int64_t(0xC0A8010Au + uint32_t(index_)); }; // 192.168.1.10 + index
        add(ip);
        GNode mac = intNode("GevMACAddress", 2, 0, 0xFFFFFFFFFFFFll, 1, 0);
        mac.access = HLCAM_ACCESS_RO;
        mac.representation = HLCAM_REPR_MAC;
        // The index is added to the lowest bytes, so index 3 gives 00:02:A5:00:00:03.
        mac.getInt = [this] { return int64_t(0x0002A5000000ll + index_); };
        add(mac);
    }

    // -- Image format
    add(Category("ImageFormatControl", 1));
    for (const char* name : {"SensorWidth", "SensorHeight"}) {
        // The seventh character tells the two names apart, W in SensorWidth and H in SensorHeight.
        // The result is captured by value, because the callback outlives the loop.
        const bool w = name[6] == 'W';
        GNode n = intNode(name, 2, 0, 65535, 1, w ? model_.sensorWidth : model_.sensorHeight);
        n.access = HLCAM_ACCESS_RO;
        n.getInt = [this, w] { return int64_t(w ? model_.sensorWidth : model_.sensorHeight); };
        add(n);
    }
    for (const char* name : {"WidthMax", "HeightMax"}) {
        const bool w = name[0] == 'W';
        GNode n = intNode(name, 2, 0, 65535, 1, 0);
        n.access = HLCAM_ACCESS_RO;
        // Asked from GeometryLocked on each read, unlike SensorWidth and SensorHeight, which are
        // fixed values of the model.
        n.getInt = [this, w] {
            const Geometry g = GeometryLocked();
            return int64_t(w ? g.fullW : g.fullH);
        };
        add(n);
    }
    // Width, Height, OffsetX, OffsetY: the region of interest.
    for (int which = 0; which < 4; ++which) {
        static const char* names[4] = {"Width", "Height", "OffsetX", "OffsetY"};
        // The limits given here are placeholders for the static attributes. When a value is set,
        // ElementSet replaces them with those from dynamicRange.
        GNode n = intNode(names[which], 2, which < 2 ? 16 : 0, 65535, 4, 0);
        // Computes the limits from the current geometry. With a full width of 2048 and a region
        // 512 wide, OffsetX may go up to 1536. A client that wants a larger offset must therefore
        // reduce the width first.
        n.dynamicRange = [this, which](int64_t& lo, int64_t& hi) {
            const Geometry g = GeometryLocked();
            // The minimum size is 16, lowered to the full size when that is smaller, so that lo
            // does not exceed hi.
            lo = which < 2 ? std::min(16, which == 0 ? g.fullW : g.fullH) : 0;
            switch (which) {
            case 0: hi = g.fullW; break;
            case 1: hi = g.fullH; break;
            case 2: hi = g.fullW - g.roi.width; break;
            default: hi = g.fullH - g.roi.height; break;
            }
        };
        n.getInt = [this, which]() -> int64_t {
            const Geometry g = GeometryLocked();
            const int v[4] = {g.roi.width, g.roi.height, g.roi.x, g.roi.y};
            return v[which];
        };
        // One node changes one field, but SetRoiLocked takes a whole region. The other three
        // values are therefore filled in from the current geometry.
        n.setInt = [this, which](int64_t v) {
            const Geometry g = GeometryLocked();
            HLCAM_ROI_ATTR r{1, g.roi.x, g.roi.y, g.roi.width, g.roi.height};
            // The order must match names above, width and height first. The structure itself has
            // the offsets first, as the initialiser shows.
            int* field[4] = {&r.nWidth, &r.nHeight, &r.nHOffset, &r.nVOffset};
            *field[which] = int(v);
            // A region that starts at the origin and covers the full frame is the same as no
            // region, so it is passed on as disabled. On a 2048 x 1536 frame this happens when the
            // last of the four values returns to its full-frame setting.
            if (r.nHOffset == 0 && r.nVOffset == 0 && r.nWidth >= g.fullW && r.nHeight >= g.fullH)
                r.bEnable = 0;
            return SetRoiLocked(r);
        };
        add(n);
    }
    {
        // Entry i is the summation factor i + 1 (capability 37 holds the factor).
        GNode n = typed("BinningSelector", 2, HLCAM_ELEM_ENUMERATION, {"Bin1x1", "Bin2x2", "Bin3x3", "Bin4x4"});
        // A stored factor of 2 reads as entry 1. Stored 0 and 1 both read as entry 0, Bin1x1,
        // because the maximum stops the subtraction from going below zero.
        n.getInt = [this]() -> int64_t {
            auto it = state_->capa.find(HLCAM_CAPA_BINNING);
            return it == state_->capa.end() ? 0 : std::max(0, it->second - 1);
        };
        n.setInt = [this](int64_t v) { return CapaSetLocked(HLCAM_CAPA_BINNING, int(v) + 1); };
        add(n);
    }
    {
        GNode n = typed("BinningMode", 2, HLCAM_ELEM_ENUMERATION, {"Sum", "Average"});
        n.getInt = [this] { return int64_t(state_->binAverage ? 1 : 0); };
        n.setInt = [this](int64_t v) {
            state_->binAverage = v != 0;
            return HLCAM_OK;
        };
        add(n);
    }
    {
        GNode n = typed("ReverseX", 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = capaGet(HLCAM_CAPA_HORIZONTAL_MIRROR);
        n.setInt = capaSet(HLCAM_CAPA_HORIZONTAL_MIRROR);
        add(n);
        GNode m = typed("ReverseY", 2, HLCAM_ELEM_BOOLEAN);
        m.getInt = capaGet(HLCAM_CAPA_VERTICAL_MIRROR);
        m.setInt = capaSet(HLCAM_CAPA_VERTICAL_MIRROR);
        add(m);
    }
    {
        // The entries are the texts of the bit depth capability. Their order has to follow its
        // values, since capaGet and capaSet convert by position.
        GNode n = typed("PixelFormat", 2, HLCAM_ELEM_ENUMERATION, model_.capas.at(HLCAM_CAPA_BIT_DEPTH).texts);
        n.getInt = capaGet(HLCAM_CAPA_BIT_DEPTH);
        n.setInt = capaSet(HLCAM_CAPA_BIT_DEPTH);
        add(n);
    }
    {
        GNode n = typed("TestPattern", 2, HLCAM_ELEM_ENUMERATION, {"Off", "GreyDiagonalRamp", "Bars"});
        n.visibility = 1;
        n.getInt = capaGet(HLCAM_CAPA_TEST_IMAGE);
        n.setInt = capaSet(HLCAM_CAPA_TEST_IMAGE);
        add(n);
    }

    // -- Acquisition
    add(Category("AcquisitionControl", 1));
    {
        const PropDef& e = model_.props.at(HLCAM_PROP_EXPOSURE_TIME);
        // The property is kept in milliseconds and the node is in microseconds, hence the factor
        // 1000. The model decides whether clients see a float or an integer node under the same
        // name.
        if (model_.exposureNodeFloat) {
            GNode n = floatNode("ExposureTime", 2, e.min * 1000, e.max * 1000, e.def * 1000, "us");
            n.getFloat = propGet(HLCAM_PROP_EXPOSURE_TIME, 1000.0);
            n.setFloat = propSet(HLCAM_PROP_EXPOSURE_TIME, 1000.0);
            add(n);
        } else {
            // The limits are rounded inwards so that each whole number in the range is valid for
            // the property. A minimum of 0.0065 ms is 6.5 us and becomes 7, while the maximum is
            // cut down.
            GNode n = intNode("ExposureTime", 2, int64_t(std::ceil(e.min * 1000)), int64_t(e.max * 1000), 1,
                              int64_t(e.def * 1000));
            n.unit = "us";
            // Rounding matters because a stored fraction such as 0.015 has no exact binary form.
            // Truncating a product that falls just below 15 would return 14.
            n.getInt = [this] { return int64_t(std::llround(state_->prop[{HLCAM_PROP_EXPOSURE_TIME, 0}] * 1000)); };
            n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_EXPOSURE_TIME, double(v) / 1000.0, 0); };
            add(n);
        }
    }
    {
        GNode n = typed("ExposureAuto", 2, HLCAM_ELEM_ENUMERATION, {"Off", "Continuous", "Once"});
        n.getInt = capaGet(HLCAM_CAPA_AUTO_EXPOSURE);
        n.setInt = capaSet(HLCAM_CAPA_AUTO_EXPOSURE);
        add(n);
    }
    {
        GNode n = floatNode("AcquisitionFrameRate", 2, 0.1, 1000.0, 1000.0, "Hz");
        n.getFloat = propGet(HLCAM_PROP_FRAME_RATE, 1.0);
        n.setFloat = propSet(HLCAM_PROP_FRAME_RATE, 1.0);
        add(n);
        GNode c = floatNode("CurrentFrameRate", 2, 0.0, 10000.0, 0.0, "Hz");
        c.access = HLCAM_ACCESS_RO;
        c.polling = 1000;
        c.getFloat = [this] { return state_->measuredFps; };
        add(c);
    }
    {
        GNode n = typed("TriggerMode", 2, HLCAM_ELEM_ENUMERATION, {"Off", "On"});
        n.getInt = [this] { return int64_t(state_->trigger.nTgrMode != 0 ? 1 : 0); };
        // Works on a copy of the trigger settings so that edge, delay and the rest are kept. On
        // becomes mode 4 when the software source is selected and mode 1 otherwise.
        n.setInt = [this](int64_t v) {
            HLCAM_TRIGGER_ATTR t = state_->trigger;
            t.nTgrMode = v == 0 ? 0 : (state_->softwareSource ? 4 : 1);
            return SetTriggerLocked(t);
        };
        add(n);
        GNode src = typed("TriggerSource", 2, HLCAM_ELEM_ENUMERATION, {"Line0", "Software"});
        src.getInt = [this] { return int64_t(state_->softwareSource ? 1 : 0); };
        // While triggering is off the source is only remembered, and TriggerMode uses it when it
        // is switched on. While triggering is on, the mode changes at once to 4 or 1.
        src.setInt = [this](int64_t v) {
            state_->softwareSource = v != 0;
            if (state_->trigger.nTgrMode != 0) {
                HLCAM_TRIGGER_ATTR t = state_->trigger;
                t.nTgrMode = v ? 4 : 1;
                return SetTriggerLocked(t);
            }
            return HLCAM_OK;
        };
        add(src);
        add(command("TriggerSoftware", 2, [this] { return TriggerLocked(0); }));
    }
    {
        GNode n = intNode("TrigMode", 2, 0, 2, 1, 0);
        n.visibility = 1;
        // Another view of nTgrMode with three values: 0 is off, mode 4 reads as 2, and each other
        // mode reads as 1. The setter maps 2 back to 4 and 1 to mode 1.
        n.getInt = [this]() -> int64_t {
            const int m = state_->trigger.nTgrMode;
            return m == 0 ? 0 : (m == 4 ? 2 : 1);
        };
        n.setInt = [this](int64_t v) {
            HLCAM_TRIGGER_ATTR t = state_->trigger;
            t.nTgrMode = v == 0 ? 0 : (v == 2 ? 4 : 1);
            return SetTriggerLocked(t);
        };
        add(n);
        GNode edge = intNode("TrigEdge", 2, 0, 1, 1, 1);
        edge.visibility = 1;
        edge.getInt = [this] { return int64_t(state_->trigger.nEdgeMode); };
        edge.setInt = [this](int64_t v) {
            HLCAM_TRIGGER_ATTR t = state_->trigger;
            t.nEdgeMode = int(v);
            return SetTriggerLocked(t);
        };
        add(edge);
        GNode exp = intNode("TrigExpType", 2, 0, 1, 1, 0);
        exp.visibility = 1;
        exp.getInt = [this] { return int64_t(state_->trigger.nExpMode); };
        exp.setInt = [this](int64_t v) {
            HLCAM_TRIGGER_ATTR t = state_->trigger;
            t.nExpMode = int(v);
            return SetTriggerLocked(t);
        };
        add(exp);
        // Both names are bound to the single nDelayTm, so a value written through one is also read
        // through the other.
        for (const char* name : {"TrigDelay1 (us)", "TrigDelay2 (us)"}) {
            GNode d = intNode(name, 2, 0, 10000000, 1, 0);
            d.visibility = 1;
            d.unit = "us";
            d.getInt = [this] { return int64_t(state_->trigger.nDelayTm); };
            d.setInt = [this](int64_t v) {
                HLCAM_TRIGGER_ATTR t = state_->trigger;
                t.nDelayTm = int(v);
                return SetTriggerLocked(t);
            };
            add(d);
        }
    }

    // -- Analog and tone
    add(Category("AnalogControl", 1));
    {
        GNode n = floatNode("Gain", 2, 0.0, 24.0, 0.0, "dB");
        n.precision = 1;
        n.getFloat = [this] { return state_->gainDb; };
        // Stored directly, so on this path the range check in ElementSet keeps the gain within 0
        // to 24. ApplyProfileSettings clamps to the same limits.
        n.setFloat = [this](double v) {
            state_->gainDb = v;
            return HLCAM_OK;
        };
        add(n);
    }
    {
        // The gain modes of the sensor (the same setting as property 0).
        const PropDef& gm = model_.props.at(HLCAM_PROP_GLOBAL_GAIN);
        GNode n = typed("GainMode", 2, HLCAM_ELEM_ENUMERATION, gm.texts);
        n.defInt = int64_t(gm.def);
        n.getInt = [this] { return int64_t(state_->prop[{HLCAM_PROP_GLOBAL_GAIN, 0}]); };
        // The entry index is the property value itself. No minimum is added or subtracted here,
        // unlike in the nodes built on capaGet.
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_GLOBAL_GAIN, double(v), 0); };
        add(n);
    }
    {
        const PropDef& p = model_.props.at(HLCAM_PROP_OFFSET);
        GNode n = intNode("BlackLevel", 2, int64_t(p.min), int64_t(p.max), 1, int64_t(p.def));
        n.getInt = [this] { return int64_t(state_->prop[{HLCAM_PROP_OFFSET, 0}]); };
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_OFFSET, double(v), 0); };
        add(n);
    }
    {
        // The node counts in half units of the property: 200 stands for 100 and 101 for 50.5. The
        // range 64 to 255 thus corresponds to 32 to 127.5, and rounding on reading brings back the
        // same integer.
        GNode n = intNode("Gamma", 2, 64, 255, 1, 200);
        n.getInt = [this] { return int64_t(std::lround(state_->prop[{HLCAM_PROP_GAMMA, 0}] * 2)); };
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_GAMMA, double(v) / 2.0, 0); };
        add(n);
    }
    {
        GNode n = floatNode("AutoTargetGray", 2, 16, 240, 120, "");
        n.getFloat = propGet(HLCAM_PROP_TARGET, 1.0);
        n.setFloat = propSet(HLCAM_PROP_TARGET, 1.0);
        add(n);
        GNode m = floatNode("AutoMeteringRatio", 2, 1, 100, 50, "%");
        m.getFloat = [this] { return state_->meteringRatio; };
        m.setFloat = [this](double v) {
            state_->meteringRatio = v;
            return HLCAM_OK;
        };
        add(m);
    }
    {
        GNode n = typed("NegativeFilm", 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = capaGet(HLCAM_CAPA_NEGATIVE);
        n.setInt = capaSet(HLCAM_CAPA_NEGATIVE);
        add(n);
        GNode h = typed("DigitalHDR", 2, HLCAM_ELEM_BOOLEAN);
        h.getInt = [this] { return int64_t(state_->hdr ? 1 : 0); };
        h.setInt = [this](int64_t v) {
            state_->hdr = v != 0;
            return HLCAM_OK;
        };
        add(h);
    }

    // -- Corrections
    add(Category("ImageCorrection", 1));
    // One loop serves three switches. The order of names, of the values in the getter and of the
    // pointers in the setter must stay the same, or a node would switch another correction.
    for (int which = 0; which < 3; ++which) {
        static const char* names[3] = {"DSNUEnable", "PRNUEnable", "SDPCEnable"};
        GNode n = typed(names[which], 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = [this, which] {
            const bool v[3] = {state_->dsnu, state_->prnu, state_->sdpc};
            return int64_t(v[which] ? 1 : 0);
        };
        n.setInt = [this, which](int64_t v) {
            bool* f[3] = {&state_->dsnu, &state_->prnu, &state_->sdpc};
            *f[which] = v != 0;
            return HLCAM_OK;
        };
        add(n);
    }
    {
        // Cameras without the defect-pixel capability and level property of
        // the C interface (the GenICam-only models) keep both as plain values.
        GNode n = typed("DDPCEnable", 2, HLCAM_ELEM_BOOLEAN);
        // The test is needed before capaGet and capaSet are chosen, because the setter looks the
        // id up with at(), which throws for a capability the model does not list.
        if (model_.capas.count(HLCAM_CAPA_DENOISE)) {
            n.getInt = capaGet(HLCAM_CAPA_DENOISE);
            n.setInt = capaSet(HLCAM_CAPA_DENOISE);
        } else {
            n.getInt = [this] { return int64_t(state_->ddpcEnable); };
            n.setInt = [this](int64_t v) {
                state_->ddpcEnable = v != 0;
                return HLCAM_OK;
            };
        }
        add(n);
        GNode l = typed("DDPCLevel", 2, HLCAM_ELEM_ENUMERATION, {"Off", "Low", "Medium", "High"});
        l.defInt = 1;
        // The same choice for the level: a property where the model has one, otherwise a plain
        // field that accepts only the four entry indexes 0 to 3.
        if (model_.props.count(HLCAM_PROP_DEFECT_LEVEL)) {
            l.getInt = [this] { return int64_t(state_->prop[{HLCAM_PROP_DEFECT_LEVEL, 0}]); };
            l.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_DEFECT_LEVEL, double(v), 0); };
        } else {
            l.getInt = [this] { return int64_t(state_->ddpcLevel); };
            l.setInt = [this](int64_t v) {
                if (v < 0 || v > 3)
                    return HLCAM_ERR_OUT_OF_RANGE;
                state_->ddpcLevel = int(v);
                return HLCAM_OK;
            };
        }
        add(l);
    }
    // All ten commands share bumpStatus, so in the simulation they differ only by name. Running
    // one shows up as a change in the status counters.
    for (const char* name : {"DSNUGenerateAll", "DSNUSave", "DSNULoad", "PRNUGenerate", "PRNUSave",
                             "PRNUFactorySave", "PRNULoad", "DPCGenerate", "DPCSave", "DPCLoad"}) {
        GNode n = command(name, 2, bumpStatus);
        n.visibility = 1;
        add(n);
    }
    {
        GNode n = intNode("BackgroundCorrectStatus", 2, 0, 0x7FFFFFFF, 1, 0);
        n.access = HLCAM_ACCESS_RO;
        n.visibility = 1;
        n.getInt = [this] { return state_->backgroundStatus; };
        add(n);
    }
    {
        GNode n = floatNode("AverageBlackLevel", 2, 0, 4095, 100, "DN");
        n.visibility = 1;
        // The vendor property holds sixteenths, so a level of 100 is stored as 1600. Getter and
        // setter have to use the same factor.
        n.getFloat = [this] { return state_->vprop[HLCAM_VPROP_BACKGROUND_OFFSET] / 16.0; };
        n.setFloat = [this](double v) { return VendorSetLocked(HLCAM_VPROP_BACKGROUND_OFFSET, v * 16.0); };
        add(n);
        GNode k = floatNode("OverallSystemGainK", 2, 0, 100, 0.56, "DN/e");
        k.visibility = 1;
        k.precision = 3;
        // Stored in thousandths: 0.56 is kept as 560. The precision of 3 set above shows just the
        // digits that this step can hold.
        k.getFloat = [this] { return state_->vprop[HLCAM_VPROP_SYSTEM_GAIN_K] / 1000.0; };
        k.setFloat = [this](double v) { return VendorSetLocked(HLCAM_VPROP_SYSTEM_GAIN_K, v * 1000.0); };
        add(k);
    }
    {
        GNode n = typed("TimeStampEnable", 2, HLCAM_ELEM_BOOLEAN);
        n.getInt = capaGet(HLCAM_CAPA_TIME_STAMP);
        n.setInt = capaSet(HLCAM_CAPA_TIME_STAMP);
        add(n);
    }
    for (int which = 0; which < 2; ++which) {
        static const char* names[2] = {"ConfigHDRHighGainKReg", "ConfigHDRKScaleFactorReg"};
        // Pairs with names by position. The id is copied into a local before the lambdas capture
        // it, so each register node stays tied to its own property.
        static const int ids[2] = {HLCAM_VPROP_HDR_K_HIGH, HLCAM_VPROP_HDR_K_LOW};
        GNode n = typed(names[which], 2, HLCAM_ELEM_REGISTER);
        n.visibility = 2;
        n.length = 4;
        const int id = ids[which];
        // Rounds the property to a whole number and returns it most significant byte first: 560 is
        // 0x230 and gives 00, 00, 02, 30.
        n.getBytes = [this, id] {
            const uint32_t v = uint32_t(std::llround(state_->vprop[id]));
            return std::vector<uint8_t>{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        };
        // Reassembles the big-endian bytes that getBytes produces. The len passed by ElementSet is
        // the length of the node, 4, and not a size given by the caller, so the caller's buffer
        // has to hold at least four bytes.
        n.setBytes = [this, id](const uint8_t* b, int len) {
            if (len < 4)
                return HLCAM_ERR_INVALID_PARAMETER;
            const uint32_t v = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
            return VendorSetLocked(id, double(v));
        };
        add(n);
    }

    // The optional sections go in after the common ones and depend on flags of the model, so a
    // client should look a feature up and not assume that it exists.
    if (model_.lineScan)
        AddLineScanNodesLocked(t);
    if (model_.cxpFeatures)
        AddCoaXPressNodesLocked(t);
    if (model_.vantorFeatures)
        AddVantorNodesLocked(t);
    AddBrowsingNodesLocked(t);
    // Without a grabber no second tree is made here. Tree then returns null for the grabber, and
    // the element calls answer HLCAM_ERR_NOT_SUPPORTED.
    if (!model_.grabber)
        return;
    grabberTree_ = std::make_unique<GenICamTree>();
    GenICamTree& g = *grabberTree_;
    g.Add(Category("Root", 0));
    g.Add(Category("StreamControl", 1));
    for (int which = 0; which < 4; ++which) {
        static const char* names[4] = {"BufferHeight", "SegmentsPerBuffer", "ScanLength", "StreamBufferCount"};
        // StreamBufferCount, index 3, runs from 2 to 64 with a default of 8. The other three run
        // from 1 to 65535 with a default of 1.
        GNode n = intNode(names[which], 2, which == 3 ? 2 : 1, which == 3 ? 64 : 65535, 1, which == 3 ? 8 : 1);
        n.getInt = [this, which] {
            const int64_t v[4] = {state_->bufferHeight, state_->segmentsPerBuffer, state_->scanLength,
                                  state_->streamBuffers};
            return v[which];
        };
        n.setInt = [this, which](int64_t v) {
            // The pointers follow the order of names and of the values in the getter. The value is
            // stored unchecked here, since ElementSet has already compared it with the limits of
            // the node.
            int64_t* f[4] = {&state_->bufferHeight, &state_->segmentsPerBuffer, &state_->scanLength,
                             &state_->streamBuffers};
            *f[which] = v;
            return HLCAM_OK;
        };
        g.Add(n);
    }
    {
        GNode n = intNode("StreamFrameCounter", 2, 0, 0xFFFFFFFFll, 1, 0);
        n.access = HLCAM_ACCESS_RO;
        n.polling = 1000;
        n.getInt = [this] { return int64_t(state_->frameCounter); };
        g.Add(n);
    }
    AddGrabberBrowsingNodesLocked(g);
}

// Appends the line-scan section to the camera tree. BuildTreesLocked calls it only for line-scan
// models and with the mutex held. The selector nodes store the entry index in state_, not the text
// or the number the text shows.
void Device::AddLineScanNodesLocked(GenICamTree& t)
{
    auto enumNode = [&t](const char* name, std::vector<std::string> entries, std::function<int64_t()> get,
                         std::function<int(int64_t)> set) -> GNode& {
        GNode n;
        n.name = name;
        n.level = 2;
        n.type = HLCAM_ELEM_ENUMERATION;
        n.entries = std::move(entries);
        n.getInt = std::move(get);
        n.setInt = std::move(set);
        return t.Add(std::move(n));
    };
    // Turns a pointer to an int member of State into a matching getter and setter, so that the
    // plain selectors need no lambdas of their own. state_ is followed on each call, not when the
    // pair is made.
    auto field = [this](int State::*member) {
        return std::make_pair([this, member]() -> int64_t { return state_.get()->*member; },
                              [this, member](int64_t v) {
                                  state_.get()->*member = int(v);
                                  return HLCAM_OK;
                              });
    };
    GNode cat;
    cat.name = "LineScanControl";
    cat.type = HLCAM_ELEM_CATEGORY;
    cat.access = HLCAM_ACCESS_RO;
    cat.level = 1;
    t.Add(cat);
    auto op = field(&State::tdiOperation);
    // The entry order carries meaning: Area is index 1, the value that the access rule of the
    // stage nodes below compares with.
    enumNode("OperationMode", {"TDI", "Area"}, op.first, op.second);
    auto scan = field(&State::scanType);
    enumNode("DeviceScanType", {"Areascan", "Linescan"}, scan.first, scan.second);
    auto dir = field(&State::scanDirection);
    enumNode("ScanDirection", {"Forward", "Backward"}, dir.first, dir.second);
    auto readout = field(&State::readoutMode);
    enumNode("ReadoutMode", {"Normal", "HighSpeed", "HighDynamic"}, readout.first, readout.second);
    auto bin = field(&State::sensorBinning);
    enumNode("SensorBinning", {"1x1", "2x2"}, bin.first, bin.second);
    auto sel = field(&State::prnuSelector);
    enumNode("PRNUSelector", {"Factory", "User1", "User2"}, sel.first, sel.second);
    for (int which = 0; which < 2; ++which) {
        // The reference leads to the node already in the tree, so the access rule can still be
        // attached after adding. What is stored is the index: choosing 64 stages stores 2.
        GNode& stages = enumNode(which == 0 ? "TDIStagesP1" : "TDIStagesP2", {"16", "32", "64", "128", "256"},
                                 [this, which] { return int64_t(state_->tdiStages[which]); },
                                 [this, which](int64_t v) {
                                     state_->tdiStages[which] = int(v);
                                     return HLCAM_OK;
                                 });
        // Area mode reads the sensor without time delay integration: the
        // stage counts are then read-only.
        stages.accessNow = [this] { return state_->tdiOperation == 1 ? HLCAM_ACCESS_RO : HLCAM_ACCESS_RW; };
    }
    auto analog = field(&State::analogGain);
    enumNode("AnalogGain", {"x1", "x2", "x4"}, analog.first, analog.second);
    auto digital = field(&State::digitalGain);
    enumNode("DigitalGain", {"x1", "x2", "x4", "x8"}, digital.first, digital.second);
    {
        GNode n;
        n.name = "AcquisitionLineRate";
        n.level = 2;
        n.type = HLCAM_ELEM_FLOAT;
        n.unit = "Hz";
        n.minFloat = 1000.0;
        n.maxFloat = 200000.0;
        n.defFloat = 20000.0;
        n.getFloat = [this] { return state_->lineRate; };
        n.setFloat = [this](double v) {
            state_->lineRate = v;
            return HLCAM_OK;
        };
        t.Add(std::move(n));
    }
    {
        GNode n;
        n.name = "CoolOperationTemperature";
        n.level = 2;
        n.type = HLCAM_ELEM_INTEGER;
        n.minInt = -20;
        n.maxInt = 30;
        n.incInt = 1;
        n.defInt = 10;
        // Reads the target temperature in effect, rounded to whole degrees. Writing goes to the
        // same property as DeviceTemperatureTarget, so the two nodes influence each other.
        n.getInt = [this] { return int64_t(std::lround(TargetTemperatureLocked())); };
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_TEMPERATURE_CONTROL, double(v), 0); };
        t.Add(std::move(n));
    }
    for (int which = 0; which < 2; ++which) {
        GNode n;
        n.name = which == 0 ? "DSNUStatus" : "PRNUStatus";
        n.level = 2;
        n.type = HLCAM_ELEM_INTEGER;
        n.access = HLCAM_ACCESS_RO;
        n.maxInt = 0x7FFFFFFF;
        // These are the counters raised by bumpStatus. A client compares two readings to notice
        // that a correction command has run.
        n.getInt = [this, which] { return which == 0 ? state_->dsnuStatus : state_->prnuStatus; };
        t.Add(std::move(n));
    }
}

// Returns null both for an unknown device number and for a tree that was not built, and callers
// must test for it. The element methods come here before taking mutex_, so the trees must be
// complete before the first element call and stay in place while one runs.
GenICamTree* Device::Tree(int device) const
{
    if (device == HLXML_DEVICE_CAMERA)
        return cameraTree_.get();
    if (device == HLXML_DEVICE_GRABBER)
        return grabberTree_.get();
    return nullptr;
}

// Separates a null name, which is an invalid parameter, from a missing tree or an unknown name,
// which are both unsupported. The node stays owned by the tree, and callers may use it only after
// HLCAM_OK.
int Device::FindNode(const char* name, int device, const GNode*& node) const
{
    if (!name)
        return HLCAM_ERR_INVALID_PARAMETER;
    GenICamTree* tree = Tree(device);
    if (!tree)
        return HLCAM_ERR_NOT_SUPPORTED;
    node = tree->Find(name);
    return node ? HLCAM_OK : HLCAM_ERR_NOT_SUPPORTED;
}

int Device::ElementAttr(HLCAM_ELEMENT& e, const char* name, int device)
{
    const GNode* node = nullptr;
    if (const int r = FindNode(name, device, node); r != HLCAM_OK)
        return r;
    std::lock_guard<std::mutex> lock(mutex_);
    FillElement(*node, e);
    // When no name is set, it is pointed at the text inside the tree. The caller must not free it,
    // and it is valid only as long as the tree exists.
    if (!e.pName)
        e.pName = node->name.c_str();
    return HLCAM_OK;
}

// Steps through a tree in index order: given one name, it describes the node that follows. To list
// everything, start with Root and pass each returned name back in until HLCAM_ERR_NO_MORE. An
// unknown name gives HLCAM_ERR_NOT_SUPPORTED instead, so a typing error is not mistaken for the
// end.
int Device::ElementNext(HLCAM_ELEMENT& e, const char* name, int device)
{
    if (!name)
        return HLCAM_ERR_INVALID_PARAMETER;
    GenICamTree* tree = Tree(device);
    if (!tree)
        return HLCAM_ERR_NOT_SUPPORTED;
    const int i = tree->IndexOf(name);
    if (i < 0)
        return HLCAM_ERR_NOT_SUPPORTED;
    if (i + 1 >= tree->Size())
        return HLCAM_ERR_NO_MORE;
    const GNode& node = tree->At(i + 1);
    std::lock_guard<std::mutex> lock(mutex_);
    FillElement(node, e);
    e.pName = node.name.c_str();
    return HLCAM_OK;
}

// Reads the element named by e.pName. Strings and registers are copied to the caller's pData,
// which must be set beforehand, while the other types are returned in vValue.
int Device::ElementGet(HLCAM_ELEMENT& e, int device)
{
    const GNode* node = nullptr;
    if (const int r = FindNode(e.pName, device, node); r != HLCAM_OK)
        return r;
    std::lock_guard<std::mutex> lock(mutex_);
    switch (node->type) {
    case HLCAM_ELEM_STRING: {
        if (!e.pData)
            return HLCAM_ERR_INVALID_PARAMETER;
        const std::string v = node->getString ? node->getString() : std::string();
        // Longer texts are cut to maxLength and always terminated. The size of the buffer is not
        // passed in, so it must hold maxLength + 1 bytes, which is 64 for nodes made by
        // stringNode.
        const size_t n = std::min(v.size(), size_t(node->maxLength));
        std::memcpy(e.pData, v.data(), n);
        e.pData[n] = '\0';
        break;
    }
    case HLCAM_ELEM_REGISTER: {
        if (!e.pData)
            return HLCAM_ERR_INVALID_PARAMETER;
        const std::vector<uint8_t> bytes = node->getBytes ? node->getBytes() : std::vector<uint8_t>();
        // Copies no more than the node's length, and less if the getter returns fewer bytes. The
        // caller learns the length from the attributes and provides a buffer to match.
        std::memcpy(e.pData, bytes.data(), std::min(bytes.size(), size_t(node->length)));
        break;
    }
    case HLCAM_ELEM_FLOAT:
        e.vValue.d = node->getFloat ? node->getFloat() : 0.0;
        break;
    // Neither type has a value to read, so the result is a defined 0 and not whatever the caller
    // left in the structure.
    case HLCAM_ELEM_COMMAND:
    case HLCAM_ELEM_CATEGORY:
        e.vValue.n = 0;
        break;
    // Integers, booleans and enumerations all travel as a 64-bit integer. For an enumeration this
    // is the entry index.
    default:
        e.vValue.n = node->getInt ? node->getInt() : 0;
        break;
    }
    // Here the type is a result: it tells the caller whether to look at vValue.d, vValue.n or
    // pData.
    e.nType = node->type;
    return HLCAM_OK;
}

// Checks access and range first and then runs the node's setter, so the setters can rely on a
// value within limits. A node that lacks the setter for its type answers HLCAM_ERR_ACCESS.
int Device::ElementSet(HLCAM_ELEMENT& e, int device)
{
    const GNode* node = nullptr;
    if (const int found = FindNode(e.pName, device, node); found != HLCAM_OK)
        return found;
    int r = HLCAM_ERR_ACCESS;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Access can change with the state, as it does for the stage counts in area mode, so it is
        // determined under the same lock that covers the write.
        const int access = node->Access();
        if (access != HLCAM_ACCESS_RW && access != HLCAM_ACCESS_WO)
            return HLCAM_ERR_ACCESS;
        // Here the type is an input: HLCAM_ELEM_FLOAT means that the caller filled vValue.d. With
        // another type vValue.n is used.
        const bool givenFloat = e.nType == HLCAM_ELEM_FLOAT;
        switch (node->type) {
        case HLCAM_ELEM_INTEGER:
        case HLCAM_ELEM_BOOLEAN:
        case HLCAM_ELEM_ENUMERATION: {
            // An integer node also takes a floating value and drops the fraction, so 12.9 is set
            // as 12. For booleans and enumerations a floating value is refused, because a fraction
            // has no meaning there.
            if (!givenFloat || node->type == HLCAM_ELEM_INTEGER) {
                const int64_t v = givenFloat ? int64_t(e.vValue.d) : e.vValue.n;
                // The fixed limits apply unless the node computes its own, as Width and OffsetX
                // do. Both ends are allowed values.
                int64_t lo = node->minInt, hi = node->maxInt;
                if (node->dynamicRange)
                    node->dynamicRange(lo, hi);
                if (v < lo || v > hi)
                    return HLCAM_ERR_OUT_OF_RANGE;
                r = node->setInt ? node->setInt(v) : HLCAM_ERR_ACCESS;
            } else {
                return HLCAM_ERR_INVALID_PARAMETER;
            }
            break;
        }
        case HLCAM_ELEM_FLOAT: {
            const double v = givenFloat ? e.vValue.d : double(e.vValue.n);
            // The finite test is needed for NaN: it compares false with both limits and would
            // otherwise pass as within range.
            if (!std::isfinite(v) || v < node->minFloat || v > node->maxFloat)
                return HLCAM_ERR_OUT_OF_RANGE;
            r = node->setFloat ? node->setFloat(v) : HLCAM_ERR_ACCESS;
            break;
        }
        case HLCAM_ELEM_COMMAND:
            r = node->execute ? node->execute() : HLCAM_ERR_ACCESS;
            break;
        case HLCAM_ELEM_REGISTER:
            if (!e.pData)
                return HLCAM_ERR_INVALID_PARAMETER;
            r = node->setBytes ? node->setBytes(reinterpret_cast<const uint8_t*>(e.pData), node->length)
                               : HLCAM_ERR_ACCESS;
            break;
        default:
            return HLCAM_ERR_ACCESS;
        }
    }
    // Done after the lock is released, so that a woken thread can take the mutex at once. It is
    // reached after each setter or command call, whatever its result, but not by the early returns
    // above.
    frameCv_.notify_all(); // a trigger setting may have changed
    return r;
}

} // namespace hlcam
