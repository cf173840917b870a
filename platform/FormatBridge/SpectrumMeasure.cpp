// Spectra (full vertical binning, tracks, lines) and ROI statistics of
// camera frames.
#include "FormatBridge.h"
#include "FrameSamples.h"

#include "HvImage.h"

#include <QList>
#include <QPoint>
#include <QRectF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace formatbridge {

// Measures spectra and region statistics directly on camera frames. Each public method first turns
// the frame into a FrameSamples view through ViewOf and returns false when that view is not valid.
// The vertical binning methods pass row and column ranges to BinColumns, which sums in 32 bits and
// saturates to int; the line and region methods read single pixels with Value. The binning and
// line methods widen the minimum and maximum they are given, so the caller must set both before
// the first call.
FrameSamples ViewOf(const _tagHVCAM_FRAME& frame)
{
    FrameSamples view;
    const int bytes = frame.elementBytes == 1 ? 1 : 2;
    // A channel count of 0 is taken as mono. Counts other than 0, 1 and 3 become 0 and leave the
    // view at its defaults.
    const int channels = frame.channels == 3 ? 3 : (frame.channels <= 1 ? 1 : 0);
    if (!frame.buffer || frame.width == 0 || frame.height == 0 || channels == 0)
        return view;
    const size_t row = size_t(frame.width) * size_t(channels) * size_t(bytes);
    // A widthStep of 0 means packed rows. A step shorter than one row of samples is refused, since
    // rows would overlap.
    const size_t step = frame.widthStep ? size_t(frame.widthStep) : row;
    if (step < row)
        return view;
    view.pixels = frame.buffer + frame.headerSize;
    view.width = frame.width;
    view.height = frame.height;
    view.step = step;
    view.bytes = bytes;
    view.channels = channels;
    return view;
}

int FrameSamples::Value(int x, int y) const
{
    const uint8_t* row = pixels + size_t(y) * step;
    if (channels == 1)
        return bytes == 1 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
    int b, g, r;
    if (bytes == 1) {
        const uint8_t* p = row + size_t(x) * 3;
        b = p[0], g = p[1], r = p[2];
    } else {
        const uint16_t* p = reinterpret_cast<const uint16_t*>(row) + size_t(x) * 3;
        b = p[0], g = p[1], r = p[2];
    }
    // The weights add up to 128, so the shift by 7 keeps the scale: blue 100, green 150 and red
    // 200 give 20350 >> 7 = 158. Even 16-bit samples stay below 2^23 and fit an int.
    return (15 * b + 75 * g + 38 * r) >> 7;
}

namespace {

// Adds rows top..bottom of columns x0..x1-1 into sums (one per column). A
// 32-bit unsigned sum cannot overflow: at most 65535 rows of 65535.
template <typename Sample>
void AddMonoRows(const FrameSamples& v, int top, int bottom, int x0, int x1, uint32_t* sums)
{
    for (int y = top; y <= bottom; ++y) {
        const Sample* row = reinterpret_cast<const Sample*>(v.pixels + size_t(y) * v.step);
        for (int x = x0; x < x1; ++x)
            sums[x - x0] += row[x];
    }
}

void AddRows(const FrameSamples& v, int top, int bottom, int x0, int x1, uint32_t* sums)
{
    if (v.channels == 1) {
        if (v.bytes == 1)
            AddMonoRows<uint8_t>(v, top, bottom, x0, x1, sums);
        else
            AddMonoRows<uint16_t>(v, top, bottom, x0, x1, sums);
        return;
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = x0; x < x1; ++x)
            sums[x - x0] += uint32_t(v.Value(x, y));
}

inline int Saturated(uint32_t sum)
{
    // The unsigned sum can pass the int range: 40000 rows of 60000 make 2400000000, which is
    // reported as INT_MAX and not as a negative number.
    return sum > uint32_t(INT_MAX) ? INT_MAX : int(sum);
}

// Column sums of rows top..bottom over columns x0..x1-1 into out[x0..x1-1].
void BinColumns(const FrameSamples& v, int top, int bottom, int x0, int x1, int* out, int& minimum,
                int& maximum)
{
    // Only the rows are clamped here; x0 and x1 must already lie inside the frame. When no row is
    // left, the sums stay 0 and these zeros count in the minimum and maximum too.
    top = std::max(top, 0);
    bottom = std::min(bottom, v.height - 1);
    std::vector<uint32_t> sums(size_t(std::max(0, x1 - x0)), 0u);
    if (top <= bottom && x0 < x1)
        AddRows(v, top, bottom, x0, x1, sums.data());
    int lo = minimum, hi = maximum;
    for (int x = x0; x < x1; ++x) {
        const int value = Saturated(sums[size_t(x - x0)]);
        out[x] = value;
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    minimum = lo;
    maximum = hi;
}

int TruncClamp(double value, int low, int high)
{
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. Within the range the fraction is dropped: 12.9 gives 12.
    if (!(value > low)) // also NaN
        return low;
    if (value >= high)
        return high;
    return int(value);
}

} // namespace
} // namespace formatbridge

using namespace formatbridge;

bool FormatBridge::CalculateAreaFVB(const _tagHVCAM_FRAME& frame, int top, int bottom, int* values,
                                    int& minimum, int& maximum)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid() || !values)
        return false;
    // The rows may come in either order, and both ends are included.
    if (top > bottom)
        std::swap(top, bottom);
    BinColumns(view, top, bottom, 0, view.width, values, minimum, maximum);
    return true;
}

// Writes one row of rowStride values per track, so `values` must hold tracks.size() x rowStride
// ints. Columns outside a track read 0 but do not enter the minimum and maximum. A stride of 0
// stands for the frame width.
bool FormatBridge::CalculateMultiTrackFVB(const _tagHVCAM_FRAME& frame, int* values, int& minimum,
                                          int& maximum, const QList<QRectF>& tracks, int rowStride)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid() || !values)
        return false;
    if (rowStride == 0)
        rowStride = view.width;
    if (rowStride < view.width)
        return false;
    for (int t = 0; t < tracks.size(); ++t) {
        const QRectF& r = tracks[t];
        int* row = values + size_t(t) * size_t(rowStride);
        std::fill(row, row + rowStride, 0);
        const int x0 = TruncClamp(r.left(), 0, view.width);
        // The right and bottom edges are exclusive: left 10.6 and right 20.2 cover columns 10 to
        // 19. A track that shrinks to nothing keeps its row of zeros.
        const int x1 = TruncClamp(r.right(), 0, view.width);
        const int y0 = TruncClamp(r.top(), 0, view.height);
        const int y1 = TruncClamp(r.bottom(), 0, view.height);
        if (x0 < x1 && y0 < y1)
            BinColumns(view, y0, y1 - 1, x0, x1, row, minimum, maximum);
    }
    return true;
}

// Writes max(|dx|, |dy|) + 1 values, both end points included, and `values` must have room for
// them. The maximum comes before the minimum in this parameter list, unlike in the methods around
// it.
bool FormatBridge::GetSpectrumLineData(const _tagHVCAM_FRAME& frame, const QPoint& from, const QPoint& to,
                                       int* values, int& maximum, int& minimum)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid() || !values)
        return false;
    auto inside = [&](const QPoint& p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() < view.width && p.y() < view.height;
    };
    if (!inside(from) || !inside(to))
        return false;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    int lo = minimum, hi = maximum;
    for (int i = 0; i <= steps; ++i) {
        // Nearest pixel on the line; both ends lie inside, so every step does.
        const int x = steps ? from.x() + int(std::lround(double(dx) * i / steps)) : from.x();
        // From (0, 0) to (4, 2) the rows are 0, 1, 1, 2, 2, as lround takes halves away from zero.
        // Equal end points give steps = 0 and a single value, without dividing by zero.
        const int y = steps ? from.y() + int(std::lround(double(dy) * i / steps)) : from.y();
        const int value = view.Value(x, y);
        values[i] = value;
        lo = std::min(lo, value);
        hi = std::max(hi, value);
    }
    minimum = lo;
    maximum = hi;
    return true;
}

// Overwrites the minimum and maximum instead of widening them, and leaves the results untouched
// when it returns false.
bool FormatBridge::CalculateROIInfo(const _tagHVCAM_FRAME& frame, const QRectF& rect, int& minimum,
                                    int& maximum, double& mean, double& standardDeviation)
{
    const FrameSamples view = ViewOf(frame);
    if (!view.Valid())
        return false;
    const QRect area = rect.toRect().intersected(QRect(0, 0, view.width, view.height));
    if (area.isEmpty())
        return false;
    int lo = INT_MAX, hi = INT_MIN;
    double sum = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int value = view.Value(x, y);
            lo = std::min(lo, value);
            hi = std::max(hi, value);
            sum += value;
        }
    const double n = double(area.width()) * area.height();
    mean = sum / n;
    // Second pass about the mean: a flat region gives exactly 0.
    double squares = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double d = view.Value(x, y) - mean;
            squares += d * d;
        }
    // Divides by n, not n - 1, so a region of one pixel gives 0.
    standardDeviation = std::sqrt(squares / n);
    minimum = lo;
    maximum = hi;
    return true;
}
