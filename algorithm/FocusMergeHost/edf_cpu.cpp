#include "edf_cpu.h"

#include "guided_filter.h"
#include "pyramid_rows.h"
#include "region_clean.h"
#include "work_arena.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace edf {

namespace {

constexpr int kMaxLevels = 5;

// Working images of one input's pyramid, carved from the workspace's arena.
struct Pyramid
{
    cv::Mat padded8;             // the input with its margins (when it has some)
    std::vector<cv::Mat> level;  // level l + 1 (the reductions)
    std::vector<cv::Mat> detail; // level l minus the expanded level l + 1
};

// Scratch of the merge; only one merge runs at a time (calls are serialised
// by the caller), so one process-wide workspace serves every call. Its
// images stay for the next call of the same shape.
struct Workspace
{
    WorkArena arena;
    Pyramid a, b;
    std::vector<cv::Mat> takeA; // per level: 255 where A's detail is chosen
    int rows = 0, cols = 0, type = -1;
    CpuGeometry geometry;
    bool planned = false;
};

Workspace& workspace()
{
    static Workspace w;
    return w;
}

void planPyramid(WorkArena& arena, Pyramid& p, int rows, int cols, int channels, const CpuGeometry& g)
{
    const int prows = rows + g.top + g.bottom, pcols = cols + g.left + g.right;
    const int type16 = CV_MAKETYPE(CV_16S, channels);
    p.padded8 =
        (prows != rows || pcols != cols) ? arena.take(prows, pcols, CV_MAKETYPE(CV_8U, channels)) : cv::Mat();
    p.level.resize(g.levels);
    p.detail.resize(g.levels);
    for (int l = 0; l < g.levels; ++l) {
        const int r = prows >> l, c = pcols >> l;
        p.detail[l] = arena.take(r, c, type16);
        p.level[l] = arena.take(r / 2, c / 2, type16);
    }
}

// Plans the working images for inputs of rows x cols of `type`. Returns
// false when they are planned already (the block's pages are in use).
bool prepare(Workspace& w, int rows, int cols, int type, const CpuGeometry& g)
{
    if (w.planned && w.rows == rows && w.cols == cols && w.type == type &&
        w.geometry.levels == g.levels && w.geometry.top == g.top && w.geometry.bottom == g.bottom &&
        w.geometry.left == g.left && w.geometry.right == g.right)
        return false;
    w.planned = false;
    const int channels = CV_MAT_CN(type);
    // First count, then carve.
    WorkArena counter;
    auto plan = [&](WorkArena& arena) {
        for (Pyramid* p : {&w.a, &w.b})
            planPyramid(arena, *p, rows, cols, channels, g);
        w.takeA.resize(g.levels);
        const int prows = rows + g.top + g.bottom, pcols = cols + g.left + g.right;
        for (int l = 0; l < g.levels; ++l)
            w.takeA[l] = arena.take(prows >> l, pcols >> l, CV_8UC1);
    };
    plan(counter);
    w.arena.reset(counter.used());
    plan(w.arena);
    CV_Assert(w.arena.used() == counter.used());
    w.rows = rows;
    w.cols = cols;
    w.type = type;
    w.geometry = g;
    w.planned = true;
    return true;
}

// The thread sanitizer cannot see the ordering oneTBB (uninstrumented) gives
// OpenCV's parallel loops: everything before a loop happens before its
// bands, and the bands before what follows the loop. These two tokens tell it.
char g_forkToken, g_joinToken;

inline void orderAcquire(void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#else
    (void)token;
#endif
}

inline void orderRelease(void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#else
    (void)token;
#endif
}

// A loop body that takes the fork token before it touches anything and
// gives the join token back when done. It is built before the fork token is
// given, so that its own fields are ordered too.
template <typename Fn> class OrderedBody : public cv::ParallelLoopBody
{
public:
    explicit OrderedBody(const Fn& fn) : fn_(fn) {}
    void operator()(const cv::Range& range) const override
    {
        orderAcquire(&g_forkToken);
        fn_(range);
        orderRelease(&g_joinToken);
    }

private:
    const Fn& fn_;
};

// Runs body(image, y0, y1) over bands of `rows` rows for `images` images (1
// or 2) on the threads OpenCV has; band edges are even rows.
template <typename Body> void forBands(int rows, int images, const Body& body)
{
    const int threads = std::max(1, cv::getNumThreads());
    const int pairs = (rows + 1) / 2;
    const int bands = std::max(1, std::min(pairs / 4, 4 * threads / images + 1));
    auto run = [&](const cv::Range& range) {
        for (int t = range.start; t < range.end; ++t) {
            const int image = t / bands, band = t % bands;
            const int y0 = std::min(rows, 2 * static_cast<int>(static_cast<long long>(pairs) * band / bands));
            const int y1 =
                std::min(rows, 2 * static_cast<int>(static_cast<long long>(pairs) * (band + 1) / bands));
            if (y0 < y1)
                body(image, y0, y1);
        }
    };
    const OrderedBody<decltype(run)> ordered(run);
    orderRelease(&g_forkToken);
    cv::parallel_for_(cv::Range(0, images * bands), ordered);
    orderAcquire(&g_joinToken);
}

// The input with its margins wrapped around, as copyMakeBorder(BORDER_WRAP).
void padRows(const cv::Mat& in, cv::Mat& padded, const CpuGeometry& g, int y0, int y1)
{
    const size_t pixel = in.elemSize();
    const size_t inner = static_cast<size_t>(in.cols) * pixel;
    for (int y = y0; y < y1; ++y) {
        const int sy = ((y - g.top) % in.rows + in.rows) % in.rows;
        const uchar* s = in.ptr(sy);
        uchar* d = padded.ptr(y);
        for (int x = 0; x < g.left; ++x)
            std::memcpy(d + x * pixel, s + (((x - g.left) % in.cols + in.cols) % in.cols) * pixel, pixel);
        std::memcpy(d + g.left * pixel, s, inner);
        for (int x = 0; x < g.right; ++x)
            std::memcpy(d + (g.left + in.cols + x) * pixel, s + ((x % in.cols) * pixel), pixel);
    }
}

int mergePair(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& g, bool colour)
{
    CV_Assert(g.levels >= 0 && g.levels <= kMaxLevels);
    Workspace& w = workspace();
    prepare(w, A.rows, A.cols, A.type(), g);
    Pyramid* pyr[2] = {&w.a, &w.b};
    const cv::Mat* in[2] = {&A, &B};
    const int k = colour ? 7 : 3;
    const int channel = colour ? 1 : 0;

    const bool margins = !w.a.padded8.empty();
    if (margins)
        forBands(w.a.padded8.rows, 2,
                 [&](int i, int y0, int y1) { padRows(*in[i], pyr[i]->padded8, g, y0, y1); });
    auto top = [&](int i) -> const cv::Mat& { return margins ? pyr[i]->padded8 : *in[i]; };
    const int prows = top(0).rows;

    for (int l = 0; l < g.levels; ++l) {
        auto cur = [&](int i) -> const cv::Mat& { return l == 0 ? top(i) : pyr[i]->level[l - 1]; };
        const int rows = prows >> l;
        forBands(rows / 2, 2, [&](int i, int y0, int y1) { reduceRows(cur(i), pyr[i]->level[l], y0, y1); });
        forBands(rows, 2, [&](int i, int y0, int y1) {
            detailRows(cur(i), pyr[i]->level[l], pyr[i]->detail[l], y0, y1);
        });
        // Per level the detail of the input with the stronger activity
        // (equal activity takes A); the collapse takes it.
        forBands(rows, 1, [&](int, int y0, int y1) {
            chooseBand(w.a.detail[l], w.b.detail[l], channel, k, w.takeA[l], y0, y1);
        });
    }

    const cv::Rect inner(g.left, g.top, A.cols, A.rows);
    if (g.levels == 0) {
        cv::Mat baseA, baseB, merged8;
        top(0).convertTo(baseA, colour ? CV_16SC3 : CV_16SC1);
        top(1).convertTo(baseB, colour ? CV_16SC3 : CV_16SC1);
        fuseBaseLevel(baseA, baseB).convertTo(merged8, colour ? CV_8UC3 : CV_8UC1);
        const size_t rowBytes = static_cast<size_t>(A.cols) * merged8.elemSize();
        for (int r = 0; r < A.rows; ++r)
            std::memcpy(out + r * rowBytes, merged8.ptr(inner.y + r) + inner.x * merged8.elemSize(),
                        rowBytes);
        return 1;
    }

    // Collapse: expand the merged level and add the raised chosen detail.
    // B's detail is read only by its own rows and holds the merged levels.
    cv::Mat merged = fuseBaseLevel(w.a.level[g.levels - 1], w.b.level[g.levels - 1]);
    for (int l = g.levels - 1; l >= 1; --l) {
        const Choice choice{&w.a.detail[l], &w.b.detail[l], &w.takeA[l]};
        cv::Mat& dst = w.b.detail[l];
        forBands(dst.rows, 1, [&](int, int y0, int y1) { collapseRows(merged, choice, dst, y0, y1); });
        merged = dst;
    }
    const Choice choice{&w.a.detail[0], &w.b.detail[0], &w.takeA[0]};
    forBands(A.rows, 1, [&](int, int y0, int y1) { collapseRowsTo8(merged, choice, inner, out, y0, y1); });
    return 1;
}

} // namespace

void prepareCpuWorkspace(int rows, int cols, int channels, const CpuGeometry& geometry)
{
    Workspace& w = workspace();
    if (!prepare(w, rows, cols, CV_MAKETYPE(CV_8U, channels), geometry))
        return;
    // The kernel clears each fresh page on its first touch; the threads
    // share that work now rather than in the first merge.
    constexpr std::size_t kPage = 4096;
    char* base = w.arena.data();
    const int pages = static_cast<int>((w.arena.used() + kPage - 1) / kPage);
    forBands(pages, 1, [&](int, int p0, int p1) {
        for (int p = p0; p < p1; ++p)
            base[static_cast<std::size_t>(p) * kPage] = 0;
    });
}

cv::Mat contrastMap(const cv::Mat& gray8)
{
    CV_Assert(gray8.type() == CV_8UC1);
    cv::Mat c = cv::Mat::zeros(gray8.size(), CV_32F);
    for (int i = 1; i <= gray8.rows - 2; ++i) {
        const uchar* up = gray8.ptr<uchar>(i - 1);
        const uchar* row = gray8.ptr<uchar>(i);
        float* dst = c.ptr<float>(i);
        for (int j = 1; j <= gray8.cols - 2; ++j) {
            const int v0 = up[j - 1], v1 = up[j], v2 = row[j - 1], v3 = row[j];
            const int mn = std::min(std::min(v0, v1), std::min(v2, v3));
            const int mx = std::max(std::max(v0, v1), std::max(v2, v3));
            const float num = static_cast<float>(mn + 0.00001);
            dst[j] = static_cast<float>(static_cast<double>(num) / (mx + 0.00001));
        }
    }
    return c;
}

cv::Mat fuseBaseLevel(const cv::Mat& baseA, const cv::Mat& baseB)
{
    const bool colour = baseA.channels() == 3;
    cv::Mat a8, b8;
    baseA.convertTo(a8, CV_8U);
    baseB.convertTo(b8, CV_8U);

    // Three-channel images are in blue-green-red order throughout the system.
    cv::Mat gA, gB;
    if (colour) {
        cv::cvtColor(a8, gA, cv::COLOR_BGR2GRAY);
        cv::cvtColor(b8, gB, cv::COLOR_BGR2GRAY);
    } else {
        gA = a8;
        gB = b8;
    }

    cv::Mat IA, IB, fA, fB;
    gA.convertTo(IA, CV_32F, 1.0 / 255);
    gB.convertTo(IB, CV_32F, 1.0 / 255);
    a8.convertTo(fA, CV_MAKETYPE(CV_32F, a8.channels()), 1.0 / 255);
    b8.convertTo(fB, CV_MAKETYPE(CV_32F, b8.channels()), 1.0 / 255);

    // A larger Q means more local contrast.
    const cv::Mat QA = 255.0 - contrastMap(gA);
    const cv::Mat QB = 255.0 - contrastMap(gB);

    cv::Mat M;
    if (colour) {
        cv::compare(QA, QB, M, cv::CMP_GE);
    } else {
        cv::Mat SA, SB;
        cv::boxFilter(QA, SA, -1, cv::Size(21, 21));
        cv::boxFilter(QB, SB, -1, cv::Size(21, 21));
        cv::compare(SA, SB, M, cv::CMP_GE);
    }

    const RegionConnectivity c = colour ? Connect4 : Connect8;
    removeSmallRegions(M, kRegionLimit, 0, c);
    removeSmallRegions(M, kRegionLimit, 1, c);

    const cv::Mat GA = guidedFilter(IA, M, 0.01);
    const cv::Mat inverse = 255 - M;
    const cv::Mat GB = guidedFilter(IB, inverse, 0.01);

    const cv::Mat sum = GA + GB;
    const cv::Mat WA = GA / sum;
    cv::Mat out;
    if (colour) {
        cv::Mat WA3, oneMinus3;
        cv::Mat planes[3] = {WA, WA, WA};
        cv::merge(planes, 3, WA3);
        oneMinus3 = cv::Scalar::all(1.0) - WA3;
        out = oneMinus3.mul(fB) + WA3.mul(fA);
    } else {
        const cv::Mat WB = GB / sum;
        out = fA.mul(WA) + fB.mul(WB);
    }
    cv::Mat result;
    out.convertTo(result, colour ? CV_16SC3 : CV_16SC1, 255.0);
    return result;
}

void releaseCpuWorkspace()
{
    Workspace& w = workspace();
    w.a = w.b = Pyramid{};
    w.takeA.clear();
    w.planned = false;
    w.arena.release();
    releaseReferenceWorkspace();
}

int edfCalcCpuRgb(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, true);
}

int edfCalcCpuGray(const cv::Mat& A, const cv::Mat& B, uchar* out, const CpuGeometry& geometry)
{
    return mergePair(A, B, out, geometry, false);
}

} // namespace edf
