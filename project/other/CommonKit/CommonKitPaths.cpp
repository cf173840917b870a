// Configuration paths, folders and file operations.
#include "CommonKit.h"
#include "CommonKitLog.h"
#include "SettingsFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <glob.h>
#include <sys/stat.h>

// Empty until SetGlobalDirectory stores a value, which it does without checking that the folder
// exists.
QString CommonKit::saveDirectory;

QString CommonKit::GetConfigurePath(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder + "//" + name + ".ini";
}

QString CommonKit::GetStandardPathFolder(QStandardPaths::StandardLocation type, const QString& sub)
{
    const QStringList locations = QStandardPaths::standardLocations(type);
    const QString path = (locations.isEmpty() ? QString() : locations.first()) + sub;
    QDir().mkpath(path);
    return path;
}

void CommonKit::MakeDir(const QString& path)
{
    QDir dir(path);
    // mkdir creates the last level only, unlike the mkpath used above, so a missing parent leaves
    // nothing created and nothing reported.
    if (!dir.exists())
        dir.mkdir(dir.absolutePath());
}

QString CommonKit::GetGlobalDirectory()
{
    // The stored folder is tested on each call because it can vanish after being set; the desktop
    // then stands in, and the stored value is kept, so it applies again once the folder is back.
    if (!saveDirectory.isEmpty() && QFileInfo(saveDirectory).isDir())
        return saveDirectory;
    const QStringList desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    return desktop.isEmpty() ? QString() : desktop.first();
}

void CommonKit::SetGlobalDirectory(const QString& directory)
{
    saveDirectory = directory;
}

QString CommonKit::GetCustomINIPath(CUSTOM_INI_TYPE type)
{
    QString name;
    if (type == CUSTOM_INI_CAMERA)
        name = QStringLiteral("camera");
    else if (type == CUSTOM_INI_COMPANY)
        name = QStringLiteral("company");
    // The ":/" prefix points into the Qt resources built into the program, so the result can be
    // read but not written. A type outside the two cases leaves the name empty and gives ":/.ini".
    const QString path = ":/" + name + ".ini";
    qCDebug(lcCommonKit, "%s", qUtf8Printable(path));
    return path;
}

QString CommonKit::GetCustomFileBaseName()
{
    return QStringLiteral("vistrand");
}

bool CommonKit::IsVideoFormat(const QString& suffix)
{
    // The comparison is case-sensitive and expects no dot: "mp4" matches, while "MP4" and ".mp4"
    // do not.
    return suffix == QLatin1String("avi") || suffix == QLatin1String("mp4") ||
           suffix == QLatin1String("wma") || suffix == QLatin1String("mov");
}

bool CommonKit::IsSupportLargeImageOpen()
{
    const auto settings = CommonKitSettingsFile::Open(GetConfigurePath(QStringLiteral("IconRender")));
    // When Open yields no settings object the option counts as off, the same as when the key is
    // absent.
    return settings && settings->value(QStringLiteral("supportLargeImage"), false).toBool();
}

void CommonKit::SetSupportLargeImageOpen(bool support)
{
    if (const auto settings = CommonKitSettingsFile::Open(GetConfigurePath(QStringLiteral("IconRender"))))
        settings->setValue(QStringLiteral("supportLargeImage"), support);
}

void CommonKit::WriteIniFile(const QString& path, const QString& key, int value)
{
    if (const auto settings = CommonKitSettingsFile::Open(path))
        settings->setValue(key, value);
}

bool CommonKit::CopyFileTo(QString& from, QString& to, bool overwrite)
{
    from.replace('\\', '/');
    to.replace('\\', '/');
    // Checked before anything is removed, so a missing source or a folder does not cost the caller
    // an existing target.
    if (!QFileInfo(from).isFile())
        return false;
    // QFile::copy refuses to replace a file, so the old target has to go first. Without overwrite,
    // an existing target makes the function return false.
    if (overwrite && QFileInfo::exists(to))
        QFile::remove(to);
    return QFile::copy(from, to);
}

namespace {

// `ancestors` holds the canonical paths of the folders being copied above this
// one: a symbolic link back to one of them would never end.
bool CopyFolder(const QString& from, const QString& to, bool overwrite, QStringList ancestors)
{
    QDir source(from);
    QDir target(to);
    if (!target.exists() && !target.mkdir(target.absolutePath()))
        return false;
    // A missing source counts as success, but only after the target folder was created, so the
    // caller is left with an empty folder.
    if (!source.exists())
        return true;
    // The list is passed by value, so each branch sees only the folders above itself. With a link
    // a/b/back to a, the list holds a and a/b when the link is reached, and the copy stops with
    // false; two sibling links to one outside folder are both copied.
    ancestors << QFileInfo(from).canonicalFilePath();
    // Hidden entries are not copied, because QDir::Hidden is not among the filters.
    const QFileInfoList entries = source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString destination = target.filePath(entry.fileName());
        if (entry.isDir()) {
            if (ancestors.contains(entry.canonicalFilePath()))
                return false;
            if (!CopyFolder(entry.filePath(), destination, overwrite, ancestors))
                return false;
        } else {
            if (overwrite && target.exists(entry.fileName()))
                target.remove(entry.fileName());
            // The first failure ends the whole copy, including an existing file when overwrite is
            // off; what was copied before it stays in place.
            if (!QFile::copy(entry.filePath(), destination))
                return false;
        }
    }
    return true;
}

} // namespace

bool CommonKit::CopyDirectoryFiles(const QString& from, const QString& to, bool overwrite)
{
    return CopyFolder(from, to, overwrite, QStringList());
}

int CommonKit::GetFileCount(const QString& folder, const QStringList& nameFilters)
{
    // Sub-folders whose names match are counted as well, but their contents are not.
    return QDir(folder).entryList(nameFilters, QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

QStringList CommonKit::GetFilePathList(const QString& folder, const QStringList& nameFilters)
{
    QStringList paths;
    // Uses the same filters as GetFileCount, so sub-folders appear in the list too.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        nameFilters, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        paths << entry.absoluteFilePath();
    return paths;
}

namespace {

// The folder part is taken literally: its wildcard characters are escaped so
// that only the caller's pattern is matched.
QByteArray EscapeGlob(const QByteArray& text)
{
    QByteArray escaped;
    for (char c : text) {
        // glob reads a backslash as "take the next character literally", so a folder named "a[1]"
        // becomes "a\[1\]" and is not treated as a character set.
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

void CommonKit::GetFolderList(const QString& folder, const QString& pattern, QStringList& out)
{
    // No separator is inserted, so the pattern has to bring its own slash: "/data" with "/run*"
    // searches inside the folder, while "run*" would search for siblings such as "/datarun1".
    const QByteArray query = EscapeGlob(QFile::encodeName(folder)) + QFile::encodeName(pattern);
    glob_t matches{};
    // GLOB_PERIOD lets wildcards match names with a leading dot, which also brings in "." and
    // ".."; the loop drops those two. GLOB_NOSORT leaves the order unspecified, so callers needing
    // one must sort.
    const int rc = glob(query.constData(), GLOB_PERIOD | GLOB_NOSORT, nullptr, &matches);
    const bool found = rc == 0 && matches.gl_pathc > 0;
    if (found) {
        for (size_t i = 0; i < matches.gl_pathc; ++i) {
            struct stat info
            {
            };
            // stat follows symbolic links, so a link to a folder is listed as a folder.
            if (stat(matches.gl_pathv[i], &info) != 0 || !S_ISDIR(info.st_mode))
                continue;
            const QString name = QFileInfo(QFile::decodeName(matches.gl_pathv[i])).fileName();
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            // Only the last path component is kept, so the pattern must stay within one level
            // below the folder.
            out << folder + "/" + name;
        }
    }
    // Needed on failure too, since glob can leave partial results after an error; the zeroed
    // struct keeps the call valid when nothing was allocated.
    globfree(&matches);
    if (!found)
        qCDebug(lcCommonKit, "Get folder list failed.");
}
