// ROI rectangles: adding, numbering, selecting, deleting, dragging, clamping
// to the view, click reporting and the notification to the hub.

#include "BoxShapes.h"
#include "RectangleItem.h"

#include <SignalHub.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the ROI notifications posted to the hub.
class RoiObserver : public HVObserver
{
public:
    // Recording lasts as long as the object lives; tests create it after the setup whose messages
    // they do not want to see.
    RoiObserver() { GlobalAttachObserver(this); }
    ~RoiObserver() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void* param) override
    {
        // The type of param depends on the message, so it is cast only for this one. The index is
        // copied at once because the pointer leads to a member of BoxShapes that changes later.
        if (message == NotifyId::RoiRectangleChanged)
            indexes.append(*static_cast<int*>(param));
    }
    QVector<int> indexes;
};

// A rectangle whose last report time can be moved into the past.
class AgedRectangleItem : public RectangleItem
{
public:
    using RectangleItem::RectangleItem;
    // Shifts the protected time stamp back, so that the click limit can be tested without waiting.
    // Repeated calls add up until a report resets the stamp.
    void AgeBy(int seconds) { m_lastChangeTime = m_lastChangeTime.addSecs(-seconds); }
};

// A view of the given scene size; the scene's QObject parent is the view.
struct ViewFixture
{
    explicit ViewFixture(const QRectF& sceneRect)
    {
        view = std::make_unique<QGraphicsView>();
        // The parent matters here: the geometry functions find the view through it, and
        // setView-style linking by setScene alone would not give them one.
        scene = new QGraphicsScene(view.get());
        view->setScene(scene);
        view->setSceneRect(sceneRect);
    }
    // Owns the scene as well, as its QObject parent; the raw pointer below is valid only as long
    // as this view.
    std::unique_ptr<QGraphicsView> view;
    QGraphicsScene* scene = nullptr;
};

// Sends the event straight to the item, with no hit test by a view. One point serves as item and
// scene position because the item is never positioned.
void SendHover(QGraphicsScene* scene, QGraphicsItem* item, QEvent::Type type, const QPointF& pos)
{
    QGraphicsSceneHoverEvent event(type);
    event.setPos(pos);
    event.setScenePos(pos);
    scene->sendEvent(item, &event);
}

// `button` is the one that caused the event and `buttons` those held down. The item's handlers
// look at the latter, so a move during a drag passes NoButton and LeftButton.
void SendMouse(QGraphicsScene* scene, QGraphicsItem* item, QEvent::Type type, const QPointF& pos,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setPos(pos);
    event.setScenePos(pos);
    event.setButton(button);
    event.setButtons(buttons);
    event.setButtonDownPos(button, pos);
    event.setButtonDownScenePos(button, pos);
    scene->sendEvent(item, &event);
}

// Hover onto `from`, press there, drag through `to`, release.
void Drag(QGraphicsScene* scene, RectangleItem* item, const QPointF& from, const QVector<QPointF>& to)
{
    // The hover comes first because it chooses the grip; with GripNone the moves would leave the
    // rectangle unchanged.
    SendHover(scene, item, QEvent::GraphicsSceneHoverEnter, from);
    SendMouse(scene, item, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& p : to)
        SendMouse(scene, item, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton, Qt::LeftButton);
    // At a release the button has already left the set of held ones, hence NoButton last.
    SendMouse(scene, item, QEvent::GraphicsSceneMouseRelease, to.isEmpty() ? from : to.last(), Qt::LeftButton,
              Qt::NoButton);
}

} // namespace

// The expected values follow from addItem: 1500 / 10 = 150 with offsets 1850 / 2 = 925 and 1350 /
// 2 = 675; then 100 / 10 = 10 raised to 32 with offsets 84 and 34; last a side of 32 in a view of
// 20, where the offset -6 becomes 0 and SetRect cuts the side to 20.
TEST(BoxShapes, NewRoiIsACentredSquareOfATenthOfTheShorterSide)
{
    struct Case { QRectF view; QRectF expected; };
    const Case cases[] = {
        {QRectF(0, 0, 2000, 1500), QRectF(925, 675, 150, 150)},
        {QRectF(0, 0, 200, 100), QRectF(84, 34, 32, 32)},
        {QRectF(0, 0, 20, 20), QRectF(0, 0, 20, 20)}, // the 32 side is cut to the view
    };
    for (const Case& c : cases) {
        // Declared before the ROIs, so it is destroyed after them and they delete their items
        // while the scene still exists.
        ViewFixture f(c.view);
        BoxShapes boxes(f.scene);
        boxes.addItem();
        ASSERT_EQ(boxes.itemsCount(), 1);
        EXPECT_EQ(boxes.GetRects().at(0), c.expected) << c.view.width() << "x" << c.view.height();
        // List and item must agree even where the size was cut.
        EXPECT_EQ(boxes.GetItems().at(0)->GetRect(), c.expected);
        EXPECT_EQ(boxes.getItemNames(), QStringList{"ROI 1"});
        EXPECT_EQ(boxes.GetSelectedIndex(), 0);
        EXPECT_TRUE(boxes.GetItems().at(0)->isSelected());
        EXPECT_EQ(boxes.GetItems().at(0)->scene(), f.scene);
    }
}

// Each call has to cope with a null scene; ClearItem still resets the lists and the selection.
TEST(BoxShapes, WithoutASceneNothingIsAdded)
{
    BoxShapes boxes;
    boxes.addItem();
    EXPECT_EQ(boxes.itemsCount(), 0);
    boxes.ShowAllROIItem(false);
    boxes.ClearItem();
    EXPECT_EQ(boxes.GetSelectedIndex(), -1);
}

TEST(BoxShapes, DeletingRenumbersRenamesAndSelectsTheLast)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    BoxShapes boxes(f.scene);
    for (int i = 0; i < 3; ++i)
        boxes.addItem();
    EXPECT_EQ(boxes.getItemNames(), (QStringList{"ROI 1", "ROI 2", "ROI 3"}));
    QPointer<RectangleItem> first = boxes.GetItems().at(0);
    // Gives the second ROI a rectangle of its own, so that it can be recognised after its index
    // has shifted. SetRect changes the item alone; changedRoi brings the list into step.
    boxes.GetItems().at(1)->SetRect(QRectF(10, 10, 50, 50));
    boxes.changedRoi(boxes.GetItems().at(1), QRectF(10, 10, 50, 50));
    // The ROI about to be deleted is the selected one, so the selection has to move.
    boxes.selectItem(0);

    boxes.deleteItem(0);
    // The guarded pointer turns null only when the object is really destroyed, not when it is
    // merely dropped from the list.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(f.scene->items().size(), 2);
    ASSERT_EQ(boxes.itemsCount(), 2);
    EXPECT_EQ(boxes.GetItems().at(0)->GetNumber(), 1);
    EXPECT_EQ(boxes.GetItems().at(1)->GetNumber(), 2);
    // The former second ROI now stands first with its rectangle, which shows that both lists
    // dropped the same index.
    EXPECT_EQ(boxes.GetRects().at(0), QRectF(10, 10, 50, 50));
    EXPECT_EQ(boxes.getItemNames(), (QStringList{"ROI 1", "ROI 2"}));
    EXPECT_EQ(boxes.GetSelectedIndex(), 1);
    EXPECT_FALSE(boxes.GetItems().at(0)->isSelected());
    EXPECT_TRUE(boxes.GetItems().at(1)->isSelected());

    // With two ROIs left, 2 is the first index past the end and -1 lies before the start; both are
    // ignored.
    boxes.deleteItem(2);
    boxes.deleteItem(-1);
    EXPECT_EQ(boxes.itemsCount(), 2);

    // Removing from the back and then the front empties the list, which ends in selectItem(-1).
    boxes.deleteItem(1);
    boxes.deleteItem(0);
    EXPECT_EQ(boxes.itemsCount(), 0);
    EXPECT_EQ(boxes.GetSelectedIndex(), -1);
    EXPECT_TRUE(f.scene->items().isEmpty());
}

TEST(BoxShapes, SelectionAndItsAccessors)
{
    ViewFixture f(QRectF(0, 0, 1000, 800));
    BoxShapes boxes(f.scene);
    boxes.addItem();
    boxes.addItem();
    // addItem has selected the second ROI, so this is a real change of selection.
    boxes.selectItem(0);
    EXPECT_EQ(boxes.GetSelectedRectf(), boxes.GetRects().at(0));
    ASSERT_NE(boxes.GetSelectedRectfPointer(), nullptr);
    EXPECT_EQ(*boxes.GetSelectedRectfPointer(), boxes.GetRects().at(0));
    EXPECT_TRUE(boxes.GetItems().at(0)->isSelected());
    EXPECT_FALSE(boxes.GetItems().at(1)->isSelected());

    // An index out of range is a way to select nothing, and the accessors then answer with a null
    // rectangle and a null pointer.
    boxes.selectItem(5);
    EXPECT_EQ(boxes.GetSelectedIndex(), -1);
    EXPECT_TRUE(boxes.GetSelectedRectf().isNull());
    EXPECT_EQ(boxes.GetSelectedRectfPointer(), nullptr);

    // Selects again first, so that SetSelectedNone has something to clear.
    boxes.selectItem(1);
    boxes.SetSelectedNone();
    EXPECT_EQ(boxes.GetSelectedRectfPointer(), nullptr);
}

TEST(BoxShapes, PrefixRenamesOnlyWhenNamesAreRebuilt)
{
    ViewFixture f(QRectF(0, 0, 500, 500));
    BoxShapes boxes(f.scene);
    boxes.addItem();
    boxes.setItemName("Cell");
    EXPECT_EQ(boxes.getItemName(), "Cell");
    // The names are a stored list, so a new prefix does not show until they are rebuilt.
    EXPECT_EQ(boxes.getItemNames(), QStringList{"ROI 1"});
    // Without an argument this is the method that rebuilds the names, not the signal of the same
    // name, which takes a list.
    boxes.updateItemNames();
    EXPECT_EQ(boxes.getItemNames(), QStringList{"Cell 1"});
}

TEST(BoxShapes, HidingClearingAndDestroying)
{
    ViewFixture f(QRectF(0, 0, 500, 500));
    BoxShapes boxes(f.scene);
    boxes.addItem();
    boxes.addItem();
    // Hiding keeps the items in the list, so they can be shown again; only the selection is lost.
    boxes.ShowAllROIItem(false);
    EXPECT_EQ(boxes.GetSelectedIndex(), -1);
    EXPECT_FALSE(boxes.GetItems().at(0)->isVisible());
    boxes.ShowAllROIItem(true);
    EXPECT_TRUE(boxes.GetItems().at(1)->isVisible());

    // After this the two items belong to the scene alone, and the next ROI is numbered from 1
    // again.
    boxes.ClearItem();
    EXPECT_EQ(boxes.itemsCount(), 0);
    EXPECT_TRUE(boxes.getItemNames().isEmpty());
    EXPECT_EQ(f.scene->items().size(), 2); // hidden, left to the scene
    for (QGraphicsItem* item : f.scene->items())
        EXPECT_FALSE(item->isVisible());

    boxes.addItem();
    // Deletes just the ROI added since ClearItem; the two hidden ones are no longer in the list
    // and remain in the scene, hence 2 below.
    boxes.destroy();
    EXPECT_EQ(boxes.itemsCount(), 0);
    EXPECT_EQ(boxes.getItemNames(), QStringList{"ROI 1"}); // names stay
    EXPECT_EQ(f.scene->items().size(), 2);
}

TEST(BoxShapes, ASceneDeletedBeforeTheRoisLeavesNoDanglingItems)
{
    // Held by pointer so that the scene can be destroyed while the ROIs still exist.
    auto f = std::make_unique<ViewFixture>(QRectF(0, 0, 500, 500));
    BoxShapes boxes(f->scene);
    boxes.addItem();
    boxes.addItem();
    // Deleting the view deletes its scene, and the scene its items. The list keeps two entries,
    // now null, so index 0 is still in range and the calls below have to pass over null items.
    f.reset();
    boxes.selectItem(0);
    boxes.updateItemNames();
    boxes.destroy();
    EXPECT_EQ(boxes.itemsCount(), 0);
}

TEST(BoxShapes, DraggingTheInsideMovesTheRoiReportsAndNotifies)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    BoxShapes boxes(f.scene);
    boxes.addItem(); // (450, 450, 100, 100)
    // Moves the selection to index 1, so that the drag of the first ROI visibly brings it back to
    // 0.
    boxes.addItem();
    RoiObserver observer;
    RectangleItem* item = boxes.GetItems().at(0);
    QSignalSpy reports(item, &RectangleItem::changeRect);

    // The steps add up: (20, 10) and then (80, 40) move the corner from (450, 450) to (550, 500).
    // The start is the centre, away from the handles, so the grip is a move.
    Drag(f.scene, item, QPointF(500, 500), {QPointF(520, 510), QPointF(600, 550)});
    EXPECT_EQ(item->GetGrip(), RectangleItem::GripMove);
    EXPECT_EQ(item->GetRect(), QRectF(550, 500, 100, 100));
    // The press comes too soon after construction to report by itself.
    ASSERT_EQ(reports.count(), 1); // at the release only
    EXPECT_EQ(boxes.GetRects().at(0), QRectF(550, 500, 100, 100));
    EXPECT_EQ(boxes.GetSelectedIndex(), 0);
    EXPECT_EQ(observer.indexes, QVector<int>{0});

    // Dragged far out: pulled back inside with its size kept.
    Drag(f.scene, item, QPointF(600, 550), {QPointF(1900, -700)});
    // The offset (1300, -1250) asks for the corner (1850, -750). DragStep limits it to (1000, 0),
    // and SetRect then pulls the right edge back from 1100 to 1000, giving x = 900.
    EXPECT_EQ(item->GetRect(), QRectF(900, 0, 100, 100));
    EXPECT_EQ(boxes.GetRects().at(0), QRectF(900, 0, 100, 100));
    // The same index is notified again because the rectangle differs from the stored one.
    EXPECT_EQ(observer.indexes, (QVector<int>{0, 0}));
}

TEST(BoxShapes, CornerDragResizesAndHandsOverAcrossTheOppositeCorner)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    // On the stack and declared after the fixture, so the item leaves the scene before the scene
    // is deleted.
    RectangleItem item(nullptr, 1, f.scene);
    item.SetRect(QRectF(400, 400, 200, 100));

    // The bottom-right handle (handle size 20 before the first paint).
    SendHover(f.scene, &item, QEvent::GraphicsSceneHoverEnter, QPointF(598, 498));
    // The handle is centred on (600, 500) and reaches 10 to each side, so (598, 498) lies within
    // it.
    EXPECT_EQ(item.GetGrip(), RectangleItem::GripBottomRight);
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMousePress, QPointF(598, 498), Qt::LeftButton, Qt::LeftButton);
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseMove, QPointF(700.7, 650.2), Qt::NoButton, Qt::LeftButton);
    // The pointer position is cut to whole numbers, (700, 650), and measured from the fixed corner
    // (400, 400).
    EXPECT_EQ(item.GetRect(), QRectF(400, 400, 300, 250));
    EXPECT_EQ(item.GetGrip(), RectangleItem::GripBottomRight);

    // Left past the left edge: the pointer now holds the bottom-left corner.
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseMove, QPointF(300, 650), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(item.GetRect(), QRectF(300, 400, 100, 250));
    EXPECT_EQ(item.GetGrip(), RectangleItem::GripBottomLeft);
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseMove, QPointF(250, 700), Qt::NoButton, Qt::LeftButton);
    // The top-right corner (400, 400) is fixed now, so the width is 400 - 250 = 150. Without the
    // change of grip the wrong corner would stay in place.
    EXPECT_EQ(item.GetRect(), QRectF(250, 400, 150, 300));

    // Out of the view: the corner stops at the edge; a tiny drag keeps 8 pixels.
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseMove, QPointF(-50, 1200), Qt::NoButton, Qt::LeftButton);
    // The pointer is limited to (0, 1000) before the rectangle is formed, so the fixed corner does
    // not shift.
    EXPECT_EQ(item.GetRect(), QRectF(0, 400, 400, 600));
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseMove, QPointF(398, 402), Qt::NoButton, Qt::LeftButton);
    // The pointer is 2 away from the fixed corner in both directions, and each side is raised to
    // 8.
    EXPECT_EQ(item.GetRect().size(), QSizeF(8, 8));
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseRelease, QPointF(398, 402), Qt::LeftButton, Qt::NoButton);
    // Handles lie exactly on the corners; the small margin allows for rounding.
    for (const QPointF& h : item.GetHandles())
        EXPECT_TRUE(QRectF(item.GetRect()).adjusted(-0.01, -0.01, 0.01, 0.01).contains(h));
}

TEST(BoxShapes, GripFollowsTheQuadrantAndItsHandle)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    RectangleItem item(nullptr, 1, f.scene);
    item.SetRect(QRectF(100, 100, 200, 200));
    struct Case { QPointF p; int grip; Qt::CursorShape cursor; };
    // The centre is (200, 200) and each handle reaches 10 from its corner, as nothing is painted
    // here. (309, 309) is outside the rectangle but still in the handle's square, while (120, 120)
    // is in the top-left quadrant yet 20 away from the corner and therefore moves.
    const Case cases[] = {
        {QPointF(105, 95), RectangleItem::GripTopLeft, Qt::SizeFDiagCursor},
        {QPointF(295, 105), RectangleItem::GripTopRight, Qt::SizeBDiagCursor},
        {QPointF(101, 299), RectangleItem::GripBottomLeft, Qt::SizeBDiagCursor},
        {QPointF(309, 309), RectangleItem::GripBottomRight, Qt::SizeFDiagCursor},
        {QPointF(200, 200), RectangleItem::GripMove, Qt::SizeAllCursor},
        {QPointF(120, 120), RectangleItem::GripMove, Qt::SizeAllCursor},
    };
    for (const Case& c : cases) {
        // No enter event is needed, since a hover move chooses the grip too.
        SendHover(f.scene, &item, QEvent::GraphicsSceneHoverMove, c.p);
        EXPECT_EQ(item.GetGrip(), c.grip) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(item.cursor().shape(), c.cursor);
    }
    SendHover(f.scene, &item, QEvent::GraphicsSceneHoverLeave, QPointF(0, 0));
    EXPECT_EQ(item.GetGrip(), RectangleItem::GripNone);
}

TEST(BoxShapes, TheItemAnswersAsAGraphicsItemToTheMetaObjectSystem)
{
    RectangleItem item(nullptr, 1, nullptr);
    QGraphicsItem* asItem = &item;
    // QGraphicsItem is the second base class, so its address differs from that of the QObject
    // part; the cast has to return the adjusted pointer. Q_INTERFACES is what makes both names
    // known.
    EXPECT_EQ(item.qt_metacast("QGraphicsItem"), static_cast<void*>(asItem));
    EXPECT_EQ(item.qt_metacast("org.qt-project.Qt.QGraphicsItem"), static_cast<void*>(asItem));
    EXPECT_EQ(item.GetRect(), QRectF(0, 0, 60, 60)); // no scene: stored as given
    EXPECT_TRUE(item.flags().testFlag(QGraphicsItem::ItemIsSelectable));
    // Moving is done by changing the rectangle, so Qt's own moving has to stay off.
    EXPECT_FALSE(item.flags().testFlag(QGraphicsItem::ItemIsMovable));
}

TEST(BoxShapes, AClickReportsAtMostOnceEveryTwoSeconds)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    AgedRectangleItem item(nullptr, 1, f.scene);
    item.SetRect(QRectF(100, 100, 200, 200));
    QSignalSpy reports(&item, &RectangleItem::changeRect);
    auto click = [&] {
        SendMouse(f.scene, &item, QEvent::GraphicsSceneMousePress, QPointF(200, 200), Qt::LeftButton, Qt::LeftButton);
        SendMouse(f.scene, &item, QEvent::GraphicsSceneMouseRelease, QPointF(200, 200), Qt::LeftButton, Qt::NoButton);
    };
    // No whole second has passed since construction, which is where the time stamp starts.
    click(); // right after construction
    EXPECT_EQ(reports.count(), 0);
    // One second is still below the limit of 1.5.
    item.AgeBy(1);
    click();
    EXPECT_EQ(reports.count(), 0);
    // Adds to the earlier second, so about 3 have passed and the next press reports.
    item.AgeBy(2);
    click();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(1).toRectF(), QRectF(100, 100, 200, 200));
    // The report has reset the time stamp, so an immediate second click is silent.
    click();
    EXPECT_EQ(reports.count(), 1);
    // A right click never reports.
    item.AgeBy(5);
    // Enough time has passed, so only the button can be what holds the report back.
    SendMouse(f.scene, &item, QEvent::GraphicsSceneMousePress, QPointF(200, 200), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(reports.count(), 0 + 1);
}

TEST(BoxShapes, ChangeReportsSelectTheRoiAndRepeatsAreIgnored)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    BoxShapes boxes(f.scene);
    boxes.addItem();
    boxes.addItem();
    RoiObserver observer;
    RectangleItem* first = boxes.GetItems().at(0);

    boxes.changedRoi(first, QRectF(10, 20, 30, 40));
    EXPECT_EQ(boxes.GetSelectedIndex(), 0);
    EXPECT_EQ(boxes.GetRects().at(0), QRectF(10, 20, 30, 40));
    // Ignored because both the index and the rectangle equal the selected ones.
    boxes.changedRoi(first, QRectF(10, 20, 30, 40)); // repeated
    EXPECT_EQ(observer.indexes, QVector<int>{0});

    boxes.changedRoi(nullptr, QRectF(1, 1, 1, 1));
    boxes.changedRoi(first, QRectF());
    // Carries the same number as the first ROI and so passes the index check; only the comparison
    // of pointers rejects it.
    RectangleItem stranger(nullptr, 1, f.scene);
    boxes.changedRoi(&stranger, QRectF(5, 5, 5, 5));
    EXPECT_EQ(observer.indexes, QVector<int>{0});

    // A rectangle larger than the view is cut to it.
    boxes.changedRoi(boxes.GetItems().at(1), QRectF(-100, 200, 5000, 300));
    EXPECT_EQ(boxes.GetSelectedIndex(), 1);
    // The width 5000 is cut to 1000 and the right edge moved back to 1000, so x is 0; the vertical
    // extent fits and stays.
    EXPECT_EQ(boxes.GetRects().at(1), QRectF(0, 200, 1000, 300));
    EXPECT_EQ(observer.indexes, (QVector<int>{0, 1}));
}

TEST(BoxShapes, HoverSetsThePressedFlag)
{
    ViewFixture f(QRectF(0, 0, 1000, 1000));
    BoxShapes boxes(f.scene);
    boxes.addItem();
    RectangleItem* item = boxes.GetItems().at(0);
    SendHover(f.scene, item, QEvent::GraphicsSceneHoverEnter, item->GetRect().center());
    EXPECT_TRUE(boxes.IsMouseHover());
    // Both accessors read the same flag, which follows the hover and not a mouse button.
    EXPECT_TRUE(boxes.ItemIsPressed());
    SendHover(f.scene, item, QEvent::GraphicsSceneHoverLeave, QPointF(0, 0));
    EXPECT_FALSE(boxes.IsMouseHover());
}

TEST(BoxShapes, MouseThroughTheViewDragsTheRoi)
{
    ViewFixture f(QRectF(0, 0, 400, 300));
    f.view->resize(440, 340);
    f.view->show();
    // Lets the show and resize take effect before positions are mapped through the view.
    QApplication::processEvents();
    BoxShapes boxes(f.scene);
    boxes.addItem(); // (184, 134, 32, 32) at scale 1
    RoiObserver observer;
    const QRectF before = boxes.GetRects().at(0);
    QWidget* viewport = f.view->viewport();
    // Takes scene positions and sends widget events to the viewport, so here Qt's own hit testing,
    // hover tracking and mouse grabbing are part of the test.
    auto send = [&](QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint p = f.view->mapFromScene(scenePos);
        QMouseEvent event(type, p, viewport->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const QPointF start = before.center();
    // Starts outside the ROI, so that the next move enters it and sets off the hover that chooses
    // the grip.
    send(QEvent::MouseMove, start - QPointF(60, 60), Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(boxes.IsMouseHover());
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(40, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPointF(40, 30), Qt::LeftButton, Qt::NoButton);
    // The press was at the centre, so the rectangle shifts by exactly the pointer's offset.
    EXPECT_EQ(boxes.GetRects().at(0), before.translated(40, 30));
    EXPECT_EQ(observer.indexes, QVector<int>{0});
}

TEST(BoxShapes, PaintDrawsTheOutlineAndHandlesInTheRoiColour)
{
    ViewFixture f(QRectF(0, 0, 200, 200));
    BoxShapes boxes(f.scene);
    boxes.addItem(); // (84, 84, 32, 32), selected
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        // Source and target have the same size, so scene coordinates equal pixel positions.
        f.scene->render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    }
    const QColor roi(255, 190, 0);
    EXPECT_EQ(image.pixelColor(100, 84), roi);     // top edge
    EXPECT_EQ(image.pixelColor(84, 84), roi);      // top-left handle
    // At scale 1 the handle is 8 wide around (84, 84) and covers 80 to 88. It is drawn because
    // addItem has selected the ROI.
    EXPECT_EQ(image.pixelColor(81, 81), roi);      // handle reaches 4 pixels out
    EXPECT_EQ(image.pixelColor(100, 100).rgb(), QColor(Qt::black).rgb()); // inside stays clear
    // Painting replaced the initial handle size of 20 by 8, so the area is 32 + 8 = 40 wide and
    // starts at 84 - 4 = 80.
    EXPECT_EQ(boxes.GetItems().at(0)->boundingRect(), QRectF(80, 80, 40, 40));
}
