#pragma once
// The scroll area around an image view: it scrolls the view while the image
// is drawn by the CPU (the view is then exactly as large as the scaled
// image) and keeps an image smaller than the area centred. GUI thread only.
#include "shellframe_export.h"

#include <QPointF>
#include <QScrollArea>

class DrawViewBase;

class SHELLFRAME_EXPORT DrawFrameBase : public QScrollArea
{
    Q_OBJECT
public:
    explicit DrawFrameBase(QWidget* parent = nullptr);

    DrawViewBase* GetDrawView() const { return view; }
    // Scroll bars as needed (CPU drawing) or always off (GL drawing).
    void SetCPUDraw(bool cpu);
    // Moves both bars back by `delta` (the compare view's shared pan).
    void MoveByValue(QPointF delta);

signals:
    void signalEnableScaleFactor(QPoint point);

public slots:
    void slotMoveImage(QPointF point);
    void slotSetSliderPosition(QPointF point);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DrawViewBase* view;
};
