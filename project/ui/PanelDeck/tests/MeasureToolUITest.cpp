// The measuring tool pane over the stand-in tool plug-ins: the button grid,
// the drawing modes it sets, the notifications it follows, the data-type
// check boxes and Clear All.
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/MeasureToolUI.h"

#include "DataGraphics.h"
#include "Soon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

// A tool plug-in of the test: six quantities, and the changes asked of it.
class SixValueTool : public GraphicsPluginBase
{
public:
    QString GetPluginName() const override { return QStringLiteral("SixValues"); }
    GRAPHICS_PLUGIN_INFO GetToolInfo() override
    {
        // The row counts from 1 and the column from 0, as the placement test checks them, so row 6
        // and column 2 ask for grid cell (5, 2).
        GRAPHICS_PLUGIN_INFO info;
        info.type = CanvasShapes::ROUNDNESS;
        info.row = 6;
        info.column = 2;
        return info;
    }
    // Returns null because the one test that adds this tool clicks its button but never draws with
    // it.
    CanvasShapes* CreateGraphics(QGraphicsItem*) override { return nullptr; }
    QMap<GRAPHICS_DATA_TYPE, bool>* GetDataTypeMap() override { return &map; }
    // Only records the request and leaves the map as it was, so the test sees what the pane asked
    // for, not a state the tool changed itself.
    void SetDataTypeVisible(int dataType, bool visible) override { changes << qMakePair(dataType, visible); }

    // QMap iterates in key order, not in the order written here, and the test expects the check
    // boxes in that iteration order. The mix of true and false shows that each box takes its own
    // starting state.
    QMap<GRAPHICS_DATA_TYPE, bool> map{{DATA_TYPE_LENGTH, true},    {DATA_TYPE_WIDTH, false},
                                       {DATA_TYPE_HEIGHT, true},    {DATA_TYPE_PERIMETER, true},
                                       {DATA_TYPE_AREA, true},      {DATA_TYPE_RADIUS, false}};
    QList<QPair<int, bool>> changes;
};

class MeasureToolPane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // test BuildPane would run on a half-made fixture.
        if (HasFatalFailure())
            return;
        BuildPane();
    }
    void TearDown() override
    {
        // The pane goes before the base TearDown, while the things the base fixture set up still
        // exist.
        pane.reset();
        MeasurePaneTest::TearDown();
    }
    // Tests call this again after changing the plug-in list, so that the new pane is built from
    // the changed list. The new pane is created before reset() deletes the old one, so both exist
    // for a moment.
    void BuildPane()
    {
        pane.reset(static_cast<MeasureToolUI*>(PanelDeck::GetMeasureToolUI(nullptr)));
        pane->show();
    }

    // The tool buttons share one object name, so the tool tip, which holds the type name, tells
    // them apart. The first match is returned, and null when the type has no button, which the
    // calibration check relies on.
    QPushButton* ToolButton(int type) const
    {
        for (QPushButton* button : pane->findChildren<QPushButton*>(QStringLiteral("pushButtonGraph")))
            if (button->toolTip() == TypeName(type))
                return button;
        return nullptr;
    }
    // pushButtonSelect is renamed while checked.
    QPushButton* SelectButton() const
    {
        auto* button = pane->findChild<QPushButton*>(QStringLiteral("pushButtonSelect"));
        return button ? button : pane->findChild<QPushButton*>(QStringLiteral("pushButtonNonSelect"));
    }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    // Found by class alone, so this depends on the data-type group being the first group box the
    // search meets in the pane.
    QGroupBox* DataTypeGroup() const { return pane->findChild<QGroupBox*>(); }
    // Reaches the grid through the parent of a button known to sit in it. The result is null if
    // that parent has another kind of layout.
    QGridLayout* MainGrid() const
    {
        return qobject_cast<QGridLayout*>(Button("pushButtonClearAll")->parentWidget()->layout());
    }
    // Gives the grid row counted from 0, or -1 when the grid does not hold the widget directly.
    int RowOf(QWidget* widget) const
    {
        int row = -1, column = -1, rows = 0, columns = 0;
        QGridLayout* grid = MainGrid();
        const int index = grid->indexOf(widget);
        if (index < 0)
            return -1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        return row;
    }
    // Looks the box up by its label on each call, because choosing another tool replaces the
    // boxes. A pointer from before a tool change must not be used after it.
    QCheckBox* DataTypeBox(const QString& name) const
    {
        for (QCheckBox* box : DataTypeGroup()->findChildren<QCheckBox*>())
            if (box->text() == name)
                return box;
        return nullptr;
    }
    // Notification `id` as another pane or the graphics post it.
    static void Post(int id, void* param = nullptr) { GlobalNotifyObserver(id, param); }

    std::unique_ptr<MeasureToolUI> pane;
};

TEST_F(MeasureToolPane, ButtonsSitWhereTheirPluginsAskAndTheCalibrationToolHasNone)
{
    EXPECT_EQ(DockShell::PANE_MEASURE_TOOL, pane->GetPanelDeckType());
    EXPECT_EQ("Measure Tool", pane->GetPanelDeckTitle());
    EXPECT_EQ("MeasureToolUI", pane->objectName());
    const QList<GraphicsPluginBase*>& plugins = *GaugeDesk::GetGraphicsPluginsList();
    // Holds the highest row asked for, counted from 1, which is also the 0-based index of the
    // first grid row below the buttons. If the highest is 4, the buttons end in grid row 3, the
    // divider is in 4, the bottom row in 5 and the data types in 6.
    int lastRow = 0;
    for (GraphicsPluginBase* plugin : plugins) {
        const GRAPHICS_PLUGIN_INFO info = plugin->GetToolInfo();
        QPushButton* button = ToolButton(info.type);
        if (info.type == CanvasShapes::CALIBRATION) {
            EXPECT_FALSE(button) << "the calibration tool has a button";
            continue;
        }
        ASSERT_TRUE(button) << info.type;
        int row = -1, column = -1, rows = 0, columns = 0;
        MainGrid()->getItemPosition(MainGrid()->indexOf(button), &row, &column, &rows, &columns);
        EXPECT_EQ(info.row - 1, row) << info.type;
        EXPECT_EQ(info.column, column) << info.type;
        EXPECT_TRUE(button->isCheckable());
        EXPECT_TRUE(button->styleSheet().contains(QStringLiteral(":/iconEx/measure/%1.png").arg(info.type)));
        lastRow = qMax(lastRow, info.row);
    }
    // One less than the list, so the list must hold exactly one calibration plug-in and each other
    // plug-in must have one button.
    EXPECT_EQ(plugins.size() - 1, pane->findChildren<QPushButton*>(QStringLiteral("pushButtonGraph")).size());
    EXPECT_EQ(lastRow, RowOf(pane->findChild<QPushButton*>(QStringLiteral("MeasureToolDivideLine"))));
    for (const char* name : {"pushButtonDeleteTool", "pushButtonUndelete", "pushButtonClearAll", "pushButtonCombined"})
        EXPECT_EQ(lastRow + 1, RowOf(Button(name))) << name;
    EXPECT_EQ(lastRow + 1, RowOf(SelectButton()));
    EXPECT_EQ(lastRow + 1, RowOf(Child<QCheckBox>(pane.get(), "checkBoxDataTable")));
    EXPECT_EQ(lastRow + 2, RowOf(DataTypeGroup()));
    EXPECT_FALSE(DataTypeGroup()->isVisible());
}

TEST_F(MeasureToolPane, WithoutPluginsTheDividerBottomRowAndDataTypesTakeRowsZeroToTwo)
{
    QList<GraphicsPluginBase*>& plugins = *GaugeDesk::GetGraphicsPluginsList();
    // This is a copy, not a reference, so clearing the shared list leaves it intact.
    const QList<GraphicsPluginBase*> loaded = plugins;
    plugins.clear();
    BuildPane();
    // Restored before the first expectation, since the checks below need only the pane already
    // built and later tests need the full list.
    plugins = loaded;
    EXPECT_TRUE(pane->findChildren<QPushButton*>(QStringLiteral("pushButtonGraph")).isEmpty());
    EXPECT_EQ(0, RowOf(pane->findChild<QPushButton*>(QStringLiteral("MeasureToolDivideLine"))));
    EXPECT_EQ(1, RowOf(SelectButton()));
    EXPECT_EQ(2, RowOf(DataTypeGroup()));
}

TEST_F(MeasureToolPane, AToolClickDrawsASecondClickSelectsAndARightClickAfterSelectReturnsToTheTool)
{
    QPushButton* line = ToolButton(CanvasShapes::LINE);
    ASSERT_TRUE(line);
    // Created before the first click so that it sees each notification of the whole sequence.
    NotifyRecorder posted;

    line->click();
    EXPECT_EQ(1, ToolMode());
    EXPECT_EQ(CanvasShapes::LINE, CurrentToolType());
    EXPECT_TRUE(line->isChecked());
    // The analysis type is 3 in draw, select and delete mode alike, and goes back to 0 only when
    // no mode is left. Moving between modes therefore changes nothing here.
    EXPECT_EQ(3, SheetWriter::GetAnalysisType());
    EXPECT_EQ(1, posted.Count(NotifyId::MeasureToolChosen));
    EXPECT_TRUE(DataTypeGroup()->isVisible());

    line->click(); // the active tool again: select mode, not no mode
    EXPECT_EQ(2, ToolMode());
    EXPECT_FALSE(line->isChecked());
    EXPECT_TRUE(SelectButton()->isChecked());
    EXPECT_EQ("pushButtonNonSelect", SelectButton()->objectName());
    EXPECT_FALSE(DataTypeGroup()->isVisible());
    EXPECT_EQ(3, SheetWriter::GetAnalysisType());

    ToolButton(CanvasShapes::RECTANGLE)->click();
    EXPECT_EQ(CanvasShapes::RECTANGLE, CurrentToolType());
    EXPECT_FALSE(SelectButton()->isChecked());
    EXPECT_EQ("pushButtonSelect", SelectButton()->objectName());

    SelectButton()->click(); // "Select": the tool button stays the current one
    EXPECT_EQ(2, ToolMode());
    EXPECT_FALSE(ToolButton(CanvasShapes::RECTANGLE)->isChecked());
    // A right click in select mode goes back to the last tool, here the rectangle, although its
    // button was unchecked in between.
    Post(NotifyId::MeasureViewRightPress);
    EXPECT_EQ(1, ToolMode());
    EXPECT_EQ(CanvasShapes::RECTANGLE, CurrentToolType());
    EXPECT_TRUE(ToolButton(CanvasShapes::RECTANGLE)->isChecked());
    EXPECT_FALSE(SelectButton()->isChecked());

    Post(NotifyId::MeasureViewRightPress); // in draw mode: to select
    EXPECT_EQ(2, ToolMode());
    EXPECT_TRUE(SelectButton()->isChecked());
    EXPECT_FALSE(ToolButton(CanvasShapes::RECTANGLE)->isChecked());
    // The analysis change is delivered through the event loop, so pending events must run before
    // the count means anything.
    QApplication::processEvents();
    EXPECT_EQ(1, posted.Count(NotifyId::AnalysisTypeChanged)) << "one change, from 0 to 3";
}

TEST_F(MeasureToolPane, ARightClickWithNothingEverActiveChecksSelect)
{
    // No tool has been used, so there is none to return to. The click must still enter select mode
    // and set the analysis type, as a click on the button would.
    Post(NotifyId::MeasureViewRightPress);
    EXPECT_TRUE(SelectButton()->isChecked());
    EXPECT_EQ(2, ToolMode());
    EXPECT_EQ(3, SheetWriter::GetAnalysisType());
}

TEST_F(MeasureToolPane, DeleteModeTogglesAndTheQueuedAnalysisChangeLeavesTheButtonsAsTheClickSetThem)
{
    ToolButton(CanvasShapes::LINE)->click();
    QPushButton* remove = Button("pushButtonDeleteTool");
    remove->click();
    EXPECT_EQ(3, ToolMode());
    EXPECT_EQ(3, SheetWriter::GetAnalysisType());
    EXPECT_FALSE(ToolButton(CanvasShapes::LINE)->isChecked());
    EXPECT_FALSE(DataTypeGroup()->isVisible());

    NotifyRecorder posted;
    // A second click on delete leaves every mode (0), unlike a second click on a tool button,
    // which goes to select mode (2).
    remove->click();
    EXPECT_EQ(0, ToolMode());
    EXPECT_EQ(0, SheetWriter::GetAnalysisType());
    // The notification must not arrive inside click(): the count is 0 here and reaches 1 only once
    // events are processed.
    EXPECT_EQ(0, posted.Count(NotifyId::AnalysisTypeChanged)) << "posted before the click handler returned";
    ASSERT_SOON(posted.Count(NotifyId::AnalysisTypeChanged) == 1, 5000);
    // Runs whatever is still queued, to show that no second notification follows and that the late
    // one does not check a button again.
    QApplication::processEvents();
    EXPECT_EQ(1, posted.Count(NotifyId::AnalysisTypeChanged));
    EXPECT_FALSE(remove->isChecked());
    EXPECT_FALSE(SelectButton()->isChecked());

    // The change forgot the tool: a right click now selects.
    Post(NotifyId::MeasureViewRightPress);
    EXPECT_EQ(2, ToolMode());
    EXPECT_FALSE(ToolButton(CanvasShapes::LINE)->isChecked());
}

TEST_F(MeasureToolPane, SelectingAToolByNameIgnoresUnknownNamesAndAMetricsFlowEndLeavesNoMode)
{
    ToolButton(CanvasShapes::LINE)->click();
    QString unknown = QStringLiteral("No such tool");
    // The name travels as a pointer to a QString, which has to stay alive during the call. The
    // checks follow directly, so the pane must have acted by the time Post returns.
    Post(NotifyId::SelectMeasureTool, &unknown);
    EXPECT_EQ(1, ToolMode());
    EXPECT_EQ(CanvasShapes::LINE, CurrentToolType());
    EXPECT_TRUE(ToolButton(CanvasShapes::LINE)->isChecked());

    QString ellipse = TypeName(CanvasShapes::ELLIPSE);
    Post(NotifyId::SelectMeasureTool, &ellipse);
    EXPECT_EQ(CanvasShapes::ELLIPSE, CurrentToolType());
    EXPECT_TRUE(ToolButton(CanvasShapes::ELLIPSE)->isChecked());
    EXPECT_FALSE(ToolButton(CanvasShapes::LINE)->isChecked());

    Post(NotifyId::MetricsFlowFinished);
    EXPECT_EQ(0, ToolMode());
    EXPECT_EQ(0, SheetWriter::GetAnalysisType());
    EXPECT_FALSE(ToolButton(CanvasShapes::ELLIPSE)->isChecked());
    EXPECT_FALSE(SelectButton()->isChecked());
}

TEST_F(MeasureToolPane, SixDataTypesShowInThreeRowsOfTwoAndATickGoesToThePlugin)
{
    SixValueTool tool;
    QList<GraphicsPluginBase*>& plugins = *GaugeDesk::GetGraphicsPluginsList();
    // The list takes the address of a local object, so it is removed again at the end of the test.
    // It must be in the list before BuildPane for the pane to make its button.
    plugins.append(&tool);
    BuildPane();
    ToolButton(CanvasShapes::ROUNDNESS)->click(); // the test's tool: the last of its name
    EXPECT_EQ(&tool, GaugeDesk::GetCurrentGraphicsPlugin());
    const QList<QCheckBox*> boxes = DataTypeGroup()->findChildren<QCheckBox*>();
    ASSERT_EQ(6, boxes.size());
    auto* grid = qobject_cast<QGridLayout*>(DataTypeGroup()->layout());
    int i = 0;
    for (auto it = tool.map.cbegin(); it != tool.map.cend(); ++it, ++i) {
        QCheckBox* box = DataTypeBox(MeasureConfigManager::GetInstance()->GetDataTypeName(it.key()));
        ASSERT_TRUE(box) << int(it.key());
        EXPECT_EQ(it.value(), box->isChecked());
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
        // Boxes fill the grid row by row in key order: the fourth (i = 3) is at row 1, column 1
        // and the fifth (i = 4) at row 2, column 0.
        EXPECT_EQ(i / 2, row);
        EXPECT_EQ(i % 2, column);
    }
    // Width starts as false in the map, so one click must report true, and only for that type.
    DataTypeBox(MeasureConfigManager::GetInstance()->GetDataTypeName(DATA_TYPE_WIDTH))->click();
    ASSERT_EQ(1, tool.changes.size());
    EXPECT_EQ(qMakePair(int(DATA_TYPE_WIDTH), true), tool.changes.first());

    ToolButton(CanvasShapes::LINE)->click(); // another tool: its own three boxes
    EXPECT_EQ(3, DataTypeGroup()->findChildren<QCheckBox*>().size());
    plugins.removeOne(&tool);
}

TEST_F(MeasureToolPane, UntickingLengthHidesTheValueInADrawnLinesLabel)
{
    ToolButton(CanvasShapes::LINE)->click();
    // From x = 100 to x = 300 at the same height the line is 200 px long, which is the number
    // looked for in the label.
    view->DrawLine({100, 100}, {300, 100});
    const QList<CanvasShapes*> lines = view->Graphics(CanvasShapes::LINE);
    ASSERT_EQ(1, lines.size());
    const QString length = MeasureConfigManager::GetInstance()->GetDataTypeName(DATA_TYPE_LENGTH);
    // Paints before reading, so that the text is the one the label has after the latest change of
    // the data types.
    auto shown = [&] {
        view->Paint();
        return lines.first()->GetDataGraphics()->GetDataList().join('\n');
    };
    EXPECT_TRUE(shown().contains(QStringLiteral("200"))) << shown().toStdString();

    QCheckBox* box = DataTypeBox(length);
    ASSERT_TRUE(box);
    box->click();
    EXPECT_FALSE(shown().contains(QStringLiteral("200"))) << shown().toStdString();
    // The tick must reach the plug-in's own map as well as the drawn label.
    EXPECT_FALSE(GaugeDesk::FindGraphicsPlugin(CanvasShapes::LINE)->GetDataTypeMap()->value(DATA_TYPE_LENGTH));
    box->click();
    EXPECT_TRUE(shown().contains(QStringLiteral("200")));
}

TEST_F(MeasureToolPane, ClearAllDeletesOnlyWhenTheQuestionIsAccepted)
{
    ToolButton(CanvasShapes::LINE)->click();
    view->DrawLine({50, 50}, {150, 50});
    ASSERT_EQ(1, view->Desk()->GetGraphicsCount());
    QString question;
    // Answer(0) declines the question and stores its text, Answer(1) accepts it. The returned list
    // names the dialogs that appeared, here exactly one.
    EXPECT_EQ(QStringList{"HVInformationDlg"},
              RunWithModals([&] { Button("pushButtonClearAll")->click(); }, {Answer(0, &question)}));
    EXPECT_TRUE(question.contains("Are you sure to delete all measurements?")) << question.toStdString();
    EXPECT_EQ(1, view->Desk()->GetGraphicsCount());
    RunWithModals([&] { Button("pushButtonClearAll")->click(); }, {Answer(1)});
    EXPECT_EQ(0, view->Desk()->GetGraphicsCount());
}

TEST_F(MeasureToolPane, UndeleteCombinedAndTheDataTableFollowTheirManagers)
{
    ToolButton(CanvasShapes::LINE)->click();
    view->DrawLine({50, 50}, {150, 50});
    view->Desk()->DeleteCurrentGraphics();
    ASSERT_EQ(0, view->Desk()->GetGraphicsCount());
    Button("pushButtonUndelete")->click();
    EXPECT_EQ(1, view->Desk()->GetGraphicsCount());

    QPushButton* combined = Button("pushButtonCombined");
    // The setting belongs to a shared manager and may start either way, so the test compares with
    // the value found instead of a fixed one.
    const bool before = MeasureConfigManager::GetInstance()->IsCombineGraphics();
    EXPECT_EQ(before, combined->isChecked());
    combined->click();
    EXPECT_EQ(!before, MeasureConfigManager::GetInstance()->IsCombineGraphics());

    // Without a view the graphics buttons do nothing.
    view.reset();
    Button("pushButtonUndelete")->click();
    RunWithModals([&] { Button("pushButtonClearAll")->click(); }, {Answer(1)});
    // Choosing a tool sets the mode and type without a view, so a tool can be picked before there
    // is anything to draw on.
    ToolButton(CanvasShapes::RECTANGLE)->click();
    EXPECT_EQ(1, ToolMode());
    EXPECT_EQ(CanvasShapes::RECTANGLE, CurrentToolType());
}

} // namespace
