// Blind deconvolution against scikit-image's non-blind restorations on the
// same blurred files, in one run: our deconvCalc (PSF estimated from the
// image, 3 passes, 7 x 7) beside Richardson-Lucy (10, 30, 50 iterations) and
// Wiener (three balances), both given the true PSF. Prints wall time of the
// call alone and PSNR against the sharp truth on the sample scale, and the
// time ratio to Richardson-Lucy at 30 iterations.
// Run from the release build: build/release/bin/DeblurEngine_bench
#include "DeblurEngine.h"
#include "deblur_fixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* kPeer = R"(
import sys, time, numpy as np
from skimage import restoration
d, h, w, ch, peak = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
dtype = np.uint16 if peak > 255 else np.uint8
shape = (h, w, ch) if ch > 1 else (h, w)
blurred = np.fromfile(d + '/blurred', dtype).reshape(shape).astype(np.float64) / peak
truth = np.fromfile(d + '/truth', dtype).reshape(shape).astype(np.float64)
psf = np.fromfile(d + '/psf', np.float32).reshape(7, 7).astype(np.float64)
def planes(f):
    if ch == 1:
        return f(blurred)
    return np.stack([f(blurred[..., c]) for c in range(ch)], axis=-1)
def psnr(x):
    q = np.clip(np.trunc(x * peak), 0, peak)
    mse = np.mean((q - truth) ** 2)
    return 10 * np.log10(peak * peak / max(mse, 1e-12))
runs = [('richardson_lucy %d' % n, lambda n=n: planes(lambda p: restoration.richardson_lucy(p, psf, num_iter=n)))
        for n in (10, 30, 50)]
runs += [('wiener %g' % b, lambda b=b: planes(lambda p: restoration.wiener(p, psf, balance=b)))
         for b in (0.001, 0.01, 0.1)]
for name, run in runs:
    t = time.perf_counter(); out = run(); t = time.perf_counter() - t
    print('%s\t%.3f\t%.2f' % (name, t, psnr(out)), flush=True)
)";

template <typename T>
void compare(const char* title, int h, int w, int channels, int dataType, double peak)
{
    const int k = 7;
    const auto scene = deblurfix::sharpScene(h, w);
    const auto psf = deblurfix::gaussianKernel(k, 1.5);
    const auto truth = deblurfix::toSamples<T>(scene, channels, peak);
    const auto blurred = deblurfix::toSamples<T>(deblurfix::blur(scene, h, w, psf, k), channels, peak);
    deblurfix::TempDir dir;
    deblurfix::writeRaw(dir.file("blurred"), blurred.data(), blurred.size());
    deblurfix::writeRaw(dir.file("truth"), truth.data(), truth.size());
    deblurfix::writeRaw(dir.file("psf"), psf.data(), psf.size());

    std::vector<T> out(blurred.size());
    if (!initDeconv(h, w, channels, dataType, 3, k)) {
        std::printf("%s: set-up failed\n", title);
        return;
    }
    initStopFlagAndPer();
    // Our diagnostics go to standard output; keep them out of the table.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = deconvCalc(blurred.data(), dataType, channels, h, w, out.data());
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    uinitDeconv();

    std::string peer;
    std::ostringstream args;
    args << dir.path << ' ' << h << ' ' << w << ' ' << channels << ' ' << peak;
    deblurfix::runPython(kPeer, args.str(), &peer);

    std::printf("\n== %s (%d x %d, %d channel(s), %d worker threads, %u cores) ==\n", title, w, h, channels,
                std::getenv("VISTRAND_DEBLUR_THREADS") ? std::atoi(std::getenv("VISTRAND_DEBLUR_THREADS")) : 0,
                std::thread::hardware_concurrency());
    std::printf("%-22s %10s %9s\n", "method", "seconds", "PSNR dB");
    std::printf("%-22s %10s %9.2f\n", "blurred input", "-", deblurfix::psnr(blurred, truth, peak));
    std::printf("%-22s %10.3f %9.2f%s\n", "ours (blind)", ours, deblurfix::psnr(out, truth, peak),
                ok ? "" : "  (FAILED)");
    double rl30 = 0;
    std::istringstream lines(peer);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string name, seconds, db;
        std::getline(f, name, '\t');
        std::getline(f, seconds, '\t');
        std::getline(f, db, '\t');
        std::printf("%-22s %10s %9s\n", ("skimage " + name).c_str(), seconds.c_str(), db.c_str());
        if (name == "richardson_lucy 30")
            rl30 = std::atof(seconds.c_str());
    }
    if (rl30 > 0)
        std::printf("time ratio ours / richardson_lucy 30: %.2fx (target at most 0.33x)\n", ours / rl30);
    std::fflush(stdout);
}

}  // namespace

int main()
{
    compare<uint16_t>("16-bit grey", 2048, 2048, 1, 1, 65535.0);
    compare<uint8_t>("8-bit RGB", 1080, 1920, 3, 0, 255.0);
    return 0;
}
