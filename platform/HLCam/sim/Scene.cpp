/*
 * Paints the synthetic world images that simulated cameras look at, and shares them between
 * cameras. SceneFor looks up a scene by size, colour, kind and blur, and calls Generate only when
 * no living scene matches. Generate draws either a spectrum or a specimen in floating point, where
 * 1.0 is full scale, and converts it to 16 bits at the end. Specimens are composed from separate
 * layers for cell bodies, nuclei and grain, which the mono and colour branches combine in
 * different ways.
 */
#include "Scene.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <tuple>

namespace hlcam {
namespace {

constexpr int kMargin = 256;

// Low-frequency background: a few random values interpolated smoothly.
cv::Mat SmoothField(int w, int h, std::mt19937& rng, float lo, float hi)
{
    // Only 36 random values span the whole image, so brightness drifts slowly. Cubic interpolation
    // can overshoot lo and hi a little; the callers clamp their final image.
    cv::Mat small(6, 6, CV_32F);
    std::uniform_real_distribution<float> u(lo, hi);
    for (int y = 0; y < small.rows; ++y)
        for (int x = 0; x < small.cols; ++x)
            small.at<float>(y, x) = u(rng);
    cv::Mat big;
    cv::resize(small, big, cv::Size(w, h), 0, 0, cv::INTER_CUBIC);
    return big;
}

// Cells (cytoplasm and nucleus), filaments and puncta at several scales.
void DrawSpecimen(cv::Mat& cyto, cv::Mat& nuclei, std::mt19937& rng)
{
    const int w = cyto.cols;
    const int h = cyto.rows;
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // One cell for each 18000 pixels, at least 40: a world of 2560 x 2560 gets 364 cells, and from
    // that 182 filaments and 1092 puncta.
    const int cells = std::max(40, (w * h) / 18000);
    for (int i = 0; i < cells; ++i) {
        const cv::Point c(int(u(rng) * w), int(u(rng) * h));
        // The exponent is uniform, so sizes spread evenly on a logarithmic scale: a draw of 0.5
        // gives about 16 px, and half of the cells are smaller than that.
        const float r = 6.f * std::pow(7.f, u(rng)); // 6 .. 42 px, more small ones
        const cv::Size axes(int(r), int(r * (0.6f + 0.4f * u(rng))));
        const double angle = u(rng) * 180.0;
        const double level = 0.25 + 0.45 * u(rng);
        cv::ellipse(cyto, c, axes, angle, 0, 360, cv::Scalar(level), cv::FILLED, cv::LINE_AA);
        // The nucleus has half the cell's axes but at least 2 px, so the smallest cells keep a
        // visible one.
        const cv::Size inner(std::max(2, axes.width / 2), std::max(2, axes.height / 2));
        cv::ellipse(nuclei, c, inner, angle, 0, 360, cv::Scalar(0.5 + 0.4 * u(rng)), cv::FILLED,
                    cv::LINE_AA);
    }
    const int filaments = cells / 2;
    for (int i = 0; i < filaments; ++i) {
        cv::Point p(int(u(rng) * w), int(u(rng) * h));
        for (int s = 0; s < 8; ++s) {
            // Each segment starts where the last ended and moves up to 40 px along each axis, so
            // the eight form one bent thread.
            const cv::Point q = p + cv::Point(int((u(rng) - 0.5f) * 80), int((u(rng) - 0.5f) * 80));
            cv::line(cyto, p, q, cv::Scalar(0.12 + 0.1 * u(rng)), 1, cv::LINE_AA);
            p = q;
        }
    }
    const int puncta = cells * 3;
    for (int i = 0; i < puncta; ++i) {
        const cv::Point c(int(u(rng) * w), int(u(rng) * h));
        cv::circle(nuclei, c, 1 + int(u(rng) * 2), cv::Scalar(0.3 + 0.5 * u(rng)), cv::FILLED,
                   cv::LINE_AA);
    }
}

// Groups of three bars with decreasing pitch: the fine end of the scale range.
void DrawResolutionTarget(cv::Mat& m, cv::Point origin, double level)
{
    int x = origin.x;
    for (int pitch : {16, 12, 8, 6, 4, 3, 2}) {
        for (int bar = 0; bar < 3; ++bar) {
            // Vertical bars at the top and horizontal ones 110 px below the origin, both with gaps
            // as wide as the bars. Drawing replaces the pixels beneath instead of adding to them,
            // so the contrast does not depend on the cells there.
            cv::rectangle(m, cv::Rect(x + bar * 2 * pitch, origin.y, pitch, 96), cv::Scalar(level),
                          cv::FILLED);
            cv::rectangle(m, cv::Rect(x, origin.y + 110 + bar * 2 * pitch, 6 * pitch, pitch),
                          cv::Scalar(level), cv::FILLED);
        }
        // A group is at most 6 pitches wide, so this leaves one pitch and 8 px free. The seven
        // groups take 413 px in all.
        x += 7 * pitch + 8;
    }
}

cv::Mat ToU16(const cv::Mat& f)
{
    cv::Mat out;
    // Maps 0..1 to 0..65535; the conversion saturates values outside that range.
    f.convertTo(out, CV_16U, 65535.0);
    return out;
}

std::shared_ptr<Scene> Generate(int width, int height, bool colour, SceneKind kind, bool withBlur)
{
    auto scene = std::make_shared<Scene>();
    scene->viewWidth = width;
    scene->viewHeight = height;
    scene->colour = colour;
    // A spectrum gets no margin, so its world is exactly the size of the view.
    scene->margin = kind == SceneKind::Spectrum ? 0 : kMargin;
    const int w = width + 2 * scene->margin;
    const int h = height + 2 * scene->margin;
    // The seed depends on the world size alone. A mono and a colour specimen of one size therefore
    // have the same cells, filaments and puncta, as DrawSpecimen makes the first draws in both; a
    // draw added before it would change every layout.
    std::mt19937 rng(0x5eed1234u ^ unsigned(w * 131 + h));

    cv::Mat mono;
    cv::Mat bgr;
    if (kind == SceneKind::Spectrum) {
        // A spectrograph image: a horizontal band carrying emission lines of
        // several widths and heights over a weak continuum.
        mono = cv::Mat(h, w, CV_32F, cv::Scalar(0.01));
        const int top = h / 5;
        const int bottom = h - h / 5;
        std::vector<float> profile(w, 0.f);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (int x = 0; x < w; ++x)
            profile[x] = 0.04f + 0.03f * std::sin(x * 3.14159f / w);
        const int lines = 24;
        for (int i = 0; i < lines; ++i) {
            const float cx = (0.03f + 0.94f * u(rng)) * w;
            const float sigma = 1.2f + 3.f * u(rng);
            // The product of two uniform draws makes weak lines more common than strong ones,
            // while the first four lines are raised by 0.3 so that some always stand out.
            const float amp = 0.1f + 0.8f * u(rng) * u(rng) + (i < 4 ? 0.3f : 0.f);
            // Beyond 6 sigma the line has fallen to about 1.5e-8 of its height, so the loop is
            // limited to that span and clipped to the image.
            for (int x = std::max(0, int(cx - 6 * sigma)); x < std::min(w, int(cx + 6 * sigma) + 1); ++x) {
                const float d = (x - cx) / sigma;
                profile[x] += amp * std::exp(-0.5f * d * d);
            }
        }
        for (int y = top; y < bottom; ++y) {
            // Fades the band in and out over 12 rows: 0 on its first row, 0.5 on row 6 and full
            // from row 12.
            const float edge = std::min(1.f, std::min(y - top, bottom - 1 - y) / 12.f);
            float* row = mono.ptr<float>(y);
            for (int x = 0; x < w; ++x)
                row[x] += std::min(1.f, profile[x]) * edge * 0.95f;
        }
        scene->sharp = ToU16(mono);
        // Returns before the blur step, so a spectrum has an empty blurred image even when
        // withBlur is set.
        return scene;
    }

    cv::Mat cyto(h, w, CV_32F, cv::Scalar(0));
    cv::Mat nuclei(h, w, CV_32F, cv::Scalar(0));
    DrawSpecimen(cyto, nuclei, rng);
    cv::Mat fine(h, w, CV_32F);
    // The grain comes from OpenCV's own generator and takes no numbers from rng, so it does not
    // shift the seeded draws that follow.
    cv::randn(fine, 0.0, 0.05);
    cv::GaussianBlur(fine, fine, cv::Size(0, 0), 1.5);
    cv::GaussianBlur(cyto, cyto, cv::Size(0, 0), 1.2);
    cv::GaussianBlur(nuclei, nuclei, cv::Size(0, 0), 0.8);
    const cv::Point target(scene->margin + 48, scene->margin + 48);

    if (!colour) {
        // Fluorescence: dark background, bright structures.
        mono = SmoothField(w, h, rng, 0.02f, 0.07f) + cyto * 0.6 + nuclei * 0.9 + fine;
        DrawResolutionTarget(mono, target, 0.85);
        // Grain can push the dark background below zero, and overlapping cyto and nuclei layers
        // can exceed 1.
        cv::max(mono, 0.0, mono);
        cv::min(mono, 1.0, mono);
        scene->sharp = ToU16(mono);
    } else {
        // Brightfield: a stained section in transmitted light.
        cv::Mat density = cyto * 0.9 + fine * 0.5;
        // Here the level is a stain density, not a brightness: at 2.5 the bars let through about
        // 54% of blue, 9% of green and 69% of red.
        DrawResolutionTarget(density, target, 2.5);
        const cv::Mat light = SmoothField(w, h, rng, 0.88f, 0.96f);
        const double kCyto[3] = {0.25, 0.95, 0.15}; // eosin-like (B, G, R)
        const double kNuc[3] = {0.55, 1.35, 1.05};  // haematoxylin-like
        std::vector<cv::Mat> planes(3);
        for (int c = 0; c < 3; ++c) {
            // Optical densities of the two stains add up, and the transmitted light falls
            // exponentially with the sum. Each channel has its own weights, which gives the stains
            // their colours.
            cv::Mat od = density * kCyto[c] + nuclei * kNuc[c];
            cv::Mat t;
            cv::exp(-od, t);
            planes[c] = light.mul(t);
            cv::min(planes[c], 1.0, planes[c]);
            cv::max(planes[c], 0.0, planes[c]);
        }
        cv::merge(planes, bgr);
        scene->sharp = ToU16(bgr);
    }
    if (withBlur)
        cv::GaussianBlur(scene->sharp, scene->blurred, cv::Size(0, 0), 6.0);
    return scene;
}

} // namespace

// The cache holds weak pointers, so the callers own the scene: it is freed when the last of them
// lets go, and a later request generates it again. Scenes with and without blur have different
// keys and are never shared with each other.
std::shared_ptr<const Scene> SceneFor(int width, int height, bool colour, SceneKind kind,
                                      bool withBlur)
{
    using Key = std::tuple<int, int, bool, int, bool>;
    // Guards the cache; generation runs under it so that two cameras of one
    // size never generate the same scene twice.
    // Never destroyed: cameras may still ask for scenes while the process exits.
    static std::mutex* mutex = new std::mutex;
    static auto* cache = new std::map<Key, std::weak_ptr<const Scene>>;
    const Key key{width, height, colour, int(kind), withBlur};
    std::lock_guard<std::mutex> lock(*mutex);
    // For a new key the lookup inserts an empty entry, whose lock yields null just as that of an
    // expired scene does; both cases go on to generate.
    if (auto existing = (*cache)[key].lock())
        return existing;
    std::shared_ptr<const Scene> scene = Generate(width, height, colour, kind, withBlur);
    (*cache)[key] = scene;
    return scene;
}

} // namespace hlcam
