// The descriptor matcher on the CUDA runtime: one block of 32 threads per
// query row, each thread scanning every 32nd train row, then a tree merge of
// the threads' candidates.
#include "akaze/HammingMatcher.h"
#include "akaze/akaze_detect_ops.h"

#include <cuda_runtime.h>

#include <cfloat>
#include <cstdint>

namespace {

struct MatchRecord {
    int queryIdx, trainIdx, imgIdx;
    float distance;
};
static_assert(sizeof(MatchRecord) == sizeof(cv::DMatch), "laid out as cv::DMatch");

__global__ void MatchDescriptors(const unsigned char* query, const unsigned char* train, size_t pitch, int trainRows,
                                 MatchRecord* matches)
{
    __shared__ akaze::Candidates candidates[32];
    const int q = blockIdx.x;
    const int t = threadIdx.x;
    const auto* row = reinterpret_cast<const uint64_t*>(query + static_cast<size_t>(q) * pitch);
    akaze::Candidates own;
    for (int j = t; j < trainRows; j += 32)
        akaze::offer(own, akaze::hammingDistance(row, reinterpret_cast<const uint64_t*>(train + j * pitch)), j);
    candidates[t] = own;
    __syncthreads();
    for (int stride = 16; stride >= 1; stride /= 2) {
        if (t < stride)
            akaze::mergeCandidates(candidates[t], candidates[t + stride]);
        __syncthreads();
    }
    if (t == 0) {
        // The image index is always 0: there is one train image.
        matches[2 * q] = {q, candidates[0].i1, 0, static_cast<float>(candidates[0].d1)};
        matches[2 * q + 1] = {q, candidates[0].i2, 0, static_cast<float>(candidates[0].d2)};
    }
}

}  // namespace

HammingMatcher::~HammingMatcher()
{
    cudaFree(queryBuffer);
    cudaFree(trainBuffer);
    cudaFree(deviceMatches);
    delete[] hostMatches;
}

void HammingMatcher::RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                                std::vector<std::vector<cv::DMatch>>& result)
{
    const int rows = query.rows;
    if (queryCapacity < rows) {
        cudaFree(queryBuffer);
        cudaFree(deviceMatches);
        void* p = nullptr;
        cudaMallocPitch(&p, &pitch, 64, static_cast<size_t>(rows));
        queryBuffer = static_cast<unsigned char*>(p);
        cudaMemset2D(queryBuffer, pitch, 0, 64, static_cast<size_t>(rows));
        p = nullptr;
        cudaMalloc(&p, sizeof(cv::DMatch) * 2 * static_cast<size_t>(rows));
        deviceMatches = static_cast<cv::DMatch*>(p);
        delete[] hostMatches;
        hostMatches = new cv::DMatch[2 * static_cast<size_t>(rows)];
        for (int i = 0; i < 2 * rows; ++i)
            hostMatches[i] = cv::DMatch(-1, -1, -1, FLT_MAX);
        queryCapacity = rows;
    }
    if (trainCapacity < train.rows) {
        cudaFree(trainBuffer);
        void* p = nullptr;
        size_t trainPitch = 0;
        cudaMallocPitch(&p, &trainPitch, 64, static_cast<size_t>(train.rows));
        trainBuffer = static_cast<unsigned char*>(p);
        cudaMemset2DAsync(trainBuffer, trainPitch, 0, 64, static_cast<size_t>(train.rows));
        trainCapacity = train.rows;
    }
    if (rows > 0)
        cudaMemcpy2DAsync(queryBuffer, pitch, query.data, static_cast<size_t>(query.cols),
                          static_cast<size_t>(query.cols), static_cast<size_t>(rows), cudaMemcpyHostToDevice);
    if (train.rows > 0)
        cudaMemcpy2DAsync(trainBuffer, pitch, train.data, static_cast<size_t>(train.cols),
                          static_cast<size_t>(train.cols), static_cast<size_t>(train.rows), cudaMemcpyHostToDevice);
    if (rows > 0) {
        MatchDescriptors<<<rows, 32>>>(queryBuffer, trainBuffer, pitch, train.rows,
                                       reinterpret_cast<MatchRecord*>(deviceMatches));
        cudaMemcpy(hostMatches, deviceMatches, sizeof(cv::DMatch) * 2 * static_cast<size_t>(rows),
                   cudaMemcpyDeviceToHost);
    }
    cudaDeviceSynchronize();
    if (rows > 0)
        cudaMemcpy(hostMatches, deviceMatches, sizeof(cv::DMatch) * 2 * static_cast<size_t>(rows),
                   cudaMemcpyDeviceToHost);
    akaze::KeepRatioPassing(hostMatches, rows, ratio, result);
}
