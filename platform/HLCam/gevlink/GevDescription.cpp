/*
 * Turns feature names from a GenICam XML description into reads and writes of camera registers.
 * Load parses the XML into doc_ and indexes its nodes, and nothing can be looked up until it has
 * succeeded. Reading goes down through Raw, which follows pointers and formulas until it meets a
 * register, a written local value or a constant; SetRaw takes the same path in reverse. Address
 * and the port callbacks do the actual transfer. Attr, Next, Get and Set wrap this in
 * HLCAM_ELEMENT records, while the name-based calls at the end give plain numbers and entry names.
 * The index tables and the texts handed out point into doc_, so a new Load invalidates them.
 */
#include "GevDescription.h"

#include "GevFormula.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace hlcam {
namespace gev {
namespace {

// Following a pointer passes depth + 1, and Raw, SetRaw and BuildOrder give up once depth exceeds
// this. That turns a description whose nodes refer to each other in a circle into a failed call
// instead of endless recursion.
constexpr int kMaxDepth = 32; // pointer chains longer than this are treated as cycles

// An empty node has the name "", so this is simply false for a failed lookup.
bool Is(pugi::xml_node n, const char* type) { return std::strcmp(n.name(), type) == 0; }

// Accepts decimal or 0x-prefixed text after leading white space. Text after the number is ignored,
// so "12 ms" gives 12. v is assigned before the result is checked, so it may change even when this
// returns false.
bool ParseNumber(const char* text, double& v)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    char* end = nullptr;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        v = double(std::strtoull(text + 2, &end, 16));
    else
        v = std::strtod(text, &end);
    // end equals text when strtod found no digits, which rejects empty text. The finite check
    // keeps "inf" and "nan" out of the later range tests and integer conversions.
    return end && end != text && std::isfinite(v);
}

// A missing child leaves v untouched, which lets callers preset a default and ignore the result,
// as Address does with its length of 4.
bool Child(pugi::xml_node n, const char* name, double& v)
{
    const pugi::xml_node c = n.child(name);
    return c && ParseNumber(c.child_value(), v);
}

bool BigEndian(pugi::xml_node reg)
{
    // GenICam's default byte order is little-endian; GigE Vision cameras
    // name theirs.
    return std::strcmp(reg.child_value("Endianess"), "BigEndian") == 0;
}

// The bytes of a register as one number, in the register's byte order.
uint64_t Word(const std::vector<uint8_t>& bytes, bool big)
{
    uint64_t word = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        word |= uint64_t(bytes[big ? bytes.size() - 1 - i : i]) << (8 * i);
    return word;
}

// The bits of a masked register or structure entry within a register of
// `bits` bits: the lowest bit's position and the width. Big-endian registers
// count bit 0 from the top.
bool BitField(pugi::xml_node reg, int bits, bool big, int& low, int& width)
{
    double lsb = 0, msb = 0;
    // A Bit element describes a one-bit field, so it serves as both ends.
    if (Child(reg, "Bit", lsb))
        msb = lsb;
    else if (!Child(reg, "LSB", lsb) || !Child(reg, "MSB", msb))
        return false;
    // Checked before the casts to int below, so that a huge number in the description cannot
    // overflow them.
    if (lsb < 0 || lsb > 64 || msb < 0 || msb > 64)
        return false;
    // Example: in a 32-bit big-endian register, LSB 15 and MSB 8 give low = 31 - 15 = 16 and width
    // = 15 - 8 + 1 = 8. The same field in a little-endian register would be written LSB 16, MSB
    // 23.
    low = big ? bits - 1 - int(lsb) : int(lsb);
    width = big ? int(lsb) - int(msb) + 1 : int(msb) - int(lsb) + 1;
    // The callers shift by low and build a mask from width without further checks. With registers
    // of at most 64 bits, this keeps low below 64. Swapped LSB and MSB give a width below 1 and
    // are refused, unless they differ by less than one bit.
    return low >= 0 && width >= 1 && low + width <= bits;
}

// Shifting a 64-bit value by 64 is undefined, hence the separate full-width case. Ones(8) is 0xFF.
uint64_t Ones(int width) { return width >= 64 ? ~0ull : ((1ull << width) - 1); }

int AccessCode(const char* text)
{
    if (std::strcmp(text, "RO") == 0)
        return HLCAM_ACCESS_RO;
    if (std::strcmp(text, "WO") == 0)
        return HLCAM_ACCESS_WO;
    if (std::strcmp(text, "NA") == 0 || std::strcmp(text, "NI") == 0)
        return HLCAM_ACCESS_NA;
    // Any other text, including an empty one, counts as read-write.
    return HLCAM_ACCESS_RW;
}

// Combines two access modes along a chain: the narrower one holds.
int Narrower(int a, int b)
{
    // NA is tested first so that it wins over everything. After the equality and RW tests, the one
    // pair left is RO with WO, which allows neither direction.
    if (a == HLCAM_ACCESS_NA || b == HLCAM_ACCESS_NA)
        return HLCAM_ACCESS_NA;
    if (a == b)
        return a;
    if (a == HLCAM_ACCESS_RW)
        return b;
    if (b == HLCAM_ACCESS_RW)
        return a;
    return HLCAM_ACCESS_NA; // RO against WO
}

} // namespace

bool GevDescription::Load(const std::string& xml, std::string& error)
{
    // The tables hold handles and text pointers into doc_, which load_buffer replaces, so they are
    // emptied first. If parsing then fails, lookups find nothing rather than stale nodes.
    nodes_.clear();
    entries_.clear();
    locals_.clear();
    order_.clear();
    orderIndex_.clear();
    // load_buffer works on its own copy of the text, so xml need not outlive this call.
    const pugi::xml_parse_result r = doc_.load_buffer(xml.data(), xml.size());
    if (!r) {
        error = std::string("the GenICam description does not parse: ") + r.description();
        return false;
    }
    const pugi::xml_node root = doc_.document_element();
    if (!root || !Is(root, "RegisterDescription")) {
        error = "the GenICam description has no RegisterDescription";
        return false;
    }
    // Features are the named children of the root (and of its groups), and
    // the named entries of structure registers. Enumeration entries share
    // names with features, so they are not indexed.
    std::vector<pugi::xml_node> pending{root};
    while (!pending.empty()) {
        const pugi::xml_node parent = pending.back();
        pending.pop_back();
        for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element)
                continue;
            // These containers are not indexed themselves. A StructEntry reaches its StructReg
            // through parent() when it needs the address, length or byte order.
            if (Is(n, "Group") || Is(n, "StructReg")) {
                pending.push_back(n);
                continue;
            }
            const char* name = n.attribute("Name").value();
            if (*name)
                nodes_.emplace(name, n); // the first of a name holds
            if (Is(n, "Enumeration")) {
                // The names are stored in document order because Fill and Set use an entry's
                // position as the feature's value.
                std::vector<const char*>& list = entries_[name];
                for (pugi::xml_node entry : n.children("EnumEntry"))
                    list.push_back(entry.attribute("Name").value());
            }
        }
    }
    // Without a category named "Root" the order stays empty and loading still succeeds: Attr and
    // Get work by name, but Next has nothing to walk.
    const pugi::xml_node top = Node("Root");
    if (top && Is(top, "Category"))
        BuildOrder(top, 0, 0);
    return true;
}

// Walks the category tree depth first, listing a category before its contents. Root has level 0, a
// category directly below it 1, and that category's features 2.
void GevDescription::BuildOrder(pugi::xml_node category, int level, int depth)
{
    const std::string name = category.attribute("Name").value();
    // A category already listed is skipped, which ends cycles and keeps its first position when
    // several parents name it.
    if (depth > kMaxDepth || orderIndex_.count(name))
        return;
    // The index is taken before the append, so it is the position the new element is about to get.
    // It must also be recorded before the children are visited, or a cycle would not be noticed.
    orderIndex_[name] = order_.size();
    order_.emplace_back(name, level);
    for (pugi::xml_node f : category.children("pFeature")) {
        const pugi::xml_node n = Node(f.child_value());
        if (!n)
            continue;
        if (Is(n, "Category")) {
            BuildOrder(n, level + 1, depth + 1);
        } else if (!orderIndex_.count(f.child_value())) {
            orderIndex_[f.child_value()] = order_.size();
            order_.emplace_back(f.child_value(), level + 1);
        }
    }
}

pugi::xml_node GevDescription::Node(const std::string& name) const
{
    auto it = nodes_.find(name);
    return it == nodes_.end() ? pugi::xml_node() : it->second;
}

// Reads the number of the node that the given child names. A missing child and a dangling name
// both return false.
bool GevDescription::Ref(pugi::xml_node n, const char* child, double& v, int depth)
{
    const pugi::xml_node c = n.child(child);
    if (!c)
        return false;
    const pugi::xml_node target = Node(c.child_value());
    return target && Raw(target, v, depth + 1);
}

bool GevDescription::Formula(pugi::xml_node n, const char* formulaChild, const char* own, double ownValue,
                             double& v, int depth)
{
    // Declared with the FormulaVariable type rather than auto because the lambda refers to itself:
    // an Expression may use the same variables, and its evaluation calls back here.
    FormulaVariable variable = [&](const std::string& name, double& value) {
        // The converter's own operand (TO or FROM) is tried first, so a pVariable of the same name
        // cannot replace it. Next come pVariable, Constant and Expression; an unknown name returns
        // false.
        if (own && name == own) {
            value = ownValue;
            return true;
        }
        for (pugi::xml_node p : n.children("pVariable"))
            if (name == p.attribute("Name").value()) {
                const pugi::xml_node target = Node(p.child_value());
                return target && Raw(target, value, depth + 1);
            }
        for (pugi::xml_node c : n.children("Constant"))
            if (name == c.attribute("Name").value())
                return ParseNumber(c.child_value(), value);
        for (pugi::xml_node c : n.children("Expression"))
            if (name == c.attribute("Name").value()) {
                std::string ignored;
                return EvaluateFormula(c.child_value(), variable, value, ignored);
            }
        return false;
    };
    std::string error;
    if (!EvaluateFormula(n.child_value(formulaChild), variable, v, error))
        return false;
    // The integer kinds drop the fraction towards zero: 3.5 becomes 3 and -3.5 becomes -3.
    if (Is(n, "IntSwissKnife") || Is(n, "IntConverter"))
        v = std::trunc(v);
    return std::isfinite(v);
}

// Adds up all the address parts of a register. With Address 0x1000 and a pIndex whose node reads 2
// with Offset 4, the result is 0x1000 + 2 * 4 = 0x1008. Any part that cannot be read fails the
// whole call, since a partial sum would name a different register.
bool GevDescription::Address(pugi::xml_node reg, uint64_t& address, uint32_t& length, int depth)
{
    // A structure entry has just its bits and name; the place and size belong to the enclosing
    // StructReg.
    pugi::xml_node holder = reg;
    if (Is(reg, "StructEntry"))
        holder = reg.parent();
    double sum = 0.0;
    bool any = false;
    for (pugi::xml_node a : holder.children("Address")) {
        double v;
        if (!ParseNumber(a.child_value(), v))
            return false;
        sum += v;
        any = true;
    }
    for (pugi::xml_node a : holder.children("pAddress")) {
        const pugi::xml_node target = Node(a.child_value());
        double v;
        if (!target || !Raw(target, v, depth + 1))
            return false;
        sum += v;
        any = true;
    }
    // An index is a displacement, so it does not set any: a register with nothing but a pIndex has
    // no base and is refused below. The step comes from Offset, else from the node named by
    // pOffset, else it is 1.
    for (pugi::xml_node a : holder.children("pIndex")) {
        const pugi::xml_node target = Node(a.child_value());
        double index, offset = 1.0;
        if (!target || !Raw(target, index, depth + 1))
            return false;
        if (const char* o = a.attribute("Offset").value(); *o) {
            if (!ParseNumber(o, offset))
                return false;
        } else if (const char* p = a.attribute("pOffset").value(); *p) {
            const pugi::xml_node on = Node(p);
            if (!on || !Raw(on, offset, depth + 1))
                return false;
        }
        sum += index * offset;
    }
    double len = 4.0;
    Child(holder, "Length", len);
    // !(sum >= 0) also catches NaN. The large constant becomes 2^64 as a double, so whatever
    // passes fits into uint64_t. The length limit bounds the buffer ReadBytes allocates.
    if (!any || !(sum >= 0) || sum >= 18446744073709551615.0 || !(len >= 1) || len > 65536)
        return false;
    address = uint64_t(sum);
    length = uint32_t(len);
    return true;
}

// Also returns the address. The buffer takes the register's full length, and the bytes stay in
// camera order; Word puts them in order.
bool GevDescription::ReadBytes(pugi::xml_node reg, std::vector<uint8_t>& bytes, uint64_t& address, int depth)
{
    uint32_t length = 0;
    if (!Address(reg, address, length, depth) || !port_.read)
        return false;
    bytes.assign(length, 0);
    return port_.read(address, bytes.data(), length);
}

bool GevDescription::ReadRegisterNumber(pugi::xml_node reg, double& v, int depth)
{
    const pugi::xml_node holder = Is(reg, "StructEntry") ? reg.parent() : reg;
    std::vector<uint8_t> bytes;
    uint64_t address = 0;
    // Longer registers do not fit the 64-bit word and can be read just as bytes through Get.
    if (!ReadBytes(reg, bytes, address, depth) || bytes.size() > 8)
        return false;
    const bool big = BigEndian(holder);
    uint64_t word = Word(bytes, big);
    // The word already has the host's numeric value, so copying its bits gives the float whatever
    // the camera's byte order. A FloatReg of a length other than 4 or 8 has no number.
    if (Is(reg, "FloatReg")) {
        if (bytes.size() == 4) {
            float f;
            const uint32_t w = uint32_t(word);
            std::memcpy(&f, &w, 4);
            v = f;
        } else if (bytes.size() == 8) {
            std::memcpy(&v, &word, 8);
        } else {
            return false;
        }
        return std::isfinite(v);
    }
    unsigned bits = unsigned(bytes.size()) * 8;
    if (Is(reg, "MaskedIntReg") || Is(reg, "StructEntry")) {
        int low, width;
        if (!BitField(reg, int(bits), big, low, width))
            return false;
        // Moves the field down to bit 0. From here bits is the field's width, so the sign is taken
        // from the field's top bit, not the register's.
        word = (word >> low) & Ones(width);
        bits = unsigned(width);
    }
    // For an entry, the sign may stand on the structure or on the entry itself.
    if (std::strcmp(holder.child_value("Sign"), "Signed") == 0 || std::strcmp(reg.child_value("Sign"), "Signed") == 0) {
        // Extends the sign bit: an 8-bit field of 0xFE has bit 7 set, the higher bits are filled
        // with ones, and the result is -2. A full 64-bit word needs no filling, and shifting by 64
        // would be undefined.
        if (bits < 64 && (word >> (bits - 1)) & 1)
            word |= ~0ull << bits;
        v = double(int64_t(word));
    } else {
        // A double holds integers exactly up to 2^53; larger register values are rounded here.
        v = double(word);
    }
    return true;
}

// The reverse of ReadRegisterNumber. Integer kinds are rounded to the nearest whole number, and
// negative ones keep their two's complement bits, which the mask or the length then cuts to size.
bool GevDescription::WriteRegisterNumber(pugi::xml_node reg, double v, int depth)
{
    const pugi::xml_node holder = Is(reg, "StructEntry") ? reg.parent() : reg;
    uint64_t address = 0;
    uint32_t length = 0;
    if (!Address(reg, address, length, depth) || length > 8 || !port_.write)
        return false;
    const bool big = BigEndian(holder);
    uint64_t word = 0;
    if (Is(reg, "FloatReg")) {
        if (length == 4) {
            const float f = float(v);
            uint32_t w;
            std::memcpy(&w, &f, 4);
            word = w;
        } else if (length == 8) {
            std::memcpy(&word, &v, 8);
        } else {
            return false;
        }
    } else {
        word = uint64_t(SaturatedInt(std::round(v)));
        if (Is(reg, "MaskedIntReg") || Is(reg, "StructEntry")) {
            // Read, change the bits, write back.
            std::vector<uint8_t> bytes;
            uint64_t ignored;
            // The other bits of the register belong to other features, so the current content must
            // be known first. If the read fails, nothing is written.
            if (!ReadBytes(reg, bytes, ignored, depth))
                return false;
            int low, width;
            if (!BitField(reg, int(length) * 8, big, low, width))
                return false;
            // Example: low 16, width 8, value 5 and old content 0x11223344. The mask is 0x00FF0000
            // and the new word 0x11053344. Bits of a value too wide for the field are dropped.
            const uint64_t mask = Ones(width) << low;
            word = (Word(bytes, big) & ~mask) | ((word << low) & mask);
        }
    }
    uint8_t bytes[8];
    // Takes the lowest byte of the word first. For a length of 4 and 0x01020304 in big-endian
    // order, 04 goes to bytes[3] and 01 to bytes[0]. The length check above keeps this within the
    // array.
    for (uint32_t i = 0; i < length; ++i)
        bytes[big ? length - 1 - i : i] = uint8_t(word >> (8 * i));
    return port_.write(address, bytes, length);
}

// Gives the number behind a node, without limits or access checks. Kinds with their own way of
// computing come first; the others, such as Integer, Float, Boolean, Enumeration and Command, hold
// a value or point to one. A node with neither, such as a Category, returns false.
bool GevDescription::Raw(pugi::xml_node n, double& v, int depth)
{
    if (depth > kMaxDepth)
        return false;
    if (Is(n, "IntReg") || Is(n, "MaskedIntReg") || Is(n, "FloatReg") || Is(n, "StructEntry"))
        return ReadRegisterNumber(n, v, depth);
    if (Is(n, "Converter") || Is(n, "IntConverter")) {
        // FormulaFrom turns the value behind pValue (TO) into the feature's (FROM).
        double to;
        return Ref(n, "pValue", to, depth) && Formula(n, "FormulaFrom", "TO", to, v, depth);
    }
    if (Is(n, "SwissKnife") || Is(n, "IntSwissKnife"))
        return Formula(n, "Formula", nullptr, 0.0, v, depth);
    const std::string name = n.attribute("Name").value();
    // Must come before Value, or a value stored by SetRaw would be hidden by the constant in the
    // XML.
    if (auto it = locals_.find(name); it != locals_.end()) {
        v = it->second;
        return true;
    }
    if (Child(n, "Value", v))
        return true;
    return Ref(n, "pValue", v, depth);
}

// Mirrors Raw, one pointer at a time, until a register or a local value takes the number. Limits
// and access modes are left to the callers.
bool GevDescription::SetRaw(pugi::xml_node n, double v, int depth)
{
    if (depth > kMaxDepth)
        return false;
    if (Is(n, "IntReg") || Is(n, "MaskedIntReg") || Is(n, "FloatReg") || Is(n, "StructEntry"))
        return WriteRegisterNumber(n, v, depth);
    if (Is(n, "Converter") || Is(n, "IntConverter")) {
        // FormulaTo turns the feature's value (FROM) into the one behind pValue.
        double to;
        const pugi::xml_node target = Node(n.child_value("pValue"));
        return target && Formula(n, "FormulaTo", "FROM", v, to, depth) && SetRaw(target, to, depth + 1);
    }
    // A computed value has no inverse formula, so there is nothing to write to.
    if (Is(n, "SwissKnife") || Is(n, "IntSwissKnife"))
        return false;
    if (n.child("Value")) {
        locals_[n.attribute("Name").value()] = v; // a node holding its own value keeps the written one
        return true;
    }
    const pugi::xml_node target = Node(n.child_value("pValue"));
    return target && SetRaw(target, v, depth + 1);
}

// Follows the pValue chain and keeps the narrowest mode: a read-write feature over a read-only
// register is RO, and a read-only one over a write-only register is NA. A dangling pValue also
// gives NA.
int GevDescription::Access(pugi::xml_node n, int depth) const
{
    int access = HLCAM_ACCESS_RW;
    if (const pugi::xml_node m = n.child("AccessMode"))
        access = AccessCode(m.child_value());
    else if (Is(n, "StructEntry") && n.parent().child("AccessMode"))
        access = AccessCode(n.parent().child_value("AccessMode"));
    if (const pugi::xml_node m = n.child("ImposedAccessMode"))
        access = Narrower(access, AccessCode(m.child_value()));
    if (Is(n, "SwissKnife") || Is(n, "IntSwissKnife") || Is(n, "Category"))
        return HLCAM_ACCESS_RO;
    if (depth < kMaxDepth && !n.child("Value") && n.child("pValue")) {
        const pugi::xml_node target = Node(n.child_value("pValue"));
        if (!target)
            return HLCAM_ACCESS_NA;
        access = Narrower(access, Access(target, depth + 1));
    }
    return access;
}

// Gives 0 for node kinds that are not presented as elements, which Attr, Get and Set report as not
// supported and Next skips.
int GevDescription::ElementType(pugi::xml_node n) const
{
    const char* t = n.name();
    if (!std::strcmp(t, "Integer") || !std::strcmp(t, "IntReg") || !std::strcmp(t, "MaskedIntReg") ||
        !std::strcmp(t, "IntSwissKnife") || !std::strcmp(t, "IntConverter") || !std::strcmp(t, "StructEntry"))
        return HLCAM_ELEM_INTEGER;
    if (!std::strcmp(t, "Float") || !std::strcmp(t, "FloatReg") || !std::strcmp(t, "SwissKnife") ||
        !std::strcmp(t, "Converter"))
        return HLCAM_ELEM_FLOAT;
    if (!std::strcmp(t, "Boolean"))
        return HLCAM_ELEM_BOOLEAN;
    if (!std::strcmp(t, "Command"))
        return HLCAM_ELEM_COMMAND;
    if (!std::strcmp(t, "StringReg") || !std::strcmp(t, "String"))
        return HLCAM_ELEM_STRING;
    if (!std::strcmp(t, "Register"))
        return HLCAM_ELEM_REGISTER;
    if (!std::strcmp(t, "Category"))
        return HLCAM_ELEM_CATEGORY;
    if (!std::strcmp(t, "Enumeration"))
        return HLCAM_ELEM_ENUMERATION;
    return 0;
}

// Looks for a limit as a constant first, then through a pointer to another node, so a limit can
// change with the camera's state and may cost a register read. False means no limit was found.
bool GevDescription::Limit(pugi::xml_node n, const char* constant, const char* pointer, double& v)
{
    if (Child(n, constant, v))
        return true;
    const pugi::xml_node p = n.child(pointer);
    if (!p)
        return false;
    const pugi::xml_node target = Node(p.child_value());
    return target && Raw(target, v, 1);
}

int64_t GevDescription::EntryValue(pugi::xml_node entry) const
{
    double v = 0;
    ParseNumber(entry.child_value("Value"), v);
    return SaturatedInt(v);
}

// Fills the whole record except pName and pData, which stay with the callers. Values that cannot
// be read are shown as 0 rather than reported, so Get tests the read itself.
void GevDescription::Fill(pugi::xml_node n, HLCAM_ELEMENT& e)
{
    const int type = ElementType(n);
    const char* name = n.attribute("Name").value();
    e.bLocked = 0;
    auto level = orderIndex_.find(name);
    e.nLevel = uint8_t(level == orderIndex_.end() ? 0 : order_[level->second].second);
    const char* repr = n.child_value("Representation");
    e.nRepresentation = uint16_t(!std::strcmp(repr, "IPV4Address") ? HLCAM_REPR_IPV4
                                 : !std::strcmp(repr, "MACAddress") ? HLCAM_REPR_MAC
                                                                    : 0);
    e.nType = type;
    e.nAccess = Access(n, 0);
    const char* visibility = n.child_value("Visibility");
    e.nVisibility = !std::strcmp(visibility, "Expert") ? 1 : !std::strcmp(visibility, "Guru") ? 2
                    : !std::strcmp(visibility, "Invisible")                                   ? 3
                                                                                              : 0;
    // These pointers refer to text inside doc_ and are not copies, so the caller must not free
    // them.
    e.pDisplayName = n.child("DisplayName") ? n.child_value("DisplayName") : name;
    e.pDescription = n.child("Description") ? n.child_value("Description") : n.child_value("ToolTip");
    e.pUnit = n.child_value("Unit");
    e.ppEntries = nullptr;
    double polling = 0;
    Child(n, "PollingTime", polling);
    e.nPollingTime = SaturatedInt(polling);
    double precision = 2;
    Child(n, "DisplayPrecision", precision);
    e.nPrecision = SaturatedInt(precision);
    double commandValue = 1;
    Child(n, "CommandValue", commandValue);
    e.nCommandValue = SaturatedInt(commandValue);
    e.vDefault.n = 0;
    e.vValue.n = 0;
    e.vMin.n = e.vMax.n = e.vInc.n = 0;
    // Avoids asking the camera for registers that are write-only or not available.
    const bool readable = e.nAccess == HLCAM_ACCESS_RO || e.nAccess == HLCAM_ACCESS_RW;
    switch (type) {
    case HLCAM_ELEM_INTEGER: {
        double lo, hi, inc = 1, v = 0;
        // Missing bounds appear as 0 here. Set does not use these fields but calls Limit again, so
        // an integer without bounds is not held to 0.
        e.vMin.n = Limit(n, "Min", "pMin", lo) ? SaturatedInt(lo) : 0;
        e.vMax.n = Limit(n, "Max", "pMax", hi) ? SaturatedInt(hi) : 0;
        Limit(n, "Inc", "pInc", inc);
        // An increment below 1 would make no step for an integer, so 1 is used.
        e.vInc.n = inc >= 1 ? SaturatedInt(inc) : 1;
        if (readable && Raw(n, v, 0))
            e.vValue.n = SaturatedInt(v);
        break;
    }
    case HLCAM_ELEM_FLOAT: {
        // Without limits, a float shows the full range of a double.
        double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max(), inc = 0, v = 0;
        Limit(n, "Min", "pMin", lo);
        Limit(n, "Max", "pMax", hi);
        Limit(n, "Inc", "pInc", inc);
        e.vMin.d = lo;
        e.vMax.d = hi;
        e.vInc.d = inc;
        e.vDefault.d = 0.0;
        e.vValue.d = (readable && Raw(n, v, 0)) ? v : 0.0;
        break;
    }
    case HLCAM_ELEM_BOOLEAN: {
        double v = 0, on = 1;
        Child(n, "OnValue", on);
        e.vMax.n = 1;
        e.vInc.n = 1;
        // On means equal to OnValue; any other number, not just OffValue, reads as off.
        e.vValue.n = (readable && Raw(n, v, 0) && v == on) ? 1 : 0;
        break;
    }
    case HLCAM_ELEM_ENUMERATION: {
        const std::vector<const char*>& list = entries_[name];
        e.ppEntries = list.data();
        // The value of an enumeration is a position in ppEntries, not the number in the register.
        // With entry values 1, 5 and 9 and a register holding 5, vValue is 1 and vMax is 2.
        e.vMax.n = int64_t(list.size()) - 1;
        e.vInc.n = 1;
        double v = 0;
        if (readable && Raw(n, v, 0)) {
            int64_t index = 0;
            for (pugi::xml_node entry : n.children("EnumEntry")) {
                if (EntryValue(entry) == SaturatedInt(v)) {
                    e.vValue.n = index;
                    break;
                }
                ++index;
            }
        }
        break;
    }
    case HLCAM_ELEM_STRING:
    case HLCAM_ELEM_REGISTER: {
        uint64_t address;
        uint32_t length = 0;
        if (Address(n, address, length, 0))
            e.vMax.n = length;
        break;
    }
    default:
        break;
    }
}

int GevDescription::Attr(HLCAM_ELEMENT& e, const char* name)
{
    if (!name)
        return HLCAM_ERR_INVALID_PARAMETER;
    const pugi::xml_node n = Node(name);
    if (!n || !ElementType(n))
        return HLCAM_ERR_NOT_SUPPORTED;
    Fill(n, e);
    // A name the caller has set is kept; otherwise it points to the description's own text.
    if (!e.pName)
        e.pName = n.attribute("Name").value();
    return HLCAM_OK;
}

// Finds the element after the given name in tree order, so a caller starts with "Root" and passes
// each returned pName back until HLCAM_ERR_NO_MORE. A name outside the tree is not supported, even
// if Attr knows it.
int GevDescription::Next(HLCAM_ELEMENT& e, const char* name)
{
    if (!name)
        return HLCAM_ERR_INVALID_PARAMETER;
    auto it = orderIndex_.find(name);
    if (it == orderIndex_.end())
        return HLCAM_ERR_NOT_SUPPORTED;
    for (size_t i = it->second + 1; i < order_.size(); ++i) {
        const pugi::xml_node n = Node(order_[i].first);
        if (!n || !ElementType(n))
            continue;
        Fill(n, e);
        e.pName = n.attribute("Name").value();
        return HLCAM_OK;
    }
    return HLCAM_ERR_NO_MORE;
}

int GevDescription::Get(HLCAM_ELEMENT& e)
{
    if (!e.pName)
        return HLCAM_ERR_INVALID_PARAMETER;
    const pugi::xml_node n = Node(e.pName);
    const int type = n ? ElementType(n) : 0;
    if (!type)
        return HLCAM_ERR_NOT_SUPPORTED;
    const int access = Access(n, 0);
    // Commands and categories skip this check because they have no value to read and answer 0
    // below.
    if (type != HLCAM_ELEM_COMMAND && type != HLCAM_ELEM_CATEGORY && access != HLCAM_ACCESS_RO &&
        access != HLCAM_ACCESS_RW)
        return HLCAM_ERR_ACCESS;
    switch (type) {
    case HLCAM_ELEM_STRING:
    case HLCAM_ELEM_REGISTER: {
        if (!e.pData)
            return HLCAM_ERR_INVALID_PARAMETER;
        std::vector<uint8_t> bytes;
        uint64_t address;
        if (!ReadBytes(n, bytes, address, 0))
            return HLCAM_ERR_FAILED;
        // A caller that read the attributes gives a buffer for the length
        // plus a terminator; one that did not gets at most 4 bytes.
        const size_t room = e.vMax.n > 0 ? size_t(e.vMax.n) : 4;
        const size_t n2 = std::min(bytes.size(), room);
        std::memcpy(e.pData, bytes.data(), n2);
        if (type == HLCAM_ELEM_STRING)
            e.pData[n2] = '\0'; // the text plus its terminator: at most nMax + 1 bytes
        break;
    }
    case HLCAM_ELEM_COMMAND:
    case HLCAM_ELEM_CATEGORY:
        e.vValue.n = 0;
        break;
    default: {
        // Fill writes to a copy, so that just vValue reaches the caller's record. The separate Raw
        // call reports a failed read, which Fill would show as 0; the price is that the value is
        // read twice.
        HLCAM_ELEMENT filled = e;
        double v;
        if (!Raw(n, v, 0))
            return HLCAM_ERR_FAILED;
        Fill(n, filled);
        e.vValue = filled.vValue;
        break;
    }
    }
    // Tells the caller whether to look at vValue.d, for floats, or at vValue.n.
    e.nType = type;
    return HLCAM_OK;
}

int GevDescription::Set(const HLCAM_ELEMENT& e)
{
    if (!e.pName)
        return HLCAM_ERR_INVALID_PARAMETER;
    const pugi::xml_node n = Node(e.pName);
    const int type = n ? ElementType(n) : 0;
    if (!type)
        return HLCAM_ERR_NOT_SUPPORTED;
    const int access = Access(n, 0);
    if (access != HLCAM_ACCESS_RW && access != HLCAM_ACCESS_WO)
        return HLCAM_ERR_ACCESS;
    // The caller's nType, not the feature's, decides which member holds the number, so an integer
    // 10 given for a float feature arrives as 10.0.
    const bool givenFloat = e.nType == HLCAM_ELEM_FLOAT;
    const double given = givenFloat ? e.vValue.d : double(e.vValue.n);
    switch (type) {
    case HLCAM_ELEM_INTEGER:
    case HLCAM_ELEM_FLOAT: {
        if (!std::isfinite(given))
            return HLCAM_ERR_INVALID_PARAMETER;
        double lo, hi;
        // The value is tested before its fraction is dropped: with a Max of 10, an integer feature
        // refuses 10.4 instead of storing 10. The increment is not checked.
        if ((Limit(n, "Min", "pMin", lo) && given < lo) || (Limit(n, "Max", "pMax", hi) && given > hi))
            return HLCAM_ERR_OUT_OF_RANGE;
        const double v = type == HLCAM_ELEM_INTEGER ? std::trunc(given) : given;
        return SetRaw(n, v, 0) ? HLCAM_OK : HLCAM_ERR_FAILED;
    }
    case HLCAM_ELEM_BOOLEAN: {
        double on = 1, off = 0;
        Child(n, "OnValue", on);
        Child(n, "OffValue", off);
        return SetRaw(n, given != 0.0 ? on : off, 0) ? HLCAM_OK : HLCAM_ERR_FAILED;
    }
    case HLCAM_ELEM_ENUMERATION: {
        int64_t index = 0;
        for (pugi::xml_node entry : n.children("EnumEntry")) {
            // The caller gives a position, as Fill reports it, and the entry's own number is
            // written. A negative position or one past the end matches nothing.
            if (index++ == SaturatedInt(given))
                return SetRaw(n, double(EntryValue(entry)), 0) ? HLCAM_OK : HLCAM_ERR_FAILED;
        }
        return HLCAM_ERR_OUT_OF_RANGE;
    }
    case HLCAM_ELEM_COMMAND: {
        double value = 1;
        // The value in the record is ignored; a command without a CommandValue is started by
        // writing 1.
        Child(n, "CommandValue", value);
        return SetRaw(n, value, 0) ? HLCAM_OK : HLCAM_ERR_FAILED;
    }
    case HLCAM_ELEM_STRING:
    case HLCAM_ELEM_REGISTER: {
        if (!e.pData)
            return HLCAM_ERR_INVALID_PARAMETER;
        uint64_t address;
        uint32_t length;
        if (!Address(n, address, length, 0) || !port_.write)
            return HLCAM_ERR_FAILED;
        // Shorter text is padded with zeros to the register's length, and longer text is cut. Text
        // that fills the register is stored without a terminator. For a plain register, pData must
        // hold the full length, which Attr reports in vMax.
        std::vector<uint8_t> bytes(length, 0);
        if (type == HLCAM_ELEM_STRING)
            std::memcpy(bytes.data(), e.pData, std::min<size_t>(length, std::strlen(e.pData)));
        else
            std::memcpy(bytes.data(), e.pData, length);
        return port_.write(address, bytes.data(), length) ? HLCAM_OK : HLCAM_ERR_FAILED;
    }
    default:
        return HLCAM_ERR_ACCESS;
    }
}

// Returns the number before any presentation, so an enumeration gives its entry's value and not
// the position that Get returns.
bool GevDescription::ReadNumber(const std::string& name, double& value)
{
    const pugi::xml_node n = Node(name);
    return n && Raw(n, value, 0);
}

// Applies the limits as Set does, but keeps the fraction and does not consult Access.
bool GevDescription::WriteNumber(const std::string& name, double value)
{
    const pugi::xml_node n = Node(name);
    if (!n)
        return false;
    double lo, hi;
    if ((Limit(n, "Min", "pMin", lo) && value < lo) || (Limit(n, "Max", "pMax", hi) && value > hi))
        return false;
    return SetRaw(n, value, 0);
}

// Both limits must exist. On false, min may already have been changed.
bool GevDescription::Bounds(const std::string& name, double& min, double& max)
{
    const pugi::xml_node n = Node(name);
    return n && Limit(n, "Min", "pMin", min) && Limit(n, "Max", "pMax", max);
}

bool GevDescription::ReadEntry(const std::string& name, std::string& entry)
{
    const pugi::xml_node n = Node(name);
    double v;
    if (!n || !Is(n, "Enumeration") || !Raw(n, v, 0))
        return false;
    // The first entry with the register's value is taken. If none matches, entry stays unchanged
    // and the result is false.
    for (pugi::xml_node e : n.children("EnumEntry"))
        if (EntryValue(e) == SaturatedInt(v)) {
            entry = e.attribute("Name").value();
            return true;
        }
    return false;
}

bool GevDescription::WriteEntry(const std::string& name, const std::string& entry)
{
    const pugi::xml_node n = Node(name);
    if (!n || !Is(n, "Enumeration"))
        return false;
    // Names are compared exactly, including case, and the matching entry's value is written.
    for (pugi::xml_node e : n.children("EnumEntry"))
        if (entry == e.attribute("Name").value())
            return SetRaw(n, double(EntryValue(e)), 0);
    return false;
}

bool GevDescription::Execute(const std::string& name)
{
    const pugi::xml_node n = Node(name);
    if (!n || !Is(n, "Command"))
        return false;
    double value = 1;
    Child(n, "CommandValue", value);
    // True means the write succeeded; it does not wait for the camera to finish the command.
    return SetRaw(n, value, 0);
}

} // namespace gev
} // namespace hlcam
