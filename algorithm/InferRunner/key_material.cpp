#include "key_material.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

namespace tintnet {

namespace {

// PLACEHOLDER KEY BLOCK. The maker's key and initialisation vector for the
// model files shipped with the system are not known here; this block stands
// in for them until they are. Sites holding the maker's files name the real
// block in TINTNET_KEY_FILE (same 96-digit form as below) instead of editing
// this constant.
const char kBuiltInKeyBlock[] =
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"  // key (placeholder)
    "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";                                  // iv (placeholder)

constexpr const char* kKeyFileVariable = "TINTNET_KEY_FILE";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

KeyMaterial build()
{
    const char* file = std::getenv(kKeyFileVariable);
    if (!file || !*file)
        return parseKeyText(kBuiltInKeyBlock);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        KeyMaterial refused;
        refused.error = std::string("key file ") + file + " named by " + kKeyFileVariable + " cannot be read";
        return refused;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KeyMaterial parsed = parseKeyText(text);
    if (!parsed.error.empty())
        parsed.error = std::string("key file ") + file + ": " + parsed.error;
    return parsed;
}

}  // namespace

KeyMaterial parseKeyText(const std::string& text)
{
    KeyMaterial block;
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    if (end - begin != 96) {
        block.error = "expected 96 hexadecimal digits (key, then initialisation vector)";
        return block;
    }
    for (size_t i = 0; i < 48; ++i) {
        const int hi = hexValue(text[begin + 2 * i]);
        const int lo = hexValue(text[begin + 2 * i + 1]);
        if (hi < 0 || lo < 0) {
            block.error = "expected 96 hexadecimal digits (key, then initialisation vector)";
            return block;
        }
        const auto byte = static_cast<unsigned char>(hi * 16 + lo);
        if (i < 32)
            block.key[i] = byte;
        else
            block.iv[i - 32] = byte;
    }
    return block;
}

const KeyMaterial& keyMaterial()
{
    static std::once_flag once;
    static KeyMaterial block;
    std::call_once(once, [] { block = build(); });
    return block;
}

}  // namespace tintnet
