/*
 * Formats each value by hand into one reused block, which goes to the file whenever it is full.
 * Write checks its arguments before it opens the file, so a rejected call leaves an existing file
 * as it was. The header goes out first, then the pixels through Truncated and PutInteger, then the
 * last partial block.
 */
#include "HistogramCsvWriter.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr size_t kBlockBytes = size_t(1) << 22;
// The longest cell: a sign, 19 digits and the comma.
constexpr size_t kCellBytes = 21;

// Writes `value` and a comma at `out`; returns the end.
char* PutInteger(char* out, int64_t value)
{
    uint64_t magnitude = uint64_t(value);
    if (value < 0) {
        *out++ = '-';
        // Negated as unsigned, since the magnitude of the smallest int64_t does not fit a signed
        // one.
        magnitude = uint64_t(0) - magnitude;
    }
    char digits[20];
    char* end = digits + sizeof digits;
    char* at = end;
    // A do loop, so that 0 still yields one digit.
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const size_t length = size_t(end - at);
    std::memcpy(out, at, length);
    out += length;
    *out++ = ',';
    return out;
}

// Truncation toward zero, saturated (NaN gives 0) so that odd samples never
// reach undefined behaviour.
int64_t Truncated(double value)
{
    if (std::isnan(value))
        return 0;
    // The cast is defined only below 2^63, about 9.22e18; the bound stays just under it.
    if (value >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

} // namespace

bool HistogramCsvWriter::Write(const QString& path, const QList<QStringList>& header, const double* values,
                               qint64 count, int width, int height)
{
    // Multiplied in 64 bits: 50000 x 50000 would overflow an int.
    if (width < 0 || height < 0 || count < qint64(width) * height || (!values && qint64(width) * height > 0))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return false;

    QByteArray head;
    for (const QStringList& row : header) {
        for (const QString& cell : row)
            head += cell.toUtf8() + ',';
        head += '\n';
    }
    if (file.write(head) != head.size())
        return false;

    // The limit is tested only after a cell is written, so a cell that starts one byte below it
    // ends 20 bytes past it, inside the slack.
    std::vector<char> block(kBlockBytes + kCellBytes + 1);
    char* const begin = block.data();
    char* const limit = begin + kBlockBytes;
    char* out = begin;
    const double* value = values;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out = PutInteger(out, Truncated(*value++));
            if (out >= limit) {
                if (file.write(begin, out - begin) != out - begin)
                    return false;
                out = begin;
            }
        }
        *out++ = '\n';
    }
    if (out != begin && file.write(begin, out - begin) != out - begin)
        return false;
    // The file buffers its writes, so an error may show only here.
    return file.flush();
}
