// Shared pieces of the spectral image view tests: a shown view in the
// physics area, images, and mouse drags on the image.
#pragma once

#include "Soon.h"
#include "spectrum/SpectrumDrawFrameBase.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "spectrum/SpectrumView.h"

#include "SpectrumUIManager.h"
#include "UseAreaManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A grey image whose value grows along the row (x mod 200) and down the
// column (y / 4), so every row and column has its own curve.
inline QImage RampImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar(std::min(255, x % 200 + y / 4));
    }
    return image;
}

class SpectrumViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = UseAreaManager::GetInstance();
        area->useArea = 1;
        area->colorCameraFlag = false;
        area->axisVisible = area->curveVisible = area->colorCardVisible = true;
        spectrum = SpectrumUIManager::GetInstance();
        spectrum->SetDefault();
        spectrum->SetDisplayModePhysics();
    }
    void TearDown() override
    {
        view.reset();
        area->useArea = 0;
        area->axisVisible = area->curveVisible = area->colorCardVisible = true;
        spectrum->SetDisplayModeGeneral();
    }
    void Build(int width = 1200, int height = 800)
    {
        view = std::make_unique<SpectrumView>();
        view->resize(width, height);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        draw = view->GetDrawView();
    }
    // Press, move through the middle, release: view pixels of the image.
    void Drag(QPointF from, QPointF to)
    {
        QWidget* target = draw->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent move(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QMouseEvent last(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &last);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }
    // The x of a child's left edge in the view's coordinates.
    int LeftOf(QWidget* child) const { return child->mapTo(view.get(), QPoint(0, 0)).x(); }

    UseAreaManager* area = nullptr;
    SpectrumUIManager* spectrum = nullptr;
    std::unique_ptr<SpectrumView> view;
    SpectrumDrawViewBase* draw = nullptr;
};
