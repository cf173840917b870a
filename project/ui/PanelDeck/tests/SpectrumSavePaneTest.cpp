// The spectrum save pane on the simulated spectrograph camera: a save through
// the real capture engine read back by independent readers, the Save button
// following the save thread, multi-track and the camera, the number kept as
// the save settings allow it, and the background and reference boxes.
#include "spectrum/SpectrumSaveUI.h"

#include "BackgroundImageWarning.h"
#include "PanelDeck.h"
#include "PrismDoc.h"
#include "Soon.h"
#include "SpectrumSavePaneFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SpectrumSavePane : public SpectrumSavePaneTest<SpectrumSaveUI>
{
protected:
    SpectrumSavePane() : SpectrumSavePaneTest(&PanelDeck::GetSpectrumSaveUI) {}

    QPushButton* Save() const { return Find<QPushButton>("pushButtonSave"); }
    QSpinBox* Number() const { return Find<QSpinBox>("spinBoxNumber"); }
    QCheckBox* Background() const { return Find<QCheckBox>("checkBoxBackground"); }
    QCheckBox* Reference() const { return Find<QCheckBox>("checkBoxReference"); }

    // A one-row SPE spectrum of 8 values at `base` + ".spe".
    static QString WriteSpectrum(const QString& base)
    {
        PrismDoc doc;
        const int values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_TRUE(doc.CreatePrismDoc(base) && doc.SetMetadata(8, 1) && doc.AddFrame(values) && doc.ClosePrismDoc());
        return base + ".spe";
    }
    // Chooses `path` in the file dialog of the "..." button `name`.
    void Choose(const char* name, const QString& path)
    {
        const auto answered = AnswerNextFileDialog(path);
        Find<QPushButton>(name)->click();
        EXPECT_TRUE(*answered) << name;
    }
};

TEST_F(SpectrumSavePane, SaveWritesSpeTifAndCsvThatIndependentReadersAccept)
{
    EXPECT_EQ(DockShell::PANE_SPECTRUM_SAVE, pane->GetPanelDeckType());
    EXPECT_EQ("Save", pane->GetPanelDeckTitle());
    Spectrum()->SetFVBOnFlag(1);
    Spectrum()->SetFVBModeAuto();
    Spectrum()->SetManualFlag(true);
    Spectrum()->SetTop(100);
    Spectrum()->SetBottom(299);
    ASSERT_EQ(100, Spectrum()->GetTop());
    ASSERT_EQ(299, Spectrum()->GetBottom());
    Find<QCheckBox>("checkBoxTIF")->click();
    Find<QCheckBox>("checkCSV")->click();
    EXPECT_TRUE(Spectrum()->GetSaveTIFFlag());
    EXPECT_TRUE(Spectrum()->GetSaveCSVFlag());
    Type(Number(), 3);
    ASSERT_EQ(3, Spectrum()->GetSaveNumber());

    button = Save();
    ASSERT_TRUE(Save()->isEnabled());
    Save()->click();
    EXPECT_TRUE(Files()->IsTotalFrameChecked());
    EXPECT_TRUE(Files()->IsRamSave());
    ASSERT_SOON(SaveDone(), 60000);
    ASSERT_SOON(reports.size() == 2, 10000);
    EXPECT_EQ((QList<QPair<bool, bool>>{{true, false}, {false, true}}), reports)
        << "disabled while the save thread runs, enabled after it reports the stop";

    const QStringList spe = Written("*.spe");
    ASSERT_EQ(1, spe.size());
    const QStringList tifs = Written("*.tif"), csvs = Written("*.csv");
    ASSERT_EQ(3, tifs.size());
    ASSERT_EQ(3, csvs.size());
    const QStringList lines = RunPython(kSpectrumReaderScript, spe + tifs + csvs).split('\n');
    ASSERT_EQ(8, lines.size()) << lines.join('\n').toStdString();
    ASSERT_TRUE(lines[0].startsWith("spe 3 2048 1 int32 ")) << lines[0].toStdString();
    EXPECT_EQ("imageio 3 2048 1 True", lines[1]);
    const bool distinct = lines[0].endsWith("True");
    QSet<QString> tifFrames, csvFrames;
    for (int i = 0; i < 3; ++i) {
        const QString tif = lines[2 + i], csv = lines[5 + i];
        EXPECT_TRUE(tif.startsWith("tif int32 1x2048 ")) << tif.toStdString();
        EXPECT_TRUE(csv.startsWith("csv x|Pixel Value|Reserved|X| [6] 2048 ")) << csv.toStdString();
        tifFrames << tif.section(' ', -1);
        csvFrames << csv.section(' ', -1);
    }
    EXPECT_FALSE(tifFrames.contains("-1")) << "every TIFF holds a frame of the SPE file";
    EXPECT_FALSE(csvFrames.contains("-1")) << "every CSV holds a frame of the SPE file";
    if (distinct) {
        const QSet<QString> all{"0", "1", "2"};
        EXPECT_EQ(all, tifFrames);
        EXPECT_EQ(all, csvFrames);
    }
}

TEST_F(SpectrumSavePane, SaveStaysOffUntilTheSaveHasFinishedAndThenStartsTheNext)
{
    // The save thread ends before its finishing step runs on this thread, and
    // the pane refreshes in between (the writer's own path updates do that);
    // a start is refused until that step has run, so the button must not be
    // offered until then: a click on it would be lost.
    Spectrum()->SetFVBOnFlag(1);
    Type(Number(), 2);
    button = Save();
    Save()->click();
    ASSERT_FALSE(Saver()->IsSaveFinished()) << "the save started";
    ASSERT_TRUE(Saver()->wait(60000)) << "the save thread ends without this thread's events";
    ASSERT_FALSE(Saver()->IsSaveFinished());
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Save()->isEnabled()) << "offered while the finished save is still being closed";

    ASSERT_SOON(SaveDone() && Save()->isEnabled() && reports.size() == 2, 30000);
    EXPECT_EQ((QList<QPair<bool, bool>>{{true, false}, {false, true}}), reports);
    Save()->click();
    EXPECT_TRUE(Saver()->IsSaving() || !Saver()->IsSaveFinished()) << "the next click starts the next save";
    ASSERT_SOON(SaveDone() && Written("*.spe").size() == 2, 60000) << Written("*").join(", ").toStdString();
}

TEST_F(SpectrumSavePane, SaveIsOffWhenTheClickThatStartedASaveReturnsAndStaysOffThroughALateReport)
{
    // The save thread reports its start queued: until this thread's events
    // run, only the click itself can take the offer back. On a busy machine a
    // one-spectrum save can even have ended before the click returns; a click
    // on a button still offered then is refused without a word.
    Spectrum()->SetFVBOnFlag(1);
    Type(Number(), 1);
    Save()->click();
    ASSERT_FALSE(Saver()->IsSaveFinished()) << "the save started";
    EXPECT_FALSE(Save()->isEnabled()) << "offered while the click's own save is pending";
    ASSERT_TRUE(Saver()->wait(60000));
    EXPECT_FALSE(Save()->isEnabled()) << "offered after the save thread ended, before its finishing step";
    ASSERT_SOON(SaveDone() && Save()->isEnabled(), 30000);

    // The report that the last save ended, reaching the pane after the next
    // save has started, does not offer the button during that save.
    Save()->click();
    ASSERT_FALSE(Saver()->IsSaveFinished()) << "the next save started";
    pane->onFrameSaveThreadRunningChanged(false);
    EXPECT_FALSE(Save()->isEnabled()) << "offered by the last save's late report";
    ASSERT_SOON(SaveDone() && Save()->isEnabled() && Written("*.spe").size() == 2, 60000)
        << Written("*").join(", ").toStdString();
}

TEST_F(SpectrumSavePane, SaveFollowsMultiTrackAndTheCamera)
{
    EXPECT_TRUE(Save()->isEnabled());
    Spectrum()->SetMultiTrackOnFlag(true);
    Spectrum()->SetMultiTrackModeCustom();
    Spectrum()->ClearCustomTrack();
    ASSERT_TRUE(Spectrum()->GetMultiTrackList().isEmpty());
    EXPECT_FALSE(Save()->isEnabled()) << "multi-track without a track";
    Spectrum()->AddCustomTrack();
    ASSERT_EQ(1, Spectrum()->GetMultiTrackList().size());
    EXPECT_TRUE(Save()->isEnabled());
    Spectrum()->SetMultiTrackOnFlag(false);

    // Without a camera there is no frame size to count with.
    SpectraCamera::MakeCurrent(nullptr);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Save()->isEnabled());
    EXPECT_FALSE(Number()->isEnabled());
    Save()->click();
    EXPECT_FALSE(Saver()->IsSaving());
    pane->onFrameSaveThreadRunningChanged(false);
    EXPECT_FALSE(Save()->isEnabled());
    SpectraCamera::MakeCurrent(camera.get());
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Save()->isEnabled());
    EXPECT_TRUE(Number()->isEnabled());
}

TEST_F(SpectrumSavePane, TheNumberIsKeptAsTheSaveSettingsAllowIt)
{
    Type(Number(), 0);
    EXPECT_EQ(1, Spectrum()->GetSaveNumber());
    EXPECT_EQ(1, Files()->GetTotalFrame());
    EXPECT_EQ(1, Number()->value());
    EXPECT_TRUE(Files()->IsRamSave());

    const int fits = FramesFittingInMemory(200);
    Type(Number(), 1000);
    EXPECT_EQ(fits, Spectrum()->GetSaveNumber());
    EXPECT_EQ(fits, Files()->GetTotalFrame());
    EXPECT_EQ(fits, Number()->value()) << "shown cut";
}

TEST_F(SpectrumSavePane, BackgroundAndReferenceBoxesShowTheRealSubtraction)
{
    EXPECT_FALSE(Background()->isEnabled()) << "no path";
    EXPECT_FALSE(Reference()->isEnabled()) << "no path";

    const QString first = WriteSpectrum(folder.filePath("first"));
    const QString second = WriteSpectrum(folder.filePath("second"));
    Choose("pushButtonBackground", first);
    EXPECT_EQ(first, Find<QLineEdit>("lineEditBackground")->text());
    EXPECT_TRUE(Background()->isEnabled());
    EXPECT_FALSE(Reference()->isEnabled());

    // A readable file: subtraction on, no message.
    EXPECT_TRUE(MessageOf([this] { Background()->click(); }).isEmpty());
    EXPECT_TRUE(Spectrum()->GetBackgroundFlag());
    EXPECT_TRUE(Background()->isChecked());
    // A new file while subtraction is on is not taken.
    Choose("pushButtonBackground", second);
    EXPECT_EQ(first, Spectrum()->GetBackgroundPath());
    EXPECT_EQ(first, Find<QLineEdit>("lineEditBackground")->text());
    // Unchecking shows nothing.
    EXPECT_TRUE(MessageOf([this] { Background()->click(); }).isEmpty());
    EXPECT_FALSE(Spectrum()->GetBackgroundFlag());

    // The file deleted: the warning, and the box shows the subtraction off.
    ASSERT_TRUE(QFile::remove(first));
    EXPECT_TRUE(MessageOf([this] { Background()->click(); }).contains("Background image file does not exist!"));
    EXPECT_FALSE(Spectrum()->GetBackgroundFlag());
    EXPECT_FALSE(Background()->isChecked());

    Choose("pushButtonReference", second);
    EXPECT_TRUE(Reference()->isEnabled());
    ASSERT_TRUE(QFile::remove(second));
    EXPECT_TRUE(MessageOf([this] { Reference()->click(); }).contains("Reference image file does not exist!"));
    EXPECT_FALSE(Spectrum()->GetReferenceFlag());
    EXPECT_FALSE(Reference()->isChecked());

    // A cancelled dialog changes nothing.
    Choose("pushButtonReference", QString());
    EXPECT_EQ(second, Spectrum()->GetReferencePath());
}

TEST(BackgroundImageWarning, EachCodeShowsItsTextAndOthersNothing)
{
    QWidget parent;
    const struct {
        int code;
        const char* text; // null: no message
    } cases[] = {
        {1, "Background image mismatch!"},
        {2, "Background image file does not exist!"},
        {3, "Reference image mismatch!"},
        {4, "Reference image file does not exist!"},
        {0, nullptr},
        {5, nullptr},
        {-1, nullptr},
    };
    for (const auto& c : cases) {
        const QStringList shown = MessageOf([&] { ShowBackgroundImageWarning(&parent, c.code); });
        if (c.text) {
            EXPECT_TRUE(shown.contains(c.text)) << c.code << ": " << shown.join('|').toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.code;
        }
    }
}

} // namespace
