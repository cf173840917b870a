// Helpers of the fuzzing harnesses whose readers take a path or need Qt: a
// scratch folder of the process (removed at exit), an input written there as
// a file of a given name, and one offscreen application whose configuration
// folder is that scratch folder, so that settings singletons start from
// their defaults and nothing of the user's is touched.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace fuzzsupport {

inline const QString& ScratchFolder()
{
    static QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
}

// The input as the file `name` in the scratch folder; its path.
inline QString WriteInput(const uint8_t* data, size_t size, const QString& name)
{
    const QString path = ScratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

// Created on first use and kept for the life of the process.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("XDG_CONFIG_HOME", ScratchFolder().toUtf8());
    qputenv("HOME", ScratchFolder().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    QCoreApplication::setOrganizationName(QStringLiteral("VistrandFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("VistrandFuzz"));
}

// Runs the harness once per listed input before fuzzing starts (from
// LLVMFuzzerInitialize): the first read of a kind loads plug-ins, codecs and
// dictionaries, which may take longer than the time one input is allowed.
inline void WarmUp(int (*harness)(const uint8_t*, size_t), std::initializer_list<QByteArray> inputs)
{
    EnsureApplication();
    for (const QByteArray& input : inputs)
        harness(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

} // namespace fuzzsupport
