// The benchmarks, or (with the files-to-file flag) one merge process that
// the enfuse comparison times as a whole.
#include "merge_files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], bench::kMergeFilesFlag) == 0) {
        if (argc < 5)
            return 2;
        const int levels = std::atoi(argv[2]);
        const std::vector<std::string> slices(argv + 4, argv + argc);
        return bench::mergeFiles(slices, levels, argv[3]) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
