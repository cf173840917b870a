// The codec module: OpenCV's image codecs and video I/O behind plain calls.
// No exception leaves it; a failure reads as an empty result.
#include "CodecBackend.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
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

// Uncompressed 8-bit grey frames into an AVI file: each frame's bytes are
// written as its packet as they are. cv::VideoWriter hands them to the raw
// "encoder", which copies every frame twice into buffers allocated afresh
// and freed again (a frame of the codec's own, then the packet): at 2048 x
// 2048 each frame met 8 MB of new pages, and their release stopped every
// thread of the process for the unmapping (60 ms a frame on a virtual
// machine, where the camera's frames come every 22 ms). The file is the one
// OpenCV writes: "Y800" grey rows, top row first, at the same rate.
class RawAviWriter
{
public:
    static RawAviWriter* Open(const char* path, double fps, int width, int height, bool colour)
    {
        // Grey frames of an even size only: OpenCV turns colour into YUV 4:2:0
        // and cuts an odd width or height, and those files stay as they were.
        const AVOutputFormat* format = av_guess_format(nullptr, path, nullptr);
        if (!format || std::strcmp(format->name, "avi") != 0 || colour || width <= 0 || height <= 0 || width % 2 ||
            height % 2 || !(fps > 0.0))
            return nullptr;
        std::unique_ptr<RawAviWriter> writer(new RawAviWriter(width, height));
        if (avformat_alloc_output_context2(&writer->context, format, nullptr, path) < 0 || !writer->context)
            return nullptr;
        AVStream* stream = avformat_new_stream(writer->context, nullptr);
        writer->packet = av_packet_alloc();
        if (!stream || !writer->packet)
            return nullptr;
        AVCodecParameters* p = stream->codecpar;
        p->codec_type = AVMEDIA_TYPE_VIDEO;
        p->codec_id = AV_CODEC_ID_RAWVIDEO;
        p->width = width;
        p->height = height;
        p->format = AV_PIX_FMT_GRAY8;
        p->codec_tag = MKTAG('Y', '8', '0', '0');
        p->bits_per_coded_sample = 8;
        p->bit_rate = int64_t(double(width) * height * 8 * fps); // the header's bytes a second
        // The rate as cv::VideoWriter gives it: a whole number over a power
        // of ten within 0.001 of it.
        long long base = 1;
        while (std::fabs(double(std::llround(fps * base)) / double(base) - fps) > 0.001 && base < 1000000)
            base *= 10;
        const long long rate = std::max(1LL, std::llround(fps * base));
        const long long common = std::gcd(rate, base);
        stream->time_base = AVRational{int(base / common), int(rate / common)};
        stream->avg_frame_rate = AVRational{int(rate / common), int(base / common)};
        if (avio_open(&writer->context->pb, path, AVIO_FLAG_WRITE) < 0)
            return nullptr;
        if (avformat_write_header(writer->context, nullptr) < 0)
            return nullptr;
        writer->headerWritten = true;
        return writer.release();
    }

    ~RawAviWriter()
    {
        if (context) {
            if (headerWritten)
                av_write_trailer(context);
            if (context->pb)
                avio_closep(&context->pb);
            avformat_free_context(context);
        }
        if (packet) {
            packet->data = nullptr; // the frame's, not the packet's
            av_packet_free(&packet);
        }
    }

    void Write(const cv::Mat& frame)
    {
        if (frame.cols != width || frame.rows != height || frame.type() != CV_8UC1)
            return;
        const cv::Mat* whole = &frame;
        if (!frame.isContinuous()) {
            frame.copyTo(rows); // kept for the next frame
            whole = &rows;
        }
        packet->data = whole->data;
        packet->size = int(whole->total() * whole->elemSize());
        packet->stream_index = 0;
        packet->pts = packet->dts = next++;
        packet->duration = 1;
        packet->flags = AV_PKT_FLAG_KEY;
        av_write_frame(context, packet); // a packet without a buffer of its own is not copied
        packet->data = nullptr;
        packet->size = 0;
    }

private:
    RawAviWriter(int w, int h) : width(w), height(h) {}
    AVFormatContext* context = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    cv::Mat rows;
    int64_t next = 0;
    const int width, height;
};

// A video writer: the raw AVI writer for uncompressed grey frames into an
// AVI file, OpenCV's for everything else.
struct Writer
{
    std::unique_ptr<RawAviWriter> raw;
    std::unique_ptr<cv::VideoWriter> other;
};

void* openWriter(const char* path, int api, int fourcc, double fps, int width, int height, bool colour)
{
    auto writer = std::make_unique<Writer>();
    if (fourcc == 0 && (api == cv::CAP_ANY || api == cv::CAP_FFMPEG)) {
        writer->raw.reset(RawAviWriter::Open(path, fps, width, height, colour));
        if (writer->raw)
            return writer.release();
    }
    writer->other = std::make_unique<cv::VideoWriter>();
    try {
        if (writer->other->open(path, api, fourcc, fps, cv::Size(width, height), colour))
            return writer.release();
    } catch (const cv::Exception&) {
    }
    return nullptr;
}

void write(void* writer, const cv::Mat* frame)
{
    Writer* w = static_cast<Writer*>(writer);
    if (w->raw) {
        w->raw->Write(*frame);
        return;
    }
    try {
        w->other->write(*frame);
    } catch (const cv::Exception&) {
    }
}

void closeWriter(void* writer) { delete static_cast<Writer*>(writer); }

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
