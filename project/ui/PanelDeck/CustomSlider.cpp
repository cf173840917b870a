/*
 * Forwards both constructors to QSlider and adds no behaviour.
 */
#include "CustomSlider.h"

CustomSlider::CustomSlider(QWidget* parent) : QSlider(parent) {}

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}
