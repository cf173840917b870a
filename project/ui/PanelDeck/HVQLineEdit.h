#pragma once
// A line edit that reports every mouse move over it (the exposure pane shows
// the frame-rate limit as a tool tip then), before its usual handling.

#include "paneldeck_export.h"

#include <QLineEdit>

class PANELDECK_EXPORT HVQLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HVQLineEdit(QWidget* parent = nullptr);

signals:
    void signalMouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
