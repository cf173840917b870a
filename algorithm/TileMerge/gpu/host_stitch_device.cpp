/*
 * Runs the stitching path's device steps as plain CPU loops, with the shared per-pixel functions
 * doing the arithmetic. The smoothing steps mirror an image into padded buffers, filter from one
 * buffer to another and cut the border off again. loadFrame stores a gray image and its size in a
 * worker's slot, and products reads both from there, so it has to follow loadFrame with the same
 * index. The other steps keep nothing between calls.
 */
#include "host_stitch_device.h"

#include "kernels/stitch_pixel_ops.h"

#include <algorithm>
#include <cstring>

namespace tile {

namespace {

// One "launch": f(x, y) for every work item of a w x h extent.
template <typename F>
void hostLaunch(int w, int h, F f)
{
    // Items run row by row, and a zero or negative extent runs none; products counts on this for
    // halved images under 3 pixels a side.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f(x, y);
}

// Border kernels: the mirrored rows of src (h x w) into both padded
// images, then their mirrored border columns.
template <typename T>
void hostPad(const T* src, int h, int w, int b, std::vector<T>& padA, std::vector<T>* padB)
{
    const int wp = w + 2 * b, hp = h + 2 * b;
    // Rows come before columns: the column step reads the padded rows back, top and bottom border
    // included, and so gives the corners their mirrored values. With h = 5 and b = 2, padded row 0
    // takes source row 2.
    hostLaunch(w, hp, [&](int x, int y) {
        const T v = src[stitchBorderRowSource(h, w, b, x, y)];
        padA[static_cast<size_t>(y) * wp + x + b] = v;
        if (padB)
            (*padB)[static_cast<size_t>(y) * wp + x + b] = v;
    });
    hostLaunch(b, hp, [&](int k, int y) {
        int left, leftSrc, right, rightSrc;
        // With w = 5 and b = 2, item k = 0 copies padded column 4 to 0 and 5 to 7; k = 1 copies 3
        // to 1 and 4 to 8. Sources are interior columns, so no item reads what another one writes.
        stitchBorderColumns(w, b, k, &left, &leftSrc, &right, &rightSrc);
        T* row = padA.data() + static_cast<size_t>(y) * wp;
        const T l = row[leftSrc], r = row[rightSrc];
        row[left] = l;
        row[right] = r;
        if (padB) {
            T* rowB = padB->data() + static_cast<size_t>(y) * wp;
            rowB[left] = l;
            rowB[right] = r;
        }
    });
}

// The five-tap passes of a padded pair (vertical from B into A, horizontal
// from A into B) and the border cut from B into out.
template <typename T, typename Win>
void hostWin5(T* out, int h, int w, std::vector<T>& padA, std::vector<T>& padB, Win win)
{
    const int wp = w + 4, hp = h + 4;
    // Covers the border columns as well, because the horizontal pass takes its outer taps from
    // them and needs them already smoothed vertically. The centre tap is row y + 2, hence the
    // shifted destination.
    hostLaunch(wp, h, [&](int x, int y) {
        const T* in = padB.data() + static_cast<size_t>(y) * wp + x;
        padA[static_cast<size_t>(y + 2) * wp + x] = win(in[0], in[wp], in[2 * wp], in[3 * wp], in[4 * wp]);
    });
    hostLaunch(w, hp, [&](int x, int y) {
        const T* in = padA.data() + static_cast<size_t>(y) * wp + x;
        padB[static_cast<size_t>(y) * wp + x + 2] = win(in[0], in[1], in[2], in[3], in[4]);
    });
    hostLaunch(w, h, [&](int x, int y) {
        out[static_cast<size_t>(y) * w + x] = padB[static_cast<size_t>(y + 2) * wp + x + 2];
    });
}

void hostGray(const uint8_t* frame, int rows, int cols, int channels, uint8_t* gray)
{
    if (channels == 3)
        hostLaunch(cols, rows, [&](int x, int y) { stitchGrayPixel(frame, cols, gray, x, y); });
    else
        std::memcpy(gray, frame, static_cast<size_t>(rows) * cols);
}

}  // namespace

void HostStitchDevice::smoothFloat5(float* P, int h, int w, std::vector<float>& padA, std::vector<float>& padB)
{
    // For 0 rows or columns the reflect rule has no valid index to end its loop on, so empty
    // images return here.
    if (h <= 0 || w <= 0)
        return;
    const size_t padded = static_cast<size_t>(h + 4) * (w + 4);
    padA.assign(padded, 0.0f);
    padB.assign(padded, 0.0f);
    hostPad(P, h, w, 2, padA, &padB);
    hostWin5(P, h, w, padA, padB, stitchWin5Float);
}

void HostStitchDevice::smoothByte5(uint8_t* g, int rows, int cols, std::vector<uint8_t>& padA,
                                   std::vector<uint8_t>& padB)
{
    if (rows <= 0 || cols <= 0)
        return;
    const size_t padded = static_cast<size_t>(rows + 4) * (cols + 4);
    padA.assign(padded, 0);
    padB.assign(padded, 0);
    hostPad(g, rows, cols, 2, padA, &padB);
    // The byte weights add up to about 1.0019 and each pass truncates, so a flat 255 becomes
    // 255.49 and then 255 again, without overflow.
    hostWin5(g, rows, cols, padA, padB, [](int a, int b, int c, int d, int e) { return stitchWin5Byte(a, b, c, d, e); });
}

void HostStitchDevice::blur3(const uint8_t* gray, int rows, int cols, uint8_t* blur)
{
    const int wp = cols + 2;
    std::vector<uint8_t> bound(static_cast<size_t>(rows + 2) * wp, 0), blurBound(bound.size(), 0);
    hostPad(gray, rows, cols, 1, bound, static_cast<std::vector<uint8_t>*>(nullptr));
    // The window starting at padded (y, x) is centred on padded (y + 1, x + 1), which is source
    // pixel (y, x). A second buffer takes the result since neighbours still need the unblurred
    // values.
    hostLaunch(cols, rows, [&](int x, int y) {
        blurBound[static_cast<size_t>(y + 1) * wp + x + 1] = stitchBlur3(bound.data(), wp, x, y);
    });
    hostLaunch(cols, rows, [&](int x, int y) {
        blur[static_cast<size_t>(y) * cols + x] = blurBound[static_cast<size_t>(y + 1) * wp + x + 1];
    });
}

bool HostStitchDevice::raiseZeros(uint8_t* frame, int rows, int cols, int channels)
{
    hostLaunch(cols, rows, [&](int x, int y) { stitchRaiseZeros(frame, cols, channels, x, y); });
    return true;
}

bool HostStitchDevice::loadFrame(int worker, const uint8_t* frame, int rows, int cols, int channels,
                                 uint8_t* grayOut)
{
    Worker& w = workers_[worker & 1];
    w.rows = rows;
    w.cols = cols;
    w.gray.resize(static_cast<size_t>(rows) * cols);
    hostGray(frame, rows, cols, channels, w.gray.data());
    std::memcpy(grayOut, w.gray.data(), w.gray.size());
    return true;
}

bool HostStitchDevice::products(int worker, int r0, int r1, int c0, int c1, float* Ixx, float* Iyy, float* Ixy)
{
    Worker& wk = workers_[worker & 1];
    const int bandRows = r1 - r0, bandCols = c1 - c0;
    // The limits come from the worker's last loadFrame; before one they are 0, so every band is
    // refused.
    if (r0 < 0 || c0 < 0 || r1 > wk.rows || c1 > wk.cols || bandRows <= 0 || bandCols <= 0)
        return false;
    const uint8_t* src = wk.gray.data();
    // A partial band is copied out first so that halving counts from the band's own corner: with
    // r0 = 3, halved row 1 is gray row 5.
    if (bandRows != wk.rows || bandCols != wk.cols) {
        wk.band.resize(static_cast<size_t>(bandRows) * bandCols);
        hostLaunch(bandCols, bandRows, [&](int x, int y) {
            wk.band[static_cast<size_t>(y) * bandCols + x] = wk.gray[static_cast<size_t>(y + r0) * wk.cols + x + c0];
        });
        src = wk.band.data();
    }
    const int h = bandRows / 2, w = bandCols / 2;
    const size_t n = static_cast<size_t>(h) * w;
    wk.halved.resize(n);
    hostLaunch(w, h, [&](int x, int y) { stitchHalvePixel(src, bandCols, w, wk.halved.data(), x, y); });
    // The gradient step leaves out the outermost rows and columns; without the fill they would
    // keep the caller's old values, and the smoothing would spread those inwards.
    std::fill(Ixx, Ixx + n, 0.0f);
    std::fill(Iyy, Iyy + n, 0.0f);
    std::fill(Ixy, Ixy + n, 0.0f);
    hostLaunch(w - 2, h - 2, [&](int x, int y) { stitchGradientProducts(wk.halved.data(), w, Ixx, Iyy, Ixy, x, y); });
    for (float* P : {Ixx, Iyy, Ixy})
        smoothFloat5(P, h, w, wk.padA, wk.padB);
    return true;
}

bool HostStitchDevice::overlapBlur(const uint8_t* refCrop, const uint8_t* curCrop, int rows, int cols, int channels,
                                   uint8_t* grayRef, uint8_t* grayCur, uint8_t* blurRef, uint8_t* blurCur)
{
    hostGray(refCrop, rows, cols, channels, grayRef);
    hostGray(curCrop, rows, cols, channels, grayCur);
    blur3(grayRef, rows, cols, blurRef);
    blur3(grayCur, rows, cols, blurCur);
    return true;
}

bool HostStitchDevice::frameDifference(const uint8_t* previous, const uint8_t* current, int rows, int cols,
                                       int channels, uint8_t* diff)
{
    std::vector<uint8_t> other(static_cast<size_t>(rows) * cols), padA, padB;
    // diff doubles as the working image of the previous frame, so both images must be smoothed
    // before the difference overwrites it.
    hostGray(previous, rows, cols, channels, diff);
    hostGray(current, rows, cols, channels, other.data());
    smoothByte5(diff, rows, cols, padA, padB);
    smoothByte5(other.data(), rows, cols, padA, padB);
    hostLaunch(cols, rows, [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * cols + x;
        diff[i] = stitchAbsDiff(diff[i], other[i]);
    });
    return true;
}

bool HostStitchDevice::blendMasks(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols, int channels,
                                  float* maskOld, float* maskNew)
{
    hostLaunch(cols, rows, [&](int x, int y) {
        stitchMaskPixel(oldPatch, cols, channels, maskOld, x, y);
        stitchMaskPixel(newFrame, cols, channels, maskNew, x, y);
    });
    return true;
}

bool HostStitchDevice::fuse(uint8_t* oldPatch, const uint8_t* newFrame, const float* distanceOld,
                            const float* distanceNew, int rows, int cols, int channels)
{
    hostLaunch(cols, rows, [&](int x, int y) {
        const size_t p = static_cast<size_t>(y) * cols + x;
        // The weight belongs to the old patch: distances 3 and 1 give 191, and bytes 100 (old) and
        // 200 (new) then give (191 * 100 + 64 * 200) / 255 = 125. Where both distances are 0, the
        // new pixel is taken.
        const uint8_t w = stitchWeight(distanceOld[p], distanceNew[p]);
        for (int c = 0; c < channels; ++c)
            oldPatch[p * channels + c] = stitchFuse(oldPatch[p * channels + c], newFrame[p * channels + c], w);
    });
    return true;
}

}  // namespace tile
