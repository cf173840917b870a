// The spectrum property pane: the property table driven through its editors
// (line width and peak size entries, the blank-space text, a colour chosen
// in the colour dialog), values that match no entry, "Default", rows
// without children; and, under Xvfb, a screenshot with an editor open.
#include "SpectrumPaneFixture.h"

#include "PanelDeck.h"
#include "spectrum/SpectrumPropertyUI.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for the property pane tests. A test acts on the table's own editor widgets, then
// compares three places: the settings behind Spectrum(), the text of the row, and at times the
// editor itself. Rows are addressed by property id, such as "PeakSize", and not by the label on
// screen.
class SpectrumPropertyPane : public SpectrumPaneTest<SpectrumPropertyUI>
{
protected:
    SpectrumPropertyPane() : SpectrumPaneTest(&PanelDeck::GetSpectrumPropertyUI) {}

    // The settings go back to their defaults before the base set-up, so each test starts from
    // known values, such as line width 1 and peak size 7.
    void SetUp() override
    {
        Spectrum()->SetPropertyDefault();
        SpectrumPaneTest::SetUp();
    }

    // EXPECT is used because gtest's ASSERT macros cannot leave a function that returns a value.
    // An unknown id is reported and null comes back, so callers that dereference the result need
    // an id that exists.
    QtProperty* Row(const char* id) const
    {
        QtProperty* property = pane->GetProperty(id);
        EXPECT_TRUE(property) << id;
        return property;
    }
    // Goes from the property to its first browser item and from there to the widget editing it.
    // The cast gives null when the widget is of another class, so Editor must match the row:
    // QComboBox for the lists, QLineEdit for the blank space, plain QWidget where only a child is
    // wanted.
    template <typename Editor>
    Editor* EditorOf(const char* id) const
    {
        QtTreePropertyBrowser* browser = pane->GetPropertyBrowser();
        auto* editor = qobject_cast<Editor*>(browser->editor(browser->items(Row(id)).value(0)));
        EXPECT_TRUE(editor) << id;
        return editor;
    }
    QString Shown(const char* id) const { return Row(id)->valueText(); }
    // Picks an entry by its exact text, so "1" does not find "10". A combo box signals only a
    // changed index, so choosing the entry already shown sends nothing. A missing entry ends this
    // helper but not the calling test.
    void Choose(const char* id, const QString& entry)
    {
        auto* box = EditorOf<QComboBox>(id);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        box->setCurrentIndex(index);
    }
    // Selecting everything first makes the typed text replace the old one instead of adding to it;
    // Return then commits the edit.
    void TypeBlank(const QString& text)
    {
        auto* line = EditorOf<QLineEdit>("BlankSpace");
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }
};

} // namespace

TEST_F(SpectrumPropertyPane, EntriesChosenInTheEditorsReachTheSettings)
{
    EXPECT_EQ(DockShell::PANE_SPECTRUM_PROPERTY, pane->GetPanelDeckType());
    EXPECT_EQ("Property", pane->GetPanelDeckTitle());
    EXPECT_EQ("1", Shown("SpeLineWidth"));
    EXPECT_EQ("7", Shown("PeakSize"));

    Choose("SpeLineWidth", "10");
    EXPECT_EQ(10.0, Spectrum()->GetLineWidth());
    EXPECT_EQ("10", Shown("SpeLineWidth"));
    EXPECT_EQ("10", EditorOf<QComboBox>("SpeLineWidth")->currentText());

    // Set behind the pane's back, so the refresh on the next line has to cope with a width that
    // the list cannot show.
    Spectrum()->SetLineWidth(2.5); // matches no entry
    pane->UpdatePanelDeck();
    EXPECT_EQ("10", Shown("SpeLineWidth")) << "the row keeps the entry it showed";

    Choose("PeakSize", "9");
    EXPECT_EQ(9.0, Spectrum()->GetPeakSize());
    // The style number is the position in the string list: entry 3 gives style 3.
    Choose("SpeLineStyle", Spectrum()->GetLineStyleStringlist().at(3));
    EXPECT_EQ(3, Spectrum()->GetLineStyle());
}

TEST_F(SpectrumPropertyPane, BlankSpaceIsCappedAndTextThatIsNoNumberIsZero)
{
    // 1.5 is above the cap, so 0.9 is stored, and both the row and the editor are corrected to it.
    TypeBlank("1.5");
    EXPECT_DOUBLE_EQ(0.9, Spectrum()->GetBlankRatio());
    EXPECT_EQ("0.9", Shown("BlankSpace"));
    EXPECT_EQ("0.9", EditorOf<QLineEdit>("BlankSpace")->text());
    TypeBlank("0.25");
    EXPECT_DOUBLE_EQ(0.25, Spectrum()->GetBlankRatio());
    // The ratio is 0.25 at this point, so the 0 expected next can only come from this text.
    TypeBlank("wide");
    EXPECT_DOUBLE_EQ(0.0, Spectrum()->GetBlankRatio());
    EXPECT_EQ("0", Shown("BlankSpace"));
}

TEST_F(SpectrumPropertyPane, AColourFromTheDialogAndDefaultRestoresAllEight)
{
    const QColor chosen(10, 200, 30);
    // Set up before the click, because the modal dialog runs its own event loop inside it. The
    // flag returned tells whether the handler ran, so a dialog that never opened fails the test.
    const auto answered = AnswerNextModal([chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->setCurrentColor(chosen);
        dialog->accept();
    });
    EditorOf<QWidget>("BackgroundColor")->findChild<QToolButton*>()->click();
    ASSERT_TRUE(*answered);
    EXPECT_EQ(chosen, Spectrum()->GetBackgroundColor());

    // Together with the background colour above, the lines down to the font move all eight
    // properties off their defaults; one left alone would prove nothing about the button.
    Choose("SpeLineWidth", "15");
    Choose("PeakSize", "5");
    Choose("SpeLineStyle", Spectrum()->GetLineStyleStringlist().at(2));
    TypeBlank("0.5");
    Spectrum()->SetLineColor(Qt::blue);
    Spectrum()->SetPeakColor(Qt::red);
    Spectrum()->SetSpectralFocusFont(QFont("Serif", 12));

    Find<QPushButton>("pushButtonDefault")->click();
    // name() gives "#e98300" here (233 is e9, 131 is 83), so the comparisons look at red, green
    // and blue only.
    const QString orange = QColor(233, 131, 0).name();
    EXPECT_EQ(orange, Spectrum()->GetLineColor().name());
    EXPECT_EQ(QColor(Qt::white), Spectrum()->GetBackgroundColor());
    // Colours and fonts are read as typed values from the manager, which the row's text would not
    // give. The one manager is asked for the rows of every group, and the static_cast relies on it
    // being a QtVariantPropertyManager.
    auto* manager = static_cast<QtVariantPropertyManager*>(Row("SpeLineColor")->propertyManager());
    EXPECT_EQ(orange, manager->value(Row("SpeLineColor")).value<QColor>().name());
    EXPECT_EQ(orange, manager->value(Row("PeakColor")).value<QColor>().name());
    EXPECT_EQ(QColor(Qt::white), manager->value(Row("BackgroundColor")).value<QColor>());
    EXPECT_EQ(Spectrum()->GetLineStyleStringlist().at(0), Shown("SpeLineStyle"));
    EXPECT_EQ("1", Shown("SpeLineWidth"));
    EXPECT_EQ("7", Shown("PeakSize"));
    EXPECT_EQ("0.05", Shown("BlankSpace"));
    EXPECT_EQ(Spectrum()->GetSpectralFocusFont(), manager->value(Row("TextFont")).value<QFont>());
    // The size was set to 12 above, so 28 shows that the row holds the restored font and not the
    // one just replaced.
    EXPECT_EQ(28, manager->value(Row("TextFont")).value<QFont>().pointSize());
}

TEST_F(SpectrumPropertyPane, ColourAndFontRowsHaveNoChildren)
{
    QTreeWidget* tree = pane->GetPropertyBrowser()->treeWidget();
    ASSERT_EQ(4, tree->topLevelItemCount());
    // Collects group titles and, indented by two spaces, their children, so one comparison covers
    // names, order and grouping: 4 groups and 8 properties make 12 entries.
    QStringList rows;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        rows << group->text(0);
        for (int i = 0; i < group->childCount(); ++i) {
            rows << "  " + group->child(i)->text(0);
            EXPECT_EQ(0, group->child(i)->childCount()) << group->child(i)->text(0).toStdString();
        }
    }
    EXPECT_EQ(QStringList({"Global", "  The Proportion of Blank Space above the Spectral Line",
                           "Spectral Line Property", "  Spectral Line Color", "  Background Color", "  Line Style",
                           "  Line Width", "Peak Property", "  Peak Size", "  Peak Color", "Spectral Focusing",
                           "  Text Font"}),
              rows);
    // QtVariantPropertyManager normally gives colour and font properties children of their own,
    // such as Red or Family. The tree was checked above; here the properties themselves must have
    // none.
    for (const char* id : {"SpeLineColor", "BackgroundColor", "PeakColor", "TextFont"})
        EXPECT_TRUE(Row(id)->subProperties().isEmpty()) << id;
}

// Under Xvfb with VISTRAND_SCREENSHOT_DIR: the pane with the "Line Style"
// list open, as the screen shows it.
TEST_F(SpectrumPropertyPane, ScreenshotWithAnEditorOpen)
{
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (folder.isEmpty() || QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "set VISTRAND_SCREENSHOT_DIR and run under Xvfb";
    pane->resize(420, 420);
    pane->move(0, 0);
    pane->show();
    QApplication::processEvents();
    auto* box = EditorOf<QComboBox>("SpeLineStyle");
    box->showPopup();
    // Several rounds of events give the popup time to be shown and painted before the screen is
    // grabbed.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // The open list is a top-level window of its own and may reach beyond the pane, so the area is
    // the union of both frames. Grabbing window 0, the whole screen, catches both; rendering the
    // pane alone would leave the list out.
    const QRect area = pane->frameGeometry().united(box->view()->window()->frameGeometry());
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    EXPECT_TRUE(shot.save(folder + "/spectrum_property_pane.png"));
    box->hidePopup();
}
