#pragma once
// A counting view that hands its mouse events to the counting manager first,
// as the counting panes' view does, and a picture of bright discs shown in
// it. Shared by the counting tests and the counting pane tests.
#include "ObjectTally.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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

// Shows the BGR `picture` in `view` on a new scene of the view (scene units
// are the picture's pixels, top left in the view's corner); returns the scene.
inline QGraphicsScene* ShowInCountingView(QGraphicsView& view, const cv::Mat& picture)
{
    auto* scene = new QGraphicsScene(&view);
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
    return scene;
}
