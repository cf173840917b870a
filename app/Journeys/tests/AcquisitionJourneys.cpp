// Acquisition journeys: the live image, then captures of stills, sequences,
// time-lapse series and video through the capture buttons and the
// "Acquisition" page, each written file read back by an independent reader.
//
// Adding a journey: a TEST_F(AcquisitionJourneys, ...) that calls
// StartProgram with the simulated cameras it needs, then acts only through
// the widgets (JourneyFixture.h) and checks what the user gets. A journey of
// another area goes into that area's file (tests/<Area>Journeys.cpp, fixture
// class derived from Journey); a journey whose work runs on threads of its
// own is named in THREAD_TESTS of the CMakeLists.txt.
#include "JourneyFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

class AcquisitionJourneys : public Journey
{
};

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

// A reader of ".hvr" raw sequences from the file format's table alone
// (numpy): the frame count and, per frame, its index, its time stamp and
// whether its pixels hold a picture (more than one grey).
const char* kRawSequenceReader = R"PY(
import sys, struct, numpy as np
data = open(sys.argv[1], 'rb').read()
header, = struct.unpack_from('<H', data, 8)
width, height = struct.unpack_from('<HH', data, 12)
elem = data[23]
size, = struct.unpack_from('<I', data, 32)
block = header + size
frames = len(data) // block
print(frames, width, height, len(data) % block)
for i in range(frames):
    b = data[i * block:(i + 1) * block]
    index, = struct.unpack_from('<I', b, 28)
    stamp, = struct.unpack_from('<d', b, 320)
    px = np.frombuffer(b, dtype='<u2' if elem == 2 else 'u1', offset=header, count=size // elem)
    print(index, stamp, int(px.max() > px.min()))
)PY";

} // namespace

TEST_F(AcquisitionJourneys, ASequenceAtTheCamerasFullRateReachesTheDiskWhole)
{
    StartProgram("orvek880:1024x1024");
    // The shortest exposure: the camera runs at its top rate.
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    TypeInto(Find<QSpinBox>("spinBoxMillisecond", exposure), "1");

    // 200 frames written to disk as they come, into one raw sequence.
    ShowCameraPage("Acquisition");
    auto* raw = Find<QCheckBox>("checkBoxHVR");
    auto* tif = Find<QCheckBox>("checkBoxTIF");
    ASSERT_TRUE(raw && tif);
    if (!raw->isChecked())
        Click(raw);
    if (tif->isChecked())
        Click(tif);
    ASSERT_TRUE(raw->isChecked() && !tif->isChecked());
    Click(Find<QRadioButton>("radioButtonDisk"));
    TypeInto(Find<QSpinBox>("spinBoxFramesPerStack"), "1000");
    Click(Find<QRadioButton>("radioButtonTotalFrame"));
    TypeInto(Find<QSpinBox>("spinBoxTotalFrame"), "200");
    WaitForLiveImages(3);

    const int tiles = StripFiles().size();
    Click(Find<QPushButton>("pushButtonCaptureImage"));
    // The progress panel over the live view counts the frames written (and
    // would show those dropped for want of room); its last lines are read
    // while it is up.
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
    ASSERT_SOON((watch(), StripFiles().size() == tiles + 1), 120000) << "the capture ends in the file strip";
    EXPECT_SOON((watch(), panel->isHidden()), 10000);
    EXPECT_TRUE(seen.contains("To Disk : 200 / 200")) << seen;
    for (const QString& line : seen)
        EXPECT_FALSE(line.startsWith("Dropped")) << seen;

    // Every frame of the camera, in order, in the one file the strip shows.
    const QString sequence = StripFiles().value(0);
    ASSERT_TRUE(sequence.endsWith(".hvr")) << StripFiles();
    EXPECT_EQ(QStringList{sequence}, FilesBelow(DefaultSaveFolder(), "*.hvr"));
    const ReaderResult read = RunPython(kRawSequenceReader, {sequence});
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QStringList lines = read.out.split('\n');
    EXPECT_EQ("200 1024 1024 0", lines.value(0)) << "200 whole frames";
    double previous = -1.0;
    for (int i = 0; i < 200; ++i) {
        const QStringList f = lines.value(i + 1).split(' ');
        ASSERT_EQ(3, f.size()) << read.out;
        EXPECT_EQ(QString::number(i), f[0]) << "frame " << i << " is the camera's frame " << f[0];
        EXPECT_GT(f[1].toDouble(), previous) << "frame " << i;
        previous = f[1].toDouble();
        EXPECT_EQ("1", f[2]) << "frame " << i << " holds a picture";
    }
    Screenshot("journey-sequence-at-full-rate");
}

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
        Click(Find<QPushButton>("pushButtonCapture"));
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        QString still;
        for (const QString& file : FilesBelow(DefaultSaveFolder(), "*.tif"))
            if (!before.contains(file))
                still = file;
        EXPECT_SOON(StripFiles().contains(still), 10000) << still << " not in " << StripFiles();
        const bool deep = !choice.startsWith("8");
        EXPECT_EQ(QString("640x480 %1").arg(deep ? "uint16" : "uint8"), TiffShape(still));
    }
    Screenshot("journey-live-view-then-capture");
}
