// The description the tests give Aravis' fake camera (its -g option): its own
// plus GevSCPSPacketSize on SCPS0 with constant bounds, so that the packet
// size is negotiated within them instead of falling back to the minimum.
#pragma once

#include <string>

namespace ecltest {

// The camera's description `xml` with the feature added; empty when `xml` is
// not a description.
std::string description_with_packet_size(const std::string& xml);

} // namespace ecltest
