#pragma once
// Writes the CSV form of each listed image, in order, on its own thread.
// Runs to the end once started.
#include "settingshub_export.h"

#include <QStringList>
#include <QThread>

class SETTINGSHUB_EXPORT ConvertToCSVThread : public QThread
{
    Q_OBJECT
public:
    explicit ConvertToCSVThread(QObject* parent = nullptr);
    // Set while the thread is not running.
    void SetFiles(const QStringList& list) { files = list; }

protected:
    void run() override;

private:
    QStringList files;
};
