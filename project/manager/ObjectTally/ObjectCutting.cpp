// Cutting touching objects: distance map, erosion stack, seeds, markers, a
// priority flood over 256 levels and a separation walk.
#include "CountingAlgorithms.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <vector>

namespace counting {
namespace {

// A first-in-first-out queue of pixel offsets that allocates nothing while
// empty (a label owns 256 of them).
struct PixelQueue
{
    std::vector<int> items;
    size_t head = 0;
    bool empty() const { return head == items.size(); }
    size_t size() const { return items.size() - head; }
    void push(int v) { items.push_back(v); }
    int pop()
    {
        const int v = items[head++];
        if (head == items.size()) {
            items.clear();
            head = 0;
        }
        return v;
    }
};

struct LabelQueues
{
    PixelQueue queues[256];
    long long counters[256] = {};
};

// Draws contour `index` filled with `value` into `image`, shifted by `offset`.
void Fill(cv::Mat& image, const std::vector<std::vector<cv::Point>>& contours, int index, int value,
          cv::Point offset = cv::Point())
{
    cv::drawContours(image, contours, index, cv::Scalar(value), cv::FILLED, cv::LINE_8, cv::noArray(), INT_MAX,
                     offset);
}

} // namespace

void GrowFromMarkers(const cv::Mat& levels, cv::Mat& markers, cv::Mat& labels)
{
    const int rows = levels.rows;
    const int cols = levels.cols;
    std::vector<LabelQueues*> perLabel(1, nullptr); // index 0 unused
    auto level = [&](int y, int x) { return int(levels.at<uchar>(y, x)); };

    // Phase 1: label every connected run of marker pixels.
    static const int eight[8][2] = {{-1, 0}, {-1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {0, -1}, {1, -1}};
    std::vector<int> breadth;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            if (markers.at<uchar>(y, x) != 1)
                continue;
            const int n = int(perLabel.size());
            perLabel.push_back(new LabelQueues);
            LabelQueues& q = *perLabel.back();
            labels.at<int>(y, x) = n;
            markers.at<uchar>(y, x) = 127;
            breadth.assign(1, y * cols + x);
            for (size_t head = 0; head < breadth.size(); ++head) {
                const int py = breadth[head] / cols;
                const int px = breadth[head] % cols;
                bool edge = false;
                for (const auto& d : eight) {
                    const int ny = py + d[0];
                    const int nx = px + d[1];
                    if (ny < 0 || nx < 0 || ny >= rows || nx >= cols)
                        continue;
                    if (markers.at<uchar>(ny, nx) == 1) {
                        labels.at<int>(ny, nx) = n;
                        markers.at<uchar>(ny, nx) = 127;
                        breadth.push_back(ny * cols + nx);
                    } else {
                        edge = true;
                    }
                }
                if (edge) {
                    const int l = level(py, px);
                    q.queues[l].push(breadth[head]);
                    ++q.counters[l];
                }
            }
        }
    }

    // Phase 2: labels take turns at each level, lowest level first.
    static const int four[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (int L = 0; L < 255;) {
        bool active = false;
        for (size_t n = 1; n < perLabel.size(); ++n) {
            LabelQueues& q = *perLabel[n];
            PixelQueue& here = q.queues[L];
            if (here.empty())
                continue;
            active = true;
            long long c = q.counters[L];
            while (c-- > 0 && !here.empty()) {
                const int p = here.pop();
                --q.counters[L];
                const int py = p / cols;
                const int px = p % cols;
                for (const auto& d : four) {
                    const int ny = py + d[0];
                    const int nx = px + d[1];
                    if (ny < 0 || nx < 0 || ny >= rows || nx >= cols || labels.at<int>(ny, nx) != 0)
                        continue;
                    labels.at<int>(ny, nx) = int(n);
                    const int l = level(ny, nx);
                    if (l > L) {
                        q.queues[l].push(ny * cols + nx);
                        ++q.counters[l];
                    } else {
                        here.push(ny * cols + nx);
                    }
                }
            }
            q.counters[L] = (long long)here.size();
        }
        if (!active)
            ++L;
    }
    for (LabelQueues* q : perLabel)
        delete q;
}

int SplitTouchingObjects(const cv::Mat& object, cv::Mat& result)
{
    if (object.empty())
        return 1;
    if (object.channels() == 3)
        return 2;
    // An object that fills its rectangle (an upright bar or square) leaves no
    // background in it: the distance map would be flat, with no core and no
    // seed, and the flood would label nothing. Such an object is convex, with
    // nothing to cut: it is kept whole.
    if (cv::countNonZero(object) == int(object.total())) {
        result = object.clone();
        return 0;
    }
    cv::Mat distance;
    cv::distanceTransform(object, distance, cv::DIST_L2, 5, CV_32F);
    cv::normalize(distance, distance, 0, 255, cv::NORM_MINMAX);
    cv::Mat D;
    distance.convertTo(D, CV_8U);

    cv::Mat core;
    cv::threshold(D, core, 25.5, 255, cv::THRESH_BINARY);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(core.clone(), contours, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
    int size = 0;
    if (!contours.empty()) {
        const cv::RotatedRect box = cv::minAreaRect(contours.back());
        size = int(std::min(box.size.width / 10.0f, box.size.height / 10.0f));
    }
    if (size < 4)
        size = 3;
    const cv::Mat cross = cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(size, size));
    const cv::Mat rect = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size));

    std::vector<cv::Mat> stack{core.clone()};
    cv::Mat work = core.clone();
    // Every erosion removes the pixels next to background, and the distance
    // map has at least one background pixel, so this ends; the bound only
    // guards against a degenerate map.
    for (int guard = object.rows + object.cols + 2; guard > 0; --guard) {
        cv::erode(work, work, cross);
        cv::erode(work, work, rect);
        stack.push_back(work.clone());
        if (cv::countNonZero(work) == 0)
            break;
    }

    cv::Mat seeds = stack.back().clone();
    for (int i = int(stack.size()) - 2; i >= 0; --i) {
        std::vector<std::vector<cv::Point>> regions;
        cv::findContours(stack[size_t(i)].clone(), regions, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);
        for (int k = 0; k < int(regions.size()); ++k) {
            const cv::Rect r = cv::boundingRect(regions[size_t(k)]);
            cv::Mat filled = cv::Mat::zeros(r.size(), CV_8UC1);
            Fill(filled, regions, k, 255, -r.tl());
            cv::Mat overlap;
            cv::bitwise_and(filled, seeds(r), overlap);
            if (cv::countNonZero(overlap) == 0)
                Fill(seeds, regions, k, 255);
        }
    }

    std::vector<std::vector<cv::Point>> seedContours;
    cv::findContours(seeds.clone(), seedContours, cv::RETR_TREE, cv::CHAIN_APPROX_NONE);
    cv::Mat markers = cv::Mat::zeros(object.size(), CV_8UC1);
    for (int k = 0; k < int(seedContours.size()); ++k)
        cv::drawContours(markers, seedContours, k, cv::Scalar(1), 2, cv::LINE_8);

    cv::Mat levels;
    cv::subtract(cv::Scalar(255), D, levels);
    cv::Mat labels = cv::Mat::zeros(object.size(), CV_32SC1);
    GrowFromMarkers(levels, markers, labels);
    // The flood labels the ground pixels next to the object as it discovers
    // them; the cut keeps to the object's own pixels, so that no object grows
    // and no two objects meet through such a ring.
    labels.setTo(0, object == 0);

    // The flood reaches only the four direct neighbours and never grows from
    // the background level, so a part joined to the rest corner to corner (a
    // thin diagonal tail, a speck) is left unlabelled and would vanish. Such
    // object pixels take the label of the nearest labelled pixel, spreading
    // breadth first over the eight neighbours from the pixels next to the
    // flood, and the separation below treats them like every other pixel.
    static const int around[8][2] = {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}};
    auto inside = [&](int y, int x) { return y >= 0 && x >= 0 && y < labels.rows && x < labels.cols; };
    std::vector<int> joined;
    std::vector<int> joinedLabels;
    for (int y = 0; y < labels.rows; ++y) {
        for (int x = 0; x < labels.cols; ++x) {
            if (object.at<uchar>(y, x) == 0 || labels.at<int>(y, x) != 0)
                continue;
            for (const auto& d : around) {
                if (inside(y + d[0], x + d[1]) && labels.at<int>(y + d[0], x + d[1]) != 0) {
                    joined.push_back(y * labels.cols + x);
                    joinedLabels.push_back(labels.at<int>(y + d[0], x + d[1]));
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < joined.size(); ++i)
        labels.at<int>(joined[i] / labels.cols, joined[i] % labels.cols) = joinedLabels[i];
    for (size_t head = 0; head < joined.size(); ++head) {
        const int y = joined[head] / labels.cols;
        const int x = joined[head] % labels.cols;
        for (const auto& d : around) {
            const int ny = y + d[0];
            const int nx = x + d[1];
            if (inside(ny, nx) && object.at<uchar>(ny, nx) != 0 && labels.at<int>(ny, nx) == 0) {
                labels.at<int>(ny, nx) = labels.at<int>(y, x);
                joined.push_back(ny * labels.cols + nx);
            }
        }
    }

    // Where two labels meet, clear the pixel: a line of zeros about one wide.
    for (int y = 0; y + 1 < labels.rows; ++y) {
        for (int x = 0; x + 1 < labels.cols; ++x) {
            const int own = labels.at<int>(y, x);
            if (own == 0)
                continue;
            for (const auto& d : around) {
                const int ny = std::clamp(y + d[0], 0, labels.rows - 1);
                const int nx = std::clamp(x + d[1], 0, labels.cols - 1);
                const int other = labels.at<int>(ny, nx);
                if (other != own && other != 0) {
                    labels.at<int>(y, x) = 0;
                    break;
                }
            }
        }
    }
    cv::Mat out = cv::Mat::zeros(object.size(), CV_8UC1);
    out.setTo(255, labels > 0);
    result = out;
    return 0;
}

int AutoCutObjects(const cv::Mat& mask, cv::Mat& result)
{
    if (mask.empty() || mask.type() != CV_8UC1)
        return 1;
    cv::Mat filled;
    FillObjectHoles(mask.clone(), filled);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(filled, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    cv::Mat sum = cv::Mat::zeros(mask.size(), mask.type());
    for (int k = 0; k < int(contours.size()); ++k) {
        const cv::Rect r = cv::boundingRect(contours[size_t(k)]);
        if (r.width < 2 || r.height < 2) {
            // A single row or column of pixels has nothing to cut: it is kept
            // as it is (in its rectangle it is all that is set).
            cv::Mat target = sum(r);
            cv::bitwise_or(target, filled(r), target);
            continue;
        }
        cv::Mat object = cv::Mat::zeros(r.size(), CV_8UC1);
        Fill(object, contours, k, 255, -r.tl());
        cv::Mat cut;
        const int code = SplitTouchingObjects(object, cut);
        if (code != 0)
            return code;
        cv::Mat target = sum(r);
        cv::bitwise_or(target, cut, target);
    }
    result = sum.clone();
    return 0;
}

} // namespace counting
