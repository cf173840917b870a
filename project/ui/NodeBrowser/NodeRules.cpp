/*
 * Holds the decisions about node records that need no widgets. Most functions look at a single
 * record and keep nothing. Two things do hold state: the replaceable free-memory query, shared by
 * the whole program, and the CategoryTable, whose content depends on the order in which groups are
 * inserted. Integer text is compared digit by digit so that values near the 64-bit limits are
 * neither rounded nor overflowed.
 */
#include "NodeRules.h"

#include "CommonKit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace NodeRules {
namespace {

constexpr qint64 kExactDoubleLimit = 9007199254740991LL; // 2^53 - 1

// -1, 0 or 1 as the signed decimal `a` is below, equal to or above `b`;
// both are a sign ("-" or nothing) and digits without leading zeros.
int CompareDecimal(const QString& a, const QString& b)
{
    const bool negativeA = a.startsWith('-');
    const bool negativeB = b.startsWith('-');
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    const QString digitsA = negativeA ? a.mid(1) : a;
    const QString digitsB = negativeB ? b.mid(1) : b;
    int magnitude = 0;
    // Without leading zeros the longer number is the larger, and equal lengths compare as text.
    // For -12 and -9 the magnitude is 1, which the sign turns into -1: -12 is below.
    if (digitsA.size() != digitsB.size())
        magnitude = digitsA.size() < digitsB.size() ? -1 : 1;
    else
        magnitude = digitsA.compare(digitsB) < 0 ? -1 : (digitsA == digitsB ? 0 : 1);
    return negativeA ? -magnitude : magnitude;
}

} // namespace

bool IsWritable(const HLCAM_ELEMENT& element)
{
    return element.nAccess == HLCAM_ACCESS_WO || element.nAccess == HLCAM_ACCESS_RW;
}

bool IsWideRange(const HLCAM_ELEMENT& element)
{
    // Reads the integer member of the limits, so the answer means something for integer nodes
    // only.
    return element.vMax.n > kExactDoubleLimit || element.vMin.n < -kExactDoubleLimit;
}

qint64 WideRangeValue(const QString& entered, qint64 minimum, qint64 maximum)
{
    const QString text = entered.trimmed();
    if (text.isEmpty())
        return minimum;
    const bool negative = text.startsWith('-');
    QString digits = (negative || text.startsWith('+')) ? text.mid(1) : text;
    if (digits.isEmpty())
        return minimum;
    for (const QChar c : digits)
        if (c < '0' || c > '9')
            return minimum;
    // Gives the form CompareDecimal relies on: "007" becomes "7", while "000" keeps one zero.
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    // Zero loses its sign, so "-0" compares equal to "0".
    const QString number = (negative && digits != "0") ? "-" + digits : digits;
    if (CompareDecimal(number, QString::number(maximum)) > 0)
        return maximum;
    if (CompareDecimal(number, QString::number(minimum)) < 0)
        return minimum;
    // Cannot overflow, since the number now lies between two 64-bit limits. Twenty nines, for
    // instance, are longer than any such maximum and have already returned it.
    return number.toLongLong();
}

QString ToolTip(const HLCAM_ELEMENT& element)
{
    const QString description = QString::fromUtf8(element.pDescription ? element.pDescription : "");
    if (element.pName && std::strstr(element.pName, "Chunk"))
        return description;
    // The labels are looked up under the device page's translation context, so a catalogue must
    // carry them there.
    const QString min = QCoreApplication::translate("CameraPropertyUI", "Min:");
    const QString max = QCoreApplication::translate("CameraPropertyUI", "Max:");
    if (element.nType == HLCAM_ELEM_INTEGER)
        return description + "\r\n" + min + QString::number(element.vMin.n) + "\r\n" + max +
               QString::number(element.vMax.n) + "\r\n" +
               QCoreApplication::translate("CameraPropertyUI", "Increment:") + QString::number(element.vInc.n);
    if (element.nType == HLCAM_ELEM_FLOAT)
        return description + "\r\n" + min + QString::number(element.vMin.d, 'g', 6) + "\r\n" + max +
               QString::number(element.vMax.d, 'g', 6);
    return description;
}

namespace {
std::function<int()>& FreeMemoryQuery()
{
    // Built on first use, so the query can be set at any time, even during static initialisation.
    static std::function<int()> query;
    return query;
}
} // namespace

void SetFreeMemoryQuery(std::function<int()> query)
{
    FreeMemoryQuery() = std::move(query);
}

quint64 MemoryAllowanceMB()
{
    const int free = FreeMemoryQuery() ? FreeMemoryQuery()() : CommonKit::GetSystemFreeMemoryMB();
    // The fraction is dropped: 1001 MB free gives 700. A negative figure gives 0 instead of
    // wrapping to a huge unsigned number.
    return quint64(std::max(0.0, free * 0.7));
}

bool IsEntryOn(const HLCAM_ELEMENT& element)
{
    const qint64 index = element.vValue.n;
    // The index is checked before the entry is read. The comparison below is case-sensitive, so
    // "On" does not count.
    if (!element.ppEntries || index < 0 || index > element.vMax.n)
        return false;
    const char* entry = element.ppEntries[index];
    return entry && std::strcmp(entry, "ON") == 0;
}

QtProperty* CategoryTable::Insert(int level, QtProperty* group)
{
    const int index = std::clamp(level, 0, kLevels - 1);
    QtProperty* parent = nullptr;
    // Levels may be skipped: with groups at 0 and 1, a group at level 3 finds level 2 empty and
    // goes under level 1. At level 0 the loop does not run and the parent stays null.
    for (int i = index - 1; i >= 0 && !parent; --i)
        parent = groups[size_t(i)];
    groups[size_t(index)] = group;
    // Deeper groups of the previous branch no longer apply.
    for (int i = index + 1; i < kLevels; ++i)
        groups[size_t(i)] = nullptr;
    return level == 0 ? nullptr : parent;
}

QtProperty* CategoryTable::At(int level) const
{
    return level >= 0 && level < kLevels ? groups[size_t(level)] : nullptr;
}

} // namespace NodeRules
