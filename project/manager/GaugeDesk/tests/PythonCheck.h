#pragma once
// Runs a script with Debian's Python (which has openpyxl) and returns its
// standard output; a failure is returned as a text that starts with "FAILED".
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    python.setProcessEnvironment(environment);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(60000))
        return QStringLiteral("FAILED: python did not finish");
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}
