// Helpers of the shell's dialog tests: answering the modal dialogs that a
// click opens, catching the URLs handed to the desktop, the simulated cameras
// opened through the coordinator, python3 as an independent INI reader and
// screenshots under Xvfb (hub notifications: NotifyCounter.h).
//
// The program's main (qt_isolated) gives every test process an offscreen
// QApplication and a fresh temporary configuration folder; every case runs
// in a process of its own.
#pragma once

#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "HLCam.h"
#include "NotifyCounter.h"
#include "Soon.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list.join(", ").toStdString(); }

// One modal shown while the next event loop runs: its class and label texts,
// then closed with `result` unless `body` ended it.
struct ModalSeen
{
    QString className;
    QStringList texts;
    QString title;
};

inline std::shared_ptr<ModalSeen> AnswerNextModal(int result = 0, std::function<void(QDialog*)> body = {},
                                                  int limitMs = 20000)
{
    auto seen = std::make_shared<ModalSeen>();
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(limitMs);
    QObject::connect(poll, &QTimer::timeout, [poll, seen, body, result, deadline] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!dialog)
            return;
        seen->className = QString::fromLatin1(dialog->metaObject()->className());
        seen->title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                seen->texts << label->text();
        QPointer<QDialog> guard(dialog);
        if (body)
            body(dialog);
        if (guard && guard->isVisible())
            guard->done(result);
    });
    poll->start(0);
    return seen;
}

// Receives the URLs that QDesktopServices would hand to the desktop for one
// scheme while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QString& scheme);
    ~UrlCatcher() override;
    QList<QUrl> urls;

public slots:
    void slotOpen(const QUrl& url) { urls << url; }

private:
    QString scheme;
};

// Simulated cameras opened the way the program opens them: through the
// coordinator's camera update thread.
class CoordinatedCameras : public ::testing::Test
{
protected:
    void Open(const char* cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        coordinator = Coordinator::GetInstance();
        thread = static_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread());
        QObject::connect(thread, &CameraUpdateThread::signalThreadRunning, thread, [this](bool running) {
            if (!running)
                ++finishedRuns;
        });
        coordinator->InitCameraListAndOpen();
        WaitForRuns(1);
    }

    void WaitForRuns(int runs)
    {
        ASSERT_SOON(finishedRuns == runs, 30000);
        ASSERT_SOON(!thread->isRunning(), 30000);
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        if (!coordinator)
            return;
        ASSERT_SOON(!thread->isRunning(), 30000);
        QCoreApplication::processEvents();
        coordinator->CloseCameraList();
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    Coordinator* coordinator = nullptr;
    CameraUpdateThread* thread = nullptr;
    int finishedRuns = 0;
};

// Reads one key of a section (by default the general one) of an INI file
// written by QSettings with python3's configparser, values taken as written;
// empty when missing.
QString ReadIniWithPython(const QString& file, const QString& key, const QString& section = "General");

// The titles of the tabs of `tabs`, in order.
QStringList TabTitles(const QTabWidget* tabs);

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) writes `widget` as
// NAME.png there for a person to look at.
void WriteScreenshot(QWidget* widget, const QString& name);
