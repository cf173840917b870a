/*
 * Evens out the brightness of camera frames: it averages a number of frames, derives one gain per
 * sample from them and multiplies later frames by these gains in place. Frames enter through
 * DarkFieldCorrect, where the step decides their path: 1 adds the frame to the sums, 2 applies the
 * gains, and other values leave it alone. The frame that completes the sums also produces the
 * gains and moves the step to 2. Gains can come from a file instead, and they are applied only to
 * frames of their own geometry. One mutex guards this state, and the progress signal goes out
 * after it is released.
 */
#include "DarkFieldCorrectManager.h"

#include "FrameRecordLayout.h"

#include "DeviceCore.h"
#include "SettingsFileCheck.h"

#include "LiveViewLog.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Also keeps the sums in range: 99 frames of 65535 add up to 6487965, which fits 32 bits and is
// still exact as a float.
constexpr int kMaxFrames = 99;

// The default frame source. The wanted format travels inside the record, so it is set before the
// copy. Without a camera it returns false, and Calculate then does not count the frame.
bool FetchFromCamera(HVCAM_FRAME& frame, int format)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return false;
    frame.format = uint8_t(format);
    // The camera's frame record is the first part of ours.
    return camera->CopyFrame(reinterpret_cast<_tagHLCAM_FRAME*>(&frame));
}

// Without a camera both directions read as not mirrored.
void MirrorFromCamera(bool& horizontal, bool& vertical)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    horizontal = camera && camera->GetHorizontalMirror();
    vertical = camera && camera->GetVerticalMirror();
}

// Elements counts samples and Size counts bytes: 640x480 with 3 channels of 2 bytes has 921600
// elements and 1843200 bytes.
struct Geometry
{
    int width = 0, height = 0, channels = 0, bytes = 0;
    size_t Elements() const { return size_t(width) * size_t(height) * size_t(channels); }
    int Size() const { return int(Elements() * size_t(bytes)); }
};

// The frame's geometry, or channels 0 for a frame this manager cannot read.
Geometry GeometryOf(const HVCAM_FRAME& frame)
{
    Geometry g;
    g.width = frame.width;
    g.height = frame.height;
    g.channels = frame.channels == 3 ? 3 : (frame.channels == 1 ? 1 : 0);
    g.bytes = frame.elementBytes == 1 ? 1 : 2;
    // The row step may be larger than a row of samples, for padding, but never smaller, or the row
    // loops would run past the end of a row.
    if (!frame.buffer || g.width == 0 || g.height == 0 ||
        size_t(frame.widthStep) < size_t(g.width) * size_t(g.channels) * size_t(g.bytes))
        g.channels = 0;
    return g;
}

template <typename Sample>
void AddFrame(const HVCAM_FRAME& frame, const Geometry& g, uint32_t* sums)
{
    const size_t row = size_t(g.width) * size_t(g.channels);
    for (int y = 0; y < g.height; ++y) {
        // Rows in the frame lie widthStep bytes apart behind a header, while the sums are packed
        // without padding. Each side therefore needs its own row offset.
        const auto* in = reinterpret_cast<const Sample*>(frame.buffer + frame.headerSize + size_t(y) * frame.widthStep);
        uint32_t* s = sums + size_t(y) * row;
        for (size_t i = 0; i < row; ++i)
            s[i] += in[i];
    }
}

// value x c >> shift, capped at the maximum; an element at the maximum
// stays. Plain loops over one row that the compiler vectorises, built for
// AVX2 as well where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define LIVEVIEW_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LIVEVIEW_VECTOR_CLONES
#endif

// A gain of 128 means 1.0. A sample of 100 with gain 192 gives 19200 >> 7 = 150, and 200 gives
// 300, capped to 255. The largest product, 255 x 255 = 65025, still fits 16 bits.
LIVEVIEW_VECTOR_CLONES void ApplyRow8(uint8_t* pixels, const uint8_t* gains, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = pixels[i];
        const uint16_t p = uint16_t(v * gains[i]) >> 7;
        // A full sample stays full even when the gain is below 1, so overexposed areas do not turn
        // grey.
        pixels[i] = uint8_t(v == 255 ? 255 : (p < 255 ? p : 255));
    }
}

// v x c >> 14 from the high and low halves of the 16-bit product.
LIVEVIEW_VECTOR_CLONES void ApplyRow16(uint16_t* pixels, const uint16_t* gains, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = pixels[i], c = gains[i];
        const uint16_t high = uint16_t((uint32_t(v) * c) >> 16);
        const uint16_t low = uint16_t(v * c);
        // Here 16384 means 1.0. For 20000 x 24576 the high half is 7500 and the low half 0, so the
        // result is 7500 << 2 = 30000. For 50000 the high half is 18750; from 16384 on the result
        // would no longer fit 16 bits, so it becomes 65535.
        const uint16_t product = high >= (1u << 14) ? uint16_t(65535) : uint16_t((high << 2) | (low >> 14));
        pixels[i] = v == 65535 ? v : product;
    }
}

// The row functions have their shift and maximum built in. Shift and Max must agree with them,
// because the mirrored path in ApplyFrame uses these arguments and would otherwise correct
// differently.
template <typename Sample, typename Wide, int Shift, int Max>
void ApplyRow(Sample* pixels, const Sample* gains, size_t count)
{
    if constexpr (sizeof(Sample) == 1)
        ApplyRow8(pixels, gains, count);
    else
        ApplyRow16(pixels, gains, count);
}

// The gains are never rearranged; a changed mirror setting only changes where they are looked up.
// Bit 1 of mirror reverses the columns and bit 2 the rows.
template <typename Sample, typename Wide, int Shift, int Max>
void ApplyFrame(HVCAM_FRAME& frame, const Geometry& g, const Sample* gains, int mirror)
{
    const size_t row = size_t(g.width) * size_t(g.channels);
    for (int y = 0; y < g.height; ++y) {
        auto* pixels = reinterpret_cast<Sample*>(frame.buffer + frame.headerSize + size_t(y) * frame.widthStep);
        // With 480 rows and bit 2 set, row 0 of the frame takes the gains of row 479.
        const int sourceRow = (mirror & 2) ? g.height - 1 - y : y;
        const Sample* rowGains = gains + size_t(sourceRow) * row;
        if (!(mirror & 1)) {
            ApplyRow<Sample, Wide, Shift, Max>(pixels, rowGains, row);
            continue;
        }
        for (int x = 0; x < g.width; ++x) {
            // Whole pixels are reversed, not single samples, so the channels keep their order. In
            // a row of 640 pixels with 3 channels, pixel 0 takes the gains from index 639 x 3 =
            // 1917 on.
            const Sample* c = rowGains + size_t(g.width - 1 - x) * size_t(g.channels);
            Sample* p = pixels + size_t(x) * size_t(g.channels);
            for (int k = 0; k < g.channels; ++k)
                p[k] = Sample(DarkFieldCorrectManager::SaturateMul(p[k], c[k], Shift, Max));
        }
    }
}

} // namespace

DarkFieldCorrectManager* DarkFieldCorrectManager::GetInstance()
{
    // Created at the first call and never deleted, so it stays usable while other static objects
    // are destroyed at exit.
    static DarkFieldCorrectManager* instance = new DarkFieldCorrectManager();
    return instance;
}

DarkFieldCorrectManager::DarkFieldCorrectManager() : fetcher(FetchFromCamera), mirrorSource(MirrorFromCamera) {}

void DarkFieldCorrectManager::SetFrameFetcher(std::function<bool(HVCAM_FRAME&, int)> newFetcher)
{
    QMutexLocker lock(&mutex);
    // An empty function brings the camera back, so the fetcher can be called without a check.
    // SetMirrorSource follows the same rule.
    fetcher = newFetcher ? std::move(newFetcher) : FetchFromCamera;
}

void DarkFieldCorrectManager::SetMirrorSource(std::function<void(bool&, bool&)> source)
{
    QMutexLocker lock(&mutex);
    mirrorSource = source ? std::move(source) : MirrorFromCamera;
}

// Takes no lock itself, because both callers already hold the mutex. A slow source therefore holds
// up other users of the manager.
void DarkFieldCorrectManager::ReadMirror(bool& horizontal, bool& vertical)
{
    mirrorSource(horizontal, vertical);
}

void DarkFieldCorrectManager::DarkFieldCorrect(HVCAM_FRAME& frame)
{
    // Stays at -1 when there is no progress to report: while applying, when idle, or when a frame
    // was not counted.
    int progress = -1;
    {
        QMutexLocker lock(&mutex);
        if (step == 1)
            progress = Calculate(frame);
        else if (step == 2)
            Apply(frame);
    }
    // Emitted outside the lock, so that a directly connected slot can call the getters here
    // without meeting a held mutex.
    if (progress >= 0)
        emit signalUpdateDarkCorrectProgress(progress);
}

// Returns the number of frames summed so far, or -1 for a frame that was not counted. A mono frame
// is fetched again in raw format for the sums and then once more in the usual format, because the
// caller goes on to use the same record.
int DarkFieldCorrectManager::Calculate(HVCAM_FRAME& frame)
{
    const bool mono = frame.channels == 1;
    if (mono && !fetcher(frame, liveview::kRawFormat))
        return -1; // not counted; the next frame tries again
    // Read after the raw fetch, since the fetch rewrites the record and may change its geometry.
    const Geometry g = GeometryOf(frame);
    if (g.channels == 0) {
        if (mono)
            fetcher(frame, liveview::kUsualFormat);
        return -1;
    }
    // The coefficients take the geometry of the frames they come from; a
    // geometry change starts the sums again.
    if (g.width != width || g.height != height || g.Size() != coefficientSize ||
        int(coefficients.size()) != coefficientSize) {
        width = uint16_t(g.width);
        height = uint16_t(g.height);
        coefficientSize = g.Size();
        // FinishCalculation writes the gains by index and does not resize, so the storage has to
        // have its full size here.
        coefficients.assign(size_t(coefficientSize), 0);
        accumulated = 0;
    }
    // A count of 0 marks the start of a run, after SetCorrectStep or a change of geometry.
    // AddFrame only adds, so the sums must begin at zero.
    if (accumulated == 0 || sums.size() != g.Elements()) {
        sums.assign(g.Elements(), 0);
        accumulated = 0;
    }
    if (g.bytes == 1)
        AddFrame<uint8_t>(frame, g, sums.data());
    else
        AddFrame<uint16_t>(frame, g, sums.data());
    ++accumulated;
    const int progress = accumulated;
    if (accumulated >= totalFrames)
        FinishCalculation(g.channels, g.bytes);
    if (mono)
        fetcher(frame, liveview::kUsualFormat);
    return progress;
}

void DarkFieldCorrectManager::FinishCalculation(int channels, int bytes)
{
    // Remembers how the image was mirrored when the gains were made; Apply compares the present
    // setting with this.
    ReadMirror(horizontalMirror, verticalMirror);
    step = 2;
    applyFlag = true;
    const size_t count = sums.size();
    std::vector<uint32_t> average(count);
    const float n = float(totalFrames);
    for (size_t i = 0; i < count; ++i)
        average[i] = uint32_t(std::trunc(float(sums[i]) / n + 0.5f));
    sums.clear();
    sums.shrink_to_fit();

    // Mean of the centre quarter (at least one column and one row).
    const int w = width, h = height;
    // A quarter of each side: for 640x480 these are columns 240 to 399 and rows 180 to 299. The
    // minimum of 1 keeps the mean defined for images under 4 pixels wide or high.
    const int cw = std::max(1, w / 4), ch = std::max(1, h / 4);
    const int x0 = (w - cw) / 2, y0 = (h - ch) / 2;
    double total = 0.0;
    const size_t row = size_t(w) * size_t(channels);
    for (int y = y0; y < y0 + ch; ++y)
        for (size_t i = size_t(x0) * size_t(channels); i < size_t(x0 + cw) * size_t(channels); ++i)
            total += average[size_t(y) * row + i];
    // One mean over all channels, so in a colour image the gains also pull the channels towards a
    // common level.
    const double mean = total / cw / ch / channels;

    // A gain that does not fit the element saturates; an average of 0 takes
    // the largest gain instead of dividing by zero.
    const double unity = bytes == 1 ? 128.0 : 16384.0;
    const double largest = bytes == 1 ? 255.0 : 65535.0;
    for (size_t i = 0; i < count; ++i) {
        // With a mean of 100 in 8 bits, an average of 80 gives 1.25 x 128 = 160 and one of 200
        // gives 64. An average of 50 would need 256 and is held at 255. The largest gain is thus
        // just under 2 for 8 bits and just under 4 for 16 bits.
        const double c = average[i] == 0 ? largest : std::min(largest, std::trunc(mean / average[i] * unity));
        if (bytes == 1)
            coefficients[i] = uint8_t(c);
        else
            reinterpret_cast<uint16_t*>(coefficients.data())[i] = uint16_t(c);
    }
}

void DarkFieldCorrectManager::Apply(HVCAM_FRAME& frame)
{
    if (!applyFlag || coefficients.empty())
        return;
    const Geometry g = GeometryOf(frame);
    // Coefficients of another geometry do not belong to this frame.
    if (g.channels == 0 || g.width != width || g.height != height || g.Size() != coefficientSize ||
        int(coefficients.size()) != coefficientSize)
        return;
    bool h = false, v = false;
    ReadMirror(h, v);
    // Only a difference from the time of the calculation counts: an image mirrored both then and
    // now gives 0 and takes the gains straight.
    const int mirror = (h != horizontalMirror ? 1 : 0) + (v != verticalMirror ? 2 : 0);
    if (g.bytes == 1)
        ApplyFrame<uint8_t, uint16_t, 7, 255>(frame, g, coefficients.data(), mirror);
    else
        ApplyFrame<uint16_t, uint32_t, 14, 65535>(frame, g, reinterpret_cast<const uint16_t*>(coefficients.data()),
                                                  mirror);
}

void DarkFieldCorrectManager::SetCorrectStep(int newStep)
{
    QMutexLocker lock(&mutex);
    step = newStep;
    // Step 1 starts a new run from nothing. The present gains stay in memory until the run is
    // finished or the geometry changes.
    if (newStep == 1) {
        accumulated = 0;
        sums.clear();
    }
}

int DarkFieldCorrectManager::GetCorrectStep()
{
    QMutexLocker lock(&mutex);
    return step;
}

void DarkFieldCorrectManager::SetDarkfieldCorrectChecked(bool on)
{
    QMutexLocker lock(&mutex);
    applyFlag = on;
    // Either choice also ends a calculation that is under way, because the step leaves 1.
    step = on ? 2 : 0;
}

void DarkFieldCorrectManager::SetTotalFrameNumber(int n)
{
    QString path;
    {
        QMutexLocker lock(&mutex);
        // Turns 0 into 1 and 200 into 99. The lower limit matters because FinishCalculation
        // divides by this number.
        totalFrames = std::clamp(n, 1, kMaxFrames);
        path = configPath;
    }
    // Called after the lock has ended, because SaveConfig takes the mutex itself.
    SaveConfig(path);
}

int DarkFieldCorrectManager::GetTotalFrameNumber()
{
    QMutexLocker lock(&mutex);
    return totalFrames;
}

bool DarkFieldCorrectManager::IsApplyChecked()
{
    QMutexLocker lock(&mutex);
    return applyFlag;
}

bool DarkFieldCorrectManager::IsApplyVisible()
{
    QMutexLocker lock(&mutex);
    return !coefficients.empty();
}

std::vector<uint8_t> DarkFieldCorrectManager::GetCoefficients()
{
    QMutexLocker lock(&mutex);
    // Hands out a copy, so the caller can read it without the lock while frames go on.
    return coefficients;
}

bool DarkFieldCorrectManager::SaveDarkFieldCorrectCoefficient(QString& path)
{
    QMutexLocker lock(&mutex);
    if (path.isEmpty() || coefficients.empty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Bytes 20..39 hold nothing for readers: written as zeros.
    uint8_t header[kFileHeaderSize] = {};
    header[0] = applyFlag ? 1 : 0;
    header[1] = verticalMirror ? 1 : 0;
    header[2] = horizontalMirror ? 1 : 0;
    header[3] = uint8_t(step & 0xff);
    // The numbers are copied as they lie in memory, so the file has the byte order of the machine;
    // loading reads them back the same way.
    std::memcpy(header + 4, &width, 2);
    std::memcpy(header + 6, &height, 2);
    const int32_t size = coefficientSize, frames = accumulated, total = totalFrames;
    std::memcpy(header + 8, &size, 4);
    std::memcpy(header + 12, &frames, 4);
    std::memcpy(header + 16, &total, 4);
    // The flush belongs to the test, because QFile buffers and a full disk may show only when the
    // data leave the buffer. A file not written in full is removed, so that no half file remains.
    const bool written = file.write(reinterpret_cast<const char*>(header), kFileHeaderSize) == kFileHeaderSize &&
                         file.write(reinterpret_cast<const char*>(coefficients.data()), coefficientSize) ==
                             coefficientSize &&
                         file.flush();
    file.close();
    if (!written)
        file.remove();
    return written;
}

// The whole file is read and checked before the lock is taken. Frames do not wait for the disk,
// and a bad file leaves the present gains untouched.
bool DarkFieldCorrectManager::LoadDarkFieldCorrectCoefficient(QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    uint8_t header[kFileHeaderSize];
    if (file.read(reinterpret_cast<char*>(header), kFileHeaderSize) != kFileHeaderSize)
        return false;
    uint16_t storedWidth = 0, storedHeight = 0;
    int32_t storedSize = 0;
    std::memcpy(&storedWidth, header + 4, 2);
    std::memcpy(&storedHeight, header + 6, 2);
    std::memcpy(&storedSize, header + 8, 4);
    // The stored size must be the geometry times 1 or 3 channels of 1 or 2
    // bytes, and the file must hold all of it.
    const qint64 pixels = qint64(storedWidth) * storedHeight;
    // For 640x480 the accepted sizes are 307200, 614400, 921600 and 1843200 bytes. The 64-bit
    // count keeps 6 x 65535 x 65535 from overflowing.
    const bool sizeFits = pixels > 0 && (storedSize == pixels || storedSize == 2 * pixels ||
                                         storedSize == 3 * pixels || storedSize == 6 * pixels);
    if (!sizeFits || file.size() < kFileHeaderSize + qint64(storedSize))
        return false;
    std::vector<uint8_t> loaded(static_cast<size_t>(storedSize));
    if (file.read(reinterpret_cast<char*>(loaded.data()), storedSize) != storedSize)
        return false;

    QMutexLocker lock(&mutex);
    // Once a geometry is known (a calculation or an earlier file), only
    // coefficients of exactly that geometry are taken.
    if (coefficientSize != 0 && (storedWidth != width || storedHeight != height || storedSize != coefficientSize))
        return false;
    width = storedWidth;
    height = storedHeight;
    coefficientSize = storedSize;
    coefficients = std::move(loaded);
    // Loaded gains take effect with the next frame, and a calculation under way ends here.
    applyFlag = true;
    step = 2;
    return true;
}

// Frees the buffers but keeps width, height and size, so a file loaded later still has to match
// that geometry. SetDefault clears these too, after which a file of another geometry is accepted.
void DarkFieldCorrectManager::Release()
{
    QMutexLocker lock(&mutex);
    sums.clear();
    sums.shrink_to_fit();
    coefficients.clear();
    coefficients.shrink_to_fit();
    accumulated = 0;
    step = 0;
    applyFlag = false;
}

void DarkFieldCorrectManager::SetDefault()
{
    QString path;
    {
        QMutexLocker lock(&mutex);
        totalFrames = 10;
        step = 0;
        applyFlag = false;
        width = height = 0;
        coefficientSize = 0;
        accumulated = 0;
        sums.clear();
        coefficients.clear();
        path = configPath;
    }
    SaveConfig(path);
}

void DarkFieldCorrectManager::SetConfigPath(const QString& path)
{
    QMutexLocker lock(&mutex);
    configPath = path;
}

void DarkFieldCorrectManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    QMutexLocker lock(&mutex);
    // A missing entry keeps the present number. A text that is no number reads as 0 and becomes 1.
    totalFrames = std::clamp(s.value("DarkFieldCorrectManager/totalFrameNumber", totalFrames).toInt(), 1, kMaxFrames);
}

void DarkFieldCorrectManager::SaveConfig(const QString& path)
{
    int total;
    {
        QMutexLocker lock(&mutex);
        // Copied under the lock, so that the slower work on the settings file does not hold up
        // frames.
        total = totalFrames;
    }
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("DarkFieldCorrectManager/totalFrameNumber", total);
}
