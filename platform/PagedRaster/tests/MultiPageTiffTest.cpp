// Multi-page TIFF files whose writing fails in the middle of a page (a
// file-size limit of the process stands in for a full disk), read back by
// tifffile and libtiff's tiffinfo.
#include "PagedRaster.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 3072; // 1.5 MB of 16-bit samples: two strips per page

// Writes `pages` pages, the samples of page k all k + 1; false at the first
// page that fails.
bool WritePages(MultiPageTiff& file, int pages)
{
    std::vector<uint16_t> samples(size_t(kWidth) * kHeight);
    for (int page = 0; page < pages; ++page) {
        std::fill(samples.begin(), samples.end(), uint16_t(page + 1));
        if (!file.AddPage(reinterpret_cast<const uint8_t*>(samples.data()), kWidth, kHeight, 1, 16, false))
            return false;
    }
    return true;
}

// Output of a program with its arguments (standard output and error).
QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return "did not end";
    return QString::fromUtf8(p.readAll()).trimmed();
}

// Files may grow to `bytes` while it lives (the hard limit stays).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = rlim_t(bytes);
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool set = false;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// Where each of three pages ends, in a file written without a limit.
std::vector<qint64> PageEnds(const QString& path)
{
    std::vector<qint64> ends;
    MultiPageTiff file;
    if (!file.Open(path))
        return ends;
    for (int page = 0; page < 3 && WritePages(file, 1); ++page)
        ends.push_back(QFileInfo(path).size());
    if (!file.Close())
        ends.clear();
    return ends;
}

} // namespace

TEST(MultiPageTiff, AFileWhosePageFailsMidwayEndsWithTheWholePagesBeforeIt)
{
    QTemporaryDir folder;
    const std::vector<qint64> ends = PageEnds(folder.filePath("whole.tif"));
    ASSERT_EQ(3u, ends.size());
    const qint64 pageBytes = qint64(kWidth) * kHeight * 2;
    // roomAgain: the disk has room again after the broken page (another
    // file was deleted), before the next page is offered and the file closed.
    const struct
    {
        const char* where;
        qint64 limit;
        int wholePages;
        bool roomAgain;
    } rows[] = {
        {"in the first strip of the third page", ends[1] + pageBytes / 4, 2, false},
        {"in the last strip of the third page", ends[1] + pageBytes - 100, 2, false},
        {"in the third page's directory", ends[2] - 40, 2, false},
        {"in the first page", ends[0] / 2, 0, false},
        {"in the first strip of the third page, then room again", ends[1] + pageBytes / 4, 2, true},
        {"in the third page's directory, then room again", ends[2] - 40, 2, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        const QString path = folder.filePath(QString("cut-%1.tif").arg(&row - rows));
        MultiPageTiff file;
        ASSERT_TRUE(file.Open(path));
        {
            std::optional<FileSizeLimit> limit(std::in_place, row.limit);
            ASSERT_TRUE(limit->set);
            EXPECT_FALSE(WritePages(file, 4));
            EXPECT_FALSE(WritePages(file, 1)) << "no page after the broken one";
            if (row.roomAgain) {
                limit.reset();
                EXPECT_FALSE(WritePages(file, 1)) << "no page after the broken one, though it would fit now";
            }
            EXPECT_FALSE(file.Close());
        }
        EXPECT_EQ(row.wholePages, file.Pages());
        if (row.wholePages == 0)
            continue;
        EXPECT_EQ(ends[size_t(row.wholePages) - 1], QFileInfo(path).size()) << "nothing after the last whole page";
        EXPECT_EQ("[1, 2] clean",
                  RunProgram("/usr/bin/python3",
                      {"-c",
                       "import io, logging, sys, warnings, tifffile\n"
                       "log = io.StringIO()\n"
                       "logging.basicConfig(stream=log, level=logging.WARNING)\n"
                       "warnings.simplefilter('error')\n"
                       "with tifffile.TiffFile(sys.argv[1]) as t:\n"
                       "    pages = [int(p.asarray().max()) for p in t.pages]\n"
                       "print(pages, log.getvalue().strip() or 'clean')\n",
                       path}));
        const QString info = RunProgram("tiffinfo", {path});
        EXPECT_EQ(2, info.count("TIFF Directory at offset")) << info.toStdString();
        EXPECT_FALSE(info.contains("error", Qt::CaseInsensitive) || info.contains("fail", Qt::CaseInsensitive) ||
                     info.contains("warning", Qt::CaseInsensitive))
            << info.toStdString();
    }
}

namespace {

// The warnings logged while it lives.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        texts().clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                texts() << text;
        });
    }
    ~LoggedWarnings() { qInstallMessageHandler(previous); }
    static QStringList& texts()
    {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler previous = nullptr;
};

} // namespace

// The disk takes the broken page's strips but not its directory, and then
// refuses even the bytes that clear the link to that page (a device failing
// further): the cut is reported, naming the file, instead of the file being
// taken for one that ends with its whole pages.
TEST(MultiPageTiff, ACutThatCannotClearTheLinkToTheBrokenPageIsReported)
{
    QTemporaryDir folder;
    const std::vector<qint64> ends = PageEnds(folder.filePath("whole.tif"));
    ASSERT_EQ(3u, ends.size());
    const QString path = folder.filePath("refused.tif");
    MultiPageTiff file;
    ASSERT_TRUE(file.Open(path));
    LoggedWarnings warnings;
    {
        FileSizeLimit pageLimit(ends[2] - 40);
        ASSERT_TRUE(pageLimit.set);
        EXPECT_FALSE(WritePages(file, 3));
        ASSERT_EQ(2, file.Pages());
        // Nothing beyond the first page can be written any more.
        FileSizeLimit cutLimit(ends[0]);
        ASSERT_TRUE(cutLimit.set);
        EXPECT_FALSE(file.Close());
    }
    EXPECT_EQ(1, LoggedWarnings::texts().filter("refused.tif").size()) << LoggedWarnings::texts().join('\n').toStdString();
}
