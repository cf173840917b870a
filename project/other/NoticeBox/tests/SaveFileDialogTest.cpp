// The program's save dialog: the chosen filter's suffix is added to a name
// typed without one before the dialog asks whether to replace an existing
// file, so that the question names the file that is written; "No" leaves
// that file as it was.
#include "SaveFileDialog.h"
#include "SaveDialogDriver.h"

#include <QDir>
#include <QTemporaryDir>

#include <ostream>

// Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TEST(SaveFileDialog, TheSuffixOfAFilterIsItsFirstPatterns)
{
    struct Row {
        const char* filter;
        const char* suffix;
    };
    for (const Row& row : {Row{"PNG(*.png)", "png"}, Row{"TIFF (*.tif *.tiff)", "tif"}, Row{" Excel(*.xlsx)", "xlsx"},
                           Row{"All Files(*.*)", ""}, Row{"*", ""}, Row{"", ""}})
        EXPECT_EQ(row.suffix, SaveFileDialog::FilterSuffix(row.filter)) << row.filter;
}

TEST(SaveFileDialog, ANameTypedWithoutSuffixTakesTheChosenFiltersBeforeTheReplaceQuestion)
{
    QTemporaryDir folder;
    // A folder with a dot in its name: a full path typed into it has no
    // suffix of its own all the same.
    const QString dir = folder.filePath("data.v2");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString filters = "PNG(*.png);;Text (*.txt);;All Files(*)";
    struct Row {
        QString typed;
        QString filter; // chosen in the dialog; empty: the first one
        QString written; // the file name the dialog gives
    };
    const Row rows[] = {
        {"over", "", "over.png"},
        {"over", "Text (*.txt)", "over.txt"},
        {dir + "/over", "", "over.png"},
        {"over.tif", "", "over.tif"}, // a suffix of its own stays
        {"over", "All Files(*)", "over"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.toStdString() + " " + row.filter.toStdString());
        const QString target = dir + "/" + row.written;
        QFile::remove(target);

        // A new file: no question, the path with the suffix.
        std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog(row.typed, false, row.filter);
        QString selected;
        EXPECT_EQ(target, SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters, &selected));
        EXPECT_TRUE(run->shown);
        EXPECT_EQ("", run->question);
        EXPECT_EQ(row.filter.isEmpty() ? QString("PNG(*.png)") : row.filter, selected);

        // That file exists: the question names it, and "No" keeps it.
        ASSERT_TRUE(WriteOldFile(target, "kept"));
        run = AnswerNextSaveDialog(row.typed, false, row.filter);
        EXPECT_EQ("", SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters));
        EXPECT_TRUE(run->question.startsWith(row.written + " already exists.")) << run->question.toStdString();
        EXPECT_TRUE(Untouched(target, "kept"));

        run = AnswerNextSaveDialog(row.typed, true, row.filter);
        EXPECT_EQ(target, SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters));
        EXPECT_FALSE(run->question.isEmpty());
    }
}

TEST(SaveFileDialog, OpensAtTheProposedNameAndSelectsTheGivenFilter)
{
    QTemporaryDir folder;
    QString shownName, shownFilter, shownFolder;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        shownName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        shownFilter = dialog->selectedNameFilter();
        shownFolder = dialog->directory().absolutePath();
        EXPECT_EQ(QFileDialog::AcceptSave, dialog->acceptMode());
        dialog->reject();
    });
    poll->start(0);
    QString selected = "Text (*.txt)";
    EXPECT_EQ("", SaveFileDialog::GetSaveFileName(nullptr, "Save", folder.filePath("report.txt"),
                                                  "PNG(*.png);;Text (*.txt)", &selected));
    EXPECT_EQ(QString("report.txt"), shownName);
    EXPECT_EQ("Text (*.txt)", shownFilter);
    EXPECT_EQ(QDir(folder.path()).absolutePath(), shownFolder);
}

} // namespace
