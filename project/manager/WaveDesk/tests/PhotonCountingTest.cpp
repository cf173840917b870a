// Photon counting over saved frames: thresholds, counts per value, the
// 32-bit sum TIFF (read back by tifffile) and the end of the run.
#include "DeskFixture.h"

#include <QFileInfo>

namespace {

// A 16-bit frame holding the given values in one row.
FrameBlock Row(const std::vector<int>& values)
{
    FrameBlock frame(int(values.size()), 1, 2);
    cv::Mat pixels = frame.Pixels();
    for (size_t i = 0; i < values.size(); ++i)
        pixels.at<uint16_t>(0, int(i)) = uint16_t(values[i]);
    return frame;
}

} // namespace

class PhotonCountingTest : public DeskTest
{
protected:
    // Feeds `frames` copies of the row with photon counting started; returns
    // the values of the written TIFF as text (or the reader's failure).
    QString CountedSums(const std::vector<int>& values, double energy, double range, int frames)
    {
        settings->SetPhotonEnergy(energy);
        settings->SetRecognitionRange(range);
        settings->SetTargetFrameCount(frames);
        settings->SetOverlapFlag(true);
        FrameBlock frame = Row(values);
        for (int i = 0; i < frames; ++i) {
            HVCAM_FRAME record = frame.Frame();
            EXPECT_TRUE(desk.Overlap(record));
        }
        if (files->nameList.size() != 1)
            return QStringLiteral("no file listed");
        return Python(QStringLiteral("import sys, tifffile\n"
                                     "a = tifffile.imread(sys.argv[1])\n"
                                     "print(a.dtype, ' '.join(str(v) for v in a.ravel()))\n"),
                      {files->nameList.first()});
    }
};

TEST_F(PhotonCountingTest, CountsPerValueFollowTheThresholdAndUpperLevel)
{
    const struct { double energy, range; std::vector<int> values; const char* sums; } rows[] = {
        // c 0.7, T 70, U 71: 70 counts 0, 71 2, 72 3, 73 4 (two frames each).
        {3.65, 50.0, {69, 70, 71, 72, 73}, "uint32 0 0 4 6 8"},
        // c 1534.25, T 837, U 2371: 837 counts 0, 838..2370 1, 2371 2.
        {8000.0, 50.0, {837, 838, 1500, 2370, 2371, 3905, 3906}, "uint32 0 2 2 2 4 4 6"},
        // The upper level 19178152 is far beyond 16 bits: nothing counts
        // (a 16-bit threshold would wrap and count bright pixels).
        {100000.0, 100000.0, {0, 70, 40000, 65535}, "uint32 0 0 0 0"},
    };
    for (const auto& row : rows) {
        files->nameList.clear();
        EXPECT_EQ(QString::fromLatin1(row.sums), CountedSums(row.values, row.energy, row.range, 2))
            << "energy " << row.energy;
    }
}

TEST_F(PhotonCountingTest, TheFifthFrameWritesTheSumsAndEndsCounting)
{
    files->nameList = QStringList{"earlier.tif"};
    settings->SetPhotonEnergy(3.65);
    settings->SetRecognitionRange(50.0);
    settings->SetTargetFrameCount(5);
    HVCAM_FRAME off = Row({100}).Frame();
    EXPECT_FALSE(desk.Overlap(off)) << "counting is off";

    settings->SetOverlapFlag(true);
    FrameBlock frame = Row({71, 80});
    for (int i = 0; i < 4; ++i) {
        HVCAM_FRAME record = frame.Frame();
        ASSERT_TRUE(desk.Overlap(record));
    }
    EXPECT_EQ(QStringList{"earlier.tif"}, files->nameList) << "nothing written before the fifth frame";
    // A frame of another size in the run is not counted.
    FrameBlock other(3, 3, 2);
    HVCAM_FRAME odd = other.Frame();
    EXPECT_TRUE(desk.Overlap(odd));
    EXPECT_TRUE(settings->GetOverlapFlag());
    HVCAM_FRAME fifth = frame.Frame();
    EXPECT_TRUE(desk.Overlap(fifth));
    EXPECT_FALSE(settings->GetOverlapFlag());
    ASSERT_EQ(1, files->nameList.size());
    const QString path = files->nameList.first();
    EXPECT_TRUE(path.startsWith(dir.path()));
    EXPECT_TRUE(path.endsWith(".tif"));
    EXPECT_TRUE(QFileInfo::exists(path));
    // 71 counts 2, 80 counts trunc(9 / 0.7 + 2) = 14; five frames.
    EXPECT_EQ(QStringLiteral("uint32 (1, 2) 10 70"),
              Python(QStringLiteral("import sys, tifffile\n"
                                    "a = tifffile.imread(sys.argv[1])\n"
                                    "print(a.dtype, a.shape, ' '.join(str(v) for v in a.ravel()))\n"),
                     {path}));
    // The next run starts from zero.
    settings->SetOverlapFlag(true);
    files->nameList.clear();
    EXPECT_EQ(QStringLiteral("uint32 0 0"), CountedSums({0, 10}, 3.65, 50.0, 2));
}

TEST_F(PhotonCountingTest, SumsStopAtTheLargestSignedValue)
{
    // 1 eV: c = 0.19178, T = U = 70; 65535 counts 341349 per frame, so 6292
    // frames pass 2^31 - 1.
    EXPECT_EQ(QStringLiteral("uint32 2147483647 0"), CountedSums({65535, 50}, 1.0, 0.0, 6300));
}

TEST_F(PhotonCountingTest, AFailedWriteStillEndsTheRunAndKeepsTheFileList)
{
    QFile blocker(dir.filePath("missing"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    files->SetSavePath(dir.filePath("missing/folder"));
    files->nameList = QStringList{"earlier.tif"};
    settings->SetTargetFrameCount(2);
    settings->SetOverlapFlag(true);
    FrameBlock frame = Row({100});
    for (int i = 0; i < 2; ++i) {
        HVCAM_FRAME record = frame.Frame();
        EXPECT_TRUE(desk.Overlap(record));
    }
    EXPECT_FALSE(settings->GetOverlapFlag());
    EXPECT_EQ(QStringList{"earlier.tif"}, files->nameList);
}
