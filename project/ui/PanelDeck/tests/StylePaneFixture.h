// Test frame of the measurement property panes (drawing, cursor, grid, ruler,
// scale): two measurement views with their overlays (the first is the
// coordinator's current one), and the rows' editors in the browser, driven
// as a user would: combo boxes chosen by their text, line edits typed,
// spin boxes set, check boxes clicked, colour and font dialogs answered.
#pragma once

#include "MeasurePaneFixture.h"
#include "PropertyPane.h"

#include "qttreepropertybrowser.h"
#include "qtvariantproperty.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// The editor widget of the row `key` of `pane`; null when it has none.
template <typename Editor>
Editor* RowEditor(PropertyPane* pane, const QString& key)
{
    QtTreePropertyBrowser* browser = pane->GetPropertyBrowser();
    QtVariantProperty* row = pane->GetProperty(key);
    EXPECT_TRUE(row) << key.toStdString();
    if (!row)
        return nullptr;
    auto* editor = qobject_cast<Editor*>(browser->editor(browser->items(row).value(0)));
    EXPECT_TRUE(editor) << key.toStdString();
    return editor;
}

// The entries of an enumeration row as its combo box shows them.
inline QStringList Entries(PropertyPane* pane, const QString& key)
{
    QStringList shown;
    if (auto* box = RowEditor<QComboBox>(pane, key))
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
    return shown;
}

// Picks the entry `text` of an enumeration row in its combo box.
inline void Choose(PropertyPane* pane, const QString& key, const QString& text)
{
    auto* box = RowEditor<QComboBox>(pane, key);
    ASSERT_TRUE(box);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString() << " in " << key.toStdString();
    box->setCurrentIndex(index);
}

// What the row shows: the combo box's text, the line edit's or spin box's
// text, "True"/"False" of a check box, else the row's value text.
inline QString Shown(PropertyPane* pane, const QString& key)
{
    QtTreePropertyBrowser* browser = pane->GetPropertyBrowser();
    QtVariantProperty* row = pane->GetProperty(key);
    if (!row)
        return QStringLiteral("<no row>");
    QWidget* editor = browser->editor(browser->items(row).value(0));
    if (auto* box = qobject_cast<QComboBox*>(editor))
        return box->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        return spin->text();
    if (auto* check = qobject_cast<QCheckBox*>(editor))
        return check->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    return row->valueText();
}

// Types `text` into a text row; Enter as well when `enter`.
inline void Type(PropertyPane* pane, const QString& key, const QString& text, bool enter)
{
    auto* line = RowEditor<QLineEdit>(pane, key);
    ASSERT_TRUE(line);
    line->clear();
    QTest::keyClicks(line, text);
    if (enter)
        QTest::keyClick(line, Qt::Key_Return);
}

// Enters `value` into an integer row's spin box as typed and confirmed.
inline void EnterNumber(PropertyPane* pane, const QString& key, int value)
{
    auto* spin = RowEditor<QSpinBox>(pane, key);
    ASSERT_TRUE(spin);
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
}

// Clicks the "..." button of a colour or font row and answers the dialog
// of class `Dialog` it opens with `answer` (which accepts it).
template <typename Dialog>
void ChooseInDialog(PropertyPane* pane, const QString& key, std::function<void(Dialog*)> answer)
{
    QWidget* editor = RowEditor<QWidget>(pane, key);
    ASSERT_TRUE(editor);
    auto* button = editor->findChild<QToolButton*>(QStringLiteral("qt_compoundEditButton"));
    ASSERT_TRUE(button);
    const QStringList seen = RunWithModals([button] { button->click(); }, {[answer](QDialog* dialog) {
                                               auto* chooser = qobject_cast<Dialog*>(dialog);
                                               ASSERT_TRUE(chooser);
                                               answer(chooser);
                                           }});
    EXPECT_EQ(QStringList({Dialog::staticMetaObject.className()}), seen);
}

// Chooses `colour` for a colour row through its colour dialog.
inline void ChooseColour(PropertyPane* pane, const QString& key, const QColor& colour)
{
    ChooseInDialog<QColorDialog>(pane, key, [colour](QColorDialog* dialog) {
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

// Chooses `font` for a font row through its font dialog.
inline void ChooseFont(PropertyPane* pane, const QString& key, const QFont& font)
{
    ChooseInDialog<QFontDialog>(pane, key, [font](QFontDialog* dialog) {
        dialog->setCurrentFont(font);
        dialog->accept();
    });
}

// Two measurement views with their ruler, scale bar and grid; the first
// (`view`) is the current one.
class StylePaneTest : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        if (HasFatalFailure())
            return;
        second = std::make_unique<MeasureView>();
        Coordinator::GetInstance()->sheetWriter = view->writer.get();
        view->Desk()->AddMeasureToolItem();
        second->Desk()->AddMeasureToolItem();
    }
    void TearDown() override
    {
        second.reset();
        MeasurePaneTest::TearDown();
    }
    QList<GaugeDesk*> Desks() const { return {view->Desk(), second->Desk()}; }

    std::unique_ptr<MeasureView> second;
};
