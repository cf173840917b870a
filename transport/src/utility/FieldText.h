// Texts of the device records: fixed-size character fields, and values
// that log lines show even when they are empty.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The text of a character field of `size` bytes; a text that fills the
// field has no terminating zero.
inline std::string field_text(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

// `text`, or "(empty)" for an empty one.
inline std::string text_or_empty_marker(const std::string& text)
{
    return text.empty() ? "(empty)" : text;
}
