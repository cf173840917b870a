/*
 * Copies rectangles between a large packed image and a small one, cuts the common part out of two
 * shifted frames, zeroes bands, and keeps a content box and a growing canvas in step with frame
 * positions. The copies refuse a rectangle that windowFits rejects, and the overlap cut only works
 * out its two rectangles before going through the same copy. The zeroing routines clip their band
 * to the image instead of refusing it. Positions and boxes are panorama coordinates, so they must
 * move whenever the canvas gains pixels above or to the left.
 */
#include "panorama_ops.h"

#include "common/log_channels.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tile {

namespace {

// "ptr is null or endBigRow " + ideographic comma (GBK A1 A2) + "endBigCol overSize"
const char kWindowMessage[] = "ptr is null or endBigRow \xA1\xA2" "endBigCol overSize";

// Ends are exclusive, so r1 == bigRows is allowed, and an empty rectangle (r0 == r1) passes too.
bool windowFits(int r0, int r1, int c0, int c1, int bigRows, int bigCols)
{
    return r0 >= 0 && c0 >= 0 && r0 <= r1 && c0 <= c1 && r1 <= bigRows && c1 <= bigCols;
}

}  // namespace

bool bigImgToSmallImgByRowCol(const uint8_t* big, int r0, int r1, int c0, int c1, int bigRows, int bigCols,
                              int channels, ImageShape* shape, uint8_t* out)
{
    if (big == nullptr || out == nullptr || shape == nullptr || !windowFits(r0, r1, c0, c1, bigRows, bigCols)) {
        algo::stdoutLine(kWindowMessage);
        return false;
    }
    // The shape is filled in before the channel test: with a channel count other than 1 or 3 the
    // call returns true with the shape set and nothing copied.
    shape->channels = channels;
    shape->rows = r1 - r0;
    shape->cols = c1 - c0;
    if (channels != 1 && channels != 3)
        return true;
    const size_t rowBytes = static_cast<size_t>(c1 - c0) * channels;
    // The row offset is computed in size_t because a 30000 x 30000 image of 3 channels has 2.7
    // billion bytes, more than an int holds.
    for (int r = r0; r < r1; ++r)
        std::memcpy(out + (r - r0) * rowBytes, big + (static_cast<size_t>(r) * bigCols + c0) * channels, rowBytes);
    return true;
}

bool willSmallImgToBigImgAssignRowCol(const uint8_t* small, int smallCols, int r0, int r1, int c0, int c1,
                                      int bigRows, int bigCols, int channels, uint8_t* big)
{
    if (small == nullptr || big == nullptr || !windowFits(r0, r1, c0, c1, bigRows, bigCols) ||
        smallCols < c1 - c0) {
        algo::stdoutLine(kWindowMessage);
        return false;
    }
    if (channels != 1 && channels != 3)
        return true;
    const size_t rowBytes = static_cast<size_t>(c1 - c0) * channels;
    // The small image may be wider than the rectangle; its stride then skips the surplus columns.
    // A narrower one was refused above, as each copy would run on into the next row.
    const size_t smallStride = static_cast<size_t>(smallCols) * channels;
    for (int r = r0; r < r1; ++r)
        std::memcpy(big + (static_cast<size_t>(r) * bigCols + c0) * channels, small + (r - r0) * smallStride, rowBytes);
    return true;
}

bool extractOverlapRegion(const uint8_t* panorama, const ImageShape& pano, const uint8_t* current,
                          const ImageShape& cur, int x, int y, int dx, int dy, ImageShape* referenceCrop,
                          ImageShape* currentCrop, uint8_t* referenceOut, uint8_t* currentOut)
{
    if (panorama == nullptr || current == nullptr || referenceOut == nullptr || currentOut == nullptr ||
        referenceCrop == nullptr || currentCrop == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    const int R = cur.rows, C = cur.cols;
    // Equality counts as no overlap: |dx| == C would leave crops of zero width, which windowFits
    // alone would accept.
    if (std::abs(dx) >= C || std::abs(dy) >= R)
        return false;  // the frames do not overlap
    int pr0, pr1, cr0, cr1, pc0, pc1, cc0, cc1;
    // Example for R = 300, y = 1000: dy = -30 pairs panorama rows [1000, 1270) with current rows
    // [30, 300); dy = 30 pairs [1030, 1300) with [0, 270). Both crops have 270 rows either way,
    // and columns work alike.
    if (dy < 0) {
        pr0 = y; pr1 = y + R - std::abs(dy); cr0 = std::abs(dy); cr1 = R;
    } else {
        pr0 = y + dy; pr1 = y + R; cr0 = 0; cr1 = R - dy;
    }
    if (dx < 0) {
        pc0 = x; pc1 = x + C - std::abs(dx); cc0 = std::abs(dx); cc1 = C;
    } else {
        pc0 = x + dx; pc1 = x + C; cc0 = 0; cc1 = C - dx;
    }
    return bigImgToSmallImgByRowCol(panorama, pr0, pr1, pc0, pc1, pano.rows, pano.cols, pano.channels,
                                    referenceCrop, referenceOut) &&
           bigImgToSmallImgByRowCol(current, cr0, cr1, cc0, cc1, cur.rows, cur.cols, cur.channels, currentCrop,
                                    currentOut);
}

namespace {
// Columns and rowLength count elements, not pixels, so interleaved channels have to be included by
// the caller. A band that is empty after clipping writes nothing and still returns true.
template <typename T>
bool zeroColumns(T* image, int rows, int rowLength, int c0, int c1)
{
    if (image == nullptr) {
        algo::stdoutLine("corresRowAllColZero ptr is null");
        return false;
    }
    c0 = std::max(c0, 0);
    c1 = std::min(c1, rowLength);
    for (int r = 0; r < rows && c0 < c1; ++r)
        std::fill(image + static_cast<size_t>(r) * rowLength + c0, image + static_cast<size_t>(r) * rowLength + c1, T(0));
    return true;
}

// Rows lie back to back, so the whole band is one contiguous fill.
template <typename T>
bool zeroRows(T* image, int rows, int rowLength, int r0, int r1)
{
    if (image == nullptr) {
        algo::stdoutLine("corresRowAllColZero ptr is null");
        return false;
    }
    r0 = std::max(r0, 0);
    r1 = std::min(r1, rows);
    if (r0 < r1)
        std::fill(image + static_cast<size_t>(r0) * rowLength, image + static_cast<size_t>(r1) * rowLength, T(0));
    return true;
}
}  // namespace

bool corresRowAllColZero(uint8_t* image, int rows, int rowLength, int c0, int c1)
{
    return zeroColumns(image, rows, rowLength, c0, c1);
}
bool corresRowAllColZero(float* image, int rows, int rowLength, int c0, int c1)
{
    return zeroColumns(image, rows, rowLength, c0, c1);
}
bool corresColAllRowZero(uint8_t* image, int rows, int rowLength, int r0, int r1)
{
    return zeroRows(image, rows, rowLength, r0, r1);
}
bool corresColAllRowZero(float* image, int rows, int rowLength, int r0, int r1)
{
    return zeroRows(image, rows, rowLength, r0, r1);
}

// A side moves only when the frame sticks out there and not on the opposite side. With a box of x
// 100 to 500 and a frame 400 wide at x = 170, the right edge becomes 570 and the left stays.
void updateStitchedBox(ContentBox& box, int frameRows, int frameCols, SPoint p)
{
    if (p.x < box.topLeft.x && p.x + frameCols < box.bottomRight.x)
        box.topLeft.x = p.x;
    if (p.x > box.topLeft.x && p.x + frameCols > box.bottomRight.x)
        box.bottomRight.x = p.x + frameCols;
    if (p.y < box.topLeft.y && p.y + frameRows < box.bottomRight.y)
        box.topLeft.y = p.y;
    if (p.y > box.topLeft.y && p.y + frameRows > box.bottomRight.y)
        box.bottomRight.y = p.y + frameRows;
}

void growPanoramaCanvas(cv::Mat& panorama, int R, int C, SPoint offset, SPoint& position, ContentBox& box)
{
    const int P = panorama.rows, Q = panorama.cols;
    const int nx = position.x + offset.x;
    const int ny = position.y + offset.y;
    int top = 0, bottom = 0, left = 0, right = 0;
    // One pixel of margin is kept: without growth nx must lie in [1, Q - 1 - C]. At most one side
    // per axis grows.
    const bool wantLeft = nx < 1;
    const bool wantRight = !wantLeft && nx + C > Q - 1;
    if (ny < 1)
        top = R;
    else if (ny + R > P - 1)
        bottom = R;
    if (wantLeft)
        left = C;
    else if (wantRight)
        right = C;
    if (top == 0 && bottom == 0 && left == 0 && right == 0)
        return;
    cv::Mat grown;
    cv::copyMakeBorder(panorama, grown, top, bottom, left, right, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    panorama = grown;
    // Only pixels added on the left or top move existing content. With C = 1000, position.x = 100
    // and offset.x = -150, nx is -50, so left = 1000, position.x becomes 1100 and the new frame
    // lands at 950.
    position.x += left;
    position.y += top;
    box.topLeft.x += left;
    box.bottomRight.x += left;
    box.topLeft.y += top;
    box.bottomRight.y += top;
}

}  // namespace tile
