// Stand-in for the NetworkDirect version 2 (RDMA) provider interface, which
// does not exist on this platform. Behind the support functions sits an
// in-process software provider that serves no local address unless it is
// switched on (NetworkDirectProvider.h, or the environment variable
// VISTRAND_ND_ADDRESSES="a.b.c.d[,...]"); without it NdStartup fails and no
// address carries RDMA, as on a host without an RDMA adapter.
//
// The interfaces follow the published NetworkDirect 2 shapes as far as the
// transport library calls them. Objects are reference counted: every
// factory call hands out one reference, Release drops it. All calls are
// thread-safe. Asynchronous calls return ND_PENDING and complete their
// OVERLAPPED record (status in Internal, its event set); GetOverlappedResult
// reads (and with wait = true waits for) that outcome.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>

#include "networkdirect_export.h"

typedef int32_t ND_RESULT;
#define ND_SUCCESS ((ND_RESULT)0x00000000)
#define ND_TIMEOUT ((ND_RESULT)0x00000102)
#define ND_PENDING ((ND_RESULT)0x00000103)
#define ND_BUFFER_OVERFLOW ((ND_RESULT)0x80000005)
#define ND_DEVICE_BUSY ((ND_RESULT)0x80000011)
#define ND_UNSUCCESSFUL ((ND_RESULT)0xC0000001)
#define ND_INVALID_PARAMETER ((ND_RESULT)0xC000000D)
#define ND_INSUFFICIENT_RESOURCES ((ND_RESULT)0xC000009A)
#define ND_NOT_SUPPORTED ((ND_RESULT)0xC00000BB)
#define ND_CANCELED ((ND_RESULT)0xC0000120)
#define ND_INVALID_ADDRESS ((ND_RESULT)0xC0000141)
#define ND_INVALID_DEVICE_STATE ((ND_RESULT)0xC0000184)
#define ND_CONNECTION_REFUSED ((ND_RESULT)0xC0000236)
#define ND_ADDRESS_ALREADY_EXISTS ((ND_RESULT)0xC000020A)

#define ND_MR_FLAG_ALLOW_LOCAL_WRITE 0x00000001u
#define ND_MR_FLAG_ALLOW_REMOTE_READ 0x00000002u
#define ND_MR_FLAG_ALLOW_REMOTE_WRITE 0x00000005u
#define ND_ADAPTER_FLAG_IN_ORDER_DMA_SUPPORTED 0x00000001u
#define ND_VERSION_2 0x20000u

// Handles of events and overlapped files; CloseHandle frees either.
typedef void* HANDLE;
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define INFINITE 0xFFFFFFFFu

// An auto-reset event (the arguments other than initial_state are ignored).
NETWORKDIRECT_EXPORT HANDLE CreateEventA(void* attributes, int manual_reset, int initial_state, const char* name);
NETWORKDIRECT_EXPORT int SetEvent(HANDLE event);
// WAIT_OBJECT_0 (the event was set and is reset again), WAIT_TIMEOUT or WAIT_FAILED.
NETWORKDIRECT_EXPORT uint32_t WaitForSingleObject(HANDLE event, uint32_t timeout_ms);
NETWORKDIRECT_EXPORT int CloseHandle(HANDLE handle);

struct OVERLAPPED
{
    ND_RESULT Internal = ND_SUCCESS; // outcome of the operation; ND_PENDING until it completes
    uintptr_t InternalHigh = 0;
    HANDLE hEvent = nullptr; // set when the operation completes
};

struct ND2_ADAPTER_INFO
{
    uint32_t InfoVersion;
    uint16_t VendorId;
    uint16_t DeviceId;
    uint64_t AdapterId;
    uint64_t MaxRegistrationSize;
    uint64_t MaxWindowSize;
    uint32_t MaxInitiatorSge;
    uint32_t MaxReceiveSge;
    uint32_t MaxReadSge;
    uint32_t MaxTransferLength;
    uint32_t MaxInlineDataSize;
    uint32_t MaxInboundReadLimit;
    uint32_t MaxOutboundReadLimit;
    uint32_t MaxReceiveQueueDepth;
    uint32_t MaxInitiatorQueueDepth;
    uint32_t MaxSharedReceiveQueueDepth;
    uint32_t MaxCompletionQueueDepth;
    uint32_t InlineRequestThreshold;
    uint32_t LargeRequestThreshold;
    uint32_t MaxCallerData;
    uint32_t MaxCalleeData;
    uint32_t AdapterFlags;
};
static_assert(sizeof(ND2_ADAPTER_INFO) == 96, "ND2_ADAPTER_INFO is 96 bytes");

struct ND2_SGE
{
    void* Buffer;
    uint32_t BufferLength;
    uint32_t MemoryRegionToken;
};

enum ND2_REQUEST_TYPE : int32_t
{
    Nd2RequestTypeReceive = 0,
    Nd2RequestTypeSend = 1,
    Nd2RequestTypeBind = 2,
    Nd2RequestTypeInvalidate = 3,
    Nd2RequestTypeRead = 4,
    Nd2RequestTypeWrite = 5
};

struct ND2_RESULT
{
    ND_RESULT Status;
    uint32_t BytesTransferred;
    void* QueuePairContext;
    void* RequestContext;
    ND2_REQUEST_TYPE RequestType;
};
static_assert(sizeof(ND2_RESULT) == 32, "ND2_RESULT is 32 bytes");

// Base of every provider object: one reference per holder.
class NETWORKDIRECT_EXPORT IND2Object
{
public:
    // Drops one reference; the object goes with the last. Returns the references left.
    virtual uint32_t Release() = 0;
    virtual ND_RESULT CancelOverlappedRequests() = 0;
    // The outcome of an operation started with this record.
    virtual ND_RESULT GetOverlappedResult(OVERLAPPED* overlapped, bool wait) = 0;

protected:
    virtual ~IND2Object() = default;
};

class NETWORKDIRECT_EXPORT IND2MemoryRegion : public IND2Object
{
public:
    virtual ND_RESULT Register(const void* buffer, size_t size, uint32_t flags, OVERLAPPED* overlapped) = 0;
    virtual ND_RESULT Deregister(OVERLAPPED* overlapped) = 0;
    virtual uint32_t GetLocalToken() = 0;
};

class NETWORKDIRECT_EXPORT IND2CompletionQueue : public IND2Object
{
public:
    // Takes up to count results, oldest first; the number taken.
    virtual uint32_t GetResults(ND2_RESULT results[], uint32_t count) = 0;
};

class NETWORKDIRECT_EXPORT IND2QueuePair : public IND2Object
{
public:
    virtual ND_RESULT Receive(void* request_context, const ND2_SGE sge[], uint32_t sge_count) = 0;
    // Completes every posted receive with ND_CANCELED and ends the connection.
    virtual ND_RESULT Flush() = 0;
};

class NETWORKDIRECT_EXPORT IND2Connector : public IND2Object
{
public:
    virtual ND_RESULT Accept(IND2QueuePair* queue_pair, uint32_t inbound_read_limit, uint32_t outbound_read_limit,
                             const void* private_data, uint32_t private_data_size, OVERLAPPED* overlapped) = 0;
    // Refuses the connection request this connector holds.
    virtual ND_RESULT Reject(const void* private_data, uint32_t private_data_size) = 0;
    virtual ND_RESULT Disconnect(OVERLAPPED* overlapped) = 0;
    virtual ND_RESULT GetPeerAddress(sockaddr* address, uint32_t* address_size) = 0;
};

class NETWORKDIRECT_EXPORT IND2Listener : public IND2Object
{
public:
    virtual ND_RESULT Bind(const sockaddr* address, uint32_t address_size) = 0;
    virtual ND_RESULT Listen(uint32_t backlog) = 0;
    // Hands the next connection request to the connector.
    virtual ND_RESULT GetConnectionRequest(IND2Connector* connector, OVERLAPPED* overlapped) = 0;
};

class NETWORKDIRECT_EXPORT IND2Adapter : public IND2Object
{
public:
    virtual ND_RESULT CreateOverlappedFile(HANDLE* file) = 0;
    virtual ND_RESULT Query(ND2_ADAPTER_INFO* info, uint32_t* size) = 0;
    virtual ND_RESULT CreateMemoryRegion(HANDLE overlapped_file, IND2MemoryRegion** region) = 0;
    virtual ND_RESULT CreateCompletionQueue(HANDLE overlapped_file, uint32_t depth, uint16_t group,
                                            uint64_t affinity, IND2CompletionQueue** queue) = 0;
    virtual ND_RESULT CreateConnector(HANDLE overlapped_file, IND2Connector** connector) = 0;
    virtual ND_RESULT CreateQueuePair(IND2CompletionQueue* receive_queue, IND2CompletionQueue* initiator_queue,
                                      void* context, uint32_t receive_depth, uint32_t initiator_depth,
                                      uint32_t max_receive_sge, uint32_t max_initiator_sge,
                                      uint32_t inline_data_size, IND2QueuePair** queue_pair) = 0;
    virtual ND_RESULT CreateListener(HANDLE overlapped_file, IND2Listener** listener) = 0;
};

// Starts the framework (one reference per success); fails when no provider serves any address.
NETWORKDIRECT_EXPORT ND_RESULT NdStartup();
NETWORKDIRECT_EXPORT ND_RESULT NdCleanup();
// ND_SUCCESS when a provider serves the local address.
NETWORKDIRECT_EXPORT ND_RESULT NdCheckAddress(const sockaddr* address, size_t address_size);
// The served addresses as an address list (a 32-bit count, padding to 8
// bytes, then one sockaddr_in per entry). Without a buffer, or with one too
// small, ND_BUFFER_OVERFLOW and the size needed.
NETWORKDIRECT_EXPORT ND_RESULT NdQueryAddressList(uint32_t flags, void* list, size_t* size);
// Opens the adapter serving the address; 0.0.0.0 takes the first one.
NETWORKDIRECT_EXPORT ND_RESULT NdOpenAdapter(const sockaddr* address, size_t address_size, IND2Adapter** adapter);

// The address list written by NdQueryAddressList.
struct ND_ADDRESS_LIST
{
    uint32_t count;
    uint32_t reserved;
    sockaddr_in addresses[1];
};
