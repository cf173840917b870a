// The table of entry points the codec module hands to MediaCodecs. Both sides
// are built from this tree; the version guards against a stale module.
#pragma once

#include <opencv2/core.hpp>

namespace mediacodecs {

constexpr int kBackendVersion = 2;

struct CodecBackend {
    int version;
    bool (*readImage)(const char* path, int flags, cv::Mat* out);
    bool (*writeImage)(const char* path, const cv::Mat* image, const int* params, int paramCount);
    void* (*openWriter)(const char* path, int api, int fourcc, double fps, int width, int height, bool colour);
    // False when the frame could not be written (after the first such
    // failure every write fails).
    bool (*write)(void* writer, const cv::Mat* frame);
    // Frees the writer; false when the file could not be finished, flushed,
    // synced or closed, or a write failed before.
    bool (*closeWriter)(void* writer);
    void* (*openCapture)(const char* path, int api);
    bool (*read)(void* capture, cv::Mat* frame);
    double (*get)(void* capture, int property);
    void (*closeCapture)(void* capture);
};

}  // namespace mediacodecs

// Exported by the module under this name.
extern "C" const mediacodecs::CodecBackend* vistrand_codec_backend();
