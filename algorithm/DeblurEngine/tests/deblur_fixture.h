#pragma once
// Synthetic scenes, a Gaussian blur, PSNR, raw float files and a runner for
// the independent numpy / scipy checks of the deconvolution tests and
// benchmark.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace deblurfix {

// A sharp scene in 0..1, structures from 6 to 40 pixels: bars that widen
// across the image, discs, and a texture of random 6-pixel tiles.
inline std::vector<float> sharpScene(int h, int w, unsigned seed = 7)
{
    std::vector<float> img(static_cast<size_t>(h) * w, 0.2f);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const int tile = 6;
    const int tilesAcross = (w + tile - 1) / tile;
    std::vector<float> tiles(static_cast<size_t>((h + tile - 1) / tile) * tilesAcross);
    for (auto& t : tiles)
        t = 0.25f + 0.5f * u(rng);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            float v = 0.2f;
            if (r < h / 3) {
                const int width = 6 + (c * 18) / w;  // 6 to 24 pixels
                v = ((c / width) % 2) ? 0.8f : 0.2f;
            } else if (r > 2 * h / 3) {
                v = tiles[static_cast<size_t>(r / tile) * tilesAcross + c / tile];
            }
            img[static_cast<size_t>(r) * w + c] = v;
        }
    const int discs = 5;
    for (int d = 0; d < discs; ++d) {
        const float cy = h / 2.0f;
        const float cx = (d + 0.5f) * w / discs;
        const float rad = (3.0f + 1.5f * d) * w / 256.0f;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if ((r - cy) * (r - cy) + (c - cx) * (c - cx) <= rad * rad)
                    img[static_cast<size_t>(r) * w + c] = d % 2 ? 0.9f : 0.05f;
    }
    return img;
}

// A sharp scene in 0..1 without a repeating pattern, like a field of cells
// or beads: a gentle background slope, discs of 2 to 14 pixels radius at
// random places and brightness, and a few straight fibres 1 to 3 pixels wide.
inline std::vector<float> cellScene(int h, int w, unsigned seed = 11)
{
    std::vector<float> img(static_cast<size_t>(h) * w);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            img[static_cast<size_t>(r) * w + c] = 0.15f + 0.15f * (r + c) / static_cast<float>(h + w);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const int discs = std::max(8, h * w / 900);
    for (int d = 0; d < discs; ++d) {
        const float cy = u(rng) * h;
        const float cx = u(rng) * w;
        const float rad = 2.0f + 12.0f * u(rng);
        const float level = 0.3f + 0.65f * u(rng);
        const int r0 = std::max(0, static_cast<int>(cy - rad)), r1 = std::min(h - 1, static_cast<int>(cy + rad) + 1);
        const int c0 = std::max(0, static_cast<int>(cx - rad)), c1 = std::min(w - 1, static_cast<int>(cx + rad) + 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if ((r - cy) * (r - cy) + (c - cx) * (c - cx) <= rad * rad)
                    img[static_cast<size_t>(r) * w + c] = level;
    }
    const int fibres = std::max(3, (h + w) / 100);
    for (int f = 0; f < fibres; ++f) {
        const float cy = u(rng) * h;
        const float cx = u(rng) * w;
        const float angle = 3.14159265f * u(rng);
        const float ny = std::cos(angle), nx = -std::sin(angle);
        const float half = 0.5f + u(rng);
        const float level = 0.05f + 0.9f * u(rng);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (std::fabs((r - cy) * ny + (c - cx) * nx) <= half)
                    img[static_cast<size_t>(r) * w + c] = level;
    }
    return img;
}

// Uniform random values in [low, high).
inline std::vector<float> randomPlane(int h, int w, unsigned seed, float low = -1.0f, float high = 2.0f)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(low, high);
    std::vector<float> v(static_cast<size_t>(h) * w);
    for (auto& x : v)
        x = u(rng);
    return v;
}

// Normalised k x k Gaussian kernel.
inline std::vector<float> gaussianKernel(int k, double sigma)
{
    std::vector<float> g(static_cast<size_t>(k) * k);
    double sum = 0;
    const int c = k / 2;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            sum += std::exp(-((i - c) * (i - c) + (j - c) * (j - c)) / (2 * sigma * sigma));
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            g[i * k + j] = static_cast<float>(
                std::exp(-((i - c) * (i - c) + (j - c) * (j - c)) / (2 * sigma * sigma)) / sum);
    return g;
}

// Convolution with a mirrored border.
inline std::vector<float> blur(const std::vector<float>& img, int h, int w, const std::vector<float>& k,
                               int ks)
{
    auto m = [](int t, int n) { return t < 0 ? -t : (t >= n ? 2 * (n - 1) - t : t); };
    std::vector<float> out(img.size());
    const int c = ks / 2;
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = 0; i < ks; ++i)
                for (int j = 0; j < ks; ++j)
                    s += k[i * ks + j] * img[static_cast<size_t>(m(r + i - c, h)) * w + m(x + j - c, w)];
            out[static_cast<size_t>(r) * w + x] = static_cast<float>(s);
        }
    return out;
}

// Quantises a 0..1 plane to samples of `peak` (255 or 65535), `channels` interleaved copies
// with a small per-channel gain so that colour planes differ.
template <typename T>
std::vector<T> toSamples(const std::vector<float>& img, int channels, double peak)
{
    std::vector<T> out(img.size() * channels);
    for (size_t i = 0; i < img.size(); ++i)
        for (int c = 0; c < channels; ++c) {
            const double gain = 1.0 - 0.08 * c;
            out[i * channels + c] =
                static_cast<T>(std::lround(std::clamp(img[i] * gain, 0.0, 1.0) * peak));
        }
    return out;
}

// Like toSamples, with independent Gaussian noise of standard deviation
// `noise` (on the 0..1 scale) added to every sample before it is rounded.
template <typename T>
std::vector<T> noisySamples(const std::vector<float>& img, int channels, double peak, double noise,
                            unsigned seed = 5)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, noise);
    std::vector<T> out(img.size() * channels);
    for (size_t i = 0; i < img.size(); ++i)
        for (int c = 0; c < channels; ++c) {
            const double gain = 1.0 - 0.08 * c;
            out[i * channels + c] =
                static_cast<T>(std::lround(std::clamp(img[i] * gain + n(rng), 0.0, 1.0) * peak));
        }
    return out;
}

// PSNR over the interior: a frame of `margin` pixels is left out, where a
// restoration depends on how the image is continued beyond its border.
template <typename T>
double interiorPsnr(const std::vector<T>& a, const std::vector<T>& b, int h, int w, int channels, double peak,
                    int margin)
{
    double se = 0;
    size_t count = 0;
    for (int r = margin; r < h - margin; ++r)
        for (size_t i = (static_cast<size_t>(r) * w + margin) * channels;
             i < (static_cast<size_t>(r) * w + w - margin) * channels; ++i) {
            const double d = double(a[i]) - double(b[i]);
            se += d * d;
            ++count;
        }
    return 10.0 * std::log10(peak * peak / std::max(se / std::max<size_t>(count, 1), 1e-12));
}

template <typename T>
double psnr(const std::vector<T>& a, const std::vector<T>& b, double peak)
{
    double se = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        se += d * d;
    }
    const double mse = se / a.size();
    return 10.0 * std::log10(peak * peak / std::max(mse, 1e-12));
}

// A temporary folder removed with its contents at scope end.
struct TempDir {
    std::string path;
    TempDir()
    {
        char tmpl[] = "/tmp/deblur-test-XXXXXX";
        path = ::mkdtemp(tmpl);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

template <typename T>
void writeRaw(const std::string& path, const T* data, size_t n)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n * sizeof(T)));
}

template <typename T>
std::vector<T> readRaw(const std::string& path)
{
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    std::vector<T> v(static_cast<size_t>(f.tellg()) / sizeof(T));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(T)));
    return v;
}

// Runs a Python program with /usr/bin/python3; returns its exit status and
// standard output (its standard error goes to the test log).
inline int runPython(const std::string& program, const std::string& args, std::string* output)
{
    TempDir dir;
    const std::string script = dir.file("check.py");
    {
        std::ofstream f(script);
        f << program;
    }
    const std::string cmd = "/usr/bin/python3 '" + script + "' " + args;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    std::string out;
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, got);
    const int status = ::pclose(p);
    if (output)
        *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A progress listener that keeps every value in the std::vector<float> at
// `context`.
inline void recordValue(float value, void* context) { static_cast<std::vector<float>*>(context)->push_back(value); }

}  // namespace deblurfix
