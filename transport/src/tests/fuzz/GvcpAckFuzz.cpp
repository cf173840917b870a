// Fuzzing harness: a datagram that arrives on a GVCP socket, read the way the
// control and discovery channels read it (acknowledgement header, DISCOVERY_ACK
// record, the trace text of a packet), and the description URL a camera
// keeps in its bootstrap registers.
#include <cstdint>
#include <string>

#include "EtherCamLink.h"
#include "gvcp/GvcpPacket.h"
#include "utility/XmlUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GvcpAckHeader header;
    read_ack_header(data, size, header);
    GEV_DEVICE_INFO info{};
    parse_discovery_ack(data, size, info);
    CGvcpImpl::gvcp_packet_to_string(data, size);
    XmlUrlInfo url;
    parse_genicam_xml_url(std::string(reinterpret_cast<const char*>(data), size), url);
    return 0;
}
