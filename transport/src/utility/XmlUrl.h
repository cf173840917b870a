// Where a camera keeps its GenICam description, as its URL registers say:
// "Local:<file>;<address>;<size>" in device memory, "file:<path>" on the
// host, or a web address.
#pragma once

#include <cstdint>
#include <string>

struct XmlUrlInfo
{
    std::string scheme; // as written ("Local", "file", ...)
    std::string path;   // local scheme: the file name; else the URL's path
    uint64_t address = 0;
    uint64_t size = 0;
};

// Hexadecimal digits from the start; ':' and white space are skipped, any
// other character ends the number; no digit gives 0; the last 16 digits count.
uint64_t parse_hex_string(const std::string& text);

// Parses a description URL. False for an empty URL, one without a scheme or
// path, or one that cannot be matched; info is cleared first (except for an
// empty URL, which leaves it as it was).
bool parse_genicam_xml_url(const std::string& url, XmlUrlInfo& info);

// Case-insensitive ASCII equality.
bool equals_ignore_case(const std::string& a, const std::string& b);
