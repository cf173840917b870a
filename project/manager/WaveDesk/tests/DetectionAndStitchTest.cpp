// Line detection through the engine (throttle, which settings run it, the
// signals, the getters) and spectral stitching with its thumbnail.
#include "DeskFixture.h"

#include "FilmStrip.h"
#include "PrismDoc.h"
#include "USBDeviceCore.h"

#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>

#include <opencv2/imgproc.hpp>

namespace {

FrameBlock StripeFrame()
{
    FrameBlock frame(200, 100);
    cv::Mat pixels = frame.Pixels();
    cv::rectangle(pixels, cv::Point(50, 10), cv::Point(64, 89), cv::Scalar::all(255), cv::FILLED);
    return frame;
}

void WriteSpectrum(const QString& base, const std::vector<int>& values)
{
    PrismDoc doc;
    ASSERT_TRUE(doc.CreatePrismDoc(base));
    ASSERT_TRUE(doc.SetMetadata(int(values.size()), 1));
    ASSERT_TRUE(doc.AddFrame(values.data()));
    ASSERT_TRUE(doc.ClosePrismDoc());
}

} // namespace

class DetectionTest : public DeskTest
{
};

TEST_F(DetectionTest, DetectionRunsForFocusAssistanceAndTheBandModesAtMostEvery500ms)
{
    settings->SetThresholdValue(3);
    QSignalSpy focus(&desk, &WaveDesk::SignalSpectralineAutoDetectFinish);
    QSignalSpy band(&desk, &WaveDesk::SignalSpectralineFVB);
    FrameBlock frame = StripeFrame();

    // Nothing on: no detection, and the getters stay empty.
    Advance(500);
    desk.DoSpectralineAutoDetect(frame.Frame());
    EXPECT_EQ(0, focus.count() + band.count());

    settings->SetFocusAssitanceFlag(true);
    desk.DoSpectralineAutoDetect(frame.Frame());
    ASSERT_EQ(1, focus.count());
    EXPECT_EQ(0, band.count());
    ASSERT_EQ(1, desk.GetAngleList().size());
    EXPECT_FLOAT_EQ(90.0f, desk.GetAngleList()[0]);
    EXPECT_EQ(2, desk.GetDistanceList().size());
    EXPECT_EQ(2, desk.GetEndPointList().size());
    EXPECT_EQ(1, desk.GetExtendRectList().size());
    EXPECT_EQ(4, desk.GetLinePointList().size());
    Advance(400);
    desk.DoSpectralineAutoDetect(frame.Frame());
    EXPECT_EQ(1, focus.count()) << "throttled";

    // FVB in band mode detects (for the band lines); mode all or speeding up does not.
    settings->SetFVBOnFlag(1);
    settings->SetFVBModeAuto();
    settings->SetSpeedingUpFlag(false);
    Advance(500);
    desk.DoSpectralineAutoDetect(frame.Frame());
    EXPECT_EQ(1, band.count());
    EXPECT_EQ(1, focus.count()) << "focus assistance went off with FVB";
    settings->SetSpeedingUpFlag(true);
    Advance(500);
    desk.DoSpectralineAutoDetect(frame.Frame());
    settings->SetSpeedingUpFlag(false);
    settings->SetFVBModeAll();
    Advance(500);
    desk.DoSpectralineAutoDetect(frame.Frame());
    EXPECT_EQ(1, band.count());

    desk.UpdateSpectrumSharpnessMeter();
    EXPECT_EQ(2, focus.count());
    desk.ClearSharpnessMeter();
    EXPECT_TRUE(desk.GetAngleList().isEmpty());
    EXPECT_TRUE(desk.GetEndPointList().isEmpty());
}

TEST_F(DetectionTest, StitchingAddsATileOnlyForAWrittenFile)
{
    FilmStrip* strip = FilmStrip::GetInstance();
    const int tiles = strip->GetTiles().size();
    // Fewer than two spectra: stitching fails and no tile is added.
    EXPECT_FALSE(desk.StartSpectrumStitch());
    EXPECT_EQ(tiles, strip->GetTiles().size());

    WriteSpectrum(dir.filePath("a"), {1, 2, 3, 4, 5, 6});
    WriteSpectrum(dir.filePath("b"), {7, 8, 9, 10});
    for (const char* name : {"a.spe", "b.spe"}) {
        settings->SetStitchFilePath(dir.filePath(name));
        settings->SetOverlapWidth(0);
        settings->AddSpectrumStitchParam();
    }
    ASSERT_TRUE(desk.StartSpectrumStitch());
    ASSERT_EQ(tiles + 1, strip->GetTiles().size());
    // No camera: the file is named from the save folder, the prefix and the time.
    const QStringList written = QDir(dir.path()).entryList({"shot*.spe"});
    ASSERT_EQ(1, written.size());
    EXPECT_EQ(QStringLiteral("shot").size() + 17 + 4, written.first().size()) << qPrintable(written.first());
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(dir.filePath(written.first())));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), doc.GetDataVectorByIndex(0));
}

namespace {

// A camera of the simulated SDK made the current one: with a camera open the
// engine names its files as captures are named.
class DeskCamera : public USBDeviceCore
{
public:
    explicit DeskCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

} // namespace

// The files the engine writes itself (the photon sums, the ROI table, the
// stitched spectrum) are named free of files of their own kind, also when
// that kind is not a chosen image format: a later one whose number comes up
// again (numbered names start again with every capture) gets a name of its
// own instead of overwriting the earlier one.
TEST_F(DetectionTest, FilesOfTheEngineWhoseNumberComesUpAgainGetNamesOfTheirOwn)
{
    SimSdkOf<DeskCamera> sdk{"orvek880:64x48"};
    std::unique_ptr<DeskCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    DeskCamera::MakeCurrent(camera.get());
    const bool jpeg = files->IsJpgFormatChecked();
    const bool tiff = files->IsTifFormatChecked();
    const int nameFormat = files->GetFileNameFormatIndex();
    const auto restore = qScopeGuard([&] {
        DeskCamera::MakeCurrent(nullptr);
        files->SetJpgFormatChecked(jpeg);
        files->SetTifFormatChecked(tiff);
        files->SetFileNameFormatIndex(nameFormat);
    });
    // JPEG is the one chosen format; names are numbered.
    files->SetJpgFormatChecked(true);
    files->SetTifFormatChecked(false);
    files->SetFileNameFormatIndex(4);
    QTemporaryDir spectra;
    WriteSpectrum(spectra.filePath("a"), {1, 2, 3});
    WriteSpectrum(spectra.filePath("b"), {4, 5});
    FrameBlock frame(4, 2, 2);
    frame.Pixels().setTo(100);
    const struct
    {
        const char* name;
        const char* pattern;
        std::function<void()> write;
    } rows[] = {
        {"photon sums", "*.tif",
         [&] {
             settings->SetTargetFrameCount(2);
             settings->SetOverlapFlag(true);
             for (int i = 0; i < 2; ++i) {
                 HVCAM_FRAME record = frame.Frame();
                 desk.Overlap(record);
             }
         }},
        {"ROI table", "*.csv",
         [&] {
             desk.ExportROIAnalysisInfo({QRectF(0, 0, 2, 2)}, frame.Frame(), QString());
             desk.CloseROIFile();
         }},
        {"stitched spectrum", "*.spe",
         [&] {
             settings->SetDefault();
             for (const char* name : {"a.spe", "b.spe"}) {
                 settings->SetStitchFilePath(spectra.filePath(name));
                 settings->SetOverlapWidth(0);
                 settings->AddSpectrumStitchParam();
             }
             desk.StartSpectrumStitch();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir rowFolder;
        files->SetSavePath(rowFolder.path());
        for (int i = 0; i < 2; ++i) {
            files->UpdateActualSavePath(1); // a capture of one frame
            row.write();
        }
        EXPECT_EQ(2, QDir(rowFolder.path()).entryList({row.pattern}, QDir::Files).size())
            << QDir(rowFolder.path()).entryList(QDir::Files).join(", ").toStdString();
    }
    files->SetSavePath(dir.path());
}
