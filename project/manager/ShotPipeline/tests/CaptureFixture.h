// Test fixture of the capture engine: a simulated camera made current, a
// temporary save folder, plain capture settings, a free-space answer and a
// recorder of the saving notifications with the thread they arrived on.
#pragma once

#include "FedFrameRate.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "HVObserver.h"
#include "ImageProcessManager.h"
#include "JpegImageSizeManager.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "WriterFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

class SavingNotifications : public HVObserver
{
public:
    void UpdateObserver(int message, void*) override
    {
        if (message != NotifyId::SavingFinished && message != NotifyId::SavingStopping)
            return;
        std::lock_guard<std::mutex> lock(guard);
        ids.push_back(message);
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offGuiThread = true;
    }
    int Count(int id)
    {
        std::lock_guard<std::mutex> lock(guard);
        return int(std::count(ids.begin(), ids.end(), id));
    }
    std::mutex guard;
    std::vector<int> ids;
    bool offGuiThread = false;
};

// While it lives, closes each modal window the program opens and notes the
// texts of its labels.
class ModalCloser
{
public:
    ModalCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                for (QLabel* label : modal->findChildren<QLabel*>())
                    shown << label->text();
                modal->close();
            }
        });
        timer.start(50);
    }

    QStringList shown;

private:
    QTimer timer;
};

// A frame block made by the test: the template's geometry, every sample
// `value`, the given camera counter and time stamp.
struct SynthFrame
{
    std::vector<unsigned char> block;
    HVCAM_FRAME record{};
};

inline SynthFrame MakeSynthFrame(quint32 index, quint16 value, double stamp)
{
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    SynthFrame f;
    f.record.headerSize = hvimg::kRecordSize;
    f.record.width = t->width;
    f.record.height = t->height;
    f.record.depth = 16;
    f.record.channels = 1;
    f.record.elementBytes = 2;
    f.record.widthStep = quint32(t->width) * 2;
    f.record.imageSize = f.record.widthStep * t->height;
    f.record.frameIndex = index;
    f.block.assign(size_t(hvimg::kRecordSize) + f.record.imageSize, 0);
    f.record.buffer = f.block.data();
    std::memcpy(f.block.data(), &f.record, sizeof f.record);
    reinterpret_cast<HVIMG*>(f.block.data())->timeStamp = stamp;
    auto* px = reinterpret_cast<quint16*>(f.block.data() + hvimg::kRecordSize);
    std::fill(px, px + f.record.imageSize / 2, value);
    return f;
}

// Holds the capture's populator or writer at a step until released (each
// hold bounded to a minute, so that a failing test cannot hang the capture),
// and counts the steps each reached.
class CaptureSteps
{
public:
    using Step = FrameSaveManager::CaptureStep;
    void Install(FrameSaveManager* manager)
    {
        manager->SetStepHook([this](Step step) { Arrive(step); });
    }
    // Every thread that reaches `step` waits there, or only the first one.
    void Hold(Step step, bool firstOnly = false)
    {
        At(step).open = false;
        At(step).firstOnly = firstOnly;
        At(step).held = true;
    }
    void Release(Step step)
    {
        At(step).held = false;
        At(step).open = true;
    }
    void ReleaseAll()
    {
        for (Point& p : points) {
            p.held = false;
            p.open = true;
        }
    }
    // Lets one thread go on past `step` while it stays held: the one waiting
    // there, or the next to arrive.
    void Pass(Step step) { ++At(step).passes; }
    // A thread waits at `step` now.
    bool Waiting(Step step) { return At(step).waiting > 0; }
    int Count(Step step) { return At(step).count.load(); }

private:
    struct Point
    {
        std::atomic<bool> held{false}, firstOnly{false}, open{true};
        std::atomic<int> waiting{0}, count{0}, passes{0};
    };
    Point& At(Step step) { return points[size_t(step)]; }
    void Arrive(Step step)
    {
        Point& p = At(step);
        ++p.count;
        if (!p.held || (p.firstOnly && !p.held.exchange(false)))
            return;
        ++p.waiting;
        QElapsedTimer waited;
        waited.start();
        while (!p.open && waited.elapsed() < 60000) {
            int passes = p.passes.load();
            if (passes > 0 && p.passes.compare_exchange_strong(passes, passes - 1))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        --p.waiting;
    }
    std::array<Point, 5> points;
};

class CaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        WriterCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RegisterFrame(nullptr);
        settings = FileSaveManager::GetInstance();
        PlainSaveSettings(settings, folder.path(), "cap");
        settings->SetDelayTime({});
        settings->SetIntervalTime({});
        settings->SetTotalTime({0, 10, 0});
        settings->SetAutoStopChecked(true);
        ImageProcessManager* p = ImageProcessManager::GetInstance();
        p->SetMode(0);
        p->SetImageIntegralNumber(1);
        p->SetTimeIntegralChecked(false);
        manager = FrameSaveManager::GetInstance();
        manager->SetDiskFreeSpaceQuery([this](const QString&) { return freeMB.load(); });
        manager->SetClock(nullptr);
        // Message boxes are counted, not opened.
        SettingsHub* hub = SettingsHub::GetInstance();
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
        GlobalAttachObserver(&notes);
    }

    void TearDown() override
    {
        StopFeeding();
        steps.ReleaseAll();
        if (manager) {
            manager->KeepRingsReady(false, true);
            manager->StopSaving();
            manager->wait();
            QTest::qWaitFor([&] { return manager->IsSaveFinished(); }, 5000);
            manager->SetStepHook(nullptr);
        }
        GlobalDetachObserver(&notes);
        if (camera) {
            camera->SetGetDataCallBack(nullptr, nullptr);
            camera->StopCapture();
        }
        WriterCamera::MakeCurrent(nullptr);
    }

    // Exactly the given formats (bits 1 HVR, 2 TIFF); a raw sequence holds
    // the whole capture.
    void Choose(int bits)
    {
        settings->SetFramesPerStack(bits == 1 ? 1000 : 1);
        settings->SetTifFormatChecked(true);
        settings->SetJpgFormatChecked(false);
        settings->SetPngFormatChecked(false);
        settings->SetDicomFormatChecked(false);
        settings->SetHvrFormatChecked(bits & 1);
        settings->SetTifFormatChecked(bits & 2);
    }

    // Starts a capture to disk of six frames into TIFF stacks of
    // `framesPerStack` frames (single files for 1), with a JPEG of each
    // frame when asked.
    void StartStackCapture(int framesPerStack, bool jpeg = false)
    {
        Choose(2);
        settings->SetJpgFormatChecked(jpeg);
        settings->SetFramesPerStack(framesPerStack);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(6, 0);
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
    }

    // Offers `count` frames, frame i with every sample i + 1, each once the
    // one before is written.
    void OfferEachWhenWritten(int count)
    {
        for (int i = 0; i < count; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
            ASSERT_TRUE(Offer(f)) << i;
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i + 1; }, 30000)) << i;
        }
    }

    // Offers frame `index` (every sample index + 1), which the disk fails,
    // and waits for the capture's end: the frames before it are written, it
    // is the one failed, and one message (of those `messages` records) tells
    // it; returns that message.
    QString OfferTheFrameThatFails(int index, const QSignalSpy& messages)
    {
        SynthFrame f = MakeSynthFrame(quint32(index), quint16(index + 1), index);
        EXPECT_TRUE(Offer(f));
        EXPECT_TRUE(WaitFinished());
        EXPECT_EQ(manager->GetSavedCount(), index);
        EXPECT_EQ(manager->GetFailedCount(), 1);
        EXPECT_EQ(messages.size(), 1) << "reported once";
        return messages.isEmpty() ? QString() : messages.first().at(1).toString();
    }

    // A capture of 20 TIFF files through a write ring of two frames: frames
    // offered faster than files are made get refused for room.
    void SetTwentyFramesThroughATwoFrameRing()
    {
        Choose(2);
        settings->SetWriteBufferFrames(2);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(20, 0);
    }

    // A raw-sequence capture to disk of `frames` frames through a write ring
    // of `ring` nodes, its populator's and writer's steps reported to `steps`.
    void SetRawSequenceToDisk(int ring, int frames)
    {
        Choose(1);
        settings->SetWriteBufferFrames(ring);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(frames, 0);
        steps.Install(manager);
    }

    // Starts a capture of TIFF frames to memory by time (`seconds`) on the
    // clock `now`, its ring sized at the rate of a stream of a frame every
    // `everyMs` up to `untilMs` fed to `fed`.
    void StartMemoryCaptureByTime(FedFrameRate& fed, qint64 everyMs, qint64 untilMs, int seconds,
                                  std::atomic<qint64>& now)
    {
        fed.Stream(everyMs, untilMs);
        fed.RealClock();
        Choose(2);
        settings->SetRamSaveChecked(true);
        settings->SetTotalFrameChecked(false);
        settings->SetTotalTime({0, seconds, 0});
        manager->SetClock([&now] { return now.load(); });
        manager->FrameSave(false, false);
    }

    // Starts the capture with the populator held before its first look (and
    // the writer before its first write where `writerToo`): returns once the
    // populator waits there.
    bool StartWithThePopulatorHeld(bool writerToo)
    {
        steps.Hold(CaptureSteps::Step::PopulatorLooks);
        if (writerToo)
            steps.Hold(CaptureSteps::Step::WriterWrites);
        manager->FrameSave(false, false);
        return manager->IsSaving() &&
               QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::PopulatorLooks); }, 10000);
    }

    // Offers the frame until the capture takes it (bounded).
    bool Offer(SynthFrame& f, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] { return manager->ObtainingToSave(f.record, f.block.data(), int(f.block.size())) != nullptr; },
            timeoutMs);
    }

    // Offers frames 0 to count - 1 of one plain picture, each until the
    // capture takes it.
    ::testing::AssertionResult OfferFrames(int count)
    {
        SynthFrame f = MakeSynthFrame(0, 9, 0);
        for (int i = 0; i < count; ++i) {
            f.record.frameIndex = quint32(i);
            if (!Offer(f))
                return ::testing::AssertionFailure() << "frame " << i << " was not taken";
        }
        return ::testing::AssertionSuccess();
    }

    bool WaitFinished(int timeoutMs = 90000)
    {
        return QTest::qWaitFor([&] { return !manager->IsSaving() && manager->IsSaveFinished(); }, timeoutMs);
    }

    // The acquisition loop of the program in small: waits for processed
    // frames of the simulated camera and hands each to the capture.
    void StartFeeding()
    {
        feeding = true;
        {
            std::lock_guard<std::mutex> lock(takenGuard);
            taken.clear();
        }
        feeder = std::thread([this] {
            _tagHLCAM_FRAME frame{};
            frame.nFormat = HLCAM_FORMAT_PROCESSED;
            if (!camera->AllocBuffer(&frame) || !camera->StartCapture(0))
                return;
            while (feeding) {
                frame.nFormat = HLCAM_FORMAT_PROCESSED;
                if (!camera->WaitForFrame(&frame, 1000))
                    continue;
                HVCAM_FRAME record{};
                std::memcpy(&record, &frame, sizeof frame);
                if (manager->ObtainingToSave(record, frame.pBuffer, 0)) {
                    ++fed;
                    std::lock_guard<std::mutex> lock(takenGuard);
                    taken << qint64(frame.nFrameIndex);
                }
            }
            camera->StopCapture();
        });
    }
    QList<qint64> TakenIndices()
    {
        std::lock_guard<std::mutex> lock(takenGuard);
        return taken;
    }
    void StopFeeding()
    {
        feeding = false;
        if (feeder.joinable())
            feeder.join();
    }

    QStringList Files(const QString& pattern) const
    {
        return FilesBelow(folder.path(), pattern);
    }

    SimSdkOf<WriterCamera> sdk{"orvek880:256x192"};
    std::unique_ptr<WriterCamera> camera;
    QTemporaryDir folder;
    FileSaveManager* settings = nullptr;
    FrameSaveManager* manager = nullptr;
    std::atomic<int> freeMB{50000};
    SavingNotifications notes;
    std::thread feeder;
    std::atomic<bool> feeding{false};
    std::atomic<int> fed{0};
    std::mutex takenGuard;
    QList<qint64> taken;
    CaptureSteps steps;
};
