// A files-to-file stack merge process, as lean as enfuse's: the enfuse
// comparison of the benchmark program times it as a whole.
//   FocusMergeHost_stack_merge LEVELS OUTPUT.tif SLICE.tif...
#include "../merge_files.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LEVELS OUTPUT.tif SLICE.tif...\n", argv[0]);
        return 2;
    }
    const int levels = std::atoi(argv[1]);
    const std::vector<std::string> slices(argv + 3, argv + argc);
    if (!bench::mergeFiles(slices, levels, argv[2])) {
        std::fprintf(stderr, "stack merge failed\n");
        return 1;
    }
    return 0;
}
