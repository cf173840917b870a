// Video recorder of one camera, on OpenCV's VideoWriter. The file is opened
// with the first frame (its size fixes the video size). Thread-safe.
#pragma once

#include <opencv2/core.hpp>
#include "MediaCodecs.h"

#include <mutex>
#include <string>

namespace hlcam {

class Recorder {
public:
    int Start(int codec, const std::string& path, double fps);
    // `image` is grey or BGR, of 8 bits, or of 16-bit samples holding
    // `depth` bits (brought to 8); every frame must have the size of the first.
    // HLCAM_ERR_FILE when the file cannot be made or the frame not written
    // whole (a full disk, a file-size limit, a device gone); every later
    // frame of the record is refused so too.
    int Append(const cv::Mat& image, int depth = 8);
    // Ends the record; HLCAM_ERR_FILE when a frame could not be written or
    // the file's end, its sync or its close failed (the file is incomplete).
    // After EndWithCamera: that end's result, once.
    int Stop();
    // Ends the record as its camera goes (unplugged, closed), keeping the
    // result for the Stop that follows: the owner of the record learns how
    // its file was closed.
    void EndWithCamera();
    int SetAppendMode(int mode);
    int AppendMode() const;
    bool Running() const;

private:
    int StopLocked();

    mutable std::mutex mutex_; // guards everything below
    mediacodecs::VideoSink writer_;
    std::string path_;
    int fourcc_ = 0;
    double fps_ = 25.0;
    bool started_ = false;
    bool failed_ = false; // a frame was not written
    int endedWithCamera_ = 0; // the result of EndWithCamera's end, 0: none
    int appendMode_ = 1;
    cv::Size size_;
    bool colour_ = false;
    // The 8-bit frame of a deeper one, kept from frame to frame: a matrix
    // made anew for each would meet fresh memory each time.
    cv::Mat eight_;
};

} // namespace hlcam
