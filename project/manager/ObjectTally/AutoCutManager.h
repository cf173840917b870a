#pragma once
// The worker thread of automatic object cutting. It holds one mask: the input
// before a run and the cut mask after it. The end of a run is announced by
// notification 20 on the thread the worker was created on (the GUI thread).
#include "objecttally_export.h"

#include <QThread>

#include <opencv2/core.hpp>

class OBJECTTALLY_EXPORT AutoCutManager : public QThread
{
    Q_OBJECT
public:
    static AutoCutManager* GetInstance();

    // Gives the worker its input; only while it is not running.
    void SetMask(const cv::Mat& mask) { mat = mask; }
    // The result of the last run (the input when the cut failed). Only while
    // the worker is not running.
    cv::Mat GetMask() const { return mat; }

signals:
    void signalNotify(int message, void* param);

public slots:
    void slotNotify(int message, void* param);
    void slotFinished();

protected:
    void run() override;

private:
    AutoCutManager();
    cv::Mat mat;
};
