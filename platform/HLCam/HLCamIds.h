/*
 * Ids of the camera SDK: capabilities (integer settings), properties (double
 * settings, some per colour channel), vendor properties, device information
 * items, API and vendor configuration items, with the names under which the
 * camera log writes them. Plain C so that both the SDK and the camera layer
 * include it.
 */
#ifndef HLCAM_IDS_H
#define HLCAM_IDS_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Capabilities ----------------------------------------------------------- */
enum HLCAM_CAPA_ID {
    // These values double as positions in the name table of HLCAM_CapaName, running from 0 to 74
    // without a gap. A new capability needs the next free number, its text at the same position in
    // that table and a raised HLCAM_CAPA_COUNT; inserting one in the middle would shift the names
    // of all that follow.
    HLCAM_CAPA_RESOLUTION = 0,
    HLCAM_CAPA_PIXEL_CLOCK = 1,
    HLCAM_CAPA_BIT_DEPTH = 2,
    HLCAM_CAPA_AUTO_EXPOSURE = 3,
    HLCAM_CAPA_HORIZONTAL_MIRROR = 4,
    HLCAM_CAPA_VERTICAL_MIRROR = 5,
    HLCAM_CAPA_AUTO_WHITE_BALANCE = 6,
    HLCAM_CAPA_FAN_GEAR = 7,
    HLCAM_CAPA_AUTO_LEVELS = 8,
    // Capability and property numbers are separate series: 9 is the gain shift here but the
    // contrast among the properties. The log text "Global Gain" also belongs to property 0, so the
    // text alone does not tell the two apart.
    HLCAM_CAPA_GLOBAL_GAIN = 9, /* the gain shift */
    HLCAM_CAPA_HISTOGRAM = 10,
    HLCAM_CAPA_CURRENT_CHANNEL = 11,
    HLCAM_CAPA_ENHANCE = 12,
    HLCAM_CAPA_DEFECT_CALIBRATION = 13,
    HLCAM_CAPA_DENOISE = 14,
    // Written and read values differ in the simulated camera: a step written as 1 reads 0 when
    // finished, and one written as 2 reads 3, each after three more delivered frames. Code that
    // waits for a step must look for the end value, not for the value it wrote.
    HLCAM_CAPA_FLAT_FIELD = 15,
    HLCAM_CAPA_RESTART_LONG_EXPOSURE = 16,
    HLCAM_CAPA_DATA_FORMAT = 17,
    HLCAM_CAPA_DYNAMIC_RANGE_CORRECTION = 18,
    HLCAM_CAPA_VERTICAL_CORRECTION = 19,
    HLCAM_CAPA_GRAY = 20,
    HLCAM_CAPA_BLACK_BALANCE = 21,
    HLCAM_CAPA_IMAGE_MODE = 22,
    HLCAM_CAPA_MULTIPLE_CAMERAS = 23,
    HLCAM_CAPA_POWER_FREQUENCY_ENABLE = 24,
    HLCAM_CAPA_ROTATE_RIGHT = 25,
    HLCAM_CAPA_ROTATE_LEFT = 26,
    HLCAM_CAPA_NEGATIVE = 27,
    HLCAM_CAPA_HDR = 28,
    HLCAM_CAPA_IMAGE_PROCESS = 29,
    HLCAM_CAPA_LED = 30,
    HLCAM_CAPA_TIME_STAMP = 31,
    HLCAM_CAPA_BLACK_LEVEL_OFFSET = 32,
    HLCAM_CAPA_AUTO_FOCUS = 33,
    HLCAM_CAPA_AUTO_FOCUS_STATUS = 34,
    HLCAM_CAPA_SENSOR_PGA_GAIN = 35,
    HLCAM_CAPA_AUTO_EXPOSURE_MODE = 36,
    HLCAM_CAPA_BINNING = 37, // summation binning: the factor, 1 to 4 (0 also unbinned)
    HLCAM_CAPA_AVERAGE_BINNING = 38,
    HLCAM_CAPA_FOCUS_CMOUNT = 39,
    HLCAM_CAPA_PI_ENABLE = 40,
    HLCAM_CAPA_AUTO_EXPOSURE_STATUS = 41,
    HLCAM_CAPA_AUTO_WHITE_BALANCE_STATUS = 42,
    HLCAM_CAPA_TEST_IMAGE = 43,
    HLCAM_CAPA_SENSOR_RESET = 44,
    HLCAM_CAPA_PGA_HIGH_GAIN = 45,
    HLCAM_CAPA_PGA_LOW_GAIN = 46,
    HLCAM_CAPA_PIX1_CLOCK = 47,
    HLCAM_CAPA_PIX2_CLOCK = 48,
    HLCAM_CAPA_AUTO_LEVEL_GEAR = 49,
    HLCAM_CAPA_DSNU = 50,
    HLCAM_CAPA_EXPOSURE_OVERLAP = 51,
    HLCAM_CAPA_CAMERA_STATE = 52,
    HLCAM_CAPA_TRIGGER_OUT = 53,
    HLCAM_CAPA_ROLLING_SCAN_MODE = 54,
    HLCAM_CAPA_ROLLING_SCAN_LINE_DELAY = 55,
    HLCAM_CAPA_ROLLING_SCAN_SLIT_HEIGHT = 56,
    HLCAM_CAPA_ROLLING_SCAN_DIRECTION = 57,
    HLCAM_CAPA_ROLLING_SCAN_DIRECTION_RESET = 58,
    HLCAM_CAPA_TEC = 59,
    HLCAM_CAPA_BACKLIGHT_COMPENSATION = 60,
    HLCAM_CAPA_THROUGH_FOG = 61,
    HLCAM_CAPA_GAMMA = 62,
    HLCAM_CAPA_FILTER = 63,
    HLCAM_CAPA_STRONG_LIGHT_INHIBITION = 64,
    HLCAM_CAPA_SAVE_PARAMETER = 65,
    HLCAM_CAPA_LOAD_PARAMETER = 66,
    HLCAM_CAPA_ISP = 67,
    HLCAM_CAPA_BUFFER = 68,
    HLCAM_CAPA_VISIBILITY = 69,
    HLCAM_CAPA_SHUTTER = 70,
    HLCAM_CAPA_SIGNAL_FILTER = 71,
    HLCAM_CAPA_AUTO_EXPOSURE_TYPE = 72,
    HLCAM_CAPA_AUTO_WHITE_BALANCE_TYPE = 73,
    HLCAM_CAPA_LOW_POWER = 74,
    // Not a capability but the highest id plus one (74 + 1), used as the size of the name table
    // and as its upper bound. Raising it without adding a text would leave a null pointer in the
    // last slot, which HLCAM_CapaName would then return instead of a text.
    HLCAM_CAPA_COUNT = 75
};

/* ---- Properties ------------------------------------------------------------- */
enum HLCAM_PROP_ID {
    // A second series starting at 0, also used as positions, this time in the table of
    // HLCAM_PropName. The same rule holds: id, table position and HLCAM_PROP_COUNT change
    // together.
    HLCAM_PROP_GLOBAL_GAIN = 0,
    HLCAM_PROP_EXPOSURE_TIME = 1, /* ms */
    HLCAM_PROP_TARGET = 2,
    HLCAM_PROP_OFFSET = 3,
    /* Cooling: written, the target (raw: zero temperature + degrees, in
     * tenths when the maximum is above 100); read, the sensor's temperature
     * in degrees Celsius. */
    HLCAM_PROP_TEMPERATURE_CONTROL = 4,
    HLCAM_PROP_SHARPNESS = 5,
    HLCAM_PROP_DEFECT_LEVEL = 6,
    HLCAM_PROP_HDR_K = 7,
    HLCAM_PROP_GAMMA = 8,
    HLCAM_PROP_CONTRAST = 9,
    HLCAM_PROP_LEFT_LEVELS = 10,
    HLCAM_PROP_RIGHT_LEVELS = 11,
    // The channel is not part of the id, so HLCAM_PropName gives the same "Channel Gain" for all
    // four; a log line has to state the channel separately.
    HLCAM_PROP_CHANNEL_GAIN = 12, /* channel 0 all, 1 red, 2 green, 3 blue */
    HLCAM_PROP_SATURATION = 13,
    HLCAM_PROP_COLOR_TEMPERATURE = 14,
    HLCAM_PROP_COLOR_MATRIX = 15,
    // Shares its log text with HLCAM_PROP_DEFECT_LEVEL, so only the number distinguishes 6 from
    // 16.
    HLCAM_PROP_DEFECT_LEVEL_2 = 16,
    HLCAM_PROP_BLACK_LEVEL_HIGH_GAIN = 17,
    HLCAM_PROP_BLACK_LEVEL_LOW_GAIN = 18,
    HLCAM_PROP_LIGHT_FREQUENCY = 19,
    HLCAM_PROP_HUE = 20,
    HLCAM_PROP_BRIGHTNESS = 21,
    HLCAM_PROP_PERMEABILITY = 22,
    HLCAM_PROP_3D_NOISE = 23,
    HLCAM_PROP_FOCUS_POSITION = 24,
    HLCAM_PROP_FRAME_RATE = 25,
    HLCAM_PROP_START_TIME = 26,
    HLCAM_PROP_FRAME_NUMBER = 27,
    HLCAM_PROP_INTERVAL_TIME = 28,
    HLCAM_PROP_GPS_APPLY = 29,
    HLCAM_PROP_AMBIENT_TEMPERATURE = 30,
    HLCAM_PROP_AMBIENT_HUMIDITY = 31,
    HLCAM_PROP_AUTO_CONTROL_TEMPERATURE = 32,
    HLCAM_PROP_AVERAGE_GRAY = 33,
    HLCAM_PROP_AVERAGE_GRAY_THRESHOLD = 34,
    HLCAM_PROP_ENHANCE_THRESHOLD = 35,
    HLCAM_PROP_ENHANCE_PARAMETER = 36,
    HLCAM_PROP_MAX_EXPOSURE_TIME = 37,
    HLCAM_PROP_MIN_EXPOSURE_TIME = 38,
    HLCAM_PROP_MAX_GAIN = 39,
    HLCAM_PROP_MIN_GAIN = 40,
    HLCAM_PROP_THROUGH_FOG = 41,
    HLCAM_PROP_AUTO_LEVEL_PERCENT = 42,
    // Needed because HLCAM_PROP_TEMPERATURE_CONTROL does not read back what was written to it: it
    // returns the sensor's temperature. The value here is still raw; with a zero temperature of 50
    // and a maximum not above 100, a target of -10 degrees reads 40.
    HLCAM_PROP_CURRENT_TEMPERATURE = 43, /* "Property End" in the log table; read only: the cooler's current setting, the target as written (raw) */
    HLCAM_PROP_METERING_LEVEL = 44,
    // One past the metering level (44 + 1). The text "Property End" belongs to id 43 and does not
    // mark the end of the range.
    HLCAM_PROP_COUNT = 45
};

/* ---- Vendor properties ------------------------------------------------------ */
enum HLCAM_VENDOR_PROP_ID {
    // Vendor ids have gaps (0, 7, 8, 15 and so on), which is why their names come from a switch
    // and not from a table indexed by id.
    HLCAM_VPROP_FLASH_MODE = 0,          /* background type / flash mode */
    HLCAM_VPROP_FPN_CHECK = 7,
    HLCAM_VPROP_WORKING_TIME = 8,         /* hours */
    HLCAM_VPROP_HDR_K_HIGH = 15,
    HLCAM_VPROP_FIRMWARE_CHECK = 16,      /* 0 or 1 */
    HLCAM_VPROP_TEMPERATURE_OFFSET = 19,
    // A fraction carried as a scaled number: a coefficient of 1.25 is 1250 here. Divide by 1000
    // after reading and multiply before writing; the next two ids use the same scale.
    HLCAM_VPROP_HIGH_GAIN_K_COEFF = 20,   /* times 1000 */
    HLCAM_VPROP_LOW_GAIN_K_COEFF = 21,    /* times 1000 */
    HLCAM_VPROP_SYSTEM_GAIN_K = 22,       /* times 1000 */
    HLCAM_VPROP_HDR_DARK_HIGH = 23,
    HLCAM_VPROP_HDR_DARK_LOW = 24,
    HLCAM_VPROP_HDR_K_LOW = 25,
    // Scaled by 16 rather than 1000, so an offset of 2.5 is carried as 40.
    HLCAM_VPROP_BACKGROUND_OFFSET = 26,   /* times 16 */
    HLCAM_VPROP_MAX_FRAME_RATE = 27,
    // Three values share one number. 48 bits do not fit a 32-bit integer, so passing the packed
    // value through one would lose its upper 16 bits.
    HLCAM_VPROP_LOW_GAIN_CORRECT = 28,    /* packed 48-bit k, b, threshold */
    // One past the highest id, not the number of vendor properties: only 15 ids are defined below
    // it.
    HLCAM_VPROP_COUNT = 29
};

/* ---- Device information items -------------------------------------------- */
enum HLCAM_INFO_ID {
    // The codes are not ordered by speed or kind. CameraLink's 3 and 4 lie below 0x200, so a test
    // such as "less than 0x300" would take them for USB2; compare with the exact codes.
    HLCAM_INFO_BUS = 1,               /* 0x200/0x210 USB2, 0x300 USB3.0, 0x310, 0x320, 3/4 CameraLink */
    HLCAM_INFO_VENDOR_ID = 2,
    // The meaning depends on the transport: a product id for USB cameras, but a transport kind for
    // GenICam ones, to be compared with HLCAM_PRODUCT_GIGE and HLCAM_PRODUCT_CXP.
    HLCAM_INFO_PRODUCT = 3,           /* USB product id; 5 GigE Vision; 6 CoaXPress */
    HLCAM_INFO_SDK_VERSION = 4,       /* text */
    HLCAM_INFO_FIRMWARE_VERSION = 5,
    HLCAM_INFO_TRANSFER_RATE = 8,
    HLCAM_INFO_CAMERA_NAME = 9,       /* text */
    HLCAM_INFO_RESOLUTION_WIDTH = 10, /* extra: resolution index */
    HLCAM_INFO_RESOLUTION_HEIGHT = 11,
    HLCAM_INFO_CHANNELS = 12,
    HLCAM_INFO_BCD = 13,
    // The simulated camera reports 0 here until HLCAM_Sim_SetHighTemperatureAlarm gives it another
    // value.
    HLCAM_INFO_HIGH_TEMPERATURE_ALARM = 14,
    HLCAM_INFO_SERIAL_NUMBER = 15,    /* text */
    HLCAM_INFO_SENSOR_TEMPERATURE = 19,
    HLCAM_INFO_USB_PORT = 23,
    // Zero is the good state, so using the value directly as a truth value would invert the
    // meaning.
    HLCAM_INFO_CONNECTION_STATE = 24, /* 0 connected */
    HLCAM_INFO_BUFFER_PROCESS_TOTAL = 25,
    HLCAM_INFO_BUFFER_PROCESS_CURRENT = 26,
    HLCAM_INFO_HDR_K_LOW = 27,
    HLCAM_INFO_HDR_K_HIGH = 28,
    HLCAM_INFO_ZERO_TEMPERATURE = 29,
    HLCAM_INFO_BIT_DEPTH = 30,
    HLCAM_INFO_HDR_K_HIGH_SHUTTER = 31,
    HLCAM_INFO_HDR_K_LOW_SHUTTER = 32,
    HLCAM_INFO_PAYLOAD_SIZE = 33
};

/* Transport kinds reported by HLCAM_INFO_PRODUCT for GenICam cameras. */
#define HLCAM_PRODUCT_GIGE 5
#define HLCAM_PRODUCT_CXP  6

/* ---- API configuration items (HLCAM_Api_Config) ---------------------------- */
enum HLCAM_API_CONFIG_ITEM {
    // The bits are combined with OR: USB and GigE together are 0x01 | 0x02 = 0x03.
    HLCAM_API_TRANSPORTS = 0,           /* bit set of HLCAM_TRANSPORT_* to enumerate */
    HLCAM_API_NEUTRAL_VERSION = 1,      /* value 1: neutral (unbranded) version */
    HLCAM_API_GENICAM_COMMAND_DONE = 2, /* value 0: 1 when the last command finished */
    HLCAM_API_FIRMWARE_PROGRESS = 3,    /* returns 0..100 */
    HLCAM_API_FIRMWARE_ABORT = 4        /* value 1 aborts a firmware update */
};

/* Transport bits of HLCAM_API_TRANSPORTS. */
#define HLCAM_TRANSPORT_USB        0x01
#define HLCAM_TRANSPORT_GIGE       0x02
#define HLCAM_TRANSPORT_CAMERALINK 0x04
#define HLCAM_TRANSPORT_CXP        0x08
#define HLCAM_TRANSPORT_RTSP       0x10
// A bit of its own: a set holding only HLCAM_TRANSPORT_GIGE (0x02) does not include it.
#define HLCAM_TRANSPORT_GIGE2      0x20
// The OR of the six bits above (0x01 to 0x20). A new transport at 0x40 would stay outside it until
// this value is widened.
#define HLCAM_TRANSPORT_ALL        0x3F

/* Vendor configuration items. */
#define HLCAM_VENDOR_CONFIGEX_FACTORY_TEST 0 /* HLCAM_Vendor_ConfigEx(0, 0 or 1) */
// The number 0 is also HLCAM_VENDOR_CONFIGEX_FACTORY_TEST. The two belong to different functions,
// so an item must only be passed to the function named beside it.
#define HLCAM_VENDOR_CONFIG_BACKGROUND     0 /* HLCAM_Vendor_Config(cam, 0) */
#define HLCAM_VENDOR_CONFIG_LOAD_BACKGROUND 2 /* HLCAM_Vendor_Config(cam, 2) */

/* ---- Log names ------------------------------------------------------------------ */

/* The name of a capability, property or vendor property as the camera log
 * writes it; an empty text for ids without a name. */
static inline const char* HLCAM_CapaName(int id)
{
    // Filled by position, so the order must follow HLCAM_CAPA_ID exactly. The texts have static
    // storage: the returned pointer stays valid and must not be freed. Each source file including
    // this header may have its own copy, so compare names by content, not by address.
    static const char* const names[HLCAM_CAPA_COUNT] = {
        "Resolution", "PixelClock", "Bit Of depth", "Auto Exposure", "Horizontal", "Vertical",
        "Auto White Balance", "Fan Gear", "Auto Levels", "Global Gain", "Histogram ",
        "Current Channel", "Enhance", "Defect Calibration", "Denoise", "Flat Field Calibration",
        "Restart Long Exposure Time", "The Data Format", "Dynamic Range Of Correction", "", "Gray",
        "Black Balance", "Image Mode Select", "Multiple Cameras", "Enable Power Frequency",
        "Rotate 90 Degree to right", "Rotate 90 Degree to right", "Negative", "HDR", "Image Process",
        "USB led", "Time Stamp", "Black Level Offset", "Auto Focus", "Auto Focus Status",
        "Sensor pga Gain", "Automatic Exposure Time Mode", "The Summation Binning",
        "The Average Binning", "Focus c-mount Mode", "PI enable", "Auto Exposure Status",
        "Auto White Balance Status", "Test Image Mode Select", "Sensor Reset", "pga High Hain",
        "pga Low Gain", "Pix1 Clock", "Pix2 Clock", "Auto Level Gear", "DSNU",
        "Exposure Time Overlap Mode", "Camera State", "Trigger Out", "Rolling Scan Mode",
        "Rolling Scan Line Time Delay", "Rolling Scan Slit Height", "Rolling Scan Direction",
        "Rolling Scan Direction Reset", "TEC", "Backlight Compensation", "Electronic Through Fog",
        "Gamma", "Filter", "Strong Light Inhibition", "Save Camera Parameter",
        "Load Camera Parameter", "Camera isp", "Buffer", "Visibility", "Shutter", "Signal Filter",
        "Automatic Exposure Type", "Automatic White Balance Type", "Low Power Mode"};
    // Both bounds are tested before the table is indexed, as id is signed: -1 and 75 give an empty
    // text. The result is never null and can go straight to a formatter.
    return (id >= 0 && id < HLCAM_CAPA_COUNT) ? names[id] : "";
}

// Takes a plain int, so the compiler does not object to an id of the wrong series, and the result
// looks plausible: 3 is "Offset" here but "Auto Exposure" in HLCAM_CapaName.
static inline const char* HLCAM_PropName(int id)
{
    static const char* const names[HLCAM_PROP_COUNT] = {
        "Global Gain", "Exposure Time", "Target", "Offset", "Temperature Control", "Sharpness",
        "Defect Points Calibration Level", "The HDR K Value", "Gamma", "Contrast", "Left Levels",
        "Right Levels", "Channel Gain", "Saturation", "Color Temperature", "Color Matrix Setting",
        "Defect Points Calibration Level", "Black Level High Gain", "Black Level Low Gain",
        "Light Frequency", "Hue", "Brightness", "Permeability", "The 3D Noise Level",
        "Focus Position", "Frame Rate", "Start Time", "Frame Number", "Interval Time", "GPS Apply",
        "Ambient Temperature", "Ambient Humidity", "Auto Control Temperature",
        "Average Gray Setting", "Average Gray Threshold Setting", "Enhance Threshold",
        "Enhance Parameter", "Max Exposure Time", "Min Exposure Time", "Max Gain", "Min Gain",
        "Through Fog Parameter", "Auto Levels Ignore Percentage", "Property End", "Metering Level"};
    return (id >= 0 && id < HLCAM_PROP_COUNT) ? names[id] : "";
}

static inline const char* HLCAM_VendorPropName(int id)
{
    // A vendor id added to the enumeration without a case here still compiles and is logged with
    // an empty text. The gaps, such as 1 to 6, take the same default.
    switch (id) {
    case HLCAM_VPROP_FLASH_MODE: return "Flash Mode";
    case HLCAM_VPROP_FPN_CHECK: return "FPN Check";
    case HLCAM_VPROP_WORKING_TIME: return "Working Time";
    case HLCAM_VPROP_HDR_K_HIGH: return "HDR K High";
    case HLCAM_VPROP_FIRMWARE_CHECK: return "Firmware Check";
    case HLCAM_VPROP_TEMPERATURE_OFFSET: return "Temperature Offset";
    case HLCAM_VPROP_HIGH_GAIN_K_COEFF: return "High Gain K Correct Coefficient";
    case HLCAM_VPROP_LOW_GAIN_K_COEFF: return "Low Gain K Correct Coefficient";
    case HLCAM_VPROP_SYSTEM_GAIN_K: return "System Gain K";
    case HLCAM_VPROP_HDR_DARK_HIGH: return "HDR Darkfield High Gain";
    case HLCAM_VPROP_HDR_DARK_LOW: return "HDR Darkfield Low Gain";
    case HLCAM_VPROP_HDR_K_LOW: return "HDR K Low";
    case HLCAM_VPROP_BACKGROUND_OFFSET: return "Background Offset";
    case HLCAM_VPROP_MAX_FRAME_RATE: return "Max Frame Rate";
    case HLCAM_VPROP_LOW_GAIN_CORRECT: return "Low Gain Correct";
    default: return "";
    }
}

// The texts carry the prefix HLIDI_ while the identifiers begin with HLCAM_INFO_, so searching a
// log for the identifier finds nothing: item 15 appears as HLIDI_SERIAL_NUMBER.
static inline const char* HLCAM_InfoName(int id)
{
    switch (id) {
    case HLCAM_INFO_BUS: return "HLIDI_BUS";
    case HLCAM_INFO_VENDOR_ID: return "HLIDI_VENDOR_ID";
    case HLCAM_INFO_PRODUCT: return "HLIDI_PRODUCT";
    case HLCAM_INFO_SDK_VERSION: return "HLIDI_SDK_VERSION";
    case HLCAM_INFO_FIRMWARE_VERSION: return "HLIDI_FIRMWARE_VERSION";
    case HLCAM_INFO_TRANSFER_RATE: return "HLIDI_TRANSFER_RATE";
    case HLCAM_INFO_CAMERA_NAME: return "HLIDI_CAMERA_NAME";
    case HLCAM_INFO_RESOLUTION_WIDTH: return "HLIDI_RESOLUTION_WIDTH";
    case HLCAM_INFO_RESOLUTION_HEIGHT: return "HLIDI_RESOLUTION_HEIGHT";
    case HLCAM_INFO_CHANNELS: return "HLIDI_CHANNELS";
    case HLCAM_INFO_BCD: return "HLIDI_BCD";
    case HLCAM_INFO_HIGH_TEMPERATURE_ALARM: return "HLIDI_HIGH_TEMPERATURE_ALARM";
    case HLCAM_INFO_SERIAL_NUMBER: return "HLIDI_SERIAL_NUMBER";
    case HLCAM_INFO_SENSOR_TEMPERATURE: return "HLIDI_SENSOR_TEMPERATURE";
    case HLCAM_INFO_USB_PORT: return "HLIDI_USB_PORT";
    case HLCAM_INFO_CONNECTION_STATE: return "HLIDI_CONNECTION_STATE";
    case HLCAM_INFO_BUFFER_PROCESS_TOTAL: return "HLIDI_BUFFER_PROCESS_TOTAL";
    case HLCAM_INFO_BUFFER_PROCESS_CURRENT: return "HLIDI_BUFFER_PROCESS_CURRENT";
    case HLCAM_INFO_HDR_K_LOW: return "HLIDI_HDR_K_LOW";
    case HLCAM_INFO_HDR_K_HIGH: return "HLIDI_HDR_K_HIGH";
    case HLCAM_INFO_ZERO_TEMPERATURE: return "HLIDI_ZERO_TEMPERATURE";
    case HLCAM_INFO_BIT_DEPTH: return "HLIDI_BIT_DEPTH";
    case HLCAM_INFO_HDR_K_HIGH_SHUTTER: return "HLIDI_HDR_K_HIGH_SHUTTER";
    case HLCAM_INFO_HDR_K_LOW_SHUTTER: return "HLIDI_HDR_K_LOW_SHUTTER";
    case HLCAM_INFO_PAYLOAD_SIZE: return "HLIDI_PAYLOAD_SIZE";
    // Reached by 0 as well, since the items start at 1, and by unassigned numbers such as 6 and 7.
    default: return "";
    }
}

#ifdef __cplusplus
}
#endif

#endif /* HLCAM_IDS_H */
