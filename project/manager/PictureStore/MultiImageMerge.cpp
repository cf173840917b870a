// Focus stacking, exposure fusion and stitching of several stills.
#include "MultiImageMerge.h"

#include "FocusMergeEngine.h"
#include "FormatBridge.h"
#include "PanoJoin.h"
#include "TileMerge.h"

#include <QFileInfo>

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cmath>

namespace multiimage {

namespace {

// The focus merging engine needs a smaller side of at least 32 pixels.
constexpr int kSmallestSide = 32;
// Stitching: the corner budget (the live stitching's default) and room for
// the panorama the engine grows (pixels per side).
constexpr uint32_t kCornerParameter = 8;
constexpr uint32_t kPanoramaLimit = 20000;

Outcome Cancelled()
{
    Outcome outcome;
    outcome.cancelled = true;
    return outcome;
}

Outcome Failure(Problem problem, const QString& file = QString())
{
    Outcome outcome;
    outcome.problem = problem;
    outcome.file = file;
    return outcome;
}

// Releases the stitching engine's run and its claim when the stitch ends,
// however it ends.
struct StitchRun
{
    bool initialised = false;
    ~StitchRun()
    {
        if (initialised)
            uinitJoint();
        PanoJoin::ReleaseEngine();
    }
};

} // namespace

Problem CheckStills(const std::vector<cv::Mat>& stills)
{
    if (stills.size() < 2)
        return Problem::TooFew;
    const cv::Mat& first = stills.front();
    for (const cv::Mat& still : stills) {
        if (still.size() != first.size())
            return Problem::SizeMismatch;
        if (still.type() != first.type())
            return Problem::MixedKinds;
    }
    return Problem::None;
}

std::vector<cv::Mat> ToCommon8Bit(const std::vector<cv::Mat>& stills)
{
    std::vector<cv::Mat> out;
    out.reserve(stills.size());
    double highest = 0.0;
    for (const cv::Mat& still : stills) {
        if (still.depth() == CV_8U)
            continue;
        double low = 0.0, high = 0.0;
        cv::minMaxLoc(still.reshape(1), &low, &high);
        highest = std::max(highest, high);
    }
    const double scale = highest > 0.0 ? 255.0 / highest : 1.0;
    for (const cv::Mat& still : stills) {
        cv::Mat eight;
        if (still.depth() == CV_8U)
            eight = still;
        else
            still.convertTo(eight, CV_MAKETYPE(CV_8U, still.channels()), scale);
        out.push_back(eight.isContinuous() ? eight : eight.clone());
    }
    return out;
}

Outcome FocusStack(const std::vector<cv::Mat>& stills, bool useGpu, Control& control)
{
    const cv::Size size = stills.front().size();
    if (std::min(size.width, size.height) < kSmallestSide)
        return Failure(Problem::TooSmall);
    // One engine for the whole stack: the first still is the frame of
    // reference, each later one is registered against its predecessor and
    // brought into the first one's frame by the accumulated transform, then
    // merged into the running result.
    FocusMergeEngine engine;
    cv::Mat result = stills.front().clone();
    const int pairs = int(stills.size()) - 1;
    for (int i = 1; i <= pairs; ++i) {
        if (control.cancel)
            return Cancelled();
        // The GPU path may write the registered pixels into its second
        // image: it gets a copy, the caller's still stays as it is.
        cv::Mat next = stills[size_t(i)].clone();
        cv::Mat merged;
        engine.EDF(result, next, merged, true, useGpu);
        if (merged.empty() || merged.size() != size)
            return Failure(Problem::Failed);
        result = merged;
        control.Report(i * 100 / pairs);
    }
    if (control.cancel)
        return Cancelled();
    Outcome outcome;
    outcome.image = result;
    return outcome;
}

Outcome HighDynamicRange(const std::vector<cv::Mat>& stills, Control& control)
{
    // Mertens fusion weighs each still's pixels by contrast, saturation and
    // well-exposedness; it needs colour images, so grey stills go through
    // three equal planes and come back grey.
    const bool grey = stills.front().channels() == 1;
    std::vector<cv::Mat> colour;
    colour.reserve(stills.size());
    for (const cv::Mat& still : stills) {
        if (control.cancel)
            return Cancelled();
        cv::Mat c;
        if (grey)
            cv::cvtColor(still, c, cv::COLOR_GRAY2BGR);
        else
            c = still;
        colour.push_back(c);
    }
    control.Report(10);
    cv::Mat fused;
    cv::createMergeMertens()->process(colour, fused);
    if (control.cancel)
        return Cancelled();
    control.Report(90);
    cv::Mat eight;
    fused.convertTo(eight, CV_8UC3, 255.0);
    if (grey)
        cv::cvtColor(eight, eight, cv::COLOR_BGR2GRAY);
    control.Report(100);
    Outcome outcome;
    outcome.image = eight;
    return outcome;
}

Outcome Stitch(const std::vector<cv::Mat>& stills, const QStringList& names, Control& control)
{
    if (!PanoJoin::ClaimEngine())
        return Failure(Problem::StitchingBusy);
    StitchRun run;
    const cv::Mat& first = stills.front();
    run.initialised = initJoint(uint32_t(first.rows), uint32_t(first.cols), uint32_t(first.channels()),
                                kCornerParameter, kPanoramaLimit, kPanoramaLimit, 0, 0);
    if (!run.initialised)
        return Failure(Problem::Failed);
    cv::Mat panorama;
    cv::Rect box;
    const int steps = int(stills.size()) - 1;
    for (int i = 1; i <= steps; ++i) {
        if (control.cancel)
            return Cancelled();
        uint64_t topLeft = 0, bottomRight = 0;
        StitchFlags flags{};
        const int rc = stichingImagedJoint(first.data, stills[size_t(i)].data, i == 1 ? 0 : 1, 1, 0, 0, 0, &topLeft,
                                           &bottomRight, &panorama, &flags);
        if (rc == -1 || flags.stitch_flags != 1)
            return Failure(Problem::NotJoined, names.value(i));
        const int x0 = int(int32_t(topLeft & 0xFFFFFFFFu)), y0 = int(int32_t(topLeft >> 32));
        const int x1 = int(int32_t(bottomRight & 0xFFFFFFFFu)), y1 = int(int32_t(bottomRight >> 32));
        box = cv::Rect(x0, y0, x1 - x0, y1 - y0) & cv::Rect(0, 0, panorama.cols, panorama.rows);
        control.Report(i * 100 / steps);
    }
    if (control.cancel)
        return Cancelled();
    if (panorama.empty() || box.area() <= 0)
        return Failure(Problem::Failed);
    Outcome outcome;
    // The panorama is the engine's and goes with the run: keep a copy.
    outcome.image = panorama(box).clone();
    return outcome;
}

Outcome Merge(int mode, const QStringList& paths, bool useGpu, Control& control)
{
    if (paths.size() < 2)
        return Failure(Problem::TooFew);
    std::vector<cv::Mat> stills;
    QStringList names;
    for (int i = 0; i < paths.size(); ++i) {
        if (control.cancel)
            return Cancelled();
        const QString name = QFileInfo(paths[i]).fileName();
        cv::Mat still;
        if (!FormatBridge::ReadImage(paths[i], still, 0) || still.empty() ||
            (still.channels() != 1 && still.channels() != 3))
            return Failure(Problem::Unreadable, paths[i].isEmpty() ? QString() : name);
        stills.push_back(still);
        names << name;
        // Reading takes the first tenth of the work.
        control.Report((i + 1) * 10 / paths.size());
    }
    const Problem problem = CheckStills(stills);
    if (problem != Problem::None)
        return Failure(problem);
    stills = ToCommon8Bit(stills);
    // The engines report 0..100 for their part: scale it into the rest.
    const std::function<void(int)> outer = control.report;
    control.report = [&outer](int percent) {
        if (outer)
            outer(10 + percent * 90 / 100);
    };
    struct Restore
    {
        Control& control;
        const std::function<void(int)>& outer;
        ~Restore() { control.report = outer; }
    } restore{control, outer};
    Outcome outcome;
    try {
        switch (mode) {
        case kFocusStack:
            outcome = FocusStack(stills, useGpu, control);
            break;
        case kHighDynamicRange:
            outcome = HighDynamicRange(stills, control);
            break;
        case kStitching:
            outcome = Stitch(stills, names, control);
            break;
        default:
            return Failure(Problem::Failed);
        }
    } catch (const cv::Exception&) {
        return Failure(Problem::Failed);
    } catch (const std::bad_alloc&) {
        return Failure(Problem::Failed);
    }
    return outcome;
}

} // namespace multiimage
