#pragma once
// The kernel set of the GPU stack merge as the merge sequence launches it.
// Each GPU path (and the host reference) implements it over its own memory:
// a buffer is an opaque handle (a device address, an OpenCL memory object or
// host memory). H and W are the size of the image a kernel works on; the
// colour or gray variant is the implementation's, chosen at set-up.
// Every call returns false when the launch could not be made.
#include <cstddef>

namespace edf {

using GpuHandle = void*;

class GpuKernels {
public:
    virtual ~GpuKernels() = default;

    virtual bool mirrorRows(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) = 0;
    // Launched over max(left margin, right margin) columns and Hp rows.
    virtual bool mirrorCols(GpuHandle buf, int H, int W, int top, int left, int Hp, int Wp) = 0;
    virtual bool gauss5Rows(GpuHandle src, int H, int W, int s, GpuHandle dst) = 0;
    virtual bool gauss5Cols(GpuHandle src, int H, int W, int s, GpuHandle dst) = 0;
    virtual bool keepEven(GpuHandle src, int H, int W, GpuHandle dst) = 0;
    virtual bool difference(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool activityCols(GpuHandle detail, int H, int W, GpuHandle out) = 0;
    virtual bool activityRows(GpuHandle in, int H, int W, GpuHandle out) = 0;
    virtual bool chooseDetail(GpuHandle dA, GpuHandle dB, GpuHandle actA, GpuHandle actB, int H, int W,
                              GpuHandle out) = 0;
    virtual bool downSample(GpuHandle src, int H, int W, GpuHandle dst) = 0;
    virtual bool upSample(GpuHandle src, int H, int W, GpuHandle dst) = 0;
    virtual bool zero(GpuHandle buf, int H, int W) = 0;
    virtual bool addDetail(GpuHandle up, GpuHandle detail, int H, int W, GpuHandle out) = 0;
    virtual bool takeOut(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) = 0;
    virtual bool toGray(GpuHandle src, int H, int W, GpuHandle dst) = 0;
    virtual bool maxContrast(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool guideInput(GpuHandle guide, GpuHandle mask, int H, int W, bool inverted, GpuHandle I,
                            GpuHandle p) = 0;
    virtual bool meanBlur(GpuHandle a, GpuHandle b, int H, int W, GpuHandle meanA, GpuHandle meanB) = 0;
    virtual bool meanBlurSingle(GpuHandle a, int H, int W, GpuHandle meanA) = 0;
    virtual bool product(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool subtract(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool divide(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool add(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) = 0;
    virtual bool composeBase(GpuHandle A, GpuHandle B, GpuHandle wA, GpuHandle wB, int H, int W, GpuHandle out) = 0;

    // Brings the H x W decision map to the host, cleans it there with
    // cleanDecisionMap and returns in *cleaned the buffer the guided filter
    // reads it from.
    virtual bool cleanMap(GpuHandle map, int H, int W, GpuHandle* cleaned) = 0;
};

}  // namespace edf
