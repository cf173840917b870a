// Every control that starts or stops a save, beside each other on one
// simulated camera (the capture, record and time-lapse parts of the
// acquisition pane, the camera bar's Capture, the spectrum Save and the
// photon counting Superposition), after a save whose finishing step opens a
// message: the report of the save's end comes queued and is read inside
// that message's event loop.
#include "camera/ImageCaptureUI.h"
#include "camera/TimeLapseUI.h"
#include "camera/VideoRecordUI.h"
#include "CapturePreviewUI.h"

#include "AcquirePaneFixture.h"
#include "HLCam.h"
#include "Orvek880DeviceCore.h"
#include "PanelDeck.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

class SaveEndPanes : public AcquirePaneFixture<Probe<Orvek880DeviceCore>>
{
protected:
    SaveEndPanes() : AcquirePaneFixture("orvek880:256x256") {}

    void SetUp() override
    {
        AcquirePaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        Files()->SetIntervalTime({0, 0, 100}); // the time-lapse buttons need one
        // The recorder's codec libraries are loaded before the saves: the
        // first record of a process loads them at its start, which on a
        // loaded machine takes seconds while the stream started for the save
        // goes on, so that a frame could come within a total time shorter
        // than the exposure.
        QTemporaryDir warmUp;
        QByteArray warmUpPath = QFile::encodeName(warmUp.filePath("warm-up.avi"));
        ASSERT_TRUE(camera->StartRecord(10.0, int(HLCAM_CODEC_RAW), warmUpPath.data()));
        ASSERT_TRUE(camera->StopRecord());
        capture = std::make_unique<ImageCaptureUI>();
        video = std::make_unique<VideoRecordUI>();
        timeLapse = std::make_unique<TimeLapseUI>();
        bar = std::make_unique<CapturePreviewUI>();
        spectrumSave.reset(PanelDeck::GetSpectrumSaveUI(nullptr));
        photons.reset(PanelDeck::GetPhotonCountingUI(nullptr));
        for (QWidget* pane : Panes())
            pane->show();
        capture->UpdateUI();
        video->slotUpdateUI();
        timeLapse->UpdateUI();
        // Renamed with its state: found once.
        barCapture = Child<QPushButton>(bar.get(), "pushButtonCapture");
    }
    void TearDown() override
    {
        photons.reset();
        spectrumSave.reset();
        bar.reset();
        timeLapse.reset();
        video.reset();
        capture.reset();
        AcquirePaneFixture::TearDown();
    }

    std::vector<QWidget*> Panes() const
    {
        return {capture.get(), video.get(), timeLapse.get(), bar.get(), spectrumSave.get(), photons.get()};
    }

    // The controls that show a save under way, named; empty when every
    // control shows none.
    QStringList ControlsShowingASave() const
    {
        QStringList saving;
        const auto note = [&saving](bool busy, const char* what) {
            if (busy)
                saving << what;
        };
        auto* captureButton = Child<QPushButton>(capture.get(), "pushButtonCaptureImage");
        note(captureButton->text() != "Capture" || captureButton->isChecked(), "Capture reads Stop");
        note(!Child<QWidget>(capture.get(), "widget")->isEnabled(), "the capture's formats are off");
        auto* record = Child<QPushButton>(video.get(), "pushButtonVideoRecord");
        note(record->text() != "Record" || record->isChecked() || !record->isEnabled(), "Record reads Stop or is off");
        note(!Child<QWidget>(video.get(), "widget")->isEnabled(), "the video formats are off");
        auto* frames = Child<QPushButton>(timeLapse.get(), "pushButtonCaptureAsFrames");
        note(frames->text() != "Capture as Frames" || frames->isChecked(), "Capture as Frames reads Stop");
        auto* asVideo = Child<QPushButton>(timeLapse.get(), "pushButtonCaptureAsVideo");
        note(asVideo->text() != "Record as Video" || asVideo->isChecked(), "Record as Video reads Stop");
        note(!Child<QWidget>(timeLapse.get(), "frame")->isEnabled(), "the interval is off");
        note(barCapture->isChecked() || barCapture->objectName() != "pushButtonCapture",
             "the camera bar's Capture is checked");
        note(!Child<QPushButton>(spectrumSave.get(), "pushButtonSave")->isEnabled(), "the spectrum Save is off");
        note(!Child<QPushButton>(photons.get(), "pushButtonSuperposition")->isEnabled(), "Superposition is off");
        return saving;
    }

    // The start button of each kind of save.
    struct Kind
    {
        const char* name;
        std::function<QPushButton*(SaveEndPanes*)> button;
    };
    static std::vector<Kind> Kinds()
    {
        return {
            {"capture", [](SaveEndPanes* t) { return Child<QPushButton>(t->capture.get(), "pushButtonCaptureImage"); }},
            {"record", [](SaveEndPanes* t) { return Child<QPushButton>(t->video.get(), "pushButtonVideoRecord"); }},
            {"time-lapse frames",
             [](SaveEndPanes* t) { return Child<QPushButton>(t->timeLapse.get(), "pushButtonCaptureAsFrames"); }},
            {"time-lapse video",
             [](SaveEndPanes* t) { return Child<QPushButton>(t->timeLapse.get(), "pushButtonCaptureAsVideo"); }},
        };
    }

    // Clicks `start`; the next message shown is closed once every report
    // posted before it has been delivered (inside its event loop), and its
    // texts are returned when the save has finished.
    QString SaveAnsweringItsMessage(QPushButton* start)
    {
        auto texts = std::make_shared<QStringList>();
        const auto answered = AnswerNextModal(
            [texts](QWidget* modal) {
                QCoreApplication::sendPostedEvents();
                for (QLabel* label : modal->findChildren<QLabel*>())
                    *texts << label->text();
                modal->close();
            },
            60000);
        start->click();
        EXPECT_FALSE(Saver()->IsSaveFinished()) << "the save did not start";
        EXPECT_SOON(SaveDone() && *answered, 60000);
        QCoreApplication::processEvents();
        return texts->join('\n');
    }

    std::unique_ptr<ImageCaptureUI> capture;
    std::unique_ptr<VideoRecordUI> video;
    std::unique_ptr<TimeLapseUI> timeLapse;
    std::unique_ptr<CapturePreviewUI> bar;
    std::unique_ptr<QWidget> spectrumSave;
    std::unique_ptr<QWidget> photons;
    QPushButton* barCapture = nullptr;
};

// The end of a save by time that took no frame (the camera's exposure is
// longer than the total time) was reported before the save counted as
// finished, and the message about it let the panes read that report: each
// stayed on "saving" for good, and its Stop started the next save.
TEST_F(SaveEndPanes, EveryControlShowsNoSaveAfterTheMessageOfATotalTimeShorterThanTheExposure)
{
    camera->maxExposure = 5000;
    camera->SetExposureTime(2000);
    ASSERT_DOUBLE_EQ(2000, camera->GetExposureTime());
    Files()->SetTotalFrameChecked(false);
    Files()->SetTotalTime({0, 1, 0});
    Files()->SetAutoStopChecked(true);
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const QString shown = SaveAnsweringItsMessage(kind.button(this));
        EXPECT_TRUE(shown.contains("Please set the total time to be greater than the exposure time."))
            << shown.toStdString();
        EXPECT_EQ(QStringList(), ControlsShowingASave());
        EXPECT_TRUE(Written().isEmpty()) << Written().join(", ").toStdString();
    }
}

// The message comes after the save has finished: when it opens, the count
// the panes show is the last one, of the frames written (not the frames a
// capture to memory had taken at the last tick); a capture started while it
// is open runs whole with the settings it started with, also when they are
// changed while it runs, and nothing of the finished save's end touches it.
TEST_F(SaveEndPanes, ACaptureStartedWhileTheMessageIsOpenWritesAllItsFramesAndEndsIdle)
{
    camera->maxExposure = 5000;
    camera->SetExposureTime(2000);
    Files()->SetRamSaveChecked(true);
    Files()->SetTotalFrameChecked(false);
    Files()->SetTotalTime({0, 1, 0});
    // The count the panes show: the last of the two counts sent.
    auto shown = std::make_shared<QString>();
    QObject counts; // the connections' life
    QObject::connect(Saver(), &FrameSaveManager::signalUpdateSaveNumber, &counts,
                     [shown](int frames) { *shown = QString("written %1").arg(frames); });
    QObject::connect(Saver(), &FrameSaveManager::signalUpdateRAMSaveFrames, &counts,
                     [shown](int frames) { *shown = QString("in memory %1").arg(frames); });
    QPushButton* start = Child<QPushButton>(capture.get(), "pushButtonCaptureImage");
    auto startedInside = std::make_shared<bool>(false);
    auto shownAtTheMessage = std::make_shared<QString>();
    const auto answered = AnswerNextModal(
        [this, start, startedInside, shown, shownAtTheMessage](QWidget* modal) {
            QCoreApplication::sendPostedEvents();
            *shownAtTheMessage = *shown;
            camera->SetExposureTime(100);
            Files()->SetRamSaveChecked(false);
            Files()->SetTotalFrameChecked(true);
            Files()->SetTotalFrame(3, 0);
            start->click();
            *startedInside = Saver()->IsSaving();
            // Settings changed while it runs, before the message closes.
            Files()->SetTotalFrame(7, 0);
            Files()->SetTifFormatChecked(false);
            Files()->SetPngFormatChecked(true);
            modal->close();
        },
        60000);
    start->click();
    ASSERT_SOON(*answered, 60000);
    EXPECT_EQ("written 0", *shownAtTheMessage);
    EXPECT_TRUE(*startedInside) << "the click was refused";
    EXPECT_SOON(SaveDone(), 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(3, Written("*.tif").size()) << Written().join(", ").toStdString();
    EXPECT_EQ(0, Written("*.png").size()) << Written().join(", ").toStdString();
    EXPECT_EQ(3, Saver()->GetSavedCount());
    EXPECT_EQ(QStringList(), ControlsShowingASave());
}

// The same with the strip's warning about a first file that cannot be read
// back for its tile (every file of the save is spoilt as its thread ends).
TEST_F(SaveEndPanes, EveryControlShowsNoSaveAfterTheWarningAboutAFileTheStripCannotRead)
{
    camera->SetExposureTime(10);
    Files()->SetTotalFrameChecked(true);
    Files()->SetTotalFrame(2, 0);
    Files()->SetAutoStopChecked(true);
    const QString root = folder.path();
    QObject spoiler; // the connection's life
    QObject::connect(
        Saver(), &QThread::finished, &spoiler,
        [root] {
            QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write("not an image");
            }
        },
        Qt::DirectConnection);
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const QString shown = SaveAnsweringItsMessage(kind.button(this));
        EXPECT_TRUE(shown.contains("Image open failed.")) << shown.toStdString();
        EXPECT_EQ(QStringList(), ControlsShowingASave());
    }
}

} // namespace
