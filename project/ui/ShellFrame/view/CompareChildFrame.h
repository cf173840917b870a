#pragma once
// One pane of the compare view. It borrows a drawing frame from one of the
// view stacks and puts its own controls in a header band above it: a zoom
// bar, a check box that carries the image's name and marks the selected
// pane, and a label with the pane's zoom in percent. The hosted frame starts
// below the band, so no image covers the controls. It follows the name and reset signals of
// its info source (an image manager; none for the live view).
//
// Every connection SetFrame makes is kept by its handle and undone by
// Release, so a frame hosted again is wired exactly once. GUI thread only.
#include "shellframe_export.h"

#include <QFrame>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QVector>

class DrawViewBase;
class GPUDrawFrame;
class QCheckBox;
class QGraphicsScene;
class QLabel;
class QVBoxLayout;
class ZoomUI;

class SHELLFRAME_EXPORT CompareChildFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CompareChildFrame(QWidget* parent = nullptr);
    ~CompareChildFrame() override;

    // Hosts `frame` (re-parented into the pane) and titles the pane; the
    // pane's parent receives the view's pan and wheel-zoom signals.
    void SetFrame(GPUDrawFrame* frame, QObject* infoSource, const QString& title);
    // Gives the hosted frame up (it is not deleted) and undoes every
    // connection of SetFrame; nothing without a hosted frame.
    void Release();
    // Marks (selected colour) or unmarks the pane.
    void SetChecked(bool checked);
    // Pans the hosted frame by `delta`.
    void MoveBy(QPointF delta);
    // One zoom step of the hosted view (in for a positive delta), then the
    // scroll bars go to (int) x and (int) y of `point`.
    void ScaleBy(int delta, QPointF point);

    GPUDrawFrame* GetFrame() const;
    DrawViewBase* GetView() const;
    QObject* GetInfoSource() const { return infoSource; }
    QCheckBox* GetNameCheckBox() const { return nameBox; }
    QLabel* GetScaleLabel() const { return scaleLabel; }
    ZoomUI* GetZoomUI() const { return zoomUI; }
    // The height of the header band over the hosted frame.
    static int HeaderHeight();

signals:
    void signalFramePressed(QGraphicsScene* graphicsScene);
    void signalFrameChecked(QObject* frame);

public slots:
    void slotUpdateScaleFactor(double percentage);
    void slotUpdateFileNameAndSize(QString text);
    void slotResetImageInfo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QObject> infoSource;
    QVBoxLayout* layout;
    QCheckBox* nameBox;
    QLabel* scaleLabel;
    ZoomUI* zoomUI;
    QPointer<GPUDrawFrame> hosted;
    QVector<QMetaObject::Connection> connections;
};
