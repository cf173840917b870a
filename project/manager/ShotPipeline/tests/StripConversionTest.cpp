// The film strip's conversions of a raw sequence ("Extract to TIF", "Extract
// to HVR" of its menu), run by the background conversion thread: what they
// leave when they fail and what the user is told. The files left are read
// back by tifffile, tiffinfo and a ".hvr" reader of the file format's table.
#include "ExtractManager.h"
#include "FilmStrip.h"
#include "MenuChoice.h"
#include "PythonReader.h"
#include "SettingsHub.h"
#include "SmallDisk.h"
#include "ThumbnailFrame.h"
#include "WriterFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

// Right-clicks the strip's tile of `file` (added first when the strip has
// none, and clicked so that it is the one selected) and takes `entry` from
// the strip's menu: the conversion thread is then running or has run. False
// when the menu does not offer the entry.
bool ConvertFromTheStripMenu(const QString& file, const QString& entry)
{
    ExtractManager::GetInstance(); // listens to the strip
    FilmStrip* strip = FilmStrip::GetInstance();
    const auto tiles = strip->GetTiles();
    auto tile =
        std::find_if(tiles.begin(), tiles.end(), [&](ThumbnailFrame* t) { return t->GetPath() == file; });
    if (tile == tiles.end()) {
        QImage picture(32, 16, QImage::Format_Grayscale8);
        picture.fill(128);
        strip->AddThumbnail(file, picture);
        return ConvertFromTheStripMenu(file, entry);
    }
    strip->resize(1200, 220);
    strip->show();
    QApplication::processEvents();
    QWidget* background = (*tile)->parentWidget();
    const QPoint where = background->mapTo(strip->viewport(), background->rect().center());
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    // The menu waits in a loop of its own: its entry is clicked from there.
    return ChooseFromPopUpMenu(
        entry, [&] { QTest::mouseClick(strip->viewport(), Qt::RightButton, Qt::NoModifier, where); });
}

// The messages the user is shown from now on (the boxes themselves are not
// opened).
std::unique_ptr<QSignalSpy> WatchMessages()
{
    SettingsHub* hub = SettingsHub::GetInstance();
    QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
    return std::make_unique<QSignalSpy>(hub, &SettingsHub::signalMessageBox);
}

// The texts of the messages seen.
QStringList Texts(const QSignalSpy& messages)
{
    QStringList texts;
    for (const QList<QVariant>& message : messages)
        texts << message.at(1).toString();
    return texts;
}

// The names of the files in `folder`, hidden ones too.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What independent readers make of the conversion's files `names` in
// `folder`: per TIFF file its shape, type and samples by tifffile ("(16, 32)
// uint16 1000..1000") and what tiffinfo finds wrong; per raw file its frame
// count and geometry, and the sum and first sample of each frame.
QString ReadBack(const QString& folder, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        if (name.endsWith(".tif")) {
            int pages = 0;
            out << RunPython("import sys, tifffile\n"
                             "a = tifffile.imread(sys.argv[1])\n"
                             "print(a.shape, a.dtype, f'{a.min()}..{a.max()}')",
                             {path}) +
                       LibtiffComplaints(path, pages);
        } else {
            out << RunPython(kHvrReaderScript, {path}).replace('\n', " / ");
        }
    }
    return out.join("; ");
}

} // namespace

// "Extract to TIF" and "Extract to HVR" of the strip on a disk that fills
// (a small file system of its own in a child run): the user is told which
// file could not be written; no empty or partial file is left of it, and the
// files written before it stay whole.
TEST(StripConversion, AConversionOnAFullDiskNamesTheFileAndKeepsTheWholeFilesBeforeIt)
{
    const QByteArray childFolder = qgetenv("VISTRAND_STRIP_FULL_CHILD");
    if (childFolder.isEmpty()) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
            GTEST_SKIP() << "a small file system of its own needs root and unshare";
        QTemporaryDir folder;
        const QString out =
            RunChildOnASmallDisk("AConversionOnAFullDiskNamesTheFileAndKeepsTheWholeFilesBeforeIt",
                                 "VISTRAND_STRIP_FULL_CHILD", folder.path());
        if (out.contains("no-small-file-system"))
            GTEST_SKIP() << "no file system of its own can be mounted here";
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        return;
    }
    const QString disk = QString::fromLocal8Bit(childFolder);
    // Three frames of 128 KB, every sample 1000 + the frame's number.
    const QString sequence = disk + "/strip.hvr";
    ASSERT_TRUE(WriteBlocks(sequence, 3, [](int n) {
        TestBlock b(256, 256, 1, 2, 16);
        std::fill_n(b.Pixels<uint16_t>(), 256 * 256, uint16_t(1000 + n));
        return b;
    }));
    const QString frameOne = "(256, 256) uint16 1000..1000";
    const QString rawOne = "1 256 256 1 2 / 0 0.0 65536000 1000";
    const struct
    {
        const char* entry;
        const char* folder; // the conversion's, beside the sequence
        int roomKB;         // left on the disk
        const char* named;  // the file the message names
        const char* kept;   // the files left ("" none)
        QString read;       // what the readers make of them
    } rows[] = {
        // The first file finds no room: nothing is left.
        {"Extract to TIF", "strip", 40, "1.tif", "", ""},
        {"Extract to HVR", "strip_HVR", 40, "1.hvr", "", ""},
        // The second file finds no room: the first stays whole.
        {"Extract to TIF", "strip", 128 + 40, "2.tif", "1.tif", frameOne},
        {"Extract to HVR", "strip_HVR", 128 + 40, "2.hvr", "1.hvr", rawOne},
    };
    const QString ballast = disk + "/ballast";
    auto messages = WatchMessages();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.entry) + ", " + row.named);
        const QString folder = disk + "/" + row.folder;
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile::remove(ballast);
        ASSERT_TRUE(FillTheDisk(ballast, row.roomKB));
        messages->clear();
        ASSERT_TRUE(ConvertFromTheStripMenu(sequence, row.entry));
        ASSERT_TRUE(ExtractManager::GetInstance()->wait(60000));
        const QString failed = QDir::toNativeSeparators(folder + "/" + row.named);
        EXPECT_EQ(Texts(*messages), QStringList{"The file " + failed + " could not be written."});
        const QStringList kept = QString(row.kept).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(FilesIn(folder), kept) << "no file is left of the one that failed";
        EXPECT_EQ(ReadBack(folder, kept), row.read);
        EXPECT_EQ(ExtractManager::GetInstance()->GetConvertedCount(), kept.size());
    }
    QFile::remove(ballast);
}

// "Extract to TIF" and "Extract to HVR" of the strip on a raw sequence that
// cannot be read: the user is told which sequence; nothing is written of a
// sequence cut within its first frame, and a conversion ends at a block whose
// record gives another frame than the first (it is not read past its end,
// nor written as a picture of another shape), also where only its row length
// or only its sample size differs in a frame of the first one's size.
TEST(StripConversion, AnUnreadableSequenceIsNamedAndWritesNoFileOfWhatCannotBeRead)
{
    QTemporaryDir dir;
    // Three frames of 32 x 16 samples of `bytes` bytes, every sample of
    // frame n 10 + n (one byte) or 1000 + n (two).
    const auto makeSequence = [&](const QString& name, int bytes) {
        const QString path = dir.filePath(name + ".hvr");
        EXPECT_TRUE(WriteBlocks(path, 3, [bytes](int n) {
            TestBlock b(32, 16, 1, bytes, 8 * bytes);
            if (bytes == 1)
                std::fill_n(b.Pixels<uint8_t>(), 32 * 16, uint8_t(10 + n));
            else
                std::fill_n(b.Pixels<uint16_t>(), 32 * 16, uint16_t(1000 + n));
            return b;
        }));
        return path;
    };
    using Change = std::function<void(HVCAM_FRAME&)>;
    const Change larger = [](HVCAM_FRAME& r) {
        r.height = 1000;
        r.imageSize = 32 * 1000;
    };
    const Change taller = [](HVCAM_FRAME& r) { // the pixels of the block read as 16 x 32
        r.height = 32;
        r.width = 16;
    };
    const Change longerRows = [](HVCAM_FRAME& r) { r.widthStep += 256; };
    const Change oneByteSamples = [](HVCAM_FRAME& r) {
        r.elementBytes = 1;
        r.depth = 8;
    };
    const QString rawOne8 = "1 32 16 1 1 / 0 0.0 5120 10";
    const QString tifOne8 = "(16, 32) uint8 10..10";
    const QString rawOne16 = "1 32 16 1 2 / 0 0.0 512000 1000";
    const QString tifOne16 = "(16, 32) uint16 1000..1000";
    const struct
    {
        const char* what;
        const char* entry;
        const char* folder; // the conversion's, beside the sequence
        int bytes;          // per sample of the sequence
        Change change;      // of the second record (none: a cut within the first frame)
        const char* kept;   // the files left ("" none)
        QString read;       // what the readers make of them
    } rows[] = {
        {"cut within its first frame", "Extract to TIF", "", 1, nullptr, "", ""},
        {"cut within its first frame", "Extract to HVR", "_HVR", 1, nullptr, "", ""},
        {"a second record of a larger frame", "Extract to HVR", "_HVR", 1, larger, "1.hvr", rawOne8},
        {"a second record of a larger frame", "Extract to TIF", "", 1, larger, "1.tif", tifOne8},
        {"a second record of a taller frame of the same size", "Extract to HVR", "_HVR", 1, taller, "1.hvr",
         rawOne8},
        {"a second record of a taller frame of the same size", "Extract to TIF", "", 1, taller, "1.tif",
         tifOne8},
        {"a second record of rows 256 bytes longer, its frame of the same size", "Extract to HVR", "_HVR", 2,
         longerRows, "1.hvr", rawOne16},
        {"a second record of rows 256 bytes longer, its frame of the same size", "Extract to TIF", "", 2,
         longerRows, "1.tif", tifOne16},
        {"a second record of one-byte samples, its frame of the same size", "Extract to HVR", "_HVR", 2,
         oneByteSamples, "1.hvr", rawOne16},
        {"a second record of one-byte samples, its frame of the same size", "Extract to TIF", "", 2,
         oneByteSamples, "1.tif", tifOne16},
    };
    auto messages = WatchMessages();
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ", " + row.entry);
        const QString sequence = makeSequence(QString("seq%1").arg(++n), row.bytes);
        {
            QFile file(sequence);
            if (!row.change) {
                ASSERT_TRUE(file.resize(1024 + 100));
            } else {
                const qint64 second = 1024 + 32 * 16 * row.bytes;
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                HVCAM_FRAME record;
                ASSERT_TRUE(file.seek(second));
                ASSERT_EQ(file.read(reinterpret_cast<char*>(&record), sizeof record), qint64(sizeof record));
                row.change(record);
                ASSERT_TRUE(file.seek(second));
                ASSERT_EQ(file.write(reinterpret_cast<const char*>(&record), sizeof record),
                          qint64(sizeof record));
            }
        }
        messages->clear();
        ASSERT_TRUE(ConvertFromTheStripMenu(sequence, row.entry));
        ASSERT_TRUE(ExtractManager::GetInstance()->wait(60000));
        EXPECT_EQ(Texts(*messages),
                  QStringList{"The image " + QDir::toNativeSeparators(sequence) + " cannot be read."});
        const QString folder = dir.filePath(QString("seq%1").arg(n) + row.folder);
        const QStringList kept = QString(row.kept).split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(FilesIn(folder), kept);
        EXPECT_EQ(ReadBack(folder, kept), row.read);
        EXPECT_EQ(ExtractManager::GetInstance()->GetConvertedCount(), kept.size());
    }
}
