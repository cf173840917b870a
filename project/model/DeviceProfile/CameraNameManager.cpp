/*
 * Turns a camera's vendor and product ids into the name shown to the user. The constructor fills a
 * map from an INI table once, and later lookups only read it. Two product ids can take the name
 * the camera itself reports instead. DeviceCore is asked again on every call, so the answers
 * follow the cameras present at that moment.
 */
#include "CameraNameManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"

#include <QSettings>

#include <vector>

namespace {
const char kTable[] = ":/rc/vistrand/camera.ini";
constexpr int kSpecialPid1 = 0xE440;
constexpr int kSpecialPid2 = 0xE00E;

QString CameraText(const char* text)
{
    // A null text becomes an empty string; other bytes are read in the system's local encoding.
    return QString::fromLocal8Bit(text ? text : "");
}
} // namespace

CameraNameManager* CameraNameManager::GetInstance()
{
    static CameraNameManager* const instance = new CameraNameManager();
    return instance;
}

CameraNameManager::CameraNameManager()
{
    Init(kTable);
}

CameraNameManager::CameraNameManager(const QString& tablePath)
{
    Init(tablePath);
}

void CameraNameManager::Init(const QString& tablePath)
{
    LoadIDCameraNameMap(tablePath, idMap);
    int number = 1;
    for (auto it = idMap.cbegin(); it != idMap.cend(); ++it, ++number)
        PROFILE_DEBUG("%d name: %s id: 0x%X", number, qUtf8Printable(it.value()), static_cast<unsigned>(it.key()));
}

// The product id must fit in 16 bits, or it would carry into the vendor half: 0x1234 and 0xE440
// give 0x1234E440.
int CameraNameManager::Key(int vid, int pid)
{
    // Vendor id in the upper 16 bits; computed unsigned so that a vendor id
    // of 0x8000 and above wraps instead of overflowing.
    return static_cast<int>((static_cast<quint32>(vid) << 16) + static_cast<quint32>(pid));
}

void CameraNameManager::LoadIDCameraNameMap(const QString& path, QMap<int, QString>& map)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    // The map stays as it is, so later lookups return empty names.
    if (!opened)
        return;
    QSettings& settings = *opened;
    const int count = settings.value("/Number", 0).toInt();
    PROFILE_DEBUG("%s camera count: %d", qUtf8Printable(path), count);
    for (int k = 1; k <= count; ++k) {
        const QString prefix = QString("/Camera%1/").arg(k);
        // Sections count from 1 and hold the ids as hexadecimal text; unreadable text gives 0. A
        // repeated id pair keeps the last name.
        const int vid = settings.value(prefix + "VID").toString().toInt(nullptr, 16);
        const int pid = settings.value(prefix + "PID").toString().toInt(nullptr, 16);
        map[Key(vid, pid)] = settings.value(prefix + "Name").toString();
    }
}

bool CameraNameManager::IsSpecialCameraName(int pid)
{
    return pid == kSpecialPid1 || pid == kSpecialPid2;
}

QString CameraNameManager::GetCameraName(int vid, int pid, bool useOwnName) const
{
    // Without useOwnName these ids are looked up in the table like the others.
    if (useOwnName && IsSpecialCameraName(pid)) {
        DeviceCore* c = DeviceCore::GetInstance();
        return c ? CameraText(c->GetCameraName()) : QString();
    }
    return idMap.value(Key(vid, pid));
}

QString CameraNameManager::GetCameraName() const
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return QString();
    return GetCameraName(c->GetVID(), c->GetPID(), true);
}

QString CameraNameManager::GetCameraNamePort() const
{
    DeviceCore* c = DeviceCore::GetInstance();
    const QString serial = c ? CameraText(c->GetSN()) : QString();
    // With no camera this returns " #".
    return GetCameraName() + " #" + serial;
}

QStringList CameraNameManager::GetCameraNamePortList() const
{
    QStringList list;
    for (int i = 0; i < DeviceCore::GetCameraCount(); ++i) {
        DeviceCore* any = DeviceCore::GetInstance(i);
        // The list ends at the first index without an instance, so positions in it match camera
        // indexes.
        if (!any)
            break;
        const int pid = any->GetPID(i);
        const int vid = any->GetVID(i);
        QString name = idMap.value(Key(vid, pid));
        if (IsSpecialCameraName(pid)) {
            std::vector<const char*> names;
            DeviceCore::GetCameraNameList(names);
            // If the reported list is shorter than the index, the table's name stays.
            if (i < static_cast<int>(names.size()))
                name = CameraText(names[static_cast<size_t>(i)]);
        }
        list << name + " #" + CameraText(any->GetSN(i));
    }
    return list;
}
