// Frame-block sizes from the current frame record, and the sequence header
// filled from the open camera (simulated SDK) or with unknown values.
#include "ShotStore.h"

#include "DyeManager.h"
#include "FileSaveManager.h"
#include "ProfileEnvironment.h"

#include "HLCam.h"
#include "USBDeviceCore.h"
#include "../../../project/model/DeviceCore/tests/SimSdkOf.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

class CurrentCamera : public USBDeviceCore
{
public:
    explicit CurrentCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

// A record of a 16-bit mono frame.
HVCAM_FRAME Mono16Record(int width, int height)
{
    HVCAM_FRAME record{};
    record.headerSize = 1024;
    record.width = quint16(width);
    record.height = quint16(height);
    record.elementBytes = 2;
    record.channels = 1;
    return record;
}

} // namespace

TEST(ShotStore, SizesFollowTheRegisteredRecord)
{
    ShotStore* store = ShotStore::GetInstance();
    ASSERT_NE(store->frame, nullptr);
    EXPECT_EQ(store->CurrentFrameSize(), QSize(0, 0)) << "no camera, no frame yet";
    HVCAM_FRAME record = Mono16Record(640, 480);
    store->RegisterFrame(&record);
    EXPECT_EQ(store->frame, &record);
    EXPECT_EQ(store->CurrentFrameSize(), QSize(640, 480));
    EXPECT_EQ(*reinterpret_cast<HVCAM_FRAME**>(store), &record) << "the first member is the current record";
    // Room for the channels the frames have.
    EXPECT_EQ(store->GetSaveFrameSize(), 1024 + 640 * 480 * 2);
    EXPECT_EQ(store->GetSaveFrameChannel(), 1);
    record.channels = 3;
    EXPECT_EQ(store->GetSaveFrameChannel(), 3);
    EXPECT_EQ(store->GetSaveFrameSize(), 1024 + 640 * 480 * 3 * 2);
    EXPECT_GE(store->GetMaxTotalSize(), 1024 + 640 * 480 * 3 * 2 + HLCAM_HISTOGRAM_BYTES);

    // A large sensor frame does not overflow.
    record.width = 16384;
    record.height = 16384;
    EXPECT_EQ(store->GetSaveFrameSize(), 1024 + qint64(16384) * 16384 * 6);
    record.channels = 1;
    EXPECT_EQ(store->GetSaveFrameSize(), 1024 + qint64(16384) * 16384 * 2);
    store->RegisterFrame(nullptr);
    EXPECT_NE(store->frame, &record);
}

TEST(ShotStore, BufferLimitsFollowTheCapacitiesAndTheWriteRingFollowsItsSetting)
{
    // 1000 MB free when the settings start: 600 MB write and 300 MB acquire capacity.
    ProfileEnvironment::SetFreeMemoryQuery([] { return 1000; });
    QTemporaryDir folder;
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->LoadConfig(folder.filePath("camera.ini"));
    ProfileEnvironment::SetFreeMemoryQuery({});
    ASSERT_EQ(600, files->GetWriteBufferCapacity());
    ASSERT_EQ(300, files->GetAcquireBufferCapacity());

    ShotStore* store = ShotStore::GetInstance();
    HVCAM_FRAME record = Mono16Record(640, 480);
    store->RegisterFrame(&record);
    // Blocks of 1024 + 640 x 480 x 2 bytes; camera frames of 640 x 480 x 2.
    EXPECT_EQ((qint64(600) << 20) / (1024 + 640 * 480 * 2), store->GetMaxWriteBufferFrames());
    EXPECT_EQ((qint64(300) << 20) / (640 * 480 * 2), store->GetMaxAcquireBufferFrames());
    // Not chosen (the setting's default): half of what the capacity holds.
    EXPECT_EQ(store->GetMaxWriteBufferFrames() / 2, store->GetWriteBufferFrames()) << "the setting's default";
    files->SetWriteBufferFrames(40);
    EXPECT_EQ(40, store->GetWriteBufferFrames());
    files->SetWriteBufferFrames(100000);
    EXPECT_EQ(store->GetMaxWriteBufferFrames(), store->GetWriteBufferFrames());
    files->SetWriteBufferFrames(2);
    EXPECT_EQ(2, store->GetWriteBufferFrames());
    files->SetWriteBufferFrames(0);
    EXPECT_EQ(store->GetMaxWriteBufferFrames() / 2, store->GetWriteBufferFrames());

    // Small frames: the camera's limit; huge frames: the lower bounds.
    record.width = 16;
    record.height = 16;
    EXPECT_EQ(ShotStore::kMaxAcquireBufferFrames, store->GetMaxAcquireBufferFrames());
    record.width = 16384;
    record.height = 16384;
    EXPECT_EQ(4, store->GetMaxAcquireBufferFrames());
    EXPECT_EQ(2, store->GetMaxWriteBufferFrames());
    files->SetWriteBufferFrames(40);
    EXPECT_EQ(2, store->GetWriteBufferFrames());
    files->SetWriteBufferFrames(0);
    EXPECT_EQ(2, store->GetWriteBufferFrames());
    store->RegisterFrame(nullptr);
}

// A capture's block holds a frame as the capture receives it: three
// channels where the camera gives colour, or where the live dye or pseudo
// colour turns a monochrome camera's frames into colour and those adjusted
// frames are the ones saved; one channel otherwise. (Every block had room
// for three: a 2048 x 2048 monochrome frame of 8 MB took 24 MB, and a
// capture to memory held a third of the frames it could.)
TEST(ShotStore, BlocksHoldTheChannelsOfTheFramesTheCaptureReceives)
{
    const struct
    {
        const char* camera;
        int dye; // 0 off, 1 fluorescence dye, 2 pseudo colour
        bool adjusted; // the adjusted frames are saved
        int channels;
    } rows[] = {
        {"orvek880:256x128", 0, false, 1},
        {"orvek880:256x128", 0, true, 1},
        {"orvek880:256x128", 1, false, 1}, // raw frames saved: the dye is the view's
        {"orvek880:256x128", 2, false, 1},
        {"orvek880:256x128", 1, true, 3},
        {"orvek880:256x128", 2, true, 3},
        {"vantor8:256x128", 0, false, 3},
    };
    ShotStore* store = ShotStore::GetInstance();
    FileSaveManager* files = FileSaveManager::GetInstance();
    DyeConfigManager* dye = DyeManager::GetInstance()->GetDyeConfigManager();
    const auto restore = [&] {
        dye->SetDyeChecked(false);
        files->SetSaveAdjustedImageChecked(false);
        CurrentCamera::MakeCurrent(nullptr);
        store->RegisterFrame(nullptr);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.camera << ", dye " << row.dye << ", adjusted " << row.adjusted);
        SimSdkOf<CurrentCamera> sdk(row.camera);
        auto camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        CurrentCamera::MakeCurrent(camera.get());
        store->RegisterFrame(nullptr);
        files->SetSaveAdjustedImageChecked(row.adjusted);
        dye->SetDyeMode(row.dye == 2 ? DyeConfigManager::PseudoMode : DyeConfigManager::FluorescenceMode);
        dye->SetDyeChecked(row.dye != 0);
        dye->SetPseudoIndex(row.dye == 2 ? 1 : 0);
        const qint64 sampleBytes = camera->GetBitOfDepth() > 8 ? 2 : 1;
        const HVCAM_FRAME record = store->GetSaveFrameRecord();
        EXPECT_EQ(row.channels, record.channels);
        EXPECT_EQ(1024 + 256 * 128 * row.channels * sampleBytes, store->GetSaveFrameSize());
        EXPECT_EQ(quint32(256 * row.channels * sampleBytes), record.widthStep);
        EXPECT_EQ(record.widthStep * 128, record.imageSize);
        restore();
    }
}

TEST(ShotStore, SequenceHeaderFromTheOpenCamera)
{
    ShotStore* store = ShotStore::GetInstance();
    HVR_HEADER header;
    std::memset(&header, 0x5A, sizeof header);
    CurrentCamera::MakeCurrent(nullptr);
    EXPECT_EQ(store->GetCurrentFrame(), nullptr) << "no camera, no current record";
    store->SetHvrHeader(header);
    EXPECT_EQ(header.temperature, -1.0f);
    EXPECT_EQ(header.offset, -1.0f);
    EXPECT_EQ(header.signalGain, -1.0f);
    EXPECT_EQ(header.lineTime, -1.0f);
    EXPECT_EQ(header.frameTotal, -1);
    EXPECT_STREQ(header.cameraModel, "");
    EXPECT_STREQ(header.savePath, "");
    EXPECT_EQ(std::strlen(header.dateTime), 19u);

    SimSdkOf<CurrentCamera> sdk("orvek880:256x128");
    auto camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    CurrentCamera::MakeCurrent(camera.get());
    store->RegisterFrame(nullptr); // the store's own record follows the camera
    EXPECT_EQ(store->frame->width, camera->GetWidth());
    EXPECT_EQ(store->frame->height, camera->GetHeight());
    ASSERT_NE(store->GetCurrentFrame(), nullptr);
    EXPECT_EQ(store->GetCurrentFrame()->width, store->frame->width);
    EXPECT_EQ(store->GetCurrentFrame()->height, store->frame->height);
    HVCAM_FRAME empty{}; // a registered record before its first frame
    store->RegisterFrame(&empty);
    ASSERT_NE(store->GetCurrentFrame(), nullptr);
    EXPECT_EQ(store->GetCurrentFrame()->width, camera->GetWidth());
    EXPECT_EQ(store->GetCurrentFrame()->height, camera->GetHeight());
    store->RegisterFrame(nullptr);
    store->SetHvrHeader(header);
    EXPECT_STRNE(header.cameraModel, "");
    EXPECT_EQ(QByteArray(header.cameraModel), QByteArray(camera->GetCameraName()).left(23));
    EXPECT_EQ(QByteArray(header.resolution),
              QByteArray::number(camera->GetWidth()) + "x" + QByteArray::number(camera->GetHeight()));
    EXPECT_EQ(header.depth, camera->GetBitOfDepth() > 0 ? camera->GetBitOfDepth() : 8);
    EXPECT_EQ(header.exposureTime, -2.0f) << "records carry their own exposure";
    for (const char* field : {header.cameraModel, header.cameraSN, header.gainMode})
        EXPECT_LT(strnlen(field, 24), 24u);
    EXPECT_LT(strnlen(header.dpcLevel, 8), 8u);
    CurrentCamera::MakeCurrent(nullptr);
}

// The acquisition loop publishes a record with every frame while the capture
// pipeline and the GUI read it on their own threads: every snapshot must be
// one whole published record, never a mix of two.
TEST(ShotStoreThreads, PublishedRecordIsReadWhole)
{
    ShotStore* store = ShotStore::GetInstance();
    const auto recordOf = [](int side) {
        HVCAM_FRAME record{};
        record.headerSize = 1024;
        record.width = quint16(side);
        record.height = quint16(side);
        record.channels = side % 2 ? 3 : 1;
        record.elementBytes = 1;
        record.widthStep = quint32(side) * record.channels;
        record.imageSize = record.widthStep * record.height;
        return record;
    };
    store->PublishFrame(recordOf(16));
    std::atomic<bool> done{false};
    std::thread publisher([&] {
        for (int i = 0; i < 20000; ++i)
            store->PublishFrame(recordOf(16 + i % 64));
        done = true;
    });
    int mixed = 0;
    for (int reads = 0; reads < 20000 && !done; ++reads) {
        const HVCAM_FRAME current = store->CurrentFrame();
        if (current.height != current.width || current.imageSize != current.widthStep * current.height ||
            current.widthStep != quint32(current.width) * current.channels)
            ++mixed;
        const QSize size = store->CurrentFrameSize();
        if (size.width() != size.height())
            ++mixed;
        if (store->GetSaveFrameSize() < 1024)
            ++mixed;
    }
    publisher.join();
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(store->CurrentFrameSize(), QSize(16 + 19999 % 64, 16 + 19999 % 64));
    store->RegisterFrame(nullptr);
}
