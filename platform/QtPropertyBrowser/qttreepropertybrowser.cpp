#include "qttreepropertybrowser.h"

#include "qteditorfactory.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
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
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        noteCurrentItem(m_rows.key(row, nullptr));
    });
}

void QtTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    m_resizeMode = mode;
    QHeaderView::ResizeMode header = QHeaderView::Stretch;
    switch (mode) {
    case Interactive: header = QHeaderView::Interactive; break;
    case Fixed: header = QHeaderView::Fixed; break;
    case ResizeToContents: header = QHeaderView::ResizeToContents; break;
    case Stretch: break;
    }
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(0, header);
}

int QtTreePropertyBrowser::splitterPosition() const
{
    return m_tree->header()->sectionSize(0);
}

void QtTreePropertyBrowser::setSplitterPosition(int position)
{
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
        if (m_editors.take(item))
            m_tree->removeItemWidget(m_rows.value(item), 1);
        updateRow(item);
    }
}

void QtTreePropertyBrowser::currentItemChanged(QtBrowserItem* item)
{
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
    if (QWidget* editor = m_editors.value(item)) {
        factory->updateEditor(editor, property);
        return;
    }
    if (QWidget* editor = factory->createEditor(property, nullptr)) {
        m_editors.insert(item, editor);
        m_tree->setItemWidget(row, 1, editor);
    }
}

QtTreePropertyBrowser::~QtTreePropertyBrowser()
{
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
    delete m_rows.take(item);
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
    updateEditor(item);
    // An editor shows the value itself; text under it would show through.
    row->setText(1, m_editors.contains(item) ? QString() : property->valueText());
}
