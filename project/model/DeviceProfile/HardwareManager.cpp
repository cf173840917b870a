#include "HardwareManager.h"

#include "DeviceCore.h"

#include <QCoreApplication>

#include <vector>

namespace {

// Test-image names the cameras report that have a translation: the camera's
// own text is shown in the user's language where the catalogue knows it,
// and as the camera spells it otherwise.
const char* const kKnownTestImageNames[] = {
    QT_TRANSLATE_NOOP("HardwareManager", "Off"),
    QT_TRANSLATE_NOOP("HardwareManager", "Gradient"),
    QT_TRANSLATE_NOOP("HardwareManager", "Bars"),
};

QString TestImageName(const char* name)
{
    for (const char* known : kKnownTestImageNames)
        if (qstrcmp(known, name) == 0)
            return QCoreApplication::translate("HardwareManager", known);
    return QString::fromLocal8Bit(name);
}

} // namespace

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
    std::vector<char*> names;
    c->GetTestImageList(names);
    for (const char* name : names)
        list << TestImageName(name ? name : "");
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
