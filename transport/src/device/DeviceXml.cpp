// Device object: where the GenICam description lives and its download, once
// per device object, from device memory (plain or zipped) or a host file.
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "device/Device.h"
#include "utility/Logger.h"

namespace {
// Size of each read of a URL register. The local buffer has one byte more, so text that fills all
// 512 bytes is still terminated.
constexpr uint32_t kUrlRegisterBytes = 512;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// tail. The comparison is case-sensitive.
bool ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads a host file chosen by the camera: regular files only, at most
// kMaxDescriptionBytes. Throws std::runtime_error otherwise.
std::vector<uint8_t> read_description_file(const std::string& path)
{
    // The type is checked before opening because opening a FIFO, for example, could block the
    // caller.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        throw std::runtime_error("Failed to open file: " + path);
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("Not a regular file: " + path);
    if (static_cast<uint64_t>(info.st_size) > kMaxDescriptionBytes)
        throw std::runtime_error("Description file too large: " + path);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw std::runtime_error("Failed to open file: " + path);
    // The file was opened at its end, so tellg gives its size. The limit is tested again because
    // the file may have changed since stat, and this size decides the allocation.
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<uint64_t>(size) > kMaxDescriptionBytes)
        throw std::runtime_error("Description file too large: " + path);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
        throw std::runtime_error("Failed to read file: " + path);
    return bytes;
}
} // namespace

// The leading :: selects the free function; without it the member would call itself.
bool CDevice::parse_genicam_xml_url(const std::string& url, XmlUrlInfo& info)
{
    return ::parse_genicam_xml_url(url, info);
}

std::string CDevice::xml_url() const
{
    std::lock_guard<std::mutex> lock(m_xml_url_mutex);
    return m_xml_url;
}

// Reads the first URL register and turns to the second only when that read fails, not when its
// text does not parse. The text is returned and remembered even if parsing fails. A later load
// takes its source from m_xml_url_info, so this call has to come before get_genicam_xml.
int32_t CDevice::get_genicam_xml_url(std::string& url)
{
    char buffer[kUrlRegisterBytes + 1] = {};
    int32_t status = read_memory(buffer, bootstrap::kFirstUrl, kUrlRegisterBytes);
    if (status != 0) {
        // A failed read may have left part of the first URL behind, which could otherwise trail a
        // shorter second one.
        std::memset(buffer, 0, sizeof buffer);
        status = read_memory(buffer, bootstrap::kSecondUrl, kUrlRegisterBytes);
        if (status != 0) {
            LOG_WARN("read xml url 0,1 faild, maybe using manifest table?");
            return status;
        }
    }
    LOG_INFO("read xml url success, value {}", buffer);
    url = buffer;
    XmlUrlInfo info;
    const bool parsed = parse_genicam_xml_url(url, info);
    std::lock_guard<std::mutex> lock(m_xml_url_mutex);
    m_xml_url = url;
    // An empty URL leaves the earlier location in place, while other text replaces it even when it
    // did not parse.
    if (!url.empty())
        m_xml_url_info = info;
    return parsed ? 0 : GEV_ERR_INVALID_ARGUMENT;
}

// Fetches and parses the description; the caller holds m_xml_mutex.
int32_t CDevice::load_genicam_xml_locked()
{
    // Works on a copy so that m_xml_url_mutex is released before the slow transfer; xml_url stays
    // responsive during a download.
    XmlUrlInfo info;
    {
        std::lock_guard<std::mutex> lock(m_xml_url_mutex);
        info = m_xml_url_info;
    }
    LOG_DEBUG("read {} xml from {}, addr={}, size={}", info.scheme, info.path, info.address, info.size);
    // Each attempt starts from scratch: nothing of a failed one is kept.
    m_xml_doc.reset();
    m_xml_data.clear();
    bool zipped = false;
    if (info.scheme.empty()) {
        LOG_ERROR("no genicam xml url read from the device");
        return GEV_ERR_INVALID_ARGUMENT;
    } else if (equals_ignore_case(info.scheme, "file")) {
        m_xml_data = read_description_file(info.path);
    } else if (equals_ignore_case(info.scheme, "local")) {
        LOG_INFO("load xml from path:{}, addr:{} size:{}", info.path, info.address, info.size);
        if (info.size == 0)
            return GEV_ERR_INVALID_ARGUMENT;
        // The size comes from the device's URL text, so it is limited before it decides how much
        // memory is allocated.
        if (info.size > kMaxDeviceDescriptionBytes) {
            LOG_ERROR("device declares a description of {} bytes, more than the {} bytes allowed", info.size,
                      kMaxDeviceDescriptionBytes);
            return GEV_ERR_INVALID_ARGUMENT;
        }
        m_xml_data.resize(static_cast<std::size_t>(info.size));
        const int32_t status = read_memory(m_xml_data.data(), info.address, static_cast<uint32_t>(info.size));
        if (status != 0) {
            LOG_ERROR("read xml from device faild, error:{}", status);
            return status;
        }
        zipped = ends_with(info.path, ".zip");
    } else if (equals_ignore_case(info.scheme, "http") || equals_ignore_case(info.scheme, "https")) {
        return GEV_ERR_NOT_SUPPORTED; // descriptions are never fetched over the network
    } else {
        LOG_ERROR("unsupported genicam xml url scheme '{}'", info.scheme);
        return GEV_ERR_NOT_SUPPORTED;
    }

    auto doc = std::make_unique<XmlDocument>();
    if (zipped) {
        if (!doc->LoadFromZip(m_xml_data))
            return GEV_ERR_DESCRIPTION;
        // Replaces the archive bytes with the extracted text, so get_genicam_xml hands out XML and
        // its length whichever way the description was stored.
        m_xml_data.assign(doc->data().begin(), doc->data().end());
        LOG_INFO("load xml form device, extracted {}({} bytes)", doc->entry_name(), m_xml_data.size());
    } else if (!doc->LoadFromBuffer(m_xml_data)) {
        LOG_ERROR("genicam xml from {} does not parse", info.path);
        return GEV_ERR_DESCRIPTION;
    }
    if (!doc->has_content())
        return GEV_ERR_DESCRIPTION;
    // The document is stored before the flag is set, because validate_genicam_access reads the
    // flag without holding m_xml_mutex.
    m_xml_doc = std::move(doc);
    m_xml_loaded.store(true);
    return 0;
}

// The first successful call loads the description and later ones reuse it; after a failure the
// next call tries again. Data may be null to ask only for the length. The text is copied only if
// it fits completely, and a buffer that is too small still gives status 0, so callers must compare
// the length.
int32_t CDevice::get_genicam_xml(void* data, uint32_t data_size, uint32_t* real_data_len)
{
    std::lock_guard<std::mutex> lock(m_xml_mutex);
    int32_t status = 0;
    if (!m_xml_loaded.load()) {
        try {
            // The loader reports failure by status or by exception; the handlers bring both to one
            // status, so the cleanup below covers each case.
            status = load_genicam_xml_locked();
        } catch (GEV_ERROR code) {
            status = code;
        } catch (const std::exception& error) {
            LOG_ERROR("load xml faild, error:{} ", error.what());
            status = GEV_ERR_UNEXPECTED;
        }
        if (status != 0) {
            // A failed attempt leaves nothing behind to be taken for a description.
            m_xml_doc.reset();
            m_xml_data.clear();
        }
    }
    LOG_INFO("sdk status code {} ", status);
    // The copy-out runs under the lock, so a concurrent retry cannot change
    // the text while it is copied.
    if (data && data_size >= m_xml_data.size() && !m_xml_data.empty())
        std::memcpy(data, m_xml_data.data(), m_xml_data.size());
    // Reports the full size even if nothing was copied, which lets a caller allocate and call
    // again. After a failed load it is 0.
    if (real_data_len) {
        *real_data_len = static_cast<uint32_t>(m_xml_data.size());
        LOG_INFO("xml size {} will return...", m_xml_data.size());
    }
    return status;
}
