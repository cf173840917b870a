// Acquisition journeys: the live image, then captures of stills, sequences,
// time-lapse series and video through the capture buttons and the
// "Acquisition" page, each written file read back by an independent reader
// (tifffile, the numpy reader of raw sequences in readers/, ffprobe).
//
// Adding a journey: a TEST_F(AcquisitionJourneys, ...) that calls
// StartProgram with the simulated cameras it needs, then acts only through
// the widgets (JourneyFixture.h) and checks what the user gets. A journey of
// another area goes into that area's file (tests/<Area>Journeys.cpp, fixture
// class derived from Journey); a journey whose work runs on threads of its
// own is named in THREAD_TESTS of the CMakeLists.txt.
#include "JourneyFixture.h"

#include "FrameSaveManager.h"
#include "LiveView.h"
#include "ProfileEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <algorithm>
#include <QPushButton>
#include <QScopeGuard>

#include <csignal>

#include <sys/resource.h>

#include "MappedLibrary.h"

namespace {

class AcquisitionJourneys : public Journey
{
protected:
    // Clicks `start` (the capture button by default) and waits until the
    // capture has ended and written one more file matching `pattern`;
    // returns that file.
    QString CaptureOne(const QString& pattern, QAbstractButton* start = nullptr, int limitMs = 60000)
    {
        return CaptureInto(DefaultSaveFolder(), pattern, start, limitMs);
    }
    // The same for a capture into `folder`.
    QString CaptureInto(const QString& folder, const QString& pattern, QAbstractButton* start = nullptr,
                        int limitMs = 60000)
    {
        const QStringList before = FilesBelow(folder, pattern);
        Click(start ? start : CaptureButton());
        EXPECT_SOON(FilesBelow(folder, pattern).size() == before.size() + 1 &&
                        CaptureButton()->objectName() == "pushButtonCapture" && Window()->isEnabled(),
                    limitMs)
            << "no new " << pattern << " in " << FilesBelow(folder, "*");
        return FileAddedBelow(folder, pattern, before);
    }

    // A video of two seconds, as AVI, ending by itself (the Acquisition page).
    void ChooseTwoSecondsOfVideo()
    {
        ShowCameraPage("Acquisition");
        Click(Find<QRadioButton>("radioButtonTotalTime"));
        TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "2");
        Click(Find<QRadioButton>("radioButtonAVI"));
        SetTicked(Find<QCheckBox>("checkBoxAutoStop"), true);
    }
    // Records the video chosen so with the Record button and reads it back
    // with ffprobe: two seconds of the camera's frames at the camera's
    // rate, shown in the strip. With `cameraFps` given (the camera's rate),
    // the video plays at that rate, within 10 %.
    void RecordTwoSecondsOfVideo(double cameraFps = 0)
    {
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.avi");
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.avi").size() == before.size() + 1 &&
                        CaptureButton()->objectName() == "pushButtonCapture" && Window()->isEnabled(),
                    60000)
            << FilesBelow(DefaultSaveFolder(), "*");
        const QString video = FilesBelow(DefaultSaveFolder(), "*.avi").last();
        const ReaderResult probe =
            RunReader("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                  "stream=width,height,nb_read_frames,r_frame_rate", "-of",
                                  "default=noprint_wrappers=1", video});
        ASSERT_EQ(0, probe.exitCode) << probe.err;
        QMap<QString, QString> stream;
        for (const QString& line : probe.out.split('\n'))
            stream[line.section('=', 0, 0)] = line.section('=', 1);
        EXPECT_EQ("320", stream["width"]) << probe.out;
        EXPECT_EQ("240", stream["height"]) << probe.out;
        const double frames = stream["nb_read_frames"].toDouble();
        const QStringList rate = stream["r_frame_rate"].split('/');
        const double fps = rate.value(0).toDouble() / std::max(1.0, rate.value(1).toDouble());
        // Two seconds of the camera's frames, played at the rate measured:
        // never longer than recorded; fewer frames than the camera's rate
        // only where a loaded machine kept the writer behind.
        ASSERT_GT(fps, 0) << probe.out;
        EXPECT_GE(frames, cameraFps > 0 ? std::max(2.0, 0.8 * cameraFps) : 20.0) << probe.out;
        EXPECT_LE(frames / fps, 2.5) << frames << " frames at " << fps << " fps";
        if (cameraFps > 0)
            EXPECT_NEAR(cameraFps, fps, 0.1 * cameraFps) << "the play rate of " << video;
        EXPECT_SOON(StripFiles().contains(video), 10000);
    }
};

// What the numpy reader of raw sequences finds in `path`.
QJsonObject ReadHvr(const QString& path)
{
    const ReaderResult read =
        RunPython(QString("import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], run_name='__main__')"),
                  {QStringLiteral(VISTRAND_SOURCE_DIR "/app/Journeys/tests/readers/hvr_frames.py"), path});
    EXPECT_EQ(0, read.exitCode) << read.out << read.err;
    return QJsonDocument::fromJson(read.out.toUtf8()).object();
}

QList<double> Numbers(const QJsonValue& array)
{
    QList<double> numbers;
    for (const QJsonValue& value : array.toArray())
        numbers << value.toDouble();
    return numbers;
}

// The still's size and sample type as tifffile reads them: "WxH dtype".
QString TiffShape(const QString& path)
{
    const ReaderResult read = RunPython("import sys, tifffile\n"
                                              "a = tifffile.imread(sys.argv[1])\n"
                                              "print('%dx%d %s' % (a.shape[1], a.shape[0], a.dtype))",
                                              {path});
    EXPECT_EQ(0, read.exitCode) << read.err.toStdString();
    return read.out;
}

// The difference between the brightest and the darkest grey of `image`.
int GreySpread(const QImage& image)
{
    int low = 255;
    int high = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const int grey = qGray(image.pixel(x, y));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
    return high - low;
}

} // namespace

TEST_F(AcquisitionJourneys, LiveViewThenCapture)
{
    StartProgram("orvek880:640x480");
    // The camera's picture fills the live view.
    EXPECT_EQ(QSize(640, 480), LiveImageSize());
    const QImage shown = ShownLiveImage();
    EXPECT_GT(shown.width() * shown.height(), 10000) << "the live image is in sight";
    EXPECT_GT(GreySpread(shown), 20) << "the live image shows a picture, not a flat field";

    // A still at the camera's lowest depth, then one at its highest, chosen
    // in the "Depth" box of the Camera page; each still appears in the file
    // strip and reads back at the live frame's size and depth.
    ShowCameraPage("Camera");
    auto* depth = Find<QComboBox>("comboBoxDepth");
    ASSERT_TRUE(depth);
    ASSERT_GE(depth->count(), 2);
    for (const QString& choice : {depth->itemText(0), depth->itemText(depth->count() - 1)}) {
        SCOPED_TRACE(choice.toStdString());
        Choose(depth, choice);
        WaitForLiveImages(2);
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
        Click(CaptureButton());
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        const QString still = FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
        EXPECT_SOON(StripFiles().contains(still), 10000) << still << " not in " << StripFiles();
        const bool deep = !choice.startsWith("8");
        EXPECT_EQ(QString("640x480 %1").arg(deep ? "uint16" : "uint8"), TiffShape(still));
    }
    Screenshot("journey-live-view-then-capture");
}

TEST_F(AcquisitionJourneys, SequencesToRawAndMultiPageTiffAndATimeLapse)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Acquisition");
    auto* tif = Find<QCheckBox>("checkBoxTIF");
    auto* raw = Find<QCheckBox>("checkBoxHVR");
    SetTicked(raw, true);
    SetTicked(tif, false);
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "50");
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "50");

    // 50 frames into one raw sequence: all there, one after the other.
    const QString sequenceFile = CaptureOne("*.hvr");
    QJsonObject sequence = ReadHvr(sequenceFile);
    EXPECT_EQ(50, sequence["frames"].toInt()) << sequenceFile;
    EXPECT_EQ(QJsonArray({"320x240"}), sequence["sizes"].toArray());
    EXPECT_EQ(QJsonArray({2}), sequence["sampleBytes"].toArray());
    const QList<double> indices = Numbers(sequence["indices"]);
    for (int i = 1; i < indices.size(); ++i)
        EXPECT_EQ(indices[i - 1] + 1, indices[i]) << "frame " << i << " of " << sequenceFile;
    EXPECT_TRUE(sequence["pixelsDiffer"].toBool()) << "the frames are the camera's, not one copied";
    EXPECT_TRUE(CameraLog().filter("Lost frame").isEmpty()) << CameraLog();
    EXPECT_TRUE(CameraLog().filter("not written").isEmpty()) << CameraLog();
    EXPECT_SOON(StripFiles().contains(sequenceFile), 10000) << StripFiles();

    // The same as a multi-page TIFF.
    SetTicked(tif, true);
    SetTicked(raw, false);
    const QString pages = CaptureOne("*.tif");
    const ReaderResult read = RunPython("import sys, tifffile\n"
                                        "with tifffile.TiffFile(sys.argv[1]) as t:\n"
                                        "    s = set('%dx%d %s' % (p.shape[1], p.shape[0], p.dtype) for p in t.pages)\n"
                                        "    print(len(t.pages), ' '.join(sorted(s)))",
                                        {pages});
    EXPECT_EQ(0, read.exitCode) << read.err;
    EXPECT_EQ("50 320x240 uint16", read.out) << pages;
    EXPECT_TRUE(CameraLog().filter("Lost frame").isEmpty()) << CameraLog();

    // A time-lapse into a raw sequence: three frames a second apart.
    SetTicked(raw, true);
    SetTicked(tif, false);
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "3");
    TypeInto(Find<QSpinBox>("spinBoxIntervalTimeSecond"), "1");
    const QString lapse = CaptureOne("*.hvr", Find<QPushButton>("pushButtonCaptureAsFrames"));
    sequence = ReadHvr(lapse);
    EXPECT_EQ(3, sequence["frames"].toInt()) << lapse;
    const QList<double> stamps = Numbers(sequence["timeStamps"]);
    ASSERT_EQ(3, stamps.size());
    for (int i = 1; i < 3; ++i)
        EXPECT_NEAR(1000.0, stamps[i] - stamps[i - 1], 250.0)
            << "time stamps " << stamps[0] << ", " << stamps[1] << ", " << stamps[2] << " ms";
}

// A time-lapse of five single frames two seconds apart, held in memory and
// written at its end: each frame's files are named after the moment the
// frame was taken, so that the names show the series' spacing, and each
// file reads back as one whole frame.
TEST_F(AcquisitionJourneys, ATimeLapseOfSingleFramesIsNamedAfterTheMomentsOfItsFrames)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Acquisition");
    SetTicked(Find<QCheckBox>("checkBoxHVR"), true);
    SetTicked(Find<QCheckBox>("checkBoxTIF"), true);
    Click(Find<QRadioButton>("radioButtonRAM"));
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "1");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "5");
    TypeInto(Find<QSpinBox>("spinBoxIntervalTimeSecond"), "2");
    WaitForLiveImages(2);

    Click(Find<QPushButton>("pushButtonCaptureAsFrames"));
    EXPECT_SOON(FilesBelow(DefaultSaveFolder(), "*.hvr").size() == 5 &&
                    FilesBelow(DefaultSaveFolder(), "*.tif").size() == 5 &&
                    FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled(),
                60000)
        << FilesBelow(DefaultSaveFolder(), "*");
    const QStringList files =
        FilesBelow(DefaultSaveFolder(), "*.tif") + FilesBelow(DefaultSaveFolder(), "*.hvr");
    ASSERT_EQ(10, files.size()) << files;

    // Each file read by an independent reader; the times in the names (the
    // default name format, year to millisecond) of each kind, one after the
    // other, as milliseconds from the first.
    const ReaderResult read = RunPython(
        "import datetime, json, os, re, subprocess, sys, tifffile\n"
        "times = {'.tif': [], '.hvr': []}\n"
        "for path in sys.argv[2:]:\n"
        "    base, kind = os.path.splitext(path)\n"
        "    if kind == '.tif':\n"
        "        shape = tifffile.imread(path).shape\n"
        "        assert shape == (240, 320), shape\n"
        "    else:\n"
        "        out = json.loads(subprocess.run([sys.executable, sys.argv[1], path], capture_output=True,\n"
        "                                        text=True).stdout)\n"
        "        assert out['frames'] == 1, out\n"
        "    stamp = re.findall(r'\\d{17}', os.path.basename(base))[-1]\n"
        "    times[kind].append(datetime.datetime.strptime(stamp[:14], '%Y%m%d%H%M%S')\n"
        "                       + datetime.timedelta(milliseconds=int(stamp[14:])))\n"
        "for kind in ('.tif', '.hvr'):\n"
        "    t = sorted(times[kind])\n"
        "    print(' '.join(str(round((x - t[0]).total_seconds() * 1000)) for x in t))\n",
        QStringList{QStringLiteral(VISTRAND_SOURCE_DIR "/app/Journeys/tests/readers/hvr_frames.py")} + files);
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QStringList kinds = read.out.split('\n');
    ASSERT_EQ(2, kinds.size()) << read.out;
    EXPECT_EQ(kinds[0], kinds[1]) << "a frame's TIFF and raw file have one name";
    const QStringList offsets = kinds[0].split(' ');
    ASSERT_EQ(5, offsets.size()) << read.out;
    for (int i = 1; i < offsets.size(); ++i)
        EXPECT_NEAR(2000.0, offsets[i].toDouble() - offsets[i - 1].toDouble(), 500.0)
            << "milliseconds from the first frame's name: " << read.out;
}

TEST_F(AcquisitionJourneys, ASequenceAtTheCamerasFullRateReachesTheDiskWhole)
{
    // Under ThreadSanitizer every frame is many times slower to move: fewer
    // frames there, the same path.
    const int total = UnderThreadSanitizer() ? 40 : 200;
    cameraAtTopRate = true;
    StartProgram("orvek880:1024x1024");
    // The shortest exposure: the camera runs at its top rate.
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    TypeInto(Find<QSpinBox>("spinBoxMillisecond", exposure), "1");

    // The frames written to disk as they come, into one raw sequence.
    ShowCameraPage("Acquisition");
    SetTicked(Find<QCheckBox>("checkBoxHVR"), true);
    SetTicked(Find<QCheckBox>("checkBoxTIF"), false);
    Click(Find<QRadioButton>("radioButtonDisk"));
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "1000");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), QString::number(total));
    WaitForLiveImages(3);
    // While the live view runs, the memory of a capture to disk is made
    // ready for it on the processors' spare time, as the settings now ask
    // (its write ring is sized from the free memory): once it is, every
    // frame is copied into a block already in memory (a block met fresh at
    // the camera's rate costs its page faults in the acquisition loop, and
    // frames). A machine busy with other work may leave part of it to the
    // capture.
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    const bool ready = QTest::qWaitFor([&] { return capture->IsRingReady(); }, 120000);
    ASSERT_GT(capture->GetReadyBlockCount(), 4) << "the live view keeps the capture's memory ready";

    const int tiles = StripFiles().size();
    Click(Find<QPushButton>("pushButtonCaptureImage"));
    // The progress panel over the live view counts the frames written (and
    // would show those dropped for want of room); its lines are read while
    // it is up.
    QWidget* panel = Window()->findChild<QWidget*>("AcquireProgressUI");
    ASSERT_TRUE(panel);
    ASSERT_SOON(panel->isVisible(), 20000) << "the progress panel shows while the capture runs";
    auto* framesLine = panel->findChild<QLabel*>("labelFrames");
    auto* secondLine = panel->findChild<QLabel*>("labelTime");
    ASSERT_TRUE(framesLine && secondLine);
    QStringList seen;
    const auto watch = [&] {
        if (panel->isVisible())
            for (const QString& line : {framesLine->text(), secondLine->text()})
                if (!line.isEmpty() && !seen.contains(line))
                    seen << line;
    };
    ASSERT_SOON((watch(), StripFiles().size() == tiles + 1), 240000) << "the capture ends in the file strip";
    EXPECT_SOON((watch(), panel->isHidden()), 10000);
    EXPECT_TRUE(seen.contains(QString("To Disk : %1 / %1").arg(total))) << seen;
    for (const QString& line : seen)
        EXPECT_FALSE(line.startsWith("Dropped")) << seen;
    EXPECT_TRUE(CameraLog().filter("Lost frame").isEmpty()) << CameraLog();
    if (ready)
        EXPECT_EQ(0, capture->GetColdHandOverCount()) << "frames copied into blocks not yet in memory";

    // Every frame of the camera, in order, in the one file the strip shows,
    // as the numpy reader of raw sequences finds it.
    const QString sequenceFile = StripFiles().value(0);
    ASSERT_TRUE(sequenceFile.endsWith(".hvr")) << StripFiles();
    EXPECT_EQ(QStringList{sequenceFile}, FilesBelow(DefaultSaveFolder(), "*.hvr"));
    const QJsonObject sequence = ReadHvr(sequenceFile);
    EXPECT_EQ(total, sequence["frames"].toInt()) << "every frame whole";
    EXPECT_EQ(QJsonArray({"1024x1024"}), sequence["sizes"].toArray());
    const QList<double> indices = Numbers(sequence["indices"]);
    const QList<double> stamps = Numbers(sequence["timeStamps"]);
    ASSERT_EQ(total, indices.size());
    ASSERT_EQ(total, stamps.size());
    for (int i = 0; i < total; ++i) {
        EXPECT_EQ(i, indices[i]) << "frame " << i << " is the camera's frame " << indices[i];
        if (i > 0)
            EXPECT_GT(stamps[i], stamps[i - 1]) << "frame " << i;
    }
    EXPECT_TRUE(sequence["pixelsDiffer"].toBool()) << "the frames are the camera's, not one copied";
    Screenshot("journey-sequence-at-full-rate");
}

// A capture of 1000 TIFF frames to a save disk with 520 MB free (room for
// 20 MB beyond the 500 MB kept free): the frame count box shows what fits,
// the capture says as it starts how many of the frames asked for it takes
// and why, and the frames it writes fit into that room. (Each frame was
// counted at the room of a three-channel block, 450 KB, where its TIFF file
// takes 150 KB: the box cut the count to a third of what fits, and the
// capture said nothing.)
TEST_F(AcquisitionJourneys, ACaptureLargerThanTheSaveDiskTakesWhatFitsAndSaysSo)
{
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 520; });
    const auto realDisk = qScopeGuard([] { ProfileEnvironment::SetDiskFreeQuery({}); });
    StartProgram("orvek880:320x240");
    ShowCameraPage("Acquisition");
    SetTicked(Find<QCheckBox>("checkBoxTIF"), true);
    SetTicked(Find<QCheckBox>("checkBoxHVR"), false);
    Click(Find<QRadioButton>("radioButtonDisk"));
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "1");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    auto* count = Find<QSpinBox>("spinBoxTotalFrame");
    TypeInto(count, "1000");
    const int fits = count->value();
    const double room = 20.0 * 1024 * 1024;
    const double tiff = 320 * 240 * 2; // a frame's samples
    EXPECT_LT(fits * tiff, room);
    EXPECT_GT(fits, 0.8 * room / tiff) << "the frames that fit into 20 MB";
    WaitForLiveImages(2);

    const int tiles = StripFiles().size();
    Click(CaptureButton());
    const QString told = QString("Only %1 of the 1000 frames asked for are taken: no more fit onto the save disk.").arg(fits);
    const auto noticeShown = [&told] {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QLabel* label : top->findChildren<QLabel*>())
                if (top->isVisible() && label->text() == told)
                    return true;
        return false;
    };
    EXPECT_SOON(noticeShown(), 10000) << told;
    EXPECT_SOON(CameraLog().filter(told).size() == 1, 10000) << CameraLog();
    ASSERT_SOON(StripFiles().size() == tiles + 1 && CaptureButton()->objectName() == "pushButtonCapture" &&
                    Window()->isEnabled(),
                120000)
        << "the capture ends in the file strip";
    const QStringList written = FilesBelow(DefaultSaveFolder(), "*.tif");
    ASSERT_EQ(fits, written.size());
    qint64 bytes = 0;
    for (const QString& file : written)
        bytes += QFileInfo(file).size();
    EXPECT_LE(bytes, room) << written.size() << " files";
    const ReaderResult read = RunPython("import sys, tifffile\n"
                                        "print(' '.join(sorted(set('%dx%d %s' % (a.shape[1], a.shape[0], a.dtype)\n"
                                        "    for a in (tifffile.imread(p) for p in sys.argv[1:])))))",
                                        written);
    EXPECT_EQ(0, read.exitCode) << read.err;
    EXPECT_EQ("320x240 uint16", read.out);
}

TEST_F(AcquisitionJourneys, TwoSecondsOfVideo)
{
    StartProgram("orvek880:320x240");
    // The codec libraries load while the program starts, on a thread of
    // their own: the first record does not wait for them on the GUI thread.
    EXPECT_SOON(IsLibraryMapped("libopencv_videoio"), 60000) << "the codec module is loaded before any record";
    ChooseTwoSecondsOfVideo();
    RecordTwoSecondsOfVideo();
}

// Two seconds of video onto a disk that stops taking the file part way (a
// file-size limit of 2 MB, as a FAT32 stick's at 4 GiB): the record stops
// with the message of the image captures, which names the video and the
// frames it keeps; the camera log says the same and not that the
// acquisition finished; the video plays its whole frames, its header
// counting them. (The failure went unsaid and the cut file was retimed.)
TEST_F(AcquisitionJourneys, TwoSecondsOfVideoOntoADiskThatStopsTakingItEndWithTheMessage)
{
    StartProgram("orvek880:320x240");
    ChooseTwoSecondsOfVideo();
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &limit));
    const rlim_t before = limit.rlim_cur;
    const auto lift = [&] {
        limit.rlim_cur = before;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto restore = qScopeGuard(lift);
    limit.rlim_cur = 2 << 20;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limit));
    auto said = std::make_shared<QStringList>();
    auto shown = AnswerNextDialog(
        [said](QDialog* box) {
            for (auto* label : box->findChildren<QLabel*>())
                *said << label->text();
        },
        0, 60000);
    Click(Find<QPushButton>("pushButtonVideoRecord"));
    ASSERT_SOON(!shown->isEmpty(), 60000) << "no message";
    ASSERT_SOON(CaptureButton()->objectName() == "pushButtonCapture" && Window()->isEnabled(), 30000);
    lift(); // for the readers
    const QStringList videos = FilesBelow(DefaultSaveFolder(), "*.avi");
    ASSERT_EQ(1, videos.size());
    const QString name = QFileInfo(videos.first()).fileName();
    const QString message = said->join('\n');
    EXPECT_TRUE(message.contains("Could not write \"" + name + "\"; the capture has stopped.")) << message;
    const QString keptLine = "Frames kept in \"" + name + "\": ";
    ASSERT_TRUE(message.contains(keptLine)) << message;
    const int kept = message.section(keptLine, 1).section('\n', 0, 0).toInt();
    EXPECT_GT(kept, 5) << message;
    const ReaderResult probe =
        RunReader("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_frames,nb_read_frames", "-of", "default=noprint_wrappers=1", videos.first()});
    EXPECT_EQ(0, probe.exitCode) << probe.err;
    EXPECT_EQ(QString("nb_frames=%1\nnb_read_frames=%1").arg(kept), probe.out.trimmed()) << probe.err;
    EXPECT_TRUE(probe.err.trimmed().isEmpty()) << probe.err;
    ShowBottomTab("Camera Log");
    const QString log = CameraLog().join('\n');
    EXPECT_TRUE(log.contains("Could not write \"" + name + "\"")) << log;
    EXPECT_TRUE(log.contains(keptLine + QString::number(kept))) << log;
    EXPECT_FALSE(log.contains("Acquisition finished.")) << log;
}

// The same video recorded as soon as the live image is back after ten
// seconds in the file view (the live view stopped, then started again): it
// holds the camera's frames of two seconds and plays at the camera's rate.
// (The first frame of the new stream used to close the rate's window left
// open at the stop, counting the pause: about 1 frame per second, which
// sized the video to 2 frames and played them at that rate.)
TEST_F(AcquisitionJourneys, TwoSecondsOfVideoRightAfterTheLiveViewStartsAgain)
{
    StartProgram("orvek880:320x240");
    ChooseTwoSecondsOfVideo();
    WaitForLiveImages(30);
    ShowBottomTab("File Preview");
    Click(Find<QPushButton>("pushButtonShowFileDirTreeView"));
    QTest::qWait(10000);
    Click(Find<QPushButton>("pushButtonReturn"));
    ASSERT_SOON(LiveView() && LiveView()->isVisible(), 10000) << "back in the camera view";
    WaitForLiveImages(2);
    RecordTwoSecondsOfVideo();
}

// Two seconds of video recorded as soon as the live image of a slower
// camera is there after a switch from a faster one (an exposure of 500 ms
// gives the first camera 2 frames a second; the second runs at 25): the
// video plays at the slower camera's rate. (The rate of the camera before
// stayed until three frames of the new one had come, a second at 2 frames
// a second: the video played at 25 frames a second, 12 times too fast.)
TEST_F(AcquisitionJourneys, TwoSecondsOfVideoRightAfterASwitchToASlowerCamera)
{
    StartProgram("orvek880:320x240,vantor8:640x480");
    ChooseTwoSecondsOfVideo();
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    TypeInto(Find<QSpinBox>("spinBoxMillisecond", exposure), "500");
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString slower = cameras->itemText(0);
    Choose(cameras, cameras->itemText(1));
    ExpectLive({640, 480});
    WaitForLiveImages(30); // more than a second at 25 frames a second: its rate is measured
    ShowCameraPage("Acquisition");
    Choose(cameras, slower);
    ASSERT_SOON(LiveImageSize() == QSize(320, 240) && Window()->isEnabled(), 60000);
    RecordTwoSecondsOfVideo(2.0);
}

// Two seconds of video recorded with the live view stopped, at a frame rate
// of 10 frames a second set and an exposure of 1 ms: the live view starts
// for the record, and the video plays at the camera's 10 frames a second.
// (The new stream had no rate yet when the record took it, and the rate of
// the exposure was taken: the video played at 1000 frames a second, 100
// times too fast.)
TEST_F(AcquisitionJourneys, TwoSecondsOfVideoAtTheFrameRateSetRecordedFromAStoppedLiveView)
{
    StartProgram("orvek880:320x240");
    ChooseTwoSecondsOfVideo();
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    TypeInto(Find<QSpinBox>("spinBoxMillisecond", exposure), "1");
    TypeInto(Find<QLineEdit>("lineEditFrameRate", exposure), "10");
    WaitForLiveImages(2);
    Click(Find<QPushButton>("pushButtonPreviewChecked")); // the camera bar's live button, while live
    ASSERT_SOON(!::LiveView::GetInstance()->IsPreviewRunning() && Window()->isEnabled(), 20000);
    ShowCameraPage("Acquisition");
    RecordTwoSecondsOfVideo(10.0);
}

// The physics area chosen in "Config" while the program runs, then a
// capture folder chosen through "..." on the Acquisition page and a still
// captured into it; the program closed. At the next start (in the physics
// area still) the page shows that folder and the next still goes there:
// the choice is kept with the area in which it was made (it used to be
// kept with the area of the start before, and the next start was back at
// the default folder).
TEST_F(AcquisitionJourneys, ACaptureFolderChosenAfterChangingTheUseAreaIsKeptAtTheNextStart)
{
    StartProgram("orvek880:320x240");
    ChooseUseArea("radioButtonPhysics");
    const QString chosen = QDir::home().filePath("captures/cells");
    ASSERT_TRUE(QDir().mkpath(chosen));
    ShowCameraPage("Acquisition");
    SetTicked(Find<QCheckBox>("checkBoxTIF"), true);
    auto answered = AnswerNextFileDialog(chosen);
    Click(Find<QPushButton>("pushButtonBrowse"));
    ASSERT_SOON(!answered->isEmpty(), 20000) << "\"...\" showed no folder dialog";
    auto* path = Find<QLineEdit>("lineEditPath");
    ASSERT_TRUE(path);
    ASSERT_SOON(path->text() == chosen, 10000) << path->text();
    Screenshot("journey-capture-folder-chosen");
    const QString still = CaptureInto(chosen, "*.tif");
    ASSERT_FALSE(still.isEmpty());
    EXPECT_TRUE(TiffShape(still).startsWith("320x240 ")) << TiffShape(still);
    EndProgram();

    const ReaderResult next =
        NextStart(QStringLiteral("AcquisitionJourneys.NextStartCapturesIntoTheFolderChosenBefore"),
                  {QStringLiteral("VISTRAND_JOURNEY_CAPTURE_FOLDER=") + chosen});
    EXPECT_EQ(0, next.exitCode) << next.err;
    EXPECT_TRUE(next.out.contains("[       OK ] AcquisitionJourneys.NextStartCapturesIntoTheFolderChosenBefore"))
        << "the next start ran and captured into " << chosen;
    EXPECT_EQ(2, FilesBelow(chosen, "*.tif").size()) << FilesBelow(QDir::homePath(), "*.tif");
    EXPECT_TRUE(FilesBelow(DefaultSaveFolder(), "*.tif").isEmpty()) << FilesBelow(DefaultSaveFolder(), "*.tif");
}

// The start after the journey above (VISTRAND_JOURNEY_CAPTURE_FOLDER: the
// folder chosen there): the Acquisition page shows that folder, and a still
// captured goes into it. Run on its own it has nothing to continue.
TEST_F(AcquisitionJourneys, NextStartCapturesIntoTheFolderChosenBefore)
{
    const QString chosen = qEnvironmentVariable("VISTRAND_JOURNEY_CAPTURE_FOLDER");
    if (chosen.isEmpty())
        GTEST_SKIP() << "run by the capture folder journey as its next start";
    StartProgramAgain("orvek880:320x240");
    ShowCameraPage("Acquisition");
    EXPECT_EQ(chosen, Find<QLineEdit>("lineEditPath")->text());
    const QString still = CaptureInto(chosen, "*.tif");
    EXPECT_FALSE(still.isEmpty()) << "the still went to " << FilesBelow(DefaultSaveFolder(), "*.tif");
}
