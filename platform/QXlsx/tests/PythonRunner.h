#pragma once
// Runs a script with Debian's Python (which has openpyxl) and returns its
// standard output; a failure is returned as a text that starts with "FAILED".

#include <QProcess>
#include <QString>
#include <QStringList>

inline QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(60000))
        return "FAILED: python did not finish";
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return "FAILED: " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
