// Command buttons with a caption of their factory, enumerations whose
// entries are set again while their editor shows, and sub-rows of another
// manager that follow their changes.
#include "EditedTree.h"
#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives command buttons, an enumeration editor and a group of mixed managers through EditedTree,
// which ties both managers to their factories before a row exists. The tests add properties, show
// the browser and fetch the live editor with EditorOf. They then change the property, its
// attributes or the factory and look at that same widget again, so a change has to reach editors
// that are already built. Edits also run the other way, from the widget through the factory to the
// manager, and are caught by signal handlers.
TEST(CommandText, ButtonsShowTheFactorysTextOrElseTheirPropertysText)
{
    EditedTree t;
    QtProperty* prefix = t.commands.addProperty("Name Prefix");
    t.commands.setValue(prefix, "Edit");
    t.browser.addProperty(prefix);
    t.browser.show();
    auto* button = t.EditorOf<QPushButton>(prefix);
    ASSERT_TRUE(button);
    EXPECT_EQ("Edit", button->text());

    t.buttons.setText("Modify");
    EXPECT_EQ("Modify", t.buttons.text());
    EXPECT_EQ("Modify", button->text()) << "buttons made before take it";
    QtProperty* later = t.commands.addProperty("Later");
    t.commands.setValue(later, "Run");
    t.browser.addProperty(later);
    EXPECT_EQ("Modify", t.EditorOf<QPushButton>(later)->text()) << "and those made after";
    // The property takes the new text although the button goes on showing the caption; the press
    // below reports that stored text.
    t.commands.setValue(prefix, "Changed");
    EXPECT_EQ("Modify", button->text());

    QList<QVariant> pressed;
    QObject::connect(&t.buttons, &CommandProperty::valueChanged,
                     [&](QtProperty*, const QVariant& value) { pressed << value; });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QList<QVariant>({QString("Changed")}), pressed) << "a press reports the property's text";

    // An empty caption hands the buttons back to their properties: the first shows "Changed", its
    // current text, not the "Edit" it was built with.
    t.buttons.setText(QString());
    EXPECT_EQ("Changed", button->text());
    EXPECT_EQ("Run", t.EditorOf<QPushButton>(later)->text());
    t.browser.removeProperty(later); // its button goes; setText must not touch it
    t.buttons.setText("Again");
    EXPECT_EQ("Again", button->text());
}

TEST(EnumNames, SetAgainTheyRelabelTheEditorAndKeepTheIndex)
{
    EditedTree t;
    QtVariantProperty* align = t.manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Align");
    align->setAttribute("enumNames", QStringList({"Left", "Center", "Right"}));
    t.browser.addProperty(align);
    t.browser.show();
    auto* box = t.EditorOf<QComboBox>(align);
    ASSERT_TRUE(box);
    // Index 2 still exists in the three names set later, so relabelling has no reason to move the
    // value.
    box->setCurrentIndex(2);
    ASSERT_EQ(2, align->value().toInt());

    // Connected after the edit to index 2, so that edit is not in the list and an empty list
    // speaks for the relabelling alone.
    QList<QVariant> changes;
    QObject::connect(&t.manager, &QtVariantPropertyManager::valueChanged,
                     [&](QtProperty*, const QVariant& value) { changes << value; });
    align->setAttribute("enumNames", QStringList({"Top", "Center", "Bottom"}));
    EXPECT_EQ(QStringList({"Top", "Center", "Bottom"}), align->attributeValue("enumNames").toStringList());
    EXPECT_EQ(2, align->value().toInt());
    EXPECT_EQ("Bottom", align->valueText());
    EXPECT_TRUE(changes.isEmpty()) << "relabelling within range changes no value";
    EXPECT_EQ(3, box->count());
    EXPECT_EQ("Top", box->itemText(0));
    EXPECT_EQ("Bottom", box->currentText());

    box->setCurrentIndex(0); // an edit through the relabelled editor
    EXPECT_EQ(0, align->value().toInt());
    EXPECT_EQ("Top", align->valueText());
    align->setAttribute("enumNames", QStringList({"Left", "Center", "Right"}));
    EXPECT_EQ("Left", box->currentText());
}

TEST(SubRows, ARowOfAnotherManagerFollowsItsChanges)
{
    EditedTree t;
    QtVariantProperty* group = t.manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Global");
    QtProperty* command = t.commands.addProperty("Name Prefix");
    t.commands.setValue(command, "Modify");
    // The group belongs to the variant manager and the command to the other one, so the sub-row
    // must get its editor and its updates through its own manager.
    group->addSubProperty(command);
    t.browser.addProperty(group);
    t.browser.show();
    auto* button = t.EditorOf<QPushButton>(command);
    ASSERT_TRUE(button);
    command->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    t.commands.setValue(command, "Open");
    EXPECT_EQ("Open", button->text());
}

} // namespace
