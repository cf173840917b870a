// Blind deconvolution against scikit-image's non-blind restorations on the
// same blurred, noisy scenes: a 2048 x 2048 16-bit grey one and a 1920 x 1080
// 8-bit colour one, both blurred by a Gaussian of sigma 1.5 and given noise
// of 0.5 % of full scale. Ours estimates the PSF from the image (3 passes,
// with the deconvolution pane's default 21 x 21 kernel and with 7 x 7);
// Richardson-Lucy (30 iterations) and Wiener (the best of three balances)
// are given the true PSF.
//
// Prints one table per scene: PSNR over the interior against the sharp
// scene, and the median wall time of ours (set-up, deconvolution and release,
// as the pane's calculation runs them) and of Richardson-Lucy (the restoration
// call alone, in a fresh Python process each round), measured alternately,
// with their ratio; ours also on one worker thread, which on a loaded
// machine can be the faster. The load average is printed before and after.
//
// Run from the release build: build/release/bin/DeblurEngine_bench [rounds]
// (default 3). Needs /usr/bin/python3 with scikit-image.
#include "DeblurEngine.h"
#include "deblur_fixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double kSigma = 1.5;
constexpr double kNoise = 0.005;
constexpr int kTruePsfSize = 13;
constexpr int kPasses = 3;
constexpr int kMargin = 16;

// mode rl: one timed Richardson-Lucy of 30 iterations; mode wiener: three
// balances. Each prints "name<TAB>seconds<TAB>PSNR" lines.
const char* kPeer = R"(
import sys, time, numpy as np
from skimage import restoration
d, h, w, ch, peak, margin, mode = (sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]),
                                   float(sys.argv[5]), int(sys.argv[6]), sys.argv[7])
dtype = np.uint16 if peak > 255 else np.uint8
shape = (h, w, ch) if ch > 1 else (h, w)
blurred = np.fromfile(d + '/blurred', dtype).reshape(shape).astype(np.float64) / peak
truth = np.fromfile(d + '/truth', dtype).reshape(shape).astype(np.float64)
k = int(round(np.sqrt(np.fromfile(d + '/psf', np.float32).size)))
psf = np.fromfile(d + '/psf', np.float32).reshape(k, k).astype(np.float64)
def planes(f):
    if ch == 1:
        return f(blurred)
    return np.stack([f(blurred[..., c]) for c in range(ch)], axis=-1)
def psnr(x):
    q = np.clip(np.round(x * peak), 0, peak)
    m = slice(margin, -margin)
    mse = np.mean((q[m, m] - truth[m, m]) ** 2)
    return 10 * np.log10(peak * peak / max(mse, 1e-12))
if mode == 'rl':
    runs = [('richardson_lucy 30', lambda: planes(lambda p: restoration.richardson_lucy(p, psf, num_iter=30)))]
else:
    runs = [('wiener %g' % b, lambda b=b: planes(lambda p: restoration.wiener(p, psf, balance=b)))
            for b in (0.001, 0.01, 0.1)]
for name, run in runs:
    t = time.perf_counter(); out = run(); t = time.perf_counter() - t
    print('%s\t%.3f\t%.2f' % (name, t, psnr(out)), flush=True)
)";

struct PeerLine {
    std::string name;
    double seconds = 0;
    double psnr = 0;
};

std::vector<PeerLine> runPeer(const deblurfix::TempDir& dir, int h, int w, int channels, double peak,
                              const char* mode)
{
    std::ostringstream args;
    args << dir.path << ' ' << h << ' ' << w << ' ' << channels << ' ' << peak << ' ' << kMargin << ' ' << mode;
    std::string text;
    deblurfix::runPython(kPeer, args.str(), &text);
    std::vector<PeerLine> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        PeerLine p;
        std::string seconds, db;
        if (std::getline(f, p.name, '\t') && std::getline(f, seconds, '\t') && std::getline(f, db)) {
            p.seconds = std::atof(seconds.c_str());
            p.psnr = std::atof(db.c_str());
            lines.push_back(p);
        }
    }
    return lines;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Our whole calculation as the pane runs it; the engine's own diagnostics
// on standard output are kept out of the table.
template <typename T>
double ours(const std::vector<T>& in, std::vector<T>& out, int h, int w, int channels, int dataType, int k,
            bool* ok)
{
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    const auto start = std::chrono::steady_clock::now();
    *ok = initDeconv(h, w, channels, dataType, kPasses, k);
    initStopFlagAndPer();
    *ok = *ok && deconvCalc(in.data(), dataType, channels, h, w, out.data());
    uinitDeconv();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(devnull);
    return seconds;
}

// VISTRAND_DEBLUR_THREADS as the bench was started with (empty: unset).
std::string defaultThreads;

template <typename T>
void compare(const char* title, int h, int w, int channels, int dataType, double peak, int rounds)
{
    const auto scene = deblurfix::cellScene(h, w);
    const auto psf = deblurfix::gaussianKernel(kTruePsfSize, kSigma);
    const auto truth = deblurfix::toSamples<T>(scene, channels, peak);
    const auto blurred =
        deblurfix::noisySamples<T>(deblurfix::blur(scene, h, w, psf, kTruePsfSize), channels, peak, kNoise);
    deblurfix::TempDir dir;
    deblurfix::writeRaw(dir.file("blurred"), blurred.data(), blurred.size());
    deblurfix::writeRaw(dir.file("truth"), truth.data(), truth.size());
    deblurfix::writeRaw(dir.file("psf"), psf.data(), psf.size());

    // Our runs: kernel size and worker threads (0: the default).
    struct Run {
        int k;
        int threads;
    };
    const Run runs[] = {{21, 0}, {7, 0}, {21, 1}};
    std::map<int, std::vector<double>> ourTimes;
    std::map<int, double> ourPsnr;
    std::map<int, bool> ourOk;
    std::vector<double> rlTimes;
    double rlPsnr = 0;
    for (int round = 0; round < rounds; ++round) {
        for (size_t r = 0; r < std::size(runs); ++r) {
            if (runs[r].threads > 0)
                ::setenv("VISTRAND_DEBLUR_THREADS", std::to_string(runs[r].threads).c_str(), 1);
            else if (defaultThreads.empty())
                ::unsetenv("VISTRAND_DEBLUR_THREADS");
            else
                ::setenv("VISTRAND_DEBLUR_THREADS", defaultThreads.c_str(), 1);
            std::vector<T> out(blurred.size());
            bool ok = false;
            ourTimes[r].push_back(ours(blurred, out, h, w, channels, dataType, runs[r].k, &ok));
            ourOk[r] = ok;
            ourPsnr[r] = deblurfix::interiorPsnr(out, truth, h, w, channels, peak, kMargin);
        }
        for (const PeerLine& p : runPeer(dir, h, w, channels, peak, "rl")) {
            rlTimes.push_back(p.seconds);
            rlPsnr = p.psnr;
        }
    }
    PeerLine wiener;
    for (const PeerLine& p : runPeer(dir, h, w, channels, peak, "wiener"))
        if (p.psnr > wiener.psnr)
            wiener = p;

    const double rl = median(rlTimes);
    std::printf("\n== %s, %d x %d, sigma %.1f, noise %.1f %% (%d rounds) ==\n", title, w, h, kSigma, 100 * kNoise,
                rounds);
    std::printf("%-38s %9s %10s %9s\n", "method", "PSNR dB", "seconds", "vs RL 30");
    std::printf("%-38s %9.2f %10s %9s\n", "blurred input",
                deblurfix::interiorPsnr(blurred, truth, h, w, channels, peak, kMargin), "-", "-");
    for (size_t r = 0; r < std::size(runs); ++r) {
        char name[64];
        std::snprintf(name, sizeof name, "ours, blind, %d passes, %dx%d%s%s", kPasses, runs[r].k, runs[r].k,
                      runs[r].k == 21 ? " (pane)" : "", runs[r].threads == 1 ? ", 1 thread" : "");
        const double t = median(ourTimes[r]);
        std::printf("%-38s %9.2f %10.3f %8.2fx%s\n", name, ourPsnr[r], t, rl > 0 ? t / rl : 0.0,
                    ourOk[r] ? "" : "  FAILED");
    }
    std::printf("%-38s %9.2f %10.3f %8.2fx\n", "skimage richardson_lucy 30, true PSF", rlPsnr, rl, 1.0);
    std::printf("%-38s %9.2f %10.3f %9s\n", ("skimage " + wiener.name + ", true PSF").c_str(), wiener.psnr,
                wiener.seconds, "-");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (const char* t = std::getenv("VISTRAND_DEBLUR_THREADS"))
        defaultThreads = t;
    std::printf("load average before: %s\n", loadAverage().c_str());
    compare<uint16_t>("16-bit grey", 2048, 2048, 1, 1, 65535.0, rounds);
    compare<uint8_t>("8-bit colour", 1080, 1920, 3, 0, 255.0, rounds);
    std::printf("\nload average after: %s\n", loadAverage().c_str());
    return 0;
}
