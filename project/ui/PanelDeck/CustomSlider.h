#pragma once
// The slider of the pane forms: a plain QSlider under its own class name, so
// that the style sheets can address the panes' sliders apart from others.

#include "paneldeck_export.h"

#include <QSlider>

class PANELDECK_EXPORT CustomSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CustomSlider(QWidget* parent = nullptr);
    explicit CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
};
