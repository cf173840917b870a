/*
 * Merges frames one by one into an accumulation image the caller owns. InitEDF fixes the size and
 * channel count, EDF then folds a frame into the accumulation in place and refuses frames of
 * another shape, and UninitEDF ends the setup. The setup is one for the whole process, and a mutex
 * makes the calls take turns.
 */
#include "BatchPixels.h"

#include "FocusMergeHost.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <mutex>

namespace {

struct Setup
{
    int height = 0, width = 0, channels = 0;
    bool ready = false;
};
std::mutex g_mutex;
Setup g_setup;

// Makes m a view of the frame's own buffer, so writing to m changes the frame. Rows may be padded:
// 100 pixels of 3 channels and 2 bytes need a widthStep of at least 600.
bool Wrap(const HVCAM_FRAME* f, cv::Mat& m)
{
    if (!f || !f->buffer || (f->channels != 1 && f->channels != 3) || (f->elementBytes != 1 && f->elementBytes != 2))
        return false;
    const size_t row = size_t(f->width) * f->channels * f->elementBytes;
    if (f->widthStep < row || uint64_t(f->widthStep) * f->height > f->imageSize)
        return false;
    m = cv::Mat(f->height, f->width, CV_MAKETYPE(f->elementBytes == 2 ? CV_16U : CV_8U, f->channels), f->buffer,
                f->widthStep);
    return true;
}

cv::Mat To8Bit(const cv::Mat& m)
{
    if (m.depth() == CV_8U)
        return m.isContinuous() ? m : m.clone();
    // Dividing by 256 maps 12800 to 50; 65535 saturates at 255.
    cv::Mat out;
    m.convertTo(out, CV_8U, 1.0 / 256.0);
    return out;
}

} // namespace

bool BatchPixels::InitEDF(int height, int width, int channels, int layers)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (height <= 0 || width <= 0 || (channels != 1 && channels != 3))
        return false;
    if (g_setup.ready)
        uinitEdf();
    // Cleared first, so that a refused initEdf leaves ready false.
    g_setup = {};
    // The library refuses sides below 2^layers: then nothing is set up and
    // every merge would be refused.
    if (!initEdf(height, width, channels, std::clamp(layers, 0, 5)))
        return false;
    g_setup = {height, width, channels, true};
    return true;
}

bool BatchPixels::EDF(const HVCAM_FRAME* frame, HVCAM_FRAME* accumulation)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    cv::Mat in, acc;
    if (!g_setup.ready || !Wrap(frame, in) || !Wrap(accumulation, acc) || in.type() != acc.type() ||
        in.rows != g_setup.height || in.cols != g_setup.width || in.channels() != g_setup.channels ||
        acc.size() != in.size())
        return false;
    const cv::Mat a = To8Bit(acc), b = To8Bit(in);
    cv::Mat merged(a.size(), a.type());
    if (!edfCalc(a, b, &merged))
        return false;
    if (acc.depth() == CV_8U) {
        merged.copyTo(acc);
        return true;
    }
    // Deeper samples: each pixel comes whole from the source whose 8-bit
    // form the merge followed more closely.
    cv::Mat da, db;
    cv::absdiff(merged, a, da);
    cv::absdiff(merged, b, db);
    if (da.channels() == 3) {
        cv::cvtColor(da, da, cv::COLOR_BGR2GRAY);
        cv::cvtColor(db, db, cv::COLOR_BGR2GRAY);
    }
    // Strictly less: on a tie the accumulation keeps its pixel. With differences of 10 to it and 3
    // to the frame, the frame's pixel is taken.
    const cv::Mat takeFrame = db < da;
    in.copyTo(acc, takeFrame);
    return true;
}

void BatchPixels::UninitEDF()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_setup.ready)
        uinitEdf();
    g_setup = Setup();
}
