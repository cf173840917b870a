/*
 * Takes the histogram, mean, deviation and levels of one channel out of a frame's header, builds
 * the display histogram and emits a pointer to the single shared record. The same preview frames
 * also feed a line profile, which FormatBridge computes and which is kept as a list of its own.
 * Two mutexes split the work: info.mutex covers the histogram buffers, settingsMutex the switches
 * and the profile, and no method here holds both at once. Signals are emitted after the locks are
 * released, so a directly connected slot can take them.
 */
#include "HistogramCalculateManager.h"

#include "FrameRecordLayout.h"

#include "DeviceCore.h"
#include "FormatBridge.h"
#include "SettingsFileCheck.h"

#include "LiveViewLog.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Frame header of the camera library (offsets in bytes).
constexpr size_t kLowLevel = 64;         // u16
constexpr size_t kHighLevel = 66;        // u16
constexpr size_t kChannelMeans = 268;    // 4 x i32
constexpr size_t kChannelDeviations = 288; // 4 x double
// The deviations end the block that is read at fixed offsets: 288 + 4 x 8 = 320 bytes, the least
// header size CalcHistogramStatistics accepts.
constexpr size_t kHeaderNeeded = kChannelDeviations + 4 * sizeof(double);

constexpr int kCapabilityAutoLevels = 8;
constexpr int kCapabilityHistogram = 10;
constexpr int kCapabilityChannel = 11;
constexpr qint64 kIntervalMs = 1000;

template <typename T>
T ReadAt(const uint8_t* header, size_t offset)
{
    // Copying the bytes makes the read independent of the header's alignment; T must be trivially
    // copyable.
    T value;
    std::memcpy(&value, header + offset, sizeof value);
    return value;
}

int CurrentChannel()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // The channel selects a quarter of the histogram block: 0 to 3 only.
    return camera ? std::clamp(camera->GetCapaValue(kCapabilityChannel), 0, 3) : 0;
}

} // namespace

HistogramCalculateManager* HistogramCalculateManager::GetInstance()
{
    static HistogramCalculateManager* instance = new HistogramCalculateManager();
    return instance;
}

HistogramCalculateManager::HistogramCalculateManager()
{
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    // The throttle counts from here, so the first histogram comes no sooner than a full second
    // after construction.
    lastStatistics = clock();
    // Allocated once for the manager's life: the pane reads its buffer
    // after a queued delivery, whenever that arrives.
    histogramBuffer.assign(size_t(kBins), 0u);
    displayBuffer.assign(size_t(kBins), 0u);
    spareBuffer.assign(size_t(kBins), 0u);
    // The record only borrows the vectors' storage: resizing one of them later would leave these
    // pointers dangling.
    info.histogram = histogramBuffer.data();
    info.display = displayBuffer.data();
    info.spareDisplay = spareBuffer.data();
    info.mutex = &bufferMutex;
}

HistogramCalculateManager::~HistogramCalculateManager() = default;

void HistogramCalculateManager::SetClock(std::function<qint64()> newClock)
{
    // An empty function brings the built-in timer back. The throttle restarts because readings of
    // two clocks can't be compared.
    clock = newClock ? std::move(newClock) : std::function<qint64()>([this] { return monotonic.elapsed(); });
    lastStatistics = clock();
}

bool HistogramCalculateManager::Create()
{
    // A new camera starts from empty counts. The spare buffer is the pane's
    // own until its next swap: left alone.
    QMutexLocker lock(info.mutex);
    std::fill_n(info.histogram, kBins, 0u);
    std::fill_n(info.display, kBins, 0u);
    info.dataReady = false;
    return info.histogram && info.display && info.spareDisplay && info.mutex;
}

void HistogramCalculateManager::Release()
{
    // The buffers stay (a delivery may still be queued to the pane); only
    // the pending one is withdrawn.
    QMutexLocker lock(info.mutex);
    info.dataReady = false;
}

void HistogramCalculateManager::CalcHistogramStatistics(HVCAM_FRAME& frame)
{
    {
        QMutexLocker lock(&settingsMutex);
        if (!info.statisticsOn)
            return;
    }
    const qint64 now = clock();
    if (now - lastStatistics < kIntervalMs)
        return;
    // Stamped before the checks below, so a frame that is then dropped, for a short header or a
    // busy mutex, uses up the whole interval.
    lastStatistics = now;
    if (!info.mutex || !frame.buffer || frame.headerSize < kHeaderNeeded)
        return;
    const int bits = frame.elementBytes == 1 ? 8 : 16;
    const int channel = CurrentChannel();
    if (!info.mutex->tryLock())
        return; // the pane is swapping: skip this frame
    const uint8_t* header = frame.buffer;
    const auto* block = ReadAt<const uint32_t*>(header, liveview::kHistogramPointer);
    if (block) {
        const size_t bins = size_t(1) << bits;
        // Each channel's share is 65536 counts long whatever the depth, so channel 2 starts at
        // count 131072. An 8-bit frame copies 256 of them and leaves the higher bins of the copy
        // as they were.
        std::memcpy(info.histogram, block + size_t(channel) * kBins, bins * sizeof(uint32_t));
        info.bits = bits;
        info.channel = channel;
        info.lowLevel = ReadAt<uint16_t>(header, kLowLevel);
        info.highLevel = ReadAt<uint16_t>(header, kHighLevel);
        info.mean = ReadAt<int32_t>(header, kChannelMeans + size_t(channel) * 4);
        info.standardDeviation = ReadAt<double>(header, kChannelDeviations + size_t(channel) * 8);
        info.dataReady = true;
        ConvertHistogramData(bits);
    }
    info.mutex->unlock();
    if (block)
        emit SignalUpdateHistogram(&info);
}

void HistogramCalculateManager::ConvertHistogramData(int copiedBits)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    int bits = camera ? camera->GetBitOfDepth() : 0;
    if (bits <= 0)
        bits = 8;
    // No more bins than were copied.
    bits = std::min(bits, copiedBits);
    // A 12-bit camera with 16-bit elements gives 4096 bins; the same camera sending 8-bit elements
    // stays at 256.
    info.bits = bits;
    const int n = 1 << bits;
    uint32_t smallest = UINT32_MAX, largest = 0;
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        const uint32_t c = info.histogram[i];
        info.display[i] = c;
        if (c != 0) {
            if (first < 0)
                first = i;
            last = i;
        }
        smallest = std::min(smallest, c);
        largest = std::max(largest, c);
    }
    // A histogram without a single count leaves the occupied range of the previous one in place.
    if (first >= 0) {
        info.firstLevel = first;
        info.lastLevel = last;
    }
    if (logarithm) {
        // Natural logarithm times 10000, cut to an integer: a count of 100 becomes 46051. Counts
        // of 0 and 1 stay, since the logarithm of 0 is undefined and that of 1 would make an
        // occupied bin look empty.
        for (int i = 0; i < n; ++i)
            if (info.display[i] > 1)
                info.display[i] = uint32_t(std::trunc(std::log(double(info.display[i])) * 10000.0));
        smallest = 0;
        if (largest > 1)
            largest = uint32_t(std::trunc(std::log(double(largest)) * 10000.0));
    }
    info.smallestCount = smallest;
    info.largestCount = largest;
}

void HistogramCalculateManager::SetHistogramStatisticsState(bool on)
{
    {
        QMutexLocker lock(&settingsMutex);
        info.statisticsOn = on;
    }
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool autoLevels = camera->GetCapaValue(kCapabilityAutoLevels) != 0;
    // While the auto-levels capability is non-zero the camera's histogram stays on, so turning
    // statistics off then stops only this manager's own copying.
    camera->SetCapaValue(kCapabilityHistogram, autoLevels ? 1 : (on ? 1 : 0));
}

void HistogramCalculateManager::SetLogarithmHistogram(bool on)
{
    logarithm = on;
    SaveConfig(configPath.Get());
}

void HistogramCalculateManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("HistogramCalculateManager");
    drawShift = s.value("histogramDrawBitShift", drawShift.load()).toInt();
    logarithm = s.value("logarithmHistogramFlag", logarithm.load()).toBool();
    s.endGroup();
}

void HistogramCalculateManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("HistogramCalculateManager");
    s.setValue("histogramDrawBitShift", drawShift.load());
    s.setValue("logarithmHistogramFlag", logarithm.load());
    s.endGroup();
}

void HistogramCalculateManager::SetDefault()
{
    // Only the logarithm is reset; the draw shift is written back with its current value.
    logarithm = false;
    SaveConfig(configPath.Get());
}

void HistogramCalculateManager::SetLineProfileParameter(bool on, int type, const QPointF& start,
                                                        const QPointF& end)
{
    QMutexLocker lock(&settingsMutex);
    info.lineProfileOn = on;
    info.lineProfileType = type;
    info.lineStart = start;
    info.lineEnd = end;
    info.lineProfileCount = 0;
}

void HistogramCalculateManager::SetLineProfileState(bool on)
{
    {
        QMutexLocker lock(&settingsMutex);
        info.lineProfileOn = on;
        lineProfile.clear();
    }
    emit signalUpdateLineProfileData(QVariant::fromValue(QList<double>()));
}

void HistogramCalculateManager::slotSetLineProfileState(bool value)
{
    QMutexLocker lock(&settingsMutex);
    // Unlike SetLineProfileState this keeps the last profile and emits nothing.
    info.lineProfileOn = value;
    qCInfo(lcLiveView, "slotSetLineProfileState %d", int(value));
}

void HistogramCalculateManager::DeleteLineProfileData()
{
    QMutexLocker lock(&settingsMutex);
    lineProfile.clear();
}

QList<double> HistogramCalculateManager::GetLineProfileData() const
{
    QMutexLocker lock(&settingsMutex);
    return lineProfile;
}

void HistogramCalculateManager::CalculateLineProfileData(HVCAM_FRAME& frame)
{
    int type;
    QPointF start, end;
    {
        QMutexLocker lock(&settingsMutex);
        if (!info.lineProfileOn) {
            // Forgetting the time lets the first frame after switching on compute at once instead
            // of waiting out the interval.
            lineProfileTimer.reset();
            return;
        }
        type = info.lineProfileType;
        start = info.lineStart;
        end = info.lineEnd;
    }
    const qint64 now = clock();
    if (lineProfileTimer && now - *lineProfileTimer < 500)
        return;
    lineProfileTimer = now;
    QList<double> profile;
    // Runs on the copied parameters without the lock, so a setter on the GUI thread doesn't wait
    // for the pixel work.
    if (type == 0)
        FormatBridge::CalculateLineProfileLineData(frame, start, end, profile);
    else
        FormatBridge::CalculateLineProfileRectData(frame, start, end, profile);
    {
        QMutexLocker lock(&settingsMutex);
        // Stored before the signal, so that a receiver calling GetLineProfileData isn't handed the
        // previous profile.
        lineProfile = profile;
    }
    emit signalUpdateLineProfileData(QVariant::fromValue(profile));
}
