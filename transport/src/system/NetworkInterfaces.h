// The host's IPv4 addresses, one GEV_INTERFACE_INFO per address.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <vector>

#include "EtherCamLink.h"

// Lists every IPv4 address of every adapter (loopback included) in the
// system's order; stops early, with what it has, once timeout_ms (nonzero)
// has passed. 0, or -10001 when the adapter list cannot be read.
int32_t enumerate_network_interfaces(std::vector<GEV_INTERFACE_INFO>& list, uint32_t timeout_ms);
// Whether the adapter owning the address can carry RDMA.
bool interface_supports_rdma(const sockaddr_in& address);
