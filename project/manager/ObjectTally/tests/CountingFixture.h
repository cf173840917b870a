#pragma once
// A counting scene in an offscreen view that forwards its mouse events to
// the manager, as the counting panes do, with an image model of a picture
// of bright discs (CountingScene.h).
#include "ObjectTally.h"

#include "AutoCutManager.h"
#include "CountingScene.h"

#include "TallyTestSupport.h"

#include "PixelModel.h"
#include "SignalHub.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

// Records notifications and a copy of the point of notification 26.
class NotifyRecorder : public HVObserver
{
public:
    NotifyRecorder() { GlobalAttachObserver(this); }
    ~NotifyRecorder() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void* param) override
    {
        ++counts[message];
        if (message == NotifyId::CountViewPointClicked && param)
            lastPoint = *static_cast<QPointF*>(param);
    }
    int Count(int message) const
    {
        const auto it = counts.find(message);
        return it == counts.end() ? 0 : it->second;
    }
    QPointF lastPoint;

private:
    std::map<int, int> counts;
};

class CountingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = DiscPicture();
        scene = ShowInCountingView(view, picture);
        model.SetImage(QString(), QImage(), &picture);
        tally = ObjectTally::GetInstance();
        tally->SetPixelModel(&model);
        tally->SetGraphicsScene(scene);
        tally->SetOriginGraphicsScene(&origin);
        // The counting view tracks the mouse: polygons follow it unpressed.
        view.setMouseTracking(true);
        view.viewport()->setMouseTracking(true);
        view.show();
    }

    void TearDown() override
    {
        AutoCutManager::GetInstance()->wait(60000);
        tally->SetAutoCountStep(0); // deletes the items before the scenes go
        tally->SetObjectCutMode(2);
        tally->SetRegionType(0);
        tally->SetGraphicsScene(nullptr);
        tally->SetOriginGraphicsScene(nullptr);
        tally->SetPixelModel(nullptr);
        // The manager lives for the whole program and keeps its segment mode
        // between countings: the next case starts in the mode of a first start.
        tally->SetSegmentMode(1);
    }

    // Counts the bright objects of the model's picture with the current filters.
    void CountBrightObjects()
    {
        tally->SetAutoCountStep(1);
        tally->SetAutoCountStep(2);
        tally->SetSegmentMode(0);
        tally->SetAutoCountStep(3);
        tally->SetAutoCountStep(4);
        tally->TargetDataFilterAndDisplay();
    }

    QPoint At(double x, double y) const { return view.mapFromScene(QPointF(x, y)); }
    void Press(double x, double y) { QTest::mousePress(view.viewport(), Qt::LeftButton, {}, At(x, y)); }
    void Release(double x, double y) { QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, At(x, y)); }
    void Move(double x, double y)
    {
        QMouseEvent move(QEvent::MouseMove, At(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
    void DoubleClick(double x, double y)
    {
        QMouseEvent click(QEvent::MouseButtonDblClick, At(x, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &click);
    }

    cv::Mat picture;
    ForwardingView view;
    QGraphicsScene* scene = nullptr;
    QGraphicsScene origin;
    PixelModel model;
    ObjectTally* tally = nullptr;
};
