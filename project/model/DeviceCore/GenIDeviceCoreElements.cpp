// GenIDeviceCore: the element layer (every SDK GenICam element and register
// call of the family), the feature helpers built on it and the node names.
#include "GenIDeviceCore.h"
#include "DeviceCoreLog.h"

#include <QThread>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// These names stand for the SDK's type codes in comparisons with nType; being constants, they can
// also serve as case labels.
constexpr int kTypeInteger = HLCAM_ELEM_INTEGER;
constexpr int kTypeBoolean = HLCAM_ELEM_BOOLEAN;
constexpr int kTypeCommand = HLCAM_ELEM_COMMAND;
constexpr int kTypeFloat = HLCAM_ELEM_FLOAT;
constexpr int kTypeRegister = HLCAM_ELEM_REGISTER;
constexpr int kTypeEnumeration = HLCAM_ELEM_ENUMERATION;

// Register elements longer than this are not read through the helpers.
constexpr qint64 kMaxRegisterLength = 1 << 16;

// Shifting gives the same result whatever the host's byte order. Each byte is widened first, so
// that a value of 0x80 or more is not shifted into the sign bit of an int. Bytes 00 00 01 02 give
// 258.
quint32 BigEndian32(const unsigned char* b)
{
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The attribute lets the compiler check arguments against the format, which works only where the
// format is a literal.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    // Longer text is cut to 255 characters; vsnprintf keeps room for the terminating zero, which
    // the conversion to std::string on return needs.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

} // namespace

GenIDeviceCore::GenIDeviceCore(_tagHLCAM* handle) : DeviceCore(handle) {}

GenIDeviceCore::~GenIDeviceCore() = default;

// ---- element layer ------------------------------------------------------------

int GenIDeviceCore::GetGenicamElementAttr(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree)
{
    // The 0 returned here counts as failure, because the helpers accept nothing but 1.
    if (!element)
        return 0;
    // The lock covers this one SDK call. A helper that reads attributes and then writes takes it
    // twice, so another thread's call can come in between.
    QMutexLocker lock(&elementMutex);
    return HLCAM_GenICam_ElementAttr(GetCameraHandle(), element, element->pName, tree);
}

int GenIDeviceCore::GetGenicamElementNext(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree)
{
    if (!element)
        return 0;
    QMutexLocker lock(&elementMutex);
    return HLCAM_GenICam_ElementAttrNext(GetCameraHandle(), element, element->pName, tree);
}

int GenIDeviceCore::GetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree)
{
    if (!element)
        return 0;
    QMutexLocker lock(&elementMutex);
    return HLCAM_GenICam_GetElementValue(GetCameraHandle(), element, tree);
}

// Fits an integer into its limits and then onto the grid that starts at the minimum, not at zero.
// A limit of 0 counts as not set, and so does a step of 0 or less. With minimum 16, maximum 100
// and step 8, a value of 200 first becomes 100; the remainder of 84 by 8 is 4, so 96 is kept.
void GenIDeviceCore::ClampElementValue(_tagHLCAM_ELEMENT& e)
{
    if (e.nType != kTypeInteger)
        return;
    int64_t& v = e.vValue.n;
    if (e.vMax.n != 0 && v > e.vMax.n)
        v = e.vMax.n;
    // The minimum is checked after the maximum, so it wins if the two contradict each other.
    if (e.vMin.n != 0 && v < e.vMin.n)
        v = e.vMin.n;
    if (e.vInc.n > 0) {
        // In 128 bits: the distance from the minimum can pass 64 bits on
        // nodes whose range spans the whole 64-bit line.
        __int128 rest = (__int128(v) - e.vMin.n) % e.vInc.n;
        // Only a minimum of 0 gets here, since any other has already lifted the value. With step
        // 4, a value of -3 has remainder -3, which becomes 1, and the result is -4.
        if (rest < 0)  // below the minimum: still down onto the grid
            rest += e.vInc.n;
        const __int128 onGrid = __int128(v) - rest;
        // Rounding down can pass the lowest 64-bit number; one step up is then the nearest grid
        // point that fits. With minimum 0 and step 3, INT64_MIN would round to one below itself
        // and becomes INT64_MIN + 2.
        v = onGrid < INT64_MIN ? int64_t(onGrid + e.vInc.n) : int64_t(onGrid);
    }
}

// The writing helpers for elements all end here. The element is changed in place: after the call
// an integer holds the clamped value that was sent, which is also the one logged.
int GenIDeviceCore::SetGenicamElement(_tagHLCAM_ELEMENT* element, HLXML_DEVICE tree)
{
    if (!element)
        return 0;
    ClampElementValue(*element);
    int result;
    {
        // The inner scope releases the mutex before the signal is emitted, so a directly connected
        // slot can call element functions again without meeting a lock held by its own thread.
        QMutexLocker lock(&elementMutex);
        result = HLCAM_GenICam_SetElementValue(GetCameraHandle(), element, tree);
    }
    // The camera log's sentence in the program's language; the feature and
    // entry names are the camera's own.
    const QString name = QString::fromUtf8(element->pName ? element->pName : "");
    QString text;
    switch (element->nType) {
    case kTypeInteger:
        text = tr("Set %1 To %2").arg(name, QString::number(static_cast<long long>(element->vValue.n)));
        break;
    case kTypeBoolean:
        text = (element->vValue.n ? tr("Set %1 To Enable") : tr("Set %1 To Disable")).arg(name);
        break;
    case kTypeCommand:
        text = tr("Set %1 Successfully").arg(name);
        break;
    case kTypeFloat:
        text = tr("Set %1 To %2").arg(name, QString::number(element->vValue.d, 'f', 5));
        break;
    case kTypeEnumeration: {
        // An enumeration's value is an index into ppEntries, and vMax.n is the last valid index,
        // not the count: a maximum of 3 means four entries. An index outside that range is logged
        // with an empty name.
        const qint64 index = element->vValue.n;
        const char* entry = (element->ppEntries && index >= 0 && index <= element->vMax.n)
                                ? element->ppEntries[index] : nullptr;
        text = tr("Set %1 To %2").arg(name, QString::fromUtf8(entry ? entry : ""));
        break;
    }
    default:
        text = tr("Set %1").arg(name);
        break;
    }
    emit signalAddStringLog(text);
    return result;
}

// First step of most helpers: it fills in type, limits, step, default and current value, so
// callers can compare or show the value without a second read. The caller owns copy, and
// element.pName points into it; copy must outlive the element's use and must not be changed
// meanwhile.
bool GenIDeviceCore::ReadAttributes(const char* name, _tagHLCAM_ELEMENT& element, std::string& copy,
                                    HLXML_DEVICE tree)
{
    // Cleared before the null check, so that a caller's uninitialised element holds zeros even
    // when there is no name.
    element = _tagHLCAM_ELEMENT{};
    if (!name)
        return false;
    copy = name;
    element.pName = copy.c_str();
    return GetGenicamElementAttr(&element, tree) == 1;
}

// Nothing is cached: each call is a full attribute read through the SDK.
bool GenIDeviceCore::IsSupport(const char* name, HLXML_DEVICE tree)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    return ReadAttributes(name, e, copy, tree);
}

bool GenIDeviceCore::IsSupportGenicamCamera() { return true; }

// Looks in the grabber's tree, not the camera's, and asks for the element that follows the root.
bool GenIDeviceCore::IsSupportGenicamCameralink()
{
    static const char kRoot[] = "Root";
    _tagHLCAM_ELEMENT e{};
    e.pName = kRoot;
    return GetGenicamElementNext(&e, HLXML_DEVICE_GRABBER) == 1;
}

// ---- feature helpers ------------------------------------------------------------

void GenIDeviceCore::LogFailure(const char* format, const char* text)
{
    // The format must take exactly one %s. A null text is replaced because printf does not define
    // %s with null, and the finished message goes through its own "%s" so that percent signs in it
    // are not read as format codes.
    qCDebug(lcDeviceCore, "%s", Format(format, text ? text : "").c_str());
}

// A result of 0 may be the real value or a failed read; TryReadInteger tells them apart.
qint64 GenIDeviceCore::ReadInteger(const char* name, HLXML_DEVICE tree)
{
    qint64 value = 0;
    TryReadInteger(name, value, tree);
    return value;
}

// Reads twice: the attributes give the type, then GetGenicamElement fetches the value. On failure
// value is 0, whatever it held before.
bool GenIDeviceCore::TryReadInteger(const char* name, qint64& value, HLXML_DEVICE tree)
{
    value = 0;
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy, tree))
        return false;
    // Saved now because the next call hands the same structure to the SDK again.
    const int type = e.nType;
    if (GetGenicamElement(&e, tree) != 1) {
        LogFailure("GetGenicamElement %s failed.", name);
        return false;
    }
    // A float feature gives its value, not the bits of the double.
    value = type == kTypeFloat ? static_cast<qint64>(e.vValue.d) : e.vValue.n;
    return true;
}

// Returns true without writing when the node already holds the value. The comparison uses the
// request before clamping: if a node with minimum 16 and step 8 holds 96, a request for 99
// differs, is written, and is clamped back to 96.
bool GenIDeviceCore::SetIfChanged(const char* name, qint64 value, HLXML_DEVICE tree)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy, tree))
        return false;
    if (e.nType == kTypeFloat) {
        if (e.vValue.d == double(value))
            return true;
        e.vValue.d = double(value);
    } else {
        // A command is sent even if its stored value equals the request, because writing it is
        // what triggers the action.
        if (e.nType != kTypeCommand && e.vValue.n == value)
            return true;
        e.vValue.n = value;
    }
    return SetGenicamElement(&e, tree) == 1;
}

// Works on the camera tree only and makes no exception for commands: one whose stored value equals
// the request is not sent. Execute is the call for those.
bool GenIDeviceCore::SetIfDifferent(const char* name, qint64 value)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return false;
    if (e.nType == kTypeFloat) {
        if (e.vValue.d == double(value))
            return true;
        e.vValue.d = double(value);
    } else {
        if (e.vValue.n == value)
            return true;
        e.vValue.n = value;
    }
    return SetGenicamElement(&e, HLXML_DEVICE_CAMERA) == 1;
}

bool GenIDeviceCore::Execute(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return false;
    // The element goes back just as it was read; no value is set for the command.
    return SetGenicamElement(&e, HLXML_DEVICE_CAMERA) == 1;
}

// If the node cannot be read, min and max keep what the caller put there, so they need sensible
// starting values.
void GenIDeviceCore::IntegerRange(const char* name, int& min, int& max)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return;
    min = static_cast<int>(e.vMin.n);
    max = static_cast<int>(e.vMax.n);
}

double GenIDeviceCore::MinimumAsDouble(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0.0;
    // The type decides which member holds the limit; reading the other one would give a
    // meaningless number.
    return e.nType == kTypeFloat ? e.vMin.d : double(e.vMin.n);
}

qint64 GenIDeviceCore::MaximumAsInteger(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0;
    return e.nType == kTypeFloat ? static_cast<qint64>(e.vMax.d) : e.vMax.n;
}

double GenIDeviceCore::MaximumAsDouble(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0.0;
    return e.nType == kTypeFloat ? e.vMax.d : double(e.vMax.n);
}

// A fractional step is cut to a whole number, so 0.5 gives 0, the same as a missing node. Check
// the result before dividing by it.
int GenIDeviceCore::StepAsInteger(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0;
    return e.nType == kTypeFloat ? static_cast<int>(e.vInc.d) : static_cast<int>(e.vInc.n);
}

int GenIDeviceCore::DefaultAsInteger(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0;
    return e.nType == kTypeFloat ? static_cast<int>(e.vDefault.d) : static_cast<int>(e.vDefault.n);
}

// The register is taken as big-endian. On failure value is left unchanged.
bool GenIDeviceCore::ReadRegister32(quint64 address, quint32& value)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (!ReadRegister(address, reinterpret_cast<char*>(bytes), 4)) {
        qCDebug(lcDeviceCore, "GenIDeviceCore::ReadRegister false, address=0x%llx",
                static_cast<unsigned long long>(address));
        return false;
    }
    value = BigEndian32(bytes);
    return true;
}

double GenIDeviceCore::ReadRegisterFloat(quint64 address)
{
    quint32 bits = 0;
    if (!ReadRegister32(address, bits))
        return 0.0;
    float f;
    // Copies the bit pattern instead of converting the number, and memcpy does so without breaking
    // the aliasing rules. Register bytes 41 20 00 00 give 10.0.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Blocks the calling thread. ms must not be negative, since the cast to unsigned would turn it
// into an enormous wait.
void GenIDeviceCore::Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }
void GenIDeviceCore::PollPause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// ---- values by name ---------------------------------------------------------------

int GenIDeviceCore::GetElementValue(const char* name)
{
    return static_cast<int>(ReadInteger(name));
}

int GenIDeviceCore::GetElementValueCount(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0;
    // Both ends count, so a range of 0 to 3 gives 4. The step is not considered.
    return static_cast<int>(e.vMax.n) - static_cast<int>(e.vMin.n) + 1;
}

bool GenIDeviceCore::SetElementValue(const char* name, int value)
{
    if (!IsSupport(name, HLXML_DEVICE_CAMERA))
        return false;
    // The return value reports that the camera has the node; the outcome of this write is not part
    // of it.
    SetIfChanged(name, value);
    return true;
}

char* GenIDeviceCore::GetElementString(const char* name) { return GetGenICamElementString(name); }

// Texts go through KeepSlotText or KeepText because a pointer into a local string would dangle
// after the return. A missing node, an unhandled type or an index out of range gives EmptyText().
char* GenIDeviceCore::GetGenICamElementString(const char* name)
{
    if (!IsSupport(name, HLXML_DEVICE_CAMERA))
        return EmptyText();
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy)) {
        LogFailure("%s get element attr failed.", name);
        return EmptyText();
    }
    switch (e.nType) {
    case kTypeInteger: // polled values: one slot per node
        return KeepSlotText(std::string("element:") + name, Format("%lld", static_cast<long long>(e.vValue.n)));
    case kTypeFloat:
        // Two decimals are kept: 3.14159 reads "3.14".
        return KeepSlotText(std::string("element:") + name, Format("%.2lf", e.vValue.d));
    case kTypeEnumeration:
        if (e.ppEntries && e.vValue.n >= 0 && e.vValue.n <= e.vMax.n)
            return KeepText(e.ppEntries[e.vValue.n]);
        return EmptyText();
    default:
        return EmptyText();
    }
}

// The list is cleared first, so a missing node or an unsupported type leaves it empty instead of
// keeping old entries.
void GenIDeviceCore::GetElementList(std::vector<char*>& list, const char* name)
{
    list.clear();
    if (!IsSupport(name, HLXML_DEVICE_CAMERA))
        return;
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy)) {
        LogFailure("GetGenicamElementAttr %s failed", name);
        return;
    }
    if (e.nType == kTypeEnumeration) {
        // Entries are added in index order, so a position in the list is also the enumeration
        // value to write. A longer enumeration is cut at kMaxListedValues.
        for (qint64 i = 0; e.ppEntries && i <= e.vMax.n && i < kMaxListedValues; ++i)
            list.push_back(KeepText(e.ppEntries[i]));
        return;
    }
    qCDebug(lcDeviceCore, "type:%0x %s range:[%d, %lld]", static_cast<unsigned>(e.nType), name,
            static_cast<int>(e.vMin.n), static_cast<long long>(e.vMax.n));
    if (e.nType != kTypeInteger)
        return;
    // Unlike an enumeration, a range that is too large is not cut short but gives an empty list.
    if (e.vMax.n - e.vMin.n >= kMaxListedValues) {
        qCWarning(lcDeviceCore, "%s: range too large to list", name);
        return;
    }
    // Counts in ones with both ends included: 1 to 4 lists "1", "2", "3" and "4".
    for (qint64 v = e.vMin.n; v <= e.vMax.n; ++v)
        list.push_back(KeepText(Format("%lld", static_cast<long long>(v))));
}

double GenIDeviceCore::GetElementdBValue(const char* name)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return 0.0;
    const int type = e.nType;
    if (GetGenicamElement(&e, HLXML_DEVICE_CAMERA) != 1)
        LogFailure("GetGenicamElement %s failed.", name);  // the attribute read's value stands
    return type == kTypeFloat ? e.vValue.d : double(e.vValue.n);
}

// For a node that is not a float the fraction is dropped, so 2.9 is sent as 2, and an integer node
// then has its limits applied. There is no check for an unchanged value: each call writes.
void GenIDeviceCore::SetElementdBValue(const char* name, double value)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!ReadAttributes(name, e, copy))
        return;
    if (e.nType == kTypeFloat)
        e.vValue.d = value;
    else
        e.vValue.n = static_cast<qint64>(value);
    SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
}

// Writes without reading attributes first. Limits and step stay zero, so ClampElementValue has
// nothing to apply and value goes out as given.
void GenIDeviceCore::SetChannelControl(const char* name, int value)
{
    if (!name)
        return;
    const std::string copy = name;
    _tagHLCAM_ELEMENT e{};
    e.pName = copy.c_str();
    e.vValue.n = value;
    SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
}

void GenIDeviceCore::GetGigeElementString(const char* name, char* text)
{
    if (!name || !text)
        return;
    const std::string copy = name;
    _tagHLCAM_ELEMENT e{};
    e.pName = copy.c_str();
    // The SDK receives the caller's own buffer, so providing enough room is up to the caller.
    e.pData = text;
    GetGenicamElement(&e, HLXML_DEVICE_CAMERA);
}

// ---- register elements ---------------------------------------------------------------
// Integers are kept big-endian; SetConfigDoubleValue(name, value) alone writes
// its float least significant byte first.

namespace {

// A zeroed buffer as long as the register element (at least 4 bytes), so that
// the SDK never writes or reads past it and a failed read gives zeros.
std::vector<unsigned char> RegisterBuffer(const _tagHLCAM_ELEMENT& attributes, bool haveAttributes)
{
    // For a register element vMax.n is its length in bytes. A length of 2 is raised to 4, because
    // callers here use four bytes whatever the length; 16 stays 16.
    qint64 length = haveAttributes ? attributes.vMax.n : 4;
    length = std::max<qint64>(4, std::min<qint64>(length, kMaxRegisterLength));
    return std::vector<unsigned char>(static_cast<size_t>(length), 0);
}

} // namespace

void GenIDeviceCore::GetConfigValue(const char* name, int& value)
{
    value = 0;
    _tagHLCAM_ELEMENT e;
    std::string copy;
    // A failed attribute read does not end the call as long as there is a name: ReadAttributes has
    // already set pName, and the read is tried with a 4-byte buffer.
    const bool attributes = ReadAttributes(name, e, copy);
    if (!attributes && !name)
        return;
    // This must come before nType is overwritten, since the node's own type decides whether vMax.n
    // is a length.
    std::vector<unsigned char> bytes = RegisterBuffer(e, attributes && e.nType == kTypeRegister);
    e.nType = kTypeRegister;
    e.pData = reinterpret_cast<char*>(bytes.data());
    if (GetGenicamElement(&e, HLXML_DEVICE_CAMERA) != 1)
        return;
    // Only the first four bytes count, even if the register is longer.
    value = static_cast<int>(BigEndian32(bytes.data()));
}

void GenIDeviceCore::GetConfigValue(const char* name, unsigned short& first, unsigned short& second)
{
    int value = 0;
    GetConfigValue(name, value);
    // The unsigned cast keeps the sign bit from spreading in the shift. A value of 0x00010002
    // gives 1 and 2.
    first = static_cast<unsigned short>(quint32(value) >> 16);
    second = static_cast<unsigned short>(quint32(value) & 0xFFFF);
}

// data must hold at least four bytes. Exactly four are copied, and the rest of a longer register
// is written as zeros. Unlike the read, this needs a successful attribute read.
void GenIDeviceCore::SetConfigValue(const char* name, unsigned char* data)
{
    _tagHLCAM_ELEMENT e;
    std::string copy;
    if (!data || !ReadAttributes(name, e, copy))
        return;
    std::vector<unsigned char> bytes = RegisterBuffer(e, e.nType == kTypeRegister);
    std::memcpy(bytes.data(), data, 4);
    // As a register the element passes ClampElementValue untouched, and the log line names the
    // node without a value.
    e.nType = kTypeRegister;
    e.pData = reinterpret_cast<char*>(bytes.data());
    SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
}

// The inverse of BigEndian32: 258 is sent as 00 00 01 02.
void GenIDeviceCore::SetConfigValue(const char* name, int value)
{
    const quint32 v = static_cast<quint32>(value);
    unsigned char bytes[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                              static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    SetConfigValue(name, bytes);
}

void GenIDeviceCore::SetConfigValue(const char* name, unsigned short first, unsigned short second)
{
    qCDebug(lcDeviceCore, "GenIDeviceCore::SetConfigValue");
    // The bytes are printed last to first, the reverse of the order in which they are sent.
    qCDebug(lcDeviceCore, "set %0x %0x %0x %0x -", second & 0xFF, second >> 8, first & 0xFF, first >> 8);
    // first fills the upper half, matching the GetConfigValue overload with two shorts: 1 and 2
    // become 00 01 00 02.
    unsigned char bytes[4] = {static_cast<unsigned char>(first >> 8), static_cast<unsigned char>(first),
                              static_cast<unsigned char>(second >> 8), static_cast<unsigned char>(second)};
    SetConfigValue(name, bytes);
}

void GenIDeviceCore::SetConfigDoubleValue(const char* name, double first, double second)
{
    // Going through int gives negative numbers a defined result, which a direct cast to unsigned
    // short would not: -1.0 becomes 65535.
    SetConfigValue(name, static_cast<unsigned short>(static_cast<int>(first)),
                   static_cast<unsigned short>(static_cast<int>(second)));
}

void GenIDeviceCore::SetConfigDoubleValue(const char* name, double value)
{
    const float f = static_cast<float>(value);
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    // 10.0 has the bits 0x41200000 and is sent as 00 00 20 41.
    unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                              static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    qCDebug(lcDeviceCore, "%lf %0x %0x %0x %0x", value, bytes[3], bytes[2], bytes[1], bytes[0]);
    SetConfigValue(name, bytes);
}

bool GenIDeviceCore::ReadRegister(quint64 address, char* buffer, int size)
{
    QMutexLocker lock(&elementMutex);
    return HLCAM_GenICam_GetRegisterValue(GetCameraHandle(), buffer, address, size) == 1;
}

bool GenIDeviceCore::WriterRegister(quint64 address, char* buffer, int size)
{
    // No lock is taken here because WriterRegisterEx takes it; locking a non-recursive mutex twice
    // would hang the thread.
    return WriterRegisterEx(address, buffer, size) == 1;
}

// Returns the SDK's own result for callers that need more than success or failure. The bytes go
// out in the order given.
int GenIDeviceCore::WriterRegisterEx(quint64 address, char* buffer, int size)
{
    QMutexLocker lock(&elementMutex);
    return HLCAM_GenICam_SetRegisterValue(GetCameraHandle(), buffer, address, size);
}

// ---- operations added by the family and node names -----------------------------------

double GenIDeviceCore::GetGainModeValue() { return double(ReadInteger("GainMode")); }

// A failed read gives 0, just like a register that holds 0.
int GenIDeviceCore::GetRegisterElementValue(const char* name)
{
    int value = 0;
    GetConfigValue(name, value);
    return value;
}

const char* GenIDeviceCore::GetResolutionNodeName() { return GetBinningNodeName(); }
const char* GenIDeviceCore::GetBinningNodeName() { return "BinningSelector"; }
const char* GenIDeviceCore::GetBinningTypeNodeName() { return "BinningMode"; }

const char* GenIDeviceCore::GetMaxWidthNodeName()
{
    // The fallback name is returned without asking whether the camera has it, so a caller can
    // still get a name that cannot be read.
    return IsSupport("WidthMax", HLXML_DEVICE_CAMERA) ? "WidthMax" : "SensorWidth";
}

const char* GenIDeviceCore::GetMaxHeightNodeName()
{
    return IsSupport("HeightMax", HLXML_DEVICE_CAMERA) ? "HeightMax" : "SensorHeight";
}

const char* GenIDeviceCore::GetOffsetXNodeName() { return "OffsetX"; }
const char* GenIDeviceCore::GetOffsetYNodeName() { return "OffsetY"; }
const char* GenIDeviceCore::GetWidthNodeName() { return "Width"; }
const char* GenIDeviceCore::GetHeightNodeName() { return "Height"; }
const char* GenIDeviceCore::GetHorizontalMirrorNodeName() { return "ReverseX"; }
const char* GenIDeviceCore::GetVerticalMirrorNodeName() { return "ReverseY"; }
const char* GenIDeviceCore::GetExposureTimeNodeName() { return "ExposureTime"; }
const char* GenIDeviceCore::GetImageModeNodeName() { return "ImageSelect"; }
const char* GenIDeviceCore::GetSensorModeNodeName() { return "SensorMode"; }
const char* GenIDeviceCore::GetDSNUNodeName() { return "DSNUEnable"; }
const char* GenIDeviceCore::GetPRNUNodeName() { return "PRNUEnable"; }
const char* GenIDeviceCore::GetDPCNodeName() { return "DDPCEnable"; }
const char* GenIDeviceCore::GetDPCLevelNodeName() { return "DDPCLevel"; }

const char* GenIDeviceCore::GetSDPCNodeName()
{
    return IsSupport("SDPCEnable", HLXML_DEVICE_CAMERA) ? "SDPCEnable" : "SDBCEnable";
}

const char* GenIDeviceCore::GetTimeStampNodeName() { return "TimeStampEnable"; }

const char* GenIDeviceCore::GetGainModeNodeName()
{
    // Here the answer is the current text of SensorOperationMode, not that node's name, so it can
    // change with the camera's setting and should not be cached. This case comes before GainMode
    // even when both exist.
    if (IsSupport("SensorOperationMode", HLXML_DEVICE_CAMERA))
        return GetElementString("SensorOperationMode");
    if (IsSupport("GainMode", HLXML_DEVICE_CAMERA))
        return "GainMode";
    return "Gain";
}

const char* GenIDeviceCore::GetTriggerModeNodeName() { return "TriggerMode"; }
const char* GenIDeviceCore::GetShutterNodeName() { return "SensorShutterMode"; }
const char* GenIDeviceCore::GetCoolingTemperatureNodeName() { return "DeviceTemperatureTarget"; }
const char* GenIDeviceCore::GetPixelFormatNodeName() { return "PixelFormat"; }

const char* GenIDeviceCore::GetTecGearNodeName()
{
    // The two names need not refer to the same type of node, so callers should go by the element's
    // type.
    return IsSupport("DeviceCoolingEnable", HLXML_DEVICE_CAMERA) ? "DeviceCoolingEnable" : "DeviceCoolingMode";
}

const char* GenIDeviceCore::GetAutoTargetGrayNodeName() { return "AutoTargetGray"; }
const char* GenIDeviceCore::GetPixelRatioNodeName() { return "AutoMeteringRatio"; }
const char* GenIDeviceCore::GetPixelSizeNodeName() { return "PixelSize"; }
const char* GenIDeviceCore::GetColorTemperatureNodeName() { return "BalanceWhiteTemperature"; }
const char* GenIDeviceCore::GetMonoNodeName() { return "ColorMode"; }
const char* GenIDeviceCore::GetNegativeNodeName() { return "NegativeFilm"; }
const char* GenIDeviceCore::GetHDRNodeName() { return "DigitalHDR"; }
const char* GenIDeviceCore::GetProductIDNodeName() { return "HalDeviceProductID"; }
