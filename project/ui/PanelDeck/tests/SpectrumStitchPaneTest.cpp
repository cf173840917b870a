// The spectrum stitching pane: spectra written by PrismDoc, chosen through
// the file dialog and listed with their overlap settings, joined by "Step
// and Glue" into one single-row SPE file that imageio reads back; the width
// limit of the overlap box, the list's limits, and the warning for a pair
// that cannot be joined.
#include "SpectrumPaneFixture.h"

#include "FileSaveManager.h"
#include "FilmStrip.h"
#include "PanelDeck.h"
#include "PrismDoc.h"
#include "SpectrumStitchUIManager.h"
#include "spectrum/SpectrumStitchUI.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// imageio's SPE plug-in reading every file named: its values, one line each.
const char* kImageioSpe = R"PY(
import sys, warnings, numpy
if not hasattr(numpy, 'asscalar'):
    numpy.asscalar = lambda a: a.item()
import imageio
with warnings.catch_warnings():
    warnings.simplefilter('ignore')
    for path in sys.argv[1:]:
        r = imageio.get_reader(path, format='SPE')
        frame = r.get_data(0)
        print(r.get_length(), frame.shape[0], ', '.join(str(int(v)) for v in frame.ravel()))
)PY";

// Fixture for the stitching tests. Spectra are written to one temporary folder and the joined file
// goes to another, so whatever Written() finds came from a join and not from the test's own input.
class SpectrumStitchPane : public SpectrumPaneTest<SpectrumStitchUI>
{
protected:
    SpectrumStitchPane() : SpectrumPaneTest(&PanelDeck::GetSpectrumStitchUI) {}

    // The stitching manager is a singleton, so its settings are reset before the base set-up. The
    // save path is set last and points the join at the folder that Written() lists.
    void SetUp() override
    {
        ASSERT_TRUE(inputs.isValid() && output.isValid());
        SpectrumStitchUIManager::GetInstance()->SetDefault();
        SpectrumPaneTest::SetUp();
        FileSaveManager::GetInstance()->SetSavePath(output.path());
    }
    // Resets the singleton again, so that listed files and overlap settings do not carry over to a
    // later test in the same process.
    void TearDown() override
    {
        SpectrumStitchUIManager::GetInstance()->SetDefault();
        SpectrumPaneTest::TearDown();
    }

    // A one-row spectrum written by PrismDoc as inputs/NAME.spe.
    QString WriteSpectrum(const QString& name, const std::vector<int>& values)
    {
        // The base name has no suffix, as PrismDoc adds ".spe" itself; the path returned is the
        // file as it exists on disk. The width comes from the number of values, the height is 1.
        const QString base = inputs.filePath(name);
        PrismDoc doc;
        EXPECT_TRUE(doc.CreatePrismDoc(base) && doc.SetMetadata(int(values.size()), 1) && doc.AddFrame(values.data()));
        EXPECT_TRUE(doc.ClosePrismDoc());
        return base + ".spe";
    }
    // Chooses `path` in the pane's file dialog.
    void Choose(const QString& path)
    {
        // The answer is prepared before the click, because the file dialog opens while the click
        // is still being handled.
        const auto answered = AnswerNextFileDialog(path);
        Find<QPushButton>("pushButtonFileSelect")->click();
        EXPECT_TRUE(*answered);
    }
    void Add() { Find<QPushButton>("pushButtonAdd")->click(); }
    int Rows() const { return Find<QTableWidget>("tableWidget")->rowCount(); }
    // A name that fits both patterns is still listed once, so the size is the number of files.
    QStringList Written() const { return QDir(output.path()).entryList({"*.spe", "*.SPE"}, QDir::Files); }

    QTemporaryDir inputs;
    QTemporaryDir output;
};

} // namespace

TEST_F(SpectrumStitchPane, TwoSpectraAreJoinedIntoOneRowThatImageioReads)
{
    EXPECT_EQ(DockShell::PANE_SPECTRUM_STITCH, pane->GetPanelDeckType());
    EXPECT_EQ("Step and Glue", pane->GetPanelDeckTitle());
    EXPECT_FALSE(Find<QPushButton>("pushButtonDelete")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("pushButtonStepAndGlue")->isEnabled());

    const QString a = WriteSpectrum("a", {10, 20, 30, 40});
    const QString b = WriteSpectrum("b", {100, 200, 300});
    Choose(a);
    EXPECT_EQ(a, Find<QLineEdit>("lineEditFile")->text());
    // The overlap settings are entered once and stay in force for the second Add, which is why row
    // 1 also shows 2 and 50 below.
    Type(Find<QSpinBox>("spinBoxOverlapWidth"), 2);
    Type(Find<QSpinBox>("spinBoxOverlapDataRatio"), 50);
    EXPECT_EQ(2, Spectrum()->GetOverlapWidth());
    Add();
    Choose(b);
    Add();
    ASSERT_EQ(2, Rows());
    auto* table = Find<QTableWidget>("tableWidget");
    EXPECT_EQ(b, table->item(1, 0)->text());
    EXPECT_EQ("2", table->item(1, 1)->text());
    EXPECT_EQ("50", table->item(1, 2)->text());
    EXPECT_TRUE(Find<QPushButton>("pushButtonStepAndGlue")->isEnabled());

    // The film strip is a singleton that may already hold tiles, so the test compares with the
    // count before the join.
    const int tiles = FilmStrip::GetInstance()->GetTiles().size();
    Find<QPushButton>("pushButtonStepAndGlue")->click();
    const QStringList written = Written();
    ASSERT_EQ(1, written.size());
    // One frame, one row, then 4 + 3 - 2 = 5 values. The last two of the first file blend with the
    // first two of the second, half and half: (30 + 100) / 2 = 65 and (40 + 200) / 2 = 120. The
    // 10, 20 and 300 lie outside the overlap and stay as they were. Equal weights cannot show
    // which file the ratio favours.
    EXPECT_EQ("1 1 10, 20, 65, 120, 300", RunPython(kImageioSpe, {QDir(output.path()).filePath(written.first())}));
    EXPECT_EQ(tiles + 1, FilmStrip::GetInstance()->GetTiles().size()) << "the written file gets its tile";
}

TEST_F(SpectrumStitchPane, AnUnjoinablePairWarnsAndWritesNothing)
{
    const QString a = WriteSpectrum("short", {1, 2, 3});
    const QString b = WriteSpectrum("other", {4, 5, 6});
    Choose(a);
    Type(Find<QSpinBox>("spinBoxOverlapWidth"), 3);
    Add();
    Choose(b);
    Add();
    // Both rows were added while the files existed, so the failure arises in the join itself,
    // which still needs the file on disk.
    QFile::remove(b); // gone before the join
    const int tiles = FilmStrip::GetInstance()->GetTiles().size();
    QString message;
    // The handler must be waiting before the click, since it closes the warning and copies its
    // text into message. Without that text the next checks would say nothing.
    const auto answered = AnswerNextModalWith(0, &message);
    Find<QPushButton>("pushButtonStepAndGlue")->click();
    ASSERT_TRUE(*answered);
    EXPECT_TRUE(message.contains("could not be joined")) << message.toStdString();
    EXPECT_EQ(QStringList(), Written());
    EXPECT_EQ(tiles, FilmStrip::GetInstance()->GetTiles().size()) << "no tile for a file not written";
}

TEST_F(SpectrumStitchPane, TheWidthBoxStopsAtTheNarrowestFileAndTheListAtTen)
{
    auto* width = Find<QSpinBox>("spinBoxOverlapWidth");
    // With no file chosen yet, the box has its widest range.
    EXPECT_EQ(9999, width->maximum());
    const QString wide = WriteSpectrum("wide", std::vector<int>(1024, 7));
    const QString narrow = WriteSpectrum("narrow", std::vector<int>(512, 3));
    Choose(wide);
    EXPECT_EQ(1024, width->maximum());
    // The same file may be listed more than once: these two rows and the eight added below make
    // ten.
    Add();
    Add();
    Choose(narrow);
    EXPECT_EQ(512, width->maximum());
    // QSpinBox cuts a value above its maximum, so 900 becomes 512, and the settings receive the
    // cut value, not the one asked for.
    width->setValue(900);
    EXPECT_EQ(512, width->value());
    EXPECT_EQ(512, Spectrum()->GetOverlapWidth());

    for (int i = 0; i < 8; ++i)
        Add();
    ASSERT_EQ(10, Rows());
    Add(); // the eleventh: nothing, and no message
    EXPECT_EQ(10, Rows());
    // Add returned without waiting for an answer; a message box opened without blocking would
    // still be found here.
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());

    // Cell (-1, -1) clears the current cell, so Delete has no row to act on and must leave all
    // ten.
    Find<QTableWidget>("tableWidget")->setCurrentCell(-1, -1);
    Find<QPushButton>("pushButtonDelete")->click();
    EXPECT_EQ(10, Rows()) << "no current row: nothing deleted";
    // Rows count from 0, so 9 is the last of the ten.
    Find<QTableWidget>("tableWidget")->setCurrentCell(9, 0);
    Find<QPushButton>("pushButtonDelete")->click();
    EXPECT_EQ(9, Rows());
}

TEST_F(SpectrumStitchPane, OnlyLowerCaseSpeNamesAreAdded)
{
    const QString upper = inputs.filePath("loud.SPE");
    // A copy of a valid spectrum, so only the case of the suffix can be the reason for turning it
    // down.
    ASSERT_TRUE(QFile::copy(WriteSpectrum("quiet", {1, 2}), upper));
    Add(); // no file chosen yet
    EXPECT_EQ(0, Rows());
    // The path goes straight into the settings, past the file dialog, and the refresh lets the
    // pane take it up. The refusal is therefore tested in Add and not in the dialog.
    Spectrum()->SetStitchFilePath(upper);
    pane->UpdatePanelDeck();
    Add();
    EXPECT_EQ(0, Rows());
}
