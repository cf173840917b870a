// Image and video files through OpenCV's codec libraries, loaded on first use.
//
// OpenCV's image codecs and video I/O bring some two hundred libraries with
// them (GDAL, FFmpeg, GStreamer and theirs); loading and relocating them costs
// about a second at every start of every program that links them. The codec
// calls go through a small module, opened beside this library the first time
// a file is read or written, so programs that never touch such a file never
// load them. Every function is safe to call from several threads.
#pragma once

#include "mediacodecs_export.h"

#include <opencv2/core.hpp>
// For the flag and property constants only: their functions are not linked.
#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

#include <string>
#include <vector>

namespace mediacodecs {

// cv::imread: an empty matrix when the file cannot be read.
MEDIACODECS_EXPORT cv::Mat ReadImage(const std::string& path, int flags);
// cv::imwrite with its parameter pairs; false when nothing was written.
MEDIACODECS_EXPORT bool WriteImage(const std::string& path, const cv::Mat& image,
                                   const std::vector<int>& params = {});
// The four-character code of a video codec (cv::VideoWriter::fourcc).
MEDIACODECS_EXPORT int FourCC(char c1, char c2, char c3, char c4);
// Why the codec module could not be loaded; empty while it loads or has loaded.
MEDIACODECS_EXPORT std::string LoadError();

// cv::VideoWriter.
class MEDIACODECS_EXPORT VideoSink {
public:
    VideoSink();
    ~VideoSink();
    VideoSink(const VideoSink&) = delete;
    VideoSink& operator=(const VideoSink&) = delete;

    // apiPreference as cv::VideoWriter's (cv::CAP_ANY = 0).
    bool Open(const std::string& path, int apiPreference, int fourcc, double fps, cv::Size size, bool colour);
    bool Open(const std::string& path, int fourcc, double fps, cv::Size size, bool colour)
    {
        return Open(path, 0, fourcc, fps, size, colour);
    }
    bool IsOpened() const;
    void Write(const cv::Mat& frame);
    void Release();

private:
    void* writer_ = nullptr;
};

// cv::VideoCapture on a file.
class MEDIACODECS_EXPORT VideoSource {
public:
    VideoSource();
    ~VideoSource();
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;

    bool Open(const std::string& path, int apiPreference = 0);
    bool IsOpened() const;
    bool Read(cv::Mat& frame);
    double Get(int property) const;
    void Release();

private:
    void* capture_ = nullptr;
};

}  // namespace mediacodecs
