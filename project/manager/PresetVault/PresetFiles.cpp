// Deleting, exporting and importing presets.
#include "PresetVault.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "PresetVaultLog.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

// Drops the name from the list and removes its file. Without a camera nothing happens, because the
// camera decides what is built in: the fluorescence group is protected on a CMOS camera only.
void PresetVault::DeleteParameter(const QString& name)
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool builtIn = name == DefaultGroupName()
        || (camera->IsCMOS() && (name == FluorescenceGroupName() || name == IndustryGroupName()));
    if (builtIn) {
        PRESET_DEBUG("the built-in group %s cannot be deleted", qUtf8Printable(name));
        return;
    }
    const QString path = GetCameraConfigFilePath(name);
    if (path.isEmpty())
        return;
    // The index returns to the first group whichever one was deleted, since removal shifts the
    // later entries.
    currentGroupIndex = 0;
    groupNameList.removeOne(name);
    if (QFile::exists(path) && !QFile::remove(path))
        PRESET_WARNING("cannot remove %s", qUtf8Printable(path));
    // Runs even when the file could not be removed; the name has left the list by then.
    SaveConfig();
}

void PresetVault::ExportParameter(const QString& target)
{
    QMutexLocker lock(&mutex);
    if (!DeviceCore::GetInstance() || folder.isEmpty())
        return;
    const QString destination = target + "/config_file";
    // A copy into the preset folder itself would copy its own copy again.
    const QString source = QDir::cleanPath(QDir(folder).absolutePath());
    const QString into = QDir::cleanPath(QDir(destination).absolutePath());
    // The added slash keeps siblings apart: /a/presets2 does not start with /a/presets/ and is
    // allowed.
    if (into == source || into.startsWith(source + "/")) {
        PRESET_WARNING("refused to export %s into itself", qUtf8Printable(source));
        return;
    }
    // Must precede the copy, so that the files it writes are exported too.
    SaveParameter(QString());
    if (!CommonKit::CopyDirectoryFiles(folder, destination, true))
        PRESET_WARNING("cannot copy the presets to %s", qUtf8Printable(destination));
}

void PresetVault::ImportParameter(const QString& source)
{
    QMutexLocker lock(&mutex);
    if (!DeviceCore::GetInstance() || folder.isEmpty())
        return;
    if (!source.contains("config_file")) {
        PRESET_DEBUG("%s is not an exported preset folder", qUtf8Printable(source));
        return;
    }
    if (!CommonKit::CopyDirectoryFiles(source, folder, true)) {
        PRESET_WARNING("cannot copy the presets from %s", qUtf8Printable(source));
        return;
    }
    // Reached only after a complete copy; a failed one returns without loading.
    LoadParameter(QString());
}
