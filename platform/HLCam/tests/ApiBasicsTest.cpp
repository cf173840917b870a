// Enumeration, opening, device information and the error codes of the C interface.
#include "SimFixture.h"

#include <fstream>
#include <thread>

using namespace hlcamtest;

// Plain TEST, so the set-up of SimSdk does not run for it and the expected codes cannot rely on
// that set-up.
TEST(HLCamApi, RejectsNullAndUnknownHandlesWithoutCrashing)
{
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Dev_Open(nullptr));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Api_Init(nullptr, 1000));
    // A non-null address that no open call returned. The library has to recognise it as unknown
    // without reading through it, since following the pointer would most likely crash the test.
    HLCAM bogus{0, reinterpret_cast<void*>(0x1234)};
    int v = 0;
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&bogus, 0, &v));
    // A null handle pointer counts as an invalid handle here, while the null record given to
    // HLCAM_Dev_Open above is an invalid parameter.
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(nullptr, 0, &v));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Buf_AbortWait(&bogus));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Dev_Close(&bogus));
}

// Opens six of the eight configured cameras in turn and compares what each reports with its row in
// the table. The index in a row is the camera's place in the enumeration, so the count is asserted
// first.
TEST_F(SimSdk, EnumeratesTheConfiguredCamerasAcrossTransports)
{
    ASSERT_EQ(8, count_);
    struct Row { int index; int product; int bus; const char* name; int channels; };
    const Row rows[] = {
        {kMono, 0xE40E, 0x300, "Orvek 880", 1},
        {kColour, 0xEC09, 0x300, "Vantor 8", 3},
        {kGigE, HLCAM_PRODUCT_GIGE, 0, "Orvek ZE990 GigE", 1},
        {kCxp, HLCAM_PRODUCT_CXP, 0, "Pemba 7302 CXP", 1},
        {kCameraLink, 0xE00F, 3, "PW7362M-CL", 1},
        {kRtsp, 1, 0, "Brisel 5K RTSP", 3},
    };
    for (const Row& r : rows) {
        // The same checks run for every row, so a failure message needs the camera's name to show
        // which one failed.
        SCOPED_TRACE(r.name);
        HLCAM cam = Open(r.index);
        HLCAM_DEV_INFO info{};
        // nID selects the item, and the call fills nValue or szText. The one record is reused, so
        // nID has to be set before each different question.
        info.nID = HLCAM_INFO_PRODUCT;
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(r.product, info.nValue);
        info.nID = HLCAM_INFO_BUS;
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(r.bus, info.nValue);
        info.nID = HLCAM_INFO_CAMERA_NAME;
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_STREQ(r.name, info.szText);
        info.nID = HLCAM_INFO_CHANNELS;
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(r.channels, info.nValue);
        info.nID = 77; // no such item
        EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
    }
}

// Changes the transport mask and initialises again, comparing how many cameras are offered: first
// with the fixture's camera list, then with no list in the environment.
TEST_F(SimSdk, TransportMaskLimitsEnumerationAndDefaultSetHasMonoAndColour)
{
    HLCAM_Api_Uninit();
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_GIGE | HLCAM_TRANSPORT_CXP));
    HLCAM_INIT init{0, folderText_.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    // Of the eight configured cameras, the GigE one and the CXP one pass the mask.
    EXPECT_EQ(2, init.nCameraCount);
    // 0x100 is refused as a mask instead of being cut down to the known transports.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, 0x100));

    ::unsetenv("HLCAM_SIM_CAMERAS");
    // Only GigE chosen and no cameras configured: one GigE camera is offered.
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_GIGE));
    // Init runs again here without an Uninit in between. The count going from 2 to 1 shows that
    // each Init enumerates afresh with the current mask.
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    EXPECT_EQ(1, init.nCameraCount);
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL));
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    // Asserted because indexes 0 and 1 are opened next. The default pair is told apart by
    // channels: 1 for mono, 3 for colour.
    ASSERT_EQ(2, init.nCameraCount);
    HLCAM mono = Open(0), colour = Open(1);
    HLCAM_DEV_INFO info{};
    info.nID = HLCAM_INFO_CHANNELS;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&mono, &info));
    EXPECT_EQ(1, info.nValue);
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&colour, &info));
    EXPECT_EQ(3, info.nValue);
}

// Follows one camera's handle through open, close, reopen and Uninit, and checks at each stage
// which handles are still accepted.
TEST_F(SimSdk, OpenCloseRulesAndClosedHandlesFail)
{
    HLCAM cam = Open(kMono);
    // A second record with the same index and no handle: the refusal depends on the camera being
    // open, not on the caller's record.
    HLCAM twice{kMono, nullptr};
    EXPECT_EQ(HLCAM_ERR_BUSY, HLCAM_Dev_Open(&twice));
    // Valid indexes run from 0 to count_ - 1, so count_ itself is the first one outside.
    HLCAM outside{count_, nullptr};
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Dev_Open(&outside));
    // Copied before the close, because HLCAM_Dev_Close clears hDevice in the record it is given.
    // The copy keeps the old value for the checks below.
    HLCAM stale = cam;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
    EXPECT_EQ(nullptr, cam.hDevice);
    int v = 0;
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&stale, HLCAM_CAPA_BINNING, &v));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Cap_Start(&stale, 0));
    // A reopened camera gets a new handle; the old one stays invalid.
    HLCAM again = Open(kMono);
    // If the old value were handed out again, the stale copy would silently reach the newly opened
    // camera.
    EXPECT_NE(stale.hDevice, again.hDevice);
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&stale, HLCAM_CAPA_BINNING, &v));
    // The camera is still open here, so Uninit alone has to invalidate its handle.
    HLCAM_Api_Uninit();
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&again, HLCAM_CAPA_BINNING, &v));
    EXPECT_EQ(HLCAM_ERR_NOT_INITIALISED, HLCAM_Dev_Open(&again));
}

// Out-of-range values get two treatments: list items refuse them with an error, while numeric ones
// such as bit depth and exposure accept them, return OK and store the nearest allowed value. A
// caller has to read the value back to learn what was set.
TEST_F(SimSdk, CapabilitiesAndPropertiesClampRejectAndReportTexts)
{
    HLCAM cam = Open(kMono);
    HLCAM_CAPA_ATTR attr{HLCAM_CAPA_BINNING, 0, 0, 0, 0};
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetAttr(&cam, &attr));
    EXPECT_EQ(0, attr.nMin);
    EXPECT_EQ(4, attr.nMax);
    char text[64];
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValueText(&cam, HLCAM_CAPA_BINNING, 2, text, sizeof text));
    EXPECT_STREQ("2x2", text);
    // Room for two characters and the terminator. A text that is cut short still returns OK, so
    // the caller gets no error to tell it.
    char tiny[3];
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValueText(&cam, HLCAM_CAPA_BINNING, 4, tiny, sizeof tiny));
    EXPECT_STREQ("4x", tiny); // cut to the caller's size, terminated
    // A list capability has no entry 9.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BINNING, 9));
    // A numeric capability is clamped and aligned to its step (bit depth 8/16).
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, 40));
    int v = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_BIT_DEPTH, &v));
    // 40 lies above the maximum and becomes 16.
    EXPECT_EQ(16, v);
    // 9 is inside the range but between the steps 8 and 16, and ends up at 8.
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, 9));
    ASSERT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_BIT_DEPTH, &v));
    EXPECT_EQ(8, v);
    // Unsupported ids.
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_AUTO_WHITE_BALANCE, &v));
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Capa_SetValue(&cam, 999, 1));
    double d = 0;
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_SATURATION, &d, 0));

    // Exposure: clamped into its range.
    HLCAM_PROP_ATTR pa{HLCAM_PROP_EXPOSURE_TIME, 0, 0, 0, 0, 0};
    // The limits are read from the camera, so the clamping checks below need no fixed numbers.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetAttr(&cam, &pa));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, -5.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &d, 0));
    EXPECT_DOUBLE_EQ(pa.dMin, d);
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 1e12, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &d, 0));
    EXPECT_DOUBLE_EQ(pa.dMax, d);
    // The last argument is the channel. A wrong channel is refused, although a wrong exposure
    // value would be clamped.
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 1.0, 7));
    // Gain modes are a list: the texts, and no mode 5.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValueText(&cam, HLCAM_PROP_GLOBAL_GAIN, 1.0, text, sizeof text));
    EXPECT_STREQ("High Gain", text);
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_GLOBAL_GAIN, 5.0, 0));
    // The current temperature is read-only; the cooling target moves it.
    EXPECT_EQ(HLCAM_ERR_ACCESS, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_CURRENT_TEMPERATURE, 1.0, 0));

    // Vendor properties: read-only maximum frame rate, range checks, channel 0 only.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 10.0, 0));
    // The clamping check above left the exposure at its maximum, hence the change to 10 just
    // before this reading.
    ASSERT_EQ(HLCAM_OK, HLCAM_Vendor_Prop_GetValue(&cam, HLCAM_VPROP_MAX_FRAME_RATE, &d, 0));
    EXPECT_GT(d, 1.0);
    EXPECT_EQ(HLCAM_ERR_ACCESS, HLCAM_Vendor_Prop_SetValue(&cam, HLCAM_VPROP_MAX_FRAME_RATE, 5.0, 0));
    // Unlike the exposure time, this property refuses a value outside its range instead of
    // clamping it.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Vendor_Prop_SetValue(&cam, HLCAM_VPROP_TEMPERATURE_OFFSET, 99.0, 0));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Vendor_Prop_SetValue(&cam, HLCAM_VPROP_TEMPERATURE_OFFSET, 1.0, 1));
    // Three 16-bit fields in one double: 300 in bits 0 to 15, 65534 in bits 16 to 31 and 1000 in
    // bits 32 to 47. The sum, 4299262132524, is far below 2 to the power 53, so a double holds it
    // exactly and the value read back can be compared as equal.
    const double packed = 300.0 + 65534.0 * 65536.0 + 1000.0 * 4294967296.0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Vendor_Prop_SetValue(&cam, HLCAM_VPROP_LOW_GAIN_CORRECT, packed, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Vendor_Prop_GetValue(&cam, HLCAM_VPROP_LOW_GAIN_CORRECT, &d, 0));
    EXPECT_DOUBLE_EQ(packed, d);
}

// Raw temperatures are tenths of a degree above an offset, and the zero temperature item gives
// that offset: raw 200 is 0 degrees.
TEST_F(SimSdk, CoolingFollowsTheTargetOverTime)
{
    HLCAM cam = Open(kMono);
    HLCAM_DEV_INFO zero{};
    zero.nID = HLCAM_INFO_ZERO_TEMPERATURE;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &zero));
    EXPECT_EQ(200, zero.nValue);
    double target = 0, degreesFirst = 0, degreesLater = 0;
    // Target -10 degrees: raw 200 + (-10 x 10) = 100.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_TEMPERATURE_CONTROL, 100.0, 0));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_CURRENT_TEMPERATURE, &target, 0));
    EXPECT_DOUBLE_EQ(100.0, target) << "the cooler's setting as written";
    // The cooling property reads back the sensor's temperature in degrees
    // (what the temperature pane shows), not the raw target.
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_TEMPERATURE_CONTROL, &degreesFirst, 0));
    // Uses real time: the pause must be long enough for a measurable drop, yet too short for the
    // sensor to reach -10 degrees.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_TEMPERATURE_CONTROL, &degreesLater, 0));
    EXPECT_LE(degreesFirst, 25.0) << "at most room temperature";
    EXPECT_LT(degreesLater, degreesFirst) << "cooling towards the target";
    EXPECT_GT(degreesLater, -10.0) << "not past the target";
    HLCAM_DEV_INFO sensor{};
    sensor.nID = HLCAM_INFO_SENSOR_TEMPERATURE;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &sensor));
    // The tolerance covers the cooling between the two reads and any rounding in nValue.
    EXPECT_NEAR(degreesLater, sensor.nValue, 1.0) << "both read the same sensor";
    HLCAM colour = Open(kColour);
    // The record still asks for the zero temperature, an item this camera does not have.
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Dev_GetInfo(&colour, &zero));
}

// Ids without a name must give an empty string, because a null pointer would fail the comparison
// with "". Some pairs of ids share one name.
TEST(HLCamIds, LogNamesMatchTheIdTables)
{
    EXPECT_STREQ("Resolution", HLCAM_CapaName(HLCAM_CAPA_RESOLUTION));
    EXPECT_STREQ("Histogram ", HLCAM_CapaName(HLCAM_CAPA_HISTOGRAM)); // ends with a blank
    EXPECT_STREQ("", HLCAM_CapaName(19));
    EXPECT_STREQ(HLCAM_CapaName(25), HLCAM_CapaName(26));
    EXPECT_STREQ("The Summation Binning", HLCAM_CapaName(HLCAM_CAPA_BINNING));
    EXPECT_STREQ("Low Power Mode", HLCAM_CapaName(74));
    EXPECT_STREQ("", HLCAM_CapaName(75));
    // A negative id has to be caught before it can serve as a table index.
    EXPECT_STREQ("", HLCAM_CapaName(-1));
    EXPECT_STREQ("Exposure Time", HLCAM_PropName(HLCAM_PROP_EXPOSURE_TIME));
    EXPECT_STREQ(HLCAM_PropName(6), HLCAM_PropName(16));
    EXPECT_STREQ("Property End", HLCAM_PropName(43));
    EXPECT_STREQ("Metering Level", HLCAM_PropName(44));
    EXPECT_STREQ("", HLCAM_PropName(45));
    EXPECT_STREQ("System Gain K", HLCAM_VendorPropName(HLCAM_VPROP_SYSTEM_GAIN_K));
    EXPECT_STREQ("HLIDI_BUS", HLCAM_InfoName(HLCAM_INFO_BUS));
}

// With the variable removed from the environment, the camera list is read from hlcam-sim.ini in
// the folder passed to Init.
TEST_F(SimSdk, PresentCamerasComeFromTheSettingsFileWhenTheEnvironmentIsSilent)
{
    HLCAM_Api_Uninit();
    ::unsetenv("HLCAM_SIM_CAMERAS");
    {
        // The inner block closes the stream, so the text is on disk before Init reads the file.
        std::ofstream f(folder_ / "hlcam-sim.ini");
        f << "# simulated cameras\ncameras = ze990gige:640x480, nosuchcamera, pw7362mcl:1x1\n";
    }
    HLCAM_INIT init{0, folderText_.c_str()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    // Skipped entries leave no gap: pw7362mcl is third in the list but gets index 1.
    ASSERT_EQ(2, init.nCameraCount); // the unknown key is skipped
    HLCAM gige = Open(0);
    HLCAM_DEV_INFO w{};
    w.nID = HLCAM_INFO_RESOLUTION_WIDTH;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&gige, &w));
    EXPECT_EQ(640, w.nValue);
    HLCAM cl = Open(1);
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cl, &w));
    // The entry's 1x1 is dropped but the camera stays, with a width of 2048.
    EXPECT_EQ(2048, w.nValue); // an impossible size is ignored
}
