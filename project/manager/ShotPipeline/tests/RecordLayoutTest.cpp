// The frame record's byte layout: a record filled through the structures is
// read back byte by byte at the file format's offsets, then through the
// raw-sequence reader and the header dialog's rows; the sequence header is
// copied into records with its texts bounded.
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "HeaderRows.h"
#include "HvImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Copies the bytes out with memcpy instead of casting the pointer, so an offset needs no alignment
// for T and no aliasing rule is broken. The value comes back in the host's byte order, and the
// caller keeps offset + sizeof(T) within the record.
template <typename T>
T At(const unsigned char* p, int offset)
{
    T v;
    std::memcpy(&v, p + offset, sizeof v);
    return v;
}

// A record whose every field holds a value of its own.
HVIMG DistinctRecord()
{
    HVIMG r;
    // Bytes that no assignment below reaches keep 0xEE, so a read at a wrong offset is unlikely to
    // pass as a zero or as a neighbour's value.
    std::memset(&r, 0xEE, sizeof r);
    r.frame.headerSize = 1024;
    r.frame.width = 6;
    r.frame.height = 4;
    r.frame.channels = 1;
    r.frame.elementBytes = 2;
    // The sizes agree with each other: 6 pixels of 1 channel and 2 bytes make a step of 12 bytes,
    // and 4 such rows make the image size of 48.
    r.frame.widthStep = 12;
    r.frame.depth = 12;
    // Four different bytes, so that the offset test can tell the byte order from the first and the
    // last of them.
    r.frame.frameIndex = 0x01020304;
    r.frame.imageSize = 48;
    r.frame.reservedCount = 1;
    r.exposure = 12.5;
    r.timeStamp = 1500.25;
    r.interval = 33.5;
    HVR_HEADER& h = r.hvrHeader;
    h.horizontalBinning = 2;
    h.verticalBinning = 3;
    h.dpcOn = 1;
    h.temperature = -10.5f;
    // texts and fields are paired by index and must keep the same order and the same 13 entries;
    // the loop below runs to that count.
    const char* texts[] = {"Model X", "SN123", "1.2.3", "2026-01-02 03:04:05", "2048x2048", "HDR",
                           "Software", "Op", "Forward", "64", "x2", "x4", "Mono12"};
    char* fields[] = {h.cameraModel, h.cameraSN, h.softwareVersion, h.dateTime, h.resolution, h.gainMode,
                      h.triggerMode, h.operationMode, h.scanDirection, h.tdiStages, h.digitalGain,
                      h.analogGain, h.pixelFormat};
    for (int i = 0; i < 13; ++i) {
        // Each field is cleared over its 24 bytes first, so no 0xEE is left behind the text. The
        // longest one, the date and time, takes 19 characters and a terminator.
        std::memset(fields[i], 0, 24);
        std::strcpy(fields[i], texts[i]);
    }
    std::memset(h.savePath, 0, sizeof h.savePath);
    std::strcpy(h.savePath, "/data/run");
    h.lineTime = 0.25f;
    h.frameTotal = -1;
    h.offset = 100.5f;
    // A negative exposure here makes the header rows show the record's own exposure, 12.5, instead
    // of this value.
    h.exposureTime = -2.0f;
    h.depth = 12;
    std::memset(h.dpcLevel, 0, 8);
    std::strcpy(h.dpcLevel, "High");
    h.timeStampFlag = 1;
    h.signalGain = 1.75f;
    return r;
}

} // namespace

// The offsets are written out as numbers and not taken from offsetof: a member that is inserted,
// resized or reordered in the structures must fail here, even though code that writes and reads
// through the same structures would still agree with itself.
TEST(RecordLayout, EveryFieldSitsAtItsFileOffset)
{
    const HVIMG r = DistinctRecord();
    const auto* b = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(At<uint16_t>(b, 8), 1024);
    EXPECT_EQ(At<uint16_t>(b, 12), 6);
    EXPECT_EQ(At<uint16_t>(b, 14), 4);
    EXPECT_EQ(At<uint32_t>(b, 16), 12u);
    EXPECT_EQ(b[20], 12);
    EXPECT_EQ(b[22], 1);
    EXPECT_EQ(b[23], 2);
    // Little-endian frame index: lowest byte first.
    EXPECT_EQ(b[28], 0x04);
    EXPECT_EQ(b[31], 0x01);
    EXPECT_EQ(At<uint32_t>(b, 32), 48u);
    EXPECT_EQ(At<uint32_t>(b, 36), 1u);
    EXPECT_EQ(At<double>(b, 136), 12.5);
    EXPECT_EQ(At<double>(b, 320), 1500.25);
    EXPECT_EQ(At<double>(b, 328), 33.5);
    EXPECT_EQ(At<int32_t>(b, 392), 2);
    EXPECT_EQ(At<int32_t>(b, 396), 3);
    EXPECT_EQ(At<int32_t>(b, 400), 1);
    EXPECT_EQ(At<float>(b, 404), -10.5f);
    const struct
    {
        int offset;
        const char* text;
    } texts[] = {{408, "Model X"}, {432, "SN123"},    {456, "1.2.3"}, {480, "2026-01-02 03:04:05"},
                 {504, "2048x2048"}, {528, "HDR"},   {552, "Software"}, {576, "Op"},
                 {600, "Forward"}, {624, "64"},      {648, "x2"},    {672, "x4"},
                 {696, "Mono12"},  {720, "/data/run"}, {841, "High"}};
    // The thirteen short texts lie 24 bytes apart, from 408 to 408 + 12 * 24 = 696. The save path
    // follows at 720 and takes 100 bytes, which puts the line time at 820; the DPC level takes the
    // 8 bytes from 841 up to the flag at 849.
    for (const auto& t : texts)
        EXPECT_STREQ(reinterpret_cast<const char*>(b + t.offset), t.text) << t.offset;
    EXPECT_EQ(At<float>(b, 820), 0.25f);
    EXPECT_EQ(At<int32_t>(b, 828), -1);
    EXPECT_EQ(At<float>(b, 832), 100.5f);
    EXPECT_EQ(At<float>(b, 836), -2.0f);
    EXPECT_EQ(b[840], 12);
    EXPECT_EQ(b[849], 1);
    EXPECT_EQ(At<float>(b, 852), 1.75f);
}

TEST(RecordLayout, FileReaderAndHeaderRowsReadTheRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("seq.hvr");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    HVIMG r = DistinctRecord();
    // As many bytes as the record's imageSize announces, so the second header begins where the
    // first frame's pixels end.
    std::vector<char> pixels(48, 7);
    for (int i = 0; i < 2; ++i) {
        r.frame.frameIndex = uint32_t(i);
        file.write(reinterpret_cast<const char*>(&r), sizeof r);
        file.write(pixels.data(), qint64(pixels.size()));
    }
    // Closing flushes what QFile still buffers; the reader opens the file by its path and would
    // otherwise find it short.
    file.close();
    EXPECT_EQ(FormatBridge::GetHvrImageCount(path), 2);

    std::vector<unsigned char*> headers;
    FormatBridge::GetHvrImageHeaderList(path, headers);
    ASSERT_EQ(headers.size(), 2u);
    QStringList rows;
    // Index 1 picks the second header. Its frameIndex is 1 and the sequence has two frames, which
    // the numbering row shows counted from one, as 2/2.
    HeaderRows::AppendHvrFrameRows(rows, headers, 1, "seq.hvr");
    // The rows are strings of their own, so the headers can be released before the rows are
    // checked; the header pointers must not be used after this.
    FormatBridge::FreeHvrImageHeaderList(headers);
    // The rows are one flat list in which a name is followed by its value. A name that is absent,
    // or that ends the list, gives a text no expectation matches instead of an index out of range.
    auto value = [&rows](const char* name) {
        const int i = rows.indexOf(name);
        return i >= 0 && i + 1 < rows.size() ? rows[i + 1] : QString("<missing>");
    };
    EXPECT_EQ(value("Camera Model"), "Model X");
    EXPECT_EQ(value("Camera SN"), "SN123");
    EXPECT_EQ(value("Software Version"), "1.2.3");
    EXPECT_EQ(value("Date and Time"), "2026-01-02 03:04:05");
    EXPECT_EQ(value("Image Size"), "6x4");
    EXPECT_EQ(value("Gain Mode"), "HDR");
    EXPECT_EQ(value("Resolution"), "2048x2048");
    EXPECT_EQ(value("Depth"), "12bit");
    EXPECT_EQ(value("Exposure Time"), "12.500ms"); // -2: the record's own exposure
    EXPECT_EQ(value("Offset"), "100.5");
    EXPECT_EQ(value("Signal Gain"), "1.750");
    // The record's line time of 0.25 is shown times 1000, in microseconds.
    EXPECT_EQ(value("Line Time"), QString::fromUtf8("250μs"));
    EXPECT_EQ(value("Trigger Mode"), "Software");
    EXPECT_EQ(value("DPC"), "High");
    EXPECT_EQ(value("Horizontal Binning"), "2");
    EXPECT_EQ(value("Vertical Binning"), "3");
    EXPECT_EQ(value("Sequence Numbering"), "2/2");
    EXPECT_EQ(value("Save To"), "/data/run");
}

TEST(RecordLayout, SetImageHeaderCopiesBoundedTextsOnlyForRawSequences)
{
    FileSaveManager* settings = FileSaveManager::GetInstance();
    QTemporaryDir dir;
    // A save folder longer than the 100-byte field.
    const QString longFolder = dir.path() + "/" + QString(120, QChar('d'));
    ASSERT_TRUE(QDir().mkpath(longFolder));
    settings->SetSavePath(longFolder);

    HVR_HEADER header = DistinctRecord().hvrHeader;
    // With all 24 bytes filled, an unbounded string copy would run on into the serial number; the
    // record must receive 23 letters and a terminator.
    std::memset(header.cameraModel, 'M', sizeof header.cameraModel); // no terminator in the field
    std::memset(header.dpcLevel, 'L', sizeof header.dpcLevel);
    // A value that must not arrive: the record is expected to hold -1 as its frame total, whatever
    // the sequence header says.
    header.frameTotal = 77;
    header.reserved0[0] = 0x5A;

    HVIMG record;
    // The fill marks the bytes the copy leaves alone; the checks on 0xCC below rest on it.
    std::memset(&record, 0xCC, sizeof record);
    settings->SetTifFormatChecked(true);
    settings->SetHvrFormatChecked(false);
    ASSERT_FALSE(settings->IsHvrFormatChecked());
    FrameSaveManager::SetImageHeader(&record, header);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&record)[500], 0xCC) << "raw format off: record untouched";

    settings->SetHvrFormatChecked(true);
    ASSERT_TRUE(settings->IsHvrFormatChecked());
    FrameSaveManager::SetImageHeader(&record, header);
    const auto* b = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 408)), std::string(23, 'M'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 841)), std::string(7, 'L'));
    const std::string savePath(reinterpret_cast<const char*>(b + 720));
    // The field's 100 bytes leave 99 for the path. The cut is made on the encoded bytes, not on
    // characters, hence encodeName before left(99).
    EXPECT_EQ(savePath.size(), 99u);
    EXPECT_EQ(savePath, QFile::encodeName(settings->GetSavePath()).left(99).toStdString());
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 432), "SN123");
    EXPECT_EQ(At<int32_t>(b, 828), -1);
    EXPECT_EQ(b[824], 0xCC) << "the 4 reserved bytes are not copied";
    EXPECT_EQ(At<float>(b, 852), 1.75f);
    EXPECT_EQ(b[849], 1);
    EXPECT_EQ(b[0], 0xCC) << "the camera frame record is not touched";
    EXPECT_EQ(At<double>(b, 136), At<double>(b, 144)) << "exposure keeps the camera's bytes";
}
