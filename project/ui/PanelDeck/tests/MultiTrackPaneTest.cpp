// The multi-track pane on the simulated spectrograph camera: the camera
// prepared when multi-track goes on (the direction kept), the custom track
// table with its proposal, and the values the settings keep shown back.
#include "spectrum/MultiTrackUI.h"

#include "PanelDeck.h"
#include "SettingsHub.h"
#include "SpectrumPaneFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the multi-track pane through its form controls, looked up by object name, and compares
// three views of the same state: what the widgets show, what the Spectrum() settings hold, and
// what the simulated camera reports. Each case first clicks the on/off box, then picks standard or
// custom mode, because the track controls belong to those modes. The camera, live view and
// settings singletons are shared beyond one case, so cases that change binning or the view type
// put them back at their end.
class MultiTrackPaneTest : public SpectrumPaneTest<MultiTrackUI>
{
protected:
    MultiTrackPaneTest() : SpectrumPaneTest(&PanelDeck::GetMultiTrackUI) {}

    QCheckBox* On() const { return Find<QCheckBox>("checkBoxOn"); }
    QTableWidget* Table() const { return Find<QTableWidget>("tableWidget"); }
    QPushButton* Add() const { return Find<QPushButton>("pushButtonCustomAdd"); }
    // The proposal boxes as "start, height, end".
    QString Proposal() const
    {
        // End is inclusive, so end = start + height - 1: a start of 100 with height 200 reads
        // "100, 200, 299".
        return QString("%1, %2, %3")
            .arg(Find<QSpinBox>("spinBoxCustomStart")->value())
            .arg(Find<QSpinBox>("spinBoxCustomHeight")->value())
            .arg(Find<QSpinBox>("spinBoxCustomEnd")->value());
    }
    // Cells come in column order, start, end, height, which differs from Proposal()'s start,
    // height, end. A cell without an item becomes "-", so the caller's comparison fails instead of
    // a null item being read. Reading a row also checks that its cells are centred and read-only.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < Table()->columnCount(); ++column) {
            QTableWidgetItem* item = Table()->item(row, column);
            cells << (item ? item->text() : QString("-"));
            if (item) {
                EXPECT_EQ(int(Qt::AlignCenter), item->textAlignment());
                EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
            }
        }
        return cells;
    }
    // The box toggles, so it is clicked only while off; a second click would switch multi-track
    // off again. The ASSERT leaves just this helper, and the calling test carries on after a
    // failure.
    void CustomMode()
    {
        if (!On()->isChecked())
            On()->click();
        Find<QRadioButton>("radioButtonCustom")->click();
        ASSERT_TRUE(Spectrum()->IsMultiTrackModeCustom());
    }
};

TEST_F(MultiTrackPaneTest, SwitchingOnPreparesTheCameraButKeepsTheDirection)
{
    EXPECT_EQ(DockShell::PANE_MULTI_TRACK, pane->GetPanelDeckType());
    EXPECT_EQ("Multi-track", pane->GetPanelDeckTitle());
    EXPECT_TRUE(Find<QWidget>("groupBoxChannel")->isHidden());
    EXPECT_EQ((QStringList{"Start", "End", "Height"}),
              (QStringList{Table()->horizontalHeaderItem(0)->text(), Table()->horizontalHeaderItem(1)->text(),
                           Table()->horizontalHeaderItem(2)->text()}));

    // Binning, crop, full vertical binning and direction are all moved away from the values
    // expected below, so the checks can tell a real reset from a state that was already right.
    BinAndCrop();
    Spectrum()->SetFVBOnFlag(1);
    Spectrum()->SetDirectionVertical();
    On()->click();
    EXPECT_EQ("1 x 1", CameraBinning());
    EXPECT_FALSE(ROIManager::GetInstance()->IsROIChecked());
    EXPECT_TRUE(LogHas("Set ROI Full"));
    EXPECT_TRUE(Spectrum()->GetMultiTrackOnFlag());
    EXPECT_FALSE(Spectrum()->GetFVBOnFlag());
    EXPECT_FALSE(Spectrum()->GetFocusAssitanceFlag());
    EXPECT_FALSE(Spectrum()->IsDirectionHorinzontal()) << "multi-track keeps the direction";
    EXPECT_FALSE(Find<QWidget>("groupBoxChannel")->isHidden());

    BinAndCrop();
    // Reset after BinAndCrop(), whose own setter calls would otherwise be counted. Switching off
    // must then send nothing to the camera and leave the 2 x 2 binning alone.
    HLCAM_Sim_ResetCallCounts();
    On()->click();
    EXPECT_EQ(0, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    EXPECT_EQ("2 x 2", CameraBinning());
    EXPECT_FALSE(Spectrum()->GetMultiTrackOnFlag());
    EXPECT_TRUE(Find<QWidget>("groupBoxChannel")->isHidden());
    LiveView::GetInstance()->SetAnyBin(1, 1);
}

TEST_F(MultiTrackPaneTest, CustomTracksAreAddedWhileTheyFitTheFrame)
{
    On()->click();
    Find<QRadioButton>("radioButtonStandard")->click();
    EXPECT_FALSE(Find<QWidget>("widgetStandard")->isHidden());
    EXPECT_TRUE(Find<QWidget>("widgetCustom")->isHidden());
    CustomMode();
    EXPECT_TRUE(Find<QWidget>("widgetStandard")->isHidden());
    EXPECT_FALSE(Find<QWidget>("widgetCustom")->isHidden());
    EXPECT_EQ("100, 200, 299", Proposal());

    Add()->click();
    ASSERT_EQ(1, Table()->rowCount());
    EXPECT_EQ((QStringList{"100", "299", "200"}), Row(0));
    // The next start is the last end plus one, 299 + 1 = 300, and the height is kept, giving 300 +
    // 200 - 1 = 499.
    EXPECT_EQ("300, 200, 499", Proposal());

    // Delete needs a current row.
    Table()->setCurrentCell(-1, -1);
    Find<QPushButton>("pushButtonCustomDelete")->click();
    EXPECT_EQ(1, Table()->rowCount());
    Table()->setCurrentCell(0, 0);
    Find<QPushButton>("pushButtonCustomDelete")->click();
    EXPECT_EQ(0, Table()->rowCount());

    // A track ending on the last row leaves a proposal of that row alone,
    // which cannot follow it.
    Type(Find<QSpinBox>("spinBoxCustomStart"), 400);
    Type(Find<QSpinBox>("spinBoxCustomHeight"), 112);
    EXPECT_EQ("400, 112, 511", Proposal());
    Add()->click();
    ASSERT_EQ(1, Table()->rowCount());
    EXPECT_EQ((QStringList{"400", "511", "112"}), Row(0));
    // 511 + 1 = 512 would lie past the last row, so the start stays at 511 and the height shrinks
    // to 1. That row already belongs to the track just added, hence the refused second click.
    EXPECT_EQ("511, 1, 511", Proposal());
    Add()->click();
    EXPECT_EQ(1, Table()->rowCount());

    // A new preview image size empties the list and resets the proposal.
    emit LiveView::GetInstance()->signalImageSizeChanged();
    // Read straight after the emit with no event processing between, so the pane has to react
    // synchronously.
    EXPECT_EQ(0, Table()->rowCount());
    EXPECT_EQ("100, 200, 299", Proposal());

    // At most 20 tracks.
    Type(Find<QSpinBox>("spinBoxCustomStart"), 0);
    Type(Find<QSpinBox>("spinBoxCustomHeight"), 10);
    EXPECT_EQ("0, 10, 9", Proposal());
    // Click i adds rows 10 * i to 10 * i + 9, so the 20th track is 190 to 199. The 21st, 200 to
    // 209, would still fit the frame; the limit alone stops it, and the proposal stays at 200.
    for (int i = 0; i < 21; ++i)
        Add()->click();
    ASSERT_EQ(20, Table()->rowCount());
    EXPECT_EQ((QStringList{"190", "199", "10"}), Row(19));
    EXPECT_EQ("200, 10, 209", Proposal());
    EXPECT_EQ(20, Spectrum()->GetMultiTrackList().size());
}

TEST_F(MultiTrackPaneTest, StandardValuesTheFrameCannotTakeAreShownBack)
{
    On()->click();
    Find<QRadioButton>("radioButtonStandard")->click();
    auto* start = Find<QSpinBox>("spinBoxStart");
    ASSERT_EQ(Spectrum()->GetStandardTrackStart(), start->value());
    const int kept = start->value();
    Type(start, 5000); // beyond the frame: ignored
    EXPECT_EQ(kept, Spectrum()->GetStandardTrackStart());
    EXPECT_EQ(kept, start->value());
    // The accepted start may be lower than the typed 20, so the test asks only that box and
    // settings agree and that the value is not above it.
    Type(start, 20);
    EXPECT_EQ(Spectrum()->GetStandardTrackStart(), start->value());
    EXPECT_LE(start->value(), 20);
    // QRectF::bottom() is y + height, unlike QRect's, so a bottom equal to kHeight still lies
    // inside.
    for (const QRectF& track : Spectrum()->GetMultiTrackList())
        EXPECT_LE(track.bottom(), kHeight) << "tracks lie inside the frame";

    // The pane serves the camera view only (an earlier case may have left
    // another view shown).
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
    EXPECT_TRUE(pane->IsSupport());
    SettingsHub::GetInstance()->SetViewType(SettingsHub::ImageView);
    EXPECT_FALSE(pane->IsSupport());
    // Put back for later cases; the EXPECTs above do not abort, so this runs even when they fail.
    SettingsHub::GetInstance()->SetViewType(SettingsHub::CameraView);
}

} // namespace
