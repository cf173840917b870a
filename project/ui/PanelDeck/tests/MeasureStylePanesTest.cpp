// The cursor, grid, ruler and scale panes: every row edited through its
// editor stores its field with the pane's conversion and clamp, the pane
// shows the stored value, and the overlays of both measurement views follow.
#include "StylePaneFixture.h"

#include "CommonKit.h"
#include "CursorDrawPropertyManager.h"
#include "GridDrawPropertyManager.h"
#include "GridGraphics.h"
#include "PanelDeck.h"
#include "RulerDrawPropertyManager.h"
#include "RulerGraphics.h"
#include "ScaleGraphics.h"
#include "measure/CursorUI.h"
#include "measure/GridUI.h"
#include "measure/RulerUI.h"
#include "measure/ScaleUI.h"

#include <QSettings>
#include <algorithm>
#include <QSignalSpy>

namespace {

using Cursor = CursorDrawPropertyManager::CURSOR_DRAW_PROPERTY;
using Grid = GridDrawPropertyManager::GRID_DRAW_PROPERTY;
using Ruler = RulerDrawPropertyManager::RULER_DRAW_PROPERTY;

// These four helpers ask the manager again on each call and return its property, so a check after
// an edit compares with what is stored now and not with what the pane's widgets show.
Cursor StoredCursor() { return CursorDrawPropertyManager::GetInstance()->GetCursorDrawProperty(); }
Grid StoredGrid() { return GridDrawPropertyManager::GetInstance()->GetGridDrawProperty(); }
Ruler StoredRuler() { return RulerDrawPropertyManager::GetInstance()->GetRulerDrawProperty(); }
SCALE_DRAW_PROPERTY StoredScale() { return CalibrationManager::GetInstance()->GetScaleDrawProperty(); }

// The keys of calibration.ini under the scale-bar groups, with their values.
QMap<QString, QString> ScaleKeysOfCalibrationFile()
{
    // The settings object is built anew for each call, so two calls around an action can be
    // compared to see whether that action changed the file.
    QSettings file(CommonKit::GetConfigurePath("calibration"), QSettings::IniFormat);
    QMap<QString, QString> keys;
    // allKeys gives full paths such as "Scale1/Name", so the prefix picks out whole groups.
    // "Calibration/Precision" does not match, which lets the precision change without disturbing
    // the comparison.
    for (const QString& key : file.allKeys())
        if (key.startsWith(QLatin1String("Scale")))
            keys.insert(key, file.value(key).toString());
    return keys;
}

// Adds to the fixture one way to get a pane that is ready for edits. Tests about the state before
// the first refresh have to construct their panes directly instead.
class StylePanes : public StylePaneTest
{
protected:
    // A pane from its factory, shown and refreshed as the pane host does.
    template <typename Pane>
    std::unique_ptr<Pane> Make(QWidget* (*factory)(QWidget*))
    {
        // The factory gets no parent, so the unique_ptr is the only owner. The cast gives null if
        // the factory builds some other class, and the next line reports that.
        std::unique_ptr<Pane> pane(qobject_cast<Pane*>(factory(nullptr)));
        EXPECT_TRUE(pane);
        pane->show();
        // This first refresh is needed before any edit: until it has run, a pane shows values but
        // stores nothing, as EditsBeforeTheFirstRefreshChangeNothing checks.
        pane->UpdatePanelDeck();
        return pane;
    }
};

TEST_F(StylePanes, FactoriesBuildEachPaneWithItsTypeAndTitle)
{
    struct Case
    {
        QWidget* (*factory)(QWidget*);
        int type;
        const char* title;
    };
    const Case cases[] = {{&PanelDeck::GetCursorUI, DockShell::PANE_CURSOR, "Cursor"},
                          {&PanelDeck::GetGridUI, DockShell::PANE_GRID, "Grid"},
                          {&PanelDeck::GetRulerUI, DockShell::PANE_RULER, "Ruler"},
                          {&PanelDeck::GetScaleUI, DockShell::PANE_SCALE, "Scale"},
                          {&PanelDeck::GetDrawPropertyUI, DockShell::PANE_DRAW_PROPERTY, "Measure Tool"}};
    // The factories hand their panes to this widget, which deletes them as its children when the
    // test ends; nothing else here frees them.
    QWidget parent;
    for (const Case& c : cases) {
        auto* pane = qobject_cast<DockShell*>(c.factory(&parent));
        // Stops the test rather than going on, because the lines below dereference the pane.
        ASSERT_TRUE(pane) << c.title;
        EXPECT_EQ(&parent, pane->parentWidget());
        EXPECT_EQ(c.type, pane->GetPanelDeckType());
        EXPECT_EQ(c.title, pane->GetPanelDeckTitle());
        EXPECT_TRUE(pane->IsSupport());
    }
}

TEST_F(StylePanes, EditsBeforeTheFirstRefreshChangeNothing)
{
    // Rows of the grid pane are hidden while the grid is off. With the grid on, the missing
    // refresh is the only thing left that holds the edit back.
    MeasureConfigManager::GetInstance()->SetGridVisible(true);
    CursorUI cursor;
    GridUI grid;
    RulerUI ruler;
    ScaleUI scale;
    // Each chosen entry differs from the stored default, so a write that slipped through would
    // show. The scale bar, for example, would go from 5 to the code for entry "10", which is 6.
    Choose(&cursor, "CrossLength", "150");
    Choose(&grid, "LineWidth", "7");
    Choose(&ruler, "RulerHeight", "20");
    Choose(&scale, "ScaleWidth", "10");
    EXPECT_EQ(100, StoredCursor().crossLength);
    EXPECT_EQ(1, StoredGrid().lineWidth);
    EXPECT_EQ(1, StoredRuler().RulerHeight);
    EXPECT_EQ(5, StoredScale().ScaleWidth);
    // Values set by a refresh are not written back either.
    scale.UpdatePanelDeck();
    EXPECT_EQ(5, StoredScale().ScaleWidth);
    // The refresh also has to replace the "10" chosen earlier in the editor by the entry for the
    // stored value.
    EXPECT_EQ("5", Shown(&scale, "ScaleWidth"));
}

// For these rows the stored number is read from the entry's text, except for the style, which
// stores a code. The way back is checked too, by refreshing the pane from the stored value after
// each edit.
TEST_F(StylePanes, CursorRowsStoreTheNumbersTheirEntriesShow)
{
    auto pane = Make<CursorUI>(&PanelDeck::GetCursorUI);
    EXPECT_EQ("2", Shown(pane.get(), "Width"));
    EXPECT_EQ("100", Shown(pane.get(), "CrossLength"));
    EXPECT_EQ("20", Shown(pane.get(), "PickboxLength"));
    EXPECT_EQ(QStringList({"0", "10", "20", "30", "40"}), Entries(pane.get(), "PickboxLength"));

    struct Case
    {
        const char* key;
        const char* entry;
        // A pointer to member lets one loop check different int fields: `StoredCursor().*c.field`
        // reads the field that the row is meant to set.
        int Cursor::*field;
        int stored;
    };
    // "Dot Line" is stored as 1 here, while the grid pane stores 2 for an entry of the same name,
    // so the two style codes cannot be shared. Both 50 and 0 are first entries, which shows that a
    // choice of index 0 is stored like the others.
    const Case cases[] = {{"Width", "4", &Cursor::width, 4},
                          {"CrossStyle", "Dot Line", &Cursor::crossStyle, 1},
                          {"CrossLength", "150", &Cursor::crossLength, 150},
                          {"CrossLength", "50", &Cursor::crossLength, 50},
                          {"PickboxLength", "0", &Cursor::pickboxLength, 0},
                          {"PickboxLength", "40", &Cursor::pickboxLength, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.entry);
        Choose(pane.get(), c.key, c.entry);
        EXPECT_EQ(c.stored, StoredCursor().*c.field);
        // The refresh sets the editor from the manager, so the check that follows proves the
        // conversion from stored number to entry and not merely that the editor kept the choice.
        pane->UpdatePanelDeck();
        EXPECT_EQ(c.entry, Shown(pane.get(), c.key));
    }

    // A stored length that no entry shows: entry 0, the stored value kept.
    Cursor odd = StoredCursor();
    // 123 lies between the entries and matches none of them. The pane falls back to showing "50",
    // but must not store 50 while doing so, or a mere refresh would alter the user's setting.
    odd.crossLength = 123;
    CursorDrawPropertyManager::GetInstance()->SetCursorDrawProperty(odd);
    pane->UpdatePanelDeck();
    EXPECT_EQ("50", Shown(pane.get(), "CrossLength"));
    EXPECT_EQ(123, StoredCursor().crossLength);
}

// With a drawing tool active, the cursor of each viewport is a pixmap made from the cursor
// property. Edits and the Default button must replace it at once, without the tool being chosen
// again.
TEST_F(StylePanes, CursorEditsReachTheViewsWhileDrawing)
{
    auto pane = Make<CursorUI>(&PanelDeck::GetCursorUI);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
    GaugeDesk::SetGraphicsToolState(true);
    Choose(pane.get(), "CrossLength", "200");
    ChooseColour(pane.get(), "Color", QColor(10, 200, 30));
    EXPECT_EQ(QColor(10, 200, 30), StoredCursor().color);
    // Drawn from the stored property after both edits, so length and colour are compared together
    // in one image.
    const QImage expected = CursorDrawPropertyManager::DrawCursorImage(StoredCursor());
    for (GaugeDesk* desk : Desks()) {
        const QPixmap shown = desk->GetView()->viewport()->cursor().pixmap();
        // The pixmap is as wide and high as the cross length, here 200 by 200; after Default it is
        // 100 by 100.
        EXPECT_EQ(QSize(200, 200), shown.size());
        // QImage comparison depends on the pixel format as well, and a trip through QPixmap may
        // change that, so the image is brought to the expected format first.
        EXPECT_EQ(expected, shown.toImage().convertToFormat(expected.format()));
    }

    // Clicked while the tool is still on, so the reset has to reach the stored property, the rows
    // and the cursor already on the view.
    Child<QPushButton>(pane.get(), "pushButtonDefault")->click();
    EXPECT_EQ(2, StoredCursor().width);
    EXPECT_EQ(QColor(95, 95, 95), StoredCursor().color);
    EXPECT_EQ(100, StoredCursor().crossLength);
    EXPECT_EQ("2", Shown(pane.get(), "Width"));
    EXPECT_EQ("100", Shown(pane.get(), "CrossLength"));
    EXPECT_EQ(QSize(100, 100), view->view->viewport()->cursor().pixmap().size());
    // The tool state is set through the class and not for one desk, so it is switched off again
    // before the test ends.
    GaugeDesk::SetGraphicsToolState(false);
}

TEST_F(StylePanes, GridNumbersAreKeptTo2To500AndShownAtOnce)
{
    MeasureConfigManager::GetInstance()->SetGridVisible(true);
    auto pane = Make<GridUI>(&PanelDeck::GetGridUI);
    struct Case
    {
        const char* key;
        int typed;
        int stored;
    };
    // Each row gets a number below the range, one above it and one inside it: 1 becomes 2, 900
    // becomes 500 and 37 stays 37.
    const Case cases[] = {{"Row", 1, 2},          {"Row", 900, 500},          {"Row", 37, 37},
                          {"Column", 1, 2},       {"Column", 900, 500},       {"Column", 12, 12},
                          {"LineInterval", 1, 2}, {"LineInterval", 900, 500}, {"LineInterval", 250, 250}};
    Choose(pane.get(), "Type", "Line Interval"); // the interval row takes edits
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.typed));
        // Row and Column are edited in the line-number grid.
        Choose(pane.get(), "Type", QLatin1String(c.key) == "LineInterval" ? "Line Interval" : "Line Number");
        // No refresh follows this entry. The editor itself must show the clamped number, so that
        // it never disagrees with the stored one.
        EnterNumber(pane.get(), c.key, c.typed);
        const Grid stored = StoredGrid();
        const int value = QLatin1String(c.key) == "Row"      ? stored.Row
                          : QLatin1String(c.key) == "Column" ? stored.Column
                                                             : stored.Interval;
        EXPECT_EQ(c.stored, value);
        EXPECT_EQ(QString::number(c.stored), Shown(pane.get(), c.key)) << "shown at once";
    }
}

// Type decides which number rows take edits: code 0 uses Row and Column, code 1 uses LineInterval.
// The enabled state must follow both an edit in the pane and a refresh from the manager.
TEST_F(StylePanes, GridTypeSwitchesItsRowsAndWidthAndStyleStoreTheirCodes)
{
    MeasureConfigManager::GetInstance()->SetGridVisible(true);
    auto pane = Make<GridUI>(&PanelDeck::GetGridUI);
    // Looks the editor up on each call instead of keeping a pointer, so it reports the editor that
    // the row has at that moment.
    auto enabled = [&](const char* key) { return RowEditor<QSpinBox>(pane.get(), key)->isEnabled(); };
    EXPECT_TRUE(enabled("Row") && enabled("Column"));
    EXPECT_FALSE(enabled("LineInterval"));
    Choose(pane.get(), "Type", "Line Interval");
    EXPECT_EQ(1, StoredGrid().Type);
    // The "or" inside EXPECT_FALSE demands that both rows are disabled; one enabled row is enough
    // to fail.
    EXPECT_FALSE(enabled("Row") || enabled("Column"));
    EXPECT_TRUE(enabled("LineInterval"));
    Choose(pane.get(), "Type", "Line Number");
    EXPECT_EQ(0, StoredGrid().Type);
    EXPECT_TRUE(enabled("Row") && enabled("Column"));
    EXPECT_FALSE(enabled("LineInterval"));

    Choose(pane.get(), "LineWidth", "7");
    EXPECT_EQ(7, StoredGrid().lineWidth);
    Choose(pane.get(), "LineStyle", "Dot Line");
    EXPECT_EQ(2, StoredGrid().LineStyle);
    // The change now comes from the manager instead of an editor. Type 1 must select "Line
    // Interval" and also disable Row, which shows that the refresh applies the same switching as
    // an edit.
    Grid stored = StoredGrid();
    stored.lineWidth = 3;
    stored.Type = 1;
    GridDrawPropertyManager::GetInstance()->SetGridDrawProperty(stored);
    pane->UpdatePanelDeck();
    EXPECT_EQ("3", Shown(pane.get(), "LineWidth"));
    EXPECT_EQ("Line Interval", Shown(pane.get(), "Type"));
    EXPECT_FALSE(enabled("Row"));
}

// The colour of the pixel at `at` of the view, and the width of the run of
// that colour along the row through `at`.
struct Stroke
{
    QColor colour;
    int width = 0;
};
// Grabs the viewport as painted and walks left and right from `at` while the colour is exactly the
// same. If pixels 97 to 103 match around x = 100, the width is 103 - 97 + 1 = 7. The point must
// lie inside the image.
Stroke StrokeAt(QGraphicsView* view, QPoint at)
{
    const QImage image = view->viewport()->grab().toImage();
    const QRgb colour = image.pixel(at);
    int left = at.x();
    int right = at.x();
    // The bound is tested before the pixel is read, so a stroke that touches the image edge ends
    // the walk there instead of reading outside the row.
    while (left > 0 && image.pixel(left - 1, at.y()) == colour)
        --left;
    while (right + 1 < image.width() && image.pixel(right + 1, at.y()) == colour)
        ++right;
    // Building a QColor from a QRgb drops the alpha value, so the result is opaque and compares
    // equal to colours such as QColor(0, 0, 255).
    return {QColor(colour), right - left + 1};
}

// Checks the overlay in two ways: through the visibility of the grid items and through pixels
// grabbed from the views. The same sample point serves while the grid is blue, hidden and reset.
TEST_F(StylePanes, GridColourAndWidthShowOnEveryViewAndShowGridHidesThemAll)
{
    auto pane = Make<GridUI>(&PanelDeck::GetGridUI);
    auto* show = Child<QCheckBox>(pane.get(), "checkBoxShowGrid");
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(pane->GetPropertyBrowser()->isVisible()) << "only the check box while the grid is off";
    EXPECT_FALSE(Child<QWidget>(pane.get(), "widget")->isVisible());
    show->click();
    EXPECT_TRUE(MeasureConfigManager::GetInstance()->IsGridVisible());
    EXPECT_TRUE(pane->GetPropertyBrowser()->isVisible());
    EXPECT_TRUE(Child<QWidget>(pane.get(), "widget")->isVisible());
    for (GaugeDesk* desk : Desks())
        EXPECT_TRUE(desk->GetGridGraphics()->isVisible());

    ChooseColour(pane.get(), "LineColor", QColor(0, 0, 255));
    Choose(pane.get(), "LineWidth", "7");
    EXPECT_EQ(QColor(0, 0, 255), StoredGrid().LineColor);
    // The first vertical line of the 8 x 8 grid, between the first two
    // horizontal ones.
    const QVector<QLineF> lines = GridGraphics::GridLines(800, 600);
    // Zero means that no vertical line has been found yet, which is why lines at x = 0 are skipped
    // below; they also lie on the border of the view.
    double x = 0;
    QList<double> ys;
    for (const QLineF& line : lines) {
        // Equal x at both ends marks a vertical line. The test on x keeps the first one found, and
        // later vertical lines are ignored.
        if (line.x1() == line.x2() && line.x1() > 0 && x == 0)
            x = line.x1();
        if (line.y1() == line.y2() && line.y1() > 0)
            ys << line.y1();
    }
    // The order in which GridLines returns the lines is not relied on, so the two smallest heights
    // come first only after sorting.
    std::sort(ys.begin(), ys.end());
    // Both conditions must hold before the sample point is computed: without a vertical line x
    // would still be 0, and at(0) and at(1) need two entries.
    ASSERT_GT(x, 0);
    ASSERT_GE(ys.size(), 2);
    // Halfway between two horizontal lines, the run measured along the row crosses only the
    // vertical stroke. On a horizontal line it would spread across the view. With heights of 75
    // and 150, for example, the row is qRound(112.5) = 113. Line coordinates are used directly as
    // viewport pixels.
    const QPoint at(qRound(x), qRound((ys.at(0) + ys.at(1)) / 2));
    for (MeasureView* v : {view.get(), second.get()}) {
        const Stroke stroke = StrokeAt(v->view.get(), at);
        EXPECT_EQ(QColor(0, 0, 255), stroke.colour);
        // The chosen width is 7; one pixel of slack on either side allows for how the edges of the
        // stroke are painted.
        EXPECT_GE(stroke.width, 6);
        EXPECT_LE(stroke.width, 8);
    }

    show->click();
    EXPECT_FALSE(MeasureConfigManager::GetInstance()->IsGridVisible());
    for (GaugeDesk* desk : Desks())
        EXPECT_FALSE(desk->GetGridGraphics()->isVisible());
    // The check box must outlive the rest of the pane's content, as it is the control that brings
    // the grid back.
    EXPECT_TRUE(show->isVisible());
    EXPECT_FALSE(pane->GetPropertyBrowser()->isVisible());
    EXPECT_FALSE(Child<QWidget>(pane.get(), "widget")->isVisible());
    // Looks at the second view's pixels, so hiding has to take effect in the painted result and
    // not only in the flag.
    EXPECT_NE(QColor(0, 0, 255), StrokeAt(second->view.get(), at).colour);

    // Default: 8 x 8 lines in (255, 190, 0), one pixel wide.
    show->click();
    // Moves Type away from its default first, so that the reset has to bring back the code and the
    // shown entry. The colour and the width of 7 are still changed from above.
    Choose(pane.get(), "Type", "Line Interval");
    Child<QPushButton>(pane.get(), "pushButtonDefault")->click();
    const Grid stored = StoredGrid();
    EXPECT_EQ(0, stored.Type);
    EXPECT_EQ(8, stored.Row);
    EXPECT_EQ(8, stored.Column);
    EXPECT_EQ(1, stored.lineWidth);
    EXPECT_EQ(QColor(255, 190, 0), stored.LineColor);
    EXPECT_EQ("8", Shown(pane.get(), "Row"));
    EXPECT_EQ("Line Number", Shown(pane.get(), "Type"));
    // The sample point still lies on a line because the reset grid is 8 by 8 again. The stroke is
    // now one pixel wide, so the point has to hit it exactly.
    EXPECT_EQ(QColor(255, 190, 0), StrokeAt(view->view.get(), at).colour);
}

TEST_F(StylePanes, RulerRowsStoreTheirFieldsAndTheIntervalIsKeptTo2To200)
{
    MeasureConfigManager::GetInstance()->SetRulerVisible(true);
    auto pane = Make<RulerUI>(&PanelDeck::GetRulerUI);
    EXPECT_EQ("1", Shown(pane.get(), "RulerHeight")) << "a stored height of 1 selects entry 1";
    struct Case
    {
        int typed;
        int stored;
    };
    // The interval has a lower ceiling than the grid's numbers: 1 becomes 2, 300 becomes 200 and
    // 55 is stored unchanged. Each result must show in the editor without a refresh.
    for (const Case& c : {Case{1, 2}, Case{300, 200}, Case{55, 55}}) {
        SCOPED_TRACE(c.typed);
        EnterNumber(pane.get(), "Interval", c.typed);
        EXPECT_EQ(c.stored, StoredRuler().Interval);
        EXPECT_EQ(QString::number(c.stored), Shown(pane.get(), "Interval"));
    }
    Choose(pane.get(), "RulerHeight", "20");
    EXPECT_EQ(20, StoredRuler().RulerHeight);
    Choose(pane.get(), "RulerWidth", "3");
    EXPECT_EQ(3, StoredRuler().rulerWidth);
    // One click leaves the stored flag false, so the box has to start checked; the ruler has no
    // background by default.
    RowEditor<QCheckBox>(pane.get(), "NoBackground")->click();
    EXPECT_FALSE(StoredRuler().NoBackground);
    ChooseColour(pane.get(), "RulerColor", QColor(200, 0, 0));
    EXPECT_EQ(QColor(200, 0, 0), StoredRuler().RulerColor);
    ChooseFont(pane.get(), "RulerFont", QFont(QStringLiteral("DejaVu Serif"), 20));
    EXPECT_EQ(20, StoredRuler().Font.pointSize());

    // By now the interval is 55, the height 20 and the font size 20, so each value checked below
    // has really been changed back by the reset.
    Child<QPushButton>(pane.get(), "pushButtonDefault")->click();
    const Ruler stored = StoredRuler();
    EXPECT_EQ("Arial", stored.Font.family());
    EXPECT_EQ(16, stored.Font.pointSize());
    EXPECT_EQ(10, stored.Interval);
    EXPECT_EQ(1, stored.RulerHeight);
    EXPECT_EQ("10", Shown(pane.get(), "Interval"));
    EXPECT_EQ("1", Shown(pane.get(), "RulerHeight"));
}

// The ruler and scale panes obey the same rule, so one loop runs over both, and the table holds
// what differs: the box, the other widgets to hide, the stored flag and the overlay item.
TEST_F(StylePanes, ShowRulerAndShowScaleSwitchEveryViewAndLeaveOnlyTheCheckBox)
{
    auto ruler = Make<RulerUI>(&PanelDeck::GetRulerUI);
    auto scale = Make<ScaleUI>(&PanelDeck::GetScaleUI);
    struct Case
    {
        PropertyPane* pane;
        const char* box;
        QList<const char*> hidden; // shown only with the overlay
        std::function<bool()> stored;
        // The lambdas name QGraphicsItem* as their return type, so that both kinds of overlay
        // convert to the base class and fit the same field.
        std::function<QGraphicsItem*(GaugeDesk*)> item;
    };
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    const Case cases[] = {
        {ruler.get(), "checkBoxShowRuler", {"widget"}, [config] { return config->IsRulerVisible(); },
         [](GaugeDesk* d) -> QGraphicsItem* { return d->GetRulerGraphics(); }},
        {scale.get(), "checkBoxShowScale", {"pushButtonApplyAll", "pushButtonDefault"},
         [config] { return config->IsScaleVisible(); },
         [](GaugeDesk* d) -> QGraphicsItem* { return d->GetScaleGraphics(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = Child<QCheckBox>(c.pane, c.box);
        // Both overlays begin switched off, so the first click shows them and the second hides
        // them. Starting from a visible overlay would turn every expectation round.
        for (bool on : {true, false}) {
            box->click();
            EXPECT_EQ(on, c.stored());
            EXPECT_EQ(on, box->isChecked());
            for (GaugeDesk* desk : Desks())
                EXPECT_EQ(on, c.item(desk)->isVisible());
            EXPECT_EQ(on, c.pane->GetPropertyBrowser()->isVisible());
            for (const char* name : c.hidden)
                EXPECT_EQ(on, Child<QWidget>(c.pane, name)->isVisible()) << name;
            EXPECT_TRUE(box->isVisible());
        }
    }
}

TEST_F(StylePanes, ScaleLengthIsReadAsANumberKeptTo1To3000AndShownShortest)
{
    MeasureConfigManager::GetInstance()->SetScaleVisible(true);
    auto pane = Make<ScaleUI>(&PanelDeck::GetScaleUI);
    // The length row takes edits only in manual mode, so this choice has to come before anything
    // is typed.
    Choose(pane.get(), "Type", "Manual");
    ASSERT_EQ(1, StoredScale().Type);
    EXPECT_TRUE(RowEditor<QLineEdit>(pane.get(), "Length")->isEnabled());
    EXPECT_EQ("100", Shown(pane.get(), "Length"));
    struct Case
    {
        const char* typed;
        double stored;
        const char* shown;
    };
    // Text that is not a number ends at the lower bound, and so does "1,5", since the comma is not
    // taken as a decimal point. Blanks around a number are ignored and exponents are read: "0.1e4"
    // is 1000 and shows as "1000". NaN needs care because comparisons with it are false, yet it
    // must be stored as 1; infinity is cut to 3000.
    const Case cases[] = {{"0.2", 1.0, "1"},       {"5000", 3000.0, "3000"}, {"abc", 1.0, "1"},
                          {"12.5", 12.5, "12.5"}, {" 250 ", 250.0, "250"},  {"0.1e4", 1000.0, "1000"},
                          {"nan", 1.0, "1"},       {"inf", 3000.0, "3000"}, {"", 1.0, "1"},
                          {"1,5", 1.0, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(pane.get(), "Length", c.typed, true);
        EXPECT_DOUBLE_EQ(c.stored, StoredScale().Length);
        EXPECT_EQ(c.shown, Shown(pane.get(), "Length")) << "shown at once";
    }
    // The text is taken on Enter, not on every key.
    Type(pane.get(), "Length", "7", false);
    // Still the 1 left by the last table row, although the editor already holds "7".
    EXPECT_DOUBLE_EQ(1.0, StoredScale().Length);
    QTest::keyClick(RowEditor<QLineEdit>(pane.get(), "Length"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(7.0, StoredScale().Length);
    // In doubles 0.1 + 0.2 is not the number nearest to 0.3. A shorter text such as "0.3" would
    // read back as a different value, so all 17 digits are needed here.
    EXPECT_EQ("0.30000000000000004", ScaleUI::LengthText(0.1 + 0.2)) << "reads back equal";
}

// Align stores an index, and the orientation only changes the names given to it: 2 is "Right" when
// horizontal and "Bottom" when vertical. The length row likewise has two sources, the view's bar
// in automatic mode and the stored number in manual mode.
TEST_F(StylePanes, ScaleAlignFollowsTheOrientationAndAutoShowsTheViewsLength)
{
    MeasureConfigManager::GetInstance()->SetScaleVisible(true);
    auto pane = Make<ScaleUI>(&PanelDeck::GetScaleUI);
    EXPECT_EQ(QStringList({"Left", "Center", "Right"}), Entries(pane.get(), "Align"));
    Choose(pane.get(), "Align", "Right");
    EXPECT_EQ(2, StoredScale().TextAlign);
    Choose(pane.get(), "Orientation", "Vertical");
    EXPECT_EQ(1, StoredScale().Orientation);
    EXPECT_EQ(QStringList({"Top", "Center", "Bottom"}), Entries(pane.get(), "Align"));
    EXPECT_EQ("Bottom", Shown(pane.get(), "Align")) << "the index is kept";
    EXPECT_EQ(2, StoredScale().TextAlign);
    Choose(pane.get(), "Align", "Top");
    EXPECT_EQ(0, StoredScale().TextAlign);
    // Index 0, chosen as "Top", now reads "Left", so the index is kept in this direction too.
    Choose(pane.get(), "Orientation", "Horizontal");
    EXPECT_EQ("Left", Shown(pane.get(), "Align"));

    // Automatic: the length the current view's bar has chosen, not editable.
    EXPECT_EQ(0, StoredScale().Type);
    const double automatic = view->Desk()->GetAutoScaleLength();
    EXPECT_EQ(ScaleUI::LengthText(automatic), Shown(pane.get(), "Length"));
    EXPECT_FALSE(RowEditor<QLineEdit>(pane.get(), "Length")->isEnabled());
    Choose(pane.get(), "Type", "Manual");
    // Showing the automatic length must not have overwritten the stored 100, or it would be lost
    // on the return to manual mode.
    EXPECT_EQ("100", Shown(pane.get(), "Length")) << "the stored length";
    EXPECT_TRUE(RowEditor<QLineEdit>(pane.get(), "Length")->isEnabled());
    Choose(pane.get(), "Type", "Auto");
    // Without a current view the stored length stays.
    Coordinator::GetInstance()->sheetWriter = nullptr;
    // Type is automatic here, but there is no view to ask for a length, so the refresh has to cope
    // with the null pointer and fall back to the stored 100.
    pane->UpdatePanelDeck();
    EXPECT_EQ("100", Shown(pane.get(), "Length"));
    // The coordinator is shared by the whole program, so its pointer to the current view is put
    // back before the test ends.
    Coordinator::GetInstance()->sheetWriter = view->writer.get();
}

TEST_F(StylePanes, ScaleWidthsNameAndColoursStoreTheirFieldsAndPrecisionOnlyTheDecimals)
{
    MeasureConfigManager::GetInstance()->SetScaleVisible(true);
    auto pane = Make<ScaleUI>(&PanelDeck::GetScaleUI);
    EXPECT_EQ("5", Shown(pane.get(), "ScaleWidth"));
    Choose(pane.get(), "ScaleWidth", "10");
    // The scale width is stored as a code, not as the number shown: entries "5", "10" and "15"
    // stand for 5, 6 and 7. Only the first one happens to equal its code, so checking "5" alone
    // would not reveal a missing conversion.
    EXPECT_EQ(6, StoredScale().ScaleWidth);
    pane->UpdatePanelDeck();
    EXPECT_EQ("10", Shown(pane.get(), "ScaleWidth"));
    SCALE_DRAW_PROPERTY stored = StoredScale();
    // Code 7 is set through the manager to check the way back: after the refresh the row must read
    // "15".
    stored.ScaleWidth = 7;
    CalibrationManager::GetInstance()->EditScaleDrawProperty(stored);
    pane->UpdatePanelDeck();
    EXPECT_EQ("15", Shown(pane.get(), "ScaleWidth"));
    // Unlike the scale width, the border width is stored as the number shown.
    Choose(pane.get(), "BorderWidth", "4");
    EXPECT_EQ(4, StoredScale().BorderWidth);
    // The name is stored as it is typed, without Enter, whereas the Length row waits for Enter.
    Type(pane.get(), "Name", "Bar", false);
    EXPECT_EQ("Bar", StoredScale().Name);
    ChooseColour(pane.get(), "ScaleColor", QColor(1, 2, 3));
    EXPECT_EQ(QColor(1, 2, 3), StoredScale().ScaleColor);
    ChooseColour(pane.get(), "BackgroundColor", QColor(4, 5, 6));
    EXPECT_EQ(QColor(4, 5, 6), StoredScale().BackgroundColor);
    RowEditor<QCheckBox>(pane.get(), "NoBackground")->click();
    EXPECT_FALSE(StoredScale().NoBackground);

    // A mark in the file's scale-bar keys survives a precision change: the
    // style is not written then.
    const QString path = CommonKit::GetConfigurePath("calibration");
    {
        // The inner block matters: QSettings writes pending changes when it is destroyed, so the
        // mark is in the file before the keys are read below.
        QSettings file(path, QSettings::IniFormat);
        // "Mark" is only in the file, while the manager still holds "Bar". Any write of the style
        // would put "Bar" back and so give itself away.
        file.setValue("Scale1/Name", "Mark");
    }
    const QMap<QString, QString> before = ScaleKeysOfCalibrationFile();
    // If the mark were missing, the later comparison could pass without proving anything, so the
    // test stops here.
    ASSERT_EQ("Mark", before.value("Scale1/Name"));
    // Created after the earlier edits, so it counts only signals caused by the precision change,
    // of which there must be exactly one.
    QSignalSpy precision(CalibrationManager::GetInstance(), &CalibrationManager::signalPrecisionChanged);
    Choose(pane.get(), "Precision", "4");
    EXPECT_EQ(4, CalibrationManager::GetInstance()->GetPrecision());
    EXPECT_EQ(1, precision.count());
    EXPECT_EQ(before, ScaleKeysOfCalibrationFile());
    // The precision itself has to reach the file; otherwise the unchanged scale keys could simply
    // mean that nothing was saved.
    EXPECT_EQ(4, QSettings(path, QSettings::IniFormat).value("Calibration/Precision").toInt());
    // The pane keeps showing the manager's name, so the precision change did not load the mark
    // from the file either.
    EXPECT_EQ("Bar", Shown(pane.get(), "Name"));

    // Default: Arial 28, width code 5, precision 3.
    Child<QPushButton>(pane.get(), "pushButtonDefault")->click();
    const SCALE_DRAW_PROPERTY reset = StoredScale();
    EXPECT_EQ("Arial", reset.TextFont.family());
    EXPECT_EQ(28, reset.TextFont.pointSize());
    EXPECT_EQ(5, reset.ScaleWidth);
    EXPECT_EQ(1, reset.BorderWidth);
    EXPECT_EQ(QColor(255, 190, 0), reset.ScaleColor);
    // Default also resets the precision, although that is kept by the manager separately from the
    // scale style.
    EXPECT_EQ(3, CalibrationManager::GetInstance()->GetPrecision());
    EXPECT_EQ("5", Shown(pane.get(), "ScaleWidth"));
    EXPECT_EQ("3", Shown(pane.get(), "Precision"));
    EXPECT_EQ("", Shown(pane.get(), "Name"));
}

TEST_F(StylePanes, ApplyToAllGivesEveryCalibrationTheStyleAndThePaneFollowsTheCurrentOne)
{
    MeasureConfigManager::GetInstance()->SetScaleVisible(true);
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    calibrations->AddCalibration(
        calibrations->CreateCalibration("Objective", 100, 400, "μm", 0.25, "800x600", "10X"));
    ASSERT_EQ(2, calibrations->GetCalibrationCount());
    // The index is read instead of assumed. With two calibrations the indices are 0 and 1, so 1 -
    // objective gives the other one whichever is current.
    const int objective = calibrations->GetCurrentCalibrationIndex();
    const int other = 1 - objective;
    auto pane = Make<ScaleUI>(&PanelDeck::GetScaleUI);

    // Entry "15" is stored as code 7 for the current calibration only; the other one still has 5.
    Choose(pane.get(), "ScaleWidth", "15");
    Choose(pane.get(), "Orientation", "Vertical");
    ChooseFont(pane.get(), "TextFont", QFont(QStringLiteral("DejaVu Sans"), 12));
    // Without Apply to All the other calibration keeps its own style.
    view->Desk()->SetCurrentCalibration(other);
    // No refresh is called here: switching the calibration on the desk must be enough to make the
    // pane follow.
    EXPECT_EQ("5", Shown(pane.get(), "ScaleWidth")) << "refreshed on notification 10";
    EXPECT_EQ("Horizontal", Shown(pane.get(), "Orientation"));
    view->Desk()->SetCurrentCalibration(objective);
    EXPECT_EQ("15", Shown(pane.get(), "ScaleWidth"));

    // Pressed while the edited calibration is current, because its style is the one to be copied.
    // Switching to the other first would spread the untouched style.
    Child<QPushButton>(pane.get(), "pushButtonApplyAll")->click();
    view->Desk()->SetCurrentCalibration(other);
    EXPECT_EQ(other, calibrations->GetCurrentCalibrationIndex());
    EXPECT_EQ("15", Shown(pane.get(), "ScaleWidth"));
    EXPECT_EQ("Vertical", Shown(pane.get(), "Orientation"));
    EXPECT_EQ(7, StoredScale().ScaleWidth);
    EXPECT_EQ(12, StoredScale().TextFont.pointSize());
    // The vertical names must appear even though the orientation came with the switch of
    // calibration and not from an edit in this pane.
    EXPECT_EQ(QStringList({"Top", "Center", "Bottom"}), Entries(pane.get(), "Align"));
}

TEST_F(StylePanes, Notification17RefreshesAllTheseAnd10OnlyTheScalePane)
{
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    config->SetGridVisible(true);
    config->SetRulerVisible(true);
    config->SetScaleVisible(true);
    auto cursor = Make<CursorUI>(&PanelDeck::GetCursorUI);
    auto grid = Make<GridUI>(&PanelDeck::GetGridUI);
    auto ruler = Make<RulerUI>(&PanelDeck::GetRulerUI);
    auto scale = Make<ScaleUI>(&PanelDeck::GetScaleUI);
    // The managers change behind the panes' backs.
    auto changeAll = [](int n) {
        Cursor c = StoredCursor();
        // Both lengths are entries of the row. A computed value such as 151 would match none and
        // show as "50", hiding whether the pane had refreshed.
        c.crossLength = n == 0 ? 150 : 200;
        CursorDrawPropertyManager::GetInstance()->SetCursorDrawProperty(c);
        Grid g = StoredGrid();
        g.Row = 10 + n;
        GridDrawPropertyManager::GetInstance()->SetGridDrawProperty(g);
        Ruler r = StoredRuler();
        r.Interval = 20 + n;
        RulerDrawPropertyManager::GetInstance()->SetRulerDrawProperty(r);
        SCALE_DRAW_PROPERTY s = StoredScale();
        s.Name = QString("Bar%1").arg(n);
        CalibrationManager::GetInstance()->EditScaleDrawProperty(s);
    };
    // Reads one row from each pane in a fixed order (cursor, grid, ruler, scale), so a single list
    // comparison tells which panes have refreshed.
    auto shown = [&] {
        return QStringList{Shown(cursor.get(), "CrossLength"), Shown(grid.get(), "Row"),
                           Shown(ruler.get(), "Interval"), Shown(scale.get(), "Name")};
    };
    changeAll(0);
    GlobalNotifyObserver(NotifyId::DrawPropertyChanged, nullptr); // not theirs
    // The managers already hold 150, 10, 20 and "Bar0", but the panes still show the defaults, so
    // they do not poll and do not react to this notification.
    EXPECT_EQ(QStringList({"100", "8", "10", ""}), shown());
    GlobalNotifyObserver(NotifyId::DrawPropertiesReloaded, nullptr);
    EXPECT_EQ(QStringList({"150", "10", "20", "Bar0"}), shown());
    // Sets 200, 11, 21 and "Bar1". After the next notification only the last of these may appear,
    // while the other three panes keep the values of the first round.
    changeAll(1);
    GlobalNotifyObserver(NotifyId::CurrentCalibrationChanged, nullptr);
    EXPECT_EQ(QStringList({"150", "10", "20", "Bar1"}), shown());
    // The image views report a new scale factor.
    SCALE_DRAW_PROPERTY s = StoredScale();
    s.Name = "Resized";
    CalibrationManager::GetInstance()->EditScaleDrawProperty(s);
    // A third way to refresh the scale pane, by a signal of the configuration manager and without
    // a global notification. The pane must have updated by the time the emit returns.
    emit config->signalUpdateScaleUI();
    EXPECT_EQ("Resized", Shown(scale.get(), "Name"));
}

} // namespace
