/*
 * Offers the fixed and camera-supplied choice lists and flips two camera switches. Nothing is
 * cached: each list is built anew, and SetLed() and SetPI() read the current state through
 * DeviceCore, write back its inverse and then emit the signal so that the UI reads the new state.
 */
#include "HardwareManager.h"

#include "DeviceCore.h"

#include <vector>

HardwareManager* HardwareManager::GetInstance()
{
    static HardwareManager* const instance = new HardwareManager();
    return instance;
}

QStringList HardwareManager::GetImageTestList()
{
    QStringList list;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return list;
    int min = 0;
    int max = 0;
    c->GetTestImageRange(min, max);
    if (max == 4) {
        list << QObject::tr("Normal") << QObject::tr("Horizontal_Slope") << QObject::tr("Vertical_Slope")
             << QObject::tr("Static_Slope") << QObject::tr("Rolling_Slope");
        return list;
    }
    // Reached for every range that does not end at 4.
    std::vector<char*> names;
    c->GetTestImageList(names);
    // A null name still adds an empty entry, so list positions keep matching the camera's own
    // order.
    for (const char* name : names)
        list << QString::fromLocal8Bit(name ? name : "");
    return list;
}

QStringList HardwareManager::GetReadoutDirectionList() const
{
    return {QObject::tr("Down"), QObject::tr("Up"), QObject::tr("Down-Up Cycle")};
}

QStringList HardwareManager::GetReadoutDirectionResetList() const
{
    return {QObject::tr("Yes"), QObject::tr("No")};
}

QStringList HardwareManager::GetRollingScanModeList() const
{
    return {QObject::tr("Off"), QObject::tr("Line Time Delay"), QObject::tr("Slit Height")};
}

void HardwareManager::SetLed()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportLEDEnable())
        return;
    // The camera is asked first, so a state changed elsewhere is inverted correctly.
    c->SetLEDEnable(!c->GetLEDEnable());
    emit signalUpdateHardwareUI();
}

void HardwareManager::SetPI()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c || !c->IsSupportPIEnable())
        return;
    c->SetPIEnable(!c->GetPIEnable());
    emit signalUpdateHardwareUI();
}
