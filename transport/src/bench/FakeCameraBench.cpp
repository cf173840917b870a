// Our receiver against Aravis' own (arv-camera-test-0.8) on the same fake
// camera (arv-fake-gv-camera-0.8 with its own description and packet size),
// in a private network namespace (needs root): 1024x1024 Mono8 at 50 frames
// per second and at the camera's top rate, each on a plain UDP socket and on
// a packet-socket receive ring. Both receivers run as processes of their own,
// alternating, for the same time; the CPU time of each whole process (set-up
// included) is divided by the bytes of the intact frames it delivered.
//
// ECL_BENCH_SECONDS (10) and ECL_BENCH_ROUNDS (3) set the length and the
// number of alternations; the median of the rounds is printed.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <linux/capability.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EtherCamLink.h"

namespace {

// Sets the image size for both receivers and also the bytes per frame in the CPU figure: 1024 *
// 1024 = 1048576 at one byte per pixel. The printed heading spells the size out separately.
constexpr uint32_t kSide = 1024;
// Takes the time between two frames in microseconds, so a rate is converted as 1000000 /
// frequency.
constexpr uint32_t kFramePeriodRegister = 0x138;

// An unset variable, text without a leading number, 0 and negative values all give the fallback.
// atoi stops at the first other character, so "15s" counts as 15.
int setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

// A file that cannot be opened gives an empty string, from which field() then reads 0.
std::string read_all(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string load_average()
{
    std::string text = read_all("/proc/loadavg");
    // Cuts before the third space, so "0.10 0.20 0.30 1/234 5678" becomes "0.10 0.20 0.30". Empty
    // text stays empty, because npos + 1 wraps to 0 and the final npos means the whole string.
    return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

// Takes the number after the first '=' that follows the first occurrence of name: "lost" in
// "complete=499\nlost=1" gives 1. The match is on plain text, so name must not appear earlier as
// part of another word. An absent name gives 0.
uint64_t field(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find(name);
    if (at == std::string::npos)
        return 0;
    const std::size_t equals = text.find('=', at);
    return std::strtoull(text.c_str() + equals + 1, nullptr, 10);
}

double cpu_seconds(const rusage& usage)
{
    // Adds user and system time. 1 s + 250000 us of user time and 500000 us of system time give
    // 1.75.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Run
{
    double cpu = 0;
    uint64_t complete = 0;
    uint64_t lost = 0;
    // A GB is 10^9 bytes here: 500 frames are 0.524288 GB, so 0.262144 s of CPU time gives 0.5.
    // Without an intact frame the result is 0, which avoids a division by zero.
    double cpu_per_gb() const { return complete ? cpu / (double(complete) * kSide * kSide / 1e9) : 0.0; }
};

// Starts argv with its output in `output`; without_packet_socket takes the
// right to packet sockets away from it (its bounding set: root gets it back
// at exec otherwise).
pid_t spawn(const std::vector<std::string>& argv, const std::string& output, bool without_packet_socket)
{
    // Empties the buffer before the fork, so the child does not start with a copy of pending
    // output.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            // Standard output and error both go to the log, which keeps the result table clean and
            // lets the caller parse the log afterwards.
            dup2(fd, 1);
            dup2(fd, 2);
        }
        // Done in the child, before execvp, so the parent keeps the right for later runs on the
        // ring. Exit code 126 marks a failure here and 127 a failed exec.
        if (without_packet_socket && prctl(PR_CAPBSET_DROP, CAP_NET_RAW, 0, 0, 0) != 0)
            _exit(126);
        std::vector<char*> args;
        for (const auto& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        // execvp finds the end of the argument list by this null pointer.
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if execvp failed. _exit ends the child without running the exit handlers it
        // inherited from the parent.
        _exit(127);
    }
    return pid;
}

Run finish(pid_t pid)
{
    rusage usage{};
    int status = 0;
    // wait4 reports the usage of this one child, whereas getrusage with RUSAGE_CHILDREN would add
    // up all the runs so far.
    wait4(pid, &status, 0, &usage);
    Run run;
    run.cpu = cpu_seconds(usage);
    return run;
}

Run run_ours(const std::string& self, int seconds, int frequency, bool ring)
{
    // Starts this program again as the receiver. It has no socket option; the UDP case is obtained
    // by withholding the right to packet sockets.
    const pid_t pid = spawn({self, "--ecl-receive", std::to_string(seconds), std::to_string(frequency)}, "ours.log",
                            !ring);
    Run run = finish(pid);
    const std::string text = read_all("ours.log");
    run.complete = field(text, "complete");
    run.lost = field(text, "lost");
    return run;
}

Run run_aravis(int seconds, int frequency, bool ring)
{
    std::vector<std::string> argv = {"arv-camera-test-0.8", "-w",  std::to_string(kSide), "-h",
                                     std::to_string(kSide), "-f", std::to_string(frequency), "-a",
                                     "--duration=" + std::to_string(seconds)};
    if (!ring)
        argv.push_back("--no-packet-socket");
    // The right is left in place, since --no-packet-socket already selects the UDP case for this
    // program.
    Run run = finish(spawn(argv, "aravis.log", false));
    const std::string text = read_all("aravis.log");
    run.complete = field(text, "n_completed_buffers");
    // Three counters of the tool make up the loss: 2 failures, 1 missing frame and 0 underruns
    // count as 3.
    run.lost = field(text, "n_failures") + field(text, "n_missing_frames") + field(text, "n_underruns");
    return run;
}

// Takes a copy, so sorting leaves the caller's order alone. With an even number of values it
// returns the upper of the middle two: {1, 2, 3, 4} gives 3.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int compare_in_namespace(const std::string& self)
{
    // A new network namespace has only a loopback interface, and that one is down, so it must be
    // brought up before the camera can use it. The move applies to the calling process, which is
    // why the caller forks first.
    if (unshare(CLONE_NEWNET) != 0 || system("ip link set lo up") != 0)
        return 2;
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char dir[] = "/tmp/ecl_bench_XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0)
        return 2;
    ::mkdir("config", 0755);
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // receiver starts.
    std::ofstream("config/gigevision.conf") << "[Transport]\nType=socket\n";
    const pid_t camera = spawn({"arv-fake-gv-camera-0.8", "-i", "lo"}, "camera.log", false);
    // Gives the camera time to come up, because each of our receivers searches only once, for one
    // second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int seconds = setting("ECL_BENCH_SECONDS", 10);
    const int rounds = setting("ECL_BENCH_ROUNDS", 3);
    std::printf("load average before: %s\n", load_average().c_str());
    std::printf("%-10s %-7s %13s %13s %8s %17s %17s\n", "rate", "socket", "ours CPU s/GB", "Aravis s/GB", "ratio",
                "ours intact/lost", "Aravis intact/lost");
    struct Case
    {
        const char* name;
        int frequency;
        bool ring;
        // Highest accepted ratio of our CPU time per GB to that of Aravis: 0.5 asks for at most
        // half, 1.0 for no more than the same.
        double goal;
    };
    // The top rate asks for 1000 frames per second, about 1.05 GB/s, so that the camera sets the
    // limit.
    const Case cases[] = {{"50 fps", 50, false, 0.5}, {"50 fps", 50, true, 1.0},
                          {"top rate", 1000, false, 0.5}, {"top rate", 1000, true, 1.0}};
    for (const Case& c : cases) {
        // The CPU figures are kept per round for the median, while the frame counts are summed
        // over all rounds.
        std::vector<double> ours, theirs;
        uint64_t ours_complete = 0, ours_lost = 0, theirs_complete = 0, theirs_lost = 0;
        for (int round = 0; round < rounds; ++round) {
            // Alternating, and in turn first, so that neither side always
            // meets the machine as the other left it.
            for (int side = 0; side < 2; ++side) {
                // Round 0 runs ours and then Aravis, round 1 Aravis and then ours, and so on in
                // turn.
                const bool ours_now = (side == 0) == (round % 2 == 0);
                if (ours_now) {
                    const Run run = run_ours(self, seconds, c.frequency, c.ring);
                    ours.push_back(run.cpu_per_gb());
                    ours_complete += run.complete;
                    ours_lost += run.lost;
                } else {
                    const Run run = run_aravis(seconds, c.frequency, c.ring);
                    theirs.push_back(run.cpu_per_gb());
                    theirs_complete += run.complete;
                    theirs_lost += run.lost;
                }
            }
        }
        const double a = median(ours), b = median(theirs);
        // 0.30 against 0.75 s/GB gives 0.4. If the Aravis median is 0 the ratio becomes 0, which
        // is reported as "not met" because the test below requires a ratio above 0.
        const double ratio = b > 0 ? a / b : 0;
        char ours_frames[32], theirs_frames[32];
        std::snprintf(ours_frames, sizeof ours_frames, "%llu/%llu", static_cast<unsigned long long>(ours_complete),
                      static_cast<unsigned long long>(ours_lost));
        std::snprintf(theirs_frames, sizeof theirs_frames, "%llu/%llu",
                      static_cast<unsigned long long>(theirs_complete), static_cast<unsigned long long>(theirs_lost));
        std::printf("%-10s %-7s %13.3f %13.3f %7.2fx %17s %17s  (goal <= %.1fx: %s)\n", c.name,
                    c.ring ? "ring" : "UDP", a, b, ratio, ours_frames, theirs_frames, c.goal,
                    ratio > 0 && ratio <= c.goal ? "met" : "not met");
        std::fflush(stdout);
    }
    std::printf("load average after: %s\n", load_average().c_str());
    // One camera serves all the cases, so it is stopped only here, and the wait collects it.
    kill(camera, SIGTERM);
    waitpid(camera, nullptr, 0);
    return 0;
}

} // namespace

// The receiving process of our side: connects to the fake camera on
// 127.0.0.1 through the flat interface, streams 1024x1024 Mono8 at the
// given frame rate for the given time and prints its frame counts.
int run_fake_camera_receiver(int seconds, int frequency)
{
    gige_init_lib();
    gige_set_enum_bind_ip("127.0.0.1");
    GEV_DEVICE_LIST list{};
    GEV_HANDLE handle = 0;
    uint64_t complete = 0, lost = 0;
    // The order matters: the record is used only once exactly one camera was found, and the
    // connection needs the handle. On failure no counts are printed, so run_ours reads 0 for both.
    if (gige_enum_device_time_out(&list, 1000) != 0 || list.device_num != 1 ||
        gige_create_handle(&handle, &list.device_info[0]) != 0 || gige_connect_device(handle, 2) != 0) {
        std::printf("could not connect\n");
        return 1;
    }
    // Width and height need the connection and are written before the payload size is asked for.
    gige_write_register(handle, 0x100, kSide);
    gige_write_register(handle, 0x104, kSide);
    // 50 frames per second become 20000 and 1000 become 1000. The frequency must not be 0.
    gige_write_register(handle, kFramePeriodRegister, static_cast<uint32_t>(1000000 / frequency));
    uint64_t payload = 0, raw = 0;
    uint32_t alignment = 0;
    gige_get_payload_size(handle, &payload, &alignment, &raw);
    gige_set_internal_buffer_num(handle, 32);
    gige_start_acquisition(handle);
    const auto start = std::chrono::steady_clock::now();
    // The steady clock is immune to changes of the system time. A pending reap can extend the run
    // by up to its one-second timeout.
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(seconds)) {
        GEV_FRAME_INFO frame;
        if (gige_reap_frame_buffer_timeout(handle, &frame, 1000) != 0)
            continue;
        (frame.missing_packets == 0 && frame.frame_len == uint64_t{kSide} * kSide ? complete : lost)++;
        // Damaged frames go back too; otherwise their buffers would stay with this loop and be
        // lost to the stream.
        gige_revert_frame_buffer(handle, &frame);
    }
    GEV_TRANS_INFO trans{};
    // Read before the stop, as the statistics belong to the current acquisition.
    gige_get_trans_info(handle, &trans);
    gige_stop_acquisition(handle);
    lost += trans.dropped_frames;
    gige_disconnect_device(handle);
    gige_destory_handle(handle);
    gige_deinit_lib();
    // run_ours searches for these two names, so they have to change together.
    std::printf("complete=%llu\nlost=%llu\n", static_cast<unsigned long long>(complete),
                static_cast<unsigned long long>(lost));
    return 0;
}

// Works in a forked child, so the new network namespace and working directory do not affect the
// caller. The receiver is started after that directory change, so self must be an absolute path or
// a name found on PATH.
int run_fake_camera_comparison(const char* self)
{
    std::printf("\nFake camera, our receiver against Aravis' (1024x1024 Mono8, %d s per run, median of %d "
                "alternating rounds, CPU of each whole receiving process per GB of intact frames):\n",
                setting("ECL_BENCH_SECONDS", 10), setting("ECL_BENCH_ROUNDS", 3));
    if (geteuid() != 0 || system("command -v arv-fake-gv-camera-0.8 >/dev/null && command -v "
                                 "arv-camera-test-0.8 >/dev/null") != 0) {
        std::printf("skipped: needs root for a private network namespace and the Aravis tools\n");
        // A skipped comparison returns 0, so that a machine without root or the tools does not
        // count as a failure.
        return 0;
    }
    std::fflush(stdout);
    const std::string program = self;
    const pid_t child = fork();
    if (child == 0) {
        const int rc = compare_in_namespace(program);
        // Needed because _exit does not write out buffered output.
        std::fflush(stdout);
        _exit(rc);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 0 means the comparison ran, whether or not the goals were met; 2 means its set-up failed,
    // and 1 that the child was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
