/*
 * Sends a mouse press down one of two paths by Coordinator::IsCameraChanged(), with the plain
 * QComboBox handling as the unchanged case.
 */
#include "CameraListCombobox.h"

#include "Coordinator.h"

#include <QMouseEvent>

CameraListCombobox::CameraListCombobox(QWidget* parent) : QComboBox(parent) {}

void CameraListCombobox::mousePressEvent(QMouseEvent* event)
{
    if (!Coordinator::GetInstance()->IsCameraChanged()) {
        QComboBox::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
