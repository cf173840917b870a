#include "CHVPagedRasterSave.h"

#include "PagedRaster.h"

#include <QFile>

CHVPagedRasterSave::CHVPagedRasterSave(QObject* parent) : QObject(parent) {}

CHVPagedRasterSave::~CHVPagedRasterSave()
{
    Close();
}

void CHVPagedRasterSave::Open(const QString& path)
{
    opened = CreatMPFile(QFile::encodeName(path).constData());
}

bool CHVPagedRasterSave::AddPage(const HVCAM_FRAME& frame)
{
    if (!frame.buffer)
        return false;
    return CombPagedRaster(frame.buffer + frame.headerSize, frame.width, frame.height, frame.channels,
                           frame.elementBytes == 2 ? 16 : 8);
}

void CHVPagedRasterSave::Close()
{
    if (opened)
        CloseMPFile();
    opened = false;
    delete[] workBuffer;
    workBuffer = nullptr;
}
