// The calibration pane end to end with the measuring tool pane and the
// calibration table: "Draw", a drawn calibration line, Apply with its
// messages and the password lock; and the three measurement panes drawn for
// a person to look at.
#include "DataGraphics.h"
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/CalibrationTableUI.h"
#include "measure/CalibrationUI.h"
#include "measure/MeasureToolUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// All three panes are children of one host widget, so the calibration notifications travel between
// them as they would in the program. The pane pointers do not own anything; the host does, and
// they are valid from SetUp until it is reset.
class CalibrationPane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the panes would be built on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        // The casts are unchecked: each factory function must really return the class named here.
        tools = static_cast<MeasureToolUI*>(PanelDeck::GetMeasureToolUI(host.get()));
        pane = static_cast<CalibrationUI*>(PanelDeck::GetCalibrationUI(host.get()));
        table = static_cast<CalibrationTableUI*>(PanelDeck::GetCalibrationTableUI(host.get()));
        layout->addWidget(tools);
        layout->addWidget(pane);
        layout->addWidget(table);
        host->resize(900, 700);
        host->show();
        // Refreshing fills in the state the tests start from, among it the proposed calibration
        // name.
        pane->UpdatePanelDeck();
        table->UpdatePanelDeck();
    }
    void TearDown() override
    {
        // The host goes first, taking its panes with it, while everything the base fixture set up
        // still exists for their destructors.
        host.reset();
        MeasurePaneTest::TearDown();
    }

    QLineEdit* Edit(const char* name) const { return Child<QLineEdit>(pane, name); }
    QPushButton* Draw() const { return Child<QPushButton>(pane, "pushButtonCalibration"); }
    QPushButton* Apply() const { return Child<QPushButton>(pane, "pushButtonApply"); }
    // Counts rows in the widget and not entries in the manager, so a table that missed its refresh
    // shows up as a wrong number.
    int TableRows() const { return Child<QTableWidget>(table, "tableWidget")->rowCount(); }
    static CalibrationManager* Calibrations() { return CalibrationManager::GetInstance(); }

    std::unique_ptr<QWidget> host;
    MeasureToolUI* tools = nullptr;
    CalibrationUI* pane = nullptr;
    CalibrationTableUI* table = nullptr;
};

// Follows one calibration through the whole chain: Draw sets the tool, the finished line posts its
// length, the pane fills both fields, and Apply stores the result and posts the addition that
// refreshes the table. A horizontal line from x = 100 to x = 350 is 250 pixels; with the default
// length of 100 that gives 100 / 250 = 0.4 units per pixel.
TEST_F(CalibrationPane, ADrawnLineAppliedInMicrometresBecomesTheCurrentListedCalibration)
{
    EXPECT_EQ(DockShell::PANE_CALIBRATION, pane->GetPanelDeckType());
    EXPECT_EQ("Calibration", pane->GetPanelDeckTitle());
    const QString name = MeasureConfigManager::GetInstance()->GetCalibrationNamePrefix() + "1";
    EXPECT_EQ(name, Edit("lineEditName")->text());
    EXPECT_FALSE(Edit("lineEditPixels")->isEnabled());
    EXPECT_EQ("Calibration", Draw()->toolTip());

    // Must exist before the click, since the counts below start with what Draw posts.
    NotifyRecorder posted;
    Draw()->click();
    EXPECT_TRUE(Draw()->isChecked());
    EXPECT_EQ(1, posted.Count(NotifyId::StartCalibrationLine));
    // Mode 1 goes with a checked Draw button; unchecking it at the end of the test gives mode 2.
    EXPECT_EQ(1, ToolMode());
    EXPECT_EQ(CanvasShapes::CALIBRATION, CurrentToolType());
    EXPECT_EQ(3, SheetWriter::GetAnalysisType());

    view->DrawLine({100, 200}, {350, 200});
    EXPECT_EQ(1, posted.Count(NotifyId::CalibrationLengthMeasured));
    EXPECT_DOUBLE_EQ(250.0, posted.length);
    EXPECT_EQ("250.000", Edit("lineEditPixels")->text());
    // The length is not measured. A new measurement puts 100.000 here as a starting value for the
    // user to replace.
    EXPECT_EQ("100.000", Edit("lineEditLength")->text());
    ASSERT_EQ(1, view->Graphics(CanvasShapes::CALIBRATION).size());

    // The unit is spelled with the Greek letter mu, U+03BC, which is a different character from
    // the micro sign U+00B5. On a combo box that is not editable, setCurrentText ignores a text
    // that matches no entry, so the wrong character would leave the old unit selected.
    Child<QComboBox>(pane, "comboBoxUnit")->setCurrentText(QStringLiteral("\u03bcm"));
    QString message;
    // The click opens a modal dialog, so the answer has to be prepared beforehand. The returned
    // list holds the dialogs' class names in the order they appeared, and the text shown ends up
    // in message.
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Apply()->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Apply success!")) << message.toStdString();

    const CalibrationManager::HVCALIBRATION current = Calibrations()->GetCurrentCalibration();
    EXPECT_EQ(name, current.Name);
    EXPECT_EQ(QStringLiteral("\u03bcm"), current.Unit);
    EXPECT_DOUBLE_EQ(0.4, current.UnitPixel);
    EXPECT_DOUBLE_EQ(250.0, current.TotalPixel);
    EXPECT_EQ("800x600", current.Resolution);
    EXPECT_EQ(1, posted.Count(NotifyId::CalibrationAdded));
    // One calibration is there before the test begins, so the new one makes two rows.
    EXPECT_EQ(2, TableRows()) << "the table refreshed on notification 12";
    EXPECT_TRUE(view->Graphics(CanvasShapes::CALIBRATION).isEmpty()) << "the line is gone";

    // Apply does not propose a new name: a second Apply is refused.
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Apply()->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Name already exists, please re-fill in a name!"));
    // The refused duplicate adds nothing, and the refresh that follows moves the proposed name on
    // to the next number.
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());
    pane->UpdatePanelDeck();
    EXPECT_EQ(MeasureConfigManager::GetInstance()->GetCalibrationNamePrefix() + "2", Edit("lineEditName")->text());

    // Unchecking "Draw" goes back to selecting.
    Draw()->click();
    EXPECT_FALSE(Draw()->isChecked());
    EXPECT_EQ(2, ToolMode());
}

// Under a German locale the length takes a decimal comma as typed and is read the way
// its validator accepted it; the pixel count the program wrote ("250.000") still reads
// as two hundred and fifty.
TEST_F(CalibrationPane, UnderAGermanLocaleALengthWithADecimalCommaIsReadAsTyped)
{
    // A default-constructed QLocale is a copy of the current default, which is put back as soon as
    // the new pane is built.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Changing the default does not reach QLocale objects that already exist, so the pane from
    // SetUp has to be replaced. Deleting a child takes it out of its parent, so the host will not
    // delete it again. Until the next assignment the pointer dangles, and Edit, Draw and Apply all
    // go through it.
    delete pane;
    pane = static_cast<CalibrationUI*>(PanelDeck::GetCalibrationUI(host.get()));
    QLocale::setDefault(before);
    host->layout()->addWidget(pane);
    // The host was shown before this pane existed, so that call does not cover it.
    pane->show();
    pane->UpdatePanelDeck();

    Draw()->click();
    view->DrawLine({100, 200}, {350, 200});
    ASSERT_EQ("250.000", Edit("lineEditPixels")->text());
    // Clearing has to follow the drawing, because a finished line writes 100.000 into this field.
    Edit("lineEditLength")->clear();
    // Typed key by key on purpose: setText bypasses a line edit's validator, while key presses
    // pass through it.
    QTest::keyClicks(Edit("lineEditLength"), "0,5");
    ASSERT_EQ("0,5", Edit("lineEditLength")->text()) << "the validator takes the comma";
    QString message;
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Apply()->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Apply success!")) << message.toStdString();
    const CalibrationManager::HVCALIBRATION current = Calibrations()->GetCurrentCalibration();
    EXPECT_DOUBLE_EQ(0.5, current.Length);
    // Read by German rules the dot in "250.000" would group thousands and give 250000. With the
    // right reading the scale is 0.5 / 250 = 0.002.
    EXPECT_DOUBLE_EQ(250.0, current.TotalPixel);
    EXPECT_DOUBLE_EQ(0.002, current.UnitPixel);
}

TEST_F(CalibrationPane, DraggingAnEndOfTheCalibrationLineReportsItsNewLength)
{
    Draw()->click();
    view->DrawLine({100, 200}, {350, 200});
    ASSERT_EQ("250.000", Edit("lineEditPixels")->text());
    // value(0) yields a null pointer for an empty list, which the next check catches, where
    // indexing would be undefined.
    CanvasShapes* line = view->Graphics(CanvasShapes::CALIBRATION).value(0);
    ASSERT_TRUE(line);
    line->GetDataGraphics()->Move(QPointF(600, 20)); // the label out of the way
    // An arbitrary value that differs from 100, so that the last check proves the drag reset the
    // length.
    Edit("lineEditLength")->setText("42");

    Draw()->click(); // unchecked: select mode
    ASSERT_EQ(2, ToolMode());
    view->ViewMouse(QEvent::MouseButtonPress, QPoint(350, 200));
    view->ViewMouse(QEvent::MouseMove, QPoint(400, 200));
    view->ViewMouse(QEvent::MouseButtonRelease, QPoint(400, 200));
    EXPECT_EQ(QPointF(400, 200), line->GetControlPoints().value(1));
    EXPECT_EQ("300.000", Edit("lineEditPixels")->text());
    EXPECT_EQ("100.000", Edit("lineEditLength")->text());
}

// Covers both ways to a zero: first no line and so no pixel count, then a real line with the
// length set to 0. Neither may add to the one calibration present at the start.
TEST_F(CalibrationPane, ApplyWithoutALineShowsTheZeroMessageAndRemovesTheLine)
{
    QString message;
    EXPECT_EQ(QStringList{"HVAboutDlg"}, RunWithModals([&] { Apply()->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("The length or pixels of calibration can't be zero.")) << message.toStdString();
    EXPECT_EQ(1, Calibrations()->GetCalibrationCount());

    Draw()->click();
    view->DrawLine({10, 10}, {110, 110}); // 141.4213... pixels
    EXPECT_EQ("141.421", Edit("lineEditPixels")->text());
    EXPECT_EQ("100.000", Edit("lineEditLength")->text());
    // Set after drawing, which would otherwise overwrite it with 100.000. The pixel count is valid
    // here, so the length alone causes the refusal.
    Edit("lineEditLength")->setText("0");
    RunWithModals([&] { Apply()->click(); }, {Answer(0, &message)});
    EXPECT_TRUE(message.contains("can't be zero"));
    EXPECT_EQ(1, Calibrations()->GetCalibrationCount());
    EXPECT_TRUE(view->Graphics(CanvasShapes::CALIBRATION).isEmpty());
}

TEST_F(CalibrationPane, ApplyAsksForTheStoredPasswordAndACancelKeepsEverything)
{
    // Storing a password is what makes Apply ask for one; in the tests without it the message
    // dialog comes straight away.
    GaugeDesk::SavePassword(QStringLiteral("open sesame"), QStringLiteral("cave"));
    Draw()->click();
    view->DrawLine({100, 100}, {300, 100});
    // Cancelling ends Apply at the password dialog, with no message after it. Unlike the refusal
    // for a zero, this one keeps the drawn line.
    EXPECT_EQ(QStringList{"EnterPasswordDialog"}, RunWithModals([&] { Apply()->click(); }, {PressCancel()}));
    EXPECT_EQ(1, Calibrations()->GetCalibrationCount());
    EXPECT_EQ(1, view->Graphics(CanvasShapes::CALIBRATION).size()) << "a refused check changes nothing";

    // The line left over from the cancelled attempt is used again, so nothing needs to be redrawn.
    // The password dialog must come before the message.
    EXPECT_EQ(QStringList({"EnterPasswordDialog", "HVAboutDlg"}),
              RunWithModals([&] { Apply()->click(); }, {EnterPassword("open sesame"), Answer(0)}));
    EXPECT_EQ(2, Calibrations()->GetCalibrationCount());
}

TEST_F(CalibrationPane, TheThreeMeasurementPanesWithAMeasuredLineForAPersonToLookAt)
{
    // The tool buttons share one object name, so the tooltip has to tell them apart.
    for (QPushButton* button : tools->findChildren<QPushButton*>("pushButtonGraph"))
        if (button->toolTip() == TypeName(CanvasShapes::LINE))
            button->click();
    view->DrawLine({100, 400}, {600, 450});
    Draw()->click();
    view->DrawLine({100, 300}, {500, 300});
    view->Paint();
    // The second picture is not attempted when the first cannot be written. The test is then
    // reported as skipped, not failed.
    if (!WriteScreenshot(host.get(), "measure_panes") || !WriteScreenshot(view->view.get(), "measure_view"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
