#pragma once
// Helpers of the SPE tests: scratch folders, raw file bytes and
// little-endian field access.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace SpeTest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

template <typename T>
T at(const QByteArray& bytes, int offset)
{
    T value{};
    if (offset >= 0 && offset + static_cast<int>(sizeof(T)) <= bytes.size())
        std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

template <typename T>
void putAt(QByteArray& bytes, int offset, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + static_cast<int>(i)] = raw[i];
}

inline QByteArray slice(const QByteArray& bytes, int offset, int length)
{
    return bytes.mid(offset, length);
}

inline QByteArray blanks(int count, bool closingZero = true)
{
    QByteArray text(count, ' ');
    if (closingZero)
        text.append('\0');
    return text;
}

// Frame of width x height values with a pattern that makes each frame and
// position distinct, negative values included.
inline std::vector<int> pattern(int width, int height, int frame)
{
    std::vector<int> values(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int>(i) * 7 - frame * 100003 + (i % 3 == 0 ? -5000000 : 0);
    return values;
}

} // namespace SpeTest
