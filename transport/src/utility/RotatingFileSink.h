// Size-limited rotating file sink. Unlike spdlog's own rotating sink, rotated
// files are named by appending ".1", ".2", ... to the whole file name
// (gigevision.log.1), which is the naming the log readers expect.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace ecl {

class CRotatingFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    // Opens (appends to) file_name; throws spdlog::spdlog_ex when it cannot.
    CRotatingFileSink(std::string file_name, std::size_t max_size, std::size_t max_files);
    ~CRotatingFileSink() override;

    // file_name for index 0, else file_name + "." + index.
    static std::string rotated_name(const std::string& file_name, std::size_t index);

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override;

private:
    void open_();
    void rotate_();

    const std::string m_file_name;
    const std::size_t m_max_size;
    const std::size_t m_max_files;
    std::FILE* m_file = nullptr; // owned; guarded by the base sink's mutex
    std::size_t m_current_size = 0;
};

} // namespace ecl
