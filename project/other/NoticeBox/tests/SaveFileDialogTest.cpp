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
        {"over.txt", "Text (*.txt)", "over.txt"}, // a suffix of the filter's own stays
        {"over.tif", "", "over.tif.png"},         // one no filter of the dialog names is part of the name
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

// Decimal numbers and versions are common in names ("beads_0.5um",
// "run.v2"): the chosen filter's suffix is added to every name that does not
// end in the suffix of a filter the dialog offers, and the question is asked
// about that file, never about the typed name.
TEST(SaveFileDialog, ANameWithADotThatIsNotTheFiltersSuffixTakesTheChosenFiltersSuffix)
{
    QTemporaryDir folder;
    const QString dir = QDir(folder.path()).absolutePath();
    const QString dotted = dir + "/data.v2";
    ASSERT_TRUE(QDir().mkpath(dotted));
    const QString filters = "Excel (*.xlsx);;TIFF (*.tif *.tiff);;All Files(*)";
    struct Row {
        QString typed;   // in `dir`, or a full path
        QString filter;  // chosen in the dialog; empty: the first one
        QString written; // the path the dialog gives, below `dir`
    };
    const Row rows[] = {
        {"beads_0.5um", "", "beads_0.5um.xlsx"},
        {"run.v2", "", "run.v2.xlsx"},
        {"cells.", "", "cells.xlsx"}, // the dot it ends with is the suffix's
        // The dialog lists a.XLSX under the Excel filter, and readers of
        // workbooks take the suffix in any case: it is the filter's own.
        {"a.XLSX", "", "a.XLSX"},
        {"b.tiff", "TIFF (*.tif *.tiff)", "b.tiff"},
        // The suffix of a format the dialog does not offer is part of the
        // name; that of another filter it offers is the file's own.
        {"c.png", "TIFF (*.tif *.tiff)", "c.png.tif"},
        {"c.xlsx", "TIFF (*.tif *.tiff)", "c.xlsx"},
        {dotted + "/beads_0.5um", "", "data.v2/beads_0.5um.xlsx"},
        {dotted + "/cells", "TIFF (*.tif *.tiff)", "data.v2/cells.tif"},
        {"beads_0.5um", "All Files(*)", "beads_0.5um"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.toStdString() + " " + row.filter.toStdString());
        const QString target = dir + "/" + row.written;
        const QString name = QFileInfo(target).fileName();
        const QString typedFile = QDir(dir).absoluteFilePath(row.typed);
        QFile::remove(target);
        // A file at the typed name is not the one written: nothing is asked
        // about it, and it stays as it is.
        if (typedFile != target)
            ASSERT_TRUE(WriteOldFile(typedFile, "typed"));

        std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog(row.typed, false, row.filter);
        EXPECT_EQ(target, SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters));
        EXPECT_TRUE(run->shown);
        EXPECT_EQ("", run->question);
        if (typedFile != target) {
            EXPECT_TRUE(Untouched(typedFile, "typed"));
            QFile::remove(typedFile);
        }

        // The file written exists: the question names it, "No" keeps it and
        // leaves the dialog open, "Yes" gives it.
        ASSERT_TRUE(WriteOldFile(target, "kept"));
        run = AnswerNextSaveDialog(row.typed, false, row.filter);
        EXPECT_EQ("", SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters));
        EXPECT_TRUE(run->question.startsWith(name + " already exists.")) << run->question.toStdString();
        EXPECT_TRUE(Untouched(target, "kept"));

        run = AnswerNextSaveDialog(row.typed, true, row.filter);
        EXPECT_EQ(target, SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed", filters));
        EXPECT_TRUE(run->question.startsWith(name + " already exists.")) << run->question.toStdString();
        QFile::remove(target);
    }
}

// A filter selected by the caller, not chosen in the dialog, sends no
// filterSelected: the name takes that filter's suffix all the same, also in
// a folder without a dot, where the dialog would add a suffix of its own.
TEST(SaveFileDialog, AFilterTheCallerSelectsGivesItsSuffixToATypedName)
{
    QTemporaryDir folder;
    const QString dir = QDir(folder.path()).absolutePath();
    ASSERT_FALSE(dir.contains('.')) << "a path without any dot is the case looked at";
    std::shared_ptr<SaveDialogRun> run = AnswerNextSaveDialog("notes", false);
    QString selected = "Text (*.txt)";
    EXPECT_EQ(dir + "/notes.txt", SaveFileDialog::GetSaveFileName(nullptr, "Save", dir + "/proposed",
                                                                 "PNG(*.png);;Text (*.txt)", &selected));
    EXPECT_TRUE(run->shown);
    EXPECT_EQ("Text (*.txt)", selected);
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
