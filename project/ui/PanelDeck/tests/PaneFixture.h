// Test frame of the panes: one simulated camera of a chosen model (the
// simulation's HLCAM_SIM_CAMERAS keys, chosen by the test) opened with its
// own camera class and made current for the setting managers, helpers to
// read the simulated camera and its call counters directly, answers to modal
// dialogs (ModalKit dialogs, NoticeBox messages, non-native file dialogs),
// the fading notices shown, and /usr/bin/python3 as an independent reader of
// written files (RunPython, from the frame pipeline's tests).
//
// The program's main (qt_isolated) gives every test process an offscreen
// QApplication and a fresh temporary configuration folder.
#pragma once

#include "DeviceCore.h"
#include "ExposureControlManager.h"
#include "HLCamSim.h"
#include "LiveView.h"
#include "ResolutionManager.h"
#include "TriggerManager.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"
#include "../../../manager/ShotPipeline/tests/PythonReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include <functional>
#include <memory>

// Prints Qt texts in failure messages (QString: PythonReader.h).
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(", ").toStdString(); }

// A camera class of the registry whose exposure step a test may replace.
template <typename Base>
class Probe : public Base
{
public:
    explicit Probe(_tagHLCAM* handle) : Base(handle) {}
    double GetExposureTimeStep() override { return step >= 0 ? step : Base::GetExposureTimeStep(); }
    double GetMaxExposureTime() override { return maxExposure >= 0 ? maxExposure : Base::GetMaxExposureTime(); }
    // Makes `camera` the current one (null: no camera open).
    static void MakeCurrent(DeviceCore* camera) { DeviceCore::instance = camera; }

    double step = -1;        // ms; negative: the camera's own
    double maxExposure = -1; // ms; negative: the camera's own
};

template <typename Camera>
class PaneFixture : public ::testing::Test
{
protected:
    explicit PaneFixture(const char* cameras) : sdk(cameras) {}

    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        Camera::MakeCurrent(camera.get());
        ResolutionManager::GetInstance()->Init();
    }

    void TearDown() override
    {
        if (LiveView::GetInstance()->IsPreviewRunning())
            LiveView::GetInstance()->StopPreview();
        Camera::MakeCurrent(nullptr);
    }

    _tagHLCAM* Handle() const { return camera->GetCameraHandle(); }
    double SimProp(int id, int channel = 0) const
    {
        double value = 0;
        EXPECT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(Handle(), id, &value, channel));
        return value;
    }
    int SimCapa(int id) const
    {
        int value = 0;
        EXPECT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(Handle(), id, &value));
        return value;
    }
    // The exposure manager's range rebuild, which every full refresh runs,
    // writes the camera's target back to it unchanged; nothing else may
    // write. `refreshes` full refreshes ran since the counters were reset.
    static void ExpectNoSetterButTheTargetReapplied(int refreshes)
    {
        EXPECT_EQ(refreshes, HLCAM_Sim_GetCallCount("HLCAM_Prop_SetValue"));
        EXPECT_EQ(refreshes, HLCAM_Sim_GetSetterCallCount()) << CalledSetters().toStdString();
    }
    static QString CalledSetters()
    {
        char names[1024];
        HLCAM_Sim_GetCalledSetters(names, sizeof names);
        return QString::fromLatin1(names);
    }

    SimSdkOf<Camera> sdk;
    std::unique_ptr<Camera> camera;
};

inline void WithNextModalDialog(std::function<void(QDialog*)> body);

// The child of `parent` with that object name (the form's names are the
// contract); a failure when there is none.
template <typename T>
T* Child(QWidget* parent, const char* name)
{
    T* child = parent->findChild<T*>(name);
    EXPECT_TRUE(child) << name;
    return child;
}

// The class of the modal dialog that a click on `button` runs (closed again
// at once); empty when none ran.
inline QString ClassOfDialogOpenedBy(QAbstractButton* button)
{
    QString opened;
    WithNextModalDialog([&opened](QDialog* dialog) { opened = dialog->metaObject()->className(); });
    button->click();
    return opened;
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) writes `widget` as
// NAME.png there for a person to look at; false when not asked.
inline bool WriteScreenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return false;
    widget->show();
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(folder + "/" + name + ".png"));
    return true;
}

// Answers the next modal widget: as soon as QApplication::activeModalWidget()
// shows one (polled on a zero timer while its event loop runs), `body` runs
// on it and decides how it ends (accept(), done(1), reject(), a button's
// click(), a file chosen). Nothing answered within `limitMs` ends the poll.
// The returned flag turns true once `body` has run.
inline std::shared_ptr<bool> AnswerNextModal(std::function<void(QWidget*)> body, int limitMs = 20000)
{
    auto answered = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(limitMs);
    QObject::connect(poll, &QTimer::timeout, [poll, body, answered, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (modal) {
            *answered = true;
            body(modal);
        }
    });
    poll->start(0);
    return answered;
}

// Runs `body` on the next modal dialog once it is shown, then closes it
// (rejected) unless `body` ended it.
inline void WithNextModalDialog(std::function<void(QDialog*)> body)
{
    AnswerNextModal([body](QWidget* widget) {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(widget);
        if (!dialog)
            return;
        body(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Answers the next modal (a NoticeBox question, a ModalKit dialog) with
// `result` (NoticeBox::information: 1 yes, 0 no); its label texts, joined
// by new lines, go to `texts` when given.
inline std::shared_ptr<bool> AnswerNextModalWith(int result, QString* texts = nullptr)
{
    return AnswerNextModal([result, texts](QWidget* widget) {
        if (texts) {
            QStringList shown;
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    shown << label->text();
            *texts = shown.join('\n');
        }
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->done(result);
    });
}

// Answers the next file dialog (the widget-based one, as every dialog is
// under the offscreen platform) by choosing `path`; an empty path cancels.
inline std::shared_ptr<bool> AnswerNextFileDialog(const QString& path)
{
    return AnswerNextModal([path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        EXPECT_TRUE(dialog) << "the modal is a " << widget->metaObject()->className();
        if (!dialog) {
            if (auto* other = qobject_cast<QDialog*>(widget))
                other->reject();
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own accept is protected
    });
}

// Texts of the fading notices (NoticeBox::fade) now shown, oldest first.
inline QStringList FadingNoticeTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->metaObject()->className() != QByteArray("HVFadeDlg"))
            continue;
        for (QLabel* label : top->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
    }
    return texts;
}

// ---- One shown pane of a factory on the fixture's camera --------------------------------------

// The fixture's camera and one pane built by `factory` (parentless, shown at
// `size` when one is given), deleted before the camera closes.
template <typename Camera, typename Pane>
class ShownPaneFixture : public PaneFixture<Camera>
{
protected:
    using Factory = QWidget* (*)(QWidget*);
    ShownPaneFixture(const char* cameras, Factory factory, QSize size = QSize())
        : PaneFixture<Camera>(cameras), factory(factory), size(size)
    {
    }

    void SetUp() override
    {
        PaneFixture<Camera>::SetUp();
        if (this->HasFatalFailure())
            return;
        pane.reset(static_cast<Pane*>(factory(nullptr)));
        if (size.isValid())
            pane->resize(size);
        pane->show();
    }
    void TearDown() override
    {
        pane.reset();
        PaneFixture<Camera>::TearDown();
    }

    template <typename T>
    T* Find(const char* name) const
    {
        return Child<T>(pane.get(), name);
    }

    Factory factory;
    QSize size;
    std::unique_ptr<Pane> pane;
};

// Turns the mouse wheel by one notch over `widget`.
inline void TurnWheel(QWidget* widget, int notches = 1)
{
    const QPoint at(5, 5);
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
