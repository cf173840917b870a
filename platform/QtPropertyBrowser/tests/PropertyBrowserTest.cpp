#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

QTreeWidgetItem* Row(QtTreePropertyBrowser& browser, int index)
{
    return browser.treeWidget()->topLevelItem(index);
}

} // namespace

TEST(VariantPropertyManager, ValuesAttributesAndTheirSignals)
{
    QtVariantPropertyManager manager;
    QSignalSpy values(&manager, &QtVariantPropertyManager::valueChanged);
    QtVariantProperty* gain = manager.addProperty(QVariant::Int, "Gain");
    ASSERT_NE(gain, nullptr);
    gain->setValue(5);
    gain->setValue(5);
    EXPECT_EQ(gain->value().toInt(), 5);
    EXPECT_EQ(values.count(), 2) << "every set is reported";
    gain->setValue(QString("seven")); // cannot become an int
    EXPECT_EQ(gain->value().toInt(), 5);

    QtVariantProperty* mode = manager.addProperty(QtVariantPropertyManager::enumTypeId(), "Mode");
    mode->setAttribute("enumNames", QStringList{"Off", "Auto", "Once"});
    mode->setValue(2);
    EXPECT_EQ(mode->valueText(), "Once");
    EXPECT_EQ(mode->attributeValue("enumNames").toStringList().size(), 3);
    mode->setAttribute("enumNames", QStringList{"Off"});
    EXPECT_EQ(mode->value().toInt(), 0) << "an index beyond the new entries falls back to the first";

    QtVariantProperty* on = manager.addProperty(QVariant::Bool, "On");
    on->setValue(true);
    EXPECT_EQ(on->valueText(), "True");
    QtVariantProperty* colour = manager.addProperty(QVariant::Color, "Colour");
    colour->setValue(QColor(1, 2, 3));
    EXPECT_EQ(colour->valueText(), "[1, 2, 3] (255)");

    QtVariantProperty* group = manager.addProperty(QtVariantPropertyManager::groupTypeId(), "Group");
    group->setValue(3);
    EXPECT_FALSE(group->value().isValid());
    EXPECT_EQ(manager.addProperty(-5, "bad"), nullptr);
    EXPECT_EQ(manager.properties().size(), 9) << "five, and the colour's Red, Green, Blue and Alpha";
}

TEST(TreePropertyBrowser, ShowsPropertiesSubPropertiesAndFollowsTheirChanges)
{
    QtTreePropertyBrowser browser;
    auto* manager = new QtVariantPropertyManager(&browser); // destroyed with the browser
    QtVariantProperty* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "Camera");
    QtVariantProperty* name = manager->addProperty(QVariant::String, "Name");
    name->setValue("Orvek 520");
    group->addSubProperty(name);
    QtBrowserItem* item = browser.addProperty(group);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(browser.addProperty(group), nullptr) << "a property is shown once at the top";

    ASSERT_EQ(browser.treeWidget()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = Row(browser, 0);
    EXPECT_EQ(row->text(0), "Camera");
    ASSERT_EQ(row->childCount(), 1);
    EXPECT_EQ(row->child(0)->text(1), "Orvek 520");

    name->setValue("Orvek 521");
    EXPECT_EQ(row->child(0)->text(1), "Orvek 521");
    name->setEnabled(false);
    EXPECT_TRUE(row->child(0)->isDisabled());

    QtVariantProperty* serial = manager->addProperty(QVariant::String, "Serial");
    group->insertSubProperty(serial, nullptr);
    ASSERT_EQ(row->childCount(), 2);
    EXPECT_EQ(row->child(0)->text(0), "Serial") << "inserted first";
    group->removeSubProperty(name);
    EXPECT_EQ(row->childCount(), 1);

    browser.setExpanded(item, false);
    EXPECT_FALSE(browser.isExpanded(item));
    browser.setHeaderVisible(false);
    EXPECT_FALSE(browser.isHeaderVisible());

    delete serial;
    EXPECT_EQ(row->childCount(), 0) << "a deleted property leaves every browser";
    delete group;
    EXPECT_EQ(browser.treeWidget()->topLevelItemCount(), 0);
    EXPECT_TRUE(browser.topLevelItems().isEmpty());
}

TEST(TreePropertyBrowser, ManagerMayOutliveOrPrecedeTheBrowser)
{
    QtVariantPropertyManager manager;
    QtVariantProperty* value = manager.addProperty(QVariant::Double, "Exposure");
    value->setValue(12.345);
    {
        QtTreePropertyBrowser browser;
        browser.addProperty(value);
        EXPECT_EQ(Row(browser, 0)->text(1), "12.35");
        browser.removeProperty(value);
        EXPECT_EQ(browser.treeWidget()->topLevelItemCount(), 0);
        browser.addProperty(value);
    }
    value->setValue(1.0); // the destroyed browser is not told
    auto browser = std::make_unique<QtTreePropertyBrowser>();
    {
        QtVariantPropertyManager shortLived;
        browser->addProperty(shortLived.addProperty(QVariant::Int, "Gain"));
        EXPECT_EQ(browser->treeWidget()->topLevelItemCount(), 1);
    }
    EXPECT_EQ(browser->treeWidget()->topLevelItemCount(), 0);
}

// The header also resizes the name column by itself: it keeps every section
// at least its minimum section size, which follows the header's font (the
// widest glyph of the font), and lays its sections out again when the view
// is resized. That is no drag: once the browser is
// wider, the name column again follows the names.
TEST(TreePropertyBrowser, TheHeadersOwnResizingOfTheNameColumnIsNoDrag)
{
    QWidget page;
    page.setStyleSheet("QHeaderView { font-size: 80px; }");
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QtTreePropertyBrowser;
    auto* manager = new QtVariantPropertyManager(browser);
    browser->addFactory(manager, new QtVariantEditorFactory(browser));
    const QString name = "The Proportion of Blank Space above the Spectral Line";
    browser->addProperty(manager->addProperty(QVariant::String, name));
    browser->addProperty(manager->addProperty(QVariant::Int, "Peak Size"));
    column->addWidget(browser);
    QTreeWidget* tree = browser->treeWidget();
    QHeaderView* header = tree->header();
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    // Narrow: the browser would give the name column a part of the width,
    // but the header holds it at its minimum, wider than the whole view.
    page.resize(90, 200);
    page.show();
    settle();
    ASSERT_GT(header->minimumSectionSize(), tree->viewport()->width()) << "the header's font is too narrow to show it";
    EXPECT_EQ(header->minimumSectionSize(), header->sectionSize(0)) << "the header did not resize the name column";

    const int needs = tree->fontMetrics().horizontalAdvance(name);
    page.resize(needs * 3, 200);
    settle();
    EXPECT_GE(header->sectionSize(0), needs) << "the header's own resizing was taken for the user's drag";
}

// The browser shares its width out by content until the user drags the
// column border. A browser first laid out narrow and hidden, then placed on
// a page with a style sheet of its own (the header relaid out under the new
// style) and widened there still shows the whole names; once dragged, or set by
// the program, the name column keeps its width.
TEST(TreePropertyBrowser, TheNameColumnFollowsTheWidthUntilTheUserDragsIt)
{
    QWidget page;
    page.setStyleSheet("QWidget { font-size: 13px; }");
    auto* column = new QVBoxLayout(&page);
    page.resize(90, 200);
    auto* browser = new QtTreePropertyBrowser; // the page's once placed
    auto* manager = new QtVariantPropertyManager(browser);
    browser->addFactory(manager, new QtVariantEditorFactory(browser));
    const QString name = "The Proportion of Blank Space above the Spectral Line";
    auto* group = manager->addProperty(QtVariantPropertyManager::groupTypeId(), "Global");
    group->addSubProperty(manager->addProperty(QVariant::String, name));
    browser->addProperty(group);
    browser->addProperty(manager->addProperty(QVariant::Int, "Peak Size"));
    QTreeWidget* tree = browser->treeWidget();
    QHeaderView* header = tree->header();
    const int needs = tree->fontMetrics().horizontalAdvance(name);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    // Laid out before it is shown, in a narrow frame.
    browser->setGeometry(0, 0, 90, 200);
    settle();
    column->addWidget(browser);
    page.show();
    settle();
    page.resize(needs * 3, 200);
    settle();
    EXPECT_GE(header->sectionSize(0), needs) << "placed on the page and made wide, the whole name shows";

    // The user drags the border: the column keeps the width given.
    const int border = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    QMouseEvent drag(QEvent::MouseMove, QPoint(border - 40, y), header->viewport()->mapToGlobal(QPoint(border - 40, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &drag);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border - 40, y));
    const int dragged = header->sectionSize(0);
    EXPECT_NEAR(border + 1 - 40, dragged, 2) << "the drag moved the border";
    page.resize(needs * 2, 200);
    settle();
    EXPECT_EQ(dragged, header->sectionSize(0)) << "a dragged column keeps its width";

    QtTreePropertyBrowser set;
    set.addProperty(manager->addProperty(QVariant::String, name));
    set.setSplitterPosition(50);
    set.resize(needs * 3, 200);
    set.show();
    settle();
    EXPECT_EQ(50, set.splitterPosition()) << "a column the program sets keeps its width";
}
