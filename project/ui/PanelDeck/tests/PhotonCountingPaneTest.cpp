// The photon counting pane on the simulated spectrograph camera: the frame
// count and target kept as the settings allow them, the energy and range
// edits, an accumulation run through the real capture engine read back by
// tifffile, and the accumulation disarmed when its save cannot start.
#include "spectrum/PhotonCountingUI.h"

#include "PanelDeck.h"
#include "Soon.h"
#include "SpectrumSavePaneFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PhotonCountingPane : public SpectrumSavePaneTest<PhotonCountingUI>
{
protected:
    PhotonCountingPane() : SpectrumSavePaneTest(&PanelDeck::GetPhotonCountingUI) {}

    QCheckBox* On() const { return Find<QCheckBox>("checkBoxOn"); }
    QSpinBox* Number() const { return Find<QSpinBox>("spinBoxNumber"); }
    QPushButton* Superposition() const { return Find<QPushButton>("pushButtonSuperposition"); }
    static void TypeText(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(PhotonCountingPane, CountsAndParametersAreShownAsKept)
{
    EXPECT_EQ(DockShell::PANE_PHOTON_COUNTING, pane->GetPanelDeckType());
    EXPECT_EQ("Photon Counting", pane->GetPanelDeckTitle());
    EXPECT_TRUE(Find<QWidget>("widget")->isHidden()) << "off: the settings are hidden";
    On()->click();
    EXPECT_TRUE(Spectrum()->GetPhotonCountingOnFlag());
    EXPECT_FALSE(Find<QWidget>("widget")->isHidden());
    auto* energy = Find<QLineEdit>("lineEditEnergy");
    auto* range = Find<QLineEdit>("lineEditRecognitionRange");
    EXPECT_EQ("3.65", energy->text());
    EXPECT_EQ("50.00", range->text());
    EXPECT_EQ(5, Number()->value());

    // One frame: the save count is 1, the target at least 2.
    Type(Number(), 1);
    EXPECT_EQ(1, Files()->GetTotalFrame());
    EXPECT_EQ(2, Spectrum()->GetTargetFrameCount());
    EXPECT_EQ(2, Number()->value());
    EXPECT_TRUE(Files()->IsRamSave());

    // A target beyond free memory is cut to what fits.
    const int fits = FramesFittingInMemory(200);
    Type(Number(), 1000);
    EXPECT_EQ(fits, Spectrum()->GetTargetFrameCount());
    EXPECT_EQ(fits, Number()->value());
    ProfileEnvironment::SetFreeMemoryQuery({});

    // The facade clamps; the edit keeps what was typed until the refresh.
    TypeText(energy, "0.5");
    EXPECT_EQ(1.0, Spectrum()->GetPhotonEnergy());
    EXPECT_EQ("0.5", energy->text());
    TypeText(range, "12.5");
    EXPECT_EQ(12.5, Spectrum()->GetRecognitionRange());
    pane->UpdatePanelDeck();
    EXPECT_EQ("1.00", energy->text());
    EXPECT_EQ("12.50", range->text());

    On()->click();
    EXPECT_FALSE(Spectrum()->GetPhotonCountingOnFlag());
    EXPECT_TRUE(Find<QWidget>("widget")->isHidden());

    // Without a camera nothing counts frames of no size.
    SpectraCamera::MakeCurrent(nullptr);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Number()->isEnabled());
    EXPECT_FALSE(Superposition()->isEnabled());
    Superposition()->click();
    EXPECT_FALSE(Spectrum()->GetOverlapFlag());
    EXPECT_FALSE(Saver()->IsSaving());
    SpectraCamera::MakeCurrent(camera.get());
    pane->UpdatePanelDeck();
    EXPECT_TRUE(Number()->isEnabled());
    EXPECT_TRUE(Superposition()->isEnabled());
}

TEST_F(PhotonCountingPane, SuperpositionWritesOneCountImageAndDisarms)
{
    On()->click();
    Type(Number(), 5);
    ASSERT_EQ(5, Spectrum()->GetTargetFrameCount());
    ASSERT_FALSE(Spectrum()->GetFVBOnFlag());
    ASSERT_FALSE(Spectrum()->GetMultiTrackOnFlag());

    button = Superposition();
    Superposition()->click();
    // The save thread ends before its finishing step runs on this thread; a
    // refresh in between must not offer the button: the start is refused
    // until that step has run.
    ASSERT_TRUE(Saver()->wait(60000));
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Superposition()->isEnabled()) << "offered before the save has finished";
    ASSERT_SOON(SaveDone(), 60000);
    ASSERT_SOON(reports.size() == 2, 10000);
    EXPECT_EQ((QList<QPair<bool, bool>>{{true, false}, {false, true}}), reports)
        << "disabled while the save thread runs, enabled after it reports the stop";
    EXPECT_FALSE(Spectrum()->GetOverlapFlag()) << "disarmed at the target";

    const QStringList tifs = Written("*.tif");
    ASSERT_EQ(1, tifs.size()) << tifs.join(", ").toStdString();
    EXPECT_TRUE(Written("*.spe").isEmpty());
    EXPECT_EQ("uint32 512x2048", RunPython("import sys, tifffile\n"
                                           "a = tifffile.imread(sys.argv[1])\n"
                                           "print(a.dtype, 'x'.join(map(str, a.shape)))\n",
                                           tifs));
}

TEST_F(PhotonCountingPane,
       SuperpositionIsOffWhenTheClickThatStartedItsSaveReturnsAndStaysOffThroughALateReport)
{
    // The save thread reports its start queued, and may have ended before the
    // click returns: only the click can take the offer back in time. A report
    // of an earlier save's end, coming late, does not offer it either.
    On()->click();
    Type(Number(), 2);
    Superposition()->click();
    ASSERT_FALSE(Saver()->IsSaveFinished()) << "the save started";
    EXPECT_FALSE(Superposition()->isEnabled()) << "offered while the click's own save is pending";
    pane->onFrameSaveThreadRunningChanged(false);
    EXPECT_FALSE(Superposition()->isEnabled()) << "offered by an earlier save's late report";
    ASSERT_TRUE(Saver()->wait(60000));
    EXPECT_FALSE(Superposition()->isEnabled())
        << "offered after the save thread ended, before its finishing step";
    ASSERT_SOON(SaveDone() && Superposition()->isEnabled(), 30000);
}

TEST_F(PhotonCountingPane, SuperpositionSavesAtLeastTheTargetAndDisarmsWhenRefused)
{
    On()->click();
    Files()->SetTotalFrame(10, int(ShotStore::GetInstance()->GetSaveFrameSize()));
    Spectrum()->SetTargetFrameCount(5);
    // The save disk reported full: the capture engine refuses to start.
    Saver()->SetDiskFreeSpaceQuery([](const QString&) { return 500; });
    Superposition()->click();
    EXPECT_EQ(10, Files()->GetTotalFrame());
    EXPECT_EQ(10, Spectrum()->GetTargetFrameCount());
    EXPECT_TRUE(Files()->IsRamSave());
    EXPECT_TRUE(FadingNoticeTexts().contains("Disk space not enough."));
    EXPECT_FALSE(Saver()->IsSaving());
    EXPECT_FALSE(Spectrum()->GetOverlapFlag()) << "a refused save leaves nothing armed";
}

TEST_F(PhotonCountingPane, ASaveFolderOnAFullDiskLeavesTheAccumulationDisarmed)
{
    const QString small = folder.filePath("small");
    ASSERT_TRUE(QDir().mkpath(small));
    SmallDisk disk(small, 8);
    if (!disk.mounted)
        GTEST_SKIP() << "no private mount namespace here";
    Files()->SetSavePath(small);
    Files()->UpdateActualSavePath(1);
    On()->click();
    Superposition()->click();
    EXPECT_TRUE(FadingNoticeTexts().contains("Disk space not enough."));
    EXPECT_FALSE(Saver()->IsSaving());
    EXPECT_FALSE(Spectrum()->GetOverlapFlag());
    EXPECT_TRUE(FilesBelow(small, "*").isEmpty());
}

} // namespace
