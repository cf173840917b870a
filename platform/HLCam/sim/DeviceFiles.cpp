// Device: recorder, image files, profiles, registers, correction data and
// firmware update.
#include "Device.h"
#include "DeviceState.h"

#include "MediaCodecs.h"
#include "TiffWriter.h"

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

// Wraps a frame record's pixels (no copy); empty when the record is unusable.
cv::Mat WrapFrame(const HLCAM_FRAME& f)
{
    if (!f.pBuffer || f.nWidth == 0 || f.nHeight == 0 || (f.nElemBytes != 1 && f.nElemBytes != 2) ||
        (f.nChannels != 1 && f.nChannels != 3) ||
        f.nWidthStep < uint32_t(f.nWidth) * f.nChannels * f.nElemBytes)
        return cv::Mat();
    const int type = CV_MAKETYPE(f.nElemBytes == 2 ? CV_16U : CV_8U, f.nChannels);
    return cv::Mat(f.nHeight, f.nWidth, type, f.pBuffer + f.nHeaderSize, f.nWidthStep);
}

cv::Mat To8Bit(const cv::Mat& m, int depth)
{
    if (m.depth() == CV_8U)
        return m;
    const int bits = (depth > 8 && depth <= 16) ? depth : 16;
    cv::Mat out;
    m.convertTo(out, CV_8U, 1.0 / double(1 << (bits - 8)));
    return out;
}

// A caller's profile name reduced to a plain file name: the last path
// component, only letters, digits, blank, '-', '_' and '.', no leading dot.
std::string PlainName(const char* name)
{
    if (!name)
        return {};
    std::string s(name);
    const size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos)
        s = s.substr(slash + 1);
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.')
            out += c;
    while (!out.empty() && (out.front() == '.' || out.front() == ' '))
        out.erase(out.begin());
    if (out.size() > 100)
        out.resize(100);
    return out;
}

bool Readable(const char* path, uintmax_t& size)
{
    if (!path || !*path)
        return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return false;
    size = fs::file_size(path, ec);
    return !ec;
}

} // namespace

// ---- Recorder ---------------------------------------------------------------------------

int Device::RecStart(const HLCAM_REC_ATTR& rec)
{
    if (!rec.pPath)
        return HLCAM_ERR_INVALID_PARAMETER;
    return recorder_.Start(rec.nCodec, rec.pPath, rec.fFrameRate);
}

int Device::RecAppend(const HLCAM_FRAME& frame)
{
    const cv::Mat m = WrapFrame(frame);
    if (m.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    return recorder_.Append(m, frame.nDepth);
}

int Device::RecStop() { return recorder_.Stop(); }

int Device::RecSetAppendMode(int mode) { return recorder_.SetAppendMode(mode); }
int Device::SimGetRecordAppendMode() { return recorder_.AppendMode(); }

// ---- Image files ------------------------------------------------------------------------

int Device::SaveImage(const HLCAM_FILE_ATTR& file)
{
    if (!file.pPath || !*file.pPath || !file.pFrame)
        return HLCAM_ERR_INVALID_PARAMETER;
    const char* suffix = nullptr;
    switch (file.nFormat) {
    case HLCAM_FILE_TIFF: suffix = ".tif"; break;
    case HLCAM_FILE_PNG: suffix = ".png"; break;
    case HLCAM_FILE_JPEG: suffix = ".jpg"; break;
    case HLCAM_FILE_BMP: suffix = ".bmp"; break;
    default: return HLCAM_ERR_NOT_SUPPORTED;
    }
    cv::Mat m = WrapFrame(*file.pFrame);
    if (m.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    if (file.nFormat == HLCAM_FILE_JPEG || file.nFormat == HLCAM_FILE_BMP)
        m = To8Bit(m, file.pFrame->nDepth);
    const std::string path = std::string(file.pPath) + suffix;
    std::vector<int> params;
    if (file.nFormat == HLCAM_FILE_TIFF) {
        // Uncompressed: readable everywhere. Written in one call where the
        // layout allows, which keeps a capture of TIFF files at disk speed.
        if (tiff::Covered(m))
            return tiff::WriteUncompressed(path, m) ? HLCAM_OK : HLCAM_ERR_FILE;
        params = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    }
    return mediacodecs::WriteImage(path, m, params) ? HLCAM_OK : HLCAM_ERR_FILE;
}

// ---- Profiles ---------------------------------------------------------------------------

std::string Device::ProfileFolder() const
{
    // Each camera keeps its own profiles: two cameras of one model share
    // none (their serial numbers differ).
    return (fs::path(configFolder_) / "profiles" / (model_.key + "_" + PlainName(SerialNumber().c_str()))).string();
}

int Device::SaveProfile(const char* name)
{
    const std::string plain = PlainName(name);
    if (plain.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    std::ostringstream out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const State& s = *state_;
        out << "model=" << model_.key << "\n";
        for (const auto& [id, v] : s.capa)
            out << "capa." << id << "=" << v << "\n";
        for (const auto& [key, v] : s.prop)
            out << "prop." << key.first << "." << key.second << "=" << v << "\n";
        for (const auto& [id, v] : s.vprop)
            out << "vprop." << id << "=" << v << "\n";
        const HLCAM_TRIGGER_ATTR& t = s.trigger;
        out << "trigger=" << t.nTgrMode << " " << t.nExpMode << " " << t.nEdgeMode << " " << t.nDelayTm
            << " " << t.nFrames << " " << t.nBufferFrames << "\n";
        const HLCAM_ROI_ATTR& r = s.roi;
        out << "roi=" << r.bEnable << " " << r.nHOffset << " " << r.nVOffset << " " << r.nWidth << " "
            << r.nHeight << "\n";
        out << "gaindb=" << s.gainDb << "\n";
    }
    std::error_code ec;
    const fs::path folder = ProfileFolder();
    fs::create_directories(folder, ec);
    std::ofstream f(folder / (plain + ".profile"), std::ios::trunc);
    if (!f)
        return HLCAM_ERR_FILE;
    f << out.str();
    return f.good() ? HLCAM_OK : HLCAM_ERR_FILE;
}

int Device::LoadProfile(const char* name)
{
    const std::string plain = PlainName(name);
    if (plain.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    std::ifstream f(fs::path(ProfileFolder()) / (plain + ".profile"));
    if (!f)
        return HLCAM_ERR_FILE;
    std::string line;
    std::getline(f, line);
    if (line != "model=" + model_.key)
        return HLCAM_ERR_FILE; // another camera's profile
    std::lock_guard<std::mutex> lock(mutex_);
    while (std::getline(f, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        std::istringstream value(line.substr(eq + 1));
        int a = 0, b = 0;
        double d = 0;
        if (key.rfind("capa.", 0) == 0) {
            if (value >> a)
                CapaSetLocked(std::atoi(key.c_str() + 5), a);
        } else if (key.rfind("prop.", 0) == 0) {
            if (std::sscanf(key.c_str() + 5, "%d.%d", &a, &b) == 2 && (value >> d))
                PropSetLocked(a, d, b);
        } else if (key.rfind("vprop.", 0) == 0) {
            if (value >> d)
                VendorSetLocked(std::atoi(key.c_str() + 6), d);
        } else if (key == "trigger") {
            HLCAM_TRIGGER_ATTR t{};
            if (value >> t.nTgrMode >> t.nExpMode >> t.nEdgeMode >> t.nDelayTm >> t.nFrames >> t.nBufferFrames)
                SetTriggerLocked(t);
        } else if (key == "roi") {
            HLCAM_ROI_ATTR r{};
            if (value >> r.bEnable >> r.nHOffset >> r.nVOffset >> r.nWidth >> r.nHeight)
                SetRoiLocked(r);
        } else if (key == "gaindb") {
            if (value >> d)
                state_->gainDb = std::min(24.0, std::max(0.0, d));
        }
    }
    return HLCAM_OK;
}

// ---- Registers ---------------------------------------------------------------------------

int Device::RegAccess(const HLCAM_REG_ATTR& reg, bool write)
{
    if (!reg.pBuffer || reg.nSize <= 0)
        return HLCAM_ERR_INVALID_PARAMETER;
    if (model_.genicam)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = state_->blocks.find(reg.nAddress);
    if (it == state_->blocks.end())
        return HLCAM_ERR_NOT_SUPPORTED;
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
    RefreshDynamicRegistersLocked();
    for (int i = 0; i < size; ++i) {
        auto it = state_->regs.find(address + uint64_t(i));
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
    const size_t bytes = size_t(w) * h * 2;
    if (rw == HLDATA_WRITE) {
        std::vector<uint8_t> data;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            data = dsnu ? state_->dsnuData : state_->prnuData;
        }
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
    if (!f || std::memcmp(magic, kMagic, 8) != 0 || fw != w || fh != h)
        return HLCAM_ERR_FILE;
    std::vector<uint8_t> data(bytes);
    f.read(reinterpret_cast<char*>(data.data()), std::streamsize(bytes));
    if (!f)
        return HLCAM_ERR_FILE;
    std::lock_guard<std::mutex> lock(mutex_);
    (dsnu ? state_->dsnuData : state_->prnuData) = std::move(data);
    return HLCAM_OK;
}

int Device::Update(const HLCAM_UPDATE_ATTR& update)
{
    if (update.nKind != HLCAM_UPDATE_FPGA && update.nKind != HLCAM_UPDATE_PACKAGE)
        return HLCAM_ERR_OUT_OF_RANGE;
    uintmax_t size = 0;
    if (!Readable(update.pPath, size) || size == 0 || size > (256u << 20))
        return HLCAM_ERR_FILE;
    if (update.nKind == HLCAM_UPDATE_PACKAGE) {
        std::ifstream f(update.pPath, std::ios::binary);
        char sig[4] = {0, 0, 0, 0};
        f.read(sig, 4);
        if (!f || std::memcmp(sig, "PK\x03\x04", 4) != 0)
            return HLCAM_ERR_FILE;
    }
    if (IsCaptureRunning())
        return HLCAM_ERR_BUSY;
    return HLCAM_OK;
}

} // namespace hlcam
