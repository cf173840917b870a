/*
 * Runs corner detection for one side of a frame pair on a thread of its own. The caller fills a
 * job with setJob(), raises the work flag with post() and polls busy(); the loop wakes, runs the
 * job and lowers the flag. A job makes the gray image, finds corners in the whole frame or in the
 * hinted overlap, and computes one descriptor per corner from the whole gray image. A job that
 * throws or loses its device ends with failed() set, so the caller is never left waiting for it.
 */
#include "corner_worker.h"

#include "common/log_channels.h"
#include "corner_match.h"
#include "panorama_ops.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace tile {

CornerWorker::CornerWorker(Side side, std::string name, const char* startMessage, const char* emptyMessage)
    : side_(side), name_(std::move(name)), startMessage_(startMessage), emptyMessage_(emptyMessage)
{
}

// Destroying a std::thread that is still joinable would terminate the program, so the thread is
// joined here at the latest.
CornerWorker::~CornerWorker()
{
    stop();
}

bool CornerWorker::start()
{
    if (thread_.joinable())
        return true;
    // Must be set before the thread exists: the loop tests it first and would end at once if it
    // were still false.
    run_.store(true, std::memory_order_release);
    work_.store(false, std::memory_order_release);
    try {
        thread_ = std::thread(&CornerWorker::loop, this);
    } catch (const std::exception&) {
        run_.store(false);
        return false;
    }
    // Return only once the loop runs, so that a posted job is seen.
    while (!alive_.load(std::memory_order_acquire) && run_.load(std::memory_order_acquire))
        std::this_thread::yield();
    return true;
}

bool CornerWorker::stop()
{
    // A job already running is finished before the join returns, while one posted but not yet
    // picked up is dropped. An idle thread notices within about a millisecond.
    run_.store(false, std::memory_order_release);
    work_.store(false, std::memory_order_release);
    if (!thread_.joinable())
        return true;
    try {
        thread_.join();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Only the frame pointer is stored, not the pixels. Clearing the corners and the failure mark
// keeps the results of the previous job from being read as those of this one.
void CornerWorker::setJob(const uint8_t* frame, int rows, int cols, int channels, int budget, bool overlapOnly,
                          SPoint hint)
{
    frame_ = frame;
    rows_ = rows;
    cols_ = cols;
    channels_ = channels;
    budget_ = budget;
    overlapOnly_ = overlapOnly;
    hint_ = hint;
    corners_.clear();
    failed_ = false;
}

void CornerWorker::post()
{
    // The release store publishes the fields written by setJob to the worker's acquire load.
    work_.store(true, std::memory_order_release);
}

bool CornerWorker::busy() const
{
    return work_.load(std::memory_order_acquire);
}

bool CornerWorker::alive() const
{
    return alive_.load(std::memory_order_acquire);
}

void CornerWorker::loop()
{
    alive_.store(true, std::memory_order_release);
    if (startMessage_ != nullptr)
        algo::stdoutLine(startMessage_);
    while (run_.load(std::memory_order_acquire)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!work_.load(std::memory_order_acquire))
            continue;
        try {
            runJob();
        } catch (const std::exception& e) {
            // A failed job must not leave the caller waiting: report it and
            // hand the (empty) result back as usual.
            algo::stdoutLine(name_ + " failed: " + e.what());
            corners_.clear();
            failed_ = true;
        }
        work_.store(false, std::memory_order_release);
    }
    alive_.store(false, std::memory_order_release);
}

void CornerWorker::runJob()
{
    const size_t pixels = static_cast<size_t>(rows_) * cols_;
    gray_.resize(pixels);
    if (device_ != nullptr) {
        // Slot 0 is the reference and slot 1 the current frame; products() in detect() must use
        // the same slot, as it works on the frame loaded here.
        if (!device_->loadFrame(side_ == Side::Reference ? 0 : 1, frame_, rows_, cols_, channels_, gray_.data())) {
            algo::stdoutLine(name_ + " failed: the device could not take the frame");
            failed_ = true;
            return;
        }
    } else if (channels_ == 3) {
        rgb2gray(frame_, rows_, cols_, gray_.data());
    } else {
        // Any channel count other than 3 is read as one byte per pixel.
        std::copy(frame_, frame_ + pixels, gray_.begin());
    }

    if (overlapOnly_)
        findCornersInOverlap();
    else
        detect(0, rows_, 0, cols_, corners_);

    // Row i of the table belongs to corner i, which lets a match index address both lists. The
    // corners must be in whole-frame coordinates by now, since the descriptors are cut from the
    // whole gray image.
    descriptors_.assign(corners_.size() * kDescriptorLength, 0);
    calcCornerDescriptorFun(gray_.data(), rows_, cols_, corners_, descriptors_.data());
}

void CornerWorker::findCornersInOverlap()
{
    // The hint is the expected shift of the current frame against the reference. With 100 rows,
    // 200 columns and hint (50, -20), the reference side searches rows 0 to 80 and columns 50 to
    // 200, the current side rows 20 to 100 and columns 0 to 150, so both bands are 80 x 150.
    const int R = rows_, C = cols_, hx = hint_.x, hy = hint_.y;
    int r0, r1, c0, c1, ox, oy;
    if (side_ == Side::Reference) {
        r0 = std::max(0, hy); r1 = R + std::min(0, hy);
        c0 = std::max(0, hx); c1 = C + std::min(0, hx);
        ox = std::max(0, hx); oy = std::max(0, hy);
    } else {
        r0 = std::max(0, -hy); r1 = R - std::max(0, hy);
        c0 = std::max(0, -hx); c1 = C - std::max(0, hx);
        ox = std::max(0, -hx); oy = std::max(0, -hy);
    }
    // A hint of a whole frame or more leaves no overlap. The corner list stays empty, and the flow
    // then finds no match.
    if (r1 <= r0 || c1 <= c0) {
        bigImgToSmallImgByRowCol(nullptr, 0, 0, 0, 0, 0, 0, 1, nullptr, nullptr);  // writes the window message
        return;
    }
    HarrissCornerSPoint found;
    detect(r0, r1, c0, c1, found);
    // The offsets equal the first column and row of the band, which turns band coordinates back
    // into frame coordinates.
    for (SPoint p : found)
        corners_.push_back({p.x + ox, p.y + oy});
}

// Corners of rows [r0, r1) x columns [c0, c1) of the gray image, in the
// band's own coordinates.
bool CornerWorker::detect(int r0, int r1, int c0, int c1, HarrissCornerSPoint& found)
{
    const int bandRows = r1 - r0, bandCols = c1 - c0;
    if (device_ != nullptr) {
        // The products have half the band's resolution and an odd last row or column is dropped:
        // 101 rows give 50.
        const int h = bandRows / 2, w = bandCols / 2;
        const size_t n = static_cast<size_t>(h) * w;
        scratch_.a.resize(n);
        scratch_.b.resize(n);
        scratch_.c.resize(n);
        if (!device_->products(side_ == Side::Reference ? 0 : 1, r0, r1, c0, c1, scratch_.a.data(),
                               scratch_.c.data(), scratch_.b.data())) {
            algo::stdoutLine(name_ + " failed: the device could not detect corners");
            failed_ = true;
            return false;
        }
        return cornersFromProducts(scratch_, h, w, budget_, found, emptyMessage_);
    }
    const uint8_t* image = gray_.data();
    // A band that covers the whole frame is read in place; only a smaller one is copied out,
    // because the detection expects tightly packed rows.
    if (bandRows != rows_ || bandCols != cols_) {
        band_.resize(static_cast<size_t>(bandRows) * bandCols);
        ImageShape shape;
        if (!bigImgToSmallImgByRowCol(gray_.data(), r0, r1, c0, c1, rows_, cols_, 1, &shape, band_.data()))
            return false;
        image = band_.data();
    }
    HarrisScratch& s = scratch_;
    findGradSquareCrossTerms(image, bandRows, bandCols, s);
    return cornersFromProducts(s, bandRows / 2, bandCols / 2, budget_, found, emptyMessage_);
}

}  // namespace tile
