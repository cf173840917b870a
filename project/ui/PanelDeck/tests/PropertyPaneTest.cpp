// The base of the property-browser panes: keyed rows in both maps, font and
// colour rows without sub-rows, and value changes handed on only outside
// refreshes (nested ones included) and only for keyed rows.
#include "PropertyPane.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class StylePane : public PropertyPane
{
public:
    StylePane()
    {
        QtVariantProperty* group =
            propertyManager->addProperty(QtVariantPropertyManager::groupTypeId(), "Style");
        AddProperty(QMetaType::QColor, "Colour", "Colour", group);
        AddProperty(QMetaType::QFont, "Font", "Font", group);
        AddEnumProperty("Width", "Width", {"1", "2", "3"}, group);
        propertyBrowser->addProperty(group);
    }
    void Refresh(bool nested)
    {
        RefreshGuard outer(this);
        SetPropertyValue("Colour", QColor(Qt::red));
        if (nested) {
            RefreshGuard inner(this);
            SetPropertyValue("Width", 2);
        }
        SetPropertyValue("Width", 1); // after the inner guard ended
    }
    void PropertyValueChanged(const QString& key, const QVariant& value) override
    {
        edits << key + "=" + value.toString();
    }
    QStringList edits;
};

TEST(PropertyPane, RowsAreKeyedAndShownWithoutSubRows)
{
    StylePane pane;
    for (const char* key : {"Colour", "Font", "Width"}) {
        QtVariantProperty* row = pane.GetProperty(key);
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(key, pane.GetPropertyKey(row));
        EXPECT_TRUE(row->subProperties().isEmpty()) << key;
    }
    EXPECT_EQ(nullptr, pane.GetProperty("Unknown"));
    QTreeWidgetItem* group = pane.GetPropertyBrowser()->treeWidget()->topLevelItem(0);
    ASSERT_TRUE(group);
    EXPECT_EQ(3, group->childCount());
    for (int i = 0; i < group->childCount(); ++i)
        EXPECT_EQ(0, group->child(i)->childCount());
    EXPECT_EQ(QStringList({"1", "2", "3"}),
              pane.GetProperty("Width")->attributeValue("enumNames").toStringList());
}

TEST(PropertyPane, ChangesReachThePaneOnlyOutsideRefreshes)
{
    StylePane pane;
    pane.GetProperty("Width")->setValue(2);
    EXPECT_TRUE(pane.edits.isEmpty()) << "before the first refresh the pane is not initialised";

    pane.Refresh(true);
    EXPECT_TRUE(pane.edits.isEmpty()) << pane.edits.join(", ").toStdString();

    pane.GetProperty("Width")->setValue(2);
    pane.GetProperty("Colour")->setValue(QColor(Qt::blue));
    EXPECT_EQ(QStringList({"Width=2", "Colour=#0000ff"}), pane.edits);

    // A detached sub-row of the colour changes with it but has no key.
    pane.edits.clear();
    QtVariantProperty* colour = pane.GetProperty("Colour");
    colour->setValue(QColor(1, 2, 3));
    EXPECT_EQ(1, pane.edits.size());
}

} // namespace
