#pragma once
// A property browser that shows its properties as a two-column tree
// ("Property", "Value").

#include "qtpropertybrowser.h"

#include <QHash>

class QTreeWidget;
class QTreeWidgetItem;

class QTPROPERTYBROWSER_EXPORT QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT
public:
    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    bool rootIsDecorated() const;
    void setRootIsDecorated(bool show);
    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);
    void setExpanded(QtBrowserItem* item, bool expanded);
    bool isExpanded(QtBrowserItem* item) const;
    QTreeWidget* treeWidget() const { return m_tree; }

protected:
    void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) override;
    void itemRemoved(QtBrowserItem* item) override;
    void itemChanged(QtBrowserItem* item) override;

private:
    void updateRow(QtBrowserItem* item);
    QTreeWidget* m_tree;                            // child widget
    QHash<QtBrowserItem*, QTreeWidgetItem*> m_rows; // rows owned by the tree
};
