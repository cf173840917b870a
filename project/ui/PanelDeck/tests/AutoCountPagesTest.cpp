// The controls of the counting wizard's segmentation and data-type pages on
// the generated disc picture.
#include "AutoCountFixture.h"

#include "HistogramDrawUI.h"
#include "LevelsChart.h"
#include "image/ImageSegmentUI.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

QStringList Column(QTableWidget* table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, column) ? table->item(r, column)->text() : QString());
    return texts;
}

} // namespace

TEST_F(AutoCountFixture, ColourSpacesChooseTheirComponentAndAutoBrightGoesBackToGrey)
{
    GoToStep(2, {"radioButtonManualSegment"});
    auto* combo = Control<QComboBox>("comboBoxColorSpace");
    auto* left = Control<QSpinBox>("spinBoxLeft");
    auto* right = Control<QSpinBox>("spinBoxRight");
    ASSERT_TRUE(combo->isEnabled() && left->isEnabled() && right->isEnabled());
    const QList<QPushButton*> buttons{Control<QPushButton>("pushButtonRed"), Control<QPushButton>("pushButtonGreen"),
                                      Control<QPushButton>("pushButtonBlue")};
    HistogramDrawUI* plot = pane->SegmentPage()->Chart()->Plot();
    const struct {
        const char* space;
        QStringList texts;
        int checked; // -1: none, buttons disabled
        QColor colour; // of the component's histogram
    } cases[] = {
        {"HSI", {"H", "S", "I"}, 2, Qt::lightGray}, // intensity, component 6
        {"RGB", {"R", "G", "B"}, 0, Qt::red},       // red, component 1
        {"Gray", {"R", "G", "B"}, -1, Qt::gray},    // grey, component 0
    };
    for (const auto& c : cases) {
        combo->setCurrentText(c.space);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.texts[i], buttons[i]->text()) << c.space;
            EXPECT_EQ(i == c.checked, buttons[i]->isChecked()) << c.space << " button " << i;
            EXPECT_EQ(c.checked >= 0, buttons[i]->isEnabled()) << c.space;
        }
        EXPECT_EQ(c.colour, plot->BarColor()) << c.space;
    }
    // A component button checks itself alone.
    combo->setCurrentText("HSI");
    buttons[1]->click();
    EXPECT_TRUE(buttons[1]->isChecked() && !buttons[0]->isChecked() && !buttons[2]->isChecked());
    EXPECT_EQ(QColor(Qt::darkGray), plot->BarColor()) << "saturation, component 5";

    // Auto Bright from RGB: grey again, the computed level and 255, all locked.
    combo->setCurrentText("RGB");
    ASSERT_TRUE(Click("radioButtonAutoBright"));
    EXPECT_EQ(0, combo->currentIndex());
    EXPECT_FALSE(combo->isEnabled());
    for (QPushButton* button : buttons)
        EXPECT_FALSE(button->isEnabled());
    int low = 0, high = 0;
    tally->GetThreshold(low, high);
    EXPECT_EQ(int(CountPicture::Get().key["otsu"].toDouble()), low) << "the Otsu level of scikit-image";
    EXPECT_EQ(low, left->value());
    EXPECT_EQ(255, right->value());
    EXPECT_FALSE(left->isEnabled() || right->isEnabled());
}

TEST_F(AutoCountFixture, ADraggedChartHandleMovesItsSpinBoxAndTheThreshold)
{
    GoToStep(2, {"radioButtonManualSegment"});
    LevelsChart* chart = pane->SegmentPage()->Chart();
    chart->slotMoveCtrl(0, 0.5); // the left handle dragged to the middle
    auto* left = Control<QSpinBox>("spinBoxLeft");
    int low = 0, high = 0;
    tally->GetThreshold(low, high);
    EXPECT_NEAR(127, left->value(), 1);
    EXPECT_EQ(left->value(), low);
    chart->slotMoveCtrl(1, 0.25);
    tally->GetThreshold(low, high);
    EXPECT_EQ(Control<QSpinBox>("spinBoxRight")->value(), high);
    EXPECT_NEAR(64, high, 1);
    // A low level above the high one is passed on unchanged: nothing is segmented.
    EXPECT_GT(low, high);
    EXPECT_EQ(0, cv::countNonZero(tally->GetObjectMat()));
    EXPECT_TRUE(Control("radioButtonManualSegment")->isChecked());
    // The wheel scrolls the pane, not the levels.
    const int before = left->value();
    TurnWheel(left);
    EXPECT_EQ(before, left->value());
}

TEST_F(AutoCountFixture, TheRangeTableAddsKeepsDefaultsAndShowsStoredValuesInThePrecision)
{
    GoToStep(4);
    auto* table = Control<QTableWidget>("tableWidget");
    auto* list = Control<QListWidget>("listWidget");
    EXPECT_EQ(15, list->count());
    EXPECT_EQ((QStringList{"Area", "Roundness", "Long Axis", "Short Axis"}), Column(table, 0));

    // A typed minimum with four decimals is kept whole and shown in the precision.
    table->item(0, 1)->setText("12.3456");
    QCoreApplication::processEvents();
    EXPECT_EQ("12.346", table->item(0, 1)->text());
    // "Add" on a listed feature keeps its range; a new one comes with its own.
    list->clearSelection();
    list->findItems("Area", Qt::MatchExactly).value(0)->setSelected(true);
    list->findItems("Perimeter", Qt::MatchExactly).value(0)->setSelected(true);
    ASSERT_TRUE(Click("pushButtonAdd"));
    EXPECT_EQ((QStringList{"Area", "Perimeter", "Roundness", "Long Axis", "Short Axis"}), Column(table, 0));
    EXPECT_EQ("12.346", table->item(0, 1)->text());
    EXPECT_EQ("0.000", table->item(1, 1)->text());
    EXPECT_EQ("10000000.000", table->item(1, 2)->text());
    // Refills never wrote the rounded value back: four decimals show all four.
    TARGET_DRAW_PROPERTY property = tally->GetTargetDrawProperty();
    property.precision = 4;
    tally->SetTargetDrawProperty(property);
    EXPECT_EQ("12.3456", table->item(0, 1)->text());
    property.precision = 3;
    tally->SetTargetDrawProperty(property);

    // A text that is no number sets the bound to 0; "Delete" drops the selected rows.
    table->item(1, 2)->setText("many");
    QCoreApplication::processEvents();
    EXPECT_EQ("0.000", table->item(1, 2)->text());
    table->clearSelection();
    table->item(1, 0)->setSelected(true);
    ASSERT_TRUE(Click("pushButtonDelete"));
    EXPECT_EQ((QStringList{"Area", "Roundness", "Long Axis", "Short Axis"}), Column(table, 0));

    // "Default" after edits: the four default rows over the whole range.
    ASSERT_TRUE(Click("pushButtonDefault"));
    EXPECT_EQ((QStringList{"Area", "Roundness", "Long Axis", "Short Axis"}), Column(table, 0));
    EXPECT_EQ(QStringList({"0.000", "0.000", "0.000", "0.000"}), Column(table, 1));
    EXPECT_EQ(QStringList({"10000000.000", "10000000.000", "10000000.000", "10000000.000"}), Column(table, 2));
}
