#include "SignalHub.h"

#include <algorithm>
#include <mutex>
#include <vector>

HVObserver::~HVObserver() = default;

namespace {

class ObserverRegistry
{
public:
    static ObserverRegistry& Instance()
    {
        // Never destroyed: observers may still detach from static destructors.
        static ObserverRegistry* registry = new ObserverRegistry;
        return *registry;
    }

    void Attach(HVObserver* observer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
            m_observers.push_back(observer);
    }

    void Detach(HVObserver* observer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    }

    void Notify(int id, void* param)
    {
        // Deliver to a snapshot without holding the lock, so that observers may
        // attach, detach or post themselves; each one is checked again right
        // before its call so that a detached observer is never called.
        std::vector<HVObserver*> snapshot;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            snapshot = m_observers;
        }
        for (HVObserver* observer : snapshot) {
            if (IsAttached(observer))
                observer->UpdateObserver(id, param);
        }
    }

private:
    bool IsAttached(HVObserver* observer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    std::mutex m_mutex;                   // guards m_observers
    std::vector<HVObserver*> m_observers; // attached observers, not owned
};

} // namespace

void GlobalAttachObserver(HVObserver* observer)
{
    if (observer)
        ObserverRegistry::Instance().Attach(observer);
}

void GlobalDetachObserver(HVObserver* observer)
{
    if (observer)
        ObserverRegistry::Instance().Detach(observer);
}

void GlobalNotifyObserver(int id, void* param)
{
    ObserverRegistry::Instance().Notify(id, param);
}
