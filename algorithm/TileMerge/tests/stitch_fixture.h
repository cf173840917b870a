#pragma once
// A large synthetic specimen and frames cut from it at known offsets, as a
// camera over a moving stage would record them.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

namespace fixture {

inline cv::Mat specimen(int rows, int cols, int type, unsigned seed = 3)
{
    cv::RNG rng(seed);
    cv::Mat image(rows, cols, type, cv::Scalar::all(90));
    const int shapes = rows * cols / 900;
    for (int i = 0; i < shapes; ++i) {
        const cv::Point c(rng.uniform(0, cols), rng.uniform(0, rows));
        const cv::Scalar colour(rng.uniform(20, 250), rng.uniform(20, 250), rng.uniform(20, 250));
        if (i % 3 == 0)
            cv::circle(image, c, rng.uniform(3, 14), colour, cv::FILLED);
        else
            cv::rectangle(image, c, c + cv::Point(rng.uniform(4, 24), rng.uniform(4, 24)), colour, cv::FILLED);
    }
    cv::Mat noise(rows, cols, type);
    rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(4));
    image += noise;
    cv::GaussianBlur(image, image, cv::Size(3, 3), 0.8);
    return image;
}

// A packed copy of the frame whose top-left corner is at (x, y).
inline std::vector<uint8_t> cutFrame(const cv::Mat& source, int x, int y, int rows, int cols)
{
    const cv::Mat frame = source(cv::Rect(x, y, cols, rows)).clone();
    return std::vector<uint8_t>(frame.data, frame.data + frame.total() * frame.elemSize());
}

}  // namespace fixture
