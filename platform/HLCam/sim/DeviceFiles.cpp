// Device: the settings its profiles keep, registers, correction data and
// firmware update.
#include "Device.h"
#include "DeviceState.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hlcam {
namespace {

namespace fs = std::filesystem;

// Returns true only for an existing regular file whose size could be read. The caller may use size
// only after a true result, because file_size yields the largest uintmax_t on an error.
bool Readable(const char* path, uintmax_t& size)
{
    if (!path || !*path)
        return false;
    // The overloads taking ec report filesystem errors through it instead of throwing, so a
    // missing file ends as a plain false.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    size = fs::file_size(path, ec);
    return !ec;
}

} // namespace

// ---- Profiles ---------------------------------------------------------------------------

std::string Device::ProfileFolder() const
{
    return ProfileFolderOf(configFolder_, model_.key, SerialNumber());
}

// Writes the settings as text, one key=value per line. Properties carry both parts of their key,
// id and channel, so a value of 2 for property 0 on channel 0 becomes prop.0.0=2.
std::string Device::ProfileSettings()
{
    std::ostringstream out;
    // Held until the text is complete, so that all the lines describe the same moment.
    std::lock_guard<std::mutex> lock(mutex_);
    const State& s = *state_;
    for (const auto& [id, v] : s.capa)
        out << "capa." << id << "=" << v << "\n";
    for (const auto& [key, v] : s.prop)
        out << "prop." << key.first << "." << key.second << "=" << v << "\n";
    for (const auto& [id, v] : s.vprop)
        out << "vprop." << id << "=" << v << "\n";
    const HLCAM_TRIGGER_ATTR& t = s.trigger;
    // The six numbers are positional and carry no field names, so their order is part of the
    // profile format.
    out << "trigger=" << t.nTgrMode << " " << t.nExpMode << " " << t.nEdgeMode << " " << t.nDelayTm << " "
        << t.nFrames << " " << t.nBufferFrames << "\n";
    const HLCAM_ROI_ATTR& r = s.roi;
    out << "roi=" << r.bEnable << " " << r.nHOffset << " " << r.nVOffset << " " << r.nWidth << " " << r.nHeight
        << "\n";
    out << "gaindb=" << s.gainDb << "\n";
    return out.str();
}

// Hands ReadProfileEntries one callback per kind of entry. The mutex is taken once here, which is
// why the callbacks use the Locked setters: std::mutex cannot be locked again by the thread that
// holds it.
void Device::ApplyProfileSettings(std::istream& f)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ProfileEntries to;
    to.capa = [this](int id, int v) { CapaSetLocked(id, v); };
    to.prop = [this](int id, int channel, double v) { PropSetLocked(id, v, channel); };
    to.vprop = [this](int id, double v) { VendorSetLocked(id, v); };
    to.trigger = [this](const HLCAM_TRIGGER_ATTR& t) { SetTriggerLocked(t); };
    to.roi = [this](const HLCAM_ROI_ATTR& r) { SetRoiLocked(r); };
    // Gain has no setter of its own, so the range is enforced here: 30 becomes 24 and -3 becomes
    // 0.
    to.gain = [this](double db) { state_->gainDb = std::min(24.0, std::max(0.0, db)); };
    ReadProfileEntries(f, to);
}

// ---- Registers ---------------------------------------------------------------------------

int Device::RegAccess(const HLCAM_REG_ATTR& reg, bool write)
{
    // Sizes of zero or less must be refused before the casts to size_t below, where -1 would turn
    // into a huge length.
    if (!reg.pBuffer || reg.nSize <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (model_.genicam)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    // The address must equal the start of a block. An address inside a block is not found.
    auto it = state_->blocks.find(reg.nAddress);
    if (it == state_->blocks.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    // A transfer may be shorter than the block. It then touches only the leading bytes, and a
    // write leaves the rest as they were.
    if (size_t(reg.nSize) > it->second.size())
        return HLCAM_ERR_OUT_OF_RANGE;
    if (write)
        std::memcpy(it->second.data(), reg.pBuffer, size_t(reg.nSize));
    else
        std::memcpy(reg.pBuffer, it->second.data(), size_t(reg.nSize));
    return HLCAM_OK;
}

int Device::RegRead(HLCAM_REG_ATTR& reg)
{
    return RegAccess(reg, false);
}

int Device::RegWrite(const HLCAM_REG_ATTR& reg)
{
    return RegAccess(reg, true);
}

int Device::GenRegRead(char* buffer, uint64_t address, int size)
{
    if (!buffer || size <= 0 || size > 4096)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (!model_.genicam)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    // The temperature words are computed on demand, so they are renewed before the bytes are
    // copied.
    RefreshDynamicRegistersLocked();
    for (int i = 0; i < size; ++i) {
        auto it = state_->regs.find(address + uint64_t(i));
        // A gap in the register map ends the read with an error, and the bytes before the gap are
        // already in buffer by then.
        if (it == state_->regs.end())
            return HLCAM_ERR_NOT_SUPPORTED;
        buffer[i] = char(it->second);
    }
    return HLCAM_OK;
}

int Device::GenRegWrite(const char* buffer, uint64_t address, int size)
{
    if (!buffer || size <= 0 || size > 4096)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (!model_.genicam)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    // The whole range is checked before a byte is stored, so a refused write changes nothing. Four
    // bytes at 0xAC06 fail because 0xAC08 lies past the writable range.
    for (int i = 0; i < size; ++i)
        if (!WritableRegister(address + uint64_t(i)) || !state_->regs.count(address + uint64_t(i)))
            return HLCAM_ERR_ACCESS;
    for (int i = 0; i < size; ++i)
        state_->regs[address + uint64_t(i)] = uint8_t(buffer[i]);
    return HLCAM_OK;
}

// ---- Correction data and firmware --------------------------------------------------------

int Device::CorrectionData(const char* path, HLDATA_RW rw, bool dsnu)
{
    if (!path || !*path || (rw != HLDATA_READ && rw != HLDATA_WRITE))
        return HLCAM_ERR_INVALID_PARAMETER;
    if (!model_.genicam)
        return HLCAM_ERR_NOT_SUPPORTED;
    static const char kMagic[8] = {'H', 'L', 'C', 'O', 'R', 'R', '1', '\0'};
    const uint32_t w = uint32_t(model_.sensorWidth);
    const uint32_t h = uint32_t(model_.sensorHeight);
    // Two bytes per pixel, widened to size_t before multiplying. A 4096 x 3000 sensor needs
    // 24,576,000 bytes, and its file is 16 bytes longer for the magic, width and height.
    const size_t bytes = size_t(w) * h * 2;
    if (rw == HLDATA_WRITE) {
        std::vector<uint8_t> data;
        {
            // Only the copy is made under the lock, so the file is written without holding up
            // other users of the state.
            std::lock_guard<std::mutex> lock(mutex_);
            data = dsnu ? state_->dsnuData : state_->prnuData;
        }
        // A map that is empty or short is padded with zeros, since reading back demands the exact
        // size.
        data.resize(bytes, 0);
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        if (!f)
            return HLCAM_ERR_FILE;
        f.write(kMagic, 8);
        f.write(reinterpret_cast<const char*>(&w), 4);
        f.write(reinterpret_cast<const char*>(&h), 4);
        f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        return f.good() ? HLCAM_OK : HLCAM_ERR_FILE;
    }
    uintmax_t size = 0;
    if (!Readable(path, size) || size != 16 + bytes)
        return HLCAM_ERR_FILE;
    std::ifstream f(path, std::ios::binary);
    char magic[8];
    uint32_t fw = 0, fh = 0;
    f.read(magic, 8);
    f.read(reinterpret_cast<char*>(&fw), 4);
    f.read(reinterpret_cast<char*>(&fh), 4);
    // Both sides are compared because the size check alone would accept a file with width and
    // height swapped.
    if (!f || std::memcmp(magic, kMagic, 8) != 0 || fw != w || fh != h)
        return HLCAM_ERR_FILE;
    std::vector<uint8_t> data(bytes);
    f.read(reinterpret_cast<char*>(data.data()), std::streamsize(bytes));
    if (!f)
        return HLCAM_ERR_FILE;
    // The map is replaced only once the file has been read in full, so a failed load keeps the
    // previous data.
    std::lock_guard<std::mutex> lock(mutex_);
    (dsnu ? state_->dsnuData : state_->prnuData) = std::move(data);
    return HLCAM_OK;
}

int Device::Update(const HLCAM_UPDATE_ATTR& update)
{
    if (update.nKind != HLCAM_UPDATE_FPGA && update.nKind != HLCAM_UPDATE_PACKAGE)
        return HLCAM_ERR_OUT_OF_RANGE;
    uintmax_t size = 0;
    // Readable also rejects a null or empty path. The upper limit is 268,435,456 bytes, inclusive.
    if (!Readable(update.pPath, size) || size == 0 || size > (256u << 20))
        return HLCAM_ERR_FILE;
    if (update.nKind == HLCAM_UPDATE_PACKAGE) {
        std::ifstream f(update.pPath, std::ios::binary);
        char sig[4] = {0, 0, 0, 0};
        f.read(sig, 4);
        // These four bytes open a ZIP entry. A file shorter than four bytes fails the stream test
        // first.
        if (!f || std::memcmp(sig, "PK\x03\x04", 4) != 0)
            return HLCAM_ERR_FILE;
    }
    // Tested last, so a bad file is reported as such even while a capture is running.
    if (IsCaptureRunning())
        return HLCAM_ERR_BUSY;
    return HLCAM_OK;
}

} // namespace hlcam
