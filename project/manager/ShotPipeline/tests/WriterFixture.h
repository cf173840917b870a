// Test fixture of the image writer: a simulated camera made current, a
// temporary save folder and the file-saving settings of one test.
#pragma once

#include "BinningManager.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "HLCam.h"
#include "HvImage.h"
#include "ImageSaveManager.h"
#include "JpegImageSizeManager.h"
#include "USBDeviceCore.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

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

// A frame block: the 1024-byte record, then the pixels.
struct TestBlock
{
    std::vector<unsigned char> bytes;
    HVIMG* Image() { return reinterpret_cast<HVIMG*>(bytes.data()); }
    unsigned char* data() { return bytes.data(); }
    template <typename T>
    T* Pixels() { return reinterpret_cast<T*>(bytes.data() + 1024); }

    TestBlock(int width, int height, int channels, int elementBytes, int depth)
        : bytes(1024 + size_t(width) * height * channels * elementBytes, 0)
    {
        HVCAM_FRAME& f = Image()->frame;
        std::memcpy(f.signature, "HLCAMFRM", 8);
        f.headerSize = 1024;
        f.width = quint16(width);
        f.height = quint16(height);
        f.channels = quint8(channels);
        f.elementBytes = quint8(elementBytes);
        f.depth = quint8(depth);
        f.widthStep = quint32(width * channels * elementBytes);
        f.imageSize = f.widthStep * quint32(height);
        f.reservedCount = 1;
        f.buffer = bytes.data();
    }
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
        settings->SetSavePath(folder.path());
        settings->SetFileNamePrefix("frame");
        settings->UpdateActualSavePath(1);
        settings->SetUseDialogChecked(false);
        settings->SetFramesPerStack(1);
        settings->SetDepthConvert(false);
        settings->SetSaveWithTimeFormatChecked(false);
        settings->SetConvertHvrToTifChecked(false);
        settings->SetConvertHvrToPagedRasterChecked(false);
        JpegImageSizeManager::GetInstance()->SetResizeChecked(false);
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
