// Our receiver against Aravis' own (arv-camera-test-0.8) on the same fake
// camera: 2048x2048 Mono8 asked at 100 fps, 1400-byte packets, 20 s each,
// in a private network namespace (needs root). Prints complete frames/s,
// lost or incomplete frames and CPU seconds per GB of each receiving process.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

constexpr int kSeconds = 20;
constexpr uint32_t kSide = 2048;

pid_t spawn(const std::vector<std::string>& argv, const char* output)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        std::vector<char*> args;
        for (const auto& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

std::string read_all(const char* path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double cpu_seconds(const rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

uint64_t field(const std::string& text, const std::string& name)
{
    const std::size_t at = text.find(name);
    if (at == std::string::npos)
        return 0;
    const std::size_t equals = text.find('=', at);
    return std::strtoull(text.c_str() + equals + 1, nullptr, 10);
}

bool start_camera(pid_t& camera)
{
    camera = spawn({"arv-fake-gv-camera-0.8", "-i", "lo"}, "camera.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    system("arv-tool-0.8 -a 127.0.0.1 genicam > plain.xml 2>/dev/null");
    kill(camera, SIGTERM);
    waitpid(camera, nullptr, 0);
    std::string xml = read_all("plain.xml");
    const std::size_t end = xml.rfind("</RegisterDescription>");
    if (end == std::string::npos)
        return false;
    xml.insert(end, "<Integer Name=\"GevSCPSPacketSize\"><pValue>BenchScps</pValue><Min>1400</Min><Max>16404</Max>"
                    "<Inc>4</Inc></Integer><IntReg Name=\"BenchScps\"><Address>0xD04</Address><Length>4</Length>"
                    "<AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign>"
                    "<Endianess>BigEndian</Endianess></IntReg>\n");
    std::ofstream("camera.xml") << xml;
    camera = spawn({"arv-fake-gv-camera-0.8", "-i", "lo", "-g", "camera.xml"}, "camera.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return system("arv-tool-0.8 -a 127.0.0.1 control Width=2048 Height=2048 'R[0x138]=10000' >/dev/null 2>&1") ==
           0;
}

void report(const char* who, uint64_t complete, uint64_t lost, double seconds, double cpu, double bytes)
{
    std::printf("%-22s %7.1f complete frames/s, %5llu lost or incomplete, %.2f CPU s/GB\n", who, complete / seconds,
                static_cast<unsigned long long>(lost), bytes > 0 ? cpu / (bytes / 1e9) : 0.0);
}

int compare_in_namespace(double& ours_cpu_per_gb, double& peer_cpu_per_gb)
{
    if (unshare(CLONE_NEWNET) != 0 || system("ip link set lo up") != 0)
        return 2;
    char dir[] = "/tmp/ecl_bench_XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0)
        return 2;
    // The flat interface takes the UDP socket transport from its configuration.
    ::mkdir("config", 0755);
    std::ofstream("config/gigevision.conf") << "[Transport]\nType=socket\n";
    pid_t camera = -1;
    if (!start_camera(camera)) {
        std::printf("fake camera set-up failed\n");
        return 1;
    }
    // Ours, through the flat interface.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    gige_init_lib();
    gige_set_enum_bind_ip("127.0.0.1");
    GEV_DEVICE_LIST list{};
    GEV_HANDLE handle = 0;
    uint64_t complete = 0, incomplete = 0;
    double seconds = kSeconds;
    if (gige_enum_device_time_out(&list, 1000) == 0 && list.device_num == 1 &&
        gige_create_handle(&handle, &list.device_info[0]) == 0 && gige_connect_device(handle, 2) == 0) {
        uint64_t payload = 0, rdma = 0;
        uint32_t alignment = 0;
        gige_get_payload_size(handle, &payload, &alignment, &rdma);
        gige_set_internal_buffer_num(handle, 32);
        gige_start_acquisition(handle);
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(kSeconds)) {
            GEV_FRAME_INFO frame;
            if (gige_reap_frame_buffer_timeout(handle, &frame, 1000) != 0)
                continue;
            (frame.missing_packets == 0 ? complete : incomplete)++;
            gige_revert_frame_buffer(handle, &frame);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        GEV_TRANS_INFO trans{};
        gige_get_trans_info(handle, &trans);
        gige_stop_acquisition(handle);
        incomplete += trans.dropped_frames;
        gige_disconnect_device(handle);
        gige_destory_handle(handle);
    } else {
        std::printf("our receiver could not connect\n");
    }
    gige_deinit_lib();
    getrusage(RUSAGE_SELF, &after);
    const double our_cpu = cpu_seconds(after) - cpu_seconds(before);
    const double our_bytes = double(complete) * kSide * kSide;
    report("EtherCamLink (gige_)", complete, incomplete, seconds, our_cpu, our_bytes);

    // Aravis' receiver on the same camera.
    const pid_t peer = spawn({"arv-camera-test-0.8", "-f", "100", "-w", "2048", "-h", "2048", "-i", "1400"},
                             "aravis.log");
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    kill(peer, SIGINT);
    rusage peer_usage{};
    int status = 0;
    wait4(peer, &status, 0, &peer_usage);
    const std::string text = read_all("aravis.log");
    const uint64_t peer_complete = field(text, "n_completed_buffers");
    const uint64_t peer_lost = field(text, "n_failures") + field(text, "n_missing_frames");
    const double peer_cpu = cpu_seconds(peer_usage);
    report("arv-camera-test-0.8", peer_complete, peer_lost, kSeconds, peer_cpu, double(field(text, "n_transferred_bytes")));
    ours_cpu_per_gb = our_bytes > 0 ? our_cpu / (our_bytes / 1e9) : 0;
    const double peer_bytes = double(field(text, "n_transferred_bytes"));
    peer_cpu_per_gb = peer_bytes > 0 ? peer_cpu / (peer_bytes / 1e9) : 0;
    if (peer_cpu_per_gb > 0)
        std::printf("CPU per GB ratio (ours / Aravis): %.2fx; complete frames ratio: %.2fx\n",
                    ours_cpu_per_gb / peer_cpu_per_gb,
                    peer_complete ? double(complete) / double(peer_complete) : 0.0);
    kill(camera, SIGTERM);
    waitpid(camera, nullptr, 0);
    return 0;
}

} // namespace

int run_fake_camera_comparison()
{
    std::printf("\nFake camera, our receiver against Aravis' (%d s each, 2048x2048 Mono8, 100 fps asked, 1400-byte "
                "packets):\n",
                kSeconds);
    if (geteuid() != 0 || system("command -v arv-fake-gv-camera-0.8 >/dev/null && command -v "
                                 "arv-camera-test-0.8 >/dev/null") != 0) {
        std::printf("skipped: needs root for a private network namespace and the Aravis tools\n");
        return 0;
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        double ours = 0, peer = 0;
        const int rc = compare_in_namespace(ours, peer);
        std::fflush(stdout);
        _exit(rc);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
