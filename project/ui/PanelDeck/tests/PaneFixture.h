// Test fixture: one simulated camera of a chosen model opened with its own
// camera class, made current for the setting managers, and helpers to read
// the simulated camera and its call counters directly.
#pragma once

#include "DeviceCore.h"
#include "ExposureControlManager.h"
#include "HLCamSim.h"
#include "LiveView.h"
#include "ResolutionManager.h"
#include "TriggerManager.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <QString>
#include <ostream>

#include <functional>
#include <memory>

// Prints Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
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

// Runs `body` on the next modal dialog once it is shown, then closes it.
inline void WithNextModalDialog(std::function<void(QDialog*)> body)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, body] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            body(dialog);
            dialog->reject();
        }
    });
    poll->start(10);
}

// ---- One shown pane of a factory on the fixture's camera --------------------------------------

// The fixture's camera and one pane built by `factory` (parentless, shown),
// deleted before the camera closes.
template <typename Camera, typename Pane>
class ShownPaneFixture : public PaneFixture<Camera>
{
protected:
    using Factory = QWidget* (*)(QWidget*);
    ShownPaneFixture(const char* cameras, Factory factory) : PaneFixture<Camera>(cameras), factory(factory) {}

    void SetUp() override
    {
        PaneFixture<Camera>::SetUp();
        pane.reset(static_cast<Pane*>(factory(nullptr)));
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
    std::unique_ptr<Pane> pane;
};

// Turns the mouse wheel by one notch over `widget`.
inline void TurnWheel(QWidget* widget, int notches = 1)
{
    const QPoint at(5, 5);
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}
