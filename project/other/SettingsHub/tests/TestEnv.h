#pragma once
// Shared helpers of the settings tests.
//
// Every test program process gets a configuration folder of its own (set
// before main through XDG_CONFIG_HOME), and ctest runs each test case in its
// own process, so every case starts like a first program start: no INI file,
// no singleton created yet.
#include <SignalHub.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

class QFileDialog;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace TestEnv {

// The application configuration folder of this process.
QString ConfigFolder();
// Path of a settings file as the managers name it.
QString ConfigFile(const QString& name);
// A fresh scratch folder inside this process's temporary area.
QString ScratchFolder();
// Runs /usr/bin/python3 with the script and arguments; returns its standard
// output, or a text beginning with "ERROR" when it failed.
QString RunPython(const QString& script, const QStringList& args);

// Answers the next modal file dialog as soon as it shows: `cancel` rejects
// it, otherwise it chooses `file` (a full path) and accepts.
void AnswerNextFileDialog(bool cancel, const QString& file = QString());

// Processes events until pred holds or timeoutMs has passed; returns pred().
template <typename Pred> bool WaitFor(Pred pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return pred();
}

// Records the notification ids posted through the hub while it lives.
class NotifyRecorder : public HVObserver
{
public:
    NotifyRecorder();
    ~NotifyRecorder() override;
    void UpdateObserver(int message, void* param) override;
    int Count(int id) const;
    QList<int> ids;
};

} // namespace TestEnv
