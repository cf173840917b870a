/*
 * Copies, removes and renames files and folders and checks names and paths. CopyEntry and
 * RemoveEntry test their arguments first and then hand folders to the recursive CopyFolder and
 * RemoveFolderContent. Links are recreated or deleted as links, so neither recursion walks into a
 * link's target. A failed entry does not stop the work on the others.
 */
#include "FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsLink(const QFileInfo& info)
{
    return info.isSymLink();
}

QFileInfoList VisibleEntries(const QString& folder)
{
    // System also lists broken links on Unix. Hidden entries are not listed, so a folder copy
    // leaves them out, and a folder holding one is not empty for rmdir.
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString FileOperations::GetUniquePath(const QString& path)
{
    const QFileInfo f(path);
    const bool folder = f.isDir();
    auto taken = [folder](const QString& candidate) {
        const QFileInfo c(candidate);
        return folder ? c.isDir() : (c.exists() || c.isSymLink());
    };
    // A free path comes back unchanged; if x.png is taken, x_1.png is tried, then x_2.png.
    QString candidate = path;
    int n = 0;
    while (taken(candidate)) {
        ++n;
        candidate = f.absolutePath() + "/" + f.baseName() + "_" + QString::number(n);
        if (!f.suffix().isEmpty())
            candidate += "." + f.suffix();
    }
    return candidate;
}

bool FileOperations::IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool FileOperations::IsInsideTree(const QString& folder, const QString& tree)
{
    const QString t = QFileInfo(tree).canonicalFilePath();
    // The folder may not exist yet: resolve the nearest existing ancestor.
    QFileInfo f(folder);
    // Collects the missing tail: for /a/new/deep with only /a existing, rest ends as /new/deep and
    // is put behind the resolved /a.
    QString rest;
    while (!f.exists() && !f.isRoot() && f.absolutePath() != f.absoluteFilePath()) {
        rest = "/" + f.fileName() + rest;
        f = QFileInfo(f.absolutePath());
    }
    const QString c = f.canonicalFilePath() + rest;
    if (t.isEmpty() || c.isEmpty())
        return false;
    // The added slash keeps /a/bc from counting as inside /a/b.
    return c == t || c.startsWith(t.endsWith('/') ? t : t + "/");
}

bool FileOperations::CopyEntry(const QString& source, const QString& target)
{
    const QFileInfo s(source);
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
        return false;
    if (IsLink(s))
        return QFile::link(s.symLinkTarget(), target);
    if (s.isDir()) {
        // Copying d into d/sub would list the new sub as content of d and recurse without end.
        if (IsInsideTree(target, source))
            return false;
        return CopyFolder(source, target);
    }
    return s.isFile() && QFile::copy(source, target);
}

bool FileOperations::CopyFolder(const QString& source, const QString& target)
{
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    for (const QFileInfo& entry : VisibleEntries(source)) {
        const QString to = target + "/" + entry.fileName();
        // Tested before isDir, which follows links. Here and below the copy stands left of && so
        // that it still runs after an earlier failure.
        if (IsLink(entry))
            ok = QFile::link(entry.symLinkTarget(), to) && ok;
        else if (entry.isDir())
            ok = CopyFolder(entry.absoluteFilePath(), to) && ok;
        else
            ok = QFile::copy(entry.absoluteFilePath(), to) && ok;
    }
    return ok;
}

void FileOperations::RemoveFolderContent(const QString& path)
{
    for (const QFileInfo& entry : VisibleEntries(path)) {
        if (!IsLink(entry) && entry.isDir()) {
            RemoveFolderContent(entry.absoluteFilePath());
            QDir().rmdir(entry.absoluteFilePath());
        } else {
            QFile::remove(entry.absoluteFilePath()); // a link goes, its target stays
        }
    }
}

bool FileOperations::RemoveEntry(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !IsLink(info)))
        return false;
    if (!IsLink(info) && info.isDir()) {
        RemoveFolderContent(info.absoluteFilePath());
        QDir().rmdir(info.absoluteFilePath());
    } else {
        QFile::remove(path);
    }
    // A new QFileInfo, because info may hold cached results from before the removal.
    const QFileInfo after(path);
    return !after.exists() && !after.isSymLink();
}

bool FileOperations::RenameEntry(const QString& path, const QString& newPath)
{
    const QFileInfo from(path);
    const QFileInfo to(newPath);
    if (!IsPlainName(to.fileName()) || from.absolutePath() != to.absolutePath())
        return false;
    if (to.exists() || to.isSymLink())
        return false;
    return QDir().rename(path, newPath);
}
