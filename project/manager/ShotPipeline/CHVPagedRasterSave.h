#pragma once
// A thin writer of multi-page TIFF files over the multi-page TIFF library.
// A test replaces its answers to a page or the close by overriding them
// (FrameSaveManager::SetPagedRasterWriter).
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QObject>
#include <QString>

class SHOTPIPELINE_EXPORT CHVPagedRasterSave : public QObject
{
    Q_OBJECT
public:
    explicit CHVPagedRasterSave(QObject* parent = nullptr);
    ~CHVPagedRasterSave() override;

    // Creates the file; IsOpen() tells whether that worked.
    void Open(const QString& path);
    bool IsOpen() const { return opened; }
    // Appends the frame (record buffer at the block): 16 bits per sample
    // for 2-byte samples, else 8. False when the frame has no buffer, and
    // (unlike the library's own answer) when the page cannot be written;
    // the file then takes no further page.
    virtual bool AddPage(const HVCAM_FRAME& frame);
    // Pages written whole into the file open now (or closed last).
    int Pages() const { return pages; }
    // Syncs and closes the file; false when a page or the sync failed. A
    // file whose page failed ends with the pages written whole before it.
    virtual bool Close();

private:
    bool opened = false;
    int pages = 0;
    unsigned char* workBuffer = nullptr;
};
