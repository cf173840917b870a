// The benchmark program: Google Benchmark cases, then the comparisons of
// the stream channel's packet path with their peers on the same input,
// alternating, each printed with its ratio (ours / peer; below 1.0 is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

int run_packet_path_comparisons();
int run_stream_throughput();
int run_fake_camera_comparison(const char* self);
int run_fake_camera_receiver(int seconds, int frequency);
int run_rdma_comparison();

int main(int argc, char** argv)
{
    // The receiving process of the fake camera comparison.
    if (argc == 4 && std::string(argv[1]) == "--ecl-receive")
        return run_fake_camera_receiver(std::atoi(argv[2]), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // ECL_BENCH_ONLY=camera runs the fake camera comparison alone (see
    // FakeCameraBench.cpp for its settings), =rdma the RDMA one.
    const char* only = std::getenv("ECL_BENCH_ONLY");
    if (!only) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        std::printf("\n");
        run_packet_path_comparisons();
        run_stream_throughput();
    }
    if (!only || std::string(only) == "rdma")
        run_rdma_comparison();
    if (only && std::string(only) == "rdma")
        return 0;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    run_fake_camera_comparison(self);
    return 0;
}
