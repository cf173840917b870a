/*
 * Keeps a handle's pixel and its ratio of the track in step. Place goes from ratio to pixel, while
 * mouse and keys go from a bounded pixel back to a ratio and report it. A drag leaves the button
 * where it is until Place is called; a key moves it at once.
 */
#include "SliderControl.h"

#include "CommonKit.h"
#include "HistogramDrawUI.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

SliderControl::SliderControl(int id, QWidget* parent)
    : QPushButton(parent), id(id)
{
}

void SliderControl::Place(double value)
{
    ratio = value;
    x = int((track - 1) * value);
    move(x, 0);
}

int SliderControl::LowestX() const
{
    // On a track of 353 with the lower bound at 100/255, the left handle may go down to 138 and
    // the right one to 140.
    return int((track - 1) * lowerBound) + (id == 1 ? 2 : 0);
}

int SliderControl::HighestX() const
{
    return int((track - 1) * upperBound);
}

double SliderControl::RatioOf(int position) const
{
    return track > 1 ? double(position) / (track - 1) : 0.0;
}

void SliderControl::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    // Taken in global coordinates, because local ones would shift whenever the button is placed
    // anew during the drag.
    pressOffset = pos() - event->globalPos();
    emit signalMousePressed();
}

void SliderControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    x = pressOffset.x() + event->globalPos().x();
    // The upper limit is applied last and so wins when the two cross, as for the right handle with
    // the left one at the far end.
    x = std::min(std::max(x, LowestX()), HighestX());
    ratio = RatioOf(x);
    emit signalMoveSliderControl(id, ratio);
}

void SliderControl::mouseReleaseEvent(QMouseEvent*)
{
    pressed = false;
    emit signalMouseRelease();
}

void SliderControl::mouseDoubleClickEvent(QMouseEvent*)
{
    // Lets the other handle be taken when both lie on one spot.
    lower();
}

void SliderControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left)
        x = std::max(x - 1, LowestX());
    else if (event->key() == Qt::Key_Right)
        x = std::min(x + 1, HighestX());
    move(x, 0);
    ratio = RatioOf(x);
    emit signalMoveSliderControl(id, ratio);
}

DoubleSliderControl::DoubleSliderControl(HistogramDrawUI* plot, QWidget* parent)
    : QWidget(parent), plot(plot)
{
    setObjectName(QStringLiteral("DoubleSliderControl"));
    resize(272, 26);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(0, 22);
    setStyleSheet(QString());
    if (!plot)
        return;
    const QSize size(CommonKit::GetActualSize(13), CommonKit::GetActualSize(15));
    left = new SliderControl(0, this);
    left->setObjectName(QStringLiteral("pbLeftLevel"));
    right = new SliderControl(1, this);
    right->setObjectName(QStringLiteral("pbRightLevel"));
    for (SliderControl* handle : {left, right}) {
        handle->setFixedSize(size);
        // Needed before Place below, which computes the pixel from the track width.
        handle->SetTrackWidth(plot->width());
    }
    left->Place(0.0);
    right->Place(1.0);
}
