/*
 * Appends formatted records to one file and shifts it to numbered names when the next record would
 * exceed the size limit. The base sink calls sink_it_ and flush_ with its mutex held, so the file
 * handle and the byte count need no lock of their own. A count above zero implies an open file,
 * which rotate_ relies on when it closes it. Errors leave as spdlog_ex, which the logger passes to
 * its error handler.
 */
#include "utility/RotatingFileSink.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <spdlog/common.h>

namespace ecl {

namespace {
// Any stat failure counts as absent, not just a missing file.
bool path_exists(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}
} // namespace

CRotatingFileSink::CRotatingFileSink(std::string file_name, std::size_t max_size, std::size_t max_files)
    : m_file_name(std::move(file_name)), m_max_size(max_size), m_max_files(max_files)
{
    open_();
}

CRotatingFileSink::~CRotatingFileSink()
{
    if (m_file)
        std::fclose(m_file);
}

std::string CRotatingFileSink::rotated_name(const std::string& file_name, std::size_t index)
{
    return index == 0 ? file_name : file_name + "." + std::to_string(index);
}

void CRotatingFileSink::open_()
{
    m_file = std::fopen(m_file_name.c_str(), "ab");
    if (!m_file)
        throw spdlog::spdlog_ex("Failed opening file " + m_file_name + " for writing", errno);
    // Moves to the end explicitly, as the position after opening for append need not be there; a
    // file from an earlier run thus counts towards the limit.
    std::fseek(m_file, 0, SEEK_END);
    long pos = std::ftell(m_file);
    m_current_size = pos > 0 ? static_cast<std::size_t>(pos) : 0;
}

void CRotatingFileSink::sink_it_(const spdlog::details::log_msg& msg)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    // With a limit of 100 and 90 bytes written, a record of 10 still fits and one of 11 rotates. A
    // record larger than the limit goes whole into an empty file, since rotating that would gain
    // nothing.
    if (m_current_size > 0 && m_current_size + formatted.size() > m_max_size)
        rotate_();
    // The handle is null when the last rotation could not open a new file; each later record tries
    // again.
    if (!m_file)
        open_();
    if (std::fwrite(formatted.data(), 1, formatted.size(), m_file) != formatted.size())
        throw spdlog::spdlog_ex("Failed writing to file " + m_file_name, errno);
    m_current_size += formatted.size();
}

void CRotatingFileSink::flush_()
{
    if (m_file)
        std::fflush(m_file);
}

// Closes the current file, moves name.(i) to name.(i+1) from the oldest down
// (the one at index m_max_files is dropped) and starts an empty file.
void CRotatingFileSink::rotate_()
{
    std::fclose(m_file);
    m_file = nullptr;
    m_current_size = 0;
    std::string failure;
    // With m_max_files 3, ".2" becomes ".3", ".1" becomes ".2" and the live file ".1", so up to
    // three old files exist beside it. Going from the oldest down keeps a rename from hitting a
    // file not yet moved. With 0 the loop is skipped and the file is just emptied.
    for (std::size_t i = m_max_files; i > 0 && failure.empty(); --i) {
        const std::string src = rotated_name(m_file_name, i - 1);
        if (!path_exists(src))
            continue;
        const std::string target = rotated_name(m_file_name, i);
        if (path_exists(target) && std::remove(target.c_str()) != 0) {
            failure = "rotating_file_sink: failed removing " + target;
            break;
        }
        if (std::rename(src.c_str(), target.c_str()) != 0)
            failure = "rotating_file_sink: failed renaming " + src + " to " + target;
    }
    // Start a new file whatever happened, so that later records are not lost.
    m_file = std::fopen(m_file_name.c_str(), "wb");
    if (!failure.empty())
        throw spdlog::spdlog_ex(failure, errno);
    if (!m_file)
        throw spdlog::spdlog_ex("Failed opening file " + m_file_name + " for writing", errno);
}

} // namespace ecl
