// An enumeration set to an index outside its entries keeps its entry and
// reports nothing; addFactory binds an editor factory to a manager.
#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Checks how an enumeration treats an index it has no entry for, and how a factory gets bound to a
// manager. The first test works on a manager alone and watches its signals with spies. The second
// adds a row before binding, so addFactory has to supply editors for rows that already exist, and
// then sends an edit and an invalid index through the bound pair.
TEST(EnumProperty, AnIndexOutsideTheEntriesKeepsTheEntryAndEmitsNothing)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* width = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Line Width");
    width->setAttribute("enumNames", QStringList{"1", "2", "3"});
    width->setValue(2);
    // The spies start after the value is 2, so their counts cover just the rejected indexes and
    // the valid set that follows.
    QSignalSpy values(&manager, &QtVariantPropertyManager::valueChanged);
    QSignalSpy changes(&manager, &QtAbstractPropertyManager::propertyChanged);
    // Valid indexes are 0 to 2: -1 lies just below, 3 just above and 1000 far out. Clamping 3 to 2
    // would leave the same value, so the signal counts matter as well.
    for (int index : {-1, 3, 1000}) {
        width->setValue(index);
        EXPECT_EQ(2, width->value().toInt()) << index;
        EXPECT_EQ("3", width->valueText()) << index;
    }
    EXPECT_EQ(0, values.count());
    EXPECT_EQ(0, changes.count());
    // A valid index is reported once, which shows that the zero counts above do not come from
    // spies that hear nothing.
    width->setValue(0);
    EXPECT_EQ(1, values.count());
    EXPECT_EQ(0, width->value().toInt());

    // Without entries there is nothing to choose: the value stays "none".
    QtVariantProperty* empty = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Empty");
    empty->setValue(0);
    EXPECT_EQ(-1, empty->value().toInt());
}

TEST(AddFactory, BindsTheFactorySoThatRowsGetEditors)
{
    QtTreePropertyBrowser browser;
    // The browser is the parent of both objects and deletes them, so the test does not.
    auto* manager = new QtVariantPropertyManager(&browser);
    auto* factory = new QtVariantEditorFactory(&browser);
    EXPECT_FALSE(browser.addFactory(nullptr, factory));
    EXPECT_FALSE(browser.addFactory(manager, nullptr));
    EXPECT_EQ(nullptr, browser.factoryForManager(manager));

    QtVariantProperty* style = manager->addProperty(QtVariantPropertyManager::enumTypeId(), "Style");
    style->setAttribute("enumNames", QStringList{"Solid", "Dash"});
    QtBrowserItem* item = browser.addProperty(style);
    EXPECT_EQ(nullptr, browser.editor(item));
    EXPECT_TRUE(browser.addFactory(manager, factory));
    EXPECT_EQ(factory, browser.factoryForManager(manager));
    auto* box = qobject_cast<QComboBox*>(browser.editor(item));
    ASSERT_TRUE(box);
    box->setCurrentIndex(1);
    EXPECT_EQ(1, style->value().toInt());
    style->setValue(-1); // ignored: the editor keeps showing the entry
    EXPECT_EQ("Dash", box->currentText());
}
