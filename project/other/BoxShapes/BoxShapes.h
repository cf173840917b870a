#pragma once
// The numbered ROI rectangles of one image view: "ROI 1", "ROI 2", ... Adds
// a new rectangle in the middle of the view, keeps the rectangles' geometry
// and names in list order, selects one at a time and deletes them. When a
// rectangle reports a change it becomes the selected one and notification 73
// (RoiRectangleChanged, with a pointer to the 0-based selected index) goes to
// the notification hub. GUI thread only.

#include "boxshapes_export.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

class QGraphicsScene;
class RectangleItem;

class BOXSHAPES_EXPORT BoxShapes : public QObject
{
    Q_OBJECT

public:
    // `scene` is not owned; nothing is drawn without it.
    explicit BoxShapes(QGraphicsScene* scene = nullptr);
    // Deletes every rectangle item (each leaves its scene).
    ~BoxShapes() override;

    // Deletes every item and empties the rectangle and item lists; names and
    // selection stay.
    void destroy();
    // Hides every item and empties all lists; the hidden items stay in the
    // scene, which deletes them with itself.
    void ClearItem();
    // Shows or hides every rectangle; hiding also clears the selection.
    void ShowAllROIItem(bool show);

    QVector<QRectF> GetRects() const { return m_rects; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    void SetSelectedNone() { m_selectedIndex = -1; }
    // The selected ROI's rectangle; a null rectangle when none is selected.
    QRectF GetSelectedRectf() const;
    // Points into the list at the selected ROI's rectangle, valid until the
    // list changes; null when none is selected.
    const QRectF* GetSelectedRectfPointer() const;
    // True while the pointer is over a rectangle.
    bool IsMouseHover() const { return m_hovered; }
    bool ItemIsPressed() const { return m_hovered; }

    // The name prefix ("ROI"); a new prefix renames the ROIs at the next
    // updateItemNames().
    QString getItemName() const { return m_namePrefix; }
    void setItemName(const QString& prefix) { m_namePrefix = prefix; }
    QStringList getItemNames() const { return m_names; }
    int itemsCount() const { return m_items.size(); }
    void updateItemNames() { updateItemNameList(); }
    void updateSelected() {}
    // The items in list order (for views that forward events to them).
    QVector<RectangleItem*> GetItems() const;

signals:
    void updateSelectedRoi(int selected, QRectF rect);
    void updateItemNames(const QStringList& itemNames);

public slots:
    // Adds a square ROI in the middle of the view and selects it.
    void addItem();
    // Deletes ROI `index` (0-based), renumbers the others and selects the last.
    void deleteItem(int index);
    // Selects ROI `index`; an index out of range clears the selection.
    void selectItem(int index);
    // A rectangle reports its new geometry.
    void changedRoi(RectangleItem* item, const QRectF& rect);
    void sltItemPressed(const bool& isPressed);

protected:
    void updateItemNameList();
    void updateItemIndexNumber();
    void changeROISize();

private:
    void DeleteAllItems();

    QVector<QRectF> m_rects;
    // Owned through the list; the scene also holds them as graphics items.
    // Guarded, so that a scene deleted first leaves no dangling entries.
    QVector<QPointer<RectangleItem>> m_items;
    QSizeF m_defaultSize = QSizeF(300, 300);
    // Not owned; guarded, so that the ROIs outlive a deleted scene safely.
    QPointer<QGraphicsScene> m_scene;
    QString m_namePrefix = QStringLiteral("ROI");
    QStringList m_names;
    int m_selectedIndex = -1;
    bool m_hovered = false;
};
