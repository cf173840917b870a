#include "DyeManager.h"

#include "DyeParameterManager.h"
#include "ProfileLog.h"

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {
// Guards configPath: the camera update thread sets it on a camera switch or
// hot plug while the panes' setters save through it.
QMutex& ConfigPathMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

DyeManager* DyeManager::GetInstance()
{
    static DyeManager* const instance = new DyeManager();
    return instance;
}

DyeManager::DyeManager()
{
    dyeConfig.Init();
}

DyeManager::~DyeManager()
{
    DestroyDyeTableResource();
}

void DyeManager::SetConfigPath(const QString& path)
{
    {
        QMutexLocker lock(&ConfigPathMutex());
        configPath = path;
    }
    dyeConfig.SetConfigPath(path);
}

void DyeManager::LoadConfig(const QString& path)
{
    dyeConfig.LoadConfig(path);
}

void DyeManager::SaveConfig(const QString& path)
{
    dyeConfig.SaveConfig(path);
}

void DyeManager::LoadConfig()
{
    QString path;
    {
        QMutexLocker lock(&ConfigPathMutex());
        path = configPath;
    }
    if (!path.isEmpty())
        LoadConfig(path);
}

void DyeManager::SaveConfig()
{
    QString path;
    {
        QMutexLocker lock(&ConfigPathMutex());
        path = configPath;
    }
    if (!path.isEmpty())
        SaveConfig(path);
}

void DyeManager::SetDefault()
{
    dyeConfig.Init();
    tablesPending = false;
    SaveConfig();
}

QVector<QColor> DyeManager::GetPseudoColor() const
{
    return DyeParameterManager::GetInstance()->GetPseudoColor(dyeConfig.GetPseudoIndex());
}

int DyeManager::CreateDyeTableResource()
{
    if (tablesCreated.load(std::memory_order_acquire))
        return 1;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kTable8Bytes + kTableBytes]());
        if (!buffer) {
            DestroyDyeTableResource();
            return 0;
        }
        tableStore.push_back(std::move(buffer));
    }
    auto at = [this](int i) { return tableStore[static_cast<size_t>(i)].get(); };
    workSet = TableSet{at(0)};
    readySet = TableSet{at(1)};
    liveSet = TableSet{at(2)};
    tablesCreated.store(true, std::memory_order_release);
    return 1;
}

void DyeManager::DestroyDyeTableResource()
{
    tablesCreated = false;
    workSet = readySet = liveSet = TableSet{};
    tableStore.clear();
}

int DyeManager::UpdateDyeTable()
{
    const QColor color = dyeConfig.GetDyeColor();
    const uint32_t r = static_cast<uint32_t>(color.red());
    const uint32_t g = static_cast<uint32_t>(color.green());
    const uint32_t b = static_cast<uint32_t>(color.blue());
    // Both depths at once: the camera may change its bit depth between two
    // frames, and a frame is dyed by its own element size.
    uint8_t* narrow = workSet.table;
    for (uint32_t v = 0; v < 256; ++v) {
        narrow[4 * v] = static_cast<uint8_t>((v * b) >> 8);
        narrow[4 * v + 1] = static_cast<uint8_t>((v * g) >> 8);
        narrow[4 * v + 2] = static_cast<uint8_t>((v * r) >> 8);
        narrow[4 * v + 3] = 0;
    }
    auto* wide = reinterpret_cast<uint16_t*>(workSet.table + kTable8Bytes);
    for (uint32_t v = 0; v < 65536; ++v) {
        wide[4 * v] = static_cast<uint16_t>((v * b) >> 8);
        wide[4 * v + 1] = static_cast<uint16_t>((v * g) >> 8);
        wide[4 * v + 2] = static_cast<uint16_t>((v * r) >> 8);
        wide[4 * v + 3] = 0;
    }
    return 1;
}

bool DyeManager::SetImageDye()
{
    if (!IsDyeChecked())
        return true;
    PROFILE_DEBUG("DyeManager::SetImageDye()");
    QMutexLocker build(&buildMutex);
    if (!CreateDyeTableResource() || !UpdateDyeTable())
        return false;
    QMutexLocker lock(&tableMutex);
    std::swap(workSet, readySet);
    tablesPending = true;
    return true;
}

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace {

// The thread sanitizer cannot see the ordering OpenCV's parallel loops give
// (oneTBB is not instrumented): the frame is written before the runs and
// read after them. These two tokens tell it.
char g_runsForked, g_runsJoined;

inline void OrderAcquire(void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#else
    (void)token;
#endif
}

inline void OrderRelease(void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#else
    (void)token;
#endif
}

// Pixels per task of the parallel loops; smaller frames stay on the calling thread.
constexpr size_t kGrain = 32768;

// Pixel i of a mono frame becomes elements 3i .. 3i+2 of the same buffer.
// Pixels [begin, end) with end <= 3 begin can be expanded in any order:
// their outputs lie beyond every input still to be read. Within a run the
// whole table entry (with its pad) is stored, and the next pixel overwrites
// the pad; the last pixel of a run stores exactly three elements, so that
// runs on other threads and the pixels expanded before stay untouched.
template <typename T>
void ExpandRun(T* data, size_t begin, size_t end, const T* table)
{
    if (begin >= end)
        return;
    for (size_t i = begin; i + 1 < end; ++i)
        std::memcpy(data + 3 * i, table + 4 * size_t(data[i]), 4 * sizeof(T));
    const size_t last = end - 1;
    std::memcpy(data + 3 * last, table + 4 * size_t(data[last]), 3 * sizeof(T));
}

template <typename T>
void ColourRun(T* data, size_t begin, size_t end, const T* table)
{
    for (size_t i = begin; i < end; ++i) {
        T* p = data + 3 * i;
        const uint32_t y = (uint32_t(p[0]) * 15 + uint32_t(p[1]) * 75 + uint32_t(p[2]) * 38) >> 7;
        std::memcpy(p, table + 4 * size_t(y), 3 * sizeof(T));
    }
}

// Runs of kGrain pixels on OpenCV's threads. The body is built before the
// fork token is given and takes it before it reads its own fields.
template <typename Run>
class RunBody : public cv::ParallelLoopBody
{
public:
    RunBody(const Run& run, size_t begin, size_t end) : run(run), begin(begin), end(end) {}
    void operator()(const cv::Range& range) const override
    {
        OrderAcquire(&g_runsForked);
        run(begin + size_t(range.start) * kGrain, std::min(end, begin + size_t(range.end) * kGrain));
        OrderRelease(&g_runsJoined);
    }

private:
    const Run& run;
    size_t begin, end;
};

template <typename Run>
void ForRuns(size_t begin, size_t end, const Run& run)
{
    if (end - begin <= kGrain) {
        run(begin, end);
        return;
    }
    const RunBody<Run> body(run, begin, end);
    OrderRelease(&g_runsForked);
    cv::parallel_for_(cv::Range(0, int((end - begin + kGrain - 1) / kGrain)), body);
    OrderAcquire(&g_runsJoined);
}

} // namespace

template <typename T>
void DyeManager::DyeFrame(HVCAM_FRAME& frame, const TableSet& set)
{
    // The 16-bit entries follow the 8-bit ones.
    const size_t offset = sizeof(T) == 1 ? 0 : size_t(kTable8Bytes);
    const auto* table = reinterpret_cast<const T*>(set.table + offset);
    T* data = reinterpret_cast<T*>(frame.buffer + frame.headerSize);
    const size_t n = size_t(frame.width) * frame.height;

    if (frame.channels == 3) {
        ForRuns(0, n, [&](size_t b, size_t e) { ColourRun(data, b, e, table); });
        return;
    }

    // One element per pixel, expanded from the end in steps: each step
    // takes the pixels whose outputs lie beyond the inputs still unread and
    // expands them on several threads; the short rest goes last to first.
    size_t end = n;
    while (end > kGrain) {
        const size_t begin = (end + 2) / 3;
        ForRuns(begin, end, [&](size_t b, size_t e) { ExpandRun(data, b, e, table); });
        end = begin;
    }
    for (size_t i = end; i-- > 0;)
        std::memcpy(data + 3 * i, table + 4 * size_t(data[i]), 3 * sizeof(T));
    frame.channels = 3;
    frame.widthStep = uint32_t(sizeof(T)) * frame.width * 3;
    frame.imageSize = uint32_t(frame.height) * frame.widthStep;
    // The block starts with a copy of the record: keep it in step.
    if (frame.headerSize < sizeof(HVCAM_FRAME))
        return;
    HVCAM_FRAME header;
    std::memcpy(&header, frame.buffer, sizeof header);
    header.channels = frame.channels;
    header.widthStep = frame.widthStep;
    header.imageSize = frame.imageSize;
    std::memcpy(frame.buffer, &header, sizeof header);
}

void DyeManager::Dye(HVCAM_FRAME& frame)
{
    if (!IsDyeChecked() || !frame.buffer)
        return;
    if (!tablesCreated.load(std::memory_order_acquire) && !SetImageDye())
        return;
    if (tablesPending.load()) {
        QMutexLocker lock(&tableMutex);
        std::swap(readySet, liveSet);
        tablesPending = false;
    }
    if (frame.elementBytes == 2)
        DyeFrame<uint16_t>(frame, liveSet);
    else
        DyeFrame<uint8_t>(frame, liveSet);
}
