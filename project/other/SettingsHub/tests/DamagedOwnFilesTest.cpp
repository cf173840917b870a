// The managers' own settings files, damaged: each manager opens its file
// through the shared opener, so a stored value whose decoding would ask for
// gigabytes is never decoded (the file is set aside whole and the defaults
// hold), and a list count of billions loads nothing.
#include "FileContents.h"
#include "TestEnv.h"

#include <ImageConfigManager.h>
#include <LanguageManager.h>
#include <MeasureConfigManager.h>
#include <ReportConfigManager.h>

#include <QFile>
#include <QLocale>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

} // namespace

TEST(DamagedOwnFiles, AStoredListOfTwoBillionEntriesIsSetAsideAndTheDefaultsHold)
{
    // A string list announcing 0x7fffffff entries: QSettings would reserve
    // 16 GiB for it as soon as any key of the group is read.
    const QByteArray list = "@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)";
    struct Row
    {
        QString path;
        QByteArray contents;
        std::function<void()> expectDefaults;
    };
    const std::vector<Row> rows = {
        {TestEnv::ConfigFolder() + "/language.ini", "currentLanguage=" + list + "\n",
         [] { EXPECT_EQ(LanguageManager::GetInstance()->GetLanguage(), QLocale().country()); }},
        {TestEnv::ConfigFile("ImageConfigManager"), "smoothRadius=7\nbackgroundImagePath=" + list + "\n",
         [] { EXPECT_EQ(ImageConfigManager::GetInstance()->GetSmoothRadius(), 2); }},
        {TestEnv::ConfigFile("ReportConfigManager"), "projectName=Mine\nnotes=" + list + "\n",
         [] { EXPECT_NE(ReportConfigManager::GetInstance()->GetProjectName(), "Mine"); }},
        {TestEnv::ConfigFile("MeasureConfigManager"), "dataPrecision=5\n[language1]\nx=" + list + "\n",
         [] { EXPECT_EQ(MeasureConfigManager::GetInstance()->GetDataPrecision(), 3); }},
    };
    for (const Row& row : rows)
        WriteFile(row.path, row.contents);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        row.expectDefaults();
        EXPECT_EQ(FileBytes(row.path + ".damaged"), row.contents);
    }
}

TEST(DamagedOwnFiles, ANamePrefixCountOfTwoBillionLoadsNoPrefix)
{
    const QString group = QStringLiteral("language%1").arg(int(QLocale().country()));
    WriteFile(TestEnv::ConfigFile("MeasureConfigManager"),
              ("[" + group + "]\ngraphicsNamePrefix/count=2000000000\ngraphicsNamePrefix/0=Mine\n"
               "dataTypeNamePrefix/count=2000000000\ndataTypeNamePrefix/2=Mine\n")
                  .toLatin1());
    MeasureConfigManager* m = MeasureConfigManager::GetInstance();
    EXPECT_EQ(m->GetCalibrationNamePrefix(), "Calibration");
    EXPECT_EQ(m->GetDataTypeNamePrefix(2), "Length");
}
