/*
 * Feeds camera frames one by one to a stitching library and keeps what comes back: the panorama,
 * the box that frames have covered and the last frame's place. Stitching claims the process-wide
 * engine on the first usable frame, starts the library for that geometry and refreshes this state.
 * Display, saving and export all draw on Content(), which cuts the covered box out of the panorama
 * and paints its empty pixels. The destructor shuts the library down and gives up the claim.
 */
#include "PanoJoin.h"

#include "MediaCodecs.h"
#include "TileMerge.h"

#include <QFile>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cstring>

namespace {

// Room for the panorama the library grows (pixels per side).
constexpr uint32_t kLimit = 20000;

// Wraps the buffer with its own row stride, then copies, so the result owns its pixels and does
// not depend on the frame afterwards. A 16-bit sample is divided by 256: 32768 becomes 128, and
// 65535 rounds to 256 and saturates at 255.
cv::Mat To8BitPacked(const HVCAM_FRAME* f)
{
    const int type = CV_MAKETYPE(f->elementBytes == 2 ? CV_16U : CV_8U, f->channels);
    const cv::Mat in(f->height, f->width, type, f->buffer, f->widthStep);
    cv::Mat out;
    if (f->elementBytes == 2)
        in.convertTo(out, CV_8U, 1.0 / 256.0);
    else
        out = in.clone();
    return out;
}

// Set while a run holds the stitching engine.
std::atomic<bool> engineClaimed{false};

} // namespace

// The compare-and-swap turns false into true for a single caller; a losing caller gets false at
// once and does not wait.
bool PanoJoin::ClaimEngine()
{
    bool expected = false;
    return engineClaimed.compare_exchange_strong(expected, true);
}

void PanoJoin::ReleaseEngine()
{
    engineClaimed = false;
}

PanoJoin::PanoJoin() = default;

PanoJoin::~PanoJoin()
{
    if (running)
        uinitJoint();
    // The claim goes last, so that no other run can start the library before this one has shut it
    // down.
    if (claimed)
        ReleaseEngine();
}

HVCAM_FRAME* PanoJoin::Stitching(const HVCAM_FRAME* frame, int mode, int scale, int factor)
{
    if (!frame || !frame->buffer || frame->width == 0 || frame->height == 0 ||
        (frame->channels != 1 && frame->channels != 3) || (frame->elementBytes != 1 && frame->elementBytes != 2))
        return nullptr;
    if (!claimed && !(claimed = ClaimEngine()))
        return nullptr; // another run (a still-image stitching) holds the engine
    const cv::Mat pixels = To8BitPacked(frame);
    const bool first = !running;
    // The library is set up for one size and channel count, so a change of either restarts it. A
    // change of sample depth alone does not, since the pixels are 8-bit by now.
    if (first || pixels.rows != rows || pixels.cols != cols || pixels.channels() != channels) {
        if (running)
            uinitJoint();
        rows = pixels.rows;
        cols = pixels.cols;
        channels = pixels.channels();
        running = initJoint(uint32_t(rows), uint32_t(cols), uint32_t(channels), uint32_t(std::max(1, factor)), kLimit,
                            kLimit, uint32_t(mode), 0);
        if (!running)
            return nullptr;
    }
    uint64_t topLeft = 0, bottomRight = 0;
    StitchFlags flags{};
    cv::Mat pano;
    const int rc = stichingImagedJoint(first ? pixels.data : nullptr, pixels.data, first ? 0 : 1,
                                       uint32_t(std::max(1, scale)), 0, 0, 0, &topLeft, &bottomRight, &pano, &flags);
    offsetValid = rc != -1 && flags.stitch_flags == 1;
    if (!pano.empty()) {
        panorama = pano;
        // Each corner is packed into 64 bits, x in the low half and y in the high half, both
        // signed. For example 0x00000005FFFFFFFE is x = -2, y = 5; the intersection below then
        // clips it to the panorama.
        const int x0 = int(int32_t(topLeft & 0xFFFFFFFFu)), y0 = int(int32_t(topLeft >> 32));
        const int x1 = int(int32_t(bottomRight & 0xFFFFFFFFu)), y1 = int(int32_t(bottomRight >> 32));
        const cv::Rect covered = cv::Rect(x0, y0, x1 - x0, y1 - y0) & cv::Rect(0, 0, pano.cols, pano.rows);
        // Corners that cover nothing leave the previous box in force.
        if (covered.area() > 0)
            box = covered;
    }
    // A frame that found no place keeps the last good position and offset. The position is
    // relative to the box: (120, 80) with the box at (100, 50) gives (20, 30).
    if (offsetValid || first) {
        current = QPoint(flags.position.x - box.x, flags.position.y - box.y);
        offset = QPoint(flags.offset.x, flags.offset.y);
    }
    if (box.area() <= 0)
        return nullptr;
    // The other fields come from the caller's record; geometry and buffer are replaced, so the
    // caller's pixel pointer is not handed on.
    std::memcpy(&record.frame, frame, sizeof record.frame);
    record.frame.headerSize = hvimg::kRecordSize;
    // The size fields hold 16 bits; without the limit a width of 65536 would wrap to 0.
    record.frame.width = quint16(std::min(box.width, 65535));
    record.frame.height = quint16(std::min(box.height, 65535));
    record.frame.channels = quint8(channels);
    record.frame.elementBytes = 1;
    record.frame.depth = 8;
    record.frame.widthStep = quint32(record.frame.width) * quint32(channels);
    record.frame.imageSize = record.frame.widthStep * record.frame.height;
    record.frame.buffer = nullptr;
    return &record.frame;
}

cv::Mat PanoJoin::Content() const
{
    if (panorama.empty() || box.area() <= 0)
        return cv::Mat();
    // Cloned so that painting the background leaves the library's shared pixels alone, and so that
    // the rows lie without gaps, which GetPanoJoin relies on.
    cv::Mat content = panorama(box).clone();
    if (hasBackground) {
        cv::Mat grey = content;
        if (content.channels() == 3)
            cv::cvtColor(content, grey, cv::COLOR_BGR2GRAY);
        const cv::Mat empty = grey == 0;
        // A grey panorama shows the colour's grey value.
        const double greyValue = double((15 * int(background[0]) + 75 * int(background[1]) + 38 * int(background[2])) >> 7);
        // The weights 15, 75 and 38 add up to 128, so white gives 255 and pure red gives 9690 >> 7
        // = 75.
        content.setTo(content.channels() == 3 ? background : cv::Scalar(greyValue), empty);
    }
    return content;
}

cv::Mat PanoJoin::ResizeDstImage(int width, int height)
{
    const cv::Mat content = Content();
    if (content.empty() || width <= 0 || height <= 0)
        return cv::Mat();
    cv::Mat out;
    cv::resize(content, out, cv::Size(width, height), 0, 0, cv::INTER_AREA);
    return out;
}

void PanoJoin::ChangeStitchingBackground(int r, int g, int b)
{
    hasBackground = true;
    // Stored in blue, green, red order to match the pixels.
    background = cv::Scalar(b, g, r);
}

bool PanoJoin::SavePanoJoin(const QString& path)
{
    const cv::Mat content = Content();
    if (content.empty())
        return false;
    std::vector<int> params;
    if (path.endsWith(".tif", Qt::CaseInsensitive) || path.endsWith(".tiff", Qt::CaseInsensitive))
        params = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    return mediacodecs::WriteImage(QFile::encodeName(path).toStdString(), content, params);
}

HVCAM_FRAME* PanoJoin::GetPanoJoin(const HVCAM_FRAME* from)
{
    const cv::Mat content = Content();
    if (content.empty())
        return nullptr;
    const size_t bytes = content.total() * content.elemSize();
    block.assign(hvimg::kRecordSize + bytes, 0);
    HVIMG header = record;
    // Reads a whole HVIMG, so `from` must point at a record of at least that size.
    if (from)
        std::memcpy(&header, from, sizeof header);
    header.frame.headerSize = hvimg::kRecordSize;
    header.frame.width = quint16(content.cols);
    header.frame.height = quint16(content.rows);
    header.frame.channels = quint8(content.channels());
    header.frame.elementBytes = 1;
    header.frame.depth = 8;
    header.frame.widthStep = quint32(content.cols * content.channels());
    header.frame.imageSize = quint32(bytes);
    // Points at the record, not at the pixels, which follow kRecordSize bytes later.
    header.frame.buffer = block.data();
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + hvimg::kRecordSize, content.data, bytes);
    return reinterpret_cast<HVCAM_FRAME*>(block.data());
}
