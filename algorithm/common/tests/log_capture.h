#pragma once
// What the algorithm libraries write to their log categories, collected as
// googletest collects standard output: CaptureOutput() switches every
// "vistrand.*" category on at every level and collects the lines per channel
// (UTF-8, each followed by a line end) instead of printing them;
// GetCapturedOutput() ends the capture, restores the message handler and the
// logging rules, and returns the output channel's lines (what the Windows
// build printed on standard output). Worker threads may log meanwhile.
#include <QByteArray>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTextCodec>

#include <string>

namespace fixture {

namespace logcapture {

struct State
{
    QMutex mutex;
    bool capturing = false;
    QtMessageHandler previous = nullptr;
    std::string output, errors, debug;
};

inline State& state()
{
    static State* const shared = new State;
    return *shared;
}

inline void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!context.category || !QByteArray(context.category).startsWith("vistrand."))
        return;
    QMutexLocker lock(&state().mutex);
    std::string& channel = type == QtInfoMsg ? state().output : type == QtDebugMsg ? state().debug : state().errors;
    channel += message.toStdString() + "\n";
}

}  // namespace logcapture

inline void CaptureOutput()
{
    logcapture::State& s = logcapture::state();
    {
        QMutexLocker lock(&s.mutex);
        s.output.clear();
        s.errors.clear();
        s.debug.clear();
        if (s.capturing)
            return;
        s.capturing = true;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("vistrand.*=true"));
    s.previous = qInstallMessageHandler(&logcapture::handle);
}

inline std::string GetCapturedOutput()
{
    logcapture::State& s = logcapture::state();
    bool was = false;
    {
        QMutexLocker lock(&s.mutex);
        was = s.capturing;
        s.capturing = false;
    }
    if (was) {
        qInstallMessageHandler(s.previous);
        QLoggingCategory::setFilterRules(QString());
    }
    QMutexLocker lock(&s.mutex);
    return s.output;
}

// The error channel's lines (standard error in the Windows build) and the
// debug channel's (its debugger output; on standard error instead while
// VISTRAND_ALGO_DEBUG is set) of the last or current capture.
inline std::string CapturedErrors()
{
    QMutexLocker lock(&logcapture::state().mutex);
    return logcapture::state().errors;
}
inline std::string CapturedDebug()
{
    QMutexLocker lock(&logcapture::state().mutex);
    return logcapture::state().debug;
}

// A text of the libraries in the GBK code page, as the log shows it (UTF-8).
inline std::string gbk(const std::string& bytes)
{
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(bytes.data(), int(bytes.size())).toStdString() : bytes;
}

}  // namespace fixture
