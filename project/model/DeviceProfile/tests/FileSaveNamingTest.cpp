// Output names and folders of the file saving settings with a fixed clock.
#include "ProfileFixture.h"
#include "../../../other/NoticeBox/tests/SaveDialogDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Each test starts from the default settings, a save folder named Image below the test's own
// directory, TIFF as the only format and a clock that stands still. The usual sequence is
// UpdateActualSavePath() with the number of frames, which begins a capture, and then
// GetFileSavePath() for each file; the path it returns has no suffix. The formats are bits: 2 is
// TIFF, 4 PNG and 8 JPEG.
class FileSaveNamingTest : public ProfileTest
{
protected:
    FileSaveNamingTest() : ProfileTest("orvek880:256x256,vantor8:256x192") {}
    void SetUp() override
    {
        ProfileTest::SetUp();
        // The clock reads the member on each call, so a test moves time by assigning to now.
        ProfileEnvironment::SetClock([this] { return now; });
        // The manager is shared by all tests of the process; the defaults come first because they
        // would otherwise undo the folder and format set below.
        files->SetDefault();
        savePath = sdk.dir.filePath("Image");
        files->SetSavePath(savePath);
        files->SetSaveFormat(2); // TIFF alone
    }
    void TearDown() override
    {
        files->SetDefault();
        ProfileTest::TearDown();
    }
    // Creates an empty file so that a name counts as taken. The folder has to exist already, as
    // opening a file does not create it.
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Name(const QString& path) const { return QFileInfo(path).fileName(); }

    FileSaveManager* files = FileSaveManager::GetInstance();
    QDateTime now{QDate(2026, 3, 5), QTime(14, 7, 9, 45)};
    QString savePath;
};

TEST_F(FileSaveNamingTest, NamesOfEveryFormatAtAFixedTime)
{
    // The array index is the format index. At 2026-03-05 14:07:09.045, format 0 has a two-digit
    // year and format 1 a four-digit one, formats 2 and 3 separate the parts, and format 4 is a
    // number that starts at 001.
    const char* expected[] = {"HAL-260305140709045", "HAL-20260305140709045", "HAL-26-03-05-14-07-09-045",
                              "HAL-2026-03-05 14-07-09-045", "HAL-001"};
    for (int format = 0; format < 5; ++format) {
        files->SetFileNameFormatIndex(format);
        files->UpdateActualSavePath(1);
        const QString path = files->GetFileSavePath(true, QString());
        EXPECT_EQ(savePath, QFileInfo(path).path()) << format;
        EXPECT_EQ(expected[format], Name(path)) << format;
    }
    // The process-wide number of "1-nnnn" continues across captures.
    files->SetFileNameFormatIndex(5);
    files->UpdateActualSavePath(1);
    const QString first = Name(files->GetFileSavePath(true, QString()));
    // Only the shape is checked, since the number depends on what ran earlier in the process.
    ASSERT_TRUE(QRegularExpression("^HAL-\\d{4}$").match(first).hasMatch()) << first.toStdString();
    Touch(savePath + "/" + first + ".tif");
    // Three frames would otherwise call for a folder of their own, which this format does not use.
    files->UpdateActualSavePath(3);
    const QString second = Name(files->GetFileSavePath(true, QString()));
    // mid(4) drops "HAL-" and leaves the four digits.
    EXPECT_EQ(first.mid(4).toInt() + 1, second.mid(4).toInt());
    EXPECT_EQ(savePath, files->GetActualSavePath()); // "1-nnnn" writes into the save folder

    // An empty prefix has no dash; a video keeps the plain date-time name.
    files->SetFileNamePrefix("");
    files->SetFileNameFormatIndex(1);
    EXPECT_EQ("20260305140709045", Name(files->GetFileSavePath(true, QString())));
    EXPECT_EQ("20260305140709045", Name(files->GetFileSavePath(false, QString())));
    files->SetFileNameFormatIndex(42); // out of range behaves as format 1
    EXPECT_EQ("20260305140709045", Name(files->GetFileSavePath(true, QString())));
}

TEST_F(FileSaveNamingTest, ANewSaveFolderTakesTheNextFileAtOnce)
{
    files->UpdateActualSavePath(1);
    EXPECT_EQ(savePath, QFileInfo(files->GetFileSavePath(true, QString())).path());
    // Writers that ask for the next name without starting a capture (photon
    // counting, ROI tables) follow the folder the user chose last.
    const QString other = sdk.dir.filePath("Other");
    files->SetSavePath(other);
    EXPECT_EQ(other, QFileInfo(files->GetFileSavePath(true, QString())).path());
    // Ten frames begin a series, which gets a folder of its own below the folder chosen last.
    files->UpdateActualSavePath(10);
    const QString series = files->GetActualSavePath();
    EXPECT_TRUE(series.startsWith(other + "//")) << series.toStdString();
    // The same folder again keeps the running capture's folder.
    files->SetSavePath(other);
    EXPECT_EQ(series, files->GetActualSavePath());
}

TEST_F(FileSaveNamingTest, MultiFrameCaptureWritesIntoATimeNamedFolder)
{
    files->UpdateActualSavePath(10);
    const QString path = files->GetFileSavePath(true, QString());
    // The series folder takes its name from the clock, with a dash between date and time. The
    // double slash is part of the returned text, so the comparison has to contain it.
    EXPECT_EQ(savePath + "//20260305-140709045/HAL-20260305140709045", path);
    EXPECT_TRUE(QDir(savePath + "//20260305-140709045").exists());
}

TEST_F(FileSaveNamingTest, ExistingDateTimeNameGetsACounter)
{
    files->UpdateActualSavePath(1);
    // The folder must be there before Touch() can place a file in it.
    QDir().mkpath(savePath);
    Touch(savePath + "/HAL-20260305140709045.tif");
    // The plain name is taken, so the first free counter is added: _1 here and _2 once that file
    // exists too.
    EXPECT_EQ("HAL-20260305140709045_1", Name(files->GetFileSavePath(true, QString())));
    Touch(savePath + "/HAL-20260305140709045_1.tif");
    EXPECT_EQ("HAL-20260305140709045_2", Name(files->GetFileSavePath(true, QString())));
}

TEST_F(FileSaveNamingTest, NumberedNamesUseOneNumberPerChosenFormat)
{
    files->SetFileNameFormatIndex(4);
    files->UpdateActualSavePath(10);
    QStringList names;
    // No file is written between the calls, so the numbers advance by the calls themselves and not
    // by what lies in the folder.
    for (int i = 0; i < 10; ++i)
        names << Name(files->GetFileSavePath(true, QString()));
    EXPECT_EQ("HAL-001", names.first());
    EXPECT_EQ("HAL-010", names.last());

    files->SetSaveFormat(2 | 8); // TIFF and JPEG
    // Moves the standing clock, so that the second capture starts at a different time from the
    // first.
    now = now.addSecs(1);
    files->UpdateActualSavePath(10);
    names.clear();
    for (int i = 0; i < 10; ++i)
        names << Name(files->GetFileSavePath(true, QString()));
    // The number counts files and not frames: with two formats, frame 1 ends at 2, frame 2 at 4
    // and frame 10 at 20. A new capture starts the count again.
    EXPECT_EQ("HAL-002", names.first());
    EXPECT_EQ("HAL-004", names[1]);
    EXPECT_EQ("HAL-020", names.last());
}

TEST_F(FileSaveNamingTest, NumberedNameIsFreeForEveryChosenFormat)
{
    // A JPEG of the number that the TIFF test alone would choose must not be
    // overwritten.
    files->SetSaveFormat(2 | 8);
    files->SetFileNameFormatIndex(4);
    files->UpdateActualSavePath(1);
    QDir().mkpath(savePath);
    // With two formats the first number would be 002. Its TIFF name is free but its JPEG name is
    // not, so both formats move on to 003.
    Touch(savePath + "/HAL-002.jpg");
    const QString base = files->GetFileSavePath(true, QString());
    EXPECT_EQ("HAL-003", Name(base));
    EXPECT_FALSE(QFile::exists(base + ".jpg"));
    EXPECT_FALSE(QFile::exists(base + ".tif"));

    // The same for a date-time name that collides.
    files->SetFileNameFormatIndex(1);
    // The plain name is taken as TIFF and the name with _2 as JPEG. The checks leave the chosen
    // counter open and only require that it is free in both formats.
    Touch(savePath + "/HAL-20260305140709045.tif");
    Touch(savePath + "/HAL-20260305140709045_2.jpg");
    const QString timed = files->GetFileSavePath(true, QString());
    EXPECT_FALSE(QFile::exists(timed + ".jpg"));
    EXPECT_FALSE(QFile::exists(timed + ".tif"));
}

TEST_F(FileSaveNamingTest, PrefixAndSubFolderCannotLeaveTheSaveFolder)
{
    files->SetFileNamePrefix("../../escape");
    files->UpdateActualSavePath(1);
    const QString path = files->GetFileSavePath(true, QString());
    EXPECT_EQ(QDir(savePath).absolutePath(), QFileInfo(path).absolutePath());

    files->SetFileNamePrefix("HAL");
    const QString inSub = files->GetFileSavePath(true, "../outside");
    // Goes up two levels, from the file to its folder and on to that folder's parent: whatever
    // name "../outside" becomes, its folder lies directly below the save folder.
    EXPECT_EQ(QDir(savePath).absolutePath(), QFileInfo(QFileInfo(inSub).absolutePath()).absolutePath());
    const QString dots = files->GetFileSavePath(true, "..");
    EXPECT_EQ(QDir(savePath).absolutePath(), QFileInfo(dots).absolutePath());
    // This is where "../outside" would lead from the save folder if it were followed as written.
    EXPECT_FALSE(QDir(sdk.dir.filePath("outside")).exists());
}

TEST_F(FileSaveNamingTest, TimeTextBelongsToTheFrameItNames)
{
    files->SetSaveWithTimeFormatChecked(true);
    files->SetFileNameFormatIndex(4);
    files->UpdateActualSavePath(1);
    // Ten seconds and 38 ms before the fixed clock, so a text built from the clock instead of the
    // frame's time would differ.
    const QDateTime frameTime(QDate(2026, 3, 5), QTime(14, 6, 59, 7));
    QString text;
    files->GetFileSavePath(true, QString(), frameTime, &text);
    // A numbered name carries no time, so the text has a readable form of its own. With format 1
    // below, the text is the same digits that stand in the file name.
    EXPECT_EQ("2026-03-05 14-06-59-007", text);
    EXPECT_EQ(text, files->GetTimeFormatString());

    files->SetFileNameFormatIndex(1);
    const QString path = files->GetFileSavePath(true, QString(), frameTime, &text);
    EXPECT_EQ("HAL-20260305140659007", Name(path));
    EXPECT_EQ("20260305140659007", text);
}

TEST_F(FileSaveNamingTest, SubFolderHoldsOnlyPlainDateTimeNames)
{
    files->UpdateActualSavePath(1);
    EXPECT_EQ(savePath + "//cells/HAL-20260305140709045", files->GetFileSavePath(true, "cells"));
    EXPECT_TRUE(QDir(savePath + "//cells").exists());
    files->SetFileNameFormatIndex(4);
    // The numbered format ignores the sub-folder and puts the file directly into the save folder.
    EXPECT_EQ(savePath + "/HAL-001", files->GetFileSavePath(true, "cells"));
}

TEST_F(FileSaveNamingTest, SaveAsDialogChoosesTheOnlyFormatAndThePath)
{
    files->SetUseDialogChecked(true);
    EXPECT_EQ(1, files->GetTotalFrame());
    EXPECT_TRUE(files->totalFrameFlag);
    // The folder has a dot in its name too, which shows that the suffix is cut from the file name
    // and not at a dot in the folder.
    const QString chosen = sdk.dir.filePath("data.v2/cell.png");
    QDir().mkpath(sdk.dir.filePath("data.v2"));
    // UpdateDialogSaveFilePath() blocks while the dialog is open, so the answer is queued
    // beforehand and runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(QStringList({"TIFF(*.tif *.tiff)", "JPG(*.jpg *.jpeg)", "PNG(*.png)", "DICOM(*.dcm)",
                               "PAGEDRASTER(*.tif *.tiff)", "HVR(*.hvr)"}),
                  dialog->nameFilters());
        dialog->selectNameFilter("PNG(*.png)");
        dialog->selectFile(chosen);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ASSERT_TRUE(files->UpdateDialogSaveFilePath(false));
    EXPECT_EQ(chosen, files->GetDialogPath());
    EXPECT_TRUE(files->IsPngFormatChecked());
    EXPECT_FALSE(files->tifFormatFlag);
    // 4 is PNG alone: the dialog's choice replaces the TIFF set in SetUp() instead of being added
    // to it.
    EXPECT_EQ(4, files->GetSaveFormat());
    EXPECT_EQ(sdk.dir.filePath("data.v2/cell"), files->GetFileSavePath(true, QString()));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    // A cancelled dialog gives false, which tells the caller not to start the capture.
    EXPECT_FALSE(files->UpdateDialogSaveFilePath(true));
    files->SetUseDialogChecked(false);
    // No answer is queued, because with the option off the call succeeds without opening a dialog.
    EXPECT_TRUE(files->UpdateDialogSaveFilePath(false));
}

// The capture writes the chosen name before its last "." with the suffix of
// the chosen format: the dialog asks about that file when it exists, and
// "No" leaves it as it was (the capture does not start).
TEST_F(FileSaveNamingTest, TheSaveAsDialogAsksAboutTheFileTheCaptureWritesBeforeReplacingIt)
{
    files->SetUseDialogChecked(true);
    // One dialog answer: the typed name, the chosen filter and the file name that must result. A
    // known suffix gives way to that of the filter, so "over.jpg" with PNG becomes over.png, while
    // the ".5um" in "beads_0.5um" stays.
    struct Row {
        bool video;
        QString typed;
        QString filter;
        QString written;
    };
    const Row rows[] = {
        {false, "over", "PNG(*.png)", "over.png"},
        {false, "over.tiff", "TIFF(*.tif *.tiff)", "over.tif"},
        {false, "over.jpg", "PNG(*.png)", "over.png"},
        {false, "over", "HVR(*.hvr)", "over.hvr"},
        {true, "clip", "MP4(*.mp4)", "clip.mp4"},
        // A dot that ends no format's suffix is part of the name.
        {false, "beads_0.5um", "PNG(*.png)", "beads_0.5um.png"},
        {false, "beads_0.5um.TIFF", "PNG(*.png)", "beads_0.5um.png"},
        {true, "run.v2", "MP4(*.mp4)", "run.v2.mp4"},
        {false, "cells.", "PNG(*.png)", "cells.png"},
    };
    const QString folder = sdk.dir.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.toStdString() + " " + row.filter.toStdString());
        const QString target = folder + "/" + row.written;
        // Some rows share a target, such as over.png, and the previous row leaves its file behind;
        // without the removal the first dialog would ask about it.
        QFile::remove(target);
        // Puts the dialog into the test folder again, since the typed names have no folder of
        // their own.
        files->SetDialogPath(folder + "/proposed.tif");
        std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog(row.typed, false, row.filter);
        ASSERT_TRUE(files->UpdateDialogSaveFilePath(row.video));
        EXPECT_EQ("", run->question);
        EXPECT_EQ(target, files->GetDialogPath());

        ASSERT_TRUE(WriteOldFile(target, "first capture"));
        // The second argument answers the question about replacing: false is "No" here and true is
        // "Yes" further down. In the first run above it has no effect, as nothing exists yet and
        // no question appears.
        run = AnswerNextSaveDialog(row.typed, false, row.filter);
        EXPECT_FALSE(files->UpdateDialogSaveFilePath(row.video)) << "the capture does not start";
        EXPECT_TRUE(run->question.startsWith(row.written + " already exists.")) << run->question.toStdString();
        EXPECT_TRUE(Untouched(target, "first capture"));

        run = AnswerNextSaveDialog(row.typed, true, row.filter);
        EXPECT_TRUE(files->UpdateDialogSaveFilePath(row.video));
        EXPECT_FALSE(run->question.isEmpty());
        EXPECT_EQ(target, files->GetDialogPath());
        // The name the capture writes, before the suffix of its format.
        EXPECT_EQ(folder + "/" + QFileInfo(row.written).completeBaseName(),
                  files->GetFileSavePath(!row.video, QString()));
    }
}

// The acquisition page shows the formats a capture writes: the dialog's
// choice, which replaces the ticked ones, is announced to it.
TEST_F(FileSaveNamingTest, TheFormatChosenInTheSaveAsDialogIsAnnouncedToTheAcquisitionPage)
{
    files->SetUseDialogChecked(true);
    // The spy has to be connected before the first dialog. It counts across both runs, so the
    // video choice brings the total to 2.
    QSignalSpy refreshes(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateAcquireUI);
    AnswerNextSaveDialog("cells", false, "PNG(*.png)");
    ASSERT_TRUE(files->UpdateDialogSaveFilePath(false));
    EXPECT_EQ(4, files->GetSaveFormat());
    EXPECT_EQ(1, refreshes.count());
    AnswerNextSaveDialog("clip", false, "MP4(*.mp4)");
    ASSERT_TRUE(files->UpdateDialogSaveFilePath(true));
    EXPECT_EQ(1, files->GetVideoFormat());
    EXPECT_EQ(2, refreshes.count());
}

} // namespace
