// The layer pane and its name dialog on a view's measurement manager: the
// proposed names, refused names, the current and visible ticks, Delete's
// refusals and the table's height.
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/LayerEditDlg.h"
#include "measure/LayerUI.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class LayerPane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        // An ASSERT failing in the base SetUp returns from that function only; without this check
        // the pane would be built on a half-prepared view.
        if (HasFatalFailure())
            return;
        // Created without a parent, so the unique_ptr is its sole owner. It is shown because
        // isVisible() is false for children of a hidden pane, which would make such checks
        // meaningless.
        pane.reset(static_cast<LayerUI*>(PanelDeck::GetLayerUI(nullptr)));
        pane->show();
    }
    void TearDown() override
    {
        // The pane goes first, while the view and desk it works on still exist.
        pane.reset();
        MeasurePaneTest::TearDown();
    }
    QTableWidget* Table() const { return Child<QTableWidget>(pane.get(), "tableWidget"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    // Reads the desk, not the table, in index order with the background layer at 0.
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < Desk()->GetLayerCount(); ++i)
            names << Desk()->GetLayerName(i);
        return names;
    }
    GaugeDesk* Desk() const { return view->Desk(); }

    // Presses New, reads the proposed name, types `name` (unless empty) and
    // presses OK; the message texts of refusals go to `refused`.
    QString NewLayer(const QString& name, QString* refused = nullptr)
    {
        QString proposed;
        QList<ModalAnswer> answers{[&](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("lineEdit");
            proposed = edit->text();
            // A null QString keeps the proposed name; an empty but non-null one would be typed
            // into the field.
            if (!name.isNull())
                edit->setText(name);
            PressLater(dialog, "pushButtonOK");
        }};
        QStringList expected{"LayerEditDlg"};
        if (refused) {
            // After a refusal the name dialog is met a second time and has to be cancelled, hence
            // three modals in the order name, message, name.
            answers << Answer(0, refused) << PressCancel();
            expected << "HVAboutDlg" << "LayerEditDlg";
        }
        EXPECT_EQ(expected, RunWithModals([&] { Button("pushButtonNew")->click(); }, answers));
        return proposed;
    }

    // Presses a dialog's button from the event loop, so that a message it
    // opens is answered by the next answer of RunWithModals.
    static void PressLater(QDialog* dialog, const char* button)
    {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(button), "click", Qt::QueuedConnection);
    }

    std::unique_ptr<LayerUI> pane;
};

// The last two characters are read as a number, one is added and the result is padded to two
// digits: "Layer09" gives 10 and "Layer99" gives 100. "Layer100" ends in "00" and gives 01 again,
// and text that is no number counts as 0.
TEST(LayerEditDlgNames, TheNextLayerNumberFollowsTheLastTwoCharacters)
{
    const struct {
        const char* last;
        const char* proposed;
    } cases[] = {{"Background", "Layer01"}, {"Layer01", "Layer02"}, {"Layer09", "Layer10"},
                 {"Layer99", "Layer100"},   {"Layer100", "Layer01"}, {"Cells", "Layer01"},
                 {"", "Layer01"},           {"7", "Layer08"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.proposed, LayerEditDlg::ProposedName(c.last)) << c.last;
}

TEST_F(LayerPane, NewProposesTheNextNameAndUsedNamesAreRefused)
{
    EXPECT_EQ(DockShell::PANE_MEASURE_LAYER, pane->GetPanelDeckType());
    EXPECT_FALSE(Button("pushButtonSaveStartMeasurement")->isVisible());
    EXPECT_EQ("Layer01", NewLayer(QString())) << "only the background layer so far";
    EXPECT_EQ(QStringList({"Background", "Layer01"}), Names());
    EXPECT_EQ("Layer02", NewLayer("Layer99"));
    EXPECT_EQ("Layer100", NewLayer(QString()));
    QString refused;
    // "Layer100" leads back to "Layer01", which exists: the proposal is not checked against used
    // names, and pressing OK is what refuses it.
    EXPECT_EQ("Layer01", NewLayer(QString(), &refused)) << "after Layer100";
    EXPECT_TRUE(refused.contains("Sorry, the layer name has been used.")) << refused.toStdString();
    EXPECT_EQ(QStringList({"Background", "Layer01", "Layer99", "Layer100"}), Names());
    EXPECT_EQ(3, Desk()->GetLayerProperty(3).index);
    EXPECT_TRUE(Desk()->GetLayerProperty(3).current) << "a new layer becomes current";

    // Renaming to its own name is refused too; an empty name is accepted.
    Table()->setCurrentCell(2, 2);
    // Emptied so that the text of the earlier refusal cannot satisfy the check below.
    refused.clear();
    RunWithModals([&] { Button("pushButtonRename")->click(); },
                  {[](QDialog* dialog) { PressLater(dialog, "pushButtonOK"); }, Answer(0, &refused), PressCancel()});
    EXPECT_TRUE(refused.contains("Sorry, the layer name has been used."));
    Table()->setCurrentCell(2, 2);
    RunWithModals([&] { Button("pushButtonRename")->click(); }, {[](QDialog* dialog) {
                      dialog->findChild<QLineEdit*>("lineEdit")->clear();
                      // A direct click is enough here, as an empty name is accepted and no message
                      // follows.
                      dialog->findChild<QPushButton*>("pushButtonOK")->click();
                  }});
    EXPECT_EQ("", Desk()->GetLayerName(2));
    Table()->setCurrentCell(0, 2);
    // The empty list says that no dialog opened at all.
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonRename")->click(); }, {}))
        << "the background layer keeps its name";
}

TEST_F(LayerPane, TicksMakeCurrentAndToggleVisibility)
{
    Desk()->CreateLayer("Layer01");
    Desk()->CreateLayer("Layer02");
    // Creating a layer makes it current, so layer 1 is chosen again before layer 2 is hidden; the
    // current layer cannot be hidden by a click.
    Desk()->SetCurrentLayer(1);
    Desk()->SetLayerVisible(2, false);
    // The desk was changed directly, so the pane has to be told to fill its table again.
    pane->UpdatePanelDeck();
    QTableWidget* table = Table();
    ASSERT_EQ(3, table->rowCount());
    EXPECT_EQ(Qt::Checked, table->item(1, 0)->checkState());
    EXPECT_EQ(Qt::Unchecked, table->item(2, 1)->checkState());

    // Column 0 holds the current tick, 1 the visible tick and 2 the name. Emitting the signal
    // calls the pane's handler without a real click, so Qt does not toggle the tick itself.
    emit table->cellClicked(2, 0); // a hidden layer made current becomes visible
    EXPECT_TRUE(Desk()->GetLayerProperty(2).current);
    EXPECT_TRUE(Desk()->GetLayerProperty(2).visible);
    EXPECT_EQ(Qt::Checked, table->item(2, 1)->checkState());
    EXPECT_EQ(2, table->currentRow());

    // Layer 1 is no longer current, so it can be hidden and shown again.
    emit table->cellClicked(1, 1);
    EXPECT_FALSE(Desk()->GetLayerProperty(1).visible);
    emit table->cellClicked(1, 1);
    EXPECT_TRUE(Desk()->GetLayerProperty(1).visible);
    emit table->cellClicked(2, 1); // the current layer stays shown
    EXPECT_TRUE(Desk()->GetLayerProperty(2).visible);
    emit table->cellClicked(1, 2); // the name column does nothing
    EXPECT_TRUE(Desk()->GetLayerProperty(2).current);
}

TEST_F(LayerPane, DeleteKeepsTheBackgroundAndTheCurrentLayer)
{
    Desk()->CreateLayer("Layer01");
    Desk()->CreateLayer("Layer02");
    pane->UpdatePanelDeck();
    QTableWidget* table = Table();
    // Row 0 is the background and row 2 is current because it was created last, which leaves row 1
    // as the one that can be deleted.
    const struct {
        int row;
        const char* message;
    } refusals[] = {{0, "Sorry. The background layer can't be deleted."},
                    {2, "Sorry. The current layer can't be deleted."}};
    for (const auto& r : refusals) {
        table->setCurrentCell(r.row, 2);
        QString message;
        EXPECT_EQ(QStringList{"HVAboutDlg"},
                  RunWithModals([&] { Button("pushButtonDelete")->click(); }, {Answer(0, &message)}));
        EXPECT_TRUE(message.contains(r.message)) << message.toStdString();
        EXPECT_TRUE(message.contains("Attention"));
        EXPECT_EQ(3, Desk()->GetLayerCount());
    }
    table->setCurrentCell(1, 2);
    // An allowed deletion asks for no confirmation. "Layer02" then moves from index 2 to 1.
    EXPECT_EQ(QStringList(), RunWithModals([&] { Button("pushButtonDelete")->click(); }, {}));
    EXPECT_EQ(QStringList({"Background", "Layer02"}), Names());
    EXPECT_EQ(2, table->rowCount());
}

TEST_F(LayerPane, TheTableFitsItsRowsAndTheHeader)
{
    // A fixed header height keeps the sum independent of style and font: the header and three rows
    // of 30 make 120, and the expected 135 leaves 15 beyond them.
    Table()->horizontalHeader()->setFixedHeight(30);
    Desk()->CreateLayer("Layer01");
    Desk()->CreateLayer("Layer02");
    pane->UpdatePanelDeck();
    EXPECT_EQ(30, Table()->rowHeight(0));
    EXPECT_EQ(135, Table()->height());
    WriteScreenshot(pane.get(), "LayerUI");
}

} // namespace
