// Conversions between numbers and display texts.
#include "CommonKit.h"

#include <QDateTime>
#include <QRegularExpression>

QString CommonKit::ConvertIPv4IntegerToString(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xFF)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

namespace {

// Splits at the separator (empty parts kept) and reads exactly `count` parts
// in the base, each from 0 to 255, most significant first; 0 on any failure.
quint64 ParseByteGroups(const QString& text, QChar separator, int count, int base)
{
    if (text.isEmpty())
        return 0;
    // Empty parts must stay: if they were skipped, "1..2.3.4" would pass as four valid groups.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    if (parts.size() != count)
        return 0;
    quint64 value = 0;
    for (const QString& part : parts) {
        // Digits only: toUInt would also accept signs, blanks and "0x".
        if (part.isEmpty())
            return 0;
        for (QChar c : part) {
            const ushort u = c.unicode();
            const bool decimal = u >= '0' && u <= '9';
            const bool hex = decimal || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
            if (!(base == 10 ? decimal : hex))
                return 0;
        }
        bool ok = false;
        const uint byte = part.toUInt(&ok, base);
        // `ok` is false when the number overflows, and the second test refuses values such as 256.
        if (!ok || byte > 255)
            return 0;
        value = (value << 8) | byte;
    }
    return value;
}

} // namespace

quint32 CommonKit::ConvertIPv4StringToInteger(const QString& text)
{
    return static_cast<quint32>(ParseByteGroups(text, '.', 4, 10));
}

// Goes from the top byte of the low 48 bits downwards, padding each to two digits: 0x0A1B2C3D4E5F
// gives "0A:1B:2C:3D:4E:5F". Higher bits are ignored.
QString CommonKit::ConvertMacIntegerToString(quint64 mac)
{
    QString text;
    for (int shift = 40; shift >= 0; shift -= 8) {
        if (!text.isEmpty())
            text += ':';
        text += QStringLiteral("%1").arg((mac >> shift) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

quint64 CommonKit::ConvertMacStringToInteger(const QString& text)
{
    return ParseByteGroups(text, ':', 6, 16);
}

// Turns exponent notation into a power of ten with superscript digits, the mantissa rounded to one
// decimal: "2.5e-12" becomes "2.5*10⁻¹²". Text without a part on both sides of the mark is
// returned unchanged.
QString CommonKit::ConvertDigitalFormat(const QString& text)
{
    static const QRegularExpression exponentMark(QStringLiteral("[eE]"));
    const QStringList parts = text.split(exponentMark, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return text;
    QString result = QString::number(parts[0].toDouble(), 'f', 1) + "*10";
    bool ok = false;
    const qint64 exponent = parts[1].toLongLong(&ok, 10);
    quint64 magnitude = ok ? static_cast<quint64>(exponent) : 0;
    if (ok && exponent < 0) {
        result += QChar(0x207B);
        // Unsigned negation wraps back to the absolute value, -12 giving 12, and also holds for
        // the lowest qint64, whose positive counterpart does not fit the signed type.
        magnitude = 0 - magnitude;
    }
    // Superscript one, two and three lie apart from the others in Unicode, so a table is needed
    // instead of an offset.
    static const ushort superscripts[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                            0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    for (QChar digit : QString::number(magnitude))
        result += QChar(superscripts[digit.digitValue()]);
    return result;
}

QList<float> CommonKit::FindNumberList(const QString& text)
{
    // The decimal form comes first, or "1.5" would be read as 1 and 5. Signs are not matched, so
    // "-3" yields 3.
    static const QRegularExpression number(QStringLiteral("\\d+\\.\\d+|(\\d+)"));
    QList<float> numbers;
    auto it = number.globalMatch(text);
    while (it.hasNext())
        numbers << it.next().captured(0).toFloat();
    return numbers;
}

// Holds a single UTF-16 unit, for example 0xB0 for the degree sign; higher bits of the code are
// dropped.
QString CommonKit::GetSpecialSymbol(int code)
{
    return QString(QChar(static_cast<ushort>(code)));
}

QString CommonKit::TimestampNanosecondsToString(quint64 nanoseconds)
{
    // Whole seconds are held in 32 bits, as the time stamps of the cameras are.
    const qint32 seconds = static_cast<qint32>(nanoseconds / 1000000000ULL);
    const quint64 rest = nanoseconds % 1000000000ULL;
    // Hours, minutes, seconds, milliseconds, microseconds and nanoseconds, none zero-padded:
    // 3723004005006 gives "1:2:3:4:5:6".
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60)
        .arg(seconds % 60)
        .arg(rest / 1000000)
        .arg((rest / 1000) % 1000)
        .arg(rest % 1000);
}

QString CommonKit::GetCurrentTimeString()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Local time as fourteen digits without separators.
QString CommonKit::GetCurrentTimeStringLite()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
}

int CommonKit::GetRangeValue(int value, int min, int max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// Shared by the whole program and changed only through the setters; nothing here queries the
// keyboard, so the flags are as current as the last setter call.
bool CommonKit::s_bCtrlKeyPressed = false;
bool CommonKit::s_bShiftKeyPressed = false;

void CommonKit::SetCtrlKeyPressed(bool pressed)
{
    s_bCtrlKeyPressed = pressed;
}

bool CommonKit::IsCtrlKeyPressed()
{
    return s_bCtrlKeyPressed;
}

void CommonKit::SetShiftKeyPressed(bool pressed)
{
    s_bShiftKeyPressed = pressed;
}

bool CommonKit::IsShiftKeyPressed()
{
    return s_bShiftKeyPressed;
}
