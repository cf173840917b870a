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
    int Append(const cv::Mat& image, int depth = 8);
    int Stop();
    int SetAppendMode(int mode);
    int AppendMode() const;
    bool Running() const;

private:
    mutable std::mutex mutex_; // guards everything below
    mediacodecs::VideoSink writer_;
    std::string path_;
    int fourcc_ = 0;
    double fps_ = 25.0;
    bool started_ = false;
    int appendMode_ = 1;
    cv::Size size_;
    bool colour_ = false;
    // The 8-bit frame of a deeper one, kept from frame to frame: a matrix
    // made anew for each would meet fresh memory each time.
    cv::Mat eight_;
};

} // namespace hlcam
