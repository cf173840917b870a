#pragma once
// The compare view: two panes side by side, each hosting a drawing frame
// borrowed from a view stack. A pan or a wheel zoom in one pane is repeated
// in the other unless Ctrl is held; a press marks the pressed pane and
// unmarks the other. GUI thread only.
#include "shellframe_export.h"

#include <QFrame>
#include <QPointF>

class CompareChildFrame;
class GPUDrawFrame;
class QHBoxLayout;

class SHELLFRAME_EXPORT CompareFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CompareFrame(QWidget* parent = nullptr);
    ~CompareFrame() override;

    // Presses in either pane go to `receiver`'s slotSetGraphicsScene.
    void ConnectFramePressed(QObject* receiver);
    // Hosts `frame` in the left pane, which becomes the selected one.
    void SetFirstFrame(GPUDrawFrame* frame, QObject* infoSource, const QString& title);
    // Hosts `frame` in the right pane, not selected.
    void SetSecondFrame(GPUDrawFrame* frame, QObject* infoSource, const QString& title);
    void ReleaseFrames();
    // Keeps a band of `width` pixels free at the right edge (where the
    // hosting stack's view toolbar floats), so that no pane lies under it.
    void SetRightReserve(int width);
    GPUDrawFrame* GetFirstFrame() const;

    CompareChildFrame* GetLeftPane() const { return left; }
    CompareChildFrame* GetRightPane() const { return right; }

public slots:
    void slotCompareScale(int delta, QPointF point);
    void slotCompareMove(QPointF point);
    void slotFrameChecked(QObject* frame);

private:
    // The pane that does not host the view that sent the signal; null for
    // any other sender.
    CompareChildFrame* OtherPane() const;

    CompareChildFrame* left;
    CompareChildFrame* right;
    QHBoxLayout* layout;
};
