// Costs on the control path: building and checking GVCP packets, filling a
// device record from a discovery answer, and a log statement below the
// logger's level (which must cost next to nothing: no text is built).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "gvcp/GvcpPacket.h"
#include "utility/Logger.h"

namespace {

// Times the building of two request packets, the parsing of one discovery answer and one
// suppressed log call as separate Google Benchmark cases. The packet and discovery cases test
// their result in every pass, so a builder or parser that quickly returns something wrong is
// reported as an error and not as a good time. Fixed inputs are made ahead of the timed loop, and
// DoNotOptimize keeps the compiler from dropping results that nothing else uses.
void BM_BuildReadRegister(benchmark::State& state)
{
    uint16_t id = 0;
    for (auto _ : state) {
        GvcpPacket packet = CGvcpImpl::create_readreg_cmd(0x0A00, ++id);
        if (!packet || packet.size() != 12 || packet.data()[3] != 0x80)
            state.SkipWithError("wrong READREG packet");
        benchmark::DoNotOptimize(packet.data());
    }
}
BENCHMARK(BM_BuildReadRegister);

void BM_BuildWriteMemory536(benchmark::State& state)
{
    std::vector<uint8_t> data(536, 0x5A);
    for (auto _ : state) {
        GvcpPacket packet = CGvcpImpl::create_writemem_cmd(0x10000, data.data(), 536, 1);
        // 548 is the 536 data bytes plus the 12 bytes ahead of them, so index 547 is the last data
        // byte and must hold the 0x5A fill.
        if (!packet || packet.size() != 548 || packet.data()[547] != 0x5A)
            state.SkipWithError("wrong WRITEMEM packet");
        benchmark::DoNotOptimize(packet.data());
    }
}
BENCHMARK(BM_BuildWriteMemory536);

void BM_ParseDiscoveryAck(benchmark::State& state)
{
    std::vector<uint8_t> ack(256, 0);
    ack[3] = 0x03;
    ack[18] = 0xA4;
    // Seven characters are copied without a terminator; the zero-filled vector supplies it at
    // index 87.
    std::memcpy(&ack[80], "Halvane", 7);
    GEV_DEVICE_INFO info;
    for (auto _ : state) {
        if (!parse_discovery_ack(ack.data(), ack.size(), info) ||
            std::strcmp(info.manufacture_name, "Halvane") != 0)
            state.SkipWithError("discovery answer not parsed");
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_ParseDiscoveryAck);

void BM_LogBelowLevel(benchmark::State& state)
{
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/ecl_bench_XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string file = std::string(dir) + "/gigevision.log";
    init_logger(file, 1 << 20, 1);
    for (auto _ : state)
        LOG_TRACE("per-packet trace {} {}", 1, std::string("text"));
    shutdown_logger();
    if (std::system(("rm -rf " + std::string(dir)).c_str()) != 0)
        state.SkipWithError("cleanup failed");
}
BENCHMARK(BM_LogBelowLevel);

} // namespace
