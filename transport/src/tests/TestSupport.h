// Helpers shared by the EtherCamLink tests: a private working directory, a
// scripted GVCP responder on 127.0.0.1 and a runner for private network
// namespaces (for everything that broadcasts).
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ecltest {

// Creates a fresh temporary directory and makes it the working directory
// for the lifetime of the object (the library writes logs/ and config/ there).
class ScopedWorkDir
{
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    const std::string& path() const { return m_path; }

private:
    std::string m_previous;
    std::string m_path;
};

// Writes config/gigevision.conf in the working directory choosing the UDP
// socket transport (the built-in default, RDMA, is not available here).
void write_socket_transport_config();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);
bool file_exists(const std::string& path);

// A GVCP acknowledgement: status word (0 for success), acknowledge code, id, payload.
std::vector<uint8_t> make_ack(uint16_t status, uint16_t acknowledge, uint16_t ack_id,
                              const std::vector<uint8_t>& payload = {});
std::vector<uint8_t> be32(uint32_t value);

// A UDP peer on 127.0.0.1 that hands every datagram to a script. The script
// runs on the responder's thread and answers through reply() (from the
// responder's own port) or reply_from_other() (from a second, foreign port).
class ScriptedResponder
{
public:
    struct Request
    {
        std::vector<uint8_t> bytes;
        sockaddr_in from{};
        int index = 0; // 0 for the first datagram received
    };
    using Script = std::function<void(const Request&, ScriptedResponder&)>;

    // any_address binds to 0.0.0.0 so that broadcasts arrive too; use it only
    // inside a private network namespace.
    // port 0 takes a free one.
    explicit ScriptedResponder(Script script, bool any_address = false, uint16_t port = 0);
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    uint16_t port() const { return m_port; }
    int received() const { return m_received.load(); }
    void reply(const Request& to, const std::vector<uint8_t>& bytes);
    void reply_from_other(const Request& to, const std::vector<uint8_t>& bytes);

private:
    void run();

    Script m_script;
    int m_socket = -1;
    int m_other_socket = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_received{0};
    std::thread m_thread;
};

// Exit codes of run_in_private_netns besides the body's own result.
constexpr int kNetnsUnavailable = 77;
constexpr int kNetnsNotIsolated = 78;

// Moves the calling thread, and the threads and programs it starts from
// then on, into a new network namespace holding only its own loopback (up,
// with a broadcast route for 255.255.255.255): 0, or one of the codes
// above. The namespace ends with the last of them.
int enter_private_netns();

// Runs body in a forked child that first moves into a new network namespace
// holding only its own loopback (up, with a broadcast route for
// 255.255.255.255). The namespace ends with the child. Returns the child's
// exit code: the body's result, or one of the codes above.
int run_in_private_netns(const std::function<int()>& body, int timeout_seconds = 60);

// Runs body with run_in_private_netns as the scenario of a test: skipped
// (naming what, e.g. "discovery tests") where no namespace can be made, a
// failure where it was not isolated or the body did not return 0.
void run_scenario_in_private_netns(const std::function<int()>& body, const char* what,
                                   int timeout_seconds = 60);

// A case that runs part of its work in a new start of this program: a
// forked copy of a process with other threads (the test runner's own, or a
// case's) must not allocate or start threads, since locks those threads held
// at the fork stay locked in the copy. The new start runs the current case
// alone in the working folder of this one and is told so by its
// environment; the case's body asks in_new_program() to take its part.
bool in_new_program();
// In a new start: moves into the working folder of the program that started
// this one and removes own_folder (the case's own scratch folder); false
// when it cannot.
bool enter_starting_program_folder(const std::string& own_folder);
// Starts this program anew for the current case and waits for it, killing it
// after timeout_seconds; returns its wait status (-1 when it did not start).
int run_current_case_in_new_program(int timeout_seconds);

// Takes the right to open packet sockets (CAP_NET_RAW) from this process for
// good, so that the stream channel receives from its UDP socket; false when
// it cannot be dropped.
bool drop_packet_socket_right();
// Whether this process may open packet sockets.
bool may_open_packet_sockets();

// A UDP socket as another program opens one to share a port on purpose:
// with address reuse, bound to ip:port when the system lets it. Closed on
// destruction.
class ReusingSocket
{
public:
    ReusingSocket(const char* ip, uint16_t port);
    ~ReusingSocket();
    ReusingSocket(const ReusingSocket&) = delete;
    ReusingSocket& operator=(const ReusingSocket&) = delete;
    // Whether it holds the port (beside the socket that had it).
    bool bound() const { return m_bound; }

private:
    int m_socket = -1;
    bool m_bound = false;
};

// Runs a command and returns its standard output ("" when it cannot run).
std::string run_command(const std::string& command);
bool program_available(const std::string& name);

// Every core kept busy while the object lives (at most two minutes):
// stress-ng --cpu where it is installed, else a spinning thread per core.
class BusyMachine
{
public:
    BusyMachine();
    ~BusyMachine();
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    int m_stress = -1;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_spinners;
};

// A child process started with fork/exec; stopped and reaped on destruction.
class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    bool running() const { return m_pid > 0; }

private:
    int m_pid = -1;
};

} // namespace ecltest
