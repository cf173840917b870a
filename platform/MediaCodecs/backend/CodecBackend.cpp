// The codec module: OpenCV's image codecs and video I/O behind plain calls.
// No exception leaves it; a failure reads as an empty result.
#include "CodecBackend.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <vector>

namespace {

bool readImage(const char* path, int flags, cv::Mat* out)
{
    try {
        *out = cv::imread(path, flags);
    } catch (const cv::Exception&) {
        out->release();
    }
    return !out->empty();
}

bool writeImage(const char* path, const cv::Mat* image, const int* params, int paramCount)
{
    try {
        return cv::imwrite(path, *image, std::vector<int>(params, params + paramCount));
    } catch (const cv::Exception&) {
        return false;
    }
}

void* openWriter(const char* path, int api, int fourcc, double fps, int width, int height, bool colour)
{
    auto* writer = new cv::VideoWriter;
    try {
        if (writer->open(path, api, fourcc, fps, cv::Size(width, height), colour))
            return writer;
    } catch (const cv::Exception&) {
    }
    delete writer;
    return nullptr;
}

void write(void* writer, const cv::Mat* frame)
{
    try {
        static_cast<cv::VideoWriter*>(writer)->write(*frame);
    } catch (const cv::Exception&) {
    }
}

void closeWriter(void* writer) { delete static_cast<cv::VideoWriter*>(writer); }

void* openCapture(const char* path, int api)
{
    auto* capture = new cv::VideoCapture;
    try {
        if (capture->open(path, api))
            return capture;
    } catch (const cv::Exception&) {
    }
    delete capture;
    return nullptr;
}

bool read(void* capture, cv::Mat* frame)
{
    try {
        return static_cast<cv::VideoCapture*>(capture)->read(*frame) && !frame->empty();
    } catch (const cv::Exception&) {
        frame->release();
        return false;
    }
}

double get(void* capture, int property) { return static_cast<cv::VideoCapture*>(capture)->get(property); }

void closeCapture(void* capture) { delete static_cast<cv::VideoCapture*>(capture); }

const mediacodecs::CodecBackend kBackend{mediacodecs::kBackendVersion,
                                         readImage,
                                         writeImage,
                                         openWriter,
                                         write,
                                         closeWriter,
                                         openCapture,
                                         read,
                                         get,
                                         closeCapture};

}  // namespace

extern "C" __attribute__((visibility("default"))) const mediacodecs::CodecBackend* vistrand_codec_backend()
{
    return &kBackend;
}
