// The spectrometer guides on a real scene in an offscreen view at scale 1:
// in-place updates and rebuilds (with the removed items deleted), the FVB
// band drag limits, the crosshair drag and re-centring, show modes and
// picking, speeding, the label texts and the multi-track shade.
#include "CrossLineItem.h"
#include "RectangleItem.h"
#include "RegionLabelItems.h"
#include "SharpnessMeter.h"
#include "SpectrumUIManager.h"
#include "TrackItems.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A 400 x 300 scene whose parent is a view showing it at scale 1 from (0,0).
struct SceneFixture
{
    // A 400 x 300 view; the scene is that size at scale 1 unless told otherwise.
    explicit SceneFixture(QSizeF sceneSize = QSizeF(400, 300), double scale = 1.0)
    {
        // No frame, no scroll bars and top-left alignment make the viewport exactly 400 x 300, so
        // at scale 1 a viewport pixel equals a scene unit.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The view is the scene's QObject parent because the items look up their scale through it;
        // it also deletes the scene.
        scene = new QGraphicsScene(&view);
        scene->setSceneRect(QRectF(QPointF(0, 0), sceneSize));
        view.setScene(scene);
        view.scale(scale, scale);
        view.resize(400, 300);
        view.show();
        // Waits for the window to be exposed, so that mouse events and paints meet a view that is
        // already laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // The cross point is static and would carry over from an earlier test; (0,0) makes the
        // next paint centre it.
        CrossLineItem::SetCrossPoint(QPointF());
    }

    // Sends the event to the viewport, where QGraphicsView receives its mouse input, so the test
    // runs through the real hit testing and mouse grabbing of the scene.
    void Send(QEvent::Type type, QPointF scenePoint, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPoint pos = view.mapFromScene(scenePoint);
        // Qt reports a move with no causing button; the held ones are passed in `buttons`.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // Moves in two steps, to the midpoint and then to the end, so items that add up differences
    // between events are tested over more than one move.
    void Drag(QPointF from, QPointF to)
    {
        Send(QEvent::MouseButtonPress, from);
        Send(QEvent::MouseMove, (from + to) / 2);
        Send(QEvent::MouseMove, to);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void Click(QPointF at)
    {
        Send(QEvent::MouseButtonPress, at);
        Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // Paints on black, so any other colour comes from an item. With the default 400 x 300 scene,
    // image pixels match scene coordinates.
    QImage Render()
    {
        QImage image(400, 300, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, 400, 300), scene->sceneRect());
        return image;
    }

    QGraphicsView view;
    QGraphicsScene* scene;
};

// Two regions side by side, with their line points, widths and angles.
struct Detection
{
    QList<QRect> rects;
    // Four per region: two on the upper row, then two on the lower row.
    QList<QPoint> points;
    // Two per region.
    QList<float> widths;
    // One per region.
    QList<float> angles;
};

// Builds `count` regions 120 apart, each 80 wide. `shift` moves them all sideways without changing
// the count, which is what separates an in-place update from a rebuild. With shift 15 the second
// region starts at 20 + 120 + 15 = 155, and its angle is 1.5 * 2 = 3.0.
Detection Regions(int count, int shift)
{
    Detection d;
    for (int i = 0; i < count; ++i) {
        const int x = 20 + 120 * i + shift;
        d.rects.append(QRect(x, 40, 80, 200));
        d.points << QPoint(x + 30, 90) << QPoint(x + 50, 90) << QPoint(x + 30, 190) << QPoint(x + 50, 190);
        d.widths << 20.0f + i << 21.0f + i;
        d.angles << 1.5f * (i + 1);
    }
    return d;
}

void Add(SharpnessMeter& meter, const Detection& d)
{
    meter.AddSharpnessMeter(d.rects, d.points, d.widths, d.angles);
}

} // namespace

TEST(SharpnessMeterRegions, EmptyListsClearRegionsAndShowTheCrosshair)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    // The default type creates no crosshair in the constructor; it appears once detection lists
    // arrive, even empty ones.
    EXPECT_EQ(meter.GetCrossLineObject(), nullptr);
    Add(meter, Regions(2, 0));
    EXPECT_EQ(meter.RectItems().size(), 2);
    meter.AddSharpnessMeter({}, {}, {}, {});
    EXPECT_TRUE(meter.RectItems().isEmpty());
    EXPECT_TRUE(meter.AngleItems().isEmpty());
    EXPECT_TRUE(meter.InfoItems().isEmpty());
    auto* cross = qobject_cast<CrossLineItem*>(meter.GetCrossLineObject());
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(cross->isVisible());
    // Only the crosshair is left; the six items of the two regions are gone from the scene.
    EXPECT_EQ(f.scene->items().size(), 1);

    // A second overlay on the same scene has a crosshair of its own, here without any list being
    // passed.
    SharpnessMeter focus(f.scene, FOCUS_ASSISTANCE);
    ASSERT_NE(focus.GetCrossLineObject(), nullptr);
    EXPECT_TRUE(qobject_cast<CrossLineItem*>(focus.GetCrossLineObject())->isVisible());
}

TEST(SharpnessMeterRegions, SameCountUpdatesInPlaceAndNewCountReplacesAndDeletes)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    Add(meter, Regions(2, 0));
    const int itemCount = f.scene->items().size();
    // One crosshair, plus a frame, an angle label and a width item for each region.
    EXPECT_EQ(itemCount, 1 + 3 * 2);
    // A QPointer becomes null when its object is deleted, so it can show both that an update kept
    // the item and that a rebuild deleted it.
    QPointer<RectangleItem> frame = meter.RectItems()[0];
    QPointer<AngleItem> angle = meter.AngleItems()[1];

    Add(meter, Regions(2, 15));
    EXPECT_EQ(f.scene->items().size(), itemCount);
    EXPECT_EQ(meter.RectItems()[0], frame.data());
    // The first region moved from x 20 to 35, in the same item as before.
    EXPECT_EQ(frame->Rect(), QRectF(35, 40, 80, 200));
    EXPECT_EQ(meter.InfoItems()[1]->Rect(), QRectF(155, 40, 80, 200));
    EXPECT_TRUE(angle->Text().contains(QStringLiteral("3.0")));

    // Repeated detections with a changing count: old items are deleted.
    for (int round = 0; round < 20; ++round)
        Add(meter, Regions(1 + round % 3, round));
    // The counts run 1, 2, 3, 1 and so on, so each round differs from the one before and rebuilds;
    // the first already goes from 2 to 1.
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(angle.isNull());
    // Old items left in the scene would push the total above this sum.
    EXPECT_EQ(f.scene->items().size(), 1 + 3 * meter.RectItems().size());

    // Lists that miss data for a region update only what they cover.
    Detection partial = Regions(3, 0);
    // Four points and two widths cover region 0 only; two angles cover regions 0 and 1.
    partial.points = partial.points.mid(0, 4);
    partial.angles = partial.angles.mid(0, 2);
    partial.widths = partial.widths.mid(0, 2);
    Add(meter, partial);
    // The number of rectangles alone decides how many items exist, not the shorter lists.
    ASSERT_EQ(meter.InfoItems().size(), 3);
    EXPECT_FALSE(meter.InfoItems()[0]->Rect().isNull());
    // Region 2 had no points or widths, so its item still has a null rectangle.
    EXPECT_TRUE(meter.InfoItems()[2]->Rect().isNull());
    EXPECT_EQ(meter.AngleItems()[2]->Text(), QStringLiteral("0"));
    Add(meter, partial); // the same count in place
    // Paints the items without data too; there is no value to check, only that painting gets
    // through them.
    f.Render();
}

TEST(SharpnessMeterRegions, ShowModeAndPickingFollowTheLastPressedFrame)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    Add(meter, Regions(2, 0));
    // The three items of a region must switch together. `visible` and `hidden` are both false for
    // a mixed state, so neither can stand in for the negation of the other.
    auto visible = [&meter](int i) {
        return meter.RectItems()[i]->isVisible() && meter.AngleItems()[i]->isVisible()
               && meter.InfoItems()[i]->isVisible();
    };
    auto hidden = [&meter](int i) {
        return !meter.RectItems()[i]->isVisible() && !meter.AngleItems()[i]->isVisible()
               && !meter.InfoItems()[i]->isVisible();
    };
    // Mode 1 shows only the region of the last pressed frame, so with none pressed everything is
    // hidden.
    meter.SetShowMode(1); // nothing pressed yet
    EXPECT_TRUE(hidden(0) && hidden(1));
    meter.SetShowMode(0);
    EXPECT_TRUE(visible(0) && visible(1));

    meter.SetSpectrumLineManualSelection(true);
    // The centres are (60, 140) and (180, 140), each inside just one frame.
    const QPointF inside0 = QRectF(Regions(2, 0).rects[0]).center();
    const QPointF inside1 = QRectF(Regions(2, 0).rects[1]).center();
    f.Click(inside0);
    EXPECT_TRUE(meter.RectItems()[0]->IsPicked());
    EXPECT_EQ(meter.CurrentRectItem(), meter.RectItems()[0]);
    f.Click(inside1);
    // Picking is exclusive: pressing one frame releases the other.
    EXPECT_FALSE(meter.RectItems()[0]->IsPicked());
    EXPECT_TRUE(meter.RectItems()[1]->IsPicked());
    f.Click(inside1); // the picked frame again: none picked
    EXPECT_FALSE(meter.RectItems()[0]->IsPicked());
    EXPECT_FALSE(meter.RectItems()[1]->IsPicked());
    // Unpicking clears the mark but keeps the frame as the current one, which mode 1 uses further
    // down.
    EXPECT_EQ(meter.CurrentRectItem(), meter.RectItems()[1]);

    meter.SetShowMode(1);
    EXPECT_TRUE(visible(0) && visible(1)); // manual selection shows all
    meter.SetSpectrumLineManualSelection(false);
    // The mode is set again after manual selection ends, and now only the last pressed region is
    // left visible.
    meter.SetShowMode(1);
    EXPECT_TRUE(hidden(0) && visible(1));
    // Without manual selection the frames are disabled and take no clicks.
    EXPECT_FALSE(meter.RectItems()[1]->isEnabled());

    // A rebuild drops the pressed frame: the pointer is reset, not left dangling.
    Add(meter, Regions(3, 0));
    EXPECT_EQ(meter.CurrentRectItem(), nullptr);
    meter.SetShowMode(1);
    // Mode 1 without a current frame hides all regions, the newly built ones included.
    EXPECT_TRUE(hidden(0) && hidden(1) && hidden(2));
}

TEST(SharpnessMeterBand, FourPointsMakeOneBandAndNoneClearsIt)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    // Only the first two points form the band; the other two merely raise the count to four. The
    // lower row comes first here, so 60 and 180 also check the sorting.
    meter.AddFVBInfo({QPointF(10, 180), QPointF(390, 60), QPointF(5, 5), QPointF(6, 6)}, true);
    ASSERT_EQ(meter.LineItems().size(), 1);
    auto* line = qobject_cast<LineItem*>(meter.GetFVBLineObject());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Top().y(), 60);
    EXPECT_EQ(line->Bottom().y(), 180);
    // Tells an update in place from a replacement, and later shows that clearing deletes the item.
    QPointer<LineItem> old = line;

    meter.AddFVBInfo({QPointF(10, 100), QPointF(390, 120), QPointF(5, 5), QPointF(6, 6)}, true);
    EXPECT_EQ(meter.GetFVBLineObject(), old.data()); // in place
    EXPECT_EQ(old->Top().y(), 100);

    // An empty list removes the band, and the getter then returns null.
    meter.AddFVBInfo({}, true);
    EXPECT_EQ(meter.GetFVBLineObject(), nullptr);
    EXPECT_TRUE(old.isNull());

    // After Clear() an add with the old count builds new items again.
    const QList<QPointF> points{QPointF(0, 50), QPointF(0, 90)};
    meter.AddFVBInfo(points, false);
    meter.Clear();
    // The count equals the one before Clear(), so a stale count or list would wrongly take the
    // in-place path and leave no item.
    meter.AddFVBInfo(points, false);
    EXPECT_NE(meter.GetFVBLineObject(), nullptr);
    const QList<QRectF> tracks{QRectF(0, 50, 400, 20), QRectF(0, 120, 400, 30)};
    SharpnessMeter shade(f.scene);
    shade.AddMultiTrackInfo(tracks);
    shade.Clear();
    shade.AddMultiTrackInfo(tracks);
    // One item shades around both tracks; the number of items does not follow the number of
    // tracks.
    EXPECT_EQ(shade.MultiTrackItems().size(), 1);
}

TEST(SharpnessMeterBand, DragLimitsAndTheBottomLineWins)
{
    // All values are y coordinates; the x of the drag is fixed at 200.
    struct Row { double top, bottom, press, to; double newTop, newBottom; };
    const Row rows[] = {
        {100, 200, 100, 260, 200, 200}, // top dragged below the bottom stops at it
        {100, 200, 200, 500, 100, 300}, // bottom stops at the scene height
        {100, 200, 100, -80, 0, 200},   // top stops at 0
        {100, 105, 103, 123, 100, 125}, // within reach of both: the bottom moves
        {100, 200, 150, 180, 100, 200}, // between the bands: nothing moves
    };
    for (const Row& row : rows) {
        // A new scene for each row, so no position or mouse grab carries over.
        SceneFixture f;
        SharpnessMeter meter(f.scene);
        meter.AddFVBInfo({QPointF(0, row.top), QPointF(0, row.bottom)}, true);
        auto* line = qobject_cast<LineItem*>(meter.GetFVBLineObject());
        QSignalSpy rows_(line, &LineItem::SignalTopBottomChanged);
        // In the last but one row the press at 103 lies in both bands (90-110 and 95-115), and the
        // bottom line moves by 10 twice: 105 to 125. In the second row the midpoint 350 is already
        // past the limit of 300, and the second move must not change it.
        f.Drag(QPointF(200, row.press), QPointF(200, row.to));
        EXPECT_DOUBLE_EQ(line->Top().y(), row.newTop) << row.press << "->" << row.to;
        EXPECT_DOUBLE_EQ(line->Bottom().y(), row.newBottom) << row.press << "->" << row.to;
        // The press at 150 misses both bands, so the item gets no moves and emits nothing. In the
        // other rows the last signal must carry the final rows.
        if (!rows_.isEmpty()) {
            EXPECT_EQ(rows_.last().at(0).toInt(), int(row.newTop));
            EXPECT_EQ(rows_.last().at(1).toInt(), int(row.newBottom));
        }
    }

    SceneFixture f;
    SharpnessMeter meter(f.scene);
    meter.AddFVBInfo({QPointF(0, 100), QPointF(0, 200)}, false);
    auto* line = qobject_cast<LineItem*>(meter.GetFVBLineObject());
    f.Drag(QPointF(200, 100), QPointF(200, 150)); // not set by hand: fixed
    EXPECT_DOUBLE_EQ(line->Top().y(), 100);
    // The flag can change on an existing item; the same drag that had no effect before now moves
    // the top line.
    line->SlotFVBManualFlagChanged(true);
    f.Drag(QPointF(200, 100), QPointF(200, 150));
    EXPECT_DOUBLE_EQ(line->Top().y(), 150);
}

TEST(SharpnessMeterBand, SpeedingHidesTheLinesButKeepsTheirRows)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    meter.AddFVBInfo({QPointF(0, 80), QPointF(0, 220)}, true);
    auto* line = qobject_cast<LineItem*>(meter.GetFVBLineObject());
    // Counts the pixels of exactly this colour in one image row.
    auto coloured = [&f](int y, QColor colour) {
        const QImage image = f.Render();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
        return count;
    };
    // The dashes leave gaps, so the row is never fully coloured and only a lower bound is checked.
    EXPECT_GT(coloured(80, Qt::red), 50);
    EXPECT_GT(coloured(220, Qt::yellow), 50);
    line->SlotFVBSpeedingFlagChanged(true);
    EXPECT_EQ(coloured(80, Qt::red), 0);
    EXPECT_EQ(coloured(220, Qt::yellow), 0);
    EXPECT_EQ(line->Top().y(), 80);
    EXPECT_EQ(line->Bottom().y(), 220);
    // Unlike speeding, this slot hides the item itself.
    meter.SlotFVBOnFlagChanged(false);
    EXPECT_FALSE(line->isVisible());
}

TEST(SharpnessMeterCrosshair, DragStopsAtTheEdgesAndTheOriginRecentres)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene, FOCUS_ASSISTANCE);
    // The crosshair takes its centre, half of 400 x 300, while painting; without this render the
    // point would still be (0,0).
    f.Render();
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 150));

    // At y 20 the press is far from the horizontal line at 150 and can only hit the vertical one,
    // yet the drag moves both coordinates and stops at the scene's corner.
    f.Drag(QPointF(200, 20), QPointF(900, 900)); // along the vertical band
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(400, 300));
    // The vertical line now stands at x 400, just outside the viewport's last pixel 399, so the
    // press uses 398, within reach of it.
    f.Drag(QPointF(398, 20), QPointF(-900, -900));
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(0, 0));
    f.Render(); // (0,0) returns to the centre at the next paint
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 150));

    auto* cross = qobject_cast<CrossLineItem*>(meter.GetCrossLineObject());
    cross->SlotCrossLineEnable(false);
    // While disabled, the crosshair ignores a drag that starts right on its line.
    f.Drag(QPointF(200, 20), QPointF(300, 20));
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 150));
    cross->SlotCrossLineEnable(true);
    // Only y changes, from 150 to 100, so x must stay at 200.
    f.Drag(QPointF(20, 150), QPointF(20, 100)); // along the horizontal band
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 100));
    f.Drag(QPointF(300, 250), QPointF(350, 250)); // far from both lines: outside the bands
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 100));

    // A new image size drops the dragged position; the centre is taken again at the next paint.
    cross->SlotImageSizeChanged();
    f.Render();
    EXPECT_EQ(CrossLineItem::CrossPoint(), QPointF(200, 150));
    cross->SlotCrossLineVisiable(false);
    // Hiding takes the crosshair off the scene rather than only making it invisible, and showing
    // has to put it back into the same one.
    EXPECT_EQ(cross->scene(), nullptr);
    cross->SlotCrossLineVisiable(true);
    EXPECT_EQ(cross->scene(), f.scene);
    EXPECT_TRUE(cross->isVisible());
}

TEST(SharpnessMeterLabels, TextsUseTheCLocaleAndLabelsSitBetweenOrOutside)
{
    // German writes a decimal comma and groups thousands with a point, so a label that followed
    // the default locale would read 12,5 instead of 12.5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The label items also work without a scene, which is enough to check texts and positions.
    AngleItem angle(nullptr);
    angle.SetAngleInfo(QRect(0, 0, 10, 10), 12.5f, 0);
    EXPECT_EQ(angle.Text(), QStringLiteral("Angle :12.5") + QChar(0x00B0));
    SpectrumInfoItem info(nullptr);
    info.SetSpectrumInfo(QRect(0, 0, 50, 100), QPoint(10, 20), QPoint(30, 22), QPoint(10, 80), QPoint(30, 84),
                         7.2f, 1234.6f, 0);
    // Widths are rounded to whole pixels: 7.2 gives 7 and 1234.6 gives 1235, without a thousands
    // separator.
    EXPECT_EQ(info.Label(0), QStringLiteral("Width :7Pixels"));
    EXPECT_EQ(info.Label(1), QStringLiteral("Width :1235Pixels"));
    // The default locale holds for the whole process, so it is put back for the tests that follow.
    QLocale::setDefault(QLocale::c());

    // a + d = 10: m below 5 puts both labels between the segments, else outside.
    EXPECT_EQ(info.LabelBaselines(8, 2, 4), qMakePair(30, 74));
    // Outside placement: 10 is 10 above the upper segment's highest point at 20, and 94 is 10
    // below the lower segment's lowest point at 84.
    EXPECT_EQ(info.LabelBaselines(8, 2, 25), qMakePair(10, 94));
    // The same segments in reverse order must give the same positions swapped, so each label stays
    // with its own segment.
    SpectrumInfoItem flipped(nullptr);
    flipped.SetSpectrumInfo(QRect(0, 0, 50, 100), QPoint(10, 80), QPoint(30, 84), QPoint(10, 20), QPoint(30, 22),
                            1, 1, 0);
    EXPECT_EQ(flipped.LabelBaselines(8, 2, 4), qMakePair(74, 30));
    EXPECT_EQ(flipped.LabelBaselines(8, 2, 25), qMakePair(94, 10));
}

TEST(SharpnessMeterTracks, ShadeCoversEverythingOutsideTheTracks)
{
    SceneFixture f;
    SharpnessMeter meter(f.scene);
    // In a scene 300 high the tracks cover 50-70 and 120-150, which leaves strips of height 50, 50
    // and 150.
    meter.AddMultiTrackInfo({QRectF(0, 50, 400, 20), QRectF(0, 120, 400, 30)});
    ASSERT_EQ(meter.MultiTrackItems().size(), 1);
    EXPECT_EQ(meter.MultiTrackItems()[0]->ShadeRects(),
              (QList<QRectF>{QRectF(0, 0, 400, 50), QRectF(0, 70, 400, 50), QRectF(0, 150, 400, 150)}));
    // Checks that the painted pixels agree with the computed rectangles, with one sample per zone.
    const QImage image = f.Render();
    EXPECT_EQ(image.pixelColor(200, 10), QColor(Qt::lightGray));
    EXPECT_EQ(image.pixelColor(200, 60), QColor(Qt::black)); // inside a track
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::lightGray));
    meter.AddMultiTrackInfo({QRectF(0, 10, 400, 20), QRectF(0, 200, 400, 30)}); // in place
    // Entry 1 is the gap between the tracks, from 30 to 200, hence 170 high.
    EXPECT_EQ(meter.MultiTrackItems()[0]->ShadeRects()[1], QRectF(0, 30, 400, 170));
    meter.AddMultiTrackInfo({});
    EXPECT_TRUE(meter.MultiTrackItems().isEmpty());
}

// A scene without a rectangle of its own takes the bounds of its items;
// overlays that cover the whole scene must not ask it back without end.
TEST(SharpnessMeterTracks, OverlaysOnASceneWithoutItsOwnRectangle)
{
    // No setSceneRect() and no view as parent, so the items can rely on neither.
    QGraphicsScene scene;
    // Without a pen the item's bounds are exactly 320 x 240; a visible outline would widen them
    // and the scene rectangle with them.
    scene.addRect(QRectF(0, 0, 320, 240), QPen(Qt::NoPen));
    SharpnessMeter tracks(&scene);
    tracks.AddMultiTrackInfo({QRectF(0, 50, 320, 20)});
    SharpnessMeter lines(&scene);
    lines.AddFVBInfo({QPointF(0, 100), QPointF(0, 200)}, true);
    SharpnessMeter focus(&scene, FOCUS_ASSISTANCE);
    focus.AddSharpnessMeter({QRect(10, 10, 40, 40)}, {QPoint(20, 20), QPoint(30, 30)}, {1.0f}, {0.0f});
    // The overlays must not enlarge the rectangle they take their own size from.
    EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 320, 240));
    ASSERT_EQ(tracks.MultiTrackItems().size(), 1);
    EXPECT_EQ(tracks.MultiTrackItems()[0]->boundingRect(), QRectF(0, 0, 320, 240));
    QImage image(320, 240, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Painting runs through the same size lookup again, now without any view.
    scene.render(&painter);
}

TEST(SharpnessMeterLifetime, DestroyingTheOverlayTakesItsItemsOffTheScene)
{
    SceneFixture f;
    {
        SharpnessMeter meter(f.scene, FOCUS_ASSISTANCE);
        Add(meter, Regions(3, 0));
        meter.SetSpectrumLineManualSelection(true);
        // The overlay is destroyed while it holds a pointer to a pressed frame, the state in which
        // a wrong deletion order would show.
        f.Click(QRectF(Regions(3, 0).rects[0]).center()); // a current frame exists
        SharpnessMeter band(f.scene);
        band.AddFVBInfo({QPointF(0, 10), QPointF(0, 20)}, true);
        // One crosshair, three items for each of three regions, and one band item.
        EXPECT_EQ(f.scene->items().size(), 1 + 9 + 1);
    }
    // Both overlays have left their scope while the scene lives on, so anything found here would
    // be an item their destructors left behind.
    EXPECT_TRUE(f.scene->items().isEmpty());
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the guides over a
// simulated spectrograph frame are written as PNG files for a person to look at.
TEST(SharpnessMeterScreenshot, GuidesOverASpectrographFrame)
{
    // Without the variable the test is skipped, so ordinary runs write no files.
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    // A 1600 x 1200 frame shown at a quarter of its size, as a camera frame is.
    SceneFixture f(QSizeF(1600, 1200), 0.25);
    QGraphicsScene* scene = f.scene;
    QGraphicsView& view = f.view;
    QImage frame(1600, 1200, QImage::Format_Grayscale8);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x) {
            // Distance to the nearest of three slanted lines, which start at x 320, 800 and 1280
            // and drift by 0.05 per row, that is 60 pixels over the frame.
            double d = 1e9;
            for (int line = 0; line < 3; ++line)
                d = std::min(d, std::abs(x - (320 + 480 * line) - y * 0.05));
            // A bell-shaped profile over a dark background: 220 on a line, falling to 20 far from
            // it, so the value fits into 8 bits.
            frame.scanLine(y)[x] = uchar(20 + 200 * std::exp(-d * d / 300));
        }
    scene->addPixmap(QPixmap::fromImage(frame));
    SharpnessMeter focus(scene, FOCUS_ASSISTANCE);
    Detection d;
    for (int i = 0; i < 3; ++i) {
        // The extra 30 is the drift at row 600 (600 * 0.05), the middle row of the frame and of
        // the rectangle, so each rectangle is centred on its line.
        const int cx = 320 + 480 * i + 30;
        d.rects.append(QRect(cx - 120, 150, 240, 900));
        d.points << QPoint(cx - 25, 380) << QPoint(cx + 25, 380) << QPoint(cx - 22, 820) << QPoint(cx + 28, 820);
        d.widths << 48.0f << 51.6f;
        // The slope of 0.05 corresponds to about 2.86 degrees.
        d.angles << 2.9f;
    }
    Add(focus, d);
    view.viewport()->repaint();
    EXPECT_TRUE(view.grab().save(out + QStringLiteral("/sharpnessmeter-focus.png")));
    focus.Clear();
    SharpnessMeter shade(scene);
    shade.AddMultiTrackInfo({QRectF(0, 160, 1600, 200), QRectF(0, 600, 1600, 240)});
    SharpnessMeter band(scene);
    // The band's rows 640 and 800 lie inside the second track (600-840), so its lines show over
    // the image and not over the grey.
    band.AddFVBInfo({QPointF(0, 640), QPointF(0, 800)}, true);
    view.viewport()->repaint();
    EXPECT_TRUE(view.grab().save(out + QStringLiteral("/sharpnessmeter-band-shade.png")));
}
