/*
 * Passes frames page by page to the multi-page TIFF library, between Open and Close, and counts
 * the pages that succeed.
 */
#include "CHVPagedRasterSave.h"

#include "PagedRaster.h"

#include <QFile>

CHVPagedRasterSave::CHVPagedRasterSave(QObject* parent) : QObject(parent) {}

CHVPagedRasterSave::~CHVPagedRasterSave()
{
    // During destruction this virtual call runs this class's Close, not an override.
    Close();
}

void CHVPagedRasterSave::Open(const QString& path)
{
    opened = CreatMPFile(QFile::encodeName(path).constData());
    pages = 0;
}

bool CHVPagedRasterSave::AddPage(const HVCAM_FRAME& frame)
{
    if (!frame.buffer)
        return false;
    const bool added = CombPagedRaster(frame.buffer + frame.headerSize, frame.width, frame.height,
                                       frame.channels, frame.elementBytes == 2 ? 16 : 8);
    if (added)
        ++pages;
    return added;
}

bool CHVPagedRasterSave::Close()
{
    // With no file open, closing counts as success.
    bool closed = true;
    if (opened)
        closed = CloseMPFile();
    opened = false;
    delete[] workBuffer;
    workBuffer = nullptr;
    return closed;
}
