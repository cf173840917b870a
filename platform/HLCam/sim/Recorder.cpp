/*
 * Writes the frames of one camera to a video file, with one mutex held through each call. Start
 * only checks and stores the settings; the first Append opens the file, because size and colour
 * are known only then, and Stop or EndWithCamera closes it through StopLocked. A failed open or
 * write sets a flag that refuses later frames and turns the closing result into HLCAM_ERR_FILE. A
 * running record must be ended before Start accepts another.
 */
#include "Recorder.h"

#include "HLCam.h"

#include <filesystem>
#include <utility>

namespace hlcam {

int Recorder::Start(int codec, const std::string& path, double fps)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_)
        return HLCAM_ERR_BUSY;
    // Written as a negation so that a NaN rate is refused too; fps <= 0.0 would let it through.
    if (path.empty() || !(fps > 0.0) || fps > 10000.0)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (codec == HLCAM_CODEC_RAW)
        fourcc_ = 0; // uncompressed frames
    else if (codec == HLCAM_CODEC_MPEG4)
        fourcc_ = mediacodecs::FourCC('m', 'p', '4', 'v');
    else if (codec == HLCAM_CODEC_MJPEG)
        fourcc_ = mediacodecs::FourCC('M', 'J', 'P', 'G');
    else
        return HLCAM_ERR_NOT_SUPPORTED;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::current_path(ec);
    // The file itself is opened with the first frame, so a missing folder is reported here, while
    // the caller still waits for the result. A bare file name is checked against the current
    // directory.
    if (!fs::is_directory(dir, ec))
        return HLCAM_ERR_FILE;
    // The codec libraries are loaded now, not with the first frame: their
    // loading (about a second the first time in a process) held up the
    // first frames of the first record, which a capture taking one frame at
    // a time then skipped.
    if (!mediacodecs::LoadError().empty())
        return HLCAM_ERR_FILE;
    path_ = path;
    fps_ = fps;
    started_ = true;
    // Drops an end result that no Stop has collected, so that it is not reported for this new
    // record.
    endedWithCamera_ = 0;
    failed_ = false;
    size_ = cv::Size();
    return HLCAM_OK;
}

int Recorder::Append(const cv::Mat& frame, int depth)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_)
        return HLCAM_ERR_NOT_STARTED;
    if (failed_)
        return HLCAM_ERR_FILE;
    if (frame.empty() || (frame.depth() != CV_8U && frame.depth() != CV_16U) ||
        (frame.channels() != 1 && frame.channels() != 3))
        return HLCAM_ERR_INVALID_PARAMETER;
    if (frame.depth() == CV_16U) {
        // A depth outside 9 to 16 counts as 16. For 12 bits the divisor is 16: 2048 becomes 128,
        // and 4095 gives 255.9, which rounds up and saturates at 255.
        const int bits = (depth > 8 && depth <= 16) ? depth : 16;
        frame.convertTo(eight_, CV_8U, 1.0 / double(1 << (bits - 8)));
    }
    const cv::Mat& image = frame.depth() == CV_16U ? eight_ : frame;
    if (!writer_.IsOpened()) {
        colour_ = image.channels() == 3;
        size_ = image.size();
        // FFmpeg is tried first, then an open that names no backend; there an uncompressed record
        // falls back to MJPG.
        if (!writer_.Open(path_, cv::CAP_FFMPEG, fourcc_, fps_, size_, colour_) &&
            !writer_.Open(path_, fourcc_ == 0 ? mediacodecs::FourCC('M', 'J', 'P', 'G') : fourcc_, fps_, size_,
                          colour_)) {
            failed_ = true;
            return HLCAM_ERR_FILE;
        }
    }
    // Refuses this frame alone: failed_ stays clear, so a following frame of the right shape is
    // still written.
    if (image.size() != size_ || (image.channels() == 3) != colour_)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (!writer_.Write(image)) {
        failed_ = true;
        return HLCAM_ERR_FILE;
    }
    return HLCAM_OK;
}

int Recorder::Stop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) {
        // Reading the kept result also clears it, so a second Stop gets HLCAM_ERR_NOT_STARTED.
        const int ended = std::exchange(endedWithCamera_, 0);
        return ended != 0 ? ended : HLCAM_ERR_NOT_STARTED;
    }
    return StopLocked();
}

void Recorder::EndWithCamera()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_)
        endedWithCamera_ = StopLocked();
}

// The caller must hold mutex_, which is not recursive. The writer is released even after a failed
// frame, and either failure decides the result.
int Recorder::StopLocked()
{
    const bool closed = writer_.Release();
    eight_.release();
    started_ = false;
    return closed && !failed_ ? HLCAM_OK : HLCAM_ERR_FILE;
}

int Recorder::SetAppendMode(int mode)
{
    if (mode != HLCAM_REC_APPEND_DIRECT && mode != HLCAM_REC_APPEND_BUFFERED)
        return HLCAM_ERR_OUT_OF_RANGE;
    std::lock_guard<std::mutex> lock(mutex_);
    appendMode_ = mode;
    return HLCAM_OK;
}

int Recorder::AppendMode() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return appendMode_;
}

bool Recorder::Running() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
}

} // namespace hlcam
