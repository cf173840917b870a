// Editing in the tree browser: editors made by the factories, edits reaching
// the managers, command buttons, commit-on-Enter strings, the current item.
#include "EditedTree.h"
#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Shows that edits travel from widget to manager and that program changes travel back without an
// echo. The tests set up properties in EditedTree, whose constructor has already bound the
// factories, and fetch the editors from the rows once the properties are in the browser. They work
// the widgets by clicks, keys or setters and read the property's value, then change the property
// and read the widget. The last test follows the current item and the loss of a factory, where
// editors and items vanish while the browser lives on.
TEST(PropertyEditors, EachTypeGetsItsEditorAndEditsReachTheManager)
{
    EditedTree t;
    QtVariantProperty* on = t.manager.addProperty(QVariant::Bool, "On");
    QtVariantProperty* count = t.manager.addProperty(QVariant::Int, "Count");
    count->setAttribute("minimum", 0);
    count->setAttribute("maximum", 10);
    QtVariantProperty* gain = t.manager.addProperty(QVariant::Double, "Gain");
    // The limits go in as 64-bit integers although the property is a double, so the manager has to
    // convert them without squeezing them into an int.
    gain->setAttribute("minimum", qlonglong(std::numeric_limits<qint64>::min()));
    gain->setAttribute("maximum", qlonglong(std::numeric_limits<qint64>::max()));
    gain->setAttribute("decimals", 3);
    gain->setAttribute("singleStep", 0.25);
    QtVariantProperty* mode = t.manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Mode");
    mode->setAttribute("enumNames", QStringList({"A", "B", "C"}));
    QtVariantProperty* group = t.manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    for (QtProperty* p : {static_cast<QtProperty*>(on), static_cast<QtProperty*>(count),
                          static_cast<QtProperty*>(gain), static_cast<QtProperty*>(mode)})
        group->addSubProperty(p);
    // Adding the group builds the rows of its sub-properties too, after their attributes are set,
    // so the editors checked below start with the right range, decimals and entries.
    t.browser.addProperty(group);
    t.browser.show();
    EXPECT_EQ(nullptr, t.browser.editor(t.browser.topLevelItems().front())) << "groups have no editor";

    auto* check = t.EditorOf<QCheckBox>(on);
    ASSERT_NE(nullptr, check);
    check->click();
    EXPECT_TRUE(on->value().toBool());

    auto* spin = t.EditorOf<QSpinBox>(count);
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ(10, spin->maximum());
    spin->setValue(7);
    EXPECT_EQ(7, count->value().toInt());

    auto* real = t.EditorOf<QDoubleSpinBox>(gain);
    ASSERT_NE(nullptr, real);
    EXPECT_EQ(3, real->decimals());
    EXPECT_DOUBLE_EQ(0.25, real->singleStep());
    // The minimum is about -9.2e18, well below -1e18; a limit cut to 32 bits would stop near
    // -2.1e9 and fail here.
    EXPECT_LT(real->minimum(), -1e18) << "64-bit limits are taken as given";
    real->setValue(1e15);
    EXPECT_DOUBLE_EQ(1e15, gain->value().toDouble());

    auto* combo = t.EditorOf<QComboBox>(mode);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(3, combo->count());
    combo->setCurrentIndex(2);
    EXPECT_EQ(2, mode->value().toInt());

    // Values set by the program show in the editors without an edit.
    t.edits.clear();
    // The spin box changes along with the value. If that came back as an edit, the list would hold
    // two entries instead of one.
    count->setValue(3);
    EXPECT_EQ(3, spin->value());
    EXPECT_EQ(1, t.edits.size()) << "only the program's own set";
    // Index 2 was chosen above and has no entry among two names, so the count of edits is checked
    // before this step.
    mode->setAttribute("enumNames", QStringList({"X", "Y"}));
    EXPECT_EQ(2, combo->count());
    on->setEnabled(false);
    EXPECT_FALSE(check->isEnabled());
}

TEST(PropertyEditors, StringsCommitEveryEditUnlessMarkedForEnter)
{
    EditedTree t;
    QtVariantProperty* plain = t.manager.addProperty(QVariant::String, "Plain");
    QtVariantProperty* onEnter = t.manager.addProperty(QVariant::String, "OnEnter");
    // The mark belongs to a single property: both strings share a manager and a factory, yet just
    // this one waits for Enter.
    qtPropertyBrowserSetCommitOnEnterStringProperty(onEnter, true);
    t.browser.addProperty(plain);
    t.browser.addProperty(onEnter);
    t.browser.show();

    QTest::keyClicks(t.EditorOf<QLineEdit>(plain), "ab");
    EXPECT_EQ("ab", plain->value().toString());
    auto* line = t.EditorOf<QLineEdit>(onEnter);
    QTest::keyClicks(line, "42");
    // The line edit already holds "42" here, but the manager keeps the empty string until Return
    // is pressed.
    EXPECT_EQ("", onEnter->value().toString());
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ("42", onEnter->value().toString());

    // The marks are set through free functions that take no manager or browser, so they are
    // cleared here rather than left for later tests.
    qtPropertyBrowserClearCommitOnEnterStringProperties();
    EXPECT_FALSE(qtPropertyBrowserIsCommitOnEnterStringProperty(onEnter));
}

TEST(PropertyEditors, CommandButtonsReportTheirPress)
{
    EditedTree t;
    QtProperty* reset = t.commands.addProperty("Reset");
    t.commands.setValue(reset, "Execute");
    t.browser.addProperty(reset);
    t.browser.show();
    QList<QtProperty*> pressed;
    // The handler checks the reported text and the list records the property; comparing the whole
    // list also proves that one click gives exactly one report.
    QObject::connect(&t.buttons, &CommandProperty::valueChanged,
                     [&](QtProperty* p, const QVariant& v) {
                         pressed << p;
                         EXPECT_EQ("Execute", v.toString());
                     });
    auto* button = t.EditorOf<QPushButton>(reset);
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Execute", button->text());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QList<QtProperty*>({reset}), pressed);
}

TEST(PropertyEditors, CurrentItemSplitterAndFactoryRemoval)
{
    EditedTree t;
    QtVariantProperty* a = t.manager.addProperty(QVariant::Int, "A");
    QtVariantProperty* b = t.manager.addProperty(QVariant::Int, "B");
    QtBrowserItem* itemA = t.browser.addProperty(a);
    t.browser.addProperty(b);
    t.browser.setResizeMode(QtTreePropertyBrowser::Interactive);
    // The browser is not shown in this test, so the position must read back without a layout pass.
    t.browser.setSplitterPosition(170);
    EXPECT_EQ(170, t.browser.splitterPosition());
    EXPECT_EQ(QtTreePropertyBrowser::Interactive, t.browser.resizeMode());

    t.browser.setCurrentItem(itemA);
    EXPECT_EQ(itemA, t.browser.currentItem());
    EXPECT_EQ("A", t.browser.treeWidget()->currentItem()->text(0));
    t.browser.setCurrentItem(nullptr);
    EXPECT_EQ(nullptr, t.browser.currentItem());
    // Selects through the tree widget instead of the browser. Row 1 is B, the second property
    // added, and the browser must translate that row into its own item.
    t.browser.treeWidget()->setCurrentItem(t.browser.treeWidget()->topLevelItem(1));
    ASSERT_NE(nullptr, t.browser.currentItem());
    EXPECT_EQ(b, t.browser.currentItem()->property());

    ASSERT_NE(nullptr, t.browser.editor(itemA));
    // A null factory unbinds the manager and also takes away the editor that the line above found
    // in place.
    t.browser.setFactoryForManager(&t.manager, nullptr);
    EXPECT_EQ(nullptr, t.browser.editor(itemA));
    // Makes A current again so that the removal hits the current item; itemA must not be used
    // after it.
    t.browser.setCurrentItem(itemA);
    t.browser.removeProperty(a);
    // The removed item is no longer current (the tree moves on to the next
    // row); reading the current item must not touch freed memory.
    QtBrowserItem* current = t.browser.currentItem();
    EXPECT_TRUE(!current || current->property() == b);
}

} // namespace
