// Live dark-field correction: the gains from an averaged field, application
// with mirror compensation and saturation, the frame count setting, the
// coefficient file and its refusals, and the wizard working while frames run.
#include "DarkFieldCorrectManager.h"

#include "FrameBlock.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Gives each test a manager whose two outside inputs are scripted: the frame fetcher records the
// requested format and succeeds or fails by `fetchWorks`, and the mirror source reports `mirrorH`
// and `mirrorV`. The lambdas read these members at the time of the call, so a test can change them
// between two frames.
class DarkFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mono frames are fetched again in raw and processed format: the
        // test's frames already are both.
        manager.SetFrameFetcher([this](HVCAM_FRAME& f, int format) {
            fetches.push_back(format);
            f.format = uint8_t(format);
            return fetchWorks;
        });
        manager.SetMirrorSource([this](bool& h, bool& v) {
            h = mirrorH;
            v = mirrorV;
        });
    }
    DarkFieldCorrectManager manager;
    std::vector<int> fetches;
    bool fetchWorks = true;
    bool mirrorH = false, mirrorV = false;
};

} // namespace

// Measures a flat field for each channel count and sample size, then sends the same frame again.
// Every element equals the centre mean, so each gain must be exactly one and the second pass must
// change nothing.
TEST_F(DarkFieldTest, AnEvenFieldGivesUnityGainsThatLeaveFramesUnchanged)
{
    struct Case
    {
        int channels, bytes, level;
        // The gain that stands for 1.0: 128 is 1 << 7 for 8-bit samples and 16384 is 1 << 14 for
        // 16-bit ones, matching the shifts given to SaturateMul in the tests below.
        uint32_t unity;
    } cases[] = {{1, 1, 100, 128}, {3, 1, 200, 128}, {1, 2, 3000, 16384}, {3, 2, 60000, 16384}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bytes << " bytes");
        // A manager of its own for each case keeps gains and step from carrying over to the next
        // geometry.
        DarkFieldCorrectManager m;
        m.SetFrameFetcher([](HVCAM_FRAME&, int) { return true; });
        m.SetMirrorSource([](bool& h, bool& v) { h = v = false; });
        m.SetTotalFrameNumber(1);
        FrameBlock block(16, 8, c.channels, c.bytes);
        for (int i = 0; i < block.Count(); ++i)
            block.Set(i, uint32_t(c.level));
        QSignalSpy progress(&m, &DarkFieldCorrectManager::signalUpdateDarkCorrectProgress);
        // Step 1 collects frames and step 2 applies the gains. With a total of one, the next frame
        // both fills the average and completes the measurement.
        m.SetCorrectStep(1);
        m.DarkFieldCorrect(block.frame);
        ASSERT_EQ(1, progress.count());
        EXPECT_EQ(1, progress.at(0).at(0).toInt());
        EXPECT_EQ(2, m.GetCorrectStep()) << "N = 1 switches to applying at once";
        EXPECT_TRUE(m.IsApplyChecked());
        const std::vector<uint8_t> gains = m.GetCoefficients();
        // There is one gain per channel element, as wide as the sample: 16 x 8 x 3 channels x 2
        // bytes is 768 bytes.
        ASSERT_EQ(size_t(block.Count() * c.bytes), gains.size());
        for (int i = 0; i < block.Count(); ++i) {
            const uint32_t g = c.bytes == 1 ? gains[size_t(i)] : reinterpret_cast<const uint16_t*>(gains.data())[i];
            ASSERT_EQ(c.unity, g) << "element " << i;
        }
        const std::vector<uint32_t> before = block.Values();
        m.DarkFieldCorrect(block.frame);
        EXPECT_EQ(before, block.Values());
    }
}

// Measures an uneven field, recomputes the expected gains independently, then applies them under
// three mirror states. The measurement runs with both mirrors off, so any mirror switched on later
// has to be compensated when a gain is looked up.
TEST_F(DarkFieldTest, GainsFollowTheCentreMeanAndMirrorWithTheCamera)
{
    // An 8 x 4 mono 8-bit field, averaged over 3 frames with a spread of
    // one: the average is the middle frame.
    const int w = 8, h = 4;
    FrameBlock block(w, h, 1, 1);
    // Runs from 40 to 195 over the 32 pixels, so the offsets of one below stay within 8 bits.
    auto field = [](int i) { return uint32_t(40 + 5 * i); };
    manager.SetTotalFrameNumber(3);
    manager.SetCorrectStep(1);
    QSignalSpy progress(&manager, &DarkFieldCorrectManager::signalUpdateDarkCorrectProgress);
    // The offsets add up to zero, so the three-frame average is exactly field(i).
    for (int d : {-1, 0, 1}) {
        for (int i = 0; i < w * h; ++i)
            block.Set(i, field(i) + uint32_t(d));
        manager.DarkFieldCorrect(block.frame);
    }
    ASSERT_EQ(3, progress.count());
    EXPECT_EQ(3, progress.at(2).at(0).toInt());
    EXPECT_EQ((std::vector<int>{16, 17, 16, 17, 16, 17}), fetches) << "raw for the sums, then processed again";
    // Centre: 2 columns from column 3, 1 row from row 1 (integer quarters).
    const double mean = (field(1 * w + 3) + field(1 * w + 4)) / 2.0;
    const std::vector<uint8_t> gains = manager.GetCoefficients();
    std::vector<uint32_t> expected(size_t(w * h));
    // Truncated, then capped at 255: pixel 0 gives 97.5 / 40 * 128 = 312, stored as 255; pixel 11
    // gives 131.36, stored as 131; pixel 31 gives 64.
    for (int i = 0; i < w * h; ++i)
        expected[size_t(i)] = std::min(255u, uint32_t(std::trunc(mean / field(i) * 128)));
    EXPECT_EQ(expected, std::vector<uint32_t>(gains.begin(), gains.end()));

    // Applying on a flat frame of 100: plain, column-mirrored after the
    // horizontal mirror changed, point-mirrored after both changed.
    struct Mirror
    {
        bool h, v;
    } mirrors[] = {{false, false}, {true, false}, {true, true}};
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(testing::Message() << "mirror " << m.h << m.v);
        mirrorH = m.h;
        mirrorV = m.v;
        // Correction works in place, so the flat frame is written anew for each mirror state.
        for (int i = 0; i < w * h; ++i)
            block.Set(i, 100);
        manager.DarkFieldCorrect(block.frame);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixel 0 takes gain 7 with the horizontal mirror alone and gain 31 with both, the
                // opposite corner of the 8 x 4 field.
                const int sx = m.h ? w - 1 - x : x, sy = m.v ? h - 1 - y : y;
                ASSERT_EQ(DarkFieldCorrectManager::SaturateMul(100, gains[size_t(sy * w + sx)], 7, 255),
                          block.At(y * w + x))
                    << x << "," << y;
            }
    }

    // Switched off: frames pass unchanged.
    manager.SetDarkfieldCorrectChecked(false);
    for (int i = 0; i < w * h; ++i)
        block.Set(i, 100);
    manager.DarkFieldCorrect(block.frame);
    EXPECT_EQ(std::vector<uint32_t>(size_t(w * h), 100u), block.Values());
}

// Checks the multiplication alone first, then the limits of stored gains in both sample sizes. Two
// rules meet here: a product is capped at the sample's maximum, and an input already at that
// maximum is kept even if its gain would lower it.
TEST_F(DarkFieldTest, GainsSaturateAndFullElementsStayFull)
{
    // A gain of 1000 / 16384 would darken this element, but a full one is returned as it is. The
    // next call doubles 60000 and is capped; the last halves 100 to 50.
    EXPECT_EQ(65535, DarkFieldCorrectManager::SaturateMul(65535, 1000, 14, 65535));
    EXPECT_EQ(65535, DarkFieldCorrectManager::SaturateMul(60000, 32768, 14, 65535));
    EXPECT_EQ(255, DarkFieldCorrectManager::SaturateMul(255, 10, 7, 255));
    EXPECT_EQ(50, DarkFieldCorrectManager::SaturateMul(100, 64, 7, 255));

    // 8-bit field whose centre is 200 and whose corners are 0 and 50: a gain
    // of 512 or an average of 0 keeps the largest gain, 255.
    FrameBlock block(4, 4, 1, 1);
    for (int i = 0; i < 16; ++i)
        block.Set(i, 200);
    block.Set(0, 0);
    // 200 / 50 * 128 is 512, too large for a byte. Pixel 5 lies at the plain level of 200 and so
    // gets 128.
    block.Set(15, 50);
    manager.SetTotalFrameNumber(1);
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(block.frame);
    const std::vector<uint8_t> gains = manager.GetCoefficients();
    EXPECT_EQ(255, gains[0]);
    EXPECT_EQ(255, gains[15]);
    EXPECT_EQ(128, gains[5]);

    // A 16-bit element at 65535 stays, whatever its gain.
    FrameBlock deep(4, 4, 1, 2);
    for (int i = 0; i < 16; ++i)
        deep.Set(i, 1000);
    // 1000 / 250 * 16384 is 65536, one more than 16 bits hold, so the stored gain is 65535.
    deep.Set(0, 250);
    // Back to step 1, since the first measurement left the manager applying 8-bit gains; the total
    // of one frame still holds.
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(deep.frame);
    ASSERT_EQ(65535, reinterpret_cast<const uint16_t*>(manager.GetCoefficients().data())[0]) << "4x: saturated";
    deep.Set(0, 65535);
    // This element was measured at the mean, so its gain is one and 30000 must come through
    // unchanged.
    deep.Set(1, 30000);
    manager.DarkFieldCorrect(deep.frame);
    EXPECT_EQ(65535u, deep.At(0));
    EXPECT_EQ(30000u, deep.At(1));
}

// Covers the setting's way to the INI file and back, then the counting of frames. The config path
// is set first because the setter is expected to write each accepted value there.
TEST_F(DarkFieldTest, TheFrameCountIsClampedAndSavedAndAFailedFetchIsNotCounted)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("camera.ini");
    manager.SetConfigPath(ini);
    // Pairs of requested and kept value: the range is 1 to 99, and values outside it move to the
    // nearer end.
    const int cases[][2] = {{0, 1}, {150, 99}, {1, 1}, {99, 99}, {25, 25}};
    for (const auto& c : cases) {
        manager.SetTotalFrameNumber(c[0]);
        EXPECT_EQ(c[1], manager.GetTotalFrameNumber());
        EXPECT_EQ(c[1], QSettings(ini, QSettings::IniFormat).value("DarkFieldCorrectManager/totalFrameNumber").toInt());
    }
    // Read back by another INI reader.
    QProcess python;
    // QSettings objects in one process share cached values for a file, so only a separate process
    // proves that the value reached the disk. It sees 25, the last case above.
    python.start("/usr/bin/python3", {"-c",
                                      "import configparser, sys\n"
                                      "c = configparser.ConfigParser()\n"
                                      "c.read(sys.argv[1])\n"
                                      "print(c['DarkFieldCorrectManager']['totalFrameNumber'])\n",
                                      ini});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString("25"), QString::fromUtf8(python.readAllStandardOutput()).trimmed());
    DarkFieldCorrectManager other;
    other.LoadConfig(ini);
    EXPECT_EQ(25, other.GetTotalFrameNumber());
    manager.SetDefault();
    EXPECT_EQ(10, manager.GetTotalFrameNumber());

    FrameBlock block(4, 4, 1, 1);
    QSignalSpy progress(&manager, &DarkFieldCorrectManager::signalUpdateDarkCorrectProgress);
    // A failed fetch must neither signal progress nor use up a frame. The measurement stays open,
    // so the next good frame reports 1 without step 1 being set again.
    fetchWorks = false;
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(block.frame);
    EXPECT_EQ(0, progress.count());
    fetchWorks = true;
    manager.DarkFieldCorrect(block.frame);
    ASSERT_EQ(1, progress.count());
    EXPECT_EQ(1, progress.at(0).at(0).toInt());
}

// Saves measured gains, checks the header byte by byte, and reloads them after a release. Then it
// offers damaged or mismatched files, which must be refused without touching the loaded gains.
TEST_F(DarkFieldTest, TheCoefficientFileRoundTripsAndBadFilesChangeNothing)
{
    QTemporaryDir dir;
    FrameBlock block(8, 4, 3, 2);
    for (int i = 0; i < block.Count(); ++i)
        block.Set(i, uint32_t(1000 + 7 * i));
    // Taken with the horizontal mirror on and the vertical one off.
    mirrorH = true;
    mirrorV = false;
    manager.SetTotalFrameNumber(1);
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(block.frame);
    const std::vector<uint8_t> gains = manager.GetCoefficients();
    ASSERT_EQ(size_t(8 * 4 * 3 * 2), gains.size());

    QString path = dir.filePath("gains.dfc");
    QString none;
    EXPECT_FALSE(manager.SaveDarkFieldCorrectCoefficient(none));
    ASSERT_TRUE(manager.SaveDarkFieldCorrectCoefficient(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // A 40-byte header comes before the gains: 40 + 192 = 232 bytes here.
    ASSERT_EQ(40 + int(gains.size()), bytes.size());
    EXPECT_EQ(1, bytes[0]);
    EXPECT_EQ(0, bytes[1]) << "vertical mirror";
    EXPECT_EQ(1, bytes[2]) << "horizontal mirror";
    EXPECT_EQ(2, bytes[3]);
    uint16_t w, h;
    int32_t size, total;
    // Copied out with memcpy because a byte array promises no alignment for wider types. Width and
    // height are 16-bit at 4 and 6, the gain size is 32-bit at 8 and the frame total 32-bit at 16.
    std::memcpy(&w, bytes.data() + 4, 2);
    std::memcpy(&h, bytes.data() + 6, 2);
    std::memcpy(&size, bytes.data() + 8, 4);
    std::memcpy(&total, bytes.data() + 16, 4);
    EXPECT_EQ(8, w);
    EXPECT_EQ(4, h);
    EXPECT_EQ(int(gains.size()), size);
    EXPECT_EQ(1, total);
    EXPECT_EQ(QByteArray(16, '\0'), bytes.mid(24, 16)) << "no addresses in the file";
    EXPECT_EQ(0, std::memcmp(gains.data(), bytes.data() + 40, gains.size()));

    // After a stop the coefficients are gone; the file brings them back.
    manager.Release();
    EXPECT_FALSE(manager.IsApplyVisible());
    ASSERT_TRUE(manager.LoadDarkFieldCorrectCoefficient(path));
    EXPECT_EQ(gains, manager.GetCoefficients());
    EXPECT_TRUE(manager.IsApplyChecked());
    EXPECT_EQ(2, manager.GetCorrectStep());

    // Files of another geometry, a short or a missing file: refused, and the
    // coefficients stay as they are.
    auto variant = [&](const char* name, uint16_t width, uint16_t height, int32_t storedSize, int payload) {
        QByteArray header = bytes.left(40);
        std::memcpy(header.data() + 4, &width, 2);
        std::memcpy(header.data() + 6, &height, 2);
        std::memcpy(header.data() + 8, &storedSize, 4);
        QFile out(dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(header + QByteArray(payload, '\x11'));
        return out.fileName();
    };
    const int n = int(gains.size());
    // With n = 192, the first two are consistent in themselves but do not match the loaded 8 x 4
    // geometry. The third lacks one payload byte, the fourth stores 197 bytes where 8 x 4 needs
    // 192, and the last path does not exist.
    QString refused[] = {
        variant("smaller.dfc", 4, 4, 4 * 4 * 6, 4 * 4 * 6),
        variant("larger.dfc", 16, 8, 16 * 8 * 6, 16 * 8 * 6),
        variant("truncated.dfc", 8, 4, n, n - 1),
        variant("oddsize.dfc", 8, 4, n + 5, n + 5),
        path.left(path.size() - 4) + ".none",
    };
    QFile header(dir.filePath("header-only.dfc"));
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    // Only half of the 40 header bytes.
    header.write(bytes.left(20));
    header.close();
    QString shortHeader = header.fileName();
    EXPECT_FALSE(manager.LoadDarkFieldCorrectCoefficient(shortHeader));
    for (QString& bad : refused) {
        EXPECT_FALSE(manager.LoadDarkFieldCorrectCoefficient(bad)) << bad.toStdString();
        EXPECT_EQ(gains, manager.GetCoefficients());
    }

    // A fresh manager takes a consistent file of any geometry.
    DarkFieldCorrectManager fresh;
    // The same file was refused above only because other gains were loaded; this manager holds
    // none to conflict with.
    QString larger = refused[1];
    EXPECT_TRUE(fresh.LoadDarkFieldCorrectCoefficient(larger));
    EXPECT_EQ(size_t(16 * 8 * 6), fresh.GetCoefficients().size());
    // Its coefficients do not fit this frame: the frame is left alone.
    const std::vector<uint32_t> before = block.Values();
    fresh.SetMirrorSource([](bool& h, bool& v) { h = v = false; });
    fresh.DarkFieldCorrect(block.frame);
    EXPECT_EQ(before, block.Values());
}

// Runs correction on a second thread while this one switches, releases, reloads and restarts the
// measurement. No pixel values are checked, since the outcome depends on timing; the test passes
// if both threads get through without a crash or a hang.
TEST_F(DarkFieldTest, TheWizardMayChangeEverythingWhileFramesAreCorrected)
{
    QTemporaryDir dir;
    FrameBlock seed(32, 16, 1, 1);
    for (int i = 0; i < seed.Count(); ++i)
        seed.Set(i, uint32_t(50 + i % 100));
    // One measured frame provides a file that the loop can reload after each release.
    manager.SetTotalFrameNumber(1);
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(seed.frame);
    QString path = dir.filePath("gains.dfc");
    ASSERT_TRUE(manager.SaveDarkFieldCorrectCoefficient(path));

    std::atomic<bool> stop{false};
    std::thread preview([&] {
        FrameBlock block(32, 16, 1, 1);
        // Bounded by 400 turns as well as by the flag, so the thread ends by itself in either
        // case.
        for (int turn = 0; turn < 400 && !stop; ++turn) {
            for (int i = 0; i < block.Count(); ++i)
                block.Set(i, uint32_t(80 + i % 50));
            manager.DarkFieldCorrect(block.frame);
        }
    });
    // Release falls on turns 0, 10, 20 and so on, loading on 5, 15, 25. Step 1 is set on 0 and 50
    // straight after a release, and on 25 and 75 straight after a load, so measuring starts both
    // without and with gains present.
    for (int i = 0; i < 100; ++i) {
        manager.SetDarkfieldCorrectChecked(i % 2 == 0);
        if (i % 10 == 0)
            manager.Release();
        if (i % 10 == 5)
            manager.LoadDarkFieldCorrectCoefficient(path);
        if (i % 25 == 0)
            manager.SetCorrectStep(1);
        (void)manager.IsApplyVisible();
    }
    stop = true;
    // The thread uses the fixture's manager and must end before teardown; destroying a std::thread
    // that is still joinable would also terminate the program.
    preview.join();
    SUCCEED();
}
