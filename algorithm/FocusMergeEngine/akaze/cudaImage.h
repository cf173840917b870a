#pragma once
// One float image on the device: a view into the detector's memory block
// (or, when ownsPixels is set, an allocation of its own).
#include <opencv2/core.hpp>

struct CudaImage {
    int width = 0;
    int height = 0;
    int pitch = 0;  // row stride in floats
    float* pixels = nullptr;
    bool ownsPixels = false;
    bool reservedFlag = false;

    CudaImage() = default;
    CudaImage(const CudaImage&) = default;
    CudaImage& operator=(const CudaImage&) = default;
    // Frees pixels only when the record owns them.
    ~CudaImage();
};

// Converts an 8-bit image of the record's size (1, 3 or 4 channels; three
// averaged, otherwise the first) into the record's pixels. Always 0.
float UploadGray(CudaImage& image, cv::Mat source, int channels);
