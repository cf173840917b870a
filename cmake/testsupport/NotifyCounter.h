#pragma once
// Test helper: counts the notification hub's notifications, by id, posted
// while it lives. For test programs that link SignalHub.
#include "SignalHub.h"

#include <map>

class NotifyCounter : public HVObserver
{
public:
    NotifyCounter() { GlobalAttachObserver(this); }
    ~NotifyCounter() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void*) override { ++counts[message]; }
    int Count(int message) const
    {
        const auto it = counts.find(message);
        return it == counts.end() ? 0 : it->second;
    }

private:
    std::map<int, int> counts;
};
