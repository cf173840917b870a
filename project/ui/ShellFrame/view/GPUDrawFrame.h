#pragma once
// The drawing frame of every image view: the scroll area with its view, and
// a spare pair of scroll bars shown only while the image is drawn through
// OpenGL (the view then scrolls by its visible region, not by moving).
// GUI thread only.
#include "shellframe_export.h"

#include <QPointF>
#include <QWidget>

#include <memory>

namespace Ui {
class GPUDrawFrame;
}
class DrawFrameBase;
class DrawViewBase;
class QObject;
class QScrollBar;

class SHELLFRAME_EXPORT GPUDrawFrame : public QWidget
{
    Q_OBJECT
public:
    explicit GPUDrawFrame(QWidget* parent = nullptr);
    ~GPUDrawFrame() override;

    DrawFrameBase* GetDrawFrame() const { return frameBase; }
    DrawViewBase* GetDrawView() const;
    QScrollBar* GetHorizontalScrollBar() const;
    QScrollBar* GetVerticalScrollBar() const;
    // The view manager's brush request pair: its signalSetBrush() to the
    // view, the view's signalFinishSetBrush() back to it.
    void ConnectBrush(QObject* viewManager);
    // Pans by `delta` (the compare view moves both panes together).
    void MoveBy(QPointF delta);

signals:
    void signalHorizontalScrollBarValueChanged(int value);
    void signalVerticalScrollBarValueChanged(int value);

public slots:
    void slotSetCPUDraw(bool cpuFlag);
    void slotSetHorizontalScrollBarVisible(bool value);
    void slotSetVerticalScrollBarVisible(bool value);
    void slotUpdateHorizontalScrollBar(QScrollBar* scrollBar);
    void slotUpdateVerticalScrollBar(QScrollBar* scrollBar);
    void slotHorizontalScrollBarValueChanged(int value);
    void slotVerticalScrollBarValueChanged(int value);

private:
    std::unique_ptr<Ui::GPUDrawFrame> ui;
    DrawFrameBase* frameBase = nullptr;
};
