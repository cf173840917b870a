#pragma once
// One corner worker of the stitching flow: a thread that waits for a job (a
// frame), finds its corners and computes their descriptors. On the CPU it
// does everything itself; with a device, the gray image and the smoothed
// gradient products come from the device and the rest runs here.
//
// Hand-over protocol: the caller fills the job fields while the work flag is
// clear, then sets it (release); the worker sees it within about 1 ms, works
// only on its own buffers, and clears the flag as its last action (release).
// The caller reads the results only after it saw the flag clear (acquire).
#include "corner_detect.h"
#include "gpu/stitch_device.h"
#include "stitch_types.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace tile {

class CornerWorker {
public:
    enum class Side { Reference, Current };

    // `startMessage`, when given, is written once the thread runs;
    // `emptyMessage` when a detection finds no corner.
    CornerWorker(Side side, std::string name, const char* startMessage = nullptr,
                 const char* emptyMessage = "HarrissCornerSPoint size is 0");
    ~CornerWorker();
    CornerWorker(const CornerWorker&) = delete;
    CornerWorker& operator=(const CornerWorker&) = delete;

    // Starts the thread; returns when it runs (false when it cannot start).
    bool start();
    // Asks the thread to end and joins it. Returns false when the join failed.
    bool stop();

    // Device for the gray image and the gradient products (not owned; null:
    // the CPU). Set while no job is posted: the thread reads it in a job only,
    // after the work flag's acquire.
    void setDevice(StitchDevice* device) { device_ = device; }

    // Job input, written by the caller while no job is pending. The frame is
    // owned by the caller and must stay valid until the job is done.
    void setJob(const uint8_t* frame, int rows, int cols, int channels, int budget, bool overlapOnly, SPoint hint);
    void post();                 // raise the work flag
    bool busy() const;           // work flag still raised
    bool alive() const;          // thread is running its loop

    // Results, valid after the job ended.
    bool failed() const { return failed_; }
    const HarrissCornerSPoint& corners() const { return corners_; }
    const uint16_t* descriptors() const { return descriptors_.data(); }
    const std::vector<uint8_t>& gray() const { return gray_; }

private:
    void loop();
    void runJob();
    void findCornersInOverlap();
    bool detect(int r0, int r1, int c0, int c1, HarrissCornerSPoint& found);

    const Side side_;
    const std::string name_;
    const char* const startMessage_;
    const char* const emptyMessage_;
    StitchDevice* device_ = nullptr;
    std::thread thread_;
    std::atomic<bool> run_{false};
    std::atomic<bool> work_{false};
    std::atomic<bool> alive_{false};

    // Job and results: owned by the worker while work_ is set, by the caller
    // otherwise.
    const uint8_t* frame_ = nullptr;
    int rows_ = 0, cols_ = 0, channels_ = 0, budget_ = 0;
    bool overlapOnly_ = false;
    SPoint hint_{0, 0};
    bool failed_ = false;
    std::vector<uint8_t> gray_;
    std::vector<uint8_t> band_;
    HarrisScratch scratch_;
    HarrissCornerSPoint corners_;
    std::vector<uint16_t> descriptors_;
};

}  // namespace tile
