// The rest of the maker's range: one simulated camera per product id that
// the camera access layer tells apart. Each is a copy of a base model of the
// same kind (USB scientific, USB colour, CameraLink, GigE Vision, CoaXPress
// area scan, CoaXPress TDI line scan) with its own identity and the few
// settings that set the model apart.
#include "CameraModel.h"

#include "HLCamIds.h"

namespace hlcam {
namespace {

// The kind of base model a variant is copied from.
enum Base { UsbMono, UsbColour, RollingScan, CameraLink, GigE, CxpArea, CxpTdi };

struct Variant {
    const char* key;
    const char* name;
    Base base;
    int productId;
    bool genicam; // driven through GenICam features although on USB
};

// Keys are the lower-case names; a second product id of one model gets the
// id appended.
const Variant kVariants[] = {
    // USB scientific cameras.
    {"pemba14", "Pemba 14", UsbMono, 0xE425, false},
    {"pemba14lt", "Pemba 14 LT", UsbMono, 0xE424, false},
    {"orvek520bsiv2", "Orvek 520 BSI V2", UsbMono, 0xE408, false},
    {"orvekzd520bsi", "Orvek ZD 520 BSI", RollingScan, 0xE420, false},
    {"zd520bsia1", "ZD 520 BSI A1", RollingScan, 0xE444, false},
    {"orvek520d", "Orvek 520 D", UsbMono, 0xE404, false},
    {"orvek520dcx100", "Orvek 520 DC X100", UsbColour, 0xEC03, false},
    {"orvek521d", "Orvek 521 D", UsbMono, 0xE005, false},
    {"orvek307d", "Orvek 307 D", UsbMono, 0xE007, false},
    {"orvekzd880bsi", "Orvek ZD 880 BSI", UsbMono, 0xE41B, false},
    {"zd880bsia1", "ZD 880 BSI A1", UsbMono, 0xE442, false},
    {"zg880ss", "ZG 880 SS", UsbMono, 0xE441, false},
    {"orvek880bsi", "Orvek 880 BSI", UsbMono, 0xE413, false},
    {"orvek880v2", "Orvek 880 V2", UsbMono, 0xE412, false},
    {"orvek990", "Orvek 990", UsbMono, 0xE417, false},
    {"orvek990bsi", "Orvek 990 BSI", UsbMono, 0xE411, false},
    {"orvek73", "Orvek 73", UsbMono, 0xE406, false},
    {"orvek73v2", "Orvek 73 V2", UsbMono, 0xE40F, false},
    {"orvekzd73", "Orvek ZD 73", UsbMono, 0xE41F, false},
    {"zd73a1", "ZD 73 A1", UsbMono, 0xE443, false},
    {"kr32bw", "KR32 BW", UsbMono, 0xE40D, false},
    {"kr38bw", "KR38 BW", UsbMono, 0xE423, false},
    {"talsi18", "Talsi 18", UsbMono, 0xE436, false},
    {"talsi19", "Talsi 19", UsbMono, 0xE437, false},
    {"kr14bw", "KR14 BW", UsbMono, 0xE422, false},
    {"kr14bwlt", "KR14 BW LT", UsbMono, 0xE426, false},
    {"talsi12", "Talsi 12", UsbMono, 0xE435, false},
    // CameraLink cameras of the USB family.
    {"pw8812mcl", "PW8812M-CL", CameraLink, 0xE00D, false},
    {"pwc613mcl", "PWC613M-CL", CameraLink, 0xE41C, false},
    {"pwc613mcl_e41d", "PWC613M-CL", CameraLink, 0xE41D, false},
    // USB cameras driven through GenICam features.
    {"talsi4518uc", "Talsi 4518 UC", UsbMono, 0xC801, true},
    {"talsi4518um", "Talsi 4518 UM", UsbMono, 0xC009, true},
    {"talsi4507uc", "Talsi 4507 UC", UsbMono, 0xC802, true},
    {"talsi4507um", "Talsi 4507 UM", UsbMono, 0xC00A, true},
    {"vantor23v2", "Vantor 23 V2", UsbColour, 0xEC0C, true},
    {"pemba7302ltusb", "Pemba 7302 LT USB", UsbMono, 0xE00E, true},
    // GigE Vision cameras.
    {"pemba7308", "Pemba 7308", GigE, 0xE429, false},
    {"pemba7304", "Pemba 7304", GigE, 0xE42E, false},
    {"talsi4518c", "Talsi 4518 C", GigE, 0xCC01, false},
    {"talsi4518m", "Talsi 4518 M", GigE, 0xC401, false},
    {"talsi4507c", "Talsi 4507 C", GigE, 0xCC02, false},
    {"talsi4507m", "Talsi 4507 M", GigE, 0xC402, false},
    {"talsiuv", "Talsi UV", GigE, 0xC00C, false},
    {"kr38bwa1", "KR38 BW A1", GigE, 0x6406, false},
    {"orvek880gige", "Orvek 880 GigE", GigE, 0xE439, false},
    {"ze212bp", "ZE212 BP", GigE, 0x2001, false},
    {"ze213bp", "ZE213 BP", GigE, 0x2002, false},
    {"zd3ktdiv2gige", "ZD3KTDI V2 GigE", GigE, 0x6410, false},
    {"zd4ktdigige", "ZD4KTDI GigE", GigE, 0x6411, false},
    {"ze812zg", "ZE812 ZG", GigE, 0x8A0100, false},
    {"orvek73lt", "Orvek 73 LT", GigE, 0x6001, false},
    // CoaXPress area-scan cameras.
    {"orvek3150", "Orvek 3150", CxpArea, 0xE41A, false},
    {"kavi4371", "Kavi 4371", CxpArea, 0xE438, false},
    {"kavi4371pro", "Kavi 4371 Pro", CxpArea, 0xE42D, false},
    {"talsi6617", "Talsi 6617", CxpArea, 0xE430, false},
    {"talsi6617pro", "Talsi 6617 Pro", CxpArea, 0xE431, false},
    {"pemba7302lt", "Pemba 7302 LT", CxpArea, 0xE00E, false},
    {"pemba2713", "Pemba 2713", CxpArea, 0xE43F, false},
    {"talsi6602", "Talsi 6602", CxpArea, 0x2000, false},
    {"zg4518", "ZG4518", CxpArea, 0x4001, false},
    {"talsi31406m", "Talsi 3140 6M", CxpArea, 0x2003, false},
    {"orvek47300", "Orvek 47300", CxpArea, 0x4A0100, false},
    {"cxpcamera", "CoaXPress camera", CxpArea, 0xE4F0, false},
    // CoaXPress TDI line-scan cameras.
    {"orvek5ktdiv2", "Orvek 5K TDI V2", CxpTdi, 0xE421, false},
    {"orvekzd5ktdi", "Orvek ZD 5K TDI", CxpTdi, 0xE427, false},
    {"orvek5ktdilt", "Orvek 5K TDI LT", CxpTdi, 0xE42C, false},
    {"rundo12ktdi", "Rundo 12K TDI", CxpTdi, 0xE42B, false},
    {"rundo6ktdi", "Rundo 6K TDI", CxpTdi, 0xE42A, false},
    {"rundo6ktdiv2", "Rundo 6K TDI V2", CxpTdi, 0xE432, false},
    {"rundo6ktdihex", "Rundo 6K TDI HEX", CxpTdi, 0xE43C, false},
    {"rundo6ktdia1", "Rundo 6K TDI A1", CxpTdi, 0xE42F, false},
    {"rundo12k500ktdi", "Rundo 12K 500K TDI", CxpTdi, 0x6407, false},
    {"rundo6ktdi500kcxp", "Rundo 6K TDI 500K CXP", CxpTdi, 0x6409, false},
    {"wmr64m", "WMR 64M", CxpTdi, 0xE428, false},
    {"rundozd3ktdi", "Rundo ZD 3K TDI", CxpTdi, 0xE43B, false},
    {"zd3ktdiv2", "ZD3KTDI V2", CxpTdi, 0x6410, false},
    {"zd4ktdi", "ZD4KTDI", CxpTdi, 0x6411, false},
    {"rundo3ktdia1", "Rundo 3K TDI A1", CxpTdi, 0xE43A, false},
    {"rundo3ktdia3", "Rundo 3K TDI A3", CxpTdi, 0x6408, false},
    {"rundo3ktdia2", "Rundo 3K TDI A2", CxpTdi, 0xE43E, false},
    {"orvek5ktdihex", "Orvek 5K TDI HEX", CxpTdi, 0xE433, false},
};

// The settings that set a model apart from its base.
void Specialise(CameraModel& m)
{
    const int pid = m.productId;
    if (pid == 0xE424 || pid == 0xE425) { // Pemba 14: DSNU switch, shutter, HDR K per shutter
        m.capas[HLCAM_CAPA_DSNU] = Capa(0, 1, 0, {"Off", "On"});
        m.capas[HLCAM_CAPA_SHUTTER] = Capa(0, 1, 0, {"Off", "On"});
        m.infoValues[HLCAM_INFO_HDR_K_LOW] = 16;
        m.infoValues[HLCAM_INFO_HDR_K_HIGH] = 280;
        m.infoValues[HLCAM_INFO_HDR_K_HIGH_SHUTTER] = 0;
        m.infoValues[HLCAM_INFO_HDR_K_LOW_SHUTTER] = 0;
    }
    if (pid == 0xEC03) // Orvek 520 DC X100: black balance on request
        m.capas[HLCAM_CAPA_BLACK_BALANCE] = Capa(0, 1, 0, {"Off", "On"});
    // The colour models copied from the Vantor 8 that have one-shot automatic
    // exposure besides the continuous one (the Vantor 23 V2's "Once").
    if (pid == 0xEC03 || pid == 0xEC0C)
        m.capas[HLCAM_CAPA_AUTO_EXPOSURE] = Capa(0, 2, 0, {"Off", "Continuous", "Once"});
    if (pid == 0xEC03 && m.bcd != 0) // the bit-shift model: from its first release on, a gain shift of 0-9
        m.capas[HLCAM_CAPA_GLOBAL_GAIN] = Capa(0, 9, 0);
    if ((pid & 0x800) && !m.colour) { // the product id marks a colour camera: a Bayer sensor
        m.colour = true;
        auto depth = m.capas.find(HLCAM_CAPA_BIT_DEPTH);
        if (depth != m.capas.end())
            for (std::string& text : depth->second.texts)
                if (text.rfind("Mono", 0) == 0)
                    text = "BayerRG" + text.substr(4);
    }
    if (pid == 0xE007) { // Orvek 307 D: the mains frequency as a choice (0 50 Hz, 1 60 Hz)
        m.capas[HLCAM_CAPA_POWER_FREQUENCY_ENABLE] = Capa(0, 1, 0, {"Off", "On"});
        m.props[HLCAM_PROP_LIGHT_FREQUENCY] = Prop(0, 1, 0, 1);
    }
    if (pid == 0xE417 || pid == 0xE411) // Orvek 990: working time in hours
        m.vendorProps[HLCAM_VPROP_WORKING_TIME] = Prop(0, 1000000, 0, 0.0001);
    if (pid == 0xE40F || pid == 0xE41F || pid == 0xE443) // Orvek 73 V2: two high-speed modes
        m.capas[HLCAM_CAPA_IMAGE_MODE] = Capa(0, 2, 0, {"Normal", "High Speed Gain", "High Speed Low Gain"});
    if (pid == 0xE422 || pid == 0xE426 || pid == 0xE435) // KR14 BW: raw image mode from 1
        m.capas[HLCAM_CAPA_IMAGE_MODE] = Capa(1, 2, 1, {"Standard", "Fast"});
    if (pid == 0xEC0C) { // Vantor 23 V2: its own automatic-exposure features, a gain limit in dB
        m.vantorFeatures = true;
        m.props[HLCAM_PROP_MAX_GAIN] = Prop(0, 51, 24, 1);
        m.props[HLCAM_PROP_MAX_EXPOSURE_TIME] = Prop(1, 3600000, 500, 1);
    }
    // Fans with a water-cooling gear: 0 (fastest) to 2, and 3 stops the fan.
    // The ZD/ZG 880 models switch only between 0 (on) and 3 (off); the
    // others are the models that choose the gear from a list.
    if (pid == 0xE41B || pid == 0xE441 || pid == 0xE442 || pid == 0xE40F || pid == 0xE408 || pid == 0xE413
        || pid == 0xE412 || pid == 0xE404)
        m.capas[HLCAM_CAPA_FAN_GEAR] = Capa(0, 3, 0, {"High", "Medium", "Low", "Off"});
    if (pid == 0xE424 || pid == 0xE425) // Pemba 14: six fan gears
        m.capas[HLCAM_CAPA_FAN_GEAR] = Capa(0, 5, 0, {"1", "2", "3", "4", "5", "6"});
    if (pid == 0xE422 || pid == 0xE426) // KR14 BW: deep cooling, -50.7 to 20.9 degrees in tenths
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(m.zeroTemperature - 507, m.zeroTemperature + 209, 100, 1);
    if (m.genicam && !m.props.count(HLCAM_PROP_TEMPERATURE_CONTROL)) {
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(-30, 20, 0);
        m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-100, 100, 25, 0.1);
    }
    if (m.genicam && !m.props.count(HLCAM_PROP_OFFSET))
        m.props[HLCAM_PROP_OFFSET] = Prop(0, 255, 16);
}

// The first model of `all` of the kind `base`.
const CameraModel* FindBase(const std::vector<CameraModel>& all, Base base)
{
    for (const CameraModel& m : all) {
        const bool usb = m.transport == Transport::Usb && !m.genicam;
        bool fits = false;
        switch (base) {
        case UsbMono: fits = usb && !m.colour && m.capas.count(HLCAM_CAPA_IMAGE_MODE) && m.resolutionFactors.size() > 1; break;
        case UsbColour: fits = usb && m.colour && m.vendorId == 0xEBA0 && !m.focus; break;
        case RollingScan: fits = usb && m.capas.count(HLCAM_CAPA_ROLLING_SCAN_MODE); break;
        case CameraLink: fits = m.transport == Transport::CameraLink; break;
        case GigE: fits = m.transport == Transport::GigE && m.genicam; break;
        case CxpArea: fits = m.transport == Transport::CoaXPress && !m.lineScan; break;
        case CxpTdi: fits = m.transport == Transport::CoaXPress && m.lineScan; break;
        }
        if (fits)
            return &m;
    }
    return nullptr;
}

bool HasKey(const std::vector<CameraModel>& all, const char* key)
{
    for (const CameraModel& m : all)
        if (m.key == key)
            return true;
    return false;
}

} // namespace

void AppendModelVariants(std::vector<CameraModel>& all)
{
    const std::vector<CameraModel> bases = all; // `all` grows below
    for (const Variant& v : kVariants) {
        if (HasKey(all, v.key))
            continue;
        const CameraModel* base = FindBase(bases, v.base);
        if (!base)
            continue;
        CameraModel m = *base;
        m.key = v.key;
        m.name = v.name;
        m.productId = v.productId;
        m.genicam = m.genicam || v.genicam;
        Specialise(m);
        all.push_back(std::move(m));
    }
}

} // namespace hlcam
