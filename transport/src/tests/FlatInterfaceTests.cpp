// The flat gige_ interface of the shared library: initialisation counting,
// versions, handles, argument checks and the log it writes.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "EtherCamLink.h"
#include "TestSupport.h"
#include "system/GigEVisionImpl.h"

namespace {

// The whole structure is zeroed first, so fields not set here have a known value and the memcmp in
// HandlesAreIndependentAndDestroyedOnce compares defined content.
GEV_DEVICE_INFO sample_device(const char* mac, const char* ip)
{
    GEV_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.mac_addr_stz, mac);
    std::strcpy(info.ip_addr_stz, ip);
    std::strcpy(info.serial_number, "SN1");
    std::strcpy(info.model_name, "P7308");
    return info;
}

// The member dir is constructed before the constructor's body runs, so the configuration is
// written into the new working folder. GoogleTest makes a fresh fixture for each test, which gives
// each one its own configuration and log.
struct FlatInterface : ::testing::Test
{
    FlatInterface() { ecltest::write_socket_transport_config(); }
    ecltest::ScopedWorkDir dir;
};

TEST_F(FlatInterface, VersionsAnswerWithoutInitialisation)
{
    // Each byte of the number is one part of the version text: 01, 00, 06, 00 reads as 1.0.6.0.
    EXPECT_EQ(gige_get_sdk_version(), 0x01000600u);
    EXPECT_STREQ(gige_get_sdk_version_string(), "1.0.6.0");
}

// Follows the count through 0, 1, 2, 1, 0: a deinit at zero is refused, the first of two deinits
// leaves the library usable, and the second one shuts it down.
TEST_F(FlatInterface, InitialisationsAreCounted)
{
    std::remove("config/gigevision.conf"); // this test checks the run without configuration
    GEV_DEVICE_LIST* list = new GEV_DEVICE_LIST;
    // A marker value: the refused enumeration below must not touch the caller's list.
    list->device_num = 12345;
    EXPECT_EQ(gige_deinit_lib(), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_enum_device(list), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(list->device_num, 12345u);
    ASSERT_EQ(gige_init_lib(), 0);
    ASSERT_EQ(gige_init_lib(), 0);
    EXPECT_EQ(gige_deinit_lib(), 0);
    GEV_INTERFACE_LIST* interfaces = new GEV_INTERFACE_LIST;
    EXPECT_EQ(gige_enum_interface_time_out(interfaces, 0), 0); // still initialised
    bool loopback = false;
    for (uint32_t i = 0; i < interfaces->interface_num; ++i) {
        const GEV_INTERFACE_INFO& entry = interfaces->interface_info[i];
        // The host's other interfaces vary from machine to machine, so only the loopback entry is
        // compared.
        if (std::strcmp(entry.ip_addr_stz, "127.0.0.1") != 0)
            continue;
        loopback = true;
        EXPECT_STREQ(entry.subnet_mask_stz, "255.0.0.0"); // the real netmask
        // The address is kept in network byte order, hence htonl. A little-endian machine sees it
        // as 0x0100007F.
        EXPECT_EQ(entry.ip_addr, htonl(0x7F000001u));
        EXPECT_STREQ(entry.mac_addr_stz, "00:00:00:00:00:00");
        EXPECT_EQ(entry.flags, 0u); // no RDMA here
    }
    EXPECT_TRUE(loopback);
    EXPECT_EQ(gige_deinit_lib(), 0);
    EXPECT_EQ(gige_deinit_lib(), GEV_ERR_NOT_AVAILABLE);
    // Once the count is back at zero, calls that need the library are refused as they were before
    // the first init.
    EXPECT_EQ(gige_enum_interface_time_out(interfaces, 0), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), GEV_ERR_NOT_AVAILABLE);
    delete interfaces;
    delete list;
    const std::string log = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(log.find("load log config failed, use default log settings"), std::string::npos);
    EXPECT_NE(log.find("====> Enter[GigEVisionImpl::init_lib] "), std::string::npos);
}

// Two handles for the same device must be separate objects. Destroying one makes that value
// useless for every call tried below, while the other can still be destroyed normally.
TEST_F(FlatInterface, HandlesAreIndependentAndDestroyedOnce)
{
    ASSERT_EQ(gige_init_lib(), 0);
    const GEV_DEVICE_INFO info = sample_device("00:11:22:33:44:55", "127.0.0.1");
    GEV_HANDLE a = 0, b = 0;
    EXPECT_EQ(gige_create_handle(nullptr, &info), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_create_handle(&a, nullptr), GEV_ERR_INVALID_ARGUMENT);
    ASSERT_EQ(gige_create_handle(&a, &info), 0);
    ASSERT_EQ(gige_create_handle(&b, &info), 0);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);

    GEV_DEVICE_INFO copy;
    // Here a zero handle counts as an invalid argument, whereas the register and destroy calls
    // below report it as an invalid handle.
    EXPECT_EQ(gige_get_device_info(0, &copy), GEV_ERR_INVALID_ARGUMENT);
    ASSERT_EQ(gige_get_device_info(a, &copy), 0);
    EXPECT_EQ(std::memcmp(&copy, &info, sizeof info), 0);

    uint32_t value = 0;
    EXPECT_EQ(gige_read_register(a, 0x0938, &value), GEV_ERR_NOT_AVAILABLE); // not connected
    EXPECT_EQ(gige_write_register(a, 0x0938, 1), GEV_ERR_NOT_AVAILABLE);
    // The null pointer is reported as an argument error even though the handle is not connected.
    EXPECT_EQ(gige_read_register(a, 0x0000, nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_write_memory(a, &value, 0x100, 4), GEV_ERR_DEVICE_NOT_SUPPORTED);
    EXPECT_EQ(gige_read_memory(a, &value, 0x100, 0), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_is_device_conncted(a), 0);

    EXPECT_EQ(gige_destory_handle(0), GEV_ERR_INVALID_HANDLE);
    EXPECT_EQ(gige_destory_handle(a), 0);
    // A destroyed handle is "not available" because it is no longer known; "invalid handle" is the
    // answer for zero.
    EXPECT_EQ(gige_destory_handle(a), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_get_device_info(a, &copy), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_read_register(a, 0, &value), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_read_register(0, 0, &value), GEV_ERR_INVALID_HANDLE);
    EXPECT_EQ(gige_start_acquisition(a), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(gige_destory_handle(b), 0);
    EXPECT_EQ(gige_deinit_lib(), 0);

    const std::string log = ecltest::read_file("logs/gigevision.log");
    // The count of 2 can only be logged if the second handle was added beside the first and did
    // not replace it.
    EXPECT_NE(log.find("total_devices=2"), std::string::npos);
    // No enumeration has found this device, so there is no saved bind address for its MAC and the
    // empty enumeration address is used.
    EXPECT_NE(log.find("Device MAC 00:11:22:33:44:55 not found in bind IP map, using current enum_bind_ip: "
                       "'(empty)'"),
              std::string::npos);
}

// Destroying a handle while another thread reads through it must neither fail nor cut the read
// short. The read has to keep what it uses alive until its last retry is over.
TEST_F(FlatInterface, HandleDestroyedDuringAnOperationOutlivesIt)
{
    ASSERT_EQ(gige_init_lib(), 0);
    // Unicast to 127.0.0.1, where no camera answers: the read runs its retries.
    const GEV_DEVICE_INFO info = sample_device("00:11:22:33:44:56", "127.0.0.1");
    GEV_HANDLE handle = 0;
    ASSERT_EQ(gige_create_handle(&handle, &info), 0);
    // A plain integer is enough, because the main thread looks at it only after join.
    int32_t result = 0;
    std::atomic<bool> reading{false};
    std::thread reader([&] {
        uint32_t value = 0;
        reading = true;
        result = gige_read_register(handle, 0x0000, &value);
    });
    // The read's attempts take seconds; the handle goes while they run (on a
    // busy machine the reader may start late, and a handle destroyed before
    // the read began answers "not available" instead).
    for (int i = 0; i < 500 && !reading; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The flag is set just before the call, so this pause gives the reader time to get into the
    // library.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(gige_destory_handle(handle), 0);
    reader.join();
    // A time-out proves that the read ran to its end; a read that found the handle gone would have
    // returned GEV_ERR_NOT_AVAILABLE.
    EXPECT_EQ(result, GEV_ERR_TIMEOUT);
    EXPECT_EQ(gige_deinit_lib(), 0);
}

TEST_F(FlatInterface, TransportTypeOfANewHandleComesFromTheConfiguration)
{
    ecltest::write_file("transport.conf", "[Transport]\nType = Socket\n");
    ::setenv("GENTL_CONFIG_PATH", (dir.path() + "/transport.conf").c_str(), 1);
    // The variable is set only around the initialisation. The environment belongs to the whole
    // process, so it is removed again before later tests can see it.
    ASSERT_EQ(gige_init_lib(), 0);
    ::unsetenv("GENTL_CONFIG_PATH");
    const GEV_DEVICE_INFO info = sample_device("00:11:22:33:44:57", "127.0.0.1");
    GEV_HANDLE handle = 0;
    ASSERT_EQ(gige_create_handle(&handle, &info), 0);
    EXPECT_EQ(gige_destory_handle(handle), 0);
    EXPECT_EQ(gige_deinit_lib(), 0);
    const std::string log = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(log.find("Reading transport type from config: Socket (value: 2)"), std::string::npos);
    // This message appears in InitialisationsAreCounted, where the configuration file is removed.
    // Here the fixture's file is in place, so it must be absent.
    EXPECT_EQ(log.find("load log config failed"), std::string::npos);
}

// With the fixture's file removed, the handle falls back to the RDMA transport, whose stream
// channel cannot be opened here. The failure must leave nothing behind: the handle stays 0, no
// device is counted, and the library still shuts down normally.
TEST_F(FlatInterface, WithoutConfigurationTheRdmaDefaultFailsCleanly)
{
    std::remove("config/gigevision.conf");
    ASSERT_EQ(gige_init_lib(), 0);
    const GEV_DEVICE_INFO info = sample_device("00:11:22:33:44:58", "127.0.0.1");
    GEV_HANDLE handle = 0;
    EXPECT_EQ(gige_create_handle(&handle, &info), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(gige_deinit_lib(), 0);
    const std::string log = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(log.find("open gvsp module failed, open win roce stream channel initialize resources failed"),
              std::string::npos);
    EXPECT_NE(log.find("total_devices=0"), std::string::npos);
}

// The checks run in a fixed order: zero handle, null pointer, then "not supported". The value 1 is
// not a live handle, so the last answer comes without any handle lookup, and none of these calls
// needs an initialised library.
TEST_F(FlatInterface, CallbacksAndDriverVersionAreNotOffered)
{
    int dummy = 0;
    EXPECT_EQ(gige_register_image_callback(0, &dummy), GEV_ERR_INVALID_HANDLE);
    EXPECT_EQ(gige_register_image_callback(1, nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_register_image_callback(1, &dummy), GEV_ERR_NOT_SUPPORTED);
    EXPECT_EQ(gige_register_event_callback(1, &dummy, nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_register_event_callback(1, &dummy, &dummy), GEV_ERR_NOT_SUPPORTED);
    EXPECT_EQ(gige_get_driver_version(0), GEV_ERR_INVALID_HANDLE);
    EXPECT_EQ(gige_get_driver_version(12345), GEV_ERR_NOT_AVAILABLE);
}

TEST_F(FlatInterface, ArgumentChecksComeBeforeAnyTraffic)
{
    ASSERT_EQ(gige_init_lib(), 0);
    const GEV_DEVICE_INFO info = sample_device("00:11:22:33:44:55", "127.0.0.1");
    EXPECT_EQ(gige_set_enum_bind_ip(nullptr), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_force_ip(nullptr, 1, 2, 3), GEV_ERR_INVALID_ARGUMENT);
    // Access modes 0 to 2 are used elsewhere in the tests; 3 is the first value beyond them.
    EXPECT_EQ(gige_is_device_accessible(&info, 3), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_is_device_accessible(nullptr, 0), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_is_device_accessible(&info, 0), GEV_ERR_INVALID_ARGUMENT); // not in the last enumeration
    EXPECT_EQ(gige_enum_device_time_out(nullptr, 0), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gige_enum_interface_time_out(nullptr, 0), GEV_ERR_INVALID_ARGUMENT);
    // A bind address the host does not have fails and stays failing.
    EXPECT_EQ(gige_set_enum_bind_ip("203.0.113.77"), GEV_ERR_SOCKET);
    GEV_DEVICE_LIST* list = new GEV_DEVICE_LIST;
    // A marker again: the socket error must leave the count alone, unlike an enumeration that
    // times out, which writes 0.
    list->device_num = 777;
    EXPECT_EQ(gige_enum_device_time_out(list, 0), GEV_ERR_SOCKET);
    EXPECT_EQ(list->device_num, 777u);
    delete list;
    EXPECT_EQ(gige_set_enum_bind_ip(""), 0); // back to no particular address
    EXPECT_EQ(gige_deinit_lib(), 0);
}

// This case runs twice. The test process takes the lower part and starts the program anew; that
// new process takes the branch below and is ended by its own SIGTERM. The signal therefore never
// reaches the test runner.
TEST_F(FlatInterface, ShutdownSignalRunsTheEmergencyCleanupAndStillEndsTheProcess)
{
    // Exit code 2 means that the setup failed and 3 that the signal did not end the process. Using
    // _exit keeps this process from returning into GoogleTest.
    if (ecltest::in_new_program()) {
        // The process the signal ends: a new start of this program, in the
        // folder of the case that started it.
        if (!ecltest::enter_starting_program_folder(dir.path()))
            ::_exit(2);
        ::signal(SIGTERM, SIG_DFL);
        // The default action was restored before this call because an ignored signal stays ignored
        // when a new program is started.
        if (gige_init_lib() != 0)
            ::_exit(2);
        ::kill(::getpid(), SIGTERM);
        // The cleanup runs beside this thread and ends the process when it is
        // done.
        for (int i = 0; i < 60; ++i)
            ::sleep(1);
        ::_exit(3); // not reached when the signal ends the process
    }
    // A thread of this process that allocates all the time: a forked copy of
    // this process would start with the allocator's locks it held, and hang
    // in the library's first thread.
    std::atomic<bool> stop{false};
    std::thread churn([&stop] {
        std::vector<std::unique_ptr<char[]>> held(64);
        // Sizes run from 16 to 4111 bytes: i = 1 gives 7919 mod 4096 + 16 = 3839. Each new block
        // replaces the one made 64 steps earlier, so the thread allocates and frees all the time.
        for (std::size_t i = 0; !stop.load(); ++i)
            held[i % held.size()].reset(new char[i * 7919 % 4096 + 16]);
    });
    const int status = ecltest::run_current_case_in_new_program(90);
    // The thread is stopped and joined before the first ASSERT. A failing ASSERT returns at once,
    // and destroying a joinable std::thread would terminate the whole test program.
    stop = true;
    churn.join();
    // The wait macros below make sense only for a real wait status, so -1 is ruled out first.
    ASSERT_NE(status, -1);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // The new process worked in this case's folder, so its log can be read here. It shows SIGTERM
    // handled as event type 6.
    const std::string log = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(log.find("Console control event received (type: 6), starting emergency cleanup"),
              std::string::npos);
}

// Names are accepted in differing case, and the number 2 works like its name. Unknown names, the
// out-of-range 3 and empty text all give 0, which is also the value of RoCE, so a caller cannot
// tell a mistyped entry from that choice.
TEST(TransportType, ParsedFromConfigurationText)
{
    const std::pair<const char*, uint32_t> cases[] = {{"RoCE", 0},   {"FILTER", 1}, {"filterdriver", 1},
                                                      {"Socket", 2}, {"2", 2},      {"udp", 0},
                                                      {"3", 0},      {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_transport_type(c.first), c.second) << c.first;
}

TEST(ConsoleEvents, OnlyCloseLogoffAndShutdownAreHandled)
{
    // The handler is called directly on an object on which init_lib was never run, so it must cope
    // with having nothing to clean up.
    GigEVisionImpl impl;
    EXPECT_FALSE(impl.console_ctrl_handler(0));
    EXPECT_FALSE(impl.console_ctrl_handler(1));
    EXPECT_TRUE(impl.console_ctrl_handler(2));
}

} // namespace
