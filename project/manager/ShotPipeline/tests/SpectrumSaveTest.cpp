// Spectra of captured frame blocks: one SPE file per capture (read back by
// imageio's SPE plug-in and by PrismDoc), TIFF files (tifffile) and CSV
// tables (Python's csv), the footer metadata, the line and photon paths.
#include "PythonReader.h"
#include "WriterFixture.h"

#include "CameraNameManager.h"
#include "DisplayModeUIManager.h"
#include "ExposureControlManager.h"
#include "PrismDoc.h"
#include "ProfileEnvironment.h"
#include "SpectrumSaveManager.h"
#include "SpectrumUIManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// A spectrograph camera of the simulated SDK whose system gain K a test sets.
class SpectrumCamera : public USBDeviceCore
{
public:
    explicit SpectrumCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    // Replaces the camera that the code under test finds as the current one. No ownership passes,
    // so the pointer has to be cleared or replaced before the camera is destroyed.
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    // One number drives both answers: a gainK of 0 stands for a camera without the feature, and a
    // positive one is reported as its gain.
    bool IsSupportSystemGainK() override { return gainK > 0; }
    double GetSystemGainK() override { return gainK; }
    double gainK = 0;
};

// A 16-bit block whose pixel (x, y) holds seed + x + 7 y.
TestBlock Ramp(int width, int height, int seed)
{
    TestBlock block(width, height, 1, 2, 16);
    // The sum is cut to 16 bits. The largest seed used, 30000, gives at most 30000 + 63 + 7 * 15 =
    // 30168 in a 64x16 block, so nothing wraps.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            block.Pixels<uint16_t>()[size_t(y) * width + x] = uint16_t(seed + x + 7 * y);
    return block;
}

// Column sums of rows top..bottom of a Ramp block.
std::vector<int> RampSums(int width, int top, int bottom, int seed)
{
    // Both end rows count. For rows 3 to 10 and seed 100, column 0 gives 8 * 100 + 7 * 52 = 1164,
    // and each further column adds 8, up to 1668 in column 63. With seed 30000 the sums pass
    // 240000, beyond 16 bits, so they are kept as int.
    std::vector<int> sums;
    for (int x = 0; x < width; ++x) {
        int sum = 0;
        for (int y = top; y <= bottom; ++y)
            sum += seed + x + 7 * y;
        sums.push_back(sum);
    }
    return sums;
}

// Runs the imageio reader script as a main program, with argv rebuilt so that it finds the file as
// its first argument, and parses the JSON it prints. Output that is not a JSON object gives an
// empty object, which a test can tell by isEmpty.
QJsonObject ReadSpe(const QString& path)
{
    const QString out = RunPython("import runpy, sys\n"
                                  "sys.argv = ['reader', sys.argv[1]]\n"
                                  "runpy.run_path('" VISTRAND_SOURCE_DIR
                                  "/project/other/PrismDoc/tests/data/read_spe_imageio.py', run_name='__main__')\n",
                                  {path});
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

// An element that is not a whole number becomes 0 through toInt, and a value that is not an array
// gives an empty vector.
std::vector<int> Ints(const QJsonValue& array)
{
    std::vector<int> out;
    for (const QJsonValue& v : array.toArray())
        out.push_back(v.toInt());
    return out;
}

// Opens a simulated 64x16 camera, makes it current and puts the shared settings into a known state
// before each test. A test then sets the spectrum mode, lets a SpectrumSaveManager gather its
// metadata, saves blocks through it and releases the document before it reads the files back.
class SpectrumSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        SpectrumCamera::MakeCurrent(camera.get());
        spectrum = SpectrumUIManager::GetInstance();
        // The manager is a singleton that outlives the tests, so it is reset here; otherwise a
        // mode or formula set by one test would carry over into the next.
        spectrum->SetDefault();
        files = FileSaveManager::GetInstance();
        files->SetSavePath(folder.path());
        files->SetFileNamePrefix("spectrum");
        files->UpdateActualSavePath(1);
        files->SetUseDialogChecked(false);
        // The tests take the first entry of this list as the path of the SPE file just written, so
        // names of an earlier capture must be gone.
        files->nameList.clear();
        files->totalFrame = 3;
    }
    // Runs before the fixture's members are destroyed, so the current-camera pointer never
    // outlasts the camera it points to.
    void TearDown() override { SpectrumCamera::MakeCurrent(nullptr); }

    QStringList Files(const QString& pattern) const
    {
        QStringList out;
        for (const QFileInfo& i : QDir(folder.path()).entryInfoList({pattern}, QDir::Files, QDir::Name))
            out << i.filePath();
        return out;
    }

    // Declared ahead of the camera: members are destroyed in reverse order, so the camera closes
    // while the SDK is still up.
    SimSdkOf<SpectrumCamera> sdk{"spectra2048:64x16"};
    std::unique_ptr<SpectrumCamera> camera;
    QTemporaryDir folder;
    SpectrumUIManager* spectrum = nullptr;
    FileSaveManager* files = nullptr;
};

} // namespace

TEST_F(SpectrumSaveTest, ABinnedCaptureWritesOneSpeFileAndATiffAndCsvPerFrame)
{
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAuto();
    spectrum->SetSpeedingUpFlag(false);
    // Rows 3 to 10, both included, are binned into one line of 64 sums, which is why the file read
    // back below has a height of 1.
    spectrum->SetTop(3);
    spectrum->SetBottom(10);
    spectrum->SetSaveTIFFlag(true);
    spectrum->SetSaveCSVFlag(true);
    SpectrumSaveManager saver;
    QSignalSpy thumbnails(&saver, &SpectrumSaveManager::signalAddThumbnail);
    saver.GatherSpectrumMetadata();
    const int seeds[3] = {100, 2000, 30000};
    for (int seed : seeds) {
        TestBlock block = Ramp(64, 16, seed);
        ASSERT_TRUE(saver.SaveSpectrum(block.data()));
    }
    // The three spectra share one document, which has to be released before the SPE file is read.
    saver.ReleasePrismDoc();

    const QStringList spe = Files("*.spe");
    ASSERT_EQ(1, spe.size());
    const QJsonObject report = ReadSpe(spe.first());
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(64, report["width"].toInt());
    EXPECT_EQ(1, report["height"].toInt());
    ASSERT_EQ(3, report["frames"].toInt());
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(RampSums(64, 3, 10, seeds[f]), Ints(report["data"].toArray()[f])) << "frame " << f;
    // The camera's bit depth, in the header's ADC resolution field.
    ASSERT_GT(camera->GetBitOfDepth(), 8);
    EXPECT_EQ(camera->GetBitOfDepth(), report["adc_resolution"].toInt());
    EXPECT_EQ(camera->GetBitOfDepth(), saver.GetBitDepth());

    const QStringList tiffs = Files("*.tif");
    ASSERT_EQ(3, tiffs.size());
    EXPECT_EQ(3, Files("*.csv").size());
    EXPECT_EQ(0, thumbnails.count()) << "three frames: no tile per file";
    // The SPE file heads the list of written files, once.
    ASSERT_EQ(4, files->nameList.size());
    // Seven files are written here (one SPE, three TIFF and three CSV), yet the list holds four
    // names.
    EXPECT_EQ(spe.first(), files->nameList.first());
    // The file just written also becomes the background spectrum's path.
    EXPECT_EQ(spe.first(), spectrum->GetBackgroundPath());

    QStringList tiffValues;
    for (const QString& t : tiffs)
        tiffValues << RunPython("import sys, tifffile\n"
                                "a = tifffile.imread(sys.argv[1])\n"
                                "print(a.dtype, a.shape, a[0][0], a[0][63])\n",
                                {t});
    // Both lists are sorted, as the name order of the TIFF files need not be the capture order.
    // For seed 100 the text is "int32 (1, 64) 1164 1668": one row of 32-bit sums, with its first
    // and last value.
    tiffValues.sort();
    QStringList expected;
    for (int seed : seeds) {
        const std::vector<int> sums = RampSums(64, 3, 10, seed);
        expected << QString("int32 (1, 64) %1 %2").arg(sums[0]).arg(sums[63]);
    }
    expected.sort();
    EXPECT_EQ(expected, tiffValues);

    // A capture of one frame adds the TIFF's tile.
    files->totalFrame = 1;
    files->nameList.clear();
    TestBlock block = Ramp(64, 16, 5);
    ASSERT_TRUE(saver.SaveSpectrum(block.data()));
    saver.ReleasePrismDoc();
    ASSERT_EQ(1, thumbnails.count());
    EXPECT_TRUE(thumbnails.at(0).at(0).toString().endsWith(".tif"));
    // The release before this capture ended the first document, so the single spectrum went to a
    // second SPE file instead of being added as a fourth frame.
    EXPECT_EQ(2, Files("*.spe").size());
}

TEST_F(SpectrumSaveTest, ThreeTracksGiveThreeRowsAndFifteenCsvCellsPerRow)
{
    // The tracks lie in a frame larger than the camera's 64x16, so the spectrum settings are given
    // the block's size first.
    spectrum->SetFrameSize(1024, 30);
    spectrum->SetMultiTrackOnFlag(true);
    spectrum->SetMultiTrackModeCustom();
    spectrum->ClearCustomTrack();
    SpectrumSaveManager saver;
    saver.GatherSpectrumMetadata();
    TestBlock block = Ramp(1024, 30, 10);
    // A refused save must leave the saver usable: the same object writes the file further down,
    // once tracks exist.
    EXPECT_FALSE(saver.SaveSpectrum(block.data())) << "no track: not written";
    EXPECT_TRUE(Files("*").isEmpty());

    // The end row is included, so each track covers 5 rows: 0 to 4, 10 to 14 and 20 to 24.
    for (int start : {0, 10, 20}) {
        spectrum->SetCustomTrackStart(start);
        spectrum->SetCustomTrackEnd(start + 4);
        spectrum->SetCustomTrackHeight(5);
        spectrum->AddCustomTrack();
    }
    ASSERT_EQ(3, spectrum->GetMultiTrackList().size());
    spectrum->SetSaveCSVFlag(true);
    ASSERT_TRUE(saver.SaveSpectrum(block.data()));
    saver.ReleasePrismDoc();

    const QStringList spe = Files("*.spe");
    ASSERT_EQ(1, spe.size());
    const QJsonObject report = ReadSpe(spe.first());
    EXPECT_EQ(1024, report["width"].toInt());
    EXPECT_EQ(3, report["height"].toInt());
    const std::vector<int> data = Ints(report["data"].toArray()[0]);
    ASSERT_EQ(size_t(3 * 1024), data.size());
    // The data is stored row after row, one row per track, so the second track is elements 1024 to
    // 2047.
    EXPECT_EQ(RampSums(1024, 10, 14, 10), std::vector<int>(data.begin() + 1024, data.begin() + 2048));

    const QStringList csv = Files("*.csv");
    ASSERT_EQ(1, csv.size());
    // Each CSV line ends in a comma, which the reader returns as an empty last cell; that cell is
    // checked and left out of the count. The remaining 15 are 5 cells for each of the 3 tracks.
    const QString shape = RunPython("import csv, sys\n"
                                    "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                                    "cells = {len(r) - 1 for r in rows}\n"
                                    "print(len(rows), sorted(cells), all(r[-1] == '' for r in rows))\n"
                                    "print(','.join(rows[0][:5]))\n"
                                    "print(','.join(rows[11][:15]))\n",
                                    {csv.first()});
    const std::vector<int> t0 = RampSums(1024, 0, 4, 10), t1 = RampSums(1024, 10, 14, 10),
                           t2 = RampSums(1024, 20, 24, 10);
    EXPECT_EQ(QString("1025 [15] True\nx,Pixel Value,Reserved,X,\n"
                      "10,%1,,,,10,%2,,,,10,%3,,,")
                  .arg(t0[10])
                  .arg(t1[10])
                  .arg(t2[10]),
              shape);
}

TEST_F(SpectrumSaveTest, MetadataFollowsTheCameraAndTheFormula)
{
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAll();
    spectrum->SetXAxisMode(1);
    // A gain of -999 is what the metadata holds when the camera has none to report. The
    // coefficients run from the constant upwards, so 0.5*x^2+2*x^1+400 becomes 400, 2, 0.5; a
    // formula that is no polynomial, such as sin(x)+3, leaves them all at zero.
    const struct { double gainK; const char* formula; double systemGainK; std::vector<double> coefficients; } rows[] = {
        {0, nullptr, -999.0, {0, 0, 0, 0, 0, 0}},
        {2.5, "sin(x)+3", 2.5, {0, 0, 0, 0, 0, 0}},
        {0, "0.5*x^2+2*x^1+400", -999.0, {400, 2, 0.5, 0, 0, 0}},
    };
    int index = 0;
    for (const auto& row : rows) {
        camera->gainK = row.gainK;
        // The row without a formula has to stay first: nothing here takes a formula away again, so
        // later in the table it would run with the one of the row before it.
        if (row.formula)
            spectrum->AddConversation(row.formula);
        SpectrumSaveManager saver;
        saver.GatherSpectrumMetadata();
        TestBlock block = Ramp(64, 16, 1);
        ASSERT_TRUE(saver.SaveSpectrum(block.data()));
        saver.ReleasePrismDoc();
        const QStringList spe = Files("*.spe");
        ASSERT_EQ(index + 1, spe.size());
        PrismDoc doc;
        const QString written = files->nameList.first();
        // Cleared after the path is taken, so that the first name in the next round is that
        // round's own file.
        files->nameList.clear();
        ASSERT_TRUE(doc.LoadPrismDoc(written));
        const auto* m = static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
        EXPECT_EQ(row.systemGainK, m->systemGainK) << "row " << index;
        std::vector<double> coefficients = m->polynomialCoefficients;
        // Brings the stored list to six entries for the comparison, adding zeros where it is
        // shorter.
        coefficients.resize(6);
        EXPECT_EQ(row.coefficients, coefficients) << "row " << index;
        // The texts are filled whatever the formula.
        EXPECT_EQ(std::string(camera->GetSN()), m->cameraSN);
        EXPECT_EQ(CameraNameManager::GetInstance()->GetCameraName().toStdString(), m->cameraModel);
        EXPECT_EQ(ExposureControlManager::GetInstance()->GetGainModeString().toStdString(), m->readoutString);
        EXPECT_FALSE(m->readoutString.empty());
        ++index;
    }
}

TEST_F(SpectrumSaveTest, TheLineSaveReadsTheAnchorRowOrColumnAndItsCalibration)
{
    spectrum->SetSaveCSVFlag(false);
    // The anchor is column 9, row 5. The horizontal line is thus row 5, whose pixels are x + 35,
    // and the vertical one column 9, whose pixels are 9 + 7 y.
    DisplayModeUIManager::GetInstance()->SetAnchorPoint(QPoint(9, 5));
    spectrum->SetDirectionHorizontal();
    spectrum->SetXAxisMode(1);
    spectrum->AddConversation("400+2*x");
    SpectrumSaveManager saver;
    saver.GatherSpectrumMetadata();
    TestBlock block = Ramp(64, 16, 0);
    ASSERT_TRUE(saver.SaveSpectrum(block.data()));
    spectrum->SetDirectionVertical();
    // The document is still open with rows of 64 values, while a column has 16. The change of
    // direction needs a release first, as the second capture below does.
    EXPECT_FALSE(saver.SaveSpectrum(block.data())) << "a column does not fit a file of rows";
    saver.ReleasePrismDoc();
    const QString first = Files("*.spe").first();
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(first));
    std::vector<int> row5;
    for (int x = 0; x < 64; ++x)
        row5.push_back(x + 35);
    EXPECT_EQ(row5, doc.GetDataVectorByIndex(0));
    const auto* m = static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
    // The formula 400+2*x gives 400 at x = 0, 464 at 32 and 528 at 64. The first position is
    // recorded as 1, although its value is the one for x = 0.
    ASSERT_GE(m->calibrationValues.size(), size_t(3));
    EXPECT_EQ((std::vector<double>{400, 464, 528}),
              std::vector<double>(m->calibrationValues.begin(), m->calibrationValues.begin() + 3));
    EXPECT_EQ((std::vector<double>{1, 32, 64}),
              std::vector<double>(m->pixelPositions.begin(), m->pixelPositions.begin() + 3));

    // The vertical line: column 9 in a new capture's file.
    files->nameList.clear();
    ASSERT_TRUE(saver.SaveSpectrum(block.data()));
    saver.ReleasePrismDoc();
    PrismDoc column;
    ASSERT_TRUE(column.LoadPrismDoc(files->nameList.first()));
    std::vector<int> column9;
    for (int y = 0; y < 16; ++y)
        column9.push_back(9 + 7 * y);
    EXPECT_EQ(column9, column.GetDataVectorByIndex(0));

    // An anchor outside the frame writes nothing.
    DisplayModeUIManager::GetInstance()->SetAnchorPoint(QPoint(100, 100));
    files->nameList.clear();
    EXPECT_FALSE(saver.SaveSpectrum(block.data()));
    saver.ReleasePrismDoc();
    EXPECT_TRUE(files->nameList.isEmpty());
    // The row and the column from before; the refused save left no empty file behind.
    EXPECT_EQ(2, Files("*.spe").size());
}

// A spectrum file is never overwritten by a later one whose name comes up
// again: numbered names start at 1 with every capture, and two saves in
// the same millisecond get the same date-time name.
TEST_F(SpectrumSaveTest, ALaterSpectrumWhoseNameComesUpAgainGetsAFileOfItsOwn)
{
    const struct
    {
        const char* name;
        int nameFormat;
        bool csv;
    } rows[] = {{"numbered", 4, false}, {"same millisecond", 1, true}};
    // A clock that stands still gives both captures of a row the same millisecond, so date-time
    // names must collide.
    const QDateTime fixed(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
    ProfileEnvironment::SetClock([&] { return fixed; });
    // Puts the real clock and the name format back even when a failed assertion leaves the test
    // early. Being declared after `fixed`, the guard runs before that value is destroyed, so the
    // clock function never refers to a dead object.
    const auto restore = qScopeGuard([&] {
        ProfileEnvironment::SetClock(nullptr);
        files->SetFileNameFormatIndex(1);
    });
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAll();
    spectrum->SetSaveTIFFlag(false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row, so the file counts below see the files of that row alone. It is
        // deleted at the end of the round, which is why the save path is set back after the loop.
        QTemporaryDir rowFolder;
        files->SetSavePath(rowFolder.path());
        files->SetFileNameFormatIndex(row.nameFormat);
        spectrum->SetSaveCSVFlag(row.csv);
        QStringList written;
        for (int seed : {100, 200}) {
            files->UpdateActualSavePath(1); // a capture of one spectrum
            files->nameList.clear();
            SpectrumSaveManager saver;
            saver.GatherSpectrumMetadata();
            TestBlock block = Ramp(64, 16, seed);
            ASSERT_TRUE(saver.SaveSpectrum(block.data()));
            saver.ReleasePrismDoc();
            // value(0) gives an empty string when nothing was listed. Two such entries would be
            // equal and fail the comparison below, instead of reading past the list.
            written << files->nameList.value(0);
        }
        ASSERT_NE(written[0], written[1]);
        QStringList speFiles;
        for (const QFileInfo& i : QDir(rowFolder.path()).entryInfoList({"*.spe"}, QDir::Files, QDir::Name))
            speFiles << i.filePath();
        ASSERT_EQ(2, speFiles.size());
        for (int i = 0; i < 2; ++i) {
            PrismDoc doc;
            ASSERT_TRUE(doc.LoadPrismDoc(written[i]));
            // Checks contents as well as names: had the second save replaced the first, the first
            // file would hold the sums of seed 200. Over all 16 rows column 0 is 16 * 100 + 7 *
            // 120 = 2440 for seed 100 and 4040 for seed 200.
            EXPECT_EQ(RampSums(64, 0, 15, i == 0 ? 100 : 200), doc.GetDataVectorByIndex(0)) << written[i].toStdString();
        }
        if (row.csv)
            EXPECT_EQ(2, QDir(rowFolder.path()).entryList({"*.csv"}, QDir::Files).size());
    }
    files->SetSavePath(folder.path());
}

TEST_F(SpectrumSaveTest, PhotonCountingTakesTheFramesInsteadOfASpectrum)
{
    // With a target of two frames the second save completes the count: the sums are written as a
    // single TIFF and the overlap flag goes off by itself, without any SPE file.
    spectrum->SetTargetFrameCount(2);
    spectrum->SetOverlapFlag(true);
    SpectrumSaveManager saver;
    saver.GatherSpectrumMetadata();
    TestBlock block = Ramp(64, 16, 100);
    EXPECT_TRUE(saver.SaveSpectrum(block.data()));
    EXPECT_TRUE(saver.SaveSpectrum(block.data()));
    saver.ReleasePrismDoc();
    EXPECT_TRUE(Files("*.spe").isEmpty());
    EXPECT_EQ(1, Files("*.tif").size()) << "the photon-count sums";
    EXPECT_FALSE(spectrum->GetOverlapFlag());
    // A null block is refused; by now the photon count is over, so this call comes with the
    // overlap flag off.
    EXPECT_FALSE(saver.SaveSpectrum(nullptr));
}
