/*
 * Splits a camera description URL into scheme, path and, for the local scheme, a device address
 * and size. A general URL pattern cuts the text first; a local path then goes through a stricter
 * pattern, with a plain split on semicolons as the fallback. Both patterns are function-local
 * statics, compiled on first use inside the parser's try block, so a regex_error from building
 * them is caught there too.
 */
#include "utility/XmlUrl.h"

#include <cctype>
// GCC 12 reports a false maybe-uninitialized inside libstdc++'s regex
// compiler when optimising with the sanitizers on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <vector>

#include "utility/Logger.h"

namespace {
const std::regex& url_pattern()
{
    // Every part is optional, so a URL without a scheme still matches and leaves group 2 empty.
    // Group 5, the path, stops at '?' or '#', which keeps a query out of the size field.
    static const std::regex pattern(R"(^(([^:\/?#]+):)?(\/\/([^\/?#]*))?([^?#]*)(\?([^#]*))?(#(.*))?)",
                                    std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

const std::regex& local_pattern()
{
    // The 0x prefix stays outside the captures because parse_hex_string would stop at the 'x' and
    // return 0.
    static const std::regex pattern(R"(([^;]+);(?:0x)?([0-9a-fA-F]+);(?:0x)?([0-9a-fA-F]+))",
                                    std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

// Empty pieces keep their position: "a;;b" gives "a", "" and "b", and empty text gives one empty
// piece.
std::vector<std::string> split_keep_empty(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(separator, start);
        pieces.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    return pieces;
}
} // namespace

bool equals_ignore_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: std::tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

uint64_t parse_hex_string(const std::string& text)
{
    uint64_t value = 0;
    for (char c : text) {
        if (c == ':' || std::isspace(static_cast<unsigned char>(c)))
            continue;
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        // Each digit shifts the earlier ones up four bits: "1A2" goes 1, 26, 418.
        value = (value << 4) + static_cast<uint64_t>(digit);
    }
    return value;
}

bool parse_genicam_xml_url(const std::string& url, XmlUrlInfo& info)
{
    if (url.empty())
        return false;
    info = XmlUrlInfo{};
    try {
        std::smatch match;
        if (!std::regex_match(url, match, url_pattern()) || match.size() < 3)
            return false;
        XmlUrlInfo parsed;
        parsed.scheme = match[2].str();
        parsed.path = match[5].str();
        LOG_DEBUG("parse xml url...scheme:{}, path:{}", parsed.scheme, parsed.path);
        if (equals_ignore_case(parsed.scheme, "local")) {
            // The match results hold iterators into this copy, so parsed.path can be overwritten
            // while groups 2 and 3 are still to be read.
            const std::string whole = parsed.path;
            std::smatch local;
            if (std::regex_match(whole, local, local_pattern())) {
                parsed.path = local[1].str();
                parsed.address = parse_hex_string(local[2].str());
                parsed.size = parse_hex_string(local[3].str());
            }
            // Both values are still zero when the strict pattern failed, as for
            // "cam.xml;80:00;1F", whose colon it rejects; the split then yields 0x8000 and 0x1F.
            // With fewer than three pieces the whole path stays, with zero address and size.
            if (parsed.address == 0 && parsed.size == 0) {
                const auto pieces = split_keep_empty(whole, ';');
                if (pieces.size() >= 3) {
                    parsed.path = pieces[0];
                    parsed.address = parse_hex_string(pieces[1]);
                    parsed.size = parse_hex_string(pieces[2]);
                }
            }
        }
        // Checked after the local step, since the split can leave an empty file name, as in
        // ";1;2".
        if (parsed.scheme.empty() || parsed.path.empty()) {
            // Without a scheme or a path there is nothing to fetch: refused.
            LOG_ERROR("can not parse xml url...{}", url);
            return false;
        }
        info = parsed;
        LOG_DEBUG("regex match success, scheme:{}, path:{}, address:0x{:04x}, size:0x{:02x}", info.scheme,
                  info.path, info.address, info.size);
        return true;
    } catch (const std::regex_error& error) {
        // std::regex_error derives from std::exception, so its handler has to come first.
        LOG_ERROR("parse genicam xml url, catch a regex error : {} ", error.what());
    } catch (const std::exception& error) {
        LOG_ERROR("parse genicam xml url, catch an error : {} ", error.what());
    } catch (...) {
        LOG_ERROR("parse genicam xml url, catch unknown error");
    }
    return false;
}
