// An in-memory device for the stream channels: registers, integer and float
// features, commands and resend requests, all recorded. Thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "EtherCamLink.h"
#include "device/DeviceBus.h"

namespace ecltest {

// Stream channel 0's bootstrap registers that the tests set and read back.
constexpr uint32_t kRegScps0 = 0x0D04; // packet size and test-packet flag
constexpr uint32_t kRegScda0 = 0x0D18; // destination address

// One recorded call of send_resend_pkt. Its last argument is not kept, so a test cannot check it
// from the log.
struct ResendRequest
{
    uint64_t block_id;
    uint32_t first;
    uint32_t last;
    bool extended;
};

// One entry answers both get_integer_feature_bounds and get_integer_feature_increment. The current
// value is held apart in ints, so a feature that needs a value and limits must be put in both
// maps.
struct Bounds
{
    int64_t min;
    int64_t max;
    int64_t inc;
};

// Tests fill the public maps and hooks, and the code under test then works through the IDeviceBus
// calls. Each hook is copied under the mutex but called after it is released: std::mutex is not
// recursive, so a hook that called reg() or set_reg() with the lock held would deadlock. Code that
// touches the members directly while other threads use the bus has to take the mutex itself.
class FakeBus : public IDeviceBus
{
public:
    int32_t bus_write_mem(const void*, uint32_t, uint32_t) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t bus_read_mem(void*, uint32_t, uint32_t) override { return GEV_ERR_NOT_SUPPORTED; }
    // Accepts any address, creating the register on its first write. The value is stored and
    // logged before the hook runs, so a hook that calls reg() already sees the new value.
    int32_t bus_write_reg(uint32_t address, uint32_t value) override
    {
        std::function<void(uint32_t, uint32_t)> hook;
        {
            std::lock_guard<std::mutex> lock(mutex);
            regs[address] = value;
            writes.emplace_back(address, value);
            hook = on_write;
        }
        if (hook)
            hook(address, value);
        return 0;
    }
    int32_t bus_read_reg(uint32_t address, uint32_t* value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = regs.find(address);
        // A register that was never set or written behaves like a device that does not answer, and
        // *value stays as it was. Tests must therefore set each register that the code under test
        // is to read.
        if (it == regs.end())
            return GEV_ERR_TIMEOUT;
        *value = it->second;
        return 0;
    }
    // Logs the request first and then runs the hook on the caller's thread, so a test can deliver
    // the packets asked for from inside the call. The result is 0 whatever the hook does.
    int32_t send_resend_pkt(uint64_t block_id, uint32_t first, uint32_t last, uint32_t extended,
                            uint16_t) override
    {
        std::function<void(const ResendRequest&)> hook;
        ResendRequest request{block_id, first, last, extended != 0};
        {
            std::lock_guard<std::mutex> lock(mutex);
            resends.push_back(request);
            hook = on_resend;
        }
        if (hook)
            hook(request);
        return 0;
    }
    int32_t get_integer_feature_value(const char* name, int64_t* value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = ints.find(name);
        // Only ints is searched. A feature entered in bounds alone still has no value and gives
        // the description error.
        if (it == ints.end())
            return GEV_ERR_DESCRIPTION;
        *value = it->second;
        return 0;
    }
    int32_t get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = bounds.find(name);
        if (it == bounds.end())
            return GEV_ERR_DESCRIPTION;
        *min = it->second.min;
        *max = it->second.max;
        return 0;
    }
    int32_t get_integer_feature_increment(const char* name, int64_t* inc) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = bounds.find(name);
        if (it == bounds.end())
            return GEV_ERR_DESCRIPTION;
        *inc = it->second.inc;
        return 0;
    }
    int32_t set_integer_feature_value(const char*, int64_t) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t get_float_feature_value(const char* name, double* value) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = floats.find(name);
        if (it == floats.end())
            return GEV_ERR_DESCRIPTION;
        *value = it->second;
        return 0;
    }
    int32_t set_float_feature_value(const char*, double) override { return GEV_ERR_NOT_SUPPORTED; }
    int32_t get_enumeration_feature_value(const char*, char*, uint32_t, uint32_t*) override
    {
        return GEV_ERR_NOT_SUPPORTED;
    }
    int32_t set_enumeration_feature_value(const char*, const char*) override { return GEV_ERR_NOT_SUPPORTED; }
    // Any command name succeeds, known or not. Tests tell what was executed from commands or from
    // on_command.
    int32_t execute_command(const char* name) override
    {
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> lock(mutex);
            commands.emplace_back(name);
            hook = on_command;
        }
        if (hook)
            hook(name);
        return 0;
    }
    uint32_t device_ipv4() const override { return ipv4; }

    // Changes a register from the test's side: nothing is added to writes and on_write is not
    // called, so the log holds only what came through bus_write_reg.
    void set_reg(uint32_t address, uint32_t value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        regs[address] = value;
    }
    // The map's operator[] adds a missing address with value 0. After that, bus_read_reg for the
    // same address succeeds with 0 instead of timing out.
    uint32_t reg(uint32_t address)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return regs[address];
    }
    // Returns a copy made under the lock, so a test can walk through it while other threads go on
    // adding requests.
    std::vector<ResendRequest> resend_log()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return resends;
    }

    mutable std::mutex mutex; // guards everything below
    uint32_t ipv4 = 0x7F000001;
    std::map<uint32_t, uint32_t> regs;
    // Every write in call order, repeated ones included, whereas regs keeps just the last value of
    // an address.
    std::vector<std::pair<uint32_t, uint32_t>> writes;
    std::map<std::string, int64_t> ints;
    std::map<std::string, double> floats;
    std::map<std::string, Bounds> bounds;
    std::vector<std::string> commands;
    std::vector<ResendRequest> resends;
    std::function<void(uint32_t, uint32_t)> on_write;
    std::function<void(const std::string&)> on_command;
    std::function<void(const ResendRequest&)> on_resend;
};

} // namespace ecltest
