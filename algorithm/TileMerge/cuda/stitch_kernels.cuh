// Declarations of the CUDA stitching path's kernels (stitch_kernels.cu).
#pragma once

namespace tile::cudakernels {

using u8 = unsigned char;

__global__ void pretJudgeImageCh1Kernel(u8* image, int R, int C);
__global__ void pretJudgeImageCh3Kernel(u8* image, int R, int C);
__global__ void rgb2GaryKernel(const u8* src, int R, int C, u8* gray);
__global__ void rgb2GaryKernel2(const u8* src, int R, int C, u8* gray);
__global__ void rgb2GaryTwoKernel(const u8* a, const u8* b, int rows, int cols, u8* grayA, u8* grayB);
__global__ void rgb2GaryFloatTwoCh1Kernel(const u8* a, const u8* b, int R, int C, float* maskA, float* maskB);
__global__ void rgb2GaryFloatTwoCh3Kernel(const u8* a, const u8* b, int R, int C, float* maskA, float* maskB);
__global__ void opencvInterLineARResizeDownCh1Kernel(const u8* gray, int h, int w, int factor, u8* out);
__global__ void findGradSquareCrossTermsKernel(const u8* halved, int h, int w, float* Ixx, float* Iyy, float* Ixy);
__global__ void opencvcopyFilter2DBorderRowFloat(const float* P, int h, int w, int b, float* outA, float* outB);
__global__ void opencvcopyFilter2DBorderColFloat(const float* padded, int hp, int w, int b, float* outA, float* outB);
__global__ void opencvFilter2DRowCalcFloatWin5(const float* in, int hp, int wp, float* out);
__global__ void opencvFilter2DColCalcFloatWin5(const float* in, int hp, int wp, float* out);
__global__ void opencvcopyFilter2DTakeOutBoundFloat(const float* padded, int h, int w, int b, float* P);
__global__ void opencvcopyFilter2DBorderRowUhcarMode(const u8* src, int h, int w, int b, u8* outA, u8* outB);
__global__ void opencvcopyFilter2DBorderColUcharMode(const u8* padded, int hp, int w, int b, u8* outA, u8* outB);
__global__ void opencvFilter2DRowCalcUcharWin5Mode(const u8* in, int hp, int wp, u8* out);
__global__ void opencvFilter2DColCalcUcharWin5Mode(const u8* in, int hp, int wp, u8* out);
__global__ void opencvcopyFilter2DTakeOutBoundUchar(const u8* padded, int rows, int cols, int b, u8* out);
__global__ void opencvcopyFilter2DBorderRowUchar(const u8* src, int h, int w, int b, u8* out);
__global__ void opencvcopyFilter2DBorderColUchar(const u8* padded, int hp, int w, int b, u8* out);
__global__ void opencvfilter2DCalcCharWin3Kernel(const u8* padded, int rowsP2, int colsP2, u8* blurOut);
__global__ void absCalcKernel(u8* A, const u8* B, int R, int C);
__global__ void getRowRangeKernel(const u8* gray, int R, int C, int bandRows, int bandCols, int firstRow, int firstCol,
                                  u8* band);
__global__ void getWeightImageKernel(const float* A, const float* B, int R, int C, u8* weights);
__global__ void getFusionImageKernelCh1(const u8* O, const u8* N, const u8* w, int R, int C, u8* out);
__global__ void getFusionImageKernelCh3(const u8* O, const u8* N, const u8* w, int R, int C, u8* out);

}  // namespace tile::cudakernels
