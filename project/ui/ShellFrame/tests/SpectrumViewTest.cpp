// The spectral image view's layout, fitting, drag zoom and point selection.
#include "SpectrumViewFixture.h"

#include "spectrum/SpectrumItems.h"

#include "component/GradientColorLayoutItem.h"
#include "component/IntensityCurveLayoutItem.h"
#include "component/RulerBarLayoutItem.h"

#include <QGraphicsScene>

#include <cmath>

namespace {

struct MarginCase
{
    bool axis, curve, card;
    int w, h;
};

} // namespace

TEST_F(SpectrumViewTest, ReservedMarginsFollowTheVisibleParts)
{
    const MarginCase cases[] = {
        {true, true, true, 140, 180},  {false, true, true, 80, 130}, {true, false, true, 90, 130},
        {true, true, false, 140, 125}, {false, false, true, 30, 80}, {false, true, false, 80, 75},
        {true, false, false, 90, 75},  {false, false, false, 30, 25},
    };
    for (const MarginCase& c : cases) {
        area->axisVisible = c.axis;
        area->curveVisible = c.curve;
        area->colorCardVisible = c.card;
        int w = 0, h = 0;
        SpectrumDrawViewBase::ReservedMargins(w, h);
        EXPECT_EQ(c.w, w) << c.axis << c.curve << c.card;
        EXPECT_EQ(c.h, h) << c.axis << c.curve << c.card;
    }
    // Outside the physics area nothing is shown around the image.
    area->axisVisible = area->curveVisible = area->colorCardVisible = true;
    area->useArea = 0;
    int w = 0, h = 0;
    SpectrumDrawViewBase::ReservedMargins(w, h);
    EXPECT_EQ(30, w);
    EXPECT_EQ(25, h);
}

TEST_F(SpectrumViewTest, AWideImageIsFittedIntoTheRoomLeftByRulersCurvesAndColourBar)
{
    Build(1200, 800);
    QSignalSpy areas(draw, &SpectrumDrawViewBase::SignalImageChange);
    QSignalSpy rects(draw, &SpectrumDrawViewBase::SignalNewRect);
    draw->slotPaintPreview(RampImage(2048, 512));

    EXPECT_EQ(0.517578125f, draw->GetScale());
    EXPECT_EQ(QSize(1060, 265), draw->size());
    ASSERT_EQ(1, areas.count());
    EXPECT_EQ(QSize(1060, 265), areas[0][0].toSize());
    EXPECT_EQ(QSize(1060, 265), view->GetImageFrame()->size());
    ASSERT_EQ(1, rects.count());
    EXPECT_EQ(QList<QVariant>({0.0, 2048.0, 0.0, 512.0}), rects[0]);
    EXPECT_EQ(QRectF(0, 0, 1, 1), draw->GetRegion());
    EXPECT_EQ(1, draw->GetHistory().size());
    // The same image again changes nothing.
    draw->slotPaintPreview(RampImage(2048, 512));
    EXPECT_EQ(1, areas.count());
    // Another camera opened (a null live image): the picture goes, the fit
    // stays for the next image of that size.
    draw->slotPaintPreview(QImage());
    EXPECT_TRUE(draw->scene()->backgroundBrush().texture().isNull());
    draw->slotPaintPreview(RampImage(2048, 512));
    EXPECT_EQ(QSize(2048, 512), draw->scene()->backgroundBrush().texture().size());
    EXPECT_EQ(1, areas.count());
    EXPECT_EQ(0.517578125f, draw->GetScale());

    // Every part shows; the strips and rulers take the image's length.
    QApplication::processEvents();
    EXPECT_TRUE(view->GetHorizontalRuler()->isVisible());
    EXPECT_TRUE(view->GetVerticalCurve()->isVisible());
    EXPECT_TRUE(view->GetColorBar()->isVisible());
    EXPECT_EQ(1060, view->GetHorizontalRuler()->width());
    EXPECT_EQ(1060, view->GetHorizontalCurve()->width());
    EXPECT_EQ(265, view->GetVerticalRuler()->height());
    EXPECT_EQ(265, view->GetVerticalCurve()->height());
    EXPECT_EQ(1200 - 30, view->GetColorBar()->width());
    // Made before any camera frame, the rulers still stand for the image:
    // without a value range they count its pixels.
    EXPECT_EQ(QVector<QString>({"500", "1000", "1500", "2000"}), view->GetHorizontalRuler()->GetLabelTexts());
    EXPECT_EQ(QVector<QString>({"200", "400"}), view->GetVerticalRuler()->GetLabelTexts());
}

TEST_F(SpectrumViewTest, TheBottomRowsStartWhereTheImageStarts)
{
    struct Flags
    {
        bool axis, curve;
    };
    for (const Flags f : {Flags{true, true}, Flags{false, true}, Flags{true, false}}) {
        area->axisVisible = f.axis;
        area->curveVisible = f.curve;
        Build(1200, 800);
        draw->slotPaintPreview(RampImage(2048, 512));
        view->SlotSpectrumUIChange();
        QApplication::processEvents();
        const int image = LeftOf(view->GetImageFrame());
        if (f.axis) {
            EXPECT_EQ(image, LeftOf(view->GetHorizontalRuler())) << f.axis << f.curve;
        }
        if (f.curve) {
            EXPECT_EQ(image, LeftOf(view->GetHorizontalCurve())) << f.axis << f.curve;
        }
        view.reset();
    }
}

TEST_F(SpectrumViewTest, ADragZoomsInOnTheRectangleAndTwoStepsBackReturnToTheFittedView)
{
    Build(1200, 800);
    draw->slotPaintPreview(RampImage(2048, 512));
    const float fitted = draw->GetScale();
    const QSize fittedSize = draw->size();
    QSignalSpy rects(draw, &SpectrumDrawViewBase::SignalNewRect);
    QSignalSpy points(draw, &SpectrumDrawViewBase::SignalPressPosChange);

    // Rectangle (100, 50)-(300, 150) in view pixels.
    Drag(QPointF(100, 50), QPointF(300, 150));
    const QRectF rect(QPointF(100 / fitted, 50 / fitted), QPointF(300 / fitted, 150 / fitted));
    const float expected = std::min(1060.0f / float(qRound(rect.width())), 620.0f / float(qRound(rect.height())));
    EXPECT_FLOAT_EQ(expected, draw->GetScale());
    EXPECT_EQ(2, draw->GetHistory().size());
    ASSERT_EQ(1, rects.count());
    // The frame shows the dragged rectangle: the visible area in image
    // pixels, and the region as fractions of the image.
    const double s = draw->GetScale();
    EXPECT_NEAR(rect.left(), rects[0][0].toDouble(), 1.0 / s + 0.5);
    EXPECT_NEAR(rect.right(), rects[0][1].toDouble(), 1.0 / s + 0.5);
    EXPECT_NEAR(rect.top(), rects[0][2].toDouble(), 1.0 / s + 0.5);
    EXPECT_NEAR(rect.bottom(), rects[0][3].toDouble(), 1.0 / s + 0.5);
    const QRectF region = draw->GetRegion();
    EXPECT_DOUBLE_EQ(rects[0][0].toDouble() / 2048, region.x());
    EXPECT_DOUBLE_EQ(rects[0][2].toDouble() / 512, region.y());
    EXPECT_DOUBLE_EQ(rects[0][1].toDouble() / 2048, region.width());
    EXPECT_DOUBLE_EQ(rects[0][3].toDouble() / 512, region.height());
    // The selected point becomes the rectangle's centre, with the region.
    ASSERT_EQ(1, points.count());
    EXPECT_NEAR(rect.center().x(), points[0][0].toPointF().x(), 1.0);
    EXPECT_NEAR(rect.center().y(), points[0][0].toPointF().y(), 1.0);
    EXPECT_EQ(region, points[0][1].toRectF());
    // The frame pans to it.
    EXPECT_EQ(int(std::round(rects[0][0].toDouble() * s)), -draw->pos().x());

    // A second, smaller rectangle; never beyond a scale of 32.
    Drag(QPointF(500, 200), QPointF(510, 210));
    EXPECT_EQ(SpectrumDrawViewBase::kMaxScale, draw->GetScale());
    EXPECT_EQ(3, draw->GetHistory().size());

    // Back (right to left) twice: the fitted view; once more stays there.
    Drag(QPointF(300, 300), QPointF(100, 100));
    EXPECT_NE(fitted, draw->GetScale());
    Drag(QPointF(300, 300), QPointF(100, 100));
    EXPECT_EQ(fitted, draw->GetScale());
    EXPECT_EQ(fittedSize, draw->size());
    EXPECT_EQ(1, draw->GetHistory().size());
    EXPECT_EQ(QList<QVariant>({0.0, 2048.0, 0.0, 512.0}), rects.last());
    EXPECT_EQ(QRectF(0, 0, 1, 1), draw->GetRegion());
    Drag(QPointF(300, 300), QPointF(100, 100));
    EXPECT_EQ(fitted, draw->GetScale());
    EXPECT_EQ(fittedSize, draw->size());
    EXPECT_EQ(QRectF(0, 0, 1, 1), draw->GetRegion());
}

TEST_F(SpectrumViewTest, AZoomNearTheImageEdgeReportsThePartTheFrameShows)
{
    Build(1200, 800);
    draw->slotPaintPreview(RampImage(2048, 512));
    QSignalSpy rects(draw, &SpectrumDrawViewBase::SignalNewRect);
    // A tiny rectangle at the right edge, zoomed to the largest scale: the
    // frame is wider than the rectangle and cannot centre it.
    Drag(QPointF(1050, 100), QPointF(1059, 110));
    ASSERT_EQ(SpectrumDrawViewBase::kMaxScale, draw->GetScale());
    ASSERT_EQ(1, rects.count());
    const double xmin = rects[0][0].toDouble(), xmax = rects[0][1].toDouble();
    EXPECT_LE(xmax, 2048.0);
    EXPECT_GE(xmin, 0.0);
    EXPECT_NEAR(xmax - xmin, view->GetImageFrame()->width() / double(draw->GetScale()), 1.0);
    EXPECT_LE(draw->GetRegion().width(), 1.0);
}

TEST_F(SpectrumViewTest, AClickSelectsThePointAndTheCrossIs32ScreenPixelsWideAtAnyZoom)
{
    Build(1200, 800);
    QImage dark(2048, 512, QImage::Format_Grayscale8);
    dark.fill(20);
    draw->slotPaintPreview(dark);
    QObject::connect(draw, &SpectrumDrawViewBase::SignalPressPosChange, view.get(), &SpectrumView::SlotPressPosChange);
    QSignalSpy points(draw, &SpectrumDrawViewBase::SignalPressPosChange);
    QSignalSpy stills(draw, &SpectrumDrawViewBase::SignalPressPosChangeStatic);
    QSignalSpy anchors(draw, &SpectrumDrawViewBase::SignalAnchorPosChange);

    // Moves of up to 6 pixels in one direction still make a click.
    for (const QPointF end : {QPointF(400, 100), QPointF(406, 130), QPointF(440, 106)}) {
        points.clear();
        Drag(QPointF(400, 100), end);
        EXPECT_EQ(1, draw->GetHistory().size());
        ASSERT_EQ(1, points.count());
        const QPointF p = points[0][0].toPointF();
        EXPECT_NEAR(end.x() / draw->GetScale(), p.x(), 1e-3);
        EXPECT_NEAR(end.y() / draw->GetScale(), p.y(), 1e-3);
        EXPECT_TRUE(stills.last()[2].toBool());
        // The curves' anchor: the point in the frame's own coordinates.
        EXPECT_EQ(end, anchors.last()[0].toPointF());
    }
    EXPECT_EQ(nullptr, view->GetDrawArea());

    // The cross at the middle of the pixel, one white line 32 pixels long
    // each way, at the fitted scale and at the largest zoom.
    auto crossWidth = [&]() {
        const QPointF centre = view->GetCross()->Centre() * draw->GetScale();
        const QPoint c(int(std::floor(centre.x())), int(std::floor(centre.y())));
        const QImage grab = draw->grab(QRect(c - QPoint(40, 40), QSize(81, 81))).toImage();
        int white = 0, column = 0;
        for (int i = 0; i < grab.width(); ++i) {
            white += qRed(grab.pixel(i, 40)) > 200 ? 1 : 0;
            column += qRed(grab.pixel(40, i)) > 200 ? 1 : 0;
        }
        return std::make_pair(white, column);
    };
    EXPECT_EQ(QPointF(std::floor(440 / draw->GetScale()) + 0.5, std::floor(106 / draw->GetScale()) + 0.5),
              view->GetCross()->Centre());
    auto [row, column] = crossWidth();
    EXPECT_GE(row, 32);
    EXPECT_LE(row, 33);
    EXPECT_GE(column, 32);
    EXPECT_LE(column, 33);

    Drag(QPointF(500, 200), QPointF(510, 210));
    ASSERT_EQ(SpectrumDrawViewBase::kMaxScale, draw->GetScale());
    // A click in the middle of the zoomed frame.
    const QPointF middle = QPointF(-draw->pos()) + QPointF(view->GetImageFrame()->width() / 2.0, 100);
    Drag(middle, middle);
    std::tie(row, column) = crossWidth();
    EXPECT_GE(row, 32);
    EXPECT_LE(row, 33);
    EXPECT_GE(column, 32);
    EXPECT_LE(column, 33);
}

TEST_F(SpectrumViewTest, TheRubberBandFollowsTheDragAndGoesAtTheRelease)
{
    Build(1200, 800);
    draw->slotPaintPreview(RampImage(2048, 512));
    view->SlotDrawArea(QPointF(10, 10), true, true);
    ASSERT_NE(nullptr, view->GetDrawArea());
    EXPECT_TRUE(view->GetDrawArea()->DrawnRect().isNull());
    view->SlotDrawArea(QPointF(50, 30), false, false);
    EXPECT_EQ(QRectF(10, 10, 40, 20), view->GetDrawArea()->DrawnRect());
    EXPECT_EQ(draw->scene(), view->GetDrawArea()->scene());
    view->SlotDrawArea(QPointF(60, 40), true, false);
    EXPECT_EQ(nullptr, view->GetDrawArea());
    // A move without a press draws nothing.
    view->SlotDrawArea(QPointF(60, 40), false, false);
    EXPECT_EQ(nullptr, view->GetDrawArea());
}

TEST_F(SpectrumViewTest, ARefitKeepsTheZoomedRectangleAtTheNewSize)
{
    Build(1200, 800);
    draw->slotPaintPreview(RampImage(2048, 512));
    Drag(QPointF(100, 50), QPointF(300, 150));
    const QRectF zoomed = draw->GetCurrentState().rect;
    const int steps = draw->GetHistory().size();
    // The parts sized for the larger view do not hold it at that size.
    view->resize(900, 700);
    ASSERT_EQ(QSize(900, 700), view->size());
    draw->Refit();
    EXPECT_EQ(900 - 30, view->GetColorBar()->width());
    EXPECT_EQ(zoomed, draw->GetCurrentState().rect);
    EXPECT_FLOAT_EQ(std::min(760.0f / float(qRound(zoomed.width())), 520.0f / float(qRound(zoomed.height()))),
                    draw->GetScale());
    // Every resize refits in place: the zoom history keeps its length, and
    // one step back leaves the zoom.
    for (int i = 0; i < 5; ++i)
        draw->Refit();
    EXPECT_EQ(steps, draw->GetHistory().size());
    EXPECT_EQ(zoomed, draw->GetHistory().last().rect);
    Drag(QPointF(300, 300), QPointF(100, 100));
    EXPECT_EQ(1, draw->GetHistory().size());
    // Without a zoom a refit fits the whole image to the new room.
    draw->Refit();
    EXPECT_FLOAT_EQ(std::min(760.0f / 2048.0f, 520.0f / 512.0f), draw->GetScale());
}
