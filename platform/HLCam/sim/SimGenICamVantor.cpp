// Device: the features of the Vantor 23 V2 that its camera class reads
// besides the common GenICam ones: gain in two stages behind "GainSelector"
// (an analog linear factor up to 23.27 and a digital step of 6 dB each) with
// the total in "GainDecibel", automatic gain, and automatic exposure with
// "ExposureAuto" ordered Off, Once, Continuous, a pulse for the one-shot, a
// busy status and the longest automatic exposure in microseconds; the
// resolutions by name ("Resolution") and by index ("SensorBinning"); the
// colour features: grey mode ("ColorMode"), automatic white balance
// ("BalanceWhiteAuto" behind "BalanceWhiteEnable", over the region of
// "BalanceWhiteOffsetX" ... "BalanceWhiteHeight" at its entry "Preset") and
// the channel gains ("BalanceRatio" of the channel that
// "BalanceRatioSelector" chooses).
#include "Device.h"
#include "DeviceState.h"
#include "HLCamIds.h"

#include <algorithm>
#include <cmath>

namespace hlcam {
namespace {

constexpr double kAnalogLimit = 23.27; // linear factor of the analog stage
constexpr int kDigitalSteps = 4;       // 6 dB each

GNode Feature(const char* name, int type, std::vector<std::string> entries = {})
{
    GNode n;
    n.name = name;
    n.level = 2;
    n.type = type;
    n.entries = std::move(entries);
    return n;
}

} // namespace

void Device::AddVantorNodesLocked(GenICamTree& t)
{
    State& s = *state_;
    s.vantorValues["GainSelector"] = 0;
    s.vantorValues["AnalogGain"] = 1.0;
    s.vantorValues["DigitalGain"] = 0;
    s.vantorValues["GainAuto"] = 0;
    s.vantorValues["ExposureAutoOncePulse"] = 0;
    auto value = [this](const char* key) -> double& { return state_->vantorValues[key]; };
    // The total gain drives the simulated sensor.
    auto applyGain = [this, value] {
        state_->gainDb = 20.0 * std::log10(value("AnalogGain")) + 6.0 * value("DigitalGain");
    };

    {
        GNode n = Feature("GainSelector", HLCAM_ELEM_ENUMERATION, {"AnalogAll", "DigitalAll"});
        n.getInt = [value] { return int64_t(value("GainSelector")); };
        n.setInt = [value](int64_t v) {
            value("GainSelector") = double(v);
            return HLCAM_OK;
        };
        t.Put(n);
    }
    {
        // The stage chosen by "GainSelector".
        GNode n = Feature("Gain", HLCAM_ELEM_FLOAT);
        n.unit = "";
        n.minFloat = 0.0;
        n.maxFloat = kAnalogLimit;
        n.defFloat = 1.0;
        n.precision = 3;
        n.getFloat = [value] { return value("GainSelector") == 0 ? value("AnalogGain") : value("DigitalGain"); };
        n.setFloat = [value, applyGain](double v) {
            if (value("GainSelector") == 0)
                value("AnalogGain") = std::min(kAnalogLimit, std::max(1.0, v));
            else
                value("DigitalGain") = std::min(double(kDigitalSteps), std::max(0.0, std::round(v)));
            applyGain();
            return HLCAM_OK;
        };
        t.Put(n);
    }
    {
        GNode n = Feature("GainDecibel", HLCAM_ELEM_FLOAT);
        n.access = HLCAM_ACCESS_RO;
        n.unit = "dB";
        n.minFloat = 0.0;
        n.maxFloat = 20.0 * std::log10(kAnalogLimit) + 6.0 * kDigitalSteps;
        n.precision = 1;
        n.getFloat = [value] { return 20.0 * std::log10(value("AnalogGain")) + 6.0 * value("DigitalGain"); };
        t.Put(n);
    }
    {
        GNode n = Feature("GainAuto", HLCAM_ELEM_ENUMERATION, {"Off", "Continuous"});
        n.getInt = [value] { return int64_t(value("GainAuto")); };
        n.setInt = [value](int64_t v) {
            value("GainAuto") = double(v);
            return HLCAM_OK;
        };
        t.Put(n);
    }
    {
        // Entries Off, Once, Continuous over the camera's automatic
        // exposure (capability 3: 1 continuous, 2 one-shot).
        GNode n = Feature("ExposureAuto", HLCAM_ELEM_ENUMERATION, {"Off", "Once", "Continuous"});
        n.getInt = [this]() -> int64_t {
            const int ae = state_->capa[HLCAM_CAPA_AUTO_EXPOSURE];
            return ae == 1 ? 2 : (ae == 2 ? 1 : 0);
        };
        n.setInt = [this](int64_t v) { return CapaSetLocked(HLCAM_CAPA_AUTO_EXPOSURE, v == 2 ? 1 : (v == 1 ? 2 : 0)); };
        t.Put(n);
    }
    {
        GNode n = Feature("ExposureAutoOncePulse", HLCAM_ELEM_INTEGER);
        n.maxInt = 1;
        n.incInt = 1;
        n.getInt = [value] { return int64_t(value("ExposureAutoOncePulse")); };
        n.setInt = [value](int64_t v) {
            value("ExposureAutoOncePulse") = double(v);
            return HLCAM_OK;
        };
        t.Put(n);
    }
    {
        GNode n = Feature("ExposureAutoStatus", HLCAM_ELEM_INTEGER);
        n.access = HLCAM_ACCESS_RO;
        n.maxInt = 1;
        n.incInt = 1;
        n.getInt = [this] { return int64_t(state_->capa[HLCAM_CAPA_AUTO_EXPOSURE_STATUS]); };
        t.Put(n);
    }
    {
        // The longest automatic exposure, on the camera's exposure limit (ms).
        GNode n = Feature("ExposureAutoMaxTime", HLCAM_ELEM_INTEGER);
        n.unit = "us";
        n.minInt = 1000;
        n.maxInt = 1000000;
        n.incInt = 1;
        n.defInt = 500000;
        n.getInt = [this] { return int64_t(std::llround(state_->prop[{HLCAM_PROP_MAX_EXPOSURE_TIME, 0}] * 1000.0)); };
        n.setInt = [this](int64_t v) { return PropSetLocked(HLCAM_PROP_MAX_EXPOSURE_TIME, double(v) / 1000.0, 0); };
        t.Put(n);
    }
    if (model_.colour) {
        {
            GNode n = Feature("ColorMode", HLCAM_ELEM_BOOLEAN);
            n.getInt = [this] { return int64_t(state_->capa[HLCAM_CAPA_GRAY]); };
            n.setInt = [this](int64_t v) { return CapaSetLocked(HLCAM_CAPA_GRAY, v != 0 ? 1 : 0); };
            t.Put(n);
        }
        s.vantorValues["BalanceWhiteEnable"] = 1;
        s.vantorValues["BalanceRatioSelector"] = 0;
        {
            GNode n = Feature("BalanceWhiteEnable", HLCAM_ELEM_BOOLEAN);
            n.getInt = [value] { return int64_t(value("BalanceWhiteEnable")); };
            n.setInt = [value](int64_t v) {
                value("BalanceWhiteEnable") = v != 0 ? 1 : 0;
                return HLCAM_OK;
            };
            t.Put(n);
        }
        {
            // Continuous automatic white balance is capability 6 at 2;
            // "Preset" is the same measured over the white-balance region
            // (the calculation region of type 0, enabled).
            GNode n = Feature("BalanceWhiteAuto", HLCAM_ELEM_ENUMERATION, {"Off", "Continuous", "Preset"});
            n.getInt = [this]() -> int64_t {
                if (state_->capa[HLCAM_CAPA_AUTO_WHITE_BALANCE] == 0)
                    return 0;
                return state_->calc[0].bEnable ? 2 : 1;
            };
            n.setInt = [this](int64_t v) {
                if (v < 0 || v > 2)
                    return HLCAM_ERR_OUT_OF_RANGE;
                state_->calc[0].bEnable = v == 2 ? 1 : 0;
                return CapaSetLocked(HLCAM_CAPA_AUTO_WHITE_BALANCE, v != 0 ? 2 : 0);
            };
            t.Put(n);
        }
        // The white-balance region in pixels of the frame, in steps of 4.
        const struct
        {
            const char* name;
            int HLCAM_CALC_ROI_ATTR::*field;
            bool size;
        } region[] = {{"BalanceWhiteOffsetX", &HLCAM_CALC_ROI_ATTR::nHOffset, false},
                      {"BalanceWhiteOffsetY", &HLCAM_CALC_ROI_ATTR::nVOffset, false},
                      {"BalanceWhiteWidth", &HLCAM_CALC_ROI_ATTR::nWidth, true},
                      {"BalanceWhiteHeight", &HLCAM_CALC_ROI_ATTR::nHeight, true}};
        for (const auto& r : region) {
            GNode n = Feature(r.name, HLCAM_ELEM_INTEGER);
            n.minInt = r.size ? 4 : 0;
            n.maxInt = std::max(model_.sensorWidth, model_.sensorHeight);
            n.incInt = 4;
            n.defInt = r.size ? 256 : 0;
            const auto field = r.field;
            n.getInt = [this, field] { return int64_t(state_->calc[0].*field); };
            n.setInt = [this, field, n](int64_t v) {
                if (v < n.minInt || v > n.maxInt)
                    return HLCAM_ERR_OUT_OF_RANGE;
                state_->calc[0].*field = int(v - v % 4);
                return HLCAM_OK;
            };
            t.Put(n);
        }
        {
            // Starts the balance over the region again: it runs anyway.
            GNode n = Feature("ResetPresetBalanceWhitePulse", HLCAM_ELEM_INTEGER);
            n.maxInt = 1;
            n.incInt = 1;
            n.getInt = [] { return int64_t(0); };
            n.setInt = [](int64_t) { return HLCAM_OK; };
            t.Put(n);
        }
        {
            GNode n = Feature("BalanceRatioSelector", HLCAM_ELEM_ENUMERATION, {"Red", "Green", "Blue"});
            n.getInt = [value] { return int64_t(value("BalanceRatioSelector")); };
            n.setInt = [value](int64_t v) {
                if (v < 0 || v > 2)
                    return HLCAM_ERR_OUT_OF_RANGE;
                value("BalanceRatioSelector") = double(v);
                return HLCAM_OK;
            };
            t.Put(n);
        }
        {
            // Channel gain (property 12) of channel selector + 1.
            const PropDef& gain = model_.props.at(HLCAM_PROP_CHANNEL_GAIN);
            GNode n = Feature("BalanceRatio", HLCAM_ELEM_INTEGER);
            n.minInt = int64_t(gain.min);
            n.maxInt = int64_t(gain.max);
            n.incInt = 1;
            n.defInt = int64_t(gain.def);
            n.getInt = [this, value] {
                return int64_t(std::llround(state_->prop[{HLCAM_PROP_CHANNEL_GAIN, int(value("BalanceRatioSelector")) + 1}]));
            };
            n.setInt = [this, value](int64_t v) {
                return PropSetLocked(HLCAM_PROP_CHANNEL_GAIN, double(v), int(value("BalanceRatioSelector")) + 1);
            };
            t.Put(n);
        }
    }
    auto resolution = model_.capas.find(HLCAM_CAPA_RESOLUTION);
    if (resolution != model_.capas.end()) {
        // The resolutions by name, and the chosen one's index in "SensorBinning".
        for (const char* name : {"Resolution", "SensorBinning"}) {
            GNode n = Feature(name, HLCAM_ELEM_ENUMERATION, resolution->second.texts);
            n.getInt = [this] { return int64_t(state_->capa[HLCAM_CAPA_RESOLUTION]); };
            n.setInt = [this](int64_t v) { return CapaSetLocked(HLCAM_CAPA_RESOLUTION, int(v)); };
            t.Put(n);
        }
    }
    applyGain();
}

} // namespace hlcam
