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

#include <QComboBox>

#include <algorithm>
#include <QPushButton>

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
