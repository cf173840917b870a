// Test frame of the still-image panes: the coordinator's views (so that the
// main image document exists and is current), one pane of a factory, and
// helpers that open a matrix or a file in the main document as the image
// view does. No camera is open.
#pragma once

#include "AnalysisPaneFixture.h"
#include "Coordinator.h"
#include "PictureStore.h"
#include "PixelModel.h"

#include <QSize>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <memory>

template <typename Pane>
class StillPaneTest : public ::testing::Test
{
protected:
    explicit StillPaneTest(QWidget* (*factory)(QWidget*)) : factory(factory) {}

    void SetUp() override
    {
        views = std::make_unique<CoordinatorViews>(QSize(256, 192));
        Coordinator::GetInstance()->slotSetGraphicsScene(views->image.scene());
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        pane->show();
    }
    void TearDown() override { pane.reset(); }

    static PictureStore* Store() { return Coordinator::GetInstance()->GetPictureStoreMain(); }
    static PixelModel* Model() { return Store()->pixelModel; }

    // Shows `image` in the main document's current model and refreshes the
    // pane; false when the document did not take it.
    bool Open(const cv::Mat& image)
    {
        cv::Mat copy = image;
        const bool opened = Store()->SetImage(QString(), nullptr, &copy);
        pane->UpdatePanelDeck();
        return opened;
    }
    // Keeps the current image and opens `image` as another one.
    bool OpenAnother(const cv::Mat& image)
    {
        Store()->SavePreviousImage();
        return Open(image);
    }
    bool OpenFile(const QString& path)
    {
        const bool opened = Store()->SetImage(path, nullptr, nullptr);
        pane->UpdatePanelDeck();
        return opened;
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }

    QWidget* (*factory)(QWidget*);
    std::unique_ptr<CoordinatorViews> views;
    std::unique_ptr<Pane> pane;
};

// Every pixel of the two matrices is the same.
inline bool SameMat(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}
