// Camera journeys: switching between two simulated cameras from the menu
// bar's camera list and from the Device dialog, and a camera unplugged and
// plugged back while the program runs (the simulated SDK's plug calls stand
// for the cable), each checked by the live view's frame size, frames
// arriving and the camera panes being usable exactly while a camera is
// there; a capture and a record whose camera goes, a capture and records
// during which another camera is double-clicked in the Device dialog, and a
// GigE Vision camera of our own that stops answering during a capture and
// comes back; the panes and the live colours following the camera
// switched to, each camera keeping its own region of interest; the cooled
// camera's temperature as the temperature pane shows it; the program closed
// while the cameras are opened again.
//
// Adding a journey: see AcquisitionJourneys.cpp. These journeys run the
// coordinator's camera thread and the hot-plug watching and are named in
// THREAD_TESTS.
#include "JourneyFixture.h"

#include "CameraUI.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "HLCam.h"
#include "HVControlInterface.h"
#include "HotPlugManager.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShellFrame.h"
#include "StreamingCamera.h"
#include "TreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class CameraJourneys : public Journey
{
protected:
    // The camera setting panes that are enabled.
    QStringList EnabledPanes() const
    {
        QStringList enabled;
        for (const char* name : {"Exposure Control", "ROI", "Binning", "User Parameters Group"})
            if (DockShell* pane = Pane(name); pane && pane->isEnabled())
                enabled << name;
        return enabled;
    }

    // The titles of the panes that the camera side panel's page shows.
    QStringList ShownPanes(const QString& page)
    {
        ShowCameraPage(page);
        QCoreApplication::processEvents();
        QStringList shown;
        for (HVControlInterface* plugin : ShellFrame::GetInstance()->GetCameraUI()->Plugins())
            if (plugin->GetInfo().location != 1 && plugin->GetWidget() && plugin->GetWidget()->isVisible())
                shown << plugin->GetInfo().name;
        return shown;
    }

    // With VISTRAND_SCREENSHOT_DIR set, the main window as NAME-WIDTH.png on
    // the screens users have.
    void ScreenshotsAtUserSizes(const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("VISTRAND_SCREENSHOT_DIR"))
            return;
        for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
            Window()->showNormal();
            Window()->setGeometry(QRect(QPoint(0, 0), size));
            QTest::qWait(1500);
            Screenshot(name + "-" + QString::number(size.width()));
        }
    }

    // Switches to the camera listed as `name` the way a user does it in the
    // Device dialog: a double click on its entry, then Close. Whether the
    // dialog's tree could be used goes to `treeEnabled`.
    void SwitchInDeviceDialog(const QString& name, bool* treeEnabled = nullptr)
    {
        auto seen = AnswerNextDialog([&](QDialog* dialog) {
            auto* tree = dialog->findChild<TreeView*>("treeView");
            ASSERT_TRUE(tree);
            if (treeEnabled)
                *treeEnabled = tree->isEnabled();
            auto* model = qobject_cast<QStandardItemModel*>(tree->model());
            ASSERT_TRUE(model);
            const QList<QStandardItem*> found = model->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(1, found.size()) << "the dialog lists " << name;
            const QModelIndex entry = found.first()->index();
            tree->scrollTo(entry);
            // A double click: the first click takes the entry, the second
            // opens it.
            const QPoint at = tree->visualRect(entry).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            Click(ButtonWithText("Close", dialog));
        });
        Click(Find<QAbstractButton>("pushButtonDevice"));
        EXPECT_SOON(!seen->isEmpty(), 20000) << "no Device dialog";
    }

    // Types a region into the ROI pane and sets it.
    void SetRegion(int width, int height)
    {
        ShowCameraPage("Camera");
        DockShell* pane = Pane("ROI");
        Click(Find<QRadioButton>("radioButtonManual", pane));
        TypeInto(Find<QLineEdit>("lineEditWidth", pane), QString::number(width));
        TypeInto(Find<QLineEdit>("lineEditHeight", pane), QString::number(height));
        Click(Find<QAbstractButton>("pushButtonSetROI", pane));
    }

    // The Acquisition page set for a capture of `frames` frames into memory,
    // written as one multi-page TIFF file.
    void ChooseCaptureToMemory(int frames)
    {
        ShowCameraPage("Acquisition");
        SetTicked(Find<QCheckBox>("checkBoxTIF"), true);
        SetTicked(Find<QCheckBox>("checkBoxHVR"), false);
        Click(Find<QRadioButton>("radioButtonRAM"));
        Click(Find<QRadioButton>("radioButtonTotalFrame"));
        TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), QString::number(frames));
        TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), QString::number(frames));
    }

    // The frames the progress panel over the live view counts ("To RAM :
    // 12 / 200"); -1 while it shows none.
    int FramesCounted() const
    {
        const QRegularExpressionMatch count = QRegularExpression(": (\\d+)").match(FramesLine());
        return count.hasMatch() ? count.captured(1).toInt() : -1;
    }
    QString FramesLine() const
    {
        auto* line = Window()->findChild<QLabel*>("labelFrames");
        return line && line->isVisible() ? line->text() : QString();
    }

    // The texts of the next message the program shows, once it has shown it
    // (the message is closed as a user closes it).
    std::shared_ptr<QString> NextMessage(int limitMs)
    {
        auto text = std::make_shared<QString>();
        AnswerNextDialog(
            [text](QDialog* box) {
                for (QLabel* label : box->findChildren<QLabel*>())
                    *text += label->text() + ' ';
            },
            0, limitMs);
        return text;
    }

    // The capture has ended with the message that its camera went, and the
    // window can be used again.
    void ExpectEndedForTheCamera(const std::shared_ptr<QString>& message)
    {
        const QString text = "The camera was disconnected; the capture has stopped.";
        EXPECT_SOON(message->contains(text), 60000) << "the message: " << *message;
        EXPECT_SOON(FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled(), 60000);
        EXPECT_FALSE(CameraLog().filter(text).isEmpty()) << CameraLog();
        EXPECT_TRUE(CameraLog().filter("Could not write").isEmpty()) << "no write failed: " << CameraLog();
    }

    // Makes the record's file impossible (a file stands where the save
    // folder was), clicks Record and, while its "Record failed." box is
    // open, loses the camera (`lose`): once the camera list is opened again
    // with the one camera left, the box and the window are enabled and
    // Return closes the box; then the window is usable with that camera.
    void RecordFailsWhileTheCameraGoes(const std::function<void()>& lose, int messageLimitMs)
    {
        ASSERT_TRUE(QDir(DefaultSaveFolder()).removeRecursively());
        QFile inTheWay(DefaultSaveFolder());
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        auto* cameras = Find<QComboBox>("comboBoxCameraList");
        auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
        QString text;
        bool answerable = false;
        bool closedByReturn = false;
        auto seen = AnswerNextDialog(
            [&](QDialog* box) {
                for (QLabel* label : box->findChildren<QLabel*>())
                    text += label->text() + ' ';
                lose();
                answerable = QTest::qWaitFor(
                    [&] {
                        return cameras->count() == 1 && !thread->isRunning() && box->isEnabled() &&
                               Window()->isEnabled();
                    },
                    60000);
                QPointer<QDialog> guard(box);
                QApplication::setActiveWindow(box);
                QTest::keyClick(box, Qt::Key_Return);
                closedByReturn = QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 5000);
            },
            0, 60000);
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        ASSERT_SOON(!seen->isEmpty(), messageLimitMs) << "no message";
        EXPECT_TRUE(text.contains("Record failed.")) << text;
        EXPECT_TRUE(answerable) << "cameras " << cameras->count() << ", thread running " << thread->isRunning()
                                << ", window enabled " << Window()->isEnabled();
        EXPECT_TRUE(closedByReturn);
        EXPECT_SOON(Window()->isEnabled() && !thread->isRunning(), 60000);
        QFile::remove(DefaultSaveFolder());
    }
};

// What tifffile finds in a multi-page TIFF: "PAGES PATTERNED WxH dtype...",
// where PATTERNED counts the pages showing the picture our GigE Vision
// camera sends (pixel (x, y) = pixel (0, 0) + x + 3y, modulo 256).
QString TiffPages(const QString& path)
{
    const ReaderResult read = RunPython("import sys, numpy, tifffile\n"
                                        "shapes, patterned = set(), 0\n"
                                        "with tifffile.TiffFile(sys.argv[1]) as t:\n"
                                        "    for p in t.pages:\n"
                                        "        a = p.asarray().astype(numpy.int64)\n"
                                        "        shapes.add('%dx%d %s' % (a.shape[1], a.shape[0], p.dtype))\n"
                                        "        y, x = numpy.mgrid[0:a.shape[0], 0:a.shape[1]]\n"
                                        "        patterned += int(((a - a[0, 0] - x - 3 * y) % 256 == 0).all())\n"
                                        "    print(len(t.pages), patterned, ' '.join(sorted(shapes)))",
                                        {path});
    EXPECT_EQ(0, read.exitCode) << read.err;
    return read.out.trimmed();
}

// The level of the brightest tenth of a colour channel of the shown image
// (the white background of the simulated brightfield specimen).
int BackgroundLevel(const QImage& image, int channel)
{
    std::vector<int> values;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            values.push_back(channel == 0 ? qRed(pixel) : (channel == 1 ? qGreen(pixel) : qBlue(pixel)));
        }
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() * 9 / 10, values.end());
    return values[values.size() * 9 / 10];
}

const QStringList kAllPanes = {"Exposure Control", "ROI", "Binning", "User Parameters Group"};

} // namespace

TEST_F(CameraJourneys, SwitchingBetweenTwoCameras)
{
    StartProgram("orvek880:640x480,vantor8:320x240");
    ExpectLive({640, 480});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString first = cameras->itemText(0);
    const QString second = cameras->itemText(1);

    Choose(cameras, second);
    ExpectLive({320, 240});
    EXPECT_EQ(second, cameras->currentText());
    Choose(cameras, first);
    ExpectLive({640, 480});
    EXPECT_EQ(first, cameras->currentText());
    ShowCameraPage("Camera");
    EXPECT_EQ(kAllPanes, EnabledPanes());
}

// The user asks for the camera list again ("Update device") and closes the
// program at once, while the camera thread still closes and opens the
// cameras: the program ends after that, with no camera open and no camera
// work running on into the end of the process.
TEST_F(CameraJourneys, TheProgramClosedWhileTheCamerasAreOpenedAgainEndsWithNoCameraOpen)
{
    StartProgram("orvek880:640x480");
    ExpectLive({640, 480});
    Click(Find<QAbstractButton>("pushButtonUpdateDevice"));
    EndProgram();
    EXPECT_FALSE(DeviceCore::GetInstance()) << "a camera is still open";
}

TEST_F(CameraJourneys, ACameraUnpluggedAndPluggedBack)
{
    StartProgram("orvek880:640x480");
    ShowCameraPage("Camera");
    ASSERT_EQ(kAllPanes, EnabledPanes());
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));

    // The cable comes out: no live image, no usable setting pane.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    EXPECT_SOON(EnabledPanes().isEmpty(), 60000) << EnabledPanes();
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    EXPECT_SOON(cameras->currentText() == "No Camera", 30000) << cameras->currentText();
    const int drawn = LiveImagesDrawn();
    QTest::qWait(1000);
    EXPECT_LE(LiveImagesDrawn(), drawn + 1) << "no frames without a camera";

    // Back in: the live image and the panes return.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:640x480", &unit));
    ExpectLive({640, 480});
    EXPECT_SOON(EnabledPanes() == kAllPanes, 30000) << EnabledPanes();
    EXPECT_NE("No Camera", cameras->currentText());
}

// A capture to memory and a record to disk whose camera is unplugged while
// they run: each ends at once with a message saying so (not one of a failed
// write), the capture keeping the frames it took and the video the frames
// it recorded, as independent readers read them; the camera plugged back in
// gives its live image again.
TEST_F(CameraJourneys, ACaptureAndARecordWhoseCameraIsUnpluggedEndWithAMessageAndKeepTheirFrames)
{
    StartProgram("orvek880:320x240");
    ChooseCaptureToMemory(500);
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    auto message = NextMessage(120000);
    Click(CaptureButton());
    ASSERT_SOON(FramesCounted() >= 10, 30000) << "the capture takes no frames: " << FramesLine();
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    ExpectEndedForTheCamera(message);
    QStringList stills = FilesBelow(DefaultSaveFolder(), "*.tif");
    ASSERT_EQ(1, stills.size()) << stills;
    const QStringList pages = TiffPages(stills.first()).split(' ');
    EXPECT_GE(pages.value(0).toInt(), 10) << pages;
    EXPECT_LT(pages.value(0).toInt(), 500) << pages;
    EXPECT_EQ("320x240", pages.value(2)) << pages;
    EXPECT_EQ(4, pages.size()) << "pages of one size and type only: " << pages;

    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:320x240", &unit));
    ExpectLive({320, 240});
    // A record to disk: its frames go to the camera's recorder as they come.
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonDisk"));
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "30");
    Click(Find<QRadioButton>("radioButtonAVI"));
    message = NextMessage(120000);
    Click(Find<QPushButton>("pushButtonVideoRecord"));
    ASSERT_SOON(FramesCounted() >= 10, 30000) << "the record takes no frames: " << FramesLine();
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    ExpectEndedForTheCamera(message);
    const QStringList videos = FilesBelow(DefaultSaveFolder(), "*.avi");
    ASSERT_EQ(1, videos.size()) << FilesBelow(DefaultSaveFolder(), "*");
    const ReaderResult probe = RunReader("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                     "-show_entries", "stream=width,height,nb_read_frames", "-of",
                                                     "csv=p=0", videos.first()});
    ASSERT_EQ(0, probe.exitCode) << probe.err;
    const QStringList stream = probe.out.trimmed().split(',');
    EXPECT_EQ("320", stream.value(0)) << probe.out;
    EXPECT_EQ("240", stream.value(1)) << probe.out;
    EXPECT_GE(stream.value(2).toInt(), 5) << "the frames recorded before the cable went: " << probe.out;
}

// A GigE Vision camera whose cable or power goes during a capture to memory:
// our own camera, on the loopback of a network namespace of the journey's
// own, falls silent. The program notices within the heartbeat's time
// ("Remove device" with the camera's name), ends the capture with a message
// keeping the frames it took (all of them that camera's pictures), and
// lists the cameras anew, opening the one still there. Once the camera
// answers again, the user updates the camera list and chooses it: its live
// image is back.
TEST_F(CameraJourneys, AGigECameraThatStopsAnsweringDuringACaptureIsLetGoAndComesBackWhenChosen)
{
    // This thread, and with it every thread of the program started below,
    // moves into a network namespace of the journey's own: the program's
    // camera discovery broadcasts there and nowhere else.
    if (ecltest::enter_private_netns() != 0)
        GTEST_SKIP() << "no network namespace of the journey's own can be made here";
    ecltest::ScopedWorkDir dir; // where the transport writes its log
    ecltest::StreamingCamera::Options options;
    options.heartbeat_timeout_ms = 1500; // lost after about 3 s of silence
    ecltest::StreamingCamera device(options);
    StartProgram("gevlink@127.0.0.1,orvek880:320x240");
    ExpectLive({160, 120});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString gige = cameras->currentText();
    QStringList tray;
    auto* hotPlug = static_cast<HotPlugManager*>(Coordinator::GetInstance()->GetHotPlugManager());
    hotPlug->SetTrayMessageObserver([&tray](const QString& title, const QString& text) { tray << title + ": " + text; });
    const auto forget = qScopeGuard([hotPlug] { hotPlug->SetTrayMessageObserver(nullptr); });

    ChooseCaptureToMemory(500);
    auto message = NextMessage(120000);
    Click(CaptureButton());
    ASSERT_SOON(FramesCounted() >= 10, 30000) << "the capture takes no frames: " << FramesLine();
    QElapsedTimer silence;
    silence.start();
    device.camera.silent = true;
    EXPECT_SOON(tray.contains("Remove device: " + gige), 20000) << tray;
    std::printf("[ JOURNEY  ] the program let the camera go %.1f s after it fell silent\n",
                silence.elapsed() / 1000.0);
    ExpectEndedForTheCamera(message);
    const QStringList stills = FilesBelow(DefaultSaveFolder(), "*.tif");
    ASSERT_EQ(1, stills.size()) << stills;
    const QStringList pages = TiffPages(stills.first()).split(' ');
    EXPECT_GE(pages.value(0).toInt(), 10) << pages;
    EXPECT_EQ(pages.value(0), pages.value(1)) << "every page one of the camera's pictures: " << pages;
    EXPECT_EQ("160x120", pages.value(2)) << pages;
    EXPECT_EQ(4, pages.size()) << "pages of one size and type only: " << pages;
    EXPECT_SOON(cameras->count() == 1, 30000) << "the camera list still holds " << cameras->count();
    ExpectLive({320, 240});

    device.camera.silent = false;
    Click(Find<QAbstractButton>("pushButtonUpdateDevice"));
    EXPECT_SOON(cameras->count() == 2 && Window()->isEnabled(), 60000) << cameras->count();
    Choose(cameras, gige);
    ExpectLive({160, 120});
    EXPECT_EQ(gige, cameras->currentText());
}

// A GigE Vision camera reached through the transport (our own, on the
// loopback of a network namespace of the journey's own) saves what its
// user asks for: a capture of 20 frames to disk as TIFF, PNG, JPEG and DICOM
// files, each file read back by an outside reader as one of the pictures
// the camera sent (the JPEG files within their loss); then two-second AVI
// and MP4 records, each read by ffprobe with the camera's size and about
// its rate, the AVI's frames (uncompressed) the camera's pictures. Nothing
// is reported as not written. (Each still stopped the capture with "Could
// not write", and Record refused at once.)
TEST_F(CameraJourneys, AGigECameraThroughTheTransportCapturesStillsAndRecords)
{
    if (ecltest::enter_private_netns() != 0)
        GTEST_SKIP() << "no network namespace of the journey's own can be made here";
    ecltest::ScopedWorkDir dir;
    ecltest::StreamingCamera::Options options;
    options.version = "2.14.1-build7";
    ecltest::StreamingCamera device(options);
    StartProgram("gevlink@127.0.0.1");
    ExpectLive({160, 120});
    // The camera information shows its whole firmware version and its serial
    // number (its standard feature: it has none of the maker's serial-number
    // registers).
    {
        std::unique_ptr<QWidget> info(ShellFrame::GetInstance()->GetCameraInfoUI());
        QStringList rows;
        for (QTreeWidget* tree : info->findChildren<QTreeWidget*>())
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                rows << tree->topLevelItem(i)->text(0) + "=" + tree->topLevelItem(i)->text(1);
        EXPECT_TRUE(rows.contains("SN=LT0001")) << rows;
        EXPECT_TRUE(rows.contains("Firmware Serial No.=2.14.1-build7")) << rows;
    }

    ShowCameraPage("Acquisition");
    for (const char* format : {"checkBoxTIF", "checkBoxPNG", "checkBoxJPG", "checkBoxDICOM"})
        SetTicked(Find<QCheckBox>(format), true);
    SetTicked(Find<QCheckBox>("checkBoxHVR"), false);
    Click(Find<QRadioButton>("radioButtonDisk"));
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "20");
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "1");
    // A message, of a failed capture or record, is read and closed.
    const auto message = NextMessage(240000);
    Click(CaptureButton());
    ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.dcm").size() == 20 &&
                    FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled(),
                60000)
        << *message << FilesBelow(DefaultSaveFolder(), "*");
    QStringList stills;
    for (const char* pattern : {"*.tif", "*.png", "*.jpg", "*.dcm"}) {
        const QStringList files = FilesBelow(DefaultSaveFolder(), pattern);
        EXPECT_EQ(20, files.size()) << pattern << ": " << files;
        stills += files;
    }
    // Per kind: the files that are one of the camera's pictures (pixel
    // (x, y) = pixel (0, 0) + x + 3y, modulo 256; a JPEG file's pixels
    // within 16 of that), and the sizes and types found.
    const ReaderResult read = RunPython(
        "import collections, os, sys, numpy, pydicom, tifffile\n"
        "from PIL import Image\n"
        "found, shapes = collections.Counter(), set()\n"
        "for path in sys.argv[1:]:\n"
        "    kind = os.path.splitext(path)[1]\n"
        "    if kind == '.tif':\n"
        "        a = tifffile.imread(path)\n"
        "    elif kind == '.dcm':\n"
        "        a = pydicom.dcmread(path).pixel_array\n"
        "    else:\n"
        "        a = numpy.asarray(Image.open(path))\n"
        "    shapes.add('%s %dx%d %s' % (kind, a.shape[1], a.shape[0], a.dtype))\n"
        "    y, x = numpy.mgrid[0:a.shape[0], 0:a.shape[1]]\n"
        "    d = (a.astype(numpy.int64) - int(a[0, 0]) - x - 3 * y) % 256\n"
        "    d = numpy.minimum(d, 256 - d)\n"
        "    found[kind] += int(d.max() <= (16 if kind == '.jpg' else 0))\n"
        "print(' '.join('%s=%d' % (k, found[k]) for k in ('.tif', '.png', '.jpg', '.dcm')))\n"
        "print(' | '.join(sorted(shapes)))\n",
        stills);
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QStringList lines = read.out.trimmed().split('\n');
    EXPECT_EQ(".tif=20 .png=20 .jpg=20 .dcm=20", lines.value(0)) << read.out;
    EXPECT_EQ(".dcm 160x120 uint8 | .jpg 160x120 uint8 | .png 160x120 uint8 | .tif 160x120 uint8", lines.value(1))
        << read.out;

    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "2");
    SetTicked(Find<QCheckBox>("checkBoxAutoStop"), true);
    for (const char* container : {"radioButtonAVI", "radioButtonMP4"}) {
        const QString pattern = container == QLatin1String("radioButtonAVI") ? "*.avi" : "*.mp4";
        Click(Find<QRadioButton>(container));
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), pattern).size() == 1 &&
                        FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled(),
                    60000)
            << *message << FilesBelow(DefaultSaveFolder(), "*");
        const QString video = FilesBelow(DefaultSaveFolder(), pattern).first();
        const ReaderResult probe = RunReader("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                         "-show_entries", "stream=width,height,nb_read_frames",
                                                         "-of", "csv=p=0", video});
        ASSERT_EQ(0, probe.exitCode) << probe.err;
        const QStringList stream = probe.out.trimmed().split(',');
        EXPECT_EQ("160", stream.value(0)) << probe.out;
        EXPECT_EQ("120", stream.value(1)) << probe.out;
        // Two seconds of a camera of 25 frames a second: the video holds
        // every frame the record took (fewer than the camera sent where a
        // loaded machine's transport ran out of buffers).
        const int taken = FrameSaveManager::GetInstance()->GetSavedCount();
        EXPECT_EQ(taken, stream.value(2).toInt()) << probe.out;
        EXPECT_GE(taken, 2) << probe.out;
        EXPECT_LE(taken, 60) << probe.out;
        if (pattern != "*.avi")
            continue;
        const ReaderResult frames = RunPython(
            "import subprocess, sys, numpy\n"
            "raw = subprocess.run(['ffmpeg', '-v', 'error', '-i', sys.argv[1], '-f', 'rawvideo', '-pix_fmt',\n"
            "                      'gray', '-'], capture_output=True, check=True).stdout\n"
            "a = numpy.frombuffer(raw, numpy.uint8).reshape(-1, 120, 160).astype(numpy.int64)\n"
            "y, x = numpy.mgrid[0:120, 0:160]\n"
            "print(len(a), sum(int(((f - f[0, 0] - x - 3 * y) % 256 == 0).all()) for f in a))\n",
            {video});
        ASSERT_EQ(0, frames.exitCode) << frames.err;
        const QStringList counts = frames.out.trimmed().split(' ');
        EXPECT_EQ(stream.value(2), counts.value(0)) << frames.out;
        EXPECT_EQ(counts.value(0), counts.value(1)) << "every frame one of the camera's pictures: " << frames.out;
    }
    EXPECT_TRUE(message->isEmpty()) << *message;
    EXPECT_TRUE(CameraLog().filter("Could not write").isEmpty()) << CameraLog();
    EXPECT_TRUE(CameraLog().filter("Frames not written").isEmpty()) << CameraLog();
}

// What ffprobe finds in the first video stream of `path`: width, height and
// the frames it reads, as "W,H,N"; empty when it reads no stream or
// complains about the file.
QString ProbeVideo(const QString& path)
{
    const ReaderResult probe =
        RunReader("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=width,height,nb_read_frames", "-of", "csv=p=0", path});
    EXPECT_EQ(0, probe.exitCode) << probe.err;
    EXPECT_TRUE(probe.err.trimmed().isEmpty()) << probe.err;
    return probe.exitCode == 0 && probe.err.trimmed().isEmpty() ? probe.out.trimmed() : QString();
}

// A capture to memory and records to MP4 and AVI, each with a double click
// on the other camera in the Device dialog while it runs: the dialog's tree
// is greyed as the title bar's list is, the camera stays, and the capture
// or record goes on to the user's stop; what it wrote is whole (tifffile,
// ffprobe) and no write failure is told. Afterwards each camera records
// again. (The double click used to switch the cameras beneath it: the
// record's frames and its stop went to the other camera, were taken for a
// failed write, and the video was removed or cut while the first camera's
// recorder still held it, which then refused every record on that camera;
// a capture took the other camera's frames.)
TEST_F(CameraJourneys, ADoubleClickOnAnotherCameraInTheDeviceDialogLeavesACaptureOrRecordWhole)
{
    StartProgram("orvek880:320x240,vantor8:256x192");
    ExpectLive({320, 240});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString first = cameras->itemText(0);
    const QString second = cameras->itemText(1);
    // Tries the switch to the camera not shown in the Device dialog: refused,
    // and the work goes on.
    auto tryTheOtherCamera = [&] {
        ASSERT_SOON(FramesCounted() >= 10, 30000) << "no frames taken: " << FramesLine();
        const QString shown = cameras->currentText();
        DeviceCore* const camera = DeviceCore::GetInstance();
        bool treeEnabled = true;
        SwitchInDeviceDialog(shown == first ? second : first, &treeEnabled);
        EXPECT_FALSE(treeEnabled) << "the tree is greyed while it runs";
        EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
        const int counted = FramesCounted();
        EXPECT_SOON(FramesCounted() >= counted + 10, 30000) << "it goes on: " << FramesLine();
        EXPECT_EQ(shown, cameras->currentText());
        EXPECT_EQ(camera, DeviceCore::GetInstance());
    };
    // Every message the program shows (there should be none), closed as a
    // user closes it; the Device dialog is left to the steps above.
    QStringList told;
    QObject watch;
    QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox, &watch,
                     [&told](const QString&, const QString& text) { told << text; });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &watch, [] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && !box->findChild<TreeView*>())
            box->done(0);
    });
    closer.start(100);
    // The capture or record has ended without a message; a message would
    // come queued after the end.
    auto expectEnded = [&] {
        EXPECT_SOON(FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled() &&
                        CaptureButton()->objectName() == "pushButtonCapture",
                    60000);
        QTest::qWait(500);
        EXPECT_TRUE(told.isEmpty()) << told;
        told.clear();
    };

    // A capture into memory, stopped by the user.
    ChooseCaptureToMemory(500);
    const QSize size = LiveImageSize();
    Click(CaptureButton());
    tryTheOtherCamera();
    Click(CaptureButton());
    expectEnded();
    const QStringList stills = FilesBelow(DefaultSaveFolder(), "*.tif");
    ASSERT_EQ(1, stills.size()) << stills;
    const QStringList pages = TiffPages(stills.first()).split(' ');
    EXPECT_GE(pages.value(0).toInt(), 20) << pages;
    EXPECT_EQ(QString("%1x%2").arg(size.width()).arg(size.height()), pages.value(2)) << pages;
    EXPECT_EQ(4, pages.size()) << "pages of one size and type only: " << pages;

    // Records to disk until the user stops them.
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonDisk"));
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "60");
    SetTicked(Find<QCheckBox>("checkBoxAutoStop"), false);
    for (const auto& format :
         {std::make_pair("radioButtonMP4", "*.mp4"), std::make_pair("radioButtonAVI", "*.avi")}) {
        SCOPED_TRACE(format.second);
        Click(Find<QRadioButton>(format.first));
        const QStringList before = FilesBelow(DefaultSaveFolder(), format.second);
        const QSize size = LiveImageSize();
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        tryTheOtherCamera();
        const int counted = FramesCounted();
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        expectEnded();
        const QString video = FileAddedBelow(DefaultSaveFolder(), format.second, before);
        ASSERT_FALSE(video.isEmpty()) << "the video is kept: " << FilesBelow(DefaultSaveFolder(), "*");
        const QStringList stream = ProbeVideo(video).split(',');
        EXPECT_EQ(QString::number(size.width()), stream.value(0)) << stream;
        EXPECT_EQ(QString::number(size.height()), stream.value(1)) << stream;
        EXPECT_GE(stream.value(2).toInt(), counted) << stream;
    }
    EXPECT_TRUE(CameraLog().filter("Could not write").isEmpty()) << "no write failed: " << CameraLog();

    // Each camera records again: two seconds that end by themselves (set
    // after the switch, which brings the camera's own settings).
    const struct
    {
        QString camera;
        QSize size;
    } next[] = {{second, {256, 192}}, {first, {320, 240}}};
    for (const auto& row : next) {
        SCOPED_TRACE(row.camera.toStdString());
        bool treeEnabled = false;
        SwitchInDeviceDialog(row.camera, &treeEnabled);
        EXPECT_TRUE(treeEnabled);
        EXPECT_SOON(cameras->currentText() == row.camera && Window()->isEnabled(), 60000)
            << cameras->currentText();
        ExpectLive(row.size);
        ShowCameraPage("Acquisition");
        Click(Find<QRadioButton>("radioButtonDisk"));
        Click(Find<QRadioButton>("radioButtonTotalTime"));
        TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "2");
        SetTicked(Find<QCheckBox>("checkBoxAutoStop"), true);
        Click(Find<QRadioButton>("radioButtonAVI"));
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.avi");
        Click(Find<QPushButton>("pushButtonVideoRecord"));
        expectEnded();
        const QStringList stream =
            ProbeVideo(FileAddedBelow(DefaultSaveFolder(), "*.avi", before)).split(',');
        EXPECT_EQ(QString::number(row.size.width()), stream.value(0)) << stream;
        EXPECT_GE(stream.value(2).toInt(), 5) << stream;
    }
}

// The panes follow the camera the user switches to, from the title bar's
// list and from the Device dialog: the colour camera chosen after the
// monochrome one offers its white balance and shows white as white; the
// monochrome one chosen back offers binning again and no white balance.
TEST_F(CameraJourneys, ThePanesAndColoursFollowTheCameraSwitchedTo)
{
    StartProgram("orvek880:640x480,vantor8:640x480");
    ExpectLive({640, 480});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    const QString mono = cameras->itemText(0);
    const QString colour = cameras->itemText(1);
    EXPECT_FALSE(ShownPanes("Adjustment").contains("White Balance"));
    EXPECT_TRUE(ShownPanes("Camera").contains("Binning"));

    Choose(cameras, colour);
    ExpectLive({640, 480});
    const QStringList adjustment = ShownPanes("Adjustment");
    EXPECT_TRUE(adjustment.contains("White Balance")) << adjustment;
    EXPECT_FALSE(ShownPanes("Camera").contains("Binning"));
    ShowCameraPage("Adjustment");
    ScreenshotsAtUserSizes("colour-adjustment");
    // As the camera comes, white light is white: no green cast.
    WaitForLiveImages(3);
    const QImage shown = ShownLiveImage();
    const int red = BackgroundLevel(shown, 0), green = BackgroundLevel(shown, 1), blue = BackgroundLevel(shown, 2);
    EXPECT_GT(green, 60);
    EXPECT_NEAR(1.0, double(red) / green, 0.08) << "red " << red << ", green " << green << ", blue " << blue;
    EXPECT_NEAR(1.0, double(blue) / green, 0.08) << "red " << red << ", green " << green << ", blue " << blue;

    SwitchInDeviceDialog(mono);
    EXPECT_SOON(cameras->currentText() == mono, 60000) << cameras->currentText();
    ExpectLive({640, 480});
    EXPECT_FALSE(ShownPanes("Adjustment").contains("White Balance"));
    EXPECT_TRUE(ShownPanes("Camera").contains("Binning"));
    ShowCameraPage("Camera");
    EXPECT_EQ(kAllPanes, EnabledPanes());

    SwitchInDeviceDialog(colour);
    EXPECT_SOON(cameras->currentText() == colour, 60000) << cameras->currentText();
    ExpectLive({640, 480});
    EXPECT_TRUE(ShownPanes("Adjustment").contains("White Balance"));
}

// Each camera keeps its own region of interest: the colour camera opened
// for the first time after a region was set on the monochrome one shows its
// whole sensor, and switching back and forth (title-bar list and Device
// dialog) gives each camera the region set on it.
TEST_F(CameraJourneys, EachCameraKeepsItsOwnRegionOfInterest)
{
    StartProgram("orvek880:640x480,vantor8:512x384");
    ExpectLive({640, 480});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    const QString mono = cameras->itemText(0);
    const QString colour = cameras->itemText(1);
    SetRegion(320, 240);
    ExpectLive({320, 240});

    Choose(cameras, colour);
    ExpectLive({512, 384});
    SetRegion(256, 128);
    ExpectLive({256, 128});

    Choose(cameras, mono);
    ExpectLive({320, 240});
    SwitchInDeviceDialog(colour);
    EXPECT_SOON(cameras->currentText() == colour, 60000) << cameras->currentText();
    ExpectLive({256, 128});
    SwitchInDeviceDialog(mono);
    EXPECT_SOON(cameras->currentText() == mono, 60000) << cameras->currentText();
    ExpectLive({320, 240});
}

// The cooled camera's temperature pane shows the sensor's temperature in
// degrees, from room temperature down towards the cooler's target, and a
// lower target typed by the user cools it further. (On a slow start the
// sensor may have reached the first target before the window appears: the
// lower target then shows the cooling.)
TEST_F(CameraJourneys, TheTemperaturePaneShowsTheSensorCoolingDown)
{
    StartProgram("orvek880:640x480");
    ShowCameraPage("Hardware");
    DockShell* pane = Pane("Temperature Control");
    auto* target = Find<QSpinBox>("spinBoxCool", pane);
    auto* current = Find<QLabel>("labelValueTemp", pane);
    ASSERT_TRUE(target && current);
    EXPECT_EQ(-10, target->value());
    auto reading = [&] { return current->text().toDouble(); };
    EXPECT_SOON(current->text() != "0" && reading() < 25.0, 20000) << current->text();
    const double first = reading();
    EXPECT_GE(first, -10.0) << current->text();
    TypeInto(target, "-20");
    EXPECT_EQ(-20, target->value());
    EXPECT_SOON(reading() < std::min(first, -10.0) - 0.5, 20000) << "from " << first << " to " << current->text();
    EXPECT_GE(reading(), -20.0) << current->text();
    if (!qEnvironmentVariableIsEmpty("VISTRAND_SCREENSHOT_DIR")) {
        // The chart with its first samples (one every ten readings).
        ShowBottomTab("Temperature");
        QTest::qWait(21000);
        ScreenshotsAtUserSizes("temperature");
    }
}

// On the colour camera the Exposure Mode box offers "Auto" and "Area"
// beside "Manual", and each gives the exposure to the camera until the user
// chooses "Manual": the exposure fields take what is typed again and the
// camera keeps it. ("Area" used to start a one-shot that nothing followed:
// the box showed "Manual" at once and the fields stayed greyed for good.)
TEST_F(CameraJourneys, TheColourCameraGivesTheExposureBackAfterEachAutomaticMode)
{
    StartProgram("vantor8:640x480");
    ShowCameraPage("Camera");
    DockShell* pane = Pane("Exposure Control");
    auto* mode = Find<QComboBox>("comboBoxExposureMode", pane);
    auto* seconds = Find<QSpinBox>("spinBoxSecond", pane);
    auto* milliseconds = Find<QSpinBox>("spinBoxMillisecond", pane);
    auto* microseconds = Find<QSpinBox>("spinBoxMicrosecond", pane);
    ASSERT_TRUE(mode && seconds && milliseconds && microseconds);
    QStringList modes;
    for (int i = 0; i < mode->count(); ++i)
        modes << mode->itemText(i).trimmed();
    ASSERT_EQ((QStringList{"Manual", "Auto", "Area"}), modes);
    auto typeExposure = [&](int ms) {
        TypeInto(seconds, "0");
        TypeInto(milliseconds, QString::number(ms));
        TypeInto(microseconds, "0");
    };

    for (const QString& automatic : {QString("Auto"), mode->itemText(2)}) {
        // A bright image, which the camera darkens once it exposes by itself.
        typeExposure(200);
        Choose(mode, automatic);
        EXPECT_FALSE(milliseconds->isEnabled()) << automatic;
        EXPECT_SOON(milliseconds->value() != 200, 20000) << "the camera's own exposure in " << automatic;

        Choose(mode, "Manual");
        typeExposure(5);
        WaitForLiveImages(5);
        EXPECT_EQ(5, milliseconds->value()) << "after " << automatic;
        EXPECT_NEAR(5.0, DeviceCore::GetInstance()->GetExposureTime(), 1e-6) << "after " << automatic;
    }
}

// A record whose file cannot be made (a file stands where the save folder
// was) says so in a message box while the capture starts; the user's camera
// is unplugged while the box is open. The camera list is opened again
// meanwhile: the box stays answerable (Return closes it) and the main
// window usable once the other camera is open. The camera plugged back in
// and chosen shows its own frames.
TEST_F(CameraJourneys, AnUnpluggedCameraLetGoWhileTheCaptureStartsMessageIsOpenLeavesTheProgramUsable)
{
    StartProgram("orvek880:320x240,vantor8:640x480");
    ExpectLive({320, 240});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString unplugged = cameras->currentText();
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonDisk"));
    Click(Find<QRadioButton>("radioButtonTotalTime"));
    TypeInto(Find<QSpinBox>("spinBoxTotalTimeSecond"), "5");
    Click(Find<QRadioButton>("radioButtonAVI"));
    ASSERT_NO_FATAL_FAILURE(
        RecordFailsWhileTheCameraGoes([unit] { EXPECT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit)); }, 60000));
    ExpectLive({640, 480});

    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:320x240", &unit));
    Click(Find<QAbstractButton>("pushButtonUpdateDevice"));
    EXPECT_SOON(cameras->count() == 2 && Window()->isEnabled() && !thread->isRunning(), 60000) << cameras->count();
    // Plugged back, the camera is listed again (under a serial number of
    // its own): chosen, it shows its own frames.
    const QString model = unplugged.section(" #", 0, 0);
    QString back;
    for (int i = 0; i < cameras->count(); ++i)
        if (cameras->itemText(i).startsWith(model))
            back = cameras->itemText(i);
    ASSERT_FALSE(back.isEmpty()) << "no " << model << " listed";
    Choose(cameras, back);
    ExpectLive({320, 240});
    EXPECT_EQ(back, cameras->currentText());
}

// The live picture the camera view shows, at the camera's size (as a report
// of the view takes it).
QImage ShownPicture()
{
    SheetWriter* view = Coordinator::GetInstance()->GetCameraSheetWriter();
    return view ? view->GetGraphicsViewImageSynchronous() : QImage();
}

// Whether `picture` is one our GigE Vision camera sends: pixel (x, y) =
// pixel (0, 0) + x + 3y, modulo 256.
bool IsTheGigECamerasPicture(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int first = grey.constScanLine(0)[0];
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            if ((grey.constScanLine(y)[x] - first - x - 3 * y) % 256 != 0)
                return false;
    return true;
}

// A record on our GigE Vision camera whose file cannot be made (a file
// stands where the save folder was) says so in a message box while the
// capture starts; the camera falls silent while the box is open. The program lets it go and opens the camera list
// again meanwhile: the box stays answerable (Return closes it) and the main
// window usable. Once the camera answers again and is chosen, the view
// shows its pictures, not the other camera's.
TEST_F(CameraJourneys, AGigECameraLostWhileTheCaptureStartsMessageIsOpenLeavesTheProgramUsable)
{
    if (ecltest::enter_private_netns() != 0)
        GTEST_SKIP() << "no network namespace of the journey's own can be made here";
    ecltest::ScopedWorkDir dir;
    ecltest::StreamingCamera::Options options;
    options.heartbeat_timeout_ms = 1500;
    ecltest::StreamingCamera device(options);
    StartProgram("gevlink@127.0.0.1,orvek880:320x240");
    ExpectLive({160, 120});
    EXPECT_SOON(IsTheGigECamerasPicture(ShownPicture()), 20000);
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString gige = cameras->currentText();
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    ShowCameraPage("Acquisition");
    Click(Find<QRadioButton>("radioButtonDisk"));
    Click(Find<QRadioButton>("radioButtonAVI"));
    ASSERT_NO_FATAL_FAILURE(RecordFailsWhileTheCameraGoes([&device] { device.camera.silent = true; }, 90000));
    ExpectLive({320, 240});

    device.camera.silent = false;
    Click(Find<QAbstractButton>("pushButtonUpdateDevice"));
    EXPECT_SOON(cameras->count() == 2 && Window()->isEnabled() && !thread->isRunning(), 60000) << cameras->count();
    Choose(cameras, gige);
    ExpectLive({160, 120});
    EXPECT_EQ(gige, cameras->currentText());
    EXPECT_TRUE(IsTheGigECamerasPicture(ShownPicture())) << "the view shows another camera's picture";
}


// The capture asks for its file in the save dialog, and the user's camera
// is unplugged while the dialog is open. The camera list is opened again
// meanwhile, with the other camera (the window usable, the dialog
// answerable); the file named afterwards is not captured from the camera
// now open: the capture does not start, and the program says why.
TEST_F(CameraJourneys, ACameraUnpluggedWhileTheCapturesSaveDialogIsOpenStartsNoCaptureAndSaysWhy)
{
    StartProgram("orvek880:320x240,vantor8:640x480");
    ExpectLive({320, 240});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    ShowCameraPage("Acquisition");
    SetTicked(Find<QCheckBox>("checkBoxTIF"), true);
    Click(Find<QRadioButton>("radioButtonUseDialogPath"));
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    const QString named = QDir::home().filePath("named.tif");

    bool reopened = false;
    std::shared_ptr<QString> message;
    auto asked = AnswerNextDialog(
        [&](QDialog* dialog) {
            EXPECT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
            reopened = QTest::qWaitFor(
                [&] {
                    return cameras->count() == 1 && !thread->isRunning() && Window()->isEnabled() &&
                           dialog->isEnabled();
                },
                60000);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, named);
            QTest::keyClick(name, Qt::Key_Return);
            message = NextMessage(30000);
        },
        QDialog::Rejected, 60000);
    Click(CaptureButton());
    ASSERT_SOON(!asked->isEmpty(), 60000) << "no save dialog";
    EXPECT_TRUE(reopened) << "cameras " << cameras->count() << ", thread running " << thread->isRunning()
                          << ", window enabled " << Window()->isEnabled();
    ASSERT_TRUE(message);
    const QString text = "The camera was disconnected; the capture has not started.";
    EXPECT_SOON(message->contains(text), 30000) << "the message: " << *message;
    EXPECT_FALSE(CameraLog().filter(text).isEmpty()) << CameraLog();
    EXPECT_SOON(FrameSaveManager::GetInstance()->IsSaveFinished() && Window()->isEnabled(), 30000);
    EXPECT_FALSE(FrameSaveManager::GetInstance()->IsSaving());
    EXPECT_TRUE(FilesBelow(QDir::homePath(), "named*").isEmpty()) << FilesBelow(QDir::homePath(), "named*");
    ExpectLive({640, 480});
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:320x240", &unit));
}

// Other windows that may be open as the camera in use is unplugged: the
// flat-field wizard of the "Pre-Processing" pane (whose steps run on the
// camera), and the Device dialog. The camera list is opened again with the
// camera still there: each window stays usable (its title bar's close
// button closes it) and the main window usable after it.
TEST_F(CameraJourneys, TheWizardOrDeviceDialogOpenAsTheCameraIsUnpluggedStaysUsable)
{
    StartProgram("orvek880:320x240,vantor8:640x480");
    ExpectLive({320, 240});
    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    const struct
    {
        const char* window;
        QSize left;            // the camera left after the unplug
        const char* plugBack;  // plugged back in afterwards (none: nothing)
        std::function<void()> open;
    } cases[] = {
        {"flat-field wizard", {640, 480}, "orvek880:320x240",
         [this] {
             ShowCameraPage("Adjustment");
             Click(Find<QPushButton>("pushButtonFlatFieldCorrectWizard", Pane("Pre-Processing")));
         }},
        {"Device dialog", {320, 240}, nullptr, [this] { Click(Find<QAbstractButton>("pushButtonDevice")); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.window);
        ASSERT_EQ(1 + (each.plugBack ? 1 : 0), cameras->count());
        int unit = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit)) << "the camera in use is the first one left";
        bool usable = false;
        bool closed = false;
        auto seen = AnswerNextDialog([&](QDialog* dialog) {
            EXPECT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
            usable = QTest::qWaitFor(
                [&] { return cameras->count() == 1 && !thread->isRunning() && dialog->isEnabled(); }, 60000);
            QPointer<QDialog> guard(dialog);
            if (auto* close = dialog->findChild<QAbstractButton*>("modalKitClose"))
                Click(close);
            closed = QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 10000);
        });
        each.open();
        ASSERT_SOON(!seen->isEmpty(), 30000) << "not opened";
        EXPECT_TRUE(usable) << "cameras " << cameras->count() << ", thread running " << thread->isRunning();
        EXPECT_TRUE(closed);
        EXPECT_SOON(Window()->isEnabled() && !thread->isRunning(), 60000);
        ExpectLive(each.left);
        // Plugged back, it is listed at the next opening of the camera list.
        if (each.plugBack)
            ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug(each.plugBack, &unit));
    }
}
