// Texts that do not fit their controls: of every shown label, button, check
// box, radio button, group box title, combo box, tab and table header under
// a widget, those whose text is wider than the room the control gives it
// (what a user sees cut off), as "name 'text' needs N px, has M px". With a
// filter, only the texts it accepts are looked at (for example those of a
// translation catalogue, leaving out values shown in labels).
#pragma once

#include <QStringList>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <functional>

namespace textfit {

// The width of the widest line, since lines under each other share the same room; an empty text
// gives 0.
inline int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A widget without an object name goes by its class name, and a line break is written as a
// backslash and an n, so that each report stays on one line.
inline QString Describe(const QWidget* widget, const QString& text, int needed, int available)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 '%2' needs %3 px, has %4 px").arg(name, shown).arg(needed).arg(available);
}

// Mnemonic markers take no room.
inline QString Plain(const QString& text)
{
    // A doubled ampersand stands for one that is shown, so it is set aside before the single ones
    // are removed: "Save && E&xit" ends as "Save & Exit".
    QString plain = text;
    plain.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain;
}

} // namespace textfit

// The branch for the kind of control works out the width the text needs, with an icon or indicator
// beside it, and the room there is; check then compares the two. Show and lay out the widgets
// first: hidden ones are passed over, and the widths are those of the moment.
inline QStringList ClippedTexts(QWidget* root, const std::function<bool(const QString&)>& filter = {})
{
    QStringList clipped;
    // With 88 px of room a text needing 89 passes and one needing 90 is reported. The filter is
    // tested before it is called, since calling an empty std::function throws.
    auto check = [&clipped, &filter](const QWidget* widget, const QString& text, int needed, int available) {
        // One pixel of rounding either way.
        if (!text.trimmed().isEmpty() && needed > available + 1 && (!filter || filter(text)))
            clipped << textfit::Describe(widget, text, needed, available);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren gives descendants only, so root is added.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            const bool rich = label->textFormat() == Qt::RichText
                              || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            // Wrapped labels break their lines to fit, the markup of rich text is not drawn and a
            // pixmap label shows no text, so a plain line's width says nothing about them.
            if (label->wordWrap() || rich || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            // The margin lies on both sides, the indent on one; a negative indent, QLabel's
            // default, counts as 0. Margin 2 and indent 10 take 14 px.
            const int margin = 2 * label->margin() + std::max(0, label->indent());
            check(label, text, textfit::TextWidth(metrics, textfit::Plain(text)), label->contentsRect().width() - margin);
        } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            const bool box = qobject_cast<QCheckBox*>(widget);
            // The indicator and the gap after it share the button's width with the text, so they
            // count towards what is needed.
            const int indicator = style->pixelMetric(box ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                                     nullptr, widget)
                                  + style->pixelMetric(box ? QStyle::PM_CheckBoxLabelSpacing
                                                           : QStyle::PM_RadioButtonLabelSpacing,
                                                       nullptr, widget);
            check(button, button->text(), textfit::TextWidth(metrics, textfit::Plain(button->text())) + indicator, button->width());
        } else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget)) {
            auto* button = static_cast<QAbstractButton*>(widget);
            if (button->text().isEmpty())
                continue;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            check(button, button->text(), textfit::TextWidth(metrics, textfit::Plain(button->text())) + icon, button->width() - 2);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            const int indicator = group->isCheckable() ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group) + 4 : 0;
            check(group, group->title(), textfit::TextWidth(metrics, textfit::Plain(group->title())) + indicator, group->width() - 12);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // An editable combo box shows its text in a line edit, which scrolls.
            if (combo->isEditable())
                continue;
            // The style works out the field left beside the arrow from the rectangle initFrom
            // copies into the option. Only the current item is measured, with its ampersands, as
            // item texts have no mnemonics.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
            check(combo, combo->currentText(), textfit::TextWidth(metrics, combo->currentText()) + icon, field.width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
                check(tabs, tabs->tabText(i), textfit::TextWidth(metrics, textfit::Plain(tabs->tabText(i))) + icon,
                      tabs->tabRect(i).width() - 4);
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // A header may have no model yet. The loop below goes by logical index, which
            // headerData, isSectionHidden and sectionSize all take, so moved columns keep their
            // own text and width.
            QAbstractItemModel* model = header->model();
            if (!model || header->orientation() != Qt::Horizontal)
                continue;
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) <= 0)
                    continue;
                const QString text = model->headerData(i, Qt::Horizontal).toString();
                check(header, text, textfit::TextWidth(header->fontMetrics(), text), header->sectionSize(i) - 6);
            }
        }
    }
    return clipped;
}
