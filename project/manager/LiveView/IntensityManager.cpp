/*
 * Handles preview frames along two paths: DoImagePseudo recolours a frame in place through the
 * palette, DoImageIntensityInfo samples the row and column through the anchor point and analyses a
 * rectangle. Palettes, curves and region histograms each exist in several buffers whose roles are
 * swapped under a lock. curveMutex covers the palettes, the curves and the anchor, roiMutex the
 * region's data. InitSize has to allocate the curve buffers before curves are produced, and
 * Release frees them. Results go out as signals after the lock is released.
 */
#include "IntensityManager.h"

#include "DeviceCore.h"
#include "DisplayModeUIManager.h"
#include "DyeManager.h"
#include "FormatBridge.h"
#include "ShotStore.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"

#include "LiveViewLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLeftLevels = 10;
constexpr int kRightLevels = 11;
constexpr qint64 kLineIntervalMs = 500;
constexpr qint64 kRoiIntervalMs = 300;

// Writes the palette colour of every pixel, working from the last pixel
// backwards so that a mono frame may grow to three channels in place.
template <typename Sample>
void Recolour(HVCAM_FRAME& frame, int inChannels, const uint8_t* mapping, const uint8_t* palette, int minimum,
              int maximum, int shift)
{
    uint8_t* pixels = frame.buffer + frame.headerSize;
    const size_t width = frame.width;
    const size_t inStep = frame.widthStep;
    // Rows written are packed at three samples per pixel. Going backwards works only while this
    // step is at least the input step, which MapToDrawData checks: in an 8-bit mono frame 4 pixels
    // wide, pixel 3 of row 1 is read at byte 7 and written at bytes 21 to 23, behind everything
    // still unread.
    const size_t outStep = width * 3 * sizeof(Sample);
    for (size_t y = frame.height; y-- > 0;) {
        const auto* in = reinterpret_cast<const Sample*>(pixels + y * inStep);
        auto* out = reinterpret_cast<Sample*>(pixels + y * outStep);
        for (size_t x = width; x-- > 0;) {
            int g;
            if (inChannels == 1) {
                g = in[x];
            } else {
                const Sample* p = in + x * 3;
                // The weights add up to 128, so the shift by 7 keeps the full scale: blue 10,
                // green 20, red 30 give (150 + 1500 + 1140) >> 7 = 21, and white stays white.
                g = (15 * int(p[0]) + 75 * int(p[1]) + 38 * int(p[2])) >> 7;
            }
            // Greys outside the range take the first or last palette entry, which also keeps the
            // index into mapping within its size.
            const uint8_t* c;
            if (g < minimum)
                c = palette;
            else if (g > maximum)
                c = palette + 255 * 3;
            else
                c = palette + size_t(mapping[g - minimum]) * 3;
            // Palette entries are red, green, blue; frames hold blue, green, red.
            Sample* o = out + x * 3;
            // The 8-bit colour is lifted to the frame's depth: with 12-bit data the shift is 4 and
            // 255 becomes 4080.
            o[0] = Sample(Sample(c[2]) << shift);
            o[1] = Sample(Sample(c[1]) << shift);
            o[2] = Sample(Sample(c[0]) << shift);
        }
    }
}

// 8-bit grey frames: one blue, green, red triple per grey value, looked up
// without a branch per pixel.
void RecolourGrey8(HVCAM_FRAME& frame, const uint8_t* mapping, const uint8_t* palette, int minimum, int maximum)
{
    uint8_t colours[256 * 3];
    for (int g = 0; g < 256; ++g) {
        const uint8_t* c = g < minimum   ? palette
                           : g > maximum ? palette + 255 * 3
                                         : palette + size_t(mapping[g - minimum]) * 3;
        colours[3 * g] = c[2];
        colours[3 * g + 1] = c[1];
        colours[3 * g + 2] = c[0];
    }
    uint8_t* pixels = frame.buffer + frame.headerSize;
    const size_t width = frame.width;
    for (size_t y = frame.height; y-- > 0;) {
        const uint8_t* in = pixels + y * frame.widthStep;
        uint8_t* out = pixels + y * width * 3;
        for (size_t x = width; x-- > 0;) {
            const uint8_t* c = colours + 3 * size_t(in[x]);
            uint8_t* o = out + 3 * x;
            o[0] = c[0];
            o[1] = c[1];
            o[2] = c[2];
        }
    }
}

} // namespace

static_assert(IntensityManager::kRoiBins == FormatBridge::kRoiHistogramBins,
              "the live region's bins are those of a still's region");

IntensityManager* IntensityManager::GetInstance()
{
    static IntensityManager* instance = new IntensityManager();
    return instance;
}

IntensityManager::IntensityManager()
{
    // Needed for the record to travel by value through queued signal connections.
    qRegisterMetaType<ROI_ANALYSIS_INFO>();
    // A receiver gets only a pointer to the record and finds here the lock under which its buffers
    // are swapped.
    intensity.mutex = &curveMutex;
    for (auto& palette : palettes)
        for (int i = 0; i < 256; ++i)
            palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = uint8_t(i);
    // Three roles that change hands by pointer swap: ChangedColors fills the written one, the
    // ready one waits, and the pixel loops read the one in use.
    paletteWritten = palettes[0];
    paletteReady = palettes[1];
    paletteInUse = palettes[2];
    for (auto& buffer : roiBuffers)
        buffer.assign(kRoiBins, 0.0);
    fill = roiBuffers[0].data();
    latest = roiBuffers[1].data();
    published = roiBuffers[2].data();
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    roiTimer = lineTimer = clock();
}

IntensityManager::~IntensityManager()
{
    Release();
}

void IntensityManager::SetClock(std::function<qint64()> newClock)
{
    clock = newClock ? std::move(newClock) : std::function<qint64()>([this] { return monotonic.elapsed(); });
    roiTimer = lineTimer = clock();
}

bool IntensityManager::FrameChangeGuard(const HVCAM_FRAME& frame)
{
    // Only a change of element size counts, and only once: going from 1 to 2 bytes returns false,
    // and as the frame is remembered the next call returns true. The memory is shared by both
    // callers, so the first one to see the change skips its work and the second does not.
    const bool changed = haveLastFrame && lastFrame.elementBytes != frame.elementBytes;
    lastFrame = frame;
    haveLastFrame = true;
    return !changed;
}

void IntensityManager::DoImagePseudo(HVCAM_FRAME& frame, qint64 bufferSize)
{
    if (!FrameChangeGuard(frame))
        return;
    const bool pseudo = DyeManager::GetInstance()->IsPseudoChecked();
    // In the physics area the levels are refreshed even without recolouring, because LineIntensity
    // copies them into the curve record.
    if (!pseudo && !UseAreaManager::GetInstance()->IsPhysicsArea())
        return;
    DeviceCore* camera = DeviceCore::GetInstance();
    {
        QMutexLocker lock(&curveMutex);
        bitDepth = camera ? camera->GetBitOfDepth() : 0;
        if (bitDepth <= 0)
            bitDepth = 8;
        // The depth ends between 1 and 16 bits, which keeps the span below from being zero; 12
        // bits give a maximum of 4095.
        bitDepth = std::min(bitDepth, 16);
        rangeMaximum = (1 << bitDepth) - 1;
        rangeMinimum = 0;
        lowLevel = camera && camera->IsSupportProp(kLeftLevels) ? int(camera->GetPropValue(kLeftLevels)) : 0;
        highLevel =
            camera && camera->IsSupportProp(kRightLevels) ? int(camera->GetPropValue(kRightLevels)) : rangeMaximum;
        if (pseudo) {
            const int span = rangeMaximum - rangeMinimum;
            // One palette index per grey value: at 12 bits there are 4096 entries, 2048 maps to
            // trunc(2048 x 255 / 4095) = 127 and 4095 to 255.
            mapping.resize(size_t(span) + 1);
            for (int i = 0; i <= span; ++i)
                mapping[size_t(i)] = uint8_t(std::trunc(std::min(double(i) * 255.0 / span, 255.0)));
        }
    }
    if (pseudo && !mapping.empty())
        MapToDrawData(frame, bufferSize);
}

void IntensityManager::MapToDrawData(HVCAM_FRAME& frame, qint64 bufferSize)
{
    {
        QMutexLocker lock(&curveMutex);
        if (paletteChanged) {
            // Nothing writes paletteInUse until the next call here, since ChangedColors writes the
            // other two, so the loops below can read it without the lock.
            std::swap(paletteReady, paletteInUse);
            paletteChanged = false;
            qCDebug(lcLiveView, "IntensityManager::MapToDrawData index 178 is %d,%d,%d", paletteInUse[178 * 3],
                    paletteInUse[178 * 3 + 1], paletteInUse[178 * 3 + 2]);
        }
    }
    if (!frame.buffer || frame.width == 0 || frame.height == 0)
        return;
    const int channels = frame.channels;
    if (channels != 1 && channels != 3)
        return;
    const size_t bytes = frame.elementBytes == 1 ? 1 : 2;
    const size_t outStep = size_t(frame.width) * 3 * bytes;
    // The input step must lie between the packed input and the packed output row. For 100 mono
    // 8-bit pixels that is 100 to 300 bytes; a three-channel row must be exactly packed.
    if (size_t(frame.widthStep) < size_t(frame.width) * channels * bytes || size_t(frame.widthStep) > outStep)
        return;
    // Only a mono frame grows. A 1000 x 1000 8-bit one needs 3000000 bytes behind the header; a
    // negative bufferSize falls back on ShotStore's maximum.
    if (channels == 1) {
        // Three channels of this frame must fit the block it lives in.
        const qint64 room = bufferSize >= 0 ? bufferSize : ShotStore::GetInstance()->GetMaxTotalSize();
        if (qint64(frame.headerSize) + qint64(outStep) * frame.height > room)
            return;
    }
    const int shift = bytes == 2 ? std::max(0, bitDepth - 8) : 0;
    if (bytes == 1 && channels == 1 && rangeMaximum <= 255)
        RecolourGrey8(frame, mapping.data(), paletteInUse, rangeMinimum, rangeMaximum);
    else if (bytes == 1)
        Recolour<uint8_t>(frame, channels, mapping.data(), paletteInUse, rangeMinimum, rangeMaximum, 0);
    else
        Recolour<uint16_t>(frame, channels, mapping.data(), paletteInUse, rangeMinimum, rangeMaximum, shift);
    frame.channels = 3;
    frame.widthStep = uint32_t(outStep);
    frame.imageSize = uint32_t(outStep * frame.height);
    // The record at the head of the block says the same.
    auto* head = reinterpret_cast<HVCAM_FRAME*>(frame.buffer);
    head->channels = frame.channels;
    head->widthStep = frame.widthStep;
    head->imageSize = frame.imageSize;
}

// Allocates zeroed buffers only while there are none, so a change of size takes effect only after
// Release.
void IntensityManager::InitSize(QSize size)
{
    QMutexLocker lock(&curveMutex);
    if (size == frameSize && intensity.horizontal)
        return;
    if (!size.isValid() || size.isEmpty() || intensity.horizontal)
        return;
    frameSize = size;
    const size_t w = size_t(size.width()), h = size_t(size.height());
    intensity.horizontalWork = new int[w]();
    intensity.horizontal = new int[w]();
    intensity.horizontalSpare = new int[w]();
    intensity.verticalWork = new int[h]();
    intensity.vertical = new int[h]();
    intensity.verticalSpare = new int[h]();
    intensity.horizontalSize = size.width();
    intensity.verticalSize = size.height();
    ++intensity.generation;
    intensity.takenSequence = intensity.sequence;
    sizeChanged = true;
}

// The caller holds curveMutex. Deleting a null pointer does nothing, so Release may run twice; the
// null horizontal pointer is what InitSize and LineIntensity test to see whether buffers exist.
void IntensityManager::FreeCurveBuffers()
{
    for (int** buffer : {&intensity.horizontalWork, &intensity.horizontal, &intensity.horizontalSpare,
                         &intensity.verticalWork, &intensity.vertical, &intensity.verticalSpare}) {
        delete[] *buffer;
        *buffer = nullptr;
    }
    intensity.horizontalCount = intensity.verticalCount = 0;
    intensity.horizontalSize = intensity.verticalSize = 0;
    ++intensity.generation;
    intensity.takenSequence = intensity.sequence;
}

void IntensityManager::Release()
{
    QMutexLocker lock(&curveMutex);
    FreeCurveBuffers();
}

void IntensityManager::ResetAnchorPoint(int x, int y, QRectF rect)
{
    // Acts once per allocation by InitSize. The lock is dropped in between because SetAnchorPoint
    // takes the same mutex itself.
    bool reset;
    {
        QMutexLocker lock(&curveMutex);
        reset = sizeChanged;
    }
    if (!reset)
        return;
    SetAnchorPoint(x, y, rect);
    QMutexLocker lock(&curveMutex);
    sizeChanged = false;
}

void IntensityManager::SetAnchorPoint(int x, int y, QRectF rect)
{
    QPoint point;
    {
        QMutexLocker lock(&curveMutex);
        // In a frame 1920 wide an x of 5000 becomes 1919; with an empty frame size the anchor goes
        // to 0.
        intensity.anchorX = std::clamp(x, 0, std::max(0, frameSize.width() - 1));
        intensity.anchorY = std::clamp(y, 0, std::max(0, frameSize.height() - 1));
        intensity.anchorRect = rect;
        point = QPoint(intensity.anchorX, intensity.anchorY);
    }
    DisplayModeUIManager::GetInstance()->SetAnchorPoint(point);
}

void IntensityManager::ChangedColors(const QVector<QColor>& colors)
{
    {
        QMutexLocker lock(&curveMutex);
        const int count = std::min(int(colors.size()), 256);
        for (int i = 0; i < count; ++i) {
            paletteWritten[3 * i] = uint8_t(colors[i].red());
            paletteWritten[3 * i + 1] = uint8_t(colors[i].green());
            paletteWritten[3 * i + 2] = uint8_t(colors[i].blue());
        }
        // With pseudo colour off the list stays in paletteWritten and reaches the frames only with
        // a later call made while it is on.
        if (DyeManager::GetInstance()->IsPseudoChecked()) {
            // The next ready palette starts as a copy, so that a later shorter
            // list changes only its own entries.
            std::memcpy(paletteReady, paletteWritten, 768);
            std::swap(paletteWritten, paletteReady);
            paletteChanged = true;
        }
    }
    emit SignalPseudoColorsUpdate(colors);
}

ROI_ANALYSIS_INFO IntensityManager::GetROIAnalysisSnapshot()
{
    QMutexLocker lock(&roiMutex);
    return roiInfo;
}

std::vector<uint8_t> IntensityManager::GetPaletteInUse()
{
    QMutexLocker lock(&curveMutex);
    return std::vector<uint8_t>(paletteInUse, paletteInUse + 768);
}

void IntensityManager::SetRoiRect(int index, const QRectF* rect, int option)
{
    QMutexLocker lock(&roiMutex);
    if (index < 0 || !rect) {
        roiIndex = 0;
        roiRect = QRect(0, 0, 0, 0);
        histogramOption = 0;
        analysisOn = false;
        return;
    }
    roiIndex = index;
    roiRect = rect->toRect();
    histogramOption = option;
    analysisOn = true;
}

void IntensityManager::ResetROIAnalysis()
{
    analysisOn = false;
    emit SignalClearROIItems();
}

double* IntensityManager::GetRoiAnalysisInfo(int&, int&, int&, int&, QRect& rect, double&, double&, double&, int&,
                                             int& index, double*)
{
    QMutexLocker lock(&roiMutex);
    if (!latest || !fill)
        return nullptr;
    // Only rect and index are ever filled, and only when a result is waiting; otherwise the
    // caller's values stand. The returned buffer stays the manager's and holds kRoiBins values.
    if (dataReady) {
        rect = roiRect;
        index = roiIndex;
        std::swap(latest, published);
        dataReady = false;
    }
    return published;
}

void IntensityManager::DoImageIntensityInfo(HVCAM_FRAME& frame)
{
    if (!FrameChangeGuard(frame))
        return;
    {
        QMutexLocker lock(&roiMutex);
        roiInfo.width = frame.width;
        roiInfo.height = frame.height;
    }
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    if (UseAreaManager::GetInstance()->IsPhysicsArea() && !spectrum->GetFVBOnFlag() &&
        !spectrum->GetMultiTrackOnFlag())
        LineIntensity(frame);
    if (analysisOn)
        RoiAnalysis(frame);
}

void IntensityManager::LineIntensity(HVCAM_FRAME& frame)
{
    int x, y;
    {
        QMutexLocker lock(&curveMutex);
        if (intensity.anchorX < 0 || intensity.anchorY < 0 || !intensity.horizontal)
            return;
        x = intensity.anchorX;
        y = intensity.anchorY;
    }
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    if (spectrum->IsDisplayModeGeneral())
        return;
    const qint64 now = clock();
    if (now - lineTimer < kLineIntervalMs)
        return;
    // Set before the anchor is compared with the frame, so a frame too small for it still uses up
    // the interval.
    lineTimer = now;
    const int w = frame.width, h = frame.height;
    if (x >= w || y >= h)
        return;
    // Sampled into local vectors so that curveMutex isn't held during the pixel work; the buffers
    // are therefore checked again below.
    std::vector<int> row(size_t(w), 0), column(size_t(h), 0);
    int maximum = 0, minimum = frame.elementBytes == 1 ? 255 : 65535;
    const bool rowRead = FormatBridge::GetSpectrumLineData(frame, QPoint(0, y), QPoint(w - 1, y), row.data(),
                                                           maximum, minimum);
    const bool columnRead = FormatBridge::GetSpectrumLineData(frame, QPoint(x, 0), QPoint(x, h - 1), column.data(),
                                                              maximum, minimum);
    {
        QMutexLocker lock(&curveMutex);
        if (!intensity.horizontal)
            return; // released meanwhile
        // The buffers hold the largest frame size; a frame never exceeds it.
        const int hCount = rowRead ? std::min(w, frameSize.width()) : 0;
        const int vCount = columnRead ? std::min(h, frameSize.height()) : 0;
        // Cleared over the full length, so that a frame 1000 wide in buffers for 2000 leaves zeros
        // behind its end and not an older curve.
        std::fill(intensity.horizontalWork, intensity.horizontalWork + frameSize.width(), 0);
        std::fill(intensity.verticalWork, intensity.verticalWork + frameSize.height(), 0);
        std::copy(row.begin(), row.begin() + hCount, intensity.horizontalWork);
        std::copy(column.begin(), column.begin() + vCount, intensity.verticalWork);
        intensity.horizontalCount = hCount;
        intensity.verticalCount = vCount;
        if (spectrum->IsDirectionHorinzontal())
            spectrum->CalculateBackground(intensity.horizontalWork, hCount);
        else
            spectrum->CalculateBackground(intensity.verticalWork, vCount);
        intensity.leftLevel = lowLevel;
        intensity.rightLevel = highLevel;
        std::swap(intensity.horizontalWork, intensity.horizontal);
        std::swap(intensity.verticalWork, intensity.vertical);
        ++intensity.sequence;
    }
    emit SignalUpdateCurve(&intensity);
}

void IntensityManager::RoiAnalysis(HVCAM_FRAME& frame)
{
    const qint64 now = clock();
    if (now - roiTimer < kRoiIntervalMs)
        return;
    roiTimer = now;
    QRect rect;
    int option;
    {
        QMutexLocker lock(&roiMutex);
        rect = roiRect;
        option = histogramOption;
    }
    int minimum = frame.elementBytes == 1 ? 255 : 65535, maximum = 0;
    double mean = 0.0, deviation = 0.0;
    const bool computed = FormatBridge::CalculateROIInfo(frame, QRectF(rect), minimum, maximum, mean, deviation);
    // In a frame 1920 wide, a region 100 wide fits with its left at 1820 and no further.
    const bool inside = !rect.isEmpty() && rect.left() >= 0 && rect.top() >= 0 &&
                        rect.left() + rect.width() <= frame.width && rect.top() + rect.height() <= frame.height;
    QMutexLocker lock(&roiMutex);
    if (computed) {
        roiInfo.minimum = minimum;
        roiInfo.maximum = maximum;
        roiInfo.mean = mean;
        roiInfo.standardDeviation = deviation;
        if (deviation > 0.0)
            roiInfo.noise = mean / deviation;
        // One bin per grey level present (a still's region is binned alike).
        roiInfo.binCount = std::max(1, FormatBridge::RoiHistogramBinCount(minimum, maximum));
    }
    if (inside && roiInfo.minimum >= 0) {
        std::fill(fill, fill + kRoiBins, 0.0);
        // The returned array belongs to the caller, hence the delete[] after copying; null leaves
        // the zeros filled in above.
        double* bins = FormatBridge::CalculateROIHistogramData(frame, rect, roiInfo.minimum, roiInfo.maximum, option,
                                                               roiInfo.binCount);
        if (bins) {
            std::copy(bins, bins + roiInfo.binCount, fill);
            delete[] bins;
        }
        std::swap(fill, latest);
    }
    dataReady = true;
    if (latest && fill) {
        roiInfo.rect = roiRect;
        roiInfo.index = roiIndex;
        std::swap(latest, published);
        dataReady = false;
        // The record carries its own copy of the bins, so a receiver doesn't depend on buffers
        // that the next analysis swaps.
        roiInfo.histogram = QVector<double>(published, published + std::clamp(roiInfo.binCount, 0, kRoiBins));
    } else {
        roiInfo.histogram.clear();
    }
    const ROI_ANALYSIS_INFO record = roiInfo;
    // Released before emitting, so a directly connected slot can call GetROIAnalysisSnapshot,
    // which takes the same mutex.
    lock.unlock();
    emit SignalROIAnalysisUpdate(record);
}
