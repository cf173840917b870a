#pragma once
// A shown offscreen view with its manager, mouse helpers and notification
// recording for the measurement manager tests.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "GaugeDesk.h"
#include "GraphicsDrawManager.h"
#include "GraphicsPluginBase.h"
#include "SettingsHubTypes.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// One image view: scene units equal viewport pixels (no frame, no scrolling).
struct DeskView
{
    DeskView(int w = 800, int h = 600)
    {
        view = std::make_unique<QGraphicsView>();
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scene = new QGraphicsScene(view.get());
        scene->setSceneRect(0, 0, w, h);
        view->setScene(scene);
        view->setSceneRect(0, 0, w, h);
        view->resize(w, h);
        view->show();
        QApplication::processEvents();
        desk = std::make_unique<GaugeDesk>(scene);
    }
    ~DeskView()
    {
        desk.reset(); // the manager goes before its scene
    }
    void Mouse(QEvent::Type type, QPointF p, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(type, p, button, type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            desk->mousePressEvent(&event);
        else if (type == QEvent::MouseMove)
            desk->mouseMoveEvent(&event);
        else if (type == QEvent::MouseButtonDblClick)
            desk->mouseDoubleClickEvent(&event);
        else if (type == QEvent::MouseButtonRelease)
            desk->mouseReleaseEvent(&event);
    }
    void Press(QPointF p, Qt::MouseButton button = Qt::LeftButton) { Mouse(QEvent::MouseButtonPress, p, button); }
    void Move(QPointF p) { Mouse(QEvent::MouseMove, p); }
    void DoubleClick(QPointF p) { Mouse(QEvent::MouseButtonDblClick, p); }
    void Release(QPointF p) { Mouse(QEvent::MouseButtonRelease, p); }
    // Events through the view itself, so that the scene hands them to items.
    void ViewMouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, p, view->viewport()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    std::unique_ptr<QGraphicsView> view;
    QGraphicsScene* scene = nullptr; // owned by the view
    std::unique_ptr<GaugeDesk> desk;
};

inline void UseCalibration(double unitPixel, const QString& unit)
{
    static int serial = 0;
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    calibration->AddCalibration(calibration->CreateCalibration(
        QStringLiteral("Desk%1").arg(++serial), 100.0 * unitPixel, 100.0, unit, unitPixel, QString(), QString()));
}

// The UI state's Ctrl flag is a toggle: flip it until it has the wanted value.
inline void SetCtrl(bool pressed)
{
    if (SettingsHub::GetInstance()->IsCtrlPressed() != pressed)
        SettingsHub::GetInstance()->CtrlPressed();
}

// Records notifications; on 4 it does what the measuring-tool pane does:
// hands the clicked graphic to the manager.
class PaneStandIn : public HVObserver
{
public:
    explicit PaneStandIn(GaugeDesk* desk = nullptr) : m_desk(desk) { GlobalAttachObserver(this); }
    ~PaneStandIn() override { GlobalDetachObserver(this); }
    void UpdateObserver(int id, void* param) override
    {
        ids.append(id);
        if (id == 4 && m_desk)
            m_desk->SetCurrentGraphics(param);
    }
    int Count(int id) const { return ids.count(id); }
    QList<int> ids;

private:
    GaugeDesk* m_desk;
};

// Fixture of the file tests: the tools loaded once, graphics tools on, and a
// fresh temporary folder for the files of each case.
struct DeskFileTest : ::testing::Test
{
    static void SetUpTestSuite() { GaugeDesk::Init(); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        GaugeDesk::SetGraphicsToolState(true);
    }
    void TearDown() override { GaugeDesk::SetGraphicsToolState(false); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};
