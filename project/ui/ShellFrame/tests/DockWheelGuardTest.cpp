// The wheel over a side dock's page: a user's wheel (handed over as the
// window system hands it) over a combo box or spin box without the focus
// scrolls the page and leaves the value; a focused spin box still takes it;
// outside the guarded docks Qt's own behaviour stays. Offscreen.
#include "DockWheelGuard.h"

#include "UserWheel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window with a dock (a tab widget whose page scrolls: a column of combo
// boxes and spin boxes, and a two-column tree with a combo box as the
// editor of a row, as the property browsers show their values) and, beside
// it, a combo box and a spin box of the window itself.
struct Window
{
    QWidget top;
    QTabWidget* dock = nullptr;
    QScrollArea* page = nullptr;
    QComboBox* combo = nullptr;
    QSpinBox* spin = nullptr;
    QComboBox* editor = nullptr;
    QComboBox* outsideCombo = nullptr;
    QSpinBox* outsideSpin = nullptr;

    Window()
    {
        auto* row = new QHBoxLayout(&top);
        dock = new QTabWidget;
        page = new QScrollArea;
        page->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (int i = 0; i < 12; ++i) {
            auto* box = new QComboBox;
            box->addItems({"Solid Line", "Dash Line", "Dot Line", "DashDot Line", "DashDotDot Line"});
            box->setMinimumHeight(40);
            column->addWidget(box);
            auto* number = new QSpinBox;
            number->setRange(0, 100);
            number->setValue(50);
            number->setMinimumHeight(40);
            column->addWidget(number);
            if (i == 4) {
                combo = box;
                spin = number;
            }
            if (i == 6) {
                auto* tree = new QTreeWidget;
                tree->setColumnCount(2);
                tree->setFixedHeight(120);
                auto* item = new QTreeWidgetItem(tree, {"Line Style"});
                editor = new QComboBox;
                editor->addItems({"Solid Line", "Dash Line", "Dot Line"});
                tree->setItemWidget(item, 1, editor);
                column->addWidget(tree);
            }
        }
        page->setWidget(content);
        dock->addTab(page, "Spectrum");
        row->addWidget(dock);
        auto* beside = new QVBoxLayout;
        outsideCombo = new QComboBox;
        outsideCombo->addItems({"a", "b", "c"});
        outsideSpin = new QSpinBox;
        outsideSpin->setValue(10);
        beside->addWidget(outsideCombo);
        beside->addWidget(outsideSpin);
        row->addLayout(beside);
        top.resize(500, 400);
    }
};

class DockWheel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<Window>();
        DockWheelGuard::GetInstance()->Guard(window->dock);
        window->top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window->top));
        // Something else than the controls has the focus.
        window->page->setFocus();
    }
    // Scrolls the page so that `widget` is in its middle.
    void Centre(QWidget* widget)
    {
        window->page->ensureWidgetVisible(widget, 0, window->page->viewport()->height() / 2);
        QCoreApplication::processEvents();
    }
    QScrollBar* Bar() const { return window->page->verticalScrollBar(); }

    std::unique_ptr<Window> window;
};

} // namespace

TEST_F(DockWheel, AWheelOverAnUnfocusedComboOrSpinBoxScrollsThePageAndLeavesTheValue)
{
    Window& w = *window;
    ASSERT_GT(Bar()->maximum(), 0) << "the page does not scroll";
    const struct
    {
        const char* what;
        QWidget* control;
        std::function<int()> value;
    } rows[] = {
        {"combo box", w.combo, [&] { return w.combo->currentIndex(); }},
        {"spin box", w.spin, [&] { return w.spin->value(); }},
        {"spin box's field", w.spin->findChild<QLineEdit*>(), [&] { return w.spin->value(); }},
        {"property editor", w.editor, [&] { return w.editor->currentIndex(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Centre(row.control);
        const int before = row.value();
        const int position = Bar()->value();
        ASSERT_GT(position, 0);
        // Down, then up: the page follows the wheel both ways.
        ASSERT_TRUE(TurnWheelOver(row.control, -1));
        EXPECT_GT(Bar()->value(), position) << "the page did not scroll down";
        EXPECT_EQ(before, row.value()) << "the wheel changed the value";
        const int lower = Bar()->value();
        Centre(row.control);
        ASSERT_TRUE(TurnWheelOver(row.control, 1));
        EXPECT_LT(Bar()->value(), lower) << "the page did not scroll up";
        EXPECT_EQ(before, row.value()) << "the wheel changed the value";
        EXPECT_FALSE(row.control->hasFocus()) << "the wheel gave the control the focus";
    }
}

TEST_F(DockWheel, AFocusedSpinBoxTakesTheWheelAndControlsOutsideTheDocksKeepQtsWay)
{
    Window& w = *window;
    Centre(w.spin);
    // A click gives the spin box the focus: from then on it takes the wheel.
    QTest::mouseClick(w.spin->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_TRUE(w.spin->hasFocus());
    const int position = Bar()->value();
    ASSERT_TRUE(TurnWheelOver(w.spin, 1));
    EXPECT_EQ(51, w.spin->value());
    EXPECT_EQ(position, Bar()->value()) << "the page scrolled under a focused spin box";

    // The window's own controls are no dock's: the wheel changes them.
    ASSERT_TRUE(TurnWheelOver(w.outsideSpin, 1));
    EXPECT_EQ(11, w.outsideSpin->value());
    ASSERT_TRUE(TurnWheelOver(w.outsideCombo, -1));
    EXPECT_EQ(1, w.outsideCombo->currentIndex());

    // A control made on the page after the guard was set takes no wheel
    // either.
    auto* later = new QSpinBox;
    later->setValue(7);
    later->setMinimumHeight(40);
    static_cast<QVBoxLayout*>(w.page->widget()->layout())->insertWidget(9, later);
    QCoreApplication::processEvents();
    Centre(later);
    w.page->setFocus();
    ASSERT_TRUE(TurnWheelOver(later, -1));
    EXPECT_EQ(7, later->value());
    EXPECT_FALSE(later->hasFocus());
}
