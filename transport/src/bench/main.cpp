// The benchmark program: Google Benchmark cases, then the comparisons of
// the stream channel's packet path with their peers on the same input,
// alternating, each printed with its ratio (ours / peer; below 1.0 is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int run_packet_path_comparisons();
int run_stream_throughput();
int run_fake_camera_comparison();
int run_rdma_comparison();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // ECL_BENCH_ONLY=camera runs the fake camera comparison alone, =rdma the RDMA one.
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
    run_fake_camera_comparison();
    return 0;
}
