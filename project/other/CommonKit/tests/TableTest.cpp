/*
 * Tests saving tables as CSV and XLSX files and reading a colour palette from text. Each test
 * works in its own temporary folder. CSV output is compared byte for byte, while XLSX output is
 * read back by the Python library openpyxl, which must be installed for /usr/bin/python3, so a
 * second program judges the result. The CSV tests also fix where the text goes when the path is a
 * link, a link to a file not yet there, or a named pipe.
 */
#include "CommonKit.h"
#include "FileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads every cell of the first sheet with openpyxl: one line per row, cells
// joined by "|", None shown as "~".
QString ReadWithOpenpyxl(const QString& path)
{
    QProcess python;
    // With -c, the argument after the script becomes sys.argv[1], so the path needs no quoting
    // inside the Python text.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, openpyxl\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                  "for row in ws.iter_rows(min_row=1, max_row=ws.max_row, values_only=True):\n"
                  "    print('|'.join('~' if v is None else str(v) for v in row))\n",
                  path});
    // A failure is returned as text, so the caller's comparison fails and prints Python's own
    // message.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return "python failed: " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(SaveToCSV, WritesCellsEachFollowedByACommaAndQuotesOnlyWhereNeeded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    // The last cell gets its comma too, and a row without cells becomes a bare line end.
    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"a", "b"}, {}}));
    EXPECT_EQ(FileBytes(path), "a,b,\n\n");

    // A comma, a quote or a line break makes quotes necessary, and quotes inside are doubled; µm
    // needs none.
    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"1,5", "say \"hi\"", "two\nlines", "µm"}}));
    EXPECT_EQ(FileBytes(path), QString("\"1,5\",\"say \"\"hi\"\"\",\"two\nlines\",µm,\n").toUtf8())
        << "an existing file is replaced; UTF-8 without byte-order mark";

    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"=1+2", "a=b"}}));
    EXPECT_EQ(FileBytes(path), QByteArray("\"=1+2\",a=b,\n")) << "a leading \"=\" is quoted";

    // Saving the same rows again must replace the file, not append to it.
    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"=1+2", "a=b"}}));
    EXPECT_EQ(FileBytes(path), QByteArray("\"=1+2\",a=b,\n")) << "a leading \"=\" is quoted";

    // Missing folders are not created, so the save fails.
    EXPECT_FALSE(CommonKit::SaveToCSV(dir.filePath("no/such/folder/t.csv"), {{"a"}}));
}

// Symbolic links stay links: the file they point at gets the text, also when
// it does not exist yet.
TEST(SaveToCSV, ALinkKeepsPointingAtItsTargetWhichGetsTheText)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.csv");
    QFile old(real);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new text, so a tail of the old contents would show if the file were
    // overwritten without being cut.
    old.write("old contents that are longer\n");
    old.close();
    const QString link = dir.filePath("link.csv");
    // The relative target counts from the link's own folder, not from the working directory.
    ASSERT_EQ(0, ::symlink("real.csv", QFile::encodeName(link).constData()));
    const QString dangling = dir.filePath("later.csv");
    ASSERT_EQ(0, ::symlink("sub/new.csv", QFile::encodeName(dangling).constData()));
    // Only the folder is made; new.csv stays missing until SaveToCSV creates it through the link.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));

    EXPECT_TRUE(CommonKit::SaveToCSV(link, {{"x", "y"}}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(real), "x,y,\n");

    EXPECT_TRUE(CommonKit::SaveToCSV(dangling, {{"z"}}));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(FileBytes(dir.filePath("sub/new.csv")), "z,\n");
}

// A target that is not a regular file (here a named pipe, directly and behind
// a link) is written in place and stays what it was.
TEST(SaveToCSV, APipeIsWrittenInPlaceNotReplaced)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(0, ::mkfifo(fifo.constData(), 0600));
    const QString link = dir.filePath("pipe-link.csv");
    ASSERT_EQ(0, ::symlink("pipe", QFile::encodeName(link).constData()));
    // A reader that never blocks, so the writer's open returns at once.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Takes what the pipe holds and stops at 0, when no writer has it open, or at -1, when it is
    // merely empty. Neither case waits, thanks to O_NONBLOCK.
    auto drain = [reader] {
        QByteArray got;
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
            got.append(buffer, int(n));
        return got;
    };
    // lstat does not follow links, so a pipe replaced by a file or a link would be noticed.
    auto isFifo = [&fifo] {
        struct stat st {};
        return ::lstat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    };

    // The few bytes fit into the pipe's buffer, so the save can finish before drain reads them.
    EXPECT_TRUE(CommonKit::SaveToCSV(QFile::decodeName(fifo), {{"a", "b"}}));
    EXPECT_TRUE(isFifo());
    EXPECT_EQ(drain(), "a,b,\n");

    EXPECT_TRUE(CommonKit::SaveToCSV(link, {{"c"}}));
    EXPECT_TRUE(isFifo());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(drain(), "c,\n");
    ::close(reader);
}

TEST(SaveToExcel, NoRowsNoFile)
{
    QTemporaryDir dir;
    EXPECT_FALSE(CommonKit::SaveToExcel(dir.filePath("empty.xlsx"), {}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("empty.xlsx")));
    EXPECT_FALSE(CommonKit::SaveToExcel(dir.filePath("no/such/folder/x.xlsx"), {{"a"}}));
}

TEST(SaveToExcel, RowsBecomeTextCellsThatOpenpyxlReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xlsx");
    ASSERT_TRUE(CommonKit::SaveToExcel(path, {{"Name", "Area (µm²)"}, {}, {"cell 1", "12.5", "=1+1"}}));
    // openpyxl pads every row to the widest one, three cells here, so the short and the empty row
    // show "~" for cells that were never written. "=1+1" must come back unchanged.
    EXPECT_EQ(ReadWithOpenpyxl(path), QString("Name|Area (µm²)|~\n~|~|~\ncell 1|12.5|=1+1\n"));
}

TEST(ReadColorsFromFile, ReadsBomCrlfAndAMissingLastLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("palette.pal");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The literal is split after the byte-order mark because a hex escape takes all hex digits
        // that follow; joined, \xBF12 would be one oversized character.
        file.write("\xEF\xBB\xBF"
                   "12 34 56\r\n0 0 0\r\n\r\n255 128 300\n1 2");
    }
    // Six entries beforehand, more than the file yields, so leftovers would show in the size.
    QVector<QColor> colors{Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red};
    CommonKit::ReadColorsFromFile(path, colors);
    // Five lines are read, but the blank one and "1 2" lack three numbers, which leaves three
    // colours.
    ASSERT_EQ(colors.size(), 3) << "the list is replaced; short lines are skipped";
    EXPECT_EQ(colors[0], QColor(12, 34, 56, 255)) << "the byte-order mark is not part of the red value";
    EXPECT_EQ(colors[1], QColor(0, 0, 0));
    // 300 is limited to 255, and the line is kept.
    EXPECT_EQ(colors[2], QColor(255, 128, 255));

    CommonKit::ReadColorsFromFile(dir.filePath("missing.pal"), colors);
    EXPECT_EQ(colors.size(), 3) << "a missing file keeps the previous colours";
}
