// The spectral image view on the still-image side: the image manager's
// pictures, resets and curves, wired as the still-image spectrum stack
// wires them.
#include "SpectrumViewFixture.h"

#include "spectrum/SpectrumItems.h"

#include "Coordinator.h"
#include "component/IntensityCurveLayoutItem.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "component/RulerBarLayoutItem.h"

#include <QGraphicsScene>

#include <opencv2/core.hpp>

namespace {

class SpectrumViewStill : public SpectrumViewTest
{
protected:
    void SetUp() override
    {
        SpectrumViewTest::SetUp();
        store = std::make_unique<PictureStore>(&scene);
        Coordinator::GetInstance()->pictureStore = store.get();
        Build(1200, 800);
        view->SetImageMode(true);
        draw->SetStaticMode(true);
        PictureStore* s = store.get();
        QObject::connect(s, &PictureStore::sglUpdateHorizontalCurve, view.get(), &SpectrumView::SlotUpdateHorizontalCurve);
        QObject::connect(s, &PictureStore::sglUpdateVerticalCurve, view.get(), &SpectrumView::SlotUpdateVerticalCurve);
        QObject::connect(s, &PictureStore::signalUpdateLevel, view.get(), &SpectrumView::SlotUpdateLevel);
        QObject::connect(draw, &SpectrumDrawViewBase::SignalPressPosChangeStatic, view.get(),
                         &SpectrumView::SlotPressPosChangeStatic);
        QObject::connect(s, &PictureStore::signalResetImageInfo, view.get(), &SpectrumView::slotResetImageInfo);
        QObject::connect(s, &PictureStore::signalUpdatePseudoColor, view.get(), &SpectrumView::SlotPseudoColorsChanged);
        QObject::connect(s, &PictureStore::signalResetImageSize, draw, &SpectrumDrawViewBase::slotResetImageInfo);
        QObject::connect(s, &PictureStore::signalPaintQImage, draw, &SpectrumDrawViewBase::slotPaintStaticPreview);
    }
    void TearDown() override
    {
        view.reset();
        Coordinator::GetInstance()->pictureStore = nullptr;
        store.reset();
        SpectrumViewTest::TearDown();
    }
    // A 16-bit image: value 10 x + y at (x, y).
    void Open(int width, int height)
    {
        cv::Mat mat(height, width, CV_16UC1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                mat.at<quint16>(y, x) = quint16(10 * x + y);
        ASSERT_TRUE(store->SetImage(QString(), nullptr, &mat));
    }
    // Resizes the view as the stack does on its own resize.
    void Resize(int width, int height)
    {
        view->resize(width, height);
        draw->Refit();
    }

    QGraphicsScene scene;
    std::unique_ptr<PictureStore> store;
};

} // namespace

TEST_F(SpectrumViewStill, ResizingBeforeTheFirstImageAndAfterAResetNeitherFitsNorReports)
{
    QSignalSpy areas(draw, &SpectrumDrawViewBase::SignalImageChange);
    QSignalSpy rects(draw, &SpectrumDrawViewBase::SignalNewRect);
    QSignalSpy points(draw, &SpectrumDrawViewBase::SignalPressPosChangeStatic);
    Resize(1000, 700);
    view->hide();
    view->show();
    view->SlotSpectrumUIChange();
    Resize(1100, 750);
    EXPECT_EQ(0, areas.count() + rects.count() + points.count());
    EXPECT_FALSE(draw->IsFitted());
    EXPECT_FALSE(view->GetImageFrame()->isVisible());

    // An image of the placeholder's own size is still a real image.
    Open(800, 601);
    EXPECT_EQ(1, areas.count());
    EXPECT_EQ(1, rects.count());
    EXPECT_TRUE(draw->IsFitted());
    EXPECT_TRUE(view->GetImageFrame()->isVisible());
    // A resize with an image shown fits it to the new room.
    Resize(1200, 800);
    EXPECT_EQ(2, areas.count());

    // Closed: everything hides, and resizing stays quiet again.
    store->CloseImage();
    EXPECT_FALSE(view->GetImageFrame()->isVisible());
    EXPECT_FALSE(view->GetHorizontalRuler()->isVisible());
    areas.clear();
    rects.clear();
    points.clear();
    Resize(1000, 700);
    view->SlotSpectrumUIChange();
    EXPECT_EQ(0, areas.count() + rects.count() + points.count());
}

TEST_F(SpectrumViewStill, AnOpenedImageIsFittedOnceAndAgainWhenAnotherReplacesIt)
{
    QSignalSpy areas(draw, &SpectrumDrawViewBase::SignalImageChange);
    Open(400, 100);
    EXPECT_EQ(1, areas.count());
    EXPECT_EQ(QSize(400, 100), draw->GetImageSize());
    EXPECT_FLOAT_EQ(std::min(1060.0f / 400.0f, 620.0f / 100.0f), draw->GetScale());
    // Repainting the same image fits nothing again.
    store->DrawImage();
    EXPECT_EQ(1, areas.count());
    // Another image of the same size is fitted anew.
    Open(400, 100);
    EXPECT_EQ(2, areas.count());
}

TEST_F(SpectrumViewStill, AClickAsksTheImageManagerForCurvesShownWithTheImagesLevels)
{
    Open(400, 100);
    PixelModel* model = store->GetCurrentPixelModel();
    model->SetLeftLevel(50);
    model->SetRightLevel(3000);
    const float s = draw->GetScale();
    Drag(QPointF(123 * s, 45 * s), QPointF(123 * s, 45 * s));

    IntensityCurveHorizontal* row = view->GetHorizontalCurve();
    IntensityCurveVertical* column = view->GetVerticalCurve();
    ASSERT_EQ(400, row->GetSampleCount());
    EXPECT_EQ(45, row->GetSamples()[0]);
    EXPECT_EQ(10 * 399 + 45, row->GetSamples()[399]);
    ASSERT_EQ(100, column->GetSampleCount());
    EXPECT_EQ(1230, column->GetSamples()[0]);
    for (IntensityCurveLayoutItem* curve : {static_cast<IntensityCurveLayoutItem*>(row),
                                            static_cast<IntensityCurveLayoutItem*>(column)}) {
        EXPECT_EQ(50, curve->GetLeftLevel());
        EXPECT_EQ(3000, curve->GetRightLevel());
    }
    EXPECT_EQ(50, view->GetColorRuler()->GetValueMinimum());
    EXPECT_EQ(3000, view->GetColorRuler()->GetValueMaximum());
    EXPECT_TRUE(view->GetCross()->isVisible());
    EXPECT_EQ(QPointF(123.5, 45.5), view->GetCross()->Centre());

    // A display-mode change asks again for the same point.
    row->updateCurve(std::vector<int>(400, 0).data(), 400, 0, 400);
    draw->SlotDisplayModeChange();
    EXPECT_EQ(45, row->GetSamples()[0]);

    // Zoomed in, the curves hold the visible part of the row.
    Drag(QPointF(100 * s, 10 * s), QPointF(200 * s, 90 * s));
    EXPECT_GT(draw->GetScale(), s);
    EXPECT_NEAR(100.0, row->GetSampleCount(), 2.0);
}
