/*
 * Estimates the blur kernel of an image and then removes the blur with a regularised filter. The
 * estimation alternates between latent gradients for a fixed kernel and a new kernel for fixed
 * gradients, both on the padded plan. The later stages work at image size and depend on order:
 * edgetaperPrepareCuda leaves the transfer functions and taper weights in named buffers,
 * edgetaperCuda blends each plane with them, and the filters reuse the transfer functions. Many
 * buffers serve several stages, so a stage's scratch values are lost once the next one runs.
 * Failures and stop requests both return false.
 */
#include "cuda/gpu_stages.h"

#include "common/log_channels.h"
#include "cuda/gpu_setup.h"
#include "cuda/gpu_spectral.h"
#include "ops.h"
#include "primitives.h"
#include "progress.h"
#include "stages.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace deblur::gpu {

namespace {

constexpr float kBeta = 0.0005f;
constexpr float kP = 0.1f;
constexpr float kGamma = 0.001f;
constexpr float kCgTolerance = 0.0001f;
// Each outer iteration of the estimation makes 5 reweighting passes with at most 5 conjugate
// gradient steps each, so up to 25 steps.
constexpr int kReweightPasses = 5;
constexpr int kCgIterations = 5;
// About 1.49e-8. It keeps the filter's denominators away from zero where both transfer functions
// vanish.
const float kSqrtEps = static_cast<float>(std::sqrt(2.2204e-16));

// Matches the order in which initDeconvCuda creates the plans. kPlanBound takes only sizes of
// height + 62 by width + 62, kPlanImage only the image size itself.
enum PlanIndex { kPlanHeight = 0, kPlanWidth = 1, kPlanBound = 2, kPlanImage = 3 };

template <typename T = float>
T* buf(const char* name)
{
    return static_cast<T*>(gpuBuffer(name));
}

size_t floats(int n) { return static_cast<size_t>(n) * sizeof(float); }
size_t complexes(int n) { return static_cast<size_t>(n) * sizeof(Complex); }

// Returns false so that a caller can report and leave in one statement.
bool missing()
{
    algo::stdoutLine("ptr is null");
    return false;
}

// The operator A of the latent step on (xX, xY) into (outX, outY).
bool getAxCalcCuda(GpuRun& run, const float* wX, const float* wY, const float* xX, const float* xY, const float* pk,
                   int rows, int cols, float beta, float* outX, float* outY)
{
    const int n = rows * cols;
    auto* inX = buf<Complex>("latentComplexXInCuda");
    auto* inY = buf<Complex>("latentComplexYInCuda");
    auto* specX = buf<Complex>("latentComplexXOutCuda");
    auto* specY = buf<Complex>("latentComplexYOutCuda");
    const DeviceApi::Plan plan = gpuPlan(kPlanBound);
    if (!forwardOfRealCuda(run.device, run.kernels, plan, xX, rows, cols, inX, specX) ||
        !forwardOfRealCuda(run.device, run.kernels, plan, xY, rows, cols, inY, specY))
        return false;
    // Multiplying the spectra by pk applies the data term of A in one step per frequency, where a
    // direct convolution would cost far more.
    run.kernels.scaleByPower(specX, specY, pk, n);
    // The staging buffers are free again after the forward transforms and take the complex results
    // of the inverse ones.
    if (!inverseCuda(run.device, run.kernels, plan, specX, n, inX, outX) ||
        !inverseCuda(run.device, run.kernels, plan, specY, n, inY, outY))
        return false;
    // Adds the weighted part from the untransformed inputs, so xX and xY must still hold their
    // values here and may not be the output buffers.
    run.kernels.addWeighted(outX, outY, xX, xY, wX, wY, beta, n);
    return true;
}

// Signed sum over n elements. The conjugate gradients need it for d . Ad, whose single products
// can be negative; sasum adds absolute values and would give another result.
float sumOf(GpuRun& run, const float* x, int n)
{
    float s = 0.0f;
    run.kernels.sum(x, n, &s);
    return s;
}

// Conjugate gradients on the x and y gradients as one joint system: both share a single rho, alpha
// and direction update. xX and xY are the starting point and are improved in place, so after a
// failure they hold the last completed step. Running out of iterations is not a failure; the
// result so far is used.
bool conjGradLatentCuda(GpuRun& run, const float* wX, const float* wY, const float* bX, const float* bY,
                        const float* pk, int rows, int cols, int iterations, float tolerance, float beta, float* xX,
                        float* xY)
{
    const int n = rows * cols;
    float* axX = buf("latentXYOutCuda");
    float* axY = buf("latentYYOutCuda");
    float* rX = buf("rXCuda");
    float* rY = buf("rYCuda");
    float* dX = buf("dXCuda");
    float* dY = buf("dYCuda");
    float* norm = buf("RsoldPowCuda");
    if (!axX || !axY || !rX || !rY || !dX || !dY || !norm)
        return missing();
    for (float* p : {axX, axY, rX, rY, dY, dX, norm})
        run.device.clear(p, floats(n));
    // A applied to the starting point, from which cgStart forms the first residual and direction
    // together with b.
    if (!getAxCalcCuda(run, wX, wY, xX, xY, pk, rows, cols, beta, axX, axY))
        return false;
    run.kernels.cgStart(bX, bY, axX, axY, n, rX, rY, dX, dY);
    run.kernels.squaredNorm(rX, rY, n, norm);
    if (stopRequested())
        return false;
    // norm holds one squared value per element, none of them negative, so the sum of absolute
    // values is the plain sum r . r.
    float rho = run.device.sasum(n, norm);
    for (int t = 0; t < iterations; ++t) {
        if (!getAxCalcCuda(run, wX, wY, dX, dY, pk, rows, cols, beta, axX, axY))
            return false;
        run.kernels.dotProducts(dX, dY, axX, axY, n, norm);
        // The step length is r . r over d . Ad: with rho = 4 and a sum of 8, alpha is 0.5. norm is
        // only scratch here and is refilled with the new residual below.
        const float alpha = rho / sumOf(run, norm, n);
        run.kernels.cgStep(dX, dY, axX, axY, xX, xY, rX, rY, alpha, n);
        run.kernels.squaredNorm(rX, rY, n, norm);
        const float rhoNext = run.device.sasum(n, norm);
        // rhoNext is a squared norm, hence the root: the loop ends early once r . r drops below
        // about 1e-8.
        if (tolerance > std::sqrt(rhoNext))
            break;
        // The ratio of new to old squared residual weights the old direction: from 4 down to 1 it
        // is 0.25. rho may move on only after this call.
        run.kernels.cgDirection(dX, dY, rX, rY, rhoNext / rho, n);
        rho = rhoNext;
    }
    return true;
}

// One reweighting pass: the right-hand sides from conj(K) B, then the
// conjugate gradients from the current latent gradients.
bool solveLatentCuda(GpuRun& run, const float* wX, const float* wY, const float* pk, const Complex* numX,
                     const Complex* numY, int rows, int cols, int iterations, float beta, float* lx, float* ly)
{
    const int n = rows * cols;
    auto* outX = buf<Complex>("otfXOutComplexCuda");
    auto* outY = buf<Complex>("otfYOutComplexCuda");
    float* bX = buf("realBXCuda");
    float* bY = buf("realBYCuda");
    if (!outX || !outY || !bX || !bY)
        return missing();
    run.device.clear(outX, complexes(n));
    run.device.clear(outY, complexes(n));
    run.device.clear(bX, floats(n));
    run.device.clear(bY, floats(n));
    const DeviceApi::Plan plan = gpuPlan(kPlanBound);
    // The right-hand sides come from the numerator spectra alone. The weights wX and wY enter
    // later, through the operator in getAxCalcCuda.
    if (!inverseCuda(run.device, run.kernels, plan, numX, n, outX, bX) ||
        !inverseCuda(run.device, run.kernels, plan, numY, n, outY, bY))
        return false;
    return conjGradLatentCuda(run, wX, wY, bX, bY, pk, rows, cols, iterations, kCgTolerance, beta, lx, ly);
}

// Latent gradients (lx, ly) of the blurred gradient spectra under the PSF.
bool deconvSpsCL(GpuRun& run, const Complex* bx, const Complex* by, const float* psf, int rows, int cols, int k,
                 float beta, float p, int passes, float* lx, float* ly)
{
    const int n = rows * cols;
    auto* otf = buf<Complex>("otfComplexOutCuda");
    auto* conjK = buf<Complex>("otfConjComplexOutCuda");
    float* pk = buf("ConjMulCuda");
    float* factor = buf("lambda_lOutCuda");
    auto* numY = buf<Complex>("otfYComplexCuda");
    auto* numX = buf<Complex>("otfXComplexCuda");
    auto* latY = buf<Complex>("LYComplexCuda");
    auto* latX = buf<Complex>("LXComplexCuda");
    auto* tempY = buf<Complex>("blurredYComplexOutInTempCuda");
    auto* tempX = buf<Complex>("blurredXComplexOutInTempCuda");
    float* wX = buf("wXCuda");
    float* wY = buf("wYCuda");
    if (!otf || !conjK || !pk || !factor || !numY || !numX || !latY || !latX || !tempY || !tempX || !wX || !wY)
        return missing();
    const DeviceApi::Plan plan = gpuPlan(kPlanBound);
    run.device.clear(otf, complexes(n));
    // Has to be rebuilt on every call: the kernel changes between iterations, and otf2psfCuda uses
    // the same otfComplexOutCuda as scratch.
    if (!psf2otfCuda(run.device, run.kernels, psf, plan, k, rows, cols, otf))
        return false;
    for (Complex* c : {conjK, numY, numX, latY, latX, tempY, tempX})
        run.device.clear(c, complexes(n));
    run.device.clear(pk, floats(n));
    run.device.clear(factor, floats(n));
    // Fills conjK, pk and factor once per kernel. They stay fixed over all the reweighting passes
    // below, in which only the weights and the latent gradients change.
    run.kernels.conjCalc(otf, n, beta, conjK, pk, factor);
    // Yields two spectra per direction: the numerator, kept as the right-hand side for the solver,
    // and a first latent estimate.
    run.kernels.latentSpectrum(conjK, by, n, factor, numY, latY);
    run.kernels.latentSpectrum(conjK, bx, n, factor, numX, latX);
    if (!inverseCuda(run.device, run.kernels, plan, latY, n, tempY, nullptr) ||
        !inverseCuda(run.device, run.kernels, plan, latX, n, tempX, nullptr))
        return false;
    if (stopRequested())
        return false;
    for (float* f : {ly, lx, wX, wY})
        run.device.clear(f, floats(n));
    // The first estimate gives the weights of pass 0 something to work on and is the starting
    // point of the first conjugate gradients.
    run.kernels.realPart(tempY, rows, cols, ly);
    run.kernels.realPart(tempX, rows, cols, lx);
    setProgress(0.025f);
    bool ok = true;
    // Each pass takes new weights from the current gradients and then solves with those weights
    // held fixed, so the weights call has to come before the solve.
    for (int j = 0; j < passes; ++j) {
        run.kernels.weights(lx, ly, p, n, wX, wY);
        ok = solveLatentCuda(run, wX, wY, pk, numX, numY, rows, cols, kCgIterations, beta, lx, ly);
        if (stopRequested())
            return false;
        // With five passes the added amounts are 0, 0.03, 0.06, 0.09 and 0.12.
        addProgress(0.03 * j);
        // A failed transform leaves nothing worth refining.
        if (!ok)
            return false;
    }
    return ok;
}

// The new kernel from the latent gradients, thresholded and normalised.
bool estimatePsfCL(GpuRun& run, const Complex* bx, const Complex* by, const float* lap, const float* lx,
                   const float* ly, int rows, int cols, int k, float gamma, float* psf)
{
    const int n = rows * cols;
    auto* inX = buf<Complex>("latentComplexXInCuda");
    auto* inY = buf<Complex>("latentComplexYInCuda");
    auto* specX = buf<Complex>("latentComplexXOutCuda");
    auto* specY = buf<Complex>("latentComplexYOutCuda");
    float* powX = buf("latentgXConjMulOutCuda");
    float* powY = buf("latentgYConjMulOutCuda");
    auto* kspec = buf<Complex>("KcomplexCuda");
    float* host = buf("estimatePsfOutH");
    if (!inX || !inY || !specX || !specY || !powX || !powY || !kspec || !host)
        return missing();
    const DeviceApi::Plan plan = gpuPlan(kPlanBound);
    if (!forwardOfRealCuda(run.device, run.kernels, plan, lx, rows, cols, inX, specX) ||
        !forwardOfRealCuda(run.device, run.kernels, plan, ly, rows, cols, inY, specY))
        return false;
    // Changes specX and specY in place to their conjugates, which the products with the blurred
    // spectra below rely on.
    run.kernels.conjugateAndPower(specX, n, powX);
    run.kernels.conjugateAndPower(specY, n, powY);
    // The staging buffers are free after the forward transforms and now hold conj(L) B for each
    // direction.
    run.kernels.complexMul(specX, bx, n, inX);
    run.kernels.complexMul(specY, by, n, inY);
    // Combines both directions into one kernel spectrum, with the Laplacian's response weighted by
    // gamma as the regulariser.
    run.kernels.kernelSpectrum(inX, inY, powX, powY, lap, gamma, n, kspec);
    // The new kernel is formed beside the current one in estimatePsfOutH;
    // the current one stays when the new one has nothing positive left to
    // normalise by.
    const int kk = k * k;
    // The kernel lands in pinned memory, and the next step reads it on the CPU. Synchronising
    // first makes sure the device has finished writing it.
    if (!otf2psfCuda(run.device, run.kernels, kspec, plan, rows, cols, k, host) || !run.device.synchronize())
        return false;
    const float s = thresholdKernel(host, kk, kKernelThreshold);
    // Written as a negation so that NaN is caught as well as zero and negative sums. Returning
    // true is intended: keeping the old kernel is no failure, and the iterations go on.
    if (!(s > 0.0f) || !std::isfinite(s))
        return true;
    run.device.copy(psf, host, floats(kk));
    // Only now is the current kernel replaced and divided by the sum s.
    run.kernels.divide(psf, kk, s, 1.0f, psf);
    return true;
}

// snprintf cuts text off at 63 characters. A multiplier at the search's upper bound, 1e9, needs 21
// of them with ten decimals.
void printFormatted(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    algo::stdoutLine(text);
}

// The floored denominator |K|^2 + lam |L|^2 into wXCuda, lam being the
// multiplier the search found (where the residual matches the noise power).
float filterDenominator(GpuRun& run, float lambda, const float* lapPower, const float* psfPower, int n, float* out)
{
    const float lam = lambda;
    run.kernels.denominator(lapPower, psfPower, lam, kSqrtEps, n, out);
    return lam;
}

// The CPU side of the search: n0, n1 and n2 are the numerators of up to three planes, and a, b and
// c belong to every plane. A grey image fills only n0.
struct SearchBuffers {
    float* n0;
    float* n1;
    float* n2;
    float* a;
    float* b;
    float* c;
    bool present() const { return n0 && n1 && n2 && a && b && c; }
};

SearchBuffers searchBuffers()
{
    // The order has to follow the members of SearchBuffers, as the names do not show which term a
    // buffer holds.
    return {buf("R4G2H"), buf("R4G2HG"), buf("R4G2HB"), buf("H4H"), buf("R4H"), buf("H2R22H")};
}

// The buffers of the regularised filter: transfer functions, their powers,
// a plane's modulus and the four search terms (N, a, b, c) on the device.
struct FilterBuffers {
    // Several of these names also serve the latent solver: rXCuda and rYCuda hold its residuals,
    // dXCuda and dYCuda its directions, wXCuda and wYCuda its weights. A filter may start only
    // when the estimation no longer needs them.
    Complex* otf = buf<Complex>("otfComplexOutCuda");
    Complex* reg = buf<Complex>("LapotfComplexOutCuda");
    Complex* conjK = buf<Complex>("otfConjComplexOutCuda");
    float* psfPower = buf("rYCuda");
    float* lapPower = buf("rXCuda");
    float* gModulus = buf("realBXCuda");
    float* tn = buf("wXCuda");
    float* ta = buf("dYCuda");
    float* tb = buf("dXCuda");
    float* tc = buf("wYCuda");
    SearchBuffers host = searchBuffers();
    bool present() const
    {
        return otf && reg && conjK && psfPower && lapPower && gModulus && tn && ta && tb && tc && host.present();
    }
};

// |K|^2 and |L|^2, then for each plane spectrum its N into the pinned
// numerator buffer of that plane (a, b and c are the same for every plane).
void searchTermsOf(GpuRun& run, const FilterBuffers& f, Complex* const* spectra, int planes, int n)
{
    float* numerators[3] = {f.host.n0, f.host.n1, f.host.n2};
    run.kernels.powerOf(f.otf, n, f.psfPower);
    run.kernels.powerOf(f.reg, n, f.lapPower);
    for (int c = 0; c < planes; ++c) {
        run.kernels.modulusOf(spectra[c], n, f.gModulus);
        run.kernels.searchTerms(f.lapPower, f.psfPower, f.gModulus, n, f.tn, f.ta, f.tb, f.tc);
        // Has to be copied inside the loop, since the next plane's terms overwrite f.tn.
        run.device.copy(numerators[c], f.tn, floats(n));
    }
}

// Called once after searchTermsOf: a, b and c do not depend on the plane, so whatever the last
// plane left on the device is right for all of them.
void copyCommonTerms(GpuRun& run, const FilterBuffers& f, int n)
{
    run.device.copy(f.host.a, f.ta, floats(n));
    run.device.copy(f.host.b, f.tb, floats(n));
    run.device.copy(f.host.c, f.tc, floats(n));
}

}  // namespace

// Alternates deconvSpsCL and estimatePsfCL for the given number of iterations. rows and cols are
// the padded size, as the bound plan requires, and psfOut takes k * k floats that the CPU can
// write. It gets the starting impulse at once and the estimate only at the end, so after a failure
// or a stop it holds no estimate; with zero iterations the impulse is the result.
bool psfEstimationCuda(GpuRun& run, float* image, int rows, int cols, int iterations, float* psfOut)
{
    const int k = run.kernel;
    float* psf = buf("debOutCuda");
    float* gx = buf("gradXFilterOutCuda");
    float* gy = buf("gradYFilterOutCuda");
    auto* inX = buf<Complex>("blurredXComplexInCuda");
    auto* inY = buf<Complex>("blurredYComplexInCuda");
    auto* bx = buf<Complex>("blurredXComplexOutCuda");
    auto* by = buf<Complex>("blurredYComplexOutCuda");
    float* lapHost = buf("PsfCudaH");
    auto* lapOtf = buf<Complex>("LapotfComplexOutCuda");
    float* lap = buf("RealLapotfCuda");
    float* lx = buf("latentXOutCuda");
    float* ly = buf("latentYOutCuda");
    if (!image || !psfOut || !psf || !gx || !gy || !inX || !inY || !bx || !by ||
        !lapHost || !lapOtf || !lap || !lx || !ly)
        return missing();
    const int kk = k * k;
    for (int i = 0; i < kk; ++i)
        psfOut[i] = 0.0f;
    // The start is a single 1 in the middle, that is, no blur. For k = 31 the centre is 15 and the
    // index 15 * 31 + 15 = 480; for an even k = 4 it is 1, the upper left of the middle four.
    const int centre = (k + 1) / 2 - 1;
    psfOut[centre * k + centre] = 1.0f;
    run.device.copy(psf, psfOut, floats(kk));

    // The gradients of the image itself, not of a smoothed copy (whose blur
    // would end up in the estimate).
    run.kernels.gradients(image, rows, cols, gx, gy);
    const DeviceApi::Plan plan = gpuPlan(kPlanBound);
    // bx and by are the fixed data of the whole estimation: every iteration reads these spectra
    // and none changes them.
    if (!forwardOfRealCuda(run.device, run.kernels, plan, gx, rows, cols, inX, bx) ||
        !forwardOfRealCuda(run.device, run.kernels, plan, gy, rows, cols, inY, by))
        return false;
    if (stopRequested())
        return false;

    // The entries sum to 0, so the response is 0 for a constant signal and reaches 8 at the
    // highest frequency in both directions.
    static const float laplacian[9] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
    for (int i = 0; i < 9; ++i)
        lapHost[i] = laplacian[i];
    if (!psf2otfCuda(run.device, run.kernels, lapHost, plan, 3, rows, cols, lapOtf))
        return false;
    if (stopRequested())
        return false;
    // The kernel is symmetric about its centre, so its transfer function is real and the real part
    // is all there is to keep.
    run.kernels.realPart(lapOtf, rows, cols, lap);
    setProgress(0.02f);

    for (int i = 0; i < iterations; ++i) {
        // The kernel estimate needs the gradients of the same iteration, so this call comes first.
        // estimatePsfCL then updates psf in place for the next round.
        if (!deconvSpsCL(run, bx, by, psf, rows, cols, k, kBeta, kP, kReweightPasses, lx, ly)) {
            algo::debugOutput("failed deconvSpsCL");
            return false;
        }
        if (stopRequested())
            return false;
        if (!estimatePsfCL(run, bx, by, lap, lx, ly, rows, cols, k, kGamma, psf)) {
            algo::debugOutput("failed estimatePsfCL");
            return false;
        }
        if (stopRequested())
            return false;
        addProgress(0.02 * i);
    }
    run.device.copy(psfOut, psf, floats(kk));
    return true;
}

// Prepares everything that depends only on the blur kernel: the taper weights in lambda_lOutCuda,
// its transfer function in otfComplexOutCuda and the regulariser's in LapotfComplexOutCuda. One
// call serves all planes of an image, since edgetaperCuda and the filters only read these. It must
// follow the estimation, which uses the same buffers. The kernel is summed on the CPU, so psf has
// to be readable there.
bool edgetaperPrepareCuda(GpuRun& run, const float* psf, int h, int w)
{
    const int k = run.kernel;
    auto* rowIn = buf<Complex>("PSFprojRowInHCuda");
    auto* colIn = buf<Complex>("PSFprojColInHCuda");
    auto* rowPow = buf<Complex>("PSFprojRowInComplexCuda");
    auto* colPow = buf<Complex>("PSFprojColInComplexCuda");
    auto* rowSpec = buf<Complex>("PSFprojRowOutComplexCuda");
    auto* colSpec = buf<Complex>("PSFprojColOutComplexCuda");
    float* rowHost = buf("PSFprojRealRowOutH");
    float* colHost = buf("PSFprojRealColOutH");
    float* roww = buf("PSFprojRealRowOutCcuda");
    float* colw = buf("PSFprojRealRowOutCuda");
    float* alpha = buf("lambda_lOutCuda");
    auto* otf = buf<Complex>("otfComplexOutCuda");
    auto* reg = buf<Complex>("LapotfComplexOutCuda");
    float* opHost = buf("PsfCudaH");
    if (!psf || !rowIn || !colIn || !rowPow || !colPow || !rowSpec || !colSpec || !rowHost || !colHost || !roww ||
        !colw || !alpha || !otf || !reg || !opHost)
        return missing();
    for (int i = 0; i < h; ++i)
        rowIn[i] = {0.0f, 0.0f};
    for (int i = 0; i < w; ++i)
        colIn[i] = {0.0f, 0.0f};
    // Projects the kernel onto each axis. For rows {0.1, 0.2} and {0.3, 0.4} the row sums are 0.3
    // and 0.7, the column sums below 0.4 and 0.6. Entries past k stay zero, and k may exceed
    // neither h nor w, the lengths of these buffers.
    for (int r = 0; r < k; ++r) {
        float s = 0.0f;
        for (int c = 0; c < k; ++c)
            s += psf[r * k + c];
        rowIn[r].re = s;
    }
    for (int c = 0; c < k; ++c) {
        float s = 0.0f;
        for (int r = 0; r < k; ++r)
            s += psf[r * k + c];
        colIn[c].re = s;
    }
    // One axis of the kernel with its buffers and plan, so that rows and columns go through the
    // same steps below.
    struct Projection {
        Complex* in;
        Complex* power;
        Complex* spectrum;
        float* host;
        float* weights;
        int length;
        int plan;
    };
    for (const Projection& p : {Projection{rowIn, rowPow, rowSpec, rowHost, roww, h, kPlanHeight},
                                Projection{colIn, colPow, colSpec, colHost, colw, w, kPlanWidth}}) {
        // The 1-D plans are one shorter than the axis: 99 values for h = 100. projectionWeights
        // gets the full length, as the weights have to cover every row or column.
        const int m = p.length - 1;
        if (!run.device.execute(gpuPlan(p.plan), p.in, p.spectrum, false)) {
            reportTransformFailure();
            return false;
        }
        run.kernels.projectionPower(p.spectrum, m, p.power);
        // The spectrum is no longer needed once its power is formed, so its buffer takes the
        // complex result of the inverse.
        if (!inverseCuda(run.device, run.kernels, gpuPlan(p.plan), p.power, m, p.spectrum, p.weights))
            return false;
        // The maximum is looked for on the CPU, hence the copy to pinned memory.
        run.device.copy(p.host, p.weights, floats(m));
        float top = 0.0f;
        for (int i = 0; i < m; ++i)
            if (p.host[i] > top)
                top = p.host[i];
        // No value was positive. projectionWeights then gets 1 as the peak in place of a zero.
        if (top == 0.0f)
            top = 1.0f;
        run.kernels.projectionWeights(p.weights, top, p.length);
    }
    // Image-sized from here on, matching the planes that edgetaperCuda and the filters transform.
    if (!psf2otfCuda(run.device, run.kernels, psf, gpuPlan(kPlanImage), k, h, w, otf))
        return false;
    run.kernels.taperWeights(colw, roww, h, w, alpha);
    // The sign is opposite to the Laplacian of the estimation. That makes no difference here,
    // because the filters use only the squared magnitude of this response.
    static const float regulariser[9] = {0, 1, 0, 1, -4, 1, 0, 1, 0};
    for (int i = 0; i < 9; ++i)
        opHost[i] = regulariser[i];
    return psf2otfCuda(run.device, run.kernels, opHost, gpuPlan(kPlanImage), 3, h, w, reg);
}

// Blends a plane with a blurred copy of itself, weighted by the taper weights, so that opposite
// borders fit together under the periodic transform. Needs edgetaperPrepareCuda first and writes
// the result back into plane; call it once per plane.
bool edgetaperCuda(GpuRun& run, float* plane, int h, int w)
{
    const int n = h * w;
    auto* in = buf<Complex>("blurredXComplexInCuda");
    auto* spectrum = buf<Complex>("blurredXComplexOutCuda");
    auto* otf = buf<Complex>("otfComplexOutCuda");
    float* blurred = buf("realBXCuda");
    float* host = buf("imgColorshowInH");
    float* alpha = buf("lambda_lOutCuda");
    if (!plane || !in || !spectrum || !otf || !blurred || !host || !alpha)
        return missing();
    const DeviceApi::Plan plan = gpuPlan(kPlanImage);
    if (!forwardOfRealCuda(run.device, run.kernels, plan, plane, h, w, in, spectrum))
        return false;
    // A product of spectra is a periodic convolution, so this blurs the plane with the estimated
    // kernel. The staging buffer is free by now and takes the product.
    run.kernels.complexMul(spectrum, otf, n, in);
    if (!inverseCuda(run.device, run.kernels, plan, in, n, spectrum, blurred))
        return false;
    // The extremes are found on the CPU and have to come from the plane before taper overwrites
    // it; they go to taper along with the weights.
    run.device.copy(host, plane, floats(n));
    const float mx = largestValue(host, static_cast<size_t>(n));
    const float mn = smallestValue(host, static_cast<size_t>(n));
    return run.kernels.taper(alpha, plane, blurred, mx, mn, n, plane);
}

// Regularised inverse filter for one plane: conj(K) G over |K|^2 + lambda |L|^2, with lambda
// chosen so that the residual matches the noise power. Relies on the transfer functions from
// edgetaperPrepareCuda. plane is written only near the end, so a stop or a failure leaves the
// input as it was.
bool deconvregCuda(GpuRun& run, float* plane, float noisePower, int h, int w)
{
    const int n = h * w;
    auto* in = buf<Complex>("blurredXComplexInCuda");
    auto* g = buf<Complex>("blurredXComplexOutCuda");
    const FilterBuffers f;
    if (!plane || !in || !g || !f.present())
        return missing();
    const DeviceApi::Plan plan = gpuPlan(kPlanImage);
    if (!forwardOfRealCuda(run.device, run.kernels, plan, plane, h, w, in, g))
        return false;
    if (stopRequested())
        return false;
    searchTermsOf(run, f, &g, 1, n);
    setProgress(0.7f);
    copyCommonTerms(run, f, n);
    // Noise power per pixel times the pixel count, formed in float: 1000 rows, 0.001 and 2000
    // columns give 2000.
    const float target = static_cast<float>(h) * noisePower * static_cast<float>(w);
    const float lambda = searchLagrangeCuda(1e-9f, 1e9f, target, h, w);
    // Takes over the buffer of the numerator term, which is possible only because the search has
    // already read its pinned copy.
    float* den = f.tn;
    filterDenominator(run, lambda, f.lapPower, f.psfPower, n, den);
    run.kernels.conjugateOf(f.otf, n, f.conjK);
    run.kernels.complexMul(f.conjK, g, n, in);
    run.kernels.divideComplex(in, den, n);
    // The spectrum g is no longer needed after the product above, so the inverse transform may
    // overwrite it.
    if (!run.device.execute(plan, in, g, true)) {
        reportTransformFailure();
        return false;
    }
    if (stopRequested())
        return false;
    run.kernels.scaleInverse(g, n);
    run.kernels.realPart(g, h, w, plane);
    setProgress(0.9f);
    return true;
}

// The same filter for three planes with one common multiplier, so that all colours are regularised
// equally. Each step runs over all planes before the next begins, with the stop request checked in
// between. The planes are written only after all three inverse transforms have succeeded, so no
// image is left with just some of its colours filtered.
bool deconvregRgbCuda(GpuRun& run, float* const planes[3], float noisePower, int h, int w)
{
    const int n = h * w;
    // Each plane needs its own pair, as all three spectra are kept until the multiplier is known.
    // The third pair is borrowed from the latent solver.
    Complex* staging[3] = {buf<Complex>("blurredXComplexInCuda"), buf<Complex>("blurredYComplexInCuda"),
                           buf<Complex>("latentComplexXInCuda")};
    Complex* spectra[3] = {buf<Complex>("blurredXComplexOutCuda"), buf<Complex>("blurredYComplexOutCuda"),
                           buf<Complex>("latentComplexXOutCuda")};
    const FilterBuffers f;
    for (int c = 0; c < 3; ++c)
        if (!planes[c] || !staging[c] || !spectra[c])
            return missing();
    if (!f.present())
        return missing();
    const DeviceApi::Plan plan = gpuPlan(kPlanImage);
    if (stopRequested())
        return false;
    for (int c = 0; c < 3; ++c)
        if (!forwardOfRealCuda(run.device, run.kernels, plan, planes[c], h, w, staging[c], spectra[c]))
            return false;
    if (stopRequested())
        return false;
    searchTermsOf(run, f, spectra, 3, n);
    if (stopRequested())
        return false;
    setProgress(0.7f);
    copyCommonTerms(run, f, n);
    algo::stdoutLine("ppppppppin");
    // The noise power of a colour image already counts its three planes.
    const float target = static_cast<float>(h) * noisePower * static_cast<float>(w);
    const float lambda = searchLagrangeRgbCuda(1e-9f, 1e9f, target, h, w);
    printFormatted("%.10f", lambda);
    float* den = f.tn;
    const float lam = filterDenominator(run, lambda, f.lapPower, f.psfPower, n, den);
    algo::stdoutLine("ppppppppiout");
    printFormatted("1cuda:::::::%.10f", lam);
    // conj(K) and the denominator are the same for every plane, so they are formed once ahead of
    // the loop.
    run.kernels.conjugateOf(f.otf, n, f.conjK);
    for (int c = 0; c < 3; ++c) {
        run.kernels.complexMul(f.conjK, spectra[c], n, staging[c]);
        run.kernels.divideComplex(staging[c], den, n);
    }
    if (stopRequested())
        return false;
    for (int c = 0; c < 3; ++c) {
        if (!run.device.execute(plan, staging[c], spectra[c], true)) {
            reportTransformFailure();
            return false;
        }
    }
    if (stopRequested())
        return false;
    for (int c = 0; c < 3; ++c) {
        run.kernels.scaleInverse(spectra[c], n);
        run.kernels.realPart(spectra[c], h, w, planes[c]);
    }
    setProgress(0.9f);
    return true;
}

namespace {
// |lambda^2 S - T|, S the float sum over the elements of add(sum, d, i).
template <typename AddElement>
float residualOf(const SearchBuffers& t, size_t n, float lambda, float target, const AddElement& add)
{
    // With lambda = 0.5 and one element with numerator 4 and denominator 2, the sum is 2, the
    // scaled value 0.25 * 2 = 0.5, and a target of 0.3 leaves a residual of 0.2. The running sum
    // is a float, so the order of the elements affects the last digits.
    const float lambda2 = lambda * lambda;
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i)
        sum = add(sum, residualDenominator(lambda, lambda2, t.a[i], t.b[i], t.c[i]), i);
    return std::fabs(lambda2 * sum - target);
}
}  // namespace

// Finds the multiplier for a grey image by minimising the residual between lower and upper. It
// reads the pinned terms without checking them, so searchTermsOf and copyCommonTerms have to run
// first with the same h and w. Every trial value costs a pass over all h * w elements on the CPU.
float searchLagrangeCuda(float lower, float upper, float target, int h, int w)
{
    const SearchBuffers t = searchBuffers();
    const size_t n = static_cast<size_t>(h) * w;
    auto residual = [&](float lambda) {
        return residualOf(t, n, lambda, target, [&](float sum, float d, size_t i) {
            // The quotient is formed in double and the sum rounded back to float after each
            // element. The added constant keeps the quotient finite when d is 0.
            const double q = static_cast<double>(t.n0[i]) / (static_cast<double>(d) + static_cast<double>(kSqrtEps));
            return static_cast<float>(static_cast<double>(sum) + q);
        });
    };
    return brentMinimiseLog(residual, lower, upper, kMaxSearchEvaluations);
}

float searchLagrangeRgbCuda(float lower, float upper, float target, int h, int w)
{
    const SearchBuffers t = searchBuffers();
    const size_t n = static_cast<size_t>(h) * w;
    auto residual = [&](float lambda) {
        // One denominator serves the three numerators of a pixel, so the sum covers all planes and
        // is compared with a single target.
        return residualOf(t, n, lambda, target, [&](float sum, float d, size_t i) {
            return addColourQuotients(sum, d, kSqrtEps, t.n0[i], t.n1[i], t.n2[i]);
        });
    };
    // Traces each pass of the search on standard output: first the margin left before the interval
    // is narrow enough, then the distance of x from the midpoint. The numbers follow each other
    // without separators, so x = 1.5 and xm = 1.25 print as 0.25xf1.51.25.
    auto onPass = [](float tol2, float a, float b, float x, float xm) {
        std::ostringstream first;
        first << "tol2 - 0.5*(b - a)" << tol2 - (b - a) / 2.0f;
        algo::stdoutLine(first.str());
        std::ostringstream second;
        second << std::fabs(x - xm) << "xf" << x << xm;
        algo::stdoutLine(second.str());
    };
    return brentMinimiseLog(residual, lower, upper, kMaxSearchEvaluations, onPass);
}

}  // namespace deblur::gpu
