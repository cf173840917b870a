/*
 * Runs Python snippets to get their printed text, and draws filled-disc masks whose separate
 * objects can be counted.
 */
#pragma once
// Helpers of the counting tests: Debian's Python (skimage, numpy, openpyxl)
// and small synthetic masks.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

// Failures come back in the returned text, prefixed "FAILED: ", so check for that before parsing.
inline QString RunPython(const QString& script, const QStringList& arguments = {})
{
    QProcess python;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    python.setProcessEnvironment(environment);
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    // A Python that cannot start also ends here; one still running after two minutes is killed by
    // the QProcess destructor.
    if (!python.waitForFinished(120000))
        return QStringLiteral("FAILED: python did not finish");
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

inline cv::Mat Discs(cv::Size size, const std::vector<std::pair<cv::Point, int>>& discs)
{
    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    // Overlapping discs fuse into one object.
    for (const auto& d : discs)
        cv::circle(mask, d.first, d.second, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    return mask;
}

inline int Components(const cv::Mat& mask)
{
    cv::Mat labels;
    // Label 0 is the background, hence the minus one: two separate discs give 3 - 1 = 2. Pixels
    // touching only at corners count separately.
    return cv::connectedComponents(mask, labels, 4) - 1;
}
