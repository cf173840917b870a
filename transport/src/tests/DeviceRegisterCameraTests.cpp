// The device object against a scripted register camera on 127.0.0.1:
// register and memory access, connection and heartbeat reactions, the
// description download from each kind of URL, and features by name on a
// description fixture.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "RegisterCamera.h"
#include "TestSupport.h"
#include "device/Device.h"
#include "gvsp/Gvsp.h"

using ecltest::RegisterCamera;
using Clock = std::chrono::steady_clock;

namespace {

// The tests compare this raw content with what the device hands back, so the bytes are passed on
// unconverted.
std::vector<uint8_t> fixture_bytes()
{
    const std::string text = ecltest::read_file(std::string(VISTRAND_TEST_DATA_DIR) + "/features.xml");
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Fetches the description in two calls: a null buffer of size 0 asks for the length, then a buffer
// of that length receives the text. An empty string means that the first call failed. The second
// status is not checked, because text that was not filled in fails the callers' comparison anyway.
std::string downloaded(CDevice& device)
{
    uint32_t size = 0;
    if (device.get_genicam_xml(nullptr, 0, &size) != 0)
        return std::string();
    std::string text(size, '\0');
    device.get_genicam_xml(&text[0], size, &size);
    return text;
}

// Polls every 10 ms and returns as soon as the condition holds. The condition is tested before the
// clock, so one that is already true succeeds whatever the limit. The limit can be overrun by one
// sleep plus the time the condition itself takes. The heartbeat acts on its own thread, which is
// why the tests poll for its effects instead of asserting them directly.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto start = Clock::now();
    while (!condition()) {
        if (Clock::now() - start > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so registers and flags set by one test do not
// reach the next. Members are constructed in declaration order and destroyed in reverse, so the
// directory exists before the camera and outlives it.
struct RegisterCameraFixture : ::testing::Test
{
    RegisterCameraFixture()
    {
        camera.set_local_description("features.xml", fixture_bytes());
        camera.set_reg(0x0938, 600); // heartbeat period 200 ms
    }
    ecltest::ScopedWorkDir dir;
    RegisterCamera camera;
};

TEST_F(RegisterCameraFixture, RegistersOpenBeforeConnectionAndMemoryBlocks)
{
    auto device = ecltest::make_device(camera);
    uint32_t value = 0;
    int before = camera.requests();
    EXPECT_EQ(device->read_reg(0x0904, &value), 0); // open bootstrap register
    // Sent to the camera (again at the attempt's deadline, where a busy
    // machine answers late).
    EXPECT_GE(camera.requests(), before + 1);
    // The count is taken again because the refused calls below must leave it exactly as it is.
    before = camera.requests();
    EXPECT_EQ(device->read_reg(0x0004, &value), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(device->write_reg(0x1000, 1), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(device->write_memory(&value, 0x1000, 4), GEV_ERR_DEVICE_NOT_SUPPORTED); // capability unknown
    EXPECT_EQ(device->set_gvcp_timeout(10), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(camera.requests(), before); // nothing was sent

    // 1001 bytes do not fit one read block and are not a multiple of 4. The pattern repeats every
    // 256 bytes, which does not divide the block length of 536. Byte 536 is 536 * 7 = 3752, or 168
    // modulo 256, while byte 0 is 0, so a second block stored or fetched at the wrong offset shows
    // up in the comparison.
    std::vector<uint8_t> pattern(1001);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * 7);
    camera.set_memory(0x20000, pattern);
    std::vector<uint8_t> read(1001, 0);
    before = camera.requests();
    EXPECT_EQ(device->read_memory(read.data(), 0x20000, 1001), 0);
    EXPECT_EQ(camera.requests(), before + 2); // 536 + 465
    EXPECT_EQ(read, pattern);
    // A length of zero is a successful read, not an invalid argument.
    EXPECT_EQ(device->read_memory(read.data(), 0x20000, 0), 0);

    ASSERT_EQ(device->connect_device(2), 0);
    // Six bytes: a length that is not a whole number of registers has to survive the round trip.
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(device->write_memory(data.data(), 0x30000, 6), 0); // the camera reports WRITEMEM
    EXPECT_EQ(device->read_memory(read.data(), 0x30000, 6), 0);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), read.begin()));
    // Starts at a value that none of the getters below should return, so a getter that leaves it
    // alone is noticed. Later checks rely in the same way on the result of the one before.
    uint32_t ms = 1;
    EXPECT_EQ(device->get_gvsp_timeout(&ms), 0);
    EXPECT_EQ(ms, 300u);
    EXPECT_EQ(device->set_gvcp_timeout(0), 0);
    EXPECT_EQ(device->get_gvcp_timeout(&ms), 0);
    EXPECT_EQ(ms, 0u);
    EXPECT_EQ(device->set_gvcp_timeout(200), 0);
    EXPECT_EQ(device->set_gvcp_retry_times(2), 0);
    EXPECT_EQ(device->get_gvcp_retry_times(&ms), 0);
    EXPECT_EQ(ms, 2u);
    EXPECT_EQ(device->get_pkt_optimal_pkt_size(&ms), 0);
    // Negotiated at connection with test packets: without GevSCPSPacketSize in
    // the description the range is 46..65518 by 4, of which 16410 is the
    // largest size a test packet can be received whole.
    EXPECT_EQ(ms, 16410u);
    // The agreed size sits in the low 16 bits of this register, so the mask keeps other bits out
    // of the comparison. In numbers, 46 + 4 * 4091 = 16410, and the next candidate would be 16414.
    EXPECT_EQ(camera.reg(0x0D04) & 0xFFFF, 16410u);
    EXPECT_EQ(device->disconnect_device(), 0);
}

TEST_F(RegisterCameraFixture, ConnectionReadsTheDeviceAndFailsCleanly)
{
    auto device = ecltest::make_device(camera);
    // Mode 0 succeeds and mode 3 is refused, and both are settled without a single request to the
    // camera.
    int before = camera.requests();
    EXPECT_EQ(device->connect_device(0), 0);
    EXPECT_EQ(device->connect_device(3), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(camera.requests(), before);

    // A camera that does not keep the privilege: not connected.
    camera.ignore_ccp_writes = true;
    EXPECT_NE(device->connect_device(2), 0);
    // A failed attempt must leave nothing behind: neither the connected state nor a heartbeat
    // worker.
    EXPECT_FALSE(device->is_connected());
    EXPECT_FALSE(device->heartbeat_running());
    camera.ignore_ccp_writes = false;

    camera.set_reg(0x0958, 1500); // pending time-out
    ASSERT_EQ(device->connect_device(2), 0);
    EXPECT_EQ(camera.reg(0x0A00), 2u);
    // A third of the 600 ms time-out that the fixture put in the register: 200 ms, or 200000
    // microseconds.
    EXPECT_EQ(device->heartbeat_period_us(), 200000u);
    // The pending time-out read from the camera while connecting becomes the control channel's
    // time-out.
    EXPECT_EQ(device->gvcp().gvcp_timeout_ms.load(), 1500u);
    EXPECT_TRUE(device->write_memory_supported());
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // The part after the last semicolon is left out because it varies with the size of the fixture
    // file.
    EXPECT_EQ(device->xml_url().rfind("Local:features.xml;10000;", 0), 0u);
    // Disconnected and connected again: a new stream module.
    EXPECT_EQ(device->disconnect_device(), 0);
    // Disconnecting gives the privilege back by clearing the register, and it also drops the
    // stream module, so a pointer from gvsp() has to be fetched again after the next connection.
    EXPECT_EQ(camera.reg(0x0A00), 0u);
    EXPECT_EQ(device->gvsp(), nullptr);
    ASSERT_EQ(device->connect_device(1), 0);
    ASSERT_NE(device->gvsp(), nullptr);
    EXPECT_TRUE(device->gvsp()->has_channel());
    EXPECT_EQ(device->disconnect_device(), 0);
}

TEST_F(RegisterCameraFixture, HeartbeatPeriodFollowsTheDeviceTimeout)
{
    // Pairs of time-out in ms and expected period in microseconds. The period is a third of the
    // time-out: 3000 gives 1000 ms and 120000 gives 40000 ms. Short time-outs meet a floor: 400 /
    // 3 would be 133 ms, yet both 400 and 0 give 166 ms, which is 500 / 3 in whole milliseconds.
    const std::pair<uint32_t, uint64_t> cases[] = {
        {0, 166000}, {400, 166000}, {3000, 1000000}, {120000, 40000000}};
    auto device = ecltest::make_device(camera);
    for (const auto& c : cases) {
        // Set before connecting, since the period is worked out from the register during the
        // connection.
        camera.set_reg(0x0938, c.first);
        ASSERT_EQ(device->connect_device(2), 0);
        EXPECT_EQ(device->heartbeat_period_us(), c.second) << c.first;
        EXPECT_EQ(device->disconnect_device(), 0);
    }
}

TEST_F(RegisterCameraFixture, HeartbeatRecoversATakenPrivilegeAndNoticesLosses)
{
    auto device = ecltest::make_device(camera);
    ASSERT_EQ(device->connect_device(2), 0);
    // Someone cleared the privilege: the heartbeat takes it back.
    camera.set_reg(0x0A00, 0);
    // The limit is ten heartbeat periods of 200 ms, which leaves a slow machine plenty of room.
    EXPECT_TRUE(wait_until([&] { return camera.reg(0x0A00) == 2; }, std::chrono::milliseconds(2000)));
    EXPECT_TRUE(device->is_connected());

    // The privilege cannot be taken back: no longer connected, at once.
    camera.refuse_ccp_writes = true;
    // The refusal is switched on before the privilege is cleared. In the other order a heartbeat
    // could fall in between, take the privilege back and hide the loss.
    camera.set_reg(0x0A00, 0);
    EXPECT_TRUE(wait_until([&] { return !device->is_connected(); }, std::chrono::milliseconds(2000)));
    EXPECT_TRUE(device->heartbeat_running()); // idles until stopped or connected again
    int64_t width = 0;
    // Features depend on the connection, not just on a loaded description, so a lost privilege
    // closes them too.
    EXPECT_EQ(device->get_integer_feature_value("Width", &width), GEV_ERR_NOT_AVAILABLE);
    camera.refuse_ccp_writes = false;
    ASSERT_EQ(device->connect_device(2), 0); // a new connection replaces the idle worker
    EXPECT_TRUE(device->is_connected());

    // The peer falls silent: lost after three failed cycles.
    EXPECT_EQ(device->set_gvcp_timeout(30), 0);
    camera.silent = true;
    const auto start = Clock::now();
    EXPECT_TRUE(wait_until([&] { return !device->is_connected(); }, std::chrono::milliseconds(5000)));
    // Three cycles 200 ms apart put the first and the third failure about 400 ms apart. A loss
    // reported within 300 ms would mean that the worker gave up too early.
    EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(300));
    // Unlike after a lost privilege, where the worker idles on, silence from the peer ends it.
    EXPECT_TRUE(wait_until([&] { return !device->heartbeat_running(); }, std::chrono::milliseconds(1000)));
    camera.silent = false;
    // Disconnecting still succeeds when the connection has already been lost.
    EXPECT_EQ(device->disconnect_device(), 0);
}

// --- description download ------------------------------------------------

TEST_F(RegisterCameraFixture, PlainAndZippedDescriptionsFromDeviceMemory)
{
    const auto plain = fixture_bytes();
    {
        auto device = ecltest::make_device(camera);
        ASSERT_EQ(device->connect_device(2), 0);
        const std::string text = downloaded(*device);
        EXPECT_EQ(text, std::string(plain.begin(), plain.end()));
        // Served from the kept copy: no device traffic.
        const int before = camera.requests();
        // One byte short on purpose. The call still returns 0 and reports the full size, so a
        // caller has to compare the size with its buffer instead of relying on the status.
        std::string again(text.size() - 1, 'x');
        uint32_t size = 0;
        EXPECT_EQ(device->get_genicam_xml(&again[0], static_cast<uint32_t>(again.size()), &size), 0);
        EXPECT_EQ(size, text.size());
        EXPECT_EQ(again, std::string(text.size() - 1, 'x')); // too small: untouched
        EXPECT_EQ(camera.requests(), before);
        EXPECT_EQ(device->disconnect_device(), 0);
    }
    camera.set_local_description("features.zip",
                                 ecltest::make_zip("features.xml", std::string(plain.begin(), plain.end())));
    {
        // A new device is needed here, because the first one would answer from the copy it kept.
        auto device = ecltest::make_device(camera);
        ASSERT_EQ(device->connect_device(2), 0);
        // The caller receives the unpacked text, not the archive, so both forms give the same
        // result.
        EXPECT_EQ(downloaded(*device), std::string(plain.begin(), plain.end()));
        int64_t width = 0;
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), 0);
        EXPECT_EQ(device->disconnect_device(), 0);
    }
}

// One way of making the description unusable: prepare changes the camera before the device is
// created, and status is what connect_device must then return.
struct BadDescriptionCase
{
    const char* name;
    std::function<void(RegisterCamera&)> prepare;
    int32_t status;
};

TEST_F(RegisterCameraFixture, DescriptionsThatCannotBeUsedFailTheConnection)
{
    const std::string plain = ecltest::read_file(std::string(VISTRAND_TEST_DATA_DIR) + "/features.xml");
    ecltest::write_file("not-xml.txt", "just text");
    ::mkdir("a-folder", 0755);
    // The expected codes separate the stages: a malformed URL or size is an invalid argument, a
    // scheme that is not handled is unsupported, a host path that is not a regular readable file
    // is unexpected, and content that was fetched but cannot be used is a description error.
    // /dev/zero never ends, so it has to be refused, not read to its end.
    const std::vector<BadDescriptionCase> cases = {
        {"damaged zip",
         [](RegisterCamera& c) {
             c.set_local_description("d.zip", {'P', 'K', 3, 4, 9, 9, 9, 9});
         },
         GEV_ERR_DESCRIPTION},
        {"plain text that does not parse",
         [](RegisterCamera& c) {
             c.set_local_description("d.xml", {'<', 'a', '>', '<', 'b'});
         },
         GEV_ERR_DESCRIPTION},
        {"size 0", [](RegisterCamera& c) { c.set_url("Local:d.xml;10000;0"); }, GEV_ERR_INVALID_ARGUMENT},
        {"declared size beyond the cap", [](RegisterCamera& c) { c.set_url("Local:d.xml;10000;2000000"); },
         GEV_ERR_INVALID_ARGUMENT},
        {"empty URL", [](RegisterCamera& c) { c.set_url(""); }, GEV_ERR_INVALID_ARGUMENT},
        {"no scheme", [](RegisterCamera& c) { c.set_url("features.xml"); }, GEV_ERR_INVALID_ARGUMENT},
        {"http", [](RegisterCamera& c) { c.set_url("http://example.com/cam.xml"); }, GEV_ERR_NOT_SUPPORTED},
        {"https", [](RegisterCamera& c) { c.set_url("HTTPS://example.com/cam.xml"); }, GEV_ERR_NOT_SUPPORTED},
        {"unknown scheme", [](RegisterCamera& c) { c.set_url("ftp://example.com/cam.xml"); },
         GEV_ERR_NOT_SUPPORTED},
        {"missing host file", [](RegisterCamera& c) { c.set_url("file:no-such-file.xml"); },
         GEV_ERR_UNEXPECTED},
        {"host folder", [](RegisterCamera& c) { c.set_url("file:a-folder"); }, GEV_ERR_UNEXPECTED},
        {"host device file", [](RegisterCamera& c) { c.set_url("file:/dev/zero"); }, GEV_ERR_UNEXPECTED},
        {"host file that is not a description", [](RegisterCamera& c) { c.set_url("file:not-xml.txt"); },
         GEV_ERR_DESCRIPTION},
    };
    for (const auto& c : cases) {
        c.prepare(camera);
        // Each case gets its own device, so a description kept from an earlier case cannot hide a
        // failure.
        auto device = ecltest::make_device(camera);
        EXPECT_EQ(device->connect_device(2), c.status) << c.name;
        // Starts at 99 so that the 0 below proves the failing call wrote the size.
        uint32_t size = 99;
        EXPECT_NE(device->get_genicam_xml(nullptr, 0, &size), 0) << c.name; // still not loaded
        EXPECT_EQ(size, 0u) << c.name;
        int64_t width = 0;
        EXPECT_NE(device->get_integer_feature_value("Width", &width), 0) << c.name;
        device->disconnect_device();
    }
    // A regular host file named by the camera is read.
    ecltest::write_file("cam.xml", plain);
    camera.set_url("file:cam.xml");
    auto device = ecltest::make_device(camera);
    ASSERT_EQ(device->connect_device(2), 0);
    EXPECT_EQ(downloaded(*device), plain);
    EXPECT_EQ(device->disconnect_device(), 0);
}

// --- features by name -----------------------------------------------------

TEST_F(RegisterCameraFixture, IntegerFloatEnumerationAndCommandFeatures)
{
    camera.set_reg(0x1000, 640);
    camera.set_reg(0x1004, 16);
    camera.set_reg(0x1008, 4096);
    camera.set_reg(0x100C, 0); // an increment of 0 reads as 1
    camera.set_reg(0x1030, 77);
    float gain = 2.5f;
    uint32_t gain_bits;
    // Copies the bit pattern without converting the number: 2.5f is stored as 0x40200000. The
    // value is exact in binary, so reading it back as a double gives 2.5 again.
    std::memcpy(&gain_bits, &gain, 4);
    camera.set_reg(0x1040, gain_bits);
    auto device = ecltest::make_device(camera);
    int64_t value = 0;
    EXPECT_EQ(device->get_integer_feature_value("Width", &value), GEV_ERR_NOT_AVAILABLE); // not connected
    ASSERT_EQ(device->connect_device(2), 0);

    struct IntCase
    {
        const char* name;
        int32_t status;
        int64_t value;
    };
    const IntCase reads[] = {
        {"Width", 0, 640},
        {"Wide", 0, 77},                      // Length 8 read as one register
        {"Computed", GEV_ERR_DESCRIPTION, 0}, // formula node: no Address
        {"Blank", GEV_ERR_DESCRIPTION, 0},    // blanks around the name
        {"AtZero", GEV_ERR_DESCRIPTION, 0},
        {"Nope", GEV_ERR_DESCRIPTION, 0},
        {"Off", GEV_ERR_DESCRIPTION, 0}, // an enumeration entry has no pValue
    };
    for (const auto& c : reads) {
        // Cleared before each read, so a value from the previous case cannot pass for the current
        // one.
        value = 0;
        EXPECT_EQ(device->get_integer_feature_value(c.name, &value), c.status) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    EXPECT_EQ(device->get_integer_feature_value("Width", nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(device->get_integer_feature_value(nullptr, &value), GEV_ERR_INVALID_ARGUMENT);

    int64_t min = 0, max = 0, inc = 0;
    EXPECT_EQ(device->get_integer_feature_bounds("Width", &min, &max), 0);
    EXPECT_EQ(min, 16);
    EXPECT_EQ(max, 4096);
    EXPECT_EQ(device->get_integer_feature_bounds("Height", &min, &max), 0); // pMin is a formula
    // A bound that cannot be read is replaced by the limit of the type, and the call still
    // succeeds as long as the other bound is available.
    EXPECT_EQ(min, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(max, 4096);
    // With neither bound available the call fails, but it still fills in the limits. The maximum
    // was 4096 before this call, so the check below shows that it was written.
    EXPECT_EQ(device->get_integer_feature_bounds("NoBounds", &min, &max), GEV_ERR_DESCRIPTION);
    EXPECT_EQ(max, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(device->get_integer_feature_increment("Width", &inc), 0);
    EXPECT_EQ(inc, 1);
    // The increment is read from the register on each call, so a change made while connected is
    // seen at once.
    camera.set_reg(0x100C, 8);
    EXPECT_EQ(device->get_integer_feature_increment("Width", &inc), 0);
    EXPECT_EQ(inc, 8);
    // A missing increment is not an error, unlike missing bounds: it counts as 1.
    EXPECT_EQ(device->get_integer_feature_increment("NoBounds", &inc), 0);
    EXPECT_EQ(inc, 1);
    // Bounds and increment given as constants, as most descriptions do.
    EXPECT_EQ(device->get_integer_feature_bounds("PacketSize", &min, &max), 0);
    EXPECT_EQ(min, 1400);
    EXPECT_EQ(max, 16404);
    EXPECT_EQ(device->get_integer_feature_increment("PacketSize", &inc), 0);
    EXPECT_EQ(inc, 4);

    // Writing does not consult the bounds: -1 lies below the minimum of 16 and is still stored.
    EXPECT_EQ(device->set_integer_feature_value("Width", -1), 0);
    EXPECT_EQ(camera.reg(0x1000), 0xFFFFFFFFu); // low 32 bits
    EXPECT_EQ(device->set_integer_feature_value("Width", 1024), 0);
    EXPECT_EQ(camera.reg(0x1000), 1024u);

    double real = 0;
    EXPECT_EQ(device->get_float_feature_value("Gain", &real), 0);
    EXPECT_DOUBLE_EQ(real, 2.5);
    EXPECT_EQ(device->set_float_feature_value("Gain", 0.1), 0);
    float stored;
    gain_bits = camera.reg(0x1040);
    std::memcpy(&stored, &gain_bits, 4);
    // The double 0.1 is narrowed to the nearest float before it is written, so the exact
    // comparison has to be with 0.1f.
    EXPECT_EQ(stored, 0.1f);
    EXPECT_EQ(device->get_float_feature_value("WideGain", &real), GEV_ERR_DESCRIPTION); // 8-byte FloatReg
    EXPECT_EQ(device->set_float_feature_value("WideGain", 1.0), 0);

    struct EnumCase
    {
        uint32_t raw;
        int32_t status;
        const char* entry;
    };
    const EnumCase enums[] = {
        {0, 0, "Off"}, {8, 0, "Octal"}, {0x11, 0, "Hexa"}, {3, GEV_ERR_DESCRIPTION, ""}};
    for (const auto& c : enums) {
        camera.set_reg(0x1050, c.raw);
        char entry[16] = "garbage";
        uint32_t raw = 0;
        EXPECT_EQ(device->get_enumeration_feature_value("Mode", entry, sizeof entry, &raw), c.status)
            << c.raw;
        // The raw number is reported even when no entry matches it, as with 3, so a caller can
        // still show an unknown mode.
        EXPECT_EQ(raw, c.raw);
        if (c.status == 0) {
            EXPECT_STREQ(entry, c.entry);
        }
    }
    camera.set_reg(0x1050, 5);
    // Exactly large enough: five characters of "Long5" and the terminator. With a stated size of 5
    // the name no longer fits, and the call fails instead of cutting it short.
    char small[6];
    EXPECT_EQ(device->get_enumeration_feature_value("Mode", small, 6, nullptr), 0);
    EXPECT_STREQ(small, "Long5");
    EXPECT_EQ(device->get_enumeration_feature_value("Mode", small, 5, nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(device->get_enumeration_feature_value("Mode", nullptr, 5, nullptr), GEV_ERR_INVALID_ARGUMENT);
    camera.set_reg(0x1050, 1);
    EXPECT_EQ(device->get_enumeration_feature_value("BrokenMode", small, 6, nullptr), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(device->set_enumeration_feature_value("Mode", "Hexa"), 0);
    EXPECT_EQ(camera.reg(0x1050), 0x11u);
    EXPECT_EQ(device->set_enumeration_feature_value("Mode", "hexa"), GEV_ERR_DESCRIPTION); // exact names
    EXPECT_EQ(device->set_enumeration_feature_value("Mode", nullptr), GEV_ERR_INVALID_ARGUMENT);

    EXPECT_EQ(device->execute_command("Start"), 0);
    EXPECT_EQ(camera.reg(0x1060), 0x2Au);
    // Writes to the same register as Start. The 0x2A left there by Start is what makes the 0 below
    // proof of a write, so the order of the two commands matters.
    EXPECT_EQ(device->execute_command("EmptyCommand"), 0);
    EXPECT_EQ(camera.reg(0x1060), 0u);
    EXPECT_EQ(device->execute_command("NoValueCommand"), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(device->disconnect_device(), 0);
    // The description was loaded during the connection, but after disconnecting the register
    // behind the feature is out of reach again.
    EXPECT_EQ(device->get_integer_feature_value("Width", &value), GEV_ERR_NOT_AVAILABLE);
}

// --- acquisition set-up -----------------------------------------------------

TEST(PayloadRounding, CallerSizesAndRdmaTransfers)
{
    // Rounds up to a multiple of 2048: 2048 stays as it is, 2049 takes a second block and 5000
    // needs three, 6144. Zero stays zero.
    const std::pair<uint64_t, uint64_t> aligned[] = {
        {0, 0}, {1, 2048}, {2048, 2048}, {2049, 4096}, {5000, 6144}};
    for (const auto& c : aligned)
        EXPECT_EQ(align_payload_size(c.first), c.second) << c.first;
    // Here 16 bytes are added before rounding up to a multiple of 4096. 4080 + 16 fills one block
    // exactly, 4081 + 16 spills into a second, and 0 still takes a whole block.
    const std::pair<uint64_t, uint64_t> rdma[] = {{0, 4096}, {4080, 4096}, {4081, 8192}, {5000, 8192}};
    for (const auto& c : rdma)
        EXPECT_EQ(rdma_transfer_size(c.first), c.second) << c.first;
}

TEST_F(RegisterCameraFixture, PayloadLayoutAndBuffers)
{
    // 100 x 50 pixels of one byte make 5000, the same as the PayloadSize register, so the layout
    // and the reported size agree.
    camera.set_reg(0x1000, 100);        // Width
    camera.set_reg(0x1020, 50);         // Height
    camera.set_reg(0x1074, 5000);       // PayloadSize
    camera.set_reg(0x1070, 0x01080001); // Mono8
    camera.set_reg(0x1078, 0);          // SegmentsPerBuffer 0 counts as 1
    auto device = ecltest::make_device(camera);
    uint64_t payload = 1, rdma = 1;
    EXPECT_EQ(device->get_payload_size(&payload, &rdma), GEV_ERR_NOT_AVAILABLE);
    ASSERT_EQ(device->connect_device(2), 0);
    GEV_STREAM_INFO info;
    EXPECT_EQ(device->get_stream_info(&info), 0); // before any computation
    EXPECT_EQ(info.segments_per_buffer, 1u);
    EXPECT_EQ(device->get_payload_size(&payload, &rdma), 0);
    // The first result is rounded up for the caller's buffers, 5000 to 6144, while the second
    // keeps the unrounded 5000.
    EXPECT_EQ(payload, 6144u);
    EXPECT_EQ(rdma, 5000u);
    // The second result is optional, and a null pointer skips it.
    EXPECT_EQ(device->get_payload_size(&payload, nullptr), 0);
    GEV_TRANS_INFO trans;
    EXPECT_EQ(device->get_trans_info(&trans), 0);
    EXPECT_EQ(trans.gige_mode, 1u); // no GigEMode in the description
    EXPECT_EQ(device->set_internel_buffer_num(3), 0);
    auto module = device->gvsp();
    ASSERT_NE(module, nullptr);
    // The requested number must show up in both places: announced to the buffer manager and active
    // in the stream channel.
    EXPECT_EQ(module->buffer_manager()->announced_count(), 3u);
    EXPECT_EQ(module->channel()->get_active_buffer_count(), 3u);
    EXPECT_EQ(device->disconnect_device(), 0);
    EXPECT_EQ(device->get_trans_info(&trans), GEV_ERR_NOT_AVAILABLE);
}

} // namespace
