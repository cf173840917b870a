#pragma once
// Shared helpers of the image model tests: a notification counter, Debian's
// Python for writing files with independent libraries, and small matrices.
#include "NotifyCounter.h"
#include "SignalHub.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <map>

// Runs a script with /usr/bin/python3 (tifffile, imageio, numpy); returns its
// standard output, or a text starting with "FAILED".
inline QString RunPython(const QString& script, const QStringList& arguments = {})
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(60000))
        return QStringLiteral("FAILED: python did not finish");
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// A w x h matrix of `type` whose sample at (x, y, c) is (x * 7 + y * 13 + c * 50) % 256.
inline cv::Mat Pattern(int w, int h, int type)
{
    cv::Mat m(h, w, type);
    const int channels = m.channels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const int v = (x * 7 + y * 13 + c * 50) % 256;
                if (m.depth() == CV_8U)
                    m.ptr<uchar>(y)[x * channels + c] = uchar(v);
                else
                    m.ptr<ushort>(y)[x * channels + c] = ushort(v * 200);
            }
    return m;
}

inline bool SameMat(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}
