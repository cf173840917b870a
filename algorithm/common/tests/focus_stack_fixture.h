#pragma once
// A synthetic focus stack: one textured scene, each slice sharp in its own
// vertical band and blurred elsewhere, as a focus sweep through a tilted
// specimen would record it.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace fixture {

inline cv::Mat texturedScene(int rows, int cols, int type, unsigned seed = 7)
{
    cv::RNG rng(seed);
    cv::Mat noise(rows, cols, type);
    rng.fill(noise, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(256));
    cv::Mat scene;
    // Fine texture with a little correlation, so that the pyramid's finest
    // levels and the base both carry signal.
    cv::GaussianBlur(noise, scene, cv::Size(3, 3), 0.7);
    for (int y = 0; y < rows; y += 37)
        cv::line(scene, {0, y}, {cols - 1, (y * 3) % rows}, cv::Scalar::all(255), 1);
    return scene;
}

// Band k of n: the columns [k * cols / n, (k + 1) * cols / n).
inline cv::Rect band(int k, int n, int rows, int cols)
{
    const int x0 = k * cols / n;
    const int x1 = (k + 1) * cols / n;
    return {x0, 0, x1 - x0, rows};
}

inline std::vector<cv::Mat> focusStack(const cv::Mat& scene, int slices, double sigma = 3.0)
{
    cv::Mat blurred;
    cv::GaussianBlur(scene, blurred, cv::Size(0, 0), sigma);
    std::vector<cv::Mat> stack;
    for (int k = 0; k < slices; ++k) {
        cv::Mat slice = blurred.clone();
        const cv::Rect r = band(k, slices, scene.rows, scene.cols);
        scene(r).copyTo(slice(r));
        stack.push_back(slice);
    }
    return stack;
}

// Laplacian energy (mean squared Laplacian of the gray image) inside `roi`,
// shrunk by a margin so that the band edges do not count.
inline double laplacianEnergy(const cv::Mat& image, cv::Rect roi, int margin = 8)
{
    cv::Mat gray;
    if (image.channels() == 3)
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    else
        gray = image;
    cv::Mat lap;
    cv::Laplacian(gray, lap, CV_32F, 3);
    roi.x += margin;
    roi.width -= 2 * margin;
    roi.y += margin;
    roi.height -= 2 * margin;
    const cv::Scalar m = cv::mean(lap(roi).mul(lap(roi)));
    return m[0];
}

// The highest Laplacian energy inside `roi` among the slices of `stack`.
inline double sharpestSliceEnergy(const std::vector<cv::Mat>& stack, cv::Rect roi)
{
    double sharpest = 0;
    for (const auto& slice : stack)
        sharpest = std::max(sharpest, laplacianEnergy(slice, roi));
    return sharpest;
}

}  // namespace fixture
