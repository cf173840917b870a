// Test fixture: the process-wide coordinator on simulated cameras, with a
// recorder of the camera update thread's signals (received on the GUI
// thread) and of the messages the settings hub is asked to show.
#pragma once

#include "Soon.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "HotPlugManager.h"

#include "DeviceCore.h"
#include "HLCam.h"
#include "LiveView.h"
#include "SettingsHub.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <QGraphicsScene>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Events in the order the GUI thread received them: "running", "idle",
// "initUI", "cameraList", "changed:0", "tray:NAME", "box:TEXT".
class CoordinatorRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList events;
    int finishedRuns = 0;

    int Count(const QString& event) const { return events.count(event); }

public slots:
    void slotRunning(bool running)
    {
        events << (running ? "running" : "idle");
        if (!running)
            ++finishedRuns;
    }
    void slotInitUI() { events << "initUI"; }
    void slotCameraList() { events << "cameraList"; }
    void slotChanged(bool value) { events << QString("changed:%1").arg(int(value)); }
    void slotMessageBox(QString, QString text) { events << "box:" + text; }
};

class CoordinatorTest : public ::testing::Test
{
protected:
    // Cameras of the simulation present at the first enumeration.
    explicit CoordinatorTest(const char* cameras = "orvek880:256x256,vantor8:256x192") : cameras(cameras) {}

    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        hub = SettingsHub::GetInstance();
        hub->SetViewType(SettingsHub::CameraView);
        coordinator = Coordinator::GetInstance();
        thread = static_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread());
        hotPlug = static_cast<HotPlugManager*>(coordinator->GetHotPlugManager());
        QObject::connect(thread, &CameraUpdateThread::signalThreadRunning, &recorder,
                         &CoordinatorRecorder::slotRunning);
        QObject::connect(thread, &CameraUpdateThread::signalInitUI, &recorder, &CoordinatorRecorder::slotInitUI);
        QObject::connect(thread, &CameraUpdateThread::signalUpdateCameraList, &recorder,
                         &CoordinatorRecorder::slotCameraList);
        QObject::connect(thread, &CameraUpdateThread::signalSetCameraChanged, &recorder,
                         &CoordinatorRecorder::slotChanged);
        QObject::connect(hub, &SettingsHub::signalMessageBox, &recorder, &CoordinatorRecorder::slotMessageBox);
        hotPlug->SetTrayMessageObserver(
            [this](const QString& title, const QString& text) { recorder.events << "tray:" + title + ":" + text; });
        // Message boxes are modal: close each one as it opens (they are
        // recorded through the settings hub's signal).
        boxCloser.setInterval(20);
        QObject::connect(&boxCloser, &QTimer::timeout, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && !qobject_cast<QFileDialog*>(box))
                box->close();
        });
        boxCloser.start();
    }

    void TearDown() override
    {
        ASSERT_SOON(!thread->isRunning(), 30000);
        QCoreApplication::processEvents();
        ASSERT_SOON(!thread->isRunning(), 30000);
        hotPlug->SetTrayMessageObserver(nullptr);
        coordinator->CloseCameraList();
        HLCAM_Sim_SetCameras(nullptr);
        QObject::disconnect(thread, nullptr, &recorder, nullptr);
        QObject::disconnect(hub, nullptr, &recorder, nullptr);
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    // Waits until `runs` runs of the update thread have ended on the GUI side.
    void WaitForRuns(int runs)
    {
        ASSERT_SOON((recorder.finishedRuns) == (runs), 30000);
        ASSERT_SOON(!thread->isRunning(), 30000);
        QCoreApplication::processEvents();
    }

    void OpenInitially()
    {
        coordinator->InitCameraListAndOpen();
        WaitForRuns(1);
    }

    static QString CurrentSerial()
    {
        DeviceCore* camera = DeviceCore::GetInstance();
        return camera ? QString::fromLatin1(camera->GetSN()) : QString();
    }

    const char* cameras;
    SettingsHub* hub = nullptr;
    Coordinator* coordinator = nullptr;
    CameraUpdateThread* thread = nullptr;
    HotPlugManager* hotPlug = nullptr;
    CoordinatorRecorder recorder;
    QTimer boxCloser;
};
