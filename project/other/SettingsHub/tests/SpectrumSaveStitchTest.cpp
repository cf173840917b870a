// Background and reference subtraction, and spectral stitching.
#include "SpeTestFiles.h"
#include "TestEnv.h"

#include <SpectrumSaveUIManager.h>
#include <SpectrumStitchUIManager.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <numeric>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The values rise by a fixed step, so each one tells its position: Ramp(1000, 5000) runs from 5000
// to 5999.
std::vector<int> Ramp(int n, int from, int step = 1)
{
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = from + i * step;
    return v;
}

// A file that does not load gives an empty vector, so the size or content check of the caller
// reports it.
std::vector<int> ReadBack(const QString& path)
{
    PrismDoc doc;
    if (!doc.LoadPrismDoc(path))
        return {};
    return doc.GetDataVectorByIndex(0);
}

// List files in order, each with its overlap width and ratio.
struct Entry
{
    QString path;
    // How many values at the end of this file are merged with the start of the next one. The last
    // entry has no next file, so its width changes nothing.
    int width;
    // Weight of this file in the overlap, in percent: 100 keeps its values, 0 takes those of the
    // next file, 50 gives the mean.
    int ratio;
};

void List(SpectrumStitchUIManager* s, const std::vector<Entry>& entries)
{
    // The manager is a singleton, so rows of an earlier call are cleared first. The setters only
    // prepare a row; Add appends it and must come last.
    s->SetDefault();
    for (const Entry& e : entries) {
        s->SetOverlapWidth(e.width);
        s->SetOverlapDataRatio(e.ratio);
        s->SetStitchFilePath(e.path);
        s->Add();
    }
}

} // namespace

// The result code is 2 for a background that cannot be loaded, 4 for such a reference, and 5 when
// the switch was set, also when it was turned off. A failed background switch leaves its flag off.
TEST(SpectrumSaveUIManager, SubtractionSwitchesAndMissingFiles)
{
    SpectrumSaveUIManager* m = SpectrumSaveUIManager::GetInstance();
    const QString dir = TestEnv::ScratchFolder();
    m->SetBackgroundPath(dir + "/none.spe");
    EXPECT_EQ(m->SetBackgroundFlag(true), 2);
    EXPECT_FALSE(m->GetBackgroundFlag());
    EXPECT_EQ(m->SetBackgroundFlag(false), 5);
    m->SetReferencePath(dir + "/none.spe");
    EXPECT_EQ(m->SetReferenceFlag(true), 4);
    QFile text(dir + "/text.spe"); // exists, but holds no spectrum
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a spectrum");
    text.close();
    m->SetBackgroundPath(text.fileName());
    EXPECT_EQ(m->SetBackgroundFlag(true), 2);
    EXPECT_FALSE(m->GetBackgroundFlag());
    m->SetReferencePath(text.fileName());
    EXPECT_EQ(m->SetReferenceFlag(true), 4);

    const QString bg = SpeTestFiles::Write(dir + "/bg", std::vector<int>(1024, 10));
    const QString ref = SpeTestFiles::Write(dir + "/ref", Ramp(1024, 0));
    ASSERT_FALSE(bg.isEmpty());
    m->SetBackgroundPath(bg);
    m->SetReferencePath(ref);
    ASSERT_EQ(m->SetBackgroundFlag(true), 5);
    m->SetBackgroundPath(dir + "/other.spe"); // ignored while on
    EXPECT_EQ(m->GetBackgroundPath(), bg);

    std::vector<int> longer(2048, 100);
    m->CalculateBackground(longer.data(), 2048);
    EXPECT_EQ(longer, std::vector<int>(2048, 100)); // length differs

    // From here both are subtracted: position 100 gives 5000 - 10 - 100 = 4890, position 1023
    // gives 3967.
    ASSERT_EQ(m->SetReferenceFlag(true), 5);
    std::vector<int> spectrum(1024, 5000);
    m->CalculateBackground(spectrum.data(), 1024);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(spectrum[size_t(i)], 5000 - 10 - i) << i;

    m->SetBackgroundFlag(false);
    m->SetReferenceFlag(false);
    std::vector<int> untouched(1024, 7);
    m->CalculateBackground(untouched.data(), 1024);
    EXPECT_EQ(untouched, std::vector<int>(1024, 7));
}

// One thread subtracts while the other switches the background on and off. Both outcomes are
// accepted for a buffer: 3 without the background, 3 - 1 = 2 with it.
TEST(SpectrumSaveUIManager, SubtractsOnOtherThreadsWhileSwitched)
{
    SpectrumSaveUIManager* m = SpectrumSaveUIManager::GetInstance();
    const QString dir = TestEnv::ScratchFolder();
    // Set while the switch is off, since a path change is ignored while it is on. The 512 values
    // match the worker's buffers; with another length nothing would be subtracted.
    m->SetBackgroundPath(SpeTestFiles::Write(dir + "/bg", std::vector<int>(512, 1)));
    std::thread worker([m] {
        for (int k = 0; k < 200; ++k) {
            std::vector<int> s(512, 3);
            m->CalculateBackground(s.data(), 512);
            EXPECT_TRUE(s[0] == 3 || s[0] == 2);
        }
    });
    for (int k = 0; k < 20; ++k) {
        m->SetBackgroundFlag(true);
        m->SetBackgroundFlag(false);
    }
    worker.join();
}

TEST(SpectrumSaveUIManager, OptionsPersist)
{
    SpectrumSaveUIManager* m = SpectrumSaveUIManager::GetInstance();
    m->SetSaveNumber(12);
    m->SetSaveTIFFlag(true);
    m->SetSaveCSVFlag(true);
    // No save call is made: the three setters write the file themselves, and a separate QSettings
    // reads it back.
    QSettings s(TestEnv::ConfigFile("Spectrum"), QSettings::IniFormat);
    EXPECT_EQ(s.value("SpectrumSaveUIManager/saveNumber").toInt(), 12);
    EXPECT_TRUE(s.value("SpectrumSaveUIManager/saveTIFFlag").toBool());
    EXPECT_FALSE(s.contains("SpectrumSaveUIManager/saveTIFlag"));
    EXPECT_TRUE(s.value("SpectrumSaveUIManager/saveCSVFlag").toBool());
    EXPECT_FALSE(s.contains("SpectrumSaveUIManager/backgroundPath"));
}

TEST(SpectrumSaveUIManager, TiffFlagUnderTheMisspelledKeyOfEarlierBuildsIsReadOnceAndRewritten)
{
    SpectrumSaveUIManager* m = SpectrumSaveUIManager::GetInstance();
    const QString file = TestEnv::ScratchFolder() + "/Spectrum.ini";
    struct Case {
        QVariant oldKey, newKey;
        bool expected;
    };
    const Case cases[] = {
        {true, QVariant(), true},   // only the old key: it is honoured
        {false, QVariant(), false}, // only the old key, off
        {true, false, false},       // both: the right key wins
        {false, true, true},
    };
    for (const Case& c : cases) {
        QFile::remove(file);
        {
            // The inner block ends the writer's life, and the QSettings destructor writes its
            // values out before LoadConfig reads the file.
            QSettings w(file, QSettings::IniFormat);
            w.setValue("SpectrumSaveUIManager/saveTIFlag", c.oldKey);
            if (c.newKey.isValid())
                w.setValue("SpectrumSaveUIManager/saveTIFFlag", c.newKey);
        }
        m->LoadConfig(file);
        EXPECT_EQ(m->GetSaveTIFFlag(), c.expected);
        // Saving is what moves the flag: the right key is written and the old one disappears.
        m->SaveConfig(file);
        QSettings r(file, QSettings::IniFormat);
        EXPECT_EQ(r.value("SpectrumSaveUIManager/saveTIFFlag").toBool(), c.expected);
        EXPECT_FALSE(r.contains("SpectrumSaveUIManager/saveTIFlag"));
    }
    m->LoadConfig();
}

TEST(SpectrumStitchUIManager, WorkedExampleReadBackByAnIndependentReader)
{
    const QString dir = TestEnv::ScratchFolder();
    const QString a = SpeTestFiles::Write(dir + "/a", {10, 20, 30, 40});
    const QString b = SpeTestFiles::Write(dir + "/b", {100, 200, 300});
    const QString c = SpeTestFiles::Write(dir + "/c", {1000, 2000});
    SpectrumStitchUIManager* s = SpectrumStitchUIManager::GetInstance();
    // Trace: a keeps 10 and 20. Its last two values meet the first two of b: (30 + 100) / 2 = 65
    // and (40 + 200) / 2 = 120. The last value of b meets the first of c: (300 + 1000) / 2 = 650,
    // and 2000 follows. That is 4 + 3 + 2 - 2 - 1 = 6 values.
    List(s, {{a, 2, 50}, {b, 1, 50}, {c, 0, 50}});
    ASSERT_EQ(s->GetStitchParamVector().size(), 3);
    EXPECT_EQ(s->GetStitchParamVector()[0], (QStringList{a, "2", "50"}));
    // A spy records only what is emitted after it is made. No event loop runs before the count is
    // checked, so the signal has to come from inside StartSpectrumStitch.
    QSignalSpy finished(s, &SpectrumStitchUIManager::SlotStitchFinished);
    ASSERT_TRUE(s->StartSpectrumStitch(dir + "/joined"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toString(), dir + "/joined.spe");
    EXPECT_EQ(ReadBack(dir + "/joined.spe"), (std::vector<int>{10, 20, 65, 120, 650, 2000}));

    // Python started with -c sees "-c" as argv[0]. The one-liner shifts the arguments by one, so
    // that the reader script finds the joined file as its own first argument, and run_name makes
    // its main block run.
    const QString report = TestEnv::RunPython(
        "import runpy,sys; sys.argv=[sys.argv[1], sys.argv[2]]; runpy.run_path(sys.argv[0], "
        "run_name='__main__')",
        {QStringLiteral(VISTRAND_SOURCE_DIR "/project/other/PrismDoc/tests/data/read_spe_imageio.py"),
         dir + "/joined.spe"});
    ASSERT_FALSE(report.startsWith("ERROR")) << report.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(report.toUtf8()).object();
    EXPECT_EQ(json["width"].toInt(), 6);
    EXPECT_EQ(json["height"].toInt(), 1);
    EXPECT_EQ(json["data"].toArray()[0].toArray(), (QJsonArray{10, 20, 65, 120, 650, 2000}));
}

TEST(SpectrumStitchUIManager, OverlapWidthsAndRatios)
{
    const QString dir = TestEnv::ScratchFolder();
    const QString a = SpeTestFiles::Write(dir + "/a", Ramp(1000, 0));
    const QString b = SpeTestFiles::Write(dir + "/b", Ramp(1000, 5000));
    const QString small = SpeTestFiles::Write(dir + "/small", {7, 8, 9});
    SpectrumStitchUIManager* s = SpectrumStitchUIManager::GetInstance();
    struct Case
    {
        const char* what;
        std::vector<Entry> entries;
        bool ok;
        int size;
        // probeIndex is a position in the overlap or at the join, where a wrong width or ratio
        // changes the value; last is the final value of the result.
        int probeIndex, probeValue, last;
    };
    // The size is the sum of both lengths less the first width: 1000 + 1000 - 100 = 1900. There
    // position 900 is the mean of 900 and 5000, which is 2950. With the three-value file in front
    // of a, position 2 is (9 + 2) / 2 in whole numbers, so 5. A width may equal the length of a
    // file but not exceed it.
    const Case cases[] = {
        {"width 100", {{a, 100, 50}, {b, 0, 50}}, true, 1900, 900, (900 + 5000) / 2, 5999},
        {"width 0 concatenates", {{a, 0, 50}, {b, 0, 50}}, true, 2000, 1000, 5000, 5999},
        {"ratio 100 keeps the earlier data", {{a, 10, 100}, {b, 0, 0}}, true, 1990, 990, 990, 5999},
        {"ratio 0 takes the later data", {{a, 10, 0}, {b, 0, 0}}, true, 1990, 990, 5000, 5999},
        {"width equal to the second file", {{small, 3, 0}, {small, 3, 0}}, true, 3, 0, 7, 9},
        {"width beyond the second file", {{a, 4, 50}, {small, 0, 50}}, false, 0, 0, 0, 0},
        {"whole first file in the overlap", {{small, 3, 50}, {a, 0, 50}}, true, 1000, 2, 5, 999},
        {"negative width", {{a, -1, 50}, {b, 0, 50}}, false, 0, 0, 0, 0},
        {"one file only", {{a, 0, 50}}, false, 0, 0, 0, 0},
        {"a missing file", {{a, 0, 50}, {dir + "/gone.spe", 0, 50}}, false, 0, 0, 0, 0},
    };
    int k = 0;
    for (const Case& c : cases) {
        List(s, c.entries);
        // Each case gets its own name; otherwise the file of an earlier case would make a refused
        // one look written.
        const QString out = dir + QStringLiteral("/out%1").arg(++k);
        EXPECT_EQ(s->StartSpectrumStitch(out), c.ok) << c.what;
        EXPECT_EQ(QFileInfo::exists(out + ".spe"), c.ok) << c.what;
        if (!c.ok)
            continue;
        const std::vector<int> v = ReadBack(out + ".spe");
        // Has to stop here on a mismatch: an empty or short vector must not be indexed below.
        ASSERT_EQ(int(v.size()), c.size) << c.what;
        EXPECT_EQ(v[size_t(c.probeIndex)], c.probeValue) << c.what;
        EXPECT_EQ(v.back(), c.last) << c.what;
    }
}

TEST(SpectrumStitchUIManager, AnOverlapLongerThanItsOwnFileStopsBeforeWriting)
{
    // The middle file overlaps more values than it holds: refused while the
    // first pair is joined, so the next join never reaches in front of the
    // result.
    const QString dir = TestEnv::ScratchFolder();
    const QString two = SpeTestFiles::Write(dir + "/two", {1, 2});
    const QString big = SpeTestFiles::Write(dir + "/big", Ramp(50, 100));
    SpectrumStitchUIManager* s = SpectrumStitchUIManager::GetInstance();
    // Joining the first two files would leave 2 + 2 - 2 = 2 values, and an overlap of 40 would
    // then start at position 2 - 40 = -38. The third file does hold 40 values, so comparing the
    // width with the following file alone is not enough.
    List(s, {{two, 2, 50}, {two, 40, 50}, {big, 0, 50}});
    EXPECT_FALSE(s->StartSpectrumStitch(dir + "/out"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/out.spe"));
}

TEST(SpectrumStitchUIManager, ARefusedWideResultLeavesTheOldOutputByteForByte)
{
    // Two 40000-value spectra joined without overlap give 80000 values, more
    // than an SPE row holds: refused, and the earlier output is untouched.
    const QString dir = TestEnv::ScratchFolder();
    const QString a = SpeTestFiles::Write(dir + "/a", Ramp(40000, 0));
    const QString b = SpeTestFiles::Write(dir + "/b", Ramp(40000, 1));
    const QString old = SpeTestFiles::Write(dir + "/out", {1, 2, 3});
    ASSERT_FALSE(old.isEmpty());
    QFile before(old);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The whole file is kept for the comparison, since reading the spectrum back would miss a
    // change in the header.
    const QByteArray bytes = before.readAll();
    before.close();

    SpectrumStitchUIManager* s = SpectrumStitchUIManager::GetInstance();
    List(s, {{a, 0, 50}, {b, 0, 50}});
    QSignalSpy finished(s, &SpectrumStitchUIManager::SlotStitchFinished);
    EXPECT_FALSE(s->StartSpectrumStitch(dir + "/out"));
    EXPECT_EQ(finished.count(), 0);
    QFile after(old);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3) << "no temporary file is left behind";

    // An accepted result replaces the old file in place.
    List(s, {{a, 0, 50}, {SpeTestFiles::Write(dir + "/c", {9, 8}), 0, 50}});
    // The 40000 + 2 = 40002 values are accepted. Only c is new in the folder: a, b, c and out make
    // 4 files.
    ASSERT_TRUE(s->StartSpectrumStitch(dir + "/out"));
    EXPECT_EQ(ReadBack(old).size(), 40002u);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 4);
}

TEST(SpectrumStitchUIManager, ListRulesAndWidths)
{
    const QString dir = TestEnv::ScratchFolder();
    const QString a = SpeTestFiles::Write(dir + "/a", Ramp(300, 0));
    const QString b = SpeTestFiles::Write(dir + "/b", Ramp(200, 0));
    SpectrumStitchUIManager* s = SpectrumStitchUIManager::GetInstance();
    s->SetStitchFilePath(dir + "/A.SPE");
    s->Add();
    EXPECT_TRUE(s->GetStitchParamVector().isEmpty());
    s->SetStitchFilePath(a);
    // The same path may be listed repeatedly. The list stops at 10 rows, so the last two calls add
    // nothing.
    for (int i = 0; i < 12; ++i)
        s->Add();
    EXPECT_EQ(s->GetStitchParamVector().size(), 10);
    // The rows are 0 to 9 here, so -1 and 10 lie just outside at either end and are ignored.
    s->Delete(-1);
    s->Delete(10);
    EXPECT_EQ(s->GetStitchParamVector().size(), 10);
    s->Delete(0);
    EXPECT_EQ(s->GetStitchParamVector().size(), 9);

    // Reads the width of the file at the current path into the maximum. A file that cannot be read
    // leaves the previous maximum, which is why 200 stays for the missing one.
    s->GetPrismDocWidth();
    EXPECT_EQ(s->GetMaxWidth(), 300);
    s->SetStitchFilePath(b);
    s->GetPrismDocWidth();
    EXPECT_EQ(s->GetMaxWidth(), 200);
    s->SetStitchFilePath(dir + "/missing.spe");
    s->GetPrismDocWidth();
    EXPECT_EQ(s->GetMaxWidth(), 200);

    s->SetDefault();
    EXPECT_TRUE(s->GetStitchParamVector().isEmpty());
    EXPECT_EQ(s->GetMaxWidth(), 9999);
    EXPECT_EQ(s->GetOverlapWidth(), 100);
}
