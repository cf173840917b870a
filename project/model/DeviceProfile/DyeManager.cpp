#include "DyeManager.h"

#include "DyeParameterManager.h"
#include "ProfileLog.h"

#include <cstring>
#include <new>
#include <utility>

DyeManager* DyeManager::instance = nullptr;

DyeManager* DyeManager::GetInstance()
{
    if (!instance)
        instance = new DyeManager();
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
    configPath = path;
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
    if (!configPath.isEmpty())
        LoadConfig(configPath);
}

void DyeManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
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
    for (int i = 0; i < 9; ++i) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kTableBytes + kTable8Bytes]());
        if (!buffer) {
            DestroyDyeTableResource();
            return 0;
        }
        tableStore.push_back(std::move(buffer));
    }
    auto at = [this](int i) { return tableStore[static_cast<size_t>(i)].get(); };
    workSet = TableSet{at(0), at(3), at(6)};
    readySet = TableSet{at(1), at(4), at(7)};
    liveSet = TableSet{at(2), at(5), at(8)};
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
    for (uint32_t v = 0; v < 256; ++v) {
        workSet.red[kTableBytes + v] = static_cast<uint8_t>((v * r) >> 8);
        workSet.green[kTableBytes + v] = static_cast<uint8_t>((v * g) >> 8);
        workSet.blue[kTableBytes + v] = static_cast<uint8_t>((v * b) >> 8);
    }
    auto* red = reinterpret_cast<uint16_t*>(workSet.red);
    auto* green = reinterpret_cast<uint16_t*>(workSet.green);
    auto* blue = reinterpret_cast<uint16_t*>(workSet.blue);
    for (uint32_t v = 0; v < 65536; ++v) {
        red[v] = static_cast<uint16_t>((v * r) >> 8);
        green[v] = static_cast<uint16_t>((v * g) >> 8);
        blue[v] = static_cast<uint16_t>((v * b) >> 8);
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

template <typename T>
void DyeManager::DyeFrame(HVCAM_FRAME& frame, const TableSet& set)
{
    // The 8-bit table follows the 16-bit one in each buffer.
    const size_t offset = sizeof(T) == 1 ? size_t(kTableBytes) : 0;
    const auto* red = reinterpret_cast<const T*>(set.red + offset);
    const auto* green = reinterpret_cast<const T*>(set.green + offset);
    const auto* blue = reinterpret_cast<const T*>(set.blue + offset);
    T* data = reinterpret_cast<T*>(frame.buffer + frame.headerSize);
    const size_t n = size_t(frame.width) * frame.height;

    if (frame.channels == 3) {
        for (size_t i = 0; i < n; ++i) {
            T* p = data + 3 * i;
            const uint32_t y = (uint32_t(p[0]) * 15 + uint32_t(p[1]) * 75 + uint32_t(p[2]) * 38) >> 7;
            p[0] = blue[y];
            p[1] = green[y];
            p[2] = red[y];
        }
        return;
    }

    // One element per pixel, expanded from the last pixel to the first so
    // that the three outputs never overwrite a value not yet read.
    for (size_t i = n; i-- > 0;) {
        const T v = data[i];
        T* p = data + 3 * i;
        p[0] = blue[v];
        p[1] = green[v];
        p[2] = red[v];
    }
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
