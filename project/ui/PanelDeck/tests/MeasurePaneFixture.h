// Test frame of the measurement panes: the measuring-tool plug-ins loaded,
// one shown offscreen image view whose report manager (and so its
// measurement manager) is the coordinator's current one, drawing on it with
// the mouse, a recorder of notifications, and a script of answers for the
// modal dialogs that one action opens.
#pragma once

#include "PaneFixture.h"

#include "CalibrationManager.h"
#include "CanvasShapes.h"
#include "Coordinator.h"
#include "DockShell.h"
#include "GaugeDesk.h"
#include "GraphicsPluginBase.h"
#include "MeasureConfigManager.h"
#include "SheetWriter.h"
#include "SignalHub.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// One image view, scene units equal to viewport pixels, with its report
// manager made the coordinator's current one (and taken back at the end).
struct MeasureView
{
    explicit MeasureView(int width = 800, int height = 600)
    {
        view = std::make_unique<QGraphicsView>();
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scene = new QGraphicsScene(view.get());
        scene->setSceneRect(0, 0, width, height);
        view->setScene(scene);
        view->setSceneRect(0, 0, width, height);
        view->resize(width, height);
        view->show();
        writer = std::make_unique<SheetWriter>(scene);
        Coordinator::GetInstance()->sheetWriter = writer.get();
    }
    ~MeasureView()
    {
        Coordinator::GetInstance()->sheetWriter = nullptr;
        writer.reset(); // the measurement manager goes before its scene
    }
    GaugeDesk* Desk() const { return writer->GetGaugeDesk(); }

    void Mouse(QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, Qt::LeftButton, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            Desk()->mousePressEvent(&event);
        else
            Desk()->mouseMoveEvent(&event);
    }
    // A two-point graphic with the current tool: press, move, press.
    void DrawLine(QPointF from, QPointF to)
    {
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, (from + to) / 2);
        Mouse(QEvent::MouseButtonPress, to);
    }
    // A mouse event through the view itself, so that the scene hands it to
    // the items (dragging in select mode).
    void ViewMouse(QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // Paints the scene once, so that every graphic rebuilds its label.
    void Paint() const
    {
        QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        scene->render(&painter);
    }
    // The graphics of a type now in the scene.
    QList<CanvasShapes*> Graphics(int type) const
    {
        QList<CanvasShapes*> found;
        for (QGraphicsItem* item : scene->items()) {
            auto* graphic = dynamic_cast<CanvasShapes*>(item);
            if (graphic && graphic->GetGraphicsType() == type)
                found << graphic;
        }
        return found;
    }

    std::unique_ptr<QGraphicsView> view;
    QGraphicsScene* scene = nullptr; // owned by the view
    std::unique_ptr<SheetWriter> writer;
};

// Records the notifications posted while it lives, with the length of 9.
class NotifyRecorder : public HVObserver
{
public:
    NotifyRecorder() { GlobalAttachObserver(this); }
    ~NotifyRecorder() override { GlobalDetachObserver(this); }
    void UpdateObserver(int id, void* param) override
    {
        ids.append(id);
        if (id == NotifyId::CalibrationLengthMeasured && param)
            length = *static_cast<double*>(param);
    }
    int Count(int id) const { return ids.count(id); }
    QList<int> ids;
    double length = -1;
};

// The non-empty label texts of a dialog, joined by new lines.
inline QString LabelTexts(QWidget* widget)
{
    QStringList shown;
    for (QLabel* label : widget->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown << label->text();
    return shown.join('\n');
}

// Runs `action` and answers the modal dialogs it opens: each time a modal
// dialog is up, the next answer runs on it (an answer may leave it open for
// the next one). A modal that finds no answer left is rejected. Returns the
// class names of the dialogs answered or rejected, in order.
using ModalAnswer = std::function<void(QDialog*)>;
inline QStringList RunWithModals(const std::function<void()>& action, QList<ModalAnswer> answers)
{
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        seen << dialog->metaObject()->className();
        if (answers.isEmpty()) {
            seen.last() += QStringLiteral(" (unexpected)");
            dialog->reject();
            return;
        }
        answers.takeFirst()(dialog);
    });
    poll.start(0);
    action();
    poll.stop();
    return seen;
}

// Answers: accept with a result (NoticeBox::information: 1 yes, 0 no),
// optionally keeping the label texts; cancel.
inline ModalAnswer Answer(int result, QString* texts = nullptr)
{
    return [result, texts](QDialog* dialog) {
        if (texts)
            *texts = LabelTexts(dialog);
        dialog->done(result);
    };
}

// Password-entry answers: type `password` and press OK (the dialog closes
// when it is right, or stays with its warning, which goes to `warning`).
inline ModalAnswer EnterPassword(const QString& password, QString* warning = nullptr)
{
    return [password, warning](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
        ASSERT_TRUE(edit && ok);
        edit->setText(password);
        ok->click();
        if (warning)
            *warning = dialog->isVisible()
                           ? dialog->findChild<QLabel*>(QStringLiteral("labelWarning"))->text()
                           : QString();
    };
}

inline ModalAnswer PressCancel()
{
    return [](QDialog* dialog) {
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
        ASSERT_TRUE(cancel);
        cancel->click();
    };
}

// A file dialog answered with `path` (empty: cancelled).
inline ModalAnswer ChooseFile(const QString& path)
{
    return [path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_TRUE(files) << dialog->metaObject()->className();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        files->selectFile(path);
        dialog->accept();
    };
}

// The measuring tools loaded once per process; every case starts with the
// tool mode off and the analysis type 0, on a fresh view.
class MeasurePaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GaugeDesk::Init();
        ASSERT_FALSE(GaugeDesk::GetGraphicsPluginsList()->isEmpty());
        view = std::make_unique<MeasureView>();
    }
    void TearDown() override { view.reset(); }

    static int ToolMode()
    {
        MeasureConfigManager* config = MeasureConfigManager::GetInstance();
        return config->IsGraphicsDrawChecked()     ? 1
               : config->IsGraphicsSelectChecked() ? 2
               : config->IsGraphicsDeleteChecked() ? 3
                                                    : 0;
    }
    static int CurrentToolType()
    {
        GraphicsPluginBase* plugin = GaugeDesk::GetCurrentGraphicsPlugin();
        return plugin ? plugin->GetToolInfo().type : -1;
    }
    static QString TypeName(int type) { return MeasureConfigManager::GetInstance()->GetGraphicsTypeName(type); }

    std::unique_ptr<MeasureView> view;
};
