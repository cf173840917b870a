/*
 * Signals each received mouse move, then lets QLineEdit handle it.
 */
#include "HVQLineEdit.h"

HVQLineEdit::HVQLineEdit(QWidget* parent) : QLineEdit(parent) {}

void HVQLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    emit signalMouseMove();
    QLineEdit::mouseMoveEvent(event);
}
