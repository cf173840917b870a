/*
 * Builds the list of simulated camera models and looks them up by key. Each model starts from the
 * defaults of CameraModel, takes whole groups of settings from the Add helpers and then overwrites
 * the entries in which it differs. The settings sit in maps keyed by id, so a later assignment
 * replaces an earlier one and the helpers have to run before a model's own lines. The list is
 * built on the first call of Catalogue, completed by AppendModelVariants and not changed
 * afterwards, which lets FindModel hand out pointers into it.
 */
#include "CameraModel.h"

#include "HLCamIds.h"

namespace hlcam {

// The texts come before the step here, while Prop takes the step first. Capa(8, 16, 16, {}, 8)
// therefore has no texts and a step of 8, which allows just 8 and 16.
CapaDef Capa(int min, int max, int def, std::vector<std::string> texts, int step)
{
    CapaDef c;
    c.min = min;
    c.max = max;
    c.def = def;
    c.step = step;
    c.texts = std::move(texts);
    return c;
}

// channelDefs stays empty, so DefaultOf returns def for every channel until a caller fills it, as
// AddColour does for the gains.
PropDef Prop(double min, double max, double def, double step, bool perChannel,
             std::vector<std::string> texts)
{
    PropDef p;
    p.min = min;
    p.max = max;
    p.def = def;
    p.step = step;
    p.perChannel = perChannel;
    p.texts = std::move(texts);
    return p;
}

namespace {

// A model with its identity; the rest keeps the defaults of CameraModel.
CameraModel NewModel(const char* key, const char* name, int productId)
{
    CameraModel m;
    m.key = key;
    m.name = name;
    m.productId = productId;
    return m;
}

// The resolution setting: one text per choice, from the full sensor down,
// with the binning factor of each.
void SetResolutions(CameraModel& m, std::vector<std::string> texts, std::vector<int> factors)
{
    // Taken before the texts are moved away. Three texts give the range 0 to 2, with choice 0, the
    // full sensor, as the default. Texts and factors are matched by index and need the same
    // length.
    const int last = int(texts.size()) - 1;
    m.capas[HLCAM_CAPA_RESOLUTION] = Capa(0, last, 0, std::move(texts));
    m.resolutionFactors = std::move(factors);
}

// Settings every simulated camera has.
void AddCommon(CameraModel& m)
{
    m.capas[HLCAM_CAPA_AUTO_EXPOSURE] = Capa(0, 2, 0, {"Off", "Continuous", "Once"});
    m.capas[HLCAM_CAPA_HORIZONTAL_MIRROR] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_VERTICAL_MIRROR] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_AUTO_LEVELS] = Capa(0, 3, 0, {"Off", "Left", "Right", "Both"});
    m.capas[HLCAM_CAPA_HISTOGRAM] = Capa(0, 1, 0, {"Off", "On"});
    // Reads m.colour, so a model must set it before calling AddCommon; otherwise a colour camera
    // would offer only "All".
    m.capas[HLCAM_CAPA_CURRENT_CHANNEL] = m.colour ? Capa(0, 3, 0, {"All", "Red", "Green", "Blue"})
                                                   : Capa(0, 0, 0, {"All"});
    m.capas[HLCAM_CAPA_FLAT_FIELD] = Capa(0, 3, 0, {"Off", "On", "Calibrate", "Done"});
    m.capas[HLCAM_CAPA_NEGATIVE] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_TIME_STAMP] = Capa(0, 1, 1, {"Off", "On"});
    m.capas[HLCAM_CAPA_ROTATE_RIGHT] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_ROTATE_LEFT] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_TEST_IMAGE] = Capa(0, 2, 0, {"Off", "Gradient", "Bars"});
    m.capas[HLCAM_CAPA_VISIBILITY] = Capa(0, 2, 0, {"Beginner", "Expert", "Guru"});
    m.capas[HLCAM_CAPA_AUTO_EXPOSURE_STATUS] = Capa(0, 1, 0, {"Idle", "Busy"});

    m.props[HLCAM_PROP_EXPOSURE_TIME] = Prop(0.01, 3600000.0, 10.0, 0.001);
    m.props[HLCAM_PROP_TARGET] = Prop(16, 240, 120, 1);
    m.props[HLCAM_PROP_GAMMA] = Prop(20, 250, 100, 1);
    m.props[HLCAM_PROP_CONTRAST] = Prop(0, 200, 100, 1);
    // The last argument makes the levels per channel. The defaults 0 and 65535 span the whole
    // 16-bit range, so no values are cut off at either end.
    m.props[HLCAM_PROP_LEFT_LEVELS] = Prop(0, 65535, 0, 1, true);
    m.props[HLCAM_PROP_RIGHT_LEVELS] = Prop(0, 65535, 65535, 1, true);
    m.props[HLCAM_PROP_FRAME_RATE] = Prop(0.1, 1000.0, 1000.0, 0.1);
    m.props[HLCAM_PROP_MAX_EXPOSURE_TIME] = Prop(1, 3600000, 1000, 1);
    // Hundredths of a percent: 0 to 10 %, 0.10 % by default.
    m.props[HLCAM_PROP_AUTO_LEVEL_PERCENT] = Prop(0, 1000, 10, 1, true);

    m.vendorProps[HLCAM_VPROP_MAX_FRAME_RATE] = Prop(0, 1000, 0, 0.01);
    m.vendorProps[HLCAM_VPROP_FIRMWARE_CHECK] = Prop(0, 1, 0, 1);
}

// Adds the settings of the monochrome scientific cameras. None of its ids is set by AddCommon, but
// several models replace entries from here, above all the bit depth.
void AddMonoScientific(CameraModel& m)
{
    // The value is the number of bits itself, 8 or 16. The GenICam models replace this with an
    // index into a list of pixel formats.
    m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(8, 16, 16, {}, 8);
    m.capas[HLCAM_CAPA_DENOISE] = Capa(0, 1, 1, {"Off", "On"});
    m.capas[HLCAM_CAPA_DEFECT_CALIBRATION] = Capa(0, 1, 1, {"Off", "On"});
    m.capas[HLCAM_CAPA_IMAGE_PROCESS] = Capa(0, 14, 0);
    // Summation binning holds the factor itself: 1 (none) to 4; 0 also reads unbinned.
    m.capas[HLCAM_CAPA_BINNING] = Capa(0, 4, 1, {"Off", "1x1", "2x2", "3x3", "4x4"});
    m.capas[HLCAM_CAPA_TRIGGER_OUT] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_SIGNAL_FILTER] = Capa(0, 3, 0, {"Off", "1us", "10us", "100us"});
    m.capas[HLCAM_CAPA_AUTO_LEVEL_GEAR] = Capa(0, 2, 1, {"Low", "Medium", "High"});
    m.props[HLCAM_PROP_GLOBAL_GAIN] = Prop(0, 2, 0, 1, false, {"High Dynamic", "High Gain", "Low Gain"});
    m.props[HLCAM_PROP_OFFSET] = Prop(0, 1000, 100, 1);
    m.props[HLCAM_PROP_DEFECT_LEVEL] = Prop(0, 3, 1, 1, false, {"Off", "Low", "Medium", "High"});
    m.props[HLCAM_PROP_3D_NOISE] = Prop(0, 10, 0, 1);
    m.props[HLCAM_PROP_MAX_GAIN] = Prop(0, 2, 2, 1);
    m.vendorProps[HLCAM_VPROP_TEMPERATURE_OFFSET] = Prop(-20, 20, 0, 1);
    m.vendorProps[HLCAM_VPROP_SYSTEM_GAIN_K] = Prop(0, 100000, 560, 1);
    m.vendorProps[HLCAM_VPROP_BACKGROUND_OFFSET] = Prop(0, 65535, 1600, 1);
    // The upper end is 2^48 - 1. A double holds whole numbers exactly up to 2^53, so no step of 1
    // is lost in this range.
    m.vendorProps[HLCAM_VPROP_LOW_GAIN_CORRECT] = Prop(0, 281474976710655.0, 0, 1);
    m.vendorProps[HLCAM_VPROP_HDR_K_HIGH] = Prop(0, 65535, 300, 1);
    m.vendorProps[HLCAM_VPROP_HDR_K_LOW] = Prop(0, 65535, 16, 1);
    m.vendorProps[HLCAM_VPROP_HDR_DARK_HIGH] = Prop(0, 65535, 100, 1);
    m.vendorProps[HLCAM_VPROP_HDR_DARK_LOW] = Prop(0, 65535, 100, 1);
}

// The zero is kept both as a field and as a device information item, and the two must agree. The
// models that pass a zero other than 200 replace both temperature ranges below after this call.
void AddCooling(CameraModel& m, int zero)
{
    m.cooled = true;
    m.zeroTemperature = zero;
    m.capas[HLCAM_CAPA_FAN_GEAR] = Capa(0, 2, 2, {"Off", "Low", "High"});
    m.capas[HLCAM_CAPA_TEC] = Capa(0, 1, 1, {"Off", "On"});
    // Raw cooling targets in tenths of a degree above zero - 20 degrees.
    m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(0, 600, 100, 1);
    m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-1000, 1000, 450, 1);
    m.infoValues[HLCAM_INFO_ZERO_TEMPERATURE] = zero;
}

// A cooled monochrome scientific camera: the common, scientific and cooling settings.
void AddCooledScientific(CameraModel& m, int zero)
{
    AddCommon(m);
    AddMonoScientific(m);
    AddCooling(m, zero);
}

// Must run after AddCommon: it removes the exposure limit that AddCommon puts in, and in the
// reverse order the limit would come back.
void AddColour(CameraModel& m)
{
    m.capas[HLCAM_CAPA_AUTO_WHITE_BALANCE] = Capa(0, 2, 0, {"Off", "Once", "Continuous"});
    m.capas[HLCAM_CAPA_GRAY] = Capa(0, 1, 0, {"Off", "On"});
    m.capas[HLCAM_CAPA_LED] = Capa(0, 1, 1, {"Off", "On"});
    // The gains leave the camera white-balanced for daylight (its default
    // colour temperature); channel 0 stands for all three.
    PropDef gains = Prop(1, 1024, 256, 1, true);
    const int* daylight = kColourPresets[kDefaultColourTemperature];
    // Index 0 is the common channel, then red, green and blue. The default preset is {366, 256,
    // 320}, so DefaultOf(1) gives 366, which is 256 / 0.70 rounded.
    gains.channelDefs = {256, double(daylight[0]), double(daylight[1]), double(daylight[2])};
    m.props[HLCAM_PROP_CHANNEL_GAIN] = gains;
    m.props[HLCAM_PROP_SATURATION] = Prop(0, 128, 64, 1);
    m.props[HLCAM_PROP_HUE] = Prop(-180, 180, 0, 1);
    m.props[HLCAM_PROP_BRIGHTNESS] = Prop(-64, 64, 0, 1);
    m.props[HLCAM_PROP_SHARPNESS] = Prop(0, 10, 1, 1);
    // The value is an index into kColourPresets: 0 to 5, with 4 for "6500K". The texts have to
    // follow the rows of that table in number and order.
    m.props[HLCAM_PROP_COLOR_TEMPERATURE] = Prop(0, kColourTemperatureCount - 1, kDefaultColourTemperature, 1,
                                                 false, {"2800K", "3200K", "4000K", "5000K", "6500K", "7500K"});
    // A plain number from 0 to 480 here, where the monochrome cameras choose between three named
    // gains under the same id.
    m.props[HLCAM_PROP_GLOBAL_GAIN] = Prop(0, 480, 0, 1);
    m.props[HLCAM_PROP_OFFSET] = Prop(0, 255, 16, 1);
    // Hundredths of a percent.
    m.props[HLCAM_PROP_METERING_LEVEL] = Prop(1, 10000, 2500, 1);
    // Their automatic exposure is refined by the metering level, not by an
    // exposure limit.
    m.props.erase(HLCAM_PROP_MAX_EXPOSURE_TIME);
}

// Each block fills a model of its own and adds it to the list at the end. push_back stores a copy,
// so a line placed after it would have no effect on the catalogue.
std::vector<CameraModel> BuildCatalogue()
{
    std::vector<CameraModel> all;

    { // USB 3.0 cooled monochrome scientific camera.
        CameraModel m = NewModel("orvek880", "Orvek 880", 0xE40E);
        m.sensorWidth = 2048;
        m.sensorHeight = 2048;
        // 2048 rows of 7 us take 14.3 ms to read out, which is about 70 full frames per second.
        m.lineTimeUs = 7.0;
        AddCooledScientific(m, 200);
        // The factors belong to the texts by position: 2048 / 2 = 1024 and 2048 / 4 = 512.
        SetResolutions(m, {"2048x2048", "1024x1024", "512x512"}, {1, 2, 4});
        m.capas[HLCAM_CAPA_IMAGE_MODE] = Capa(0, 1, 0, {"Normal", "High Speed"});
        // The frame counter spans the whole int range.
        m.props[HLCAM_PROP_FRAME_NUMBER] = Prop(0, 2147483647.0, 0, 1);
        m.bufferProcess = true;
        all.push_back(m);
    }
    { // USB 3.0 colour camera (product id bit 0x800: colour).
        CameraModel m = NewModel("vantor8", "Vantor 8", 0xEC09);
        m.colour = true;
        m.sensorWidth = 2048;
        m.sensorHeight = 1536;
        m.lineTimeUs = 10.0;
        m.scene = SceneKind::Brightfield;
        AddCommon(m);
        AddColour(m);
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(8, 16, 8, {}, 8);
        // The setting still reads 16 for the wide depth, but its pixels carry 12 bits, so full
        // scale is 4095 and not 65535.
        m.adcBits = 12;
        SetResolutions(m, {"2048x1536", "1024x768"}, {1, 2});
        // Replaces the common range, whose upper end is 3600000, with one that ends at 60000.
        m.props[HLCAM_PROP_EXPOSURE_TIME] = Prop(0.05, 60000.0, 20.0, 0.001);
        // Continuous automatic exposure (over the whole frame or the exposure
        // region), no one-shot: the family's area exposure runs continuously.
        m.capas[HLCAM_CAPA_AUTO_EXPOSURE] = Capa(0, 1, 0, {"Off", "Continuous"});
        all.push_back(m);
    }
    { // USB colour camera with motorised focus.
        CameraModel m = NewModel("vantoraf12", "Vantor AF12", 0x7610);
        m.colour = true;
        m.focus = true;
        m.sensorWidth = 1920;
        m.sensorHeight = 1080;
        m.scene = SceneKind::Brightfield;
        AddCommon(m);
        AddColour(m);
        // Equal ends leave a single value: this camera delivers 8 bits and nothing else.
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(8, 8, 8, {}, 8);
        SetResolutions(m, {"1920x1080"}, {1});
        m.capas[HLCAM_CAPA_AUTO_FOCUS] = Capa(0, 2, 0, {"Off", "Continuous", "Once"});
        // Continuous automatic exposure only, no one-shot.
        m.capas[HLCAM_CAPA_AUTO_EXPOSURE] = Capa(0, 1, 0, {"Off", "Continuous"});
        m.capas[HLCAM_CAPA_AUTO_FOCUS_STATUS] = Capa(0, 1, 0, {"Idle", "Busy"});
        m.props[HLCAM_PROP_FOCUS_POSITION] = Prop(0, 1000, 500, 1);
        m.capas[HLCAM_CAPA_FOCUS_CMOUNT] = Capa(0, 1, 0, {"Off", "On"});
        // Window heating, and the mains frequency in hertz (DC while the
        // power-frequency switch is off).
        m.capas[HLCAM_CAPA_PI_ENABLE] = Capa(0, 1, 0, {"Off", "On"});
        m.capas[HLCAM_CAPA_POWER_FREQUENCY_ENABLE] = Capa(0, 1, 0, {"Off", "On"});
        // A step of 10 from 50 to 60 leaves exactly the two values 50 and 60.
        m.props[HLCAM_PROP_LIGHT_FREQUENCY] = Prop(50, 60, 50, 10);
        all.push_back(m);
    }
    { // USB rolling-scan camera.
        CameraModel m = NewModel("orvek520bsiv3", "Orvek 520 BSI V3", 0xE419);
        m.bcd = 0x2002;
        m.sensorWidth = 2048;
        m.sensorHeight = 2048;
        AddCooledScientific(m, 200);
        SetResolutions(m, {"2048x2048"}, {1});
        // The default is 1, "High Dynamic". Value 0 is a mode of its own here, not a plain "Off".
        m.capas[HLCAM_CAPA_IMAGE_MODE] = Capa(0, 4, 1, {"Global Reset Off", "High Dynamic", "High Speed", "High Sensitivity", "Global Reset"});
        m.capas[HLCAM_CAPA_ROLLING_SCAN_MODE] = Capa(0, 2, 0, {"Off", "Line Delay", "Slit Height"});
        m.capas[HLCAM_CAPA_ROLLING_SCAN_LINE_DELAY] = Capa(0, 1000, 0);
        // Starts at 1, so a height of 0 cannot be set. Without texts the value is the number
        // itself.
        m.capas[HLCAM_CAPA_ROLLING_SCAN_SLIT_HEIGHT] = Capa(1, 1024, 1);
        m.capas[HLCAM_CAPA_ROLLING_SCAN_DIRECTION] = Capa(0, 3, 0, {"Top to Bottom", "Bottom to Top", "Center Out", "Outside In"});
        m.capas[HLCAM_CAPA_ROLLING_SCAN_DIRECTION_RESET] = Capa(0, 1, 0, {"Off", "On"});
        // The shortest exposure and the step are the same length, 0.0148, in place of the common
        // 0.01 and 0.001.
        m.props[HLCAM_PROP_EXPOSURE_TIME] = Prop(0.0148, 3600000.0, 10.0, 0.0148);
        // These two repeat the defaults 300 and 16 that AddMonoScientific gives the vendor
        // properties of the same names; change them together.
        m.infoValues[HLCAM_INFO_HDR_K_HIGH] = 300;
        m.infoValues[HLCAM_INFO_HDR_K_LOW] = 16;
        all.push_back(m);
    }
    { // CameraLink camera of the USB family (bus 3).
        CameraModel m = NewModel("pw7362mcl", "PW7362M-CL", 0xE00F);
        m.transport = Transport::CameraLink;
        m.bus = 3;
        m.transferRateMBps = 680;
        m.sensorWidth = 2048;
        m.sensorHeight = 2048;
        AddCooledScientific(m, 50);
        // Replaces the range of AddCooling, which reaches 600, with one that fits this camera's
        // zero of 50. The same holds for the current temperature below.
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(0, 90, 40, 1);
        m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-100, 100, 75, 1);
        SetResolutions(m, {"2048x2048"}, {1});
        // Narrows the scientific cameras' choice of 8 or 16 to 16 alone.
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(16, 16, 16, {}, 8);
        m.capas[HLCAM_CAPA_DYNAMIC_RANGE_CORRECTION] = Capa(0, 2, 0, {"Off", "Low", "High"});
        m.capas[HLCAM_CAPA_GAMMA] = Capa(0, 2, 0, {"1.0", "0.7", "0.45"});
        m.capas[HLCAM_CAPA_SENSOR_PGA_GAIN] = Capa(0, 3, 0, {"x1", "x2", "x4", "x8"});
        m.capas[HLCAM_CAPA_ENHANCE] = Capa(0, 1, 0, {"Off", "On"});
        m.capas[HLCAM_CAPA_DSNU] = Capa(0, 1, 0, {"Off", "On"});
        all.push_back(m);
    }
    { // GigE Vision camera driven by GenICam features.
        CameraModel m = NewModel("ze990gige", "Orvek ZE990 GigE", 0xE43D);
        m.transport = Transport::GigE;
        m.bus = 0;
        // A full 16-bit frame is 2448 x 2048 x 2 = 10,027,008 bytes, so this rate carries about 11
        // of them per second.
        m.transferRateMBps = 115;
        m.sensorWidth = 2448;
        m.sensorHeight = 2048;
        m.genicam = true;
        AddCooledScientific(m, 0);
        // With a zero of 0 the target may be negative, so the range of AddCooling, which starts at
        // 0, does not fit and is replaced.
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(-30, 20, -10, 1);
        m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-100, 100, 25, 0.1);
        SetResolutions(m, {"2448x2048"}, {1});
        // The value is an index into the texts, not a number of bits: 2, the default, means
        // "Mono16". Code that reads this setting has to know which of the two kinds a model uses.
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(0, 2, 2, {"Mono8", "Mono12", "Mono16"});
        all.push_back(m);
    }
    { // CoaXPress camera behind a frame grabber.
        CameraModel m = NewModel("pemba7302", "Pemba 7302 CXP", 0xE440);
        m.transport = Transport::CoaXPress;
        m.bus = 0;
        // At 16 bits a full frame is 4096 x 3072 x 2 = 25,165,824 bytes, about 50 frames per
        // second at this rate. The readout alone, 3072 rows of 3 us, would allow about 108, so the
        // link is the tighter limit.
        m.transferRateMBps = 1250;
        m.sensorWidth = 4096;
        m.sensorHeight = 3072;
        m.lineTimeUs = 3.0;
        m.genicam = true;
        m.grabber = true;
        AddCooledScientific(m, 0);
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(-30, 20, -10, 1);
        m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-100, 100, 25, 0.1);
        SetResolutions(m, {"4096x3072"}, {1});
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(0, 2, 2, {"Mono8", "Mono12", "Mono16"});
        all.push_back(m);
    }
    { // CoaXPress TDI line-scan camera: the specimen moves under the sensor.
        CameraModel m = NewModel("orvek5ktdi", "Orvek 5K TDI", 0xE415);
        m.transport = Transport::CoaXPress;
        m.bus = 0;
        m.transferRateMBps = 1250;
        m.sensorWidth = 4096;
        m.sensorHeight = 2048; // scanned length kept in the scene
        m.genicam = true;
        m.grabber = true;
        m.lineScan = true;
        m.cxpFeatures = true;
        m.exposureNodeFloat = true;
        m.versionText = "2A1.0.3";
        AddCooledScientific(m, 0);
        m.props[HLCAM_PROP_TEMPERATURE_CONTROL] = Prop(-20, 30, 10, 1);
        m.props[HLCAM_PROP_CURRENT_TEMPERATURE] = Prop(-100, 100, 25, 0.1);
        // The text names 1024 lines while sensorHeight is 2048, because the latter is the length
        // of the scene and not of a frame.
        SetResolutions(m, {"4096x1024"}, {1});
        // An index as on the other GenICam cameras, but with other formats behind it: 2 means 12
        // bits here and 16 bits there.
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(0, 2, 2, {"Mono8", "Mono10", "Mono12"});
        all.push_back(m);
    }
    { // Network-stream (RTSP) colour camera.
        CameraModel m = NewModel("brisel5krtsp", "Brisel 5K RTSP", 1);
        m.transport = Transport::Rtsp;
        m.bus = 0;
        m.transferRateMBps = 55; // a compressed stream: about 25 frames per second
        m.colour = true;
        m.sensorWidth = 1920;
        m.sensorHeight = 1080;
        m.scene = SceneKind::Brightfield;
        AddCommon(m);
        AddColour(m);
        m.capas[HLCAM_CAPA_BIT_DEPTH] = Capa(8, 8, 8, {}, 8);
        SetResolutions(m, {"1920x1080"}, {1});
        all.push_back(m);
    }
    { // Spectroscopy camera: a wide, short sensor looking at a spectrograph.
        CameraModel m = NewModel("spectra2048", "Spectra 2048", 0xE45A);
        m.sensorWidth = 2048;
        // Only 512 rows at the default 8 us are read out, 4.1 ms for a full frame.
        m.sensorHeight = 512;
        m.scene = SceneKind::Spectrum;
        AddCooledScientific(m, 200);
        SetResolutions(m, {"2048x512"}, {1});
        all.push_back(m);
    }
    { // USB colour camera of the MQ series (its own vendor id).
        CameraModel m = NewModel("mq3", "MQ3", 0x7601);
        m.vendorId = 0xEBA1;
        m.colour = true;
        m.sensorWidth = 2048;
        m.sensorHeight = 1536;
        m.scene = SceneKind::Brightfield;
        AddCommon(m);
        AddColour(m);
        SetResolutions(m, {"2048x1536", "1024x768"}, {1, 2});
        // This and the lines below replace ranges set by AddCommon and AddColour. The scales
        // differ, so values do not carry over: the common target runs from 16 to 240 with 120 as
        // its default, this one from 0 to 15 with 10.
        m.props[HLCAM_PROP_TARGET] = Prop(0, 15, 10, 1);
        m.props[HLCAM_PROP_SATURATION] = Prop(0, 15, 10, 1);
        m.props[HLCAM_PROP_CONTRAST] = Prop(0, 100, 40, 1);
        m.props[HLCAM_PROP_SHARPNESS] = Prop(0, 10, 3, 1);
        m.props[HLCAM_PROP_PERMEABILITY] = Prop(0, 20, 5, 1);
        // Gains 0-2 are the DSNU variants of 3-5.
        m.props[HLCAM_PROP_GLOBAL_GAIN] = Prop(0, 5, 4, 1);
        // Continuous automatic exposure towards the target, also over the
        // exposure region (area exposure); no one-shot.
        m.capas[HLCAM_CAPA_AUTO_EXPOSURE] = Capa(0, 1, 0, {"Off", "Continuous"});
        all.push_back(m);
    }
    return all;
}

} // namespace

const std::vector<CameraModel>& Catalogue()
{
    // A local static is initialised once, even when several threads make the first call together.
    // The variants are copied from the base models, so those must all be in the list first.
    // AppendModelVariants must not call Catalogue itself, as that would enter the unfinished
    // initialisation again.
    static const std::vector<CameraModel> catalogue = [] {
        std::vector<CameraModel> all = BuildCatalogue();
        AppendModelVariants(all);
        return all;
    }();
    return catalogue;
}

// Compares the key exactly, including case, and returns the first match. An unknown key gives
// nullptr, which callers have to test. The pointer stays good for the life of the program because
// the catalogue never changes.
const CameraModel* FindModel(const std::string& key)
{
    for (const CameraModel& m : Catalogue())
        if (m.key == key)
            return &m;
    return nullptr;
}

int TransportBit(Transport t)
{
    switch (t) {
    case Transport::Usb: return HLCAM_TRANSPORT_USB;
    // GigE sets two bits at once, so a caller should test the result with & and not compare it
    // with a single constant.
    case Transport::GigE: return HLCAM_TRANSPORT_GIGE | HLCAM_TRANSPORT_GIGE2;
    case Transport::CameraLink: return HLCAM_TRANSPORT_CAMERALINK;
    case Transport::CoaXPress: return HLCAM_TRANSPORT_CXP;
    case Transport::Rtsp: return HLCAM_TRANSPORT_RTSP;
    }
    // Reached only by a value outside the enumeration, which then matches no transport bit.
    // Leaving out a default label lets the compiler warn when a new transport has no case.
    return 0;
}

} // namespace hlcam
