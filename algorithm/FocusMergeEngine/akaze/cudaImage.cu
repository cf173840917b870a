// Device image records and the grey upload on the CUDA runtime.
#include "akaze/akaze_pixel_ops.h"
#include "akaze/akaze_report.h"
#include "akaze/cudaImage.h"

#include <cuda_runtime.h>

namespace {

__global__ void rgb2grayker2(const uint8_t* source, int rows, int cols, int channels, float* target)
{
    const int x = blockIdx.x * blockDim.x + threadIdx.x;
    const int y = blockIdx.y * blockDim.y + threadIdx.y;
    if (x < cols && y < rows) {
        const int i = y * cols + x;
        target[i] = akaze::greyOf(source + static_cast<size_t>(i) * channels, channels);
    }
}

}  // namespace

CudaImage::~CudaImage()
{
    if (ownsPixels && pixels) {
        const cudaError_t status = cudaFree(pixels);
        if (status != cudaSuccess)
            akaze::reportSafeCall("cudaImage", 56, cudaGetErrorString(status));
    }
    pixels = nullptr;
}

float UploadGray(CudaImage& image, cv::Mat source, int channels)
{
    if (!image.pixels)
        return 0.0f;
    const size_t bytes = static_cast<size_t>(source.rows) * source.cols * channels;
    void* staging = nullptr;
    if (cudaMalloc(&staging, bytes) != cudaSuccess) {
        akaze::reportCudaError("cudaImage", 126, cudaGetErrorString(cudaGetLastError()));
        return 0.0f;
    }
    cudaMemcpy(staging, source.data, bytes, cudaMemcpyHostToDevice);
    cudaDeviceSynchronize();
    const dim3 grid((source.cols + 31) / 32, (source.rows + 31) / 32);
    rgb2grayker2<<<grid, dim3(32, 32)>>>(static_cast<const uint8_t*>(staging), source.rows, source.cols, channels,
                                         image.pixels);
    cudaDeviceSynchronize();
    const cudaError_t status = cudaGetLastError();
    if (status != cudaSuccess)
        akaze::reportCudaError("cudaImage", 126, cudaGetErrorString(status));
    cudaFree(staging);
    return 0.0f;
}
