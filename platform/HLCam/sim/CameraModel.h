// Static description of the simulated camera models: one table row per model
// with identity, transport, sensor, bit depths, colour, cooling and the
// capability, property and vendor-property attributes it offers.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hlcam {

enum class Transport { Usb, GigE, CameraLink, CoaXPress, Rtsp };

enum class SceneKind { Fluorescence, Brightfield, Spectrum };

struct CapaDef {
    int min = 0;
    int max = 1;
    int def = 0;
    int step = 1;
    std::vector<std::string> texts; // text per value from min; empty: the number
};

struct PropDef {
    double min = 0.0;
    double max = 1.0;
    double def = 0.0;
    double step = 1.0;
    bool perChannel = false; // channels 0..3 (property 12, levels)
    std::vector<std::string> texts;
    // Defaults of channels 0..3 where they differ (empty: `def` for each).
    std::vector<double> channelDefs;

    double DefaultOf(int channel) const
    {
        return channel >= 0 && size_t(channel) < channelDefs.size() ? channelDefs[size_t(channel)] : def;
    }
};

// A colour sensor's response to white light, per channel (red, green,
// blue): it is most sensitive in green.
constexpr double kColourResponse[3] = {0.70, 1.00, 0.80};

// The channel gains (red, green, blue; 256 is x1) of the colour-temperature
// settings "2800K" to "7500K". The default "6500K" is the camera's white
// balance for daylight: it evens out the sensor's response to white light
// (256 / response); warmer light needs less red and more blue.
constexpr int kColourTemperatureCount = 6;
constexpr int kDefaultColourTemperature = 4;
constexpr int kColourPresets[kColourTemperatureCount][3] = {
    {217, 256, 585}, {244, 256, 514}, {291, 256, 434}, {325, 256, 366}, {366, 256, 320}, {406, 256, 286}};

// Attribute descriptions for the model tables.
CapaDef Capa(int min, int max, int def, std::vector<std::string> texts = {}, int step = 1);
PropDef Prop(double min, double max, double def, double step = 1.0, bool perChannel = false,
             std::vector<std::string> texts = {});

struct CameraModel {
    std::string key;      // configuration name, lower case
    std::string name;     // camera name (device information item 9)
    int vendorId = 0xEBA0;
    int productId = 0;    // USB product id; GenICam product id for GigE/CoaXPress
    int bcd = 0x2000;
    unsigned firmware = 0x01020003;
    Transport transport = Transport::Usb;
    int bus = 0x300;      // device information item 1
    int transferRateMBps = 380;
    int sensorWidth = 2048;
    int sensorHeight = 2048;
    bool colour = false;
    int adcBits = 16;     // depth of the wide bit-depth setting (capability 2 value 16)
    bool cooled = false;
    bool focus = false;   // motorised focus (property 24, capability 33)
    int zeroTemperature = 0; // device information item 29
    double lineTimeUs = 8.0; // sensor readout time per row
    double mostFps = 0.0;    // frame-rate ceiling of the start (0: none)
    bool noise = true;       // shot and read noise in every frame
    SceneKind scene = SceneKind::Fluorescence;
    bool genicam = false;    // has a GenICam node tree
    bool grabber = false;    // has a frame-grabber node tree (device 1)
    bool exposureNodeFloat = false; // "ExposureTime" is a float node (else integer us)
    bool lineScan = false;   // TDI line-scan camera: frames are BufferHeight scanned lines
    std::string versionText; // "DeviceVersion"; empty: made from `firmware`
    bool vantorFeatures = false; // the Vantor 23 V2's gain stages and automatic-exposure features (SimGenICamVantor.cpp)
    bool cxpFeatures = false; // CoaXPress acquisition, region and correction features (SimGenICamFamilies.cpp)
    // Reports its acquisition buffer: device information items 25 (the
    // trigger record's buffer frames) and 26 (frames waiting in it now).
    bool bufferProcess = false;
    std::map<int, CapaDef> capas;
    std::map<int, PropDef> props;
    std::map<int, PropDef> vendorProps;
    std::map<int, int> infoValues; // fixed numeric device information items
    std::vector<int> resolutionFactors; // per capability-0 index: 1, 2, 4 ...
    // A real camera of the kind "gevlink" (stand-in, gevlink/GevLinkDevice.h):
    // its discovery record (GEV_DEVICE_INFO) and the local address it answered on.
    std::vector<unsigned char> linkDevice;
    std::string linkBindIp;
    // Identity of one plugged simulated camera (its serial number and network
    // address follow it); -1: the camera's position in the list.
    int unit = -1;
};

// Appends the rest of the maker's range, copied from the base models in `all`.
void AppendModelVariants(std::vector<CameraModel>& all);

// The catalogue of every model the simulation knows.
const std::vector<CameraModel>& Catalogue();
const CameraModel* FindModel(const std::string& key);

// Transport bit (HLCAM_TRANSPORT_*) of a transport.
int TransportBit(Transport t);

} // namespace hlcam
