// Test fixture of the image writer: a simulated camera made current, a
// temporary save folder and the file-saving settings of one test.
#pragma once

#include "BinningManager.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "../../../../platform/FormatBridge/tests/FrameBlock.h"
#include "HLCam.h"
#include "HvImage.h"
#include "ImageProcessManager.h"
#include "ImageSaveManager.h"
#include "JpegImageSizeManager.h"
#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

// A camera of the simulated SDK whose time-stamp and depth answers a test sets.
class WriterCamera : public USBDeviceCore
{
public:
    explicit WriterCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    bool IsSupportTimeStamp() override { return timeStamps; }
    int GetTimeStampEnable() override { return timeStamps ? 1 : 0; }
    int GetBitOfDepth() override { return depth; }
    bool timeStamps = false;
    int depth = 16;
};

using TestBlock = FrameBlock;

// Plain file-saving settings of a test: the folder and prefix, no dialog,
// single-frame stacks, a 16-frame write ring, no depth conversion, time
// text, conversion or resize.
inline void PlainSaveSettings(FileSaveManager* settings, const QString& folder, const QString& prefix)
{
    settings->SetSavePath(folder);
    settings->SetFileNamePrefix(prefix);
    settings->UpdateActualSavePath(1);
    settings->SetUseDialogChecked(false);
    settings->SetFramesPerStack(1);
    settings->SetDepthConvert(false);
    settings->SetSaveWithTimeFormatChecked(false);
    settings->SetConvertHvrToTifChecked(false);
    settings->SetConvertHvrToPagedRasterChecked(false);
    settings->SetWriteBufferFrames(16); // no test frame waits for room
    JpegImageSizeManager::GetInstance()->SetResizeChecked(false);
}

// Settings of a live capture of `frames` TIFF files into `folder`: plain
// settings, TIFF only, written to disk at once, no delay or interval, ending
// by itself, the preview kept, raw frames, no image processing.
inline void LiveTiffCaptureSettings(FileSaveManager* settings, const QString& folder, const QString& prefix,
                                    int frames)
{
    PlainSaveSettings(settings, folder, prefix);
    settings->SetTifFormatChecked(true);
    settings->SetJpgFormatChecked(false);
    settings->SetPngFormatChecked(false);
    settings->SetDicomFormatChecked(false);
    settings->SetHvrFormatChecked(false);
    settings->SetRamSaveChecked(false);
    settings->SetDelayTime({});
    settings->SetIntervalTime({});
    settings->SetAutoStopChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(frames, 0);
    settings->SetKeepPreviewChecked(true);
    settings->SetSaveAdjustedImageChecked(false);
    ImageProcessManager::GetInstance()->SetMode(0);
}

// Files matching `pattern` anywhere below `folder` (each capture writes into
// a folder of its own), sorted.
inline QStringList FilesBelow(const QString& folder, const QString& pattern)
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// The disk refuses the open file `path` at its next sync, as a full or
// failing device does: a pipe, which cannot be synced, is put under the
// writer's descriptor of the file (its read end stays open, so that a write
// still finds a reader). `made` is false when the file is not open.
struct RefusedSync
{
    explicit RefusedSync(const QString& path)
    {
        int fd = -1;
        for (const QFileInfo& entry : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
            if (entry.symLinkTarget() == QFileInfo(path).canonicalFilePath())
                fd = entry.fileName().toInt();
        int ends[2];
        if (fd < 0 || ::pipe(ends) != 0)
            return;
        made = ::dup2(ends[1], fd) >= 0;
        ::close(ends[1]);
        readEnd = ends[0];
    }
    ~RefusedSync()
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }
    RefusedSync(const RefusedSync&) = delete;
    RefusedSync& operator=(const RefusedSync&) = delete;
    bool made = false;
    int readEnd = -1;
};

class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        WriterCamera::MakeCurrent(camera.get());
        settings = FileSaveManager::GetInstance();
        PlainSaveSettings(settings, folder.path(), "frame");
        settings->nameList.clear();
        writer.PrepareSave();
    }
    void TearDown() override
    {
        writer.ReleaseSave();
        WriterCamera::MakeCurrent(nullptr);
    }
    // Chooses exactly the given formats (bits 1 HVR, 2 TIFF, 4 PNG, 8 JPEG, 32 DICOM).
    void Choose(int bits)
    {
        settings->SetTifFormatChecked(true); // never an empty choice in between
        settings->SetJpgFormatChecked(bits & 8);
        settings->SetPngFormatChecked(bits & 4);
        settings->SetDicomFormatChecked(bits & 32);
        settings->SetHvrFormatChecked(bits & 1);
        settings->SetTifFormatChecked(bits & 2);
    }
    QStringList Files(const QString& pattern) const
    {
        QStringList out;
        for (const QFileInfo& i : QDir(folder.path()).entryInfoList({pattern}, QDir::Files, QDir::Name))
            out << i.filePath();
        return out;
    }

    SimSdkOf<WriterCamera> sdk{"orvek880:64x48"};
    std::unique_ptr<WriterCamera> camera;
    QTemporaryDir folder;
    FileSaveManager* settings = nullptr;
    ImageSaveManager writer;
};
