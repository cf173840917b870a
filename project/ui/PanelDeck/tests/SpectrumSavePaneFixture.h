// Test frame of the spectrum panes that save: the spectrometer pane frame
// (simulated spectrograph camera, 2048 x 512) plus a temporary save folder,
// plain capture settings, the program's own capture engine behind the
// preview, a recorder of the save thread's running reports, and a reader of
// the written SPE, TIFF and CSV files through /usr/bin/python3.
#pragma once

#include "AcquirePaneFixture.h"
#include "SpectrumPaneFixture.h"

#include "FrameSaveManager.h"
#include "ProfileEnvironment.h"

#include <QAbstractButton>
#include <QPair>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sched.h>
#include <unistd.h>

// Prints, for an SPE file and the TIFF and CSV files beside it:
//   "spe FRAMES WIDTH HEIGHT DTYPE DISTINCT" from the header fields of the
//     SPE layout (x dimension at 42, data type at 108, y dimension at 656,
//     frame count at 1446, data from 4100), DISTINCT whether the frames differ;
//   "imageio FRAMES WIDTH HEIGHT SAME" as imageio's SPE plug-in reads it,
//     SAME whether its frames equal the struct reading;
//   "tif DTYPE SHAPE FRAME" per TIFF (tifffile), FRAME the index of the SPE
//     frame with the same values (-1: none);
//   "csv HEADER CELLS ROWS FRAME" per CSV (Python's csv), HEADER the first
//     five cells of the first row joined by "|", CELLS the cells of every row
//     (one set), FRAME as for the TIFF from the "Pixel Value" column.
inline const char* kSpectrumReaderScript = R"PY(
import sys, struct, csv, warnings
import numpy as np
spe = sys.argv[1]
data = open(spe, 'rb').read()
w, = struct.unpack_from('<H', data, 42)
dt, = struct.unpack_from('<h', data, 108)
h, = struct.unpack_from('<H', data, 656)
n, = struct.unpack_from('<i', data, 1446)
types = {0: '<f4', 1: '<i4', 2: '<i2', 3: '<u2', 5: '<f8', 6: 'u1', 8: '<u4'}
frames = np.frombuffer(data, dtype=types[dt], count=w * h * n, offset=4100).reshape(n, h, w)
distinct = len({f.tobytes() for f in frames}) == n
print('spe', n, w, h, np.dtype(types[dt]).name, distinct)
if not hasattr(np, 'asscalar'):
    np.asscalar = lambda a: a.item()
import imageio
with warnings.catch_warnings():
    warnings.simplefilter('ignore')
    reader = imageio.get_reader(spe, format='SPE')
    read = [reader.get_data(i) for i in range(reader.get_length())]
print('imageio', len(read), read[0].shape[1], read[0].shape[0],
      all(np.array_equal(a, b) for a, b in zip(read, frames)))
def frame_of(values):
    values = np.asarray(values, dtype=np.int64).ravel()
    for i in range(n):
        if np.array_equal(frames[i].astype(np.int64).ravel(), values):
            return i
    return -1
import tifffile
for path in sys.argv[2:]:
    if path.endswith('.tif'):
        a = tifffile.imread(path)
        print('tif', a.dtype, 'x'.join(map(str, a.shape)), frame_of(a))
    elif path.endswith('.csv'):
        rows = list(csv.reader(open(path, newline='', encoding='utf-8')))
        cells = sorted({len(r) for r in rows})
        print('csv', '|'.join(rows[0][:5]), cells, len(rows) - 1, frame_of([int(r[1]) for r in rows[1:]]))
)PY";

template <typename Pane>
class SpectrumSavePaneTest : public SpectrumPaneTest<Pane>
{
protected:
    using SpectrumPaneTest<Pane>::SpectrumPaneTest;

    void SetUp() override
    {
        SpectrumPaneTest<Pane>::SetUp();
        if (this->HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
        LiveTiffCaptureSettings(Files(), folder.path(), "spectrum", 1);
        LiveView::GetInstance()->SetPipeline(nullptr); // the program's own capture engine
        // The camera's own frame record until the preview publishes one, so
        // that the save frame size is the camera's.
        ShotStore::GetInstance()->RegisterFrame(nullptr);
        SettingsHub* hub = SettingsHub::GetInstance();
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
        // Recorded after the pane's own queued slot has run on the report.
        QObject::connect(
            Saver(), &FrameSaveManager::signalSaveThreadRunningChanged, &recorderContext,
            [this](bool running) {
                if (button)
                    reports.append({running, button->isEnabled()});
            },
            Qt::QueuedConnection);
    }

    void TearDown() override
    {
        if (Saver()->IsSaving())
            Saver()->StopSaving();
        EXPECT_SOON(SaveDone(), 30000);
        Saver()->SetDiskFreeSpaceQuery({});
        ProfileEnvironment::SetFreeMemoryQuery({});
        SpectrumPaneTest<Pane>::TearDown();
    }

    QStringList Written(const QString& pattern) const { return FilesBelow(folder.path(), pattern); }

    // Free memory is reported as `megabytes` from now on (until TearDown);
    // returns the frames of the camera's save frame size that fit into it.
    static int FramesFittingInMemory(int megabytes)
    {
        ProfileEnvironment::SetFreeMemoryQuery([megabytes] { return megabytes; });
        const int fits = Files()->GetMaxFrames(int(ShotStore::GetInstance()->GetSaveFrameSize()));
        EXPECT_GT(fits, 2);
        EXPECT_LT(fits, 1000);
        return fits;
    }

    QTemporaryDir folder;
    QObject recorderContext;
    // The button whose state is recorded with each running report.
    QAbstractButton* button = nullptr;
    // (running, the button enabled once the pane had the report), in order.
    QList<QPair<bool, bool>> reports;
};

// A small tmpfs mounted at `path` in a mount namespace of this thread's own
// (made here; the test program runs each case in a process of its own), so
// that the save disk really is nearly full. Unmounted again when dropped.
// `mounted` is false when the namespace or mount cannot be made (not root).
class SmallDisk
{
public:
    SmallDisk(const QString& path, int megabytes) : path(QFile::encodeName(path))
    {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0)
            return;
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        const QByteArray options = "size=" + QByteArray::number(megabytes) + "m";
        mounted = ::mount("tmpfs", this->path.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QByteArray path;
    bool mounted = false;
};
