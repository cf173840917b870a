// The codec module: OpenCV's image codecs and video I/O behind plain calls,
// and the video files the recorder writes. No exception leaves it; a
// failure reads as an empty result or false.
#include "CodecBackend.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The file under a video being written: a descriptor of our own, so that
// the path is only ever a file name (FFmpeg would take "name:..." for a
// protocol), every failed write reaches the muxer as it happens (a full
// disk, a file-size limit, a quota, a device gone), and the close syncs the
// data, so that a failure the device reports only then is not lost either.
// Write-back is started every few megabytes as the file grows: the sync at
// the close finds little left to do.
class OutputFile
{
public:
    static OutputFile* Create(const char* path)
    {
        std::unique_ptr<OutputFile> file(new OutputFile);
        file->fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file->fd < 0)
            return nullptr;
        constexpr int kBufferBytes = 1 << 18;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
        if (buffer)
            file->io = avio_alloc_context(buffer, kBufferBytes, 1, file.get(), nullptr, &OutputFile::Write,
                                          &OutputFile::Seek);
        if (!file->io) {
            av_free(buffer);
            return nullptr;
        }
        return file.release();
    }

    ~OutputFile() { Close(); }

    AVIOContext* io = nullptr;

    // Flushes, syncs and closes the file; false when any of it failed or a
    // write failed before.
    bool Close()
    {
        bool ok = true;
        if (io) {
            avio_flush(io);
            ok = io->error >= 0;
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0) {
            // Devices without a cache to sync (/dev/full) refuse the sync.
            if (ok && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
                ok = false;
            if (::close(fd) != 0)
                ok = false;
            fd = -1;
        }
        return ok;
    }

private:
    OutputFile() = default;

    static int Write(void* opaque, uint8_t* data, int size)
    {
        auto* file = static_cast<OutputFile*>(opaque);
        for (int done = 0; done < size;) {
            const ssize_t n = ::write(file->fd, data + done, size_t(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return AVERROR(n < 0 ? errno : EIO);
            done += int(n);
        }
        file->unsynced += size;
        if (file->unsynced >= kWriteBackBytes) {
            ::sync_file_range(file->fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            file->unsynced = 0;
        }
        return size;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence)
    {
        auto* file = static_cast<OutputFile*>(opaque);
        if (whence == AVSEEK_SIZE) {
            struct stat st;
            return ::fstat(file->fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
        }
        const off_t at = ::lseek(file->fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : int64_t(at);
    }

    static constexpr int64_t kWriteBackBytes = int64_t(16) << 20;
    int fd = -1;
    int64_t unsynced = 0;
};

// A video file written through FFmpeg's libraries, as cv::VideoWriter writes
// it (the same containers, codecs, tags, rates and sizes), but with every
// failure of a frame, the file's end or its close reported. Uncompressed
// grey frames go into the file as they are, each frame's bytes its packet:
// cv::VideoWriter hands them to the raw "encoder", which copies every frame
// twice into buffers allocated afresh and freed again (at 2048 x 2048 each
// frame met 8 MB of new pages, and their release stopped every thread of the
// process for the unmapping: 60 ms a frame on a virtual machine, where the
// camera's frames come every 22 ms). Uncompressed colour is YUV 4:2:0
// ("I420"), MPEG-4 and Motion JPEG are encoded at a fixed quality; an odd
// width or height loses its last column or row.
class VideoFileWriter
{
public:
    // Null when the file cannot be made, or when the container or codec is
    // not one of these (`ours` false: another writer may take it).
    static VideoFileWriter* Open(const char* path, int fourcc, double fps, int width, int height, bool colour,
                                 bool& ours)
    {
        ours = false;
        const AVOutputFormat* format = av_guess_format(nullptr, path, nullptr);
        if (!format)
            return nullptr;
        AVCodecID id = AV_CODEC_ID_RAWVIDEO;
        if (fourcc != 0) {
            const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), avformat_get_mov_video_tags(), nullptr};
            id = av_codec_get_id(tags, unsigned(fourcc));
            if (id != AV_CODEC_ID_MPEG4 && id != AV_CODEC_ID_MJPEG)
                return nullptr;
        } else if (std::strcmp(format->name, "avi") != 0) {
            return nullptr;
        }
        ours = true;
        if (!(fps > 0.0) || width < 2 || height < 2)
            return nullptr;
        std::unique_ptr<VideoFileWriter> w(new VideoFileWriter(width, height, colour));
        // The rate as cv::VideoWriter gives it: a whole number over a power
        // of ten within 0.001 of it (MPEG-4 counts time in at most 65535
        // parts of a second).
        long long base = 1;
        while (std::fabs(double(std::llround(fps * base)) / double(base) - fps) > 0.001 && base < 1000000)
            base *= 10;
        AVRational rate{};
        av_reduce(&rate.num, &rate.den, std::max(1LL, std::llround(fps * base)), base,
                  id == AV_CODEC_ID_MPEG4 ? 65535 : INT_MAX);
        w->timeBase = av_inv_q(rate);
        if (avformat_alloc_output_context2(&w->context, format, nullptr, path) < 0 || !w->context)
            return nullptr;
        w->stream = avformat_new_stream(w->context, nullptr);
        w->packet = av_packet_alloc();
        if (!w->stream || !w->packet)
            return nullptr;
        AVCodecParameters* p = w->stream->codecpar;
        AVPixelFormat pixels = AV_PIX_FMT_GRAY8;
        if (id == AV_CODEC_ID_RAWVIDEO) {
            pixels = colour ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_GRAY8;
            p->codec_type = AVMEDIA_TYPE_VIDEO;
            p->codec_id = id;
            p->width = w->width;
            p->height = w->height;
            p->format = pixels;
            p->codec_tag = colour ? MKTAG('I', '4', '2', '0') : MKTAG('Y', '8', '0', '0');
            p->bits_per_coded_sample = colour ? 12 : 8;
            p->bit_rate = int64_t(double(av_image_get_buffer_size(pixels, w->width, w->height, 1)) * 8 * fps);
        } else {
            pixels = id == AV_CODEC_ID_MJPEG ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
            const AVCodec* codec = avcodec_find_encoder(id);
            w->encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (!w->encoder)
                return nullptr;
            AVCodecContext* e = w->encoder;
            e->width = w->width;
            e->height = w->height;
            e->pix_fmt = pixels;
            e->time_base = w->timeBase;
            e->framerate = rate;
            e->gop_size = 12;
            e->max_b_frames = 0;
            e->flags |= AV_CODEC_FLAG_QSCALE;
            e->global_quality = FF_QP2LAMBDA * kQuality;
            if (format->flags & AVFMT_GLOBALHEADER)
                e->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
            if (avcodec_open2(e, codec, nullptr) < 0 || avcodec_parameters_from_context(p, e) < 0)
                return nullptr;
            // The tag asked for where the container knows it for this codec
            // (as cv::VideoWriter writes it), else the container's own.
            p->codec_tag = format->codec_tag && av_codec_get_id(format->codec_tag, unsigned(fourcc)) == id
                               ? unsigned(fourcc)
                               : 0;
        }
        w->stream->time_base = w->timeBase;
        w->stream->avg_frame_rate = rate;
        if (pixels != AV_PIX_FMT_GRAY8 || colour) {
            // Motion JPEG's full-range 4:2:0 is converted to as plain 4:2:0
            // of full range (the other name is one the scaler warns about).
            w->convert = sws_alloc_context();
            w->picture = av_frame_alloc();
            if (!w->convert || !w->picture)
                return nullptr;
            av_opt_set_int(w->convert, "srcw", w->width, 0);
            av_opt_set_int(w->convert, "srch", w->height, 0);
            av_opt_set_int(w->convert, "src_format", colour ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_GRAY8, 0);
            av_opt_set_int(w->convert, "src_range", 1, 0);
            av_opt_set_int(w->convert, "dstw", w->width, 0);
            av_opt_set_int(w->convert, "dsth", w->height, 0);
            av_opt_set_int(w->convert, "dst_format", AV_PIX_FMT_YUV420P, 0);
            av_opt_set_int(w->convert, "dst_range", pixels == AV_PIX_FMT_YUVJ420P ? 1 : 0, 0);
            av_opt_set_int(w->convert, "sws_flags", SWS_BICUBIC, 0);
            if (sws_init_context(w->convert, nullptr, nullptr) < 0)
                return nullptr;
            w->picture->format = pixels;
            w->picture->width = w->width;
            w->picture->height = w->height;
            if (av_frame_get_buffer(w->picture, 0) < 0)
                return nullptr;
        }
        w->file.reset(OutputFile::Create(path));
        if (!w->file)
            return nullptr;
        w->context->pb = w->file->io;
        w->context->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_FLUSH_PACKETS;
        if (avformat_write_header(w->context, nullptr) < 0 || w->file->io->error < 0)
            return nullptr;
        w->headerWritten = true;
        return w.release();
    }

    ~VideoFileWriter()
    {
        Close();
        if (packet) {
            packet->data = nullptr; // a frame's, where the packet held one
            av_packet_free(&packet);
        }
        av_frame_free(&picture);
        sws_freeContext(convert);
        avcodec_free_context(&encoder);
        if (context) {
            context->pb = nullptr; // the file's, closed above
            avformat_free_context(context);
        }
    }

    bool Write(const cv::Mat& frame)
    {
        if (failed || !file)
            return false;
        if (frame.cols != givenWidth || frame.rows != givenHeight || frame.type() != (colour ? CV_8UC3 : CV_8UC1))
            return false;
        const cv::Mat shown = frame(cv::Rect(0, 0, width, height));
        if (!convert) {
            // Grey rows as they are, top row first.
            const cv::Mat* whole = &shown;
            if (!shown.isContinuous()) {
                shown.copyTo(rows); // kept for the next frame
                whole = &rows;
            }
            return SendUncompressed(whole->data, int(whole->total() * whole->elemSize()));
        }
        if (av_frame_make_writable(picture) < 0)
            return Fail();
        const uint8_t* source[] = {shown.data};
        const int step[] = {int(shown.step)};
        sws_scale(convert, source, step, 0, height, picture->data, picture->linesize);
        if (!encoder) {
            // Uncompressed YUV 4:2:0: the planes one after the other.
            const int bytes = av_image_get_buffer_size(AVPixelFormat(picture->format), width, height, 1);
            planes.resize(size_t(bytes));
            if (av_image_copy_to_buffer(planes.data(), bytes, picture->data, picture->linesize,
                                        AVPixelFormat(picture->format), width, height, 1) < 0)
                return Fail();
            return SendUncompressed(planes.data(), bytes);
        }
        picture->pts = next++;
        picture->quality = encoder->global_quality;
        if (avcodec_send_frame(encoder, picture) < 0)
            return Fail();
        return Drain();
    }

    // Ends the file: the encoder's last packets, the container's end, the
    // flush, sync and close of the file. False when any of it or a write
    // before failed; a file that failed gets no end (its writes would fail
    // as well).
    bool Close()
    {
        if (!file)
            return !failed;
        if (!failed && encoder && (avcodec_send_frame(encoder, nullptr) < 0 || !Drain()))
            failed = true;
        if (!failed && headerWritten && av_write_trailer(context) < 0)
            failed = true;
        if (!file->Close())
            failed = true;
        file.reset();
        return !failed;
    }

private:
    VideoFileWriter(int w, int h, bool c)
        : givenWidth(w), givenHeight(h), width(w & ~1), height(h & ~1), colour(c)
    {
    }

    bool Fail()
    {
        failed = true;
        return false;
    }

    // Writes `packet`, its times in the encoder's time base.
    bool Send()
    {
        packet->stream_index = 0;
        av_packet_rescale_ts(packet, timeBase, stream->time_base);
        if (av_write_frame(context, packet) < 0 || context->pb->error < 0)
            return Fail();
        return true;
    }

    // Writes one uncompressed frame's `size` bytes at `data` as the next
    // packet (a packet without a buffer of its own is not copied).
    bool SendUncompressed(uint8_t* data, int size)
    {
        packet->data = data;
        packet->size = size;
        packet->pts = packet->dts = next++;
        packet->duration = 1;
        packet->flags = AV_PKT_FLAG_KEY;
        const bool sent = Send();
        packet->data = nullptr;
        packet->size = 0;
        return sent;
    }

    // Writes the packets the encoder has ready.
    bool Drain()
    {
        for (;;) {
            const int got = avcodec_receive_packet(encoder, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return true;
            if (got < 0)
                return Fail();
            const bool sent = Send();
            av_packet_unref(packet);
            if (!sent)
                return false;
        }
    }

    // MPEG-4 and Motion JPEG quantiser (2 best, 31 worst).
    static constexpr int kQuality = 3;
    AVFormatContext* context = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr; // null: uncompressed
    SwsContext* convert = nullptr;     // null: grey frames as they are
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    std::unique_ptr<OutputFile> file;
    AVRational timeBase{1, 1};
    bool headerWritten = false;
    bool failed = false;
    cv::Mat rows;
    std::vector<uint8_t> planes;
    int64_t next = 0;
    const int givenWidth, givenHeight;
    const int width, height; // even
    const bool colour;
};

// A video writer: ours for the containers and codecs the recorder writes,
// OpenCV's for anything else (which does not report a failed write).
struct Writer
{
    std::unique_ptr<VideoFileWriter> own;
    std::unique_ptr<cv::VideoWriter> other;
};

void* openWriter(const char* path, int api, int fourcc, double fps, int width, int height, bool colour)
{
    auto writer = std::make_unique<Writer>();
    if (api == cv::CAP_ANY || api == cv::CAP_FFMPEG) {
        bool ours = false;
        writer->own.reset(VideoFileWriter::Open(path, fourcc, fps, width, height, colour, ours));
        if (writer->own)
            return writer.release();
        if (ours)
            return nullptr; // OpenCV's writer would fail there without a word
    }
    writer->other = std::make_unique<cv::VideoWriter>();
    try {
        if (writer->other->open(path, api, fourcc, fps, cv::Size(width, height), colour))
            return writer.release();
    } catch (const cv::Exception&) {
    }
    return nullptr;
}

bool write(void* writer, const cv::Mat* frame)
{
    Writer* w = static_cast<Writer*>(writer);
    if (w->own)
        return w->own->Write(*frame);
    try {
        w->other->write(*frame);
        return w->other->isOpened();
    } catch (const cv::Exception&) {
        return false;
    }
}

bool closeWriter(void* writer)
{
    std::unique_ptr<Writer> w(static_cast<Writer*>(writer));
    return !w->own || w->own->Close();
}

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
