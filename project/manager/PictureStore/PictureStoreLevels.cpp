// The histogram pane's view of the current image: its histogram, display
// levels, shown bit range, statistics and every grey value.
#include "PictureStore.h"

#include "FormatBridge.h"
#include "PixelModel.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// One bar for each 16-bit grey value; 8-bit images fill just the first 256.
constexpr int kBars = 65536;

} // namespace

// On return, min and max hold the smallest and largest bar counts before scaling, not grey values.
// The pointer leads into a member buffer that the next call refills, so callers must not free it
// or keep it.
int* PictureStore::GetHistogramData(int& min, int& max)
{
    histogramBars.assign(size_t(kBars), 0);
    min = max = 0;
    if (IsNonImage())
        return histogramBars.data();
    int lowestValue = 0, highestValue = 0;
    current->CalculateHistogramData(histogramBars.data(), lowestValue, highestValue);
    // For 8-bit images the search stops at bar 256, since the empty bars above would otherwise
    // force min to 0.
    const int used = current->GetBakMat()->depth() == CV_8U ? 256 : kBars;
    const auto end = histogramBars.begin() + used;
    max = *std::max_element(histogramBars.begin(), end);
    min = *std::min_element(histogramBars.begin(), end);
    // Scales the tallest bar to 1000: with max 4000, a count of 10 becomes 2, the fraction being
    // cut off. The product is 64-bit because a count above about 2.1 million times 1000 overflows
    // an int. An all-zero histogram is left alone, which avoids dividing by zero.
    if (max > 0)
        for (auto bar = histogramBars.begin(); bar != end; ++bar)
            *bar = int(int64_t(*bar) * 1000 / max);
    return histogramBars.data();
}

void PictureStore::SetLeftLevel(int value)
{
    if (IsNonImage())
        return;
    current->SetLeftLevel(value);
    current->AdjustLevels(0, 0, true);
    current->PaintCurrentImage();
}

void PictureStore::SetRightLevel(int value)
{
    if (IsNonImage())
        return;
    current->SetRightLevel(value);
    current->AdjustLevels(0, 0, true);
    current->PaintCurrentImage();
}

void PictureStore::CalculateAutoLevel()
{
    if (IsNonImage())
        return;
    current->BeforeDealing();
    int left = 0, right = 0;
    current->CalculateAutoLevel(left, right);
    // The levels found are the ones shown: the selected channel's pair (every
    // pair with all channels selected) takes them.
    current->SetLeftLevel(left);
    current->SetRightLevel(right);
    current->PaintCurrentImage();
}

void PictureStore::SetDefaultLevels()
{
    if (IsNonImage())
        return;
    current->BeforeDealing();
    current->InitLevelsParametersByDepth();
    current->ResetCurImage();
    current->PaintCurrentImage();
}

// The image's own depth caps the request before the fixed limits apply: 16 asked for on a 12-bit
// image gives 12.
void PictureStore::SetShowBit(int bits)
{
    showBit = std::clamp(std::min(bits, GetActualDepth()), kLowestShownBits, kHighestShownBits);
}

int PictureStore::GetActualDepth() const
{
    return IsNonImage() ? 8 : current->GetActualDepth();
}

// Callers rely on position: pixel count, minimum, maximum, mean, deviation. The list is empty
// without an image or when the calculation fails.
QStringList PictureStore::GetStaticsDataList() const
{
    if (IsNonImage())
        return {};
    const cv::Mat image = current->GetMat();
    int min = 0, max = 0, count = 0;
    double mean = 0, deviation = 0;
    if (!FormatBridge::CalculateRoiInfo(image, QRectF(0, 0, image.cols, image.rows), min, max, mean, deviation,
                                        count, current->GetSelectedChannel()))
        return {};
    return {QString::number(count), QString::number(min), QString::number(max), QString::number(mean, 'f', 4),
            QString::number(deviation, 'f', 4)};
}

// Values come row by row from the top, so pixel (x, y) is at y * width + x. count stays 0 unless
// every row was read.
QVector<double> PictureStore::GetAllGrayValue(int& count) const
{
    count = 0;
    if (IsNonImage())
        return {};
    const cv::Mat image = current->GetMat();
    QVector<double> values(int(qint64(image.cols) * image.rows));
    double* out = values.data();
    for (int y = 0; y < image.rows; ++y) {
        const std::unique_ptr<double[]> row(FormatBridge::CalculateGrayListOnRect(image, 0, image.cols - 1, y, y));
        if (!row)
            return {};
        out = std::copy(row.get(), row.get() + image.cols, out);
    }
    count = values.size();
    return values;
}

QSize PictureStore::GetImageSize() const
{
    return current->GetImageSize();
}
