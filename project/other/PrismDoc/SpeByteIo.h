#pragma once
// Little-endian encoding of the numbers and fixed-width texts of an SPE
// header. Pure functions on byte buffers: the caller owns the buffer and
// guarantees that offset + width lies inside it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace SPE {
namespace ByteIo {

template <typename T>
inline void put(uint8_t* buffer, std::size_t offset, T value)
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (std::size_t i = 0; i < sizeof(T); ++i)
        buffer[offset + i] = raw[sizeof(T) - 1 - i];
#else
    std::memcpy(buffer + offset, raw, sizeof(T));
#endif
}

template <typename T>
inline T get(const uint8_t* buffer, std::size_t offset)
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    uint8_t raw[sizeof(T)];
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (std::size_t i = 0; i < sizeof(T); ++i)
        raw[i] = buffer[offset + sizeof(T) - 1 - i];
#else
    std::memcpy(raw, buffer + offset, sizeof(T));
#endif
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
}

// Copies at most width bytes of text to offset; the rest of the field is not
// touched (callers write into a zero-filled buffer).
inline void putText(uint8_t* buffer, std::size_t offset, std::size_t width, const std::string& text)
{
    std::memcpy(buffer + offset, text.data(), text.size() < width ? text.size() : width);
}

// The default content of a text field: width - 1 blanks and a zero byte.
inline void putBlankText(uint8_t* buffer, std::size_t offset, std::size_t width)
{
    if (width == 0)
        return;
    std::memset(buffer + offset, ' ', width - 1);
    buffer[offset + width - 1] = 0;
}

// The text of a field up to its first zero byte (or its full width).
inline std::string getText(const uint8_t* buffer, std::size_t offset, std::size_t width)
{
    const char* begin = reinterpret_cast<const char*>(buffer + offset);
    const void* zero = std::memchr(begin, 0, width);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - begin) : width;
    return std::string(begin, length);
}

} // namespace ByteIo
} // namespace SPE
