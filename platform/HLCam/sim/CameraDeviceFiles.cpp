// CameraDevice: the recorder, image files and profiles of every kind of camera.
#include "CameraDevice.h"

#include "HLCamIds.h"
#include "MediaCodecs.h"
#include "TiffWriter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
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
    // A row may be padded but never shorter than its pixels: 2048 mono pixels of 2 bytes need a
    // step of at least 4096. Callers see a refused record as an empty Mat and answer
    // HLCAM_ERR_INVALID_PARAMETER.
    if (!f.pBuffer || f.nWidth == 0 || f.nHeight == 0 || (f.nElemBytes != 1 && f.nElemBytes != 2) ||
        (f.nChannels != 1 && f.nChannels != 3) ||
        f.nWidthStep < uint32_t(f.nWidth) * f.nChannels * f.nElemBytes)
        return cv::Mat();
    const int type = CV_MAKETYPE(f.nElemBytes == 2 ? CV_16U : CV_8U, f.nChannels);
    // The pixels start nHeaderSize bytes into the buffer. The Mat only borrows them, so the
    // record's buffer must outlive every use of it.
    return cv::Mat(f.nHeight, f.nWidth, type, f.pBuffer + f.nHeaderSize, f.nWidthStep);
}

// Scales deeper pixels down by 2^(bits - 8). At depth 12 the divisor is 16, so 2048 becomes 128,
// and 4095 gives 255.9, which rounds up and is held at 255 by convertTo's saturation. An 8-bit
// image comes back as it is, still sharing the caller's pixels.
cv::Mat To8Bit(const cv::Mat& m, int depth)
{
    if (m.depth() == CV_8U)
        return m;
    // A depth outside 9 to 16 says nothing usable about 16-bit data, so the full 16 bits are
    // assumed and the divisor is 256.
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
    // Both separators count on every platform: "a/b\c" leaves "c".
    const size_t slash = s.find_last_of("/\\");
    if (slash != std::string::npos)
        s = s.substr(slash + 1);
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '_' || c == '.')
            out += c;
    // Done after the filtering, because dropping a character can bring a dot to the front: "*.x"
    // becomes ".x" and then "x". A name such as ".." ends up empty, which the profile calls
    // reject.
    while (!out.empty() && (out.front() == '.' || out.front() == ' '))
        out.erase(out.begin());
    if (out.size() > 100)
        out.resize(100);
    return out;
}

// The GenICam features of the region, in the order a profile restores them:
// the size first (after the offsets are cleared), then the offsets.
constexpr const char* kRegionFeatures[4] = {"OffsetX", "OffsetY", "Width", "Height"};

// Asks for the node's attributes first, since they tell the type and with it which member of
// vValue holds the number. A feature that is missing, of another type or not finite gives false,
// and value must not be used then.
bool ReadFeature(CameraDevice& d, const char* name, double& value)
{
    HLCAM_ELEMENT e{};
    if (d.ElementAttr(e, name, HLXML_DEVICE_CAMERA) != HLCAM_OK)
        return false;
    if (e.nType != HLCAM_ELEM_INTEGER && e.nType != HLCAM_ELEM_FLOAT)
        return false;
    if (d.ElementGet(e, HLXML_DEVICE_CAMERA) != HLCAM_OK)
        return false;
    value = e.nType == HLCAM_ELEM_FLOAT ? e.vValue.d : double(e.vValue.n);
    return std::isfinite(value);
}

// Looks up the node's type as ReadFeature does and fills the matching member. An integer node gets
// the nearest whole number, so 9.6 is written as 10.
bool WriteFeature(CameraDevice& d, const char* name, double value)
{
    HLCAM_ELEMENT e{};
    if (d.ElementAttr(e, name, HLXML_DEVICE_CAMERA) != HLCAM_OK || !std::isfinite(value))
        return false;
    if (e.nType == HLCAM_ELEM_FLOAT)
        e.vValue.d = value;
    else if (e.nType == HLCAM_ELEM_INTEGER)
        e.vValue.n = int64_t(std::llround(value));
    else
        return false;
    return d.ElementSet(e, HLXML_DEVICE_CAMERA) == HLCAM_OK;
}

// Set by HLCAM_Sim_SetFilesRefused.
std::atomic<bool> filesRefused{false};

} // namespace

// The flag is one for the whole process, so it changes the answers of every CameraDevice, not of a
// single one.
void CameraDevice::SimSetFilesRefused(bool refused)
{
    filesRefused = refused;
}

void CameraDevice::Shutdown()
{
    // A record the camera's going ends keeps how its file was closed for
    // the record's stop.
    recorder_.EndWithCamera();
}

// ---- Recorder ---------------------------------------------------------------------------

int CameraDevice::RecStart(const HLCAM_REC_ATTR& rec)
{
    // Tested before the parameters, so while files are refused even a null path reports
    // HLCAM_ERR_NOT_SUPPORTED.
    if (filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    if (!rec.pPath)
        return HLCAM_ERR_INVALID_PARAMETER;
    return recorder_.Start(rec.nCodec, rec.pPath, rec.fFrameRate);
}

int CameraDevice::RecAppend(const HLCAM_FRAME& frame)
{
    if (filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    // The Mat refers to the caller's pixels and is good only while the caller's buffer is.
    const cv::Mat m = WrapFrame(frame);
    if (m.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    return recorder_.Append(m, frame.nDepth);
}

int CameraDevice::RecStop()
{
    // A record started before the refusal is still ended.
    const int r = recorder_.Stop();
    // Only the answer "not started" is turned into "not supported" while files are refused. The
    // result of really ending a record passes through unchanged.
    return filesRefused && r == HLCAM_ERR_NOT_STARTED ? HLCAM_ERR_NOT_SUPPORTED : r;
}

int CameraDevice::RecSetAppendMode(int mode)
{
    if (filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    return recorder_.SetAppendMode(mode);
}
int CameraDevice::SimGetRecordAppendMode() { return recorder_.AppendMode(); }

// ---- Image files ------------------------------------------------------------------------

int CameraDevice::SaveImage(const HLCAM_FILE_ATTR& file)
{
    if (filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    if (!file.pPath || !*file.pPath || !file.pFrame)
        return HLCAM_ERR_INVALID_PARAMETER;
    // The suffix is added to the caller's path and never replaces an ending already there: "shot"
    // becomes "shot.tif", and "shot.tif" becomes "shot.tif.tif".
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
    // These two are written with 8 bits per channel. TIFF and PNG keep the 16-bit pixels as they
    // came.
    if (file.nFormat == HLCAM_FILE_JPEG || file.nFormat == HLCAM_FILE_BMP)
        m = To8Bit(m, file.pFrame->nDepth);
    const std::string path = std::string(file.pPath) + suffix;
    std::vector<int> params;
    if (file.nFormat == HLCAM_FILE_TIFF) {
        // Uncompressed: readable everywhere. Written in one call where the
        // layout allows, which keeps a capture of TIFF files at disk speed.
        if (tiff::Covered(m))
            return tiff::WriteUncompressed(path, m) ? HLCAM_OK : HLCAM_ERR_FILE;
        // Layouts the direct writer does not cover take the general one; 1 is TIFF's own code for
        // no compression.
        params = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    }
    return mediacodecs::WriteImage(path, m, params) ? HLCAM_OK : HLCAM_ERR_FILE;
}

// ---- Profiles ---------------------------------------------------------------------------

std::string CameraDevice::ProfileFolderOf(const std::string& configFolder, const std::string& model,
                                          const std::string& serial)
{
    // The serial passes through PlainName so that a separator in it cannot add a folder level. The
    // model text is used as given.
    return (fs::path(configFolder) / "profiles" / (model + "_" + PlainName(serial.c_str()))).string();
}

int CameraDevice::SaveProfile(const char* name)
{
    const std::string plain = PlainName(name);
    if (plain.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    const std::string folder = ProfileFolder();
    if (folder.empty() || filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    // The settings are collected before the file is opened, because opening truncates an older
    // profile of the same name. LoadProfile compares the first line, so it has to stay the model.
    const std::string text = "model=" + ProfileModel() + "\n" + ProfileSettings();
    std::error_code ec;
    // The error code is not looked at: if the folder is missing afterwards, opening the file fails
    // and reports it.
    fs::create_directories(folder, ec);
    std::ofstream f(fs::path(folder) / (plain + ".profile"), std::ios::trunc);
    if (!f)
        return HLCAM_ERR_FILE;
    f << text;
    f.close(); // what the disk refuses shows at the close
    return f.fail() ? HLCAM_ERR_FILE : HLCAM_OK;
}

int CameraDevice::LoadProfile(const char* name)
{
    const std::string plain = PlainName(name);
    if (plain.empty())
        return HLCAM_ERR_INVALID_PARAMETER;
    const std::string folder = ProfileFolder();
    if (folder.empty() || filesRefused)
        return HLCAM_ERR_NOT_SUPPORTED;
    std::ifstream f(fs::path(folder) / (plain + ".profile"));
    if (!f)
        return HLCAM_ERR_FILE;
    std::string line;
    std::getline(f, line);
    // The whole line must match. An empty file fails here too, before any setting is touched.
    if (line != "model=" + ProfileModel())
        return HLCAM_ERR_FILE; // another camera's profile
    // The stream now stands behind the model line. The result is HLCAM_OK even if the camera
    // refuses single settings.
    ApplyProfileSettings(f);
    return HLCAM_OK;
}

// Writes one "key=value" line for each setting the camera answers for and leaves out the others.
// Loading applies the lines in the order they stand, so the order of these blocks is also the
// order of restoring.
std::string CameraDevice::ProfileSettings()
{
    std::ostringstream out;
    // 17 significant digits bring a double back exactly when it is read again.
    out.precision(17);
    for (int id = 0; id < HLCAM_CAPA_COUNT; ++id) {
        int v = 0;
        if (CapaGet(id, v) == HLCAM_OK)
            out << "capa." << id << "=" << v << "\n";
    }
    // The key carries the channel after the id, here 0, because the reader expects both numbers.
    for (int id = 0; id < HLCAM_PROP_COUNT; ++id) {
        double v = 0;
        if (PropGet(id, v, 0) == HLCAM_OK && std::isfinite(v))
            out << "prop." << id << ".0=" << v << "\n";
    }
    for (int id = 0; id < HLCAM_VPROP_COUNT; ++id) {
        double v = 0;
        if (VendorGet(id, v) == HLCAM_OK && std::isfinite(v))
            out << "vprop." << id << "=" << v << "\n";
    }
    HLCAM_TRIGGER_ATTR t{};
    if (GetTrigger(t) == HLCAM_OK)
        out << "trigger=" << t.nTgrMode << " " << t.nExpMode << " " << t.nEdgeMode << " " << t.nDelayTm << " "
            << t.nFrames << " " << t.nBufferFrames << "\n";
    HLCAM_ROI_ATTR r{};
    double region[4];
    if (GetROI(r) == HLCAM_OK) {
        out << "roi=" << r.bEnable << " " << r.nHOffset << " " << r.nVOffset << " " << r.nWidth << " " << r.nHeight
            << "\n";
    } else if (ReadFeature(*this, "OffsetX", region[0]) && ReadFeature(*this, "OffsetY", region[1]) &&
               ReadFeature(*this, "Width", region[2]) && ReadFeature(*this, "Height", region[3])) {
        // Cameras without a region call write the same five fields from their features, with the
        // enable field fixed at 1, so one reader serves both: "roi=1 0 0 2048 2048".
        out << "roi=1 " << int64_t(region[0]) << " " << int64_t(region[1]) << " " << int64_t(region[2]) << " "
            << int64_t(region[3]) << "\n";
    }
    double gain = 0;
    if (ReadFeature(*this, "Gain", gain))
        out << "gaindb=" << gain << "\n";
    return out.str();
}

// Hands each line that parses to the matching callback in to, and passes over callbacks that are
// not set. Lines without '=', unknown keys and values that do not parse are skipped without ending
// the reading.
void CameraDevice::ReadProfileEntries(std::istream& lines, const ProfileEntries& to)
{
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        std::istringstream value(line.substr(eq + 1));
        int a = 0, b = 0;
        double d = 0;
        // rfind with position 0 tests for a prefix. For "capa.2=16" the id is read from behind the
        // five prefix characters, giving id 2 and value 16.
        if (key.rfind("capa.", 0) == 0) {
            if (to.capa && (value >> a))
                to.capa(std::atoi(key.c_str() + 5), a);
        } else if (key.rfind("prop.", 0) == 0) {
            // "prop.3.0=120" gives id 3, channel 0 and value 120; a key without a channel is
            // dropped.
            if (to.prop && std::sscanf(key.c_str() + 5, "%d.%d", &a, &b) == 2 && (value >> d))
                to.prop(a, b, d);
        } else if (key.rfind("vprop.", 0) == 0) {
            if (to.vprop && (value >> d))
                to.vprop(std::atoi(key.c_str() + 6), d);
        } else if (key == "trigger") {
            // All six numbers must be there, so a cut line never sets half a trigger.
            HLCAM_TRIGGER_ATTR t{};
            if (to.trigger &&
                (value >> t.nTgrMode >> t.nExpMode >> t.nEdgeMode >> t.nDelayTm >> t.nFrames >> t.nBufferFrames))
                to.trigger(t);
        } else if (key == "roi") {
            HLCAM_ROI_ATTR r{};
            if (to.roi && (value >> r.bEnable >> r.nHOffset >> r.nVOffset >> r.nWidth >> r.nHeight))
                to.roi(r);
        } else if (key == "gaindb") {
            if (to.gain && (value >> d))
                to.gain(d);
        }
    }
}

void CameraDevice::ApplyProfileSettings(std::istream& lines)
{
    // Each setting is applied on its own: one the camera refuses now (its
    // range changed, it streams) leaves the others applied.
    ProfileEntries to;
    to.capa = [this](int id, int v) { CapaSet(id, v); };
    to.prop = [this](int id, int channel, double v) { PropSet(id, v, channel); };
    to.vprop = [this](int id, double v) { VendorSet(id, v); };
    to.trigger = [this](const HLCAM_TRIGGER_ATTR& t) { SetTrigger(t); };
    to.roi = [this](const HLCAM_ROI_ATTR& r) {
        HLCAM_ROI_ATTR now{};
        // Any other answer, even an error, means the camera has the region call, and the features
        // are then left alone.
        if (GetROI(now) != HLCAM_ERR_NOT_SUPPORTED) {
            SetROI(r);
            return;
        }
        // The region's features: the offsets cleared first, so that the
        // size fits whatever region was set before.
        const double region[4] = {double(r.nHOffset), double(r.nVOffset), double(r.nWidth), double(r.nHeight)};
        WriteFeature(*this, kRegionFeatures[0], 0);
        WriteFeature(*this, kRegionFeatures[1], 0);
        // i runs 2, 3, 4, 5, so i % 4 picks Width, Height, OffsetX, OffsetY: the size goes in
        // while the offsets are 0, then the offsets move it into place.
        for (int i = 2; i < 6; ++i)
            WriteFeature(*this, kRegionFeatures[i % 4], region[i % 4]);
    };
    to.gain = [this](double db) { WriteFeature(*this, "Gain", db); };
    ReadProfileEntries(lines, to);
}

} // namespace hlcam
