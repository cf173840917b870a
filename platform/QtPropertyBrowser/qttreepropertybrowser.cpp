/*
 * Mirrors the browser items in a two-column QTreeWidget and divides the width between the columns.
 * The base class reports changes through itemInserted, itemChanged and itemRemoved; m_rows leads
 * from an item to its row, m_editors to its editor widget, and updateRow refreshes both from the
 * property. Changes that may alter the widths needed go through scheduleFit, which leaves one
 * fitColumns call to the event loop. A row has to be in m_rows before updateRow runs, since an
 * item without a row is skipped.
 */
#include "qttreepropertybrowser.h"

#include "qteditorfactory.h"

#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

QtTreePropertyBrowser::QtTreePropertyBrowser(QWidget* parent) : QtAbstractPropertyBrowser(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Property"), tr("Value")});
    m_tree->setAlternatingRowColors(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    // Resize events of the cell area and mouse presses on the header go to the two viewports, not
    // to the widgets around them, so the filter has to sit there.
    m_tree->viewport()->installEventFilter(this);
    m_tree->header()->viewport()->installEventFilter(this);
    // A name column that the user drags (or the program sets) keeps its
    // width. The header also resizes its sections by itself (a layout it
    // had put off, carried out when the style changes): that is no drag.
    connect(m_tree->header(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 0 && !m_fitting && m_headerPressed)
            m_userSized = true;
    });
    layout->addWidget(m_tree);
    // A reverse lookup, linear in the number of rows. No current row, or a row not yet in m_rows,
    // is noted as a null item.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        noteCurrentItem(m_rows.key(row, nullptr));
    });
}

void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    m_resizeMode = mode;
    // Stretch: the browser sizes the name column itself (fitColumns).
    QHeaderView::ResizeMode header = QHeaderView::Interactive;
    switch (mode) {
    case Interactive:
    case Stretch: break;
    case Fixed: header = QHeaderView::Fixed; break;
    case ResizeToContents: header = QHeaderView::ResizeToContents; break;
    }
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(0, header);
    // Has no effect outside Stretch mode. m_userSized is kept across mode changes, so a width the
    // user chose also survives a return to Stretch.
    scheduleFit();
}

bool QtTreePropertyBrowser::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport already has its new width when this event arrives, so the fit can run at once
    // instead of through the timer.
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    if (watched == m_tree->header()->viewport()) {
        // The second press of a double click arrives as MouseButtonDblClick, so both types must
        // set the flag for a drag that starts with it to count.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            m_headerPressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_headerPressed = false;
    }
    return QtAbstractPropertyBrowser::eventFilter(watched, event);
}

// Joins many requests into one: filling a tree calls this for each row, but while m_fitPending is
// set no further timer starts. With this as the timer's context, the call is dropped if the
// browser is destroyed first.
void QtTreePropertyBrowser::scheduleFit()
{
    if (m_resizeMode != Stretch || m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitColumns();
    });
}

// Measures all rows, collapsed ones included, then sets the name column; the stretched last
// section takes the rest. Does nothing once m_userSized is set or while the viewport has no width.
void QtTreePropertyBrowser::fitColumns()
{
    if (m_resizeMode != Stretch || m_userSized)
        return;
    const int width = m_tree->viewport()->width();
    if (width <= 0)
        return;
    const QFontMetrics metrics(m_tree->font());
    // The room a cell takes besides its text (the style's focus frame).
    const int margin = 2 * (m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1);
    int names = 0;
    int values = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        // Counts the indentation steps left of the name: one for a decorated root and one per
        // ancestor. A child of a top-level row has depth 2 with decoration, 1 without.
        int depth = m_tree->rootIsDecorated() ? 1 : 0;
        for (QTreeWidgetItem* up = row->parent(); up; up = up->parent())
            ++depth;
        names = qMax(names, depth * m_tree->indentation() + metrics.horizontalAdvance(row->text(0)) + margin);
        const QWidget* editor = m_tree->itemWidget(row, 1);
        values = qMax(values, editor ? editor->sizeHint().width() : metrics.horizontalAdvance(row->text(1)) + margin);
    }
    int nameColumn = 0;
    // With a width of 300, names 100 and values 120 leave 80 over, so the name column gets 100 +
    // 40 = 140. Names 200 and values 180 do not fit: max(300 - 180, min(200, 100)) = 120. With
    // values 280 the second term wins and the names keep 100.
    if (names + values <= width)
        nameColumn = names + (width - names - values) / 2;
    else
        nameColumn = qMax(width - values, qMin(names, width / 3));
    if (m_tree->header()->sectionSize(0) != nameColumn) {
        // resizeSection emits sectionResized before it returns; the flag keeps that from being
        // taken for a drag, which would end the automatic fit.
        m_fitting = true;
        m_tree->header()->resizeSection(0, nameColumn);
        m_fitting = false;
    }
}

int QtTreePropertyBrowser::splitterPosition() const
{
    return m_tree->header()->sectionSize(0);
}

void QtTreePropertyBrowser::setSplitterPosition(int position)
{
    // Set directly, because the sectionResized handler reacts to the mouse alone. From here on
    // fitColumns leaves the column as it is.
    m_userSized = true;
    m_tree->header()->resizeSection(0, position);
}

QWidget* QtTreePropertyBrowser::editor(QtBrowserItem* item) const
{
    return m_editors.value(item);
}

void QtTreePropertyBrowser::factoriesChanged()
{
    const QList<QtBrowserItem*> items = m_rows.keys();
    for (QtBrowserItem* item : items) {
        // The entry must leave m_editors first: updateEditor would otherwise hand the old widget
        // to the new factory instead of creating one. Without a factory, updateRow goes back to
        // showing text.
        if (m_editors.take(item))
            m_tree->removeItemWidget(m_rows.value(item), 1);
        updateRow(item);
    }
}

void QtTreePropertyBrowser::currentItemChanged(QtBrowserItem* item)
{
    // Keeps the tree from reporting this change back through noteCurrentItem. A null or unknown
    // item clears the current row.
    const QSignalBlocker blocker(m_tree);
    m_tree->setCurrentItem(m_rows.value(item));
}

void QtTreePropertyBrowser::updateEditor(QtBrowserItem* item)
{
    QTreeWidgetItem* row = m_rows.value(item);
    if (!row)
        return;
    QtProperty* property = item->property();
    QtAbstractEditorFactoryBase* factory = factoryForManager(property->propertyManager());
    if (!factory)
        return;
    // An existing editor is updated in place, so the widget the user may be working in is not
    // replaced when its value changes.
    if (QWidget* editor = m_editors.value(item)) {
        factory->updateEditor(editor, property);
        return;
    }
    // Created without a parent; setItemWidget gives it to the tree. A factory that returns null
    // leaves the row with its text.
    if (QWidget* editor = factory->createEditor(property, nullptr)) {
        m_editors.insert(item, editor);
        m_tree->setItemWidget(row, 1, editor);
        scheduleFit();
    }
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
    // A call to itemRemoved made later, from the base destructor, would no longer reach this
    // class.
    clear(); // while the rows still exist
}

bool QtTreePropertyBrowser::rootIsDecorated() const
{
    return m_tree->rootIsDecorated();
}

void QtTreePropertyBrowser::setRootIsDecorated(bool show)
{
    m_tree->setRootIsDecorated(show);
}

bool QtTreePropertyBrowser::isHeaderVisible() const
{
    return !m_tree->isHeaderHidden();
}

void QtTreePropertyBrowser::setHeaderVisible(bool visible)
{
    m_tree->setHeaderHidden(!visible);
}

void QtTreePropertyBrowser::setExpanded(QtBrowserItem* item, bool expanded)
{
    if (QTreeWidgetItem* row = m_rows.value(item))
        row->setExpanded(expanded);
}

bool QtTreePropertyBrowser::isExpanded(QtBrowserItem* item) const
{
    QTreeWidgetItem* row = m_rows.value(item);
    return row && row->isExpanded();
}

void QtTreePropertyBrowser::itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem)
{
    QTreeWidgetItem* parentRow = item->parent() ? m_rows.value(item->parent()) : nullptr;
    QTreeWidgetItem* afterRow = m_rows.value(afterItem);
    QTreeWidgetItem* row =
        parentRow ? new QTreeWidgetItem(parentRow, afterRow) : new QTreeWidgetItem(m_tree, afterRow);
    // A null afterItem means the first place among the siblings, so the row is taken out and put
    // back at index 0.
    if (!afterRow) { // goes first
        if (parentRow) {
            parentRow->removeChild(row);
            parentRow->insertChild(0, row);
        } else {
            m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(row));
            m_tree->insertTopLevelItem(0, row);
        }
    }
    row->setExpanded(true);
    m_rows.insert(item, row);
    updateRow(item);
}

void QtTreePropertyBrowser::itemRemoved(QtBrowserItem* item)
{
    m_editors.remove(item); // deleted with its row
    // Taken from the map before the delete, so that a change of the current row during the delete
    // cannot find this item. Deleting a row also deletes its child rows, so the items below must
    // have been removed before their parent.
    delete m_rows.take(item);
    scheduleFit();
}

void QtTreePropertyBrowser::itemChanged(QtBrowserItem* item)
{
    updateRow(item);
}

void QtTreePropertyBrowser::updateRow(QtBrowserItem* item)
{
    QTreeWidgetItem* row = m_rows.value(item);
    if (!row)
        return;
    QtProperty* property = item->property();
    row->setText(0, property->propertyName());
    row->setToolTip(0, property->toolTip());
    row->setDisabled(!property->isEnabled());
    // Has to come before the text of column 1, which depends on whether m_editors now holds an
    // editor for the item.
    updateEditor(item);
    // An editor shows the value itself; text under it would show through.
    row->setText(1, m_editors.contains(item) ? QString() : property->valueText());
    scheduleFit();
}
