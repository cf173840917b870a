// Byte-level checks of the header, frame and footer layout written by PrismDoc.
#include "PrismDoc.h"
#include "SpeTestUtil.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>

using namespace SpeTest;

namespace {

// The header that a new file of one 1024 x 1 frame must carry when no
// metadata was applied, built field by field from the published layout;
// `date`, `local` and `utc` are the texts of the experiment's date and times.
QByteArray expectedDefaultHeader(uint16_t width, uint16_t height, int32_t frames, uint64_t footer,
                                 const QByteArray& date, const QByteArray& local, const QByteArray& utc)
{
    // Starts with zeros and sets just the fields that differ, so the comparison also proves that
    // every byte not named here is zero.
    QByteArray h(4100, '\0');
    // Replaces as many bytes as it inserts, so the header stays 4100 bytes long and later offsets
    // hold.
    auto text = [&h](int offset, const QByteArray& bytes) { h.replace(offset, bytes.size(), bytes); };
    // Width and height are each stored twice: at 6 and 42, and at 18 and 656.
    putAt<uint16_t>(h, 6, width);
    putAt<uint16_t>(h, 18, height);
    text(20, date);
    putAt<int16_t>(h, 34, -1);
    putAt<uint16_t>(h, 42, width);
    putAt<int16_t>(h, 108, 1);
    text(172, local);
    text(179, utc);
    // The default gain of -999 in an unsigned 16-bit field: 65536 - 999 = 64537.
    putAt<uint16_t>(h, 198, 64537);
    // Five texts of 80 bytes each, 79 blanks and a closing zero, fill 200 to 599.
    for (int i = 0; i < 5; ++i)
        text(200 + 80 * i, blanks(79));
    text(602, QByteArray("Pixel\0", 6) + blanks(9));
    putAt<uint16_t>(h, 656, height);
    putAt<int16_t>(h, 658, 1);
    putAt<int32_t>(h, 664, -1);
    // Set even if the file has no footer: it is the position right behind the last frame.
    putAt<uint64_t>(h, 678, footer);
    text(688, QByteArray("2.5"));
    text(726, blanks(15));
    text(1178, blanks(119));
    text(1298, blanks(119));
    putAt<int32_t>(h, 1446, frames);
    text(1458, QByteArray("Strip\0", 6) + blanks(9));
    text(1632, blanks(119));
    text(1752, blanks(119));
    text(1872, blanks(119));
    putAt<float>(h, 1992, 2.5f);
    text(1996, QByteArray(999, '\1'));
    putAt<int32_t>(h, 2996, 0x01234567);
    // The x and the y calibration blocks have the same layout and defaults. Each is 489 bytes
    // long, so y starts at 3000 + 489 = 3489 and ends where the text at 3978 begins.
    for (int block : {3000, 3489})
    {
        h[block + 16] = 4;
        text(block + 18, blanks(39));
        text(block + 58, blanks(39));
        h[block + 99] = 4;
        h[block + 100] = 4;
        h[block + 101] = 2;
        text(block + 321, blanks(80));
        // Written without a closing zero: the blanks fill 402 to 487, and the block's last byte
        // keeps the zero of the initial fill.
        text(block + 402, blanks(86, false));
    }
    text(3978, blanks(39));
    h[4043] = 1;
    h[4044] = 2;
    putAt<int16_t>(h, 4098, 21849);
    return h;
}

// The tests write through PrismDoc but examine the raw bytes, not a loaded document; an error that
// writer and loader share would cancel out in a round trip but shows here.
class SpeLayout : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString base(const char* name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(SpeLayout, NewFileCarriesEveryHeaderDefaultAndEndsWithTwoZeroBytes)
{
    const std::vector<int> frame = pattern(1024, 1, 0);
    // The file's time has whole seconds, so the lower limit is cut to a whole second and set one
    // more second back: 12:00:05.400 becomes 12:00:04.000. Without this, a file made within the
    // same second would seem older than the test.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-QTime::currentTime().msec() - 1000);
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("plain")));
        ASSERT_TRUE(doc.SetMetadata(1024, 1));
        ASSERT_TRUE(doc.AddFrame(frame.data()));
        EXPECT_TRUE(doc.ClosePrismDoc());
    }
    const QDateTime after = QDateTime::currentDateTime();
    const QByteArray bytes = readAll(base("plain.spe"));
    // 1024 values of 4 bytes and the two closing zeros; no metadata was applied, so there is no
    // footer.
    ASSERT_EQ(bytes.size(), 4100 + 4096 + 2);
    // The file is dated when it was made: "16Dec2026" (the month in English
    // whatever the locale), the local and the UTC time as "hhmmss", each
    // field closed by a zero byte.
    const QByteArray date = bytes.mid(20, 10), local = bytes.mid(172, 7), utc = bytes.mid(179, 7);
    EXPECT_TRUE(date.endsWith('\0') && local.endsWith('\0') && utc.endsWith('\0'));
    const QLocale c = QLocale::c();
    // Date and local time are joined to "ddMMMyyyyhhmmss" without their zero bytes; the C locale
    // is needed to parse the English month.
    const QDateTime made = c.toDateTime(QString::fromLatin1(date.left(9) + local.left(6)), "ddMMMyyyyhhmmss");
    EXPECT_TRUE(made.isValid()) << date.constData() << " " << local.constData();
    EXPECT_TRUE(before <= made && made <= after) << made.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(c.toTime(QString::fromLatin1(utc.left(6)), "hhmmss"), made.toUTC().time()) << utc.constData();
    // The three time texts cannot be known in advance, so they are taken from the file after the
    // checks above. The footer offset is 4100 + 4096 = 8196.
    const QByteArray expected = expectedDefaultHeader(1024, 1, 1, 8196, date, local, utc);
    // Compares byte by byte and stops at the first difference, so that the message names its
    // offset.
    for (int i = 0; i < 4100; ++i)
        ASSERT_EQ(static_cast<uint8_t>(bytes[i]), static_cast<uint8_t>(expected[i])) << "header byte " << i;
    EXPECT_EQ(std::memcmp(bytes.constData() + 4100, frame.data(), 4096), 0);
    EXPECT_EQ(bytes.right(2), QByteArray(2, '\0'));
}

TEST_F(SpeLayout, MetadataCalibrationAndFooterLandAtTheirOffsets)
{
    PrismDoc::METADATA meta;
    meta.exposureTime = 250000.0f;  // microseconds
    meta.readoutMode = 3;
    meta.bitDepth = 12;
    meta.detectorTemperature = -20.5f;
    meta.systemGainK = 1.5;
    meta.polynomialCoefficients = {400.0, -0.5, 3.25};
    meta.readoutString = "HDR";
    meta.cameraSN = "SN123";
    meta.cameraModel = "M<&>";
    meta.softwareVersion = "2.0.1";
    const std::vector<int> f0 = pattern(512, 1, 0), f1 = pattern(512, 1, 1);
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("meta")));
        ASSERT_TRUE(doc.SetMetadata(512, 1));
        doc.SetMetaData(meta);
        // The two-value forms set the first and the last calibration point, which gives the count
        // of 2 checked below.
        doc.SetMetadataPixelPositon(0.0, 512.0);
        doc.SetMetadataCalibValue(350.5, 900.25);
        doc.SetXCalibrationExpansion(QStringLiteral("400+3.25*x^2"));
        ASSERT_TRUE(doc.AddFrame(f0.data()));
        ASSERT_TRUE(doc.AddFrame(f1.data()));
        EXPECT_TRUE(doc.ClosePrismDoc());
    }
    const QByteArray bytes = readAll(base("meta.spe"));
    // Nodes stand in a fixed order. The gain is written with six decimals, while the header field
    // at 198 keeps only its whole part, and the markup characters of the model are escaped.
    const QByteArray footer = "<Root>\n"
                              "    <readoutString>HDR</readoutString>\n"
                              "    <systemGainK>1.500000</systemGainK>\n"
                              "    <cameraSN>SN123</cameraSN>\n"
                              "    <cameraModel>M&lt;&amp;&gt;</cameraModel>\n"
                              "    <softwareVersion>2.0.1</softwareVersion>\n"
                              "</Root>\n";
    // The footer starts at 4100 + 2 * 2048 = 8196, and the two zero bytes come after it.
    ASSERT_EQ(bytes.size(), 8196 + footer.size() + 2);
    EXPECT_EQ(at<uint64_t>(bytes, 678), 8196u);
    EXPECT_EQ(at<int32_t>(bytes, 1446), 2);
    EXPECT_EQ(std::memcmp(bytes.constData() + 4100, f0.data(), 2048), 0);
    // The second frame follows without a gap: 4100 + 512 * 4 = 6148.
    EXPECT_EQ(std::memcmp(bytes.constData() + 6148, f1.data(), 2048), 0);
    EXPECT_EQ(bytes.mid(8196, footer.size()), footer);
    EXPECT_EQ(bytes.right(2), QByteArray(2, '\0'));

    EXPECT_FLOAT_EQ(at<float>(bytes, 10), 0.25f) << "exp_sec holds seconds";
    EXPECT_FLOAT_EQ(at<float>(bytes, 36), -20.5f);
    EXPECT_EQ(at<uint16_t>(bytes, 1480), 3);
    EXPECT_EQ(at<uint16_t>(bytes, 194), 12);  // ADCresolution: the bit depth
    EXPECT_EQ(at<uint16_t>(bytes, 198), 1);  // 1.5 truncated
    // x calibration block at 3000
    EXPECT_EQ(bytes[3000 + 98], 1);  // calib_valid
    EXPECT_EQ(bytes[3000 + 102], 2); // calib_count
    // In the block, ten positions start at 103, ten values at 183 and six coefficients at 263,
    // each a double of 8 bytes, so the second position is at 111.
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 103), 0.0);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 111), 512.0);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 183), 350.5);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 191), 900.25);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 263), 400.0);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 271), -0.5);
    EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 279), 3.25);
    // Three of the six coefficients were given; the remaining slots must be zero.
    for (int i = 3; i < 6; ++i)
        EXPECT_DOUBLE_EQ(at<double>(bytes, 3000 + 263 + 8 * i), 0.0) << "coefficient " << i;
    // the expansion is written with its own length; the rest of the field is zero
    EXPECT_EQ(bytes.mid(3402, 87), QByteArray("400+3.25*x^2") + QByteArray(87 - 12, '\0'));
    // the y block keeps its defaults and the ROI records stay zero
    EXPECT_EQ(bytes[3489 + 98], 0);
    EXPECT_EQ(bytes.mid(3489 + 402, 87), blanks(86));
    EXPECT_EQ(bytes.mid(1510, 122), QByteArray(122, '\0'));
}

TEST_F(SpeLayout, CreateAppendsTheExtensionAndTruncatesAnExistingFile)
{
    // Longer than the new file, so any old content that was not cut off would show in the size.
    writeAll(base("run1.spe"), QByteArray(20000, 'x'));
    PrismDoc doc;
    ASSERT_TRUE(doc.CreatePrismDoc(base("run1")));
    ASSERT_TRUE(doc.ClosePrismDoc());
    // Without a frame size, frames or metadata the closed file is the bare header, with no zero
    // bytes behind it.
    EXPECT_EQ(readAll(base("run1.spe")).size(), 4100);
    EXPECT_FALSE(QFile::exists(base("run1")));
}

TEST_F(SpeLayout, DestroyingAnOpenDocumentWritesHeaderAndFramesButNoFooter)
{
    const std::vector<int> frame = pattern(3, 2, 0);
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base("abandoned")));
        ASSERT_TRUE(doc.SetMetadata(3, 2));
        // This node would go into the footer, but the footer is written only by ClosePrismDoc,
        // which is not called here.
        doc.SetMetaDataCustomNodeString("cameraSN", "lost");
        ASSERT_TRUE(doc.AddFrame(frame.data()));
    }
    const QByteArray bytes = readAll(base("abandoned.spe"));
    // One frame of 3 * 2 * 4 = 24 bytes and the two closing zeros, but no footer text.
    ASSERT_EQ(bytes.size(), 4100 + 24 + 2);
    EXPECT_EQ(at<int32_t>(bytes, 1446), 1);
    // The offset is set to the end of the frame, 4100 + 24, though just the zero bytes stand
    // there.
    EXPECT_EQ(at<uint64_t>(bytes, 678), 4124u);
    EXPECT_EQ(bytes.right(2), QByteArray(2, '\0'));
}

TEST_F(SpeLayout, FooterNodesKeepTheirOrderAndRepeatedNames)
{
    const std::vector<int> frame = pattern(2, 1, 0);
    PrismDoc doc;
    ASSERT_TRUE(doc.CreatePrismDoc(base("nodes")));
    ASSERT_TRUE(doc.SetMetadata(2, 1));
    doc.SetMetaDataCustomNodeString("cameraSN", "first");
    // An empty value must still give a node, written as an opening and a closing tag.
    doc.SetMetaDataCustomNodeString("note", "");
    doc.SetMetaDataCustomNodeString("cameraSN", "second");
    ASSERT_TRUE(doc.AddFrame(frame.data()));
    ASSERT_TRUE(doc.ClosePrismDoc());
    const QByteArray bytes = readAll(base("nodes.spe"));
    // The footer begins at 4100 + 2 * 4 = 4108; the length leaves out the two zero bytes at the
    // end.
    EXPECT_EQ(bytes.mid(4108, bytes.size() - 4108 - 2), QByteArray("<Root>\n"
                                                                   "    <cameraSN>first</cameraSN>\n"
                                                                   "    <note></note>\n"
                                                                   "    <cameraSN>second</cameraSN>\n"
                                                                   "</Root>\n"));
}
