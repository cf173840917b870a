// Write-then-load round trips and the document's failure paths.
#include "PrismDoc.h"
#include "SpeTestUtil.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SpeTest;

namespace {

// Writes files with PrismDoc, loads them again and compares metadata and frames with what went in.
// The usual path is CreatePrismDoc, SetMetadata for the frame size, then metadata, calibration and
// AddFrame, and ClosePrismDoc, which writes the footer; after that the file can be loaded. Frame
// values come from pattern, so the expected ones are computed again from size and frame index.
// Other tests patch the written bytes at fixed header offsets or pass input that must be refused,
// and then check that the document is still usable or empty as required.
const PrismDoc::METADATA& metaOf(const PrismDoc& doc)
{
    return *static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
}

class PrismDocRoundTrip : public ::testing::Test
{
protected:
    // Each test has its own folder, which is deleted with the fixture, so file names may repeat
    // between tests.
    QTemporaryDir dir;
    // Gives the path without an extension for CreatePrismDoc, which appends ".spe" itself; loading
    // needs the full name.
    QString base(const char* name) const { return dir.filePath(name); }

    // Writes frames frames of width x height with the test pattern.
    void writeFile(const char* name, int width, int height, int frames,
                   const PrismDoc::METADATA* meta = nullptr)
    {
        PrismDoc doc;
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with
        // whatever file exists.
        ASSERT_TRUE(doc.CreatePrismDoc(base(name)));
        ASSERT_TRUE(doc.SetMetadata(width, height));
        // Without metadata no footer node is set, and the file is written without a footer.
        if (meta)
            doc.SetMetaData(*meta);
        for (int f = 0; f < frames; ++f)
        {
            const std::vector<int> values = pattern(width, height, f);
            ASSERT_TRUE(doc.AddFrame(values.data()));
        }
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
};

} // namespace

TEST_F(PrismDocRoundTrip, SeveralFramesWithMetadataAndCalibrationReadBackIdentically)
{
    PrismDoc::METADATA meta;
    meta.exposureTime = 125000.0f;  // microseconds: 0.125 s in the header
    meta.readoutMode = 2;
    meta.bitDepth = 16;
    meta.detectorTemperature = -10.25f;
    meta.systemGainK = 2.75;
    meta.polynomialCoefficients = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
    // The blanks at both ends show that footer text is not trimmed when it is read.
    meta.readoutString = " High Gain ";
    // This and the model below hold markup characters, which have to be escaped in the footer and
    // restored on loading.
    meta.cameraSN = "A1&B2";
    meta.cameraModel = "Model <X>";
    meta.softwareVersion = "\xC3\xA9t\xC3\xA9 2";  // UTF-8 text
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("multi")));
        ASSERT_TRUE(doc.SetMetadata(7, 5));
        doc.SetMetaData(meta);
        // Four points of the ten that the header has room for.
        ASSERT_TRUE(doc.SetMetadataPixelPositon(QVector<double>{0, 2, 4, 6}));
        ASSERT_TRUE(doc.SetMetadataCalibValue(QVector<double>{500, 510, 520, 530}));
        doc.SetXCalibrationExpansion(QString::fromUtf8("500+5*x \xCE\xBB"));
        for (int f = 0; f < 4; ++f)
        {
            const std::vector<int> values = pattern(7, 5, f);
            ASSERT_TRUE(doc.AddFrame(values.data()));
        }
        ASSERT_TRUE(doc.ClosePrismDoc());
    }

    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("multi.spe")));
    const PrismDoc::METADATA& m = metaOf(doc);
    EXPECT_EQ(m.width, 7);
    EXPECT_EQ(m.height, 5);
    EXPECT_EQ(m.frameCount, 4);
    EXPECT_EQ(m.bytesPerValue, 4);
    EXPECT_EQ(m.calibrationValid, 1);
    // Loading returns all ten slots of the header; the six that were not set are zero.
    EXPECT_EQ(m.pixelPositions, (std::vector<double>{0, 2, 4, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.calibrationValues, (std::vector<double>{500, 510, 520, 530, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.polynomialCoefficients, meta.polynomialCoefficients);
    EXPECT_FLOAT_EQ(m.exposureTime, 125000.0f);
    EXPECT_EQ(m.readoutMode, 2);
    EXPECT_EQ(m.bitDepth, 16);
    EXPECT_FLOAT_EQ(m.detectorTemperature, -10.25f);
    // The fraction survives through the footer, since the header keeps only the whole part of the
    // gain.
    EXPECT_DOUBLE_EQ(m.systemGainK, 2.75);
    EXPECT_EQ(m.readoutString, meta.readoutString);
    EXPECT_EQ(m.cameraSN, meta.cameraSN);
    EXPECT_EQ(m.cameraModel, meta.cameraModel);
    EXPECT_EQ(m.softwareVersion, meta.softwareVersion);
    // The footer starts behind the last frame: 4100 + 7 * 5 values * 4 bytes * 4 frames = 4660.
    EXPECT_EQ(m.footerOffset, 4100u + 7 * 5 * 4 * 4);
    EXPECT_FLOAT_EQ(m.headerVersion, 2.5f);
    EXPECT_EQ(doc.GetXCalirationExpansion(), QString::fromUtf8("500+5*x \xCE\xBB"));

    for (int f = 0; f < 4; ++f)
    {
        EXPECT_EQ(doc.GetDataVectorByIndex(f), pattern(7, 5, f)) << "frame " << f;
        // The array belongs to the caller; the unique_ptr releases it with delete[].
        std::unique_ptr<int[]> raw(doc.GetFrameByIndex(f));
        ASSERT_TRUE(raw);
        EXPECT_TRUE(std::equal(raw.get(), raw.get() + 35, pattern(7, 5, f).begin())) << "frame " << f;
    }
    // Four frames make 0 to 3 the valid indices; the one behind the last and a negative one give
    // null or an empty list.
    EXPECT_EQ(doc.GetFrameByIndex(4), nullptr);
    EXPECT_EQ(doc.GetFrameByIndex(-1), nullptr);
    EXPECT_TRUE(doc.GetDataVectorByIndex(4).empty());
    EXPECT_TRUE(doc.ClosePrismDoc());
    EXPECT_EQ(doc.GetFrameByIndex(0), nullptr);  // closed
}

// The header's exposure is in seconds, the record's in microseconds. This
// program's earlier versions wrote the record's microseconds into the header
// and left its date field at the placeholder: such files read as written.
TEST_F(PrismDocRoundTrip, TheExposureReadsBackInMicrosecondsAlsoFromFilesOfEarlierVersions)
{
    PrismDoc::METADATA meta;
    meta.exposureTime = 10000.0f;  // 10 ms
    writeFile("exposure", 4, 1, 1, &meta);
    const QByteArray written = readAll(base("exposure.spe"));
    // Makes sure that the unpatched file holds seconds, 10000 / 1000000 = 0.01, before the
    // variants are built from it.
    ASSERT_FLOAT_EQ(at<float>(written, 10), 0.01f);
    // Each row replaces only the date and the exposure. With a real date, 0.01 is scaled to 10000
    // microseconds; with the placeholder, 10000 is taken as it stands. The length 10 is passed
    // explicitly so that the closing zero byte belongs to the date.
    const struct
    {
        const char* name;
        QByteArray date;
        float header;
    } files[] = {
        {"this version", written.mid(20, 10), 0.01f},
        {"an earlier version", QByteArray("ddmmmyyyy\0", 10), 10000.0f},
        {"another program", QByteArray("05Mar2019\0", 10), 0.01f},
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.name);
        QByteArray bytes = written;
        // Ten bytes replace ten, so the fields behind the date stay at their offsets.
        bytes.replace(20, 10, file.date);
        putAt<float>(bytes, 10, file.header);
        writeAll(base("patched.spe"), bytes);
        PrismDoc doc;
        ASSERT_TRUE(doc.LoadPrismDoc(base("patched.spe")));
        EXPECT_FLOAT_EQ(metaOf(doc).exposureTime, 10000.0f);
    }
}

TEST_F(PrismDocRoundTrip, FileWithoutFooterLoadsWithEmptyNodeDefaults)
{
    writeFile("bare", 1024, 1, 1);
    const QByteArray bytes = readAll(base("bare.spe"));
    // 4100 header bytes, 1024 * 4 bytes of pixels and the two closing zero bytes: nothing is left
    // for a footer.
    ASSERT_EQ(bytes.size(), 8198);

    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("bare.spe")));
    const PrismDoc::METADATA& m = metaOf(doc);
    EXPECT_EQ(m.frameCount, 1);
    EXPECT_EQ(m.calibrationValid, 0);
    // Without a valid calibration the lists are empty, not ten zeros as in a calibrated file.
    EXPECT_TRUE(m.pixelPositions.empty());
    EXPECT_TRUE(m.readoutString.empty());
    // -999 stands for a gain that the file does not give.
    EXPECT_DOUBLE_EQ(m.systemGainK, -999.0);
    EXPECT_TRUE(m.cameraSN.empty());
    EXPECT_EQ(m.bitDepth, 0) << "a file without a bit depth reads as unknown";
    // The expansion comes from the header, whose default is 86 blanks, and they are returned as
    // they are.
    EXPECT_EQ(m.xCalibrationExpansion, std::string(86, ' '));
    EXPECT_EQ(doc.GetDataVectorByIndex(0), pattern(1024, 1, 0));
}

TEST_F(PrismDocRoundTrip, FirstOfTwoFooterNodesOfOneNameWins)
{
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("twice")));
        ASSERT_TRUE(doc.SetMetadata(4, 1));
        // Setting a name again adds a node and does not replace the earlier one, so it is the
        // loader that has to choose.
        doc.SetMetaDataCustomNodeString("cameraSN", "first");
        doc.SetMetaDataCustomNodeString("cameraSN", "second");
        const std::vector<int> values = pattern(4, 1, 0);
        ASSERT_TRUE(doc.AddFrame(values.data()));
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("twice.spe")));
    EXPECT_EQ(metaOf(doc).cameraSN, "first");
}

TEST_F(PrismDocRoundTrip, FooterOfAFileWithoutFramesReadsBack)
{
    PrismDoc::METADATA meta;
    meta.cameraModel = "empty run";
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("noframes")));
        // The frame size is set but no frame follows, so the footer has no pixel data in front of
        // it.
        ASSERT_TRUE(doc.SetMetadata(16, 1));
        doc.SetMetaData(meta);
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("noframes.spe")));
    EXPECT_EQ(metaOf(doc).frameCount, 0);
    EXPECT_EQ(metaOf(doc).cameraModel, "empty run");
    EXPECT_EQ(doc.GetFrameByIndex(0), nullptr);
}

TEST_F(PrismDocRoundTrip, ReusedDocumentStartsAFreshFooterForItsNextFile)
{
    PrismDoc doc;
    const std::vector<int> values = pattern(2, 1, 0);
    // The same document writes both files; nodes collected for the first must be gone when the
    // second is created.
    for (const char* name : {"first", "second"})
    {
        ASSERT_TRUE(doc.CreatePrismDoc(base(name)));
        ASSERT_TRUE(doc.SetMetadata(2, 1));
        doc.SetMetaDataCustomNodeString("cameraSN", name);
        ASSERT_TRUE(doc.AddFrame(values.data()));
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    const QByteArray second = readAll(base("second.spe"));
    EXPECT_TRUE(second.contains("<cameraSN>second</cameraSN>"));
    // Searches the whole file, so a leftover node is found even where the loader would pass over
    // it.
    EXPECT_FALSE(second.contains("first"));

    PrismDoc reader;
    ASSERT_TRUE(reader.LoadPrismDoc(base("second.spe")));
    EXPECT_EQ(metaOf(reader).cameraSN, "second");
}

TEST_F(PrismDocRoundTrip, HeaderVersionBelowTwoPointFiveHasNoFooter)
{
    PrismDoc::METADATA meta;
    meta.cameraSN = "hidden";
    writeFile("old", 4, 2, 1, &meta);
    QByteArray bytes = readAll(base("old.spe"));
    // Offset 1992 holds the header version, written as 2.5. The footer and its offset remain in
    // the file, so it is the version alone that keeps them from being read.
    putAt<float>(bytes, 1992, 2.0f);
    writeAll(base("old.spe"), bytes);

    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("old.spe")));
    // All bits set means that the file has no footer.
    EXPECT_EQ(metaOf(doc).footerOffset, ~uint64_t{0});
    EXPECT_TRUE(metaOf(doc).cameraSN.empty());
    EXPECT_DOUBLE_EQ(metaOf(doc).systemGainK, -999.0);
    EXPECT_EQ(doc.GetDataVectorByIndex(0), pattern(4, 2, 0));
}

TEST_F(PrismDocRoundTrip, GainFooterThatIsNotANumberFailsTheLoad)
{
    struct Case
    {
        const char* text;
        bool loads;
        double value;
    };
    // The number is read from the start of the text: leading blanks are skipped and what follows
    // the number is ignored, so " 2.5xyz" gives 2.5. Text without a number and 1e999, too large
    // for a double, fail the load; an empty node counts as a missing gain and gives -999.
    const Case cases[] = {
        {"abc", false, 0.0},      {"1e999", false, 0.0}, {"", true, -999.0},
        {" 2.5xyz", true, 2.5},   {"-0.75", true, -0.75},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // A name of its own for each case, gain0 to gain4.
        const QByteArray name = "gain" + QByteArray::number(n++);
        {
            PrismDoc doc;
            ASSERT_TRUE(doc.CreatePrismDoc(base(name.constData())));
            ASSERT_TRUE(doc.SetMetadata(2, 1));
            doc.SetMetaDataCustomNodeString("systemGainK", c.text);
            const std::vector<int> values = pattern(2, 1, 0);
            ASSERT_TRUE(doc.AddFrame(values.data()));
            ASSERT_TRUE(doc.ClosePrismDoc());
        }
        PrismDoc doc;
        // A bad gain refuses the whole file, so the frames, though intact, are not available
        // either.
        EXPECT_EQ(doc.LoadPrismDoc(base(name.constData()) + ".spe"), c.loads) << c.text;
        if (c.loads)
            EXPECT_DOUBLE_EQ(metaOf(doc).systemGainK, c.value) << c.text;
        else
            EXPECT_EQ(doc.GetFrameByIndex(0), nullptr) << c.text;
    }
}

TEST_F(PrismDocRoundTrip, CreateReportsAFileThatCannotBeOpened)
{
    PrismDoc doc;
    // Missing folders are not created, so the file cannot be opened.
    EXPECT_FALSE(doc.CreatePrismDoc(dir.filePath("missing/folder/run")));
    const std::vector<int> values = pattern(2, 1, 0);
    // Without an open file the size and the frame are refused, while closing succeeds because
    // there is nothing to finish.
    EXPECT_FALSE(doc.SetMetadata(2, 1));
    EXPECT_FALSE(doc.AddFrame(values.data()));
    EXPECT_TRUE(doc.ClosePrismDoc());
    // the document is still usable for a good path
    EXPECT_TRUE(doc.CreatePrismDoc(base("later")));
    EXPECT_TRUE(doc.SetMetadata(2, 1));
    EXPECT_TRUE(doc.AddFrame(values.data()));
    EXPECT_TRUE(doc.ClosePrismDoc());
}

TEST_F(PrismDocRoundTrip, FrameSizesBeyondTheHeaderFieldsAreRefused)
{
    PrismDoc doc;
    ASSERT_TRUE(doc.CreatePrismDoc(base("sizes")));
    // Width and height are stored in 16-bit fields, which makes 65535 the largest size; 65536
    // would wrap to 0.
    ASSERT_TRUE(doc.SetMetadata(8, 2));
    EXPECT_FALSE(doc.SetMetadata(65536, 1));
    EXPECT_FALSE(doc.SetMetadata(1, 70000));
    EXPECT_FALSE(doc.SetMetadata(-1, 1));
    // Zero is an accepted size, unlike a negative one.
    EXPECT_TRUE(doc.SetMetadata(65535, 0));
    EXPECT_TRUE(doc.SetMetadata(8, 2));  // the last accepted size holds
    ASSERT_TRUE(doc.ClosePrismDoc());
    const QByteArray bytes = readAll(base("sizes.spe"));
    EXPECT_EQ(at<uint16_t>(bytes, 42), 8);
    EXPECT_EQ(at<uint16_t>(bytes, 656), 2);
}

TEST_F(PrismDocRoundTrip, MoreThanTenCalibrationPointsKeepTheFirstTenAndFail)
{
    // One point more than the ten slots that the header has for positions and for values.
    QVector<double> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(100.0 + i);
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("eleven")));
        ASSERT_TRUE(doc.SetMetadata(2, 1));
        // Returns false although the first ten values are stored; the checks below rely on both.
        EXPECT_FALSE(doc.SetMetadataCalibValue(eleven));
        EXPECT_FALSE(doc.SetMetadataPixelPositon(eleven));
        doc.SetXCalibrationExpansion(QString(100, QChar(0x00E9)));  // 200 bytes of UTF-8
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    const QByteArray bytes = readAll(base("eleven.spe"));
    EXPECT_EQ(bytes[3098], 0);  // not marked valid
    EXPECT_EQ(bytes[3102], 0);  // count unchanged
    // Positions start at 3103 and values at 3183, ten doubles or 80 bytes later; both were given
    // the same list.
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_DOUBLE_EQ(at<double>(bytes, 3103 + 8 * i), 100.0 + i);
        EXPECT_DOUBLE_EQ(at<double>(bytes, 3183 + 8 * i), 100.0 + i);
    }
    // cut at a character boundary: 43 two-byte characters fill 86 of the 87 bytes
    EXPECT_EQ(bytes.mid(3402, 87), QString(43, QChar(0x00E9)).toUtf8() + QByteArray(1, '\0'));
}

TEST_F(PrismDocRoundTrip, LoadingAMissingFileOrAFolderFailsAndLeavesTheDocumentEmpty)
{
    PrismDoc doc;
    EXPECT_FALSE(doc.LoadPrismDoc(base("nothing.spe")));
    // A folder exists but cannot be read as a file, so it has to fail as the missing file does.
    EXPECT_FALSE(doc.LoadPrismDoc(dir.path()));
    EXPECT_EQ(doc.GetFrameByIndex(0), nullptr);
    // The two failed loads must not keep the same document from loading a good file.
    writeFile("after", 3, 1, 1);
    EXPECT_TRUE(doc.LoadPrismDoc(base("after.spe")));
    EXPECT_EQ(doc.GetDataVectorByIndex(0), pattern(3, 1, 0));
}

TEST_F(PrismDocRoundTrip, LoadingASecondFileReadsThatFileNotTheFirst)
{
    // The files differ in width, height and frame count, so anything kept from the first would
    // show in the checks on the second.
    writeFile("one", 3, 1, 1);
    writeFile("two", 5, 2, 2);
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(base("one.spe")));
    ASSERT_TRUE(doc.LoadPrismDoc(base("two.spe")));
    EXPECT_EQ(metaOf(doc).width, 5);
    EXPECT_EQ(metaOf(doc).frameCount, 2);
    // Frame 1 exists only in the second file, and its position depends on the new frame size.
    EXPECT_EQ(doc.GetDataVectorByIndex(1), pattern(5, 2, 1));
}
