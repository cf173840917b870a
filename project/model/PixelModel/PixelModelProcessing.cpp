// Adjustments, commit and undo, and the other per-image processing.
#include "PixelModel.h"

#include "PixelModelLog.h"

#include "FormatBridge.h"
#include "ImageAdjust.h"
#include "ImageDye.h"

#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

// An 8-bit matrix (grey or blue, green, red) brought back to `type`: the
// channel count through a colour conversion, deeper samples scaled up.
cv::Mat BackToType(const cv::Mat& eight, int type)
{
    // Shares pixels with the input at first; each conversion writes to a fresh matrix, so the
    // input is never altered.
    cv::Mat out = eight;
    // Channels are matched before depth, so the colour conversion still runs on 8-bit data. A
    // channel count other than 1, 3 or 4 returns the matrix without either step.
    const int channels = CV_MAT_CN(type);
    if (out.channels() != channels) {
        cv::Mat converted;
        if (channels == 1)
            cv::cvtColor(out, converted, cv::COLOR_BGR2GRAY);
        else if (channels == 3)
            cv::cvtColor(out, converted, cv::COLOR_GRAY2BGR);
        else if (channels == 4)
            cv::cvtColor(out, converted, out.channels() == 1 ? cv::COLOR_GRAY2BGRA : cv::COLOR_BGR2BGRA);
        else
            return out;
        out = converted;
    }
    if (out.type() != type) {
        const int depth = CV_MAT_DEPTH(type);
        // The factor is 257, which maps the 8-bit range onto the full 16-bit one: 255 becomes
        // 65535 and 128 becomes 32896. Other depths keep their numbers.
        const double scale = depth == CV_16U ? 65535.0 / 255.0 : 1.0;
        cv::Mat converted;
        out.convertTo(converted, type, scale);
        out = converted;
    }
    return out;
}

} // namespace

// --- Commit, undo and the adjustment base ----------------------------------------

void PixelModel::ResetAdjustValues()
{
    adjustParam.brightness.value = 0;
    adjustParam.contrast.value = 0;
    adjustParam.saturation.value = 0;
    adjustParam.sharpness.value = 0;
    adjustParam.gamma.value = 100;
    // With no last kind, the next adjustment takes a new base from curMat instead of going on with
    // an outdated one.
    lastAdjustKind = AdjustNone;
}

// Makes sure there is a backup to read from; an existing one is left alone, and the result is
// always true.
bool PixelModel::BeforeDealing()
{
    if (bakMat.empty())
        bakMat = curMat.clone();
    return true;
}

// The commit: the current picture becomes the new starting point, and the values return to neutral
// because their effect is now part of the backup.
void PixelModel::MatCurCloneToBak()
{
    bakMat = curMat.clone();
    ResetAdjustValues();
}

// The undo: drops everything since the last commit. With an empty backup only the values are reset
// and the picture stays.
void PixelModel::MatBakCloneToCur()
{
    ResetAdjustValues();
    qCDebug(lcPixelModel, "MatBakCloneToCur");
    if (!bakMat.empty())
        curMat = bakMat.clone();
}

// Restores the pixels only; the adjustment values stay as set, unlike in MatBakCloneToCur.
void PixelModel::ResetCurImage()
{
    qCDebug(lcPixelModel, "ResetCurImage");
    curMat = bakMat.clone();
}

// Keeps one base per run of equal adjustments, so values do not add up: brightness 10 and then 20
// are both computed from the same adjustMat, giving 20 and not 30. A change of kind takes a new
// base from curMat. Callers must set currentAdjustKind first.
void PixelModel::CalculateAdjustMat()
{
    if (lastAdjustKind == AdjustNone || currentAdjustKind != lastAdjustKind) {
        adjustMat = curMat.clone();
        if (currentAdjustKind == AdjustBright)
            ImageAdjust::LightEx(0, adjustParam.contrast.value, adjustMat, adjustMat);
        else if (currentAdjustKind == AdjustContrast)
            ImageAdjust::LightEx(adjustParam.brightness.value, 0, adjustMat, adjustMat);
    }
    lastAdjustKind = currentAdjustKind;
    // A base of another type than the current picture no longer belongs to it, so it is taken
    // again.
    if (adjustMat.type() != curMat.type())
        adjustMat = curMat.clone();
}

// The pattern of all five adjustments: an unchanged value returns false and leaves the pixels
// alone; otherwise the value is stored, the base is prepared and the result is computed from
// adjustMat into curMat. The backup is not touched, so MatBakCloneToCur can undo it.
bool PixelModel::Bright(int value)
{
    currentAdjustKind = AdjustBright;
    if (adjustParam.brightness.value == value)
        return false;
    changed = true;
    adjustParam.brightness.value = value;
    CalculateAdjustMat();
    ImageAdjust::LightEx(value, 0, adjustMat, curMat);
    return true;
}

bool PixelModel::Contrast(int value)
{
    currentAdjustKind = AdjustContrast;
    if (adjustParam.contrast.value == value)
        return false;
    changed = true;
    adjustParam.contrast.value = value;
    CalculateAdjustMat();
    ImageAdjust::LightEx(0, value, adjustMat, curMat);
    return true;
}

bool PixelModel::Gamma(float value)
{
    currentAdjustKind = AdjustGamma;
    // The stored value is an integer times 100, so it is brought back to float before comparing:
    // 150 equals 1.5f and returns false.
    if (float(adjustParam.gamma.value / 100.0) == value)
        return false;
    changed = true;
    adjustParam.gamma.value = int(value * 100);
    CalculateAdjustMat();
    ImageAdjust::GammaEx(value, adjustMat, curMat);
    return true;
}

bool PixelModel::Saturate(int value)
{
    currentAdjustKind = AdjustSaturate;
    if (adjustParam.saturation.value == value)
        return false;
    changed = true;
    adjustParam.saturation.value = value;
    CalculateAdjustMat();
    // Scales the range -180..180 to -255..255 in whole numbers, so 180 gives 255 and 90 gives 127.
    // Multiplying first keeps the precision that dividing first would lose.
    ImageAdjust::AdjustSaturation(value * 255 / 180, adjustMat, curMat);
    return true;
}

bool PixelModel::Sharpen(int value)
{
    currentAdjustKind = AdjustSharpen;
    if (adjustParam.sharpness.value == value)
        return false;
    changed = true;
    adjustParam.sharpness.value = value;
    CalculateAdjustMat();
    // The strength passed on is doubled, so the top of the range, 30, becomes 60.
    ImageAdjust::UnsharpMaskOpenCV(value * 2, adjustMat, curMat);
    return true;
}

// --- Levels ------------------------------------------------------------------------

void PixelModel::AdjustLevels(int, int, bool force)
{
    if (bakMat.channels() <= 1 && !force)
        return;
    changed = true;
    // Starts from the backup each time; working on curMat would stretch an already stretched
    // picture again.
    curMat = bakMat.clone();
    // Channel i uses pair i, and there are only three pairs, so a fourth channel gets no call of
    // its own.
    for (int i = 0; i < curMat.channels() && i < 3; ++i)
        curMat = FormatBridge::AdjustLevelsPhotoshopStyle(curMat, i, levels[i][0], levels[i][1]);
}

// Hands left and right back to the caller without storing them in the model's levels.
void PixelModel::CalculateAutoLevel(int& left, int& right)
{
    changed = true;
    FormatBridge::BrightnessAndContrastAuto(bakMat, curMat, 1, left, right);
}

void PixelModel::CalculateHistogramData(int* histogram, int& min, int& max)
{
    BeforeDealing();
    // Passes a clone, so whatever the calculation does to its input cannot reach the backup.
    FormatBridge::CalculateHistogram(bakMat.clone(), histogram, min, max, selectedChannel);
}

// --- Other processing ------------------------------------------------------------------

void PixelModel::ColorDecomposition(int mode, int channel)
{
    changed = true;
    if (bakMat.empty())
        return;
    const double top = bakMat.depth() == CV_16U ? 65535 : 255;
    if (bakMat.channels() == 1) {
        if (mode == 0 || mode == 1)
            return;
        // Inverts against the top of the range: with 8 bits, 200 becomes 55. Modes 0 and 1 have
        // returned above, since a single plane has nothing to separate.
        cv::subtract(cv::Scalar::all(top), bakMat, curMat);
        return;
    }
    std::vector<cv::Mat> planes;
    cv::split(bakMat, planes);
    for (int i = 0; i < int(planes.size()); ++i) {
        cv::Mat& plane = planes[size_t(i)];
        if (mode == 0) {
            if (i == channel)
                plane = cv::Mat::zeros(plane.size(), plane.type());
        } else if (mode == 1) {
            if (i != channel)
                plane = cv::Mat::zeros(plane.size(), plane.type());
        } else {
            cv::Mat inverted;
            cv::subtract(cv::Scalar::all(top), plane, inverted);
            plane = inverted;
        }
    }
    cv::merge(planes, curMat);
}

void PixelModel::GaussianBlur(int radius)
{
    if (bakMat.empty() || radius < 0)
        return;
    try {
        // OpenCV needs an odd kernel, which 2 * radius + 1 ensures: radius 2 gives 5 x 5. The
        // sigma of 0 lets OpenCV derive it from the kernel size.
        cv::GaussianBlur(bakMat, curMat, cv::Size(2 * radius + 1, 2 * radius + 1), 0);
    } catch (const cv::Exception& e) {
        qCWarning(lcPixelModel, "PixelModel::GaussianBlur: %s", e.what());
    }
}

// Type 1 is a box blur, type 2 a median and anything else a Gaussian blur, each computed from the
// backup, so trying several radii does not blur repeatedly.
void PixelModel::Smooth(int type, int radius)
{
    if (bakMat.empty() || radius < 0)
        return;
    changed = true;
    const int size = 2 * radius + 1;
    try {
        if (type == 1) {
            cv::blur(bakMat, curMat, cv::Size(size, size));
        } else if (type == 2) {
            // OpenCV's median accepts kernels above 5 for 8-bit data only, so the picture is
            // filtered as 8-bit and then brought back to its own type. A 16-bit result therefore
            // holds only multiples of 257.
            cv::Mat eight;
            if (!FormatBridge::ConvertColorMode(bakMat, eight, CV_8UC3))
                return;
            cv::Mat filtered;
            cv::medianBlur(eight, filtered, size);
            curMat = BackToType(filtered, bakMat.type());
        } else {
            cv::GaussianBlur(bakMat, curMat, cv::Size(size, size), 0);
        }
    } catch (const cv::Exception& e) {
        qCWarning(lcPixelModel, "PixelModel::Smooth: %s", e.what());
    }
}

// Acts on both matrices, so MatBakCloneToCur does not undo it. The quarter turn starts from the
// backup, while the mirrors start from the current picture and so commit its adjustments.
void PixelModel::RotateImage(int type)
{
    changed = true;
    if (type == 0) {
        if (!bakMat.empty())
            cv::rotate(bakMat, bakMat, cv::ROTATE_90_CLOCKWISE);
    } else if (type == 1) {
        // Flip code 1 mirrors left to right; code 0 below mirrors top to bottom.
        if (!curMat.empty())
            cv::flip(curMat, bakMat, 1);
    } else if (type == 2) {
        if (!curMat.empty())
            cv::flip(curMat, bakMat, 0);
    }
    curMat = bakMat.clone();
}

double PixelModel::Threshold(double threshold, double maxValue, int type)
{
    if (bakMat.empty())
        return threshold;
    changed = true;
    // A clone, because the colour conversion below writes back into its own source and must not
    // change the backup.
    cv::Mat source = bakMat.clone();
    if (source.type() != CV_8UC3 && !FormatBridge::ConvertColorMode(source, source, CV_8UC3))
        return threshold;
    double level = threshold;
    try {
        cv::cvtColor(source, curMat, cv::COLOR_BGR2GRAY);
        // Works on 8-bit grey, so threshold and maxValue are on the 0..255 scale for 16-bit
        // pictures too; BackToType then turns 255 into 65535. With an automatic type such as Otsu,
        // OpenCV returns the level it chose, otherwise the given one.
        level = cv::threshold(curMat, curMat, threshold, maxValue, type);
        curMat = BackToType(curMat, bakMat.type());
    } catch (const cv::Exception& e) {
        qCWarning(lcPixelModel, "PixelModel::Threshold: %s", e.what());
    }
    // The fraction is cut off: a level of 127.6 is reported as 127.
    return double(int(level));
}

void PixelModel::SubtractBackgroundImage(const QVector<cv::Mat>& images)
{
    if (bakMat.empty())
        return;
    changed = true;
    // Collects the result apart from curMat, which is replaced only once all backgrounds have been
    // handled.
    cv::Mat result = bakMat.clone();
    for (const cv::Mat& background : images) {
        if (background.size() != result.size() || background.type() != result.type()) {
            qCWarning(lcPixelModel, "PixelModel::SubtractBackgroundImage: a background of another size or type");
            continue;
        }
        // The subtraction saturates, so unsigned samples stop at 0: 100 less 30 is 70, and less 80
        // more is 0.
        cv::subtract(result, background, result);
    }
    curMat = result;
}

void PixelModel::SubtractReferenceImage(const cv::Mat& image)
{
    if (curMat.empty() || image.size() != curMat.size() || image.type() != curMat.type()) {
        qCWarning(lcPixelModel, "PixelModel::SubtractReferenceImage: a reference of another size or type");
        return;
    }
    cv::subtract(curMat, image, curMat);
    // Commits at once, so a later undo returns to the subtracted picture. The clone keeps the two
    // matrices from sharing pixels.
    bakMat = curMat.clone();
}

void PixelModel::Dye(int red, int green, int blue, bool apply, bool invert)
{
    changed = true;
    // The backup goes in as the source, so choosing another colour starts from the undyed picture.
    ImageDye::Dye(bakMat, curMat, red, green, blue, apply, invert);
}

bool PixelModel::SetPseudo(const QVector<QColor>& colours)
{
    qCDebug(lcPixelModel, "PixelModel::SetPseudo %d", int(colours.size()));
    changed = true;
    ImageDye::Pseudo(bakMat, curMat, colours);
    // Returned on every path, so it does not tell whether the colours were applied.
    return false;
}

bool PixelModel::Deconcolution(int iterations, int kernel)
{
    changed = true;
    // Keeps the input apart from curMat, which receives the output of the iterations.
    adjustMat = curMat.clone();
    const bool ok = ImageAdjust::Deconcolution(adjustMat, curMat, iterations, kernel);
    if (ok)
        CalculateAdjustMat();
    return ok;
}

// Static like StopDeconcolution, so neither call can say which model's run it refers to.
float PixelModel::GetDeconcolutionProgress()
{
    return ImageAdjust::GetDeconcolutionProgress();
}

bool PixelModel::StopDeconcolution()
{
    return ImageAdjust::StopDeconcolution();
}
