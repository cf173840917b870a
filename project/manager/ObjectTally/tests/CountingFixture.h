#pragma once
// A counting scene in an offscreen view that forwards its mouse events to
// the manager, as the counting panes do, with an image model of a picture
// of bright discs.
#include "ObjectTally.h"

#include "AutoCutManager.h"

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

class ForwardingView : public QGraphicsView
{
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!ObjectTally::GetInstance()->mousePressEvent(event))
            QGraphicsView::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!ObjectTally::GetInstance()->mouseMoveEvent(event))
            QGraphicsView::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!ObjectTally::GetInstance()->mouseReleaseEvent(event))
            QGraphicsView::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        consumedDoubleClick = ObjectTally::GetInstance()->mouseDoubleClickEvent(event);
        if (!consumedDoubleClick)
            QGraphicsView::mouseDoubleClickEvent(event);
    }

public:
    bool consumedDoubleClick = false;
};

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

// Bright discs with a little noise on a dark background; none touches the border.
inline cv::Mat DiscPicture(cv::Size size = {160, 120})
{
    cv::Mat picture(size, CV_8UC3);
    cv::randu(picture, cv::Scalar::all(20), cv::Scalar::all(40));
    cv::circle(picture, {40, 40}, 15, cv::Scalar(200, 210, 220), cv::FILLED);
    cv::circle(picture, {110, 50}, 20, cv::Scalar(180, 190, 230), cv::FILLED);
    cv::circle(picture, {70, 90}, 10, cv::Scalar(220, 220, 220), cv::FILLED);
    return picture;
}

class CountingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picture = DiscPicture();
        scene = new QGraphicsScene(&view);
        view.setScene(scene);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(picture.cols + 40, picture.rows + 40);
        scene->setSceneRect(0, 0, picture.cols, picture.rows);
        cv::Mat rgb;
        cv::cvtColor(picture, rgb, cv::COLOR_BGR2RGB);
        scene->addPixmap(QPixmap::fromImage(
            QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy()));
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
