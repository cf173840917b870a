// Conversions of capture-pipeline frames: 24-bit pictures, resizing, burnt-in
// text, channel order, scaling, binning and unsharp masking.
#include "FormatBridge.h"
#include "FrameMat.h"
#include "ImageAdjust.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <limits>

namespace formatbridge {

// Wraps the pixels in a matrix without copying them, so the memory must outlive the result and
// writes go straight into the frame. An empty matrix means that the record's geometry cannot be
// used.
cv::Mat FramePixels(const HVCAM_FRAME* frame, unsigned char* pixels)
{
    if (!frame || !pixels || frame->width == 0 || frame->height == 0)
        return cv::Mat();
    if (frame->channels < 1 || frame->channels > 4 || (frame->elementBytes != 1 && frame->elementBytes != 2))
        return cv::Mat();
    // Rows may be padded but not shorter than their samples: 640 pixels of three 16-bit channels
    // need a widthStep of at least 3840.
    const size_t row = size_t(frame->width) * frame->channels * frame->elementBytes;
    if (frame->widthStep < row)
        return cv::Mat();
    const int type = CV_MAKETYPE(frame->elementBytes == 1 ? CV_8U : CV_16U, frame->channels);
    return cv::Mat(frame->height, frame->width, type, pixels, frame->widthStep);
}

} // namespace formatbridge

using namespace formatbridge;

namespace {

// Bits to shift a sample of the frame's depth down to 8 bits.
int ShiftTo8(const HVCAM_FRAME* frame)
{
    if (frame->elementBytes == 1)
        return 0;
    // A 12-bit frame gives a shift of 4; a stated depth outside 9 to 16 counts as 16 and gives 8.
    const int depth = frame->depth > 8 && frame->depth <= 16 ? frame->depth : 16;
    return depth - 8;
}

// Largest sample value for the frame's depth, used as white: 255 for 8-bit samples, 4095 for 12
// bits, 65535 for 16.
double FullScale(const cv::Mat& m, const HVCAM_FRAME* frame)
{
    if (m.depth() == CV_8U)
        return 255.0;
    const int depth = frame->depth > 8 && frame->depth <= 16 ? frame->depth : 16;
    return double((1 << depth) - 1);
}

} // namespace

bool FormatBridge::ConvertFrameTo24BitBuf(const HVCAM_FRAME* frame, unsigned char* out, bool rgbOrder)
{
    const cv::Mat in = BlockPixels(frame);
    if (in.empty() || !out)
        return false;
    cv::Mat eight;
    if (in.depth() == CV_16U) {
        const int shift = ShiftTo8(frame);
        // The division rounds to nearest and saturates: at 12 bits 4095 / 16 is 255.9, which is
        // held at 255.
        in.convertTo(eight, CV_8U, 1.0 / double(1 << shift));
    } else {
        eight = in;
    }
    cv::Mat target(in.rows, in.cols, CV_8UC3, out);
    switch (eight.channels()) {
    // Grey gives three equal samples, so rgbOrder makes no difference.
    case 1: cv::cvtColor(eight, target, cv::COLOR_GRAY2BGR); break;
    case 3:
        if (rgbOrder)
            cv::cvtColor(eight, target, cv::COLOR_BGR2RGB);
        else
            eight.copyTo(target);
        return true;
    case 4: cv::cvtColor(eight, target, rgbOrder ? cv::COLOR_BGRA2RGB : cv::COLOR_BGRA2BGR); return true;
    default: return false;
    }
    return true;
}

bool FormatBridge::ConvertImage(const QImage& image, unsigned char* block)
{
    if (image.isNull() || !block)
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    HVCAM_FRAME record;
    // Working on a copy keeps the fields that are not set below. headerSize comes from here too,
    // so the block must already hold a valid record.
    std::memcpy(&record, block, sizeof record);
    // Width and height are stored in 16 bits; the check comes before anything in the block is
    // changed.
    if (rgb.width() > 65535 || rgb.height() > 65535)
        return false;
    record.width = quint16(rgb.width());
    record.height = quint16(rgb.height());
    record.channels = 3;
    record.elementBytes = 1;
    record.depth = 8;
    record.widthStep = quint32(rgb.width()) * 3;
    record.imageSize = record.widthStep * record.height;
    unsigned char* pixels = block + record.headerSize;
    // Goes row by row because Qt pads its rows to four bytes while the block's are packed: 5
    // pixels take 16 bytes there and 15 here.
    for (int y = 0; y < rgb.height(); ++y) {
        const cv::Mat src(1, rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constScanLine(y)));
        cv::Mat dst(1, rgb.width(), CV_8UC3, pixels + size_t(y) * record.widthStep);
        cv::cvtColor(src, dst, cv::COLOR_RGB2BGR);
    }
    std::memcpy(block, &record, sizeof record);
    return true;
}

unsigned char* FormatBridge::ResizeImage(const HVCAM_FRAME* frame, int width, int height)
{
    const cv::Mat in = BlockPixels(frame);
    if (in.empty() || width < 1 || height < 1 || width > 65535 || height > 65535)
        return nullptr;
    HVCAM_FRAME record;
    // The new record starts from the one stored in the block, not from the caller's struct.
    std::memcpy(&record, frame->buffer, sizeof record);
    record.width = quint16(width);
    record.height = quint16(height);
    record.widthStep = quint32(width) * record.channels * record.elementBytes;
    record.imageSize = record.widthStep * quint32(height);
    const size_t header = frame->headerSize;
    auto* block = new (std::nothrow) unsigned char[header + record.imageSize];
    if (!block)
        return nullptr;
    std::memcpy(block, frame->buffer, header); // the whole record, camera bytes included
    record.buffer = block;
    // Must follow the header copy, which would otherwise put the old geometry and buffer pointer
    // back.
    std::memcpy(block, &record, sizeof record);
    // Already has the target size and type, so resize writes into the block instead of allocating.
    cv::Mat out(height, width, in.type(), block + header, record.widthStep);
    cv::resize(in, out, out.size(), 0, 0, cv::INTER_LINEAR);
    return block;
}

void FormatBridge::PutTextHVImg(HVCAM_FRAME* frame, const QString& text)
{
    cv::Mat pixels = BlockPixels(frame);
    if (pixels.empty() || text.isEmpty())
        return;
    // Text grows with the frame: 1600 columns give scale 1 and thickness 2, while 640 or fewer
    // stay at 0.4 and thickness 1.
    const double scale = std::max(0.4, pixels.cols / 1600.0);
    const int thickness = std::max(1, int(scale * 2));
    int baseline = 0;
    const std::string t = text.toStdString();
    const cv::Size size = cv::getTextSize(t, cv::FONT_HERSHEY_SIMPLEX, scale, thickness, &baseline);
    // putText places the baseline, not the top edge, at the origin, so the text height is added to
    // the margin.
    const cv::Point origin(std::max(2, pixels.cols / 100), std::max(2, pixels.rows / 100) + size.height);
    const double full = FullScale(pixels, frame);
    // A black copy two pixels thicker goes first and leaves an outline, which keeps the white text
    // readable on bright pixels.
    cv::putText(pixels, t, origin, cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar::all(0), thickness + 2,
                cv::LINE_AA);
    cv::putText(pixels, t, origin, cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar::all(full), thickness,
                cv::LINE_AA);
}

bool FormatBridge::ConvertBGR2RGB(const HVCAM_FRAME* frame, unsigned char* block)
{
    if (!frame || !block)
        return false;
    // The buffer points at the pixels here, hence FramePixels instead of BlockPixels. Frames with
    // fewer than three channels have no order to exchange and are refused before the block is
    // touched.
    const cv::Mat in = FramePixels(frame, frame->buffer);
    if (in.empty() || in.channels() < 3)
        return false;
    HVCAM_FRAME record = *frame;
    record.buffer = block + frame->headerSize;
    std::memcpy(block, &record, sizeof record);
    cv::Mat out(in.rows, in.cols, in.type(), record.buffer, frame->widthStep);
    cv::cvtColor(in, out, in.channels() == 4 ? cv::COLOR_BGRA2RGBA : cv::COLOR_BGR2RGB);
    return true;
}

void FormatBridge::FrameScale(HVCAM_FRAME* frame, double factor)
{
    cv::Mat pixels = BlockPixels(frame);
    if (pixels.empty())
        return;
    // The limit is that of the sample type, not of the frame's depth: 3000 x 2 in a 12-bit frame
    // becomes 6000.
    pixels.convertTo(pixels, pixels.type(), factor); // saturate_cast per sample
}

bool FormatBridge::ImageAnyBin(const HVCAM_FRAME* frame, int h, int v, int outWidth, int outHeight,
                               quint32* samples)
{
    const cv::Mat in = BlockPixels(frame);
    // The products are formed in 64 bits so that large arguments cannot overflow. Bins need not
    // cover the frame: with h 3 and outWidth 333, column 999 of 1000 is left out.
    if (in.empty() || !samples || h < 1 || v < 1 || outWidth < 1 || outHeight < 1 ||
        qint64(outWidth) * h > in.cols || qint64(outHeight) * v > in.rows)
        return false;
    const int channels = in.channels();
    std::fill(samples, samples + size_t(outWidth) * outHeight * channels, 0u);
    for (int y = 0; y < outHeight * v; ++y) {
        // Integer division picks the bin: with v 3, rows 6 to 8 all add to output row 2.
        quint32* out = samples + size_t(y / v) * outWidth * channels;
        for (int x = 0; x < outWidth * h; ++x)
            for (int c = 0; c < channels; ++c) {
                const quint32 s = in.depth() == CV_8U ? in.ptr<uint8_t>(y)[x * channels + c]
                                                      : in.ptr<uint16_t>(y)[x * channels + c];
                out[size_t(x / h) * channels + c] += s;
            }
    }
    return true;
}

// Sharpens in place by adding back the difference between the frame and a blurred copy. Only
// samples that differ from the blur by more than threshold change, which spares faint noise.
void ImageAdjust::SharpUSM(HVCAM_FRAME* frame, int threshold, float amount, double radius)
{
    cv::Mat pixels = BlockPixels(frame);
    if (pixels.empty() || amount == 0.0f)
        return;
    cv::Mat source, blurred;
    // Floating point keeps the negative differences, which unsigned samples would cut to 0.
    pixels.convertTo(source, CV_32F);
    // The empty size lets OpenCV derive the kernel from sigma, a third of the radius; the floor of
    // 0.1 keeps sigma positive.
    cv::GaussianBlur(source, blurred, cv::Size(), std::max(0.1, radius / 3.0));
    cv::Mat detail = source - blurred;
    cv::Mat mask = cv::abs(detail) > double(threshold);
    cv::Mat sharpened = source + detail * double(amount);
    // With threshold 10 and amount 0.5, a sample of 120 over a blur of 100 becomes 130, while 105
    // stays 105.
    sharpened.copyTo(source, mask);
    source.convertTo(pixels, pixels.type()); // saturating
}
