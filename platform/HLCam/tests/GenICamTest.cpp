// GenICam nodes and registers of the GigE Vision and CoaXPress cameras, and
// the register blocks of USB cameras.
#include "SimFixture.h"

#include <map>
#include <set>

using namespace hlcamtest;

namespace {

// Zeroes the whole record, so its type, value and data pointer start empty and each test sets only
// what it needs. The name is kept as a pointer, not copied, so the caller's text must outlive the
// record.
HLCAM_ELEMENT Element(const char* name)
{
    HLCAM_ELEMENT e;
    std::memset(&e, 0, sizeof e);
    e.pName = name;
    return e;
}

} // namespace

// Walks the tree by handing each returned name back to get the next node, until the call gives
// something other than HLCAM_OK.
TEST_F(SimSdk, WalkingFromRootListsEveryNodeOnceWithCategoriesFirst)
{
    HLCAM cam = Open(kGigE);
    HLCAM_ELEMENT e = Element("Root");
    std::set<std::string> names;
    // Level 0 is entered beforehand so that nodes on level 1 pass. Looking up a level with no
    // category yet yields false, which fails the check. Entries are not reset, so the check is
    // that some category one level up came earlier.
    std::map<int, bool> openCategory{{0, true}};
    const char* name = "Root";
    int count = 0;
    int r;
    while ((r = HLCAM_GenICam_ElementAttrNext(&cam, &e, name, HLXML_DEVICE_CAMERA)) == HLCAM_OK) {
        ASSERT_NE(nullptr, e.pName);
        EXPECT_TRUE(names.insert(e.pName).second) << e.pName;
        EXPECT_TRUE(openCategory[e.nLevel - 1]) << e.pName << " has no category above it";
        if (e.nType == HLCAM_ELEM_CATEGORY)
            openCategory[e.nLevel] = true;
        if (e.nType == HLCAM_ELEM_ENUMERATION) {
            ASSERT_NE(nullptr, e.ppEntries);
            // The bound is inclusive because vMax.n is the last index, not the count: a maximum of
            // 2 means entries 0, 1 and 2.
            for (int i = 0; i <= e.vMax.n; ++i)
                EXPECT_NE(nullptr, e.ppEntries[i]);
        }
        // The name is the walk's cursor. Left unchanged, it would ask for the same successor again
        // and the set would report a duplicate.
        name = e.pName;
        ++count;
        // Ends the test if the walk never finishes, instead of letting it loop forever.
        ASSERT_LT(count, 1000);
    }
    // The loop stops on any error, so this tells a completed walk from one that broke off.
    EXPECT_EQ(HLCAM_ERR_NO_MORE, r);
    for (const char* expected : {"Width", "Height", "OffsetX", "OffsetY", "WidthMax", "PixelFormat", "ExposureTime",
                                 "Gain", "TriggerMode", "TriggerSoftware", "HalDeviceProductID", "ReverseX",
                                 "DeviceTemperatureTarget", "SensorTemperature", "GevCurrentIPAddress"})
        EXPECT_TRUE(names.count(expected)) << expected;
    // No frame-grabber tree on a GigE camera; there is one on the CoaXPress camera.
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_ElementAttrNext(&cam, &e, "Root", HLXML_DEVICE_GRABBER));
    HLCAM cxp = Open(kCxp);
    // The record starts without a name here, and the call must fill it in from the name argument.
    HLCAM_ELEMENT g = Element(nullptr);
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cxp, &g, "BufferHeight", HLXML_DEVICE_GRABBER));
    EXPECT_EQ(HLCAM_ELEM_INTEGER, g.nType);
    EXPECT_STREQ("BufferHeight", g.pName);
}

// Writes settings through nodes and checks them through the other interfaces (region of interest,
// property, device information), which shows that both reach the same camera state.
TEST_F(SimSdk, NodesReadAndWriteTheCameraSettings)
{
    HLCAM cam = Open(kGigE);
    HLCAM_ELEMENT w = Element("Width");
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &w, "Width", HLXML_DEVICE_CAMERA));
    EXPECT_EQ(HLCAM_ELEM_INTEGER, w.nType);
    EXPECT_EQ(HLCAM_ACCESS_RW, w.nAccess);
    EXPECT_EQ(320, w.vValue.n);
    EXPECT_EQ(320, w.vMax.n);
    EXPECT_EQ(4, w.vInc.n);
    EXPECT_STREQ("Width", w.pName); // the caller's name pointer is kept
    // 160 is a multiple of the increment 4 and below the maximum 320, so it is accepted and
    // appears as an enabled region of that width.
    w.vValue.n = 160;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &w, HLXML_DEVICE_CAMERA));
    HLCAM_ROI_ATTR roi{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetROI(&cam, &roi));
    EXPECT_EQ(1, roi.bEnable);
    EXPECT_EQ(160, roi.nWidth);
    w.vValue.n = 100000;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_GenICam_SetElementValue(&cam, &w, HLXML_DEVICE_CAMERA));

    // Exposure in microseconds is property 1 in milliseconds.
    HLCAM_ELEMENT ex = Element("ExposureTime");
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &ex, "ExposureTime", HLXML_DEVICE_CAMERA));
    ex.vValue.n = 12345;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &ex, HLXML_DEVICE_CAMERA));
    double ms = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &ms, 0));
    EXPECT_NEAR(12.345, ms, 1e-9);

    // A float node written with an integer value (only name and value set).
    HLCAM_ELEMENT gain = Element("Gain");
    // The type stays zero, as Element left it. The integer 6 must still reach the float node, and
    // the read returns it as 6.0 in the double member.
    gain.vValue.n = 6;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &gain, HLXML_DEVICE_CAMERA));
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetElementValue(&cam, &gain, HLXML_DEVICE_CAMERA));
    EXPECT_DOUBLE_EQ(6.0, gain.vValue.d);

    // Enumerations: the pixel format selects the bit depth.
    HLCAM_ELEMENT pf = Element("PixelFormat");
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &pf, "PixelFormat", HLXML_DEVICE_CAMERA));
    ASSERT_EQ(2, pf.vMax.n);
    // An enumeration's value is an index into its entry texts, so the current text is found
    // through vValue.n.
    EXPECT_STREQ("Mono16", pf.ppEntries[pf.vValue.n]);
    pf.vValue.n = 0;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &pf, HLXML_DEVICE_CAMERA));
    HLCAM_DEV_INFO depth{};
    depth.nID = HLCAM_INFO_BIT_DEPTH;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &depth));
    EXPECT_EQ(8, depth.nValue);
    // One past the last index, 2, so the smallest value that must be refused.
    pf.vValue.n = 3;
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_GenICam_SetElementValue(&cam, &pf, HLXML_DEVICE_CAMERA));

    // Read-only, unknown and string nodes.
    HLCAM_ELEMENT ro = Element("SensorWidth");
    ro.vValue.n = 5;
    EXPECT_EQ(HLCAM_ERR_ACCESS, HLCAM_GenICam_SetElementValue(&cam, &ro, HLXML_DEVICE_CAMERA));
    HLCAM_ELEMENT unknown = Element("NoSuchFeature");
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_GetElementValue(&cam, &unknown, HLXML_DEVICE_CAMERA));
    HLCAM_ELEMENT model = Element("DeviceModelName");
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &model, "DeviceModelName", HLXML_DEVICE_CAMERA));
    EXPECT_EQ(HLCAM_ELEM_STRING, model.nType);
    // No text buffer has been supplied yet, and a string node cannot be read without one.
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_GenICam_GetElementValue(&cam, &model, HLXML_DEVICE_CAMERA));
    // The maximum is the text length without its terminator, hence the extra byte. Filling with
    // 'x' makes sure that a terminator found later was written by the call.
    std::vector<char> text(size_t(model.vMax.n) + 1, 'x');
    model.pData = text.data();
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetElementValue(&cam, &model, HLXML_DEVICE_CAMERA));
    EXPECT_STREQ("Orvek ZE990 GigE", text.data());
}

TEST_F(SimSdk, ProductIdAndRegistersOfGenICamCameras)
{
    HLCAM cam = Open(kGigE);
    // The feature, asked for with a register-typed record of the caller's.
    char name[100] = "HalDeviceProductID";
    HLCAM_ELEMENT pid = Element(name);
    // The caller's register type must not get in the way: the id still arrives as an integer in
    // vValue.n.
    pid.nType = HLCAM_ELEM_REGISTER;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &pid, name, HLXML_DEVICE_CAMERA));
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetElementValue(&cam, &pid, HLXML_DEVICE_CAMERA));
    EXPECT_EQ(0xE43D, pid.vValue.n);
    // Compares addresses, not text: the record must still point at the caller's own array.
    EXPECT_EQ(name, pid.pName);
    // The register fallback, big-endian.
    unsigned char b[4] = {9, 9, 9, 9};
    // 0xE43D in four bytes, highest first, is 00 00 E4 3D. The array was filled with 9 so that the
    // two leading zeros have to come from the call.
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetRegisterValue(&cam, reinterpret_cast<char*>(b), 0x80000, 4));
    EXPECT_EQ(0x00, b[0]);
    EXPECT_EQ(0x00, b[1]);
    EXPECT_EQ(0xE4, b[2]);
    EXPECT_EQ(0x3D, b[3]);
    // Serial number registers are writable; the product id is not.
    const char sn[16] = "NEWSERIAL0001";
    // The 13 characters are followed by three zero bytes, so all 16 bytes are defined and the text
    // read back is terminated.
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetRegisterValue(&cam, sn, 0xFBFF0064u, 16));
    char back[16] = {};
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetRegisterValue(&cam, back, 0xFBFF0064u, 16));
    EXPECT_STREQ("NEWSERIAL0001", back);
    EXPECT_EQ(HLCAM_ERR_ACCESS, HLCAM_GenICam_SetRegisterValue(&cam, sn, 0x80000, 4));
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_GetRegisterValue(&cam, back, 0x12345678, 4));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_GenICam_GetRegisterValue(&cam, nullptr, 0x80000, 4));
    // Sensor temperature as a big-endian float.
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetRegisterValue(&cam, reinterpret_cast<char*>(b), 0xA050, 4));
    // Assembling the bytes by shifts gives the same number on any host byte order. Each is widened
    // to unsigned first, since shifting a promoted int by 24 could run into the sign bit.
    const uint32_t bits = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    float temperature;
    // Copies the bit pattern into the float, as reading it through a cast pointer would break the
    // aliasing rules.
    std::memcpy(&temperature, &bits, 4);
    EXPECT_GT(temperature, -40.f);
    EXPECT_LT(temperature, 40.f);
    // A register node: big-endian contents, written and read back.
    HLCAM_ELEMENT reg = Element("ConfigHDRKScaleFactorReg");
    unsigned char value[4] = {0x00, 0x00, 0x10, 0x00}; // 4096
    reg.nType = HLCAM_ELEM_REGISTER;
    reg.pData = reinterpret_cast<char*>(value);
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &reg, HLXML_DEVICE_CAMERA));
    unsigned char read[4] = {};
    // Reading into a separate zeroed array keeps the written bytes from passing for the answer.
    reg.pData = reinterpret_cast<char*>(read);
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetElementValue(&cam, &reg, HLXML_DEVICE_CAMERA));
    EXPECT_EQ(0, std::memcmp(value, read, 4));
}

TEST_F(SimSdk, SoftwareTriggerCommandNodeDeliversAFrame)
{
    HLCAM cam = Open(kGigE);
    auto buf = MakeBuffer(320 * 256 * 2);
    Attach(cam, buf);
    HLCAM_ELEMENT mode = Element("TriggerSource");
    mode.vValue.n = 1; // Software
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &mode, HLXML_DEVICE_CAMERA));
    HLCAM_ELEMENT on = Element("TriggerMode");
    on.vValue.n = 1;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &on, HLXML_DEVICE_CAMERA));
    HLCAM_TRIGGER_ATTR t{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(&cam, &t));
    // The source and mode nodes together must show up as trigger mode 4 in the trigger record, and
    // the capture is then started with that mode.
    ASSERT_EQ(4, t.nTgrMode);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, t.nTgrMode));
    HLCAM_FRAME f;
    // Without a trigger no frame may arrive. This wait has to come before the command, or the
    // later frame would not prove that the command caused it.
    EXPECT_EQ(HLCAM_ERR_TIMEOUT, Grab(cam, f, HLCAM_FORMAT_PROCESSED, 100));
    HLCAM_ELEMENT fire = Element("TriggerSoftware");
    // Setting a command node is what runs it, so the record carries no value.
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &fire, HLXML_DEVICE_CAMERA));
    EXPECT_EQ(HLCAM_OK, Grab(cam, f));
    HLCAM_Cap_Stop(&cam);
}

TEST_F(SimSdk, UsbCamerasHaveRegisterBlocksButNoNodes)
{
    HLCAM cam = Open(kMono);
    char sn[64] = {};
    HLCAM_REG_ATTR reg{1, sn, 64};
    ASSERT_EQ(HLCAM_OK, HLCAM_Reg_Read(&cam, &reg));
    // Only the prefix is compared, leaving the rest of the serial number open.
    EXPECT_EQ(0, std::strncmp(sn, "SIM", 3));
    // Temperature offset block: one signed byte.
    char offset = char(0xFD);
    HLCAM_REG_ATTR off{12, &offset, 1};
    ASSERT_EQ(HLCAM_OK, HLCAM_Reg_Write(&cam, &off));
    char back = 0;
    HLCAM_REG_ATTR rd{12, &back, 1};
    ASSERT_EQ(HLCAM_OK, HLCAM_Reg_Read(&cam, &rd));
    // 0xFD is 253 unsigned and 253 - 256 = -3 signed. The cast is needed because plain char is
    // unsigned on some platforms and would give 253.
    EXPECT_EQ(-3, int(static_cast<signed char>(back)));
    // The block holds one byte, so a request for 64 is refused as out of range, while an unknown
    // block number below gives a different error.
    HLCAM_REG_ATTR big{12, sn, 64};
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Reg_Read(&cam, &big));
    HLCAM_REG_ATTR missing{99, sn, 4};
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_Reg_Read(&cam, &missing));
    HLCAM_ELEMENT e = Element("HalDeviceProductID");
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_ElementAttr(&cam, &e, "HalDeviceProductID", HLXML_DEVICE_CAMERA));
    char b[4];
    EXPECT_EQ(HLCAM_ERR_NOT_SUPPORTED, HLCAM_GenICam_GetRegisterValue(&cam, b, 0x80000, 4));
}

// Uses no fixture, so it sets the camera list, starts the library and shuts it down by itself.
TEST(HLCamLineScan, TdiCameraScansBuffersOfLinesAtTheLineRate)
{
    ::setenv("HLCAM_SIM_CAMERAS", "orvek5ktdi:512x512", 1);
    HLCAM_INIT init{0, nullptr};
    // Set before the start because the camera under test is a CoaXPress one, as the product check
    // below confirms.
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL));
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    ASSERT_EQ(1, init.nCameraCount);
    HLCAM cam{0, nullptr};
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
    HLCAM_DEV_INFO product{};
    product.nID = HLCAM_INFO_PRODUCT;
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &product));
    EXPECT_EQ(HLCAM_PRODUCT_CXP, product.nValue);
    // 128 lines per buffer at 2000 lines per second: 64 ms per frame.
    HLCAM_ELEMENT height = Element("BufferHeight");
    height.vValue.n = 128;
    // The buffer height belongs to the frame grabber's tree, whereas the line rate below is a node
    // of the camera.
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &height, HLXML_DEVICE_GRABBER));
    HLCAM_ELEMENT rate = Element("AcquisitionLineRate");
    rate.nType = HLCAM_ELEM_FLOAT;
    rate.vValue.d = 2000.0;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &rate, HLXML_DEVICE_CAMERA));
    HLCAM_ELEMENT stages = Element("TDIStagesP1");
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_ElementAttr(&cam, &stages, "TDIStagesP1", HLXML_DEVICE_CAMERA));
    // The stage count is the entry's text, not the index held in the value.
    EXPECT_STREQ("128", stages.ppEntries[stages.vValue.n]);
    char version[128] = {};
    HLCAM_ELEMENT v = Element("DeviceVersion");
    v.pData = version;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_GetElementValue(&cam, &v, HLXML_DEVICE_CAMERA));
    EXPECT_EQ(0, std::strncmp(version, "2A1", 3));

    // Header, pixels and histogram share one buffer. It is sized for a full 512 x 512 frame of
    // two-byte samples, 524288 bytes, although a 128-line strip needs only 131072, so the area
    // capture below can use it without attaching another.
    std::vector<unsigned char> buf(HLCAM_HEADER_SIZE + 512 * 512 * 2 + HLCAM_HISTOGRAM_BYTES);
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Attach(&cam, buf.data(), int(buf.size())));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    HLCAM_FRAME f{};
    double interval = 0;
    std::vector<cv::Mat> strips;
    for (int i = 0; i < 3; ++i) {
        f.nFormat = HLCAM_FORMAT_PROCESSED;
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_WaitForFrame(&cam, &f, kExpectedWaitMs));
        // Taken from the header at the start of the attached buffer. The copy needs no alignment,
        // and after the loop the last frame's interval remains.
        std::memcpy(&interval, buf.data() + HLCAM_HDR_INTERVAL_MS, sizeof interval);
        // The matrix only wraps the attached memory, which the next frame overwrites, so each
        // strip is cloned to be compared later.
        strips.push_back(cv::Mat(f.nHeight, f.nWidth, CV_16U, f.pBuffer + f.nHeaderSize).clone());
    }
    EXPECT_EQ(512, f.nWidth);
    EXPECT_EQ(128, f.nHeight);
    // The tolerance admits 63.2 to 65.2 ms, which includes the computed 64 ms.
    EXPECT_NEAR(64.2, interval, 1.0);
    // The specimen moves on: consecutive buffers show different lines.
    EXPECT_GT(cv::norm(strips[1], strips[2], cv::NORM_L1), 0.05 * cv::norm(strips[1], cv::NORM_L1));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
    // Area operation: whole frames of the sensor height.
    HLCAM_ELEMENT op = Element("OperationMode");
    // Changed only after the capture has stopped. The next frame has 512 lines even though
    // BufferHeight was set to 128.
    op.vValue.n = 1;
    ASSERT_EQ(HLCAM_OK, HLCAM_GenICam_SetElementValue(&cam, &op, HLXML_DEVICE_CAMERA));
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    f.nFormat = HLCAM_FORMAT_PROCESSED;
    ASSERT_EQ(HLCAM_OK, HLCAM_Buf_WaitForFrame(&cam, &f, kExpectedWaitMs));
    EXPECT_EQ(512, f.nHeight);
    HLCAM_Cap_Stop(&cam);
    HLCAM_Api_Uninit();
}
