#pragma once
// Scenes, calibrations and notification recording for the graphics tests.
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <memory>
#include <ostream>

#include "CanvasShapes.h"
#include "SettingsHubTypes.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A view of W x H scene units whose scene has the view as its parent.
struct TestView
{
    TestView(int w, int h)
    {
        view = std::make_unique<QGraphicsView>();
        scene = new QGraphicsScene(view.get());
        scene->setSceneRect(0, 0, w, h);
        view->setScene(scene);
        view->setSceneRect(0, 0, w, h);
    }
    // Renders the whole scene once (runs every item's paint).
    QImage Render()
    {
        QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene->render(&painter, QRectF(), scene->sceneRect());
        return image;
    }
    std::unique_ptr<QGraphicsView> view;
    QGraphicsScene* scene = nullptr; // owned by the view
};

// Makes a calibration of unitPixel units per pixel current.
inline void UseCalibration(double unitPixel, const QString& unit, const QString& resolution = QString())
{
    static int serial = 0;
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    auto* record = calibration->CreateCalibration(QStringLiteral("Test%1").arg(++serial), 100.0 * unitPixel,
                                                  100.0, unit, unitPixel, resolution, QString());
    calibration->AddCalibration(record);
}

inline void UsePixelCalibration()
{
    CalibrationManager::GetInstance()->SetCurrentCalibration(0);
}

// The UI state's Ctrl flag is a toggle: flip it until it has the wanted value.
inline void SetCtrl(bool pressed)
{
    if (SettingsHub::GetInstance()->IsCtrlPressed() != pressed)
        SettingsHub::GetInstance()->CtrlPressed();
}

// Records every notification while it lives.
class NotificationLog : public HVObserver
{
public:
    NotificationLog() { GlobalAttachObserver(this); }
    ~NotificationLog() override { GlobalDetachObserver(this); }
    void UpdateObserver(int id, void* param) override
    {
        ids.append(id);
        params.append(param);
        if (id == 29 && param)
            lastScalePosition = *static_cast<QPointF*>(param);
    }
    int Count(int id) const { return ids.count(id); }
    QList<int> ids;
    QList<void*> params;
    QPointF lastScalePosition;
};

inline void SendMouse(QGraphicsScene* scene, QGraphicsItem* item, QEvent::Type type, const QPointF& pos,
                      Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setPos(pos);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setAccepted(true);
    scene->sendEvent(item, &event);
}
