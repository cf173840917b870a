/*
 * Works out, for one image size, channel count and level count, the margins that make both sides
 * divisible by 2^levels and the bytes the device buffers then take.
 */
#include "cuda/fuse_plan.h"

#include <sstream>

namespace fuse {

namespace {

int padTo(int n, int p)
{
    return n % p == 0 ? 0 : p - n % p;
}

}  // namespace

size_t FusePlan::inputBytes() const
{
    return static_cast<size_t>(rows) * static_cast<size_t>(cols) * static_cast<size_t>(channels);
}

size_t FusePlan::planeBytes() const
{
    return 2 * static_cast<size_t>(paddedRows) * static_cast<size_t>(paddedCols) * static_cast<size_t>(channels);
}

size_t FusePlan::detailBytes(int l) const
{
    return 2 * static_cast<size_t>(levelRows(l)) * static_cast<size_t>(levelCols(l)) *
           static_cast<size_t>(channels);
}

size_t FusePlan::deviceBytes() const
{
    size_t total = 2 * inputBytes() + kWorkingBuffers * planeBytes();
    // Both sides halve per level, so each detail takes a quarter of the bytes of the one before.
    for (int l = 0; l < levels; ++l)
        total += detailBytes(l);
    return total;
}

FusePlan MakeFusePlan(int rows, int cols, int channels, int levels)
{
    FusePlan p;
    p.rows = rows;
    p.cols = cols;
    p.channels = channels;
    p.levels = levels;
    // With 3 levels the multiple is 8: 1001 rows get 7 more, 3 above and 4 below, and 1008 halves
    // exactly down to 126.
    const int multiple = 1 << levels;
    p.padRows = padTo(rows, multiple);
    p.padCols = padTo(cols, multiple);
    p.paddedRows = rows + p.padRows;
    p.paddedCols = cols + p.padCols;
    p.top = p.padRows / 2;
    p.bottom = p.padRows - p.top;
    p.left = p.padCols / 2;
    p.right = p.padCols - p.left;
    return p;
}

std::string AllocationMessage(const FusePlan& plan)
{
    std::ostringstream line;
    line << "EDF allocating  " << static_cast<double>(plan.deviceBytes()) / 1048576.0 << " Mbytes of gpu memory";
    return line.str();
}

}  // namespace fuse
