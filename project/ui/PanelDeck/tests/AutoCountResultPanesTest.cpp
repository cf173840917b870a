// The counting result panes on a counted picture: the property pane writes
// the drawing style, the statistics and object tables follow the counting
// manager through precision, filter, delete, highlight and calibration
// changes; the five factories and the screenshot of the panes after a count.
#include "CountingPaneFixture.h"

#include "CalibrationManager.h"
#include "DockShell.h"
#include "PanelDeck.h"
#include "SignalHub.h"
#include "image/AutoCountPropertyUI.h"
#include "image/AutoCountStatisticsUI.h"
#include "image/AutoCountTableUI.h"
#include "image/ClassCountTableUI.h"
#include "image/ClassCountUI.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGraphicsPolygonItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// One text for each of the four enabled features.
QStringList Repeated(const QString& text)
{
    // Whole columns are compared with this list, so a check against it also fails when the table
    // has more or fewer than four rows.
    return QStringList{text, text, text, text};
}

// The three counting panes, refreshed once as the pane host does.
struct ResultPanes
{
    // The casts give the braced list one element type; three unrelated pointer types would not
    // deduce. After this one refresh the panes get no further call from here, so later changes
    // must reach them through the signals and notifications they follow.
    ResultPanes()
    {
        for (DockShell* pane : {static_cast<DockShell*>(&property), static_cast<DockShell*>(&statistics),
                                static_cast<DockShell*>(&objects)})
            pane->UpdatePanelDeck();
    }
    // Both tables carry the object name "tableWidget", so each lookup has to start at its own
    // pane.
    QTableWidget* StatisticsTable() { return Child<QTableWidget>(&statistics, "tableWidget"); }
    QTableWidget* ObjectTable() { return Child<QTableWidget>(&objects, "tableWidget"); }
    // The editor of property row `row` (Font, Font Color, Target Color,
    // Contour Width, Precision), reached through the browser's tree.
    QWidget* Editor(int row)
    {
        // Column 0 of the tree holds the label and column 1 the editor widget. itemWidget gives
        // null where no widget is set, which is why tests that cast the result assert it first.
        QTreeWidget* tree = property.GetPropertyBrowser()->treeWidget();
        return tree->itemWidget(tree->topLevelItem(row), 1);
    }
    // The key is the property's internal one, written without a space ("ContourWidth"), while the
    // tree shows the label "Contour Width".
    QString ShownValue(const char* key) { return property.GetProperty(key)->valueText(); }

    AutoCountPropertyUI property;
    AutoCountStatisticsUI statistics;
    AutoCountTableUI objects;
};

// Runs `action`; a popup menu that opens meanwhile gets `answer` (and is
// closed). Returns whether one opened.
bool RunWithPopup(const std::function<void()>& action, const std::function<void(QMenu*)>& answer)
{
    // A menu run with exec blocks `action` in a nested event loop, so the answer has to come from
    // inside that loop. The zero-interval timer fires there as soon as the loop is idle. If
    // `action` returns without running an event loop, the timer never fires and the result is
    // false.
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || opened)
            return;
        // Set before `answer` runs, because an answer that spins the event loop lets the timer
        // fire again and would otherwise be called a second time.
        opened = true;
        answer(menu);
        // Closing the menu ends its exec loop, which lets `action` return even when the answer
        // chose nothing.
        menu->close();
    });
    poll.start(0);
    action();
    poll.stop();
    return opened;
}

// A right press on the table's viewport at `at`, then its context-menu request.
void RightClick(QTableWidget* table, QPoint at)
{
    // The press comes before the request because it makes the cell under the pointer current, and
    // the menu's Delete works on the current row. QTest's widget-level clicks deliver mouse events
    // only, so the context-menu event is sent separately.
    QTest::mousePress(table->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &request);
}

using AutoCountResultPanes = CountingPaneTest;

TEST_F(AutoCountResultPanes, PrecisionRefillsTheTablesWhileContourWidthOnlyRestylesTheObjects)
{
    // The panes exist before the count, so their tables can only be filled by following the
    // counting manager, not by the first refresh.
    ResultPanes panes;
    Count();
    QTableWidget* statistics = panes.StatisticsTable();
    QTableWidget* objects = panes.ObjectTable();
    ASSERT_EQ(4, objects->rowCount());
    EXPECT_EQ(QStringList({"Area_pixel²", "Roundness", "Long Axis_pixel", "Short Axis_pixel"}),
              HeaderTexts(objects));
    EXPECT_EQ(QStringList({"Function", "Mean", "Standard Deviation", "Minimum", "Maximum", "Range", "Sum",
                           "Count Number"}),
              HeaderTexts(statistics));
    EXPECT_EQ(QStringList({"Area_pixel²", "Roundness", "Long Axis_pixel", "Short Axis_pixel"}),
              ColumnTexts(statistics, 0));
    // Column 7 is "Count Number". It is printed with the chosen precision like the other
    // statistics, so four objects read "4.000" and, with one decimal, "4.0".
    EXPECT_EQ(Repeated("4.000"), ColumnTexts(statistics, 7));
    EXPECT_TRUE(AllNumbersHaveDecimals(objects, 3));
    EXPECT_TRUE(AllNumbersHaveDecimals(statistics, 3, 1));
    EXPECT_EQ("3", panes.ShownValue("Precision"));

    // The data-type page refills on the same signal as the two tables.
    QSignalSpy precisionChanged(tally, &ObjectTally::signalPrecisionChanged);
    // Row 4 is Precision, the last of the five property rows counted from 0.
    auto* precision = qobject_cast<QComboBox*>(panes.Editor(4));
    ASSERT_TRUE(precision);
    // The stored precision is 3 here, so index 1 is a real change and the combo box emits its
    // signal; selecting the current index again would emit nothing.
    precision->setCurrentIndex(1);
    EXPECT_EQ(1, precisionChanged.count());
    EXPECT_EQ(1, tally->GetTargetDrawProperty().precision);
    EXPECT_TRUE(AllNumbersHaveDecimals(objects, 1));
    EXPECT_TRUE(AllNumbersHaveDecimals(statistics, 1, 1));
    EXPECT_EQ(Repeated("4.0"), ColumnTexts(statistics, 7));

    // A contour width refills nothing: marks in both tables stay.
    objects->item(0, 0)->setText("mark");
    statistics->item(0, 1)->setText("mark");
    auto* width = qobject_cast<QComboBox*>(panes.Editor(3));
    ASSERT_TRUE(width);
    // The width entries start at 1, so the stored width is the index plus one: index 3 stores 4,
    // and the second entry, index 1, reads "2".
    width->setCurrentIndex(3);
    // The spy still holds the one signal from the precision edit above; a second one would mean
    // the width edit asked for a refill.
    EXPECT_EQ(1, precisionChanged.count());
    EXPECT_EQ("mark", objects->item(0, 0)->text());
    EXPECT_EQ("mark", statistics->item(0, 1)->text());
    EXPECT_EQ(4, tally->GetTargetDrawProperty().contourWidth);
    for (QGraphicsPolygonItem* item : tally->GetTargetItemList())
        EXPECT_EQ(4, item->pen().width());
}

TEST_F(AutoCountResultPanes, DefaultRestoresAndRestylesAndARefreshWritesNothingBack)
{
    // Before the first refresh the width row shows its second entry, and
    // building the pane wrote nothing.
    {
        // The inner block destroys this pane before the count, so it takes no part in what
        // follows. Its row reads "2" while the stored width is 1: had building it written its
        // values back, the stored width would now be 2.
        AutoCountPropertyUI fresh;
        EXPECT_EQ("2", fresh.GetProperty("ContourWidth")->valueText());
        EXPECT_EQ(1, tally->GetTargetDrawProperty().contourWidth);
    }
    Count();
    // Each value set below differs from the defaults checked after the button press, so neither a
    // refresh that shows defaults nor a Default that changes nothing can pass.
    TARGET_DRAW_PROPERTY odd = tally->GetTargetDrawProperty();
    odd.font = QFont(QStringLiteral("Courier"), 14);
    odd.fontColor = QColor(1, 2, 3);
    odd.targetColor = QColor(200, 0, 0);
    odd.contourWidth = 5;
    odd.precision = 6;
    tally->SetTargetDrawProperty(odd);

    // Built after the style was stored, so the rows can show 5 and 6 only if the refresh read them
    // from the counting manager.
    ResultPanes panes;
    EXPECT_EQ("5", panes.ShownValue("ContourWidth"));
    EXPECT_EQ("6", panes.ShownValue("Precision"));
    EXPECT_EQ(QColor(200, 0, 0), panes.property.GetProperty("TargetColor")->value().value<QColor>());
    // Filling the browser changes property values just as a user's edit does. If the refresh let
    // those changes through, rows not yet filled could overwrite the stored style.
    const TARGET_DRAW_PROPERTY after = tally->GetTargetDrawProperty();
    EXPECT_EQ(odd.font.family(), after.font.family()) << "the refresh wrote back";
    EXPECT_EQ(odd.fontColor, after.fontColor);
    EXPECT_EQ(odd.precision, after.precision);

    QTest::mouseClick(Child<QPushButton>(&panes.property, "pushButtonDefault"), Qt::LeftButton);
    EXPECT_EQ("Arial", panes.property.GetProperty("Font")->value().value<QFont>().family());
    EXPECT_EQ(QColor(0, 255, 0, 255), panes.property.GetProperty("FontColor")->value().value<QColor>());
    EXPECT_EQ(QColor(0, 0, 255, 255), panes.property.GetProperty("TargetColor")->value().value<QColor>());
    EXPECT_EQ("1", panes.ShownValue("ContourWidth"));
    EXPECT_EQ("3", panes.ShownValue("Precision"));
    // Guards the first() calls below, which must not run on an empty list.
    ASSERT_FALSE(tally->GetTargetItemList().isEmpty());
    EXPECT_EQ(QColor(0, 0, 255), tally->GetTargetItemList().first()->pen().color());
    EXPECT_EQ(1, tally->GetTargetItemList().first()->pen().width());
    EXPECT_EQ(QColor(0, 255, 0), tally->GetTargetTextList().first()->defaultTextColor());
    // The table was filled with six decimals, so three prove that Default also refilled it.
    EXPECT_TRUE(AllNumbersHaveDecimals(panes.ObjectTable(), 3));
}

TEST_F(AutoCountResultPanes, FontAndColourRowsShowAsOneRowAndTheirEditsAreStored)
{
    ResultPanes panes;
    QTreeWidget* tree = panes.property.GetPropertyBrowser()->treeWidget();
    ASSERT_EQ(5, tree->topLevelItemCount());
    QStringList labels;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        labels << tree->topLevelItem(row)->text(0);
        // The property browser library splits fonts and colours into sub-properties, which a tree
        // browser lists as child rows; here they must not appear.
        EXPECT_EQ(0, tree->topLevelItem(row)->childCount()) << labels.last().toStdString();
    }
    EXPECT_EQ(QStringList({"Font", "Font Color", "Target Color", "Contour Width", "Precision"}), labels);

    auto* fontColor = panes.Editor(1)->findChild<QToolButton*>();
    ASSERT_TRUE(fontColor);
    // Installed before the click, because the click opens a modal dialog and does not return until
    // that dialog is closed.
    WithNextModalDialog([](QDialog* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        ASSERT_TRUE(colours);
        colours->setCurrentColor(QColor(12, 34, 56));
        colours->accept();
    });
    fontColor->click();
    EXPECT_EQ(QColor(12, 34, 56), tally->GetTargetDrawProperty().fontColor);
}

TEST_F(AutoCountResultPanes, ATableClickHighlightsTheObjectAndAViewPressSelectsItsRow)
{
    ResultPanes panes;
    Count();
    QTableWidget* objects = panes.ObjectTable();
    // Item rectangles and mouse positions need a laid-out, visible table, large enough for row 2
    // to lie inside the viewport.
    objects->resize(600, 300);
    objects->show();
    QTest::mouseClick(objects->viewport(), Qt::LeftButton, {},
                      objects->visualItemRect(objects->item(2, 1)).center());
    // The highlight index equals the table row, so a click in any column of row 2, here column 1,
    // must give 2.
    EXPECT_EQ(2, tally->GetHighlightIndex());
    EXPECT_EQ(QColor(255, 190, 0), tally->GetTargetItemList().at(2)->brush().color());
    ASSERT_TRUE(tally->GetHighlightItem()) << "the object is highlighted on the main view too";
    EXPECT_EQ(&originScene, tally->GetHighlightItem()->scene());

    for (const auto& disc : Discs()) {
        // The table's order need not be that of the discs, so the expected row is looked up from
        // the disc's centre.
        const int object = ObjectAt(disc.centre);
        // A little off the centre: a press anywhere inside the disc has to find it, not only one
        // on its exact middle.
        PressOnView(disc.centre.x + 2, disc.centre.y - 1);
        const QModelIndexList selected = objects->selectionModel()->selectedRows();
        // selectedRows lists only rows selected across all columns, so this also checks that the
        // whole row is selected and the previous disc's row is not.
        ASSERT_EQ(1, selected.size());
        EXPECT_EQ(object, selected.first().row());
        EXPECT_EQ(object, tally->GetHighlightIndex());
    }
}

TEST_F(AutoCountResultPanes, ContextMenuDeleteRemovesTheRowAndOnlyCellsOpenTheMenu)
{
    ResultPanes panes;
    Count();
    QTableWidget* objects = panes.ObjectTable();
    QTableWidget* statistics = panes.StatisticsTable();
    objects->resize(600, 400);
    objects->show();
    // Taken before the deletion, to tell afterwards which row went: removing row 1 must leave the
    // old rows 0, 2 and 3 in that order.
    const QStringList areas = ColumnTexts(objects, 0);

    bool deleteOffered = false;
    EXPECT_TRUE(
        RunWithPopup([&] { RightClick(objects, objects->visualItemRect(objects->item(1, 0)).center()); },
                     [&](QMenu* menu) {
                         // A failing ASSERT leaves only this lambda; RunWithPopup still closes the
                         // menu, so the test does not hang.
                         ASSERT_EQ(1, menu->actions().size());
                         deleteOffered = menu->actions().first()->text() == "Delete";
                         menu->actions().first()->trigger();
                     }));
    EXPECT_TRUE(deleteOffered);
    EXPECT_EQ(3, objects->rowCount());
    EXPECT_EQ(QStringList({areas[0], areas[2], areas[3]}), ColumnTexts(objects, 0))
        << "the rows below move up";
    // Row headers count from 1, so row 1, formerly row 2 with the header "3", now reads "2".
    EXPECT_EQ("2", objects->model()->headerData(1, Qt::Vertical).toString()) << "numbered again";
    // Still four rows, since they stand for features and not objects; only the count in them drops
    // to three.
    EXPECT_EQ(Repeated("3.000"), ColumnTexts(statistics, 7));
    EXPECT_EQ(3, tally->GetTargetTextList().size());
    // The labels on the picture are numbered again as well: the last of the three reads "3", not
    // "4".
    EXPECT_EQ("3", tally->GetTargetTextList().last()->toPlainText());

    // Below the last row: no menu.
    const QPoint below(20, objects->visualItemRect(objects->item(2, 0)).bottom() + 30);
    // Confirms that the point really misses every cell; otherwise the missing menu would prove
    // nothing.
    ASSERT_FALSE(objects->itemAt(below));
    EXPECT_FALSE(RunWithPopup([&] { RightClick(objects, below); }, [](QMenu*) {}));
    EXPECT_EQ(3, objects->rowCount());

    // With no current row the menu's Delete deletes nothing.
    objects->setCurrentCell(-1, -1);
    ASSERT_EQ(-1, objects->currentRow());
    // The action is triggered directly, since a right click on a cell would open the menu but also
    // make that cell current.
    panes.objects.findChild<QMenu*>()->actions().first()->trigger();
    EXPECT_EQ(3, objects->rowCount());
    // The manager's own list is checked too, so an object removed there while the table stayed the
    // same would be noticed.
    EXPECT_EQ(3u, tally->GetShowParResultList().size());
}

TEST_F(AutoCountResultPanes, WithNoObjectShownTheStatisticsStillListEveryEnabledFeature)
{
    ResultPanes panes;
    Count();
    // No disc comes near an area of 1e9, so the filter run on the next line hides all four
    // objects.
    tally->ModifyDataMinValue(QStringLiteral("Area"), 1e9);
    tally->TargetDataFilterAndDisplay();
    EXPECT_EQ(0, panes.ObjectTable()->rowCount());
    QTableWidget* statistics = panes.StatisticsTable();
    EXPECT_EQ(4, statistics->rowCount());
    EXPECT_EQ(Repeated("0.000"), ColumnTexts(statistics, 7));
    EXPECT_EQ(Repeated("0.000"), ColumnTexts(statistics, 6)) << "the sum";
}

// The statistics table is as tall as its rows: its frame, and in a bottom
// dock narrower than its columns its sideways scroll bar, took the room of
// the last row, which was cut.
TEST_F(AutoCountResultPanes, TheStatisticsTableShowsEveryRowWholeAlsoWhileItScrollsSideways)
{
    ResultPanes panes;
    Count();
    QTableWidget* statistics = panes.StatisticsTable();
    // The first width holds all columns; the second is too narrow and forces the sideways scroll
    // bar. The 500 in the check below merely separates the two cases.
    for (const int width : {1000, 300}) {
        SCOPED_TRACE(width);
        panes.statistics.resize(width, 400);
        panes.statistics.show();
        // Lets the pending layout and resize events run, so that the scroll bar and the table
        // height are final before the rows are measured.
        QTest::qWait(20);
        EXPECT_EQ(width < 500, statistics->horizontalScrollBar()->maximum() > 0);
        ASSERT_EQ(4, statistics->rowCount());
        // The viewport excludes the frame and the scroll bar, so a last row they cover would reach
        // beyond its rectangle.
        for (int row = 0; row < statistics->rowCount(); ++row)
            EXPECT_TRUE(statistics->viewport()->rect().contains(
                statistics->visualRect(statistics->model()->index(row, 0))))
                << "row " << row;
    }
}

TEST_F(AutoCountResultPanes, ACalibrationChangeRetitlesAndRescalesBothTables)
{
    ResultPanes panes;
    Count();
    // Read in pixels before the calibration changes, as the base for the scaled value below.
    const double pixelArea = panes.ObjectTable()->item(0, 0)->text().toDouble();
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    // Half a micrometre per pixel; adding it makes it current (notification 10).
    calibrations->AddCalibration(calibrations->CreateCalibration(
        "Objective", 50.0, 100.0, QString::fromUtf8("μm"), 0.5, "1x", QString()));
    // The headers and values below mean something only if adding the calibration also made it
    // current.
    ASSERT_EQ(QString::fromUtf8("μm"), calibrations->GetCurrentCalibration().Unit);
    EXPECT_EQ(QString::fromUtf8("Area_μm²"), HeaderTexts(panes.ObjectTable()).first());
    EXPECT_EQ(QString::fromUtf8("Area_μm²"), ColumnTexts(panes.StatisticsTable(), 0).first());
    EXPECT_EQ(QString::fromUtf8("Long Axis_μm"), HeaderTexts(panes.ObjectTable()).at(2));
    // An area scales with the square of the length: 0.5 * 0.5 = 0.25, so 400 square pixels become
    // 100 μm². The tolerance absorbs the rounding of both texts to three decimals.
    EXPECT_NEAR(pixelArea * 0.25, panes.ObjectTable()->item(0, 0)->text().toDouble(), 0.01);
    // The manager is one shared instance, so the calibration chosen here would otherwise remain
    // current after the last check.
    calibrations->SetCurrentCalibration(0);
}

TEST_F(AutoCountResultPanes, WithoutAnImageDocumentTheTablesKeepTheirContents)
{
    ResultPanes panes;
    Count();
    // From here on there is no image document. The deletion and the calibration notification are
    // both occasions for a refill, and the tables must ignore them and keep showing four objects.
    Coordinator::GetInstance()->pictureStore = nullptr;
    tally->DeleteObjectData(0);
    GlobalNotifyObserver(NotifyId::CurrentCalibrationChanged, nullptr);
    EXPECT_EQ(4, panes.ObjectTable()->rowCount());
    EXPECT_EQ(Repeated("4.000"), ColumnTexts(panes.StatisticsTable(), 7));
}

// A plain TEST without the counting fixture: the factories are called with no count made
// beforehand.
TEST(CountingPaneFactories, EachCallBuildsANewPaneOfItsTypeTitleAndVisibility)
{
    struct Row
    {
        QWidget* (*factory)(QWidget*);
        DockShell::PANE_TYPE type;
        const char* title;
        bool visible;
    } rows[] = {
        {&PanelDeck::GetAutoCountPropertyUI, DockShell::PANE_AUTO_COUNT_PROPERTY, "Property", true},
        {&PanelDeck::GetAutoCountStatisticsUI, DockShell::PANE_AUTO_COUNT_STATISTICS,
         "Automatic Counting Statistics", false},
        {&PanelDeck::GetAutoCountTableUI, DockShell::PANE_AUTO_COUNT_TABLE, "Automatic Counting Table",
         false},
        {&PanelDeck::GetClassCountTableUI, DockShell::PANE_CLASS_COUNT_TABLE, "Class Counting", false},
        {&PanelDeck::GetClassCountUI, DockShell::PANE_MANUAL_CLASS_COUNT, "Manual Class Counting", true},
    };
    for (const Row& row : rows) {
        // Owns both panes made below and deletes them at the end of each round.
        QWidget parent;
        QWidget* first = row.factory(&parent);
        QWidget* second = row.factory(&parent);
        ASSERT_TRUE(first && second) << row.title;
        // Two calls with the same parent must give two panes, which rules out a factory that hands
        // back a cached one.
        EXPECT_NE(first, second);
        auto* shell = qobject_cast<DockShell*>(first);
        ASSERT_TRUE(shell) << row.title;
        EXPECT_EQ(&parent, shell->parentWidget());
        EXPECT_EQ(row.type, shell->GetPanelDeckType());
        EXPECT_EQ(row.title, shell->GetPanelDeckTitle());
        EXPECT_EQ(row.visible, shell->IsVisible()) << row.title;
        EXPECT_EQ(row.visible, shell->GetFrame() != nullptr) << "only the table panes have no frame";
        // Without a parent nothing else deletes the pane, so the test owns it; a widget with no
        // parent is a window of its own.
        std::unique_ptr<QWidget> topLevel(row.factory(nullptr));
        EXPECT_TRUE(topLevel->isWindow());
    }
}

} // namespace
