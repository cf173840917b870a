// Runs tests/data/still_files.py with Debian's Python: files written and
// checked by imageio, tifffile and numpy rather than by this program.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <string>

namespace stillfiles {

inline bool Available()
{
    return QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable();
}

// The helper's exit code (-1 when it did not finish); its output goes to
// `output`.
inline int Run(const QStringList& arguments, std::string* output = nullptr)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(VISTRAND_TEST_DATA_DIR "/still_files.py")} + arguments);
    if (!python.waitForFinished(60000)) {
        python.kill();
        python.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = python.readAll().toStdString();
    return python.exitStatus() == QProcess::NormalExit ? python.exitCode() : -1;
}

} // namespace stillfiles
