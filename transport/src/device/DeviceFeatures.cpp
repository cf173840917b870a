// Device object: GenICam features by name. A feature's pValue names one
// register node whose Address is read or written as one 32-bit register.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "device/Device.h"
#include "utility/Logger.h"

namespace {
// Parses in base 16 with or without a 0x prefix, so "A00" and "0xA00" both give 2560. Text that
// does not start with a hexadecimal number makes stoull throw, which read_node_address turns into
// GEV_ERR_DESCRIPTION.
uint64_t read_hex_text(const std::string& text)
{
    std::size_t used = 0;
    return std::stoull(text, &used, 16);
}

// Strictly base 10. stoull yields 64 bits, so the range check keeps an oversized length from being
// cut down to a plausible small one: 4294967300 throws instead of becoming 4.
uint32_t read_length_text(const std::string& text)
{
    const unsigned long long value = std::stoull(text, nullptr, 10);
    if (value > 0xFFFFFFFFull)
        throw std::out_of_range("stoul argument out of range");
    return static_cast<uint32_t>(value);
}

// Automatic base: 0x hexadecimal, leading 0 octal, else decimal; 32 bits.
uint32_t read_auto_base(const std::string& text)
{
    const unsigned long long value = std::stoull(text, nullptr, 0);
    if (value > 0xFFFFFFFFull)
        throw std::out_of_range("stoul argument out of range");
    return static_cast<uint32_t>(value);
}

// A constant integer child element (decimal or 0x hexadecimal); false when
// it is absent or not a number.
bool constant_child(pugi::xml_node node, const char* name, int64_t& value)
{
    // The output is assigned only on success, so callers can preload a default and ignore a false
    // result.
    const pugi::xml_node child = node.child(name);
    if (child.empty())
        return false;
    const std::string text = child.text().get();
    char* end = nullptr;
    errno = 0;
    // Base 0 takes the base from the prefix: "0x10" gives 16 and "16" gives 16, while "010" is
    // octal and gives 8.
    const long long parsed = std::strtoll(text.c_str(), &end, 0);
    // An unmoved end pointer means that no digits were found. ERANGE is how strtoll reports
    // overflow, which is why errno is cleared just before the call.
    if (end == text.c_str() || errno == ERANGE)
        return false;
    // Trailing blanks and line breaks from the XML layout are tolerated, but other trailing text
    // rejects the value, so "12 ms" is not read as 12.
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

// An absent child and a child without text both give an empty string, which read_named_register
// treats as "no such register".
std::string child_text_or_empty(pugi::xml_node node, const char* name)
{
    const pugi::xml_node child = node.child(name);
    return child.empty() ? std::string() : std::string(child.text().get());
}

// Reinterprets the register's bit pattern instead of converting its number: 0x3F800000 becomes
// 1.0f, not 1065353216. memcpy does this without breaking the aliasing rules.
float bits_to_float(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Inverse of bits_to_float: 1.0f gives 0x3F800000, the word that goes into the register.
uint32_t float_to_bits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

// Runs before m_xml_mutex is taken, so a refused call does not wait for a running download. The
// null check has to come first because the later steps build a std::string from the name and print
// it.
int32_t CDevice::validate_genicam_access(const char* name, const char* operation)
{
    if (!name)
        return GEV_ERR_INVALID_ARGUMENT;
    if (!connected_for(operation))
        return GEV_ERR_NOT_AVAILABLE;
    // load_genicam_xml_locked sets this flag only after m_xml_doc is in place, so a true value
    // means there is a document to search.
    if (!m_xml_loaded.load()) {
        LOG_WARN("XML not loaded, cannot {} feature '{}' from GenICam", operation, name);
        return GEV_ERR_NOT_AVAILABLE;
    }
    return 0;
}

// Searches from the document root for an element whose Name attribute matches. Without a document
// the node stays empty, and access_feature reports both cases as GEV_ERR_DESCRIPTION. The caller
// holds m_xml_mutex.
pugi::xml_node CDevice::find_feature_node(const std::string& name)
{
    pugi::xml_node node;
    if (m_xml_doc)
        node = FindNodeByAttribute(m_xml_doc->root(), "Name", name);
    if (node.empty())
        LOG_WARN("Feature '{}' not found in XML", name);
    return node;
}

// Turns a register element into its address. A missing node, unparsable text and address 0 all end
// as GEV_ERR_DESCRIPTION, so callers need to test only the status. The caller must make sure that
// m_xml_doc is set.
int32_t CDevice::read_node_address(pugi::xml_node node, const std::string& register_name, uint64_t& address)
{
    try {
        // Thrown only to reach the handler below, so that a missing node and a bad number share
        // one warning and one error code.
        if (node.empty())
            throw std::runtime_error("Node not found: " + register_name);
        address = read_hex_text(m_xml_doc->GetNodeValue("Address", node));
    } catch (const std::exception& error) {
        LOG_WARN("Failed to read Address from register '{}': {}", register_name, error.what());
        return GEV_ERR_DESCRIPTION;
    }
    // Zero parses without an exception but is not accepted as a register address, so no read or
    // write is sent to it.
    if (address == 0) {
        LOG_WARN("Register address is 0 for register '{}'", register_name);
        return GEV_ERR_DESCRIPTION;
    }
    return 0;
}

// Follows one link: the feature's pValue text names a register element, and that element supplies
// Address and Length. Only the address is mandatory; for a register without a usable Length the
// result is 4 bytes.
int32_t CDevice::get_register_info_from_feature(pugi::xml_node node, uint64_t& address, uint32_t& length)
{
    const pugi::xml_node p_value_node = node.child("pValue");
    if (p_value_node.empty()) {
        LOG_WARN("Failed to read pValue from feature");
        return GEV_ERR_DESCRIPTION;
    }
    const std::string p_value = p_value_node.text().get();
    if (p_value.empty()) {
        LOG_WARN("pValue is empty for feature");
        return GEV_ERR_DESCRIPTION;
    }
    const pugi::xml_node reg = FindNodeByAttribute(m_xml_doc->root(), "Name", p_value);
    length = 4;
    const int32_t status = read_node_address(reg, p_value, address);
    if (status != 0)
        return status;
    try {
        // A failure here is deliberately not an error. The address is already valid, so the length
        // falls back to one 32-bit register.
        length = read_length_text(m_xml_doc->GetNodeValue("Length", reg));
    } catch (...) {
        length = 4;
    }
    return 0;
}

// Takes the register's own name, as found in pMin, pMax or pInc, and so skips the pValue step of
// get_register_info_from_feature. It uses m_xml_doc unchecked and therefore belongs inside
// access_feature work.
int32_t CDevice::get_register_address_from_name(const char* name, uint64_t& address)
{
    if (!name)
        return GEV_ERR_INVALID_ARGUMENT;
    const pugi::xml_node node = FindNodeByAttribute(m_xml_doc->root(), "Name", name);
    if (node.empty()) {
        LOG_WARN("Register '{}' not found in XML", name);
        return GEV_ERR_DESCRIPTION;
    }
    return read_node_address(node, name, address);
}

// Common frame of the feature calls: check access, lock the document, find the feature, run the
// work on its node. The work's status is passed through unchanged. The exception format needs two
// placeholders, for the feature name and the exception text.
template <typename Work>
int32_t CDevice::access_feature(const char* name, const char* operation, const char* exception_format,
                                Work&& work)
{
    const int32_t status = validate_genicam_access(name, operation);
    if (status != 0)
        return status;
    // Held while the work runs, including its register traffic. The document cannot be replaced
    // underneath the work, but a slow device also delays other feature calls. The mutex is not
    // recursive, so work must not call another method that goes through access_feature or
    // get_genicam_xml.
    std::lock_guard<std::mutex> lock(m_xml_mutex);
    try {
        const pugi::xml_node node = find_feature_node(name);
        if (node.empty())
            return GEV_ERR_DESCRIPTION;
        // Parsing helpers may throw from inside the work, for instance read_auto_base on a
        // malformed number. The handler below keeps such exceptions from leaving the public
        // methods.
        return work(node);
    } catch (const std::exception& error) {
        LOG_ERROR(exception_format, name, error.what());
        return GEV_ERR_UNEXPECTED;
    }
}

// Resolves the feature's register and reads its raw 32-bit word; interpreting the bits is left to
// the caller. The address is an output as well, so that callers can log it.
int32_t CDevice::read_feature(pugi::xml_node node, const char* name, bool float_register, uint64_t& address,
                              uint32_t& raw)
{
    uint32_t length = 4;
    int32_t status = get_register_info_from_feature(node, address, length);
    if (status != 0)
        return status;
    // Checked before the device is contacted: four bytes are reinterpreted as a float, so an
    // 8-byte register would yield a meaningless number.
    if (float_register && length != 4) {
        LOG_WARN("FloatReg length must be 4 bytes for feature '{}', got {}", name, length);
        return GEV_ERR_DESCRIPTION;
    }
    status = read_reg(static_cast<uint32_t>(address), &raw);
    if (status != 0)
        LOG_WARN("Failed to read register 0x{:X} for feature '{}', error: {}", address, name, status);
    return status;
}

// Writes one 32-bit word whatever Length says. The value must already be in register form, so
// floats pass through float_to_bits first.
int32_t CDevice::write_feature(pugi::xml_node node, const char* name, uint32_t value, uint64_t& address)
{
    uint32_t length = 4;
    int32_t status = get_register_info_from_feature(node, address, length);
    if (status != 0)
        return status;
    status = write_reg(static_cast<uint32_t>(address), value);
    if (status != 0)
        LOG_WARN("Failed to write register 0x{:X} for feature '{}'", address, name);
    return status;
}

// Shared getter: read_feature supplies the raw word and convert gives it its type. The caller's
// variable is written only after a successful read, so it keeps its old content on an error.
template <typename Value, typename Convert>
int32_t CDevice::get_feature_value(const char* name, const char* operation, bool float_register, Value* value,
                                   Convert convert)
{
    if (!value)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto work = [&](pugi::xml_node node) -> int32_t {
        uint64_t address = 0;
        uint32_t raw = 0;
        const int32_t status = read_feature(node, name, float_register, address, raw);
        if (status != 0)
            return status;
        *value = convert(raw);
        LOG_DEBUG("Read feature '{}' value from address 0x{:X}: {}", name, address, *value);
        return 0;
    };
    return access_feature(name, operation, "Exception while reading feature '{}' value from XML: {}", work);
}

// Two forms of the same value travel together: bits is what reaches the register, while value
// serves only the log line.
template <typename Value>
int32_t CDevice::set_feature_value(const char* name, const char* operation, Value value, uint32_t bits)
{
    const auto work = [&](pugi::xml_node node) -> int32_t {
        uint64_t address = 0;
        const int32_t status = write_feature(node, name, bits, address);
        if (status != 0)
            return status;
        LOG_DEBUG("Set feature '{}' value to {} (address 0x{:X})", name, value, address);
        return 0;
    };
    return access_feature(name, operation, "Exception while setting feature '{}' value: {}", work);
}

// The conditions run left to right and stop at the first failure, so an empty name costs no lookup
// and an unresolved one causes no device access. On false, raw must not be used.
bool CDevice::read_named_register(const std::string& register_name, uint64_t& address, uint32_t& raw)
{
    return !register_name.empty() && get_register_address_from_name(register_name.c_str(), address) == 0 &&
           read_reg(static_cast<uint32_t>(address), &raw) == 0;
}

// The word is widened as unsigned, so 0xFFFFFFFF is returned as 4294967295.
int32_t CDevice::get_integer_feature_value(const char* name, int64_t* value)
{
    return get_feature_value(name, "get integer feature value", false, value,
                             [](uint32_t raw) { return static_cast<int64_t>(raw); });
}

// Each bound is looked up on its own: first the register named by pMin or pMax, then the constant
// Min or Max. With Min 16 and a pMax register holding 1920, the result is 16 and 1920. One bound
// is enough for success, and either output pointer may be null.
int32_t CDevice::get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max)
{
    const auto work = [&](pugi::xml_node node) -> int32_t {
        const std::string min_name = child_text_or_empty(node, "pMin");
        const std::string max_name = child_text_or_empty(node, "pMax");
        bool have_min = false, have_max = false;
        // A bound that cannot be found keeps the widest int64 limit, which puts no restriction on
        // the caller.
        int64_t min_value = std::numeric_limits<int64_t>::min();
        int64_t max_value = std::numeric_limits<int64_t>::max();
        uint64_t address = 0;
        uint32_t raw = 0;
        if (read_named_register(min_name, address, raw)) {
            min_value = raw;
            have_min = true;
            LOG_DEBUG("Read min value for feature '{}' from address 0x{:X}: {}", name, address, min_value);
        }
        if (read_named_register(max_name, address, raw)) {
            max_value = raw;
            have_max = true;
            LOG_DEBUG("Read max value for feature '{}' from address 0x{:X}: {}", name, address, max_value);
        }
        // Descriptions often give the bounds as constants instead of registers.
        if (!have_min)
            have_min = constant_child(node, "Min", min_value);
        // A register value has priority, so the constant is consulted only when the read failed or
        // no register was named. If the constant is unusable too, max_value keeps its earlier
        // content.
        if (!have_max)
            have_max = constant_child(node, "Max", max_value);
        // The outputs are written before the success test, so a caller that receives
        // GEV_ERR_DESCRIPTION still finds the int64 limits in them.
        if (min)
            *min = min_value;
        if (max)
            *max = max_value;
        if (!have_min && !have_max) {
            LOG_WARN("Failed to read any bounds for feature '{}'", name);
            return GEV_ERR_DESCRIPTION;
        }
        LOG_DEBUG("Feature '{}' bounds: min={}, max={} (from device: min={}, max={})", name, min ? *min : 0,
                  max ? *max : 0, have_min, have_max);
        return 0;
    };
    return access_feature(name, "get integer feature bounds",
                          "Exception while reading feature '{}' bounds from XML: {}", work);
}

// Once the work runs, each missing or unreadable source falls back to 1 with status 0. Errors come
// only from a null output, refused access, an unknown feature or an exception. A register value of
// 0 also becomes 1, so the step is never zero on success.
int32_t CDevice::get_integer_feature_increment(const char* name, int64_t* inc)
{
    if (!inc)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto work = [&](pugi::xml_node node) -> int32_t {
        *inc = 1;
        const pugi::xml_node inc_node = node.child("pInc");
        int64_t constant = 0;
        // The constant Inc counts only when the feature has no pInc element. A constant of 0 or
        // below is passed over and leads to the default of 1.
        if (inc_node.empty() && constant_child(node, "Inc", constant) && constant > 0) {
            *inc = constant;
            LOG_DEBUG("Feature '{}' increment {} from the description", name, constant);
            return 0;
        }
        if (inc_node.empty()) {
            LOG_DEBUG("Feature '{}' has no pInc, using default increment 1", name);
            return 0;
        }
        const std::string inc_name = inc_node.text().get();
        if (inc_name.empty()) {
            LOG_DEBUG("Feature '{}' has empty pInc, using default increment 1", name);
            return 0;
        }
        uint64_t address = 0;
        uint32_t raw = 0;
        if (get_register_address_from_name(inc_name.c_str(), address) != 0) {
            LOG_DEBUG("Feature '{}' increment read failed, using default increment 1", name);
            return 0;
        }
        // A failed read is logged but not returned: the increment is treated as optional
        // information, so the default set at the start stands.
        const int32_t status = read_reg(static_cast<uint32_t>(address), &raw);
        if (status != 0) {
            LOG_WARN("Failed to read increment register 0x{:X} for feature '{}', error: {}", address, name,
                     status);
            LOG_DEBUG("Feature '{}' increment read failed, using default increment 1", name);
            return 0;
        }
        *inc = raw == 0 ? 1 : raw;
        LOG_DEBUG("Read increment for feature '{}' from address 0x{:X}: {}", name, address, *inc);
        return 0;
    };
    return access_feature(name, "get integer feature increment",
                          "Exception while reading feature '{}' increment from XML: {}", work);
}

// Only the low 32 bits reach the register: -1 is written as 0xFFFFFFFF, and 0x100000005 as 5. The
// value is not compared with the feature's bounds here.
int32_t CDevice::set_integer_feature_value(const char* name, int64_t value)
{
    return set_feature_value(name, "set integer feature value", value, static_cast<uint32_t>(value));
}

// The true argument requests the 4-byte length check, since the raw word is decoded as a
// single-precision float before it is widened to double.
int32_t CDevice::get_float_feature_value(const char* name, double* value)
{
    return get_feature_value(name, "get float feature value", true, value,
                             [](uint32_t raw) { return static_cast<double>(bits_to_float(raw)); });
}

// Narrowing to float rounds the value: 0.1 is stored as the nearest float and reads back as about
// 0.100000001. The log line shows the double as it was passed in.
int32_t CDevice::set_float_feature_value(const char* name, double value)
{
    return set_feature_value(name, "set float feature value", value,
                             float_to_bits(static_cast<float>(value)));
}

// Reads the raw value, then searches the feature's EnumEntry children for the first one that has
// this value and a Name. The text buffer is required, while raw_value may be null.
int32_t CDevice::get_enumeration_feature_value(const char* name, char* buffer, uint32_t buffer_size,
                                               uint32_t* raw_value)
{
    if (!buffer || buffer_size == 0)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto work = [&](pugi::xml_node node) -> int32_t {
        uint64_t address = 0;
        uint32_t raw = 0;
        const int32_t status = read_feature(node, name, false, address, raw);
        if (status != 0)
            return status;
        // Stored before the name lookup, so the caller learns the number even when no entry
        // matches or the buffer is too small.
        if (raw_value)
            *raw_value = raw;
        std::string entry_name;
        bool found = false;
        for (const pugi::xml_node& entry : m_xml_doc->GetChildNodes("EnumEntry", node)) {
            // Entry values may be decimal or 0x hexadecimal, so they are compared as numbers. Text
            // that is not a number throws and ends the whole call with GEV_ERR_UNEXPECTED.
            if (read_auto_base(m_xml_doc->GetNodeValue("Value", entry)) != raw)
                continue;
            const pugi::xml_attribute attr = entry.attribute("Name");
            if (attr.empty()) {
                LOG_WARN("EnumEntry missing Name attribute");
                continue;
            }
            entry_name = attr.value();
            found = true;
            break;
        }
        if (!found) {
            LOG_WARN("No EnumEntry found for value 0x{:X} in feature '{}'", raw, name);
            return GEV_ERR_DESCRIPTION;
        }
        // The >= leaves room for the terminator: "Mono8" has 5 characters and needs a buffer of at
        // least 6. A name that does not fit is refused rather than shortened.
        if (entry_name.size() >= buffer_size) {
            LOG_WARN("Buffer too small for enumeration value '{}' (need {} bytes, got {})", entry_name,
                     entry_name.size() + 1, buffer_size);
            return GEV_ERR_INVALID_ARGUMENT;
        }
        // Clearing the whole buffer supplies the terminator, since the copy below moves only the
        // characters of the name.
        std::memset(buffer, 0, buffer_size);
        std::memcpy(buffer, entry_name.data(), entry_name.size());
        LOG_DEBUG("Read enumeration feature '{}' value: {} (0x{:X})", name, entry_name, raw);
        return 0;
    };
    return access_feature(name, "get enumeration feature value",
                          "Exception while reading enumeration feature '{}': {}", work);
}

// The entry name is resolved to its number before anything is sent, so an unknown name leaves the
// device untouched. The comparison is case-sensitive and the first matching entry wins.
int32_t CDevice::set_enumeration_feature_value(const char* name, const char* entry_name)
{
    if (!entry_name)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto work = [&](pugi::xml_node node) -> int32_t {
        bool found = false;
        uint32_t value = 0;
        for (const pugi::xml_node& entry : m_xml_doc->GetChildNodes("EnumEntry", node)) {
            // pugixml returns "" as the value of a missing attribute. The second test keeps an
            // empty entry_name from matching an entry that has no Name at all.
            if (std::strcmp(entry.attribute("Name").value(), entry_name) == 0 &&
                !entry.attribute("Name").empty()) {
                value = read_auto_base(m_xml_doc->GetNodeValue("Value", entry));
                found = true;
                break;
            }
        }
        if (!found) {
            LOG_WARN("EnumEntry '{}' not found in feature '{}'", entry_name, name);
            return GEV_ERR_DESCRIPTION;
        }
        uint64_t address = 0;
        const int32_t status = write_feature(node, name, value, address);
        if (status != 0)
            return status;
        LOG_DEBUG("Set enumeration feature '{}' value to '{}' (0x{:X}, address 0x{:X})", name, entry_name,
                  value, address);
        return 0;
    };
    return access_feature(name, "set enumeration feature value",
                          "Exception while setting enumeration feature '{}': {}", work);
}

// Triggers the command by writing its CommandValue to the register behind pValue. The call returns
// once the write is answered and does not wait for the command to finish.
int32_t CDevice::execute_command(const char* name)
{
    const auto work = [&](pugi::xml_node node) -> int32_t {
        const std::string text = m_xml_doc->GetNodeValue("CommandValue", node);
        // Without text the value 0 is written; passing an empty string to read_auto_base would
        // throw. Malformed text does throw, before any register is written.
        const uint32_t value = text.empty() ? 0 : read_auto_base(text);
        uint64_t address = 0;
        uint32_t length = 4;
        int32_t status = get_register_info_from_feature(node, address, length);
        if (status != 0)
            return status;
        status = write_reg(static_cast<uint32_t>(address), value);
        if (status != 0) {
            LOG_WARN("Failed to execute command '{}' (write to address 0x{:X})", name, address);
            return status;
        }
        LOG_DEBUG("Executed command '{}' (value 0x{:X}, address 0x{:X})", name, value, address);
        return 0;
    };
    return access_feature(name, "execute command", "Exception while executing command '{}': {}", work);
}
