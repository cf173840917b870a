#pragma once
// A property browser that shows its properties as a two-column tree
// ("Property", "Value"). A property whose manager has an editor factory gets
// its editor in the value column; other values are shown as text.
//
// In Stretch mode (the default) the browser shares its width out by content:
// the value column gets what its widest editor or value needs and the name
// column the rest (at least a third of the width); when both fit, the room
// left over is split between them. Once the user drags the column border,
// the widths are left to the user. Interactive, Fixed and ResizeToContents
// leave the name column to the header and the user.

#include "qtpropertybrowser.h"

#include <QHash>

class QTreeWidget;
class QTreeWidgetItem;

class QTPROPERTYBROWSER_EXPORT QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
    Q_OBJECT
public:
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };

    explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
    ~QtTreePropertyBrowser() override;

    ResizeMode resizeMode() const { return m_resizeMode; }
    void setResizeMode(ResizeMode mode);
    // The width of the name column.
    int splitterPosition() const;
    void setSplitterPosition(int position);
    // The editor widget of an item; null when it has none.
    QWidget* editor(QtBrowserItem* item) const;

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
    void factoriesChanged() override;
    void currentItemChanged(QtBrowserItem* item) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRow(QtBrowserItem* item);
    void updateEditor(QtBrowserItem* item);
    // Fits the columns once the event loop runs (Stretch mode only).
    void scheduleFit();
    void fitColumns();
    bool m_fitPending = false;
    bool m_fitting = false;    // fitColumns is resizing the name column
    bool m_userSized = false;  // the user dragged the name column
    bool m_headerPressed = false; // a mouse button is down on the header
    ResizeMode m_resizeMode = Stretch;
    QTreeWidget* m_tree;                            // child widget
    QHash<QtBrowserItem*, QTreeWidgetItem*> m_rows; // rows owned by the tree
    QHash<QtBrowserItem*, QWidget*> m_editors;      // editors owned by the tree
};
