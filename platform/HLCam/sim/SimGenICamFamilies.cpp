// Device: the features of the CoaXPress cameras that their camera classes
// read besides the line-scan ones: trigger and trigger output on the
// acquisition features, the region on the ROI features, exposure in
// microseconds on "AcquisitionExpTime", binning factors, the cooling target,
// correction modes and device controls.
#include "Device.h"
#include "DeviceState.h"
#include "HLCamIds.h"

#include <cmath>

namespace hlcam {

// Builds the nodes in two ways. Those made by "stored" keep a number in cxpValues that stands for
// itself; the others translate to and from the camera's trigger, property and correction state, so
// a change made elsewhere shows up in the node. The model must define the exposure-time and
// temperature-control properties, because props.at throws when one is missing.
void Device::AddCoaXPressNodesLocked(GenICamTree& t)
{
    State& s = *state_;
    // Common part of the integer, boolean and enumeration nodes; only integers get a step of 1,
    // the other types get 0.
    auto node = [](const char* name, int type, int64_t min, int64_t max, int64_t def) {
        GNode n;
        n.name = name;
        n.level = 2;
        n.visibility = 1;
        n.type = type;
        n.minInt = min;
        n.maxInt = max;
        n.incInt = type == HLCAM_ELEM_INTEGER ? 1 : 0;
        n.defInt = def;
        return n;
    };
    // A feature kept as a plain value of the camera.
    auto stored = [this, &s, &t, node](const char* name, int type, int64_t min, int64_t max, int64_t def,
                                        std::vector<std::string> entries = {}) {
        // Writes the default into the state at once, so building the tree again discards what was
        // stored before.
        s.cxpValues[name] = def;
        GNode n = node(name, type, min, max, def);
        n.entries = std::move(entries);
        // The functions below outlive this call, so they hold their own copy of the name and reach
        // the state through this, not through the local references s and t.
        const std::string key = name;
        n.getInt = [this, key] { return state_->cxpValues[key]; };
        n.setInt = [this, key](int64_t v) {
            state_->cxpValues[key] = v;
            return HLCAM_OK;
        };
        t.Add(n);
    };
    GNode category;
    category.name = "CoaXPressControl";
    category.type = HLCAM_ELEM_CATEGORY;
    category.access = HLCAM_ACCESS_RO;
    category.level = 1;
    t.Add(category);

    // Trigger: "AcquisitionTrigMode" 0 free run, 1 hardware, 2 software.
    {
        GNode n = node("AcquisitionTrigMode", HLCAM_ELEM_INTEGER, 0, 2, 0);
        n.getInt = [this]() -> int64_t {
            const int m = state_->trigger.nTgrMode;
            // Camera mode 4 reads as 2 and any other mode but 0 reads as 1. The mapping loses
            // detail: writing 1 back sets camera mode 1, whichever mode was read.
            return m == 0 ? 0 : (m == 4 ? 2 : 1);
        };
        n.setInt = [this](int64_t v) {
            // Changes one field in a copy and hands over the whole set, so the other trigger
            // settings are kept and SetTriggerLocked decides the result.
            HLCAM_TRIGGER_ATTR tr = state_->trigger;
            tr.nTgrMode = v == 0 ? 0 : (v == 2 ? 4 : 1);
            return SetTriggerLocked(tr);
        };
        t.Add(n);
        GNode d = node("TrigDelay", HLCAM_ELEM_INTEGER, 0, 10000000, 0);
        d.getInt = [this] { return int64_t(state_->trigger.nDelayTm); };
        d.setInt = [this](int64_t v) {
            HLCAM_TRIGGER_ATTR tr = state_->trigger;
            tr.nDelayTm = int(v);
            return SetTriggerLocked(tr);
        };
        t.Add(d);
    }
    // Trigger output.
    for (int which = 0; which < 5; ++which) {
        static const char* names[5] = {"TrigOutputPort", "TrigOutputKind", "TrigOutputEdge", "TrigOutputDelay",
                                       "TrigOutputWidth"};
        // The upper limits, in the order of the names above and of the member table below; the
        // three must be changed together.
        static const int64_t max[5] = {1, 6, 1, 10000000, 10000000};
        GNode n = node(names[which], HLCAM_ELEM_INTEGER, 0, max[which], 0);
        // Returns a reference to the member that belongs to this node, so one helper serves both
        // reading and writing. The table holds addresses inside the argument and is therefore
        // built on each call.
        auto field = [which](HLCAM_TRGOUT_ATTR& o) -> int& {
            int* f[5] = {&o.nTgrOutPort, &o.nTgrOutMode, &o.nEdgeMode, &o.nDelayTm, &o.nWidth};
            return *f[which];
        };
        n.getInt = [this, field] { return int64_t(field(state_->triggerOut)); };
        n.setInt = [this, field](int64_t v) {
            field(state_->triggerOut) = int(v);
            return HLCAM_OK;
        };
        t.Add(n);
    }
    // Region of the line-scan sensor.
    stored("ROIOffsetX", HLCAM_ELEM_INTEGER, 0, model_.sensorWidth - 1, 0);
    stored("ROIOffsetY", HLCAM_ELEM_INTEGER, 0, model_.sensorHeight - 1, 0);
    // Sizes start at 1 and offsets end one short of the sensor: for a width of 4096 the offset
    // runs from 0 to 4095. The default is the full sensor.
    stored("ROIWidth", HLCAM_ELEM_INTEGER, 1, model_.sensorWidth, model_.sensorWidth);
    stored("ROIHeight", HLCAM_ELEM_INTEGER, 1, model_.sensorHeight, model_.sensorHeight);
    // Exposure in microseconds.
    {
        const PropDef& e = model_.props.at(HLCAM_PROP_EXPOSURE_TIME);
        // The property is in milliseconds. The minimum is rounded up so that the node never offers
        // less than the camera allows: 0.0105 ms becomes 11 us, not 10. The maximum is cut down
        // for the same reason.
        GNode n = node("AcquisitionExpTime", HLCAM_ELEM_INTEGER, int64_t(std::ceil(e.min * 1000)),
                       int64_t(e.max * 1000), int64_t(e.def * 1000));
        n.unit = "us";
        // Rounds instead of truncating, so a product that comes out as 19.999999 reads as 20.
        n.getInt = [this] { return int64_t(std::llround(state_->prop[{HLCAM_PROP_EXPOSURE_TIME, 0}] * 1000)); };
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_EXPOSURE_TIME, double(v) / 1000.0, 0); };
        t.Add(n);
    }
    // The stored value is an index into the texts, not the factor: 2 stands for a binning of 4.
    stored("BinningHorizontal", HLCAM_ELEM_ENUMERATION, 0, 2, 0, {"1", "2", "4"});
    stored("BinningVertical", HLCAM_ELEM_ENUMERATION, 0, 2, 0, {"1", "2", "4"});
    {
        GNode n = node("BinningType", HLCAM_ELEM_ENUMERATION, 0, 1, 0);
        n.entries = {"Sum", "Average"};
        n.getInt = [this] { return int64_t(state_->binAverage ? 1 : 0); };
        n.setInt = [this](int64_t v) {
            state_->binAverage = v != 0;
            return HLCAM_OK;
        };
        t.Add(n);
    }
    // Cooling target (read back on "CoolOperationTemperature").
    {
        const PropDef& p = model_.props.at(HLCAM_PROP_TEMPERATURE_CONTROL);
        // Built by hand because the helper takes integer limits, while this node needs the
        // property's float range.
        GNode set;
        set.name = "SetSensorTemperature";
        set.level = 2;
        set.type = HLCAM_ELEM_FLOAT;
        set.minFloat = p.min;
        set.maxFloat = p.max;
        set.defFloat = p.def;
        set.unit = "C";
        set.getFloat = [this] { return state_->prop[{HLCAM_PROP_TEMPERATURE_CONTROL, 0}]; };
        set.setFloat = [this](double v) { return PropSetLocked(HLCAM_PROP_TEMPERATURE_CONTROL, v, 0); };
        t.Add(set);
    }
    // Corrections.
    for (const char* name : {"DSNUMode", "PRNUMode"}) {
        // The first letter tells the two names apart. It is tested once here, and the functions
        // keep only the flag; a third name in the list would need another test.
        const bool dsnu = name[0] == 'D';
        GNode n = node(name, HLCAM_ELEM_BOOLEAN, 0, 1, 1);
        n.getInt = [this, dsnu] { return int64_t((dsnu ? state_->dsnu : state_->prnu) ? 1 : 0); };
        n.setInt = [this, dsnu](int64_t v) {
            (dsnu ? state_->dsnu : state_->prnu) = v != 0;
            return HLCAM_OK;
        };
        t.Add(n);
    }
    // Kept apart from "DPCLevel", which works on the defect-level property: writing one does not
    // change the other here.
    stored("DPCMode", HLCAM_ELEM_BOOLEAN, 0, 1, 1);
    {
        GNode n = node("DPCLevel", HLCAM_ELEM_ENUMERATION, 0, 3, 1);
        n.entries = {"Off", "Low", "Medium", "High"};
        n.getInt = [this] { return int64_t(state_->prop[{HLCAM_PROP_DEFECT_LEVEL, 0}]); };
        // The index of the entry is itself the property's value, so "Medium" is passed on as 2.0.
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_DEFECT_LEVEL, double(v), 0); };
        t.Add(n);
    }
    // Device controls.
    stored("DeviceLED", HLCAM_ELEM_BOOLEAN, 0, 1, 1);
    stored("AntiDew", HLCAM_ELEM_BOOLEAN, 0, 1, 0);
    stored("FanOperationMode", HLCAM_ELEM_ENUMERATION, 0, 1, 0, {"Auto", "Manual"});
    // Stored independently of "FanOperationMode"; a duty written in "Auto" is kept and reads back
    // unchanged.
    stored("FanDutyFactor", HLCAM_ELEM_INTEGER, 0, 100, 100);
    stored("LUTEnable", HLCAM_ELEM_BOOLEAN, 0, 1, 0);
}

} // namespace hlcam
