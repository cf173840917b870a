/*
 * Answers with fixed statuses and keeps no state: startup and address checks are refused, cleanup
 * succeeds.
 */
#include "NetworkDirect.h"

extern "C" {

ND_RESULT NdStartup(void)
{
    return ND_NOT_SUPPORTED;
}

ND_RESULT NdCleanup(void)
{
    return ND_SUCCESS;
}

ND_RESULT NdCheckAddress(const struct sockaddr* address, size_t address_size)
{
    (void)address;
    (void)address_size;
    return ND_INVALID_ADDRESS;
}

} // extern "C"
