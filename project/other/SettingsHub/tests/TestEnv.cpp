/*
 * Gives a test process a private folder tree and offers helpers for scratch folders, Python
 * scripts, file dialogs and hub notifications. Static initialisation creates the root and points
 * the home and configuration variables at it before main, so that standard paths asked for later
 * resolve inside it. Scratch folders are numbered below the same root, which is removed at exit
 * unless it is the /tmp fallback.
 */
#include "TestEnv.h"

#include <CommonKit.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

// A temporary root for this process, made before main() so that every
// standard location the managers ask for points inside it.
struct ProcessRoot
{
    ProcessRoot()
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array.
        char pattern[] = "/tmp/settingshub-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        root = made ? made : "/tmp";
        const std::string config = root + "/config";
        const std::string home = root + "/home";
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DESKTOP_DIR");
    }
    ~ProcessRoot()
    {
        // The fallback root is the shared /tmp itself, which must not be deleted.
        if (root != "/tmp")
            QDir(QString::fromStdString(root)).removeRecursively();
    }
    std::string root;
};

ProcessRoot& Root()
{
    // A function-local static is built on the first call, whichever static initialiser makes it.
    static ProcessRoot r;
    return r;
}

// Created during static initialisation, before main.
const ProcessRoot& kEarlyRoot = Root();

} // namespace

namespace TestEnv {

QString ConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ConfigFile(const QString& name)
{
    return CommonKit::GetConfigurePath(name);
}

QString ScratchFolder()
{
    static int counter = 0;
    const QString path = QString::fromStdString(Root().root) + QStringLiteral("/scratch%1").arg(++counter);
    QDir().mkpath(path);
    return path;
}

QString RunPython(const QString& script, const QStringList& args)
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{"-c", script} + args);
    // Also false when the interpreter could not be started.
    if (!p.waitForFinished(30000))
        return "ERROR: python did not finish";
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "ERROR: " + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

void AnswerNextFileDialog(bool cancel, const QString& file)
{
    // Has to be called before the dialog opens, since a modal dialog blocks its caller. The timer
    // then looks for it every 20 ms from the dialog's own event loop.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, cancel, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (cancel) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(file).absolutePath());
        // selectFile leaves a focused name field alone: type the name instead.
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
            edit->setText(QFileInfo(file).fileName());
        else
            dialog->selectFile(QFileInfo(file).fileName());
        // accept is protected in QFileDialog but public in QDialog; the virtual call still runs
        // the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(20);
}

NotifyRecorder::NotifyRecorder() { GlobalAttachObserver(this); }
NotifyRecorder::~NotifyRecorder() { GlobalDetachObserver(this); }
void NotifyRecorder::UpdateObserver(int message, void*) { ids.append(message); }
int NotifyRecorder::Count(int id) const { return ids.count(id); }

} // namespace TestEnv
