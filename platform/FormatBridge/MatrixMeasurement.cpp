// Histograms, region statistics, profiles and pixel read-out on matrices.
#include "FormatBridge.h"

#include <QRect>
#include <QRectF>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The measured value of one pixel: grey or one plane, as an integer. Every
// depth gives its own values, also beyond 16 bits and below zero (a spectrum
// binned over many rows, a background-subtracted one); floating-point samples
// are cut to whole numbers within the int range, and NaN reads 0.
class SampleReader
{
public:
    // Keeps a reference to the matrix, not a copy, so the matrix must outlive the reader.
    SampleReader(const cv::Mat& image, int channel) : image_(image)
    {
        channels_ = image.channels();
        // Channels 1 to 3 pick planes 0 to 2 in an image of three or more channels. Another
        // number, 0 included, leaves plane_ at -1, which makes At() return the weighted grey, or
        // plane 0 of a two-channel image.
        plane_ = channels_ >= 3 && channel >= 1 && channel <= 3 ? channel - 1 : -1;
    }

    int At(int x, int y) const
    {
        if (channels_ == 1)
            return Sample(x, y, 0);
        if (plane_ >= 0)
            return Sample(x, y, plane_);
        if (channels_ >= 3) { // blue, green, red; weights that add up to 128
            // The products need 64 bits, since 75 times a 32-bit sample does not fit an int. Blue
            // 100, green 150 and red 200 give 1500 + 11250 + 7600 = 20350, and 20350 / 128 is cut
            // to 158.
            const qint64 sum = 15 * qint64(Sample(x, y, 0)) + 75 * qint64(Sample(x, y, 1)) +
                               38 * qint64(Sample(x, y, 2));
            return int(sum >= 0 ? sum / 128 : -((-sum + 127) / 128)); // rounded down, as a shift would
        }
        return Sample(x, y, 0);
    }

private:
    static int FromReal(double v)
    {
        // Infinities read 0 as well as NaN; they are not clamped to the ends of the int range.
        if (!std::isfinite(v))
            return 0;
        return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
    }

    int Sample(int x, int y, int c) const
    {
        const uchar* row = image_.ptr(y);
        switch (image_.depth()) {
        case CV_8U:
            return row[x * channels_ + c];
        case CV_16U:
            return reinterpret_cast<const quint16*>(row)[x * channels_ + c];
        case CV_16S:
            return reinterpret_cast<const qint16*>(row)[x * channels_ + c];
        case CV_32S:
            return reinterpret_cast<const qint32*>(row)[x * channels_ + c];
        case CV_32F:
            return FromReal(reinterpret_cast<const float*>(row)[x * channels_ + c]);
        case CV_64F:
            return FromReal(reinterpret_cast<const double*>(row)[x * channels_ + c]);
        default:
            return 0;
        }
    }

    const cv::Mat& image_;
    int channels_ = 1;
    int plane_ = -1;
};

// Gives the stored sample of one channel without the cutting that SampleReader does, so fractions
// of floating-point images survive. A double holds each 32-bit integer exactly.
double ChannelValue(const cv::Mat& image, int x, int y, int c)
{
    switch (image.depth()) {
    case CV_8U:
        return image.ptr<uchar>(y)[x * image.channels() + c];
    case CV_16U:
        return image.ptr<quint16>(y)[x * image.channels() + c];
    case CV_16S:
        return image.ptr<qint16>(y)[x * image.channels() + c];
    case CV_32S:
        return image.ptr<qint32>(y)[x * image.channels() + c];
    case CV_32F:
        return image.ptr<float>(y)[x * image.channels() + c];
    case CV_64F:
        return image.ptr<double>(y)[x * image.channels() + c];
    default:
        return 0.0;
    }
}

bool Usable(const cv::Mat& image)
{
    // Signed 8-bit images are turned away here because the sample switches above have no case for
    // them and would read 0 everywhere.
    return !image.empty() && image.dims == 2 && image.depth() != CV_8S;
}

} // namespace

// Adds to the counts already in `histogram`, so the caller clears it first and provides 256
// entries for 8-bit images or 65536 for others. The reported min and max are the clamped values: a
// sample of -20 counts in bin 0 and gives a min of 0. They stay untouched when the result is
// false.
bool FormatBridge::CalculateHistogram(const cv::Mat& image, int* histogram, int& min, int& max, int channel)
{
    if (!Usable(image) || !histogram)
        return false;
    // 256 bins for 8-bit samples, 65536 for every deeper kind: values
    // beyond them count in the end bins.
    const int top = image.depth() == CV_8U ? 255 : 65535;
    const SampleReader reader(image, channel);
    int lo = top;
    int hi = 0;
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            const int v = std::clamp(reader.At(x, y), 0, top);
            ++histogram[v];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    min = lo;
    max = hi;
    return true;
}

bool FormatBridge::CalculateRoiInfo(const cv::Mat& image, const QRectF& rect, int& min, int& max, double& mean,
                                    double& stdDev, int& count, int channel)
{
    // The results are cleared before the checks, so a failed call leaves zeros and not old values.
    min = max = count = 0;
    mean = stdDev = 0.0;
    if (!Usable(image))
        return false;
    // The rectangle is rounded to whole pixels and cut to the image. An area left empty must stop
    // here, as the mean divides by its pixel count.
    const QRect area = rect.toRect().intersected(QRect(0, 0, image.cols, image.rows));
    if (area.isEmpty())
        return false;
    const SampleReader reader(image, channel);
    int lo = std::numeric_limits<int>::max();
    int hi = std::numeric_limits<int>::min();
    double sum = 0.0;
    double squares = 0.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int v = reader.At(x, y);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
            squares += double(v) * v;
        }
    }
    count = area.width() * area.height();
    min = lo;
    max = hi;
    mean = sum / count;
    // Mean of the squares minus square of the mean: 2, 4, 4, 6 give 18 - 16 = 2, so about 1.41.
    // Rounding can push a flat region's difference slightly below zero, and the max keeps sqrt
    // from returning NaN.
    stdDev = std::sqrt(std::max(0.0, squares / count - mean * mean));
    return true;
}

// Counts the values from min to max, both included, in `count` equal bins. The array comes from
// new[] and the caller frees it with delete[]. A rectangle wholly outside the image gives bins of
// zeros, while unusable arguments give null.
double* FormatBridge::CalculateROIHistogramData(const cv::Mat& image, const QRect& rect, int min, int max,
                                                int channel, int count)
{
    if (!Usable(image) || count <= 0 || max < min)
        return nullptr;
    const QRect area = rect.intersected(QRect(0, 0, image.cols, image.rows));
    auto* bins = new double[size_t(count)]();
    if (area.isEmpty())
        return bins;
    const SampleReader reader(image, channel);
    // Whole numbers throughout: the span of an int range needs 33 bits, and
    // an offset (below 2^32) times an int count stays below 2^63.
    const qint64 span = qint64(max) - min + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int v = reader.At(x, y);
            if (v < min || v > max)
                continue;
            // With min 100, max 199 and 10 bins the span is 100, so 155 falls in bin 55 * 10 / 100
            // = 5 and 199 in bin 9. The offset stays below the span, which keeps the index below
            // count.
            bins[(qint64(v) - min) * count / span] += 1.0;
        }
    }
    return bins;
}

int FormatBridge::RoiHistogramBinCount(int min, int max)
{
    if (max < min)
        return 0;
    // One bin per whole value up to the limit: 10 to 12 gives 3. More bins than values would leave
    // some of them empty at all times.
    return int(std::min<qint64>(qint64(max) - min + 1, kRoiHistogramBins));
}

// Returns one value per point, in the order of the points, in a new[] array that the caller frees.
// A point outside the image keeps 0, so that index i still belongs to point i.
double* FormatBridge::CalculateGrayListOnLine(const cv::Mat& image, const QVector<QPoint>& points)
{
    if (!Usable(image) || points.isEmpty())
        return nullptr;
    const SampleReader reader(image, 0);
    auto* values = new double[size_t(points.size())]();
    for (int i = 0; i < points.size(); ++i) {
        const QPoint& p = points[i];
        if (p.x() >= 0 && p.y() >= 0 && p.x() < image.cols && p.y() < image.rows)
            values[i] = reader.At(p.x(), p.y());
    }
    return values;
}

// Averages each column x0 to x1 over rows y0 to y1, all ends included, into a new[] array of x1 -
// x0 + 1 values that the caller frees. Columns outside the image stay 0.
double* FormatBridge::CalculateGrayListOnRect(const cv::Mat& image, int x0, int x1, int y0, int y1)
{
    if (!Usable(image) || x1 < x0 || y1 < y0)
        return nullptr;
    const SampleReader reader(image, 0);
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, image.rows - 1);
    auto* values = new double[size_t(x1 - x0 + 1)]();
    for (int x = x0; x <= x1; ++x) {
        if (x < 0 || x >= image.cols || bottom < top)
            continue;
        double sum = 0.0;
        for (int y = top; y <= bottom; ++y)
            sum += reader.At(x, y);
        // Divides by the rows inside the image only: y0 = -2 and y1 = 3 read rows 0 to 3 and
        // divide by 4.
        values[x - x0] = sum / (bottom - top + 1);
    }
    return values;
}

QVector<double> FormatBridge::GetPixel(const cv::Mat& image, int x, int y)
{
    QVector<double> values;
    if (!Usable(image) || x < 0 || y < 0 || x >= image.cols || y >= image.rows)
        return values;
    // Colour is stored blue first and returned red first; a fourth channel is left out. One or two
    // channels come in stored order.
    if (image.channels() >= 3) {
        for (int c : {2, 1, 0})
            values << ChannelValue(image, x, y, c);
    } else {
        for (int c = 0; c < image.channels(); ++c)
            values << ChannelValue(image, x, y, c);
    }
    return values;
}
