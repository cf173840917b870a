// The steps of the disk-full tests: a child run of the test on a small file
// system of its own, and the filling of that disk.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

// The child run of the test `name` of this program's suite running now, with
// `marker` set to `value` in its environment (a capture under a file-size
// limit, or on a small file system of its own): its output, after it has
// passed.
inline QString RunChild(const QString& name, const QByteArray& marker, const QString& value,
                        const QStringList& wrapper = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(marker), value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString suite =
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name());
    const QStringList arguments{"--gtest_filter=" + suite + "." + name};
    if (wrapper.isEmpty())
        child.start(QCoreApplication::applicationFilePath(), arguments);
    else
        child.start(wrapper.first(),
                    wrapper.mid(1) + QStringList{QCoreApplication::applicationFilePath()} + arguments);
    const bool ended = child.waitForFinished(240000);
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(ended) << out.right(3000).toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.right(3000).toStdString();
    return out;
}

// The child run of the test `name` on a file system of 8 MB and 2000 files
// of its own, mounted at `folder` and seen by the child alone: its output,
// after it has passed; "no-small-file-system" when none can be mounted.
inline QString RunChildOnASmallDisk(const QString& name, const QByteArray& marker, const QString& folder)
{
    return RunChild(name, marker, folder,
                    {"unshare", "--mount", "--propagation", "private", "sh", "-c",
                     "mount -t tmpfs -o size=8m,nr_inodes=2000 tmpfs \"$" + QString::fromLatin1(marker) +
                         "\" || { echo no-small-file-system; exit 0; }; exec \"$@\"",
                     "sh"});
}

// Fills the small disk with the file `ballast` up to `roomKB` KB of room.
inline ::testing::AssertionResult FillTheDisk(const QString& ballastPath, int roomKB)
{
    QFile ballast(ballastPath);
    if (!ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return ::testing::AssertionFailure() << "no ballast file";
    const QByteArray chunk(64 * 1024, '\0');
    for (int i = 0; i < 200 && ballast.write(chunk) == chunk.size(); ++i) {
    }
    if (ballast.size() >= (8 << 20))
        return ::testing::AssertionFailure() << "the file system is not full";
    if (!ballast.resize(std::max<qint64>(0, ballast.size() - qint64(roomKB) * 1024)))
        return ::testing::AssertionFailure() << "the ballast cannot be cut";
    return ::testing::AssertionSuccess();
}
