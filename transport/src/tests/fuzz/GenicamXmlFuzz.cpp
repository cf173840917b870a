// Fuzzing harness: a GenICam description as a camera hands it over, plain or
// zipped (the first byte chooses), parsed and then queried the way feature
// access by name queries it: a feature, its pValue, the register's Address
// and Length, enumeration entries.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "utility/XmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    XmlDocument document;
    if (!((data[0] & 1) ? document.LoadFromZip(bytes) : document.LoadFromBuffer(bytes)))
        return 0;
    for (const char* name : {"Width", "PixelFormat", "AcquisitionStart", "GevSCPSPacketSize", "PayloadSize"}) {
        try {
            const pugi::xml_node feature = FindNodeByAttribute(document.root(), "Name", name);
            if (!feature)
                continue;
            const std::string target = document.GetNodeValue("pValue", feature);
            const pugi::xml_node reg = FindNodeByAttribute(document.root(), "Name", target);
            if (reg) {
                document.GetNodeValue("Address", reg);
                document.GetNodeValue("Length", reg);
            }
            for (const pugi::xml_node& entry : document.GetChildNodes("EnumEntry", feature))
                document.GetNodeValue("Value", entry);
        } catch (const std::runtime_error&) {
            // a missing element: the feature access reports it
        }
    }
    return 0;
}
