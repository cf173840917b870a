#pragma once
// The rules that both pages of the feature tree apply to node records:
// writability, wide integer ranges, the text of a wide-range integer entry,
// tool tips, the memory allowance of grabber buffers, and the category
// table of a build.
#include "nodebrowser_export.h"

#include "HLCam.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

class QtProperty;

namespace NodeRules {

// Access modes 2 (write-only) and 4 (read-write).
NODEBROWSER_EXPORT bool IsWritable(const HLCAM_ELEMENT& element);
// An integer whose range passes what a double holds exactly (2^53 - 1).
NODEBROWSER_EXPORT bool IsWideRange(const HLCAM_ELEMENT& element);
// The value a wide-range integer entry writes: an empty text, a lone sign or
// any non-digit gives the minimum; a number above the maximum the maximum,
// below the minimum the minimum (compared as digit strings, never
// converted beyond 64 bits); else the number.
NODEBROWSER_EXPORT qint64 WideRangeValue(const QString& text, qint64 minimum, qint64 maximum);
// The tool tip of a device-page node: the description, with the range of an
// integer or float node unless the name contains "Chunk".
NODEBROWSER_EXPORT QString ToolTip(const HLCAM_ELEMENT& element);
// 70 % of the free memory in MB.
NODEBROWSER_EXPORT quint64 MemoryAllowanceMB();
// Test seam: replaces the free-memory query (MB); an empty function restores
// the system's.
NODEBROWSER_EXPORT void SetFreeMemoryQuery(std::function<int()> query);
// The entry name at the node's current index is exactly "ON".
NODEBROWSER_EXPORT bool IsEntryOn(const HLCAM_ELEMENT& element);

// The groups of a build by node level (0 to 9). A deeper level than the
// table holds attaches under the deepest group that exists.
class NODEBROWSER_EXPORT CategoryTable
{
public:
    static constexpr int kLevels = 10;
    // Stores `group` at its level (a level above 9 at 9) and returns the
    // group it belongs under: the nearest group above that level; null for
    // a top-level group.
    QtProperty* Insert(int level, QtProperty* group);
    QtProperty* At(int level) const;
    void Clear() { groups.fill(nullptr); }

private:
    std::array<QtProperty*, kLevels> groups{};
};

} // namespace NodeRules
