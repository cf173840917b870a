#pragma once
// Rewrites the resolution (dots per inch) of images into new files beside
// them: a.b.tif at 300 dpi becomes a.b_DPI300.tif; the sources stay as they
// are. Lives on a thread of its own; slotModifyImageDPI runs there.
#include "settingshub_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

class SETTINGSHUB_EXPORT ModifyImageDPI : public QObject
{
    Q_OBJECT
public:
    ModifyImageDPI(const QStringList& files, int targetDPI, QObject* parent = nullptr);

    // The name of the rewritten copy of `file`.
    static QString TargetName(const QString& file, int dpi);
    // Dots per metre of a resolution in dots per inch, truncated.
    static int DotsPerMeter(int dpi) { return int(dpi * 39.37); }

signals:
    void signalModifyDPIFinished();

public slots:
    void slotModifyImageDPI();

private:
    QStringList files;
    int targetDPI;
};
