// The GenICam description of a GigE Vision camera, read from the camera and
// evaluated here: features are found by name and followed to the registers
// behind them (through pValue, constant values, Converter and SwissKnife
// formulas, pIndex/pAddress addresses, masked bits, byte order and sign),
// which are read and written through the port the camera object gives.
// Presented as the SDK's element records (HLCAM_ELEMENT).
//
// Not thread-safe: the camera object serialises every call. Texts and entry
// arrays handed out stay valid while the object lives.
#pragma once

#include "HLCam.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace hlcam {
namespace gev {

// Camera memory: read or write `size` bytes at `address` as they lie in the
// camera (GigE Vision registers are big-endian); true on success.
struct GevPort {
    std::function<bool(uint64_t address, void* data, uint32_t size)> read;
    std::function<bool(uint64_t address, const void* data, uint32_t size)> write;
};

class GevDescription {
public:
    explicit GevDescription(GevPort port) : port_(std::move(port)) {}

    // Parses the description; false with the reason when it is not one.
    bool Load(const std::string& xml, std::string& error);
    bool Has(const std::string& name) const { return nodes_.count(name) != 0; }

    // Element records: HLCAM results.
    int Attr(HLCAM_ELEMENT& e, const char* name);
    int Next(HLCAM_ELEMENT& e, const char* name);
    int Get(HLCAM_ELEMENT& e);
    int Set(const HLCAM_ELEMENT& e);

    // Typed access for the camera object; false when the feature is missing,
    // unreadable or refuses the value.
    bool ReadNumber(const std::string& name, double& value);
    bool WriteNumber(const std::string& name, double value);
    bool ReadEntry(const std::string& name, std::string& entry);
    bool WriteEntry(const std::string& name, const std::string& entry);
    bool Execute(const std::string& name);
    // The bounds of a numeric feature; false when it has none.
    bool Bounds(const std::string& name, double& min, double& max);

private:
    pugi::xml_node Node(const std::string& name) const;
    bool Raw(pugi::xml_node n, double& v, int depth);
    bool SetRaw(pugi::xml_node n, double v, int depth);
    bool Ref(pugi::xml_node n, const char* child, double& v, int depth);
    bool Formula(pugi::xml_node n, const char* formulaChild, const char* own, double ownValue, double& v,
                 int depth);
    bool Address(pugi::xml_node reg, uint64_t& address, uint32_t& length, int depth);
    bool ReadBytes(pugi::xml_node reg, std::vector<uint8_t>& bytes, uint64_t& address, int depth);
    bool ReadRegisterNumber(pugi::xml_node reg, double& v, int depth);
    bool WriteRegisterNumber(pugi::xml_node reg, double v, int depth);
    int Access(pugi::xml_node n, int depth) const;
    int ElementType(pugi::xml_node n) const;
    bool Limit(pugi::xml_node n, const char* constant, const char* pointer, double& v);
    void Fill(pugi::xml_node n, HLCAM_ELEMENT& e);
    int64_t EntryValue(pugi::xml_node entry) const;
    void BuildOrder(pugi::xml_node category, int level, int depth);

    GevPort port_;
    pugi::xml_document doc_;
    std::unordered_map<std::string, pugi::xml_node> nodes_;
    std::map<std::string, std::vector<const char*>> entries_; // enumeration -> entry names
    std::map<std::string, double> locals_; // written values of nodes that hold their own <Value>
    std::vector<std::pair<std::string, int>> order_; // tree order with levels, from "Root"
    std::unordered_map<std::string, size_t> orderIndex_;
};

} // namespace gev
} // namespace hlcam
