#pragma once

#include <QString>

#include "iconrender_export.h"

// File-system work behind the thumbnail grid's copy, paste, delete, rename and
// new-folder commands. Symbolic links are never followed: a link is copied
// as a link and removed as a link, so nothing outside the selected tree is
// touched. GUI thread; each call works synchronously on the disk.
class ICONRENDER_EXPORT FileOperations
{
public:
    // A free path next to `path`: the path itself, or base name + "_" + n
    // (+ "." + suffix) with the smallest n >= 1 that is free. The base name is
    // the part before the first dot, the suffix the part after the last dot.
    static QString GetUniquePath(const QString& path);

    // True when `name` can be a file name in the same folder: not empty, not
    // "." or "..", and without path separators.
    static bool IsPlainName(const QString& name);

    // True when `folder` is `tree` or lies inside it (resolving links).
    static bool IsInsideTree(const QString& folder, const QString& tree);

    // Copies a file, or a folder with its visible content, to `target`, which
    // must not exist. Refuses to copy a folder into itself. False when any
    // entry could not be copied.
    static bool CopyEntry(const QString& source, const QString& target);

    // Removes a file or link, or a folder with its visible content (hidden
    // entries stay, and so does their folder). True when `path` is gone.
    static bool RemoveEntry(const QString& path);

    // Renames `path` to `newName` in the same folder; false when the name is
    // not a plain name or the rename failed.
    static bool RenameEntry(const QString& path, const QString& newPath);

private:
    static bool CopyFolder(const QString& source, const QString& target);
    static void RemoveFolderContent(const QString& path);
};
