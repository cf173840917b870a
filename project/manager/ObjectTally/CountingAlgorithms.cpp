// Thresholding, colour planes, hole filling and object measurement.
#include "CountingAlgorithms.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

namespace counting {

bool OtsuLevel(const cv::Mat& grey, int& level)
{
    if (grey.empty() || grey.type() != CV_8UC1)
        return false;
    long long counts[256] = {};
    for (int y = 0; y < grey.rows; ++y) {
        const uchar* row = grey.ptr<uchar>(y);
        for (int x = 0; x < grey.cols; ++x)
            ++counts[row[x]];
    }
    const float total = float(grey.rows) * float(grey.cols);
    float p[256];
    for (int k = 0; k < 256; ++k)
        p[k] = float(counts[k]) / total;
    // Class sums above each level, summed from the top as the definition reads.
    float upperWeight[257] = {};
    float upperMoment[257] = {};
    for (int k = 255; k >= 0; --k) {
        upperWeight[k] = upperWeight[k + 1] + p[k];
        upperMoment[k] = upperMoment[k + 1] + float(k) * p[k];
    }
    float w0 = 0.0f;
    float moment0 = 0.0f;
    float best = 0.0f;
    bool found = false;
    for (int t = 0; t < 256; ++t) {
        w0 += p[t];
        moment0 += float(t) * p[t];
        const float w1 = upperWeight[t + 1];
        const float m0 = moment0 / w0;
        const float m1 = upperMoment[t + 1] / w1;
        const float v = w0 * w1 * (m0 - m1) * (m0 - m1);
        if (v > best) { // NaN never compares greater
            best = v;
            level = t;
            found = true;
        }
    }
    return found;
}

bool ConvertBgrToHsi(const cv::Mat& bgr, cv::Mat& hue, cv::Mat& saturation, cv::Mat& intensity)
{
    if (bgr.empty() || bgr.type() != CV_8UC3)
        return false;
    cv::Mat h(bgr.size(), CV_8UC1), s(bgr.size(), CV_8UC1), i(bgr.size(), CV_8UC1);
    const float twoPi = 2.0f * float(M_PI);
    int rows = bgr.rows;
    int cols = bgr.cols;
    if (bgr.isContinuous() && h.isContinuous()) {
        cols *= rows;
        rows = 1;
    }
    for (int y = 0; y < rows; ++y) {
        const uchar* in = bgr.ptr<uchar>(y);
        uchar* ho = h.ptr<uchar>(y);
        uchar* so = s.ptr<uchar>(y);
        uchar* io = i.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x) {
            const float b = in[3 * x] / 255.0f;
            const float g = in[3 * x + 1] / 255.0f;
            const float r = in[3 * x + 2] / 255.0f;
            const float n = ((r - g) + (r - b)) / 2.0f;
            const float d = std::sqrt((r - g) * (r - g) + (r - b) * (g - b));
            float hv = 0.0f;
            if (d != 0.0f) {
                const float theta = std::acos(std::max(-1.0f, std::min(1.0f, n / d)));
                hv = b <= g ? theta / twoPi : (twoPi - theta) / twoPi;
            }
            const float sum = r + g + b;
            const float sv = sum == 0.0f ? 0.0f : 1.0f - 3.0f * std::min(r, std::min(g, b)) / sum;
            const float iv = sum / 3.0f;
            ho[x] = uchar(int(hv * 255.0f));
            so[x] = uchar(int(sv * 255.0f));
            io[x] = uchar(int(iv * 255.0f));
        }
    }
    hue = h;
    saturation = s;
    intensity = i;
    return true;
}

int FillObjectHoles(const cv::Mat& mask, cv::Mat& dst)
{
    if (mask.empty())
        return 1;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::Mat closed;
    cv::dilate(mask, closed, kernel);
    cv::erode(closed, closed, kernel);
    cv::Mat canvas = cv::Mat::zeros(mask.rows + 2, mask.cols + 2, CV_8UC1);
    closed.copyTo(canvas(cv::Rect(1, 1, mask.cols, mask.rows)));
    cv::floodFill(canvas, cv::Point(0, 0), cv::Scalar(255), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
    cv::Mat holes;
    cv::bitwise_not(canvas(cv::Rect(1, 1, mask.cols, mask.rows)), holes);
    cv::bitwise_or(holes, closed, dst);
    return 0;
}

namespace {

// Every point of an outline that findContours simplified (straight runs
// reduced to their ends): the runs between the points kept are walked
// pixel by pixel again, which gives the outline without simplification.
std::vector<cv::Point> FullChain(const std::vector<cv::Point>& simplified)
{
    std::vector<cv::Point> chain;
    const size_t n = simplified.size();
    if (n < 2)
        return simplified;
    for (size_t i = 0; i < n; ++i) {
        cv::Point at = simplified[i];
        const cv::Point to = simplified[(i + 1) % n];
        // The bound only guards against a malformed outline.
        for (int guard = 0; at != to && guard < 1 << 20; ++guard) {
            chain.push_back(at);
            at.x += (to.x > at.x) - (to.x < at.x);
            at.y += (to.y > at.y) - (to.y < at.y);
        }
    }
    return chain;
}

// The ellipse of the same area moments as the outline's polygon: its centre
// and the full axes 4 sqrt(lambda) of the moments' covariance, neither axis
// longer than `longest`. False for an outline without area.
bool MomentEllipse(const std::vector<cv::Point>& outline, double longest, cv::RotatedRect& ellipse)
{
    const cv::Moments m = cv::moments(outline);
    if (!(std::fabs(m.m00) > 0.0))
        return false;
    const double a = m.mu20 / m.m00;
    const double b = m.mu11 / m.m00;
    const double c = m.mu02 / m.m00;
    const double spread = std::sqrt((a - c) * (a - c) / 4.0 + b * b);
    const double larger = (a + c) / 2.0 + spread;
    const double smaller = std::max(0.0, (a + c) / 2.0 - spread);
    ellipse.center = cv::Point2f(float(m.m10 / m.m00), float(m.m01 / m.m00));
    ellipse.size = cv::Size2f(float(std::min(4.0 * std::sqrt(smaller), longest)),
                              float(std::min(4.0 * std::sqrt(larger), longest)));
    ellipse.angle = 0.0f;
    return true;
}

// True when a fitted ellipse describes the object in `box` whose filled
// pixels have their centroid at `centroid`: finite, at least a pixel wide
// (an object of pixels is), neither axis longer than the box's diagonal, its
// centre within the box and within a quarter of the diagonal (a pixel at
// least) of the centroid. A fit to a handful of nearly collinear outline
// points, or to an outline that a region's edge cut straight, can be an
// ellipse of thousands of pixels centred far off the object, one without
// width, or one centred at a corner of a thin stroke.
bool DescribesObject(const cv::RotatedRect& ellipse, const cv::Rect& box, double diagonal, cv::Point2d centroid)
{
    const double longer = std::max(ellipse.size.width, ellipse.size.height);
    const double shorter = std::min(ellipse.size.width, ellipse.size.height);
    const double x = ellipse.center.x;
    const double y = ellipse.center.y;
    return std::isfinite(longer) && std::isfinite(x) && std::isfinite(y) && shorter >= 1.0 && longer <= diagonal &&
           x >= box.x && x <= box.x + box.width - 1 && y >= box.y && y <= box.y + box.height - 1 &&
           std::hypot(x - centroid.x, y - centroid.y) <= std::max(1.0, 0.25 * diagonal);
}

void MeasureOne(const cv::Mat& grey, const std::vector<cv::Point>& contour, parResult& result)
{
    result.roundness = 0.0;
    const float p = float(result.perimeter);
    const double roundness = 4.0 * M_PI * result.area / double(p * p);
    result.roundness = roundness >= 1.0 ? 1.0 : roundness;
    result.direction = cv::minAreaRect(contour).angle;
    const cv::Rect r = cv::boundingRect(contour);
    // Centre and axes come from the ellipse fitted to the contour when it
    // has 7 points or more, else to every point of the outline (an object
    // bounded by a few straight runs, a small blob) when it has 5 or more;
    // where that fit does not describe the object, and for outlines of
    // fewer points, from the ellipse of the outline's moments. No axis is
    // longer than the diagonal of the object's bounding box.
    const double diagonal = std::hypot(double(r.width), double(r.height));
    // Made from a scalar, not by Mat::zeros: zeros() returns a matrix
    // expression whose operations object OpenCV makes on first use and then
    // reads without a lock, so that helper threads of the first count in a
    // process would race with its making.
    cv::Mat inside(r.size(), CV_8UC1, cv::Scalar(0));
    const std::vector<std::vector<cv::Point>> one{contour};
    cv::drawContours(inside, one, 0, cv::Scalar(255), cv::FILLED, cv::LINE_8, cv::noArray(), INT_MAX, -r.tl());
    const cv::Moments pixels = cv::moments(inside, true);
    const cv::Point2d centroid = pixels.m00 > 0.0 ? cv::Point2d(r.x + pixels.m10 / pixels.m00, r.y + pixels.m01 / pixels.m00)
                                                  : cv::Point2d(r.x, r.y);
    cv::RotatedRect ellipse;
    bool fitted = false;
    if (contour.size() >= 7) {
        ellipse = cv::fitEllipse(contour);
        fitted = DescribesObject(ellipse, r, diagonal, centroid);
    } else {
        const std::vector<cv::Point> outline = FullChain(contour);
        if (outline.size() >= 5) {
            ellipse = cv::fitEllipse(outline);
            fitted = DescribesObject(ellipse, r, diagonal, centroid);
        }
    }
    if (!fitted)
        fitted = MomentEllipse(contour, diagonal, ellipse);
    if (fitted) {
        result.centerX = ellipse.center.x;
        result.centerY = ellipse.center.y;
        result.longAxis = std::max(ellipse.size.width, ellipse.size.height);
        result.shortAxis = std::min(ellipse.size.width, ellipse.size.height);
        result.diameter = (result.longAxis + result.shortAxis) / 2.0f;
    }
    long long sum = 0;
    long long count = 0;
    int largest = 0;
    int smallest = 255;
    for (int y = 0; y < r.height; ++y) {
        const uchar* m = inside.ptr<uchar>(y);
        const uchar* g = grey.ptr<uchar>(r.y + y) + r.x;
        for (int x = 0; x < r.width; ++x) {
            if (!m[x])
                continue;
            sum += g[x];
            ++count;
            largest = std::max(largest, int(g[x]));
            smallest = std::min(smallest, int(g[x]));
        }
    }
    // Saturate instead of wrapping for objects of many millions of pixels.
    result.integral = int(std::min<long long>(sum, INT_MAX));
    result.maxGray = largest;
    result.minGray = smallest;
    if (count > 0) {
        result.meanGray = double(sum) / double(count);
        double squares = 0.0;
        for (int y = 0; y < r.height; ++y) {
            const uchar* m = inside.ptr<uchar>(y);
            const uchar* g = grey.ptr<uchar>(r.y + y) + r.x;
            for (int x = 0; x < r.width; ++x) {
                if (m[x]) {
                    const double d = g[x] - result.meanGray;
                    squares += d * d;
                }
            }
        }
        result.stdDev = std::sqrt(squares / double(count));
    }
}

} // namespace

namespace {

// Runs body(i) for every i below `count`, spread over the cores this
// process may use: the calling thread and helper threads take the indices
// in small blocks. Each i must touch only its own data. The first exception
// stops the others and is thrown again here.
template <typename Body>
void ForEachIndex(size_t count, const Body& body)
{
    constexpr size_t block = 32;
    const size_t blocks = (count + block - 1) / block;
    if (blocks == 0)
        return;
    const size_t helpers = std::min(blocks, size_t(std::max(1, cv::getNumberOfCPUs()))) - 1;
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (size_t b = next++; b < blocks; b = next++)
                for (size_t i = b * block; i < std::min(count, (b + 1) * block); ++i)
                    body(i);
        } catch (...) {
            next = blocks;
            const std::lock_guard<std::mutex> guard(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

// True when rows 0 and 1, the last two rows, columns 0 and 1 and the last
// two columns of the mask hold only 0.
bool FrameIsClear(const cv::Mat& mask, int frame)
{
    const cv::Rect bands[] = {{0, 0, mask.cols, frame},
                              {0, mask.rows - frame, mask.cols, frame},
                              {0, 0, frame, mask.rows},
                              {mask.cols - frame, 0, frame, mask.rows}};
    for (const cv::Rect& band : bands)
        if (cv::countNonZero(mask(band)) != 0)
            return false;
    return true;
}

} // namespace

int MeasureObjectContours(const cv::Mat& image, const cv::Mat& mask, std::vector<std::vector<cv::Point>>& contours,
                          std::vector<parResult>& results)
{
    if (image.empty() || mask.empty())
        return 1;
    // Both are only read: the grey image and the mask are copied only where
    // they have to change.
    cv::Mat grey;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    else
        grey = image;
    if (grey.depth() != CV_8U)
        grey.convertTo(grey, CV_8U);
    if (mask.type() != CV_8UC1 || mask.size() != grey.size())
        return 1;
    const int frame = std::min({2, mask.rows, mask.cols});
    cv::Mat cleared = mask;
    if (!FrameIsClear(mask, frame)) {
        cleared = mask.clone();
        cleared.rowRange(0, frame).setTo(0);
        cleared.rowRange(cleared.rows - frame, cleared.rows).setTo(0);
        cleared.colRange(0, frame).setTo(0);
        cleared.colRange(cleared.cols - frame, cleared.cols).setTo(0);
    }
    std::vector<std::vector<cv::Point>> found;
    cv::findContours(cleared, found, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    // Objects are measured in parallel, each into its own slot; the order of
    // the lists stays OpenCV's.
    std::vector<parResult> measured(found.size());
    std::vector<char> kept(found.size(), 0);
    ForEachIndex(found.size(), [&](size_t i) {
        parResult& result = measured[i];
        result.perimeter = cv::arcLength(found[i], true);
        result.area = std::fabs(cv::contourArea(found[i]));
        if (!(result.perimeter > 0.0) || !(result.area > 0.0))
            return;
        MeasureOne(grey, found[i], result);
        kept[i] = 1;
    });
    const size_t count = size_t(std::count(kept.begin(), kept.end(), 1));
    contours.reserve(contours.size() + count);
    results.reserve(results.size() + count);
    for (size_t i = 0; i < found.size(); ++i) {
        if (!kept[i])
            continue;
        results.push_back(measured[i]);
        contours.push_back(std::move(found[i]));
    }
    return 0;
}

void ExcludeBorderObjects(const std::vector<std::vector<cv::Point>>& contours, const std::vector<parResult>& results,
                          int width, int height, std::vector<std::vector<cv::Point>>& keptContours,
                          std::vector<parResult>& keptResults)
{
    for (size_t i = 0; i < contours.size() && i < results.size(); ++i) {
        const bool touches = std::any_of(contours[i].begin(), contours[i].end(), [&](const cv::Point& p) {
            return p.x < 3 || p.x > width - 5 || p.y < 3 || p.y > height - 5;
        });
        if (touches)
            continue;
        keptContours.push_back(contours[i]);
        keptResults.push_back(results[i]);
    }
}

} // namespace counting
