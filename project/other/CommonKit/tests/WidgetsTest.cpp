/*
 * Exercises the CommonKit functions that work on live Qt widgets, layouts and scenes. Each test
 * builds its own small widgets, calls the helper and reads the outcome back through Qt's getters.
 * Signal spies show that filling and setting stay silent, and the table test lets the event loop
 * run before it measures, because column widths settle only after pending events.
 */
#include "CommonKit.h"
#include "TextFit.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(WidgetFunctions, FillAndSetWithoutFiringSignals)
{
    QComboBox box;
    // The SIGNAL text names the int signature, which picks one signal even where
    // currentIndexChanged is overloaded.
    QSignalSpy changed(&box, SIGNAL(currentIndexChanged(int)));
    CommonKit::ComboBoxAddQStringList(&box, {"one", "two"});
    // The casts only satisfy the char* element type. This second fill replaces the first, so the
    // box ends with two entries and not four.
    std::vector<char*> raw{const_cast<char*>("µm"), const_cast<char*>("mm")};
    CommonKit::ComboBoxAddStringList(&box, raw);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), QString::fromUtf8("µm"));
    CommonKit::SetComboBoxValue(1, &box);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    // Blocking must end with the call, or the box would stay silent for the user's own choices
    // later.
    EXPECT_FALSE(box.signalsBlocked());

    QSlider slider;
    QLabel label;
    QSignalSpy moved(&slider, SIGNAL(valueChanged(int)));
    // The bounds are truncated and not rounded: 0.9 becomes 0 and 100.7 becomes 100.
    CommonKit::SetSliderRange(0.9, 100.7, &slider);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 100);
    CommonKit::SetSliderValue(150, &slider, &label);
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(label.text(), "150") << "the label shows the value as passed";
    EXPECT_EQ(moved.count(), 0);

    QLabel name, value;
    CommonKit::SetEnabled(false, &name, &slider, &value);
    EXPECT_FALSE(name.isEnabled() || slider.isEnabled() || value.isEnabled());
    // The last widget may be null, for a row that has only two widgets.
    CommonKit::SetVisible(false, &name, &slider, nullptr);
    EXPECT_TRUE(name.isHidden() && slider.isHidden());
}

TEST(WidgetFunctions, SetSpacingReachesNestedBoxLayoutsAndGridLayouts)
{
    QWidget top;
    // The nesting is top, outer, inner, child, grid: a box layout inside a box layout, then a grid
    // that is reached only through a child widget.
    auto* outer = new QVBoxLayout(&top);
    auto* inner = new QHBoxLayout;
    outer->addLayout(inner);
    auto* child = new QWidget;
    auto* grid = new QGridLayout(child);
    grid->addWidget(new QLabel("x"), 0, 0);
    inner->addWidget(child);

    QList<QBoxLayout*> found;
    CommonKit::FindLayouts(&top, found);
    EXPECT_TRUE(found.contains(outer));
    EXPECT_TRUE(found.contains(inner));
    QList<QBoxLayout*> fromLayout;
    CommonKit::FindLayouts(outer, fromLayout);
    // A search that starts at a layout lists the box layouts below it but not the layout itself,
    // while a search from the widget includes its own layout.
    EXPECT_EQ(fromLayout, QList<QBoxLayout*>{inner});

    CommonKit::SetSpacing(&top, 7);
    EXPECT_EQ(outer->spacing(), 7);
    EXPECT_EQ(inner->spacing(), 7);
    EXPECT_EQ(grid->horizontalSpacing(), 7);
    EXPECT_EQ(grid->verticalSpacing(), 7);
}

TEST(WidgetFunctions, TableHeadersGetTheirMeasuredWidths)
{
    QTableWidget table;
    CommonKit::SetTableWidgetHeaderAndColumnWidth(&table, {"Index", "Mean grey value"}, 1.5);
    ASSERT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Mean grey value");
    // The cast drops the fraction of the scaled text width, so the expected value is truncated in
    // the same way as the column.
    EXPECT_EQ(table.columnWidth(1), static_cast<int>(CommonKit::GetStringWidth("Mean grey value") * 1.5));
}

// Stretched columns used to share the width evenly and cut the longer
// titles ("TotalPixe", "esolutio") of a table in a narrow dock. Each column
// now keeps the width its title and its values need: a wide table is filled,
// a narrow one scrolls sideways, and later titles and values are followed.
TEST(WidgetFunctions, StretchedColumnsKeepTheirTitlesAndValuesWholeAndANarrowTableScrolls)
{
    QTableWidget table(1, 4);
    table.setHorizontalHeaderLabels({"Current", "Name", "TotalPixel", "Resolution"});
    table.setItem(0, 1, new QTableWidgetItem("Stage calibration 0.5 um"));
    CommonKit::StretchColumnsOverTitles(&table);
    CommonKit::StretchColumnsOverTitles(&table); // twice: one follower of the table
    // Resizes and header changes may leave work in the event queue, so it is processed before any
    // text is checked for clipping.
    const auto whole = [&table](const char* when) {
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(&table), QStringList()) << when;
        const QFontMetrics cells(table.font());
        EXPECT_GE(table.columnWidth(1), cells.horizontalAdvance(table.item(0, 1)->text())) << when;
    };
    const auto total = [&table] {
        int sum = 0;
        for (int c = 0; c < table.columnCount(); ++c)
            sum += table.columnWidth(c);
        return sum;
    };

    table.resize(900, 150);
    table.show();
    whole("wide");
    // At 900 pixels the titles and values need less than the viewport offers, and the columns
    // share out the rest until the sum matches exactly.
    EXPECT_EQ(total(), table.viewport()->width()) << "the columns fill a wide table";
    EXPECT_EQ(0, table.horizontalScrollBar()->maximum());

    table.resize(220, 150);
    whole("narrow");
    EXPECT_GT(total(), table.viewport()->width());
    EXPECT_GT(table.horizontalScrollBar()->maximum(), 0) << "a narrow table scrolls sideways";

    // StretchColumnsOverTitles is not called again here: the columns have to follow the new title
    // and value on their own.
    table.setHorizontalHeaderItem(3, new QTableWidgetItem("Resolution (line pairs per millimetre)"));
    table.setItem(0, 1, new QTableWidgetItem("A much longer calibration name than before"));
    whole("new title and value");
}

TEST(PropertyUI, ShowsOneReadOnlyRowPerPairAndIgnoresAnUnpairedItem)
{
    // The list is read as name and value pairs, so Height, which has no value after it, gets no
    // row. The caller owns the returned panel.
    std::unique_ptr<QWidget> panel(CommonKit::GetPropertyUI({"Width", "2448", "Height"}));
    ASSERT_NE(panel, nullptr);
    auto* tree = panel->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Width");
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "2448");
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_FALSE(tree->rootIsDecorated());
    EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);

    std::unique_ptr<QWidget> two(CommonKit::GetPropertyUI({"a", "1", "b", "2"}));
    EXPECT_EQ(two->findChild<QTreeWidget*>()->topLevelItemCount(), 2);
}

TEST(SceneImage, RendersTheSceneIntoAnRgbImageOfItsSize)
{
    QGraphicsScene scene(0, 0, 40, 20);
    scene.setBackgroundBrush(Qt::white);
    auto* rect = scene.addRect(0, 0, 10, 10, QPen(Qt::NoPen), QBrush(Qt::red));
    // The rectangle now covers x 20 to 30 and y 5 to 15, so (25, 10) is red. If its position were
    // ignored, (5, 5) would be red instead of white.
    rect->setPos(20, 5);
    const QImage image = CommonKit::GetGraphicsSceneImage(&scene);
    ASSERT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.pixelColor(25, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));

    // A scene without items or a set rectangle has no size to render, and the result is a null
    // image, just as for a null scene.
    QGraphicsScene empty;
    EXPECT_TRUE(CommonKit::GetGraphicsSceneImage(&empty).isNull());
    EXPECT_TRUE(CommonKit::GetGraphicsSceneImage(nullptr).isNull());
}
