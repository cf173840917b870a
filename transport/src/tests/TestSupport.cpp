/*
 * Supplies tests with scratch folders, UDP peers, child processes, CPU load and private network
 * namespaces. Work that must not touch the host's network runs in a forked child, and only its
 * exit code and the files it writes come back. When the process already has other threads, the
 * scenario runner has that child exec this program again for the current case, and an environment
 * variable tells the new start which part to take. Objects that own a folder, socket, thread or
 * process release it in their destructor, so their scope decides how long it lasts.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <linux/capability.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace ecltest {

ScopedWorkDir::ScopedWorkDir()
{
    char cwd[4096];
    // When getcwd fails, m_previous stays empty, and the destructor takes that as having no folder
    // to go back to.
    if (::getcwd(cwd, sizeof cwd))
        m_previous = cwd;
    // mkdtemp writes the chosen name over the six X characters, so this must be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/ecl_test_XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("mkdtemp failed");
    m_path = dir;
    if (::chdir(m_path.c_str()) != 0)
        throw std::runtime_error("chdir failed");
}

namespace {

// Prints the records above debug level of the library's logs in a working
// directory, at most the last `limit` of them, so that the output of a failed
// run says what the library saw.
void print_log_warnings(const std::string& dir, std::size_t limit)
{
    std::error_code error;
    // With an error_code, a missing logs folder gives an empty loop instead of an exception, which
    // must not leave the destructor that calls this.
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/logs", error)) {
        std::ifstream in(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 matches only at the start of the line, so a record that merely
            // mentions "[debug" further on is kept.
            if (line.rfind("[debug", 0) == 0 || line.rfind("[trace", 0) == 0)
                continue;
            lines.push_back(line);
        }
        // With a limit of 80, 200 kept lines start at index 120, while 50 lines start at 0. The
        // comparison comes first because the unsigned subtraction would wrap.
        const std::size_t first = lines.size() > limit ? lines.size() - limit : 0;
        std::fprintf(stderr, "--- %s: %zu records above debug, the last %zu:\n", entry.path().c_str(), lines.size(),
                     lines.size() - first);
        for (std::size_t i = first; i < lines.size(); ++i)
            std::fprintf(stderr, "%s\n", lines[i].c_str());
    }
}

} // namespace

ScopedWorkDir::~ScopedWorkDir()
{
    // The old working directory comes back before anything is deleted, so the process does not
    // stay in a removed folder. It is restored for a failed case too.
    if (!m_previous.empty() && ::chdir(m_previous.c_str()) != 0)
        std::perror("chdir");
    if (::testing::Test::HasFailure()) {
        // A failure under load may not come back: keep what the library wrote.
        std::fprintf(stderr, "the case failed: its working directory %s is kept\n", m_path.c_str());
        print_log_warnings(m_path, 80);
        return;
    }
    const std::string command = "rm -rf '" + m_path + "'";
    if (std::system(command.c_str()) != 0)
        std::perror("rm");
}

void write_socket_transport_config()
{
    ::mkdir("config", 0755);
    // The path is relative: the file lands in whatever folder is current, so a ScopedWorkDir
    // should exist before this is called.
    write_file("config/gigevision.conf", "[Transport]\nType=socket\n");
}

// A file that cannot be opened reads as an empty string, just like an empty file; callers that
// need the difference ask file_exists() as well.
std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces any earlier content. The stream closes on return, so a reader that opens the file
// afterwards sees all of it. The folder must exist already, since none is created.
void write_file(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

bool file_exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Most significant byte first, whatever the host's byte order: 0x0A00 becomes 00 00 0A 00.
std::vector<uint8_t> be32(uint32_t value)
{
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

// Lays out an 8-byte header of four big-endian 16-bit words, then the payload. The length word
// counts the payload alone and so must fit 16 bits. For example, status 0, code 0x0081, id 2 and
// be32(3) give 00 00 00 81 00 04 00 02 00 00 00 03.
std::vector<uint8_t> make_ack(uint16_t status, uint16_t acknowledge, uint16_t ack_id,
                              const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> out(8 + payload.size());
    out[0] = static_cast<uint8_t>(status >> 8);
    out[1] = static_cast<uint8_t>(status);
    out[2] = static_cast<uint8_t>(acknowledge >> 8);
    out[3] = static_cast<uint8_t>(acknowledge);
    out[4] = static_cast<uint8_t>(payload.size() >> 8);
    out[5] = static_cast<uint8_t>(payload.size());
    out[6] = static_cast<uint8_t>(ack_id >> 8);
    out[7] = static_cast<uint8_t>(ack_id);
    for (std::size_t i = 0; i < payload.size(); ++i)
        out[8 + i] = payload[i];
    return out;
}

namespace {
int make_loopback_socket(uint16_t* port, bool any_address = false, uint16_t wanted_port = 0)
{
    int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(wanted_port);
    addr.sin_addr.s_addr = htonl(any_address ? INADDR_ANY : INADDR_LOOPBACK);
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        throw std::runtime_error("cannot bind responder socket");
    // With wanted_port 0 the system picks the port during bind, so the real number has to be read
    // back from the socket.
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    if (port)
        *port = ntohs(addr.sin_port);
    return s;
}
} // namespace

// The thread starts last because run() uses the socket and the script at once. The second socket
// is only ever sent from, so its port number is not kept.
ScriptedResponder::ScriptedResponder(Script script, bool any_address, uint16_t port) : m_script(std::move(script))
{
    m_socket = make_loopback_socket(&m_port, any_address, port);
    m_other_socket = make_loopback_socket(nullptr);
    m_thread = std::thread([this] { run(); });
}

ScriptedResponder::~ScriptedResponder()
{
    // The order matters: the sockets are closed only after the join, since the thread may still be
    // polling or replying through them. A script that never returns would block the join.
    m_stop.store(true);
    m_thread.join();
    ::close(m_socket);
    ::close(m_other_socket);
}

void ScriptedResponder::reply(const Request& to, const std::vector<uint8_t>& bytes)
{
    ::sendto(m_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to.from),
             sizeof to.from);
}

void ScriptedResponder::reply_from_other(const Request& to, const std::vector<uint8_t>& bytes)
{
    ::sendto(m_other_socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to.from),
             sizeof to.from);
}

void ScriptedResponder::run()
{
    // Bounded: the loop ends with the test's responder object at the latest.
    while (!m_stop.load()) {
        // The 20 ms limit is how soon an idle loop notices m_stop; a plain blocking receive could
        // keep the destructor waiting for ever.
        pollfd pfd{m_socket, POLLIN, 0};
        if (::poll(&pfd, 1, 20) <= 0)
            continue;
        Request request;
        // Larger than any UDP datagram over IPv4, so nothing is cut off; the buffer shrinks to the
        // received length below.
        request.bytes.resize(65536);
        socklen_t len = sizeof request.from;
        const ssize_t n = ::recvfrom(m_socket, request.bytes.data(), request.bytes.size(), 0,
                                     reinterpret_cast<sockaddr*>(&request.from), &len);
        if (n < 0)
            continue;
        request.bytes.resize(static_cast<std::size_t>(n));
        // fetch_add returns the count before the increment: the first request has index 0, while
        // received() already gives 1 as its script runs.
        request.index = m_received.fetch_add(1);
        if (m_script)
            m_script(request, *this);
    }
}

int enter_private_netns()
{
    if (::unshare(CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot create a network namespace: %s\n", std::strerror(errno));
        return kNetnsUnavailable;
    }
    // A new namespace starts with its loopback down and without this broadcast route. The commands
    // run in children of the calling thread, so they act on the new namespace and not on the
    // host's.
    if (std::system("ip link set lo up") != 0 ||
        std::system("ip route add broadcast 255.255.255.255 dev lo table local") != 0) {
        std::fprintf(stderr, "cannot set up the loopback of the private namespace\n");
        return kNetnsUnavailable;
    }
    // Refuse to run unless the namespace holds nothing but its loopback.
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return kNetnsNotIsolated;
    bool isolated = true;
    // An interface can be listed once per address, so lo may appear several times; names are
    // compared, not entries counted.
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        if (it->ifa_name && std::strcmp(it->ifa_name, "lo") != 0)
            isolated = false;
    }
    ::freeifaddrs(list);
    return isolated ? 0 : kNetnsNotIsolated;
}

// The body works on a copy of the caller's memory, so variables it changes stay unchanged here;
// results travel by exit code or file. The code should lie in 0 to 255, as higher bits are lost,
// and differ from 77 and 78, which report the namespace.
int run_in_private_netns(const std::function<int()>& body, int timeout_seconds)
{
    // Text still in the stdio buffers would be copied by the fork and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return kNetnsUnavailable;
    if (pid == 0) {
        if (const int entered = enter_private_netns(); entered != 0)
            ::_exit(entered);
        ::alarm(static_cast<unsigned>(timeout_seconds)); // bounded in time
        const int rc = body();
        // _exit skips the stdio flush, as well as the exit handlers and static destructors
        // inherited from the parent, so the output is written out by hand.
        std::fflush(stdout);
        std::fflush(stderr);
        ::_exit(rc);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by a signal reports 128 plus its number, as shells do: running out of time
    // raises SIGALRM, 14, and gives 142.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

namespace {
// Serves as both mark and message: its presence tells a new start what it is, and its value is the
// working folder of the program that started it.
constexpr char kNewProgram[] = "ECL_CASE_NEW_PROGRAM_FOLDER";
} // namespace

bool in_new_program()
{
    const char* folder = std::getenv(kNewProgram);
    return folder && *folder;
}

bool enter_starting_program_folder(const std::string& own_folder)
{
    const char* folder = std::getenv(kNewProgram);
    if (!folder || ::chdir(folder) != 0)
        return false;
    // Removal comes after the move, so the process is not inside the folder it deletes. A relative
    // own_folder would be resolved against the new location, so pass an absolute path. A failed
    // removal does not change the result.
    std::error_code ignored;
    std::filesystem::remove_all(own_folder, ignored);
    return true;
}

int run_current_case_in_new_program(int timeout_seconds)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    char cwd[4096];
    if (!test || !::getcwd(cwd, sizeof cwd))
        return -1;
    // Everything the child needs is made before the fork: it only execs.
    std::string self = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // Drops an inherited entry, so that the one added below is the only one getenv can find.
        if (std::strncmp(*e, kNewProgram, sizeof kNewProgram - 1) != 0)
            env.push_back(*e);
    }
    env.push_back(std::string(kNewProgram) + "=" + cwd);
    // These pointers refer to the strings inside env, so env must not change from here until the
    // exec.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {self.data(), filter.data(), nullptr};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ::execve(self.c_str(), argv, envp.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // This is the raw wait status, not an exit code: 0 is success, exit code 1 arrives as 256,
        // and a kill by SIGKILL as 9. Use the WIFEXITED family to take it apart.
        if (done == pid)
            return status;
        if (done < 0 && errno != EINTR)
            return -1;
        // After the kill the second wait blocks until the child is reaped, so no zombie is left
        // and status holds how it ended.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool drop_packet_socket_right()
{
    // Version 3 splits the capability set into two 32-bit words, hence the array of two. Pid 0
    // means the calling thread, and threads started later inherit its set, so call this before
    // starting others.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // CAP_NET_RAW is number 13, so its bit is 0x2000 in the first word. Clearing it in the
    // permitted set too keeps it from being raised again with capset.
    const uint32_t bit = 1u << CAP_NET_RAW;
    data[0].effective &= ~bit;
    data[0].permitted &= ~bit;
    data[0].inheritable &= ~bit;
    return ::syscall(SYS_capset, &header, data) == 0 && !may_open_packet_sockets();
}

bool may_open_packet_sockets()
{
    // Tries the real operation instead of reading capability bits, so whatever makes the open fail
    // counts as no.
    const int fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

ReusingSocket::ReusingSocket(const char* ip, uint16_t port)
{
    m_socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return;
    // Address reuse has to be set before bind to have an effect, and Linux shares a UDP port this
    // way only if the socket already holding it set the option too.
    int on = 1;
    ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // inet_pton returns 1 only for a well-formed IPv4 address; otherwise bind is not tried and
    // bound() stays false.
    m_bound = ::inet_pton(AF_INET, ip, &address.sin_addr) == 1 &&
              ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

ReusingSocket::~ReusingSocket()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

// The shell runs the command, and its exit status is dropped: a command that fails midway still
// returns what it had printed.
std::string run_command(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

bool program_available(const std::string& name)
{
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

BusyMachine::BusyMachine()
{
    // hardware_concurrency may return 0 when the count is unknown; at least one worker is used
    // then.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (program_available("stress-ng")) {
        std::fflush(stdout);
        std::fflush(stderr);
        m_stress = ::fork();
        if (m_stress == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int null_fd = ::open("/dev/null", O_RDWR);
            ::dup2(null_fd, 1);
            ::dup2(null_fd, 2);
            const std::string count = std::to_string(cores);
            ::execlp("stress-ng", "stress-ng", "--cpu", count.c_str(), "--timeout", "120s", nullptr);
            ::_exit(127);
        }
        // Only the parent gets here, as the child execs or exits. A failed fork leaves -1 and
        // falls through to the spinning threads.
        if (m_stress > 0)
            return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (unsigned i = 0; i < cores; ++i)
        m_spinners.emplace_back([this, until] {
            // volatile keeps the compiler from removing the empty work. The flag and the clock are
            // checked once per 100000 additions, so nearly all the time goes into the load.
            volatile uint64_t spins = 0;
            while (!m_stop.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < until)
                for (int k = 0; k < 100000; ++k)
                    spins = spins + 1;
        });
}

BusyMachine::~BusyMachine()
{
    m_stop.store(true);
    for (auto& thread : m_spinners)
        thread.join();
    if (m_stress > 0) {
        ::kill(m_stress, SIGTERM);
        ::waitpid(m_stress, nullptr, 0);
    }
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv)
{
    std::fflush(stdout);
    std::fflush(stderr);
    // A failed fork leaves -1 and running() false. A positive pid shows only that the fork worked:
    // a program that cannot be executed ends the child with 127 and running() stays true.
    m_pid = ::fork();
    if (m_pid == 0) {
        // Gone with the test, also when its time limit ends it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int null_fd = ::open("/dev/null", O_RDWR);
        ::dup2(null_fd, 1);
        ::dup2(null_fd, 2);
        // execvp needs a null-terminated array of pointers. The first entry names the program,
        // looked up on PATH, so argv must not be empty.
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Allows about one second, 100 waits of 10 ms, for an orderly end after SIGTERM before SIGKILL
    // forces it.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            return;
        ::usleep(10000);
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}

namespace {

constexpr char kScenarioInside[] = "ECL_SCENARIO_IN_NETNS";

// Threads of this process (cases that ran before may leave library worker
// pools behind, which live until the process ends).
int thread_count()
{
    int count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        // Each thread has a numbered entry here; the test on the first character leaves out "."
        // and "..".
        while (dirent* entry = ::readdir(tasks))
            count += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(tasks);
    }
    return count;
}

} // namespace

// Picks one of three ways: run the body directly when already restarted inside the namespace, fork
// and run it there when this is the only thread, or fork and exec this program for the current
// case otherwise.
void run_scenario_in_private_netns(const std::function<int()>& body, const char* what, int timeout_seconds)
{
    const char* inside = std::getenv(kScenarioInside);
    if (inside && std::strcmp(inside, "1") == 0) {
        // The fresh start of this program inside the namespace (see below).
        EXPECT_EQ(body(), 0) << "the scenario inside the private namespace failed";
        return;
    }
    std::function<int()> scenario = body;
    // A forked copy of a process with other threads must not start threads of
    // its own (their locks may be held by threads the copy does not have): the
    // scenario then runs in a fresh start of this program, for this case
    // alone, inside the namespace the child made.
    std::vector<std::string> env;
    std::string self = "/proc/self/exe";
    std::string filter;
    if (thread_count() > 1) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (test)
            filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        for (char** e = environ; *e; ++e)
            env.push_back(*e);
        env.push_back(std::string(kScenarioInside) + "=1");
    }
    if (!filter.empty()) {
        // The namespace and the pending alarm both survive the exec, so the new program stays
        // isolated and bounded in time. Its exit code, nonzero when the case fails, takes the
        // place of the body's result.
        scenario = [&]() -> int {
            std::vector<char*> envp;
            for (std::string& entry : env)
                envp.push_back(entry.data());
            envp.push_back(nullptr);
            char* argv[] = {self.data(), filter.data(), nullptr};
            ::execve(self.c_str(), argv, envp.data());
            return 127;
        };
    }
    const int rc = run_in_private_netns(scenario, timeout_seconds);
    // The skip, like the assertion below, returns from this function only; statements after the
    // call in the test case still run.
    if (rc == kNetnsUnavailable)
        GTEST_SKIP() << "cannot create a private network namespace (needs root); " << what << " skipped";
    ASSERT_NE(rc, kNetnsNotIsolated) << "the private namespace was not isolated";
    EXPECT_EQ(rc, 0) << "the scenario inside the private namespace failed (see its output above)";
}

} // namespace ecltest
