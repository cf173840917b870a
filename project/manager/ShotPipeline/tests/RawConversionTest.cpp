// The capture's conversion of raw sequences to TIFF files when something
// fails: a damaged sequence, a multi-page file whose page or close is
// refused, and the first of several sequences failing. The files left are
// read back by tifffile and tiffinfo.
#include "CHVPagedRasterSave.h"
#include "FrameSaveManager.h"
#include "PythonReader.h"
#include "WriterFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What tifffile and tiffinfo make of the TIFF files `names` below `folder`:
// per file its name, pages, shape, type and samples ("1.tif: 1 (128, 128)
// uint16 1000..1000") and what tiffinfo finds wrong.
QString ReadTiffs(const QString& folder, const QStringList& names)
{
    if (names.isEmpty())
        return QString();
    QStringList paths;
    for (const QString& name : names)
        paths << QDir(folder).filePath(name);
    QStringList out = RunPython("import sys, tifffile\n"
                                "for path in sys.argv[1:]:\n"
                                "    with tifffile.TiffFile(path) as t:\n"
                                "        a = t.asarray()\n"
                                "        print(len(t.pages), a.shape, a.dtype, f'{a.min()}..{a.max()}')",
                                paths)
                          .split('\n');
    for (int i = 0; i < names.size(); ++i) {
        int pages = 0;
        out[i] = names[i] + ": " + out.value(i) + LibtiffComplaints(paths[i], pages);
    }
    return out.join("; ");
}

QStringList TiffsIn(const QString& folder)
{
    return QDir(folder).entryList({"*.tif"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Changes the record of block `index` of the raw sequence at `path`.
::testing::AssertionResult ChangeRecord(const QString& path, qint64 blockSize, int index,
                                        const std::function<void(HVCAM_FRAME&)>& change)
{
    QFile file(path);
    HVCAM_FRAME record;
    if (!file.open(QIODevice::ReadWrite) || !file.seek(index * blockSize) ||
        file.read(reinterpret_cast<char*>(&record), sizeof record) != qint64(sizeof record))
        return ::testing::AssertionFailure() << "no record " << index;
    change(record);
    if (!file.seek(index * blockSize) ||
        file.write(reinterpret_cast<const char*>(&record), sizeof record) != qint64(sizeof record))
        return ::testing::AssertionFailure() << "record " << index << " not written";
    return ::testing::AssertionSuccess();
}

// A multi-page writer that refuses its page `refusedPage` (from 0; the file
// takes the pages after it as the library would) or, with `refusesClose`,
// its close once the file has been closed with every page.
class RefusingPagedRaster : public CHVPagedRasterSave
{
public:
    RefusingPagedRaster(int refusedPage, bool refusesClose)
        : refusedPage(refusedPage), refusesClose(refusesClose)
    {
    }
    bool AddPage(const HVCAM_FRAME& frame) override
    {
        return offered++ != refusedPage && CHVPagedRasterSave::AddPage(frame);
    }
    bool Close() override
    {
        const bool wasOpen = IsOpen();
        return CHVPagedRasterSave::Close() && !(refusesClose && wasOpen);
    }

private:
    int offered = 0;
    const int refusedPage;
    const bool refusesClose;
};

// While it lives, the calling thread (and a thread it starts) sets aside
// root's right to write a file whatever its mode, keeping it to take up
// again: a file whose mode lets its owner only read it cannot be opened for
// writing, as for any other user. Nothing changes for a user without it.
class FileModesBindRoot
{
public:
    FileModesBindRoot()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &header, before) != 0 || !(before[0].effective & kOverride))
            return;
        __user_cap_data_struct bound[2] = {before[0], before[1]};
        bound[0].effective &= ~kOverride;
        changed = ::syscall(SYS_capset, &header, bound) == 0;
    }
    ~FileModesBindRoot()
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (changed)
            ::syscall(SYS_capset, &header, before);
    }
    FileModesBindRoot(const FileModesBindRoot&) = delete;
    FileModesBindRoot& operator=(const FileModesBindRoot&) = delete;

private:
    static constexpr quint32 kOverride = 1u << CAP_DAC_OVERRIDE;
    __user_cap_data_struct before[2] = {};
    bool changed = false;
};

} // namespace

// A raw sequence damaged after it was written: cut within its first frame,
// cut after it while the conversion runs, or a second block whose record
// claims another frame than the first (each field the conversion takes from
// a record in turn; the row length and the sample size also alone, in a
// frame of the first one's size). The conversion names the sequence, keeps
// the whole frames before the damage, and reads nothing past a block (the
// AddressSanitizer tree finds such a read).
TEST(RawSequenceConversion, ADamagedSequenceIsNamedAndTheWholeFramesBeforeItAreKept)
{
    QTemporaryDir dir;
    FrameSaveManager* manager = FrameSaveManager::GetInstance();
    // Blocks longer than a read buffer: a cut made during the conversion is
    // met by the read of the next block.
    const qint64 blockSize = 1024 + 128 * 128 * 2;
    using Change = std::function<void(HVCAM_FRAME&)>;
    const struct
    {
        const char* what;
        int kept;      // whole frames before the damage
        Change change; // of the second record (none: a cut)
    } damages[] = {
        {"cut within its first frame", 0, nullptr},
        {"cut after its first frame while it is converted", 1, nullptr},
        {"second record of twice the width", 1,
         [](HVCAM_FRAME& r) {
             r.width *= 2;
             r.widthStep *= 2;
             r.imageSize *= 2;
         }},
        {"second record of twice the height", 1,
         [](HVCAM_FRAME& r) {
             r.height *= 2;
             r.imageSize *= 2;
         }},
        {"second record of twice the header size", 1, [](HVCAM_FRAME& r) { r.headerSize *= 2; }},
        {"second record of three channels", 1,
         [](HVCAM_FRAME& r) {
             r.channels = 3;
             r.widthStep *= 3;
             r.imageSize *= 3;
         }},
        {"second record of one-byte samples", 1,
         [](HVCAM_FRAME& r) {
             r.elementBytes = 1;
             r.depth = 8;
             r.widthStep /= 2;
             r.imageSize /= 2;
         }},
        {"second record of longer rows", 1,
         [](HVCAM_FRAME& r) {
             r.widthStep += 256;
             r.imageSize = r.widthStep * r.height;
         }},
        // Only the row length or only the sample size differs: the frame's
        // width, height and pixel bytes are the first record's.
        {"second record of rows 256 bytes longer in the same pixel bytes", 1,
         [](HVCAM_FRAME& r) { r.widthStep += 256; }},
        {"second record of one-byte samples in rows of the same length", 1,
         [](HVCAM_FRAME& r) {
             r.elementBytes = 1;
             r.depth = 8;
         }},
    };
    QStringList keptFiles; // of every row, read back at the end
    QStringList read;      // ... as the readers should read them
    int n = 0;
    for (const bool multiPage : {false, true}) {
        for (const auto& damage : damages) {
            SCOPED_TRACE(std::string(multiPage ? "multi-page, " : "single files, ") + damage.what);
            const QString base = QString("seq%1").arg(++n);
            const QString path = dir.filePath(base + ".hvr");
            const QString out = dir.filePath(base);
            ASSERT_TRUE(QDir().mkpath(out));
            // Three frames, every sample of frame n 1000 + n.
            ASSERT_TRUE(WriteBlocks(path, 3, [](int f) {
                TestBlock b(128, 128, 1, 2, 16);
                std::fill_n(b.Pixels<uint16_t>(), 128 * 128, uint16_t(1000 + f));
                return b;
            }));
            QMetaObject::Connection cut;
            if (damage.change) {
                ASSERT_TRUE(ChangeRecord(path, blockSize, 1, damage.change));
            } else if (damage.kept == 0) {
                ASSERT_TRUE(QFile::resize(path, 1024 + 100));
            } else {
                // The progress of the first frame is reported once 300 ms
                // have passed since the last report: the sequence is cut then.
                cut = QObject::connect(manager, &FrameSaveManager::signalUpdateHvrExtractNumber, [&](int) {
                    QObject::disconnect(cut);
                    EXPECT_TRUE(QFile::resize(path, blockSize + 100));
                });
                QThread::msleep(310);
            }
            int counter = 1;
            QString failed;
            const int converted = multiPage ? manager->ExtractHvrToPagedRaster(path, out, counter, &failed)
                                            : manager->ExtractHvrToTif(path, out, counter, &failed);
            QObject::disconnect(cut);
            EXPECT_EQ(failed, path) << "the sequence is named";
            EXPECT_EQ(converted, damage.kept);
            const QStringList kept =
                damage.kept == 0 ? QStringList() : QStringList{multiPage ? base + ".tif" : "1.tif"};
            EXPECT_EQ(TiffsIn(out), kept);
            for (const QString& name : kept) {
                keptFiles << base + "/" + name;
                read << base + "/" + name + ": 1 (128, 128) uint16 1000..1000";
            }
        }
    }

    EXPECT_EQ(ReadTiffs(dir.path(), keptFiles), read.join("; "))
        << "the whole frames before the damage are kept";

    // An extended-range result (4-byte samples) is no sequence these
    // conversions take: it converts nothing and fails nothing.
    const QString wide = dir.filePath("wide.hvr");
    ASSERT_TRUE(WriteBlocks(wide, 1, [](int) {
        TestBlock b(16, 8, 1, 2, 16);
        b.Frame().elementBytes = 4;
        b.Frame().widthStep = 64;
        b.Frame().imageSize = 64 * 4;
        return b;
    }));
    int counter = 1;
    QString failed;
    EXPECT_EQ(manager->ExtractHvrToTif(wide, dir.path(), counter, &failed), 0);
    EXPECT_EQ(manager->ExtractHvrToPagedRaster(wide, dir.path(), counter, &failed), 0);
    EXPECT_EQ(failed, QString());
    EXPECT_EQ(TiffsIn(dir.path()), QStringList());
}

// A capture whose writer left two raw sequences of two frames each, the
// first failing to convert: its multi-page file refuses a page (and still
// closes) or its close (with every page in it), a single file cannot be
// written, or the sequence cannot be read. The conversion ends as a failure
// at that first file and names it; what was written whole before it stays,
// and nothing is written of the second sequence.
TEST_F(WriterTest, TheConversionOfACaptureStopsAtItsFirstFailedFileAndNamesIt)
{
    Choose(1);
    settings->SetFramesPerStack(2);
    for (int f = 0; f < 4; ++f) {
        TestBlock b(32, 16, 1, 2, 16);
        std::fill_n(b.Pixels<uint16_t>(), 32 * 16, uint16_t(1000 + f));
        ASSERT_TRUE(writer.SaveFile(b.data(), false));
    }
    writer.ReleaseSave();
    const QStringList sequences = settings->nameList;
    ASSERT_EQ(sequences.size(), 2);
    const QFileInfo first(sequences.first());
    const QString tif = first.dir().filePath("TIF");
    const QString firstStack = first.completeBaseName() + ".tif";
    FrameSaveManager* manager = FrameSaveManager::GetInstance();
    settings->SetConvertHvrToTifChecked(true);
    const auto restore = qScopeGuard([&] {
        manager->SetPagedRasterWriter(nullptr);
        settings->SetConvertHvrToTifChecked(false);
        settings->SetConvertHvrToPagedRasterChecked(false);
    });
    const struct
    {
        const char* what;
        bool multiPage;
        int refusedPage;   // of the first multi-page file (-1 none)
        bool refusesClose; // ... its close
        QString named;     // the file the failure names
        QString left;      // the TIFF files left, as read back
    } rows[] = {
        {"a page refused, the file closed", true, 1, false, QDir(tif).filePath(firstStack),
         firstStack + ": 1 (16, 32) uint16 1000..1000"},
        {"every page written, the close refused", true, -1, true, QDir(tif).filePath(firstStack),
         firstStack + ": 2 (2, 16, 32) uint16 1000..1001"},
        {"the second single file not written", false, -1, false, QDir(tif).filePath("2.tif"),
         "1.tif: 1 (16, 32) uint16 1000..1000"},
        // The last row: the sequence stays damaged.
        {"the first sequence's second record of twice the height", false, -1, false, sequences.first(),
         "1.tif: 1 (16, 32) uint16 1000..1000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(QDir(tif).removeRecursively());
        settings->SetConvertHvrToPagedRasterChecked(row.multiPage);
        int made = 0;
        manager->SetPagedRasterWriter([&]() -> std::unique_ptr<CHVPagedRasterSave> {
            if (made++ == 0)
                return std::make_unique<RefusingPagedRaster>(row.refusedPage, row.refusesClose);
            return std::make_unique<CHVPagedRasterSave>();
        });
        if (row.named == QDir(tif).filePath("2.tif")) { // a folder where the file goes
            ASSERT_TRUE(QDir().mkpath(row.named));
        }
        if (row.named == sequences.first()) {
            ASSERT_TRUE(ChangeRecord(row.named, QFileInfo(row.named).size() / 2, 1, [](HVCAM_FRAME& r) {
                r.height *= 2;
                r.imageSize *= 2;
            }));
        }
        manager->obtainedCount = 4;
        QString failed;
        EXPECT_FALSE(manager->ExtractHvrToTif(&failed)) << "the conversion ends as a failure";
        EXPECT_EQ(failed, row.named);
        const QStringList left = TiffsIn(tif);
        EXPECT_EQ(ReadTiffs(tif, left), row.left) << "nothing is written of the second sequence";
    }
}

// A capture's conversion that cannot open the file it is to write, where an
// earlier file of that name is one its owner may only read (an earlier
// conversion's, kept read-only): the conversion fails and names that file,
// which it never reached, and leaves it as it was, its content and its time
// (removing it needs only the folder's permission). In a multi-page file
// and in single files.
TEST_F(WriterTest, AConversionThatCannotOpenItsFileLeavesTheEarlierFileOfThatNameAsItWas)
{
    Choose(1);
    settings->SetFramesPerStack(2);
    for (int f = 0; f < 2; ++f) {
        TestBlock b(32, 16, 1, 2, 16);
        std::fill_n(b.Pixels<uint16_t>(), 32 * 16, uint16_t(1000 + f));
        ASSERT_TRUE(writer.SaveFile(b.data(), false));
    }
    writer.ReleaseSave();
    ASSERT_EQ(settings->nameList.size(), 1);
    const QFileInfo sequence(settings->nameList.first());
    const QString tif = sequence.dir().filePath("TIF");
    FrameSaveManager* manager = FrameSaveManager::GetInstance();
    settings->SetConvertHvrToTifChecked(true);
    const auto restore = qScopeGuard([&] {
        settings->SetConvertHvrToTifChecked(false);
        settings->SetConvertHvrToPagedRasterChecked(false);
    });
    const QByteArray earlier("an earlier conversion's file\n");
    for (const bool multiPage : {true, false}) {
        const QString name = multiPage ? sequence.completeBaseName() + ".tif" : QString("1.tif");
        const QString named = QDir(tif).filePath(name);
        const QByteArray path = QFile::encodeName(named);
        SCOPED_TRACE(multiPage ? "multi-page" : "single files");
        ASSERT_TRUE(QDir(tif).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(tif));
        {
            QFile file(named);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(earlier), earlier.size());
        }
        const timespec written[2] = {{1000000000, 0}, {1000000000, 0}}; // long ago
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), written, 0), 0);
        ASSERT_EQ(::chmod(path.constData(), 0444), 0);
        struct stat before{};
        ASSERT_EQ(::stat(path.constData(), &before), 0);
        settings->SetConvertHvrToPagedRasterChecked(multiPage);
        manager->obtainedCount = 2;
        QString failed;
        bool converted = true;
        {
            const FileModesBindRoot bound;
            const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                GTEST_SKIP() << "this user may write a file its mode makes read-only";
            }
            converted = manager->ExtractHvrToTif(&failed);
        }
        EXPECT_FALSE(converted) << "the conversion ends as a failure";
        EXPECT_EQ(failed, named);
        struct stat after{};
        ASSERT_EQ(::stat(path.constData(), &after), 0) << "the earlier file is not removed";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QFile file(named);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        EXPECT_EQ(TiffsIn(tif), QStringList{name}) << "nothing else is written";
    }
}
