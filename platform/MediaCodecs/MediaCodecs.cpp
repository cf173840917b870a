/*
 * Reads and writes images and videos through a codec module that is loaded with dlopen on first
 * need. The load is tried once per process, and its outcome is shared by later calls from any
 * thread. Image calls are complete in themselves, while VideoSink and VideoSource keep a backend
 * handle from Open to Release. Without a usable module, images come back empty, opens and writes
 * fail, and LoadError gives the reason.
 */
#include "MediaCodecs.h"

#include "backend/CodecBackend.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace mediacodecs {

namespace {

struct Loaded {
    std::once_flag once;
    const CodecBackend* backend = nullptr;
    std::string error;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// The module sits beside this library.
std::string ModulePath()
{
    // Looks up the address of this very function to find the file that contains it:
    // "/opt/app/libx.so" leaves "/opt/app/". A path without a slash leaves the bare module name,
    // which dlopen looks for in its search path.
    Dl_info info{};
    std::string dir;
    if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) && info.dli_fname) {
        dir = info.dli_fname;
        const auto slash = dir.rfind('/');
        dir = slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
    }
    return dir + VISTRAND_CODEC_MODULE;
}

const CodecBackend* Backend()
{
    Loaded& l = loaded();
    // Threads arriving during the load wait for it. A failure returns normally, so it counts as
    // done and is not retried.
    std::call_once(l.once, [&l] {
        const std::string path = ModulePath();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            l.error = "cannot load the codec module " + path + ": " + (why ? why : "unknown error");
            return;
        }
        using Entry = const CodecBackend* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, "vistrand_codec_backend"));
        const CodecBackend* backend = entry ? entry() : nullptr;
        // The version is checked before any backend function is called.
        if (!backend || backend->version != kBackendVersion) {
            l.error = "the codec module " + path + " does not match this program";
            return;
        }
        l.backend = backend;  // stays loaded until the process ends
    });
    return l.backend;
}

}  // namespace

cv::Mat ReadImage(const std::string& path, int flags)
{
    cv::Mat image;
    if (const CodecBackend* b = Backend())
        b->readImage(path.c_str(), flags, &image);
    return image;
}

bool WriteImage(const std::string& path, const cv::Mat& image, const std::vector<int>& params)
{
    const CodecBackend* b = Backend();
    return b && b->writeImage(path.c_str(), &image, params.data(), static_cast<int>(params.size()));
}

int FourCC(char c1, char c2, char c3, char c4)
{
    // The mask undoes sign extension of a negative char; 'M', 'J', 'P', 'G' gives 0x47504A4D.
    return (c1 & 255) + ((c2 & 255) << 8) + ((c3 & 255) << 16) + ((c4 & 255) << 24);
}

std::string LoadError()
{
    // Forces the load, so the text is final; it is empty after success.
    Backend();
    return loaded().error;
}

void LoadInBackground()
{
    // The load's state is made first, so that it outlives the thread.
    loaded();
    struct Loader
    {
        std::once_flag once;
        std::thread thread;
        ~Loader()
        {
            // Destroying a thread that is still joinable would terminate the process.
            if (thread.joinable())
                thread.join();
        }
    };
    static Loader loader;
    std::call_once(loader.once, [] { loader.thread = std::thread([] { Backend(); }); });
}

VideoSink::VideoSink() = default;

VideoSink::~VideoSink() { Release(); }

bool VideoSink::Open(const std::string& path, int apiPreference, int fourcc, double fps, cv::Size size, bool colour)
{
    Release();
    if (const CodecBackend* b = Backend())
        writer_ = b->openWriter(path.c_str(), apiPreference, fourcc, fps, size.width, size.height, colour);
    return writer_ != nullptr;
}

bool VideoSink::IsOpened() const { return writer_ != nullptr; }

bool VideoSink::Write(const cv::Mat& frame) { return writer_ && Backend()->write(writer_, &frame); }

bool VideoSink::Release()
{
    void* writer = writer_;
    // Cleared before closing, so a second Release, such as the destructor's, finds nothing to
    // close and returns true.
    writer_ = nullptr;
    return !writer || Backend()->closeWriter(writer);
}

VideoSource::VideoSource() = default;

VideoSource::~VideoSource() { Release(); }

bool VideoSource::Open(const std::string& path, int apiPreference)
{
    Release();
    if (const CodecBackend* b = Backend())
        capture_ = b->openCapture(path.c_str(), apiPreference);
    return capture_ != nullptr;
}

bool VideoSource::IsOpened() const { return capture_ != nullptr; }

bool VideoSource::Read(cv::Mat& frame)
{
    if (!capture_) {
        // Emptied so that the caller cannot take an earlier frame for a new one.
        frame.release();
        return false;
    }
    return Backend()->read(capture_, &frame);
}

double VideoSource::Get(int property) const { return capture_ ? Backend()->get(capture_, property) : 0.0; }

void VideoSource::Release()
{
    if (capture_)
        Backend()->closeCapture(capture_);
    capture_ = nullptr;
}

}  // namespace mediacodecs
