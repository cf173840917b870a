#include "CommonKit.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadTableFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads every cell of the first sheet with openpyxl: one line per row, cells
// joined by "|", None shown as "~".
QString ReadWithOpenpyxl(const QString& path)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, openpyxl\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                  "for row in ws.iter_rows(min_row=1, max_row=ws.max_row, values_only=True):\n"
                  "    print('|'.join('~' if v is None else str(v) for v in row))\n",
                  path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return "python failed: " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace

TEST(SaveToCSV, WritesCellsEachFollowedByACommaAndQuotesOnlyWhereNeeded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"a", "b"}, {}}));
    EXPECT_EQ(ReadTableFile(path), "a,b,\n\n");

    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"1,5", "say \"hi\"", "two\nlines", "µm"}}));
    EXPECT_EQ(ReadTableFile(path), QString("\"1,5\",\"say \"\"hi\"\"\",\"two\nlines\",µm,\n").toUtf8())
        << "an existing file is replaced; UTF-8 without byte-order mark";

    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"=1+2", "a=b"}}));
    EXPECT_EQ(ReadTableFile(path), QByteArray("\"=1+2\",a=b,\n")) << "a leading \"=\" is quoted";

    EXPECT_TRUE(CommonKit::SaveToCSV(path, {{"=1+2", "a=b"}}));
    EXPECT_EQ(ReadTableFile(path), QByteArray("\"=1+2\",a=b,\n")) << "a leading \"=\" is quoted";

    EXPECT_FALSE(CommonKit::SaveToCSV(dir.filePath("no/such/folder/t.csv"), {{"a"}}));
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
    EXPECT_EQ(ReadWithOpenpyxl(path), QString("Name|Area (µm²)|~\n~|~|~\ncell 1|12.5|=1+1\n"));
}

TEST(ReadColorsFromFile, ReadsBomCrlfAndAMissingLastLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("palette.pal");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF"
                   "12 34 56\r\n0 0 0\r\n\r\n255 128 300\n1 2");
    }
    QVector<QColor> colors{Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red};
    CommonKit::ReadColorsFromFile(path, colors);
    ASSERT_EQ(colors.size(), 3) << "the list is replaced; short lines are skipped";
    EXPECT_EQ(colors[0], QColor(12, 34, 56, 255)) << "the byte-order mark is not part of the red value";
    EXPECT_EQ(colors[1], QColor(0, 0, 0));
    EXPECT_EQ(colors[2], QColor(255, 128, 255));

    CommonKit::ReadColorsFromFile(dir.filePath("missing.pal"), colors);
    EXPECT_EQ(colors.size(), 3) << "a missing file keeps the previous colours";
}
