// IDeviceBus: the device as the stream channels and the feature code see it.
// The four bus requests are single GVCP requests without the connection test
// of the device's own register access; the feature operations resolve a
// GenICam feature by name to one register. Every operation returns a GEV
// status and throws nothing.
#pragma once

#include <cstdint>

class IDeviceBus
{
public:
    virtual ~IDeviceBus() = default;
    virtual int32_t bus_write_mem(const void* data, uint32_t address, uint32_t length) = 0;
    virtual int32_t bus_write_reg(uint32_t address, uint32_t value) = 0;
    virtual int32_t bus_read_mem(void* buffer, uint32_t address, uint32_t length) = 0;
    virtual int32_t bus_read_reg(uint32_t address, uint32_t* value) = 0;
    // request_id 0 takes the control channel's next one.
    virtual int32_t send_resend_pkt(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                                    uint32_t extended_ids, uint16_t request_id) = 0;

    virtual int32_t get_integer_feature_value(const char* name, int64_t* value) = 0;
    virtual int32_t get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max) = 0;
    virtual int32_t get_integer_feature_increment(const char* name, int64_t* inc) = 0;
    virtual int32_t set_integer_feature_value(const char* name, int64_t value) = 0;
    virtual int32_t get_float_feature_value(const char* name, double* value) = 0;
    virtual int32_t set_float_feature_value(const char* name, double value) = 0;
    virtual int32_t get_enumeration_feature_value(const char* name, char* buffer, uint32_t buffer_size,
                                                  uint32_t* raw_value) = 0;
    virtual int32_t set_enumeration_feature_value(const char* name, const char* entry_name) = 0;
    virtual int32_t execute_command(const char* name) = 0;
    // The camera's IPv4 address in host order (0 when unknown): the stream
    // channels accept datagrams only from it.
    virtual uint32_t device_ipv4() const = 0;
};
