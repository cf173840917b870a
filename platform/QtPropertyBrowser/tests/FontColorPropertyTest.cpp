// Font and colour properties: their sub-properties follow the value both
// ways, can be removed to show one row and go with their parent; their
// editors open the font and colour dialogs (answered by the test).
#include "qteditorfactory.h"
#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QApplication>
#include <QTest>
#include <QMouseEvent>
#include <QColorDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Exercises the compound font and colour properties, whose parts are properties of the same
// manager and are reached by their position in subProperties. Browser ties manager, factory and
// tree together and records value changes, so tests clear that record before the step they
// measure. AnswerModal lets a test press a "..." button that blocks in a modal dialog, by
// answering from a timer. The later tests check how removed parts are owned and how the value
// column shares its width with the name column.
QStringList Names(const QList<QtProperty*>& properties)
{
    QStringList names;
    for (QtProperty* p : properties)
        names << p->propertyName();
    return names;
}

// Runs `action` and answers the first modal dialog it opens with `answer`.
void AnswerModal(const std::function<void()>& action, const std::function<void(QDialog*)>& answer)
{
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is active, and a dialog not yet visible is left
        // for a later tick.
        if (answered || !dialog || !dialog->isVisible())
            return;
        // Set before the answer runs, because the answer may process events and let the timer fire
        // again for the same dialog.
        answered = true;
        answer(dialog);
    });
    poll.start(0);
    action();
    poll.stop();
    EXPECT_TRUE(answered) << "no dialog opened";
}

struct Browser
{
    Browser()
    {
        browser.setFactoryForManager(&manager, &factory);
        QObject::connect(&manager, &QtVariantPropertyManager::valueChanged,
                         [this](QtProperty* p, const QVariant& v) { changes << qMakePair(p, v); });
    }
    // The "..." button of the editor in the value column of top-level row `row`.
    QToolButton* EditButton(int row) const
    {
        QWidget* editor = browser.treeWidget()->itemWidget(browser.treeWidget()->topLevelItem(row), 1);
        return editor ? editor->findChild<QToolButton*>() : nullptr;
    }
    // One edit can report both a part and its parent, so tests that count reports filter by
    // property here and keep the order in which they came.
    QList<QVariant> ChangesOf(QtProperty* property) const
    {
        QList<QVariant> values;
        for (const auto& c : changes)
            if (c.first == property)
                values << c.second;
        return values;
    }

    // Members are destroyed in reverse order, so the tree goes before the factory and the manager
    // it uses.
    QtVariantPropertyManager manager;
    QtVariantEditorFactory factory;
    QtTreePropertyBrowser browser;
    QList<QPair<QtProperty*, QVariant>> changes;
};

TEST(FontColorProperties, ColourChannelsFollowTheColourBothWays)
{
    Browser b;
    QtVariantProperty* colour = b.manager.addProperty(QVariant::Color, "Colour");
    // Fatal on a mismatch, since the channels are addressed by position from here on.
    ASSERT_EQ(QStringList({"Red", "Green", "Blue", "Alpha"}), Names(colour->subProperties()));
    const QList<QtProperty*> channels = colour->subProperties();
    auto channel = [&](int i) { return b.manager.value(channels[i]).toInt(); };

    colour->setValue(QColor(10, 20, 30, 40));
    EXPECT_EQ(10, channel(0));
    EXPECT_EQ(20, channel(1));
    EXPECT_EQ(30, channel(2));
    EXPECT_EQ(40, channel(3));

    b.changes.clear();
    // Setting green from 20 to 200 rebuilds the colour from all four channels. The colour reports
    // once, with the other three unchanged.
    b.manager.setValue(channels[1], 200);
    EXPECT_EQ(QColor(10, 200, 30, 40), colour->value().value<QColor>());
    EXPECT_EQ(QList<QVariant>({QColor(10, 200, 30, 40)}), b.ChangesOf(colour));
    b.manager.setValue(channels[3], 999);
    EXPECT_EQ(255, colour->value().value<QColor>().alpha()) << "a channel stays within 0 to 255";

    // Setting the same colour again leaves the channels alone.
    b.changes.clear();
    // The single change is the colour's own report, as a set is reported even when the value is
    // equal. Writing the four channels again would add more.
    colour->setValue(colour->value());
    EXPECT_EQ(1, b.changes.size());
}

TEST(FontColorProperties, FontPartsFollowTheFontAndAMissingFamilyIsKept)
{
    Browser b;
    QtVariantProperty* font = b.manager.addProperty(QVariant::Font, "Font");
    ASSERT_EQ(QStringList({"Family", "Point Size", "Bold", "Italic", "Underline", "Strikeout", "Kerning"}),
              Names(font->subProperties()));
    const QList<QtProperty*> parts = font->subProperties();

    // A family that is most likely not installed shows whether the manager swaps in another one
    // when it fills the parts.
    QFont chosen(QStringLiteral("No Such Family 42"), 17);
    chosen.setItalic(true);
    font->setValue(chosen);
    auto* family = b.manager.variantProperty(parts[0]);
    EXPECT_EQ("No Such Family 42", family->valueText()) << "a family that is not installed is offered too";
    EXPECT_EQ(17, b.manager.value(parts[1]).toInt());
    EXPECT_FALSE(b.manager.value(parts[2]).toBool());
    EXPECT_TRUE(b.manager.value(parts[3]).toBool());
    // Filling the parts from the font must not write a part back into it, or the family would be
    // replaced just by being shown.
    EXPECT_EQ("No Such Family 42", font->value().value<QFont>().family()) << "showing the font changed it";

    // Two edits in a row: the second must build on the font the first one left, so bold survives
    // the new size, as do the italic and the family that were never edited.
    b.manager.setValue(parts[2], true);
    b.manager.setValue(parts[1], 9);
    const QFont edited = font->value().value<QFont>();
    EXPECT_TRUE(edited.bold());
    EXPECT_EQ(9, edited.pointSize());
    EXPECT_TRUE(edited.italic());
    EXPECT_EQ("No Such Family 42", edited.family());
}

TEST(FontColorProperties, RemovedSubPropertiesLeaveOneRowAndGoWithTheirParent)
{
    // Held by pointer so that the test can destroy manager and browser itself at the end, with the
    // removed parts still around.
    auto b = std::make_unique<Browser>();
    QtVariantProperty* font = b->manager.addProperty(QVariant::Font, "Font");
    QtVariantProperty* colour = b->manager.addProperty(QVariant::Color, "Colour");
    b->browser.addProperty(font);
    b->browser.addProperty(colour);
    QTreeWidget* tree = b->browser.treeWidget();
    EXPECT_EQ(7, tree->topLevelItem(0)->childCount());
    EXPECT_EQ(4, tree->topLevelItem(1)->childCount());

    const QList<QtProperty*> channels = colour->subProperties();
    for (QtVariantProperty* p : {font, colour}) {
        // A copy of the list, so taking a part off the property does not shift the indexes of the
        // loop. Removal only detaches: the parts stay alive in the manager, as the count of 13
        // below shows.
        const QList<QtProperty*> subs = p->subProperties();
        for (int i = subs.size() - 1; i >= 0; --i)
            p->removeSubProperty(subs[i]);
    }
    EXPECT_EQ(0, tree->topLevelItem(0)->childCount());
    EXPECT_EQ(0, tree->topLevelItem(1)->childCount());
    // Detached channels still follow the colour.
    colour->setValue(QColor(1, 2, 3));
    EXPECT_EQ(2, b->manager.value(channels[1]).toInt());

    // 2 parents + 11 subs; deleting a parent deletes its subs.
    EXPECT_EQ(13, b->manager.properties().size());
    // Takes the colour and its four detached channels, 13 - 5 = 8, which leaves the font and its
    // seven parts. The pointers in channels dangle from here on.
    delete colour;
    EXPECT_EQ(8, b->manager.properties().size());
    EXPECT_EQ(1, tree->topLevelItemCount());
    b.reset(); // the manager deletes the rest without touching freed subs
}

TEST(FontColorProperties, EditorsOpenTheDialogsAndAnAcceptedChoiceIsSet)
{
    Browser b;
    QtVariantProperty* colour = b.manager.addProperty(QVariant::Color, "Colour");
    QtVariantProperty* font = b.manager.addProperty(QVariant::Font, "Font");
    // Known starting values, so the dialog can be checked to open at the property's colour.
    colour->setValue(QColor(0, 0, 255));
    font->setValue(QFont(QStringLiteral("Sans"), 10));
    b.browser.addProperty(colour);
    b.browser.addProperty(font);
    b.browser.show();
    QToolButton* colourButton = b.EditButton(0);
    QToolButton* fontButton = b.EditButton(1);
    ASSERT_TRUE(colourButton && fontButton);

    // Drops the reports of the setup, so the list compared below can hold just the accepted
    // choice.
    b.changes.clear();
    AnswerModal([&] { colourButton->click(); },
                [](QDialog* dialog) {
                    auto* colours = qobject_cast<QColorDialog*>(dialog);
                    ASSERT_TRUE(colours);
                    EXPECT_TRUE(colours->testOption(QColorDialog::ShowAlphaChannel));
                    EXPECT_EQ(QColor(0, 0, 255), colours->currentColor()) << "the dialog starts at the value";
                    // The alpha of 128 shows that transparency comes through the dialog as well;
                    // an opaque colour would pass even if it were lost.
                    colours->setCurrentColor(QColor(255, 190, 0, 128));
                    colours->accept();
                });
    EXPECT_EQ(QColor(255, 190, 0, 128), colour->value().value<QColor>());
    EXPECT_EQ(QList<QVariant>({QColor(255, 190, 0, 128)}), b.ChangesOf(colour));

    AnswerModal([&] { colourButton->click(); },
                [](QDialog* dialog) {
                    // Picks another colour before rejecting, so the test fails if the choice is
                    // taken without being accepted.
                    static_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::red);
                    dialog->reject();
                });
    EXPECT_EQ(QColor(255, 190, 0, 128), colour->value().value<QColor>())
        << "a cancelled dialog changes nothing";

    AnswerModal([&] { fontButton->click(); },
                [](QDialog* dialog) {
                    auto* fonts = qobject_cast<QFontDialog*>(dialog);
                    ASSERT_TRUE(fonts);
                    // Starts from the dialog's own font and changes just the size, then checks
                    // that 21 reaches both the font and its Point Size part.
                    QFont bigger = fonts->currentFont();
                    bigger.setPointSize(21);
                    fonts->setCurrentFont(bigger);
                    fonts->accept();
                });
    EXPECT_EQ(21, font->value().value<QFont>().pointSize());
    EXPECT_EQ(21, b.manager.value(font->subProperties()[1]).toInt());
}

} // namespace

// A colour in a browser too narrow for its value: the value column takes
// what the editor needs from the name column, and what still does not fit
// is elided with the whole value in the tool tip; widened, the whole value
// shows again.
TEST(FontColorProperties, AValueTooWideForItsColumnIsElidedWithTheWholeValueInItsToolTip)
{
    Browser b;
    QtVariantProperty* colour = b.manager.addProperty(QVariant::Color, "Graphics Color");
    colour->setValue(QColor(255, 190, 0));
    b.browser.addProperty(colour);
    QTreeWidget* tree = b.browser.treeWidget();
    QWidget* editor = tree->itemWidget(tree->topLevelItem(0), 1);
    ASSERT_TRUE(editor);
    QLabel* text = nullptr;
    // The editor may hold labels without text, so the one that shows the value is found by its
    // text.
    for (QLabel* label : editor->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            text = label;
    ASSERT_TRUE(text);
    const QString whole = colour->valueText();
    // Measured from the property's full text, since the label's own text may be shortened once the
    // widths change.
    const int needs = text->fontMetrics().horizontalAdvance(whole);

    struct Case
    {
        int width;
        bool whole;
    };
    // The widths follow the editor's size hint, so they hold for other fonts and styles. With a
    // hint of 100 they are 300, 160 and 50: ample room, room only if the name column gives way,
    // and too little for the value.
    for (const Case& c : {Case{editor->sizeHint().width() * 3, true}, Case{editor->sizeHint().width() * 3 / 2 + 10, true},
                          Case{editor->sizeHint().width() / 2, false}}) {
        b.browser.resize(c.width, 200);
        b.browser.show();
        // Run twice so that layout work posted during the first pass is also done before anything
        // is measured.
        QApplication::processEvents();
        QApplication::processEvents();
        SCOPED_TRACE(c.width);
        EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width())
            << "the shown text fits its label";
        EXPECT_LE(text->geometry().right(), editor->findChild<QToolButton*>()->geometry().left())
            << "the text stays clear of the \"...\" button";
        if (c.whole) {
            EXPECT_EQ(whole, text->text());
            EXPECT_TRUE(text->toolTip().isEmpty());
            EXPECT_GE(tree->header()->sectionSize(1), editor->sizeHint().width())
                << "the value column gets what the editor needs";
        } else {
            EXPECT_TRUE(text->text().endsWith(QChar(0x2026))) << text->text().toStdString();
            // The label must really be narrower than the text; otherwise the ellipsis would be
            // there without need.
            EXPECT_LT(text->width(), needs);
            EXPECT_EQ(whole, text->toolTip());
        }
    }

    // A name column the user dragged keeps its width.
    QHeaderView* header = tree->header();
    // The last pixel of the name column, where the header lets the border be grabbed. With the
    // column at 0 and 120 wide, the press is at 119 and the target at 39, so the column shrinks by
    // 80 to 40.
    const int border = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    const QPoint to(header->sectionViewportPosition(0) + 40 - 1, y);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(border, y));
    // Built by hand because a drag needs the left button among the held buttons, while the move
    // itself is caused by no button. The header ends its resizing when it sees a move with nothing
    // held.
    QMouseEvent drag(QEvent::MouseMove, to, header->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &drag);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(40, header->sectionSize(0)) << "the drag moved the border";
    // The same width as the first case, where the browser divided the columns itself; after the
    // drag the name column must stay at 40.
    b.browser.resize(editor->sizeHint().width() * 3, 200);
    QApplication::processEvents();
    EXPECT_EQ(40, tree->header()->sectionSize(0));
}
