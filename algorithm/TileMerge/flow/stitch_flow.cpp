/*
 * Places one frame per call into a growing panorama. stitch() guards stitchStep(), which picks the
 * reference, lets offsetStep() match the frame through the two workers and judge it, and blends an
 * accepted frame if its shift is useful. The stored position is the top-left corner of the last
 * placed frame, and the offset is the new frame's shift from there. A continuing call lends the
 * kept reference to the template buffer, so it must be swapped back unless a blend replaced it.
 * init() must succeed first; release() ends the run.
 */
#include "stitch_flow.h"

#include "common/log_channels.h"
#include "parallel_rows.h"
#include "corner_match.h"
#include "overlap_measures.h"
#include "zeroed_allocator.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <string>
#include <chrono>
#include <thread>

namespace tile {

namespace {
constexpr float kMinShiftFraction = 0.100000024f;
constexpr int kMinBlendInliers = 10;  // more than this many are needed to blend
}  // namespace

StitchRules cpuStitchRules()
{
    return StitchRules{};
}

StitchFlow::StitchFlow(const StitchRules& rules, std::unique_ptr<StitchDevice> device)
    : rules_(rules),
      device_(std::move(device)),
      templateWorker_(CornerWorker::Side::Reference, rules.templateWorker, nullptr, rules.emptyCornersMessage),
      searchWorker_(CornerWorker::Side::Current, rules.searchWorker, rules.searchStartMessage,
                    rules.emptyCornersMessageTwo)
{
    // The workers get a plain pointer while device_ keeps the ownership; null selects their CPU
    // path.
    templateWorker_.setDevice(device_.get());
    searchWorker_.setDevice(device_.get());
}

void StitchFlow::setDevice(std::unique_ptr<StitchDevice> device)
{
    // This destroys the old device before the workers learn of the new one, so no job may be
    // pending here.
    device_ = std::move(device);
    templateWorker_.setDevice(device_.get());
    searchWorker_.setDevice(device_.get());
}

StitchFlow::~StitchFlow()
{
    // A flow that was never set up, or was already released, skips this; the destructors of the
    // workers join whatever thread is left.
    if (ready_)
        release();
}

bool StitchFlow::init(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB)
{
    if (!templateWorker_.start()) {
        algo::stdoutLine("ALG_template_model_init_process_pthread faled");
        return false;
    }
    if (!searchWorker_.start()) {
        algo::stdoutLine("ALG_search_match_init_process_pthread faled");
        // The first worker already runs, so it is stopped again and a failed set-up leaves no
        // thread behind.
        templateWorker_.stop();
        return false;
    }
    rows_ = rows;
    cols_ = cols;
    channels_ = channels;
    budget_ = cornerBudget(p);
    // Every run uses its own limits as given.
    limA_ = limA;
    limB_ = limB;
    // All four frame buffers have this one size, which is what allows the later swaps between them
    // and the copies of current_.size() bytes.
    const size_t frameBytes = static_cast<size_t>(rows) * cols * channels;
    keptReference_.assign(frameBytes, 0);
    current_.assign(frameBytes, 0);
    template_.assign(frameBytes, 0);
    previous_.assign(frameBytes, 0);
    haveReference_ = false;
    previousSmoothedValid_ = false;
    panorama_.release();
    box_ = ContentBox{};
    flags_ = StitchFlags{};
    ready_ = true;
    return true;
}

void StitchFlow::release()
{
    const std::string one = std::string("pthread_join ") + rules_.templateWorker;
    const std::string two = std::string("pthread_join ") + rules_.searchWorker;
    // Joined before the buffers are freed, because a running job still reads template_ and
    // current_.
    algo::stdoutLine(one + (templateWorker_.stop() ? " success" : " failed"));
    algo::stdoutLine(two + (searchWorker_.stop() ? " success" : " failed"));
    for (auto* buffer : {&keptReference_, &current_, &template_, &previous_, &overlapRefGray_, &smoothedRef_,
                          &smoothedCur_, &previousSmoothed_, &currentSmoothed_, &overlapRef_, &overlapCur_}) {
        // Clearing alone would keep the capacity; shrink_to_fit asks for the memory to be given
        // back.
        buffer->clear();
        buffer->shrink_to_fit();
    }
    haveReference_ = false;
    previousSmoothedValid_ = false;
    blendScratch_ = BlendScratch{};
    deviceScratch_ = DeviceMeasureScratch{};
    // Drops only this reference to the pixels; a caller that still holds the panorama header keeps
    // them alive.
    panorama_.release();
    ready_ = false;
}

int StitchFlow::stitch(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale,
                        int32_t hintX, int32_t hintY, bool overlapOnly, const StitchModes& modes, uint64_t* topLeft,
                        uint64_t* bottomRight, cv::Mat* panoramaOut, StitchFlags* result)
{
    // Reset outside the try block, so that the handling of an exception never acts on marks left
    // by the previous call.
    referenceInTemplate_ = false;
    referenceWritten_ = false;
    try {
        return stitchStep(reference, current, continuing, scale, hintX, hintY, overlapOnly, modes, topLeft,
                          bottomRight, panoramaOut, result);
    } catch (const std::exception& e) {
        algo::stdoutLine(std::string("stichingImagedJoint failed: ") + e.what());
    } catch (...) {
        algo::stdoutLine("stichingImagedJoint failed");
    }
    // The frame was not placed. Unless the blend already wrote the kept
    // reference, it goes back to where it was; the panorama only changes
    // whole, so its box is the one of the last placed frame.
    if (!referenceWritten_)
        restoreReference();
    // An exception may come after the frame was judged acceptable, so the mark is cleared before
    // the flags go out.
    flags_.stitch_flags = 0;
    writeOutputs(topLeft, bottomRight, panoramaOut, result);
    return -1;
}

// Returns -1 when the frame could not be matched or checked, 1 when the canvas has reached the
// pixel limit, and 0 otherwise. A frame that matched but was judged unacceptable is not an error:
// it gives 0 or 1 with stitch_flags at 0.
int StitchFlow::stitchStep(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale,
                           int32_t hintX, int32_t hintY, bool overlapOnly, const StitchModes& modes,
                           uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panoramaOut, StitchFlags* result)
{
    if (current == nullptr)
        algo::stdoutLine("thedestImage is NULL");
    hintX_ = hintX;
    hintY_ = hintY;
    overlapOnly_ = overlapOnly;

    bool ok = false;
    if (!ready_) {
        algo::stdoutLine("stitching is not set up");
    } else if (scale != 1 && !rules_.ignoreScale) {
        // Frames are matched and placed at their full size only.
        algo::stdoutLine("stitchingImageOffset scale other than 1 is not supported");
    } else if (continuing != 0 && !haveReference_) {
        // Nothing was accepted yet, so there is no frame to continue from.
        algo::stdoutLine("stitchingImageOffset no accepted frame to continue from");
    } else {
        // A continuing call ignores the caller's reference pointer, which may then be null.
        const uint8_t* ref = continuing != 0 ? keptReference_.data() : reference;
        referenceInTemplate_ = false;
        referenceWritten_ = false;
        ok = offsetStep(ref, current, continuing, modes);
    }
    if (!ok) {
        if (rules_.offsetFailedMessage != nullptr)
            algo::stdoutLine(rules_.offsetFailedMessage);
        restoreReference();
        writeOutputs(topLeft, bottomRight, panoramaOut, result);
        return -1;
    }

    if (flags_.stitch_flags == 1) {
        // The longer component of the shift decides, measured against the frame size on the same
        // axis: offset (300, -50) gives 300 against the columns. On a tie the rows are used.
        const int ax = std::abs(flags_.offset.x), ay = std::abs(flags_.offset.y);
        const int m = ax > ay ? ax : ay;
        const int L = ax > ay ? cols_ : rows_;
        const float fm = static_cast<float>(m), fL = static_cast<float>(L);
        // On an axis of 1000 pixels, shifts from 101 to 899 are blended. A smaller shift adds
        // little new content and a larger one leaves little overlap; such a frame stays accepted
        // but the panorama does not change.
        if (fm > kMinShiftFraction * fL && 0.9f * fL > fm && flags_.match_num > kMinBlendInliers) {
            if (blend()) {
                std::ostringstream line;
                line << "kkkkkkkkkkkkkkkkkkkkkkk" << m;
                algo::stdoutLine(line.str());
            }
            if (!referenceWritten_)
                restoreReference();
        } else if (referenceInTemplate_) {
            // The accepted frame was not drawn, so the next offset must still be measured from the
            // old reference.
            restoreReference();  // the template is the kept reference
        } else {
            // In a new panorama the template is the first frame, the only one on the canvas, so it
            // becomes the reference.
            keptReference_ = template_;
        }
        haveReference_ = true;
    } else {
        // A rejected frame leaves the earlier reference in place for the next continuing call.
        restoreReference();
    }

    writeOutputs(topLeft, bottomRight, panoramaOut, result);
    const uint64_t pixels = static_cast<uint64_t>(panorama_.rows) * static_cast<uint64_t>(panorama_.cols);
    // The whole canvas counts, including its empty border. With limits of 10000 and 10000, a fresh
    // canvas of 6000 x 6000 has 36000000 of 100000000 pixels and gives 0.
    return pixels >= limA_ * limB_ ? 1 : 0;
}

void StitchFlow::restoreReference()
{
    // The mark is cleared with the swap, so a second call does nothing instead of undoing the
    // first.
    if (referenceInTemplate_) {
        keptReference_.swap(template_);
        referenceInTemplate_ = false;
    }
}

void StitchFlow::writeOutputs(uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panoramaOut,
                               StitchFlags* result) const
{
    // This shares the pixels and does not copy them, so a later frame blended into the same canvas
    // also shows in the header handed out here. Null output pointers are skipped.
    if (panoramaOut != nullptr)
        *panoramaOut = panorama_;
    if (topLeft != nullptr)
        *topLeft = packPoint(box_.topLeft.x, box_.topLeft.y);
    if (bottomRight != nullptr)
        *bottomRight = packPoint(box_.bottomRight.x, box_.bottomRight.y);
    if (result != nullptr)
        std::memcpy(result, &flags_, sizeof(StitchFlags));
}

bool StitchFlow::offsetStep(const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                             const StitchModes& modes)
{
    // The result says whether the frame could be matched and checked at all; whether it was
    // accepted is left in flags_.stitch_flags.
    if (reference == nullptr || current == nullptr) {
        algo::stdoutLine("stitchingImageOffset ptr is null");
        return false;
    }
    const size_t frameBytes = current_.size();
    // Works on a copy because zero pixels may be raised below. The caller's frame must hold rows x
    // cols x channels bytes.
    std::memcpy(current_.data(), current, frameBytes);
    if (rules_.raiseEveryFrame && !raiseZeros(current_.data()))
        return false;

    if (continuing != 0) {
        // The template takes the kept reference's buffer; until the call
        // decides otherwise the reference's content lives in template_.
        template_.swap(keptReference_);
        // Set together with the swap: from here on keptReference_ holds leftover bytes until
        // restoreReference() or a blend fills it.
        referenceInTemplate_ = true;
    } else {
        // A new panorama. Its first frame must have no empty (0) pixels; the
        // raise is done on the library's copy, the caller's frame stays as is.
        std::memcpy(template_.data(), reference, frameBytes);
        if (!raiseZeros(template_.data()))
            return false;
        previous_ = template_;
        // The smoothed image belongs to the previous panorama's frame, so the next difference
        // check must build it again.
        previousSmoothedValid_ = false;
        haveReference_ = rules_.firstFrameIsReference;
        if (haveReference_)
            keptReference_ = template_;

        // The canvas is at least 6000 on each side and otherwise 2000 larger than the frame, with
        // the first frame in the middle. A frame of 1000 rows and 2000 columns gets a 6000 x 6000
        // canvas, position (2000, 2500) and a box ending at (4000, 3500); 7000 rows would give
        // 9000.
        const int P = rows_ > 6000 ? rows_ + 2000 : 6000;
        const int Q = cols_ > 6000 ? cols_ + 2000 : 6000;
        panorama_ = zeroedMat(P, Q, channels_ > 1 ? CV_8UC3 : CV_8UC1);
        flags_.position.x = Q / 2 - cols_ / 2;
        flags_.position.y = P / 2 - rows_ / 2;
        box_.topLeft = {flags_.position.x, flags_.position.y};
        box_.bottomRight = {flags_.position.x + cols_, flags_.position.y + rows_};
        const int x = flags_.position.x, y = flags_.position.y;
        if (!willSmallImgToBigImgAssignRowCol(template_.data(), cols_, y, y + rows_, x, x + cols_, P, Q, channels_,
                                              panorama_.data)) {
            algo::stdoutLine("willSmallImgToBigImgAssignRowCol failed");
            return false;
        }
    }

    const int matched = matchStep();
    // Printed before the match result is tested, so after a failed match the line shows the offset
    // stored earlier.
    if (rules_.printOffset) {
        std::ostringstream line;
        line << " flags.offset.x" << flags_.offset.x << "flags.offset.y:::" << flags_.offset.y;
        algo::stdoutLine(line.str());
    }
    if (matched == 0) {
        if (rules_.matchFailedMessage != nullptr)
            algo::stdoutLine(rules_.matchFailedMessage);
        return false;
    }

    if (modes.mainMode != 0 && device_) {
        // Under strict a difference of 4 passes and 5 fails; otherwise everything below 255
        // passes.
        const int threshold = modes.strict != 0 ? 5 : 255;
        const int d = deviceMeanAbsFrameDiff(*device_, previous_.data(), current_.data(), rows_, cols_, channels_,
                                             deviceScratch_);
        flags_.stitch_flags = d < threshold ? 1 : 0;
        // Replaced even when the frame is rejected, so the next check compares with the last frame
        // that was checked, not the last one accepted.
        previous_ = current_;
        if (rules_.logChecks)
            algo::debugOutput("1== GStitchMode");
    } else if (modes.mainMode != 0) {
        const int threshold = modes.strict != 0 ? 5 : 255;
        // The previous frame's smoothed gray is kept from the last check; the
        // current frame's gray image is the search worker's.
        if (!previousSmoothedValid_) {
            // A single-channel frame is its own gray image; a colour frame is converted into a
            // buffer that the overlap statistics also use as scratch.
            const uint8_t* gray = previous_.data();
            if (channels_ == 3) {
                overlapRefGray_.resize(static_cast<size_t>(rows_) * cols_);
                rgb2gray(previous_.data(), rows_, cols_, overlapRefGray_.data());
                gray = overlapRefGray_.data();
            }
            smoothGray5(gray, rows_, cols_, previousSmoothed_);
        }
        // The worker's gray image can be read here because matchStep() has waited for the job to
        // end.
        smoothGray5(searchWorker_.gray().data(), rows_, cols_, currentSmoothed_);
        const int d = meanAbsDifference(previousSmoothed_, currentSmoothed_);
        flags_.stitch_flags = d < threshold ? 1 : 0;
        previous_ = current_;
        // The smoothed image moves along with previous_, so the next check smooths only its new
        // frame.
        previousSmoothed_.swap(currentSmoothed_);
        previousSmoothedValid_ = true;
    } else {
        const bool strict = modes.strict != 0 && !rules_.looseOverlapThresholds;
        const float tb = strict ? 40.0f : 128.0f;
        const float tt = strict ? 30.0f : 128.0f;
        overlapStatistics();
        // Unmeasurable overlaps carry NaN, and every comparison with NaN is false, so they are
        // rejected here without a test of their own. Gray means of 100 and 145 differ by 45, which
        // fails the strict limit of 40 but passes 128.
        const bool accepted = flags_.offset.x < cols_ && flags_.offset.y < rows_ &&
                              std::fabs(flags_.ref_mean - flags_.cur_mean) < tb &&
                              std::fabs(flags_.ref_texture - flags_.cur_texture) < tt;
        flags_.stitch_flags = accepted ? 1 : 0;
        if (rules_.logChecks)
            algo::debugOutput("0 == GStitchMode");
    }
    if (rules_.logChecks)
        algo::debugOutput(flags_.stitch_flags == 1 ? "flags.stitch_flags = 1;" : "flags.stitch_flags = 0;");
    return true;
}

// The overlap statistics of the reference as the panorama holds it at
// `position` and of the current frame at `position` + `offset`: the gray
// windows are read in place (the current frame's gray image is the search
// worker's), so neither crop is copied.
void StitchFlow::overlapStatistics()
{
    const int R = rows_, C = cols_, dx = flags_.offset.x, dy = flags_.offset.y;
    const int x = flags_.position.x, y = flags_.position.y;
    if (std::abs(dx) >= C || std::abs(dy) >= R || panorama_.empty()) {
        // NaN marks statistics that could not be measured; offsetStep() then rejects the frame.
        flags_.ref_mean = flags_.cur_mean = flags_.ref_texture = flags_.cur_texture = std::nanf("");
        return;
    }
    // The same overlap is addressed once in the canvas and once in the frame. With a frame of 100
    // rows and 200 columns, position (2000, 2500) and offset (50, -20), the canvas window starts
    // at row 2500 and column 2050, the frame window at row 20 and column 0, and both are 80 x 150.
    const int pr0 = dy < 0 ? y : y + dy, cr0 = dy < 0 ? -dy : 0;
    const int pc0 = dx < 0 ? x : x + dx, cc0 = dx < 0 ? -dx : 0;
    const int h = R - std::abs(dy), w = C - std::abs(dx);
    if (pr0 < 0 || pc0 < 0 || pr0 + h > panorama_.rows || pc0 + w > panorama_.cols) {
        bigImgToSmallImgByRowCol(nullptr, 0, 0, 0, 0, 0, 0, 1, nullptr, nullptr);  // writes the window message
        flags_.ref_mean = flags_.cur_mean = flags_.ref_texture = flags_.cur_texture = std::nanf("");
        return;
    }
    if (device_) {
        // The crops are cut as they stand; the device blurs them and the
        // texture is measured on their unblurred gray images.
        const ImageShape panoramaShape{channels_, panorama_.rows, panorama_.cols};
        const ImageShape frameShape{channels_, R, C};
        const size_t cropBytes = static_cast<size_t>(h) * w * channels_;
        overlapRef_.resize(cropBytes);
        overlapCur_.resize(cropBytes);
        ImageShape refShape, curShape;
        if (!extractOverlapRegion(panorama_.data, panoramaShape, current_.data(), frameShape, x, y, dx, dy, &refShape,
                                  &curShape, overlapRef_.data(), overlapCur_.data())) {
            flags_.ref_mean = flags_.cur_mean = flags_.ref_texture = flags_.cur_texture = std::nanf("");
            return;
        }
        deviceOverlapStatistics(*device_, overlapRef_.data(), overlapCur_.data(), h, w, channels_, &flags_.ref_mean,
                                &flags_.cur_mean, &flags_.ref_texture, &flags_.cur_texture, deviceScratch_);
        return;
    }
    const uint8_t* refGray = panorama_.ptr<uint8_t>(pr0) + static_cast<size_t>(pc0) * channels_;
    // Canvas rows are a full canvas width apart, so the stride is the canvas step in bytes. After
    // the colour conversion below the window is packed and the stride becomes its width.
    size_t refStride = panorama_.step[0];
    if (channels_ == 3) {
        overlapRefGray_.resize(static_cast<size_t>(h) * w);
        const uint8_t* window = refGray;
        // Each row writes its own slice of the gray buffer, so the parallel ranges do not touch
        // each other.
        parallelFor(cv::Range(0, h), [&](const cv::Range& range) {
            for (int r = range.start; r < range.end; ++r)
                rgb2gray(window + r * refStride, 1, w, overlapRefGray_.data() + static_cast<size_t>(r) * w);
        });
        refGray = overlapRefGray_.data();
        refStride = static_cast<size_t>(w);
    }
    const uint8_t* curGray = searchWorker_.gray().data() + static_cast<size_t>(cr0) * C + cc0;
    overlapGrayMeanOfGray(refGray, refStride, curGray, static_cast<size_t>(C), h, w, &flags_.ref_mean,
                          &flags_.cur_mean, smoothedRef_, smoothedCur_);
    // Must follow the gray means, which fill the smoothed overlaps read here. An empty vector is
    // passed as null.
    overlapTextureMean(smoothedRef_.empty() ? nullptr : smoothedRef_.data(),
                       smoothedCur_.empty() ? nullptr : smoothedCur_.data(), h, w, &flags_.ref_texture,
                       &flags_.cur_texture);
}

void matchCpuDescriptors(const uint16_t* referenceTable, int referenceCount, const uint16_t* currentTable,
                         int currentCount, std::vector<MatchPair>& pairs)
{
    // With a second nearest distance of 100, a nearest of 97 passes and 99 does not. The distances
    // are sums of squares, so this equals a ratio of about 0.99 between plain lengths.
    constexpr float kRatio = 0.98f; // nearest below 98 % of the second nearest
    calacDistanceIndexFun(referenceTable, referenceCount, currentTable, currentCount, kRatio, pairs);
}

int StitchFlow::matchStep()
{
    if (template_.empty() || current_.empty()) {
        algo::stdoutLine("imageVistrandFun ptr is null");
        return 0;
    }
    const SPoint hint{hintX_, hintY_};
    // The workers keep pointers into template_ and current_, so neither buffer may be swapped or
    // resized until both jobs have ended. Both jobs are filled in before either flag is raised.
    templateWorker_.setJob(template_.data(), rows_, cols_, channels_, budget_, overlapOnly_, hint);
    searchWorker_.setJob(current_.data(), rows_, cols_, channels_, budget_, overlapOnly_, hint);
    algo::stdoutLine("imageVistrandFun in");
    templateWorker_.post();
    searchWorker_.post();
    // Poll so that matching starts as soon as both detections are done: a
    // short spin, then 20 us naps that leave the cores to the workers. A
    // worker whose thread has ended would never answer.
    for (int spins = 0; templateWorker_.busy() || searchWorker_.busy(); ++spins) {
        if (!templateWorker_.alive() || !searchWorker_.alive()) {
            algo::stdoutLine("imageVistrandFun corner worker not running");
            return 0;
        }
        if (spins < 64)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    // A failed job also lowers its flag, so the failure has to be asked for separately.
    if (templateWorker_.failed() || searchWorker_.failed())
        return 0;

    const auto& refCorners = templateWorker_.corners();
    const auto& curCorners = searchWorker_.corners();
    std::vector<MatchPair> pairs;
    matchCpuDescriptors(templateWorker_.descriptors(), static_cast<int>(refCorners.size()),
                        searchWorker_.descriptors(), static_cast<int>(curCorners.size()), pairs);
    std::vector<SPoint> refPoints, curPoints;
    // Both point lists are filled from the same pairs, so equal indices name the two ends of one
    // match, as the consensus step expects.
    collectMatchedSPoints(refCorners, curCorners, pairs, refPoints, curPoints);
    if (refPoints.empty() || curPoints.empty())
        return 0;

    std::vector<SPoint> inRef, inCur;
    float tx = 0, ty = 0;
    if (!ransacMatchSPointArrayFun(refPoints, curPoints, inRef, inCur, &tx, &ty))
        return 0;
    // A shift of a whole frame or more would leave no overlap to check or blend.
    if (inRef.empty() || inCur.empty() || std::fabs(tx) >= static_cast<float>(cols_) ||
        std::fabs(ty) >= static_cast<float>(rows_))
        return 0;
    // Stored before the minimum is tested, so the caller sees the count of a match refused for too
    // few inliers.
    flags_.match_num = static_cast<int32_t>(inRef.size());
    if (flags_.match_num < rules_.minInliers) {
        if (rules_.logChecks)
            algo::debugOutput("RansacSPointNum<10");
        return 0;
    }
    // Written only once every test has passed. The cast drops a fraction toward zero, so 12.5
    // becomes 12 and -12.5 becomes -12.
    flags_.offset.x = static_cast<int32_t>(tx);
    flags_.offset.y = static_cast<int32_t>(ty);
    return 1;
}

bool StitchFlow::blend()
{
    if (current_.empty()) {
        algo::stdoutLine("stitchingImageImageblend ptr is null");
        return false;
    }
    SPoint position{flags_.position.x, flags_.position.y};
    const SPoint offset{flags_.offset.x, flags_.offset.y};
    // The canvas may be replaced and the position moved with it, so the position is read back
    // before the placement is computed. The offset is relative to it and stays valid.
    growPanoramaCanvas(panorama_, rows_, cols_, offset, position, box_);
    flags_.position.x = position.x;
    flags_.position.y = position.y;
    const SPoint placed{position.x + offset.x, position.y + offset.y};

    // The frame is blended into the panorama window in place; the kept
    // reference receives the blended patch.
    if (placed.x < 0 || placed.y < 0 || placed.x + cols_ > panorama_.cols || placed.y + rows_ > panorama_.rows) {
        bigImgToSmallImgByRowCol(nullptr, 0, 0, 0, 0, 0, 0, 1, nullptr, nullptr);  // writes the window message
        return false;
    }
    if (device_)
        return deviceBlend(placed);
    uint8_t* window = panorama_.ptr<uint8_t>(placed.y) + static_cast<size_t>(placed.x) * channels_;
    blendFrameIntoWindow(window, panorama_.step[0], current_.data(), rows_, cols_, channels_, &blendScratch_,
                         keptReference_.data());
    // Tells stitchStep() to keep the blended patch instead of swapping the old reference back over
    // it.
    referenceWritten_ = true;
    // The next offset is measured from this frame: position (2000, 2500) with offset (300, -50)
    // moves on to (2300, 2450).
    flags_.position.x = placed.x;
    flags_.position.y = placed.y;
    updateStitchedBox(box_, rows_, cols_, placed);
    return true;
}

// The blend of a device path: the old panorama content under the new frame
// goes into the kept reference, is blended there and written back.
bool StitchFlow::deviceBlend(const SPoint& placed)
{
    ImageShape shape;
    // In a continuing call the real reference sits in template_ at this point, so the crop
    // overwrites only leftover bytes.
    if (!bigImgToSmallImgByRowCol(panorama_.data, placed.y, placed.y + rows_, placed.x, placed.x + cols_,
                                  panorama_.rows, panorama_.cols, channels_, &shape, keptReference_.data()))
        return false;
    // The tile:: prefix selects the free function; without it the name would mean this member.
    if (!tile::deviceBlend(*device_, keptReference_.data(), current_.data(), rows_, cols_, channels_,
                           deviceScratch_)) {
        // The panorama keeps its content and the kept reference its frame.
        algo::stdoutLine("stitchingImageImageblend device blend failed");
        // The crop has overwritten the kept reference. A new panorama copies its first frame back
        // here, while in a continuing call the caller's swap brings the old reference back.
        if (!referenceInTemplate_)
            keptReference_ = template_;
        return false;
    }
    referenceWritten_ = true;
    // The canvas is written only after the device has succeeded, so a failed blend cannot leave a
    // half-drawn patch in it.
    willSmallImgToBigImgAssignRowCol(keptReference_.data(), cols_, placed.y, placed.y + rows_, placed.x,
                                     placed.x + cols_, panorama_.rows, panorama_.cols, channels_, panorama_.data);
    flags_.position.x = placed.x;
    flags_.position.y = placed.y;
    updateStitchedBox(box_, rows_, cols_, placed);
    return true;
}

bool StitchFlow::raiseZeros(uint8_t* frame)
{
    if (device_)
        return device_->raiseZeros(frame, rows_, cols_, channels_);
    const size_t bytes = static_cast<size_t>(rows_) * cols_ * channels_;
    // On the canvas 0 means empty, so a black pixel of a frame is stored as 1. This path cannot
    // fail; only a device can return false.
    for (size_t i = 0; i < bytes; ++i)
        if (frame[i] == 0)
            frame[i] = 1;
    return true;
}

}  // namespace tile
