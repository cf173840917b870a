// Stand-in for the NetworkDirect (RDMA) provider interface, which does not
// exist on this platform: the framework never starts and no local address
// carries RDMA. Holds only what the transport library calls. Linked
// statically, so nothing of it is exported from the transport library.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <sys/socket.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ND_RESULT;
#define ND_SUCCESS 0
#define ND_NOT_SUPPORTED ((ND_RESULT)0xC00000BB)
#define ND_INVALID_ADDRESS ((ND_RESULT)0xC0000141)

// Starts the framework; ND_NOT_SUPPORTED here, since no provider is installed.
ND_RESULT NdStartup(void);
ND_RESULT NdCleanup(void);
// Whether an adapter that supports RDMA owns the address; never here.
ND_RESULT NdCheckAddress(const struct sockaddr* address, size_t address_size);

#ifdef __cplusplus
}
#endif
