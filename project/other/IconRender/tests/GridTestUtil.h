/*
 * Lets a test wait for the loader thread behind a grid and then find tiles by file name.
 * WaitLoaded has to come before the tile lookups, because tiles appear only as the waiting thread
 * processes its events.
 */
#pragma once

#include "IconRenderControl.h"
#include "IconRenderView.h"
#include "ThumbnailLoadThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace gridtest {

// Waits (bounded) until the grid's loader has run and its thumbnails arrived.
inline bool WaitLoaded(IconRenderView& view, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        ThumbnailLoadThread* loader = view.GetLoader();
        if (loader && !loader->isRunning() && loader->IsFinished()) {
            // The thread may be over while its last thumbnail signals still sit in this thread's
            // queue, so they are delivered before the caller reads the tiles.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            return true;
        }
        QThread::msleep(5);
    }
    return false;
}

inline QStringList TileNames(const QList<IconRenderControl*>& tiles)
{
    QStringList names;
    for (IconRenderControl* tile : tiles)
        names << QFileInfo(tile->GetPath()).fileName();
    return names;
}

inline IconRenderControl* Tile(IconRenderView& view, const QString& name)
{
    for (IconRenderControl* tile : view.GetTiles()) {
        if (QFileInfo(tile->GetPath()).fileName() == name)
            return tile;
    }
    // Null means that no tile has this exact name; callers must not dereference it unchecked.
    return nullptr;
}

} // namespace gridtest
