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
// Why the codec module could not be loaded; empty once it has loaded (waits
// for a load under way).
MEDIACODECS_EXPORT std::string LoadError();
// Starts loading the codec module on a thread of its own and returns at
// once, for a caller that will need it soon and must not wait for it (the
// GUI thread before its first record); a call that needs the module waits
// for that load to end. Later calls do nothing. The thread is joined when
// the process ends.
MEDIACODECS_EXPORT void LoadInBackground();

// cv::VideoWriter, with its failures reported: a write the file system
// refuses (a full disk, a file-size limit, a device gone) fails that Write
// and every later one, and Release then reports that the file is incomplete.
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
    // Appends a frame of the size and kind opened with; false when it was
    // not written whole (or nothing is open).
    bool Write(const cv::Mat& frame);
    // Finishes, syncs and closes the file; false when any of it failed or a
    // write failed before (true when nothing is open).
    bool Release();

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
