// The preset folder, file names and the group list.
#include "PresetVault.h"

#include "DeviceCore.h"
#include "PresetSections.h"
#include "PresetVaultLog.h"
#include "SettingsFileCheck.h"
#include "UseAreaManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const char kSection[] = "PresetVault";

} // namespace

PresetVault* PresetVault::GetInstance()
{
    // A function-local static is initialised once even when two threads arrive together, and a
    // pointer has no destructor to run at exit.
    static PresetVault* const instance = new PresetVault;
    return instance;
}

void PresetVault::SetPreviewControl(PreviewControl control)
{
    QMutexLocker lock(&mutex);
    preview = std::move(control);
}

QString PresetVault::DefaultGroupName() { return tr("Default"); }
QString PresetVault::FluorescenceGroupName() { return tr("Fluorescence"); }
QString PresetVault::IndustryGroupName() { return tr("Industry"); }

QString PresetVault::GetCameraConfigPath()
{
    QString suffix;
    switch (UseAreaManager::GetInstance()->GetUseArea()) {
    case 0: suffix = "_General"; break;
    case 1: suffix = "_Physics"; break;
    default: break;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/CamConfig" + suffix;
}

// Replacing ".." with "_" cannot create a new "..", so a second pass changes nothing, and
// IsPlainName can test a text by comparing it with its result. "../a" becomes ".._a" and then
// "__a"; "a..b" becomes "a_b", so it is not plain either.
QString PresetVault::PlainName(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1Char('/'), QLatin1Char('_'));
    plain.replace(QLatin1Char('\\'), QLatin1Char('_'));
    plain.replace(QChar(0), QLatin1Char('_'));
    plain.replace(QLatin1String(".."), QLatin1String("_"));
    return plain;
}

QString PresetVault::MakeConfigFileName(bool camera, const QString& cameraName, int pid, int vid,
                                        const QString& serial, const QString& group)
{
    // Name "Cam", pid 4660, vid 43981, serial "S1" and group "A" give
    // "Cam_PID=0x1234_VID=0xABCD_S1configA.ini". The three-argument arg() substitutes in one pass,
    // so a "%1" inside the serial number stays as it is.
    QString prefix;
    if (camera)
        prefix = PlainName(cameraName)
            + QString("_PID=0x%1_VID=0x%2_%3")
                  .arg(QString::number(uint(pid), 16).toUpper(), QString::number(uint(vid), 16).toUpper(),
                       PlainName(serial));
    return prefix + "config" + PlainName(group) + ".ini";
}

QString PresetVault::GetCameraConfigFileName(const QString& group)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return MakeConfigFileName(false, QString(), 0, 0, QString(), group);
    return MakeConfigFileName(true, QString::fromUtf8(camera->GetCameraName()), camera->GetPID(),
                              camera->GetVID(), QString::fromUtf8(camera->GetSN()), group);
}

QString PresetVault::GetCameraConfigFilePath(const QString& group)
{
    QMutexLocker lock(&mutex);
    // MakeConfigFileName would reduce the group silently, and "a/b" would then share the file of
    // "a_b". Refusing it here keeps two group names from meaning one preset.
    if (!IsPlainName(group)) {
        PRESET_WARNING("refused group name %s: not a plain file name", qUtf8Printable(group));
        return QString();
    }
    if (folder.isEmpty()) {
        PRESET_WARNING("no preset folder set");
        return QString();
    }
    const QString path = folder + "/" + GetCameraConfigFileName(group);
    const QString inside = QDir::cleanPath(QDir(folder).absolutePath());
    // Both sides are made absolute and cleaned, so a relative folder or a trailing slash compares
    // equal. The file must lie directly in the folder; a subfolder fails as well.
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != inside) {
        PRESET_WARNING("refused preset path %s outside %s", qUtf8Printable(path), qUtf8Printable(inside));
        return QString();
    }
    return path;
}

void PresetVault::SetConfigPath(const QString& newFolder)
{
    QMutexLocker lock(&mutex);
    folder = newFolder;
    // The folder has to be stored first, because the path is built from it.
    const QString base = GetCameraConfigFilePath(QString());
    // Checked before the managers are given the path, so that nothing they write can make a new
    // camera look known. A refused path does not count as new.
    newCamera = DeviceCore::GetInstance() && !base.isEmpty() && !QFileInfo::exists(base);
    PresetSections::Run(PresetSections::Walk::SetPath, base);
    if (DeviceCore::GetInstance())
        SetUseAreaCameraParameter();
}

QString PresetVault::GetConfigPath()
{
    QMutexLocker lock(&mutex);
    return folder;
}

// Must match the built-in names that GetParameterGroupNameList inserts: SaveConfig takes this
// number as the position of the first user group in the list.
int PresetVault::BuiltInGroupCount()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !camera->IsCMOS())
        return 1;
    return camera->IsColorCamera() ? 3 : 2;
}

QStringList PresetVault::GetParameterGroupNameList()
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return QStringList();
    const auto settings = CommonKitSettingsFile::Open(GetCameraConfigFilePath(QString()));
    // Stays 0 when the file cannot be opened, so the loop at the end never touches a null settings
    // pointer. SaveConfig writes three keys besides the names: two user groups make five keys, and
    // the bound below does not cut a true count.
    int count = 0;
    if (settings) {
        settings->beginGroup(kSection);
        // Reading the list also replaces the index in memory by the stored one; it is not clamped
        // here.
        currentGroupIndex = settings->value("currentGroupIndex", 0).toInt();
        // No more names than the section has keys: a damaged count cannot
        // make a list of billions.
        count = std::min(settings->value("groupNameListSize", 0).toInt(), int(settings->childKeys().size()));
    }

    groupNameList.clear();
    groupNameList.insert(0, DefaultGroupName());
    if (camera->IsCMOS()) {
        if (!groupNameList.contains(FluorescenceGroupName()))
            groupNameList.insert(1, FluorescenceGroupName());
        if (camera->IsColorCamera() && !groupNameList.contains(IndustryGroupName()))
            groupNameList.insert(2, IndustryGroupName());
    }
    for (int i = 0; i < count; ++i)
        groupNameList.append(settings->value("groupName" + QString::number(i)).toString());
    return groupNameList;
}

void PresetVault::ClampIndex()
{
    // The outer max comes last for the empty list, where size - 1 is -1 and the result must be 0.
    // In a list of three, 5 becomes 2 and -1 becomes 0.
    currentGroupIndex = std::max(std::min(currentGroupIndex, int(groupNameList.size()) - 1), 0);
}

QString PresetVault::GetCurrentGroup()
{
    QMutexLocker lock(&mutex);
    ClampIndex();
    // After clamping, an empty list still leaves index 0; value() then returns an empty string
    // where at() would be out of range.
    return groupNameList.value(currentGroupIndex);
}

int PresetVault::GetCurrentGroupID()
{
    QMutexLocker lock(&mutex);
    return currentGroupIndex;
}

void PresetVault::SaveConfig()
{
    const QString path = GetCameraConfigFilePath(QString());
    if (!path.isEmpty())
        SaveConfig(path);
}

void PresetVault::SaveConfig(const QString& path)
{
    QMutexLocker lock(&mutex);
    const int builtIn = BuiltInGroupCount();
    // Only user groups are stored, since the built-in names are translated and added again on
    // reading. With three built-in groups and a list of five, count is 2 and "groupName0" holds
    // entry 3. The max covers a list that has not been read yet.
    const int count = std::max(int(groupNameList.size()) - builtIn, 0);
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kSection);
    settings.setValue("firstUseFlag", false);
    settings.setValue("currentGroupIndex", currentGroupIndex);
    settings.setValue("groupNameListSize", count);
    for (int i = 0; i < count; ++i)
        settings.setValue("groupName" + QString::number(i), groupNameList.at(builtIn + i));
    settings.endGroup();
    // Writes to disk now, so that the status below tells about this write and not an earlier one.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        PRESET_WARNING("cannot write %s", qUtf8Printable(path));
    else if (path == GetCameraConfigFilePath(QString()))
        newCamera = false; // the camera has a base file of its own now
}

bool PresetVault::IsFirstTimeUse()
{
    QMutexLocker lock(&mutex);
    // The caller's SetCameraDefault does nothing without a camera, so this answer changes no
    // setting.
    if (!DeviceCore::GetInstance())
        return true;
    if (newCamera) {
        // Not the flag of the camera open before.
        firstUseFlag = true;
        return true;
    }
    const auto settings = CommonKitSettingsFile::Open(GetCameraConfigFilePath(QString()));
    if (!settings)
        return firstUseFlag;
    // A file without the key leaves the flag at its previous value.
    firstUseFlag = settings->value(QString(kSection) + "/firstUseFlag", firstUseFlag).toBool();
    return firstUseFlag;
}
