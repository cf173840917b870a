#pragma once
// Files-to-file stack merge, as a program that is handed slice files runs
// it: the next slices are read while the merge works on the current one.
#include <string>
#include <vector>

namespace bench {

// The benchmark program runs as such a merge process when its first
// argument is this flag, followed by the pyramid depth, the output file and
// the slice files.
constexpr const char* kMergeFilesFlag = "--merge-files";

// Returns false when a slice cannot be read, the slices differ in size or
// the result cannot be written.
bool mergeFiles(const std::vector<std::string>& slices, int levels, const std::string& output);

} // namespace bench
