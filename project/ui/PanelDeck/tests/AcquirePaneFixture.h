// Test frame of the acquisition panes: the pane frame's simulated camera,
// plus a temporary save folder, plain capture settings (disk, no delay or
// interval, ending by itself), the program's own capture engine behind the
// preview, a free-space answer of the test's choice, and a reader of the
// written files through /usr/bin/python3.
#pragma once

#include "PaneFixture.h"
#include "Soon.h"
#include "../../../manager/ShotPipeline/tests/WriterFixture.h"

#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "ShotStore.h"

#include <QTemporaryDir>

#include <atomic>

// Prints one line per file: "<suffix> <shape as AxB[xC]> <dtype or bits>",
// read by tifffile (TIFF, with the page count), imageio (PNG, JPEG),
// pydicom (Rows, Columns, BitsAllocated) and a struct reader of the raw
// sequence blocks (frames, width, height).
inline const char* kCaptureReaderScript = R"PY(
import sys, struct
for path in sys.argv[1:]:
    ext = path.rsplit('.', 1)[1].lower()
    if ext == 'tif':
        import tifffile
        with tifffile.TiffFile(path) as t:
            a = t.pages[0].asarray()
            print('tif', 'x'.join(map(str, a.shape)), a.dtype, len(t.pages))
    elif ext in ('png', 'jpg'):
        import imageio
        a = imageio.imread(path)
        print(ext, 'x'.join(map(str, a.shape)), a.dtype)
    elif ext == 'dcm':
        import pydicom
        d = pydicom.dcmread(path)
        print('dcm', '%dx%d' % (d.Rows, d.Columns), d.BitsAllocated)
    elif ext == 'hvr':
        data = open(path, 'rb').read()
        header_size, = struct.unpack_from('<H', data, 8)
        width, height = struct.unpack_from('<HH', data, 12)
        image_size, = struct.unpack_from('<I', data, 32)
        print('hvr', '%dx%d' % (height, width), len(data) // (header_size + image_size))
)PY";

inline FileSaveManager* Files() { return FileSaveManager::GetInstance(); }
inline FrameSaveManager* Saver() { return FrameSaveManager::GetInstance(); }
// The save thread has ended and its finishing step (conversions,
// notifications) has run.
inline bool SaveDone() { return !Saver()->IsSaving() && Saver()->IsSaveFinished(); }

template <typename Camera>
class AcquirePaneFixture : public PaneFixture<Camera>
{
protected:
    using PaneFixture<Camera>::PaneFixture;

    void SetUp() override
    {
        PaneFixture<Camera>::SetUp();
        ASSERT_TRUE(folder.isValid());
        ShotStore::GetInstance()->RefreshOwnFrame();
        LiveTiffCaptureSettings(Files(), folder.path(), "pane", 3);
        Saver()->SetDiskFreeSpaceQuery([this](const QString&) { return freeMB.load(); });
        LiveView::GetInstance()->SetPipeline(nullptr); // the program's own capture engine
        // The engine's message boxes are not opened.
        SettingsHub* hub = SettingsHub::GetInstance();
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
    }

    void TearDown() override
    {
        if (Saver()->IsSaving())
            Saver()->StopSaving();
        EXPECT_SOON(SaveDone(), 30000);
        Saver()->SetDiskFreeSpaceQuery({});
        PaneFixture<Camera>::TearDown();
    }

    // Files below the save folder that match `pattern` ("*.tif"), sorted.
    QStringList Written(const QString& pattern = "*") const { return FilesBelow(folder.path(), pattern); }
    // The reader's lines for `files`.
    static QStringList Read(const QStringList& files)
    {
        return RunPython(kCaptureReaderScript, files).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    // Free space of the save disk as the engine is told (the save thread
    // asks too).
    std::atomic<int> freeMB{100000};
};
