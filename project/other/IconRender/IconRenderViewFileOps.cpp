// Copy, paste, delete, rename and new folder of the thumbnail grid.

#include "IconRenderView.h"

#include "FileOperations.h"
#include "FormatBridge.h"
#include "IconRenderControl.h"
#include "NoticeBox.h"
#include "StringEditDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>

QString IconRenderView::GetUniquePath(const QString& path)
{
    return FileOperations::GetUniquePath(path);
}

void IconRenderView::DeleteFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so links are refused separately; slotDelete hands them to RemoveEntry
    // itself.
    if (path.isEmpty() || info.isSymLink() || !info.isDir())
        return;
    FileOperations::RemoveEntry(path);
}

void IconRenderView::ReportFailure(const QString& text, const QStringList& names)
{
    // No names means nothing failed, so callers need not check first.
    if (names.isEmpty())
        return;
    NoticeBox::about(this, tr("Warning"), text + "\n" + names.join("\n"));
}

void IconRenderView::slotCopy()
{
    // Stores paths, not tiles, so the list outlives a change of folder. Copying with nothing
    // selected empties it.
    m_copyList.clear();
    for (IconRenderControl* tile : qAsConst(m_selection))
        m_copyList << tile->GetPath();
}

void IconRenderView::slotPaste()
{
    // No folder shown (an empty path field): there is nowhere to paste, and
    // "" + "/" + name would land in the root folder.
    if (m_curPath.isEmpty())
        return;
    QStringList failed;
    QStringList intoItself;
    for (const QString& source : qAsConst(m_copyList)) {
        const QFileInfo from(source);
        const QString target = GetUniquePath(m_curPath + "/" + from.fileName());
        // Copying /a/b into /a/b/c would keep meeting its own output. A link to a folder is
        // exempt.
        if (from.isDir() && !from.isSymLink() && FileOperations::IsInsideTree(m_curPath, source)) {
            intoItself << from.fileName();
            continue;
        }
        if (!FileOperations::CopyEntry(source, target)) {
            failed << from.fileName();
            continue;
        }
        // slotAddThumbnail takes ownership of the picture read here and appends the tile at the
        // end, without a reload.
        if (QFileInfo(target).isDir())
            slotAddThumbnail(target, nullptr, 0);
        else
            slotAddThumbnail(target, FormatBridge::ReadQImage(target, 0), 1);
    }
    // Reported after the loop, so one bad entry does not hold up the others.
    ReportFailure(tr("A folder cannot be pasted into itself."), intoItself);
    ReportFailure(tr("Paste Failed."), failed);
}

void IconRenderView::slotDelete()
{
    if (m_selection.isEmpty())
        return;
    if (NoticeBox::information(this, tr("Warning"), tr("Are you sure to delete?")) == 0)
        return;
    QStringList failed;
    for (IconRenderControl* tile : qAsConst(m_selection)) {
        const QString key = tile->GetPath();
        const QFileInfo info(key);
        // DeleteFolder returns nothing, so success is judged by whether the path is still there.
        const bool removed = (!info.isSymLink() && info.isDir()) ? (DeleteFolder(key), !QFileInfo::exists(key))
                                                                 : FileOperations::RemoveEntry(key);
        if (!removed)
            failed << info.fileName();
    }
    // Tiles of entries that are gone leave the grid; the others stay selected.
    for (int i = m_selection.size() - 1; i >= 0; --i) {
        IconRenderControl* tile = m_selection[i];
        const QFileInfo info(tile->GetPath());
        // exists() follows links and is false for a broken one; isSymLink() keeps the tile of such
        // a link that is still on disk.
        if (info.exists() || info.isSymLink())
            continue;
        RemoveTile(tile);
    }
    // Closes the gaps, as RemoveTile does not move the remaining tiles.
    LayoutTiles();
    ReportFailure(tr("Delete Failed."), failed);
}

void IconRenderView::slotRename()
{
    if (m_selection.isEmpty())
        return;
    QPointer<IconRenderControl> tile = m_selection.first(); // a reload during the dialog may free it
    const QString key = tile->GetPath();
    const QFileInfo info(key);
    StringEditDialog dialog(tr("Rename"), this);
    dialog.SetStringLabelName(tr("Name :"));
    dialog.SetString(info.baseName());
    if (!dialog.exec())
        return;
    const QString text = dialog.GetString();
    QString newPath = info.absolutePath() + "/" + text;
    // The dialog shows the name without its suffix, which is put back here: "scan.jpg" is edited
    // as "scan", and "head" becomes "head.jpg".
    if (!info.suffix().isEmpty())
        newPath += "." + info.suffix();
    // The name must stay in this folder: separators and ".." are refused.
    if (!FileOperations::IsPlainName(text) || !FileOperations::RenameEntry(key, newPath)) {
        NoticeBox::about(this, tr("Warning"), tr("Rename Failed."));
        return;
    }
    if (tile)
        tile->SetPath(newPath);
}

void IconRenderView::slotNewFolder()
{
    const QString path = GetUniquePath(m_curPath + "/" + tr("newfolder"));
    // The empty folder path is tested first, so mkdir is not reached with a path in the root
    // folder.
    if (m_curPath.isEmpty() || !QDir().mkdir(path)) {
        NoticeBox::about(this, tr("Warning"), tr("New Folder Failed."));
        return;
    }
    slotAddThumbnail(path, nullptr, 0);
}
