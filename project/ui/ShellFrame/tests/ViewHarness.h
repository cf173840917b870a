// A shown drawing frame whose view manager is the coordinator's current one,
// and the hand-over of an image as the acquisition loop makes it. Shared by
// the CPU drawing tests and the GL drawing tests.
#pragma once

#include "Soon.h"
#include "Coordinator.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "SheetWriter.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class ViewHarness
{
protected:
    ~ViewHarness() { Close(); }
    void Build(int width, int height)
    {
        frame = std::make_unique<GPUDrawFrame>();
        frame->resize(width, height);
        view = frame->GetDrawView();
        writer = std::make_unique<SheetWriter>(view->scene());
        view->SetSheetWriter(writer.get());
        Coordinator::GetInstance()->sheetWriter = writer.get();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void Close()
    {
        if (Coordinator::GetInstance()->sheetWriter == writer.get())
            Coordinator::GetInstance()->sheetWriter = nullptr;
        frame.reset();
        writer.reset();
        view = nullptr;
    }
    // Hands an image over as the acquisition loop does and lets it be drawn.
    void Show(const QImage& image)
    {
        const int drawn = view->GetDrawnImageCount();
        view->slotPaintPreview(image);
        ASSERT_SOON((view->GetDrawnImageCount()) == (drawn + 1), 5000);
        QApplication::processEvents();
    }

    std::unique_ptr<GPUDrawFrame> frame;
    DrawViewBase* view = nullptr;
    std::unique_ptr<SheetWriter> writer;
};
