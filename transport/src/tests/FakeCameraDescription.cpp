#include "FakeCameraDescription.h"

namespace ecltest {

std::string description_with_packet_size(const std::string& xml)
{
    const std::string addition =
        "<Integer Name=\"GevSCPSPacketSize\"><pValue>EclScpsRegister</pValue>"
        "<Min>1400</Min><Max>16404</Max><Inc>4</Inc></Integer>\n"
        "<IntReg Name=\"EclScpsRegister\"><Address>0xD04</Address><Length>4</Length>"
        "<AccessMode>RW</AccessMode><pPort>Device</pPort><Sign>Unsigned</Sign>"
        "<Endianess>BigEndian</Endianess></IntReg>\n";
    const std::size_t end = xml.rfind("</RegisterDescription>");
    if (end == std::string::npos)
        return std::string();
    return xml.substr(0, end) + addition + xml.substr(end);
}

} // namespace ecltest
