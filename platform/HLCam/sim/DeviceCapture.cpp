// Device: capture thread, triggers, buffers and frame delivery.
#include "Device.h"
#include "DeviceState.h"
#include "Processing.h"
#include "Library.h"
#include "RawDelivery.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hlcam {
namespace {

using Clock = std::chrono::steady_clock;

// A depth without a case here, such as 11, takes the 16-bit code. The second byte of a code is the
// size of a stored pixel in bits: 0x08 for 8-bit data, 0x10 for the deeper ones, whose pixels each
// fill two bytes.
uint32_t MonoPixelFormat(int depth)
{
    switch (depth) {
    case 8: return 0x01080001;  // Mono8
    case 10: return 0x01100003; // Mono10
    case 12: return 0x01100005; // Mono12
    case 14: return 0x01100025; // Mono14
    default: return 0x01100007; // Mono16
    }
}

// The order is red first, then green, as the white balance in AfterFrameLocked also assumes. A
// depth without a case takes the 16-bit code.
uint32_t BayerPixelFormat(int depth)
{
    switch (depth) {
    case 8: return 0x01080009;  // BayerRG8
    case 10: return 0x0110000D; // BayerRG10
    case 12: return 0x01100011; // BayerRG12
    default: return 0x0110002F; // BayerRG16
    }
}

// 512 MiB. CaptureLoop divides it by the size of one frame: 2048 x 2048 pixels of two bytes are 8
// MiB, so at most 64 such frames wait.
constexpr size_t kQueueBudgetBytes = size_t(512) << 20; // frames waiting to be taken

// Mode 0 is free run and belongs to neither group, so TriggerLocked refuses triggers in it.
bool IsSoftwareMode(int mode) { return mode == 4; }
bool IsHardwareMode(int mode) { return mode == 1 || mode == 2 || mode == 3 || mode == 17; }

// Copies bytes instead of assigning through a cast pointer, so the offset need not suit the
// alignment of T. The caller makes sure that offset plus the size of T stays within the block.
template <typename T>
void Put(unsigned char* block, size_t offset, const T& v)
{
    std::memcpy(block + offset, &v, sizeof v);
}

} // namespace

// The flag is set before Stop so that a waiting caller ends with HLCAM_ERR_ABORTED and a Start
// that checks it afterwards is refused. The capture thread has been joined when the base class
// shuts down, unless this call comes from that thread itself.
void Device::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        shutdown_ = true;
    }
    frameCv_.notify_all();
    Stop();
    CameraDevice::Shutdown();
}

// The answer is a snapshot: capture may start or stop as soon as the lock is released.
bool Device::IsCaptureRunning() const
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    return capturing_;
}

// Stores the trigger mode, makes the scene on the first start, joins a thread left from an earlier
// run and then launches CaptureLoop. Must be called without mutex_ or frameMutex_ held, as both
// are taken here in turn.
int Device::Start(int triggerMode)
{
    bool needScene;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        HLCAM_TRIGGER_ATTR t = state_->trigger;
        t.nTgrMode = triggerMode;
        // Going through the setter applies its checks to the mode; the other trigger fields keep
        // their present values.
        const int r = SetTriggerLocked(t);
        if (r != HLCAM_OK)
            return r;
        needScene = !scene_;
    }
    if (needScene) { // generated without holding the settings lock; may take a moment
        auto scene = SceneFor(model_.sensorWidth, model_.sensorHeight, model_.colour, model_.scene,
                              model_.focus);
        std::lock_guard<std::mutex> lock(mutex_);
        scene_ = scene;
    }
    std::thread old;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (shutdown_)
            return HLCAM_ERR_INVALID_HANDLE;
        if (capturing_)
            return HLCAM_ERR_BUSY;
        // A capture stopped from its own callback leaves its thread here unjoined. Assigning a new
        // thread to a joinable std::thread would terminate the program, so the old one is moved
        // out and joined first, without frameMutex_, which its loop needs in order to finish.
        old = std::move(captureThread_);
    }
    if (old.joinable())
        old.join();
    std::lock_guard<std::mutex> lock(frameMutex_);
    capturing_ = true;
    stopRequested_ = false;
    // An Abort made while the camera was idle must not end the first Wait of this run.
    abortPending_ = false;
    pendingTriggers_ = 0;
    latest_.reset();
    queue_.clear();
    delivered_.reset();
    dataFrame_.reset();
    // The captured pointer keeps the device alive until the loop returns. shared_from_this throws
    // unless a shared_ptr already owns the device.
    captureThread_ = std::thread([self = shared_from_this()] { self->CaptureLoop(); });
    return HLCAM_OK;
}

// Ends the capture thread and drops its frames; a camera that is already idle gives HLCAM_OK. It
// may be called from the data callback, in which case the loop ends after the callback returns.
int Device::Stop()
{
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        // Both conditions count: after a stop from the callback capturing_ is false while the
        // thread still waits to be joined, and a later Stop from another thread does that.
        if (!capturing_ && !captureThread_.joinable())
            return HLCAM_OK;
        capturing_ = false;
        stopRequested_ = true;
        // A thread cannot join itself, so on the capture thread the handle stays in captureThread_
        // for the next Stop or Start.
        if (captureThread_.joinable() && captureThread_.get_id() != std::this_thread::get_id())
            worker = std::move(captureThread_);
    }
    frameCv_.notify_all();
    // Joined without frameMutex_: the loop has to take that lock to see stopRequested_, so holding
    // it here would block both threads for good.
    if (worker.joinable())
        worker.join();
    // Cleared after the join, when the worker can publish nothing more. Dropping dataFrame_ also
    // ends the life of the pixels that GetData pointed to, unless another holder keeps the frame.
    std::lock_guard<std::mutex> lock(frameMutex_);
    latest_.reset();
    queue_.clear();
    delivered_.reset();
    dataFrame_.reset();
    return HLCAM_OK;
}

// Capture goes on. latest_ and delivered_ stay, so GetData and Copy still return their frames
// after this call.
int Device::ClearBuffer()
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    queue_.clear();
    pendingTriggers_ = 0;
    return HLCAM_OK;
}

// Slots 0 to 63 are accepted. The pointer is checked for null but not stored, so frames are not
// written to it.
int Device::Announce(int index, void* buffer)
{
    if (index < 0 || index >= 64 || !buffer)
        return HLCAM_ERR_INVALID_PARAMETER;
    return HLCAM_OK;
}

int Device::Trigger(int line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return TriggerLocked(line);
}

int Device::TriggerLocked(int line)
{
    const HLCAM_TRIGGER_ATTR t = state_->trigger;
    if (line < 0 || line > 3)
        return HLCAM_ERR_INVALID_PARAMETER;
    const bool accepted = line == 0 ? IsSoftwareMode(t.nTgrMode) : IsHardwareMode(t.nTgrMode);
    if (!accepted)
        return HLCAM_ERR_NOT_SUPPORTED;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (!capturing_)
            return HLCAM_ERR_NOT_STARTED;
        // One trigger asks for nFrames frames: with 2 still pending and nFrames 5, 7 are due. The
        // cap of 1048576 keeps repeated triggers from overflowing the counter.
        pendingTriggers_ = std::min(1 << 20, pendingTriggers_ + t.nFrames);
    }
    frameCv_.notify_all();
    return HLCAM_OK;
}

// ---- The capture thread -----------------------------------------------------------

void Device::CaptureLoop()
{
    // Zero point of the frame time stamps, so they start anew with each capture, as the frame
    // index does.
    Clock::time_point captureStart = Clock::now();
    // Free run: the first frame is read out one frame interval (at least its
    // exposure) after the start, like every later one after its predecessor.
    Clock::time_point next = Clock::time_point::max();
    Clock::time_point lastFrame{};
    bool haveLast = false;
    uint32_t index = 0;
    // Frame buffers of this thread, reused when free. A buffer is free once
    // the last holder of its frame let go (the frame's deleter says so with
    // a release store; OpenCV's own count is dropped inside OpenCV, where a
    // thread checker cannot see it) and nothing else shares its pixels.
    struct PoolSlot {
        cv::Mat pixels;
        std::atomic<bool> released{true};
    };
    std::vector<std::shared_ptr<PoolSlot>> pool;
    for (;;) {
        int mode;
        double interval;
        int delayUs;
        size_t capacity;
        double exposureMs;
        {
            // The settings are copied in every round, so the waits below can run without mutex_
            // and a change is picked up in the next round.
            std::lock_guard<std::mutex> lock(mutex_);
            const HLCAM_TRIGGER_ATTR& t = state_->trigger;
            // A camera without an exposure setting is timed as if it exposed for 10 ms.
            auto e = state_->prop.find({HLCAM_PROP_EXPOSURE_TIME, 0});
            exposureMs = e == state_->prop.end() ? 10.0 : e->second;
            mode = t.nTgrMode;
            interval = IntervalMsLocked();
            delayUs = t.nDelayTm;
            // The camera buffers its acquisition frames, and a whole triggered burst.
            capacity = size_t(std::max(1, mode == 0 ? t.nBufferFrames : std::max(t.nBufferFrames, t.nFrames)));
            // ... within a memory budget, whatever the record asks for.
            const Geometry g = GeometryLocked();
            // The lower limit of one pixel keeps the division below from dividing by zero if the
            // geometry is empty.
            const size_t frameBytes = size_t(std::max(1, g.outW * g.outH)) * (g.depth > 8 ? 2 : 1);
            // With 4096 x 4096 pixels of two bytes a frame takes 32 MiB, so a record asking for
            // 100 buffers gets 16. A frame larger than the whole budget still gets one place.
            capacity = std::min(capacity, std::max<size_t>(1, kQueueBudgetBytes / frameBytes));
        }
        // Wait until the next frame is due (free run) or triggered. `stamp` is
        // the moment the camera reads the frame out: its time stamp.
        Clock::time_point stamp;
        {
            std::unique_lock<std::mutex> lock(frameMutex_);
            if (stopRequested_ || shutdown_)
                break;
            const Clock::time_point now = Clock::now();
            if (mode == 0) {
                // A shorter interval (the exposure was cut) takes effect at once.
                next = std::min(next, (haveLast ? lastFrame : captureStart) +
                                          std::chrono::microseconds(int64_t(interval * 1000)));
                // Waits in slices of at most 50 ms so that a new exposure or mode is noticed
                // during a long interval. Because of the minimum above, a longer interval does not
                // postpone the frame already scheduled; it counts from the one after.
                if (now < next) {
                    frameCv_.wait_until(lock, std::min(next, now + std::chrono::milliseconds(50)),
                                        [this] { return stopRequested_ || shutdown_; });
                    continue; // re-read the settings, then check the time again
                }
                // On time: the scheduled moment; far behind: now.
                stamp = now - next > std::chrono::microseconds(int64_t(interval * 1000)) ? now : next;
            } else {
                // The slice of 50 ms lets a change to free run take effect although no trigger
                // comes.
                if (pendingTriggers_ <= 0) {
                    frameCv_.wait_for(lock, std::chrono::milliseconds(50),
                                      [this] { return stopRequested_ || shutdown_ || pendingTriggers_ > 0; });
                    continue;
                }
                // Keeps triggered frames at least one interval apart. Example: interval 40 ms,
                // last frame 10 ms ago, delay 5 ms, exposure 20 ms. The interval allows the frame
                // in 30 ms, delay and exposure in 25 ms, so it is due in 30 ms.
                const auto minNext = haveLast ? lastFrame + std::chrono::microseconds(int64_t(interval * 1000))
                                              : now;
                // A triggered frame is read out after the delay and its exposure.
                const auto due = std::max(minNext, now + std::chrono::microseconds(delayUs) +
                                                       std::chrono::microseconds(int64_t(exposureMs * 1000)));
                if (Clock::now() < due) {
                    // A trigger that arrives during this wait is added to pendingTriggers_ and
                    // does not shorten it.
                    frameCv_.wait_until(lock, due, [this] { return stopRequested_ || shutdown_; });
                    if (stopRequested_ || shutdown_)
                        break;
                }
                --pendingTriggers_;
                // Taken after the wait, so a late wake-up shows in the time stamp.
                stamp = Clock::now();
            }
        }

        // Render outside every lock.
        const Clock::time_point start = stamp;
        RenderParams params;
        std::shared_ptr<const Scene> scene;
        {
            // Scene time counts from the opening of the device, not from the start of capture, so
            // the drift goes on across a stop and restart. The scene pointer is copied so that
            // rendering needs no lock.
            std::lock_guard<std::mutex> lock(mutex_);
            params = RenderParamsLocked(std::chrono::duration<double>(start - openTime_).count(), index);
            scene = scene_;
        }
        RenderResult result;
        std::shared_ptr<PoolSlot> slot;
        // Both tests are needed: the flag tells that the frame is gone, and a count of 1 that the
        // pool's own Mat is the last one sharing the pixels, for example after a delivery that
        // used them directly. Adding 0 is how the count is read atomically.
        for (const std::shared_ptr<PoolSlot>& candidate : pool) // no queued or pinned frame holds it
            if (candidate->released.load(std::memory_order_acquire) && candidate->pixels.u &&
                CV_XADD(&candidate->pixels.u->refcount, 0) == 1) { // read atomically
                slot = candidate;
                result.pixels = slot->pixels;
                break;
            }
        if (scene)
            RenderFrame(*scene, params, result);
        // This happens when the renderer allocates, as it must for a larger frame. The slot keeps
        // its old pixels, and the new buffer may get a slot of its own below.
        if (slot && slot->pixels.data != result.pixels.data)
            slot.reset(); // rendered into a new buffer after all
        // With six slots in the pool a further buffer is used without one and is freed by its last
        // holder.
        if (!slot && pool.size() < 6) {
            slot = std::make_shared<PoolSlot>();
            slot->pixels = result.pixels;
            pool.push_back(slot);
        }
        // Relaxed order is enough, as the frame does not exist yet and no other thread can write
        // the flag. The store in the deleter pairs with the acquire load in the search above.
        if (slot)
            slot->released.store(false, std::memory_order_relaxed);
        // The frame is deleted before the flag is set, so its Mat has let go of the pixels when
        // the slot counts as free. The deleter owns a share of the slot, so a frame may outlive
        // this thread and its pool.
        std::shared_ptr<RawFrame> frame(new RawFrame, [slot](RawFrame* done) {
            delete done;
            if (slot)
                slot->released.store(true, std::memory_order_release);
        });
        frame->pixels = result.pixels;
        frame->depth = params.depth;
        frame->bayer = params.colour;
        frame->index = index++;
        frame->exposureMs = params.exposureMs;
        frame->timestampMs = std::chrono::duration<double, std::milli>(start - captureStart).count();
        // 0 marks the first frame, which has no predecessor; AfterFrameLocked then leaves the
        // measured frame rate alone.
        frame->intervalMs = haveLast ? std::chrono::duration<double, std::milli>(start - lastFrame).count() : 0.0;
        {
            // Runs before the frame is published, so a caller woken by it already sees the
            // settings that the automatic functions derived from it.
            std::lock_guard<std::mutex> lock(mutex_);
            AfterFrameLocked(result, frame->pixels, frame->intervalMs);
        }
        lastFrame = start;
        haveLast = true;
        // Counted from the read-out moment, not from the end of rendering: with an interval of 40
        // ms, a frame stamped at 100 ms and rendered in 15 ms is followed by one at 140 ms.
        // Otherwise rendering time would lower the frame rate.
        next = start + std::chrono::microseconds(int64_t(interval * 1000));

        HLCAM_DATA_CALLBACK callback;
        void* context;
        {
            std::lock_guard<std::mutex> lock(frameMutex_);
            // Stop may have come during rendering; the finished frame is then dropped unpublished.
            if (stopRequested_ || shutdown_)
                break;
            latest_ = frame;
            queueCapacity_ = capacity;
            queue_.push_back(frame);
            // The oldest frames go first, so a slow reader loses old images and the capture thread
            // does not wait for it.
            while (queue_.size() > queueCapacity_) {
                queue_.pop_front();
                ++droppedFrames_;
            }
            callback = callback_;
            context = callbackContext_;
        }
        frameCv_.notify_all();
        // Called with no lock held, so the callback may itself use Wait, GetData or Stop, which
        // take frameMutex_.
        if (callback)
            callback(context);
    }
}

// Turns the settings into the parameters of one frame. The result is a copy, so the renderer can
// use it after mutex_ is released. A setting the camera lacks takes the default given to the small
// lookups.
RenderParams Device::RenderParamsLocked(double timeSec, uint32_t index) const
{
    const State& s = *state_;
    const Geometry g = GeometryLocked();
    auto capa = [&s](int id, int def = 0) {
        auto it = s.capa.find(id);
        return it == s.capa.end() ? def : it->second;
    };
    auto prop = [&s](int id, double def = 0.0, int ch = 0) {
        auto it = s.prop.find({id, ch});
        return it == s.prop.end() ? def : it->second;
    };
    RenderParams p;
    // The resolution setting reads the whole sensor at a lower resolution: it
    // bins (averaging) on top of the binning setting.
    const int factor = std::max(1, model_.sensorWidth / std::max(1, g.sensorW));
    p.sensorWidth = model_.sensorWidth;
    p.sensorHeight = model_.sensorHeight;
    p.colour = model_.colour;
    // A sensor 2048 wide read at 1024 gives factor 2; with a binning of 2 the renderer bins by 4.
    // The sum factor below uses the binning setting alone, as the resolution setting averages.
    p.binX = g.binX * factor;
    p.binY = g.binY * factor;
    p.sumFactor = g.sum ? double(g.binX) * g.binY : 1.0;
    p.roi = g.roi;
    p.flipH = capa(HLCAM_CAPA_HORIZONTAL_MIRROR) != 0;
    p.flipV = capa(HLCAM_CAPA_VERTICAL_MIRROR) != 0;
    p.rotation = RotationLocked();
    p.depth = g.depth;
    p.exposureMs = LineScanningLocked() ? TdiExposureMsLocked() : prop(HLCAM_PROP_EXPOSURE_TIME, 10.0);
    if (LineScanningLocked())
        p.scrollRows = s.scrolledLines;
    p.gain = GainLocked();
    p.sensitivity = model_.scene == SceneKind::Brightfield ? 0.04 : 0.08;
    const double maxValue = (1 << g.depth) - 1;
    // On a colour camera the full offset of 255 lifts black to a quarter of full scale, so 16
    // gives 4 counts at 8 bits. On the others one step is 16 counts of the 16-bit scale: 100 gives
    // 1600 counts at 16 bits and about 100 at 12 bits.
    p.blackLevel = model_.colour ? prop(HLCAM_PROP_OFFSET, 0.0) * maxValue / 255.0 * 0.25
                                 : prop(HLCAM_PROP_OFFSET, 0.0) * 16.0 * maxValue / 65535.0;
    if (model_.colour) {
        // A colour sensor is most sensitive in green; the channel gains correct it.
        p.channelGain[0] = kColourResponse[2];
        p.channelGain[1] = kColourResponse[1];
        p.channelGain[2] = kColourResponse[0];
    }
    const int flat = capa(HLCAM_CAPA_FLAT_FIELD);
    // Values 1 and 3 render an evenly lit field. AfterFrameLocked moves this setting on when a
    // calibration step has its frames.
    p.vignetting = !(flat == 1 || flat == 3);
    p.hotPixels = capa(HLCAM_CAPA_DENOISE, 0) == 0; // defect-pixel correction off
    p.testImage = capa(HLCAM_CAPA_TEST_IMAGE);
    p.particles = model_.scene != SceneKind::Spectrum;
    p.noise = model_.noise;
    // Position 500 is sharp: 650 gives a defocus of 0.5, and from 300 steps away on it stays at 1.
    p.defocus = model_.focus ? std::min(1.0, std::abs(s.focusPosition - 500.0) / 300.0) : 0.0;
    p.timeSec = timeSec;
    p.driftPxPerSec = drift_;
    // The seed follows the frame index, so successive frames get different seeds and frame 0 gets
    // 1.
    p.seed = index + 1;
    if (s.multiRoi)
        p.maskRegions = s.regions;
    return p;
}

// Updates the counters and runs the automatic functions on the frame just rendered; what they
// change takes effect in later frames. The caller holds mutex_, and raw must not be modified.
void Device::AfterFrameLocked(const RenderResult& r, const cv::Mat& raw, double intervalMs)
{
    State& s = *state_;
    ++s.frameCounter;
    if (LineScanningLocked()) // the specimen moved on by one buffer of lines
        s.scrolledLines += (s.scanDirection == 0 ? 1 : -1) * std::max(1, raw.rows);
    if (intervalMs > 0)
        s.measuredFps = 1000.0 / intervalMs;
    // Automatic exposure: steer the mean towards the target brightness, the
    // mean of the exposure calculation region while it is enabled (area
    // exposure), else of the whole frame.
    auto ae = s.capa.find(HLCAM_CAPA_AUTO_EXPOSURE);
    // The model must describe the exposure time, because at() below throws for a missing entry.
    if (ae != s.capa.end() && ae->second != 0 && model_.props.count(HLCAM_PROP_EXPOSURE_TIME)) {
        const double target = s.prop[{HLCAM_PROP_TARGET, 0}] / 255.0;
        double measured = r.meanFraction;
        auto area = s.calc.find(4);
        if (area != s.calc.end() && area->second.bEnable && !raw.empty()) {
            const HLCAM_CALC_ROI_ATTR& a = area->second;
            // The region is cut to the frame. If nothing is left, the mean of the whole frame
            // stays in use.
            const cv::Rect part = cv::Rect(a.nHOffset, a.nVOffset, a.nWidth, a.nHeight) & cv::Rect(0, 0, raw.cols, raw.rows);
            if (!part.empty())
                measured = cv::mean(raw(part))[0] / double((1 << GeometryLocked().depth) - 1);
        }
        // The floor keeps a black frame from causing a division by zero.
        const double mean = std::max(1e-4, measured);
        const PropDef& e = model_.props.at(HLCAM_PROP_EXPOSURE_TIME);
        double upper = e.max;
        auto lim = s.prop.find({HLCAM_PROP_MAX_EXPOSURE_TIME, 0});
        // An exposure limit below the model's minimum is raised to that minimum, so the range used
        // for clamping cannot turn inside out.
        if (lim != s.prop.end())
            upper = std::min(upper, std::max(e.min, lim->second));
        double& exposure = s.prop[{HLCAM_PROP_EXPOSURE_TIME, 0}];
        // Within 3 percent of full scale the exposure rests, which avoids hunting. Outside it one
        // frame changes the exposure by at most a factor of 2: with target 0.47 and mean 0.10 the
        // ratio 4.7 is cut to 2, and 10 ms become 20 ms.
        if (std::abs(mean - target) > 0.03) {
            exposure = std::min(upper, std::max(e.min, exposure * std::min(2.0, std::max(0.5, target / mean))));
        } else if (ae->second == 2) {
            ae->second = 0; // one-shot done
        }
        // The count is checked first because the index operator would add the status to a camera
        // that has none.
        if (s.capa.count(HLCAM_CAPA_AUTO_EXPOSURE_STATUS))
            s.capa[HLCAM_CAPA_AUTO_EXPOSURE_STATUS] = ae->second != 0 ? 1 : 0;
    }
    // Flat-field calibration: a capture step ends after its frames, the
    // first one back at 0 (off), the second one at 3 (correction on).
    if (s.flatFieldFramesLeft > 0 && !s.flatFieldStalled && --s.flatFieldFramesLeft == 0) {
        int& flat = s.capa[HLCAM_CAPA_FLAT_FIELD];
        flat = flat == 1 ? 0 : (flat == 2 ? 3 : flat);
    }
    // Automatic white balance: equalise the channel means of the Bayer frame,
    // over the white-balance calculation region while it is enabled (area
    // white balance), else over the whole frame (every 16th pixel pair).
    auto awb = s.capa.find(HLCAM_CAPA_AUTO_WHITE_BALANCE);
    if (awb != s.capa.end() && awb->second != 0 && model_.colour && !raw.empty()) {
        // The whole-frame step is even and starts at 0, so each sample lands on a red pixel and
        // its neighbours have the expected colours.
        int left = 0, top = 0, right = raw.cols, bottom = raw.rows, step = 16;
        auto area = s.calc.find(0);
        if (area != s.calc.end() && area->second.bEnable) {
            const HLCAM_CALC_ROI_ATTR& r = area->second;
            // Whole R G / G B cells, so that each sample keeps the pattern.
            left = std::max(0, r.nHOffset) & ~1;
            top = std::max(0, r.nVOffset) & ~1;
            right = std::min(raw.cols, r.nHOffset + r.nWidth);
            bottom = std::min(raw.rows, r.nVOffset + r.nHeight);
            step = 2;
        }
        double sum[3] = {0, 0, 0};
        // The +1 in both conditions keeps the right and lower neighbours of a sample inside the
        // region.
        for (int y = top; y + 1 < bottom; y += step)
            for (int x = left; x + 1 < right; x += step) {
                auto at = [&raw](int yy, int xx) {
                    return raw.depth() == CV_8U ? double(raw.at<uint8_t>(yy, xx)) : double(raw.at<uint16_t>(yy, xx));
                };
                sum[2] += at(y, x);     // R
                sum[1] += at(y, x + 1); // G
                sum[0] += at(y + 1, x + 1); // B
            }
        // A channel without any signal would mean dividing by zero; the gains then stay as they
        // are.
        if (sum[0] > 0 && sum[2] > 0) {
            const double base = 256.0;
            s.prop[{HLCAM_PROP_CHANNEL_GAIN, 2}] = base;
            // Gains are in 1/256, with green fixed at 256. Sums of red 100, green 200 and blue 160
            // give red 512 and blue 320. The cap of 1024 is fourfold gain. Property channel 1 is
            // red, 2 green and 3 blue, which Deliver reads back in the same way.
            s.prop[{HLCAM_PROP_CHANNEL_GAIN, 1}] = std::min(1024.0, std::round(base * sum[1] / sum[2]));
            s.prop[{HLCAM_PROP_CHANNEL_GAIN, 3}] = std::min(1024.0, std::round(base * sum[1] / sum[0]));
        }
        if (awb->second == 1)
            awb->second = 0; // once
    }
    // Automatic focus: move towards the sharp position at 400 steps per second.
    auto af = s.capa.find(HLCAM_CAPA_AUTO_FOCUS);
    if (af != s.capa.end() && af->second != 0) {
        // At 40 ms per frame this is 16 steps. The first frame has interval 0 and counts as 1 ms.
        const double step = 400.0 * std::max(1.0, intervalMs) / 1000.0;
        const double d = 500.0 - s.focusPosition;
        // The last move covers just the remaining distance, so the focus lands on 500 instead of
        // swinging around it.
        s.focusPosition += std::abs(d) <= step ? d : (d > 0 ? step : -step);
        // The property shows a rounded value while focusPosition keeps the fraction; otherwise
        // moves of less than half a step would be lost.
        s.prop[{HLCAM_PROP_FOCUS_POSITION, 0}] = std::round(s.focusPosition);
        if (std::abs(500.0 - s.focusPosition) < 0.5 && af->second == 2)
            af->second = 0;
        if (s.capa.count(HLCAM_CAPA_AUTO_FOCUS_STATUS))
            s.capa[HLCAM_CAPA_AUTO_FOCUS_STATUS] = af->second != 0 ? 1 : 0;
    }
}

// ---- Buffers -------------------------------------------------------------------------

void Device::FrameGeometry(int format, HLCAM_FRAME& f) const
{
    // The caller must hold mutex_, although this method's name does not say so.
    const Geometry g = GeometryLocked();
    const bool raw = format == HLCAM_FORMAT_RAW;
    const int channels = (model_.colour && !raw) ? 3 : 1;
    const int elem = g.depth > 8 ? 2 : 1;
    std::memcpy(f.szSignature, "HLCAMFRM", 8);
    f.nHeaderSize = HLCAM_HEADER_SIZE;
    f.nWidth = uint16_t(g.outW);
    f.nHeight = uint16_t(g.outH);
    // Rows are packed without padding: 2048 pixels of 8-bit colour take 6144 bytes.
    f.nWidthStep = uint32_t(g.outW * channels * elem);
    f.nDepth = uint8_t(g.depth);
    f.nChannels = uint8_t(channels);
    f.nElemBytes = uint8_t(elem);
    f.nFormat = uint8_t(raw ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED);
    f.nImageSize = f.nWidthStep * f.nHeight;
    f.nReservedCount = 1;
    f.nPixelFormat = raw ? (model_.colour ? BayerPixelFormat(g.depth) : MonoPixelFormat(g.depth))
                         : (model_.colour ? (elem == 1 ? 0x02180015u : 0u) : MonoPixelFormat(g.depth));
}

// Allocates one block laid out as header, image, histogram, and fills the frame record for the
// present settings. Any format other than raw is treated as processed.
int Device::Alloc(HLCAM_FRAME& frame)
{
    HLCAM_FRAME geometry = frame;
    size_t maxImage;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        FrameGeometry(frame.nFormat == HLCAM_FORMAT_RAW ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED, geometry);
        // Sized for the full sensor at two bytes per sample and three channels on colour cameras,
        // so a later change of region, binning or depth still fits. The first factor is widened so
        // that the product is not computed in int.
        maxImage = size_t(model_.sensorWidth) * model_.sensorHeight * (model_.colour ? 3 : 1) * 2;
    }
    return blocks_.Allocate(HLCAM_HEADER_SIZE + maxImage + HLCAM_HISTOGRAM_BYTES, [&](unsigned char* block) {
        unsigned char* histogram = block + HLCAM_HEADER_SIZE + maxImage;
        // The header carries the histogram's address; Deliver reads it back from there to find
        // where to write the counts.
        Put(block, HLCAM_HDR_HISTOGRAM_PTR, histogram);
        geometry.pBuffer = block;
        frame = geometry;
    });
}

int Device::Release()
{
    return blocks_.Release();
}

int Device::Attach(unsigned char* buffer, int size)
{
    return blocks_.Attach(buffer, size);
}

int Device::Detach()
{
    return blocks_.Detach();
}

// The two values are read one after the other, so they need not belong to the same moment.
int Device::SimGetCaptureState(bool& capturing, unsigned char*& attached)
{
    capturing = IsCaptureRunning();
    attached = blocks_.Attached();
    return HLCAM_OK;
}

// The pair is replaced under one lock, so a function is not called with another's context. A call
// the capture thread has already picked up may still run with the old pair after this returns.
int Device::SetCallback(HLCAM_DATA_CALLBACK callback, void* context)
{
    std::lock_guard<std::mutex> lock(frameMutex_);
    callback_ = callback;
    callbackContext_ = context;
    return HLCAM_OK;
}

// ---- Frames --------------------------------------------------------------------------

int Device::Wait(HLCAM_FRAME& frame, int timeoutMs)
{
    std::shared_ptr<const RawFrame> f;
    {
        std::unique_lock<std::mutex> lock(frameMutex_);
        if (shutdown_)
            return HLCAM_ERR_ABORTED;
        if (!capturing_)
            return HLCAM_ERR_NOT_STARTED;
        // The predicate also covers stop and shutdown, so a waiter does not sleep on when no more
        // frames can come.
        auto ready = [this] { return abortPending_ || !capturing_ || shutdown_ || !queue_.empty(); };
        ++waiters_;
        // A negative time-out waits without limit; 0 takes a frame that is ready or reports
        // HLCAM_ERR_TIMEOUT at once.
        if (timeoutMs < 0)
            frameCv_.wait(lock, ready);
        else
            frameCv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
        --waiters_;
        // Tested before the queue, so an abort wins over a waiting frame, which stays queued. The
        // waiter that sees the flag clears it: one Abort ends one Wait, and with no waiter it ends
        // the next one.
        if (abortPending_) {
            abortPending_ = false;
            return HLCAM_ERR_ABORTED;
        }
        if (shutdown_ || !capturing_)
            return HLCAM_ERR_ABORTED;
        if (queue_.empty())
            return HLCAM_ERR_TIMEOUT;
        f = queue_.front();
        queue_.pop_front();
        // Remembered before delivery, so Copy can fetch the frame again even if Deliver fails,
        // although it has left the queue.
        delivered_ = f;
    }
    // Called after frameMutex_ is released: processing takes time, and the capture thread needs
    // the lock to publish.
    return Deliver(f, frame);
}

int Device::Abort()
{
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        abortPending_ = true;
    }
    frameCv_.notify_all();
    return HLCAM_OK;
}

// Processes the last waited-for frame anew with the present settings, so a changed gamma shows
// without a new exposure. Before the first frame is taken there is nothing to repeat.
int Device::Copy(HLCAM_FRAME& frame)
{
    std::shared_ptr<const RawFrame> f;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        f = delivered_;
    }
    if (!f)
        return HLCAM_ERR_NO_DATA;
    return Deliver(f, frame);
}

int Device::GetData(HLCAM_RAWIMG_HEADER& h)
{
    std::shared_ptr<const RawFrame> f;
    {
        std::lock_guard<std::mutex> lock(frameMutex_);
        if (!latest_)
            return HLCAM_ERR_NO_DATA;
        // Looks at the newest frame without taking it from the queue. The pin keeps the pixels
        // behind pData alive until the next GetData, Start or Stop.
        dataFrame_ = latest_;
        f = dataFrame_;
    }
    if (f->pixels.empty())
        return HLCAM_ERR_NO_DATA;
    h.nWidth = uint16_t(f->pixels.cols);
    h.nHeight = uint16_t(f->pixels.rows);
    h.nDepth = uint8_t(f->depth);
    h.nChannels = 1;
    h.nElemBytes = uint8_t(f->pixels.elemSize());
    h.nReserved = 0;
    h.nFrameIndex = f->index;
    h.nDataLength = uint32_t(f->pixels.total() * f->pixels.elemSize());
    h.nPixelFormat = f->bayer ? BayerPixelFormat(f->depth) : MonoPixelFormat(f->depth);
    h.dExposure = f->exposureMs;
    h.dTimeStamp = f->timestampMs;
    h.dInterval = f->intervalMs;
    // The cast serves the header's pointer type; the caller must only read, since Wait and Copy
    // may deliver the same pixels.
    h.pData = const_cast<uint8_t*>(f->pixels.ptr<uint8_t>());
    const RawDelivery delivery = Library::Instance().GetRawDelivery();
    // When the chosen delivery re-encodes the pixels, the header describes dataBytes_ instead, and
    // the next encoding overwrites that buffer.
    if (EncodeRawFrame(f->pixels, f->bayer, f->depth, delivery, dataBytes_)) {
        h.nPixelFormat = RawPixelFormat(f->bayer, f->depth, delivery);
        h.nDataLength = uint32_t(dataBytes_.size());
        h.pData = dataBytes_.data();
    }
    return HLCAM_OK;
}

// Copies the settings, processes the raw pixels and writes the block with its header and
// histogram. Must be called without mutex_, which is taken twice here. The caller's record is
// assigned at the end, so a failure leaves it unchanged.
int Device::Deliver(const std::shared_ptr<const RawFrame>& raw, HLCAM_FRAME& frame)
{
    if (!raw || raw->pixels.empty())
        return HLCAM_ERR_NO_DATA;
    const bool wantRaw = frame.nFormat == HLCAM_FORMAT_RAW;
    ProcessParams pp;
    bool histogramOn = false;
    int channel = 0;
    bool autoLeft = false, autoRight = false;
    double levelPercent = 0.1, left = 0, right = 65535;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const State& s = *state_;
        auto capa = [&s](int id) {
            auto it = s.capa.find(id);
            return it == s.capa.end() ? 0 : it->second;
        };
        auto prop = [&s](int id, double def, int ch = 0) {
            auto it = s.prop.find({id, ch});
            return it == s.prop.end() ? def : it->second;
        };
        pp.colour = raw->bayer;
        pp.grey = capa(HLCAM_CAPA_GRAY) != 0;
        // Depth and colour come from the frame, not from the settings, which may have changed
        // since it was captured.
        pp.depth = raw->depth;
        pp.wb[0] = prop(HLCAM_PROP_CHANNEL_GAIN, 256, 3) / 256.0;
        pp.wb[1] = prop(HLCAM_PROP_CHANNEL_GAIN, 256, 2) / 256.0;
        pp.wb[2] = prop(HLCAM_PROP_CHANNEL_GAIN, 256, 1) / 256.0;
        pp.saturation = int(prop(HLCAM_PROP_SATURATION, 64));
        pp.negative = capa(HLCAM_CAPA_NEGATIVE) != 0;
        pp.gamma = prop(HLCAM_PROP_GAMMA, 100) / 100.0;
        pp.contrast = prop(HLCAM_PROP_CONTRAST, 100) / 100.0;
        pp.brightness = prop(HLCAM_PROP_BRIGHTNESS, 0) / 256.0;
        pp.background = s.background;
        pp.mathOn = s.math.bEnable != 0;
        pp.mathMode = s.math.nMode;
        pp.mathValue = s.math.nValue;
        histogramOn = capa(HLCAM_CAPA_HISTOGRAM) != 0;
        channel = std::min(3, std::max(0, capa(HLCAM_CAPA_CURRENT_CHANNEL)));
        // Bit 0 stands for the left level and bit 1 for the right one, so 3 sets both
        // automatically.
        autoLeft = (capa(HLCAM_CAPA_AUTO_LEVELS) & 1) != 0;
        autoRight = (capa(HLCAM_CAPA_AUTO_LEVELS) & 2) != 0;
        // The default of 10 thus means 0.1 percent.
        levelPercent = prop(HLCAM_PROP_AUTO_LEVEL_PERCENT, 10, channel) / 100.0; // hundredths of a percent
        left = prop(HLCAM_PROP_LEFT_LEVELS, 0, channel);
        right = prop(HLCAM_PROP_RIGHT_LEVELS, (1 << raw->depth) - 1, channel);
    }
    const cv::Mat image = wantRaw ? raw->pixels : ProcessFrame(raw->pixels, pp);
    // The block writer gets a bare pointer without a row stride, so the rows must lie next to each
    // other.
    const cv::Mat pixels = image.isContinuous() ? image : image.clone();

    HLCAM_FRAME rec{};
    std::memcpy(rec.szSignature, "HLCAMFRM", 8);
    rec.nHeaderSize = HLCAM_HEADER_SIZE;
    rec.nWidth = uint16_t(pixels.cols);
    rec.nHeight = uint16_t(pixels.rows);
    rec.nElemBytes = uint8_t(pixels.elemSize1());
    rec.nChannels = uint8_t(pixels.channels());
    rec.nWidthStep = uint32_t(pixels.cols * pixels.elemSize());
    rec.nDepth = uint8_t(raw->depth);
    rec.nFormat = uint8_t(wantRaw ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED);
    rec.nFrameIndex = raw->index;
    rec.nImageSize = rec.nWidthStep * rec.nHeight;
    rec.nReservedCount = 1;
    rec.nPixelFormat = wantRaw ? (raw->bayer ? BayerPixelFormat(raw->depth) : MonoPixelFormat(raw->depth))
                               : (pixels.channels() == 3 ? (rec.nElemBytes == 1 ? 0x02180015u : 0u)
                                                         : MonoPixelFormat(raw->depth));

    return blocks_.Write([&](unsigned char* block, size_t blockSize) -> int {
        if (const int r = WriteFrameBlock(block, blockSize, rec, pixels.data, raw->exposureMs, raw->timestampMs,
                                          raw->intervalMs);
            r != HLCAM_OK)
            return r;
        if (!wantRaw) {
            uint16_t low = uint16_t(std::min(65535.0, std::max(0.0, left)));
            uint16_t high = uint16_t(std::min(65535.0, std::max(0.0, right)));
            unsigned char* hist = nullptr;
            std::memcpy(&hist, block + HLCAM_HDR_HISTOGRAM_PTR, sizeof hist);
            const uintptr_t begin = reinterpret_cast<uintptr_t>(block);
            const uintptr_t h = reinterpret_cast<uintptr_t>(hist);
            // The block may be the caller's own, so the stored address is used only if the counts
            // lie behind the image, end within the block and are aligned for 32-bit values. If
            // not, the frame is delivered without a histogram.
            const bool histogramFits = hist && h >= begin + HLCAM_HEADER_SIZE + rec.nImageSize &&
                                       h + size_t(HLCAM_HISTOGRAM_BYTES) <= begin + blockSize && (h % 4) == 0;
            if (histogramOn && histogramFits) {
                uint32_t* counts = reinterpret_cast<uint32_t*>(hist);
                const FrameStatistics st = ComputeHistograms(pixels, counts);
                std::memcpy(block + HLCAM_HDR_CHANNEL_MEANS, st.means, sizeof st.means);
                std::memcpy(block + HLCAM_HDR_CHANNEL_STDDEVS, st.stddevs, sizeof st.stddevs);
                const int bins = 1 << raw->depth;
                if (autoLeft || autoRight) {
                    // Each channel has 65536 counters whatever the depth, so channel 2 starts at
                    // counter 131072; the search covers the bins the depth can fill, 4096 at 12
                    // bits.
                    if (autoLeft)
                        low = uint16_t(PercentileLevel(counts + channel * 65536, bins, levelPercent, false));
                    if (autoRight)
                        high = uint16_t(PercentileLevel(counts + channel * 65536, bins, levelPercent, true));
                    // The levels found are stored as settings, so they can be read back and stay
                    // in force when the automatic is switched off.
                    std::lock_guard<std::mutex> settings(mutex_);
                    if (autoLeft && model_.props.count(HLCAM_PROP_LEFT_LEVELS))
                        state_->prop[{HLCAM_PROP_LEFT_LEVELS, channel}] = low;
                    if (autoRight && model_.props.count(HLCAM_PROP_RIGHT_LEVELS))
                        state_->prop[{HLCAM_PROP_RIGHT_LEVELS, channel}] = high;
                }
            }
            // Written without a histogram too; the header then carries the levels from the
            // settings, limited to 0 to 65535.
            Put(block, HLCAM_HDR_LOW_LEVEL, low);
            Put(block, HLCAM_HDR_HIGH_LEVEL, high);
        }
        rec.pBuffer = block;
        frame = rec;
        return HLCAM_OK;
    });
}

} // namespace hlcam
